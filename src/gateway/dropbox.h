#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// The gateway outbox where client installations and the gateway meet: the
// client document files, the hand-over flags "<n>.cln.flg" that a client
// raises while it writes, the busy marker "serv.txt" that the gateway raises
// for a whole run, and the status files. Both sides test the other's marker
// before they begin; since a test and a create are not one step, each side
// tests again after creating its own marker and withdraws when the other
// side started in between. Markers are removed by a scope guard, so no error
// leaves one behind to block the other side for good.
class DropBox
{
public:
    // The gateway's own outbox: "outbox/" in the program folder.
    static QString GatewayOutbox();
    // A client's outbox: the folder of the gateway's program file stored under
    // configuration code 002, followed by "outbox/". Throws KavError when the
    // code is missing, empty or names no folder.
    static QString ClientOutbox();

    static QString BusyMarkerName() { return QStringLiteral("serv.txt"); }
    static QString FlagName(int digit);

    // The installation digit of a counter setting: its first character after
    // any blanks in front, which must be a digit. Throws KavError 13 (type
    // mismatch) otherwise.
    static int InstallationDigit(const QString& counter);

    // serv.txt exists in the folder.
    static bool IsBusy(const QString& outbox);
    // Any "*cln.flg" lies in the folder.
    static bool HasHandOverFlag(const QString& outbox);
    // The names of the hand-over flags in the folder, in name order.
    static QStringList HandOverFlags(const QString& outbox);
    // Creates (on) or deletes (off) serv.txt holding "put file"; a missing
    // marker is no error. Throws KavError when it cannot be written.
    static void WriteServFile(const QString& outbox, bool on);

    // Appends the four-line entry of one hand-over to a log file: a line feed
    // and the first line, the date and time, the car, a single blank.
    static void AppendLog(const QString& logFile, const QString& firstLine, const QString& car,
                          const QDateTime& now = QDateTime::currentDateTime());

    // Writes bytes under a temporary name in the file's folder and renames it
    // into place. Throws KavError 75 on failure; the file is then as it was.
    static void WriteWhole(const QString& path, const QByteArray& bytes);
};

// A client's hand-over flag for one send: acquire() raises the flag and
// checks the busy marker again; the flag goes when the guard does.
class HandOverFlag
{
public:
    HandOverFlag(const QString& outbox, int digit);
    ~HandOverFlag();
    // False (and no flag left) when the gateway started a run meanwhile.
    // Throws KavError when the flag cannot be created.
    bool acquire();
    HandOverFlag(const HandOverFlag&) = delete;
    HandOverFlag& operator=(const HandOverFlag&) = delete;

private:
    void release();
    QString m_outbox;
    int m_digit;
    bool m_held = false;
};

// The gateway's busy marker for one run: acquire() refuses while a hand-over
// flag lies in the outbox, raises serv.txt, and checks the flags again; the
// marker goes when the guard does.
class BusyMarker
{
public:
    explicit BusyMarker(const QString& outbox);
    ~BusyMarker();
    bool acquire();
    BusyMarker(const BusyMarker&) = delete;
    BusyMarker& operator=(const BusyMarker&) = delete;

private:
    QString m_outbox;
    bool m_held = false;
};
