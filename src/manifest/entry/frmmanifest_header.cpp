// The manifest entry window's header page: its fields, the groups and the side buttons.
#include "manifest/entry/frmmanifest.h"

#include <QScopeGuard>
#include "common/data/documentcodes.h"
#include "ui_frmmanifest.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "shell/editmode.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/sessioncarryover.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmman_hs_cld.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/entry/manifestsummarydialog.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/message/manifestresponseshow.h"
#include "manifest/print/frmmanifescetak.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestnew.h"
#include "manifest/record/manifestnotes.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include "common/dialogs/boundboxes.h"
#include "manifest/entry/frmmanifest_local.h"

// ---- Header page -------------------------------------------------------

void frmManifest::ShowFieldsHeader()
{
    // What is shown is stored, not typed.
    const auto forget = qScopeGuard([this] { forgetEdits(m_headerBoxes); });
    // Without a header row the controls keep what they show, but the guard above still runs, so
    // the header boxes count as unedited on this path too.
    if (!headerHasRow())
        return;
    // Clearing comes first because several steps below write only when the stored value is
    // present. Without it, a manifest that has no BC 1.1 number, for example, would go on showing
    // the number of the one before it.
    ClrTxtHeader();
    auto value = [this](const char* c) { return headerValue(QLatin1String(c)); };
    // Taken once, as both the agenda lookups and the log text of a failing step need it.
    const QString car = text(value("car"));
    // Every step stands alone: a value that cannot be shown leaves its
    // control as the clearing left it, and the error log keeps which value
    // of which manifest could not be shown, and why.
    auto step = [&car](const char* what, auto&& f) {
        // Kept as a lambda so that the text is put together only when a step fails.
        const auto where = [&] {
            return QStringLiteral("frmManifest header %1 of %2").arg(QLatin1String(what), car);
        };
        try {
            f();
        } catch (const KavError& e) {
            LogError(where(), e);
        } catch (const std::exception& e) {
            // Other standard exceptions are wrapped so that the log receives the same type from
            // either branch. Code 0 marks nothing more than that no KavError code came with them.
            LogError(where(), KavError(0, QString::fromLocal8Bit(e.what()), QStringLiteral("frmManifest")));
        }
    };
    step("agenda number", [&] {
        ui->txtNoaju->setText(ManifestDisplay::agendaNumber(car));
        ui->txtTgAju->setText(ManifestDisplay::agendaDate(car));
    });
    step("kdkpbc", [&] { setBox(ui->txtKdkpbc, value("kdkpbc")); });
    step("nobc10", [&] {
        setBox(ui->txt_bc10, value("nobc10"));
        // Remembers the number as the box shows it after loading. putBackBc10 later restores the
        // box from this copy, so it has to be taken after setBox.
        v_bc10 = ui->txt_bc10->text();
    });
    step("tgbc10", [&] {
        const QString d = bc10DateShown();
        if (!d.isEmpty())
            ui->txttglBC10->setText(d);
    });
    step("nobc11", [&] {
        if (!value("nobc11").isNull())
            ui->lblNobc11->setText(text(value("nobc11")));
    });
    // The date also decides how its caption looks. With a date, Label20 turns white on blue and
    // Shape2 appears; without one, both go back to the same plain look that ClrTxtHeader gives
    // them.
    step("tgbc11", [&] {
        const QString d = text(value("tgbc11")).trimmed();
        if (!d.isEmpty()) {
            ui->lblTgbc11->setText(ManifestDisplay::headerDateText(ToSystemDate(d), QStringLiteral("dd-MM-yyyy")));
            ui->Shape2->show();
            setLabelColours(ui->Label20, QColor(255, 255, 255), QColor(0, 0, 255));
        } else {
            setLabelColours(ui->Label20, QColor(31, 95, 190), QColor(247, 249, 253));
            ui->Shape2->hide();
            ui->lblTgbc11->clear();
        }
    });
    // The combo text is the stored code, a dash and the description looked up in list 05. A null
    // leaves only this step and keeps what ClrTxtHeader put in the combo, which for a single agent
    // can be that agent's own identity kind.
    step("idpguna", [&] {
        if (value("idpguna").isNull())
            return;
        const QString kind = text(value("idpguna"));
        ui->cboIdPguna->setEditText(kind + u'-' + GetUraian(QStringLiteral("05"), kind));
    });
    step("npwppguna", [&] { setBox(ui->txtNpwpPguna, value("npwppguna")); });
    step("namapguna", [&] { setBox(ui->txtNamaPguna, value("namapguna")); });
    step("almtpguna", [&] { setBox(ui->txtAlmtPguna, value("almtpguna")); });
    step("kodeagen", [&] { setBox(ui->txtKodeAgen, value("kodeagen")); });
    step("kdmoang", [&] {
        const QString t = ManifestDisplay::transportText(text(value("kdmoang")));
        if (!t.isEmpty())
            ui->cboKdmoang->setEditText(t);
    });
    step("jenis", [&] { ui->txtjenis->clear(); });
    step("nmangk novoy", [&] {
        setBox(ui->txtNmAngk, value("nmangk"));
        setBox(ui->txtNovoy, value("novoy"));
    });
    step("tgvoy", [&] { ui->txtTgvoy->setText(ManifestDisplay::headerDateText(value("tgvoy"), QStringLiteral("dd-MM-yyyy"))); });
    step("voyflag", [&] { setBox(ui->txtVoyFlag, value("voyflag")); });
    step("ports", [&] {
        setBox(ui->txtPelasal, value("pelmuat"));
        setBox(ui->txtPelbkr, value("pelbkr"));
        setBox(ui->txtPelnext, value("pelnext"));
        setBox(ui->txtPelakhir, value("pelakhir"));
    });
    // The mode names the column to read, so one box serves arrival and departure alike. The date
    // uses slashes here, while the voyage date above uses dashes.
    step("arrival or departure date", [&] {
        ui->txtTgTibaJalan->setText(
            ManifestDisplay::headerDateText(headerValue(m_mode.dateColumn()), QStringLiteral("dd/MM/yyyy")));
    });
    step("arrival or departure time", [&] { ui->txtJamTibaJalan->setText(ManifestDisplay::timeText(headerValue(m_mode.timeColumn()))); });
    // The descriptions are looked up from the text in the boxes, not from the row, so this step
    // must stay after the ones that fill the customs office, the flag and the ports.
    step("code descriptions", [&] {
        ui->lblDesKPBC->setText(describe(ui->txtKdkpbc->text(), "tblKPBC", "KdKpbc", "UrKdkpbc"));
        ui->lblPelasal->setText(describe(ui->txtPelasal->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblPelBkr->setText(describe(ui->txtPelbkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblVoyFlag->setText(describe(ui->txtVoyFlag->text(), "tblCountry", "KdCountry", "NmCountry"));
        ui->lblPelnext->setText(describe(ui->txtPelnext->text(), "tblPelabuhan", "KdPort", "NmPort"));
        ui->lblPelakhir->setText(describe(ui->txtPelakhir->text(), "tblPelabuhan", "KdPort", "NmPort"));
    });
    step("regkapal", [&] { NoRegis = text(value("regkapal")); });
    step("totals", [&] {
        ui->lblJmBL->setText(ManifestDisplay::total(value("hjmlbl"), QStringLiteral("#,###")));
        ui->lblJmlCont->setText(ManifestDisplay::total(value("hjmlcont"), QStringLiteral("###,###,###")));
        ui->lblJmlKemas->setText(ManifestDisplay::total(value("hjmlkemas"), QStringLiteral("###,###,###")));
        ui->lblBruto->setText(ManifestDisplay::total(value("hbruto"), QStringLiteral("###,###,###.###0")));
        ui->lblVolume->setText(ManifestDisplay::total(value("hvolume"), QStringLiteral("###,###,###.###0")));
    });
    // A null berth leaves the box empty, as ClrTxtHeader cleared it.
    step("kade", [&] {
        if (!value("kade").isNull())
            setBox(ui->txtKade, value("kade"));
    });
    // A group label is bold when its flag column in the header is true. Only the labels of the
    // current direction are set here, since ClrTxtHeader has already made those of both directions
    // plain.
    step("groups", [&] {
        for (const ManifestGroup& g : ManifestGroups::of(m_mode.direction))
            if (auto* label = findChild<QLabel*>(g.label))
                setBold(label, flagTrue(headerValue(g.flag)));
        // The nihil label is not a group and is shown or hidden instead of being made bold.
        if (auto* nihil = findChild<QLabel*>(ManifestGroups::nihilLabel(m_mode.direction)))
            nihil->setVisible(flagTrue(value("nihil")));
    });
    step("status", [&] { setStatusBox(value("status")); });
    // Must follow the status step, whose result it reads. It stands outside the steps, so a
    // failure in one of them does not keep the check button from being set.
    ui->cmdCek->setEnabled(statusWord() != QLatin1String("QUEUED"));
}

// ShowFieldsHeader and putBackBc10 both take the date from here, so a restored box reads exactly
// as it did after loading. A missing or blank stored date gives an empty string and is never
// passed on for conversion.
QString frmManifest::bc10DateShown() const
{
    const QString d = text(headerValue(QStringLiteral("tgbc10"))).trimmed();
    return d.isEmpty() ? QString() : ManifestDisplay::headerDateText(ToSystemDate(d), QStringLiteral("dd/MM/yyyy"));
}

void frmManifest::putBackBc10()
{
    // The number and the date its arrival row brought go back together to
    // what the header showed, as untouched boxes: the next save keeps both.
    ui->txt_bc10->setText(v_bc10);
    // Set even when the result is empty, unlike in ShowFieldsHeader: the box may hold a date that
    // was brought in, and a header without a date of its own must lose it again.
    ui->txttglBC10->setText(bc10DateShown());
    m_bc10DateBrought = false;
    ui->txttglBC10->setReadOnly(false);
    // The edit marks are cleared last, so that nothing the two setText calls above may count as an
    // edit remains.
    ClearBoxEdited(ui->txt_bc10);
    ClearBoxEdited(ui->txttglBC10);
}

void frmManifest::ClrTxtHeader()
{
    // Runs on leaving, after every box has been emptied or filled with agent data, so neither
    // counts as typed input.
    const auto forget = qScopeGuard([this] { forgetEdits(m_headerBoxes); });
    NoRegis.clear();
    m_bc10DateBrought = false;
    setLabelColours(ui->Label20, QColor(31, 95, 190), QColor(247, 249, 253));
    ui->Shape2->hide();
    for (QLineEdit* box : {ui->txtKdkpbc, ui->txtsts, ui->txt_bc10, ui->txttglBC10})
        box->clear();
    for (QLabel* label : {ui->lblDesKPBC, ui->lblNobc11, ui->lblTgbc11})
        label->clear();

    const QString agent = LoggedInAgent().trimmed();
    // A login for all agents gets an open, empty agent box and empty importer fields. Any other
    // login gets its own agent code in a locked box, with the identity fields filled from that
    // agent's record.
    if (agent == kAllAgents) {
        ui->txtKodeAgen->setReadOnly(false);
        ui->txtKodeAgen->clear();
        // This leaves a single space in the combo, not an empty text, so a test for "nothing
        // entered" has to trim first.
        ui->cboIdPguna->setEditText(QStringLiteral(" "));
        ui->txtNpwpPguna->clear();
        ui->txtNamaPguna->clear();
        ui->txtAlmtPguna->clear();
    } else {
        ui->txtKodeAgen->setReadOnly(true);
        ui->txtKodeAgen->setText(agent);
        // Looks up one column of the agent's record per call. No value and a failed lookup both
        // come back as an empty string, so one bad column does not keep the others from being
        // filled.
        auto data = [&agent](const char* keyword) {
            try {
                const std::optional<QVariant> value = ManifestQueries::agentColumn(agent, keyword);
                return value ? text(*value) : QString();
            } catch (const KavError& e) {
                // Showing the header never stops at its agent: the box stays empty.
                LogError(QStringLiteral("frmManifest: agent ") + QLatin1String(keyword), e);
                return QString();
            }
        };
        // An empty kind leaves the combo as it was, whereas the three boxes below are overwritten
        // even with an empty result.
        const QString kind = ManifestDisplay::identityKindText(data("kdnpwp"));
        if (!kind.isEmpty())
            ui->cboIdPguna->setEditText(kind);
        ui->txtNpwpPguna->setText(data("npwp"));
        ui->txtNamaPguna->setText(data("namaagen"));
        ui->txtAlmtPguna->setText(data("alamat"));
        // ShowFieldsHeader clears through this method too, so showing a stored manifest also asks
        // for the focus here when the login belongs to one agent.
        ui->cboIdPguna->setFocus();
    }

    for (QLineEdit* box : {ui->txtPelasal, ui->txtPelbkr, ui->txtPelnext, ui->txtPelakhir, ui->txtKade, ui->txtNmAngk,
                           ui->txtNovoy, ui->txtTgvoy, ui->txtVoyFlag, ui->txtTgTibaJalan, ui->txtJamTibaJalan})
        box->clear();
    for (QLabel* label : {ui->lblPelasal, ui->lblPelakhir, ui->lblPelnext, ui->lblPelBkr, ui->lblKade, ui->lblJmBL,
                          ui->lblJmlCont, ui->lblJmlKemas, ui->lblBruto, ui->lblVolume, ui->lblVoyFlag})
        label->clear();
    // Both directions are reset, not just the current one, so no bold label survives from a
    // manifest of the other direction.
    for (ManifestDirection d : {ManifestDirection::Inward, ManifestDirection::Outward})
        for (const ManifestGroup& g : ManifestGroups::of(d))
            if (auto* label = findChild<QLabel*>(g.label))
                setBold(label, false);
}

// ---- Groups -------------------------------------------------------------

void frmManifest::groupLabelClicked(const QString& labelName)
{
    // When CheckEdit returns true the click ends here, before the page, the labels or the chooser
    // have changed.
    if (CheckEdit())
        return;
    const QList<ManifestGroup>& groups = ManifestGroups::of(m_mode.direction);
    // The place in the group list doubles as the index in both combos further down. Combo1 and
    // cboKdGrup therefore have to list the groups in the same order as ManifestGroups::of for the
    // current direction.
    int position = -1;
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].label == labelName)
            position = i;
    if (position < 0)
        return;
    const ManifestGroup& g = groups[position];
    // Read before ToDetil runs, so the decision about the chooser rests on the state at the moment
    // of the click, whatever ToDetil does to the window.
    const bool haveManifest = headerHasRow();
    // Called even when there is no header row; only the underline and the chooser are skipped in
    // that case.
    ToDetil(g.key, g.toolTip);
    if (!haveManifest)
        return;
    if (!g.keepsUnderline)
        if (auto* label = findChild<QLabel*>(g.label))
            setUnderline(label, false);
    // The chooser shows the group that ToDetil has just opened.
    const QSignalBlocker b1(ui->Combo1);
    const QSignalBlocker b2(ui->cboKdGrup);
    // With the signals of both combos blocked, setting the index is not announced as a user's
    // choice, so the group is not opened a second time.
    ui->Combo1->setCurrentIndex(position);
    ui->cboKdGrup->setCurrentIndex(position);
}

void frmManifest::clearUnderline(QWidget* frame)
{
    // The search goes through all levels below the frame, so a label placed anywhere inside it
    // loses its underline, not only the group labels.
    for (QLabel* label : frame->findChildren<QLabel*>())
        setUnderline(label, false);
}

void frmManifest::groupLabelHover(QLabel* label)
{
    // Clearing the whole parent first means that at most one label in the frame is underlined, the
    // one under the mouse. The label must have a parent widget.
    clearUnderline(label->parentWidget());
    setUnderline(label, true);
}

void frmManifest::chooserChosen(int position)
{
    // The position is checked against cboKdGrup, the combo it is about to be applied to; -1, which
    // Qt uses for no selection, is ignored.
    if (position < 0 || position >= ui->cboKdGrup->count())
        return;
    {
        // The signal is blocked and the group opened by an explicit call below. It is thus opened
        // once for each choice, even when the index is already the current one, where Qt would
        // send no signal.
        const QSignalBlocker block(ui->cboKdGrup);
        ui->cboKdGrup->setCurrentIndex(position);
    }
    openGroupFromChooser();
}

void frmManifest::openGroupFromChooser()
{
    // The pos number and the detail boxes of the previous group are emptied before the new one is
    // opened, so they cannot remain beside its rows.
    ui->txtnopos->clear();
    ClrTxtDetilD();
    ui->picDetil->show();
    OpenDetil(currentGroup());
}

void frmManifest::transportChanged(const QString& t)
{
    // Gets its value in the two branches below; any other text, such as a half-typed one, returns
    // before it is read and leaves the captions as they are. The comparison is exact, so a change
    // to either combo text must be made here as well.
    bool air;
    if (t == QLatin1String("1 - Vessel"))
        air = false;
    else if (t == QLatin1String("2 - Air Craft"))
        air = true;
    else
        return;
    ui->Label7->setText(air ? QStringLiteral("Carrier Name") : QStringLiteral("Nama Kapal"));
    ui->Label8->setText(air ? QStringLiteral("No. Penerbangan") : QStringLiteral("No. Voyage"));
    // The berth belongs to ships only, so its caption, box and description disappear together for
    // aircraft. Their contents are not cleared.
    ui->Label33->setVisible(!air);
    ui->txtKade->setVisible(!air);
    ui->lblKade->setVisible(!air);
    ui->Label47->setText(air ? QStringLiteral("No./Tgl. AWB") : QStringLiteral("No./Tgl. BL"));
    ui->fraMaster->setTitle(air ? QStringLiteral("Informasi Master AWB") : QStringLiteral("Informasi Master BL"));
    ui->lblMasBl->setText(air ? QStringLiteral("No./Tgl. Master AWB") : QStringLiteral("No./Tgl. Master BL"));
}

void frmManifest::partialChanged(bool set, bool moveValues)
{
    // The partial frame and the ordinary package and container fields exclude each other: showing
    // one side hides the other.
    ui->fraPartial->setVisible(set);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtJmlKemas), static_cast<QWidget*>(ui->txtJnKemas),
                       static_cast<QWidget*>(ui->lblJnKemas), static_cast<QWidget*>(ui->txtJmlCont),
                       static_cast<QWidget*>(ui->lblEditCont), static_cast<QWidget*>(ui->Label42),
                       static_cast<QWidget*>(ui->Label43)})
        w->setVisible(!set);
    // With the package and container rows hidden, weight and volume each move up by 330 design
    // units: weight from 900 to 570, and volume from 1230 to 900, the place weight has just left.
    // Only the vertical position changes, and px turns the units into pixels.
    const int weightTop = px(set ? 570 : 900);
    const int volumeTop = px(set ? 900 : 1230);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtBruto), static_cast<QWidget*>(ui->Label44),
                       static_cast<QWidget*>(ui->Label31)})
        w->move(w->x(), weightTop);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVolume), static_cast<QWidget*>(ui->Label45),
                       static_cast<QWidget*>(ui->Label32)})
        w->move(w->x(), volumeTop);
    ui->Label44->setText(set ? QStringLiteral("Bruto Total :") : QStringLiteral("Bruto :"));
    ui->Label45->setText(set ? QStringLiteral("Volume Total :") : QStringLiteral("Volume :"));
    // Without moveValues only the layout follows the flag, and the contents of both sets of boxes
    // stay untouched.
    if (!moveValues)
        return;
    // The ordinary quantities become the partial totals and are then cleared, in that order, as
    // the copy reads the boxes being cleared. With 10 packages entered, txtPartialTot gets 10 and
    // txtJmlKemas ends empty.
    if (set) {
        // A blank package count does not overwrite a total already standing in the partial frame.
        // The container count below is copied in any case, blank or not.
        if (!ui->txtJmlKemas->text().trimmed().isEmpty()) {
            ui->txtPartialTot->setText(ui->txtJmlKemas->text());
            ui->txtPJnsKemas->setText(ui->txtJnKemas->text());
        }
        ui->txtPartialCTot->setText(ui->txtJmlCont->text());
        ui->txtJmlKemas->clear();
        ui->txtJnKemas->clear();
        ui->txtJmlCont->clear();
        setUnderline(ui->Label65, true);
    } else {
        // The way back: a total of 10 returns to txtJmlKemas together with its package kind, and
        // an empty total leaves both boxes alone.
        if (!ui->txtPartialTot->text().isEmpty()) {
            ui->txtJmlKemas->setText(ui->txtPartialTot->text());
            ui->txtJnKemas->setText(ui->txtPJnsKemas->text());
        }
        ui->txtJmlCont->setText(ui->txtPartialCTot->text());
        // All five partial boxes are emptied. The values in txtPartialG and txtPartialC have no
        // ordinary box to return to, so they are dropped here.
        for (QLineEdit* box : {ui->txtPartialG, ui->txtPartialC, ui->txtPartialCTot, ui->txtPartialTot, ui->txtPJnsKemas})
            box->clear();
    }
}

