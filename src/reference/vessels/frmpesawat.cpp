#include "reference/vessels/frmpesawat.h"
#include "ui_frmpesawat.h"

#include "common/data/errorlog.h"
#include "common/data/documentcodes.h"
#include "common/data/boundrow.h"
#include "common/data/sessioncarryover.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/fieldrules.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/windows/mdlreferences.h"
#include "common/data/settings.h"
#include "platform/kaverror.h"
#include "reference/rules/aircraftrules.h"
#include "reference/rules/referencenames.h"
#include "common/dialogs/dialogseam.h"
#include "reference/ui/refui.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
}

frmPesawat::frmPesawat(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPesawat>())
{
    ui->setupUi(this);
    cmdNavigasi = RefUi::navigationButtons(this, int(PesawatButton::Add), int(PesawatButton::Close));
    for (QLineEdit* box : {ui->txtKdAgen, ui->txtRegPesawat, ui->txtNmPesawat, ui->txtHanPesawat, ui->txtFlag})
        InstallUpperCase(box);
    ui->txtKdAgen->installEventFilter(this);
    ui->txtFlag->installEventFilter(this);
    connect(ui->txtFlag, &QLineEdit::textChanged, this, &frmPesawat::ShowCountryName);
    m_bound = new BoundBoxes(this);
    m_bound->bind(ui->txtKdAgen, QStringLiteral("kdagen"));
    m_bound->bind(ui->txtRegPesawat, QStringLiteral("regkapal"));
    // The name shows without its padding blanks; unedited, it is kept as stored.
    m_bound->bind(ui->txtNmPesawat, QStringLiteral("nmkapal"), [](const QVariant& v) { return v.toString().trimmed(); });
    m_bound->bind(ui->txtHanPesawat, QStringLiteral("pemilikkapal"));
    m_bound->bind(ui->txtFlag, QStringLiteral("flag"));

    connect(button(PesawatButton::Add), &QPushButton::clicked, this, &frmPesawat::TambahBaru);
    connect(button(PesawatButton::Edit), &QPushButton::clicked, this, &frmPesawat::Edit);
    connect(button(PesawatButton::Delete), &QPushButton::clicked, this, &frmPesawat::Hapus);
    connect(button(PesawatButton::Save), &QPushButton::clicked, this, &frmPesawat::Simpan);
    connect(button(PesawatButton::Cancel), &QPushButton::clicked, this, &frmPesawat::Batal);
    connect(button(PesawatButton::Find), &QPushButton::clicked, this, &frmPesawat::Cari);
    connect(button(PesawatButton::Close), &QPushButton::clicked, this, &QWidget::close);

    PlaceChildForm(this);
    lockFild();
    m_userAgent = LoggedInAgent();
    for (PesawatButton b : {PesawatButton::Add, PesawatButton::Edit, PesawatButton::Delete, PesawatButton::Find,
                            PesawatButton::Close})
        button(b)->setEnabled(true);
    button(PesawatButton::Save)->setEnabled(false);
    button(PesawatButton::Cancel)->setEnabled(false);
}

frmPesawat::~frmPesawat() = default;

void frmPesawat::lockFild()
{
    for (QLineEdit* box : {ui->txtRegPesawat, ui->txtNmPesawat, ui->txtHanPesawat, ui->txtFlag})
        box->setReadOnly(true);
}

void frmPesawat::SetMode(bool edit)
{
    m_editing = edit;
    for (QLineEdit* box : {ui->txtKdAgen, ui->txtRegPesawat, ui->txtNmPesawat, ui->txtHanPesawat, ui->txtFlag})
        box->setReadOnly(!edit);
    for (PesawatButton b : {PesawatButton::Add, PesawatButton::Edit, PesawatButton::Delete, PesawatButton::Find,
                            PesawatButton::Close})
        button(b)->setEnabled(!edit);
    button(PesawatButton::Save)->setEnabled(edit);
    button(PesawatButton::Cancel)->setEnabled(edit);
}

void frmPesawat::ClearFields()
{
    m_bound->showNone();
    m_shownRow = 0;
    ui->txtKdAgen->setText(m_userAgent.trimmed() == kAllAgents ? QString() : m_userAgent);
    for (QLineEdit* box : {ui->txtRegPesawat, ui->txtNmPesawat, ui->txtHanPesawat, ui->txtFlag})
        box->clear();
    ui->lblFlag->clear();
}

void frmPesawat::ShowAgentName()
{
    try {
        ui->lblNmAgen->setText(ReferenceNames::agentName(ui->txtKdAgen->text()));
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmPesawat.ShowAgentName"), e);
        ui->lblNmAgen->clear();
    }
}

void frmPesawat::ShowCountryName()
{
    try {
        ui->lblFlag->setText(ReferenceNames::countryName(ui->txtFlag->text()));
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmPesawat.ShowCountryName"), e);
        ui->lblFlag->clear();
    }
}

