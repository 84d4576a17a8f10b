/*
 * Drives the invoice and calculation-note windows against a throwaway database and checks what
 * they show, ask, print and delete. Each test builds a TestHome, sets the user, inserts rows and
 * then constructs the window, because the windows show their rows as soon as they are built.
 * Message boxes and modal lists are handled by a DialogScript whose answers or actions are queued
 * before the click that opens them. Printed reports are observed as top-level preview windows,
 * which takePreviews collects by title and removes. Many tests end by counting the script's
 * dialogs, so an unexpected message fails them too.
 */
#include "invoicefixture.h"
#include "guitest.h"
#include "testhome.h"

#include "common/data/boundrow.h"
#include "common/dialogs/dialogseam.h"
#include "invoices/record/invoicerecord.h"
#include "invoices/nota/frmlistnota.h"
#include "invoices/nota/ui_frmlistnota.h"
#include "invoices/nota/frmnota.h"
#include "invoices/nota/ui_frmnota.h"
#include "invoices/calcnotes/frmnotapup15.h"
#include "invoices/calcnotes/ui_frmnotapup15.h"
#include "invoices/calcnotes/frmnotapup68.h"
#include "invoices/calcnotes/ui_frmnotapup68.h"
#include "invoices/calcnotes/frmnotarambu.h"
#include "invoices/calcnotes/ui_frmnotarambu.h"
#include "invoices/nota/frmprintnota.h"
#include "invoices/nota/ui_frmprintnota.h"
#include "invoices/calcnotes/frmprintpup68.h"
#include "invoices/calcnotes/ui_frmprintpup68.h"
#include "reports/reportpreview.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QApplication>
#include "common/dialogs/guibackend.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace InvoiceFixture;

namespace {

// The form of the invoice list a script acts on.
const Ui::frmListNota& listForm(QObject* window)
{
    auto* list = qobject_cast<frmListNota*>(window);
    // A reference has to be returned, so there is nothing to hand back for a wrong window:
    // qobject_cast gives null and qFatal ends the run. The reference points into the window and is
    // good only while that window lives.
    if (!list)
        qFatal("the invoice list was expected");
    return list->widgets();
}

// The windows are laid out for the program's font: measured in another,
// every caption would be too wide or too narrow.
struct ProgramFontInUse {
    // Member initializers run before the constructor's body, so the old font is saved before the
    // program's font replaces it. The destructor puts it back, which keeps later tests from being
    // laid out in a font they did not ask for.
    QFont old = QApplication::font();
    ProgramFontInUse() { GuiBackend::installProgramFont(); }
    ~ProgramFontInUse() { QApplication::setFont(old); }
};

// Looks the label up by object name at run time, which lets a test build names in a loop or take
// them from a data row. The label must exist under exactly that name, as the result of findChild
// is used without a check.
QString labelText(QWidget* w, const QString& name) { return w->findChild<QLabel*>(name)->text(); }
QString boxText(QWidget* w, const QString& name) { return w->findChild<QLineEdit*>(name)->text(); }

// The previews open now; closes and forgets them.
QStringList takePreviews()
{
    QStringList titles;
    // The loop runs over a list of plain pointers returned by value. Deferring the deletion keeps
    // these pointers valid until the loop is done, even if closing one window would take another
    // with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ReportPreview*>(w)) {
            titles << p->windowTitle();
            p->deleteLater();
        }
    // deleteLater only posts an event, and a test function does not return to the event loop
    // between two prints. Delivering the deferred deletions here makes the previews really go,
    // otherwise the next call would report the same titles again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return titles;
}

void click(QWidget* w, const QString& button) { w->findChild<QPushButton*>(button)->click(); }
}

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row. No test
// relies on rows left by another, since each one has its own TestHome.
class TestInvoicesWindows : public WindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void viewerOpensOnLastRowAndNavigates();
    void viewerShowsCurrencyAndBalance();
    void viewerEmptyState();
    void viewerDelete();
    void viewerDeleteAnsweredForTheInvoiceShown_data();
    void viewerDeleteAnsweredForTheInvoiceShown();
    void viewerPicksFromList();
    void listSearchAndClose();
    void printNotaWindow();
    void printNotaEmptyAndMissing();
    void calcNoteViewer();
    void calcNoteViewerEmpty();
    void calcNoteViewerBoxes_data();
    void calcNoteViewerBoxes();
    void calcNoteViewerFrameAndEscape_data();
    void calcNoteViewerFrameAndEscape();
    void calcNotePrintList();
};

