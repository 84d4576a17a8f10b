/*
 * Prepares the printed bay plan: the cargo rows become finished texts in the scratch table
 * tblTempBayplan, and the header becomes captions of the report. Compose leads: inside one
 * transaction it has BuildBayplanPrintRows refill the table, reads the header and lets the report
 * query the rows, and only then commits. The scratch table is shared by whoever prints on the
 * database, so that order must be kept. Lookups of ports and flags pass the caller's notices
 * along.
 */
#include "bayplan/record/bayplanprint.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

#include "bayplan/record/bayplanstatus.h"
#include "common/text/typeddate.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// Printed where a value is absent or does not apply to that kind of row.
const QString kDash = QStringLiteral("-");

// A text of blanks alone counts as absent, just as Null does.
bool present(const QVariant& v)
{
    return !v.isNull() && !v.toString().trimmed().isEmpty();
}

double number(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Halves round away from zero: 12.5 gives "13".
QString whole(const QVariant& v)
{
    return QString::number(qint64(std::round(number(v))));
}

// 1250.4 gives "1250 KGM"; Null, zero and negative values give a dash.
QString weight(const QVariant& v)
{
    return number(v) > 0 ? whole(v) + QStringLiteral(" KGM") : kDash;
}

// Gives the stored code, a slash and what the lookup "Pelabuhan" answers for it. An absent code is
// not looked up at all.
QString port(const QVariant& v, Notices& notices)
{
    if (!present(v))
        return kDash;
    return v.toString() + QStringLiteral("/") + GetLookupValue(QStringLiteral("Pelabuhan"), v.toString(), notices);
}
}  // namespace

QString BayplanPrint::FormatCellLocation(const QString& cell)
{
    // Blanks around a stored cell are no part of it (the message file and
    // the cargo list leave them out too).
    const QString c = cell.trimmed();
    if (c.isEmpty())
        return QString();
    // Cuts into groups of 3, 2 and 2: "0010182" gives "001 01 82". Characters beyond the seventh
    // are left out, and a shorter cell simply leaves its later groups empty.
    return c.mid(0, 3) + u' ' + c.mid(3, 2) + u' ' + c.mid(5, 2);
}

