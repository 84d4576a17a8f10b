#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

#include "arrival/lists/rksppickercaller.h"
#include "arrival/lists/rksppickerquery.h"

class SqlListModel;
namespace Ui { class frmGetRKSP; }

// The picker with which the manifest upload (frmDepan) chooses what an upload
// is based on. With str_add it lists the unsent manifests of the upload's
// direction and hands back the chosen manifest's car, so that pos are added
// to it; otherwise it lists arrivals (mode "PLUS") or manifest headers with
// their RKSP (mode "ALL") and hands back the RKSP's car.
//
// Its members live as long as the program, as the upload windows set them
// before it opens and read them after it closed; loading resets only mClick
// and myRKSP.
class frmGetRKSP : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool mClick READ getMClick WRITE setMClick)
    Q_PROPERTY(QString myRKSP READ getMyRKSP WRITE setMyRKSP)
    Q_PROPERTY(QString myRegkapal READ getMyRegkapal WRITE setMyRegkapal)
    Q_PROPERTY(bool str_ccl READ getStrCcl WRITE setStrCcl)
    Q_PROPERTY(bool str_add READ getStrAdd WRITE setStrAdd)

public:
    explicit frmGetRKSP(QWidget* parent = nullptr);
    ~frmGetRKSP() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGetRKSP& widgets() const { return *ui; }

    static bool mClick;
    static QString myRKSP;
    static QString myRegkapal;
    // False: "&Tutup" also closes the upload window.
    static bool str_ccl;
    // True: the manifest layout.
    static bool str_add;

    // mReg is "ALL" or "PLUS". The direction is the caller's "Inward"
    // option (outward without a caller). Returns myRKSP when "&Pilih" was
    // pressed, else "". Throws KavError when the list cannot be read.
    Q_INVOKABLE QString GetRKSP(const QString& mReg);
    // The picker shown modally for the upload window that asks (caller; may
    // be null); "" when nothing was chosen. Throws KavError.
    static QString pick(const QString& mReg, RkspPickerCaller* caller, QWidget* parent = nullptr);
    // The window the picker lists for and acts on; it must be a QObject.
    void setCaller(RkspPickerCaller* caller);

    // The rows on show, read a page at a time.
    SqlListModel* model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool getMClick() const { return mClick; }
    void setMClick(bool v) { mClick = v; }
    QString getMyRKSP() const { return myRKSP; }
    void setMyRKSP(const QString& v) { myRKSP = v; }
    QString getMyRegkapal() const { return myRegkapal; }
    void setMyRegkapal(const QString& v) { myRegkapal = v; }
    bool getStrCcl() const { return str_ccl; }
    void setStrCcl(bool v) { str_ccl = v; }
    bool getStrAdd() const { return str_add; }
    void setStrAdd(bool v) { str_add = v; }

    void load();
    void pilih();
    void tutup();
    void manual();
    void sortBy(int column);
    // The caller while it lives.
    RkspPickerCaller* caller() const;

    std::unique_ptr<Ui::frmGetRKSP> ui;
    SqlListModel* m_model = nullptr;
    bool m_inward = false;
    bool m_manifests = false;
    RkspPickerCaller* m_caller = nullptr;
    QPointer<QObject> m_callerAlive;
};