void TestInvoicesWindows::viewerOpensOnLastRowAndNavigates()
{
    TestHome home;
    setUser(home, QStringLiteral("QAV"));
    addThree(home);
    DialogScript script;
    frmNota w;
    const auto& ui = w.widgets();
    QCOMPARE(w.windowTitle(), QStringLiteral("Nota Tagihan Jasa Kapal"));
    // Rows come in the database's order (insertion here): N-002, N-001, N-003.
    QCOMPARE(w.shownNota(), QStringLiteral("N-003"));
    // Walks the three rows N-002, N-001, N-003. Next on the last row and Previous on the first
    // leave the note where it is, and the count of dialogs at the end shows that neither end
    // raises a message.
    w.button(NotaButton::Next)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-003"));
    w.button(NotaButton::First)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-002"));
    w.button(NotaButton::Previous)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-002"));
    w.button(NotaButton::Next)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-001"));
    // The stored dates are written year first, the viewer shows them day first. Amounts get
    // thousands separators and two decimals.
    QCOMPARE(ui.lblTjnota->text(), QStringLiteral("05-03-2026"));
    QCOMPARE(ui.lblNamaAgen->text(), QStringLiteral("PT AG1"));
    QCOMPARE(ui.txtJumPerhitungan_0->text(), QStringLiteral("1,234,567.50"));
    QCOMPARE(ui.txtJumPerhitungan_1->text(), QStringLiteral("1,234,567.50"));
    QCOMPARE(ui.txtBeaForm->text(), QStringLiteral("5,000.00"));
    // An amount box may also stay blank: the expected text here is empty, not 0.00.
    QCOMPARE(ui.txtTotUangAir->text(), QString());
    QCOMPARE(script.count(), 0);
    // The way back to the main menu says so in Indonesian.
    QCOMPARE(w.button(NotaButton::Close)->text(), QStringLiteral("Keluar"));
}

void TestInvoicesWindows::viewerShowsCurrencyAndBalance()
{
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    addNota(home, {QStringLiteral("U-1"), QStringLiteral("AG1"), QStringLiteral("2026-03-05"), QStringLiteral("KM X"),
                   QStringLiteral("X1"), QStringLiteral("USD"), 1000.0, 999.99, 0.01});
    // This invoice belongs to another agent and is inserted last, with the later date. If the
    // viewer did not filter by agent it would open on OTHER instead of U-1.
    addNota(home, {QStringLiteral("OTHER"), QStringLiteral("AG2"), QStringLiteral("2026-03-06")});
    DialogScript script;
    frmNota w;
    const auto& ui = w.widgets();
    QCOMPARE(w.shownNota(), QStringLiteral("U-1"));
    // The sixteen currency labels, lblValuta_0 to lblValuta_15, must all follow the invoice's
    // currency, so one label left out when the note is shown fails the test.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(labelText(&w, QStringLiteral("lblValuta_%1").arg(i)), QStringLiteral("US$"));
    // The amounts given are 1000.00, 999.99 and 0.01, so a difference of a single cent has to be
    // enough for this caption. With no invoice shown the neutral PIUTANG/UPER is expected instead,
    // as the next test checks.
    QCOMPARE(ui.lblPiutangUper->text(), QStringLiteral("10. SISA UPER"));
}

void TestInvoicesWindows::viewerEmptyState()
{
    TestHome home;
    // None of the three invoices belongs to AG7, so the table has rows but the viewer has nothing
    // to show. This is a different case from an empty table.
    setUser(home, QStringLiteral("AG7"));
    addThree(home);
    DialogScript script;
    frmNota w;
    const auto& ui = w.widgets();
    QCOMPARE(w.shownNota(), QString());
    QCOMPARE(ui.lblPiutangUper->text(), QStringLiteral("PIUTANG/UPER"));
    QCOMPARE(ui.lblValuta_0->text(), QString());
    w.button(NotaButton::List)->click();  // "List" does nothing
    QCOMPARE(script.count(), 0);
    w.button(NotaButton::Delete)->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Tidak ada nota (invoice) siap dihapus."));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(script.last().icon, 2);
}

