#pragma once
#include <QDialog>
#include <QString>

#include <memory>

#include "bayplan/bayplancargo.h"

class QLineEdit;
namespace Ui { class frmDetilBayplan; }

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

    // Shows the window modally for the bay plan and cell ("" for a new one).
    void ShowDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ShowLoopBB(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ShowLoopCT(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void LoadDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel);
    void ApplyJenisBarang();

    QString strnoaju, strtgaju, strFirstSel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void simpan();
    void addSel();
    void addCont();
    BayplanCargoForm form() const;
    void refreshPort(QLineEdit* box);
    bool confirm(const QString& prompt);

    std::unique_ptr<Ui::frmDetilBayplan> ui;
};
