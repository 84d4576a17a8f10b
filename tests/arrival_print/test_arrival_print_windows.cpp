/*
 * Drives the arrival print windows and the direct print calls the way a clerk would, and checks
 * what comes out. Each test puts rows in a test home, shows a window through the registry and
 * clicks or types in it. It then reads the result from two places: the dialogs caught by a script
 * object and the report previews found among the application's top-level windows. The rows and the
 * login must be in place before a window is shown, because its list is read at load. The clock,
 * the report formatter and the window registry are shared by the whole process, so they are set
 * before and cleared after every test.
 */
#include "guitest.h"
#include "printfixture.h"
#include "testhome.h"

#include "shell/windowregistry.h"
#include "arrival/print/arrivalprint.h"
#include "arrival/print/frmbc10.h"
#include "arrival/print/ui_frmbc10.h"
#include "arrival/print/frmprintjksp.h"
#include "arrival/print/ui_frmprintjksp.h"
#include "arrival/print/frmprintrksp.h"
#include "arrival/print/ui_frmprintrksp.h"
#include "arrival/print/registerprint.h"
#include "common/data/documentevents.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "arrival/print/bc10response.h"
#include "arrival/print/jkspprint.h"
#include "arrival/print/rkspprint.h"
#include "reports/reportfontmetrics.h"
#include "reports/reportformat.h"
#include "reports/reportoutput.h"
#include "reports/reportpreview.h"
#include "platform/kaverror.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace PrintFixture;
using GuiTest::child;

namespace {
// Finds previews by scanning the application's top-level widgets, so a test needs no pointer from
// the print call. Only visible ones count: a preview a test has closed may still exist until its
// deferred delete runs, and it must not be taken for a new print.
QList<ReportPreview*> previews()
{
    QList<ReportPreview*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible())
            out << p;
    return out;
}

// Every text of the first page of the only preview shown.
QString shownText()
{
    // With no preview, or more than one, the result is a marker such as "<0 previews>" instead of
    // report text. A contains() check then fails, and where the text is passed to QVERIFY2 the
    // failure message tells how many were open.
    const QList<ReportPreview*> p = previews();
    if (p.size() != 1)
        return QStringLiteral("<%1 previews>").arg(p.size());
    return p[0]->document().texts(0).join(u'\n');
}

// What would be cut or overprinted on the pages of a report laid out with
// the installed fonts: a text taller than its box, or two texts whose boxes
// meet.
QStringList layoutFaults(const Report& report)
{
    // The report is paginated first, so that the checks work on the final rectangles. The item
    // pointers gathered below point into this local document, which is constant and outlives them.
    const ReportDocument doc = ReportOutput::paginate(report);
    const ReportFontMetrics metrics;
    QStringList faults;
    for (int p = 0; p < doc.pageCount(); ++p) {
        QList<const ReportItem*> texts;
        // Items without text and blank texts are left out: they print nothing, so an empty field
        // lying over another is no fault.
        for (const ReportItem& it : doc.pages[p].items)
            if (it.control->hasText() && !it.text.trimmed().isEmpty())
                texts << &it;
        for (const ReportItem* it : texts) {
            const ReportControl& c = *it->control;
            // Counts the lines the text takes at the width of its own box, with the control's wrap
            // setting, so a wrapped value is measured at its full height.
            const int lines = int(metrics.lines(it->text, c.font, it->rect.width(), c.wordWrap).size());
            // One unit of excess is tolerated. A text 24 high passes in a box of 23 (24 > 24 is
            // false) and is reported in a box of 22 (24 > 23).
            if (metrics.height(c.font, lines) > it->rect.height() + 1)
                faults << QStringLiteral("%1 cut: %2").arg(c.name, it->text);
        }
        // Starting j after i takes each pair once and never compares a text with itself: three
        // texts give 0-1, 0-2 and 1-2. Only texts of the same page are compared.
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
                if (texts[i]->rect.intersects(texts[j]->rect))
                    faults << QStringLiteral("%1 meets %2").arg(texts[i]->control->name, texts[j]->control->name);
    }
    // An empty list means the layout holds. Callers compare it with an empty QStringList, so that
    // any difference shows up in the test output.
    return faults;
}

}

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot ending in _data is not a test itself: it supplies the rows for the slot
// named before the suffix, so the two must be renamed together.
class TestArrivalPrintWindows : public WindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        // The base class prepares first. The registry is then reset before the arrival windows are
        // registered, and show() can find them by name only after that registration.
        WindowTest::init();
        installFormatter();
        WindowRegistry::instance().reset();
        registerArrivalPrintWindows();
        // A fixed time lets a test compare a printed time literally: rkspPrintWindow() expects
        // "15Mar11 // 14:05:09" in the print line.
        ArrivalPrint::setClock([] { return kNow; });
    }
    void cleanup()
    {
        // topLevelWidgets() returns a list of its own, so closing windows does not disturb the
        // loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // No event loop runs between tests, so deletes posted by the closing windows are carried
        // out here, before the clock, formatter and registry they may use are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The empty values here and below take out what init() installed, so nothing set for one
        // test reaches the next.
        ArrivalPrint::setClock({});
        ReportFormat::setFormatter({});
        WindowRegistry::instance().reset();
    }

    void rkspPrintWindow();
    void rkspPrintWindowRefusals();
    void rkspPrintWindowPrintsANumberStoredWithABlank();
    void cetakRkspAction();
    void jkspPrintWindow();
    void printWindowsCarrierColumn_data();
    void printWindowsCarrierColumn();
    void jkspPrintWindowEmpty();
    void bc10Window();
    void bc10ListsFitTheirValues();
    void bc10PrintReadsStoredResponse();
    void statusSheetPrint();
    void longValuesPrintWhole();
    void bc10PrintKeepsTheHighlightedArrival();
    void printWindowsFollowChanges_data();
    void printWindowsFollowChanges();
    void printWindowsPrintTheLineAsStoredNow_data();
    void printWindowsPrintTheLineAsStoredNow();
};