// ---- Side buttons -------------------------------------------------------

void frmManifest::showSummary()
{
    if (!headerHasRow()) {
        exclaim(QStringLiteral("Tidak ada data !"), AppTitle());
        return;
    }
    ShowManifestSummary(this, m_mode.tables.tblHeader, m_header->record());
}

void frmManifest::showNotes()
{
    try {
        const QVariant car = headerValue(QStringLiteral("car"));
        // A missing row is raised as an error so that it ends in the catch below, with the same
        // message as a failure while loading the notes.
        if (!headerHasRow())
            throw KavError::runtime(3021, QString(), QStringLiteral("frmManifest"));
        // A row without a car has nothing to find notes by. The clerk is told to create the
        // manifest first, and no window opens.
        if (car.isNull()) {
            info(QStringLiteral("Buat manifest terlebih dahulu !"));
            return;
        }
        // The header table is chosen from the window's caption, so changing the caption text can
        // change which notes are opened.
        frmManifest_memo memo(ManifestNotes::headerTableFor(windowTitle()), this);
        // The notes are the header's, found by its car as stored.
        memo.car_memo = car.toString();
        // Load needs car_memo, so the car has to be set before it. The window lives on the stack,
        // which is enough because ShowModal runs inside this block.
        memo.Load();
        memo.ShowModal();
    } catch (const KavError&) {
        info(QStringLiteral("E r r o r ! "), AppTitle());
    }
}

