/*
 * Translates an agent's identity number between its typed layout and the plain stored form, judges
 * an entry before a save, and writes it to tblShipping. A kind text's position in kindTexts is its
 * stored digit, and the conversions in both directions rest on that. check works on the entry
 * alone, while storedRefusal reads the tables. insert and update do no checking of their own, so
 * the checks and encode have to come first.
 */
#include "reference/rules/agentrules.h"

#include "reference/rules/referencenames.h"
#include "reference/rules/refsql.h"

// The order is data: moving or inserting a text would give stored rows another kind. A new kind
// can only go at the end, with its digit added in kindOf.
const QStringList& AgentRules::kindTexts()
{
    static const QStringList l = {QStringLiteral("NPWP (15 digit)"), QStringLiteral("NPWP (12 digit)"),
                                  QStringLiteral("NPWP (10 digit)"), QStringLiteral("Passport"),
                                  QStringLiteral("KTP"),             QStringLiteral("Lainnya")};
    return l;
}

QString AgentRules::digitOf(const QString& kindText)
{
    const int i = kindTexts().indexOf(kindText);
    return i < 0 ? QString() : QString::number(i);
}

// Compared as text, not converted to a number, so "3" gives "Passport" but "03" or " 3" gives
// empty text.
QString AgentRules::kindOf(const QString& kdnpwp)
{
    static const QStringList digits = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    const int i = digits.indexOf(kdnpwp);
    return i < 0 ? QString() : kindTexts().at(i);
}

QString AgentRules::layout15(const QString& p)
{
    return p.mid(0, 2) + u'.' + p.mid(2, 3) + u'.' + p.mid(5, 3) + u'.' + p.mid(8, 1) + u'-' + p.mid(9, 3) + u'.'
        + p.mid(12, 3);
}

QString AgentRules::layout12(const QString& p)
{
    return p.mid(0, 2) + u'.' + p.mid(2, 3) + u'.' + p.mid(5, 3) + u'.' + p.mid(8, 1) + u'-' + p.mid(9, 3);
}

// The length test lets a number that already has its separators pass unchanged, so leaving the box
// twice does not lay it out twice. Kinds "2" to "5" have no layout.
QString AgentRules::shownNumber(const QString& kdnpwp, const QString& npwp)
{
    if (kdnpwp == QLatin1String("0") && npwp.size() == 15)
        return layout15(npwp);
    if (kdnpwp == QLatin1String("1") && npwp.size() == 12)
        return layout12(npwp);
    return npwp;
}

QString AgentRules::leaveNumber(const QString& kindText, const QString& number)
{
    return shownNumber(digitOf(kindText), number);
}

// "42" becomes "000042" and a blank box "000000"; of a longer text only the end stays, "1234567"
// giving "234567".
QString AgentRules::zeroFill(const QString& noreg)
{
    return (QStringLiteral("000000") + noreg.trimmed()).right(6);
}

// *kdnpwp is set even when the result is false, but *npwp is then left untouched. An unknown kind
// text is no failure: both come back empty.
bool AgentRules::encode(const QString& kindText, const QString& n, QString* kdnpwp, QString* npwp)
{
    *kdnpwp = digitOf(kindText);
    if (*kdnpwp == QLatin1String("0")) {
        // 15 characters and five separators, at positions 2, 6, 10, 12 and 16. Fifteen plain
        // digits are refused, so the number must have gone through leaveNumber or shownNumber
        // first.
        if (n.size() != 20)
            return false;
        // The separators are dropped by position, not by what they are.
        *npwp = n.mid(0, 2) + n.mid(3, 3) + n.mid(7, 3) + n.mid(11, 1) + n.mid(13, 3) + n.mid(17, 3);
    } else if (*kdnpwp == QLatin1String("1")) {
        // 12 characters and four separators.
        if (n.size() != 16)
            return false;
        *npwp = n.mid(0, 2) + n.mid(3, 3) + n.mid(7, 3) + n.mid(11, 1) + n.mid(13, 3);
    } else if (kdnpwp->isEmpty()) {
        *npwp = QString();
    } else {
        *npwp = n;
    }
    return true;
}

bool AgentRules::agentCodeExists(const QString& kodeagen)
{
    // A code another installation stored with blanks around it is the same
    // agent: the documents find their agent by the code without them.
    return RefSql::exists(QStringLiteral("SELECT kodeagen FROM tblShipping WHERE trim(kodeagen) = trim(?) COLLATE NOCASE"),
                          {kodeagen});
}

