/*
 * Answers dial-up calls from two text files, a phonebook of entries and a state file with one
 * connection flag. The phonebook is read into lists of lines, changed there and written back
 * whole, so lines the code does not know survive. StartDUN() takes an entry's DialResult as the
 * outcome and on 0 sets a handle and writes the state; HangUp() and, if asked to, the destructor
 * undo both. The handle belongs to one object, while the state file is shared by every object that
 * uses the program folder.
 */
#include "platform/wininet.h"

#include "platform/safefilewrite.h"
#include "platform/programfolder.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// Limits what ListDUNs() gives; an entry further down the file can still be dialled by its name.
constexpr int kMaxEntries = 256;
constexpr int kMaxEntryName = 256;
constexpr int kMaxDeviceName = 128;
constexpr auto kStateKey = "Remote Connection=";

// One phonebook entry. Its comments, blank lines and unknown keys stay among the lines, so a
// rewrite puts them back in their places.
struct Section
{
    QString name;
    QStringList lines;  // the lines after the header, as they stand
};

// The phonebook as lines: what stands before the first entry, then the entries.
struct Phonebook
{
    QStringList head;
    QList<Section> sections;
    // A phonebook written or edited elsewhere in the system's single-byte
    // code page is read and written back in it, so an entry's name or device
    // outside ASCII keeps its bytes when another entry is added.
    bool singleByte = false;
};

// Expects a line already trimmed; blank lines count as comments, so the key searches skip both.
bool isComment(const QString& t) { return t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'); }

bool sectionName(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']') || t.size() < 2)
        return false;
    // The name keeps its blanks: take it between the brackets of the raw line.
    const qsizetype open = line.indexOf(u'[');
    // The last bracket closes the name: "[a]b]" gives "a]b", and "[ a ]" gives " a " with its
    // blanks.
    const qsizetype close = line.lastIndexOf(u']');
    *name = line.mid(open + 1, close - open - 1);
    return true;
}

// Reads the phonebook; false when it exists but cannot be read.
bool readPhonebook(const QString& file, Phonebook* book)
{
    QFile f(file);
    // A missing phonebook counts as an empty one, so the first CreateDunEntry() can make the file.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence is enough to decode the whole file again in the code page; the flag
    // makes writePhonebook() use the same encoding.
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        text = ansi.decode(bytes);
        book->singleByte = true;
    }
    QStringList lines = text.split(u'\n');
    // Text ending in a line feed splits into one empty piece too many: "a\n" gives "a" and "".
    // Kept, it would add a blank line at each rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        QString name;
        // A header starts a new section, and the lines after it belong to that section until the
        // next header.
        if (sectionName(line, &name))
            book->sections.append({name, {}});
        else if (book->sections.isEmpty())
            book->head.append(line);
        else
            book->sections.last().lines.append(line);
    }
    return true;
}

// Lines end in LF here, even those read with CR LF, since the reader dropped the CR. False means
// the phonebook was not written.
bool writePhonebook(const QString& file, const Phonebook& book)
{
    QString text;
    for (const QString& l : book.head)
        text += l + u'\n';
    for (const Section& s : book.sections) {
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const QString& l : s.lines)
            text += l + u'\n';
    }
    if (!book.singleByte)
        return SafeFileWrite(file).writeWhole(text.toUtf8());
    // A text the code page cannot hold is not written as '?'.
    QStringEncoder ansi("windows-1252");
    const QByteArray bytes = ansi.encode(text);
    if (ansi.hasError())
        return false;
    return SafeFileWrite(file).writeWhole(bytes);
}

// Gives the value of the first line with this key, without regard to case. Blanks after the equals
// sign are kept, so "DialResult = 678" gives " 678" and the caller trims it; present tells an
// empty value from a missing key.
QString keyValue(const QStringList& lines, const QString& key, bool* present = nullptr)
{
    for (const QString& l : lines) {
        const QString t = l.trimmed();
        if (isComment(t))
            continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq > 0 && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            if (present)
                *present = true;
            return t.mid(eq + 1);
        }
    }
    if (present)
        *present = false;
    return QString();
}

void setKey(QStringList& lines, const QString& key, QString value)
{
    // A line break inside a value would become a line of its own at the next reading, and might
    // even be taken for a header.
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    for (QString& l : lines) {
        const QString t = l.trimmed();
        if (isComment(t))
            continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq > 0 && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            // Replaces the first match, the same line keyValue() would find, and leaves its place
            // in the entry unchanged.
            l = key + u'=' + value;
            return;
        }
    }
    // New keys go before the blank lines that end the entry.
    qsizetype at = lines.size();
    // With the lines "A=1", "", "" the position goes from 3 back to 1, so the new key stands right
    // after "A=1" and the blank lines still part this entry from the next.
    while (at > 0 && lines.at(at - 1).trimmed().isEmpty())
        --at;
    lines.insert(at, key + u'=' + value);
}

