/*
 * Lets the user search tblKapal and pick a ship. GetMyShip stores the agent code, which later
 * searches reuse, fills the list and runs the dialog; Cari refills it from the search box, and
 * Pilih sets m_chosen before closing. Closing without Pilih leaves m_chosen empty, as GetMyShip
 * cleared it.
 */
#include "reference/frmlistkapal.h"
#include "ui_frmlistkapal.h"

#include "common/dialogseam.h"
#include "common/inputbehaviour.h"
#include "common/vbformat.h"
#include "platform/kaverror.h"
#include "reference/refsql.h"
#include "reference/refui.h"

#include <QKeyEvent>
#include <QSqlRecord>

frmListKapal::frmListKapal(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmListKapal>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The ship's name is what the user looks for: it gets the room, the
    // codes and figures what they need; the last column takes the rest.
    int column = 0;
    for (const int width : {85, 200, 75, 75, 65, 85})
        ui->lvKapal->setColumnWidth(column++, width);
    InstallUpperCase(ui->txtCari);
    InstallSelectAllOnFocus(ui->txtCari);
    connect(ui->cmdCari, &QPushButton::clicked, this, &frmListKapal::Cari);
    connect(ui->txtCari, &QLineEdit::returnPressed, this, &frmListKapal::Cari);
    connect(ui->cmdPilih, &QPushButton::clicked, this, &frmListKapal::Pilih);
    connect(ui->cmdKeluar, &QPushButton::clicked, this, &QDialog::reject);
    // No button is the window's default.
    for (QPushButton* b : {ui->cmdCari, ui->cmdPilih, ui->cmdKeluar}) {
        // Push buttons in a QDialog are auto-default and Enter would click one, so a search
        // started with Enter in txtCari could also press a button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

frmListKapal::~frmListKapal() = default;

QString frmListKapal::GetMyShip(const QString& agentCode)
{
    m_agent = agentCode;
    m_chosen.clear();
    ui->txtCari->clear();
    PlaceChildForm(this);
    // A failed load does not stop the dialog from opening: the user can still search again or
    // close it.
    try {
        FillList();
    } catch (const KavError& e) {
        RefUi::error(e);
    }
    DialogSeam::runModal(this, [this] { exec(); });
    return m_chosen;
}

// Builds one of four statements from two choices: all agents or one, blank search or text. The
// values in binds must follow the order of the question marks, so the agent code goes in before
// the three search patterns.
void frmListKapal::FillList()
{
    const bool all = m_agent == QLatin1String("QAV");
    const QString t = ui->txtCari->text();
    QString sql;
    QVariantList binds;
    if (t.trimmed().isEmpty()) {
        if (all) {
            sql = QStringLiteral("SELECT * FROM tblKapal ORDER BY kdagen, nmkapal, regkapal");
        } else {
            sql = QStringLiteral("SELECT * FROM tblKapal WHERE kdagen = ? ORDER BY nmkapal, regkapal");
            binds << m_agent;
        }
    } else {
        // Trimming only decides whether the box counts as blank; the text itself is used as typed.
        // "MAJU" becomes "%MAJU%" and is looked for anywhere in the name, register number or agent
        // code.
        const QString like = QStringLiteral("%") + t + QStringLiteral("%");
        // The brackets matter: AND binds tighter than OR, so without them the search would also
        // return ships of other agents.
        const QString match = QStringLiteral("(nmkapal LIKE ? OR regkapal LIKE ? OR kdagen LIKE ?)");
        if (all) {
            sql = QStringLiteral("SELECT * FROM tblKapal WHERE ") + match + QStringLiteral(" ORDER BY kdagen, nmkapal, regkapal");
        } else {
            sql = QStringLiteral("SELECT * FROM tblKapal WHERE kdagen = ? AND ") + match
                + QStringLiteral(" ORDER BY kdagen, nmkapal, regkapal");
            binds << m_agent;
        }
        binds << like << like << like;
    }
    QSqlQuery q = RefSql::exec(sql, binds);
    // Cleared only after the query went through; when RefSql::exec throws, the earlier rows stay
    // in the list.
    ui->lvKapal->clear();
    // A null figure stays blank, which keeps it apart from a stored zero.
    auto number = [](const QVariant& v) { return v.isNull() ? QString() : Format(v, QStringLiteral("#0.00")); };
    while (q.next()) {
        const QSqlRecord r = q.record();
        auto* item = new QTreeWidgetItem(ui->lvKapal);
        item->setText(0, r.value(QStringLiteral("regkapal")).toString());
        item->setText(1, r.value(QStringLiteral("nmkapal")).toString());
        item->setText(2, r.value(QStringLiteral("kdagen")).toString());
        item->setText(3, number(r.value(QStringLiteral("grtkapal"))));
        item->setText(4, number(r.value(QStringLiteral("loakapal"))));
        item->setText(5, number(r.value(QStringLiteral("haluan"))));
        item->setText(6, number(r.value(QStringLiteral("buritan"))));
    }
    if (ui->lvKapal->topLevelItemCount() > 0)
        ui->lvKapal->setCurrentItem(ui->lvKapal->topLevelItem(0));
}

void frmListKapal::Cari()
{
    // Runs as a slot, and Qt does not support exceptions leaving a slot, so the error is caught
    // and reported here.
    try {
        FillList();
    } catch (const KavError& e) {
        RefUi::error(e);
    }
}

void frmListKapal::Pilih()
{
    const QTreeWidgetItem* item = ui->lvKapal->currentItem();
    // With no row to take, the dialog still closes and GetMyShip returns empty text, the same as
    // no choice.
    m_chosen = (ui->lvKapal->topLevelItemCount() == 0 || !item) ? QString() : item->text(0);
    accept();
}