void BayplanPrint::BuildBayplanPrintRows(const QString& noaju, const QString& tgaju, Notices& notices)
{
    // The emptying and the inserts are committed together, inside the transaction Compose already
    // holds when it is the caller.
    Transaction t;
    // Every row of the print's scratch table.
    Database::exec(QStringLiteral("DELETE FROM tblTempBayplan"));
    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                     "ORDER BY jnbarang, nmbarang, lokasi_sel"),
                      {noaju, tgaju});
    // Numbers the rows in the order of this query; the report sorts by it, so the order by kind,
    // goods and cell survives the scratch table.
    int nomor = 0;
    while (d.next()) {
        auto v = [&d](const char* c) { return d.value(QString::fromLatin1(c)); };
        auto textOr = [&v](const char* c) { return present(v(c)) ? v(c).toString() : kDash; };
        const QString kind = FieldText(v("jnbarang"));
        const bool container = kind == u"4", inContainer = kind == u"5";
        const bool first = FieldText(v("parent_sel")) == FieldText(v("lokasi_sel"));

        const QString cell = FormatCellLocation(v("lokasi_sel").toString());
        const QString name = textOr("nmbarang");
        const QString cargoWeight = weight(v("brbarang"));
        // Shown only when all three measures are above zero, as in "600 cm x 240 cm x 260 cm"; one
        // missing measure turns the whole text into a dash.
        const QString dims = number(v("pjbarang")) > 0 && number(v("lbbarang")) > 0 && number(v("tgbarang")) > 0
                                 ? whole(v("pjbarang")) + QStringLiteral(" cm x ") + whole(v("lbbarang")) +
                                       QStringLiteral(" cm x ") + whole(v("tgbarang")) + QStringLiteral(" cm")
                                 : kDash;
        const QString load = port(v("pelmuat"), notices), disch = port(v("pelbkr"), notices),
                      deliv = port(v("pelkirim"), notices);
        const QString nocont = textOr("nocont");
        const QString contWeight = weight(v("brcont"));
        // Mode and ISO code share one column: "FULL" with "22G1" gives "FULL,22G1", and without an
        // ISO code the mode stands alone.
        QString modeIso = textOr("mode");
        if (present(v("kdiso")))
            modeIso += QStringLiteral(",") + v("kdiso").toString();
        QString carrier = textOr("kdagenbrg");
        if (present(v("nmagenbrg")))
            carrier += QStringLiteral("/") + v("nmagenbrg").toString();
        const QString remark = v("overremark").toString();
        // The remark chooses which single excess is printed: "OVERHEIGHT" with 30 gives "OH 30
        // cm". Any other remark leaves the dash, even if an excess is stored.
        QString over = kDash;
        if (remark == u"OVERHEIGHT")
            over = QStringLiteral("OH ") + whole(v("overheight")) + QStringLiteral(" cm");
        else if (remark == u"OVERWIDTH")
            over = QStringLiteral("OW ") + whole(v("overwidth")) + QStringLiteral(" cm");
        else if (remark == u"OVERLENGTH")
            over = QStringLiteral("OL ") + whole(v("overlength")) + QStringLiteral(" cm");
        QString imo = textOr("kdimdg");
        if (number(v("temperatur")) > 0)
            imo += QStringLiteral(", ") + whole(v("temperatur")) + QStringLiteral("\u00B0C");
        const QString refer = FormatCellLocation(v("parent_sel").toString());

        // remark, brbarang, dimbarang, ports, nocont, brcont, modeiso, carrier, over, imoclass, parent_sel
        QStringList c;
        // Each list holds 13 texts in the order of the INSERT's columns after nomor and
        // lokasi_sel. A container shows no goods and no parent. A further cell leaves goods and
        // ports to its first cell and names it in the last column; of kind "5" it still shows its
        // own container, weight and mode.
        if (container)
            c = {kDash, kDash, kDash, load, disch, deliv, nocont, contWeight, modeIso, carrier, kDash, imo, kDash};
        else if (inContainer && first)
            c = {name, cargoWeight, dims, load, disch, deliv, nocont, contWeight, modeIso, carrier, over, imo, refer};
        else if (inContainer)
            c = {kDash, kDash, kDash, kDash, kDash, kDash, nocont, contWeight, modeIso, kDash, kDash, kDash, refer};
        else if (first)
            c = {name, cargoWeight, dims, load, disch, deliv, kDash, kDash, kDash, carrier, kDash, imo, refer};
        else
            c = {kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, kDash, refer};
        ++nomor;
        // The number and the cell come first, then the 13 texts, which makes the 15 values the
        // statement expects.
        QVariantList binds{nomor, cell};
        for (const QString& s : c)
            binds << s;
        Database::exec(QStringLiteral("INSERT INTO tblTempBayplan (nomor, lokasi_sel, remark, brbarang, dimbarang, pelmuat, "
                           "pelbkr, pelkirim, nocont, brcont, modeiso, carrier, over, imoclass, parent_sel) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            binds);
    }
    t.commit();
}

// Takes the moment from the caller instead of the clock, so date and time on the line belong
// together. The time is written like ", 08:30:05".
QString BayplanPrint::PrintedAtLine(const QDateTime& now)
{
    return QStringLiteral("Dicetak di : ") + ReadSetting(1) + QStringLiteral(" (") + ReadSetting(0) +
           QStringLiteral(") ") + QStringLiteral(" ") +
           ShownDateText(now.date(), QStringLiteral("dd MMM yyyy")) + now.time().toString(QStringLiteral(", HH:mm:ss"));
}

std::optional<Report> BayplanPrint::Compose(const QString& noaju, const QString& tgaju, const QDateTime& now,
                                            Notices& notices)
{
    // The rows are read back before the table is let go: another copy of the
    // program printing on the same database empties and fills it meanwhile.
    Transaction written;
    // Runs before the header is looked up, so the scratch table is refilled even for a bay plan
    // that turns out to have no header.
    BuildBayplanPrintRows(noaju, tgaju, notices);
    const QString printedAt = PrintedAtLine(now);
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    if (!h.next()) {
        // The query is finished before the commit so that it does not stay open across it; the
        // caller gets no report.
        h.finish();
        written.commit();
        return std::nullopt;
    }
    auto t = [&h](const char* c) { return FieldText(h.value(QString::fromLatin1(c))); };
    const QString sep = QStringLiteral(" / ");
    Report r = Report::fromResource(QStringLiteral("rptBayplanBkr"));
    // Must stay between the refill and the commit below, while the table still holds this bay
    // plan's rows.
    r.setQuery(QStringLiteral("SELECT * FROM tblTempBayplan ORDER BY nomor"));
    // From here on another copy may refill the table; the captions below depend only on the header
    // row and the lookups.
    written.commit();
    const QString hdr = QStringLiteral("rptHeader");
    r.setCaption(hdr, QStringLiteral("lblNoAgenda"), h.value("noaju").toString() + sep + h.value("tgaju").toString());
    r.setCaption(hdr, QStringLiteral("lblNoBC10"), t("nobc10") + sep + t("tgbc10"));
    r.setCaption(hdr, QStringLiteral("lblNmkapal"), t("regkapal") + sep + t("nmkapal"));
    // Flag and ports are shown as the stored code followed by the lookup's answer.
    r.setCaption(hdr, QStringLiteral("lblBendera"),
                 t("bendera") + sep + GetLookupValue(QStringLiteral("Bendera"), t("bendera"), notices));
    r.setCaption(hdr, QStringLiteral("lblVoyage"), t("novoy"));
    r.setCaption(hdr, QStringLiteral("lblAgen"), t("kdagen") + sep + t("nmagen"));
    r.setCaption(hdr, QStringLiteral("lblPelasal"),
                 t("pelasal") + sep + GetLookupValue(QStringLiteral("Pelabuhan"), t("pelasal"), notices));
    r.setCaption(hdr, QStringLiteral("lblPelnext"),
                 t("pelnext") + sep + GetLookupValue(QStringLiteral("Pelabuhan"), t("pelnext"), notices));
    r.setCaption(hdr, QStringLiteral("lblTiba"), t("tgtiba") + sep + t("jamtiba"));
    r.setCaption(hdr, QStringLiteral("lblBerangkat"), t("tgjalan") + sep + t("jamjalan"));
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblDicetak"), printedAt);
    // The sending date and time stand as stored, followed by the status word that the lists show
    // too.
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblDikirim"),
                 QStringLiteral("Dikirim : ") + t("tgkirim") + QStringLiteral(" // ") + t("jamkirim") +
                     QStringLiteral(" // Status : ") + GetStatusBayplan(t("status")));
    return r;
}
