#pragma once
#include <QDialog>
#include <QString>
#include <memory>

class SqlListModel;
namespace Ui { class frmDepanPos; }

// "Pemecahan Internal Pos Manifes": the choice of the manifest whose pos the
// upload file replaces (a pos split before sending) and of that pos. Lists
// the complete, unsent manifests of the upload's direction that have pos of
// group 01I, with their pos count; F1 opens the pos list of the chosen one.
//
// Its members live as long as the program: the upload window and the pos
// list read them after the picker closed.
class frmDepanPos : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString tbl READ getTbl WRITE setTbl)
    Q_PROPERTY(QString Man_sel READ getManSel WRITE setManSel)
    Q_PROPERTY(QString pos_sel READ getPosSel WRITE setPosSel)
    Q_PROPERTY(QString myCar READ getMyCar WRITE setMyCar)
    Q_PROPERTY(bool ppos READ getPpos WRITE setPpos)
    Q_PROPERTY(bool tak_pilih READ getTakPilih WRITE setTakPilih)

public:
    explicit frmDepanPos(QWidget* parent = nullptr);
    ~frmDepanPos() override;

    static QString tbl;        // header table of the direction
    static QString Man_sel;    // CAR + "|" + pos count of the chosen row
    static QString pos_sel;    // the pos number taken at OK
    static QString myCar;      // "a" + CAR of the row chosen at OK
    static bool ppos;          // the last manif() gave a valid choice
    static bool tak_pilih;     // left with "&Tutup"
    static bool srt_od;        // the next column sort is descending

    // Shows the picker modally. CAR + "|" + pos count + "|" + pos number,
    // or "" (closed without OK, or a pos beyond the pos count).
    static QString manif(QWidget* parent = nullptr);

    SqlListModel* model() const { return m_model; }
    // The pos box (the pos list writes it).
    void setPosText(const QString& text);
    QString posText() const;

    void Option_Click(bool inward);
    void ListView1_ItemClick(int row);
    void ListView1_ColumnClick(int column);
    // F1 in the list or the pos box: the pos list of the selected row.
    void showPosList();
    void cmd_oke_Click();
    void cmd_cancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString getTbl() const { return tbl; }
    void setTbl(const QString& v) { tbl = v; }
    QString getManSel() const { return Man_sel; }
    void setManSel(const QString& v) { Man_sel = v; }
    QString getPosSel() const { return pos_sel; }
    void setPosSel(const QString& v) { pos_sel = v; }
    QString getMyCar() const { return myCar; }
    void setMyCar(const QString& v) { myCar = v; }
    bool getPpos() const { return ppos; }
    void setPpos(bool v) { ppos = v; }
    bool getTakPilih() const { return tak_pilih; }
    void setTakPilih(bool v) { tak_pilih = v; }

    void load();
    void FillTargetList();

    std::unique_ptr<Ui::frmDepanPos> ui;
    SqlListModel* m_model = nullptr;
    QString m_jmlSel;
    bool m_stsOke = false;
    int m_sortKey = 1;
};
