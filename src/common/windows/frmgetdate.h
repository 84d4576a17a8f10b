#pragma once
#include <QDate>
#include <QDialog>
#include <memory>

class QCalendarWidget;
namespace Ui { class frmGetDate; }

// The date picker: a month calendar that opens on today; a click on a day
// closes it with that day.
class frmGetDate : public QDialog
{
    Q_OBJECT
public:
    explicit frmGetDate(QWidget* parent = nullptr);
    ~frmGetDate() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGetDate& widgets() const { return *ui; }

    // Shows the picker modally; the clicked day as "dd-MM-yyyy", or empty text
    // when it was closed without a click.
    static QString GetDate(QWidget* parent = nullptr);

    bool mClick = false;
    QDate myDate;
    QCalendarWidget* mvGetDate() const;

private:
    void mvGetDate_DateClick(QDate date);

    std::unique_ptr<Ui::frmGetDate> ui;
};
