#include "common/dialogs/dialogseam.h"
#include "platform/database.h"
#include "common/dialogs/fieldrules.h"
#include "guitest.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/ui_frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "testhome.h"
#include "common/windows/frmlist.h"
#include "common/dialogs/frmstatus.h"
#include "common/dialogs/ui_frmstatus.h"
#include "platform/kaverror.h"
#include "common/dialogs/guibackend.h"
#include "common/dialogs/filedialognames.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/mbox.h"
#include "common/dialogs/letevents.h"
#include "common/dialogs/workguard.h"
#include "common/windows/frma_bar.h"
#include "common/dialogs/ui_mbox.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QComboBox>
#include <QWheelEvent>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <QTableView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {
// Runs an action on the modal window that the next call opens, as soon as
// it is shown.
void whenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// Runs an action on the next modal window shown over another one.
void whenModalOver(QWidget* under, std::function<void(QWidget*)> action)
{
    QPointer<QWidget> below(under);
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, below, action] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == below.data())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

// A main window as placing and the modal rules see it: its client area, its
// first toolbar and its top-level menus.
class PartsWindow : public QWidget, public MainWindowParts
{
public:
    PartsWindow() { SetMainWindowWidget(this); }
    QMdiArea* childFormArea() const override { return nullptr; }
    QWidget* clientArea() const override { return client; }
    QWidget* mainToolbar() const override { return toolbar; }
    QList<QAction*> mainMenus() const override { return menus; }
    QWidget* client = nullptr;
    QWidget* toolbar = nullptr;
    QList<QAction*> menus;
};

// The box's three buttons and their captions, left to right.
QWidget* button(const MBox* box, int i)
{
    const Ui::MBox& ui = box->widgets();
    QWidget* const buttons[] = {ui.But1_0, ui.But1_1, ui.But1_2};
    return buttons[i];
}
QLabel* caption(const MBox* box, int i)
{
    const Ui::MBox& ui = box->widgets();
    QLabel* const captions[] = {ui.Label1_0, ui.Label1_1, ui.Label1_2};
    return captions[i];
}

// Presses on one button, moves off it and releases elsewhere, as a person may.
void clickButton(const MBox* box, int i, Qt::MouseButton mouse = Qt::LeftButton, bool releaseElsewhere = false)
{
    QWidget* b = button(box, i);
    QTest::mousePress(b, mouse, {}, QPoint(10, 9));
    QTest::mouseRelease(b, mouse, {}, releaseElsewhere ? QPoint(-60, -50) : QPoint(10, 9));
}
}

class TestCommonGui : public WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void workGuard_dropsInputAndRefusesSecondWork();
    void workGuard_progressTicksLetNothingThrough();
    void mboxAnswers_data();
    void mboxAnswers();
    void mboxPressedLook();
    void mboxLayout_data();
    void mboxLayout();
    void mboxPromptAndColours();
    void errorBox();
    void boxUnderTheWriteLockFailsTheTest();
    void msgBoxDefaultButton();
    void msgBoxHoldsItsTitle();
    void statusText();
    void placement();
    void textBoxes();
    void dateBox();
    void formKeyPress();
    void selectAllOnFocusKeepsTypeAhead();
    void longTextShownFromItsStart();
    void mainMenus();
    void mboxEnter();
    void enterPressesFocusedButton();
    void enterPicksListRow();
    void escapeCancelsDialog();
    void listDialogTakesFocus();
    void qtTextsInIndonesian();
    void noQtTextLeftInEnglish();
    void calendarInIndonesian();
    void searchBoxEnterPressesNoButton();
    void codeSearchEnterNeverPicks();
    void datePickerOpensOnTheBoxDate();
    void enterPassesPickerButton();
    void fileDialogInIndonesian();
    void wheelReachesOnlyAFocusedListOrDateBox();
    void ctrlLeavesTheChosenLineOfAListChosen_data();
    void ctrlLeavesTheChosenLineOfAListChosen();
};

void TestCommonGui::initTestCase() { GuiBackend::install(); }

void TestCommonGui::boxUnderTheWriteLockFailsTheTest()
{
    // Every test program fails a box shown while the write lock is held;
    // a read-only transaction or one that has ended does not.
    TestHome home;
    DialogScript script;
    {
        Transaction readOnly(Transaction::ReadOnly);
        MsgBox(QStringLiteral("Dibaca saja"));
    }
    {
        Transaction writing;
        QEXPECT_FAIL("", "a box under the write lock fails the test", Continue);
        MsgBox(QStringLiteral("Ditolak"));
    }
    MsgBox(QStringLiteral("Sesudah transaksi"));
    QCOMPARE(script.count(), 3);
}

void TestCommonGui::mboxAnswers_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("set 4 Ya") << 4 << 0 << int(Qt::LeftButton) << false;
    QTest::newRow("set 4 Tidak") << 4 << 1 << int(Qt::LeftButton) << false;
    QTest::newRow("set 5 Batal") << 5 << 2 << int(Qt::LeftButton) << false;
    QTest::newRow("set 5 Tidak right button") << 5 << 1 << int(Qt::RightButton) << false;
    QTest::newRow("set 3 released off the button") << 3 << 1 << int(Qt::LeftButton) << true;
    QTest::newRow("set 20 captionless") << 20 << 0 << int(Qt::LeftButton) << false;
}

void TestCommonGui::mboxAnswers()
{
    QFETCH(int, set);
    QFETCH(int, press);
    QFETCH(int, mouse);
    QFETCH(bool, elsewhere);
    bool keysIgnored = false;
    whenModal([&](QWidget* box) {
        QCOMPARE(box->objectName(), QStringLiteral("MBox"));
        // Escape does not answer the box (Enter is the default button's: see mboxEnter).
        QTest::keyClick(box, Qt::Key_Escape);
        keysIgnored = box->isVisible();
        auto* mbox = qobject_cast<MBox*>(box);
        QVERIFY(mbox);
        clickButton(mbox, press, Qt::MouseButton(mouse), elsewhere);
    });
    const int answer = ShowMBox(QStringLiteral("Simpan data?"), MBoxStyle::System, set, MBoxIcon::Question,
                                QStringLiteral("Konfirmasi"));
    QVERIFY(keysIgnored);
    QCOMPARE(answer, press);
    QCOMPARE(LastMBoxAnswer(), press);
}

void TestCommonGui::mboxPressedLook()
{
    MBox box;
    box.setup(QStringLiteral("x"), 7, 4, 1, QStringLiteral("t"));
    box.show();
    QWidget* b = button(&box, 1);
    const QPoint raised = b->pos();
    QCOMPARE(raised, QPoint(159, 117));
    const MBox::Colours c = MBox::colours(7);
    QCOMPARE(b->grab().toImage().pixelColor(0, 0), c.light);
    QTest::mousePress(caption(&box, 1), Qt::LeftButton, {}, QPoint(5, 5));  // a press on the caption is one on its button
    QCOMPARE(box.pressedButton(), 1);
    QCOMPARE(b->pos(), QPoint(160, 118));
    QImage pressed = b->grab().toImage();
    QCOMPARE(pressed.pixelColor(0, 0), c.shadow);
    QCOMPARE(pressed.pixelColor(b->width() - 1, b->height() - 1), c.light);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(b->pos(), raised);
    QCOMPARE(box.answer(), 1);
    QVERIFY(!box.isVisible());
}