void frmPesawat::TambahBaru()
{
    m_mode = QStringLiteral("Baru");
    SetMode(true);
    ClearFields();
    if (m_userAgent.trimmed() != kAllAgents) {
        ui->txtKdAgen->setText(m_userAgent);
        ShowAgentName();
        ui->txtKdAgen->setReadOnly(true);
        ui->txtRegPesawat->setFocus();
    } else {
        ui->txtKdAgen->setFocus();
    }
}

void frmPesawat::Edit()
{
    if (ui->txtRegPesawat->text().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Pilih Data Untuk Di Ubah."));
        return;
    }
    // The change starts from the aircraft as stored now: another copy of
    // the program may have changed it since it was shown.
    if (m_shownRow != 0) {
        QVariantMap stored;
        try {
            stored = AircraftRules::rowAt(m_shownRow);
        } catch (const KavError& e) {
            RefUi::error(e);
            return;
        }
        if (stored.isEmpty()) {
            RefUi::info(QStringLiteral("Data ini sudah tidak ada lagi."));
            return;
        }
        m_bound->show(stored);
        ShowAgentName();
    }
    if (!ReferenceNames::sameAgent(ShownAgent(), m_userAgent) && m_userAgent.trimmed() != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak mengubah data ini."));
        return;
    }
    m_mode = QStringLiteral("Edit");
    // The aircraft as stored; boxes filled otherwise keep their text.
    m_originalAgent = m_bound->hasStored() ? m_bound->stored(QStringLiteral("kdagen")).toString() : ui->txtKdAgen->text();
    m_originalReg = m_bound->hasStored() ? m_bound->stored(QStringLiteral("regkapal")).toString() : ui->txtRegPesawat->text();
    SetMode(true);
    ui->txtRegPesawat->setReadOnly(true);
    // A clerk of one agent keeps the aircraft with that agent.
    if (m_userAgent.trimmed() != kAllAgents)
        ui->txtKdAgen->setReadOnly(true);
    ui->txtKdAgen->setFocus();
}

QString frmPesawat::ShownAgent() const
{
    // The agent box is open until the first change of mode: the rights go
    // by the agent of the aircraft shown, not by what was typed over it.
    return m_bound->hasStored() ? m_bound->stored(QStringLiteral("kdagen")).toString() : ui->txtKdAgen->text();
}

