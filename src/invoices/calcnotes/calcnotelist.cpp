/*
 * Shows the notes of one kind in a tree view over a SqlListModel and prints the current one.
 * init() takes the controls, builds the model, then reads the agent and hands the model its
 * statement. A print that finds its note gone runs the statement again, so the list drops what is
 * no longer stored.
 */
#include "invoices/calcnotes/calcnotelist.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/listcolumns.h"
#include "common/data/settings.h"
#include "invoices/record/invoicerecord.h"
#include "invoices/calcnotes/notapuprambu.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QPushButton>
#include <QTreeView>

CalcNoteList::CalcNoteList(CalcNote::Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {}

ListStatement CalcNoteList::statement(CalcNote::Kind kind, const QString& agent)
{
    return CalcNote::listStatement(kind, agent);
}

// The captions stand in the same order as the values of cells(): the third caption, "No. Kasa",
// heads the third value, nokasa. Change both together.
QList<SqlListModel::Column> CalcNoteList::columns()
{
    QList<SqlListModel::Column> out;
    for (const char* caption : {"Nomor Nota", "Tanggal  Nota", "No. Kasa", "No. Reg. Keu", "Nama Kapal",
                                "Nama Perusahaan", "Total Nilai Nota"})
        out << SqlListModel::Column{QString::fromLatin1(caption), {}};
    return out;
}

QStringList CalcNoteList::cells(const QSqlRecord& r)
{
    auto v = [&r](const char* column) { return r.value(QString::fromLatin1(column)); };
    return {v("nonota").toString(),   InvoiceRecord::dateText(v("tgnota")), v("nokasa").toString(),
            v("noregkeu").toString(), v("nmkapal").toString(),               v("nmagen").toString(),
            InvoiceRecord::amountText(v("total"))};
}

void CalcNoteList::init(QTreeView* notes, QPushButton* print, QPushButton* closeButton)
{
    // Set first, because list() returns this pointer and is used from here on.
    m_list = notes;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_model = new SqlListModel(this);
    m_model->setColumns(columns(), &CalcNoteList::cells, QStringLiteral("nonota"));
    list()->setModel(m_model);
    // Every heading shown whole.
    ListColumns::Fit(list(), QStringList(int(columns().size()), QStringLiteral("")));
    connect(print, &QPushButton::clicked, this, &CalcNoteList::cmdCetak_Click);
    // Both buttons are connected before the database is read, so the window can still be closed by
    // its button after a failed read.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    try {
        // The agent must be known before FillNotaList() builds its statement from it.
        mKdagen = LoggedInAgent();
        FillNotaList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void CalcNoteList::FillNotaList()
{
    const ListStatement st = statement(m_kind, mKdagen);
    m_model->setStatement(QString::fromLatin1(Database::kMainConnection), st);
    if (m_model->rowCount() > 0)
        list()->setCurrentIndex(m_model->index(0, 0));
}

void CalcNoteList::cmdCetak_Click()
{
    if (m_model->rowCount() == 0)
        return;
    // An invalid index, when no row is current, falls back to row 0, which exists after the test
    // above. Column 0 holds the note number.
    const QModelIndex current = list()->currentIndex();
    try {
        // The list is read once; a note gone since is told, and the list
        // read again.
        if (!NotaPUPRambu::PrintNota(m_kind, m_model->text(current.isValid() ? current.row() : 0, 0),
                                     QStringLiteral("Daftar nota dibaca ulang; pilih nota lagi.")))
            FillNotaList();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