void TestCommonGui::mboxLayout_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("lefts");  // -1: hidden
    QTest::newRow("0") << 0 << QStringList{"OK", "", ""} << QList<int>{115, -1, -1};
    QTest::newRow("1") << 1 << QStringList{"Agree !", "", ""} << QList<int>{115, -1, -1};
    QTest::newRow("2") << 2 << QStringList{"OK", "No way !", ""} << QList<int>{71, 159, -1};
    QTest::newRow("4") << 4 << QStringList{"Ya", "Tidak", ""} << QList<int>{71, 159, -1};
    QTest::newRow("5") << 5 << QStringList{"Ya", "Tidak", "Batal"} << QList<int>{33, 115, 197};
    QTest::newRow("7") << 7 << QStringList{"Exit", "No way !", "Cancel"} << QList<int>{33, 115, 197};
    QTest::newRow("8") << 8 << QStringList{"Save", "Don't Save", ""} << QList<int>{71, 159, -1};
    QTest::newRow("12") << 12 << QStringList{"Enter", "Leave", "Cancel"} << QList<int>{33, 115, 197};
    QTest::newRow("13") << 13 << QStringList{"Agree !", "Don't Agree !", ""} << QList<int>{71, 159, -1};
    QTest::newRow("20") << 20 << QStringList{"", "", ""} << QList<int>{115, -1, -1};
}

void TestCommonGui::mboxLayout()
{
    QFETCH(int, set);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lefts);
    MBox box;
    box.setup(QStringLiteral("p"), 7, set, 2, QString());
    box.show();
    QCOMPARE(box.size(), QSize(307, 146));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(caption(&box, i)->text(), captions[i]);
        QCOMPARE(button(&box, i)->isVisible(), lefts[i] >= 0);
        if (lefts[i] >= 0) {
            QCOMPARE(button(&box, i)->geometry(), QRect(lefts[i], 117, 76, 18));
            QCOMPARE(caption(&box, i)->pos(), QPoint(0, 2));
        }
    }
    // Gaps: 12 pixels between two buttons, 6 between three.
    const std::array<double, 3> exact = MBox::buttonLefts(MBoxButtonCaptions(set));
    if (exact[2] >= 0)
        QCOMPARE(exact[2] - exact[1] - 76, 6.0);
    else if (exact[1] >= 0)
        QCOMPARE(exact[1] - exact[0] - 76, 12.0);
}

void TestCommonGui::mboxPromptAndColours()
{
    // A long prompt is cut at 78 pixels; every prompt is centred around row 68.
    MBox box;
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("Baris ke %1").arg(i);
    box.setup(lines.join(QStringLiteral("\r\n")), 7, 0, 4, QString());
    QLabel* prompt = box.widgets().Label2;
    QCOMPARE(prompt->height(), 78);
    QCOMPARE(prompt->y(), 29);
    QCOMPARE(prompt->width(), 249);
    box.setup(QStringLiteral("Satu baris"), 7, 0, 4, QString());
    QVERIFY(prompt->height() < 30);
    QVERIFY(qAbs(prompt->y() + prompt->height() / 2.0 - 68) <= 1);
    // Without a title the application title shows (through the seam).
    {
        DialogScript script;
        ShowMBox(QStringLiteral("x"), 7, 0, 2);
        QCOMPARE(script.last().title, QStringLiteral("Sodravemi"));
    }
    box.setup(QStringLiteral("x"), 7, 0, 2, AppTitle());
    QCOMPARE(box.widgets().Label3->text(), QStringLiteral("Sodravemi"));

    // The gradient runs over the 18 rows of the strip and of every button.
    box.show();
    const MBox::Colours c = MBox::colours(7);
    QWidget* strip = box.widgets().Pic1;
    QImage s = strip->grab().toImage();
    QCOMPARE(s.pixelColor(0, 0), c.gradientFirst);
    QCOMPARE(s.pixelColor(0, 17), c.gradientLast);
    QCOMPARE(MBox::gradientRow(c, 0), QColor(48, 0, 32));
    QCOMPARE(MBox::gradientRow(c, 17), QColor(112, 112, 240));
    QImage b = button(&box, 0)->grab().toImage();
    QCOMPARE(b.pixelColor(2, 9), MBox::gradientRow(c, 9));  // beside the caption
    // The frame: light outline, shadow inside it.
    QImage whole = box.grab().toImage();
    QCOMPARE(whole.pixelColor(0, 0), c.light);
    QCOMPARE(whole.pixelColor(1, 1), c.shadow);
    QCOMPARE(whole.pixelColor(150, 100), c.background);

    // Style 12: black strip, buttons and texts on the style's background.
    box.setup(QStringLiteral("x"), 12, 0, 2, QString());
    QImage dark = box.grab().toImage();
    QCOMPARE(dark.pixelColor(150, 100), QColor(192, 192, 160));
    QCOMPARE(strip->grab().toImage().pixelColor(5, 9), QColor(0, 0, 0));
    QCOMPARE(box.widgets().Label2->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // Pictures 1..9 are drawn; 0 and 10 show none.
    QLabel* image = box.widgets().Image1;
    for (int icon = 1; icon <= 9; ++icon) {
        QPixmap p = MBox::picture(icon);
        QCOMPARE(p.size(), QSize(32, 32));
        QVERIFY(p.toImage() != MBox::picture(icon == 9 ? 1 : icon + 1).toImage());
    }
    for (int icon : {0, 10}) {
        box.setup(QStringLiteral("x"), 7, 0, icon, QString());
        QVERIFY(image->pixmap().isNull());
    }
}

void TestCommonGui::errorBox()
{
    DialogScript script;
    ShowErrorMessage(13, RuntimeError::text(13), RuntimeError::text(13), QStringLiteral("Kavrindolo"));
    const DialogRequest& r = script.last();
    QCOMPARE(r.kind, DialogRequest::MBox);
    QCOMPARE(r.title, QStringLiteral("Error"));
    QCOMPARE(r.icon, 4);
    QCOMPARE(r.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(r.prompt.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Error no: 13"));

    // A row the database refuses (a number held already) is told in the
    // program's words with what to do, never with SQLite's own words or the
    // statement, which go to the error log.
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen) VALUES ('AG1')"));
    try {
        Database::exec(QStringLiteral("INSERT INTO tblShipping (kodeagen) VALUES ('AG1')"));
        QFAIL("the statement was not refused");
    } catch (const KavError& e) {
        script.clear();
        ShowErrorMessage(e);
        QCOMPARE(script.last().prompt, e.description());
        QVERIFY2(script.last().prompt.endsWith(QStringLiteral("lalu simpan lagi."))
                     && !script.last().prompt.contains(QStringLiteral("constraint"))
                     && !script.last().prompt.contains(QStringLiteral("INSERT")),
                 qPrintable(script.last().prompt));
    }
}

void TestCommonGui::msgBoxDefaultButton()
{
    // Yes/No with the second button as the default: No is the default.
    bool noIsDefault = false;
    QString title;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        title = box->windowTitle();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(QMessageBox::Yes)->click();
    });
    const int answer = MsgBox(QStringLiteral("Keluar?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2 | 64, MsgTitle());
    QVERIFY(noIsDefault);
    QCOMPARE(title, MsgTitle());
    QCOMPARE(answer, int(MsgBoxResult::Yes));

    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    QCOMPARE(MsgBox(QStringLiteral("Keluar?"), MsgBoxFlag::YesNo | MsgBoxFlag::DefaultButton2), int(MsgBoxResult::No));
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    QCOMPARE(MsgBox(QStringLiteral("Ok?"), MsgBoxFlag::OKCancel), int(MsgBoxResult::OK));
    QCOMPARE(GuiBackend::qtFileFilter(QStringLiteral("Text (*.txt)|*.txt|Semua|*.*")),
             QStringLiteral("Text (*.txt);;Semua (*.*)"));
}

void TestCommonGui::msgBoxHoldsItsTitle()
{
    // A short prompt under the program's title: the box is wide enough for
    // the whole title in a title bar's bold face, with the window's icon and
    // three buttons beside it.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleRoom = QFontMetrics(bold).horizontalAdvance(MsgTitle()) + 3 * 20 + 20;
    int width = 0;
    whenModal([&](QWidget* w) {
        width = w->width();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    MsgBox(QStringLiteral("OK"), MsgBoxFlag::OKOnly, MsgTitle());
    QVERIFY2(width >= titleRoom, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleRoom)));
    // The input box too.
    whenModal([&](QWidget* w) {
        width = w->width();
        qobject_cast<QDialog*>(w)->reject();
    });
    InputBox(QStringLiteral("No:"), MsgTitle());
    QVERIFY2(width >= titleRoom, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleRoom)));
}