void frmManifest::printManifest()
{
    // Only an inward manifest on the header page, outside the pos split,
    // is printed from here; the window's mode says so, not its caption.
    if (m_mode.entry != ManifestEntryMode::Inward || IndexMan != 0 || !headerHasRow())
        return;
    // An unregistered print window ends the request silently, before the busy cursor is set, so
    // there is nothing to put back.
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(WindowNames::FrmManifesCetak))
        return;
    SetBusyCursor(true, this);
    // The open print window takes the new manifest; else the one loaded now.
    QWidget* print = registry.window(WindowNames::FrmManifesCetak);
    if (!print)
        print = registry.load(WindowNames::FrmManifesCetak);
    // The manifest and the way of opening are handed over before the window is shown below,
    // whether it was already open or has just been loaded.
    if (auto* cetak = qobject_cast<FrmManifesCetak*>(print)) {
        cetak->setCarCtk(headerValue(QStringLiteral("car")).toString());
        // An inward manifest, in the pos-range mode of the print window the
        // menu opened, while it is open ("Inward Manifes Pos Tertentu").
        const auto* menuPrint = dynamic_cast<const ManifestPrintDialog*>(registry.window(WindowNames::FrmCetakManifes));
        // The cast gives null when the menu's print window is not there or is of another type, so
        // the pointer is tested before it is used. In those cases, or when that window is hidden,
        // the pos range is off.
        cetak->openFor({ManifestDirection::Inward, menuPrint && menuPrint->isVisible() && menuPrint->opening().posRange});
    }
    registry.show(WindowNames::FrmManifesCetak, false);
    SetBusyCursor(false, this);
}

