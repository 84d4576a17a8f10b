#include "manifest/message/manifestresponseregister.h"

#include <QPointer>

#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/shownotice.h"
#include "common/windows/frma_bar.h"
#include "edi/comm/commrun.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/frmflatmanfperubahan.h"
#include "manifest/message/frmresumum.h"
#include "manifest/message/frmshowrespon.h"
#include "manifest/message/frmstatusdokumen.h"
#include "manifest/message/manifestmessage.h"
#include "manifest/message/resmanifreader.h"

ManifestMessage::Request manifestMessageRequest(const ManifestMessageOrder& order)
{
    ManifestMessage::Request r;
    r.car = order.car;
    r.direction = order.direction;
    r.kind = order.kind;
    r.channel = order.channel;
    r.kdmsg = order.kdmsg;
    r.withPos = order.withPos;
    for (int i = 0; i < order.posLines.size(); ++i) {
        // A window that does not say which lines are selected has only its
        // current line selected.
        const bool selected = i < order.posSelected.size() ? order.posSelected[i] : i == order.currentPos;
        r.posList.append({order.posLines[i], selected});
    }
    r.currentEntry = order.currentPos;
    r.posDipilih = order.posLine;
    r.posShown = order.posShown;
    r.group09i = order.pis09i;
    r.diskTarget = order.target;
    r.askedOn = order.askedOn;
    r.passedHandOver = order.passedHandOver;
    return r;
}

namespace {
// A response file of thousands of responses takes a while to read: the
// please-wait panel shows the share read, and closes when the reading is
// done (before any message about the file). What the reader has to say of
// the file joins the run's notices.
CommRun::ManifestResponses readResponsesShowingProgress(const QString& path, Notices& notices)
{
    constexpr int kLongFile = 2000;
    QPointer<frmA_bar> bar;
    const ResManifReader::RunOutcome read = ResManifReader::ReadForRun(path, [&bar](int done, int total) {
        if (total < kLongFile)
            return;
        if (done >= total) {
            if (bar)
                bar->max_br();
            return;
        }
        if (!bar) {
            bar = frmA_bar::instance(WindowRegistry::instance().mainWindow());
            bar->show();
        }
        bar->share(done, total);
    });
    if (bar)
        bar->max_br();
    notices << read.notices;
    return {read.consumed, read.refusedWhole};
}
}  // namespace

void registerManifestResponses()
{
    // Build checks readiness, writes DOKMANIF.FLT and queues it (or copies it
    // to the diskette file); the window shows a flat file it could not make.
    FrmFlatmanf::setBuilder([](const ManifestMessageOrder& order) {
        ManifestMessage::Request request = manifestMessageRequest(order);
        request.progress = &LetEventsThrough;
        return ManifestMessage::Build(request).notices;
    });
    CommRun::setManifestResponseReader(&readResponsesShowingProgress);
    WindowRegistry& r = WindowRegistry::instance();
    r.registerWindow(WindowNames::FrmStatusDokumen, [](QWidget* parent) { return new FrmStatusDokumen(parent); });
    r.registerWindow(WindowNames::FrmShowRespon, [](QWidget* parent) { return new FrmShowRespon(parent); });
    r.registerWindow(WindowNames::FrmFlatmanf, [](QWidget* parent) { return new FrmFlatmanf(parent); });
    r.registerWindow(WindowNames::FrmFlatmanfPerubahan,
                     [](QWidget* parent) { return new FrmFlatmanfPerubahan(parent); });
    r.registerWindow(WindowNames::frmResUmum, [](QWidget* parent) { return new frmResUmum(parent); });
}