void TestCommonGui::statusText()
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("- Nama kapal belum diisi (%1)").arg(i);
    QString shown;
    int scrollMax = 0;
    QString title;
    whenModal([&](QWidget* w) {
        title = w->windowTitle();
        auto* status = qobject_cast<frmStatus*>(w);
        QVERIFY(status);
        QPlainTextEdit* text = status->widgets().Text1;
        shown = text->toPlainText();
        scrollMax = text->verticalScrollBar()->maximum();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ShowStatusText(lines.join(QStringLiteral("\r\n")));
    QCOMPARE(title, QStringLiteral("Status Dokumen"));
    QCOMPARE(shown, lines.join(u'\n'));
    QVERIFY(scrollMax > 0);
    // Enter answers with its one button, from the text too.
    bool closedByEnter = false;
    whenModal([&](QWidget* w) {
        QTest::keyClick(qobject_cast<frmStatus*>(w)->widgets().Text1, Qt::Key_Return);
        closedByEnter = !w->isVisible();
        if (!closedByEnter)
            QTest::keyClick(w, Qt::Key_Escape);
    });
    ShowStatusText(QStringLiteral("satu"));
    QVERIFY(closedByEnter);
    // One window serves every call; "&Ok" closes it too.
    frmStatus* first = frmStatus::instance();
    whenModal([](QWidget* w) { qobject_cast<frmStatus*>(w)->widgets().cmdOk->click(); });
    ShowStatusText(QStringLiteral("kedua"));
    QCOMPARE(frmStatus::instance(), first);
    QCOMPARE(first->text(), QStringLiteral("kedua"));
    QVERIFY(!first->isVisible());
}

void TestCommonGui::placement()
{
    // In twips: centred across, top at a quarter of the free height less 450.
    QCOMPARE(ChildFormOriginTwips(12000, 9000, 6000, 3000), QPointF(3000, 1050));
    QCOMPARE(ChildFormOriginTwips(12000, 9000, 6000, 9000), QPointF(3000, -450));
    QVERIFY(ChildFormOriginTwips(12000, 9000, 6000, 12000).y() < -450);

    QCOMPARE(MainWindowWidget(), nullptr);
    PartsWindow main;
    main.setGeometry(100, 50, 900, 600);
    QWidget child;
    child.resize(300, 200);
    PlaceChildForm(&child);
    QCOMPARE(child.pos(), QPoint(100 + 300, 50 + 100 - 30));
    QWidget tall;
    tall.resize(300, 800);
    PlaceChildForm(&tall);
    QCOMPARE(tall.pos(), QPoint(400, 50 - 50 - 30));
    // With a client area (below the menus and toolbars) the window lies in it,
    // never over the main window's bars.
    {
        PartsWindow withClient;
        withClient.setGeometry(100, 50, 900, 600);
        withClient.client = new QWidget(&withClient);
        withClient.client->setGeometry(0, 70, 900, 510);
        PlaceChildForm(&child);
        QCOMPARE(child.pos(), QPoint(100 + 300, 50 + 70 + 100 - 30));
        SetMainWindowWidget(&main);
    }
    main.toolbar = new QWidget(&main);
    main.toolbar->setGeometry(0, 0, 900, 33);
    CenterFormBelowToolbar(&child);
    QCOMPARE(child.y(), 47 + 33);
    CenterFormTop(&child);
    QCOMPARE(child.y(), 50 + 13);
}

void TestCommonGui::textBoxes()
{
    QLineEdit box;
    // LimitTextInput: upper-cased, cut, caret kept (at most at the end).
    box.setText(QStringLiteral("abc"));
    box.setCursorPosition(3);
    LimitTextInput(&box, true, 2);
    QCOMPARE(box.text(), QStringLiteral("AB"));
    QCOMPARE(box.cursorPosition(), 2);
    box.setText(QStringLiteral("abcd"));
    box.setCursorPosition(1);
    LimitTextInput(&box, false, 10);
    QCOMPARE(box.text(), QStringLiteral("abcd"));
    QCOMPARE(box.cursorPosition(), 1);

    struct Case
    {
        QString in;
        int max;
        QString out;
    };
    for (const Case& c : {Case{"12a3", 10, "123"}, Case{"-5", 10, "5"}, Case{"1,234.5.6", 20, "1,234.5.6"},
                          Case{"123456", 4, "1234"}}) {
        box.setText(c.in);
        FilterNumericText(&box, c.max);
        QCOMPARE(box.text(), c.out);
    }
    for (const Case& c : {Case{"31/12/2024", 0, "31122024"}, Case{"31-12-2024 10:00", 0, "31-12-2024"}}) {
        box.setText(c.in);
        FilterDigitDashText(&box);
        QCOMPARE(box.text(), c.out);
    }

    // Locked boxes: no selection, no upper-casing.
    box.setText(QStringLiteral("abc"));
    box.setReadOnly(true);
    SelectAllText(&box);
    QVERIFY(!box.hasSelectedText());
    UpperCaseText(&box);
    QCOMPARE(box.text(), QStringLiteral("abc"));
    box.setReadOnly(false);
    box.setText(QStringLiteral("abc"));
    box.setCursorPosition(1);
    UpperCaseText(&box);
    QCOMPARE(box.text(), QStringLiteral("ABC"));
    QCOMPARE(box.cursorPosition(), 1);
    SelectAllText(&box);
    QCOMPARE(box.selectedText(), QStringLiteral("ABC"));

    // Wired to the change event, typing upper-cases as it goes.
    QLineEdit code;
    InstallUpperCase(&code);
    QTest::keyClicks(&code, QStringLiteral("ab1c"));
    QCOMPARE(code.text(), QStringLiteral("AB1C"));
    QLineEdit number;
    InstallFilterNumeric(&number, 5);
    QTest::keyClicks(&number, QStringLiteral("1x2.3,45"));
    QCOMPARE(number.text(), QStringLiteral("12.3,"));

    // A typing limit binds what is typed or pasted, not a longer value the
    // window wrote, nor an edit that shortens it.
    QLineEdit limited;
    LimitTypingOnly(&limited, 10);
    limited.setText(QStringLiteral("BATUBARA CURAH"));
    QCOMPARE(limited.text(), QStringLiteral("BATUBARA CURAH"));
    limited.setCursorPosition(int(limited.text().size()));
    QTest::keyClick(&limited, Qt::Key_Backspace);
    QCOMPARE(limited.text(), QStringLiteral("BATUBARA CURA"));
    QTest::keyClicks(&limited, QStringLiteral("HX"));
    QCOMPARE(limited.text(), QStringLiteral("BATUBARA CURA"));
    limited.clear();
    limited.insert(QStringLiteral("123456789012"));
    QCOMPARE(limited.text(), QStringLiteral("1234567890"));
}

void TestCommonGui::dateBox()
{
    QLineEdit box;
    box.setText(QStringLiteral("01-01-2024"));
    // The picker is given what the box holds, to open on its date.
    QString shown;
    SetBoxDatePicker([&shown](const QString& text) {
        shown = text;
        return QStringLiteral("17-08-2024");
    });
    DateBoxKeyUp(&box, Qt::Key_F1);
    QCOMPARE(shown, QStringLiteral("01-01-2024"));
    QCOMPARE(box.text(), QStringLiteral("17-08-2024"));
    DateBoxKeyUp(&box, Qt::Key_A);
    QCOMPARE(box.text(), QString());
    box.setText(QStringLiteral("01-01-2024"));
    box.setReadOnly(true);
    DateBoxKeyUp(&box, Qt::Key_A);
    DateBoxKeyUp(&box, Qt::Key_F1);
    QCOMPARE(box.text(), QStringLiteral("01-01-2024"));
    box.setReadOnly(false);
    // Wired: typing clears, F1 picks; the Tab that brings the focus in does not clear.
    InstallDateBoxPickerOnly(&box);
    QTest::keyRelease(&box, Qt::Key_Tab);
    QCOMPARE(box.text(), QStringLiteral("01-01-2024"));
    QTest::keyClick(&box, Qt::Key_5);
    QCOMPARE(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_F1);
    QCOMPARE(box.text(), QStringLiteral("17-08-2024"));
    // Reading or copying the date types nothing: the arrows, Home, End, a
    // function key and Ctrl+C (released after its Ctrl as well) keep it.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Down, Qt::Key_F5})
        QTest::keyClick(&box, key);
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_C, QStringLiteral("c"), Qt::NoModifier);
    QCOMPARE(box.text(), QStringLiteral("17-08-2024"));
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_F1);
    // A key pressed elsewhere and released here (a picker's button chosen
    // by Alt and its letter, the picker closed on the press) keeps the date.
    QTest::keyRelease(&box, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(box.text(), QStringLiteral("17-08-2024"));
    // A picker closed without a day, and the release of the Escape that
    // closed it, leave the date as it was.
    SetDatePicker([] { return QString(); });
    QTest::keyClick(&box, Qt::Key_F1);
    QTest::keyRelease(&box, Qt::Key_Escape);
    QCOMPARE(box.text(), QStringLiteral("17-08-2024"));
    SetDatePicker(nullptr);
}