// Office and number are matched together: the same number under another office counts as free.
bool AgentRules::registrationNumberFree(const QString& kdkpbc, const QString& noreg)
{
    // So is an office and registration number stored so: both would begin
    // the document numbers of two agents alike.
    return !RefSql::exists(QStringLiteral("SELECT kdkpbc, noreg FROM tblShipping WHERE trim(kdkpbc) = trim(?) COLLATE NOCASE "
                                          "AND trim(noreg) = trim(?) COLLATE NOCASE"),
                           {kdkpbc, noreg});
}

// The first failing test returns, so the order of the tests decides which message the clerk sees.
QString AgentRules::check(AgentEntry& e)
{
    auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };
    // The identity, the code and the registration number are typed for a
    // new agent only; a change keeps them as stored.
    if (e.isNew && blank(e.kind))
        return QStringLiteral("Jenis identitas agen sodravemi belum dipilih.");
    if (e.isNew && blank(e.number))
        return QStringLiteral("NPWP agen sodravemi belum diisi.");
    if (e.isNew && blank(e.kodeagen))
        return QStringLiteral("Kode agen sodravemi belum diisi.");
    if (blank(e.namaagen))
        return QStringLiteral("Nama agen sodravemi belum diisi.");
    if (blank(e.alamat))
        return QStringLiteral("Alamat agen sodravemi belum diisi.");
    if (blank(e.notelp))
        return QStringLiteral("Nomor telepon agen sodravemi belum diisi.");
    if (blank(e.accagen))
        return QStringLiteral("Nomor Account agen sodravemi belum diisi.");
    // A blank fax is no refusal; the dash goes into the caller's entry, so that a later insert or
    // update stores it.
    if (blank(e.nofax))
        e.nofax = QStringLiteral("-");
    if (blank(e.pemberitahu))
        return QStringLiteral("Nama pemberitahu dari agen sodravemi belum diisi.");
    if ((e.isNew || e.officeEdited) && blank(e.kdkpbc))
        return QStringLiteral("Kode KPBC pemberi nomor registrasi belum diisi.");
    // Relies on the description the entry carries; storedRefusal looks the office up again in its
    // table.
    if ((e.isNew || e.officeEdited) && e.officeDescription.isEmpty())
        return QStringLiteral("Kode KPBC tidak dikenal.");
    if (e.isNew && blank(e.noreg))
        return QStringLiteral("Nomor registrasi agen sodravemi belum diisi.");
    return QString();
}

QString AgentRules::storedRefusal(const AgentEntry& e)
{
    if ((e.isNew || e.officeEdited) && ReferenceNames::officeDescription(e.kdkpbc).isEmpty())
        return QStringLiteral("Kode KPBC tidak dikenal.");
    if (e.isNew && agentCodeExists(e.kodeagen))
        return QStringLiteral("Kode agen sodravemi ini sudah ada.");
    if (e.isNew && !registrationNumberFree(e.kdkpbc, e.noreg))
        return QStringLiteral("Nomor registrasi dari KPBC tersebut sudah ada.");
    return QString();
}

// Values are bound by position, so the column list, the placeholders and this list must change
// together.
void AgentRules::insert(const AgentEntry& e, const QString& kdnpwp, const QString& npwp)
{
    RefSql::write(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, notelp, nofax, accagen, pemberitahu, "
                                 "kdkpbc, noreg, kdnpwp, npwp) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                  {e.kodeagen, e.namaagen, e.alamat, e.notelp, e.nofax, e.accagen, e.pemberitahu, e.kdkpbc, e.noreg,
                   kdnpwp, npwp});
}

// Rewrites all eleven columns, also those a change keeps. The entry, kdnpwp and npwp must
// therefore carry the stored values for them, or they are overwritten. Returns 0 when no row has
// that rowid.
int AgentRules::update(qint64 rowid, const AgentEntry& e, const QString& kdnpwp, const QString& npwp)
{
    return RefSql::write(QStringLiteral("UPDATE tblShipping SET kodeagen = ?, namaagen = ?, alamat = ?, notelp = ?, "
                                        "nofax = ?, accagen = ?, pemberitahu = ?, kdkpbc = ?, noreg = ?, kdnpwp = ?, "
                                        "npwp = ? WHERE rowid = ?"),
                         {e.kodeagen, e.namaagen, e.alamat, e.notelp, e.nofax, e.accagen, e.pemberitahu, e.kdkpbc,
                          e.noreg, kdnpwp, npwp, rowid});
}

