#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class frmCariData; }
class SqlListModel;
struct CariDataKind;

// The small code search: a two-column list of one kind of codes, found by
// the beginning of the first column and taken with "Ok".
class frmCariData : public QDialog
{
    Q_OBJECT
public:
    explicit frmCariData(QWidget* parent = nullptr);
    ~frmCariData() override;

    // Caption and the first rows ("Data", "Kode") of the kind's statement,
    // the rest read as the list scrolls; an invalid kind lists nothing.
    // Throws KavError.
    void Fill(const QString& caption, const CariDataKind& query);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtData_Change();
    void Search();
    void Command1_Click();

    std::unique_ptr<Ui::frmCariData> ui;
    SqlListModel* m_model = nullptr;
};

// Shows the code search of a kind (0..11) modally; the choice is left in
// strCariKode and strCariNama (caridata.h). agent narrows the kinds that
// list one agent's rows (6, an agent's ships): the caller passes its own
// agent box's text.
void ShowCariData(int kind, QWidget* owner = nullptr, const QString& agent = QString());