// A box that selects its text as the focus comes does it once the click has
// placed the caret; keys a clerk typed ahead of a busy screen reach it before
// that, and stay: the next key is added to them, it does not replace them.
void TestCommonGui::selectAllOnFocusKeepsTypeAhead()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit(QStringLiteral("ISI"));
    for (QLineEdit* e : {first, second}) {
        layout->addWidget(e);
        InstallSelectAllOnFocus(e);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::qWait(1);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClicks(second, QStringLiteral("AB"));
    QCoreApplication::processEvents();
    QTest::keyClicks(second, QStringLiteral("C"));
    QCOMPARE(second->text(), QStringLiteral("ABC"));
    // Nothing typed yet when the screen catches up: the whole text is
    // selected, and the first key replaces it.
    first->setFocus();
    QTest::qWait(1);
    QVERIFY(first->hasSelectedText() || first->text().isEmpty());
    QTest::keyClick(first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(second->selectedText(), QStringLiteral("ABC"));
    QTest::keyClicks(second, QStringLiteral("Z"));
    QCOMPARE(second->text(), QStringLiteral("Z"));
}

// A text longer than its locked box (a stored address, the agent's filled
// in) shows its first letters; a box typed into keeps the caret where the
// typing is.
void TestCommonGui::longTextShownFromItsStart()
{
    InstallKeyboardRules();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* typed = new QLineEdit;
    auto* shown = new QLineEdit;
    shown->setFixedWidth(60);
    shown->setReadOnly(true);
    layout->addWidget(typed);
    layout->addWidget(shown);
    const QString address = QStringLiteral("JL PELABUHAN RAYA NO. 10, JAKARTA UTARA");
    shown->setText(address);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typed->setFocus();
    QCOMPARE(shown->cursorPosition(), 0);
    shown->setText(address + QStringLiteral(" 14310"));
    QCoreApplication::processEvents();
    QCOMPARE(shown->cursorPosition(), 0);
    QTest::keyClicks(typed, QStringLiteral("ABC"));
    QCOMPARE(typed->cursorPosition(), 3);
    shown->setFocus();
    shown->setText(address);
    QCoreApplication::processEvents();
    QCOMPARE(shown->cursorPosition(), int(address.size()));
}

void TestCommonGui::formKeyPress()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit(QStringLiteral("isi"));
    auto* locked = new QLineEdit(QStringLiteral("tetap"));
    locked->setReadOnly(true);
    for (QLineEdit* e : {first, second, locked})
        layout->addWidget(e);
    InstallFormKeyPress(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    DialogScript script;
    QTest::keyClicks(first, QStringLiteral("ab"));
    QCOMPARE(first->text(), QStringLiteral("AB"));
    // Enter: next control in tab order, its whole text selected.
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(second->selectedText(), QStringLiteral("isi"));
    QTest::keyClick(second, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), locked);
    QCOMPARE(script.count(), 0);
    // Typing into a locked box warns once per key; Escape does not.
    QTest::keyClick(locked, Qt::Key_X);
    QTest::keyClick(locked, Qt::Key_Y);
    QTest::keyClick(locked, Qt::Key_Escape);
    QCOMPARE(script.count(), 2);
    QCOMPARE(script.last().kind, DialogRequest::MsgBox);
    QCOMPARE(script.last().prompt, QStringLiteral("Data ini tidak dapat diubah\r\n\r\natau\r\n\r\nKlik dahulu tombol "
                                                  "Tambah atau Ubah data"));
    QCOMPARE(script.last().title, MsgTitle());
    QCOMPARE(script.last().icon, int(MsgBoxFlag::Information));
    QCOMPARE(locked->text(), QStringLiteral("tetap"));

    // The procedure itself: the character comes back upper-cased.
    second->setFocus();
    int key = 'q';
    FormKeyPress(&window, key);
    QCOMPARE(key, int('Q'));
}

void TestCommonGui::mainMenus()
{
    PartsWindow main;
    QMenuBar bar(&main);
    const QStringList names = {"mnuAplikasi",  "mn_bs",          "mnuTransfer", "mn_dt_bkp_res",
                               "mnuReference", "mnuMaintenance", "mnuHelp"};
    for (const QString& n : names)
        main.menus << bar.addMenu(n)->menuAction();
    QMenu* other = bar.addMenu(QStringLiteral("Lain"));
    EnableMainMenus(false);
    for (QAction* menu : main.menus)
        QVERIFY(!menu->isEnabled());
    QVERIFY(other->menuAction()->isEnabled());
    EnableMainMenus(true);
    for (QAction* menu : main.menus)
        QVERIFY(menu->isEnabled());

    QWidget w;
    SetBusyCursor(true, &w);
    QCOMPARE(w.cursor().shape(), Qt::WaitCursor);
    SetBusyCursor(false, &w);
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestCommonGui::mboxEnter()
{
    // Enter answers with the first button, the box's default; Escape and
    // other keys leave it open.
    bool open = false;
    whenModal([&](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_A);
        open = box->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const int saveAnswer = ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), MBoxStyle::System,
                                    MBoxButtons::YaTidakBatal, MBoxIcon::Question, QStringLiteral("Konfirmasi"));
    QVERIFY(open);
    QCOMPARE(saveAnswer, 0);
    // Enter answers with the button the question names where it is asked
    // ("Tidak" for one that deletes, moves or sends), never with one guessed
    // from its words.
    for (const int named : {int(MBoxDefault::Tidak), int(MBoxDefault::Ya), int(MBoxDefault::Batal)}) {
        whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(ShowMBox(QStringLiteral("Anda yakin mau menghapus data ini ?"), MBoxStyle::System,
                          MBoxButtons::YaTidakBatal, MBoxIcon::WasteBin, QStringLiteral("Konfirmasi"), named),
                 named);
    }
    whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); });
    QCOMPARE(ShowMBox(QStringLiteral("Selesai."), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information), 0);

    // Centred on the screen, wherever the window that asks is.
    QWidget owner;
    owner.setGeometry(20, 30, 300, 200);
    owner.show();
    MBox box(&owner);
    box.setup(QStringLiteral("x"), 7, 0, 2, QString());
    box.show();
    const QPoint screenCentre = owner.screen()->geometry().center();
    QVERIFY2(qAbs(box.frameGeometry().center().x() - screenCentre.x()) <= 1
                 && qAbs(box.frameGeometry().center().y() - screenCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(box.frameGeometry().center().x()).arg(box.frameGeometry().center().y())));
    box.hide();
}

