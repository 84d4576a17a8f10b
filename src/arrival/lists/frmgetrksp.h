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
// is based on. For adding pos (Request::addPos) it lists the unsent
// manifests of the upload's direction and hands back the chosen manifest's
// car, so that pos are added to it; otherwise it lists arrivals (mode
// "PLUS") or manifest headers with their RKSP (mode "ALL") and hands back the
// RKSP's car.
//
// The upload window keeps what it asks for (set by the method chooser) and
// passes it with each opening; the picker keeps nothing between openings
// but the direction of the next heading sort.
class frmGetRKSP : public QDialog
{
    Q_OBJECT

public:
    // What the upload window asks for.
    struct Request
    {
        QString mReg = QStringLiteral("ALL");  // "ALL" or "PLUS"
        bool addPos = false;                    // the manifest layout: a manifest to add pos to
        bool keepCallerOnClose = false;         // false: "&Tutup" also closes the upload window
    };
    // What the picker gave: picked when "&Pilih" was pressed (also over an
    // empty list, which gives no car).
    struct Choice
    {
        bool picked = false;
        QString car;
    };

    explicit frmGetRKSP(QWidget* parent = nullptr);
    ~frmGetRKSP() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmGetRKSP& widgets() const { return *ui; }

    // The direction is the caller's "Inward" option (outward without a
    // caller). Throws KavError when the list cannot be read.
    Choice GetRKSP(const Request& request);
    // The picker shown modally for the upload window that asks (caller; may
    // be null). Throws KavError.
    static Choice pick(const Request& request, RkspPickerCaller* caller, QWidget* parent = nullptr);
    // The window the picker lists for and acts on; it must be a QObject.
    void setCaller(RkspPickerCaller* caller);

    // The rows on show, read a page at a time.
    SqlListModel* model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void pilih();
    void tutup();
    void manual();
    void sortBy(int column);
    // The caller while it lives.
    RkspPickerCaller* caller() const;

    std::unique_ptr<Ui::frmGetRKSP> ui;
    SqlListModel* m_model = nullptr;
    Request m_request;
    Choice m_choice;
    bool m_inward = false;
    bool m_manifests = false;
    RkspPickerCaller* m_caller = nullptr;
    QPointer<QObject> m_callerAlive;
};
