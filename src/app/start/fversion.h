#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class fVersion; }

// The version-history window: VERSION.TXT as plain text. While it is open
// the main window's main toolbar is disabled.
class fVersion : public QWidget
{
    Q_OBJECT
public:
    explicit fVersion(QWidget* mainWindow);
    ~fVersion() override;
    // The form's boxes, labels and buttons by their names (tests).
    const Ui::fVersion& widgets() const { return *ui; }

    void setHistory(const QString& text);
    QString history() const;

private:
    std::unique_ptr<Ui::fVersion> ui;
    bool m_holdsToolbar = false;
};