void TestCommonGui::enterPressesFocusedButton()
{
    // In a plain window (where Qt itself does not press a button on Enter),
    // in a window that moves the focus on Enter, and for a tool button.
    for (bool formKeys : {false, true}) {
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* box = new QLineEdit(&w);
        auto* push = new QPushButton(QStringLiteral("Simpan"), &w);
        auto* tool = new QToolButton(&w);
        auto* after = new QLineEdit(&w);
        for (QWidget* c : {static_cast<QWidget*>(box), static_cast<QWidget*>(push), static_cast<QWidget*>(tool), static_cast<QWidget*>(after)})
            layout->addWidget(c);
        tool->setFocusPolicy(Qt::StrongFocus);
        if (formKeys)
            InstallFormKeyPress(&w);
        int pushed = 0, tooled = 0;
        connect(push, &QPushButton::clicked, [&] { ++pushed; });
        connect(tool, &QToolButton::clicked, [&] { ++tooled; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        push->setFocus();
        QTest::keyClick(push, Qt::Key_Return);
        QCOMPARE(pushed, 1);
        QCOMPARE(w.focusWidget(), push);
        QTest::keyClick(push, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pushed, 2);
        tool->setFocus();
        QTest::keyClick(tool, Qt::Key_Return);
        QCOMPARE(tooled, 1);
        // A disabled button is not pressed; Enter in a text box is the window's.
        push->setEnabled(false);
        QTest::keyClick(push, Qt::Key_Return);
        QCOMPARE(pushed, 2);
        if (formKeys) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(pushed, 2);
            QVERIFY(w.focusWidget() != box);
        }
    }
}

void TestCommonGui::enterPicksListRow()
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Pilih"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* tree = new QTreeWidget(&dialog);
    layout->addWidget(tree);
    for (const char* code : {"IDJKT", "IDSUB", "IDBLW"})
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code)}));
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    layout->addWidget(ok);
    QStringList picked;
    connect(tree, &QTreeWidget::itemDoubleClicked, [&](QTreeWidgetItem* item) { picked << item->text(0); });
    int okPressed = 0;
    connect(ok, &QPushButton::clicked, [&] { ++okPressed; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(picked, QStringList{QStringLiteral("IDSUB")});
    QCOMPARE(okPressed, 0);

    // A list that takes Enter itself is left alone: one pick, not two.
    QListWidget list;
    list.addItems({QStringLiteral("A"), QStringLiteral("B")});
    int own = 0, doubled = 0;
    connect(&list, &QListWidget::itemActivated, [&] { ++own; });
    connect(&list, &QListWidget::itemDoubleClicked, [&] { ++doubled; });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(own, 1);
    QCOMPARE(doubled, 0);
}

void TestCommonGui::escapeCancelsDialog()
{
    // With a cancel button: the button is pressed, so what it does is done.
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* find = new QLineEdit(&dialog);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        layout->addWidget(find);
        layout->addWidget(cancel);
        bool cancelled = false;
        connect(cancel, &QPushButton::clicked, [&] {
            cancelled = true;
            dialog.reject();
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        find->setFocus();
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(cancelled);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Without one: the dialog cancels itself.
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* box = new QLineEdit(&dialog);
        layout->addWidget(box);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // A window that is no dialog keeps its Escape.
    {
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &w);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        auto* box = new QLineEdit(&w);
        layout->addWidget(box);
        layout->addWidget(cancel);
        bool cancelled = false;
        connect(cancel, &QPushButton::clicked, [&] { cancelled = true; });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!cancelled);
        QVERIFY(w.isVisible());
    }
}

void TestCommonGui::listDialogTakesFocus()
{
    // A list dialog by its kind, with its find box first in the tab order: the
    // list takes the focus, on its first row. The title chooses nothing.
    struct PickList : QDialog, ListDialogKind
    {
    };
    PickList dialog;
    dialog.setWindowTitle(QStringLiteral("Daftar"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* find = new QLineEdit(&dialog);
    find->setObjectName(QStringLiteral("txtFind"));
    auto* tree = new QTreeWidget(&dialog);
    layout->addWidget(find);
    layout->addWidget(tree);
    for (const char* code : {"040300", "050100"})
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code)}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(IsListDialog(&dialog));
    QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(tree));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));

    // The find list ("List Data"): opened, its list has the focus; Enter
    // there picks the row.
    {
        frmList find;
        find.lstData()->addItems({QStringLiteral("040300 TANJUNG PRIOK"), QStringLiteral("050100 TANJUNG PERAK")});
        find.show();
        QVERIFY(QTest::qWaitForWindowExposed(&find));
        QTRY_COMPARE(find.focusWidget(), static_cast<QWidget*>(find.lstData()));
        QTest::keyClick(find.lstData(), Qt::Key_Down);
        QTest::keyClick(find.lstData(), Qt::Key_Return);
        QCOMPARE(find.Keynya, QStringLiteral("050100 TANJUNG PERAK"));
        QVERIFY(!find.isVisible());
    }

    // A dialog with entry boxes of its own is no list dialog, whatever its
    // title says.
    QDialog entry;
    entry.setWindowTitle(QStringLiteral("List Data"));
    auto* l2 = new QVBoxLayout(&entry);
    auto* name = new QLineEdit(&entry);
    name->setObjectName(QStringLiteral("txtNama"));
    auto* rows = new QListWidget(&entry);
    rows->addItem(QStringLiteral("x"));
    l2->addWidget(name);
    l2->addWidget(rows);
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QVERIFY(!IsListDialog(&entry));
    QCoreApplication::processEvents();
    QVERIFY(entry.focusWidget() != rows);
}

