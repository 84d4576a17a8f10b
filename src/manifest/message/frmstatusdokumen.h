#pragma once
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "manifest/message/manifestresponsecancel.h"

#include "shell/menuopenedwindow.h"

namespace Ui { class FrmStatusDokumen; }
class SqlListModel;
struct ListStatement;

// "Status Dokumen": the manifest messages of tblStatusKom with their status
// words, in the order they were processed, read a page at a time. Opened to cancel (Job::Unqueue) it is the cancel window: it lists the
// queued messages only, and "&Proses" (or a double click) cancels the chosen
// one. Each line keeps the row it was made from, so the cancel never reads a
// reference back from the line's text.
class FrmStatusDokumen : public QWidget, public MenuOpenedWindow
{
    Q_OBJECT
public:
    // What the window is opened for: cancelling queued messages, or showing
    // the statuses of all of them.
    enum class Job { Unqueue, Display };

    explicit FrmStatusDokumen(QWidget* parent = nullptr);
    ~FrmStatusDokumen() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmStatusDokumen& widgets() const { return *ui; }

    // Sets the window up for the job and lists its messages. The window
    // keeps the job it was first told while it stays open.
    void open(Job job);
    // The menu opens the window for a job: "Batal EDIFACT" > "Manifes"
    // cancels, "Tampilkan Status Dokumen" > "Manifes" shows.
    void openedByMenu(int how) override
    {
        if (how == int(Job::Unqueue) || how == int(Job::Display))
            open(Job(how));
    }

    bool cancelMode() const { return m_cancelMode; }
    void LoadStatusList();
    // The cancel of the button: asks first, and shows the please-wait window
    // while the cancel runs.
    void CancelByButton();
    // The cancel of a double click: no question.
    void CancelSelectedMessage();

    // The list's statement: one row for each distinct message line (the
    // status rows of one message's pos show once), with its status word;
    // only the queued ones in the cancel mode.
    static ListStatement Statement(bool cancelMode);
    SqlListModel* model() const { return m_model; }

private:
    std::optional<ManifestResponseCancel::StatusRow> selectedRow() const;
    static void closeProgress();

    std::unique_ptr<Ui::FrmStatusDokumen> ui;
    bool m_cancelMode = false;
    bool m_opened = false;
    SqlListModel* m_model = nullptr;  // the line, then the row's columns
};