// Follows one document from the list to the preview, then tries a document that prints nothing,
// and closes the window by keyboard. The second document belongs to another agent and has mode 3,
// so it serves both the row count and the silent case.
void TestArrivalPrintWindows::rkspPrintWindow()
{
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    addRksp(home, QStringLiteral("02"));
    // Listed after the first: the list is in agenda order.
    addHeader(home, QStringLiteral("04010065432120110314000124"), QStringLiteral("781"), QStringLiteral("06"),
              QStringLiteral("AG02"), QStringLiteral("3"));

    auto* w = qobject_cast<frmPrintRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintRKSP"), true));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Cetak Dokumen RKSP"));
    auto* lv = w->widgets().lvRKSP;
    const QAbstractItemModel* m = lv->model();
    QCOMPARE(m->rowCount(), 2);  // the installation's own code sees every agent
    // Cells are addressed by column position: 0 is the document number, 1 the date, 6 the status
    // word and 7 the mode. A change in the column order has to be followed here.
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("000123"));
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("14-03-2011"));
    QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("QUEUED"));
    QCOMPARE(m->index(1, 6).data().toString(), QString());  // 06 has no word here
    QVERIFY(lv->isColumnHidden(7));  // the mode is read by the print, never seen
    QCOMPARE(m->index(1, 7).data().toString(), QStringLiteral("3"));

    // The script must exist before any click that may prompt, since it catches the dialogs and
    // lets the test go on. A count of zero later proves that the print said nothing.
    DialogScript script;
    w->widgets().cmdProses->click();
    const QString text = shownText();
    // The number is printed in groups of 6, 6, 8 and 6 characters: 040300ABC12320110314000123
    // becomes 040300-ABC123-20110314-000123, which is office, registration, date and running
    // number. No row was selected before the click, so this is the first row's document.
    QVERIFY2(text.contains(QStringLiteral("040300-ABC123-20110314-000123")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dicetak di (AG01) PT CONTOH // 15Mar11 // 14:05:09")));
    // The sending line belongs to a document that has gone out to the queue, here status 02.
    // cetakRkspAction() checks that it is absent at status 01.
    QVERIFY(text.contains(QStringLiteral("Dikirim pada 14-03-2011 // 10:15 // SNRF : S0001 // Status : QUEUED")));
    QCOMPARE(previews()[0]->windowTitle(), QStringLiteral("Rencana Kedatangan Sarana Kavrindolo (RKSP)"));
    QCOMPARE(script.count(), 0);
    QVERIFY(w->isVisible());  // the window stays usable beside the preview

    // A land-tools document shows nothing and says nothing.
    previews()[0]->close();
    // The signal is emitted by hand, and a directly connected slot runs inside the emit, so the
    // checks can follow at once without waiting.
    lv->setCurrentIndex(m->index(1, 0));
    emit lv->doubleClicked(m->index(1, 0));
    QCOMPARE(previews().size(), 0);
    QCOMPARE(script.count(), 0);

    // Escape closes the window, as "Tutup" does.
    QApplication::setActiveWindow(w);
    // The focus is put on the list so that the key arrives there, where a clerk's focus would be,
    // and not at the window itself.
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// Covers two different refusals. An empty list is reported with icon 2, while a listed document
// that can no longer be printed gets another message with icon 4.
void TestArrivalPrintWindows::rkspPrintWindowRefusals()
{
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG02"));  // another agent sees only its own documents
    addRksp(home);
    DialogScript script;
    auto* w = qobject_cast<frmPrintRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintRKSP"), true));
    QCOMPARE(w->widgets().lvRKSP->model()->rowCount(), 0);
    w->widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Tidak ada dokumen RKSP siap dicetak.")}));
    QCOMPARE(script.last().icon, 2);
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    w->close();
    // Carries out a delete posted by close(), so that the next show() meets no leftover of the
    // window that was filled for AG02.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A listed document deleted before the print.
    LogInAs(QStringLiteral("AG01"));
    w = qobject_cast<frmPrintRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintRKSP"), true));
    // The row is deleted straight in the database and no document event is sent, so the window has
    // no notice of it when the button is clicked.
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK"));
    script.clear();
    w->widgets().cmdProses->click();
    QCOMPARE(script.prompts(),
             QStringList({QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah.")}));
    QCOMPARE(script.last().icon, 4);
    QCOMPARE(previews().size(), 0);
}

// An RKSP whose number is stored with a blank after it (an older database)
// prints, not refused as if its agent had changed.
void TestArrivalPrintWindows::rkspPrintWindowPrintsANumberStoredWithABlank()
{
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    addRksp(home, QStringLiteral("02"));
    // Both tables get the blank, so the header and its detail rows still carry the same number and
    // can be matched. The printed number must come out without it.
    for (const char* table : {"tblHeaderPKK", "tblDetilPKK"})
        home.exec(QStringLiteral("UPDATE %1 SET car = car || ' '").arg(QLatin1String(table)));
    DialogScript script;
    auto* w = qobject_cast<frmPrintRKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintRKSP"), true));
    QCOMPARE(w->widgets().lvRKSP->model()->rowCount(), 1);
    w->widgets().cmdProses->click();
    // Comparing the prompts instead of their count makes a failure show the refusal text.
    QCOMPARE(script.prompts(), QStringList());
    QCOMPARE(previews().size(), 1);
    QVERIFY(shownText().contains(QStringLiteral("040300-ABC123-20110314-000123")));
}

// Calls the print directly with the values of a chosen row, without a window. The parts run in
// order on one document: each changes the stored data and has to leave it fit for the next.
void TestArrivalPrintWindows::cetakRkspAction()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("01"));
    // These values hold the office, agent, date and running number but not the registration ABC123
    // that is part of the printed number. That is why a changed registration in tblShipping, tried
    // below, leads to a refusal.
    const ArrivalPrint::RkspPrintParameters chosen{.strCetakNoaju = QStringLiteral("000123"),
                                                   .strCetakTgaju = QStringLiteral("14-03-2011"),
                                                   .strCetakAgen = QStringLiteral("AG01"),
                                                   .strCetakKpbc = QStringLiteral("040300")};
    DialogScript script;
    ArrivalPrint::PrintRksp(chosen);
    const QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("040300-ABC123-20110314-000123")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Dikirim")));  // status 01: no sending line
    QCOMPARE(script.count(), 0);

    // The agent's registration changed since: refused.
    previews()[0]->close();
    // The stored document number still contains ABC123, so with XYZ999 registered the agent and
    // the document no longer agree.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'XYZ999' WHERE kodeagen = 'AG01'"));
    ArrivalPrint::PrintRksp(chosen);
    QCOMPARE(script.prompts(),
             QStringList({QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah.")}));
    QCOMPARE(previews().size(), 0);

    // A broken document reaches the standard error box.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'ABC123'"));
    // The registration was put back first, otherwise the identity refusal would come before the
    // mode is reached. A letter in the mode field then makes the conversion to a number fail,
    // which is error 13.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET moda = 'X'"));
    script.clear();
    ArrivalPrint::PrintRksp(chosen);
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().title, QStringLiteral("Error"));
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error no: 13")));
    // told in the clerk's language, naming the value
    QVERIFY2(script.last().prompt.contains(QStringLiteral("Moda sarana angkut \"X\" bukan angka")),
             qPrintable(script.last().prompt));
    // The general wording of error 13 must not appear beside the specific message, which already
    // names the field and the value.
    QVERIFY(!script.last().prompt.contains(RuntimeError::text(13)));
}

// Prints one document with two arrivals, first from the window and then from a browse row. A
// single script covers the whole test, so the only prompt allowed is the one from the last call.
void TestArrivalPrintWindows::jkspPrintWindow()
{
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("05"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("ABC123"));
    addArrival(home, kJkspCar, QStringLiteral("700003"));
    DialogScript script;

    auto* w = qobject_cast<frmPrintJKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintJKSP"), true));
    QVERIFY(w);
    auto* lv = w->widgets().lvJKSP;
    // The list has one row for each document, not for each arrival: two arrivals were added and
    // one row is expected.
    QCOMPARE(lv->model()->rowCount(), 1);
    QCOMPARE(lv->model()->index(0, 3).data().toString(), QStringLiteral("SGSIN"));
    QCOMPARE(lv->model()->index(0, 6).data().toString(), QStringLiteral("BC 1.0"));
    QVERIFY(lv->isColumnHidden(7));
    w->widgets().cmdProses->click();
    const QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("700002/14-03-2011")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("700003/14-03-2011")));
    QVERIFY(text.contains(QStringLiteral("Status : BC 1.0")));
    // The print leaves its lines in tblPrintJKSP, one for each arrival, so 700002 and 700003 make
    // two rows.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintJKSP")).toInt(), 2);
    QCOMPARE(script.count(), 0);
    previews()[0]->close();
    // Escape closes the window, as "Tutup" does.
    QApplication::setActiveWindow(w);
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_Escape);
    QVERIFY(!w->isVisible());

    // The print of the JKSP browse list: its row rebuilds the number.
    JkspPrint::Request row;
    row.entry = JkspPrint::Entry::BrowseList;
    // 700001 is the number of the document itself, while 700002 and 700003 are arrival numbers.
    // The request leaves car unset, so the print has to find the document from these parts.
    row.noaju = QStringLiteral("700001");
    row.tgaju = QStringLiteral("14-03-2011");
    row.kdkpbc = QStringLiteral("040300");
    row.kdagen = QStringLiteral("AG01");
    row.statusWord = QStringLiteral("READY");
    ArrivalPrint::PrintJksp(row);
    QCOMPARE(previews().size(), 1);
    previews()[0]->close();
    // An empty optional stands for "no row chosen" and gives the same message as the button on an
    // empty list.
    ArrivalPrint::PrintJksp(std::nullopt);
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Tidak ada dokumen JKSP siap dicetak.")}));
    QCOMPARE(script.last().icon, 2);
}

// The flag holds the one difference between the two windows, so that a single test body can check
// both.
void TestArrivalPrintWindows::printWindowsCarrierColumn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("widens");
    QTest::newRow("rksp") << QStringLiteral("frmPrintRKSP") << true;
    QTest::newRow("jksp") << QStringLiteral("frmPrintJKSP") << false;
}

// A ship name longer than the carrier column widens it in the RKSP window,
// with the headings right of it moving along; the JKSP window keeps the
// column's width and its headings in place.
void TestArrivalPrintWindows::printWindowsCarrierColumn()
{
    QFETCH(QString, window);
    QFETCH(bool, widens);
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    addRksp(home, QStringLiteral("02"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("05"));
    // There is no WHERE clause, so both documents get the long name and both windows are tried
    // with the same value. The runs of W and M are wide in a proportional font.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmkapal = 'MV MEGHNA WWWWWWWWWW MMMMMMMMMM EXPRESS'"));

    QWidget* w = WindowRegistry::instance().show(window, true);
    // The list and the headings above it, from the window's own form.
    QTreeView* lv = nullptr;
    QList<QLabel*> headings;
    if (auto* rksp = qobject_cast<frmPrintRKSP*>(w)) {
        lv = rksp->widgets().lvRKSP;
        headings = {rksp->widgets().Label2, rksp->widgets().Label3, rksp->widgets().Label6};
    } else if (auto* jksp = qobject_cast<frmPrintJKSP*>(w)) {
        lv = jksp->widgets().lvJKSP;
        headings = {jksp->widgets().Label2, jksp->widgets().Label3, jksp->widgets().Label6};
    }
    QVERIFY(lv);
    // Two documents are stored but each window lists one, its own kind: 781 for the RKSP window
    // and 957 for the JKSP window.
    QCOMPARE(lv->model()->rowCount(), 1);
    QCOMPARE(lv->currentIndex().row(), 0);  // the first row is chosen at load
    // 93 is the carrier column's normal width, which is also the distance between the first two
    // headings (217 - 124). If the column grew to 150, moved would be 57 and the later headings
    // would stand at 274 and 441. In the JKSP window it is 0 and they stay at 217 and 384.
    const int moved = lv->columnWidth(2) - 93;
    QCOMPARE(moved > 0, widens);
    QCOMPARE(lv->columnWidth(0), 43);
    QCOMPARE(lv->columnWidth(6), 90);
    QCOMPARE(headings[0]->x(), 124);
    QCOMPARE(headings[1]->x(), 217 + moved);
    QCOMPARE(headings[2]->x(), 384 + moved);
}

// "&Cetak" on an empty JKSP list says so and prints nothing.
void TestArrivalPrintWindows::jkspPrintWindowEmpty()
{
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG02"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("05"));
    DialogScript script;
    auto* w = qobject_cast<frmPrintJKSP*>(WindowRegistry::instance().show(QStringLiteral("frmPrintJKSP"), true));
    QCOMPARE(w->widgets().lvJKSP->model()->rowCount(), 0);
    w->widgets().cmdProses->click();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Tidak ada dokumen JKSP siap dicetak.")}));
    QCOMPARE(script.last().icon, 2);
    QCOMPARE(previews().size(), 0);
    // The refusal has to come before anything is written to the print table, so no rows may be
    // left behind.
    QCOMPARE(home.scalar(QStringLiteral("SELECT count(*) FROM tblPrintJKSP")).toInt(), 0);
}

// Walks the window in order: printing before a choice, a document with a response, then one
// without. The documents are listed for all agents here, and the responses follow the chosen
// document.
void TestArrivalPrintWindows::bc10Window()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"), QStringLiteral("AG02"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET kdkpbc = '040300'"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    // The agent's identity changed after numbering: still found by the stored number.
    home.exec(QStringLiteral("UPDATE tblShipping SET noreg = 'XYZ999'"));
    DialogScript script;

    auto* w = qobject_cast<frmBC10*>(WindowRegistry::instance().show(QStringLiteral("frmBC10"), true));
    QVERIFY(w);
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    auto* docs = w->widgets().lvDocument;
    auto* resp = w->widgets().lvRespon;
    QCOMPARE(docs->model()->rowCount(), 2);
    QCOMPARE(docs->model()->index(0, 4).data().toString(), QStringLiteral("BC 1.0"));
    QCOMPARE(docs->model()->index(0, 3).data().toString(), QStringLiteral("AG02"));

    // Cetak before a document was chosen.
    w->widgets().cmdPrint->click();
    // Unlike the RKSP and JKSP windows, this one chooses no document at load, so the button has
    // nothing to print yet.
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Tidak ada respon BC 1.0")}));
    QCOMPARE(script.last().icon, 3);

    // Changing the current document fills the response list within the same call, so it can be
    // read on the next line.
    docs->setCurrentIndex(docs->model()->index(0, 0));
    QCOMPARE(resp->topLevelItemCount(), 1);
    QCOMPARE(resp->topLevelItem(0)->text(2), QStringLiteral("BC0001"));
    QCOMPARE(resp->topLevelItem(0)->text(3), QStringLiteral("20-03-2011"));
    // A double click on a response is another way to print it, beside the button.
    emit resp->itemDoubleClicked(resp->topLevelItem(0), 0);
    const QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("KANTOR WILAYAH KANTOR PELAYANAN VOVUDEV ARUZE")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("KANTOR PELAYANAN KPU BC TANJUNG PRIOK")));
    QCOMPARE(previews()[0]->windowTitle(), QStringLiteral("Respon BC 1.0"));
    // The count is still 1, from the refusal before a document was chosen: the successful print
    // added no message.
    QCOMPARE(script.count(), 1);

    // The JKSP has no response rows.
    docs->setCurrentIndex(docs->model()->index(1, 0));
    QCOMPARE(resp->topLevelItemCount(), 0);

    QApplication::setActiveWindow(w);
    resp->setFocus();
    QTest::keyClick(resp, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// Every heading of the two lists shows whole, the response list's last one
// ("Keterangan") inside the list's edge, and every cell of the longest
// values stands whole in its column.
void TestArrivalPrintWindows::bc10ListsFitTheirValues()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("06"), QStringLiteral("AG02"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET note1 = 'DOKUMEN DITOLAK', note2 = 'KODE KADE SALAH'"));
    DialogScript script;
    auto* w = qobject_cast<frmBC10*>(WindowRegistry::instance().show(QStringLiteral("frmBC10"), true));
    auto* docs = w->widgets().lvDocument;
    auto* resp = w->widgets().lvRespon;
    docs->setCurrentIndex(docs->model()->index(0, 0));
    QCOMPARE(resp->topLevelItemCount(), 1);
    // The list in braces needs one common type, so the QTreeWidget pointer is cast to its base
    // class and both lists go through the same checks.
    for (QTreeView* list : {docs, static_cast<QTreeView*>(resp)}) {
        const QFontMetrics fm(list->font());
        QHeaderView* header = list->header();
        for (int c = 0; c < header->count(); ++c) {
            const QString heading = list->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            // A heading needs 8 pixels beyond its text and a cell, further down, needs 4. A text
            // 60 pixels wide therefore asks for a section of 68 as a heading and 64 as a value.
            QVERIFY2(fm.horizontalAdvance(heading) + 8 <= header->sectionSize(c),
                     qPrintable(list->objectName() + QStringLiteral(": ") + heading));
            // A column can be wide enough and still run out of the visible area, so its position
            // counts too: a section starting at 400 with a heading of 70 needs a viewport of at
            // least 478.
            QVERIFY2(header->sectionViewportPosition(c) + fm.horizontalAdvance(heading) + 8 <= list->viewport()->width(),
                     qPrintable(list->objectName() + QStringLiteral(": ") + heading + QStringLiteral(" past the edge")));
            // Only row 0 is measured, which is enough because the test stores a single document
            // with a single arrival.
            const QString cell = list->model()->index(0, c).data().toString();
            QVERIFY2(fm.horizontalAdvance(cell) + 4 <= header->sectionSize(c),
                     qPrintable(list->objectName() + QStringLiteral(": ") + cell));
        }
    }
    w->close();
}

// The print reads the stored response: one withdrawn behind the window is
// refused and the list shows the stored rows; a notice of changed documents
// re-reads the list by itself.
void TestArrivalPrintWindows::bc10PrintReadsStoredResponse()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"), QStringLiteral("AG02"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    DialogScript script;
    auto* w = qobject_cast<frmBC10*>(WindowRegistry::instance().show(QStringLiteral("frmBC10"), true));
    auto* docs = w->widgets().lvDocument;
    auto* resp = w->widgets().lvRespon;
    docs->setCurrentIndex(docs->model()->index(0, 0));
    QCOMPARE(resp->topLevelItemCount(), 1);

    // Withdrawn behind the window (no notice reached it).
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = NULL"));
    // The status goes back together with the response number, so the re-read list shows another
    // word: DELIVERED for 03 in place of BC 1.0 for 05.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '03'"));
    // Previews are counted from this figure, so the checks tell whether this window's print opened
    // one and not how many exist in total.
    const int shownBefore = int(previews().size());
    w->widgets().cmdPrint->click();
    QCOMPARE(script.prompts(), QStringList({QStringLiteral("Respon BC 1.0 dokumen ini sudah berubah.")}));
    QCOMPARE(script.last().icon, 3);
    QCOMPARE(script.last().title, QStringLiteral("Informasi"));
    QCOMPARE(int(previews().size()), shownBefore);
    // The refusal has read the lists again, yet the same document must still be the chosen one.
    // Its response list is now empty.
    QCOMPARE(docs->currentIndex().row(), 0);
    QCOMPARE(docs->model()->index(0, 4).data().toString(), QStringLiteral("DELIVERED"));
    QCOMPARE(resp->topLevelItemCount(), 0);

    // Replaced by a new response, announced: the window shows it and prints it.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = 'BC0002'"));
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '05'"));
    // The checks below do not wait, so this window has to read its lists again before notify()
    // returns.
    DocumentEvents::notify(DocumentEvents::arrival(), {kRkspCar});
    QCOMPARE(docs->model()->index(0, 4).data().toString(), QStringLiteral("BC 1.0"));
    QCOMPARE(resp->topLevelItemCount(), 1);
    QCOMPARE(resp->topLevelItem(0)->text(2), QStringLiteral("BC0002"));
    script.clear();
    // The new response prints without being picked first. A new choice is asked for only when a
    // row the clerk had highlighted is gone, as bc10PrintKeepsTheHighlightedArrival() shows.
    w->widgets().cmdPrint->click();
    QCOMPARE(script.count(), 0);
    QCOMPARE(int(previews().size()), shownBefore + 1);
    previews().last()->close();
    w->close();
}

