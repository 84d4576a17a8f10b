/*
 * Turns the identity of a company into one text, a kind digit followed by the number, and back,
 * and reads and writes tblPBM with it. The position of an entry in kindEntries is its digit, which
 * ties encoding, decoding and checking together. check is to pass before insert or update, since
 * EncodeNpwp cuts by position without testing the form. All SQL goes through RefSql with bound
 * values.
 */
#include "reference/rules/pbmrules.h"

#include "common/text/identitykinds.h"
#include "reference/rules/refsql.h"

const QStringList& PbmRules::kindEntries()
{
    // The order is part of the stored data: moving an entry would give rows already stored another
    // kind.
    static const QStringList l = {QStringLiteral("NPWP (15 digit)"), QStringLiteral("NPWP (12 digit)"),
                                  QStringLiteral("NPWP (10 digit)"), QStringLiteral("Passport"),
                                  QStringLiteral("KTP"),             QStringLiteral("Lainnya")};
    return l;
}

QString PbmRules::EncodeNpwp(const QString& kindText, const QString& n)
{
    if (kindText == kindEntries().at(0))
        return QStringLiteral("0") + n.mid(0, 2) + n.mid(3, 3) + n.mid(7, 3) + n.mid(11, 1) + n.mid(13, 3) + n.right(3);
    if (kindText == kindEntries().at(1))
        return QStringLiteral("1") + n.mid(0, 2) + n.mid(3, 3) + n.mid(7, 3) + n.mid(11, 1) + n.right(3);
    if (kindText == kindEntries().at(2))
        return QStringLiteral("2") + n;
    if (kindText == kindEntries().at(3))
        return QStringLiteral("3") + n;
    if (kindText == kindEntries().at(4))
        return QStringLiteral("4") + n;
    // Whatever matches none of the five entries above, an empty kind included, is stored under
    // digit 5.
    return QStringLiteral("5") + n;
}

QString PbmRules::DecodeNpwp(const QString& s, const QString& part)
{
    if (part == QLatin1String("Kode")) {
        const QString d = s.left(1);
        const int i = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4")}
                          .indexOf(d);
        // A first character outside 0 to 4, or an empty stored text, reads as the last entry.
        return i < 0 ? kindEntries().at(5) : kindEntries().at(i);
    }
    if (s.isEmpty())
        return QString();
    // The length is tested with the digit, as only a number of full length can be cut into groups.
    // One of another length falls through to the last return and is shown without layout, less its
    // first character.
    if (s.startsWith(u'0') && s.size() == 16)
        return s.mid(1, 2) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'.' + s.mid(9, 1) + u'-' + s.mid(10, 3) + u'.'
            + s.mid(13, 3);
    if (s.startsWith(u'1') && s.size() == 13)
        return s.mid(1, 2) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3) + u'.' + s.mid(9, 1) + u'-' + s.mid(10, 3);
    return s.mid(1);
}

QString PbmRules::leaveNumber(const QString& kindText, const QString& number)
{
    const int digit = kindEntries().indexOf(kindText);
    if (digit < 0)
        return number;
    return DecodeNpwp(QString::number(digit) + number, QStringLiteral("NPWP"));
}

QString PbmRules::check(const PbmEntry& e, bool identityTyped)
{
    if (e.kode.trimmed().isEmpty())
        return QStringLiteral("Kode PBM harus diisi.");
    // Without this test EncodeNpwp would quietly store an unknown kind under digit 5.
    if (kindEntries().indexOf(e.kind) < 0)
        return QStringLiteral("Pilih kode pengenal (NPWP).");
    if (e.number.trimmed().isEmpty())
        return QStringLiteral("Nomor pengenal (NPWP) harus diisi.");
    // The NPWP kinds keep their digits by position: a number written in
    // another form would be stored as another number, so it is refused with
    // the form wanted.
    const int kind = int(kindEntries().indexOf(e.kind));
    if (identityTyped && (kind == 0 || kind == 1) && !NpwpWrittenInForm(e.number, kind == 0))
        return QStringLiteral("Pengisian NPWP belum benar.\r\nTulis dengan bentuk ") + NpwpWrittenForm(kind == 0);
    return QString();
}

bool PbmRules::codeExists(const QString& kode)
{
    // A code another installation stored with blanks around it is the same
    // stevedore.
    return RefSql::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPBM WHERE trim(kode) = trim(?) COLLATE NOCASE"), {kode})
               .toInt()
        != 0;
}

void PbmRules::insert(const PbmEntry& e)
{
    RefSql::write(QStringLiteral("INSERT INTO tblPBM (kode, nama, npwp, alamat, phone, account, kdgudang, nmgudang) "
                                 "VALUES (?,?,?,?,?,?,?,?)"),
                  {e.kode, e.nama, EncodeNpwp(e.kind, e.number), e.alamat, e.phone, e.account, e.kdgudang, e.nmgudang});
}

int PbmRules::update(const PbmEntry& e)
{
    // The code only finds the row and is not among the columns set, so a company cannot be given
    // another code here.
    return RefSql::write(QStringLiteral("UPDATE tblPBM SET nama = ?, npwp = ?, alamat = ?, phone = ?, account = ?, "
                                        "kdgudang = ?, nmgudang = ? WHERE kode = ?"),
                         {e.nama, EncodeNpwp(e.kind, e.number), e.alamat, e.phone, e.account, e.kdgudang, e.nmgudang,
                          e.kode});
}

int PbmRules::remove(const QString& kode)
{
    return RefSql::write(QStringLiteral("DELETE FROM tblPBM WHERE kode = ?"), {kode});
}

QList<PbmListRow> PbmRules::list(const QString& search)
{
    QSqlQuery q;
    if (search.trimmed().isEmpty()) {
        q = RefSql::exec(QStringLiteral("SELECT kode, nama, kdgudang, nmgudang FROM tblPBM ORDER BY kode, nama"));
    } else {
        const QString like = QStringLiteral("%") + search + QStringLiteral("%");
        q = RefSql::exec(QStringLiteral("SELECT kode, nama, kdgudang, nmgudang FROM tblPBM WHERE kode LIKE ? OR nama LIKE ? "
                                        "OR kdgudang LIKE ? OR nmgudang LIKE ? ORDER BY kode, nama"),
                         {like, like, like, like});
    }
    QList<PbmListRow> out;
    // The names are trimmed for display, but the code stays as stored because update and remove
    // compare it with a plain equals.
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                    q.value(3).toString().trimmed()});
    return out;
}
