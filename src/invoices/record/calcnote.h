#pragma once
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "common/data/liststatement.h"
#include "common/data/notice.h"
#include "reports/report.h"

// The port administration's calculation notes: PUP 1-5 (tblPUP15), PUP 6-8
// (tblPUP68) and light dues (tblRambu). What a viewer shows of a note, the
// print lists and the filled printed note, per kind. Amounts are shown as
// stored; nothing is added up.
class CalcNote
{
public:
    enum class Kind { PUP15, PUP68, Rambu };

    static QString table(Kind kind);
    // The notes of the list window: the agent's, or every agent's, by date.
    static ListStatement listStatement(Kind kind, const QString& agent);
    // The report layout of the printed note.
    static QString reportName(Kind kind);
    // The charge line numbers of the kind: 1-5, 6-8, or none (light dues).
    static QList<int> pupLines(Kind kind);
    static bool hasPorts(Kind kind) { return kind != Kind::PUP68; }

    struct Statement
    {
        QString sql;
        QVariantList binds;
    };
    // Every note for "QAV" (with its case), else the agent's own; by date
    // and number.
    static Statement viewerStatement(Kind kind, const QString& agent);

    // The boxes of a viewer. A charge line's description and amount carry
    // the line's number (1 to 8; 0 for the light dues' one line). Valuta is
    // the currency label before the total, which the texts leave alone.
    enum class ViewerField {
        Number, Date, Kassa, RegKeu, Nmkapal, Regkapal, Bendera, Nmagen, Seksi, Pelasal, Peltujuan,
        FlagName, GRT, LineText, LineAmount, Total, Valuta,
    };
    struct ViewerText
    {
        ViewerField field;
        int line = 0;
        QString text;
    };
    // The texts of a viewer's boxes for one note, each naming its box; an
    // empty record gives every box empty. The flag's country name is
    // looked up on cnMain; a lookup that failed adds its box to notices.
    static QList<ViewerText> viewerTexts(Kind kind, const QSqlRecord& note, Notices& notices);

    struct ListRow
    {
        QStringList columns;  // number, date, kasa, reg. keu, ship, company, total
    };
    // Throws KavError.
    static QList<ListRow> listRows(QSqlDatabase db, Kind kind, const QString& agent);

    // The printed note, or nothing when the number is not there. Throws
    // KavError on a database error. Lookups that failed add their boxes to
    // notices.
    static std::optional<Report> print(QSqlDatabase db, Kind kind, const QString& noNota, Notices& notices);
    // The captions the print sets, by label name (notices as print).
    static QMap<QString, QString> printCaptions(Kind kind, const QSqlRecord& note, Notices& notices);
};