// Qt's file dialog as the program shows it: Indonesian month names, every
// file named for what it is in the program's words (never the desktop's
// English type), the filters in its words, columns and side panel wide
// enough for what they show.
void TestCommonGui::fileDialogInIndonesian()
{
    QTemporaryDir dir;
    const QDateTime changed(QDate(2026, 12, 14), QTime(16, 5));
    const QStringList files = {"zov.mdb", "DOKMANIF.FLT", "Manifest.txt", "catatan.pdf", "STDQ.ESP", "kavrindolo.ini",
                               "kavrindolo.lock", "zov.mdb-shm", "kavrindolo.log", "data.xyz"};
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Contents that the desktop's type lookup knows by themselves.
        f.write(name.endsWith(QLatin1String(".pdf")) ? "%PDF-1.4\n" : "x\n");
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    QHash<QString, QString> types, dates;
    int typeColumn = 0, dateColumn = 0, sideWidth = 0;
    QStringList cut, filters;
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        // Closed whatever is found.
        const auto done = qScopeGuard([dialog] { dialog->reject(); });
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), int(files.size()));
        // The list as it is on the screen, its type lookups done.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(100);
        filters = dialog->nameFilters();
        const QFontMetrics fm(tree->font());
        for (int row = 0; row < files.size(); ++row) {
            const QModelIndex name = tree->model()->index(row, 0, tree->rootIndex());
            const QString type = name.siblingAtColumn(2).data().toString();
            const QString date = name.siblingAtColumn(3).data().toString();
            types.insert(name.data().toString(), type);
            dates.insert(name.data().toString(), date);
            for (int c : {2, 3})
                if (fm.horizontalAdvance(name.siblingAtColumn(c).data().toString()) + 8 > tree->header()->sectionSize(c))
                    cut << name.siblingAtColumn(c).data().toString();
        }
        typeColumn = tree->header()->sectionSize(2);
        dateColumn = tree->header()->sectionSize(3);
        sideWidth = dialog->findChild<QListView*>(QStringLiteral("sidebar"))->width();
        dialog->reject();
    });
    AskOpenFile(QStringLiteral("Buka"), dir.path(), QStringLiteral("All|*.*|EDI Flat|*.flt|Text files|*.txt"));
    const QHash<QString, QString> want = {
        {"zov.mdb", "File database"},        {"DOKMANIF.FLT", "Flat file EDI"},
        {"Manifest.txt", "File teks"},       {"catatan.pdf", "Dokumen PDF"},
        {"STDQ.ESP", "Skrip penerjemah"},    {"kavrindolo.ini", "File pengaturan"},
        {"kavrindolo.lock", "File kunci"},   {"zov.mdb-shm", "File sementara database"},
        {"kavrindolo.log", "File catatan"},  {"data.xyz", "File XYZ"},
    };
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QCOMPARE(types.value(it.key()), it.value());
    QCOMPARE(filters, (QStringList{"Semua file (*.*)", "Flat file EDI (*.flt)", "File teks (*.txt)"}));
    QCOMPARE(FileDialogNames::typeName(QString()), QStringLiteral("File"));
    // A filter that names its file keeps its words; none at all is every file.
    QCOMPARE(FileDialogNames::filterNames(QStringLiteral("Transfer PPKB (EDIPPKB.FLT edippkb.flt)")),
             QStringLiteral("Transfer PPKB (EDIPPKB.FLT edippkb.flt)"));
    QCOMPARE(FileDialogNames::filterNames(QString()), QStringLiteral("Semua file (*)"));
    QCOMPARE(dates.value(QStringLiteral("zov.mdb")), QStringLiteral("14 Des 2026 16:05"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
    QVERIFY(typeColumn > 0 && dateColumn > 0);
    QVERIFY2(sideWidth >= 120, qPrintable(QString::number(sideWidth)));
}

void TestCommonGui::qtTextsInIndonesian()
{
    QVERIFY(GuiBackend::installTranslations());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ya"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Tidak"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Batal"));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text().section(u'\t', 0, 0);
    QVERIFY2(items.contains(QStringLiteral("&Salin")) && items.contains(QStringLiteral("Pilih Semua")),
             qPrintable(items.join(u'|')));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Lihat di:"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "&Print"), QStringLiteral("&Cetak"));
}

namespace {
// Answers every text with the words Qt was written in. Installed after the
// program's translation it is asked first, so the widgets built under it
// show their English texts.
class SourceTexts : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

void menuTexts(const QMenu* menu, QStringList& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out << a->text().section(u'\t', 0, 0);
        if (a->menu())
            menuTexts(a->menu(), out);
    }
}

void widgetTexts(const QWidget* w, QStringList& out)
{
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        out << b->text() << b->toolTip();
    for (const QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    for (const QAction* a : w->findChildren<QAction*>())
        out << a->text() << a->toolTip();
}

// The texts Qt itself puts into what a user of the program can see: the
// context menus of the entry boxes and memo boxes (with the control
// character submenu), the spin and date boxes, the child windows' system
// menu, the standard buttons of the program's own dialogs, and the file,
// print-preview and page dialogs.
QStringList qtTexts()
{
    QStringList out;
    QLineEdit edit;
    std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    menuTexts(editMenu.get(), out);
    QPlainTextEdit memo;
    std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    menuTexts(memoMenu.get(), out);
    QMdiSubWindow frame;
    frame.setWidget(new QWidget);
    menuTexts(frame.systemMenu(), out);
    QSpinBox spin;
    spin.show();
    QTimer::singleShot(0, [&out] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuTexts(popup, out);
            popup->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), spin.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&spin, &menuEvent);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                             | QDialogButtonBox::No | QDialogButtonBox::Save | QDialogButtonBox::Open
                             | QDialogButtonBox::Close | QDialogButtonBox::Abort | QDialogButtonBox::Retry
                             | QDialogButtonBox::Ignore | QDialogButtonBox::Help);
    widgetTexts(&buttons, out);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    widgetTexts(&files, out);
    QPrintPreviewDialog preview;
    widgetTexts(&preview, out);
    return out;
}
}

void TestCommonGui::noQtTextLeftInEnglish()
{
    QVERIFY(GuiBackend::installTranslations());
    SourceTexts english;
    QCoreApplication::installTranslator(&english);
    const QStringList before = qtTexts();
    QCoreApplication::removeTranslator(&english);
    const QStringList after = qtTexts();
    QCOMPARE(after.size(), before.size());
    QVERIFY(before.size() > 50);
    // Texts that read the same in both languages.
    const QStringList same = {"OK", "%1%", "...", "Form"};
    QStringList left;
    for (int i = 0; i < before.size(); ++i) {
        const QString t = before.at(i);
        if (t == after.at(i) && t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))
            && !same.contains(t) && !left.contains(t))
            left << t;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

