#include "testcases.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

// Several test classes in one executable: each runs with the same arguments
// and the exit code counts the failures of all.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (auto make : {newVbFormatTest, newFlatFieldsTest, newDateTimeHelpersTest, newLookupsTest, newDiskServicesTest, newPlatformFilesTest}) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