void TestInvoicesWindows::viewerDelete()
{
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    addThree(home);
    DialogScript script;
    frmNota w;
    const auto& ui = w.widgets();
    QCOMPARE(w.shownNota(), QStringLiteral("N-001"));
    // Answers are queued by button position, counted from 0, and must be in place before the
    // click, because the question is asked and answered inside click(). Here 1 is the refusal, and
    // all three headers must survive it.
    script.answer(1);  // "Tidak"
    w.button(NotaButton::Delete)->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Anda yakin mau menghapus data ini ?"));
    QCOMPARE(script.last().buttonSet, 4);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv")).toInt(), 3);

    script.answer(0);  // "Ya"
    w.button(NotaButton::Delete)->click();
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv WHERE NoNota = 'N-001'")).toInt(), 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilInv WHERE NoNota = 'N-001'")).toInt(), 0);
    // N-001 was the last of the agent's two rows, so the viewer falls back to the one that
    // remains. Deleting that one as well leads to the empty state, although another agent's
    // invoice is still in the table.
    QCOMPARE(w.shownNota(), QStringLiteral("N-002"));

    script.answer(0);
    w.button(NotaButton::Delete)->click();
    QCOMPARE(w.shownNota(), QString());
    QCOMPARE(ui.lblPiutangUper->text(), QStringLiteral("PIUTANG/UPER"));
    // This counts the whole table, not one note. Two lines must outlive both deletions, so a
    // delete of lines that was not limited to the note's number would show up here.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilInv")).toInt(), 2);
}

// Another copy deletes the invoice shown while the question is open, and
// may bring in another under its number from an older installation, or
// changes one of its lines: that one is kept with its lines, the clerk is
// told, and it is shown.
void TestInvoicesWindows::viewerDeleteAnsweredForTheInvoiceShown_data()
{
    QTest::addColumn<QString>("meanwhile");
    // N-001 starts with two lines. Deleted leaves 0, brought anew leaves the 1 line added with the
    // new invoice, and a changed line leaves both, 2. The test also derives from this number
    // whether the header is kept.
    QTest::addColumn<int>("linesKept");
    QTest::addColumn<QString>("told");
    QTest::newRow("deleted") << "deleted" << 0 << QStringLiteral("Data ini sudah tidak ada; tidak ada yang dihapus.");
    QTest::newRow("deleted and another brought in")
        << "brought anew" << 1 << BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere);
    // The header is untouched in this case. Only a check that covers the lines' values as well can
    // notice the change, since even the number of lines stays at two.
    QTest::newRow("a line's values changed")
        << "line changed" << 2 << BoundRowDeleteRefusal(BoundRowResult::ChangedElsewhere);
}

void TestInvoicesWindows::viewerDeleteAnsweredForTheInvoiceShown()
{
    // QFETCH finds a column by the variable's name and type, so these three must match the
    // addColumn calls of the data slot.
    QFETCH(QString, meanwhile);
    QFETCH(int, linesKept);
    QFETCH(QString, told);
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    addThree(home);
    DialogScript script;
    frmNota w;
    QCOMPARE(w.shownNota(), QStringLiteral("N-001"));
    // The function runs while the question is open, after the viewer has shown N-001 and before
    // the answer takes effect. It captures by reference, which is fine because the click that
    // triggers it happens within this test.
    script.meanwhile([&] {
        if (meanwhile == QLatin1String("line changed")) {
            home.exec(QStringLiteral("UPDATE tblDetilInv SET UPelayanan = 'LAIN' WHERE NoNota = 'N-001' AND NoUrut = 2"));
            return;
        }
        home.exec(QStringLiteral("DELETE FROM tblHeaderInv WHERE NoNota = 'N-001'"));
        home.exec(QStringLiteral("DELETE FROM tblDetilInv WHERE NoNota = 'N-001'"));
        if (meanwhile == QLatin1String("brought anew")) {
            Nota other{QStringLiteral("N-001"), QStringLiteral("AG1"), QStringLiteral("2026-03-06")};
            other.jumlah = 999.0;
            addNota(home, other);
            addLine(home, QStringLiteral("N-001"), 7);
        }
    });
    script.answer(0);  // "Ya"
    w.button(NotaButton::Delete)->click();
    // With lines kept the header must be there too. For example, brought anew deletes N-001 and
    // adds it again, giving 1 header for the number and 3 in total, while plain deletion gives 0
    // and 2.
    const bool kept = linesKept > 0;
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv WHERE NoNota = 'N-001'")).toInt(), kept ? 1 : 0);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblDetilInv WHERE NoNota = 'N-001'")).toInt(), linesKept);
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblHeaderInv")).toInt(), kept ? 3 : 2);
    // Two dialogs are expected: the question, then the message telling why nothing was deleted.
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().prompt, told);
    QCOMPARE(w.shownNota(), kept ? QStringLiteral("N-001") : QStringLiteral("N-002"));
    // The number N-001 is the same before and after, so it cannot show whether the viewer read the
    // row again. The amount 999.00 exists only in the new invoice and does show it.
    if (meanwhile == QLatin1String("brought anew"))
        QCOMPARE(w.widgets().txtJumPerhitungan_0->text(), InvoiceRecord::amountText(999.0));
}

