/*
 * Shows one cargo of a bay plan in a modal dialog and hands what is typed to BayplanCargo to be
 * stored. ShowDetil notes the bay plan's key and its header as seen, loads the cargo when a cell
 * is given, then runs the dialog. The chosen kind of cargo decides which boxes are enabled and, on
 * loading, which list of further cells or containers is filled. Saving and both add buttons pass a
 * form() snapshot together with m_headerSeen, while m_shown ties an addition to the stored cargo
 * on screen.
 */
#include "bayplan/windows/frmdetilbayplan.h"
#include "ui_frmdetilbayplan.h"

#include <QKeyEvent>

#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplanrefusal.h"
#include "common/data/caridata.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/shownchecks.h"
#include "common/windows/frmcaridata.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/listcolumns.h"
#include "common/data/lookups.h"
#include "platform/kaverror.h"

namespace {
// The prompts are ordinary edit text, so form() hands them on like typed values. This one equals
// none of the three kinds, which is why ApplyJenisBarang ignores it.
const QString kKindPrompt = QStringLiteral("- Pilih Jenis Barang -");
const QString kRemarkPrompt = QStringLiteral("- Pilih Keterangan -");
}  // namespace

frmDetilBayplan::frmDetilBayplan(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmDetilBayplan>())
{
    ui->setupUi(this);
    // The container list's headings shown whole.
    ListColumns::Fit(ui->lvContainer, {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")});
    // Dropping the selection also empties an editable combo's text, so each prompt has to be
    // written after the index is set to -1.
    ui->cboJnsBarang->setCurrentIndex(-1);
    ui->cboJnsBarang->setEditText(kKindPrompt);
    ui->cboOverweight->setCurrentIndex(-1);
    ui->cboOverweight->setEditText(kRemarkPrompt);
    ui->cboMode->setCurrentIndex(-1);
    ui->cboMode->setEditText(QString());
    // QDialog lets Enter in a line edit press an auto-default button. With both flags off, Enter
    // in a box neither saves, adds nor closes.
    for (QPushButton* b : {ui->cmdDetil_0, ui->cmdDetil_1, ui->cmdAddSel, ui->cmdAddCont}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // This signal also fires for setEditText, so LoadDetil sets the enabled boxes through it as
    // well as a choice by the clerk does.
    connect(ui->cboJnsBarang, &QComboBox::currentTextChanged, this, &frmDetilBayplan::ApplyJenisBarang);
    connect(ui->cmdDetil_0, &QPushButton::clicked, this, &frmDetilBayplan::simpan);
    connect(ui->cmdDetil_1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cmdAddSel, &QPushButton::clicked, this, &frmDetilBayplan::addSel);
    connect(ui->cmdAddCont, &QPushButton::clicked, this, &frmDetilBayplan::addCont);

    // Codes and names are put in upper case; the number boxes in the next loop only get their text
    // selected on focus.
    for (QLineEdit* b : {ui->txtLokasiSel, ui->txtNama, ui->txtContainer, ui->txtKdpemilik, ui->txtNmpemilik,
                         ui->txtNextSelBB, ui->txtNextSelCT, ui->txtNomor, ui->txtKodeMilik, ui->txtNamaMilik,
                         ui->txtPelmuat, ui->txtPelbkr, ui->txtPelkirim}) {
        InstallSelectAllOnFocus(b);
        InstallUpperCase(b);
    }
    for (QLineEdit* b : {ui->txtBerat, ui->txtPanjang, ui->txtLebar, ui->txtTinggi, ui->txtTemperatur,
                         ui->txtBeratCont, ui->txtDimPanjang, ui->txtDimLebar, ui->txtDimTinggi})
        InstallSelectAllOnFocus(b);
    // The filter gives the three port boxes the F1 picker and the refresh of the port name when
    // the focus leaves.
    for (QLineEdit* b : {ui->txtPelmuat, ui->txtPelbkr, ui->txtPelkirim})
        b->installEventFilter(this);
    // The boxes' lengths bind typing; a stored cell is shown whole.
    LimitTypingOnlyIn(this);
}

void frmDetilBayplan::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Escape and lose the typed cargo. Accepting the event also keeps it
    // from travelling on to the parent.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and
// ui_frmdetilbayplan.h provides it.
frmDetilBayplan::~frmDetilBayplan() = default;

QPushButton* frmDetilBayplan::button(DetilBayplanButton b) const
{
    return b == DetilBayplanButton::Save ? ui->cmdDetil_0 : ui->cmdDetil_1;
}

void frmDetilBayplan::ShowDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel)
{
    strnoaju = mynoaju;
    strtgaju = myTgaju;
    strFirstSel = myFirstSel;
    // The bay plan as the window opens on it: another stored under its
    // number and date meanwhile takes no cargo typed here.
    m_headerSeen.clear();
    // A failed read is reported but the dialog still opens; m_headerSeen then stays empty and goes
    // to the insert calls that way.
    try {
        m_headerSeen = BayplanRecord::Seen(strnoaju, strtgaju);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // An empty cell means a new cargo: nothing is loaded and the boxes stay as they are.
    if (!strFirstSel.isEmpty())
        LoadDetil(strnoaju, strtgaju, strFirstSel);
    DialogSeam::runModal(this, [this] { exec(); });
}

bool frmDetilBayplan::confirm(const QString& prompt)
{
    // Ya is the preselected button, yet only an explicit Ya counts as consent; whatever else comes
    // back is a no.
    const int answer = ShowMBox(prompt, MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Computer, QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
    return answer == MBoxAnswer::Ya;
}

// Enables the boxes that belong to the chosen kind. It never clears them: a name typed for
// Breakbulk stays in txtNama after switching to Container, and form() still reads it.
void frmDetilBayplan::ApplyJenisBarang()
{
    const QString k = ui->cboJnsBarang->currentText();
    // The match is exact, case included. A text such as "Breakbulk d" equals none of the three, so
    // the boxes keep the state of the last kind that matched.
    const bool ct = k == u"Container", bbct = k == u"Breakbulk dalam container", bb = k == u"Breakbulk";
    if (!ct && !bbct && !bb)
        return;
    ui->lblBerat->setText(ct ? QStringLiteral("Berat Container") : QStringLiteral("Berat Barang"));
    auto on = [](std::initializer_list<QWidget*> ws, bool enabled) {
        for (QWidget* w : ws)
            w->setEnabled(enabled);
    };
    // The flags below stand for sets of kinds: !ct is both breakbulk kinds, !bb is both kinds with
    // a container, and bbct alone is breakbulk inside a container.
    on({ui->lblNama, ui->txtNama}, !ct);
    on({ui->lblContainer, ui->txtContainer}, !bb);
    on({ui->lblDimensi, ui->lblDimensi2, ui->lblPanjang, ui->txtPanjang, ui->lblLebar, ui->txtLebar, ui->lblTinggi,
        ui->txtTinggi},
       !ct);
    on({ui->lblTemperatur, ui->lblTemperatur2, ui->lblTemperatur3, ui->txtTemperatur}, !ct);
    on({ui->lblBeratCont, ui->lblBeratCont2, ui->txtBeratCont}, bbct);
    on({ui->lblKeterangan, ui->lblKeterangan2, ui->cboOverweight}, bbct);
    on({ui->lblDimCont, ui->lblDimCont2, ui->lblDimPanjang, ui->txtDimPanjang, ui->lblDimLebar, ui->txtDimLebar,
        ui->lblDimTinggi, ui->txtDimTinggi},
       bbct);
    on({ui->frameBB, ui->lblBB1, ui->lblBB2, ui->txtNextSelBB, ui->cmdAddSel, ui->listNextSel}, bb);
    on({ui->frameBBCT, ui->lblBBCT1, ui->lblBBCT2, ui->lblBBCT3, ui->lblBBCT4, ui->lblBBCT5, ui->lblBBCT6,
        ui->txtNextSelCT, ui->txtNomor, ui->txtKodeMilik, ui->txtNamaMilik, ui->cmdAddCont, ui->lvContainer},
       bbct);
    on({ui->lblMode, ui->cboMode}, ct);
    on({ui->lblISOCode, ui->txtISOCode}, !bb);
}

void frmDetilBayplan::LoadDetil(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel)
{
    std::optional<QVariantMap> row;
    // Reset before reading, so that after an error or a missing row shownFirst() cannot return the
    // cargo loaded earlier. The boxes are left untouched in both cases.
    m_shown.reset();
    try {
        row = BayplanCargo::Load(mynoaju, myTgaju, myFirstSel);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!row)
        return;
    m_shown = row;
    const QVariantMap& r = *row;
    auto t = [&r](const char* c) { return FieldText(r.value(QString::fromLatin1(c))); };
    auto n = [&r](const char* c) { return BayplanCargo::WholeText(r.value(QString::fromLatin1(c))); };
    // Shared by Container and plain Breakbulk, neither of which shows a separate container weight,
    // remark or over-dimensions; values of a cargo shown before must not linger.
    auto resetContainerLoad = [this] {
        ui->txtBeratCont->clear();
        ui->cboOverweight->setEditText(kRemarkPrompt);
        ui->txtDimPanjang->clear();
        ui->txtDimLebar->clear();
        ui->txtDimTinggi->clear();
    };
    // Stored kind "4" is Container and "5" is Breakbulk dalam container; any other value, an empty
    // one included, is shown as Breakbulk.
    const QString kind = t("jnbarang");
    if (kind == u"4") {
        ui->cboJnsBarang->setEditText(QStringLiteral("Container"));
        ui->txtNama->clear();
        ui->txtContainer->setText(t("nocont"));
        // The weight box changes its source with the kind: brcont for a Container, but brbarang
        // for the others. For kind "5" brcont goes to txtBeratCont instead.
        ui->txtBerat->setText(n("brcont"));
        for (QLineEdit* b : {ui->txtPanjang, ui->txtLebar, ui->txtTinggi, ui->txtTemperatur})
            b->clear();
        resetContainerLoad();
        ui->cboMode->setEditText(t("mode"));
    } else {
        ui->cboJnsBarang->setEditText(kind == u"5" ? QStringLiteral("Breakbulk dalam container")
                                                   : QStringLiteral("Breakbulk"));
        ui->txtNama->setText(t("nmbarang"));
        ui->txtBerat->setText(n("brbarang"));
        ui->txtPanjang->setText(n("pjbarang"));
        ui->txtLebar->setText(n("lbbarang"));
        ui->txtTinggi->setText(n("tgbarang"));
        ui->txtTemperatur->setText(n("temperatur"));
        if (kind == u"5") {
            ui->txtContainer->setText(t("nocont"));
            ui->txtBeratCont->setText(n("brcont"));
            ui->cboOverweight->setEditText(t("overremark").isEmpty() ? kRemarkPrompt : t("overremark"));
            ui->txtDimPanjang->setText(n("overlength"));
            ui->txtDimLebar->setText(n("overwidth"));
            ui->txtDimTinggi->setText(n("overheight"));
            // The mode box is disabled for this kind, so the clerk sees FULL but cannot change it.
            ui->cboMode->setEditText(QStringLiteral("FULL"));
        } else {
            ui->txtContainer->clear();
            resetContainerLoad();
            ui->cboMode->setEditText(QString());
        }
    }
    ui->txtISOCode->setText(t("kdiso"));
    // A Container has no list of further cells, so kind "4" calls neither loader.
    if (kind == u"5")
        ShowLoopCT(mynoaju, myTgaju, myFirstSel);
    else if (kind != u"4")
        ShowLoopBB(mynoaju, myTgaju, myFirstSel);
    // setEditText signals only a changed text. When the same kind is loaded again no signal comes,
    // so the boxes are set explicitly here.
    ApplyJenisBarang();
    ui->txtLokasiSel->setText(t("lokasi_sel"));
    ui->txtKdpemilik->setText(t("kdagenbrg"));
    ui->txtNmpemilik->setText(t("nmagenbrg"));
    ui->txtBahaya->setText(t("kdimdg"));
    ui->txtPelmuat->setText(t("pelmuat"));
    ui->txtPelbkr->setText(t("pelbkr"));
    ui->txtPelkirim->setText(t("pelkirim"));
    // Setting the text raises no FocusOut, so the port names must be looked up here.
    for (QLineEdit* b : {ui->txtPelmuat, ui->txtPelbkr, ui->txtPelkirim})
        refreshPort(b);
}

void frmDetilBayplan::ShowLoopBB(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel)
{
    // Cleared before the read, so a failed one leaves an empty list and not the cells of another
    // cargo.
    ui->listNextSel->clear();
    try {
        for (const BayplanCargo::Further& f : BayplanCargo::FurtherRows(mynoaju, myTgaju, myFirstSel))
            ui->listNextSel->addItem(f.cell);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmDetilBayplan::ShowLoopCT(const QString& mynoaju, const QString& myTgaju, const QString& myFirstSel)
{
    // clear() deletes the old items. The new ones belong to lvContainer through their constructor,
    // so nothing here has to free them.
    ui->lvContainer->clear();
    try {
        for (const BayplanCargo::Further& f : BayplanCargo::FurtherRows(mynoaju, myTgaju, myFirstSel))
            new QTreeWidgetItem(ui->lvContainer, {f.cell, f.container, f.owner});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Copies the texts as they stand, untrimmed and from disabled boxes too. The next-cell boxes are
// not part of it; addSel and addCont pass those separately.
BayplanCargoForm frmDetilBayplan::form() const
{
    BayplanCargoForm f;
    f.kind = ui->cboJnsBarang->currentText();
    f.cell = ui->txtLokasiSel->text();
    f.nama = ui->txtNama->text();
    f.container = ui->txtContainer->text();
    f.berat = ui->txtBerat->text();
    f.mode = ui->cboMode->currentText();
    f.iso = ui->txtISOCode->text();
    f.kdpemilik = ui->txtKdpemilik->text();
    f.nmpemilik = ui->txtNmpemilik->text();
    f.panjang = ui->txtPanjang->text();
    f.lebar = ui->txtLebar->text();
    f.tinggi = ui->txtTinggi->text();
    f.temperatur = ui->txtTemperatur->text();
    f.bahaya = ui->txtBahaya->text();
    f.pelmuat = ui->txtPelmuat->text();
    f.pelbkr = ui->txtPelbkr->text();
    f.pelkirim = ui->txtPelkirim->text();
    f.beratCont = ui->txtBeratCont->text();
    f.overremark = ui->cboOverweight->currentText();
    f.dimPanjang = ui->txtDimPanjang->text();
    f.dimLebar = ui->txtDimLebar->text();
    f.dimTinggi = ui->txtDimTinggi->text();
    f.nomor = ui->txtNomor->text();
    f.kodeMilik = ui->txtKodeMilik->text();
    f.namaMilik = ui->txtNamaMilik->text();
    return f;
}

void frmDetilBayplan::simpan()
{
    if (!confirm(QStringLiteral("Anda yakin akan menyimpan data ini ?")))
        return;
    if (!ui->listNextSel->selectedItems().isEmpty())
        return;
    bool stored = false;
    try {
        // One snapshot serves both the insert and the read-back, so m_shown comes from the very
        // cell that was just handed over.
        const BayplanCargoForm f = form();
        stored = BayplanCargo::InsertFirst(strnoaju, strtgaju, f, m_headerSeen);
        // The window shows the cargo it stored: a further cell added later
        // belongs to that cargo, not to cargo another program stores in the
        // cell after deleting it.
        if (stored)
            m_shown = BayplanCargo::Load(strnoaju, strtgaju, f.cell);
    } catch (const BayplanRefusal& r) {
        // A cell already stored: the clerk is told which and what to do.
        refuse(r, ui->txtLokasiSel);
        return;
    } catch (const KavError& e) {
        // A refused row (a number the store cannot take, a cell already
        // stored) is reported and nothing is written.
        ShowErrorMessage(e);
        return;
    }
    // Done is said only of a stored row: a kind outside the three (typed in
    // another case, or not chosen) stores nothing and says so.
    if (!stored) {
        ShowMBox(QStringLiteral("Jenis Barang tidak dikenal. Pilih Breakbulk, Breakbulk dalam container atau "
                                "Container.") + QStringLiteral("\r\nData tidak disimpan."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Warning, QStringLiteral("Informasi"));
        ui->cboJnsBarang->setFocus();
        return;
    }
    // The dialog stays open after saving, so further cells or containers can be added to the
    // stored cargo.
    ShowMBox(QStringLiteral("Proses simpan selesai."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Computer, QStringLiteral("Informasi"));
}

// Adds a further cell to the cargo in txtLokasiSel. A refusal returns early and keeps the typed
// cell; a blank cell, a declined question, another error or success all end with the box cleared.
void frmDetilBayplan::addSel()
{
    const QString first = ui->txtLokasiSel->text();
    const QString next = ui->txtNextSelBB->text();
    if (!next.trimmed().isEmpty() && !first.trimmed().isEmpty() &&
        confirm(QStringLiteral("Anda yakin menambahkan lokasi sel ini bereferensi dengan ") + first +
                QStringLiteral(" ?"))) {
        try {
            BayplanCargo::InsertFurtherCell(strnoaju, strtgaju, form(), next, shownFirst(), m_headerSeen);
        } catch (const BayplanRefusal& r) {
            // The typed cell stays for the clerk to correct.
            refuse(r, ui->txtNextSelBB);
            return;
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        // The list is read from the store again instead of being appended to, so it shows what is
        // stored even when the insert failed.
        ShowLoopBB(strnoaju, strtgaju, first);
    }
    ui->txtNextSelBB->clear();
}

// Works like addSel for a container inside which breakbulk lies. The new container's number and
// owner travel in form() as nomor, kodeMilik and namaMilik; only its cell is a separate argument,
// passed as typed even when empty.
void frmDetilBayplan::addCont()
{
    const QString first = ui->txtLokasiSel->text();
    if (!first.trimmed().isEmpty() &&
        confirm(QStringLiteral("Anda yakin menambahkan lokasi ini bereferensi dengan ") + first +
                QStringLiteral(" ?"))) {
        try {
            BayplanCargo::InsertFurtherContainer(strnoaju, strtgaju, form(), ui->txtNextSelCT->text(), shownFirst(),
                                                 m_headerSeen);
        } catch (const BayplanRefusal& r) {
            // The container's typed boxes stay for the clerk to correct.
            refuse(r, ui->txtNextSelCT);
            return;
        } catch (const KavError& e) {
            ShowErrorMessage(e);
        }
        ShowLoopCT(strnoaju, strtgaju, first);
    }
    for (QLineEdit* b : {ui->txtNextSelCT, ui->txtNomor, ui->txtKodeMilik, ui->txtNamaMilik})
        b->clear();
}

// Returns the stored row only while the typed first cell still names it, ignoring case and outer
// blanks. With "A12" stored, "a12 " still matches, while "A13" gives nullopt, as does a window
// with no cargo loaded or saved.
std::optional<QVariantMap> frmDetilBayplan::shownFirst() const
{
    // A first cell typed over names another cell: it is taken as typed, as
    // the first cell of a new cargo.
    if (m_shown && FieldText(m_shown->value(QStringLiteral("lokasi_sel")))
                           .compare(ui->txtLokasiSel->text().trimmed(), Qt::CaseInsensitive) == 0)
        return m_shown;
    return std::nullopt;
}

// Takes the base KavError, while the callers catch BayplanRefusal ahead of KavError; in the
// reverse order the general handler would take refusals too and this method would not be reached.
void frmDetilBayplan::refuse(const KavError& refusal, QLineEdit* box)
{
    ShowMBox(refusal.description(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
    // The box may be disabled for the kind now chosen, and a disabled box cannot take the focus.
    if (box->isEnabled())
        box->setFocus();
}

void frmDetilBayplan::refreshPort(QLineEdit* box)
{
    // A box that is neither of the first two is taken for txtPelkirim, so only the three port
    // boxes may be passed in.
    QLabel* label = box == ui->txtPelmuat ? ui->lblPelmuat : box == ui->txtPelbkr ? ui->lblPelbkr : ui->lblPelkirim;
    label->setText(GetLookupValue(QStringLiteral("Pelabuhan"), box->text()));
}

bool frmDetilBayplan::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box) {
        // A read-only box gets no picker, but its name is still refreshed when the focus leaves.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            !box->isReadOnly()) {
            // The chosen port's code goes into the box and its name beside
            // it; closed without a port, nothing is written.
            const std::optional<CariChoice> choice = ShowCariData(0, this);
            if (choice && !choice->code.isEmpty()) {
                // setText leaves the label alone, hence the refresh right after it.
                box->setText(choice->code);
                refreshPort(box);
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A code typed by hand is looked up only on leaving the box, not at each keystroke.
            refreshPort(box);
        }
    }
    // The event goes on to the base class and is not swallowed, so the box still does its own key
    // and focus handling.
    return QDialog::eventFilter(watched, event);
}
