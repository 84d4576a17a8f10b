#pragma once
#include <QSqlRecord>
#include <QString>

class QWidget;

// The summary of one manifest (ManifestSummary::lines) in the list dialog,
// shown modally: "&Tutup" hidden, "Ok" at 4050 twips from the left. The
// entry window's "Info...", the manifest transfer's "&Detil..." and the
// transfer file load's "Info..." buttons all show this one dialog.
// headerTable and header as ManifestSummary::lines takes them.
void ShowManifestSummary(QWidget* parent, const QString& headerTable, const QSqlRecord& header);
