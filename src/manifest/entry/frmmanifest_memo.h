#pragma once
#include <QDialog>
#include <QString>
#include <QVariant>
#include <memory>

namespace Ui { class frmManifest_memo; }
class BoundBoxes;

// The notes of one manifest (the description of its header). The notes are
// read-only until "&Ubah"; "&Simpan" stores what the box holds and reads it
// back; closing drops what was typed since the last save.
class frmManifest_memo : public QDialog
{
    Q_OBJECT
public:
    // headerTable: the header table of the entry window's direction.
    explicit frmManifest_memo(const QString& headerTable, QWidget* parent = nullptr);
    ~frmManifest_memo() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmManifest_memo& widgets() const { return *ui; }

    QVariant car_memo;
    QString edt_var;

    // "edit" lets the user type into the notes, "Normal" stops it; any other
    // text changes nothing.
    void kondisi(const QString& sts);
    // Reads the notes of car_memo. Throws KavError when there is no such
    // header (a new one, not yet saved).
    void Load();
    void ShowModal();
    bool editing() const { return m_edit; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void save();
    void edit();

    std::unique_ptr<Ui::frmManifest_memo> ui;
    // The notes box bound to the header's notes as stored: "&Simpan" writes
    // them only when typed into, over the notes shown only.
    BoundBoxes* m_bound = nullptr;
    QString m_table;
    bool m_edit = false;
    QString m_kept;
};
