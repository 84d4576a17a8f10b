#pragma once
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui { class frmStatus; }

// The long-text window "Status Dokumen": the completeness checks list in it
// what a document still lacks. One window serves every call.
class frmStatus : public QDialog
{
    Q_OBJECT
public:
    // The one window (made on first use).
    static frmStatus* instance();
    // Shows the text modally; returns when the window is closed.
    static void showText(const QString& text);

    QString text() const;
    void setText(const QString& text);
    // The form's text and button by their names (tests).
    const Ui::frmStatus& widgets() const { return *ui; }

private:
    explicit frmStatus(QWidget* parent = nullptr);
    ~frmStatus() override;

    std::unique_ptr<Ui::frmStatus> ui;
};
