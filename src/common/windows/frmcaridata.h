#pragma once
#include <QDialog>
#include <memory>
#include <optional>

#include "common/data/caridata.h"

namespace Ui { class frmCariData; }
class SqlListModel;

// The small code search: a two-column list of one kind of codes, found by
// the beginning of the first column and taken with "Ok".
class frmCariData : public QDialog
{
    Q_OBJECT
public:
    explicit frmCariData(QWidget* parent = nullptr);
    ~frmCariData() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmCariData& widgets() const { return *ui; }

    // Caption and the first rows ("Data", "Kode") of the kind's statement,
    // the rest read as the list scrolls; an invalid kind lists nothing.
    // kind decides what "Ok" hands back (CariDataTake). Throws KavError.
    void Fill(int kind, const QString& caption, const CariDataKind& query);
    // What "Ok" handed back; nothing when the search closed without "Ok".
    const std::optional<CariChoice>& choice() const { return m_choice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtData_Change();
    void Search();
    void Command1_Click();

    std::unique_ptr<Ui::frmCariData> ui;
    SqlListModel* m_model = nullptr;
    int m_kind = -1;
    std::optional<CariChoice> m_choice;
};

// Shows the code search of a kind (0..11) modally and returns what "Ok"
// handed back, nothing when it closed without "Ok"; nothing of it is kept
// for a later call. agent narrows the kinds that list one agent's rows
// (6, an agent's ships): the caller passes its own agent box's text.
std::optional<CariChoice> ShowCariData(int kind, QWidget* owner = nullptr, const QString& agent = QString());
// True while ShowCariData shows its dialog: the arrival windows leave out
// the focus-loss checks of their flag boxes then.
bool IsCariDataOpen();
