/*
 * Shows one invoice at a time from a recordset that is opened once for the logged-in agent's
 * scope. The recordset's position is the shared state: the navigation buttons, the picker and a
 * delete move it, and ShowNota then copies the current row into the labels and boxes. Being on no
 * row is a normal state, in which ShowNota blanks the window and the handlers do not touch the
 * data. Database failures arrive as KavError and end in a message box.
 */
#include "invoices/nota/frmnota.h"
#include "ui_frmnota.h"

#include "common/data/sessioncarryover.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/settings.h"
#include "invoices/nota/frmlistnota.h"
#include "invoices/record/invoicerecord.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QPushButton>
#include <QSqlRecord>


frmNota::frmNota(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmNota>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_valuta = {ui->lblValuta_0,  ui->lblValuta_1,  ui->lblValuta_2,  ui->lblValuta_3,  ui->lblValuta_4,  ui->lblValuta_5,
                ui->lblValuta_6,  ui->lblValuta_7,  ui->lblValuta_8,  ui->lblValuta_9,  ui->lblValuta_10, ui->lblValuta_11,
                ui->lblValuta_12, ui->lblValuta_13, ui->lblValuta_14, ui->lblValuta_15};
    // Pairs each amount box with its column in the recordset, so ShowNota can fill or clear them
    // in one loop. JumPerhitungan appears twice because two boxes show the same figure.
    m_amounts = {{ui->txtTotUangLabuh, QStringLiteral("TotUangLabuh")},
                 {ui->txtTotUangTambat, QStringLiteral("TotUangTambat")},
                 {ui->txtTotUangAir, QStringLiteral("TotUangAir")},
                 {ui->txtTotPandu, QStringLiteral("TotPandu")},
                 {ui->txtUangTunda, QStringLiteral("UangTunda")},
                 {ui->txtUangKepil, QStringLiteral("UangKepil")},
                 {ui->txtUangTelp, QStringLiteral("UangTelp")},
                 {ui->txtUangLainnya, QStringLiteral("UangLainnya")},
                 {ui->txtJumPerhitungan_0, QStringLiteral("JumPerhitungan")},
                 {ui->txtPKPP2_Jumpajak, QStringLiteral("PKPP2_JumPajak")},
                 {ui->txtPPN2_JumPajak, QStringLiteral("PPN2_JumPajak")},
                 {ui->txtBeaForm, QStringLiteral("BeaForm")},
                 {ui->txtJumPerhitungan_1, QStringLiteral("JumPerhitungan")},
                 {ui->txtPPN_JumPajak, QStringLiteral("PPN_JumPajak")},
                 {ui->txtUangJaminan, QStringLiteral("UangJaminan")},
                 {ui->txtPiutang, QStringLiteral("Piutang")}};
    // Must follow the order of NotaButton, since button() uses the enum value as the index;
    // NotaButton::Delete, value 4, is cmdNavigasi_4.
    m_bar = {ui->cmdNavigasi_0, ui->cmdNavigasi_1, ui->cmdNavigasi_2, ui->cmdNavigasi_3,
             ui->cmdNavigasi_4, ui->cmdNavigasi_5, ui->cmdNavigasi_6};
    for (NotaButton b : {NotaButton::First, NotaButton::Previous, NotaButton::Next, NotaButton::Last, NotaButton::Delete,
                         NotaButton::List, NotaButton::Close})
        connect(button(b), &QPushButton::clicked, this, [this, b] { cmdNavigasi_Click(b); });
    // Runs last, because it reaches ShowNota, which loops over m_amounts and m_valuta; with those
    // lists still empty, the boxes would stay unfilled.
    load();
}

frmNota::~frmNota() = default;