// Without a printer the sheet is saved as a file, which is the path tested here. With a printer
// installed a print dialog would open instead, so the test is skipped.
void TestArrivalPrintWindows::statusSheetPrint()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: the sheet would go to the print dialog");
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("03"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("01"));
    const QString pdf = home.file(QStringLiteral("status.pdf"));

    DialogScript script;
    // The answer is queued before the call because the save dialog is asked for, and answered,
    // during the print itself.
    script.answer(pdf);
    ArrivalPrint::printStatusSheet(QStringLiteral("RKSP"), QStringLiteral("000123"), QStringLiteral("14-03-2011"),
                                   QStringLiteral("AG01"));
    QCOMPARE(script.count(), 1);
    QCOMPARE(script.last().kind, DialogRequest::SaveFile);
    // QFileInfo gives size 0 for a missing file as well, so this one check covers both a file not
    // written and an empty one.
    QVERIFY(QFileInfo(pdf).size() > 0);

    // Unsent, unknown: nothing printed, nothing said.
    script.clear();
    ArrivalPrint::printStatusSheetForCar(QStringLiteral("JKSP"), kJkspCar);
    // No agent ZZZ exists, so no document matches. The call before it finds a document, but one
    // still at status 01.
    ArrivalPrint::printStatusSheet(QStringLiteral("RKSP"), QStringLiteral("000123"), QStringLiteral("14-03-2011"),
                                   QStringLiteral("ZZZ"));
    QCOMPARE(script.count(), 0);
}

