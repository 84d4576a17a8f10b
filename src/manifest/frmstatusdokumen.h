#pragma once
#include <QList>
#include <QWidget>
#include <memory>

#include "manifest/manifestresponsecancel.h"

namespace Ui { class FrmStatusDokumen; }

// "Status Dokumen": the manifest messages of tblStatusKom with their status
// words. Opened with strJob "UnQueued" it is the cancel window: it lists the
// queued messages only, and "&Proses" (or a double click) cancels the chosen
// one. Each line keeps the row it was made from, so the cancel never reads a
// reference back from the line's text.
class FrmStatusDokumen : public QWidget
{
    Q_OBJECT
public:
    explicit FrmStatusDokumen(QWidget* parent = nullptr);
    ~FrmStatusDokumen() override;

    bool cancelMode() const { return m_cancelMode; }
    void LoadStatusList();
    // The cancel of the button: asks first.
    void CancelByButton();
    // The cancel of a double click: no question.
    void CancelSelectedMessage();

private:
    const ManifestResponseCancel::StatusRow* selectedRow() const;

    std::unique_ptr<Ui::FrmStatusDokumen> ui;
    bool m_cancelMode = false;
    QList<ManifestResponseCancel::StatusRow> m_rows;  // one per list line
};