void TestInvoicesWindows::viewerPicksFromList()
{
    TestHome home;
    setUser(home, QStringLiteral("QAV"));
    addThree(home);
    DialogScript script;
    frmNota w;
    QCOMPARE(w.shownNota(), QStringLiteral("N-003"));
    // Choose the second row of the list (ordered by agent, date, number): N-002.
    script.act([](QObject* list) {
        const auto& form = listForm(list);
        auto* lv = form.lvNota;
        QCOMPARE(lv->model()->rowCount(), 3);
        lv->setCurrentIndex(lv->model()->index(1, 0));
        form.cmdProses->click();
    });
    w.button(NotaButton::List)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-002"));

    // Closed with "&Tutup": the viewer stays where it was.
    script.act([](QObject* list) { listForm(list).cmdKeluar->click(); });
    w.button(NotaButton::List)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("N-002"));
}

void TestInvoicesWindows::listSearchAndClose()
{
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    addThree(home);
    DialogScript script;
    frmListNota list;
    // Starts with a value the list cannot be expected to return, so that the empty result checked
    // below must come from GetMyCar and not from the initial state.
    QString chosen = QStringLiteral("x");
    script.act([](QObject* l) {
        const auto& form = listForm(l);
        auto* box = form.txtCari;
        auto* lv = form.lvNota;
        QCOMPARE(lv->model()->rowCount(), 2);
        // The box turns typed text into capitals, so bx becomes BX and finds one row. A search
        // text of blanks counts as no search and brings both rows back.
        box->setText(QStringLiteral("bx"));
        QCOMPARE(box->text(), QStringLiteral("BX"));
        form.cmdCari->click();
        QCOMPARE(lv->model()->rowCount(), 1);
        QCOMPARE(lv->model()->index(0, 0).data().toString(), QStringLiteral("05-03-2026"));
        QCOMPARE(lv->model()->index(0, 1).data().toString(), QStringLiteral("N-001"));
        box->setText(QStringLiteral("   "));
        form.cmdCari->click();
        QCOMPARE(lv->model()->rowCount(), 2);
        // A search that finds nothing says so and keeps the list.
        box->setText(QStringLiteral("NOTHING"));
        form.cmdCari->click();
        // The message appears while the list is still open, so it is read from the record of shown
        // dialogs within the action itself.
        QCOMPARE(DialogSeam::shown().last().prompt, QStringLiteral("Tidak ditemukan data yang dicari."));
        QCOMPARE(lv->model()->rowCount(), 2);
        form.cmdKeluar->click();
    });
    chosen = list.GetMyCar(QStringLiteral("AG1"));
    QCOMPARE(chosen, QString());
    QCOMPARE(list.windowTitle(), QStringLiteral("List Dokumen Nota Tagihan Jasa Kapal"));
}

