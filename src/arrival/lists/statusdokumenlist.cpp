/*
 * Supplies the status list of RKSP and JKSP documents in two ways. statement(), columns() and
 * cells() describe it for a list model, while rows() reads the view StatusDokumen at once into
 * plain structs. Both ways turn the document code into a kind through kindOf and the status code
 * into a word through ArrivalStatusWords, so they show the same texts.
 */
#include "arrival/lists/statusdokumenlist.h"

#include "common/data/documentcodes.h"
#include "arrival/lists/arrivalstatuswords.h"
#include "arrival/lists/listcelltext.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString StatusDokumenList::kindOf(const QString& kddok)
{
    // The code must match exactly; one with blanks around it gets an empty kind.
    if (kddok == DocumentCode::Rksp)
        return QStringLiteral("RKSP");
    if (kddok == DocumentCode::Jksp)
        return QStringLiteral("JKSP");
    return QString();
}

ListStatement StatusDokumenList::statement()
{
    ListStatement s;
    // The codes stand here as literals while kindOf compares with the DocumentCode constants. Both
    // must name the same two codes, or a listed row would show an empty kind. The car is selected
    // for the tie-break although no cell shows it.
    s.sql = QStringLiteral("SELECT car, kddok, noaju, tgaju, status, snrf, kdkpbc, nmkapal, kdagen FROM tblHeaderPKK "
                           "WHERE kddok IN ('781', '957')");
    s.order = SortTerm::ascending({QStringLiteral("kddok"), QStringLiteral("tgaju"), QStringLiteral("noaju")});
    s.tieBreak = SortTerm::ascending({QStringLiteral("car")});
    return s;
}

QList<SqlListModel::Column> StatusDokumenList::columns()
{
    QList<SqlListModel::Column> out;
    // The captions pair by position with the texts from cells(), so both must change together. The
    // empty sort list gives a heading no sort term of its own.
    for (const char* caption : {"Jenis", "No.", "Agenda Date", "Carrier", "KPBC", "Agent", "SNRF", "Status"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList StatusDokumenList::cells(const QSqlRecord& r)
{
    return {kindOf(ListCellText::text(r.value(QStringLiteral("kddok")))),
            ListCellText::text(r.value(QStringLiteral("noaju"))),
            ListCellText::dayMonthYear(r.value(QStringLiteral("tgaju"))),
            ListCellText::text(r.value(QStringLiteral("nmkapal"))),
            ListCellText::text(r.value(QStringLiteral("kdkpbc"))),
            ListCellText::text(r.value(QStringLiteral("kdagen"))),
            ListCellText::text(r.value(QStringLiteral("snrf"))),
            ArrivalStatusWords::statusListWord(ListCellText::text(r.value(QStringLiteral("status"))))};
}

QList<StatusDokumenRow> StatusDokumenList::rows(QSqlDatabase db)
{
    QSqlQuery q = Database::exec(db, QStringLiteral("SELECT * FROM StatusDokumen"));
    // The column positions are looked up once, before the first row is fetched, and then serve for
    // each row. Looking them up by name keeps the reading independent of the view's column order.
    const QSqlRecord r = q.record();
    const int iCar = r.indexOf(QStringLiteral("car")), iKddok = r.indexOf(QStringLiteral("kddok")),
              iNoaju = r.indexOf(QStringLiteral("noaju")), iTgaju = r.indexOf(QStringLiteral("tgaju")),
              iKapal = r.indexOf(QStringLiteral("nmkapal")), iKpbc = r.indexOf(QStringLiteral("kdkpbc")),
              iAgen = r.indexOf(QStringLiteral("kdagen")), iSnrf = r.indexOf(QStringLiteral("snrf")),
              iStatus = r.indexOf(QStringLiteral("status"));
    QList<StatusDokumenRow> out;
    while (q.next()) {
        StatusDokumenRow row;
        row.car = ListCellText::text(q.value(iCar));
        row.kind = kindOf(ListCellText::text(q.value(iKddok)));
        row.noaju = ListCellText::text(q.value(iNoaju));
        row.tgaju = ListCellText::dayMonthYear(q.value(iTgaju));
        row.nmkapal = ListCellText::text(q.value(iKapal));
        row.kdkpbc = ListCellText::text(q.value(iKpbc));
        row.kdagen = ListCellText::text(q.value(iAgen));
        row.snrf = ListCellText::text(q.value(iSnrf));
        row.status = ArrivalStatusWords::statusListWord(ListCellText::text(q.value(iStatus)));
        out << row;
    }
    return out;
}

