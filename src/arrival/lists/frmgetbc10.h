#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class SqlListModel;
namespace Ui { class frmGetBC10; }

// "Pilih Nomor BC 1.0": the arrival rows with a registered BC 1.0 number, of
// one ship or of all ("ALL"); GetBC10 returns the chosen row's number, car
// and BC 1.0 date joined ("" when nothing was chosen).
// A row chosen in the picker: the joined choice and the arrival number of
// that row ("" and "" when nothing was chosen).
struct Bc10Pick
{
    QString choice;
    QString nodatang;
    QString car;  // as stored
};

class frmGetBC10 : public QDialog
{
    Q_OBJECT

public:
    explicit frmGetBC10(QWidget* parent = nullptr);
    ~frmGetBC10() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGetBC10& widgets() const { return *ui; }

    QString myRegkapal;
    QString myBC10;
    // The arrival number of the row chosen: two arrival rows of one document
    // can carry the same BC 1.0 number and date.
    QString myNodatang;
    // The car of the row chosen, as stored (blanks another installation
    // stored around it included): Bc10Choice::split takes the choice apart by it.
    QString myCar;
    bool mClick = false;

    // Lists the rows of the ship (every ship for "ALL"), shows the picker
    // modally and returns the choice: 6 + 26 + 10 characters for the numbers
    // the response reader writes; Bc10Choice::split takes it apart whatever
    // the number's length.
    QString GetBC10(const QString& regkapal);

    // The picker shown modally for the ship; "" when nothing was chosen.
    static QString pick(const QString& regkapal, QWidget* parent = nullptr);
    // The same, with the arrival number of the row chosen.
    static Bc10Pick pickRow(const QString& regkapal, QWidget* parent = nullptr);

private:
    void load();
    void pilih();

    std::unique_ptr<Ui::frmGetBC10> ui;
    SqlListModel* m_model = nullptr;
};
