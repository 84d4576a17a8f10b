#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "bayplan/record/bayplancargo.h"

class QLineEdit;
class QPushButton;
namespace Ui { class frmDetilBayplan; }

// The window's two buttons ("cmdDetil_0" "Simpan", "cmdDetil_1" "Keluar").
enum class DetilBayplanButton { Save = 0, Close = 1 };

// "Detil Barang": the cargo of one stowage cell of a bay plan, with the
// further cells of a breakbulk and the further containers of a breakbulk in
// containers. Every confirmed save inserts; a stored cell is changed by
// deleting it in the entry window and entering it again.
class frmDetilBayplan : public QDialog
{
    Q_OBJECT

public:
    explicit frmDetilBayplan(QWidget* parent = nullptr);
    ~frmDetilBayplan() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmDetilBayplan& widgets() const { return *ui; }
    QPushButton* button(DetilBayplanButton b) const;

    // Shows the window modally for the bay plan and cell ("" for a new one).
    void ShowDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ShowLoopBB(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ShowLoopCT(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void LoadDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ApplyJenisBarang();

    QString strnoaju, strtgaju, strFirstSel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape does nothing here: neither button answers it, so it never
    // drops what was typed nor closes the window ("Keluar" closes it).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void simpan();
    void addSel();
    void addCont();
    BayplanCargoForm form() const;
    void refreshPort(QLineEdit* box);
    bool confirm(const QString& prompt);
    // A refused row told in words; the focus goes to the box to correct.
    void refuse(const class KavError& refusal, QLineEdit* box);

    // The first cell's row as LoadDetil showed it; none for a new cell.
    std::optional<QVariantMap> m_shown;
    // The bay plan's header as ShowDetil found it (BayplanRecord::Seen);
    // empty, nothing is compared.
    QVariantMap m_headerSeen;
    // The row shown, while the first cell box still names its cell.
    std::optional<QVariantMap> shownFirst() const;

    std::unique_ptr<Ui::frmDetilBayplan> ui;
};