void frmNota::load()
{
    try {
        mKdagen = LoggedInAgent();
        const InvoiceRecord::Statement st = InvoiceRecord::viewerStatement(mKdagen);
        m_rs = Recordset(Database::main(), st.sql, st.binds);
        m_rs.setTable(QStringLiteral("tblHeaderInv"), {QStringLiteral("NoNota")});
        // Draws the window even when the scope has no invoices: the Last step below does nothing
        // without a current row, so the empty state has to come from here.
        ShowNota();
        cmdNavigasi_Click(NotaButton::Last);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Both ends are tested because an empty recordset or a move past either end leaves no row to read.
bool frmNota::onRow() const { return !m_rs.BOF() && !m_rs.EOF_(); }

QString frmNota::shownNota() const { return ui->lblNonota->text(); }

// Call this after each change of the recordset's position; nothing redraws the window by itself.
// The currency text is worked out once and repeated on all sixteen labels.
void frmNota::ShowNota()
{
    if (onRow()) {
        for (const auto& a : m_amounts)
            a.first->setText(InvoiceRecord::amountText(m_rs.value(a.second)));
        ui->lblNamaAgen->setText(m_rs.text(QStringLiteral("NamaAgen")));
        ui->lblNonota->setText(m_rs.text(QStringLiteral("NoNota")));
        ui->lblTjnota->setText(InvoiceRecord::dateText(m_rs.value(QStringLiteral("TJNota"))));
        const QString currency = InvoiceRecord::viewerCurrency(m_rs.text(QStringLiteral("valuta")));
        for (QLabel* l : m_valuta)
            l->setText(currency);
        ui->lblPiutangUper->setText(InvoiceRecord::viewerBalanceCaption(m_rs.value(QStringLiteral("UangJaminan")),
                                                                        m_rs.value(QStringLiteral("JumPerhitungan"))));
    } else {
        for (const auto& a : m_amounts)
            a.first->clear();
        ui->lblNamaAgen->clear();
        ui->lblNonota->clear();
        ui->lblTjnota->clear();
        for (QLabel* l : m_valuta)
            l->clear();
        // The neutral caption names both cases, since without a row there is no deposit and total
        // to choose between them.
        ui->lblPiutangUper->setText(QStringLiteral("PIUTANG/UPER"));
    }
}

void frmNota::cmdNavigasi_Click(NotaButton b)
{
    switch (b) {
    case NotaButton::First:
    case NotaButton::Previous:
    case NotaButton::Next:
    case NotaButton::Last:
        if (onRow()) {
            // The first four NotaButton values, 0 to 3, are passed on as the move to make, so
            // reordering the enum would change what the buttons do.
            m_rs.Navigate(int(b));
            ShowNota();
        }
        break;
    case NotaButton::Delete:
        // Three conditions guard the delete: a current row, a number shown in the window and a
        // stored number that is not null. If one fails, the user is told there is nothing to
        // delete.
        if (onRow() && !ui->lblNonota->text().isEmpty() && !m_rs.value(QStringLiteral("NoNota")).isNull())
            DeleteNota();
        else
            ShowMBox(QStringLiteral("Tidak ada nota (invoice) siap dihapus."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        break;
    case NotaButton::List:
        // The picker opens only while an invoice number is shown.
        if (!ui->lblNonota->text().trimmed().isEmpty())
            pickFromList();
        break;
    case NotaButton::Close:
        close();
        break;
    }
}

// Works in three steps: take a copy of the row and its lines, ask the user, then hand the copy to
// deleteInvoice so that it can refuse. The copy has to come before the question, or it would not
// describe what the user saw while answering.
void frmNota::DeleteNota()
{
    // The invoice the question is answered for, as the window read it:
    // another copy may delete it, and bring in another under its number,
    // while the question is open.
    const QString number = m_rs.text(QStringLiteral("NoNota"));
    // Copied value by value under the field names, so it no longer depends on the recordset, which
    // is requeried further down.
    QVariantMap shown;
    const QSqlRecord& row = m_rs.record();
    for (int i = 0; i < row.count(); ++i)
        shown.insert(row.fieldName(i), row.value(i));
    QString lines;
    try {
        lines = InvoiceRecord::lines(number);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    // The default button is "Tidak", so a stray Enter does not delete.
    const int answer = ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), MBoxStyle::System, MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak);
    if (answer != MBoxAnswer::Ya)
        return;
    try {
        const BoundRowResult r = InvoiceRecord::deleteInvoice(Database::main(), number, shown, lines);
        // Refused: the invoice stored now under its number is shown.
        const bool kept = m_rs.Requery();
        // After a delete, or when the requery could not stay on the invoice, the window goes to
        // the last one left. With no invoices left there is no move, and ShowNota blanks the
        // window.
        if ((r == BoundRowResult::Written || !kept) && !m_rs.isEmpty())
            m_rs.MoveLast();
        // Redrawn before the refusal message, so the user reads the reason with the current data
        // behind it.
        ShowNota();
        if (r != BoundRowResult::Written)
            ShowMBox(BoundRowDeleteRefusal(r), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information,
                     QStringLiteral("Informasi"));
        return;
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // Reached only after a KavError; it brings the window back in line with wherever the recordset
    // stands.
    ShowNota();
}

void frmNota::pickFromList()
{
    frmListNota list(this);
    const QString chosen = list.GetMyCar(mKdagen);
    if (chosen.isEmpty())
        return;
    // The walk from the first row is skipped when the chosen invoice is already the current one.
    // Otherwise the rows are compared one by one, as the picker returns a number and not a
    // position.
    if (m_rs.text(QStringLiteral("NoNota")) != chosen) {
        m_rs.MoveFirst();
        // The number must match exactly, with its case.
        while (!m_rs.EOF_() && m_rs.value(QStringLiteral("NoNota")).toString() != chosen)
            m_rs.MoveNext();
    }
    ShowNota();
}
