#pragma once
#include <QDialog>
#include <memory>

class QComboBox;
namespace Ui { class frmCreateDUN; }

// Creates a dial-up phonebook entry for a modem.
class frmCreateDUN : public QDialog
{
    Q_OBJECT
public:
    explicit frmCreateDUN(QWidget* parent = nullptr);
    ~frmCreateDUN() override;
    // The form's boxes and buttons by their names (tests).
    const Ui::frmCreateDUN& widgets() const { return *ui; }

    // The two name servers of the provider's network written into new entries.
    static const char* const kDnsAddress;
    static const char* const kDnsAddressAlt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdCreate_Click();

    std::unique_ptr<Ui::frmCreateDUN> ui;
};

// Adds the names of the dial-up devices to the combo box (not cleared first);
// a phonebook that cannot be read shows its error number and adds nothing.
void ListRasDevices(QComboBox* combo);