void TestInvoicesWindows::printNotaWindow()
{
    // Declared before the window so that it is destroyed after it: the font is restored only once
    // the window is gone.
    ProgramFontInUse font;
    TestHome home;
    setUser(home, QStringLiteral("AG1"), QStringLiteral("AG1"));
    addThree(home);
    // Drops previews that an earlier test may have left open, since takePreviews looks at the
    // whole application and not at one window.
    takePreviews();
    DialogScript script;
    frmPrintNota w;
    const auto& ui = w.widgets();
    auto* lv = ui.lvNota;
    QCOMPARE(lv->model()->rowCount(), 3);  // the installation's own code sees every agent
    QVERIFY(ui.optNota_0->isChecked());
    // The heading's captions stand whole on their band, the list below it;
    // both options show their whole caption inside the window.
    for (QLabel* caption : {ui.lblHead_0, ui.lblHead_1, ui.lblHead_2}) {
        QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));
        QVERIFY2(ui.lblHeading->geometry().contains(caption->geometry()), qPrintable(caption->text()));
        QVERIFY2(!caption->geometry().intersects(lv->geometry()), qPrintable(caption->text()));
    }
    for (QRadioButton* option : {ui.optNota_0, ui.optNota_1}) {
        QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(option->text()));
        QVERIFY(w.rect().contains(option->geometry()));
    }
    // The first option is checked at the start and gives the summary, the second the detail
    // report. Taking the previews after each print proves that one click opens exactly one report.
    ui.cmdCetak->click();
    QCOMPARE(takePreviews(), QStringList{QStringLiteral("Resume Nota Tagihan Jasa Kapal")});
    ui.optNota_1->setChecked(true);
    ui.cmdCetak->click();
    QCOMPARE(takePreviews(), QStringList{QStringLiteral("Detil Nota Tagihan Jasa Kapal")});
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintDetil")).toInt(), 2);
    QCOMPARE(script.count(), 0);
}

void TestInvoicesWindows::printNotaEmptyAndMissing()
{
    TestHome home;
    setUser(home, QStringLiteral("AG5"));
    addThree(home);
    takePreviews();
    DialogScript script;
    {
        frmPrintNota w;
        const auto& ui = w.widgets();
        ui.cmdCetak->click();
        QCOMPARE(script.last().prompt, QStringLiteral("Tidak ada dokumen Nota Penjualan Jasa Kapal."));
        QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    }
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
    LogInAs(QStringLiteral("AG1"));
    frmPrintNota w;
    const auto& ui = w.widgets();
    // Deleted after the list was filled: told in words, and the list is
    // read again.
    const QString chosen = ui.lvNota->model()->index(0, 0).data().toString();
    home.exec(QStringLiteral("DELETE FROM tblHeaderInv"));
    // The message from the empty window is still recorded, so it is cleared to let the count below
    // cover only this print.
    script.clear();
    ui.cmdCetak->click();
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt,
             QStringLiteral("Nota %1 sudah tidak ada (dihapus).\r\nDaftar nota dibaca ulang; pilih nota lagi.").arg(chosen));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QVERIFY(takePreviews().isEmpty());
    QCOMPARE(ui.lvNota->model()->rowCount(), 0);
}

void TestInvoicesWindows::calcNoteViewer()
{
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    // P-2 is both inserted and dated before P-1, so opening on P-1 shows that the rows are not
    // ordered by note number. P-3 belongs to another agent and would be the last row if the filter
    // were missing.
    home.exec(QStringLiteral("INSERT INTO tblPUP15 (nonota, tgnota, kdagen, ketpup1, pup1, total) VALUES "
                             "('P-2','2026-03-01','AG1','LABUH',10,10), ('P-1','2026-04-01','AG1','LABUH',20,20), "
                             "('P-3','2026-05-01','AG2','LABUH',30,30)"));
    takePreviews();
    DialogScript script;
    frmNotaPUP15 w;
    const auto& ui = w.widgets();
    QCOMPARE(w.windowTitle(), QStringLiteral("Nota Perhitungan PUP 1, PUP 2, PUP 3, PUP 4, dan PUP 5"));
    QCOMPARE(w.shownNota(), QStringLiteral("P-1"));
    QCOMPARE(ui.txtJumlah->text(), QStringLiteral("20.00"));
    w.button(CalcNoteButton::Next)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("P-1"));
    w.button(CalcNoteButton::Previous)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("P-2"));
    w.button(CalcNoteButton::Previous)->click();
    QCOMPARE(w.shownNota(), QStringLiteral("P-2"));
    QCOMPARE(ui.txtPUP1->text(), QStringLiteral("10.00"));
    QCOMPARE(ui.lblValuta_1->text(), QStringLiteral("= Rp"));
    w.button(CalcNoteButton::Print)->click();
    QCOMPARE(takePreviews(), QStringList{QStringLiteral("Nota Perhitungan PUP")});
    QCOMPARE(script.count(), 0);

    // A note number moved in with a blank after it is shown without it and
    // printed: the print takes the note shown, as stored.
    home.exec(QStringLiteral("UPDATE tblPUP15 SET nonota = 'P-1 ' WHERE nonota = 'P-1'"));
    frmNotaPUP15 moved;
    QCOMPARE(moved.shownNota(), QStringLiteral("P-1"));
    moved.button(CalcNoteButton::Print)->click();
    QCOMPARE(takePreviews(), QStringList{QStringLiteral("Nota Perhitungan PUP")});
    QCOMPARE(script.count(), 0);
}

