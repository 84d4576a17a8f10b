// The manifest entry window's pos page: the pos fields, the pos list and the pos rows.
#include "manifest/entry/frmmanifest.h"
#include "ui_frmmanifest.h"

#include "common/data/boundrow.h"

#include <QAction>
#include <QApplication>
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
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "shell/editmode.h"
#include "shell/windowregistry.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/laterbox.h"
#include "common/dialogs/shownchecks.h"
#include "common/data/documentevents.h"
#include "common/data/errorlog.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/lookups.h"
#include "common/data/sessioncarryover.h"
#include "common/windows/mdlreferences.h"
#include "common/dialogs/openwindow.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "common/text/vbformat.h"
#include "manifest/entry/frmcontainerv.h"
#include "manifest/entry/frmdok.h"
#include "manifest/entry/frmmanifest_memo.h"
#include "manifest/detail/headertotals.h"
#include "manifest/detail/manifestcheckbutton.h"
#include "manifest/entry/manifestcheckrun.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/message/manifestresponseshow.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestdelete.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestfields.h"
#include "common/text/typeddate.h"
#include "common/dialogs/boundboxes.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestnew.h"
#include "manifest/record/manifestnotes.h"
#include "manifest/record/manifestrows.h"
#include "manifest/record/manifeststatus.h"
#include "manifest/record/manifestsummary.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include "manifest/entry/frmmanifest_local.h"

namespace {
// A changed pos whose stored row moved since the page showed it.
QString PosMovedRefusal()
{
    return QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan (dinomori ulang, dipecah atau dihapus di "
                          "jendela lain); pos tidak disimpan.\nYang Anda ketik masih ada di layar: catat bila perlu, "
                          "tekan Batal, lalu pilih pos itu lagi dan ubah kembali.");
}

// A pos to delete whose stored row moved since the page showed it.
QString PosMovedDeleteRefusal()
{
    return QStringLiteral("Data Pos ini sudah berubah sejak ditampilkan (dinomori ulang, dipecah atau dihapus di "
                          "jendela lain); tidak ada yang dihapus.\nData Pos ditampilkan ulang: periksa lalu pilih "
                          "pos yang akan dihapus lagi.");
}
}

// ---- Detail page --------------------------------------------------------

void frmManifest::ToDetil(const QString& Judul, const QString& uraian)
{
    Q_UNUSED(uraian);
    if (RefuseHandOverWhileTyping(this, holdsTypedInput()))
        return;
    if (!headerHasRow()) {
        exclaim(QStringLiteral("Data Kosong"));
        return;
    }
    const QString mode = text(headerValue(QStringLiteral("kdmoang"))).trimmed();
    if (mode == QLatin1String("1") || mode == QLatin1String("3")) {
        ui->Label47->setText(QStringLiteral("No./Tgl. BL :"));
        ui->fraMaster->setTitle(QStringLiteral("Informasi Master BL"));
        ui->lblMasBl->setText(QStringLiteral("No./Tgl Master BL"));
    } else if (mode == QLatin1String("2")) {
        ui->Label47->setText(QStringLiteral("No./Tgl. AWB :"));
        ui->fraMaster->setTitle(QStringLiteral("Informasi Master AWB"));
        ui->lblMasBl->setText(QStringLiteral("No./Tgl Master AWB"));
    }
    showButton(EditingButton::LoadRksp, false);
    manif_hdr = false;
    SetBusyCursor(true, this);
    k_header = false;
    resize(px(11145), px(9050));

    ui->picManifest_0->hide();
    ui->picManifest_1->show();
    // The labels name what the page holds for the manifest shown: an
    // aircraft's pos page seen before leaves a ship's with its own labels.
    const bool aircraft = ui->cboKdmoang->currentText().startsWith(u'2');
    ui->lblMotherVessel->setText(aircraft ? QStringLiteral("Origin Kavrindolo") : QStringLiteral("Mother Vessel"));
    ui->lblBongkarMuat->setText(aircraft ? QStringLiteral("Destination") : QStringLiteral("Bongkar / Muat"));
    ui->picManifest_1->move(ui->picManifest_0->pos());
    ui->picDetil->show();

    // The group's own entry, also for a code stored in other letters (the
    // groups of the direction stand in the boxes in their order).
    const int known = m_mode.known ? ManifestGroups::position(Judul, m_mode.direction) : -1;
    const QString key = known >= 0 && known < ui->cboKdGrup->count() ? ui->cboKdGrup->itemText(known)
                                                                      : ManifestGroups::groupKey(Judul);
    {
        const QSignalBlocker block(ui->cboKdGrup);
        int i = ui->cboKdGrup->findText(key);
        if (i < 0) {
            ui->cboKdGrup->addItem(key);
            i = ui->cboKdGrup->count() - 1;
        }
        ui->cboKdGrup->setCurrentIndex(i);
        // The chooser beside the pos names the group opened, whoever opened
        // it (a label, the chooser, a list's choice): the container window
        // takes the empty-container group from it.
        const QSignalBlocker blockChooser(ui->Combo1);
        if (i < ui->Combo1->count())
            ui->Combo1->setCurrentIndex(i);
    }
    const bool documents = ManifestGroups::offersCustomsDocuments(key);
    ui->CmdDok->setVisible(documents);
    ui->CmdDok->setEnabled(documents);

    IndexMan = 1;
    OpenDetil(known >= 0 ? currentGroup() : Judul.left(3).trimmed());
    setCaptionWord(QStringLiteral("Header"), QStringLiteral("Detil"));
    SetBusyCursor(false, this);
}

