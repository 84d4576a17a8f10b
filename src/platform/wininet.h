#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// Dial-up networking. This platform has no dial-up service of its own, so the
// phonebook, the modems and the connection state live in two text files in
// the program folder, and a "dial" is answered from the phonebook entry.
//
// dialup.pbk, the phonebook (UTF-8 text, lines ending in LF or CR LF):
//
//     ; lines beginning with ';' or '#' and blank lines are ignored
//     Device=Standard 56000 bps Modem      before the first entry: one modem per line
//     [Kantor Pusat]                       an entry; the name is everything between
//     DeviceName=Standard 56000 bps Modem  the brackets, blanks included
//     LocalPhoneNumber=0809123456
//     DialResult=0                         what dialling this entry answers: 0 connects,
//                                          any other number is the dial's error number
//
//   Entries keep the order of the file. Other keys of an entry are the
//   settings that CreateDunEntry writes (see RasEntry); a dial reads only
//   DialResult (0 when missing).
//
// dialup.state, the remote-access state: one line "Remote Connection=<n>";
//   n not 0 means a remote-access connection is up. A successful dial writes 1,
//   a hang-up 0; a missing file means no connection.

// The dial-up object: dials a phonebook entry, hangs it up, lists the entries
// and tells whether a remote-access connection is up.
class WinInet : public QObject
{
    Q_OBJECT

public:
    explicit WinInet(QObject* parent = nullptr);
    // Hangs up without an event when DisconnectOnTerminate is set and a
    // connection is held.
    ~WinInet() override;

    // A remote-access connection is up (dialup.state).
    bool Connected() const;
    bool DisconnectOnTerminate() const { return m_disconnectOnTerminate; }
    void setDisconnectOnTerminate(bool on) { m_disconnectOnTerminate = on; }

    // -1 when no connection is held; else the hang-up's result (0), after
    // which the handle is cleared and ConnectionClosed raised.
    int HangUp();
    // Empties names, then fills it with the phonebook's entry names in their
    // order (at most 256).
    void ListDUNs(QStringList& names) const;
    // 0 dialled (ConnectionMade raised), -1 already connected (a connection
    // held and the state file reporting one), else the dial's error number.
    int StartDUN(qint32 windowHandle, const QString& entryName);

    // The connection handle; 0 when none is held.
    qint32 handle() const { return m_handle; }

    // The files in the program folder.
    static QString phonebookFile();
    static QString stateFile();

Q_SIGNALS:
    void ConnectionMade();
    void ConnectionClosed();

private:
    qint32 m_handle = 0;
    bool m_disconnectOnTerminate = false;
};

// The settings of a phonebook entry, as CreateDunEntry writes them. IP
// addresses are "a.b.c.d".
struct RasEntry
{
    qint32 options = 0;
    qint32 countryId = 0;
    qint32 countryCode = 0;
    QString areaCode;
    QString localPhoneNumber;
    QString alternateNumbers;
    QString ipAddress = QStringLiteral("0.0.0.0");
    QString dnsAddress = QStringLiteral("0.0.0.0");
    QString dnsAddressAlt = QStringLiteral("0.0.0.0");
    QString winsAddress = QStringLiteral("0.0.0.0");
    QString winsAddressAlt = QStringLiteral("0.0.0.0");
    qint32 frameSize = 0;
    qint32 netProtocols = 0;
    qint32 framingProtocol = 0;
    QString script;
    QString autodialDll;
    QString autodialFunc;
    QString deviceType;
    QString deviceName;
    qint32 dialMode = 0;
    qint32 idleDisconnectSeconds = 0;
    qint32 type = 0;
};

// Error numbers of the dial-up stand-in.
namespace RasError {
enum : int {
    InvalidName = 123,         // an entry name that the phonebook cannot hold
    CannotOpenPhonebook = 621,
    CannotFindEntry = 623,
    CannotWritePhonebook = 624,
};
}

// The names of the dial-up devices (the phonebook's Device= lines); error
// receives 0, or RasError::CannotOpenPhonebook when the phonebook exists but
// cannot be read.
QStringList ListRasDeviceNames(int* error = nullptr);
// Writes (or changes) the phonebook entry of that name; an empty phonebook
// means the program folder's dialup.pbk. 0 on success, else a RasError
// number. The name is kept as given, blanks included.
int CreateDunEntry(const QString& entryName, const RasEntry& entry, const QString& phonebook = QString());
// The text of a system (up to 600) or dial-up (above 600) error number; empty
// when there is none.
QString GetRasErrorText(int errorNumber);
