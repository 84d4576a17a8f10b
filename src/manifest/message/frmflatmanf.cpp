/*
 * Lists the manifests of one direction whose original message can be built, and has the message of
 * the chosen one built. open() fixes the mode once, derives the caption and table names from it
 * and fills the list. Proses() then takes the highlighted line through its checks and questions,
 * packs a ManifestMessageOrder and passes it to BuildShowingProgress(), which calls the installed
 * builder. That builder is one function shared by the whole program, so it has to be set before a
 * build can run. The static helpers for tables, list lines, orders and modes keep no state, and
 * the change window uses them too.
 */
#include "manifest/message/frmflatmanf.h"
#include "ui_frmflatmanf.h"

#include "manifest/message/buildprogress.h"
#include "manifest/message/cancelbutton.h"
#include "manifest/message/manifestmessage.h"
#include "edi/exchange/gatewayhandover.h"
#include "manifest/record/manifestchange.h"

#include "common/data/documentcodes.h"
#include <QApplication>
#include <QDate>
#include <QHash>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/shownchecks.h"
#include "common/text/regional.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

namespace {
// The agenda date in a manifest's CAR (characters 13 to 20, yyyyMMdd); an
// invalid date when they are no date.
QDate carDate(const QString& car)
{
    int v[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    // Index 12 is character 13, as QString counts from zero.
    qsizetype at = 12;
    for (int part = 0; part < 3; ++part) {
        for (int k = 0; k < widths[part]; ++k, ++at) {
            // The length is tested before the character is read, so a short car ends here with an
            // invalid date. Only the digits 0 to 9 pass; a blank or a letter does not.
            if (at >= car.size() || car[at] < u'0' || car[at] > u'9')
                return QDate();
            // Each digit shifts the earlier ones up by ten: "20240315" runs through 2, 20, 202 to
            // 2024, then gives 3 and 15.
            v[part] = v[part] * 10 + (car[at].unicode() - u'0');
        }
    }
    // Eight digits that name no real day, such as 20240230, also give an invalid QDate.
    return QDate(v[0], v[1], v[2]);
}

FrmFlatmanf::Builder& builderSlot()
{
    // Constructed on first use, so the order in which static objects start up does not matter.
    // Until setBuilder() runs it is an empty function, which Proses() tests for.
    static FrmFlatmanf::Builder b;
    return b;
}

QString word(const QString& direction)
{
    // Whatever is not "OUT" counts as inward, the same fallback as in Tables().
    return direction == QLatin1String("OUT") ? QStringLiteral("Outward") : QStringLiteral("Inward");
}
}  // namespace

void FrmFlatmanf::BuildShowingProgress(QWidget* window, const ManifestMessageOrder& order, bool hideMeanwhile)
{
    // Declared outside the inner block so that the notices outlive the progress object, whose
    // destruction at the block's end comes before they are shown.
    Notices told;
    {
        const BuildProgress progress(window, hideMeanwhile ? BuildProgress::Window::HiddenMeanwhile
                                                           : BuildProgress::Window::StaysShown);
        // Without a started progress the builder is not called and nothing is told.
        if (!progress.started())
            return;
        try {
            // Calling an empty function would throw std::bad_function_call, which the handler
            // below does not take, so callers test builder() first.
            told = builder()(order);
        } catch (const KavError& e) {
            // The failure becomes a notice instead of a box shown here, so that it too waits until
            // the progress window is gone.
            told << Notice::errorBox(e);
        }
    }
    // The progress window has closed and the pointer is back: now the result.
    ShowNotices(told);
}

void FrmFlatmanf::setBuilder(Builder builder)
{
    builderSlot() = std::move(builder);
}

const FrmFlatmanf::Builder& FrmFlatmanf::builder()
{
    return builderSlot();
}

QString FrmFlatmanf::Caption(bool pis09i, const QString& channel, const QString& direction, const QString& kind)
{
    QString caption;
    const QString ldp = QStringLiteral("Barang Impor Angkut Lanjut Tujuan LDP");
    // With the 09I flag the caption is always the outward one and the direction is ignored.
    // Without it, EDI, "IN" and "Original" give "Pembentukan EDIFACT Inward Manifest (Original)".
    if (channel == QLatin1String("DISKET"))
        caption = pis09i ? QStringLiteral("Pembentukan Disket Outward Manifest ") + ldp
                         : QStringLiteral("Pembentukan Disket ") + word(direction) + QStringLiteral(" Manifest ");
    else if (channel == QLatin1String("EDI"))
        caption = pis09i ? QStringLiteral("Pembentukan EDIFACT Outward Manifest ") + ldp
                         : QStringLiteral("Pembentukan EDIFACT ") + word(direction) + QStringLiteral(" Manifest");
    else
        caption = QStringLiteral("Pembentukan FlatFile Manifest");
    return caption + QStringLiteral(" (") + kind + u')';
}

QString FrmFlatmanf::Banner(bool pis09i, const QString& channel, const QString& direction)
{
    if (!pis09i && channel == QLatin1String("DISKET"))
        return QStringLiteral("Transfer ") + word(direction) + QStringLiteral(" Manifest ");
    return QString();
}

QStringList FrmFlatmanf::Tables(const QString& direction)
{
    // The order of the names matters: open() and NewOrder() pick them by index 0 to 3.
    if (direction == QLatin1String("OUT"))
        return {QStringLiteral("tblOutManHeader"), QStringLiteral("tblOutManDetil"), QStringLiteral("tblOutManContainer"),
                QStringLiteral("tblOutManDokumen")};
    return {QStringLiteral("tblInManHeader"), QStringLiteral("tblInManDetil"), QStringLiteral("tblInManContainer"),
            QStringLiteral("tblInManDokumen")};
}

QString FrmFlatmanf::ListLine(const QString& car, const QString& date, const QString& carrier, const QString& office,
                              const QString& word, int gap)
{
    // The carrier is padded or cut to exactly 20 characters and the car to 26, so a long name
    // cannot push the later columns along. The date and the office go in as they are; an empty
    // date moves the rest to the left.
    return car.right(6) + u' ' + date + u' ' + carrier.leftJustified(20, u' ', true) + u' ' + office + u' ' + word
        + QString(gap, u' ') + car.leftJustified(26, u' ', true);
}

void FrmFlatmanf::AddListLine(QListWidget* list, const QString& car, const QString& line)
{
    // Passing the list to the constructor appends the item and makes the list its owner, so it
    // needs neither addItem() nor a delete.
    auto* item = new QListWidgetItem(line, list);
    item->setData(Qt::UserRole, car);
}

QString FrmFlatmanf::ListedCar(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

ManifestMessageOrder FrmFlatmanf::NewOrder(const ManifestMessageMode& mode, const QString& car,
                                           const QStringList& tables, const QString& target)
{
    ManifestMessageOrder order;
    order.car = car;
    order.kind = mode.kindText();
    order.channel = mode.channelText();
    order.direction = mode.directionText();
    order.pis09i = mode.group09i;
    // value() gives an empty string past the end of the list, where operator[] would be out of
    // range. The pos fields, askedOn and passedHandOver keep their defaults; the caller fills in
    // those it needs.
    order.tblManh = tables.value(0);
    order.tblMand = tables.value(1);
    order.tblManc = tables.value(2);
    order.tblMandk = tables.value(3);
    order.target = target;
    return order;
}

ManifestMessageMode FrmFlatmanf::ModeOf(ManifestMessageOpening how)
{
    using D = ManifestDirection;
    using C = ManifestMessageChannel;
    using K = ManifestMessageKind;
    // The values in braces are direction, channel, kind and the 09I flag. An opening without a
    // case of its own gets a default mode.
    switch (how) {
    case ManifestMessageOpening::MessageInward: return {D::Inward, C::Edi, K::Original, false};
    case ManifestMessageOpening::MessageOutward: return {D::Outward, C::Edi, K::Original, false};
    case ManifestMessageOpening::MessageOutward09I: return {D::Outward, C::Edi, K::Original, true};
    case ManifestMessageOpening::DisketteInward: return {D::Inward, C::Disket, K::Original, false};
    case ManifestMessageOpening::DisketteOutward: return {D::Outward, C::Disket, K::Original, true};
    case ManifestMessageOpening::ChangeInward: return {D::Inward, C::Edi, K::Perubahan, false};
    case ManifestMessageOpening::ChangeOutward: return {D::Outward, C::Edi, K::Perubahan, false};
    case ManifestMessageOpening::PosSplitInward: return {D::Inward, C::Edi, K::PecahPos, false};
    default: break;
    }
    return {};
}

FrmFlatmanf::FrmFlatmanf(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FrmFlatmanf>())
{
    ui->setupUi(this);
    // One line of a fixed font each: the list sizes its rows by the first
    // instead of laying out the text of every manifest each time it is shown.
    ui->ListInManhReady->setUniformItemSizes(true);
    connect(ui->cmdproses, &QPushButton::clicked, this, &FrmFlatmanf::Proses);
    connect(ui->ListInManhReady, &QListWidget::itemDoubleClicked, this, &FrmFlatmanf::Proses);
    connect(ui->cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    // "&Tutup" is the window's cancel button: Escape closes the window.
    InstallCancelButton(this, ui->cmdtutup);
    PassFocusToList(ui->Text1, ui->ListInManhReady);

    PlaceChildForm(this);
    ui->Text1->setText(QStringLiteral("   No   Agenda Date ") + QStringLiteral("  Carrier                   ")
                       + QStringLiteral("   KPBC  ") + QStringLiteral(" Status "));
}

// Defined here because the header only declares Ui::FrmFlatmanf, and unique_ptr needs the complete
// type to delete it.
FrmFlatmanf::~FrmFlatmanf() = default;

void FrmFlatmanf::open(const ManifestMessageMode& mode)
{
    if (m_opened)
        return;
    // The mode and the table names below must be set before FillManifestList(), which reads them.
    m_opened = true;
    m_mode = mode;
    setWindowTitle(Caption(mode.group09i, mode.channelText(), mode.directionText(), mode.kindText()));
    const QString banner = Banner(mode.group09i, mode.channelText(), mode.directionText());
    if (!banner.isEmpty())
        ui->Label7->setText(banner);
    const QStringList t = Tables(mode.directionText());
    tblManh = t[0];
    tblMand = t[1];
    tblManc = t[2];
    tblMandk = t[3];
    FillManifestList();
}

void FrmFlatmanf::FillManifestList()
{
    const QString channel = m_mode.channelText();
    const QString direction = m_mode.directionText();
    // Emptied before the queries, so after a failed read no outdated lines remain to be chosen.
    ui->ListInManhReady->clear();
    try {
        const bool edi = channel == QLatin1String("EDI");
        // tblManh holds one of the four names of Tables(), never user text.
        const QList<QSqlRecord> headers = ManifestQueries::completeHeaders(tblManh, edi);
        // The first status row of each manifest's original message of the direction.
        const QHash<QString, QString> status = ManifestQueries::originalMessageStates(direction);
        // Tells whether the query gave a row, not whether a line was listed; if the status holds
        // back every manifest, the list stays empty without the notice.
        bool any = false;
        for (const QSqlRecord& q : headers) {
            any = true;
            const QString car = q.value(0).toString();
            bool listed = false;
            // A diskette may be made of each complete manifest. On EDI a manifest is listed only
            // if it has no status yet or was rejected. The status is looked up by the trimmed car,
            // while the line keeps the car as stored.
            if (channel == QLatin1String("DISKET"))
                listed = true;
            else if (edi)
                listed = !status.contains(car.trimmed()) || status.value(car.trimmed()) == DocStatus::ManifestRejected;
            if (!listed)
                continue;
            // A car without a valid date is still listed, with an empty date column.
            const QDate d = carDate(car);
            AddListLine(ui->ListInManhReady, car,
                        ListLine(car, d.toString(Regional::current().shortDate), q.value(1).toString(),
                                 q.value(2).toString(), QStringLiteral("Ready  "), 20));
        }
        if (!any)
            MsgBox(QStringLiteral("Data siap dibentuk EDIFACT tidak ada"), MsgBoxFlag::Information, MsgTitle());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void FrmFlatmanf::Proses()
{
    // The chosen line is read before anything (the file dialog) lets events
    // through.
    const QListWidgetItem* item = ui->ListInManhReady->currentItem();
    // An item can be current without being selected, and then it does not count as chosen.
    const QString chosen = item && item->isSelected() ? ListedCar(item) : QString();
    // The manifest as it is when the clerk is asked: another copy of the
    // program may change it, or delete it and store another under its
    // number, while the file dialog or the question is open.
    QString asked;
    if (!chosen.trimmed().isEmpty()) {
        try {
            asked = ManifestMessage::RowsNow(chosen, m_mode.directionText());
        } catch (const KavError& e) {
            ShowErrorMessage(e);
            return;
        }
    }
    QString target;
    if (m_mode.diskette()) {
        // The file is asked for anew at each build, and cancelling ends the run before
        // strCarDipilih is changed.
        fl_name = AskSaveFile(QStringLiteral("Save File"), QString(), QStringLiteral("EDI Flat|*.flt"));
        if (fl_name.isEmpty())
            return;
        target = fl_name;
    }
    // Taken from the copy made at the start, so a selection that moved during the file dialog has
    // no effect.
    strCarDipilih = chosen;
    if (strCarDipilih.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Data Is empty .. "), MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    if (RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), strCarDipilih))
        return;
    // A manifest handed to the gateway, taken by it and never answered
    // for: the clerk may send it from here, knowing what it risks. The
    // builder refuses it unless that same hand-over is the one passed.
    std::optional<QString> passedHandOver;
    try {
        const GatewayHandOver::Kind handOverKind =
            m_mode.outward() ? GatewayHandOver::Kind::OutwardManifest : GatewayHandOver::Kind::InwardManifest;
        const std::optional<QString> handedOn = GatewayHandOver::HandedOn(strCarDipilih, handOverKind);
        // On the diskette channel any hand-over found leads to the question. On EDI a manifest
        // still waiting at the gateway is not asked about; it goes on without a passed hand-over,
        // which leaves the decision to the builder.
        if (handedOn
            && (m_mode.diskette() || !ManifestChange::WaitingAtGateway(strCarDipilih.trimmed(), !m_mode.outward()))) {
            // "Tidak" is the default, and any answer but "Ya" ends the run.
            if (ShowMBox(GatewayHandOver::SendHereQuestion(handOverKind, *handedOn), MBoxStyle::System, MBoxButtons::YaTidak,
                         MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak)
                != MBoxAnswer::Ya)
                return;
            // Keeps the very hand-over the clerk was shown, so that consent to one does not cover
            // a later one.
            passedHandOver = handedOn;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (MsgBox(QStringLiteral("Buat Flat Manifest \r\nNo.Aju : ") + strCarDipilih + QStringLiteral("\r\n"),
               MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | MsgBoxFlag::Information, MsgTitle())
        != MsgBoxResult::Yes)
        return;
    if (!builder()) {
        MsgBox(QStringLiteral("Pembentukan flat file manifes belum tersedia."), MsgBoxFlag::Exclamation, MsgTitle());
        return;
    }
    // The braces must keep the order of Tables(), as NewOrder() assigns the names by position.
    ManifestMessageOrder order = NewOrder(m_mode, strCarDipilih, {tblManh, tblMand, tblManc, tblMandk}, target);
    order.askedOn = asked;
    order.passedHandOver = passedHandOver;
    // Returns only after the notices have been shown, after a KavError from the builder too, so
    // the list below is read again in either case.
    BuildShowingProgress(this, order, true);
    // A queued manifest leaves the list; a refused one stays.
    FillManifestList();
}