void frmManifest::showHsWindow()
{
    // The codes are kept under the pos on show: not while a new pos has no
    // key yet, nor while a header or pos is being changed.
    if (refuseWhileNewPos() || RefuseWhileEditing(holdsTypedInput()))
        return;
    // The null test has to come first. Standing before the first or after the last row counts as
    // having no pos, the same as having no detail rows at all.
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        info(QStringLiteral("No Detil "));
        return;
    }
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(WindowNames::frmman_hs_cld))
        return;
    // Loaded but not yet shown, so that the codes can be read first and a failure need not bring
    // up the window.
    QWidget* hs = registry.load(WindowNames::frmman_hs_cld);
    if (!hs)
        return;
    auto* codes = qobject_cast<frmman_hs_cld*>(hs);
    if (codes)
        codes->showCar(m_detail->text(QStringLiteral("car")).trimmed());
    // When the pos could not be read the window is closed without being shown, and m_posWindow is
    // left as it was. Otherwise the window is remembered there and then shown.
    if (codes && codes->posFailed()) {
        hs->close();
    } else {
        m_posWindow = hs;
        registry.showLoaded(hs);
    }
}

void frmManifest::showDocuments()
{
    if (refuseWhileNewPos())
        return;
    // The documents belong to a pos as well, so a current detail row is required. Unlike
    // showHsWindow, this does not refuse while a header or pos is being edited.
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        info(QStringLiteral("Isikan data detil dahulu"));
        return;
    }
    if (WindowRegistry::instance().isRegistered(WindowNames::frmDok))
        WindowRegistry::instance().show(WindowNames::frmDok, false);
}

