#include "manifest/entry/registermanifest.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/data/sessioncarryover.h"
#include "manifest/print/frmcetakmanifes.h"
#include "manifest/print/frmcetaksspcp.h"
#include "manifest/upload/frmdepan.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/print/frmmanifescetak.h"
#include "manifest/lists/frmlistmanif.h"
#include "manifest/lists/frmlistmanifdtl.h"
#include "manifest/lists/frmmanifest_konsol.h"
#include "manifest/entry/frmmanifest.h"
#include "manifest/split/frmmanifestpecah.h"
#include "manifest/message/manifestcomm.h"
#include "manifest/message/manifestqueue.h"
#include "manifest/lists/manifestlistprint.h"
#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintparams.h"
#include "manifest/message/manifestresponseregister.h"
#include "manifest/entry/registermanifestcheck.h"
#include "manifest/entry/manifestentrycontroller.h"

void registerManifestWindows()
{
    registerManifestEntryController();
    ManifestComm::registerCommHandler();
    ManifestQueue::registerQueueRecorder();
    WindowRegistry::instance().registerWindow(WindowNames::frmManifest,
                                              [](QWidget* parent) {
        // The mode chosen last: by the menu item or the manifest list that opens the window.
        return new frmManifest(SessionCarryOver::instance().manifestEntryMode, parent);
    });
    WindowRegistry::instance().registerWindow(WindowNames::frmCetakSSPCP,
                                              [](QWidget* parent) { return new frmCetakSSPCP(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmManifestPecah,
                                              [](QWidget* parent) { return new frmManifestPecah(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmDepan_bgt,
                                              [](QWidget* parent) { return new frmDepan_bgt(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmDepan,
                                              [](QWidget* parent) { return new frmDepan(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::FrmCetakManifes,
                                              [](QWidget* parent) { return new FrmCetakManifes(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::FrmManifesCetak,
                                              [](QWidget* parent) { return new FrmManifesCetak(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmListmanif,
                                              [](QWidget* parent) { return new frmListmanif(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmListmanifDtl,
                                              [](QWidget* parent) { return new frmListmanifDtl(parent); });
    WindowRegistry::instance().registerWindow(WindowNames::frmManifest_konsol,
                                              [](QWidget* parent) { return new frmManifest_konsol(parent); });
    // The browse list's "Cetak" and the pos list's "&Cetak": the list's
    // manifest, direction, group and last filter go to the manifest print.
    WindowRegistry::instance().registerAction(QStringLiteral("CetakManifesGrup"), [] {
        ManifestListPrint& l = ManifestListPrint::instance();
        ManifestPrint::ListPrint p;
        p.group = l.group;
        p.direction = l.inward ? ManifestDirection::Inward : ManifestDirection::Outward;
        p.fromPosList = l.blnCetakPos;
        p.car = l.car;
        QString condition = l.strCetakSql.sql.trimmed();
        if (condition.startsWith(QLatin1String("and "), Qt::CaseInsensitive))
            condition = condition.mid(4);
        p.posListSql = {condition, l.strCetakSql.binds};
        ManifestPrint::CetakManifesGrup(p);
        l.blnCetakList = false;
        l.blnCetakPos = false;
    });
    registerManifestResponses();
    registerManifestCheckWindows();
}
