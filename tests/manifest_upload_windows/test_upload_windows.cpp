#include "guitest.h"
#include "othercopyprocess.h"
#include "common/dialogs/workguard.h"
#include "testhome.h"
#include "uploadwinfixture.h"

#include "shell/entryform.h"
#include "shell/mainmenus.h"
#include "shell/windowregistry.h"
#include "arrival/lists/frmgetrksp.h"
#include "arrival/lists/ui_frmgetrksp.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/openwindow.h"
#include "common/windows/frmlistview.h"
#include "common/data/documentevents.h"
#include "common/data/settings.h"
#include "common/data/sqllistmodel.h"
#include "manifest/upload/frmdepan.h"
#include "manifest/upload/ui_frmdepan.h"
#include "manifest/upload/frmdepanbgt.h"
#include "manifest/upload/frmdepantransfer.h"
#include "manifest/upload/ui_frmdepanbgt.h"
#include "manifest/upload/frmdepanpos.h"
#include "manifest/upload/ui_frmdepanpos.h"
#include "manifest/upload/frmdepanpos_dtl.h"
#include "manifest/upload/ui_frmdepanpos_dtl.h"
#include "manifest/upload/frmmsg.h"
#include "manifest/upload/ui_frmmsg.h"
#include "manifest/upload/frmmsglog.h"
#include "manifest/upload/frmvalid.h"
#include "manifest/upload/ui_frmvalid.h"
#include "manifest/entry/registermanifest.h"
#include "manifest/upload/uploadrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace UploadWinFixture;
using GuiTest::child;

namespace {
// A program folder with the settings row, the logged-in agent AG1 and the
// upload windows registered; every member of the upload windows back at
// the values a fresh run starts with.
struct Env
{
    TestHome home;
    DialogScript script;

    explicit Env(const QString& user = QStringLiteral("AG1"))
    {
        home.addSettingsRow(user);
        LogInAs(user);
        addAgent(home);
        frmDepanPos::nextSortDescending() = false;
        registerManifestWindows();
    }
    ~Env()
    {
        for (const char* name : {"frmDepan", "frmDepan_bgt"})
            if (QWidget* w = WindowRegistry::instance().window(QLatin1String(name)))
                delete w;
        WindowRegistry::instance().reset();
    }
    frmDepan_bgt* chooser(bool outward = false, bool oneFile = true)
    {
        auto* c = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().show(QStringLiteral("frmDepan_bgt"), false));
        // As the menu's "Load Flat File" > "Manifest" opens it; the inward
        // two-file chooser as "Upload Data Hasil Konversi" does.
        if (outward)
            c->openedAs(UploadChooserOpening::OneFileOutward);
        else if (oneFile)
            c->openedAs(UploadChooserOpening::OneFileInward);
        return c;
    }
    frmDepan* upload() const
    {
        return qobject_cast<frmDepan*>(WindowRegistry::instance().window(QStringLiteral("frmDepan")));
    }
};

// Inward manifest kCar "KM PECAH" with pos 0001 to 0005 (B/L BL1 to BL5
// when asked, else each BL1).
void addFivePos(Env& env, bool ownBl = false)
{
    addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM PECAH"));
    for (int i = 1; i <= 5; ++i) {
        const QString nopos = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        if (ownBl)
            addPos(env.home, kCar, nopos, QStringLiteral("BL%1").arg(i));
        else
            addPos(env.home, kCar, nopos);
    }
}

// "Combine Pos" with the first manifest of the picker and the pos typed in
// it: the upload window it opens.
frmDepan* openSplitOf(Env& env, const QString& pos)
{
    env.script.act([pos](QObject* o) {
        auto* picker = qobject_cast<frmDepanPos*>(o);
        picker->ListView1_ItemClick(0);
        picker->setPosText(pos);
        picker->cmd_oke_Click();
    });
    env.chooser()->cmd_cbn_Click();
    return env.upload();
}

// The header boxes of the upload window in their order (registration, ship,
// voyage, flag, ...; the CAR last).
QLineEdit* box(const frmDepan* w, int i)
{
    const Ui::frmDepan& ui = w->widgets();
    QLineEdit* const boxes[] = {ui.txt_Newman_et_0, ui.txt_Newman_et_1, ui.txt_Newman_et_2, ui.txt_Newman_et_3,
                                ui.txt_Newman_et_4, ui.txt_Newman_et_5, ui.txt_Newman_et_6, ui.txt_Newman_et_7,
                                ui.txt_Newman_et_8, ui.txt_Newman_et_9};
    return boxes[i];
}

void leave(QWidget* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

template <typename T>
bool isClosed(const QPointer<T>& w)
{
    return !w || !w->isVisible();
}
}

class TestUploadWindows : public WindowTest
{
    Q_OBJECT
private slots:
    // The program's keys, as every window has them.
    void initTestCase() { InstallKeyboardRules(); }