void frmManifest::checkClicked()
{
    SetBusyCursor(true, this);
    // The status word is read once at the click. It chooses the action, appears in the question
    // and goes along with the resend, even if the status box changes in between.
    const QString word = ui->txtsts->text().toUpper();
    switch (ManifestCheckButton::actionFor(word)) {
    case ManifestCheckButton::Action::PrintResponse:
        PrintManifestResponse();
        break;
    case ManifestCheckButton::Action::ResendQuestion:
    {
        // The manifest and the word the question names are the ones resent:
        // the window may read its rows again while the question is open (a
        // notice) and stand on another manifest or show another word.
        const QString asked = headerHasRow() ? text(headerValue(QStringLiteral("car"))) : QString();
        // No hourglass while the question waits for the clerk.
        SetBusyCursor(false, this);
        // No is the default button, so pressing Enter does not resend. Any answer other than Yes
        // leaves with nothing changed.
        if (MsgBox(ManifestCheckButton::resendQuestion(word), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2, MsgTitle()) != MsgBoxResult::Yes)
            break;
        SetBusyCursor(true, this);
        // Tested after the answer, since editing may have begun while the question was open.
        if (blnAdd || blnEdit) {
            exclaim(ManifestCheckButton::editRefusal());
            break;
        }
        // No manifest was on show when the question was asked, so there is nothing to resend, and
        // it ends without a message.
        if (asked.isEmpty())
            break;
        // If the question was asked for one car and the window now shows another, or none, the
        // resend is refused, so an answer given for one manifest never acts on a different one.
        if (!headerHasRow() || text(headerValue(QStringLiteral("car"))) != asked) {
            SetBusyCursor(false, this);
            exclaim(ManifestCheckButton::otherManifestShownRefusal());
            break;
        }
        RunCekmanHeader(this, HeaderCheckRun::Resend, word);
        // The watch may be null. When there is one, it is told which car was resent, after the run
        // has returned.
        if (m_watch)
            m_watch->announce({asked});
        break;
    }
    case ManifestCheckButton::Action::Check:
        // While a header or pos is being changed the check only reports on
        // the stored manifest: the save decides its status.
        // A new header has nothing stored to report on.
        if (isNew)
            exclaim(ManifestCheckButton::editRefusal());
        else if (blnAdd || blnEdit)
            RunCekmanHeader(this, HeaderCheckRun::Report);
        else
            CekmanHeader(HeaderCheckRun::Shown);
        break;
    case ManifestCheckButton::Action::None:
        break;
    }
    // Each case leaves the switch through break, not return, so the normal cursor is restored here
    // whichever action was chosen.
    SetBusyCursor(false, this);
}

void frmManifest::PrintManifestResponse()
{
    ManifestResponseShow::PrintManifestResponse(text(headerValue(QStringLiteral("car"))));
}
