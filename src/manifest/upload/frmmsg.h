#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class frm_msg; }

// "Pengecekan Flat File": the error entries of an upload that stored
// nothing, with its error log. While it is open the main window is
// disabled; closing it reports that the data was not loaded. The upload
// window stays open with what was typed in it.
class frm_msg : public QDialog
{
    Q_OBJECT

public:
    explicit frm_msg(QWidget* parent = nullptr);
    ~frm_msg() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frm_msg& widgets() const { return *ui; }

    // Fills the list ("1." + the first entry, ...), remembers the log and
    // shows the window without waiting for it. The window deletes itself
    // when closed.
    static frm_msg* showEntries(const QStringList& entries, const QString& logFile);

    void addEntry(const QString& text);
    QStringList rows() const;
    void setLogFile(const QString& file) { m_logFile = file; }
    QString logFile() const { return m_logFile; }
    // "Lihat Log": the log in the program's read-only viewer.
    void viewlog_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does.
    void reject() override;

private:
    std::unique_ptr<Ui::frm_msg> ui;
    QString m_logFile;
    bool m_closed = false;
};