// Builds the three reports directly, without windows, because only the layout matters here. The
// updates have no condition on the document, so the long values reach the RKSP, the JKSP and the
// BC 1.0 response alike.
void TestArrivalPrintWindows::longValuesPrintWhole()
{
    TestHome home;
    addAgent(home);
    addRksp(home, QStringLiteral("05"));
    addHeader(home, kJkspCar, QStringLiteral("957"), QStringLiteral("02"));
    addArrival(home, kJkspCar, QStringLiteral("700002"), QStringLiteral("000777"));
    // The widest values the entry windows take: a 40-character agent name,
    // a 50-character address, long ship, port, office and master names.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET nmagen = 'PT PELAYARAN SAMUDERA NUSANTARA JAYA ABADI', "
                             "almagen = 'JL. MEDAN MERDEKA BARAT NO. 123 BLOK A JAKARTA PUS', "
                             "nmkapal = 'MV MEGHNA WWWWWWWWWW MMMMMMMMMM EXPRESS', "
                             "nmnahkoda = 'CAPT. MUHAMMAD WIDODO WIRAWAN MM'"));
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = '000777', kdkpbc = '040300', "
                             "carrespon = '040300ABC12320110320999888', tgrespon = '20-03-2011', jamrespon = '09:10'"));
    home.exec(QStringLiteral("UPDATE tblPelabuhan SET nmport = 'PELABUHAN INTERNASIONAL SINGAPURA TERMINAL PASIR PANJANG' "
                             "WHERE kdport = 'SGSIN'"));

    RkspPrint::ListRow row;
    row.car = kRkspCar;
    row.noaju = QStringLiteral("000123");
    row.kdkpbc = QStringLiteral("040300");
    row.moda = QStringLiteral("1");
    // The time is passed in as an argument here, so these calls do not depend on the clock set in
    // init().
    const RkspPrint::Result rksp = RkspPrint::fromListRow(row, kNow);
    QCOMPARE(layoutFaults(rksp.report), QStringList());

    JkspPrint::Request req;
    req.car = kJkspCar;
    req.noaju = QStringLiteral("700001");
    req.tgaju = QStringLiteral("14-03-2011");
    req.kdkpbc = QStringLiteral("040300");
    req.kdagen = QStringLiteral("AG01");
    req.moda = QStringLiteral("1");
    const JkspPrint::Result jksp = JkspPrint::print(req, kNow);
    QCOMPARE(layoutFaults(jksp.report), QStringList());

    Notices notices;
    // The notice is optional and its messages are collected in the list passed in, not shown. Both
    // are checked before the report is used, since reading an empty optional is undefined.
    const std::optional<Report> notice = Bc10Response::notice(kRkspCar, QStringLiteral("000123"), notices);
    QVERIFY(notices.isEmpty());
    QVERIFY(notice);
    QCOMPARE(layoutFaults(*notice), QStringList());
}

