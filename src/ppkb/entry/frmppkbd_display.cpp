// The PPKB entry window's display: the stored document in its boxes, the totals, and the form the rules read.
#include "ppkb/entry/frmppkbd.h"
#include "ui_frmppkbd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStyle>

#include "arrival/lists/frmgetbc10.h"
#include "common/data/caridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/frmlistppkb.h"
#include "ppkb/entry/frmpenetapan.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbdelete.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/record/ppkbestimate.h"
#include "ppkb/record/ppkbmaster.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbsave.h"
#include "reference/places/frmgettambat.h"
#include "reference/companies/frmlistnamapbm.h"
#include "reference/places/frmlistpelabuhan.h"

#include "ppkb/entry/frmppkbd_local.h"
#include "ppkb/record/ppkbqueries.h"

// --- Display

void frmPPKBD::LocatePPKB(const QString& noaju)
{
    // A record set standing before its first or after its last row is left where it is. Otherwise
    // a number that is not found exactly ends on the last row, so a caller that must know whether
    // the document exists has to compare the current row's number itself.
    if (rs.BOF() || rs.EOF_())
        return;
    // Exact comparison: a number differing in letter case is not the document.
    if (!rs.FindValue(QStringLiteral("noaju"), noaju, true) || rs.text(QStringLiteral("noaju")) != noaju)
        rs.MoveLast();
}

// Resets the window for ShowPPKB, which fills it again from the current row. The change marks are
// emptied near the top, before the estimate setters run, so in entry mode the method ends with the
// two estimate columns marked again. A caller that wants no marks must clear m_changed afterwards,
// as ShowPPKB does.
void frmPPKBD::ClearFields()
{
    // The bound boxes, the shown row and the cargo snapshot describe one and the same document, so
    // they are dropped together. If one stayed behind, form() could hand on the former document's
    // row beside emptied boxes.
    m_bound->showNone();
    m_shownRow.clear();
    m_cargoShown.reset();
    m_changed.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lblStatus, ui->lblNoPPKB, ui->lblEksNoPPKB, ui->txtNoaju,
                                                      ui->txtNoBC10, ui->txtTgBC10, ui->txtNoRTKOP, ui->txtTgrtkop,
                                                      ui->lblTgEntry, ui->lblJamEntry})
        showText(w, QString());
    ui->cboJnsPPKB->setEditText(QString());
    ui->cboJnsGerakan->setEditText(QString());
    ui->lblKdagen->setText(QStringLiteral("___"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtNmkapal, ui->txtRegkapal, ui->txtBendera, ui->lblBendera,
                                                      ui->txtOwner, ui->txtNmAgen, ui->txtAccAgen, ui->txtAlmAgen,
                                                      ui->txtTlpAgen, ui->txtFaxagen, ui->txtPemberitahu,
                                                      ui->lblStskapal, ui->lblJnskapal, ui->lblJnsSodravemi,
                                                      ui->lblStsSodravemi, ui->txtPBM, ui->txtJnsBongkar,
                                                      ui->txtJnsMuat, ui->lblKemasan, ui->lblSatbkr, ui->lblSatmuat})
        showText(w, QString());
    // The number boxes go to a zero written with two decimals, the same pattern in which ShowPPKB
    // writes the tonnages and the length.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtGT, ui->txtDWT, ui->txtLOA, ui->txtDraftDpn,
                                                      ui->txtDraftBlk, ui->txtBongkar, ui->txtMuat})
        showText(w, QStringLiteral("0.00"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtABK, ui->txtEmbar, ui->txtDebar})
        showText(w, QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtPelAsal, ui->txtPelTujuan, ui->lblPelAsal,
                                                      ui->lblPelTujuan, ui->txtPosisiKapal, ui->txtTgtiba,
                                                      ui->txtJamTiba, ui->txtTgjalan, ui->txtJamJalan, ui->txtLokasi,
                                                      ui->txtLokMtr1, ui->txtLokMtr2, ui->txtTujuan,
                                                      ui->txtTujuanMtr1, ui->txtTujuanMtr2})
        showText(w, QString());
    for (const Request& r : kRequests) {
        boxOf(*ui, r.date)->clear();
        boxOf(*ui, r.time)->clear();
    }
    ui->txtJmlAir->setText(QStringLiteral("0"));
    ui->cboSatair->setEditText(QString());
    ui->cboSatair->setCurrentIndex(-1);
    // Each setter works the total out from both labels. After the first call the total still
    // contains the old ship estimate, and only the second call settles it. The total is then
    // written as a plain "0", whatever form the sum was given.
    setUperAir(QStringLiteral("0"));
    setUperKapal(QStringLiteral("0"));
    ui->lblTotalUper->setText(QStringLiteral("0"));
    // Index -1 means no mooring choice, and form() turns it into an empty string.
    ui->cboKepil->setCurrentIndex(-1);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtKeterangan, ui->txtCatatan, ui->txtSOP})
        showText(w, QString());
    setJmlBongkar(QStringLiteral("0"));
    setJmlMuat(QStringLiteral("0"));
    ui->lblJmlBM->setText(QStringLiteral("0"));
    for (QLabel* l : m_jmlBM)
        l->setText(QStringLiteral("0"));
    // Two exclusive buttons cannot both be cleared while exclusive.
    ui->optBahaya_0->setAutoExclusive(false);
    ui->optBahaya_1->setAutoExclusive(false);
    ui->optBahaya_0->setChecked(false);
    ui->optBahaya_1->setChecked(false);
    // Exclusivity returns only once both buttons are off. From then on, checking one releases the
    // other again, which the clerk's choice between the two relies on.
    ui->optBahaya_0->setAutoExclusive(true);
    ui->optBahaya_1->setAutoExclusive(true);
    // The cells hold "0" rather than an empty text, so the sums over the grid start from numbers.
    for (const auto& row : m_grid)
        for (QLineEdit* b : row)
            b->setText(QStringLiteral("0"));
}

