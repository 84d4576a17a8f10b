#pragma once
#include "testhome.h"

#include "transfer/backup/backupdatabase.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTreeView>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Documents for the backup tests: an RKSP or JKSP header with one arrival row.
namespace BackupFixture {

inline void addDocument(TestHome& home, const QString& car, const QString& noaju, const QString& kddok = "781",
                        const QString& status = "01", const QString& nodatang = QString())
{
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kdkpbc, nmnahkoda, kddok, tgdok, jamdok, "
                             "status, nmkapal, grtkapal, kdagen, nmagen) VALUES (?, ?, '2024-03-05', '040300', NULL, "
                             "?, '2024-03-04', '09:30:00', ?, 'KAPAL CONTOH', 1000.5, 'AG1', 'PT AGEN SATU')"),
              {car, noaju, kddok, status});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang, novoy, tgtiba, jamtiba, note1) "
                             "VALUES (?, ?, '2024-03-06', 'V01', '2024-03-07', '14:05', 'CATATAN')"),
              {car, nodatang.isEmpty() ? noaju : nodatang});
}

// The first column of a shown list that reaches past the list's visible
// width (room kept for a vertical scroll bar), as "<heading>: <right edge> >
// <width>"; empty when every column stands whole in view.
inline QString columnOutOfView(QTreeView* list)
{
    QHeaderView* header = list->header();
    int width = list->viewport()->width();
    if (!list->verticalScrollBar()->isVisible())
        width -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The last column runs on to the list's edge: its heading must fit.
        const int size = c == header->count() - 1 ? header->sectionSizeHint(c) : header->sectionSize(c);
        const int right = header->sectionPosition(c) + size;
        if (right > width)
            return QStringLiteral("%1: %2 > %3")
                .arg(list->model()->headerData(c, Qt::Horizontal).toString())
                .arg(right)
                .arg(width);
    }
    return QString();
}

// Every row of a table, each as its values joined by '|', ordered by key.
inline QStringList rows(QSqlDatabase db, const QString& table)
{
    QStringList out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
    while (q.next()) {
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i)
            v << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << v.join(u'|');
    }
    return out;
}

// A connection of the test's own to shlbkp.mdb.
inline QSqlDatabase backup()
{
    return BackupDatabase::open(QStringLiteral("test_backup"));
}
}
