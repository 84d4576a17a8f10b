#pragma once
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class frmValid; }

// "Message": the findings of the upload file check, shown read-only before
// the load; closing it lets the load go on.
class frmValid : public QDialog
{
    Q_OBJECT

public:
    explicit frmValid(QWidget* parent = nullptr);
    ~frmValid() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmValid& widgets() const { return *ui; }

    // Shows the text modally, centred on its owner.
    static void showFindings(const QString& text, QWidget* owner);
    void setText(const QString& text);
    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::frmValid> ui;
};