void TestInvoicesWindows::calcNoteViewerEmpty()
{
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    takePreviews();
    DialogScript script;
    frmNotaRambu w;
    const auto& ui = w.widgets();
    QCOMPARE(w.shownNota(), QString());
    QCOMPARE(ui.txtRambu->text(), QString());
    // With no note to act on, both buttons do nothing and stay silent, unlike cmdCetak in
    // frmPrintNota, which tells the user that there is no document.
    w.button(CalcNoteButton::Last)->click();
    w.button(CalcNoteButton::Print)->click();
    QVERIFY(takePreviews().isEmpty());
    QCOMPARE(script.count(), 0);
}

void TestInvoicesWindows::calcNoteViewerBoxes_data()
{
    // kind selects the table, the charge column and the viewer class in the test, so the box names
    // in a row must belong to the viewer of that kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("numberBox");
    QTest::addColumn<QString>("lineText");
    QTest::addColumn<QString>("lineAmount");
    QTest::newRow("PUP 1-5") << 0 << "txtNoPUP" << "txtKetPUP5" << "txtPUP5";
    QTest::newRow("PUP 6-8") << 1 << "txtNoPUP" << "txtKetPUP8" << "txtPUP8";
    QTest::newRow("Rambu") << 2 << "txtNoRambu" << "txtKetRambu" << "txtRambu";
}

// Each viewer shows every text of a note in its own box: the number, the
// flag's country name, the last charge line.
void TestInvoicesWindows::calcNoteViewerBoxes()
{
    QFETCH(int, kind);
    QFETCH(QString, numberBox);
    QFETCH(QString, lineText);
    QFETCH(QString, lineAmount);
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT INTO tblCountry (kdcountry, nmcountry) VALUES ('QQ', 'NEGERI UJI')"));
    const QString table = kind == 0 ? QStringLiteral("tblPUP15") : kind == 1 ? QStringLiteral("tblPUP68") : QStringLiteral("tblRambu");
    const QString line = kind == 0 ? QStringLiteral("pup5") : kind == 1 ? QStringLiteral("pup8") : QStringLiteral("rambu");
    // The two-argument arg() fills both places in one pass, and %2 occurs twice. For kind 0 the
    // columns become ketpup5 and pup5 in tblPUP15.
    home.exec(QStringLiteral("INSERT INTO %1 (nonota, tgnota, kdagen, bendera, nmkapal, ket%2, %2, total) VALUES "
                             "('N-1', '2026-03-01', 'AG1', 'QQ', 'KM UJI', 'JASA', 1234.5, 1234.5)")
                  .arg(table, line));
    DialogScript script;
    // The three viewers have different form types, so they are held as QWidget and their boxes are
    // found by object name. The country row is already inserted at this point, as the viewer turns
    // the flag code QQ into its name.
    std::unique_ptr<QWidget> w;
    if (kind == 0)
        w = std::make_unique<frmNotaPUP15>();
    else if (kind == 1)
        w = std::make_unique<frmNotaPUP68>();
    else
        w = std::make_unique<frmNotaRambu>();
    QCOMPARE(boxText(w.get(), numberBox), QStringLiteral("N-1"));
    QCOMPARE(boxText(w.get(), QStringLiteral("txtNmkapal")), QStringLiteral("KM UJI"));
    QCOMPARE(labelText(w.get(), QStringLiteral("lblBendera")), QStringLiteral("NEGERI UJI"));
    QCOMPARE(boxText(w.get(), lineText), QStringLiteral("JASA"));
    QCOMPARE(boxText(w.get(), lineAmount), QStringLiteral("1,234.50"));
    QCOMPARE(script.count(), 0);

    // An empty PUP 6-8 viewer shows its total in rupiah.
    if (kind == 1) {
        // The first viewer keeps the note it has read, so the empty case needs a new viewer built
        // after the deletion.
        home.exec(QStringLiteral("DELETE FROM tblPUP68"));
        frmNotaPUP68 empty;
        QCOMPARE(boxText(&empty, numberBox), QString());
        QCOMPARE(empty.widgets().lblValuta->text(), QStringLiteral("= Rp"));
    }
}

