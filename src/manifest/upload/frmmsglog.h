#pragma once
#include <QDialog>
#include <QString>

class QPlainTextEdit;

// A read-only window with the text of a log file of the program. A missing
// file shows an empty text under its name.
class frmMsgLog : public QDialog
{
    Q_OBJECT

public:
    explicit frmMsgLog(const QString& fileName, QWidget* parent = nullptr);
    QString text() const;

    // Shows the log modally.
    static void view(const QString& fileName, QWidget* parent);

private:
    QPlainTextEdit* m_text = nullptr;
};
