#include "manifest/message/frmflatmanfperubahan.h"
#include "ui_frmflatmanfperubahan.h"

#include "manifest/message/buildprogress.h"
#include "manifest/message/cancelbutton.h"

#include <QApplication>
#include <QDate>
#include <QHash>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "manifest/message/frmflatmanf.h"
#include "manifest/message/manifestmessage.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestqueries.h"
#include "manifest/record/manifestrows.h"

namespace {
int px(int twips)
{
    return twips / 15;
}

// Where a pos line keeps the id and the B/L number of the row it shows.
constexpr int kRowId = Qt::UserRole;
constexpr int kRowBl = Qt::UserRole + 1;
constexpr int kRowKey = Qt::UserRole + 2;
}  // namespace

QString FrmFlatmanfPerubahan::Caption(const QString& channel, const QString& direction, const QString& kind)
{
    const QString word = direction == QLatin1String("OUT") ? QStringLiteral("Outward") : QStringLiteral("Inward");
    QString caption = QStringLiteral("Pembentukan FlatFile Perubahan Data Manifest");
    if (channel == QLatin1String("DISKET"))
        caption = QStringLiteral("Pembentukan ") + word + QStringLiteral(" Manifest Disket");
    else if (channel == QLatin1String("EDI"))
        caption = QStringLiteral("Pembentukan EDIFACT ") + word + QStringLiteral(" Manifest");
    return caption + QStringLiteral(" (") + kind + u')';
}

FrmFlatmanfPerubahan::FrmFlatmanfPerubahan(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FrmFlatmanfPerubahan>())
{
    ui->setupUi(this);
    // The manifest highlighted, by mouse or keyboard, is the one chosen: its
    // pos rows are listed as it becomes current.
    connect(ui->ListManhReady, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        SetBusyCursor(true, this);
        strCarDipilih = FrmFlatmanf::ListedCar(item);
        if (posLevel())
            FillPosList();
        SetBusyCursor(false, this);
    });
    connect(ui->OptHeader, &QRadioButton::clicked, this, [this] { setPosLayout(false, 7575); });
    connect(ui->OptPos, &QRadioButton::clicked, this, [this] {
        setPosLayout(true, 6500);
        if (!strCarDipilih.isEmpty())
            FillPosList();
    });
    connect(ui->cmdproses, &QPushButton::clicked, this, &FrmFlatmanfPerubahan::Proses);
    connect(ui->cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    // "&Tutup" is the window's cancel button: Escape closes the window.
    InstallCancelButton(this, ui->cmdtutup);
    PassFocusToList(ui->Text1, ui->ListManhReady);
    PassFocusToList(ui->Text2, ui->ListPosDalamManifes);

    PlaceChildForm(this);
    // The header-only layout until a mode says otherwise.
    setPosLayout(false, 7575);
    ui->Text1->setText(QStringLiteral("No.Aju Tgl.Aju    Nama kapal           KPBC   Status "));
    ui->Text2->setText(QStringLiteral("  Grup Pos"));
}

FrmFlatmanfPerubahan::~FrmFlatmanfPerubahan() = default;

void FrmFlatmanfPerubahan::openedAs(ManifestMessageOpening how)
{
    open(FrmFlatmanf::ModeOf(how));
}

void FrmFlatmanfPerubahan::open(const ManifestMessageMode& mode)
{
    if (m_opened)
        return;
    m_opened = true;
    m_mode = mode;
    if (mode.kind == ManifestMessageKind::PecahPos) {
        setPosLayout(true, 6600);
        ui->OptHeader->hide();
        ui->OptPos->hide();
        ui->Label6->setText(QStringLiteral("Pos/SubPos dalam Manifest yang telah dipecah"));
    } else {
        setPosLayout(false, 7575);
        ui->Label6->setText(QStringLiteral("Pos/SubPos/SubsubPos dalam Manifest yang dipilih"));
    }
    intPosIndex = 0;
    setWindowTitle(Caption(mode.channelText(), mode.directionText(), mode.kindText()));
    const QStringList t = FrmFlatmanf::Tables(mode.directionText());
    tblManh = t[0];
    tblMand = t[1];
    tblManc = t[2];
    tblMandk = t[3];
    FillManifestList();
}