namespace {
// What a calendar shows of months and days: the month of the page, the
// months to choose from, and the heads of the day columns.
QStringList calendarNames(QCalendarWidget* calendar)
{
    QStringList out;
    if (auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        out << month->text();
        if (month->menu())
            for (const QAction* a : month->menu()->actions())
                out << a->text();
    }
    if (auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        for (int column = 0; column < days->model()->columnCount(); ++column)
            out << days->model()->index(0, column).data().toString();
    return out;
}

// The English month and day names, long and short.
QStringList englishDateNames()
{
    const QLocale c = QLocale::c();
    QStringList out;
    for (int i = 1; i <= 12; ++i)
        out << c.monthName(i) << c.monthName(i, QLocale::ShortFormat) << c.standaloneMonthName(i);
    for (int i = 1; i <= 7; ++i)
        out << c.dayName(i) << c.dayName(i, QLocale::ShortFormat) << c.standaloneDayName(i, QLocale::ShortFormat);
    out.removeDuplicates();
    // Names that read the same in both languages.
    for (const char* same : {"April", "September", "November"})
        out.removeAll(QLatin1String(same));
    return out;
}
}

void TestCommonGui::calendarInIndonesian()
{
    // The date picker "Pilih Tanggal" on a December page.
    QStringList names;
    {
        DialogScript script;
        script.act([&names](QObject* o) {
            auto* calendar = qobject_cast<QWidget*>(o)->findChild<QCalendarWidget*>();
            calendar->setCurrentPage(2026, 12);
            names = calendarNames(calendar);
        });
        QCOMPARE(frmGetDate::GetDate(), QString());
        QCOMPARE(script.last().windowName, QStringLiteral("frmGetDate"));
    }
    QVERIFY(names.size() >= 12 + 7);
    QVERIFY2(names.contains(QStringLiteral("Desember")) && names.contains(QStringLiteral("Agustus"))
                 && names.contains(QStringLiteral("Sen")) && names.contains(QStringLiteral("Min")),
             qPrintable(names.join(u' ')));
    // A date box with month names, and the calendar it drops down.
    QDateEdit box;
    box.setDisplayFormat(QStringLiteral("dd MMM yyyy"));
    box.setCalendarPopup(true);
    box.setDate(QDate(2026, 12, 14));
    box.show();
    QCOMPARE(box.text(), QStringLiteral("14 Des 2026"));
    box.calendarWidget()->setCurrentPage(2026, 12);
    names += calendarNames(box.calendarWidget());
    QCOMPARE(calendarNames(box.calendarWidget()).constFirst(), QStringLiteral("Desember"));
    QStringList english;
    for (const QString& name : englishDateNames())
        if (names.contains(name))
            english << name;
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u' ')));

    // A typed date box shown with the month's name (the BC 1.0 date): the
    // Indonesian name, its eight digits while typed into, and the date again
    // on leaving it, without a message.
    DialogScript script;
    QWidget window;
    auto* typed = new DateBox(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    typed->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    typed->setDate(QDate(2026, 12, 14));
    QCOMPARE(typed->text(), QStringLiteral("14-Des-2026"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    typed->setFocus(Qt::TabFocusReason);
    QCOMPARE(typed->text(), QStringLiteral("14122026"));
    next->setFocus(Qt::TabFocusReason);
    QCOMPARE(typed->text(), QStringLiteral("14-Des-2026"));
    QCOMPARE(typed->date(), QDate(2026, 12, 14));
    QCOMPARE(script.count(), 0);
}

void TestCommonGui::searchBoxEnterPressesNoButton()
{
    // A dialog whose box searches on Enter: shown, its "Ok" is no default
    // button, and the Enter that searched presses nothing else, whether the
    // search kept the focus in the box or put it in the list. A dialog without
    // such a box keeps Qt's default button.
    InstallKeyboardRules();
    for (bool focusToList : {false, true}) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* find = new QLineEdit(&dialog);
        auto* list = new QListWidget(&dialog);
        list->addItems({QStringLiteral("A"), QStringLiteral("B")});
        auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
        for (QWidget* c : {static_cast<QWidget*>(find), static_cast<QWidget*>(list), static_cast<QWidget*>(ok)})
            layout->addWidget(c);
        int searched = 0, okPressed = 0;
        connect(find, &QLineEdit::returnPressed, [&] {
            ++searched;
            if (focusToList)
                list->setFocus();
        });
        connect(ok, &QPushButton::clicked, [&] { ++okPressed; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!ok->isDefault());
        find->setFocus();
        QTest::keyClicks(find, QStringLiteral("b"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(searched, 1);
        QCOMPARE(okPressed, 0);
        QVERIFY(dialog.isVisible());
    }
    QDialog plain;
    auto* layout = new QVBoxLayout(&plain);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &plain);
    layout->addWidget(new QListWidget(&plain));
    layout->addWidget(ok);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(ok->isDefault());
}

void TestCommonGui::codeSearchEnterNeverPicks()
{
    // The code search shown as the program shows it, its message box too.
    InstallKeyboardRules();
    TestHome home;
    home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen) VALUES ('QAV','AGEN PUSAT'), "
                             "('MSK','MAERSK'), ('ABC','ALPHA')"));
    QStringList told;
    bool walked = false;
    whenModal([&](QWidget* window) {
        // A failed check leaves no dialog open behind it.
        const auto closeLeftOpen = qScopeGuard([window] {
            if (window->isVisible())
                window->close();
        });
        auto* d = qobject_cast<frmCariData*>(window);
        QVERIFY(d);
        const Ui::frmCariData& ui = d->widgets();
        QVERIFY(!ui.Command1->isDefault());
        const int before = ui.lvData->currentIndex().row();
        QCOMPARE(ui.lvData->model()->index(before, 0).data().toString(), QStringLiteral("QAV"));
        // Nothing found: told so, the dialog stays with its selection.
        ui.txtData->setFocus();
        QTest::keyClicks(ui.txtData, QStringLiteral("zz"));
        whenModalOver(d, [&told](QWidget* box) {
            const auto closeLeftOpen = qScopeGuard([box] {
                if (box->isVisible())
                    box->close();
            });
            auto* mbox = qobject_cast<MBox*>(box);
            QVERIFY(mbox);
            told << mbox->widgets().Label2->text();
            clickButton(mbox, 0);
        });
        QTest::keyClick(ui.txtData, Qt::Key_Return);
        QCOMPARE(told, QStringList{QStringLiteral("Tidak ditemukan data yang dicari.")});
        QVERIFY(d->isVisible());
        QCOMPARE(ui.lvData->currentIndex().row(), before);
        QCOMPARE(QApplication::activeModalWidget(), d);
        // Found: the row is selected and the list has the focus; still open.
        ui.txtData->selectAll();
        QTest::keyClicks(ui.txtData, QStringLiteral("ms"));
        QTest::keyClick(ui.txtData, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(ui.lvData->model()->index(ui.lvData->currentIndex().row(), 0).data().toString(), QStringLiteral("MSK"));
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(ui.lvData));
        walked = true;
        // Enter in the list chooses.
        QTest::keyClick(ui.lvData, Qt::Key_Return);
    });
    const std::optional<CariChoice> choice = ShowCariData(8);
    QVERIFY(walked);
    QVERIFY(choice);
    QCOMPARE(choice->code, QStringLiteral("MSK"));
    QCOMPARE(choice->name, QStringLiteral("MAERSK"));
}

void TestCommonGui::datePickerOpensOnTheBoxDate()
{
    const struct
    {
        const char* shown;
        QDate date;
    } cases[] = {
        {"05-03-2024", {2024, 3, 5}}, {"05/03/2024", {2024, 3, 5}}, {"5/3/2024", {2024, 3, 5}},
        {"05032024", {2024, 3, 5}},   {" 29-02-2024 ", {2024, 2, 29}}, {"", {}},
        {"31-02-2024", {}},           {"ABC", {}},                   {"0503", {}},
    };
    for (const auto& c : cases)
        QVERIFY2(frmGetDate::BoxDate(QString::fromLatin1(c.shown)) == c.date, c.shown);
    // Shown: it opens on the box's date, and Enter there keeps that day; a
    // box without a date opens it on today.
    for (const QString& held : {QStringLiteral("05/03/2024"), QString()}) {
        QDate openedOn;
        whenModal([&openedOn](QWidget* window) {
            const auto closeLeftOpen = qScopeGuard([window] {
                if (window->isVisible())
                    window->close();
            });
            auto* picker = qobject_cast<frmGetDate*>(window);
            QVERIFY(picker);
            openedOn = picker->mvGetDate()->selectedDate();
            QWidget* days = picker->mvGetDate()->findChild<QTableView*>();
            QVERIFY(days);
            days->setFocus();
            QTest::keyClick(days, Qt::Key_Return);
        });
        const QString chosen = frmGetDate::GetDate(nullptr, held);
        const QDate expected = held.isEmpty() ? QDate::currentDate() : QDate(2024, 3, 5);
        QCOMPARE(openedOn, expected);
        QCOMPARE(chosen, expected.toString(QStringLiteral("dd-MM-yyyy")));
    }
}