// Coming back to the window, or a notice, reads the lists again: "Cetak"
// still prints the arrival row the clerk highlighted, and when that row has
// left the list it asks for a new choice instead of printing the first row.
void TestArrivalPrintWindows::bc10PrintKeepsTheHighlightedArrival()
{
    TestHome home;
    addAgent(home);
    addHeader(home, kRkspCar, QStringLiteral("781"), QStringLiteral("05"), QStringLiteral("AG02"));
    addArrival(home, kRkspCar, QStringLiteral("000123"), QStringLiteral("BC0001"));
    // A second arrival is needed so that the highlighted row is not the first one. With one row, a
    // print that wrongly fell back to the first would go unnoticed.
    addArrival(home, kRkspCar, QStringLiteral("000124"), QStringLiteral("BC0002"));
    DialogScript script;
    auto* w = qobject_cast<frmBC10*>(WindowRegistry::instance().show(QStringLiteral("frmBC10"), true));
    auto* docs = w->widgets().lvDocument;
    auto* resp = w->widgets().lvRespon;
    docs->setCurrentIndex(docs->model()->index(0, 0));
    QCOMPARE(resp->topLevelItemCount(), 2);
    resp->setFocus();
    // The first response is current once the document is chosen, so one Down moves to the second.
    QTest::keyClick(resp, Qt::Key_Down);
    QCOMPARE(resp->currentItem()->text(2), QStringLiteral("BC0002"));

    // The click on "Cetak" that brings the window back activates it first.
    QEvent activate(QEvent::WindowActivate);
    // sendEvent() delivers at once, so whatever the window does on activation is finished before
    // the click, in the order a real click would cause.
    QCoreApplication::sendEvent(w, &activate);
    w->widgets().cmdPrint->click();
    QCOMPARE(script.count(), 0);
    QVERIFY(shownText().contains(QStringLiteral("BC0002")));
    // Both texts are checked, because printing BC0001 is just what happens if the highlight is
    // lost in the re-read.
    QVERIFY(!shownText().contains(QStringLiteral("BC0001")));
    previews().last()->close();

    // Its response withdrawn elsewhere: no other row is printed in its place.
    home.exec(QStringLiteral("UPDATE tblDetilPKK SET nobc = NULL WHERE nodatang = '000124'"));
    DocumentEvents::notify(DocumentEvents::arrival(), {kRkspCar});
    QCOMPARE(resp->topLevelItemCount(), 1);
    // One response is still listed but none is current. That is how the window can tell a lost
    // choice from a first row that may be printed.
    QCOMPARE(resp->currentItem(), nullptr);
    w->widgets().cmdPrint->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Respon yang dipilih sudah tidak ada dalam daftar.\r\nPilih respon lagi.")});
    QCOMPARE(previews().size(), 0);
    w->close();
}