// Shows the record set's current row. Clearing comes first, so without a current row the window
// stays blank instead of keeping the former document. The bound boxes are filled next, because
// several labels further down are looked up from their texts, and the sums come last because they
// are read from the grid.
void frmPPKBD::ShowPPKB()
{
    ClearFields();
    if (rs.BOF() || rs.EOF_())
        return;
    // v gives the column's value as it is, for numbers. t gives its text without surrounding
    // blanks, so that a padded code still matches in the lookups and comparisons below.
    auto v = [this](const char* c) { return rs.value(QLatin1String(c)); };
    auto t = [this](const char* c) { return rs.text(QLatin1String(c)).trimmed(); };
    // The bound boxes: the header's columns and the ten cargo rows' cells.
    QVariantMap row;
    const QSqlRecord record = rs.record();
    // The keys are put in lower case, so the map does not depend on the letter case in which the
    // driver reports the column names.
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i).toLower(), record.value(i));
    // The key keeps any blanks stored around it, because the cargo rows are looked up by the
    // number as stored. The trimmed number further down is for display only.
    const QString key = rs.text(QStringLiteral("noaju"));
    for (const QSqlRecord& q : PpkbQueries::detailRows(key)) {
        // Cargo rows are placed by their own id and not by the order in which they arrive. Ids
        // outside 1 to 10 have no row in the grid and are skipped. If an id comes twice, the later
        // row's cells replace the earlier ones.
        const int id = int(PpkbDisplay::LeadingNumber(q.value(QStringLiteral("id_rec"))));
        if (id < 1 || id > 10)
            continue;
        // The cells go into the same map as the header columns, so the snapshot kept in m_shownRow
        // covers the cargo as well.
        for (int k = 0; k < 6; ++k)
            row.insert(cargoKey(id, k), q.value(QLatin1String(kCells[k])));
    }
    // The boxes and m_shownRow are given the same map. What the clerk sees and what form() passes
    // on as the shown row therefore start out identical.
    m_bound->show(row);
    m_shownRow = row;
    m_cargoShown = PpkbDelete::CargoRows(key);
    m_changed.clear();
    ui->lblStatus->setText(PpkbCodes::GetStatusPPKB(rs.text(QStringLiteral("status"))));
    ui->cboJnsPPKB->setEditText(rs.text(QStringLiteral("jnsppkb")));
    // Blanks another installation stored around the number are not part of
    // its agent code or of its number.
    const QString noaju = rs.text(QStringLiteral("noaju")).trimmed();
    // The number after the agent code and its hyphen, whole: a number of
    // another length is not shown as part of another document's.
    ui->txtNoaju->setText(noaju.size() > 4 && noaju.at(3) == u'-' ? noaju.mid(4) : noaju.right(6));
    // A stored "ABC-000123" gives the label "ABC -" and the box "000123". A stored "ABC000123" has
    // no hyphen in fourth place and gives the same box text through its last six characters. The
    // number rebuilt from the boxes can thus differ from the stored one.
    ui->lblKdagen->setText(noaju.left(3) + QStringLiteral(" -"));
    ui->lblNoPPKB->setText(t("noppkb"));
    // The kind is read back from the combo box, so it must have been set before this line. An
    // initial document shows no former number, even if its row holds one.
    ui->lblEksNoPPKB->setText(PpkbNumbering::IsStoredWord(ui->cboJnsPPKB->currentText(), QLatin1String("Dokumen Awal"))
                                  ? QString()
                                  : t("noeksppkb"));
    ui->cboJnsGerakan->setEditText(t("jnsgerak"));
    ui->lblTgEntry->setText(t("tgentry"));
    ui->lblJamEntry->setText(t("jamentry"));
    ui->txtNmkapal->setText(t("nmkapal"));
    ui->txtRegkapal->setText(t("regkapal"));
    ui->txtBendera->setText(t("flagvoy"));
    // The name is looked up with the trimmed code now in the box, so the box has to be filled
    // first.
    ui->lblBendera->setText(PpkbMaster::GetMasterValue(QStringLiteral("Bendera"), ui->txtBendera->text()));
    ui->txtOwner->setText(t("owner"));
    ui->txtNmAgen->setText(t("nmagen"));
    ui->txtAccAgen->setText(t("accagen"));
    ui->txtAlmAgen->setText(t("almagen"));
    ui->txtTlpAgen->setText(t("tlpagen"));
    ui->txtFaxagen->setText(t("faxagen"));
    // The labels carry the names that belong to the stored codes, and form() hands on these names,
    // not the codes.
    ui->lblStskapal->setText(PpkbCodes::GetNamaStsKapal(t("stskapal")));
    ui->lblJnskapal->setText(PpkbCodes::GetNamaJnsKapal(t("jnskapal")));
    ui->lblJnsSodravemi->setText(PpkbCodes::GetNamaJnsNavigasi(t("jnsplyr")));
    ui->lblStsSodravemi->setText(PpkbCodes::GetNamaStsNavigasi(t("stsplyr")));
    ui->txtGT->setText(numberPattern(v("gtkapal"), "0.00"));
    ui->txtDWT->setText(numberPattern(v("dwtkapal"), "0.00"));
    ui->txtLOA->setText(numberPattern(v("loakapal"), "0.00"));
    // The cargo kind is not set in this method itself. It comes from the bound boxes, so this
    // lookup and the two port names below need them to have been shown already.
    ui->lblKemasan->setText(PpkbMaster::GetUrKemas(ui->txtJnsMuat->text()));
    ui->lblSatbkr->setText(QStringLiteral("Ton/Box"));
    ui->lblSatmuat->setText(QStringLiteral("Ton/Box"));
    ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelAsal->text()));
    ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelTujuan->text()));
    // The stored medium shown as the list's own item: a text apart from the
    // item it names counts as a pick when the list is left, and passing it
    // by Tab would work the water estimate out again over the stored one.
    const QString medium = PpkbCodes::GetNamaSatAir(t("satair"));
    // A medium that is not in the list gives index -1. The edit text is set after the index, so
    // the stored wording is still displayed in that case.
    ui->cboSatair->setCurrentIndex(ui->cboSatair->findText(medium, Qt::MatchExactly));
    ui->cboSatair->setEditText(medium);
    // The amounts are kept as numbers so that the total can be added up from them and not from the
    // formatted labels.
    const double air = PpkbDisplay::LeadingNumber(v("uperair"));
    const double kapal = PpkbDisplay::LeadingNumber(v("uperkapal"));
    const QString navigation = ui->lblJnsSodravemi->text();
    // The navigation kind decides how the amounts are written, so its label must be set earlier.
    // In entry mode both setters mark their column as changed, and the clearing at the end of the
    // method takes these marks away. The total they leave is replaced by the one worked out from
    // the stored numbers.
    setUperAir(PpkbDisplay::AmountText(air, navigation));
    setUperKapal(PpkbDisplay::AmountText(kapal, navigation));
    ui->lblTotalUper->setText(PpkbDisplay::AmountText(air + kapal, navigation));
    // A mooring code outside the list selects nothing.
    const QString kepil = t("kepil");
    // The stored code is used directly as the list position: "2" selects the third item, and an
    // empty code the first. In a list of five items, "7" selects nothing.
    const int kepilIndex = kepil.isEmpty() ? 0 : int(Val(kepil));
    ui->cboKepil->setCurrentIndex(kepilIndex >= 0 && kepilIndex < ui->cboKepil->count() ? kepilIndex : -1);
    const QString hazard = t("stsbarang");
    // Any other stored value leaves both buttons off, as ClearFields set them, so the question
    // stays visibly unanswered.
    if (hazard == QLatin1String("0"))
        ui->optBahaya_0->setChecked(true);
    else if (hazard == QLatin1String("1"))
        ui->optBahaya_1->setChecked(true);
    ShowDetilPPKB(ui->lblKdagen->text().left(3) + QLatin1Char('-') + ui->txtNoaju->text());
    // Showing rewrote no value the clerk typed.
    m_changed.clear();
}

