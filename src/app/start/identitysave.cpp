#include "app/start/identitysave.h"

#include "app/start/logincheck.h"
#include "common/text/identitykinds.h"
#include "common/text/shifttext.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace {
bool blank(const QString& s) { return s.trimmed().isEmpty(); }

QSqlQuery run(QSqlDatabase db, const QString& sql, QVariantList binds)
{
    // An empty box is stored as empty text, not as Null.
    for (QVariant& b : binds)
        if (b.typeId() == QMetaType::QString && b.toString().isNull())
            b = QStringLiteral("");
    return Database::exec(db, sql, binds);
}

// Keeps the characters at the given 1-based positions.
QString pick(const QString& s, std::initializer_list<std::pair<int, int>> ranges)
{
    QString out;
    for (const auto& [from, to] : ranges)
        out += s.mid(from - 1, to - from + 1);
    return out;
}

QVariant firstRowid(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q = run(db, sql, binds);
    return q.next() ? q.value(0) : QVariant();
}
}

QStringList IdentitySave::kinds()
{
    return {QStringLiteral("0-NPWP (12 digit)"), QStringLiteral("1-NPWP (10 digit)"), QStringLiteral("2-KTP"),
            QStringLiteral("3-Passport"),        QStringLiteral("4-Lainnya"),         QStringLiteral("5-NPWP (15 digit)")};
}

QString IdentitySave::kindDigit(const QString& kindText)
{
    if (kinds().contains(kindText))
        return kindText.left(1);
    return QStringLiteral("9");
}

QString IdentitySave::npwpOf(const QString& digit, const QString& number)
{
    // Only the length is checked: the separator places are dropped whatever they hold.
    if (digit == QLatin1String("0"))
        return pick(number, {{1, 2}, {4, 6}, {8, 10}, {12, 12}, {14, 16}});
    if (digit == QLatin1String("5"))
        return pick(number, {{1, 2}, {4, 6}, {8, 10}, {12, 12}, {14, 16}, {18, 20}});
    return number;
}

QString IdentitySave::shippingKind(const QString& digit)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("0"), QStringLiteral("1")},  // NPWP 12 digits
        {QStringLiteral("1"), QStringLiteral("2")},  // NPWP 10 digits
        {QStringLiteral("2"), QStringLiteral("4")},  // KTP
        {QStringLiteral("3"), QStringLiteral("3")},  // passport
        {QStringLiteral("4"), QStringLiteral("5")},  // other
        {QStringLiteral("5"), QStringLiteral("0")},  // NPWP 15 digits
        // No kind chosen (or a text outside the list): the window's "9" is
        // the agents' "other", so the stored identity always starts with its
        // kind digit and no print or flat file takes the number's first
        // character for one.
        {QStringLiteral("9"), QStringLiteral("5")},
    };
    return map.value(digit);
}

QString IdentitySave::NpwpFormMessage(bool fifteenDigits)
{
    return QStringLiteral("Penulisan NPWP belum benar.\r\nTulis dengan bentuk %1").arg(NpwpWrittenForm(fifteenDigits));
}

QString IdentitySave::check(const IdentityForm& f)
{
    if (blank(f.number))
        return QStringLiteral("Nomor identitas pengguna tidak boleh kosong.");
    // The message names the form wanted, so the clerk need not guess it.
    if (f.kind == kinds()[0] && f.number.size() != 16)
        return NpwpFormMessage(false);
    if (f.kind == kinds()[5] && f.number.size() != 20)
        return NpwpFormMessage(true);
    if (blank(f.code))
        return QStringLiteral("Kode (agen) perusahaan tidak boleh kosong.");
    if (blank(f.name))
        return QStringLiteral("Nama (agen) perusahaan tidak boleh kosong.");
    if (blank(f.address))
        return QStringLiteral("Alamat perusahaan tidak boleh kosong.");
    if (blank(f.phone))
        return QStringLiteral("Nomor telepon tidak boleh kosong.");
    if (blank(f.notifier))
        return QStringLiteral("Nama pemberitahu tidak boleh kosong.");
    if (blank(f.ediNumber))
        return QStringLiteral("EDI Number tidak boleh kosong.");
    if (blank(f.officeCode))
        return QStringLiteral("Kode kantor tidak boleh kosong.");
    if (f.officeCode.size() != 6)
        return QStringLiteral("Kode kantor terdiri dari 6 digit.");
    if (blank(f.registration))
        return QStringLiteral("Nomor registrasi modul tidak boleh kosong.");
    if (f.registration.size() != 6)
        return QStringLiteral("Nomor registrasi terdiri dari 6 digit.");
    return QString();
}

IdentityForm IdentitySave::withOptionalBlanksEmptied(const IdentityForm& form)
{
    IdentityForm f = form;
    for (QString* s : {&f.fax, &f.account, &f.city})
        if (blank(*s))
            *s = QStringLiteral("");
    return f;
}

QString IdentitySave::defaultTranslatorFolder()
{
    // Relative: resolved in the program folder at use, so a copied folder
    // talks to its own translator, never to the one it was copied from.
    return QStringLiteral("TRENVIK/");
}

