#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class SqlListModel;
namespace Ui { class frmListPPKB; }

// "List Dokumen PPKB/PPKB-D": the PPKB documents of an agent ("QAV": of
// every agent), narrowed by a search text; GetNoajuPPKB returns the noaju of
// the row picked, empty text when none was.
class frmListPPKB : public QDialog
{
    Q_OBJECT

public:
    explicit frmListPPKB(const QString& agent, QWidget* parent = nullptr);
    ~frmListPPKB() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmListPPKB& widgets() const { return *ui; }

    QString myAgen;
    QString myGetNoaju;

    static QString GetNoajuPPKB(const QString& agent, QWidget* parent = nullptr);
    SqlListModel* model() const { return m_model; }

private:
    void LoadPPKBList(const QString& search = QString());
    void cmdCari_Click();
    void cmdProses_Click();

    std::unique_ptr<Ui::frmListPPKB> ui;
    SqlListModel* m_model = nullptr;
};