// Works from the grid on the screen, so the cells must be filled before the call. Index 8 is the
// unloading row and index 9 the loading row. With 8 unloaded and 5 loaded in the first column, the
// label under it shows 13, while 8 and 5 go into their separate row totals.
void frmPPKBD::ShowDetilPPKB(const QString& /*noaju*/)
{
    // The cells are bound boxes, shown with the header; here the sums.
    double bongkar = 0, muat = 0;
    for (int k = 0; k < 6; ++k) {
        const double b = Val(m_grid[8][k]->text());
        const double m = Val(m_grid[9][k]->text());
        m_jmlBM[k]->setText(PpkbDisplay::PlainNumber(b + m));
        bongkar += b;
        muat += m;
    }
    setJmlBongkar(PpkbDisplay::PlainNumber(bongkar));
    setJmlMuat(PpkbDisplay::PlainNumber(muat));
}

// Switches between browsing and entry. The text boxes become read-only instead of disabled, so
// their contents can still be selected and copied. This read-only state is also information:
// form() and ShowHint both read it back from the boxes.
void frmPPKBD::LockFields(bool locked)
{
    for (FormBox b : switchedBoxes())
        boxOf(*ui, b)->setReadOnly(locked);
    ui->txtKeterangan->setReadOnly(locked);
    SetComboLocked(ui->cboSatair, locked);
    // Combo boxes and radio buttons have no read-only state in Qt, so these are disabled instead.
    ui->cboKepil->setEnabled(!locked);
    ui->optBahaya_0->setEnabled(!locked);
    ui->optBahaya_1->setEnabled(!locked);
    // The button bar is told whether entry is on, the opposite of locked.
    SetButtonBarEntry(cmdNavigasi, !locked);
}

