/*
 * Reads a whole log file into a read-only text box while the dialog is being built, so later
 * changes to the file do not appear; view() builds such a dialog and runs it modally.
 */
#include "manifest/upload/frmmsglog.h"

#include "common/dialogs/dialogseam.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

frmMsgLog::frmMsgLog(const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMsgLog"));
    setWindowTitle(fileName);
    resize(640, 420);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtLog"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* close = new QPushButton(QStringLiteral("&Tutup"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(close, 0, Qt::AlignRight);
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        // The log is written as the flat files are: Windows-1252 text.
        QStringDecoder decode("windows-1252");
        m_text->setPlainText(decode(file.readAll()));
    }
}

QString frmMsgLog::text() const { return m_text->toPlainText(); }

void frmMsgLog::view(const QString& fileName, QWidget* parent)
{
    // The dialog lives on the stack and the lambda holds a reference to it, so exec() must have
    // returned before this function does.
    frmMsgLog w(fileName, parent);
    DialogSeam::runModal(&w, [&w] { w.exec(); });
}
