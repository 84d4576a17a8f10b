#pragma once
#include "platform/kaverror.h"

#include <QObject>

#include <functional>

// The test classes of this executable; main.cpp runs each.
QObject* newVbFormatTest();
QObject* newFlatFieldsTest();
QObject* newDateTimeHelpersTest();
QObject* newLookupsTest();
QObject* newDiskServicesTest();
QObject* newPlatformFilesTest();

// The number of the KavError a call throws; 0 when it throws none.
inline int errorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KavError& e) {
        return e.number();
    }
    return 0;
}

// The description of the KavError a call throws; empty when none.
inline QString errorTextOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KavError& e) {
        return e.description();
    }
    return QString();
}