// Each row pairs a window with the document kind it lists, so the test can store documents that
// this window will show.
void TestArrivalPrintWindows::printWindowsFollowChanges_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("kddok");
    QTest::newRow("RKSP") << QStringLiteral("frmPrintRKSP") << QStringLiteral("781");
    QTest::newRow("JKSP") << QStringLiteral("frmPrintJKSP") << QStringLiteral("957");
}

// A document queued or deleted while the print window is open shows at
// once; the chosen one stays chosen, and one deleted leaves none chosen:
// "&Cetak" then asks for a new choice instead of printing the first row.
void TestArrivalPrintWindows::printWindowsFollowChanges()
{
    QFETCH(QString, window);
    QFETCH(QString, kddok);
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    const QString first = QStringLiteral("040300ABC12320110314000123");
    // A later date and a higher number place this document second in the list, so it is the one
    // reached by pressing Down.
    const QString second = QStringLiteral("040300ABC12320110315000124");
    for (const QString& car : {first, second}) {
        addHeader(home, car, kddok, QStringLiteral("01"));
        addArrival(home, car, QStringLiteral("000001"));
    }
    DialogScript script;
    QWidget* w = WindowRegistry::instance().show(window, true);
    QTreeView* lv = nullptr;
    QPushButton* print = nullptr;
    if (auto* r = qobject_cast<frmPrintRKSP*>(w)) {
        lv = r->widgets().lvRKSP;
        print = r->widgets().cmdProses;
    } else if (auto* j = qobject_cast<frmPrintJKSP*>(w)) {
        lv = j->widgets().lvJKSP;
        print = j->widgets().cmdProses;
    }
    QVERIFY(lv && print);
    QCOMPARE(lv->model()->rowCount(), 2);
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_Down);
    QCOMPARE(lv->currentIndex().row(), 1);

    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET status = '02' WHERE car = ?"), {second});
    DocumentEvents::notify(DocumentEvents::arrival(), {second});
    // QTRY_COMPARE keeps the event loop running until the value appears or the time runs out, so
    // these windows may read their list a little after the notice.
    QTRY_COMPARE(lv->model()->index(1, 6).data().toString(), QStringLiteral("QUEUED"));
    // The choice has to survive the re-read, so the current row is checked again once the new
    // status is visible.
    QCOMPARE(lv->currentIndex().row(), 1);

    home.exec(QStringLiteral("DELETE FROM tblDetilPKK WHERE car = ?"), {second});
    home.exec(QStringLiteral("DELETE FROM tblHeaderPKK WHERE car = ?"), {second});
    DocumentEvents::notify(DocumentEvents::arrival(), {second});
    QTRY_COMPARE(lv->model()->rowCount(), 1);
    // The remaining document must not become current by itself, or the next click would print one
    // the clerk never chose.
    QVERIFY(!lv->currentIndex().isValid());
    print->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(previews().size(), 0);
    w->close();
}

