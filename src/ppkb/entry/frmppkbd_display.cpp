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
    if (rs.BOF() || rs.EOF_())
        return;
    // Exact comparison: a number differing in letter case is not the document.
    if (!rs.FindValue(QStringLiteral("noaju"), noaju, true) || rs.text(QStringLiteral("noaju")) != noaju)
        rs.MoveLast();
}

void frmPPKBD::ClearFields()
{
    for (const char* n : {"lblStatus", "lblNoPPKB", "lblEksNoPPKB", "txtNoaju", "txtNoBC10", "txtTgBC10",
                          "txtNoRTKOP", "txtTgrtkop", "lblTgEntry", "lblJamEntry"})
        setText(n, QString());
    ui->cboJnsPPKB->setEditText(QString());
    ui->cboJnsGerakan->setEditText(QString());
    ui->lblKdagen->setText(QStringLiteral("___"));
    for (const char* n : {"txtNmkapal", "txtRegkapal", "txtBendera", "lblBendera", "txtOwner", "txtNmAgen",
                          "txtAccAgen", "txtAlmAgen", "txtTlpAgen", "txtFaxagen", "txtPemberitahu", "lblStskapal",
                          "lblJnskapal", "lblJnsSodravemi", "lblStsSodravemi", "txtPBM", "txtJnsBongkar",
                          "txtJnsMuat", "lblKemasan", "lblSatbkr", "lblSatmuat"})
        setText(n, QString());
    for (const char* n : {"txtGT", "txtDWT", "txtLOA", "txtDraftDpn", "txtDraftBlk", "txtBongkar", "txtMuat"})
        setText(n, QStringLiteral("0.00"));
    for (const char* n : {"txtABK", "txtEmbar", "txtDebar"})
        setText(n, QStringLiteral("0"));
    for (const char* n : {"txtPelAsal", "txtPelTujuan", "lblPelAsal", "lblPelTujuan", "txtPosisiKapal", "txtTgtiba",
                          "txtJamTiba", "txtTgjalan", "txtJamJalan", "txtLokasi", "txtLokMtr1", "txtLokMtr2",
                          "txtTujuan", "txtTujuanMtr1", "txtTujuanMtr2"})
        setText(n, QString());
    for (const Request& r : kRequests) {
        setText(r.date, QString());
        setText(r.time, QString());
    }
    ui->txtJmlAir->setText(QStringLiteral("0"));
    ui->cboSatair->setEditText(QString());
    ui->cboSatair->setCurrentIndex(-1);
    setUperAir(QStringLiteral("0"));
    setUperKapal(QStringLiteral("0"));
    ui->lblTotalUper->setText(QStringLiteral("0"));
    ui->cboKepil->setCurrentIndex(-1);
    for (const char* n : {"txtKeterangan", "txtCatatan", "txtSOP"})
        setText(n, QString());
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
    ui->optBahaya_0->setAutoExclusive(true);
    ui->optBahaya_1->setAutoExclusive(true);
    for (const auto& row : m_grid)
        for (QLineEdit* b : row)
            b->setText(QStringLiteral("0"));
}

