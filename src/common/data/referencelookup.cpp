#include "common/data/referencelookup.h"

#include "platform/database.h"

#include <QRegularExpression>

namespace {
struct Row
{
    const char* name;
    const char* textBox;
    const char* label;
    const char* table;
    const char* key;
    const char* desc;
};

const char* const kShipsOfAgent = "tblkapal as a,tblcountry as b where a.flag=b.kdcountry and kdagen=?";

const Row kRows[] = {
    {"TXTPELASAL", "txtPelasal", "lblPelasal", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELAKHIR", "txtPelakhir", "lblPelakhir", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELBKR", "txtPelbkr", "lblPelBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTPELNEXT", "txtPelnext", "lblPelnext", "tblpelabuhan", "kdport", "nmport"},
    {"TXTDPELMUAT", "txtdPelMuat", "lbldPelMuat", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKPBCMUAT", "txtKpbcMuat", "lblKpbcMuat", "tblpelabuhan", "kdport", "nmport"},
    {"TXTDPELBKR", "txtdPelBkr", "lbldPelBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKPBCBKR", "txtKpbcBkr", "lblKpbcBkr", "tblpelabuhan", "kdport", "nmport"},
    {"TXTKODE", "txtKode", "lblNmAgen", "tblshipping", "kodeagen", "namaagen"},
    {"TXTKDKPBC", "txtKdkpbc", "lblDesKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
    {"TXTKODEKPBC", "txtKodeKPBC", "lblKPBC", "tblkpbc", "kdkpbc", "URKDKPBC"},
    {"TXTFLAGVOY", "txtFlagvoy", "lblCountry", "tblcountry", "kdcountry", "nmcountry"},
    {"TXT_BC10", "txt_bc10", "lblTemp",
     "tblDetilPkk AS D,tblHEADERPkk AS H Where H.car = D.car and  h.kddok='781' and d.nobc <>''", "NOBC", "TGBC"},
    {"TXTKODEAGEN", "txtKodeAgen", "lblTemp", "TblShipping", "kodeagen", "namaagen"},
    {"TXTVOYFLAG", "txtVoyFlag", "lblVoyFlag", "tblcountry", "kdcountry", "nmcountry"},
    {"TXTNMANGK", "txtNmAngk", "lblTemp", kShipsOfAgent, "nmkapal", "regkapal"},
    {"TXTJNKEMAS", "txtJnKemas", "lblJnKemas", "tblKemasan1", "KdEdi", "UrEdi"},
    {"TXTMJNSKEMAS", "txtMJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
    {"TXTPJNSKEMAS", "txtPJnsKemas", "lblPJnsKemas", "tblkemasan1", "kdedi", "uredi"},
    {"TXT_HS", "txt_hs_0", "lblTemp", "tbl_hs", "hs", "description"},
    {"TXTKADE", "txtKade", "lblKade", "tbltambat", "kd_tambat", "nm_tambat"},
};

const Row* findRow(const QString& upper)
{
    for (const Row& r : kRows)
        if (upper == QLatin1String(r.name))
            return &r;
    return nullptr;
}
}

ReferenceKind ReferenceForControl(const QString& controlName, ReferenceTarget* target)
{
    QString upper = controlName.toUpper();
    const Row* row = findRow(upper);
    if (!row) {
        // An element of a control array answers to the array's name.
        static const QRegularExpression element(QStringLiteral("^(.+)_\\d+$"));
        const QRegularExpressionMatch m = element.match(upper);
        if (m.hasMatch()) {
            upper = m.captured(1);
            row = findRow(upper);
        }
    }
    if (row) {
        if (target) {
            target->textBox = QLatin1String(row->textBox);
            target->label = QLatin1String(row->label);
            target->table = QLatin1String(row->table);
            target->keyColumn = QLatin1String(row->key);
            target->descColumn = QLatin1String(row->desc);
            target->bindsAgent = row->table == kShipsOfAgent;
        }
        return ReferenceKind::Listed;
    }
    static const QStringList own = {QStringLiteral("TXTNMSHIPPER"), QStringLiteral("TXTNMCONSG"),
                                    QStringLiteral("TXTNMNOTIFY"), QStringLiteral("TXTKAPALMABUR")};
    if (own.contains(upper))
        return ReferenceKind::OwnLookup;
    return ReferenceKind::Unlisted;
}

ReferenceListQuery BuildReferenceListQuery(const QString& textBoxName, const QString& table, const QString& keyColumn,
                                           const QString& descColumn, const QVariantList& binds)
{
    // The customs-documents window lists the main offices only.
    const QString suffix = textBoxName.toUpper() == QStringLiteral("TXTKDKANTOR")
        ? QStringLiteral(" where substr(kdkpbc,-2)='00' and substr(kdkpbc,-4) <> '0000'")
        : QString();
    ReferenceListQuery q;
    q.binds = binds;
    const QString key = keyColumn.toUpper();
    if (key == QStringLiteral("NOBC")) {
        q.set = ReferenceListQuery::Bc10;
        q.sql = QStringLiteral("select * from ") + table + suffix + QStringLiteral(" order by nobc,tgbc desc");
        q.columns = {{QStringLiteral("Nomor BC.10"), 1500, QStringLiteral("nobc")},
                     {QStringLiteral("Tgl BC.10"), 5000, QStringLiteral("tgbc"), true}};
    } else if (key == QStringLiteral("NMKAPAL")) {
        q.set = ReferenceListQuery::Ships;
        q.sql = QStringLiteral("select * from ") + table + suffix;
        q.columns = {{QStringLiteral("Nama Kapal"), 3500, QStringLiteral("nmkapal")},
                     {QStringLiteral("Bendera"), 2500, QStringLiteral("nmcountry")},
                     {QStringLiteral("Kode Bendera"), 1000, QStringLiteral("flag")},
                     {QStringLiteral("No Register"), 1000, QStringLiteral("regkapal")}};
    } else {
        q.set = ReferenceListQuery::Generic;
        q.sql = QStringLiteral("select ") + keyColumn + QStringLiteral(" as kd, ") + descColumn
            + QStringLiteral(" as ur from ") + table + suffix;
        q.columns = {{QStringLiteral("Kode"), 1500, QStringLiteral("Kd")},
                     {QStringLiteral("Uraian"), 5000, QStringLiteral("Ur")}};
    }
    return q;
}

QString ReferenceDescription(const QString& table, const QString& keyColumn, const QString& descColumn,
                             const QString& code, bool* found, const QVariantList& binds)
{
    // A table text that already holds its condition gets the key as one more.
    static const QRegularExpression hasWhere(QStringLiteral("\\swhere\\s"), QRegularExpression::CaseInsensitiveOption);
    const QString joiner = hasWhere.match(table).hasMatch() ? QStringLiteral(" and ") : QStringLiteral(" where ");
    QSqlQuery q = Database::exec(QStringLiteral("Select ") + descColumn + QStringLiteral(" From ") + table + joiner
                                     + keyColumn + QStringLiteral(" = ?"),
                                 binds + QVariantList{code});
    if (!q.next()) {
        if (found)
            *found = false;
        return QString();
    }
    if (found)
        *found = true;
    return q.value(0).toString().toUpper();
}