    // The menu's "Load Flat File" > "Manifest": one file; inward enables
    // the upload window's lookups, outward leaves no combining or split.
    void chooserOpenedByMenu()
    {
        Env env;
        auto* c = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().show(QStringLiteral("frmDepan_bgt"), false));
        QVERIFY(c);
        c->openedAs(UploadChooserOpening::OneFileOutward);
        QVERIFY(c->widgets().opt_out->isChecked());
        QVERIFY(!c->widgets().cmd_cbn->isEnabled());
        QVERIFY(!c->widgets().cmd_pecah->isEnabled());
        c->cmd_rksp_Click();
        QVERIFY(env.upload());
        UploadOpening given = env.upload()->opening();
        QVERIFY(!given.inward && given.oneFile && !given.v_satuflt);
        QCOMPARE(given.method, ManifestUpload::Method::NewManifest);
        QVERIFY(WindowRegistry::instance().unload(QStringLiteral("frmDepan_bgt")));
        c = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().show(QStringLiteral("frmDepan_bgt"), false));
        c->openedAs(UploadChooserOpening::OneFileInward);
        QVERIFY(c->widgets().opt_in->isChecked());
        QVERIFY(c->widgets().cmd_cbn->isEnabled());
        c->cmd_rksp_Click();
        given = env.upload()->opening();
        QVERIFY(given.inward && given.oneFile && given.v_satuflt);
        // Opened otherwise, the chooser gives an inward upload on the
        // two-file panel, whatever an earlier chooser was told.
        QVERIFY(WindowRegistry::instance().unload(QStringLiteral("frmDepan_bgt")));
        c = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().show(QStringLiteral("frmDepan_bgt"), false));
        c->cmd_rksp_Click();
        given = env.upload()->opening();
        QVERIFY(given.inward && !given.oneFile && !given.v_satuflt);
    }

    // The split button, hidden as the chooser loads, opens the pos split
    // window for inward and closes the chooser; for outward it does nothing.
    void splitButtonOpensTheSplitWindow()
    {
        Env env;
        auto* c = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().show(QStringLiteral("frmDepan_bgt"), false));
        QVERIFY(c);
        QVERIFY(c->widgets().cmd_pecah->isHidden());
        c->widgets().opt_out->setChecked(true);
        c->cmd_pecah_Click();
        QVERIFY(!WindowRegistry::instance().window(QStringLiteral("frmManifestPecah")));
        QVERIFY(c->isVisible());
        c->widgets().opt_in->setChecked(true);
        c->cmd_pecah_Click();
        QWidget* split = WindowRegistry::instance().window(QStringLiteral("frmManifestPecah"));
        QVERIFY(split && split->isVisible());
        QVERIFY(!c->isVisible());
        delete split;
        delete c;
    }

    // "BARU": the upload window opens with the header ready for hand entry
    // in the chooser's direction and file panel.
    void newManifestMethod_data()
    {
        QTest::addColumn<bool>("outward");
        QTest::addColumn<bool>("oneFile");
        QTest::newRow("inward, one file") << false << true;
        QTest::newRow("outward, one file") << true << true;
        QTest::newRow("inward, two files") << false << false;
    }
    void newManifestMethod()
    {
        QFETCH(bool, outward);
        QFETCH(bool, oneFile);
        Env env;
        QPointer<frmDepan_bgt> chooser = env.chooser(outward, oneFile);
        chooser->widgets().cmd_rksp->click();
        frmDepan* w = env.upload();
        QVERIFY(w);
        QVERIFY(isClosed(chooser));
        QCOMPARE(w->opening().method, ManifestUpload::Method::NewManifest);
        QVERIFY(!w->modes().v_chk_gbg && !w->modes().sts_plus_satu && !w->modes().sts_combine);
        QVERIFY(w->modes().pickerKeepsWindow);
        QVERIFY(!w->modes().pickManifestToAddTo);
        QVERIFY(w->widgets().Check1->isChecked());
        QVERIFY(w->modes().blnManual);
        // The counter 000000 proposes 000001 and is not changed.
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000001"));
        QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
        QVERIFY(w->widgets().txtNoaju->isReadOnly());
        QCOMPARE(w->widgets().optOutward->isChecked(), outward);
        QCOMPARE(w->tblHeader(), outward ? QStringLiteral("tbloutmanheader") : QStringLiteral("tblinmanheader"));
        QCOMPARE(box(w, 4)->isHidden(), outward);
        QCOMPARE(w->widgets().dt_bc->isHidden(), outward);
        QCOMPARE(w->widgets().lblTglJam->text(),
                 outward ? QStringLiteral("Tgl/Jam Berangkat :") : QStringLiteral("Tgl/Jam Tiba :"));
        QCOMPARE(w->widgets().frm_satu->isHidden(), !oneFile);
        QCOMPARE(w->widgets().frm_dua->isHidden(), oneFile);
        QVERIFY(!w->widgets().cmdOke->isEnabled());
        // "Transfer" and "Tutup" answer to keys of their own.
        QCOMPARE(QKeySequence::mnemonic(w->widgets().cmdOke->text()), QKeySequence(Qt::ALT | Qt::Key_R));
        QCOMPARE(QKeySequence::mnemonic(w->widgets().cmdBatal->text()), QKeySequence(Qt::ALT | Qt::Key_T));

        // A second method opens the window anew: nothing of the first stays.
        QPointer<frmDepan> first = w;
        w->widgets().txtNoaju->setText(QStringLiteral("123456"));
        env.chooser(outward, oneFile)->widgets().cmd_rksp->click();
        QVERIFY(isClosed(first));
        QVERIFY(env.upload() && env.upload() != first);
        QCOMPARE(env.upload()->widgets().txtNoaju->text(), QStringLiteral("000001"));
    }

    void chooserEscapeSetsNothing()
    {
        Env env;
        QPointer<QWidget> chooser = env.chooser();
        QTest::keyClick(chooser, Qt::Key_Escape);
        QVERIFY(isClosed(chooser));
        QVERIFY(!env.upload());
    }

    // The carrier company: the logged-in agent, locked; all agents ("QAV")
    // choose it. The means of transport follows configuration code 003.
    void loadFillsTheCompany()
    {
        {
            Env env;
            env.home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = '2' WHERE code = '003'"));
            frmDepan w;
            const auto& ui = w.widgets();
            QCOMPARE(ui.txtKodeAgen->text(), QStringLiteral("AG1"));
            QVERIFY(ui.txtKodeAgen->isReadOnly());
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
            QCOMPARE(ui.txtNpwpPguna->text(), QStringLiteral("012345678901234"));
            QCOMPARE(ui.cboIdPguna->currentText(), QStringLiteral("0-NPWP (15 digit)"));
            QCOMPARE(ui.cbomoda->currentText(), QStringLiteral("2 - Air Craft"));
        }
        {
            // No row 003: the program's default mode.
            Env env;
            env.home.exec(QStringLiteral("DELETE FROM tblconfigurasi WHERE code = '003'"));
            frmDepan w;
            const auto& ui = w.widgets();
            QCOMPARE(ui.cbomoda->currentText(), QStringLiteral("1 - Vessel"));
            QCOMPARE(env.script.count(), 0);
        }
        {
            // A configuration that cannot be read is told, gives "1 - Vessel",
            // and the identity kinds and the agent are filled all the same.
            Env env;
            env.home.exec(QStringLiteral("ALTER TABLE tblconfigurasi RENAME TO tblconfigurasi_away"));
            frmDepan w;
            const auto& ui = w.widgets();
            QCOMPARE(ui.cbomoda->currentText(), QStringLiteral("1 - Vessel"));
            QCOMPARE(env.script.count(), 1);
            QVERIFY(env.script.last().prompt.endsWith(QStringLiteral("Try to update !")));
            QVERIFY(ui.cboIdPguna->count() > 0);
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
            QCOMPARE(ui.cboIdPguna->currentText(), QStringLiteral("0-NPWP (15 digit)"));
        }
        {
            // An identity number longer than the box lets a clerk type is
            // shown, and so loaded, whole.
            Env env;
            env.home.exec(QStringLiteral("UPDATE tblShipping SET kdnpwp = '4', npwp = '3175012345678901234567890' "
                                         "WHERE kodeagen = 'AG1'"));
            frmDepan w;
            const auto& ui = w.widgets();
            QCOMPARE(ui.txtNpwpPguna->text(),
                     QStringLiteral("3175012345678901234567890"));
        }
        {
            Env env(QStringLiteral("QAV"));
            frmDepan w;
            const auto& ui = w.widgets();
            QVERIFY(ui.txtKodeAgen->text().isEmpty());
            QVERIFY(!ui.txtKodeAgen->isReadOnly());
            QVERIFY(ui.txtNamaPguna->text().isEmpty());
            QVERIFY(ui.cboIdPguna->isEnabled());
            // F1 lists the agents; the company follows the code in the box,
            // its identity kind in the agents table's coding, as headers store it.
            QLineEdit* agent = ui.txtKodeAgen;
            agent->setText(QStringLiteral("AG1"));
            QTest::keyClick(agent, Qt::Key_F1);
            QCOMPARE(env.script.last().kind, DialogRequest::Modal);
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
            QCOMPARE(ui.txtAlmtPguna->text(), QStringLiteral("JL SATU 1"));
            QCOMPARE(ui.cboIdPguna->currentText(), QStringLiteral("0-NPWP (15 digit)"));

            // The list opened again on that code and closed without a
            // choice leaves what the clerk typed in the company since; so
            // does an empty code. A choice brings the company chosen.
            env.home.exec(QStringLiteral("INSERT INTO tblShipping (kodeagen, namaagen, alamat, kdkpbc, noreg, kdnpwp, npwp) "
                                         "VALUES ('AG2', 'PT AGEN DUA', 'JL DUA 2', '040300', '654321', '5', '0299')"));
            ui.txtNamaPguna->setText(QStringLiteral("PT KETIK"));
            ui.txtNpwpPguna->setText(QStringLiteral("0111"));
            QTest::keyClick(agent, Qt::Key_F1);
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT KETIK"));
            QCOMPARE(ui.txtNpwpPguna->text(), QStringLiteral("0111"));
            agent->clear();
            QTest::keyClick(agent, Qt::Key_F1);
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT KETIK"));
            QCOMPARE(ui.txtAlmtPguna->text(), QStringLiteral("JL SATU 1"));
            env.script.act([](QObject* window) {
                auto* list = qobject_cast<frmListView*>(window);
                QVERIFY(list && list->selectKey(QStringLiteral("AG2")));
                list->Keynya = list->currentText(0);
            });
            QTest::keyClick(agent, Qt::Key_F1);
            QCOMPARE(agent->text(), QStringLiteral("AG2"));
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT AGEN DUA"));
            QCOMPARE(ui.txtNpwpPguna->text(), QStringLiteral("0299"));
            // A code typed anew brings its company at the next F1.
            agent->setText(QStringLiteral("AG1"));
            QTest::keyClick(agent, Qt::Key_F1);
            QCOMPARE(ui.txtNamaPguna->text(), QStringLiteral("PT AGEN SATU"));
        }
    }

    // "PENGGABUNGAN": the manifest chosen in the base picker gives the
    // header and the CAR the pos go into.
    void addPosMethod()
    {
        Env env;
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM GABUNG"));
        env.script.act([](QObject* picker) {
            qobject_cast<frmGetRKSP*>(picker)->widgets().cmdPilih->click();
        });
        env.chooser()->cmd_addpos_Click();
        frmDepan* w = env.upload();
        QVERIFY(w);
        QCOMPARE(env.script.shown().value(0).windowName, QStringLiteral("frmGetRKSP"));
        QCOMPARE(w->opening().method, ManifestUpload::Method::AddPos);
        QVERIFY(w->modes().v_chk_gbg && w->modes().sts_plus_satu && w->modes().sts_konsol);
        QVERIFY(w->modes().sts_tipe_up && w->modes().sts_plus);
        QVERIFY(w->modes().pickManifestToAddTo && !w->modes().pickerKeepsWindow);
        QVERIFY(w->widgets().chk_gbg->isChecked());
        QCOMPARE(w->modes().carManif, kCar);
        QCOMPARE(w->modes().carBase, kCar);
        QVERIFY(!w->modes().blnManual);
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000007"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("KM GABUNG"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("000123"));
        QCOMPARE(box(w, 9)->text(), kCar);
        QCOMPARE(w->widgets().lbl_pel_0->text(), QStringLiteral("SINGAPORE"));
        QCOMPARE(w->widgets().lbl_pel_1->text(), QStringLiteral("TANJUNG PRIOK"));
        QCOMPARE(w->widgets().lblKPBC->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));
        QCOMPARE(w->widgets().cbomoda->currentText(), QStringLiteral("2 - Air Craft"));
        QCOMPARE(w->widgets().dt_jm_tb->date(), QDate(2024, 3, 2));
        QCOMPARE(w->widgets().txt_jm_tb->text(), QStringLiteral("10:30"));
        QCOMPARE(w->widgets().dt_bc->date(), QDate(2024, 3, 5));
        QVERIFY(w->widgets().cmdOke->isEnabled());
    }

    // A stored header longer than the boxes' typing limits (or not as
    // their filters would type it) comes into the header boxes whole.
    void storedHeaderShownWhole()
    {
        Env env;
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM GABUNG"));
        const struct {
            const char* column;
            QString value;
            QLineEdit* (*shown)(frmDepan*);
        } fields[] = {
            {"nmangk", QStringLiteral("KM Gabung Samudera Raya Nusantara Jaya Abadi"),
             [](frmDepan* w) { return box(w, 1); }},
            {"regkapal", QStringLiteral("R0012345678"), [](frmDepan* w) { return box(w, 0); }},
            {"novoy", QStringLiteral("V01234567"), [](frmDepan* w) { return box(w, 2); }},
            {"kdkpbc", QStringLiteral("04030X1"), [](frmDepan* w) { return w->widgets().txtKodeKPBC; }},
            {"namapguna", QStringLiteral("PT Agen Pelayaran Samudera Raya Nusantara Jaya Abadi 1"),
             [](frmDepan* w) { return w->widgets().txtNamaPguna; }},
            {"almtpguna", QStringLiteral("Jl. Pabean No. 1, Tanjung Priok, Jakarta Utara, DKI Jakarta 14310 Indonesia"),
             [](frmDepan* w) { return w->widgets().txtAlmtPguna; }},
            // A time stored with its seconds, as a moved database keeps it.
            {"jamtiba", QStringLiteral("10:30:00"), [](frmDepan* w) { return w->widgets().txt_jm_tb; }},
        };
        for (const auto& f : fields)
            env.home.exec(QStringLiteral("UPDATE tblInManHeader SET %1 = ?").arg(QLatin1String(f.column)), {f.value});
        env.script.act([](QObject* picker) {
            qobject_cast<frmGetRKSP*>(picker)->widgets().cmdPilih->click();
        });
        env.chooser()->cmd_addpos_Click();
        frmDepan* w = env.upload();
        QVERIFY(w);
        for (const auto& f : fields)
            QCOMPARE(f.shown(w)->text(), f.value);
        // Tab passing the boxes judges and rewrites nothing it shows.
        const int told = env.script.count();
        for (const auto& f : fields) {
            leave(f.shown(w));
            QCOMPARE(f.shown(w)->text(), f.value);
        }
        QCOMPARE(env.script.prompts().mid(told), QStringList());
    }

    // Closing the base picker without a choice closes the upload window;
    // the chooser still records the add-pos upload.
    void addPosWithoutChoice()
    {
        Env env;
        env.script.act([](QObject* picker) {
            qobject_cast<frmGetRKSP*>(picker)->widgets().cmdBatal->click();
        });
        env.chooser()->cmd_addpos_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(isClosed(w));
        // The chooser still marks the add-pos upload on the closed window.
        QVERIFY(w && w->modes().sts_konsol);
        QVERIFY(w->modes().carManif.isEmpty());
    }

    // "PECAH POS (Sebelum Kirim)": the target and its pos from the split
    // picker; a pos beyond the pos count opens the picker once more, and
    // the window closes after that second choice.
    void splitMethod()
    {
        Env env;
        addFivePos(env);
        env.script.act([](QObject* o) {
            auto* picker = qobject_cast<frmDepanPos*>(o);
            QCOMPARE(picker->model()->rowCount(), 1);
            QCOMPARE(picker->model()->text(0, 3), QStringLiteral("5"));
            picker->ListView1_ItemClick(0);
            picker->setPosText(QStringLiteral("3"));
            picker->cmd_oke_Click();
        });
        env.chooser()->cmd_cbn_Click();
        frmDepan* w = env.upload();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->opening().method, ManifestUpload::Method::SplitPos);
        QVERIFY(w->modes().sts_combine);
        QCOMPARE(w->modes().posPecah, QStringLiteral("0003"));
        QVERIFY(w->modes().posPecahBl == QStringLiteral("BL1"));
        QCOMPARE(w->modes().posPecahId.value_or(0),
                 env.home.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE nopos = '0003'")).toLongLong());
        QCOMPARE(w->modes().myRKSP_carr, QStringLiteral("5"));
        QCOMPARE(w->modes().carManif, kCar);
        QVERIFY(w->widgets().chk_gabung->isChecked());
        QCOMPARE(box(w, 1)->text(), QStringLiteral("KM PECAH"));
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000007"));
    }

    // A manifest picked for a split and queued in another window before
    // "&Transfer": the load goes by the stored status and changes nothing.
    void splitOfAManifestQueuedSincePicked()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        addFivePos(env);
        env.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '01'"));
        QPointer<frmDepan> w = openSplitOf(env, QStringLiteral("3"));
        QVERIFY(w && w->isVisible());
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        // Queued meanwhile, as the message queue stores it.
        env.home.exec(QStringLiteral("UPDATE tblInManHeader SET status = '02'"));
        env.home.exec(QStringLiteral("INSERT INTO tblStatusKom (car, status, snrf, jndokumen, kodekirim) "
                                     "VALUES (?, '02', 'REF1', 'IN', 'Original')"),
                      {kCar});
        w->widgets().cmdOke->click();
        const QString refusal = QStringLiteral("Manifest %1 berstatus QUEUED; pos tidak di-load.\r\n"
                                               "Batalkan dulu antrian pesannya di Status Dokumen, lalu upload lagi.")
                                    .arg(kCar);
        QVERIFY2(env.script.prompts().contains(refusal), qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QVERIFY(!env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT group_concat(nopos, ',') FROM (SELECT nopos FROM tblInManDetil "
                                                "ORDER BY nopos)")).toString(),
                 QStringLiteral("0001,0002,0003,0004,0005"));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader")).toString(),
                 QStringLiteral("02|-1"));
        if (w)
            w->close();
    }

    // The pos chosen for a split renumbered before "&Transfer" (pos 0001
    // deleted in the entry window): its number now holds another B/L, and
    // the load refuses rather than split that one.
    void splitOfAPosRenumberedSincePicked()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        addFivePos(env, true);
        QPointer<frmDepan> w = openSplitOf(env, QStringLiteral("3"));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->modes().posPecahBl == QStringLiteral("BL3"));
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        env.home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE nopos = '0001'"));
        env.home.exec(QStringLiteral("UPDATE tblInManDetil SET nopos = substr('000' || (CAST(nopos AS INTEGER) - 1), -4)"));
        w->widgets().cmdOke->click();
        const QString refusal = QStringLiteral("Pos 0003 manifest %1 sekarang berisi BL BL4, bukan BL BL3 yang dipilih; pos tidak "
                                               "dipecah.\r\nPilih lagi pos yang akan dipecah (\"Combine Pos\"), lalu upload lagi.")
                                    .arg(kCar);
        QVERIFY2(env.script.prompts().contains(refusal), qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QVERIFY(!env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT group_concat(nopos || ':' || nobl, ',') FROM (SELECT nopos, nobl "
                                                "FROM tblInManDetil ORDER BY nopos)")).toString(),
                 QStringLiteral("0001:BL2,0002:BL3,0003:BL4,0004:BL5"));
        // "&Transfer" again after the refusal: still the split, refused
        // again; never a new manifest under the target's header.
        const int settles = env.script.prompts().count(refusal);
        w->widgets().cmdOke->click();
        QVERIFY2(env.script.prompts().count(refusal) == settles + 1, qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QVERIFY(!env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT group_concat(car, ',') FROM tblInManHeader")).toString(), kCar);
        QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
        if (w)
            w->close();
    }

    // A split of a manifest whose entry is open in another window, what is
    // typed there not yet stored: the split would move its pos under it (a
    // changed pos is then refused at "Simpan", the typing lost). The load
    // waits, the clerk sent there to save or cancel; once that entry has
    // ended, "&Transfer" splits.
    void splitWaitsForTypingElsewhere()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        addFivePos(env, true);
        QPointer<frmDepan> w = openSplitOf(env, QStringLiteral("3"));
        QVERIFY(w && w->isVisible());
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        const QString pos = QStringLiteral("SELECT group_concat(nopos || ':' || nobl, ',') FROM (SELECT nopos, nobl "
                                           "FROM tblInManDetil ORDER BY nopos, id)");
        const QString before = env.home.scalar(pos).toString();
        {
            QWidget entry;
            new DocumentWatch(&entry, QStringLiteral("manifest"), {[] { return kCar; }, [] { return true; }, [] {}});
            env.script.clear();
            w->widgets().cmdOke->click();
            QCOMPARE(env.script.prompts(),
                     QStringList({QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")}));
            QCOMPARE(env.home.scalar(pos).toString(), before);
        }
        QVERIFY(w);
        w->widgets().cmdOke->click();
        QVERIFY2(env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")),
                 qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QVERIFY(env.home.scalar(pos).toString() != before);
    }

    // "Combine Pos" unticked after its target filled the header: the header
    // is the target's (its agenda number too), so "&Transfer" makes no new
    // manifest of it.
    void headerOfATargetMakesNoNewManifest()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        addFivePos(env, true);
        QPointer<frmDepan> w = openSplitOf(env, QStringLiteral("3"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->widgets().txtNoaju->text(), kCar.right(6));
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        w->widgets().chk_gabung->setChecked(false);
        w->widgets().cmdOke->click();
        QVERIFY(!env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")));
        QVERIFY2(env.script.last().prompt.startsWith(QStringLiteral("Data header berasal dari dokumen %1, bukan untuk manifest baru")
                                                         .arg(kCar)),
                 qPrintable(env.script.last().prompt));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT group_concat(car, ',') FROM tblInManHeader")).toString(), kCar);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 5);
        QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
        if (w)
            w->close();
    }

    // A new upload window knows nothing of an earlier one's choice: a file
    // read for a new manifest gets no earlier base CAR, and "Add Pos" with
    // no manifest chosen in this window refuses.
    void newWindowTakesNoEarlierChoice()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM GABUNG"));
        addPos(env.home, kCar, QStringLiteral("0001"));
        env.script.act([](QObject* picker) { qobject_cast<frmGetRKSP*>(picker)->widgets().cmdPilih->click(); });
        env.chooser()->cmd_addpos_Click();
        QPointer<frmDepan> first = env.upload();
        QVERIFY(first && first->modes().carManif == kCar);
        first->close();
        env.script.clear();

        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w && w != first);
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        QCOMPARE(box(w, 9)->text(), QString());
        // "Add Pos" ticked by hand, its picker left with "&Tutup".
        env.script.act([](QObject* picker) { qobject_cast<frmGetRKSP*>(picker)->widgets().cmdBatal->click(); });
        w->widgets().chk_gbg->setChecked(true);
        QVERIFY(w && w->isVisible());
        w->widgets().cmdOke->click();
        const QString refusal = QStringLiteral("Belum ada manifest yang dipilih untuk ditambah pos; data tidak di-load.\r\n"
                                               "Centang \"Add Pos\" dan pilih manifestnya, lalu upload lagi.");
        QVERIFY2(env.script.prompts().contains(refusal), qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 1);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 1);
        if (w)
            w->close();
    }

    // "Add Pos" ticked by hand in a new-manifest window: the row picked
    // names a manifest, and the pos go into that manifest, never into
    // another one that happens to carry the number of its RKSP.
    void addPosTickedByHandTakesTheManifestPicked()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        const QString rksp = QStringLiteral("04030012345620240301000009");
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM GABUNG"));
        addHeader(env.home, QStringLiteral("tblInManHeader"), rksp, QStringLiteral("KM LAIN"));
        env.home.exec(QStringLiteral("UPDATE tblInManHeader SET carrksp = ? WHERE car = ?"), {rksp, kCar});
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        env.script.act([](QObject* o) {
            auto* picker = qobject_cast<frmGetRKSP*>(o);
            QVERIFY(picker);
            picker->widgets().cmdPilih->click();
        });
        w->widgets().chk_gbg->setChecked(true);
        QVERIFY(w);
        QCOMPARE(box(w, 1)->text(), QStringLiteral("KM GABUNG"));
        w->widgets().cmdOke->click();
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {rksp}).toInt(), 0);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil WHERE car = ?"), {kCar}).toInt(), 1);
        if (w)
            w->close();
    }

    // The modes and choices of an opening end with its window: the next
    // opening starts without a target; the direction is what it is given.
    void modesEndWithTheWindow()
    {
        Env env;
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM PECAH"));
        addPos(env.home, kCar, QStringLiteral("0001"));
        QPointer<frmDepan> first = openSplitOf(env, QStringLiteral("1"));
        QVERIFY(first && first->modes().posPecah == QLatin1String("0001"));
        delete first.data();
        env.chooser()->cmd_rksp_Click();
        frmDepan* next = env.upload();
        QVERIFY(next);
        QVERIFY(next->modes().posPecah.isEmpty() && next->modes().myRKSP.isEmpty() && !next->modes().sts_combine);
        QVERIFY(next->modes().carManif.isEmpty() && next->modes().carBase.isEmpty() && !next->modes().posPecahBl);

        UploadOpening given;
        given.inward = false;
        frmDepan outward(nullptr, given);
        QVERIFY(outward.widgets().optOutward->isChecked());
        QVERIFY(frmDepan().widgets().optInward->isChecked());
    }

    // Each opening of the picker starts without a choice: one closed
    // without OK after an earlier one was left with OK splits nothing, and
    // the choice is offered once more.
    void splitPickerClosedWithoutOk()
    {
        Env env;
        addFivePos(env);
        QPointer<frmDepan> w = openSplitOf(env, QStringLiteral("3"));
        QVERIFY(w && w->modes().sts_combine);
        env.script.clear();
        env.script.act([](QObject* o) { qobject_cast<QDialog*>(o)->reject(); })
            .act([](QObject* o) { qobject_cast<frmDepanPos*>(o)->cmd_cancel_Click(); });
        QCheckBox* combine = w->widgets().chk_gabung;
        combine->setChecked(false);
        combine->setChecked(true);
        QVERIFY(w && !w->modes().sts_combine);
        int pickers = 0;
        for (const DialogRequest& r : env.script.shown())
            pickers += r.windowName == QLatin1String("frmDepanPos");
        QCOMPARE(pickers, 2);
        QVERIFY(isClosed(w));
    }

    void splitWithWrongPos()
    {
        Env env;
        addFivePos(env);
        env.script
            .act([](QObject* o) {
                auto* picker = qobject_cast<frmDepanPos*>(o);
                picker->ListView1_ItemClick(0);
                picker->setPosText(QStringLiteral("0006"));
                picker->cmd_oke_Click();
            })
            .answer(QVariant())  // "Wrong Pos Number .. "
            .act([](QObject* o) { qobject_cast<frmDepanPos*>(o)->cmd_cancel_Click(); });
        env.chooser()->cmd_cbn_Click();
        QVERIFY(env.script.prompts().contains(QStringLiteral("Wrong Pos Number .. ")));
        int pickers = 0;
        for (const DialogRequest& r : env.script.shown())
            pickers += r.windowName == QLatin1String("frmDepanPos");
        QCOMPARE(pickers, 2);
        QPointer<QWidget> w = env.upload();
        QVERIFY(isClosed(w));
    }

    // OK needs a clicked row and a pos; the pos box is four digits when
    // left; the column sort alternates with every click.
    // The split target chosen by keyboard: a click on the first manifest,
    // Down, then Enter takes the highlighted one as "&Ok" does; Enter with
    // no pos number asks for it, as "&Ok" does.
    void splitTargetTakenByEnter()
    {
        Env env;
        const QString other = QStringLiteral("04030012345620240301000002");
        for (const QString& car : {kCar, other}) {
            addHeader(env.home, QStringLiteral("tblInManHeader"), car, QStringLiteral("KM ") + car.right(1));
            addPos(env.home, car, QStringLiteral("0001"));
        }
        QString highlighted;
        QStringList askedFirst;
        env.script.act([&](QObject* o) {
            auto* picker = qobject_cast<frmDepanPos*>(o);
            picker->show();
            QVERIFY(QTest::qWaitForWindowExposed(picker));
            QTreeView* list = picker->widgets().ListView1;
            list->setFocus();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
            QTest::keyClick(list, Qt::Key_Down);
            highlighted = picker->model()->key(1);
            QTest::keyClick(list, Qt::Key_Return);
            askedFirst = env.script.prompts();
            QVERIFY(picker->isVisible());
            QCOMPARE(QApplication::focusWidget(), picker->widgets().Text1);
            picker->setPosText(QStringLiteral("1"));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
            if (picker->isVisible())
                picker->cmd_cancel_Click();
        });
        env.chooser()->cmd_cbn_Click();
        QCOMPARE(askedFirst.value(askedFirst.size() - 1), QStringLiteral("Pilih Pos untuk di Pecah"));
        QCOMPARE(askedFirst.count(QStringLiteral("Pilih Pos untuk di Pecah")), 1);
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w && w->isVisible());
        QCOMPARE(highlighted, kCar);
        QCOMPARE(w->modes().myRKSP, kCar);
        QCOMPARE(w->modes().posPecah, QStringLiteral("0001"));
        w->close();
    }

    void splitPickerRefusalsAndSort()
    {
        Env env;
        frmDepan upload;
        const QString other = QStringLiteral("04030012345620240301000002");
        for (const QString& car : {kCar, other}) {
            addHeader(env.home, QStringLiteral("tblInManHeader"), car, QStringLiteral("KM ") + car.right(1));
            addPos(env.home, car, QStringLiteral("0001"));
        }
        frmDepanPos picker;
        picker.Option_Click(true);
        QCOMPARE(picker.model()->rowCount(), 2);
        picker.show();
        // No row highlighted is no choice.
        picker.cmd_oke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Pilih Pos untuk di Pecah"));
        // The row highlighted is the choice, moved by the mouse or the keys.
        picker.ListView1_ItemClick(0);
        QTest::keyClick(picker.widgets().ListView1, Qt::Key_Down);
        picker.setPosText(QString());
        picker.cmd_oke_Click();
        QCOMPARE(env.script.count(), 2);
        // The list is in CAR order: the other manifest first.
        QVERIFY(picker.chosenManifest().startsWith(kCar + u'|'));

        QLineEdit* pos = picker.widgets().Text1;
        pos->setText(QStringLiteral("7"));
        leave(pos);
        QCOMPARE(pos->text(), QStringLiteral("0007"));
        pos->clear();
        QTest::keyClicks(pos, QStringLiteral("12a3456"));
        leave(pos);
        QCOMPARE(pos->text(), QStringLiteral("3456"));

        picker.ListView1_ColumnClick(1);
        QCOMPARE(picker.model()->sortOrder(), Qt::AscendingOrder);
        QCOMPARE(picker.model()->key(0), other);
        picker.ListView1_ColumnClick(1);
        QCOMPARE(picker.model()->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(picker.model()->key(0), kCar);
        picker.ListView1_ColumnClick(3);
        QCOMPARE(picker.model()->sortColumn(), 3);
        QCOMPARE(picker.model()->sortOrder(), Qt::AscendingOrder);

        // F1 opens the pos list of the selected manifest, by its stored
        // number; the pos picked there goes into the pos box.
        picker.ListView1_ItemClick(1);
        const QString chosen = picker.model()->key(1);
        env.script.act([](QObject* o) {
            auto* list = qobject_cast<frmdepanpos_dtl*>(o);
            list->lst_dtl_Click(0);
            list->Command3_Click();
        });
        QTest::keyClick(picker.widgets().ListView1, Qt::Key_F1);
        QCOMPARE(env.script.last().windowName, QStringLiteral("frmdepanpos_dtl"));
        QCOMPARE(picker.chosenManifest(), chosen + QStringLiteral("|1"));
        QCOMPARE(picker.posText(), QStringLiteral("0001"));
    }

    // A pos picked from one manifest's pos list names that manifest's B/L:
    // the highlight moved to another manifest (by the keys) takes the number
    // out of the pos box, and OK asks for a pos again; it never splits the
    // other manifest's pos of that number. A typed number stays.
    void posPickedFromAnotherManifestIsNotSplit()
    {
        Env env;
        const QString other = QStringLiteral("04030012345620240301000002");
        for (const QString& car : {kCar, other}) {
            addHeader(env.home, QStringLiteral("tblInManHeader"), car, QStringLiteral("KM ") + car.right(1));
            for (int i = 1; i <= 3; ++i)
                addPos(env.home, car, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                       QStringLiteral("BL%1-%2").arg(car.right(1)).arg(i));
        }
        const auto pickThird = [](QObject* o) {
            auto* list = qobject_cast<frmdepanpos_dtl*>(o);
            list->lst_dtl_Click(2);
            list->Command3_Click();
        };
        // What the pos box holds after each step.
        QStringList seen;
        env.script
            .act([&](QObject* o) {
                auto* picker = qobject_cast<frmDepanPos*>(o);
                QTreeView* view = picker->widgets().ListView1;
                // In CAR order: manifest 2, then 7. Pos 0003 picked from 2's
                // list, then the highlight moved to 7 and OK pressed.
                picker->ListView1_ItemClick(0);
                QTest::keyClick(view, Qt::Key_F1);
                seen << picker->posText();
                QTest::keyClick(view, Qt::Key_Down);
                seen << picker->chosenManifest() << picker->posText();
                picker->cmd_oke_Click();
                if (picker->result() == QDialog::Accepted)
                    return;
                // Back on manifest 2, its own list again; then a typed number
                // follows the highlight.
                QTest::keyClick(view, Qt::Key_Up);
                QTest::keyClick(view, Qt::Key_F1);
                QTest::keyClick(view, Qt::Key_Down);
                seen << picker->posText();
                QTest::keyClick(view, Qt::Key_Up);
                picker->widgets().Text1->clear();
                QTest::keyClicks(picker->widgets().Text1, QStringLiteral("2"));
                QTest::keyClick(view, Qt::Key_Down);
                seen << picker->posText();
                QTest::keyClick(view, Qt::Key_Up);
                QTest::keyClick(view, Qt::Key_F1);
                picker->cmd_oke_Click();
            })
            .act(pickThird)
            .answer(QVariant())  // "Pilih Pos untuk di Pecah"
            .act(pickThird)
            .act(pickThird);
        env.chooser()->cmd_cbn_Click();
        QCOMPARE(seen, (QStringList{QStringLiteral("0003"), kCar + QStringLiteral("|3"), QString(), QString(),
                                    QStringLiteral("2")}));
        QVERIFY(env.script.prompts().contains(QStringLiteral("Pilih Pos untuk di Pecah")));
        frmDepan* w = env.upload();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->modes().carManif, other);
        QCOMPARE(w->modes().posPecah, QStringLiteral("0003"));
        QVERIFY(w->modes().posPecahBl == QStringLiteral("BL2-3"));
        w->close();
    }

    // A manifest of an older database whose CAR is not 26 characters, beside
    // the manifest its first 26 characters name: the split is for the
    // manifest chosen, and its pos list shows its own pos.
    void splitOfAManifestWhoseCarIsNotOf26Characters()
    {
        Env env;
        const QString car = kCar + QStringLiteral("9");
        addHeader(env.home, QStringLiteral("tblInManHeader"), car, QStringLiteral("KM 27"));
        for (int i = 1; i <= 2; ++i)
            addPos(env.home, car, QStringLiteral("000%1").arg(i), QStringLiteral("BL27-%1").arg(i));
        env.script.act([](QObject* o) {
            auto* picker = qobject_cast<frmDepanPos*>(o);
            QCOMPARE(picker->model()->rowCount(), 1);
            picker->ListView1_ItemClick(0);
            picker->setPosText(QStringLiteral("2"));
            picker->cmd_oke_Click();
        });
        env.chooser()->cmd_cbn_Click();
        frmDepan* w = env.upload();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->modes().carManif, car);
        QCOMPARE(w->modes().carBase, car);
        QVERIFY(w->modes().posPecahBl == QStringLiteral("BL27-2"));
        w->close();

        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM 26"));
        addPos(env.home, kCar, QStringLiteral("0001"), QStringLiteral("BL26-1"));
        frmDepanPos picker;
        frmdepanpos_dtl list(&picker, car);
        QCOMPARE(list.model()->rowCount(), 2);
    }

    // A pos picked from the pos list is the row listed: renumbered before OK
    // (another copy of the program deletes pos 0001), the split is held to
    // the B/L picked, not to the one the number names now. A number typed
    // names the row under it at OK.
    void posPickedFromTheListIsTheRowListed_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("bl");
        QTest::newRow("picked from the list") << false << QStringLiteral("BL7-3");
        QTest::newRow("typed") << true << QStringLiteral("BL7-4");
    }

    void posPickedFromTheListIsTheRowListed()
    {
        QFETCH(bool, typed);
        QFETCH(QString, bl);
        Env env;
        addHeader(env.home, QStringLiteral("tblInManHeader"), kCar, QStringLiteral("KM 7"));
        for (int i = 1; i <= 4; ++i)
            addPos(env.home, kCar, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BL7-%1").arg(i));
        const qint64 listedId =
            env.home.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE nobl = 'BL7-3'")).toLongLong();
        env.script
            .act([&](QObject* o) {
                auto* picker = qobject_cast<frmDepanPos*>(o);
                picker->ListView1_ItemClick(0);
                if (typed) {
                    QTest::keyClicks(picker->widgets().Text1, QStringLiteral("3"));
                } else {
                    QTest::keyClick(picker->widgets().ListView1, Qt::Key_F1);
                    QCOMPARE(picker->posText(), QStringLiteral("0003"));
                }
                env.home.exec(QStringLiteral("DELETE FROM tblInManDetil WHERE nopos = '0001'"));
                env.home.exec(QStringLiteral("UPDATE tblInManDetil SET nopos = substr('0000' || (CAST(nopos AS INTEGER) - 1), -4)"));
                picker->cmd_oke_Click();
            })
            .act([](QObject* o) {
                auto* list = qobject_cast<frmdepanpos_dtl*>(o);
                list->lst_dtl_Click(2);
                list->Command3_Click();
            });
        env.chooser()->cmd_cbn_Click();
        frmDepan* w = env.upload();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->modes().posPecah, QStringLiteral("0003"));
        QVERIFY2(w->modes().posPecahBl == bl, qPrintable(w->modes().posPecahBl.value_or(QStringLiteral("(none)"))));
        if (!typed)
            QVERIFY(w->modes().posPecahId == listedId);
        // The rows the split deletes, as they stand at the choice: the
        // load splits nothing changed since.
        QVERIFY(w->modes().posPecahRows == ManifestUpload::SplitPosRows(kCar, QStringLiteral("0003")));
        w->close();
    }

    // The pos list: search from the row after the last found, "Find" again
    // after the last; "&Pilih" writes the highlighted pos, any other closing none.
    void posList()
    {
        Env env;
        addPos(env.home, kCar, QStringLiteral("0001"), QStringLiteral("MAEU1"));
        addPos(env.home, kCar, QStringLiteral("0002"), QStringLiteral("ONE2"), QString());
        addPos(env.home, kCar, QStringLiteral("0003"), QStringLiteral("MAEU3"));
        // Only pos of group 01I are split: a pos of another group under the
        // same number is not offered (picked, its number would split 01I's).
        addPos(env.home, kCar, QStringLiteral("0001"), QStringLiteral("LAIN02"), QStringLiteral("01/03/2024"),
               QStringLiteral("02I"));
        frmDepanPos picker;
        {
            frmdepanpos_dtl list(&picker, kCar);
            QCOMPARE(list.model()->rowCount(), 3);
            QCOMPARE(list.model()->text(1, 2), QString());
            QCOMPARE(list.model()->text(0, 2), QStringLiteral("01/03/2024"));
            auto* search = list.widgets().cmd_src_dtl;
            auto* view = list.widgets().lst_dtl;
            list.widgets().txtCari->setText(QStringLiteral("maeu"));
            list.cmd_src_dtl_Click();
            QCOMPARE(view->currentIndex().row(), 0);
            QCOMPARE(search->text(), QStringLiteral("Next"));
            list.cmd_src_dtl_Click();
            QCOMPARE(view->currentIndex().row(), 2);
            list.cmd_src_dtl_Click();
            QCOMPARE(env.script.last().prompt, QStringLiteral("Tidak ditemukan data yang dicari."));
            QCOMPARE(search->text(), QStringLiteral("Find"));
            QVERIFY(list.widgets().txtCari->text().isEmpty());
            // The row found is the one highlighted: it is picked.
            list.Command3_Click();
            QCOMPARE(picker.posText(), QStringLiteral("0003"));
        }
        {
            frmdepanpos_dtl list(&picker, kCar);
            list.lst_dtl_Click(1);
            list.Command3_Click();
            QCOMPARE(picker.posText(), QStringLiteral("0002"));
        }
        {
            // A new list picks nothing until a row is highlighted in it: the
            // pos picked in the list before is not taken.
            frmdepanpos_dtl list(&picker, kCar);
            list.Command3_Click();
            QCOMPARE(picker.posText(), QString());
        }
        {
            // Moved by the keys: the row highlighted last.
            frmdepanpos_dtl list(&picker, kCar);
            list.show();
            list.lst_dtl_Click(0);
            QTest::keyClick(list.widgets().lst_dtl, Qt::Key_Down);
            list.Command3_Click();
            QCOMPARE(picker.posText(), QStringLiteral("0002"));
        }
        {
            // The close box picks nothing: no pos is left to split.
            frmdepanpos_dtl list(&picker, kCar);
            list.show();
            list.lst_dtl_Click(2);
            list.close();
            QCOMPARE(picker.posText(), QString());
        }
    }

    // The pos list used from the keyboard: Enter in the search box finds
    // (the dialog stays open, the found row in the focused list) and Enter
    // in the list then picks that row.
    void posListSearchesOnEnter()
    {
        Env env;
        addPos(env.home, kCar, QStringLiteral("0001"), QStringLiteral("MAEU1"));
        addPos(env.home, kCar, QStringLiteral("0002"), QStringLiteral("ONE2"));
        addPos(env.home, kCar, QStringLiteral("0003"), QStringLiteral("MAEU3"));
        frmDepanPos picker;
        frmdepanpos_dtl list(&picker, kCar);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QLineEdit* box = list.widgets().txtCari;
        QTreeView* view = list.widgets().lst_dtl;
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("maeu3"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(view->currentIndex().row(), 2);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(list.widgets().cmd_src_dtl->text(), QStringLiteral("Next"));
        QVERIFY(list.isVisible());
        QVERIFY(env.script.prompts().isEmpty());
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!list.isVisible());
        QCOMPARE(picker.posText(), QStringLiteral("0003"));
    }

    // Header boxes when they are left.
    void headerBoxes()
    {
        Env env;
        env.home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES ('AG1', 'REG9', 'KM SATU', 'ID')"));
        frmDepan w;
        const auto& ui = w.widgets();
        QDateEdit* bcDate = ui.dt_bc;
        bcDate->setDate(QDate(2020, 1, 1));
        // Passed by Tab, the BC 1.0 box keeps its emptiness and its date;
        // typed, it is zero-filled and brings the date of its number.
        box(&w, 4)->clear();
        leave(box(&w, 4));
        QCOMPARE(box(&w, 4)->text(), QString());
        QCOMPARE(bcDate->date(), QDate(2020, 1, 1));
        box(&w, 4)->setModified(true);
        leave(box(&w, 4));
        QCOMPARE(box(&w, 4)->text(), QStringLiteral("000000"));
        QCOMPARE(bcDate->date(), QDate::currentDate());

        // An unknown port typed is emptied; one the file or the base
        // manifest brought is kept (and loaded so), without a name.
        ui.lbl_pel_0->setText(QStringLiteral("OLD"));
        box(&w, 5)->setText(QStringLiteral("zzzzz"));
        leave(box(&w, 5));
        QCOMPARE(box(&w, 5)->text(), QStringLiteral("zzzzz"));
        QCOMPARE(ui.lbl_pel_0->text(), QString());
        box(&w, 5)->clear();
        QTest::keyClicks(box(&w, 5), QStringLiteral("zzzzz"));
        QCOMPARE(box(&w, 5)->text(), QStringLiteral("ZZZZZ"));
        leave(box(&w, 5));
        QCOMPARE(box(&w, 5)->text(), QString());
        box(&w, 6)->clear();
        QTest::keyClicks(box(&w, 6), QStringLiteral("idtpp"));
        QCOMPARE(box(&w, 6)->text(), QStringLiteral("IDTPP"));
        leave(box(&w, 6));
        QCOMPARE(ui.lbl_pel_1->text(), QStringLiteral("TANJUNG PRIOK"));
        box(&w, 3)->clear();
        QTest::keyClicks(box(&w, 3), QStringLiteral("IDX"));
        QCOMPARE(box(&w, 3)->text(), QStringLiteral("ID"));
        leave(box(&w, 3));
        QCOMPARE(ui.lblVoyFlagg->text(), QStringLiteral("DODERAZOZN"));
        box(&w, 1)->setText(QStringLiteral("KM SATU"));
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), QString());
        box(&w, 1)->setModified(true);
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), QStringLiteral("REG9"));

        ui.txtKodeKPBC->clear();
        QTest::keyClicks(ui.txtKodeKPBC, QStringLiteral("04a03"));
        QCOMPARE(ui.txtKodeKPBC->text(), QStringLiteral("0403"));
        ui.txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(ui.txtKodeKPBC);
        QCOMPARE(ui.lblKPBC->text(), QStringLiteral("KPU BC TANJUNG PRIOK"));

        ui.txt_jm_tb->setText(QStringLiteral("0830"));
        ui.txt_jm_tb->setModified(true);
        leave(ui.txt_jm_tb);
        QCOMPARE(ui.txt_jm_tb->text(), QStringLiteral("08:30"));

        // The ship list is only for the Inward "Load Flat File" and add pos.
        const int shown = env.script.count();
        QTest::keyClick(box(&w, 1), Qt::Key_F1);
        QCOMPARE(env.script.count(), shown);
        UploadOpening lists;
        lists.v_satuflt = true;
        frmDepan withLists(nullptr, lists);
        QTest::keyClick(box(&withLists, 1), Qt::Key_F1);
        QCOMPARE(env.script.count(), shown + 1);
        // The box is known by itself, not by its name: a renamed box keeps
        // its list.
        box(&withLists, 3)->setObjectName(QStringLiteral("bendera"));
        QTest::keyClick(box(&withLists, 3), Qt::Key_F1);
        QCOMPARE(env.script.count(), shown + 2);
    }

    // A ship chosen from the list brings the register number of the row
    // chosen into the register box, which still held the file's.
    void pickedShipBringsItsRegister()
    {
        Env env;
        env.home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES "
                                     "('AG1', 'REG9', 'KM SATU', 'ID'), ('AG1', 'REG7', 'KM DUA', 'ID')"));
        UploadOpening lists;
        lists.v_satuflt = true;
        frmDepan w(nullptr, lists);
        box(&w, 0)->setText(QStringLiteral("REGFILE"));
        box(&w, 1)->setText(QStringLiteral("KM SATU"));
        env.script.act([](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list && list->selectKey(QStringLiteral("KM DUA")));
            list->Keynya = list->currentText(0);
        });
        QTest::keyClick(box(&w, 1), Qt::Key_F1);
        QCOMPARE(box(&w, 1)->text(), QStringLiteral("KM DUA"));
        QCOMPARE(box(&w, 0)->text(), QStringLiteral("REG7"));
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), QStringLiteral("REG7"));

        // A typed name brings its register once: the register the clerk
        // typed after it stays when the name box is passed again by Tab.
        box(&w, 1)->setText(QStringLiteral("KM SATU"));
        box(&w, 1)->setModified(true);
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), QStringLiteral("REG9"));
        box(&w, 0)->setText(QStringLiteral("REGKETIK"));
        box(&w, 0)->setModified(true);
        leave(box(&w, 0));
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), QStringLiteral("REGKETIK"));

        // Of two ships of one name, the second line chosen by keyboard keeps
        // its own register when the box is left: a name chosen is not
        // looked up again (a lookup by name takes one of the two).
        env.home.exec(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, flag) VALUES ('AG1', 'REG8', 'KM DUA', 'BS')"));
        QString chosenRegister;
        env.script.act([&chosenRegister](QObject* window) {
            auto* list = qobject_cast<frmListView*>(window);
            QVERIFY(list);
            list->show();
            QTreeView* lines = list->lsvData();
            QCOMPARE(lines->model()->index(0, 0).data().toString(), QStringLiteral("KM DUA"));
            QCOMPARE(lines->model()->index(1, 0).data().toString(), QStringLiteral("KM DUA"));
            chosenRegister = lines->model()->index(1, 3).data().toString().trimmed();
            lines->setFocus();
            lines->setCurrentIndex(lines->model()->index(0, 0));
            QTest::keyClick(lines, Qt::Key_Down);
            QTest::keyClick(lines, Qt::Key_Return);
        });
        box(&w, 0)->setText(QStringLiteral("REGFILE"));
        QTest::keyClick(box(&w, 1), Qt::Key_F1);
        QCOMPARE(box(&w, 1)->text(), QStringLiteral("KM DUA"));
        // The line chosen is not the row a lookup by the name ends on.
        QCOMPARE(chosenRegister, QStringLiteral("REG7"));
        QCOMPARE(box(&w, 0)->text(), chosenRegister);
        leave(box(&w, 1));
        QCOMPARE(box(&w, 0)->text(), chosenRegister);
    }

    // A file without a header record, or a header whose date is not
    // digits: the reading stops at the date. The carrier and port boxes show
    // what was read ("-" for nothing), the time box, the port names and the
    // RKSP box keep what the clerk had, "Header Kosong" asks for the header
    // by hand, and "&Transfer" is ready with the focus on the office box.
    void headerStopsAtTheDate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("port");
        QByteArray header(115, ' ');
        header.replace(0, 9, "HDR0111IS");
        header.replace(9, 16, "MV SINAR BINTANG");
        header.replace(59, 2, "ID");
        header.replace(74, 20, "SGSINMYPKGIDTPPIDBLW");
        header.replace(94, 12, "2024XX010830");
        QTest::newRow("no header record") << QByteArray("DTL0101I0001\r\n") << "-" << "-";
        QTest::newRow("day not digits") << header + "\r\nDTL0101I0001\r\n" << "MV SINAR BINTANG" << "SGSIN";
    }
    void headerStopsAtTheDate()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, port);
        Env env;
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        w->show();
        QLineEdit* time = w->widgets().txt_jm_tb;
        time->setText(QStringLiteral("07:15"));
        box(w, 9)->setText(QStringLiteral("RKSPCAR"));
        box(w, 6)->setText(QStringLiteral("IDTPP"));
        leave(box(w, 6));
        QLabel* discharge = w->widgets().lbl_pel_1;
        QCOMPARE(discharge->text(), QStringLiteral("TANJUNG PRIOK"));
        const QDate date = w->widgets().dt_jm_tb->date();

        const QString path = env.home.file(QStringLiteral("upload.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        env.script.answer(path);
        w->widgets().cmd_hdr_3->click();

        QCOMPARE(env.script.last().title, QStringLiteral("Header Kosong"));
        QCOMPARE(box(w, 1)->text(), name);
        QCOMPARE(box(w, 5)->text(), port);
        for (int i : {0, 2, 3})
            QVERIFY(!box(w, i)->text().isEmpty());
        QVERIFY(!box(w, 6)->text().isEmpty());
        QCOMPARE(time->text(), QStringLiteral("07:15"));
        QCOMPARE(box(w, 9)->text(), QStringLiteral("RKSPCAR"));
        QCOMPARE(discharge->text(), QStringLiteral("TANJUNG PRIOK"));
        QCOMPARE(w->widgets().dt_jm_tb->date(), date);
        QVERIFY(w->widgets().cmdOke->isEnabled());
        QCOMPARE(w->focusWidget(), w->widgets().txtKodeKPBC);
    }

    // A message is shown in the box its kind declares, whatever its title
    // reads: a title is text for the clerk, not a switch.
    void messagesShownInTheBoxTheyDeclare_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<ManifestUpload::MessageBox>("kind");
        QTest::addColumn<int>("shown");
        QTest::newRow("platform, Informasi") << QStringLiteral("Informasi") << ManifestUpload::MessageBox::Platform
                                             << int(DialogRequest::MBox);
        QTest::newRow("platform, other title") << QStringLiteral("Header Kosong") << ManifestUpload::MessageBox::Platform
                                               << int(DialogRequest::MBox);
        QTest::newRow("program, Informasi") << QStringLiteral("Informasi") << ManifestUpload::MessageBox::Program
                                            << int(DialogRequest::MsgBox);
        QTest::newRow("program, no title") << QString() << ManifestUpload::MessageBox::Program << int(DialogRequest::MsgBox);
    }
    void messagesShownInTheBoxTheyDeclare()
    {
        QFETCH(QString, title);
        QFETCH(ManifestUpload::MessageBox, kind);
        QFETCH(int, shown);
        Env env;
        ManifestUpload::Message m{QStringLiteral("Pesan"), title, true, ManifestUpload::UploadField::None, kind};
        DepanTransfer::showMessage(m);
        QCOMPARE(int(env.script.last().kind), shown);
        QCOMPARE(env.script.last().prompt, QStringLiteral("Pesan"));
        QCOMPARE(env.script.last().title, title.isEmpty() ? MsgTitle() : title);
    }

    void findingsWindow()
    {
        Env env;
        QString seen;
        bool readOnly = false;
        env.script.act([&](QObject* o) {
            auto* text = qobject_cast<frmValid*>(o)->widgets().txtMsg;
            seen = text->toPlainText();
            readOnly = text->isReadOnly();
        });
        frmValid::showFindings(QStringLiteral("Validation Files : a.txt\r\n1. B/L kosong"), nullptr);
        QCOMPARE(env.script.last().windowName, QStringLiteral("frmValid"));
        QVERIFY(seen.contains(QStringLiteral("1. B/L kosong")));
        QVERIFY(readOnly);
    }

    // In the main window the upload window's activation runs each time it
    // becomes the active child window again; the BC 1.0 date its number
    // brought stays. Watching for it makes no warning.
    void activationInTheMainWindow()
    {
        Env env;
        TestMainWindow main;
        QMdiArea* area = main.area;
        main.resize(1000, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        WindowRegistry::instance().setMainWindow(&main);
        QPointer<QWidget> upload = WindowRegistry::instance().show(QStringLiteral("frmDepan"), false);
        QVERIFY(upload);
        QMdiSubWindow* frame = ChildFormFrame(upload);
        QVERIFY(frame);
        QDateEdit* bc = qobject_cast<frmDepan*>(upload.data())->widgets().dt_bc;
        QCOMPARE(bc->date(), QDate::currentDate());
        env.home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, nobc, tgbc) VALUES ('C1', '1', '000777', '03/02/2001')"));
        QLineEdit* number = box(qobject_cast<frmDepan*>(upload.data()), 4);
        number->setText(QStringLiteral("777"));
        number->setModified(true);
        leave(number);
        QCOMPARE(number->text(), QStringLiteral("000777"));
        QCOMPARE(bc->date(), QDate(2001, 2, 3));
        // Another child window in front, then the upload window again.
        auto* other = new QWidget(&main);
        other->resize(200, 100);
        QMdiSubWindow* otherFrame = AdoptChildForm(other);
        QVERIFY(otherFrame);
        ShowAndActivate(other);
        QCOMPARE(area->activeSubWindow(), otherFrame);
        QCOMPARE(bc->date(), QDate(2001, 2, 3));
        area->setActiveSubWindow(frame);
        QCOMPARE(bc->date(), QDate(2001, 2, 3));
        QCOMPARE(qobject_cast<frmDepan*>(upload.data())->tblHeader(), QStringLiteral("tblinmanheader"));
        // Shown again: the date stays.
        upload->hide();
        upload->show();
        area->setActiveSubWindow(otherFrame);
        area->setActiveSubWindow(frame);
        QCOMPARE(bc->date(), QDate(2001, 2, 3));
        delete other;
        upload->close();
        WindowRegistry::instance().setMainWindow(nullptr);
    }

    // The import's entries: numbered rows, the log in the program's own
    // viewer, and closing reports the failure and closes the upload window.
    void importErrorsWindow()
    {
        Env env;
        QMainWindow main;
        WindowRegistry::instance().setMainWindow(&main);
        QPointer<QWidget> upload = WindowRegistry::instance().show(QStringLiteral("frmDepan"), false);
        QVERIFY(upload);
        const QString log = env.home.file(QStringLiteral("errlog/131224103000.log"));
        QDir().mkpath(QFileInfo(log).path());
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BL Counter ke:3 cek Pos:0001\r\n");
        f.close();

        QPointer<frm_msg> w = frm_msg::showEntries({QStringLiteral("BL Counter ke:3 cek Pos:0001"), QStringLiteral("kedua")}, log);
        QCOMPARE(w->rows(), (QStringList{QStringLiteral("1.BL Counter ke:3 cek Pos:0001"), QStringLiteral("2.kedua")}));
        QVERIFY(!main.isEnabled());
        QString logText;
        env.script.act([&](QObject* o) { logText = qobject_cast<frmMsgLog*>(o)->text(); });
        w->widgets().viewlog->click();
        QCOMPARE(env.script.last().windowName, QStringLiteral("frmMsgLog"));
        QVERIFY(logText.startsWith(QStringLiteral("BL Counter ke:3")));

        w->close();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Data gagal di load..... "));
        QCOMPARE(env.script.last().title, QStringLiteral("Informasi"));
        // The upload window stays with what was typed, for another try.
        QVERIFY(upload && upload->isVisible());
        QVERIFY(main.isEnabled());
        upload->close();
        WindowRegistry::instance().setMainWindow(nullptr);
    }
    // A new inward manifest from a V31 file, through the chooser, the file
    // button and "&Transfer".
    // A header the clerk typed belongs to the window until the load stores
    // it: another method from the chooser is refused and the window comes
    // forward with what was typed; its own "&Tutup" asks first. What the
    // program writes into the boxes is not typed input.
    void typedHeaderStaysWithTheWindow()
    {
        Env env;
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        box(w, 1)->setText(QStringLiteral("DARI PROGRAM"));
        QVERIFY(!HoldsTypedInput(w));
        box(w, 1)->clear();
        box(w, 1)->setFocus();
        QTest::keyClicks(box(w, 1), QStringLiteral("km ketik"));
        QVERIFY(HoldsTypedInput(w));

        QPointer<frmDepan_bgt> c = env.chooser();
        c->cmd_addpos_Click();
        QCOMPARE(env.script.prompts().last(), QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"));
        QCOMPARE(env.upload(), w.data());
        QCOMPARE(box(w, 1)->text(), QStringLiteral("KM KETIK"));
        QCOMPARE(w->opening().method, ManifestUpload::Method::NewManifest);
        if (c)
            c->close();

        env.script.answer(MBoxAnswer::Tidak);
        w->widgets().cmdBatal->click();
        QCOMPARE(env.script.prompts().last(), QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"));
        QVERIFY(w && w->isVisible());
        env.script.answer(MBoxAnswer::Ya);
        w->widgets().cmdBatal->click();
        QVERIFY(isClosed(w));
    }

    // A date stepped with the keys or a code chosen from its F1 list is the
    // clerk's entry as much as typed text: another method from the chooser
    // does not drop the window, and its own close asks first. The dates
    // the window sets itself (load, file, base document) are not.
    void chosenEntryStaysWithTheWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("arrival date stepped") << QStringLiteral("date");
        QTest::newRow("port chosen from its list") << QStringLiteral("port");
        QTest::newRow("office chosen from its list") << QStringLiteral("office");
        QTest::newRow("agenda date picked from its calendar") << QStringLiteral("calendar");
    }
    void chosenEntryStaysWithTheWindow()
    {
        QFETCH(QString, entry);
        Env env;
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w && !HoldsTypedInput(w));
        const Ui::frmDepan& ui = w->widgets();
        const auto choose = [&](const QString& key) {
            env.script.act([key](QObject* window) {
                auto* list = qobject_cast<frmListView*>(window);
                QVERIFY(list && list->selectKey(key));
                list->Keynya = list->currentText(0);
            });
        };
        if (entry == QLatin1String("date")) {
            QTest::keyClick(ui.dt_jm_tb, Qt::Key_Up);
        } else if (entry == QLatin1String("calendar")) {
            // The calendar opened by its arrow, a day moved to, Enter.
            const QDate before = ui.dtpic_et->date();
            ui.dtpic_et->setFocus();
            QTest::mouseClick(ui.dtpic_et, Qt::LeftButton, {}, QPoint(ui.dtpic_et->width() - 5, ui.dtpic_et->height() / 2));
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            QWidget* calendar = ui.dtpic_et->calendarWidget();
            QWidget* days = calendar->focusWidget() ? calendar->focusWidget() : calendar;
            QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, Qt::Key_Return);
            QCOMPARE(ui.dtpic_et->date(), before.addDays(1));
        } else if (entry == QLatin1String("port")) {
            choose(QStringLiteral("SGSIN"));
            QTest::keyClick(box(w, 5), Qt::Key_F1);
            QCOMPARE(box(w, 5)->text(), QStringLiteral("SGSIN"));
        } else {
            choose(QStringLiteral("040300"));
            QTest::keyClick(ui.txtKodeKPBC, Qt::Key_F1);
            QCOMPARE(ui.txtKodeKPBC->text(), QStringLiteral("040300"));
        }
        QVERIFY(HoldsTypedInput(w));
        QPointer<frmDepan_bgt> c = env.chooser();
        c->cmd_addpos_Click();
        QCOMPARE(env.script.prompts().last(), QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan"));
        QCOMPARE(env.upload(), w.data());
        if (c)
            c->close();
        env.script.answer(MBoxAnswer::Tidak);
        ui.cmdBatal->click();
        QCOMPARE(env.script.prompts().last(), QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"));
        QVERIFY(w && w->isVisible());
        env.script.answer(MBoxAnswer::Ya);
        ui.cmdBatal->click();
        QVERIFY(isClosed(w));
    }

    // The agenda number shown was taken elsewhere while the window was open:
    // "&Transfer" refuses, the box shows the next free number, and the next
    // "&Transfer" stores the manifest under it.
    void agendaNumberTakenMeanwhile()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000001"));
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        const QString stem = QStringLiteral("040300123456") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        env.home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, nmangk) VALUES (?, '00', 'LAIN')"),
                      {stem + QStringLiteral("000001")});
        WriteSetting(8, QStringLiteral("000001"));
        w->widgets().cmdOke->click();
        QVERIFY2(env.script.prompts().last().endsWith(QStringLiteral("Nomor aju diganti menjadi 000002; tekan &Transfer lagi.")),
                 qPrintable(env.script.prompts().last()));
        QCOMPARE(w->widgets().txtNoaju->text(), QStringLiteral("000002"));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {stem + "000001"}).toString(),
                 QStringLiteral("LAIN"));
        w->widgets().cmdOke->click();
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {stem + "000002"}).toString(),
                 QStringLiteral("KM UPLOAD SATU"));
    }

    // A code typed into a header box finds its name when the box is left;
    // another copy of the program deletes it from its table before
    // "&Transfer", or while the findings of the check are shown: the
    // transfer is refused in the box's words, nothing is stored and the box
    // keeps the code. Stored again, the same "&Transfer" writes it. A flag
    // the file brought and no one left is stored as it came (the box never
    // checked it).
    void typedCodeDeletedElsewhereIsRefused_data()
    {
        QTest::addColumn<int>("index");  // -1: the office box
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");  // the column of the code's name
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("duringFindings");
        const auto f1 = [](const char* words) { return QString::fromLatin1(words) + " tidak terdaftar. Gunakan tombol F1."; };
        for (const bool during : {false, true}) {
            const char* when = during ? "while the findings are shown" : "before the transfer";
            QTest::addRow("origin, %s", when)
                << 5 << "tblPelabuhan" << "kdport" << "nmport" << "ZZPRT" << "pelmuat" << f1("Kode pelabuhan asal/muat") << during;
            QTest::addRow("office, %s", when)
                << -1 << "tblKpbc" << "kdkpbc" << "urkdkpbc" << "040399" << "kdkpbc" << "Kode KPBC tidak terdaftar." << during;
        }
        QTest::newRow("flag") << 3 << "tblCountry" << "kdcountry" << "nmcountry" << "ZZ" << "voyflag" << f1("Kode bendera") << false;
        QTest::newRow("discharge") << 6 << "tblPelabuhan" << "kdport" << "nmport" << "ZZPRT" << "pelbkr" << f1("Kode pelabuhan bongkar")
                                   << false;
        QTest::newRow("previous") << 7 << "tblPelabuhan" << "kdport" << "nmport" << "ZZPRT" << "pelakhir"
                                  << f1("Kode pelabuhan sebelumnya") << false;
        QTest::newRow("next") << 8 << "tblPelabuhan" << "kdport" << "nmport" << "ZZPRT" << "pelnext"
                              << f1("Kode pelabuhan berikutnya") << false;
    }
    void typedCodeDeletedElsewhereIsRefused()
    {
        QFETCH(int, index);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, column);
        QFETCH(QString, refusal);
        QFETCH(bool, duringFindings);
        Env env;
        OtherCopyProcess other(env.home);
        UploadRules::create(UploadRules::file());
        const auto addCode = [&] {
            env.home.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, 'ZED')").arg(table, key, name), {code});
        };
        const auto deleteCode = [&] {
            QVERIFY2(other.run({QStringLiteral("code-delete"), table, key, code}) == 0, qPrintable(other.error()));
        };
        addCode();
        // The file, with findings to show when asked: its pos declares two
        // containers and holds one.
        QFile fixture(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = fixture.readAll().split('\n');
        if (duringFindings)
            lines[1].replace(155, 5, "00002");
        const QString file = env.home.file(QStringLiteral("upload.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();

        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        env.script.answer(file);
        w->widgets().cmd_hdr_3->click();
        QLineEdit* b = index < 0 ? w->widgets().txtKodeKPBC : box(w, index);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, code);
        leave(b);
        QCOMPARE(b->text(), code);
        if (index >= 0) {
            // The clerk goes on to the office box.
            w->widgets().txtKodeKPBC->setFocus();
            w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
            leave(w->widgets().txtKodeKPBC);
        }
        if (duringFindings)
            env.script.act([&](QObject*) { deleteCode(); });
        else
            deleteCode();
        const QString headerCount = QStringLiteral("SELECT count(*) FROM tblInManHeader");
        env.script.clear();
        w->widgets().cmdOke->click();
        QVERIFY2(env.script.prompts().contains(refusal), qPrintable(env.script.prompts().join(u'|')));
        QCOMPARE(env.home.scalar(headerCount).toInt(), 0);
        QVERIFY(!isClosed(w));
        QCOMPARE(b->text(), code);
        QCOMPARE(w->focusWidget(), b);

        addCode();
        w->widgets().cmdOke->click();
        QVERIFY(isClosed(w));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT %1 FROM tblInManHeader").arg(column)).toString(), code);
        if (index != 3)
            return;
        // A flag brought by the file after the box was left.
        env.home.exec(QStringLiteral("DELETE FROM tblInManDetil"));
        env.home.exec(QStringLiteral("DELETE FROM tblInManHeader"));
        env.home.exec(QStringLiteral("DELETE FROM tblCountry WHERE kdcountry = 'ID'"));
        env.chooser()->cmd_rksp_Click();
        w = env.upload();
        QVERIFY(w);
        box(w, 3)->setText(code);
        leave(box(w, 3));
        env.script.answer(file);
        w->widgets().cmd_hdr_3->click();
        QCOMPARE(box(w, 3)->text(), QStringLiteral("ID"));
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        w->widgets().cmdOke->click();
        QVERIFY(isClosed(w));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT voyflag FROM tblInManHeader")).toString(), QStringLiteral("ID"));
    }

    void uploadsAV31File()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        QCOMPARE(env.script.shown().last().kind, DialogRequest::OpenFile);
        QCOMPARE(box(w, 1)->text(), QStringLiteral("KM UPLOAD SATU"));
        QCOMPARE(box(w, 0)->text(), QStringLiteral("REG0001"));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("V0301"));
        QCOMPARE(w->widgets().lbl_pel_1->text(), QStringLiteral("TANJUNG PRIOK"));
        QCOMPARE(w->widgets().dt_jm_tb->date(), QDate(2024, 3, 2));
        QCOMPARE(w->widgets().txt_jm_tb->text(), QStringLiteral("08:30"));
        QVERIFY(w->widgets().cmdOke->isEnabled());
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);

        // While other work runs (a second "&Transfer" among it), the
        // transfer is refused and loads nothing.
        {
            const int headers = env.home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblInManHeader")).toInt();
            const WorkGuard other(QStringLiteral("Upload"));
            w->widgets().cmdOke->click();
            QCOMPARE(env.script.prompts().last(), WorkGuard::RefusalText(QStringLiteral("Upload")));
            QCOMPARE(env.home.scalar(QStringLiteral("SELECT COUNT(*) FROM tblInManHeader")).toInt(), headers);
        }
        w->widgets().cmdOke->click();
        QVERIFY2(env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")),
                 qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        // Success has the information picture, not the error's.
        for (const DialogRequest& r : env.script.shown())
            if (r.prompt == QLatin1String("Data telah berhasil di-load."))
                QCOMPARE(r.icon, 2);
        const QString car = QStringLiteral("040300123456") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral("000001");
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT nmangk FROM tblInManHeader WHERE car = ?"), {car}).toString(),
                 QStringLiteral("KM UPLOAD SATU"));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT nobl FROM tblInManDetil WHERE car = ? AND nopos = '0001'"), {car})
                     .toString()
                     .trimmed(),
                 QStringLiteral("BLUPLOAD01"));
        QCOMPARE(ReadSetting(8), QStringLiteral("000001"));
        QVERIFY(isClosed(w));
        QVERIFY(w && !w->modes().v_chk_gbg && !w->modes().sts_combine);
    }

    // A successful upload closes the manifest entry window so that it reads
    // the new rows when opened again, but not one that holds a typed header
    // (as the window itself answers, whatever the toolbars show): that one
    // comes forward with the save-or-cancel message and keeps its input.
    void uploadLeavesAnEntryWindowHoldingInput()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        struct Typing : QWidget, TypedInputHolder
        {
            bool holdsTypedInput() const override { return true; }
        };
        QPointer<QWidget> entry;
        WindowRegistry::instance().registerWindow(QStringLiteral("frmManifest"), [&entry](QWidget* parent) {
            entry = new Typing;
            entry->setParent(parent);
            return entry.data();
        });
        WindowRegistry::instance().show(QStringLiteral("frmManifest"), false);
        QVERIFY(entry);
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        w->widgets().cmd_hdr_3->click();
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        w->widgets().cmdOke->click();
        const QStringList prompts = env.script.prompts();
        QVERIFY2(prompts.contains(QStringLiteral("Data telah berhasil di-load.")), qPrintable(prompts.join(u'|')));
        QVERIFY(prompts.contains(QStringLiteral("Simpan atau batalkan dahulu perubahan/penambahan data yang Anda lakukan")));
        QVERIFY(entry && entry->isVisible());
        delete entry.data();
    }

    // A transfer the check stops puts the focus on the control its message
    // names: the file button, an empty header box, the customs office.
    void transferStopFocusesItsControl()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        const Ui::frmDepan& ui = w->widgets();
        ui.txtNoaju->setFocus();
        w->cmdOke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Pilih File yang akan di Upload !"));
        QCOMPARE(w->focusWidget(), ui.cmd_hdr_3);

        env.script.answer(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        ui.cmd_hdr_3->click();
        box(w, 1)->clear();
        w->cmdOke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Lengkapi data !"));
        QCOMPARE(w->focusWidget(), box(w, 1));

        box(w, 1)->setText(QStringLiteral("KM UPLOAD SATU"));
        w->cmdOke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Kode KPBC belum diisi."));
        QCOMPARE(w->focusWidget(), ui.txtKodeKPBC);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);

        // A known office left, then an unknown one typed over it and
        // "&Transfer" by its key (the focus stays in the box, so the name
        // beside it is still the known one's): the code typed decides.
        ui.txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(ui.txtKodeKPBC);
        QVERIFY(!ui.lblKPBC->text().isEmpty());
        ui.txtKodeKPBC->setText(QStringLiteral("999999"));
        ui.txtKodeKPBC->setModified(true);
        w->cmdOke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Kode KPBC tidak terdaftar."));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);

        // A BC 1.0 number typed, then "&Transfer" by its key: the number is
        // zero-filled as leaving the box does, not stored as typed.
        ui.txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(ui.txtKodeKPBC);
        box(w, 4)->setFocus();
        box(w, 4)->setText(QStringLiteral("123"));
        box(w, 4)->setModified(true);
        w->cmdOke_Click();
        QVERIFY2(env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")),
                 qPrintable(env.script.prompts().join(QStringLiteral(" | "))));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT nobc10 FROM tblInManHeader")).toString(), QStringLiteral("000123"));
    }

    // The refusals of the file and of the load: no file, an unknown file,
    // and a file whose pos the load refuses (nothing stored, the entries
    // listed, the window kept open with its header and settings).
    void transferRefusals()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        QVERIFY(w);
        QPushButton* transfer = w->widgets().cmdOke;
        w->cmdOke_Click();
        QCOMPARE(env.script.last().prompt, QStringLiteral("Pilih File yang akan di Upload !"));

        const QString empty = env.home.file(QStringLiteral("kosong.txt"));
        QFile(empty).open(QIODevice::WriteOnly);
        transfer->setEnabled(true);
        w->ReadFileHeader(empty);
        QCOMPARE(env.script.last().prompt, QStringLiteral("Format File Tidak Dikenal, Silahkan Pilih File Yang Lain...!"));
        QCOMPARE(env.script.last().title, QStringLiteral("Salah File"));
        QVERIFY(!transfer->isEnabled());

        QFile fixture(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray bytes = fixture.readAll();
        bytes.replace("DTL0101I", "DTL0199X");
        const QString bad = env.home.file(QStringLiteral("grup.txt"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        env.script.answer(bad);
        w->widgets().cmd_hdr_3->click();
        QVERIFY(transfer->isEnabled());
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        w->cmdOke_Click();
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 0);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);
        QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
        frm_msg* list = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frm_msg*>(top); m && m->isVisible())
                list = m;
        QVERIFY(list);
        QVERIFY(list->rows().value(0).startsWith(QStringLiteral("1.")));
        QVERIFY(list->rows().value(0).contains(QStringLiteral("99X")));
        QVERIFY(QFile::exists(list->logFile()));
        QVERIFY(w && w->isVisible());
        // Nothing was loaded: the bar does not read a finished load.
        if (auto* bar = w->findChild<QProgressBar*>())
            QCOMPARE(bar->value(), bar->minimum());
        const QString header = box(w, 1)->text();
        list->close();
        QVERIFY(w && w->isVisible());
        QCOMPARE(box(w, 1)->text(), header);
        QCOMPARE(w->widgets().txtKodeKPBC->text(), QStringLiteral("040300"));
        // Corrected, the same window loads the file.
        out.open(QIODevice::WriteOnly);
        out.write(bytes.replace("DTL0199X", "DTL0101I"));
        out.close();
        w->cmdOke_Click();
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 1);
    }
    // "Upload Data Hasil Konversi" in a run that used no "Load Flat File":
    // an inward upload with the two-file panel. Its Transfer loads no file:
    // a name left in the hidden one-file box from an earlier upload is not
    // taken, and the two files chosen are refused as no file chosen.
    void convertedDataUploadRefusesTwoFiles()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        const QString file = QFINDTESTDATA("data/upload_v31_one_pos.txt");
        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        env.script.answer(file);
        w->widgets().cmd_hdr_3->click();
        QCOMPARE(w->widgets().txt_fl_3->text(), file);

        // The first chooser, closed, is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMainWindow main;
        MainMenus::install(&main);
        MainMenus::trigger(&main, QStringLiteral("mnuAngkatFFMan"));
        auto* chooser = qobject_cast<frmDepan_bgt*>(WindowRegistry::instance().window(QStringLiteral("frmDepan_bgt")));
        QVERIFY(chooser);
        QVERIFY(chooser->widgets().opt_in->isChecked());
        chooser->cmd_rksp_Click();
        // The window opens anew: the earlier one-file name is gone with it.
        QVERIFY(isClosed(w));
        QVERIFY(env.upload() && env.upload() != w);
        w = env.upload();
        QVERIFY(w->widgets().txt_fl_3->text().isEmpty());
        QVERIFY(w->widgets().optInward->isChecked());
        QVERIFY(w->widgets().frm_satu->isHidden());
        QVERIFY(!w->widgets().frm_dua->isHidden());

        env.script.answer(file);
        w->widgets().cmd_hdr_0->click();
        QCOMPARE(w->widgets().txt_fl_0->text(), file);
        QPushButton* transfer = w->widgets().cmdOke;
        QVERIFY(transfer->isEnabled());
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        env.script.clear();
        transfer->click();
        QCOMPARE(env.script.prompts(), QStringList{QStringLiteral("Pilih File yang akan di Upload !")});
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManHeader")).toInt(), 0);
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 0);
        QCOMPARE(ReadSetting(8), QStringLiteral("000000"));
        QVERIFY(!isClosed(w));
    }

    // Findings of the file check only warn: they are shown in "Message"
    // and the load follows when it is closed.
    void findingsThenLoad()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        QFile fixture(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = fixture.readAll().split('\n');
        // The pos declares two containers; the file has one.
        lines[1].replace(155, 5, "00002");
        const QString file = env.home.file(QStringLiteral("dua.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();

        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        env.script.answer(file);
        w->widgets().cmd_hdr_3->click();
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        QString findings;
        env.script.act([&](QObject* o) { findings = qobject_cast<frmValid*>(o)->text(); });
        w->cmdOke_Click();
        QVERIFY(findings.startsWith(QStringLiteral("Validation Files : ") + file));
        QVERIFY2(findings.contains(QStringLiteral("Jumlah Container tidak sama")), qPrintable(findings));
        QVERIFY(env.script.prompts().contains(QStringLiteral("Data telah berhasil di-load.")));
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 1);
    }

    // Every "&Transfer" checks the file anew: a damaged file that the load
    // refuses shows its findings again when it is transferred a second time.
    void findingsOnEveryTransfer()
    {
        Env env;
        UploadRules::create(UploadRules::file());
        QFile fixture(QFINDTESTDATA("data/upload_v31_one_pos.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = fixture.readAll().split('\n');
        lines[1].replace(155, 5, "00002");  // two containers declared, one in the file
        QByteArray bytes = lines.join('\n');
        bytes.replace("DTL0101I", "DTL0199X");  // a group the load refuses
        const QString file = env.home.file(QStringLiteral("rusak.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        env.chooser()->cmd_rksp_Click();
        QPointer<frmDepan> w = env.upload();
        env.script.answer(file);
        w->widgets().cmd_hdr_3->click();
        w->widgets().txtKodeKPBC->setText(QStringLiteral("040300"));
        leave(w->widgets().txtKodeKPBC);
        int shown = 0;
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(w && w->isVisible());
            env.script.act([&](QObject* o) {
                if (auto* v = qobject_cast<frmValid*>(o); v && v->text().contains(QStringLiteral("Jumlah Container tidak sama")))
                    ++shown;
            });
            w->cmdOke_Click();
            QCOMPARE(shown, round);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<frm_msg*>(top); m && m->isVisible())
                    m->close();
        }
        QCOMPARE(env.home.scalar(QStringLiteral("SELECT count(*) FROM tblInManDetil")).toInt(), 0);
    }

    // The windows that end with one button answer Enter with it: the
    // findings ("&Close"), the load's entries ("Pengecekan Flat File",
    // "Ok") and the entries' log ("&Tutup").
    void enterAnswersTheEndingButton()
    {
        Env env;
        QPointer<frm_msg> msg = frm_msg::showEntries({QStringLiteral("B/L kosong")}, env.home.file(QStringLiteral("x.log")));
        QCOMPARE(msg->windowTitle(), QStringLiteral("Pengecekan Flat File"));
        auto* list = msg->widgets().list2;
        list->setCurrentRow(0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(isClosed(msg));
        QCOMPARE(env.script.last().prompt, QStringLiteral("Data gagal di load..... "));

        // The modal windows, pressed where their focus is when they open.
        const auto enterCloses = [&env](const std::function<void()>& open) {
            bool accepted = false;
            env.script.act([&](QObject* o) {
                auto* d = qobject_cast<QDialog*>(o);
                d->show();
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
                accepted = d->result() == QDialog::Accepted && !d->isVisible();
                d->hide();
            });
            open();
            return accepted;
        };
        QVERIFY(enterCloses([] { frmValid::showFindings(QStringLiteral("Validation Files : a.txt\r\n1. B/L kosong"), nullptr); }));
        QVERIFY(enterCloses([&env] { frmMsgLog::view(env.home.file(QStringLiteral("x.log")), nullptr); }));
    }

    // Every "..." button of the upload window opens the open-file dialog.
    void fileButtonsOpenTheDialog()
    {
        Env env;
        frmDepan w;
        for (QPushButton* b : {w.widgets().cmd_hdr_0, w.widgets().cmd_hdr_1, w.widgets().cmd_hdr_3}) {
            env.script.clear();
            b->click();
            QCOMPARE(env.script.count(), 1);
            QCOMPARE(env.script.last().kind, DialogRequest::OpenFile);
        }
    }
};

QTEST_MAIN(TestUploadWindows)
#include "test_upload_windows.moc"