void frmManifest::OpenDetil(const QString& kdgrup)
{
    m_detail = std::make_unique<Recordset>();
    m_posList->clear();
    try {
        const QString car = text(headerValue(QStringLiteral("car")));
        if (headerHasRow()) {
            // The group's rows by their keys, each row read when the page
            // shows it: a group of thousands of pos opens on its first.
            m_detail = ManifestQueries::groupRowsByKey(m_mode.tables, car, kdgrup);
            m_detail->setTable(m_mode.tables.tblDetil, ManifestRows::posKey());
            // The list beside it reads a page at a time, in the same order.
            const ListStatement list = ManifestRows::groupList(m_mode.tables, car, kdgrup);
            m_posList->setStatement(QString::fromLatin1(Database::kMainConnection), list.sql, list.binds, list.order,
                                    list.tieBreak);
        }
    } catch (const KavError& e) {
        // The page stays empty and locked, with no row to move to; the error
        // goes to the log.
        LogError(QStringLiteral("frmManifest.OpenDetil"), e);
    }
    m_top = m_detail.get();
    ShowFieldsDetil();
    ui->picDetil->show();
    LockDetil(true);
}

void frmManifest::ShowFieldsDetil() { ShowFieldsDetilD(); }

void frmManifest::ShowFieldsDetilD()
{
    // The documents window open over the pos follows the pos shown (it is
    // told last, once the page shows the row).
    const auto tellDocuments = qScopeGuard([] {
        if (auto* documents = FindOpenWindow<frmDok>())
            documents->entryWindowMoved();
    });
    // What is shown is stored, not typed: no typing rule acts on it.
    m_showingRow = true;
    const auto shown = qScopeGuard([this] {
        m_showingRow = false;
        forgetEdits(m_posBoxes);
    });
    ClrTxtDetilD();
    ClrTxtDokumen();
    m_shownPos.reset();
    ui->cboDokKode->addItems({QStringLiteral("PEB"), QStringLiteral("PKBE")});
    ui->Frame9->hide();
    ui->txtNoAjuD->setText(ui->txtNoaju->text());
    ui->txtTgAjuD->setText(ui->txtTgAju->text());
    Recordset* rs = m_detail.get();
    if (!rs || rs->BOF() || rs->EOF_()) {
        // No pos: the page is empty, its pos number too.
        ui->txtnopos->clear();
        ui->lvPos->clearSelection();
        return;
    }
    auto value = [rs](const char* column) {
        const QString c = QLatin1String(column);
        return rs->fieldIndex(c) < 0 ? QVariant() : rs->value(c);
    };
    auto date = [&value](const char* column) {
        return ManifestDisplay::headerDateText(value(column), QStringLiteral("dd/MM/yyyy"));
    };
    auto plain = [](const QVariant& v) { return v.isNull() ? QString() : CStr(v); };
    m_shownPos = ShownPos{value("rid"),
                          {text(headerValue(QStringLiteral("car"))), text(value("kdgrup")), text(value("nopos")),
                           text(value("subpos")), text(value("subsubpos"))},
                          text(value("nobl"))};
    const struct { QLineEdit* box; const char* column; } boxes[] = {
        {ui->txtnopos, "nopos"},         {ui->txtsubpos, "subpos"},         {ui->txtsubsubpos, "subsubpos"},
        {ui->txtNoBL, "nobl"},           {ui->txtKpbcMuat, "kpbcmuat"},     {ui->txtKpbcBkr, "kpbcbkr"},
        {ui->txtdPelMuat, "dpelmuat"},   {ui->txtdPelBkr, "dpelbkr"},       {ui->txtJnKemas, "jnkemas"},
        {ui->txt_moher_vsl, "mothervessel"}, {ui->txtNoMasBl, "mnobl"},     {ui->txtMJnsKemas, "mjnskemas"},
        {ui->txtNoDokAsal, "nodokasal"},
    };
    for (const auto& b : boxes) {
        try {
            // The B/L number shows without the blanks around it.
            const QString stored = text(value(b.column));
            b.box->setText(b.box == ui->txtNoBL ? stored.trimmed() : stored);
        } catch (const KavError& e) {
            // A column the row lacks leaves its box as the clearing left it.
            LogError(QStringLiteral("frmManifest.ShowFieldsDetilD ") + QLatin1String(b.column), e);
        }
    }
    // The parties' names and addresses, with their line breaks.
    const struct { QPlainTextEdit* box; const char* column; } parties[] = {
        {ui->txtNmShipper, "nmshipper"}, {ui->txtAlShipper, "alshipper"}, {ui->txtNmConsg, "nmconsg"},
        {ui->txtAlConsg, "alconsg"},     {ui->txtNmNotify, "nmnotify"},   {ui->txtAlNotify, "alnotify"},
    };
    for (const auto& p : parties) {
        try {
            p.box->setPlainText(text(value(p.column)));
        } catch (const KavError& e) {
            // The box stays empty and the rest of the pos is shown; the error
            // goes to the log, not to a box, because the page is shown again
            // on every activation and a box would come back with each one.
            LogError(QStringLiteral("frmManifest.ShowFieldsDetilD ") + QLatin1String(p.column), e);
        }
    }
    // An outward pos keeps its origin document in the hidden boxes the save
    // reads back, under the document caption; an inward one has no document.
    const bool outward = !m_mode.inward();
    ui->txtNoDokAsal->setText(ui->txtNoDokAsal->text().trimmed());
    ui->txtNoDokAsal->hide();
    ui->txtTglDokAsal->hide();
    ui->lblPEB->setVisible(outward);
    if (!outward)
        ui->Frame9->hide();
    try {
        const QString mtgbl = text(value("mtgbl")).trimmed();
        ui->txt_tgBl->setText(date("tgbl"));
        ui->txttgMasBl->setText(mtgbl.isEmpty() ? QString() : date("mtgbl"));
        ui->txtTglDokAsal->setText(date("tgdokasal"));
        // The goods description: the whole in the rich text box, and its
        // first two 120-character pieces in the two boxes behind it.
        const QString urbrg = text(value("urbrg"));
        ui->txtUrBrg1->setText(urbrg.left(120));
        ui->txtUrBrg2->setText(urbrg.mid(120, 120).trimmed());
        ui->txtUrBrg_mm->setPlainText(urbrg.trimmed());
        ui->txtMerkKemas->setPlainText(text(value("merkkemas")).trimmed());
        ui->txtBruto->setText(Format(value("bruto"), QStringLiteral("##,###,###.###0")));
        ui->txtVolume->setText(Format(value("volume"), QStringLiteral("##,###,###.###0")));
        ui->txtMJmlKemas->setText(plain(value("mjmlkemas")));
        ui->txtMJmlCont->setText(plain(value("mjmlcont")));
        {
            const QSignalBlocker block(ui->chkConsole);
            ui->chkConsole->setChecked(text(value("console")).trimmed() == QLatin1String("C"));
        }
        pos_dlt = text(value("nopos"));
        const bool partial = text(value("except")).trimmed() == QLatin1String("E");
        {
            const QSignalBlocker block(ui->chkExcept);
            ui->chkExcept->setChecked(partial);
        }
        partialChanged(partial, false);
        if (partial) {
            ui->txtJmlKemas->clear();
            ui->txtJnKemas->clear();
            ui->txtJmlCont->clear();
            ui->txtPartialTot->setText(plain(value("jmlkemas")));
            ui->txtPartialCTot->setText(plain(value("jmlcont")));
        } else {
            ui->txtJmlKemas->setText(Format(value("jmlkemas"), QStringLiteral("##,###,##0")));
            ui->txtJmlCont->setText(Format(value("jmlcont"), QStringLiteral("##,###,##0")));
            ui->txtPartialTot->clear();
            ui->txtPartialCTot->clear();
        }
        // The partial boxes are filled for every row, shown or not.
        const QString carried = plain(value("pjmlkemas")).trimmed();
        ui->txtPartialG->setText(carried.isEmpty() ? QStringLiteral("0") : carried);
        ui->txtPJnsKemas->setText(text(value("pjnskemas")));
        ui->txtPartialC->setText(plain(value("pjmlcont")));
        // The master B/L frame shows only for a pos that has a master B/L
        // number; its date box only when the date is stored as well.
        const bool master = !text(value("mnobl")).trimmed().isEmpty();
        ui->txtNoMasBl->setEnabled(master);
        ui->fraMaster->setVisible(master);
        ui->txttgMasBl->setVisible(!mtgbl.isEmpty() && !ui->txtNoMasBl->isHidden());
    } catch (const KavError& e) {
        // Showing a pos never stops: what could not be read stays as cleared.
        LogError(QStringLiteral("frmManifest.ShowFieldsDetilD"), e);
    }
    ui->lblKpbcMuat->setText(describe(ui->txtKpbcMuat->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lblKpbcBkr->setText(describe(ui->txtKpbcBkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lbldPelMuat->setText(describe(ui->txtdPelMuat->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lbldPelBkr->setText(describe(ui->txtdPelBkr->text(), "tblPelabuhan", "KdPort", "NmPort"));
    ui->lblJnKemas->setText(describe(ui->txtJnKemas->text(), "tblKemasan1", "kdedi", "uredi"));
    ShowOrNotSubPos();
    selectPosListRow();
}

void frmManifest::selectPosListRow()
{
    if (!m_detail || m_detail->BOF() || m_detail->EOF_())
        return;
    const int row = m_detail->AbsolutePosition();
    if (m_posList->fetchTo(row)) {
        const QModelIndex index = m_posList->index(row, 0);
        ui->lvPos->setCurrentIndex(index);
        ui->lvPos->scrollTo(index);
    }
}

void frmManifest::posListClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_detail)
        return;
    // A row is chosen from the list only while nothing is being entered.
    if (CheckEdit()) {
        selectPosListRow();
        return;
    }
    m_detail->setAbsolutePosition(index.row());
    ShowFieldsDetilD();
}

void frmManifest::ShowOrNotSubPos()
{
    const bool sub = Val(ui->txtsubpos->text()) != 0;
    ui->txtsubpos->setVisible(sub);
    ui->lblsubpos->setVisible(sub);
    const bool subsub = Val(ui->txtsubsubpos->text()) != 0;
    ui->txtsubsubpos->setVisible(subsub);
    ui->lblsubsubpos->setVisible(subsub);
}

void frmManifest::ClrTxtDetil() { ClrTxtDetilD(); }

void frmManifest::ClrTxtDetilD()
{
    const auto forget = qScopeGuard([this] { forgetEdits(m_posBoxes); });
    for (QLineEdit* box :
         {ui->txtsubpos, ui->txtsubsubpos, ui->txtNoBL, ui->txt_tgBl, ui->txtKpbcMuat, ui->txtKpbcBkr, ui->txtdPelMuat,
          ui->txtdPelBkr, ui->txtUrBrg1, ui->txtUrBrg2, ui->txtJmlKemas, ui->txtJnKemas, ui->txtJmlCont,
          ui->txt_moher_vsl, ui->txtBruto, ui->txtVolume, ui->txtDokNo, ui->txtDokTg, ui->txtDokKpbc, ui->txtNoDokAsal,
          ui->txtTglDokAsal, ui->txtPartialG, ui->txtPartialC, ui->txtPJnsKemas, ui->txtPartialTot, ui->txtPartialCTot,
          ui->txtMJmlKemas, ui->txtMJnsKemas, ui->txtMJmlCont, ui->txtNoMasBl, ui->txttgMasBl})
        box->clear();
    for (QLabel* label : {ui->lblKpbcMuat, ui->lblKpbcBkr, ui->lbldPelMuat, ui->lbldPelBkr, ui->lblJnKemas})
        label->clear();
    for (QPlainTextEdit* party : {ui->txtNmShipper, ui->txtAlShipper, ui->txtNmConsg, ui->txtAlConsg, ui->txtNmNotify,
                                  ui->txtAlNotify})
        party->clear();
    ui->txtUrBrg_mm->clear();
    ui->txtMerkKemas->clear();
    ui->cboDokKode->clear();
    ui->cboDokKode->addItems({QStringLiteral("PKBE"), QStringLiteral("PEB")});
    ui->cboDokKode->setCurrentIndex(-1);
    {
        const QSignalBlocker block(ui->chkConsole);
        ui->chkConsole->setChecked(false);
    }
    {
        const QSignalBlocker block(ui->chkExcept);
        ui->chkExcept->setChecked(false);
    }
    partialChanged(false, false);
}

void frmManifest::ClrTxtDokumen()
{
    ui->cboDokKode->clear();
    ui->txtDokNo->clear();
    ui->txtDokTg->clear();
    ui->txtDokKpbc->clear();
    ui->lblDokKpbc->clear();
}

void frmManifest::cmdGoToHeaderr_Click()
{
    showButton(EditingButton::LoadRksp, true);
    if (RefuseWhileEditing(blnAdd || blnEdit)) {
        SetBusyCursor(false, this);
        return;
    }
    manif_hdr = true;
    ui->txtnopos->clear();
    SetBusyCursor(true, this);
    // Back at the size the window opened with, which holds the header page
    // whole (a narrower one cut the frames' right borders).
    resize(px(10300), px(8700));
    ui->picManifest_0->show();
    ui->picManifest_1->hide();
    ui->picManifest_0->move(ui->picManifest_1->pos());
    m_posList->clear();
    m_top = m_header.get();
    m_detail.reset();
    IndexMan = 0;
    setCaptionWord(QStringLiteral("Detil"), QStringLiteral("Header"));
    const QString word = statusWord();
    if (ui->chk_cek->isChecked() && (word == QLatin1String("READY") || word == QLatin1String("EDIT")))
        CekmanHeader(HeaderCheckRun::Shown);
    ShowFieldsHeader();
    k_header = true;
    const QString after = statusWord();
    if (!ui->chk_cek->isChecked() && (after == QLatin1String("BC 1.1") || after == QLatin1String("REJECT")))
        info(QStringLiteral("Auto Cek Non-Aktif,Lakukan pengecekan data dengan menekan button CEK"));
    SetBusyCursor(false, this);
}

bool frmManifest::refuseHandOver()
{
    return RefuseHandOverWhileTyping(this, holdsTypedInput() || IsOpenWindow(m_posWindow));
}

void frmManifest::get_car()
{
    if (refuseHandOver()) {
        car_find.clear();
        return;
    }
    if (m_top) {
        m_top->MoveFirst();
        m_top->FindValue(QStringLiteral("car"), car_find, true);
    }
    ShowFieldsHeader();
    car_find.clear();
}

void frmManifest::showManifest(const QString& car)
{
    if (refuseHandOver())
        return;
    if (m_top)
        m_top->MoveFirst();
    car_find = car;
    get_car();
}

bool frmManifest::refuseChoice(bool inwardList, const QString& car)
{
    if (refuseHandOver())
        return true;
    if (inwardList != inward()) {
        exclaim(QStringLiteral("Jendela Manifest sedang terbuka untuk %1.\nTutup jendela itu dahulu, lalu pilih lagi "
                               "dari daftar.")
                    .arg(inward() ? QStringLiteral("Inward Manifest") : QStringLiteral("Outward Manifest")));
        return true;
    }
    // The headers again: a manifest stored since the window opened is found,
    // one deleted since is not.
    const QString back = headerHasRow() ? text(headerValue(QStringLiteral("car"))) : QString();
    try {
        m_header->Requery();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return true;
    }
    if (!m_header->FindValue(QStringLiteral("car"), car, true)) {
        if (!back.isEmpty())
            m_header->FindValue(QStringLiteral("car"), back, true);
        exclaim(QStringLiteral("Manifest yang dipilih tidak ada lagi (mungkin sudah dihapus).\nMuat ulang daftar, lalu "
                               "pilih lagi."));
        return true;
    }
    if (!back.isEmpty())
        m_header->FindValue(QStringLiteral("car"), back, true);
    return false;
}

bool frmManifest::showChosenManifest(bool inwardList, const QString& car)
{
    if (refuseChoice(inwardList, car))
        return false;
    // The choice is shown on the header page: from the pos page the window
    // goes back to it first.
    if (IndexMan != 0)
        cmdGoToHeaderr_Click();
    m_top = m_header.get();
    m_header->FindValue(QStringLiteral("car"), car, true);
    ShowFieldsHeader();
    return true;
}

bool frmManifest::showChosenPos(bool inwardList, const ManifestPosKey& pos, const QString& nobl, const QVariant& rowId)
{
    if (refuseChoice(inwardList, pos.car))
        return false;
    std::optional<QVariant> rid;
    try {
        rid = ManifestQueries::posRowOfBl(m_mode.tables, pos, nobl, rowId);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return false;
    }
    if (!rid) {
        exclaim(QStringLiteral("Pos yang dipilih tidak ada lagi pada manifest ini (mungkin sudah dihapus, dipecah atau "
                               "dinomori ulang).\nMuat ulang daftar, lalu pilih lagi."));
        return false;
    }
    showChosenManifest(inwardList, pos.car);
    ToDetil(pos.kdgrup.trimmed(), QString());
    if (!m_detail || !m_detail->FindValue(QStringLiteral("rid"), *rid, true)) {
        // Gone between the look and the page's reading: the page says so
        // rather than stand on another pos.
        exclaim(QStringLiteral("Pos yang dipilih tidak ada lagi pada manifest ini (mungkin sudah dihapus, dipecah atau "
                               "dinomori ulang).\nMuat ulang daftar, lalu pilih lagi."));
        if (m_detail)
            m_detail->MoveFirst();
    }
    ShowFieldsDetilD();
    return true;
}

QString frmManifest::btk_month(const QString& str) const { return ManifestDisplay::btk_month(str); }

int frmManifest::NumericOnly(int KeyAscii) const
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return KeyAscii;
    return 0;
}

// ---- Pos rows -------------------------------------------------------------

ManifestPosKey frmManifest::shownPosKey() const
{
    if (!m_shownPos || !m_detail || m_detail->BOF() || m_detail->EOF_())
        return {};
    return m_shownPos->key;
}

void frmManifest::rereadHeader()
{
    if (!m_header || !headerHasRow())
        return;
    const QString car = text(headerValue(QStringLiteral("car")));
    try {
        m_header->Requery();
        m_header->FindValue(QStringLiteral("car"), car, true);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The header page's status box follows the stored status (a pos write
    // takes READY back to EDIT, an answer may have arrived): the pos page's
    // actions ask it too. Not while the header itself is being changed: its
    // save compares the stored status with the word shown when the change
    // began.
    if (!(IndexMan == 0 && holdsTypedInput()) && headerHasRow())
        setStatusBox(headerValue(QStringLiteral("status")));
}

void frmManifest::showGroupRow(const ManifestPosKey& key, int fallbackPosition, const QVariant& rowId)
{
    OpenDetil(currentGroup());
    if (!m_detail || m_detail->isEmpty())
        return;
    // The row is found by its own key when the caller holds it (of two rows
    // alike in the pos key, the one acted on), else by its pos key, without
    // reading the rows before it.
    bool found = rowId.isValid() && !rowId.isNull() && m_detail->FindValue(QStringLiteral("rid"), rowId, true);
    if (!found && !key.nopos.isEmpty()) {
        try {
            ManifestPosKey k = key;
            k.car = text(headerValue(QStringLiteral("car")));
            k.kdgrup = currentGroup();
            const std::optional<QVariant> rid = ManifestQueries::groupRowId(m_mode.tables, k);
            found = rid && m_detail->FindValue(QStringLiteral("rid"), *rid, true);
        } catch (const KavError& e) {
            // Not found by its keys: the fallback position below stands in.
            LogError(QStringLiteral("frmManifest.showGroupRow"), e);
        }
    }
    if (!found) {
        if (fallbackPosition < 0) {
            m_detail->MoveFirst();
            m_detail->MovePrevious();
        } else {
            m_detail->setAbsolutePosition(std::min(fallbackPosition, m_detail->RecordCount() - 1));
        }
    }
    ShowFieldsDetilD();
}

bool frmManifest::SaveformDetil()
{
    if (ui->picDetil->isHidden())
        return false;
    return SavePos();
}

bool frmManifest::SavePos()
{
    if (!headerHasRow())
        return false;
    // A date typed that names no day is not stored: a click on "Simpan"
    // leaves its box after the message and would store it as typed.
    for (QLineEdit* box : {ui->txt_tgBl, ui->txttgMasBl, ui->txtTglDokAsal, ui->txtDokTg}) {
        bool day = false;
        if (BoxEdited(box) && !box->text().trimmed().isEmpty())
            ManifestSave::storedDate(box->text(), &day);
        if (!BoxEdited(box) || box->text().trimmed().isEmpty() || day)
            continue;
        QString typed = TypedDateEditText(box->text());
        info(ManifestFields::eightDigitDate(typed) == TypedDateCheck::NotInCalendar ? TypedDateNotInCalendarMessage()
                                                                                  : TypedDateWronglyWrittenMessage());
        if (box->isVisible() && !box->isReadOnly())
            box->setFocus();
        return false;
    }
    PosEntry e;
    e.mothervessel = ui->txt_moher_vsl->text();
    e.nobl = ui->txtNoBL->text();
    e.tgbl = ui->txt_tgBl->text();
    // The document boxes are emptied whenever a pos is shown; a pos read
    // from the table keeps its origin document from the hidden boxes, so a
    // change of the B/L does not wipe it.
    e.nodokasal = ui->txtDokNo->text().trimmed().isEmpty() ? ui->txtNoDokAsal->text() : ui->txtDokNo->text();
    e.tgdokasal = ui->txtDokTg->text().trimmed().isEmpty() ? ui->txtTglDokAsal->text() : ui->txtDokTg->text();
    e.dpelmuat = ui->txtdPelMuat->text();
    e.kpbcbkr = ui->txtKpbcBkr->text();
    e.kpbcmuat = ui->txtKpbcMuat->text();
    e.dpelbkr = ui->txtdPelBkr->text();
    e.nmshipper = ui->txtNmShipper->toPlainText();
    e.alshipper = ui->txtAlShipper->toPlainText();
    e.nmconsg = ui->txtNmConsg->toPlainText();
    e.alconsg = ui->txtAlConsg->toPlainText();
    e.nmnotify = ui->txtNmNotify->toPlainText();
    e.alnotify = ui->txtAlNotify->toPlainText();
    e.urbrg = ui->txtUrBrg_mm->toPlainText();
    e.merkkemas = ui->txtMerkKemas->toPlainText();
    e.console = ui->chkConsole->isChecked();
    e.partial = ui->chkExcept->isChecked();
    e.partialG = ui->txtPartialG->text();
    e.partialC = ui->txtPartialC->text();
    e.pjnskemas = ui->txtPJnsKemas->text();
    e.partialTot = ui->txtPartialTot->text();
    e.partialCTot = ui->txtPartialCTot->text();
    e.mjmlcont = ui->txtMJmlCont->text();
    e.mjmlkemas = ui->txtMJmlKemas->text();
    e.mjnskemas = ui->txtMJnsKemas->text();
    e.mnobl = ui->txtNoMasBl->text();
    e.mtgbl = ui->txttgMasBl->text();
    e.jmlkemas = ui->txtJmlKemas->text();
    e.jmlcont = ui->txtJmlCont->text();
    e.jnkemas = ui->txtJnKemas->text();
    e.bruto = ui->txtBruto->text();
    e.volume = ui->txtVolume->text();

    ManifestPos::SaveRequest r;
    r.direction = m_mode.direction;
    r.adding = blnAdd;
    r.today = QDate::currentDate();
    if (blnAdd) {
        r.key = {text(headerValue(QStringLiteral("car"))), currentGroup(), ui->txtnopos->text().trimmed(),
                 ui->txtsubpos->text().trimmed(), ui->txtsubsubpos->text().trimmed()};
    } else {
        r.key = shownPosKey();
        if (r.key.nopos.isEmpty()) {
            info(QStringLiteral("Tidak ada data Pos Manifest"), AppTitle());
            return false;
        }
        r.rowId = m_shownPos->rid;
    }
    r.columns = ManifestPos::columns(e, m_mode.direction, r.today);
    QSet<QString> edited = editedColumns(m_posBoxes);
    // The codes the clerk typed are looked up again as the pos is stored; on
    // a partial pos the package code written is the partial frame's box.
    r.typed = edited;
    if (e.partial) {
        r.typed.remove(QStringLiteral("jnkemas"));
        if (edited.contains(QStringLiteral("pjnskemas")))
            r.typed << QStringLiteral("jnkemas");
    }
    // The partial tick moves the counts and the package code between
    // their boxes, and clearing it empties the carried counts.
    if (edited.contains(QStringLiteral("except")))
        edited += {QStringLiteral("jmlkemas"), QStringLiteral("jmlcont"), QStringLiteral("jnkemas"),
                   QStringLiteral("pjnskemas"), QStringLiteral("pjmlkemas"), QStringLiteral("pjmlcont")};
    // On a partial pos the partial frame's package code is the pos's
    // package code as well.
    if (e.partial && edited.contains(QStringLiteral("pjnskemas")))
        edited << QStringLiteral("jnkemas");
    if (!r.adding) {
        // A change writes the columns whose boxes the clerk edited; every
        // other column keeps its stored value exactly.
        for (auto it = r.columns.begin(); it != r.columns.end();)
            it = edited.contains(it.key()) ? std::next(it) : r.columns.erase(it);
        // Nothing edited: nothing is written to the row (nor copied to the
        // history); the save still counts the pos in the header.
    }
    r.user = LoggedInAgent();
    // A refusal is decided in the save's transaction, which holds the write
    // lock from its start, and shown once it has ended: no other copy of the
    // program waits for the lock while the clerk reads it.
    LaterBox refused;
    refused.icon = MsgBoxFlag::Exclamation;
    try {
        // A changed pos is written only while its stored row is the one the
        // page shows: an upload split or a deletion elsewhere can have moved
        // another B/L under its number since.
        Transaction tx;
        if (!r.adding && !ManifestQueries::posRowStillShown(m_mode.tables, m_shownPos->rid, r.key, m_shownPos->nobl)) {
            refused.text = PosMovedRefusal();
        } else {
            // A box typed over replaces what the page showed, never what
            // another program stored since (nor a row stored anew under the
            // pos's number).
            if (!r.adding) {
                QVariantMap shown;
                if (Recordset* rs = m_detail.get(); rs && !rs->BOF() && !rs->EOF_())
                    for (auto it = r.columns.cbegin(); it != r.columns.cend(); ++it)
                        if (rs->fieldIndex(it.key()) >= 0)  // quoted: "except" is a word of SQL
                            shown.insert(QStringLiteral("\"%1\"").arg(it.key()), rs->value(it.key()));
                if (const BoundRowResult result = CheckBoundRow(
                        {m_mode.tables.tblDetil, QStringLiteral("id = ?"), {m_shownPos->rid}, shown, {}}, Database::main());
                    result != BoundRowResult::Written)
                    refused.text = BoundRowRefusal(result);
            }
            if (!refused && r.adding && r.key.subpos.isEmpty() && r.key.subsubpos.isEmpty()) {
                // The number proposed at "Baru" is given again as the pos is
                // stored: a pos added or deleted meanwhile in another window has
                // moved the group's next number (taken, or leaving a gap).
                const ManifestPos::NextNumber next = ManifestPos::GetNextNoPos(m_mode.tables, r.key.car, r.key.kdgrup);
                if (!next.refusal.isEmpty())
                    refused.text = next.refusal;
                else
                    r.key.nopos = next.number;
            }
            if (!refused)
                refused.text = ManifestPos::SavePos(r);
            if (!refused)
                tx.commit();
        }
    } catch (const KavError& e) {
        // Nothing was written; the page keeps what was typed.
        ShowErrorMessage(e);
        return false;
    }
    if (refused) {
        refused.show();
        return false;
    }
    blnSaveBatal = false;
    if (m_watch)
        m_watch->announce({r.key.car});
    // The dates are shown as they were stored.
    ui->txt_tgBl->setText(r.columns.value(QStringLiteral("tgbl")).toString());
    rereadHeader();
    showGroupRow(r.key, 0, r.rowId);
    return true;
}

void frmManifest::GetNextNoPos()
{
    ui->txtnopos->clear();
    if (!headerHasRow())
        return;
    try {
        const ManifestPos::NextNumber next =
            ManifestPos::GetNextNoPos(m_mode.tables, text(headerValue(QStringLiteral("car"))), currentGroup());
        if (!next.refusal.isEmpty())
            exclaim(next.refusal);
        ui->txtnopos->setText(next.number);
    } catch (const KavError& e) {
        // No number is proposed; the save refuses a pos without one.
        ShowErrorMessage(e);
    }
}

void frmManifest::DelPos(const QVariant& asked)
{
    // The pos asked about is the one deleted: the page may read its rows
    // again while the question is open (a notice) and show another pos, or
    // none. Nothing is deleted then, and the toolbar's move comes back to
    // the row the page shows.
    const QVariantList askedPos = asked.toList();
    // The rows that go with the pos are compared by the delete itself.
    constexpr int kShown = 8;
    if (const QVariantList now = rowAskedToDelete().toList().mid(0, kShown); now != askedPos.mid(0, kShown)) {
        // The same pos row, key and B/L, shown with other contents: changed
        // elsewhere, said as a change; otherwise it moved.
        if (now.size() == kShown && askedPos.size() >= kShown && now.mid(0, kShown - 1) == askedPos.mid(0, kShown - 1))
            info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
        else
            exclaim(PosMovedDeleteRefusal());
        if (m_detail && !m_detail->BOF() && !m_detail->EOF_())
            m_detail->MovePrevious();
        return;
    }
    const ManifestPosKey key = shownPosKey();
    if (key.nopos.isEmpty() && key.car.isEmpty())
        return;
    // The hourglass over the whole screen while the pos, what hangs on it
    // and the renumbering go; it goes back also when the deletion fails.
    struct Hourglass
    {
        Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Hourglass() { release(); }
        void release()
        {
            if (std::exchange(on, false))
                QApplication::restoreOverrideCursor();
        }
        bool on = true;
    } hourglass;
    const int position = m_detail->AbsolutePosition();
    const QVariant rowId = m_shownPos->rid;
    // The pos is deleted only while its stored row is the one the page
    // shows: a deletion or an upload split elsewhere can have moved another
    // B/L under its number since (then nothing is deleted).
    bool moved = false;
    bool changed = false;
    ManifestPos::DeleteResult result = ManifestPos::DeleteResult::Missing;
    {
        Transaction tx;
        moved = !ManifestQueries::posRowStillShown(m_mode.tables, m_shownPos->rid, key, m_shownPos->nobl);
        // Every column as the question showed it: a pos another copy of the
        // program changed, or deleted and stored anew alike, meanwhile stays.
        changed = !moved
            && CheckBoundRow({m_mode.tables.tblDetil, QStringLiteral("id = ?"), {rowId}, askedPos.value(7).toMap(), {}},
                             Database::main())
                   != BoundRowResult::Written;
        if (!moved && !changed)
            result = ManifestPos::DelPos(m_mode.tables, key, rowId,
                                         askedPos.size() > kShown ? std::optional<QString>(askedPos.at(kShown).toString())
                                                                  : std::nullopt);
        tx.commit();
    }
    changed = changed || result == ManifestPos::DeleteResult::ChangedElsewhere;
    if (m_watch && result == ManifestPos::DeleteResult::Deleted)
        m_watch->announce({key.car});
    rereadHeader();
    if (result == ManifestPos::DeleteResult::Deleted) {
        // The toolbar moves on to the next row: the one now in the deleted
        // row's place.
        showGroupRow({}, position - 1);
        if (m_detail && m_detail->RecordCount() == 0)
            ui->txtnopos->clear();
        return;
    }
    // Kept (answered or queued since it was shown, or already gone): the
    // toolbar's move must come back to the same row.
    hourglass.release();
    if (moved)
        exclaim(PosMovedDeleteRefusal());
    else if (changed)
        info(BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere));
    else
        info(result == ManifestPos::DeleteResult::AtGateway
                 ? ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Dihapus"))
                 : QStringLiteral("Data Tidak Bisa Dihapus"));
    showGroupRow(key, -1, rowId);
    if (m_detail && !m_detail->BOF() && !m_detail->EOF_())
        m_detail->MovePrevious();
}

void frmManifest::SumHeaderTotals()
{
    if (!headerHasRow())
        return;
    try {
        const HeaderTotalsValues v =
            HeaderTotals::SumHeaderTotals(m_mode.tables, text(headerValue(QStringLiteral("car"))));
        if (v.posRows == 0)
            ui->txtnopos->clear();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    rereadHeader();
}

bool frmManifest::refuseWhileNewPos()
{
    if (!newPosOnShow())
        return false;
    exclaim(newPosRefusal());
    return true;
}

void frmManifest::openContainerWindow()
{
    if (refuseWhileNewPos())
        return;
    if (!m_detail || m_detail->BOF() || m_detail->EOF_()) {
        MsgBox(QStringLiteral("Tidak ada data Pos Manifest"), MsgBoxFlag::OKOnly, AppTitle());
        return;
    }
    SetBusyCursor(true, this);
    ContainerWindowContext ctx;
    ctx.tables = m_mode.tables;
    ctx.pos = shownPosKey();
    ctx.posBl = m_shownPos ? m_shownPos->nobl : QString();
    ctx.posRowId = m_shownPos ? m_shownPos->rid : QVariant();
    ctx.kdmoang = text(headerValue(QStringLiteral("kdmoang")));
    ctx.historyOnChange = m_mode.entry != ManifestEntryMode::Outward;
    ctx.emptyContainerGroup = ui->Combo1->currentText() == QLatin1String("Kontainer Kosong");
    QPointer<frmManifest> self(this);
    ctx.limitText = [self]() {
        if (!self)
            return QString();
        return self->ui->chkExcept->isChecked() ? self->ui->txtPartialCTot->text() : self->ui->txtJmlCont->text();
    };
    ctx.countChanged = [self](qint64 count) {
        if (!self)
            return;
        self->ui->lblJmlCont->setText(QString::number(count));
        self->rereadHeader();
    };
    ctx.entryWindow = this;
    // A child window of the main window, in its area as the entry window is
    // (a window of its own where the main window has no area).
    auto* w = new frmContainerV(std::move(ctx), MainWindowWidget());
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_posWindow = w;
    if (!AdoptChildForm(w) && !w->isWindow())
        w->setWindowFlag(Qt::Window);
    PlaceChildForm(w);
    ShowAndActivate(w);
    SetBusyCursor(false, this);
}
