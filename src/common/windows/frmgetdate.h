#pragma once
#include <QDate>
#include <QDialog>
#include <memory>

class QCalendarWidget;
namespace Ui { class frmGetDate; }

// The date picker: a month calendar that opens on the date its box holds,
// or on today when the box holds none; a click on a day (or Enter on it)
// closes it with that day.
class frmGetDate : public QDialog
{
    Q_OBJECT
public:
    explicit frmGetDate(QWidget* parent = nullptr);
    ~frmGetDate() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGetDate& widgets() const { return *ui; }

    // Shows the picker modally, on the date of shown (the text of the box it
    // fills) when that names one; the clicked day as "dd-MM-yyyy", or empty
    // text when it was closed without a click.
    static QString GetDate(QWidget* parent = nullptr, const QString& shown = QString());
    // The date a date box's text names: "dd-MM-yyyy", "dd/MM/yyyy" (one digit
    // for day and month allowed) or the eight digits "ddMMyyyy" a box shows
    // while it is typed into; invalid for any other text.
    static QDate BoxDate(const QString& shown);

    bool mClick = false;
    QDate myDate;
    QCalendarWidget* mvGetDate() const;

private:
    void mvGetDate_DateClick(QDate date);

    std::unique_ptr<Ui::frmGetDate> ui;
};
