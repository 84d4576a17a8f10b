/*
 * Ties a list's choice to a document key instead of a row number, because a reread can move rows.
 * rereadKeeping takes the key, refreshes and looks the key up again; rowAsShown builds on that and
 * then compares whole row texts. chosenRow is their shared test for a choice, with -1 as none.
 */
#include "arrival/lists/listchoice.h"

#include "common/data/sqllistmodel.h"
#include "common/dialogs/dialogseam.h"
#include "platform/kaverror.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

void ListChoice::rereadKeeping(QAbstractItemView* view, SqlListModel* model)
{
    // The key must be read before the refresh, after which this row number may belong to another
    // document.
    const int before = chosenRow(view, model);
    const QString key = before < 0 ? QString() : model->key(before);
    try {
        model->refresh();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    int row = -1;
    if (!key.isEmpty() && !model->keyColumn().isEmpty()) {
        try {
            // Found wherever it stands, also below the rows read so far. The
            // key column is the model's own name, never typed text.
            row = model->findRow(model->keyColumn() + QStringLiteral(" = ?"), {key}, 0);
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
    }
    // The row found may lie beyond those loaded, so it is fetched before an index is made for it.
    if (row >= 0 && model->fetchTo(row)) {
        view->setCurrentIndex(model->index(row, 0));
        view->scrollTo(model->index(row, 0));
        return;
    }
    // Qt keeps the current index apart from the selection: clearing the first makes chosenRow give
    // -1, clearing the second removes the highlight.
    view->setCurrentIndex(QModelIndex());
    view->clearSelection();
}

int ListChoice::chosenRow(const QAbstractItemView* view, const SqlListModel* model)
{
    if (model->rowCount() == 0)
        return -1;
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ListChoice::refuseWithoutChoice(const QAbstractItemView* view, const SqlListModel* model)
{
    if (model->rowCount() == 0 || chosenRow(view, model) >= 0)
        return false;
    tellChooseAgain();
    return true;
}

int ListChoice::rowAsShown(QAbstractItemView* view, SqlListModel* model, int row)
{
    const QStringList shown = model->rowTexts(row);
    const QString key = model->key(row);
    view->setCurrentIndex(model->index(row, 0));
    rereadKeeping(view, model);
    if (!model->lastError().isEmpty()) {
        ShowErrorMessage(KavError(0, model->lastError(), QStringLiteral("SqlListModel")));
        return -1;
    }
    // A document listed on more than one line (an RKSP with two arrivals)
    // is chosen again at its first line; its lines stand together.
    for (int now = chosenRow(view, model); now >= 0 && model->fetchTo(now) && model->key(now) == key; ++now) {
        if (model->rowTexts(now) == shown) {
            view->setCurrentIndex(model->index(now, 0));
            return now;
        }
    }
    tellChooseAgain();
    return -1;
}

void ListChoice::tellChooseAgain()
{
    ShowMBox(QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi."),
             MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
}