bool FrmFlatmanfPerubahan::posLevel() const
{
    return m_mode.kind == ManifestMessageKind::PecahPos
        || (m_mode.kind == ManifestMessageKind::Perubahan && ui->OptPos->isChecked());
}

void FrmFlatmanfPerubahan::setPosLayout(bool pos, int widthTwips)
{
    ui->Label6->setVisible(pos);
    ui->Text2->setVisible(pos);
    ui->ListPosDalamManifes->setVisible(pos);
    if (pos) {
        resize(px(widthTwips), px(5220));
        ui->cmdproses->move(px(5280), px(3120));
        ui->cmdtutup->move(px(5285), px(3600));
    } else {
        resize(px(7575), px(3330));
        ui->cmdproses->move(px(6480), px(720));
        ui->cmdtutup->move(px(6480), px(1200));
    }
}

void FrmFlatmanfPerubahan::FillManifestList()
{
    const QString direction = m_mode.directionText();
    const bool edi = !m_mode.diskette();
    ui->ListManhReady->clear();
    try {
        const QList<QSqlRecord> headers = ManifestQueries::changeableHeaders(tblManh, edi);
        // The status words of whole-manifest messages of the direction.
        const QHash<QString, QString> words = ManifestQueries::wholeMessageWords(direction);
        bool any = false;
        for (const QSqlRecord& q : headers) {
            any = true;
            const QString car = q.value(0).toString();
            QString word;
            if (m_mode.diskette())
                word = QStringLiteral("Ready  ");
            else if (edi)
                word = words.contains(car.trimmed()) ? words.value(car.trimmed()) : QStringLiteral("BC 1.1 ");
            else
                continue;
            // form: the document number's yyyyMMdd
            const QDate d = QDate::fromString(car.mid(12, 8), QStringLiteral("yyyyMMdd"));
            FrmFlatmanf::AddListLine(ui->ListManhReady, car,
                                     FrmFlatmanf::ListLine(car, d.toString(QStringLiteral("dd-MM-yyyy")),
                                                           q.value(1).toString(), q.value(2).toString(), word, 10));
        }
        if (!any)
            MsgBox(QStringLiteral("Data siap dibentuk EDIFACT tidak ada"), MsgBoxFlag::OKOnly, AppTitle());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void FrmFlatmanfPerubahan::FillPosList()
{
    ui->ListPosDalamManifes->clear();
    try {
        const bool change = m_mode.kind == ManifestMessageKind::Perubahan;
        int n = 0;
        for (const QStringList& key : ManifestQueries::posKeys(tblMand, strCarDipilih, change)) {
            auto* line = new QListWidgetItem(key[0] + u' ' + key[1] + u' ' + key[2] + u' ' + key[3]);
            // The row the line shows and its B/L: a build checks that the
            // pos still stands under this key.
            line->setData(kRowId, key[4]);
            line->setData(kRowBl, key[5]);
            line->setData(kRowKey, key.mid(0, 4));
            ui->ListPosDalamManifes->addItem(line);
            ++n;
        }
        if (n > 0)
            intPosIndex = n - 1;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void FrmFlatmanfPerubahan::Proses()
{
    // The manifest and the pos highlighted now are the ones built, read
    // before anything (a question, a file dialog) lets events through.
    if (posLevel()) {
        const QListWidgetItem* item = ui->ListPosDalamManifes->currentItem();
        if (!item || !item->isSelected())
            return;
        strPosDipilih = item->text();
    }
    const QListWidgetItem* manifest = ui->ListManhReady->currentItem();
    strCarDipilih = manifest && manifest->isSelected() ? FrmFlatmanf::ListedCar(manifest) : QString();
    // No manifest chosen: nothing to build.
    if (strCarDipilih.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Data Is empty .. "), MsgBoxFlag::Exclamation, MsgTitle());
        strPosDipilih.clear();
        return;
    }
    // A manifest whose entry window holds typing is not sent beside it: the
    // message would go without the typing, and its queue refuse the save.
    if (RefuseWhileEnteredElsewhere(QStringLiteral("manifest"), strCarDipilih)) {
        strPosDipilih.clear();
        return;
    }
    // The manifest as it is when the clerk is asked: another copy of the
    // program may change it while the question or the file dialog is open.
    QString asked;
    try {
        asked = ManifestMessage::RowsNow(strCarDipilih, m_mode.directionText());
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        strPosDipilih.clear();
        return;
    }
    strKdmsg = ui->OptHeader->isChecked() ? QStringLiteral("33") : QStringLiteral("36");
    if (MsgBox(QStringLiteral("Benarkah dokumen ini akan dibuat Flatfile EDI?"), MsgBoxFlag::OKCancel | MsgBoxFlag::DefaultButton2, MsgTitle())
        == MsgBoxResult::OK) {
        // The diskette copy goes only to a file chosen for this build.
        QString target;
        bool go = true;
        if (m_mode.diskette()) {
            target = AskSaveFile(QStringLiteral("Save File"), QString(), QStringLiteral("EDI Flat|*.flt"));
            go = !target.isEmpty();
        }
        if (go && !FrmFlatmanf::builder()) {
            MsgBox(QStringLiteral("Pembentukan flat file manifes belum tersedia."), MsgBoxFlag::Exclamation, MsgTitle());
            go = false;
        }
        // The pos lines a message is built of (the highlighted one and the
        // selected ones) must still name the rows the list showed: a pos
        // deleted, renumbered or split off elsewhere since would have
        // another B/L's data sent under its number.
        if (go && posLevel() && !posLinesStillStored()) {
            MsgBox(ManifestMessage::PosChangedText(), MsgBoxFlag::Exclamation, MsgTitle());
            FillPosList();
            go = false;
        }
        if (go) {
            ManifestMessageOrder order =
                FrmFlatmanf::NewOrder(m_mode, strCarDipilih, {tblManh, tblMand, tblManc, tblMandk}, target);
            order.kdmsg = strKdmsg;
            order.askedOn = asked;
            order.withPos = ui->OptPos->isChecked();
            order.posLine = strPosDipilih;
            order.posIndex = intPosIndex;
            order.posCount = ui->ListPosDalamManifes->count();
            for (int i = 0; i < order.posCount; ++i) {
                const QListWidgetItem* line = ui->ListPosDalamManifes->item(i);
                order.posLines << line->text();
                order.posSelected << line->isSelected();
            }
            order.currentPos = ui->ListPosDalamManifes->currentRow();
            // Checked again where the builder reads the rows: another copy
            // of the program may change the pos in between.
            if (posLevel())
                order.posShown = chosenPosLines();
            FrmFlatmanf::BuildShowingProgress(this, order, false);
            // Refused there, the list is read again as here.
            if (posLevel() && !posLinesStillStored())
                FillPosList();
        }
    }
    strPosDipilih.clear();
}

QList<ManifestMessageSelection::ShownPos> FrmFlatmanfPerubahan::chosenPosLines() const
{
    QList<ManifestMessageSelection::ShownPos> chosen;
    for (int i = 0; i < ui->ListPosDalamManifes->count(); ++i) {
        const QListWidgetItem* line = ui->ListPosDalamManifes->item(i);
        if (line->isSelected() || i == ui->ListPosDalamManifes->currentRow())
            chosen.append({line->data(kRowId), line->data(kRowKey).toStringList(), line->data(kRowBl).toString()});
    }
    return chosen;
}

bool FrmFlatmanfPerubahan::posLinesStillStored() const
{
    return ManifestMessage::PosStillShown(ManifestTables::of(m_mode.direction),
                                          m_mode.kind == ManifestMessageKind::Perubahan, strCarDipilih, chosenPosLines());
}