void frmPPKBD::ShowHint(QLineEdit* b)
{
    // A locked box empties the hint line, so the hint of the box visited before does not stay
    // beside one that cannot be typed in.
    ui->lblKeterangan->setText(b->isReadOnly() ? QString() : hintOf(*ui, b));
}

// --- Totals

void frmPPKBD::setUperAir(const QString& text)
{
    // Worked out again from what the clerk typed: the save stores it.
    if (entering())
        m_changed.insert(QStringLiteral("uperair"));
    // The label must be set before the total, because the total is worked out from the texts of
    // both labels.
    ui->lblUperAir->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

// The ship's counterpart of setUperAir. In entry mode every call marks the column, even when the
// text stays the same, so code that merely displays a stored estimate has to clear the mark
// afterwards.
void frmPPKBD::setUperKapal(const QString& text)
{
    if (entering())
        m_changed.insert(QStringLiteral("uperkapal"));
    ui->lblUperKapal->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

// Keeps the grand total in step: with 120 unloaded and 30 loaded it shows 150. When both totals
// change, the grand total is right only after the second setter has run. Unlike the estimates, no
// change mark is set here.
void frmPPKBD::setJmlBongkar(const QString& text)
{
    ui->lblJmlBongkar->setText(text);
    ui->lblJmlBM->setText(PpkbDisplay::PlainNumber(Val(ui->lblJmlBongkar->text()) + Val(ui->lblJmlMuat->text())));
}

void frmPPKBD::setJmlMuat(const QString& text)
{
    ui->lblJmlMuat->setText(text);
    ui->lblJmlBM->setText(PpkbDisplay::PlainNumber(Val(ui->lblJmlBongkar->text()) + Val(ui->lblJmlMuat->text())));
}

qint32 frmPPKBD::GetJmlBongkar() const
{
    double sum = 0;
    for (QLineEdit* b : m_grid[8]) {
        // One cell that is no number makes the whole result 0, not the sum of the others.
        // ShowDetilPPKB has no such test and adds up whatever Val gives for each cell.
        if (!IsNumeric(b->text()))
            return 0;
        sum += Val(b->text());
    }
    // Rounding happens once, on the finished sum. Two cells of 0.5 give 1, whereas rounding each
    // cell half to even would give 0. A sum of 12.5 gives 12, and 13.5 gives 14.
    return CLng(sum);
}

// The same rule as GetJmlBongkar, applied to the loading row.
qint32 frmPPKBD::GetJmlMuat() const
{
    double sum = 0;
    for (QLineEdit* b : m_grid[9]) {
        if (!IsNumeric(b->text()))
            return 0;
        sum += Val(b->text());
    }
    return CLng(sum);
}

// --- The form the rules read

PpkbForm frmPPKBD::form() const
{
    // The form is built anew on each call, in an order that matters: first the texts on the
    // screen, then the stored values over those merely shown rounded, then the cargo cells and the
    // edit marks.
    PpkbForm f;
    // Both conditions are needed. An unlocked number box counts as a new document only in entry
    // mode, and a locked one in entry mode means a stored document is being edited.
    f.isNew = entering() && !ui->txtNoaju->isReadOnly();
    // A stored document is acted on by its own key, not by the number the
    // boxes rebuild: a number of another form (brought from elsewhere)
    // would name another document.
    if (!f.isNew && hasCurrent()) {
        f.storedNoaju = currentNoaju();
        f.shownRow = m_shownRow;
    }
    f.lblKdagen = ui->lblKdagen->text();
    f.cboJnsPPKB = ui->cboJnsPPKB->currentText();
    f.cboJnsGerakan = ui->cboJnsGerakan->currentText();
    f.cboSatair = ui->cboSatair->currentText();
    f.cboKepil = ui->cboKepil->currentIndex() >= 0 ? ui->cboKepil->currentText() : QString();
    // The two buttons are passed on separately, so the rules can tell "neither chosen" from either
    // answer.
    f.optBerbahaya = ui->optBahaya_0->isChecked();
    f.optTidakBerbahaya = ui->optBahaya_1->isChecked();
    // This table pairs each form member with its box and is used twice: to copy the texts, and to
    // find the member whose rounded text must be replaced. A box added to the window reaches the
    // rules only if it has an entry here or is copied separately.
    const struct
    {
        QString PpkbForm::*member;
        QWidget* box;
    } fields[] = {
        {&PpkbForm::txtNoaju, ui->txtNoaju}, {&PpkbForm::lblEksNoPPKB, ui->lblEksNoPPKB},
        {&PpkbForm::lblTgEntry, ui->lblTgEntry}, {&PpkbForm::lblJamEntry, ui->lblJamEntry},
        {&PpkbForm::lblStatus, ui->lblStatus}, {&PpkbForm::txtNoBC10, ui->txtNoBC10},
        {&PpkbForm::txtTgBC10, ui->txtTgBC10}, {&PpkbForm::txtNoRTKOP, ui->txtNoRTKOP},
        {&PpkbForm::txtTgrtkop, ui->txtTgrtkop}, {&PpkbForm::txtNmkapal, ui->txtNmkapal},
        {&PpkbForm::txtRegkapal, ui->txtRegkapal}, {&PpkbForm::txtBendera, ui->txtBendera},
        {&PpkbForm::lblBendera, ui->lblBendera}, {&PpkbForm::txtOwner, ui->txtOwner},
        {&PpkbForm::lblStskapal, ui->lblStskapal}, {&PpkbForm::lblJnskapal, ui->lblJnskapal},
        {&PpkbForm::lblJnsSodravemi, ui->lblJnsSodravemi}, {&PpkbForm::lblStsSodravemi, ui->lblStsSodravemi},
        {&PpkbForm::txtGT, ui->txtGT}, {&PpkbForm::txtDWT, ui->txtDWT},
        {&PpkbForm::txtLOA, ui->txtLOA}, {&PpkbForm::txtDraftDpn, ui->txtDraftDpn},
        {&PpkbForm::txtDraftBlk, ui->txtDraftBlk}, {&PpkbForm::txtNmAgen, ui->txtNmAgen},
        {&PpkbForm::txtAccAgen, ui->txtAccAgen}, {&PpkbForm::txtAlmAgen, ui->txtAlmAgen},
        {&PpkbForm::txtTlpAgen, ui->txtTlpAgen}, {&PpkbForm::txtFaxagen, ui->txtFaxagen},
        {&PpkbForm::txtPemberitahu, ui->txtPemberitahu}, {&PpkbForm::txtPBM, ui->txtPBM},
        {&PpkbForm::txtJnsBongkar, ui->txtJnsBongkar}, {&PpkbForm::txtJnsMuat, ui->txtJnsMuat},
        {&PpkbForm::txtBongkar, ui->txtBongkar}, {&PpkbForm::txtMuat, ui->txtMuat},
        {&PpkbForm::lblJmlBongkar, ui->lblJmlBongkar}, {&PpkbForm::lblJmlMuat, ui->lblJmlMuat},
        {&PpkbForm::txtABK, ui->txtABK}, {&PpkbForm::txtEmbar, ui->txtEmbar},
        {&PpkbForm::txtDebar, ui->txtDebar}, {&PpkbForm::txtPelAsal, ui->txtPelAsal},
        {&PpkbForm::lblPelAsal, ui->lblPelAsal}, {&PpkbForm::txtPelTujuan, ui->txtPelTujuan},
        {&PpkbForm::lblPelTujuan, ui->lblPelTujuan}, {&PpkbForm::txtTgtiba, ui->txtTgtiba},
        {&PpkbForm::txtJamTiba, ui->txtJamTiba}, {&PpkbForm::txtTgjalan, ui->txtTgjalan},
        {&PpkbForm::txtJamJalan, ui->txtJamJalan}, {&PpkbForm::txtPosisiKapal, ui->txtPosisiKapal},
        {&PpkbForm::txtLokasi, ui->txtLokasi}, {&PpkbForm::txtLokMtr1, ui->txtLokMtr1},
        {&PpkbForm::txtLokMtr2, ui->txtLokMtr2}, {&PpkbForm::txtTujuan, ui->txtTujuan},
        {&PpkbForm::txtTujuanMtr1, ui->txtTujuanMtr1}, {&PpkbForm::txtTujuanMtr2, ui->txtTujuanMtr2},
        {&PpkbForm::txtTglabuh, ui->txtTglabuh}, {&PpkbForm::txtLabuh, ui->txtLabuh},
        {&PpkbForm::txtTgtambat1, ui->txtTgtambat1}, {&PpkbForm::txtTambat1, ui->txtTambat1},
        {&PpkbForm::txtTgtambat2, ui->txtTgtambat2}, {&PpkbForm::txtTambat2, ui->txtTambat2},
        {&PpkbForm::txtTgpandu, ui->txtTgpandu}, {&PpkbForm::txtPandu, ui->txtPandu},
        {&PpkbForm::txtTgtunda, ui->txtTgtunda}, {&PpkbForm::txtTunda, ui->txtTunda},
        {&PpkbForm::txtTgtelepon, ui->txtTgtelepon}, {&PpkbForm::txtTelepon, ui->txtTelepon},
        {&PpkbForm::txtTgair, ui->txtTgair}, {&PpkbForm::txtAir, ui->txtAir},
        {&PpkbForm::txtJmlAir, ui->txtJmlAir}, {&PpkbForm::txtKeterangan, ui->txtKeterangan},
        {&PpkbForm::lblUperAir, ui->lblUperAir}, {&PpkbForm::lblUperKapal, ui->lblUperKapal},
        {&PpkbForm::txtCatatan, ui->txtCatatan}, {&PpkbForm::txtSOP, ui->txtSOP},
    };
    // Labels and edit boxes are read through the same helper, which is why the table holds plain
    // widgets.
    for (const auto& field : fields)
        f.*(field.member) = shownText(field.box);
    // A stored number its box shows rounded (10.125 as "10.13") is judged
    // as stored while the clerk has not typed in the box: the check
    // compares the declared totals with the hatch sums of the stored cells.
    if (m_bound->hasStored() && !f.isNew) {
        // Must follow the copying above, which would otherwise put the rounded text back. With
        // 10.125 stored and "10.13" in an untouched box, the form carries the stored number. Once
        // the clerk has edited the box, the typed text stands.
        for (const BoundColumn& c : kBound) {
            QLineEdit* box = boxOf(*ui, c.box);
            if (!c.picture || m_bound->edited(box))
                continue;
            for (const auto& field : fields)
                if (field.box == box)
                    f.*(field.member) =
                        PpkbDisplay::PlainNumber(PpkbDisplay::LeadingNumber(m_bound->stored(QLatin1String(c.column))));
        }
    }
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            f.cargo[r][k] = m_grid[r][k]->text();
    // Edit marks are given only for a stored document in entry mode. A new one is inserted, and
    // while browsing nothing can have been edited.
    if (entering() && !f.isNew) {
        // The set starts from the columns marked without a bound box, and the loops below add
        // those whose bound boxes were edited. It is a copy, so calling form() leaves the window's
        // own marks as they are.
        QSet<QString> edited = m_changed;
        for (const BoundColumn& c : kBound)
            if (m_bound->edited(boxOf(*ui, c.box)))
                edited.insert(QLatin1String(c.column));
        // Seven service requests with two columns each, asked for by column name and not by box.
        for (int i = 0; i < 7; ++i)
            for (int part = 0; part < 2; ++part)
                if (m_bound->edited(QLatin1String(kRequestColumns[i][part])))
                    edited.insert(QLatin1String(kRequestColumns[i][part]));
        if (m_bound->edited(QStringLiteral("keterangan")))
            edited.insert(QStringLiteral("keterangan"));
        f.edited = edited;
        // Cargo is marked cell by cell, at the same positions as the cell texts in f.cargo.
        for (int r = 0; r < 10; ++r)
            for (int k = 0; k < 6; ++k)
                f.cargoEdited[r][k] = m_bound->edited(m_grid[r][k]);
    }
    return f;
}

// Brings the dates of a checked form back into the window. It belongs between the check and the
// save, since a form read from the boxes before it still carries the old wording.
void frmPPKBD::takeDates(const PpkbForm& f)
{
    // A date the check wrote in dd-mm-yyyy form is the box's value from
    // now on: the save stores it as the check gave it. Left unmarked, the
    // save would see no rewrite in the box and keep the stored other form,
    // which the files refuse.
    const std::pair<QLineEdit*, QString> dates[] = {
        {ui->txtTgBC10, f.txtTgBC10},       {ui->txtTgrtkop, f.txtTgrtkop},     {ui->txtTgtiba, f.txtTgtiba},
        {ui->txtTgjalan, f.txtTgjalan},     {ui->txtTglabuh, f.txtTglabuh},     {ui->txtTgtambat1, f.txtTgtambat1},
        {ui->txtTgtambat2, f.txtTgtambat2}, {ui->txtTgpandu, f.txtTgpandu},     {ui->txtTgtunda, f.txtTgtunda},
        {ui->txtTgtelepon, f.txtTgtelepon}, {ui->txtTgair, f.txtTgair}};
    // A box that already shows the date is passed over and gets no mark, so a date that was not
    // rewritten does not count as edited. If a box shows 2024-03-05 and the form carries
    // 05-03-2024, it is rewritten and marked.
    for (const auto& [box, date] : dates) {
        if (box->text() == date)
            continue;
        box->setText(date);
        // The mark comes after the text, because QLineEdit::setText resets the box's modified
        // flag.
        MarkBoxEdited(box);
    }
}