void frmPPKBD::ShowPPKB()
{
    ClearFields();
    if (rs.BOF() || rs.EOF_())
        return;
    auto v = [this](const char* c) { return rs.value(QLatin1String(c)); };
    auto t = [this](const char* c) { return rs.text(QLatin1String(c)).trimmed(); };
    ui->lblStatus->setText(PpkbCodes::GetStatusPPKB(rs.text(QStringLiteral("status"))));
    ui->cboJnsPPKB->setEditText(rs.text(QStringLiteral("jnsppkb")));
    const QString noaju = rs.text(QStringLiteral("noaju"));
    ui->txtNoaju->setText(noaju.right(6));
    ui->lblKdagen->setText(noaju.left(3) + QStringLiteral(" -"));
    ui->lblNoPPKB->setText(t("noppkb"));
    ui->lblEksNoPPKB->setText(ui->cboJnsPPKB->currentText() == QLatin1String("Dokumen Awal") ? QString()
                                                                                         : t("noeksppkb"));
    ui->txtNoBC10->setText(t("norksp"));
    ui->txtTgBC10->setText(t("tgrksp"));
    ui->txtNoRTKOP->setText(t("nortkop"));
    ui->txtTgrtkop->setText(t("tgrtkop"));
    ui->cboJnsGerakan->setEditText(t("jnsgerak"));
    ui->lblTgEntry->setText(t("tgentry"));
    ui->lblJamEntry->setText(t("jamentry"));
    ui->txtNmkapal->setText(t("nmkapal"));
    ui->txtRegkapal->setText(t("regkapal"));
    ui->txtBendera->setText(t("flagvoy"));
    ui->lblBendera->setText(PpkbMaster::GetMasterValue(QStringLiteral("Bendera"), ui->txtBendera->text()));
    ui->txtOwner->setText(t("owner"));
    ui->txtNmAgen->setText(t("nmagen"));
    ui->txtAccAgen->setText(t("accagen"));
    ui->txtAlmAgen->setText(t("almagen"));
    ui->txtTlpAgen->setText(t("tlpagen"));
    ui->txtFaxagen->setText(t("faxagen"));
    ui->txtPemberitahu->setText(t("pemberitahu"));
    ui->lblStskapal->setText(PpkbCodes::GetNamaStsKapal(t("stskapal")));
    ui->lblJnskapal->setText(PpkbCodes::GetNamaJnsKapal(t("jnskapal")));
    ui->lblJnsSodravemi->setText(PpkbCodes::GetNamaJnsNavigasi(t("jnsplyr")));
    ui->lblStsSodravemi->setText(PpkbCodes::GetNamaStsNavigasi(t("stsplyr")));
    ui->txtGT->setText(numberPattern(v("gtkapal"), "0.00"));
    ui->txtDWT->setText(numberPattern(v("dwtkapal"), "0.00"));
    ui->txtPBM->setText(t("pbm"));
    ui->txtLOA->setText(numberPattern(v("loakapal"), "0.00"));
    ui->txtDraftDpn->setText(numberPattern(v("haluan"), "0.00"));
    ui->txtDraftBlk->setText(numberPattern(v("buritan"), "0.00"));
    ui->txtJnsBongkar->setText(t("jnsbkr"));
    ui->txtJnsMuat->setText(t("jnsmuat"));
    ui->lblKemasan->setText(PpkbMaster::GetUrKemas(ui->txtJnsMuat->text()));
    ui->txtBongkar->setText(numberPattern(v("jmlbkr"), "0.00"));
    ui->txtMuat->setText(numberPattern(v("jmlmuat"), "0.00"));
    ui->lblSatbkr->setText(QStringLiteral("Ton/Box"));
    ui->lblSatmuat->setText(QStringLiteral("Ton/Box"));
    ui->txtABK->setText(numberPattern(v("jmlabk"), "#0"));
    ui->txtEmbar->setText(numberPattern(v("jmlembar"), "#0"));
    ui->txtDebar->setText(numberPattern(v("jmldebar"), "#0"));
    ui->txtPelAsal->setText(t("pelasal"));
    ui->txtPelTujuan->setText(t("peltujuan"));
    ui->txtPosisiKapal->setText(t("poskapal"));
    ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelAsal->text()));
    ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelTujuan->text()));
    ui->txtTgtiba->setText(t("tgtiba"));
    ui->txtJamTiba->setText(t("jamtiba"));
    ui->txtTgjalan->setText(t("tgjalan"));
    ui->txtJamJalan->setText(t("jamjalan"));
    ui->txtLokasi->setText(t("lokasi"));
    ui->txtLokMtr1->setText(numberPattern(v("kdawal1"), "#0"));
    ui->txtLokMtr2->setText(numberPattern(v("kdakhir1"), "#0"));
    ui->txtTujuan->setText(t("tujuan"));
    ui->txtTujuanMtr1->setText(numberPattern(v("kdawal2"), "#0"));
    ui->txtTujuanMtr2->setText(numberPattern(v("kdakhir2"), "#0"));
    static const char* const columns[7][2] = {{"tglabuh", "jamlabuh"},     {"tgtambat1", "jamtambat1"},
                                              {"tgtambat2", "jamtambat2"}, {"tgpandu", "jampandu"},
                                              {"tgtunda", "jamtunda"},     {"tgtelepon", "jamtelepon"},
                                              {"tgair", "jamair"}};
    for (int i = 0; i < 7; ++i) {
        setText(kRequests[i].date, t(columns[i][0]));
        setText(kRequests[i].time, t(columns[i][1]));
    }
    ui->txtJmlAir->setText(numberPattern(v("volair"), "#0"));
    ui->cboSatair->setEditText(PpkbCodes::GetNamaSatAir(t("satair")));
    const double air = PpkbDisplay::LeadingNumber(v("uperair"));
    const double kapal = PpkbDisplay::LeadingNumber(v("uperkapal"));
    const QString navigation = ui->lblJnsSodravemi->text();
    setUperAir(PpkbDisplay::AmountText(air, navigation));
    setUperKapal(PpkbDisplay::AmountText(kapal, navigation));
    ui->lblTotalUper->setText(PpkbDisplay::AmountText(air + kapal, navigation));
    // A mooring code outside the list selects nothing.
    const QString kepil = t("kepil");
    const int kepilIndex = kepil.isEmpty() ? 0 : int(Val(kepil));
    ui->cboKepil->setCurrentIndex(kepilIndex >= 0 && kepilIndex < ui->cboKepil->count() ? kepilIndex : -1);
    ui->txtKeterangan->setPlainText(t("keterangan"));
    ui->txtCatatan->setText(t("catatan"));
    ui->txtSOP->setText(numberPattern(v("sop"), "#0"));
    const QString hazard = t("stsbarang");
    if (hazard == QLatin1String("0"))
        ui->optBahaya_0->setChecked(true);
    else if (hazard == QLatin1String("1"))
        ui->optBahaya_1->setChecked(true);
    ShowDetilPPKB(ui->lblKdagen->text().left(3) + QLatin1Char('-') + ui->txtNoaju->text());
    mStatusKapal = t("allop");
    mFollowUp = PpkbDisplay::LeadingNumber(v("followup")) != 0;
}