void TestInvoicesWindows::calcNoteViewerFrameAndEscape_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("PUP 1-5") << 0;
    QTest::newRow("PUP 6-8") << 1;
    QTest::newRow("Rambu") << 2;
}

void TestInvoicesWindows::calcNoteViewerFrameAndEscape()
{
    QFETCH(int, kind);
    TestHome home;
    setUser(home, QStringLiteral("AG1"));
    DialogScript script;
    std::unique_ptr<QWidget> w;
    if (kind == 0)
        w = std::make_unique<frmNotaPUP15>();
    else if (kind == 1)
        w = std::make_unique<frmNotaPUP68>();
    else
        w = std::make_unique<frmNotaRambu>();
    // The ship's frame shows its ampersand, and makes no Alt+S of it.
    auto* frame = w->findChild<QGroupBox*>(QStringLiteral("Frame2"));
    QVERIFY(frame);
    // The two checks belong together. The comparison below would also accept a title with a single
    // ampersand, and this one rules that out, because a single ampersand would give a mnemonic
    // while a doubled one is drawn as plain text.
    QVERIFY(QKeySequence::mnemonic(frame->title()).isEmpty());
    QCOMPARE(QString(frame->title()).replace(QStringLiteral("&&"), QStringLiteral("&")), QStringLiteral("Kapal & Sodravemi"));
    // Escape closes the viewer from any of its controls.
    w->show();
    // Only an active window hands keyboard focus to its controls. Without the wait focusWidget()
    // could still be null when the key is sent.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QLineEdit*>(QStringLiteral("txtNmkapal"))->setFocus();
    // The key goes to the focused line edit and not to the window, so the test covers Escape
    // reaching the viewer through a control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(script.count(), 0);
}

void TestInvoicesWindows::calcNotePrintList()
{
    TestHome home;
    setUser(home, QStringLiteral("QAV"));
    takePreviews();
    DialogScript script;
    {
        frmPrintPUP68 empty;
        // Printing from an empty list opens no preview and no message either: the dialog count of
        // 0 further down includes this click.
        empty.widgets().cmdCetak->click();
        QVERIFY(takePreviews().isEmpty());
    }
    home.exec(QStringLiteral("INSERT INTO tblPUP68 (nonota, tgnota, kdagen, ketpup8, pup8, total) VALUES "
                             "('Q-1','2026-03-01','AG1','JASA',1.5,1.5), ('Q-2','2026-03-02','AG2','',0,0)"));
    frmPrintPUP68 w;
    const auto& ui = w.widgets();
    QCOMPARE(w.windowTitle(), QStringLiteral("Pencetakan Nota Perhitungan PUP  (PUP 6, PUP 7, dan PUP 8)"));
    auto* lv = ui.lvNota;
    QCOMPARE(lv->model()->rowCount(), 2);
    QCOMPARE(lv->model()->index(0, 6).data().toString(), QStringLiteral("1.50"));
    QCOMPARE(lv->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Total Nilai Nota"));
    ui.cmdCetak->click();
    QCOMPARE(takePreviews(), QStringList{QStringLiteral("Nota Perhitungan PUP")});
    QCOMPARE(script.count(), 0);

    // Gone since the list was read: told in words, the list read again.
    home.exec(QStringLiteral("DELETE FROM tblPUP68 WHERE nonota = 'Q-1'"));
    ui.cmdCetak->click();
    QVERIFY(takePreviews().isEmpty());
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Nota perhitungan Q-1 tidak ditemukan (sudah dihapus).\r\n"
                                                  "Daftar nota dibaca ulang; pilih nota lagi."));
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(lv->model()->rowCount(), 1);

    // The viewer's note gone since it was shown: told, nothing printed.
    frmNotaPUP68 viewer;
    home.exec(QStringLiteral("DELETE FROM tblPUP68"));
    script.clear();
    viewer.button(CalcNoteButton::Print)->click();
    QVERIFY(takePreviews().isEmpty());
    // Comparing the whole list of prompts also proves that there was just one. The sentence about
    // reading the list again belongs to the print window and is not expected from the viewer.
    QCOMPARE(script.prompts(), QStringList{QStringLiteral("Nota perhitungan Q-2 tidak ditemukan (sudah dihapus).")});
}

// Generates main() with the application object the widgets need. The class with Q_OBJECT is
// defined in this source file, so its moc output is included after it, where the full class is
// known.
QTEST_MAIN(TestInvoicesWindows)
#include "test_invoices_windows.moc"