void TestArrivalPrintWindows::printWindowsPrintTheLineAsStoredNow_data()
{
    // Uses the same rows as printWindowsFollowChanges(), so a change to that table affects both
    // tests.
    printWindowsFollowChanges_data();
}

// Another copy of the program changes the chosen document's customs office
// after the list was read (no change is told to this copy). The print takes
// the office from the line, so it would address the document's new header
// to the office it left: "&Cetak" reads the list again and asks for a new
// choice; the next "&Cetak" prints the document as it is stored now.
void TestArrivalPrintWindows::printWindowsPrintTheLineAsStoredNow()
{
    QFETCH(QString, window);
    QFETCH(QString, kddok);
    TestHome home;
    addAgent(home);
    LogInAs(QStringLiteral("AG01"));
    // INSERT OR REPLACE works whether or not the fixture already has these office codes. Two
    // distinct names make it visible which office a print is addressed to.
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblKpbc (kdkpbc, urkdkpbc) VALUES ('040300', 'KANTOR LAMA'), "
                             "('040100', 'KANTOR BARU')"));
    const QString car = kddok == QLatin1String("781") ? kRkspCar : kJkspCar;
    addHeader(home, car, kddok, QStringLiteral("01"));
    addArrival(home, car, QStringLiteral("000001"));
    DialogScript script;
    QWidget* w = WindowRegistry::instance().show(window, true);
    QTreeView* lv = nullptr;
    QPushButton* print = nullptr;
    if (auto* r = qobject_cast<frmPrintRKSP*>(w)) {
        lv = r->widgets().lvRKSP;
        print = r->widgets().cmdProses;
    } else if (auto* j = qobject_cast<frmPrintJKSP*>(w)) {
        lv = j->widgets().lvJKSP;
        print = j->widgets().cmdProses;
    }
    QVERIFY(lv && print);
    QCOMPARE(lv->model()->rowCount(), 1);

    // Only the header row changes and no document event is sent, so the open list still shows
    // 040300 when the button is clicked.
    home.exec(QStringLiteral("UPDATE tblHeaderPKK SET kdkpbc = '040100' WHERE car = ?"), {car});
    print->click();
    QCOMPARE(script.prompts(),
             QStringList{QStringLiteral("Dokumen yang dipilih sudah tidak ada dalam daftar.\r\nPilih dokumen lagi.")});
    QCOMPARE(previews().size(), 0);
    QCOMPARE(lv->model()->index(0, 4).data().toString(), QStringLiteral("040100"));
    // The document itself is still there, so its row is current again after the re-read. The next
    // click can print it without another selection, unlike after a delete.
    QCOMPARE(lv->currentIndex().row(), 0);

    script.clear();
    print->click();
    QCOMPARE(script.prompts(), QStringList());
    const QString text = shownText();
    // The old office name must be absent as well as the new one present, since a sheet mixing the
    // two would pass a single check.
    QVERIFY2(text.contains(QStringLiteral("KANTOR BARU")) && !text.contains(QStringLiteral("KANTOR LAMA")),
             qPrintable(text));
    w->close();
}

// Creates the QApplication the windows need and runs the test slots. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestArrivalPrintWindows)
#include "test_arrival_print_windows.moc"