void TestCommonGui::enterPassesPickerButton()
{
    // A date box, its "..." button and the next field, in a window that
    // moves on with Enter and in one the program-wide rules serve.
    InstallKeyboardRules();
    for (bool formKeys : {false, true}) {
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* date = new QLineEdit(&w);
        auto* dots = new QToolButton(&w);
        dots->setText(QStringLiteral("..."));
        auto* next = new QLineEdit(&w);
        for (QWidget* c : {static_cast<QWidget*>(date), static_cast<QWidget*>(dots), static_cast<QWidget*>(next)})
            layout->addWidget(c);
        PassOverOnEnter(dots);
        if (formKeys)
            InstallFormKeyPress(&w);
        int opened = 0;
        connect(dots, &QToolButton::clicked, [&] { ++opened; });
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral("05032024"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(opened, 0);
        // Tab reaches the button, and Enter on it presses it.
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dots);
        QTest::keyClick(dots, Qt::Key_Return);
        QCOMPARE(opened, 1);
        QCOMPARE(date->text(), QStringLiteral("05032024"));
    }
}

// While work runs: no click or key reaches a window (dropped, not kept for
// later), a box the work itself opens still answers, the main menus are
// off and come back as they were, and a second start is refused in words.
void TestCommonGui::workGuard_dropsInputAndRefusesSecondWork()
{
    TestMainWindow main(false);
    QMenu* menu = main.menuBar()->addMenu(QStringLiteral("&Transfer"));
    QMenu* off = main.menuBar()->addMenu(QStringLiteral("&Browse"));
    off->menuAction()->setEnabled(false);  // off already, as during editing
    main.show();
    QWidget w;
    auto* button = new QPushButton(QStringLiteral("&Proses"), &w);
    auto* box = new QLineEdit(&w);
    box->move(0, 40);
    int clicked = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicked; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DialogScript script;
    {
        const WorkGuard work(QStringLiteral("Pembentukan EDIFACT"));
        QVERIFY(work);
        QVERIFY(WorkGuard::Running());
        QVERIFY(!menu->menuAction()->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("AB"));
        LetEventsThrough();
        QCOMPARE(clicked, 0);
        QCOMPARE(box->text(), QString());

        // A box the work opens answers.
        QDialog question(&w);
        auto* yes = new QPushButton(QStringLiteral("Ya"), &question);
        int answered = 0;
        connect(yes, &QPushButton::clicked, [&] { ++answered; });
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        QTest::mouseClick(yes, Qt::LeftButton);
        QCOMPARE(answered, 1);
        question.hide();

        // A second start: refused with the running work's name; a timer's
        // quiet start says nothing.
        {
            const WorkGuard second(QStringLiteral("Upload"));
            QVERIFY(!second);
        }
        QCOMPARE(script.prompts(), QStringList{WorkGuard::RefusalText(QStringLiteral("Pembentukan EDIFACT"))});
        QVERIFY(script.prompts().first().startsWith(QStringLiteral("Pembentukan EDIFACT sedang berjalan.")));
        const WorkGuard timed(QStringLiteral("Gateway"), true);
        QVERIFY(!timed);
        QCOMPARE(script.count(), 1);
    }
    QVERIFY(!WorkGuard::Running());
    QVERIFY(menu->menuAction()->isEnabled());
    QVERIFY(!off->menuAction()->isEnabled());
    // Nothing was kept for later: the clicks made during the work are gone.
    QCoreApplication::processEvents();
    QCOMPARE(clicked, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked, 1);
    const WorkGuard next(QStringLiteral("Upload"));
    QVERIFY(next);
}

// The progress window's ticks move the bar and the picture only: a tick that
// ran pending events would let a click start other work inside the running
// one. Its steps let events through as LetEventsThrough does.
void TestCommonGui::workGuard_progressTicksLetNothingThrough()
{
    frmA_bar* bar = frmA_bar::instance();
    bar->show();
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    bar->barTick();
    bar->pictureTick();
    QCOMPARE(ran, 0);
    // Outside a run nothing is let through; the run's guard lets the timer
    // pass (and drops the user's input).
    bar->tambah();
    QCOMPARE(ran, 0);
    {
        const WorkGuard work(QStringLiteral("Uji"));
        QVERIFY(work);
        bar->tambah();
    }
    QCOMPARE(ran, 1);
    bar->max_br();
}

// The program's keyboard rules: a wheel over a list box or a date box that
// has no focus leaves its value (the form under it scrolls), and gives it no
// focus; the box holding the focus still takes the wheel.
void TestCommonGui::wheelReachesOnlyAFocusedListOrDateBox()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("Tanpa Kepil"), QStringLiteral("Dermaga"), QStringLiteral("Buoy")});
    list->setCurrentIndex(1);
    auto* date = new QDateEdit(QDate(2030, 3, 7));
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(list), static_cast<QWidget*>(date)})
        layout->addWidget(w);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(list->focusPolicy() != Qt::WheelFocus && date->focusPolicy() != Qt::WheelFocus);
    const auto wheel = [](QWidget* over) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    };
    field->setFocus();
    wheel(list);
    wheel(date);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(date->date(), QDate(2030, 3, 7));
    list->setFocus();
    wheel(list);
    QCOMPARE(list->currentIndex(), 2);
}


// The program's keyboard rules: in a list of one choice, Ctrl with a click
// or with Space chooses the line as without it. Qt would take the highlight
// off the chosen line and leave it current, and an action on the current
// line (a document deleted without a question) would take a line the list
// does not show chosen.
void TestCommonGui::ctrlLeavesTheChosenLineOfAListChosen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byKey");
    for (const char* kind : {"list box", "tree", "table of rows", "list view"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+click").arg(QLatin1String(kind)))) << QString::fromLatin1(kind) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Space").arg(QLatin1String(kind)))) << QString::fromLatin1(kind) << true;
    }
}

void TestCommonGui::ctrlLeavesTheChosenLineOfAListChosen()
{
    QFETCH(QString, kind);
    QFETCH(bool, byKey);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QStringList rows{QStringLiteral("000111"), QStringLiteral("000222"), QStringLiteral("000333")};
    QAbstractItemView* view = nullptr;
    QStandardItemModel model;
    for (const QString& r : rows)
        model.appendRow(new QStandardItem(r));
    if (kind == QLatin1String("list box")) {
        auto* l = new QListWidget;
        l->addItems(rows);
        view = l;
    } else if (kind == QLatin1String("tree")) {
        auto* t = new QTreeWidget;
        for (const QString& r : rows)
            new QTreeWidgetItem(t, {r});
        view = t;
    } else {
        QAbstractItemView* v = kind == QLatin1String("list view") ? static_cast<QAbstractItemView*>(new QListView)
                                                                 : static_cast<QAbstractItemView*>(new QTableView);
        v->setModel(&model);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        view = v;
    }
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(view);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QModelIndex second = view->model()->index(1, 0);
    const auto click = [view](const QModelIndex& at, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, view->visualRect(at).center());
    };
    click(second, Qt::NoModifier);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(view->selectionModel()->isSelected(second));
    if (byKey) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    } else {
        click(second, Qt::ControlModifier);
    }
    // The line chosen stays current and highlighted.
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(view->selectionModel()->isSelected(second));
    // A Ctrl+click on another line chooses that one, as a click does.
    const QModelIndex third = view->model()->index(2, 0);
    click(third, Qt::ControlModifier);
    QCOMPARE(view->currentIndex().row(), 2);
    QVERIFY(view->selectionModel()->isSelected(third));
    QVERIFY(!view->selectionModel()->isSelected(second));
}

QTEST_MAIN(TestCommonGui)
#include "test_common_gui.moc"