void IdentitySave::save(const IdentityForm& form)
{
    const IdentityForm f = withOptionalBlanksEmptied(form);
    const QString digit = kindDigit(f.kind);
    const QString npwp = npwpOf(digit, f.number);
    const QString identitas = digit + npwp;
    // The first password comes from the configuration beside the database; the
    // login compares upper-cased passwords, so it is kept upper-cased too.
    const QString firstPassword =
        Database::configValue(Database::workingFile(), QStringLiteral("firstuser/password"), QStringLiteral("KELOMBIT"))
            .toUpper();
    // MASTER would log in with no password at all.
    if (firstPassword.trimmed().isEmpty())
        throw KavError(5,
                       QStringLiteral("Password user pertama (MASTER) di zov.ini kosong. Isi [firstuser] password= "
                                      "lebih dulu."),
                       QStringLiteral("Identitas User"));
    // Shift first: a code that cannot be shifted stops the save before any write.
    const LoginCheck::UserRow master = LoginCheck::makeUserRow(QStringLiteral("MASTER"), firstPassword, f.code);

    QSqlDatabase db = Database::main();
    // The write lock first: the rows are read, then written.
    Transaction transaction(db);

    const QVariant settingsRow = firstRowid(db, QStringLiteral("SELECT rowid FROM tblSetting"), {});
    if (settingsRow.isNull()) {
        run(db,
            QStringLiteral("INSERT INTO tblSetting (code, name, address, phone, fax, offcode, software, identitas, "
                           "connstring, nomanif, noagenda, noppkb, nojksp, nobaybkr, portedinum, korvudir, id) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {f.code, f.name, f.address, f.phone, f.fax, f.officeCode, f.registration, identitas,
             // The connection text of second connections; no password is kept in it.
             QStringLiteral("Driver=Microsoft Access Driver (*.mdb);DBQ=Zov.mdb"), QStringLiteral("000000"),
             QStringLiteral("000001"), QStringLiteral("000001"), QStringLiteral("700000"),
             QStringLiteral("0000000001"), f.ediNumber, defaultTranslatorFolder(), f.city});
    } else {
        // An installation that already numbers documents keeps its counters.
        // The one settings row of the installation.
        run(db,
            QStringLiteral("UPDATE tblSetting SET code = ?, name = ?, address = ?, phone = ?, fax = ?, offcode = ?, "
                           "software = ?, identitas = ?, portedinum = ?, id = ?"),
            {f.code, f.name, f.address, f.phone, f.fax, f.officeCode, f.registration, identitas, f.ediNumber, f.city});
    }

    const QVariant byNpwp = firstRowid(db, QStringLiteral("SELECT rowid FROM tblShipping WHERE npwp = ?"), {npwp});
    if (!byNpwp.isNull()) {
        // The agent of this identity number keeps its kind; one stored
        // without a kind gets this one.
        run(db,
            QStringLiteral("UPDATE tblShipping SET kodeagen = ?, namaagen = ?, alamat = ?, notelp = ?, nofax = ?, "
                           "accagen = ?, pemberitahu = ?, kdkpbc = ?, noreg = ?, "
                           "kdnpwp = CASE WHEN ifnull(kdnpwp, '') = '' THEN ? ELSE kdnpwp END WHERE rowid = ?"),
            {f.code, f.name, f.address, f.phone, f.fax, f.account, f.notifier, f.officeCode, f.registration,
             shippingKind(digit), byNpwp});
    } else {
        // The agent also where another installation stored its code with
        // blanks around it or in other letters (the code as stored first):
        // a second agent under the code would split its documents.
        const QVariant byCode = firstRowid(db,
                                           QStringLiteral("SELECT rowid FROM tblShipping WHERE "
                                                          "trim(kodeagen) = trim(?) COLLATE NOCASE "
                                                          "ORDER BY kodeagen = ? DESC, rowid"),
                                           {f.code, f.code});
        if (!byCode.isNull()) {
            run(db,
                QStringLiteral("UPDATE tblShipping SET kdnpwp = ?, npwp = ?, namaagen = ?, alamat = ?, notelp = ?, "
                               "nofax = ?, accagen = ?, pemberitahu = ?, kdkpbc = ?, noreg = ? WHERE rowid = ?"),
                {shippingKind(digit), npwp, f.name, f.address, f.phone, f.fax, f.account, f.notifier, f.officeCode,
                 f.registration, byCode});
        } else {
            run(db,
                QStringLiteral("INSERT INTO tblShipping (kdnpwp, npwp, kodeagen, namaagen, alamat, notelp, nofax, "
                               "accagen, pemberitahu, kdkpbc, noreg) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {shippingKind(digit), npwp, f.code, f.name, f.address, f.phone, f.fax, f.account, f.notifier,
                 f.officeCode, f.registration});
        }
    }

    // The first user: MASTER, added when there is none; other users stay as they are.
    QVariant masterRow;
    {
        QSqlQuery q = run(db, QStringLiteral("SELECT rowid, myusername FROM tblUser"), {});
        while (q.next() && masterRow.isNull()) {
            try {
                if (UnshiftText(q.value(1).toString()) == QLatin1String("MASTER"))
                    masterRow = q.value(0);
            } catch (const KavError&) {
                // A name no shift produced is nobody's; skip it.
            }
        }
    }
    if (masterRow.isNull())
        run(db, QStringLiteral("INSERT INTO tblUser (myusername, mypassword, kdagen) VALUES (?, ?, ?)"),
            {master.myusername, master.mypassword, master.kdagen});
    else
        run(db, QStringLiteral("UPDATE tblUser SET kdagen = ? WHERE rowid = ?"), {master.kdagen, masterRow});

    transaction.commit();
}