void frmPPKBD::ShowDetilPPKB(const QString& noaju)
{
    for (const QSqlRecord& q : PpkbQueries::detailRows(noaju)) {
        const int id = int(PpkbDisplay::LeadingNumber(q.value(QStringLiteral("id_rec"))));
        if (id < 1 || id > 10)
            continue;
        for (int k = 0; k < 6; ++k)
            m_grid[id - 1][k]->setText(
                PpkbDisplay::PlainNumber(PpkbDisplay::LeadingNumber(q.value(QLatin1String(kCells[k])))));
    }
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

void frmPPKBD::LockFields(bool locked)
{
    for (const QString& n : switchedBoxes())
        if (QLineEdit* b = findChild<QLineEdit*>(n))
            b->setReadOnly(locked);
    ui->txtKeterangan->setReadOnly(locked);
    SetComboLocked(ui->cboSatair, locked);
    ui->cboKepil->setEnabled(!locked);
    ui->optBahaya_0->setEnabled(!locked);
    ui->optBahaya_1->setEnabled(!locked);
    SetButtonBarEntry(cmdNavigasi, !locked);
}

void frmPPKBD::ShowHint(QLineEdit* b)
{
    ui->lblKeterangan->setText(b->isReadOnly() ? QString() : hints().value(b->objectName().toLower()));
}

// --- Totals

void frmPPKBD::setUperAir(const QString& text)
{
    ui->lblUperAir->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

void frmPPKBD::setUperKapal(const QString& text)
{
    ui->lblUperKapal->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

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
        if (!IsNumeric(b->text()))
            return 0;
        sum += Val(b->text());
    }
    return CLng(sum);
}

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
    PpkbForm f;
    f.isNew = entering() && !ui->txtNoaju->isReadOnly();
    if (entering() && !f.isNew)
        f.storedNoaju = currentNoaju();
    f.lblKdagen = ui->lblKdagen->text();
    f.cboJnsPPKB = ui->cboJnsPPKB->currentText();
    f.cboJnsGerakan = ui->cboJnsGerakan->currentText();
    f.cboSatair = ui->cboSatair->currentText();
    f.cboKepil = ui->cboKepil->currentIndex() >= 0 ? ui->cboKepil->currentText() : QString();
    f.optBerbahaya = ui->optBahaya_0->isChecked();
    f.optTidakBerbahaya = ui->optBahaya_1->isChecked();
    const struct
    {
        QString PpkbForm::*member;
        const char* name;
    } fields[] = {
        {&PpkbForm::txtNoaju, "txtNoaju"},         {&PpkbForm::lblEksNoPPKB, "lblEksNoPPKB"},
        {&PpkbForm::lblTgEntry, "lblTgEntry"},     {&PpkbForm::lblJamEntry, "lblJamEntry"},
        {&PpkbForm::lblStatus, "lblStatus"},       {&PpkbForm::txtNoBC10, "txtNoBC10"},
        {&PpkbForm::txtTgBC10, "txtTgBC10"},       {&PpkbForm::txtNoRTKOP, "txtNoRTKOP"},
        {&PpkbForm::txtTgrtkop, "txtTgrtkop"},     {&PpkbForm::txtNmkapal, "txtNmkapal"},
        {&PpkbForm::txtRegkapal, "txtRegkapal"},   {&PpkbForm::txtBendera, "txtBendera"},
        {&PpkbForm::lblBendera, "lblBendera"},     {&PpkbForm::txtOwner, "txtOwner"},
        {&PpkbForm::lblStskapal, "lblStskapal"},   {&PpkbForm::lblJnskapal, "lblJnskapal"},
        {&PpkbForm::lblJnsSodravemi, "lblJnsSodravemi"}, {&PpkbForm::lblStsSodravemi, "lblStsSodravemi"},
        {&PpkbForm::txtGT, "txtGT"},               {&PpkbForm::txtDWT, "txtDWT"},
        {&PpkbForm::txtLOA, "txtLOA"},             {&PpkbForm::txtDraftDpn, "txtDraftDpn"},
        {&PpkbForm::txtDraftBlk, "txtDraftBlk"},   {&PpkbForm::txtNmAgen, "txtNmAgen"},
        {&PpkbForm::txtAccAgen, "txtAccAgen"},     {&PpkbForm::txtAlmAgen, "txtAlmAgen"},
        {&PpkbForm::txtTlpAgen, "txtTlpAgen"},     {&PpkbForm::txtFaxagen, "txtFaxagen"},
        {&PpkbForm::txtPemberitahu, "txtPemberitahu"}, {&PpkbForm::txtPBM, "txtPBM"},
        {&PpkbForm::txtJnsBongkar, "txtJnsBongkar"}, {&PpkbForm::txtJnsMuat, "txtJnsMuat"},
        {&PpkbForm::txtBongkar, "txtBongkar"},     {&PpkbForm::txtMuat, "txtMuat"},
        {&PpkbForm::lblJmlBongkar, "lblJmlBongkar"}, {&PpkbForm::lblJmlMuat, "lblJmlMuat"},
        {&PpkbForm::txtABK, "txtABK"},             {&PpkbForm::txtEmbar, "txtEmbar"},
        {&PpkbForm::txtDebar, "txtDebar"},         {&PpkbForm::txtPelAsal, "txtPelAsal"},
        {&PpkbForm::lblPelAsal, "lblPelAsal"},     {&PpkbForm::txtPelTujuan, "txtPelTujuan"},
        {&PpkbForm::lblPelTujuan, "lblPelTujuan"}, {&PpkbForm::txtTgtiba, "txtTgtiba"},
        {&PpkbForm::txtJamTiba, "txtJamTiba"},     {&PpkbForm::txtTgjalan, "txtTgjalan"},
        {&PpkbForm::txtJamJalan, "txtJamJalan"},   {&PpkbForm::txtPosisiKapal, "txtPosisiKapal"},
        {&PpkbForm::txtLokasi, "txtLokasi"},       {&PpkbForm::txtLokMtr1, "txtLokMtr1"},
        {&PpkbForm::txtLokMtr2, "txtLokMtr2"},     {&PpkbForm::txtTujuan, "txtTujuan"},
        {&PpkbForm::txtTujuanMtr1, "txtTujuanMtr1"}, {&PpkbForm::txtTujuanMtr2, "txtTujuanMtr2"},
        {&PpkbForm::txtTglabuh, "txtTglabuh"},     {&PpkbForm::txtLabuh, "txtLabuh"},
        {&PpkbForm::txtTgtambat1, "txtTgtambat1"}, {&PpkbForm::txtTambat1, "txtTambat1"},
        {&PpkbForm::txtTgtambat2, "txtTgtambat2"}, {&PpkbForm::txtTambat2, "txtTambat2"},
        {&PpkbForm::txtTgpandu, "txtTgpandu"},     {&PpkbForm::txtPandu, "txtPandu"},
        {&PpkbForm::txtTgtunda, "txtTgtunda"},     {&PpkbForm::txtTunda, "txtTunda"},
        {&PpkbForm::txtTgtelepon, "txtTgtelepon"}, {&PpkbForm::txtTelepon, "txtTelepon"},
        {&PpkbForm::txtTgair, "txtTgair"},         {&PpkbForm::txtAir, "txtAir"},
        {&PpkbForm::txtJmlAir, "txtJmlAir"},       {&PpkbForm::txtKeterangan, "txtKeterangan"},
        {&PpkbForm::lblUperAir, "lblUperAir"},     {&PpkbForm::lblUperKapal, "lblUperKapal"},
        {&PpkbForm::txtCatatan, "txtCatatan"},     {&PpkbForm::txtSOP, "txtSOP"},
    };
    for (const auto& field : fields) {
        if (QLineEdit* b = box(field.name))
            f.*(field.member) = b->text();
        else if (auto* m = findChild<QPlainTextEdit*>(QLatin1String(field.name)))
            f.*(field.member) = m->toPlainText();
        else if (QLabel* l = label(field.name))
            f.*(field.member) = l->text();
    }
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            f.cargo[r][k] = m_grid[r][k]->text();
    return f;
}

void frmPPKBD::takeDates(const PpkbForm& f)
{
    ui->txtTgBC10->setText(f.txtTgBC10);
    ui->txtTgrtkop->setText(f.txtTgrtkop);
    ui->txtTgtiba->setText(f.txtTgtiba);
    ui->txtTgjalan->setText(f.txtTgjalan);
}
