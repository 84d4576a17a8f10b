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

#include "arrival/lists/bc10pickerquery.h"
#include "arrival/lists/frmgetbc10.h"
#include "arrival/lists/listcelltext.h"
#include "common/data/caridata.h"
#include "common/data/sessioncarryover.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/enterkey.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/shownotice.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/frmlistppkb.h"
#include "reference/rules/referencenames.h"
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

frmPPKBD::frmPPKBD(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPPKBD>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPPKBD"));
    setMinimumSize(size());

    // Statuses written by the queueing and the communication runs show as
    // soon as the window is activated again; never while it edits. A
    // document is found again by its exact number.
    m_rows = new EntryRows(this, rs, QStringLiteral("noaju"), QStringLiteral("ppkb"),
                           {[this] { openRecordset(); }, [this] { ShowPPKB(); }, [this] { return entering(); },
                            [this](const QString& noaju) {
                                if (!rs.isEmpty())
                                    rs.MoveLast();
                                LocatePPKB(noaju);
                            }});
    // Its own buttons: the port's determination and the list.
    EntryCommands commands;
    commands.own = [this](int i) { cmdNavigasi_Click(i); };
    cmdNavigasi = SetUpButtonBar(this, int(PpkbButton::Close) + 1, m_rows, commands,
                                 {{int(PpkbButton::PortDecision), QStyle::SP_FileDialogInfoView},
                                  {int(PpkbButton::List), QStyle::SP_FileDialogListView}});
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmPPKBD::cmdCek_Click);

    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            m_grid[r][k] = boxOf(*ui, kGrid[r][k]);
    m_jmlBM = {ui->lblJmlBM1, ui->lblJmlBM2, ui->lblJmlBM3, ui->lblJmlBM4, ui->lblJmlBM5, ui->lblJmlBM6};

    for (QLineEdit* b : ui->Picture2->findChildren<QLineEdit*>()) {
        if (!b->objectName().startsWith(QLatin1String("txt")))
            continue;
        b->setReadOnly(true);
        b->installEventFilter(this);
        // Typed text only: a stored value is shown as it is.
        if (upperCased(*ui, b))
            connect(b, &QLineEdit::textEdited, this, [this, b] { upperCase(b); });
    }
    // The stored document's columns and cargo cells, each bound to its box
    // once: a save of a stored document writes what the clerk edited.
    m_bound = new BoundBoxes(this);
    for (const BoundColumn& c : kBound) {
        const char* picture = c.picture;
        m_bound->bind(boxOf(*ui, c.box), QLatin1String(c.column), [picture](const QVariant& v) {
            return picture ? numberPattern(v, picture) : fieldText(v);
        });
    }
    for (int i = 0; i < 7; ++i) {
        m_bound->bind(boxOf(*ui, kRequests[i].date), QLatin1String(kRequestColumns[i][0]), &fieldText);
        m_bound->bind(boxOf(*ui, kRequests[i].time), QLatin1String(kRequestColumns[i][1]), &fieldText);
    }
    m_bound->bind(ui->txtKeterangan, QStringLiteral("keterangan"), &fieldText);
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            m_bound->bind(m_grid[r][k], cargoKey(r + 1, k), [](const QVariant& v) {
                return PpkbDisplay::PlainNumber(PpkbDisplay::LeadingNumber(v));
            });
    connect(ui->cboKepil, &QComboBox::activated, this, [this] { m_changed.insert(QStringLiteral("kepil")); });
    for (QRadioButton* o : {ui->optBahaya_0, ui->optBahaya_1})
        connect(o, &QRadioButton::clicked, this, [this] { m_changed.insert(QStringLiteral("stsbarang")); });
    // Every box with a stated length takes no more typed characters; what
    // code writes into it (a stored document, the ship or agent register)
    // stays whole.
    const std::pair<QLineEdit*, int> typedLimits[] = {
        {ui->txtNoaju, 6}, {ui->txtNoBC10, 6}, {ui->txtTgBC10, 10}, {ui->txtNoRTKOP, 11},  {ui->txtRegkapal, 7},
        {ui->txtBendera, 2}, {ui->txtOwner, 20}, {ui->txtNmAgen, 20},   {ui->txtAlmAgen, 25},
        {ui->txtTlpAgen, 12}, {ui->txtFaxagen, 12}, {ui->txtPBM, 20},   {ui->txtPelAsal, 5},
        {ui->txtPelTujuan, 5}, {ui->txtPosisiKapal, 20}};
    for (const auto& [b, limit] : typedLimits)
        LimitTypingOnly(b, limit);
    // The lengths the form states (the kind of cargo, the water, the ship's
    // dates and hours) limit typing the same way: a stored value longer
    // than its box is shown and saved again whole.
    LimitTypingOnlyIn(ui->Picture2);
    // The boxes a key typed in empties: a key released there after a
    // picker closed is not one of them.
    for (QLineEdit* b : {ui->txtNoBC10, ui->txtTgBC10, ui->txtTgrtkop, ui->txtJnsMuat})
        WatchKeyPresses(b);
    // The window's light lavender backdrop, behind the sections too.
    PpkbLook::Fill(this, PpkbLook::Panel());
    PpkbLook::Fill(ui->Picture2, PpkbLook::Panel());
    // The hint line: dark blue on the window's own background.
    PpkbLook::TextColour(ui->lblKeterangan, PpkbLook::Caption());
    ui->lblKeterangan->setAutoFillBackground(false);
    // The remarks take several lines: Enter breaks the line there, Tab moves on.
    ui->txtKeterangan->setReadOnly(true);
    ui->txtKeterangan->installEventFilter(this);
    // The remarks show selected on focus: Enter moves on rather than typing
    // a line break over them (Shift+Enter types one).
    SetEnterMovesOn(ui->txtKeterangan);
    for (QWidget* w : {static_cast<QWidget*>(ui->cboKepil), static_cast<QWidget*>(ui->cboSatair),
                       static_cast<QWidget*>(ui->optBahaya_0), static_cast<QWidget*>(ui->optBahaya_1)})
        w->installEventFilter(this);
    InstallComboLock(ui->cboSatair);
    SetComboLocked(ui->cboSatair, true);
    OnEntryChosen(ui->cboSatair, this, [this] { satairClicked(); });
    // A medium typed into the list, not picked from it, is the clerk's
    // entry too: a save of a stored document writes it.
    connect(ui->cboSatair->lineEdit(), &QLineEdit::textEdited, this, [this] { m_changed.insert(QStringLiteral("satair")); });

    PlaceChildForm(this);
    LockFields(true);
    try {
        mKdagen = LoggedInAgent();
        openRecordset();
        m_rows->move(LastRow);
        // No document: the window opens cleared, as a display without a row.
        if (!hasCurrent())
            ShowPPKB();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

frmPPKBD::~frmPPKBD() = default;

// --- The record set

void frmPPKBD::openRecordset()
{
    // Every agent's documents for the installation's own agent, else the
    // user's agent's. Only the keys are held; a document is read when shown.
    // Either code stored with blanks around it, or in other letters, is the
    // same code.
    const bool all = ReferenceNames::isInstallationAgent(mKdagen, ReadSetting(0));
    rs = PpkbQueries::rowSet(all, mKdagen);
}

bool frmPPKBD::hasCurrent() const
{
    return m_rows->hasRow();
}

QString frmPPKBD::currentNoaju() const
{
    return m_rows->key();
}

bool frmPPKBD::entering() const
{
    return cmdNavigasi[SaveButton]->isEnabled();
}

// --- Documents

void frmPPKBD::EditRecord()
{
    LockFields(false);
    ui->txtNoaju->setReadOnly(true);
    if (!ui->txtNoBC10->isReadOnly())
        ui->txtNoBC10->setFocus(Qt::OtherFocusReason);
}

void frmPPKBD::NewPPKB()
{
    // Follow-ups are offered of the document shown, as it is stored now:
    // none when no document is shown (the last one deleted) or it is gone.
    // The follow-up is made of that document: the window may read its rows
    // again while the kind is chosen (a notice), and stand on another one.
    const QString predecessor = hasCurrent() ? currentNoaju() : QString();
    // Its rows as the clerk saw them: the copy is made of those, not of
    // another document stored meanwhile under its number.
    const QVariantMap shownRow = m_shownRow;
    std::optional<PpkbQueries::FollowUpState> shown;
    if (!predecessor.isEmpty())
        shown = PpkbQueries::followUpState(predecessor);
    qint64 shipRow = -1;
    const QString choice = frmAddPPKB::GetTypePPKB(shown ? shown->allop : QStringLiteral("0"),
                                                   shown ? shown->followup : false, this, &shipRow);
    if (choice.isEmpty() || choice.startsWith(QLatin1Char('9')))
        return;
    const QString code = choice.mid(1, 2);
    if (choice.startsWith(QLatin1Char('0'))) {
        ClearFields();
        LockFields(false);
        const QDateTime now = QDateTime::currentDateTime();
        ui->lblTgEntry->setText(now.toString(QStringLiteral("dd-MM-yyyy")));
        ui->lblJamEntry->setText(now.toString(QStringLiteral("HH:mm")));
        ui->txtNoaju->setText(PpkbNumbering::TakeNextNoPPKB());
        ui->lblSatbkr->setText(QStringLiteral("Ton/Box"));
        ui->lblSatmuat->setText(QStringLiteral("Ton/Box"));
        ShowDataKapal(choice.mid(3), shipRow);
        ui->lblStatus->setText(QStringLiteral("EDIT"));
        ui->cboJnsPPKB->setEditText(QStringLiteral("Dokumen Awal"));
        if (code == QLatin1String("01")) {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Kedatangan"));
            ui->txtPosisiKapal->setText(kSea);
            ui->txtLokasi->setText(kSea);
            ui->txtTujuan->clear();
        } else if (code == QLatin1String("09")) {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Dalam Pelabuhan"));
            ui->txtPosisiKapal->clear();
            ui->txtLokasi->clear();
            ui->txtTujuan->clear();
        } else {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Keberangkatan"));
            ui->txtPosisiKapal->clear();
            ui->txtLokasi->clear();
            ui->txtTujuan->setText(kSea);
        }
        for (QLineEdit* b : {ui->txtLokMtr1, ui->txtLokMtr2, ui->txtTujuanMtr1, ui->txtTujuanMtr2})
            b->setText(QStringLiteral("0"));
        ui->txtNoaju->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A follow-up of the stored document shown: copied at once, with the
    // counter advanced in the same transaction, then opened for editing.
    if (!shown)
        return;
    QString newnumber;
    // The counter may name a stored document (set back by hand, or a
    // document loaded from elsewhere), and the document shown may have been
    // deleted or followed up in another window while the kind was chosen:
    // then nothing is copied, and the clerk is told why and what to do.
    QString refusal;
    try {
        Transaction t;
        // The counter is read in the transaction that advances it: a number
        // taken meanwhile in another copy of the program is not set back.
        // The predecessor's agent code, "-" and the counter: the form of
        // every number made here, also after a predecessor brought from
        // elsewhere in another form (without its hyphen), which the
        // files would refuse in the follow-up.
        // The agent code of a predecessor stored with blanks before its
        // number is its first three letters after them.
        newnumber = predecessor.trimmed().left(3) + QLatin1Char('-') + PpkbNumbering::FreeNumber(ReadSetting(11));
        const std::optional<PpkbQueries::FollowUpState> now = PpkbQueries::followUpState(predecessor);
        if (!now)
            refusal = QStringLiteral("Dokumen PPKB %1 sudah tidak ada (dihapus).\r\n"
                                     "Pilih dokumen lain, lalu ulangi.")
                          .arg(predecessor);
        else if (now->followup)
            refusal = QStringLiteral("Dokumen PPKB %1 sudah mempunyai dokumen lanjutan.\r\n"
                                     "Buat dokumen lanjutan dari dokumen terakhirnya.")
                          .arg(predecessor);
        else if (!PpkbSave::StillAsShown(predecessor, shownRow))
            refusal = QStringLiteral("Dokumen PPKB %1 telah diubah di tempat lain sejak ditampilkan; "
                                     "dokumen lanjutan tidak dibuat.\r\n"
                                     "Dokumen yang tersimpan ditampilkan kembali; ulangi bila perlu.")
                          .arg(predecessor);
        else if (PpkbQueries::documentExists(newnumber))
            refusal = QStringLiteral("Nomor PPKB %1 sudah dipakai dokumen lain.\r\n"
                                     "Naikkan No Agenda PPKB di menu Setting > Setting, lalu ulangi.")
                          .arg(newnumber);
        if (refusal.isEmpty()) {
            PpkbNumbering::CreatePPKBLanjutan(predecessor, newnumber, code);
            PpkbNumbering::SetNextNoPPKB(newnumber.right(6));
            t.commit();
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!refusal.isEmpty()) {
        ShowMBox(refusal, MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        // The document as stored now is shown again.
        openRecordset();
        if (!rs.isEmpty()) {
            rs.MoveLast();
            LocatePPKB(predecessor);
        }
        ShowPPKB();
        return;
    }
    m_rows->announce({newnumber, predecessor});
    openRecordset();
    if (!rs.isEmpty())
        rs.MoveLast();
    LocatePPKB(newnumber);
    ShowPPKB();
    EditRecord();
}

void frmPPKBD::ShowDataKapal(const QString& regkapal, qint64 row)
{
    const std::optional<QSqlRecord> ship = PpkbQueries::shipByRegister(regkapal, mKdagen, row);
    if (!ship)
        return;
    const QSqlRecord& q = *ship;
    auto text = [&q](const char* c) { return fieldText(q.value(QLatin1String(c))); };
    ui->txtNmkapal->setText(text("nmkapal"));
    ui->txtRegkapal->setText(text("regkapal"));
    ui->txtBendera->setText(text("flag"));
    ui->lblBendera->setText(PpkbMaster::GetMasterValue(QStringLiteral("Bendera"), ui->txtBendera->text()));
    ui->txtOwner->setText(text("pemilikkapal"));
    ui->txtGT->setText(numberPattern(q.value(QStringLiteral("grtkapal")), "#0.00"));
    ui->txtDWT->setText(numberPattern(q.value(QStringLiteral("dwtkapal")), "#0.00"));
    ui->txtLOA->setText(numberPattern(q.value(QStringLiteral("loakapal")), "#0.00"));
    ui->lblStskapal->setText(PpkbCodes::GetNamaStsKapal(text("stskapal")));
    ui->lblJnskapal->setText(PpkbCodes::GetNamaJnsKapal(text("jnskapal")));
    ui->lblJnsSodravemi->setText(PpkbCodes::GetNamaJnsNavigasi(text("jnsplyr")));
    ui->lblStsSodravemi->setText(PpkbCodes::GetNamaStsNavigasi(text("stsplyr")));
}

bool frmPPKBD::AmbilDataRKSP(const QString& choice, const QString& nodatang, const QString& car)
{
    const Bc10Choice parts = Bc10Choice::split(choice, car);
    // The arrival rows of the choice as stored now, read once: the number is
    // taken only together with the arrival it names.
    QList<QSqlRecord> rows;
    for (const QSqlRecord& q : PpkbQueries::arrivalRows(parts.car)) {
        const QVariant nobc = q.value(QStringLiteral("nobc"));
        if (nobc.isNull() || nobc.toString() != parts.nobc)
            continue;
        // The date read as the picker shows it: a stored form it reads (an
        // older installation's yyyymmdd) finds its arrival as well. A date
        // the picker could not read is left to the clerk, and nothing of
        // the arrival comes with the number.
        if (!parts.tgbc.isEmpty() && ListCellText::dayMonthYear(q.value(QStringLiteral("tgbc"))) != parts.tgbc)
            continue;
        // The arrival row chosen, not another of the document under the
        // same number and date.
        if (!nodatang.isNull() && q.value(QStringLiteral("nodatang")).toString() != nodatang)
            continue;
        rows << q;
    }
    if (rows.isEmpty())
        return false;
    ui->txtNoBC10->setText(parts.nobc);
    ui->txtTgBC10->setText(parts.tgbc);
    MarkBoxEdited(ui->txtNoBC10);
    MarkBoxEdited(ui->txtTgBC10);
    // A stored document keeps its number: the agent part is the stored one
    // while it is edited, whatever agent the arrival document names.
    const bool stored = ui->txtNoaju->isReadOnly();
    for (const QSqlRecord& q : rows) {
        if (q.value(QStringLiteral("tgbc")).isNull() || parts.tgbc.isEmpty())
            continue;
        ui->txtDraftDpn->setText(numberPattern(q.value(QStringLiteral("haluan")), "#0.00"));
        ui->txtDraftBlk->setText(numberPattern(q.value(QStringLiteral("buritan")), "#0.00"));
        ui->txtPelAsal->setText(fieldText(q.value(QStringLiteral("pelasal"))));
        ui->txtPelTujuan->setText(fieldText(q.value(QStringLiteral("pelnext"))));
        upperCase(ui->txtPelTujuan);
        ui->txtTgtiba->setText(dateText(q.value(QStringLiteral("tgtiba")), "dd-MM-yyyy"));
        ui->txtJamTiba->setText(dateText(q.value(QStringLiteral("jamtiba")), "HH:mm"));
        ui->txtTgjalan->setText(dateText(q.value(QStringLiteral("tgjalan")), "dd-MM-yyyy"));
        ui->txtJamJalan->setText(dateText(q.value(QStringLiteral("jamjalan")), "HH:mm"));
        ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelAsal->text()));
        ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelTujuan->text()));
        // Chosen by the clerk in the BC 1.0 list: the save stores them.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->txtDraftDpn, ui->txtDraftBlk, ui->txtPelAsal, ui->txtPelTujuan,
                                                          ui->txtTgtiba, ui->txtJamTiba, ui->txtTgjalan, ui->txtJamJalan,
                                                          ui->txtPemberitahu})
            MarkBoxEdited(w);
        // The agent's name, address and numbers come from the agent whose code
        // the document carries: the stored one, else the arrival's.
        const QString agent = stored ? ui->lblKdagen->text().left(3).trimmed()
                                     : fieldText(q.value(QStringLiteral("kdagen")));
        ui->txtNmAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Nmagen"), agent));
        ui->txtAccAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Accagen"), agent));
        ui->txtAlmAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Almagen"), agent));
        ui->txtTlpAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Tlpagen"), agent));
        ui->txtFaxagen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Faxagen"), agent));
        ui->txtPemberitahu->setText(PpkbMaster::GetMasterValue(QStringLiteral("Pemberitahu"), agent));
        upperCase(ui->txtPemberitahu);
        if (!stored)
            ui->lblKdagen->setText(agent + QStringLiteral(" -"));
    }
    return true;
}