void frmPesawat::Hapus()
{
    if (ui->txtRegPesawat->text().trimmed().isEmpty()) {
        RefUi::info(QStringLiteral("Tidak ada data siap dihapus."));
        return;
    }
    if (!ReferenceNames::sameAgent(ShownAgent(), m_userAgent) && m_userAgent.trimmed() != kAllAgents) {
        RefUi::info(QStringLiteral("Anda tidak berhak menghapus data ini."));
        return;
    }
    if (RefUi::ask(QStringLiteral("Anda yakin menghapus data kapal ini ?"), MBoxButtons::YaTidak, MBoxIcon::WasteBin, MBoxDefault::Tidak) != MBoxAnswer::Ya)
        return;
    try {
        // The aircraft shown, alone, and only while it is stored as shown: an
        // agent's second aircraft of the number (an older database's), one
        // entered again under its freed row, or one a vessel download
        // rewrote since stays.
        if (m_shownRow != 0) {
            const qint64 shown = m_shownRow;
            const BoundRowResult result = AircraftRules::removeShown(shown, m_bound->stored());
            if (result == BoundRowResult::Gone) {
                RefUi::info(QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang dihapus."));
                return;
            }
            if (result == BoundRowResult::ChangedElsewhere) {
                // The aircraft as stored now is shown, to be looked at again.
                m_bound->show(AircraftRules::rowAt(shown));
                m_shownRow = shown;
                ShowAgentName();
                RefUi::info(BoundRowDeleteRefusal(result));
                return;
            }
        } else {
            // A line of the search whose aircraft was gone when it was
            // chosen: one stored since under the agent and register was never
            // shown, and is not deleted unseen.
            RefUi::info(QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang dihapus."));
            return;
        }
    } catch (const KavError& e) {
        RefUi::error(e);
        return;
    }
    ClearFields();
}

AircraftEntry frmPesawat::Entry() const
{
    // The agent's name as stored now, not the one its label took when the
    // box was left: another window may have deleted the agent since.
    QString agentName;
    try {
        agentName = ReferenceNames::agentName(ui->txtKdAgen->text());
    } catch (const KavError& e) {
        LogError(QStringLiteral("frmPesawat.Entry"), e);
    }
    return {ui->txtKdAgen->text(), ui->txtRegPesawat->text(), ui->txtNmPesawat->text(), ui->txtHanPesawat->text(),
            ui->txtFlag->text(), agentName};
}

void frmPesawat::Simpan()
{
    const int answer = RefUi::ask(QStringLiteral("Anda yakin menyimpan data ini ?"), MBoxButtons::YaTidakBatal, MBoxIcon::Computer, MBoxDefault::Ya);
    if (answer == MBoxAnswer::Batal) {
        ui->txtNmPesawat->setFocus();
        return;
    }
    if (answer != MBoxAnswer::Ya) {
        Batal();
        return;
    }
    const bool isNew = m_mode != QLatin1String("Edit");
    const AircraftEntry e = Entry();
    try {
        // A new aircraft is checked where it is written.
        const QString refused = isNew ? AircraftRules::insertChecked(e) : AircraftRules::check(e, isNew);
        if (!refused.isEmpty()) {
            RefUi::info(refused);
            return;
        }
        if (isNew) {
            // Stored above.
        } else if (m_bound->hasStored()) {
            // Only what the clerk edited, on the aircraft as it was shown;
            // moved to another agent, it may not become its second of the
            // number (checked where it is written).
            const std::optional<BoundRowResult> result = AircraftRules::updateChecked(
                m_shownRow, m_bound->stored(), m_bound->changes(), e,
                e.kdagen.trimmed().compare(m_originalAgent.trimmed(), Qt::CaseInsensitive) != 0);
            if (!result) {
                RefUi::info(AircraftRules::agentHoldsText());
                return;
            }
            if (*result != BoundRowResult::Written) {
                // "Batal" empties the boxes: the stored aircraft is seen
                // again through the list.
                RefUi::info(BoundRowRefusal(*result, BoundRowNext::ChooseAgain));
                return;
            }
        } else {
            // The boxes show a line of the search whose aircraft was gone
            // when it was chosen: no stored aircraft was shown, and one stored
            // since under the agent and register is not written over unseen.
            RefUi::info(QStringLiteral("Data pesawat tidak ditemukan, tidak ada data yang diubah."));
            return;
        }
    } catch (const KavError& err) {
        RefUi::error(err);
        return;
    }
    SetMode(false);
    ClearFields();
}

void frmPesawat::Batal()
{
    SetMode(false);
    ClearFields();
}

void frmPesawat::Cari()
{
    // The chosen carrier fills the register, the name and the agent, owner
    // and flag the ship master holds for it.
    bool stored = false;
    ShowReferenceList(ui->txtNmPesawat, nullptr, QStringLiteral("tblkapal"), QStringLiteral("regkapal"),
                      QStringLiteral("nmkapal"), {}, [this, &stored](const ReferenceChoice& choice) {
                          // A stored aircraft is shown; the one chosen may
                          // have gone meanwhile: then its line is shown, and
                          // nothing of the aircraft shown before stays for
                          // "Edit" or "Hapus" to act on.
                          stored = ShowAircraft(choice.key, choice.column(1));
                          if (!stored) {
                              ClearFields();
                              ShowAgentName();
                              SetPickedText(ui->txtRegPesawat, choice.key);
                              SetPickedText(ui->txtNmPesawat, choice.column(1).trimmed());
                          }
                          return true;
                      });
    // The name of a stored aircraft shown is no edit of it: a later change
    // keeps it as stored (with its blanks).
    if (stored)
        ClearBoxEdited(ui->txtNmPesawat);
}

bool frmPesawat::ShowAircraft(const QString& regkapal, const QString& nmkapal)
{
    QVariantMap row;
    qint64 id = 0;
    try {
        row = AircraftRules::row(regkapal, nmkapal, &id);
    } catch (const KavError& e) {
        RefUi::error(e);
        return false;
    }
    if (row.isEmpty())
        return false;
    m_bound->show(row);
    m_shownRow = id;
    ShowAgentName();
    return true;
}

void frmPesawat::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (button(PesawatButton::Close)->isEnabled())
            button(PesawatButton::Close)->click();
        return;
    }
    if (event->key() == Qt::Key_F1 && focusWidget() == ui->txtKdAgen) {
        // A locked agent box (an aircraft shown, a clerk's own agent) takes
        // no choice.
        if (ui->txtKdAgen->isReadOnly())
            return;
        QString installation;
        try {
            installation = ReadSetting(0);
        } catch (const KavError& e) {
            // Without the installation's code no list is offered.
            LogError(QStringLiteral("frmPesawat: setting 0"), e);
        }
        if (installation.trimmed() == kAllAgents)
            ShowReferenceList(ui->txtKdAgen, ui->lblNmAgen, QStringLiteral("TblShipping"), QStringLiteral("kodeagen"),
                              QStringLiteral("namaagen"));
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmPesawat::holdsTypedInput() const { return m_editing; }

void frmPesawat::closeEvent(QCloseEvent* event)
{
    // While a row is entered only "Simpan" and "Batal" end it; a close by
    // the frame asks before it drops what was typed.
    if (RefUi::refuseCloseWhileEditing(event, holdsTypedInput(), [this] { Batal(); }))
        return;
    QWidget::closeEvent(event);
}

bool frmPesawat::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txtKdAgen)
            ShowAgentName();
        else if (watched == ui->txtFlag)
            ShowCountryName();
    }
    return QWidget::eventFilter(watched, event);
}