// The pointer leads into the given phonebook and holds only while its list of sections is neither
// changed nor destroyed.
const Section* findSection(const Phonebook& book, const QString& name)
{
    for (const Section& s : book.sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

void writeState(int connected)
{
    SafeFileWrite(WinInet::stateFile()).writeWhole(QByteArray(kStateKey) + QByteArray::number(connected) + "\r\n");
}

qint32 nextHandle()
{
    // One counter serves all WinInet objects. The first handle is 1, because 0 stands for no
    // connection held.
    static qint32 last = 0;
    if (++last <= 0)
        last = 1;
    return last;
}
}

WinInet::WinInet(QObject* parent) : QObject(parent) {}

WinInet::~WinInet()
{
    // Without the handle test, an object that never dialled would mark another object's connection
    // as closed.
    if (m_disconnectOnTerminate && m_handle != 0) {
        writeState(0);
        m_handle = 0;
    }
}

QString WinInet::phonebookFile() { return ProgramFolder::file(QStringLiteral("dialup.pbk")); }
QString WinInet::stateFile() { return ProgramFolder::file(QStringLiteral("dialup.state")); }

bool WinInet::Connected() const
{
    QFile f(stateFile());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& l : lines) {
        const QString t = l.trimmed();
        // The first line with the key decides. A value that is not a number counts as not
        // connected, and trimming takes off the CR that writeState() puts before the line feed.
        if (t.startsWith(QLatin1String(kStateKey), Qt::CaseInsensitive)) {
            bool ok = false;
            const int v = t.mid(int(qstrlen(kStateKey))).trimmed().toInt(&ok);
            return ok && v != 0;
        }
    }
    return false;
}

int WinInet::HangUp()
{
    // Looks at this object's handle and not at the state file: a connection dialled through
    // another object gives -1 and stays marked as up.
    if (m_handle == 0)
        return -1;
    writeState(0);
    // Cleared before the signal, so a slot of ConnectionClosed sees no handle and can dial again
    // at once.
    m_handle = 0;
    Q_EMIT ConnectionClosed();
    return 0;
}

void WinInet::ListDUNs(QStringList& names) const
{
    names.clear();
    // When the phonebook cannot be read, the caller gets an empty list and no error.
    Phonebook book;
    if (!readPhonebook(phonebookFile(), &book))
        return;
    for (const Section& s : book.sections) {
        if (names.size() >= kMaxEntries)
            break;
        names.append(s.name);
    }
}

int WinInet::StartDUN(qint32 windowHandle, const QString& entryName)
{
    Q_UNUSED(windowHandle);
    // Both must hold to refuse the dial. A handle whose state file has since gone back to 0 may
    // dial again, and so may an object without a handle while the file reports a connection.
    if (Connected() && m_handle != 0)
        return -1;
    Phonebook book;
    if (!readPhonebook(phonebookFile(), &book)) {
        m_handle = 0;
        return RasError::CannotOpenPhonebook;
    }
    const Section* entry = findSection(book, entryName);
    if (!entry) {
        m_handle = 0;
        return RasError::CannotFindEntry;
    }
    // A missing value or one that is not a number converts to 0 and so connects; DialResult=678
    // ends the dial with 678 as its error.
    const int result = keyValue(entry->lines, QStringLiteral("DialResult")).trimmed().toInt();
    if (result != 0) {
        m_handle = 0;
        return result;
    }
    // Handle and state are set before the signal, so a slot of ConnectionMade already finds the
    // connection up.
    m_handle = nextHandle();
    writeState(1);
    Q_EMIT ConnectionMade();
    return 0;
}

QStringList ListRasDeviceNames(int* error)
{
    QStringList devices;
    Phonebook book;
    if (error)
        *error = 0;
    if (!readPhonebook(WinInet::phonebookFile(), &book)) {
        if (error)
            *error = RasError::CannotOpenPhonebook;
        return devices;
    }
    // Looks at the lines before the first header alone; a Device key inside an entry is not listed
    // as a modem.
    for (const QString& l : book.head) {
        const QString t = l.trimmed();
        if (isComment(t))
            continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq > 0 && t.left(eq).trimmed().compare(QStringLiteral("Device"), Qt::CaseInsensitive) == 0)
            devices.append(t.mid(eq + 1).trimmed().left(kMaxDeviceName));
    }
    return devices;
}

