/*
 * Shows one manifest's summary lines in the shared list dialog, which stays modal until it is
 * closed.
 */
#include "manifest/entry/manifestsummarydialog.h"

#include <QListWidget>
#include <QPushButton>

#include "common/windows/frmlist.h"
#include "manifest/record/manifestsummary.h"

void ShowManifestSummary(QWidget* parent, const QString& headerTable, const QSqlRecord& header)
{
    frmList list(parent);
    list.key_tx = true;
    list.lstData()->clear();
    list.lstData()->addItems(ManifestSummary::lines(headerTable, header));
    // With only one button left, "Ok" moves to 4050 / 15 = 270 pixels and keeps its height.
    list.cmdCancel()->hide();
    // 4050 twips, 15 twips to the pixel.
    list.cmdOK()->move(4050 / 15, list.cmdOK()->y());
    list.ShowModal();
}
