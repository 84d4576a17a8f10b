#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class BoundBoxes;
namespace Ui { class frmRksp_memo; }

// The free note of one RKSP: shown read-only, changed after "Ubah" and
// stored with "Simpan", in every status of the document.
class frmRksp_memo : public QDialog
{
    Q_OBJECT

public:
    explicit frmRksp_memo(QWidget* parent = nullptr);
    ~frmRksp_memo() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmRksp_memo& widgets() const { return *ui; }

    // The document whose note is shown; "0" once the window has closed.
    QString car_memo;
    // The note as last read.
    QString edt_var;

    // "edit" or "Normal" (with their case); any other text changes nothing.
    void kondisi(const QString& mode);
    bool editable() const { return m_editable; }

    // Loads the note of car and shows the window modally.
    void showFor(const QString& car);
    // Places the window and reads the note of car_memo into it.
    void Form_Load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    // Reads the note as stored; false (the clerk told) when it cannot.
    bool LoadMemo();
    void cmd_edt_Click();
    void cmd_sv_Click();
    void cmd_ccl_Click();

    std::unique_ptr<Ui::frmRksp_memo> ui;
    bool m_editable = false;
    BoundBoxes* m_bound = nullptr;
    QString m_restore;
};