int CreateDunEntry(const QString& entryName, const RasEntry& e, const QString& phonebook)
{
    // The name is written between brackets on a line of its own, so a bracket or line break in it
    // could not be read back as the same name.
    if (entryName.isEmpty() || entryName.size() > kMaxEntryName || entryName.contains(u'\n')
        || entryName.contains(u'\r') || entryName.contains(u'[') || entryName.contains(u']'))
        return RasError::InvalidName;
    const QString file = phonebook.isEmpty() ? WinInet::phonebookFile() : phonebook;
    Phonebook book;
    if (!readPhonebook(file, &book))
        return RasError::CannotOpenPhonebook;
    Section* section = nullptr;
    for (Section& s : book.sections)
        if (s.name.compare(entryName, Qt::CaseInsensitive) == 0)
            section = &s;
    if (!section) {
        book.sections.append({entryName, {}});
        // Taken after the append, which may move the list's storage. No section is added after
        // this point, so the pointer stays good until the write.
        section = &book.sections.last();
    }
    QStringList& l = section->lines;
    // Each setting is written even when empty, so a changed entry keeps no old value of these
    // keys. DialResult is not among them: an existing one stays, and a new entry has none and
    // therefore connects when dialled.
    setKey(l, QStringLiteral("Options"), QString::number(e.options));
    setKey(l, QStringLiteral("CountryID"), QString::number(e.countryId));
    setKey(l, QStringLiteral("CountryCode"), QString::number(e.countryCode));
    // Texts too long for a field are cut without an error; an area code of 12 characters keeps its
    // first 10.
    setKey(l, QStringLiteral("AreaCode"), e.areaCode.left(10));
    setKey(l, QStringLiteral("LocalPhoneNumber"), e.localPhoneNumber.left(128));
    setKey(l, QStringLiteral("AlternateNumbers"), e.alternateNumbers);
    setKey(l, QStringLiteral("IpAddress"), e.ipAddress);
    setKey(l, QStringLiteral("DnsAddress"), e.dnsAddress);
    setKey(l, QStringLiteral("DnsAddressAlt"), e.dnsAddressAlt);
    setKey(l, QStringLiteral("WinsAddress"), e.winsAddress);
    setKey(l, QStringLiteral("WinsAddressAlt"), e.winsAddressAlt);
    setKey(l, QStringLiteral("FrameSize"), QString::number(e.frameSize));
    setKey(l, QStringLiteral("NetProtocols"), QString::number(e.netProtocols));
    setKey(l, QStringLiteral("FramingProtocol"), QString::number(e.framingProtocol));
    setKey(l, QStringLiteral("Script"), e.script);
    setKey(l, QStringLiteral("AutodialDll"), e.autodialDll);
    setKey(l, QStringLiteral("AutodialFunc"), e.autodialFunc);
    setKey(l, QStringLiteral("DeviceType"), e.deviceType.left(16));
    setKey(l, QStringLiteral("DeviceName"), e.deviceName.left(kMaxDeviceName));
    setKey(l, QStringLiteral("DialMode"), QString::number(e.dialMode));
    setKey(l, QStringLiteral("IdleDisconnectSeconds"), QString::number(e.idleDisconnectSeconds));
    setKey(l, QStringLiteral("Type"), QString::number(e.type));
    return writePhonebook(file, book) ? 0 : RasError::CannotWritePhonebook;
}

// DialResult may hold any number, so a dial can fail with one that has no text here, such as 619;
// a caller must be ready for an empty string.
QString GetRasErrorText(int errorNumber)
{
    // The clerk reads these in the dial-up windows: Indonesian, as every
    // text the program shows.
    if (errorNumber <= 600) {
        switch (errorNumber) {
        case 2: return QStringLiteral("File tidak ditemukan.");
        case 5: return QStringLiteral("Akses ke file ditolak.");
        case 123: return QStringLiteral("Nama berisi karakter yang tidak boleh ada pada nama account dial-up.");
        default: return QString();
        }
    }
    switch (errorNumber) {
    case 601: return QStringLiteral("Handle port tidak sah.");
    case 621: return QStringLiteral("File phonebook dial-up tidak dapat dibuka.");
    case 623: return QStringLiteral("Account dial-up tidak ditemukan di phonebook.");
    case 624: return QStringLiteral("File phonebook dial-up tidak dapat ditulis.");
    case 633: return QStringLiteral("Modem sedang dipakai.");
    case 676: return QStringLiteral("Saluran telepon sedang sibuk.");
    case 678: return QStringLiteral("Komputer tujuan tidak menjawab.");
    case 680: return QStringLiteral("Tidak ada nada panggil.");
    case 691: return QStringLiteral("Nama user atau password ditolak oleh komputer tujuan.");
    case 692: return QStringLiteral("Modem tidak menjawab.");
    default: return QString();
    }
}