QLineEdit* frmPPKBD::fieldBox(PpkbSave::Field field) const
{
    switch (field) {
    case PpkbSave::Field::Noaju:
        return ui->txtNoaju;
    case PpkbSave::Field::NmAgen:
        return ui->txtNmAgen;
    case PpkbSave::Field::Tgjalan:
        return ui->txtTgjalan;
    case PpkbSave::Field::None:
        break;
    }
    return nullptr;
}

void frmPPKBD::SavePPKB()
{
    try {
        const PpkbForm f = form();
        PpkbSave::Result r = PpkbSave::SavePPKB(f);
        if (r.incomplete) {
            const int answer = AskNotice(PpkbSave::IncompleteQuestion());
            if (answer == MBoxAnswer::Tidak) {
                CancelPPKB();
                return;
            }
            if (answer != MBoxAnswer::Ya)
                return;  // "Batal": the entries stay as typed
            r = PpkbSave::SavePPKB(f, PpkbSave::Incomplete::Keep);
        }
        ShowNotices(r.notices);
        switch (r.outcome) {
        case PpkbSave::Outcome::Stopped:
            if (QLineEdit* b = fieldBox(r.focus); b && !b->isReadOnly())
                b->setFocus(Qt::OtherFocusReason);
            return;
        case PpkbSave::Outcome::Saved:
            m_rows->announce({r.noaju});
            [[fallthrough]];
        case PpkbSave::Outcome::Refused:
            openRecordset();
            if (!rs.isEmpty())
                rs.MoveLast();
            LocatePPKB(r.noaju);
            LockFields(true);
            ShowPPKB();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPPKBD::CancelPPKB()
{
    LockFields(true);
    try {
        ShowPPKB();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPPKBD::DeletePPKB(const QString& noaju, const QVariantMap& shown, const std::optional<QString>& cargoSeen)
{
    try {
        const PpkbDelete::Result r = PpkbDelete::DeletePPKB(noaju, shown, cargoSeen);
        if (!r.deleted)
            info(r.refusal, MBoxIcon::Information);
        else
            m_rows->announce({noaju});
        // The set is read again: a deleted document is never shown again,
        // and an empty set leaves the window cleared.
        openRecordset();
        if (!rs.isEmpty()) {
            rs.MoveLast();
            if (!r.deleted)
                LocatePPKB(noaju);
        }
        ShowPPKB();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// --- Buttons

QString frmPPKBD::storedStatusShown()
{
    QString status = ui->lblStatus->text();
    if (!hasCurrent())
        return status;
    const QString noaju = currentNoaju();
    const std::optional<QString> stored = PpkbQueries::storedStatus(noaju);
    const QString word = stored ? PpkbCodes::GetStatusPPKB(*stored) : QString();
    if (word == status)
        return status;
    // Changed or deleted since it was shown: the set is read again.
    openRecordset();
    if (!rs.isEmpty()) {
        rs.MoveLast();
        LocatePPKB(noaju);
    }
    ShowPPKB();
    // Shown again, the window must stand on the document asked about: an
    // action is never carried over to the one it shows instead.
    if (!stored || !hasCurrent() || currentNoaju() != noaju)
        return QString();
    return word.isEmpty() ? *stored : word;
}

void frmPPKBD::info(const QString& text, int icon)
{
    ShowMBox(text, MBoxStyle::System, MBoxButtons::OK, icon, QStringLiteral("Informasi"));
}

void frmPPKBD::cmdNavigasi_Click(int index)
{
    try {
        switch (index) {
        case AddButton:
            NewPPKB();
            return;
        case EditButton: {
            // The stored status decides, not the label: a document queued or
            // deleted since it was shown is refused before anything is typed,
            // and shown as stored now.
            const QString status = storedStatusShown();
            if (status == QLatin1String("EDIT") || status == QLatin1String("READY")) {
                // The change starts from the document as stored now: what
                // another program changed since it was shown is shown.
                if (m_rows->showStoredForChange())
                    EditRecord();
            } else
                info(status.trimmed().isEmpty() ? QStringLiteral("Tidak ada dokumen siap diedit.")
                                                : QStringLiteral("Dokumen ini tidak dapat diubah lagi."),
                     MBoxIcon::Information);
            return;
        }
        case DeleteButton: {
            const QString status = storedStatusShown();
            if (status != QLatin1String("EDIT") && status != QLatin1String("READY")) {
                info(status.trimmed().isEmpty() ? QStringLiteral("Tidak ada dokumen siap dihapus.")
                                                : QStringLiteral("Dokumen ini tidak dapat dihapus."),
                     MBoxIcon::Information);
                return;
            }
            // The document asked about is the one deleted: the window may
            // read its rows again while the question is open (a notice), and
            // then stand on another document. One gone meanwhile is refused.
            const QString asked = hasCurrent() ? currentNoaju() : QString();
            const QVariantMap shown = m_shownRow;
            const std::optional<QString> cargoShown = m_cargoShown;
            const int answer = ShowMBox(QStringLiteral("Anda yakin akan menghapus data ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::WasteBin, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
            if (answer == MBoxAnswer::Ya && !asked.isEmpty())
                DeletePPKB(asked, shown, cargoShown);
            return;
        }
        case SaveButton: {
            const int answer = ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), MBoxStyle::System, MBoxButtons::YaTidakBatal, MBoxIcon::Computer, QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
            if (answer == MBoxAnswer::Ya)
                SavePPKB();
            else if (answer == MBoxAnswer::Tidak)
                CancelPPKB();
            return;
        }
        case CancelButton:
            CancelPPKB();
            return;
        case int(PpkbButton::PortDecision): {
            if (!hasCurrent())
                return;
            // The document as stored now decides and is shown, not the row
            // the window read when it showed it: the port's determination
            // (or a deletion) may have been stored since by another copy of
            // the program. A document whose status moved on is shown again.
            const QString noaju = currentNoaju();
            storedStatusShown();
            const std::optional<QSqlRecord> stored = PpkbQueries::storedHeader(noaju);
            if (!stored) {
                info(QStringLiteral("Data sudah tidak ada di Database."), MBoxIcon::Warning);
            } else if (PpkbDisplay::LeadingNumber(stored->value(QStringLiteral("status"))) > 4) {
                frmPenetapan view(*stored, this);
                view.showModal();
            } else {
                info(QStringLiteral("PPKB ini belum menerima penetapan."), MBoxIcon::Information);
            }
            return;
        }
        case int(PpkbButton::List):
            strnoaju = frmListPPKB::GetNoajuPPKB(mKdagen, this);
            if (!strnoaju.isEmpty()) {
                // The list offers every agent's documents to "QAV", the
                // window holds its own set: a document outside it is told,
                // never replaced by another one without a word. The set is
                // read again first: the document picked may have been
                // stored since the window read it.
                const QString shown = hasCurrent() ? currentNoaju() : QString();
                openRecordset();
                if (!rs.isEmpty())
                    rs.MoveLast();
                LocatePPKB(strnoaju);
                if (hasCurrent() && currentNoaju() != strnoaju) {
                    if (!shown.isEmpty())
                        LocatePPKB(shown);
                    ShowPPKB();
                    info(QStringLiteral("Dokumen PPKB %1 tidak ada di antara dokumen jendela ini.\r\n"
                                        "Dokumen yang tampil tetap %2.")
                             .arg(strnoaju, hasCurrent() ? currentNoaju() : QString()),
                         MBoxIcon::Information);
                    return;
                }
                ShowPPKB();
            }
            return;
        default:
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

void frmPPKBD::cmdCek_Click()
{
    try {
        PpkbForm f = form();
        const QString before = f.lblStatus;
        ShowNotices(PpkbCheck::Cek(f, entering()));
        ui->lblStatus->setText(f.lblStatus);
        takeDates(f);
        if (!entering()) {
            m_rows->announce({currentNoaju()});
            // The check stored READY and the dates it rewrote, or refused a
            // document changed elsewhere since it was shown: the window shows
            // the document as stored now, so a later edit is judged on it (a
            // save refuses a document changed since it was shown).
            if (hasCurrent() && (before != f.lblStatus || !PpkbSave::StillAsShown(currentNoaju(), m_shownRow))) {
                const QString noaju = currentNoaju();
                openRecordset();
                if (!rs.isEmpty()) {
                    rs.MoveLast();
                    LocatePPKB(noaju);
                }
                ShowPPKB();
            }
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}
