// The stand-in translator, run as the system runs it: a process started with
// an argument list in the translator folder, judged by the status, log and
// response files it leaves there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// run() pins the clock to this value through TRENVIK_NOW, so the tests can expect fixed text:
// 20/01/2024 and 10:15:30 in the logs, 20240120 in the answer files. Changing it means changing
// those expectations and the answer fixtures that are compared byte for byte.
const QString kNow = QStringLiteral("2024-01-20T10:15:30");
// These numbers are 26 characters long and so fill columns 9 to 34 of a RES00101 line exactly.
const QString kRkspCar = QStringLiteral("04030012345620240115000123");
const QString kJkspCar = QStringLiteral("04030065432120240116700001");
const QString kManifestIn = QStringLiteral("04030099887720240116000045");
const QString kManifestOut = QStringLiteral("04030099887720240117000046");

// A file that cannot be opened and an empty file both give an empty array; tests that need the
// difference also ask QFileInfo::exists.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a translator file; every line must end with CR LF.
QStringList readLines(const QString& path)
{
    const QByteArray bytes = readBytes(path);
    if (bytes.isEmpty())
        return {};
    // The marker comes back as the single line, so a wrong ending fails the caller's comparison
    // with a readable text.
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<no CR LF at the end>")};
    // Latin-1 turns every byte into one character, so a column counted in the string is a byte
    // position in the file.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Splitting leaves an empty piece after the last CR LF: "0\r\n" becomes "0" and "", and one
    // line remains once the piece is dropped.
    lines.removeLast();
    return lines;
}

// Columns counted from 1, as the readers of the system count them.
QString cols(const QString& line, int from, int to)
{
    // Columns 9 to 34 become mid(8, 26). A line that is too short yields a shorter or empty
    // string, so the comparison in the test fails and nothing is read out of range.
    return line.mid(from - 1, to - from + 1);
}

// An empty result means there is no such line, which rejections() uses to show that a record is
// absent.
QString lineWithTag(const QStringList& lines, const QString& tag, int nth = 0)
{
    for (const QString& l : lines) {
        // nth counts from 0 and goes down only on lines that carry the tag, because the decrement
        // stands behind the &&. With nth = 1 the first match compares 1 and leaves 0, and the
        // second match is returned.
        if (l.startsWith(tag) && nth-- == 0)
            return l;
    }
    return {};
}
}

// The tests drive the installed programs through run() and then read the files they leave behind.
// init() sets m_home and m_folder anew, and the helpers build their paths from them, so the path
// helpers are of use only once init() has run.
class TestTranslator : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can put a fresh directory in its place; replacing it destroys
    // the former one, which removes that folder from disk.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_folder; // the translator folder

    // Two roots are kept apart: the scripts lie in the home folder and its ext subfolder, while
    // the programs, flat files, logs and queue lie under TRENVIK.
    QString home(const QString& name) const { return QDir(m_home->path()).filePath(name); }
    QString trFile(const QString& name) const { return QDir(m_folder).filePath(name); }
    QString esp() const { return trFile(QStringLiteral("esp")); }
    QString trenvik() const { return trFile(QStringLiteral("Trenvik")); }

    // Returns the exit code, or -1 when the process does not start or is not done within 20
    // seconds, so neither case passes for a success of 0. Callers that ignore the result judge by
    // the files instead.
    int run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(m_folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Added to a copy of the test's own environment, so the child sees the pinned clock and
        // still has the variables it needs to start.
        env.insert(QStringLiteral("TRENVIK_NOW"), kNow);
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(20000))
            return -1;
        return p.exitCode();
    }

    // Uses the program at TRENVIK_PATH, since before the first install there is no copy in the
    // folder. The argument is the parent folder in which TRENVIK is laid out.
    static int install(const QString& programFolder)
    {
        QProcess p;
        p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), programFolder});
        return p.waitForFinished(20000) ? p.exitCode() : -1;
    }

    // Gives an empty string when the status file is missing or empty, so a run that wrote no
    // status cannot match an expected code.
    QString status(const QString& base) const { return readLines(trFile(base + QLatin1String(".STA"))).value(0); }

    // A failing QVERIFY in a helper returns from the helper alone: the test is recorded as failed,
    // but the calling function goes on.
    void place(const QString& fixture, const QString& target)
    {
        const QString to = trFile(target);
        // QFile::copy() refuses to overwrite, so an earlier file at the target has to go first.
        QFile::remove(to);
        QVERIFY(QFile::copy(QFINDTESTDATA(QStringLiteral("data/") + fixture), to));
        // The copy takes over the fixture's permissions, and a read-only fixture would leave a
        // flat file that cannot be written.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Replaces the whole installed file, defaults included, so only the sections a test writes are
    // in force for its later runs.
    void writeAuthorities(const QByteArray& text)
    {
        QFile f(trFile(QStringLiteral("authorities.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // One queued message takes two files, so the tests expect 2 for one message and 8 for four.
    QStringList queueFiles() const
    {
        return QDir(trFile(QStringLiteral("queue"))).entryList(QDir::Files);
    }

    // Kind 1 queue of an arrival document, as the system writes the line.
    QString queueRksp1(const QString& fixture)
    {
        place(fixture, QStringLiteral("ipdata/DOKRKSP.FLT"));
        run(esp(), {home(QStringLiteral("STDQ.ESP")), QStringLiteral("-p"), QStringLiteral("ipdata\\DOKRKSP.FLT"),
                    QStringLiteral("DOKUMEN RKSP/JKSP"), QStringLiteral("DOKRKSP")});
        // Kind 1 separates its log fields by blanks: date, time, then the reference at index 2.
        // After a failed queueing there is no line and the result is empty, which forcedFailures()
        // checks.
        return readLines(trFile(QStringLiteral("STDQ.LOG"))).value(0).section(QLatin1Char(' '), 2, 2);
    }

    // The kind 2 way calls the other program without -p, gives the flat file's full path and
    // passes the partner, who is later the one to extract the answer. Its log separates fields by
    // semicolons, with the reference second.
    QString queueManifest2(const QString& fixture, const QString& partner)
    {
        place(fixture, QStringLiteral("DOKMANIF.FLT"));
        run(trenvik(), {home(QStringLiteral("ext/STDQ.EXT")), m_folder + QLatin1String("/DOKMANIF.FLT"), partner,
                        QStringLiteral("DOKUMEN MANIFEST"), QStringLiteral("DOKMANIF")});
        return readLines(trFile(QStringLiteral("STDQ.LOG"))).value(0).section(QLatin1Char(';'), 1, 1);
    }

    // The line name goes in as two arguments here but as one, with its blank, in connect2().
    // Either call sends waiting messages of both kinds.
    void connect1() { run(esp(), {home(QStringLiteral("CONNECT.ESP")), QStringLiteral("-p"), QStringLiteral("Leased"), QStringLiteral("Line")}); }
    void connect2() { run(trenvik(), {home(QStringLiteral("ext/STDCOM.EXT")), QStringLiteral("Leased Line")}); }
    void extract1(const QString& file, const QString& name)
    {
        run(esp(), {home(QStringLiteral("STDXTRAC.ESP")), QStringLiteral("-p"), QStringLiteral("Leased"), QStringLiteral("Line"), file, name});
    }
    void extract2(const QString& file, const QString& name, const QString& partner)
    {
        run(trenvik(), {home(QStringLiteral("ext/STDXtrac.EXT")), file, name, partner});
    }

private Q_SLOTS:
    // Qt Test calls init() before every test function and again before every data row, so each
    // starts with a new installation, an empty queue and the default authorities.ini.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QCOMPARE(install(m_home->path()), 0);
        m_folder = home(QStringLiteral("TRENVIK"));
    }

    void installLaysItselfAndKeepsWhatIsThere()
    {
        for (const char* f : {"STDQ.ESP", "STDUNQ.ESP", "CONNECT.ESP", "STDXTRAC.ESP", "ext/STDQ.EXT", "ext/STDUNQ.EXT",
                              "ext/STDCOM.EXT", "ext/STDXtrac.EXT", "TRENVIK/authorities.ini"})
            QVERIFY2(QFileInfo::exists(home(QLatin1String(f))), f);
        QVERIFY(QFileInfo(trFile(QStringLiteral("ipdata"))).isDir());
        QVERIFY(QFileInfo(esp()).isExecutable());
        QVERIFY(QFileInfo(trenvik()).isExecutable());
        QCOMPARE(readBytes(esp()), readBytes(QStringLiteral(TRENVIK_PATH)));

        // A second install must leave alone what a user has edited and what waits in the queue.
        // Both files get contents of the test's own, which are compared byte for byte afterwards.
        writeAuthorities("[answer]\r\nRKSP = reject\r\n");
        QVERIFY(QDir(m_folder).mkpath(QStringLiteral("queue")));
        QFile kept(trFile(QStringLiteral("queue/00000001.msg")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("snrf=00000001\n");
        kept.close();

        QCOMPARE(install(m_home->path()), 0);
        QCOMPARE(readBytes(trFile(QStringLiteral("authorities.ini"))), QByteArray("[answer]\r\nRKSP = reject\r\n"));
        QCOMPARE(readBytes(trFile(QStringLiteral("queue/00000001.msg"))), QByteArray("snrf=00000001\n"));

        // Status 2 is the answer when the folder to install into does not exist; it is not
        // created.
        QCOMPARE(install(home(QStringLiteral("missing"))), 2);
    }

    // Kind 1 takes the flat file, a description and the message name; kind 2 puts the partner
    // between file and description. A leading @ marks a name still to be completed with m_folder,
    // because Qt Test calls this function before init() has set that folder for the row.
    void queueThenCancel_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("flatFile");   // where the system writes it
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("queueArgs");  // after the script (and -p)
        QTest::addColumn<QString>("sender");         // first argument of the cancel

        QTest::newRow("RKSP kind 1") << "DOKRKSP_rksp.FLT" << "ipdata/DOKRKSP.FLT" << "DOKRKSP" << 1
                                     << QStringList{"ipdata\\DOKRKSP.FLT", "DOKUMEN RKSP/JKSP", "DOKRKSP"} << "KPPBC TPK";
        QTest::newRow("JKSP kind 2") << "DOKRKSP_jksp.FLT" << "DOKRKSP.FLT" << "DOKRKSP" << 2
                                     << QStringList{"@DOKRKSP.FLT", "KPPBC TPK", "DOKUMEN RKSP", "DOKRKSP"} << "KPPBC TPK";
        QTest::newRow("manifest kind 1") << "DOKMANIF_in.FLT" << "ipdata/DOKMANIF.FLT" << "DOKMANIF" << 1
                                         << QStringList{"ipdata\\DOKMANIF.FLT", "DOKUMEN MANIFEST", "DOKMANIF"} << "KPPBC TPK";
        QTest::newRow("manifest kind 2") << "DOKMANIF_out.FLT" << "DOKMANIF.FLT" << "DOKMANIF" << 2
                                         << QStringList{"@DOKMANIF.FLT", "KPPBC TPK", "DOKUMEN MANIFEST", "DOKMANIF"} << "KPPBC TPK";
        QTest::newRow("PPKB") << "BRMAN98B.FLT" << "BRMAN98B.FLT" << "BERMAN" << 1
                              << QStringList{"BRMAN98B.FLT", "Berth Management", "BERMAN"} << "EDIGATEWAY";
        QTest::newRow("bay plan") << "BAPLIE.FLT" << "BAPLIE.FLT" << "BAPLIE2B" << 1
                                  << QStringList{"BAPLIE.FLT", "BAPLIE 1.911", "BAPLIE2B"} << "EDIGATEWAY";
    }

    // Queues one message, takes its reference from the log, cancels it and cancels it once more.
    // The branches on kind and message exist because the log layouts differ.
    void queueThenCancel()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, flatFile);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QStringList, queueArgs);
        QFETCH(QString, sender);

        place(fixture, flatFile);
        // Kind 2 names the flat file by the translator folder's full path.
        if (queueArgs.first().startsWith(QLatin1Char('@')))
            queueArgs.first() = m_folder + QLatin1Char('/') + queueArgs.first().mid(1);
        const QString program = kind == 1 ? esp() : trenvik();
        const QString q = kind == 1 ? home(QStringLiteral("STDQ.ESP")) : home(QStringLiteral("ext/STDQ.EXT"));
        const QString unq = kind == 1 ? home(QStringLiteral("STDUNQ.ESP")) : home(QStringLiteral("ext/STDUNQ.EXT"));
        const QStringList dashP = kind == 1 ? QStringList{QStringLiteral("-p")} : QStringList{};

        QCOMPARE(run(program, QStringList{q} + dashP + queueArgs), 0);
        QCOMPARE(status(QStringLiteral("STDQ")), QStringLiteral("0"));
        const QStringList log = readLines(trFile(QStringLiteral("STDQ.LOG")));
        QCOMPARE(log.size(), 1);
        QString snrf;
        if (kind == 2) {
            // Field 1 is the reference, 3 the state, 4 the date and 5 the time. Three characters
            // stand before the time, hence mid(3, 5) to get 10:15.
            const QStringList f = log.first().split(QLatin1Char(';'));
            QVERIFY(f.size() >= 6);
            snrf = f.at(1);
            QCOMPARE(f.at(3), QStringLiteral("QUEUED"));
            QCOMPARE(f.at(4), QStringLiteral("20/01/2024"));
            QCOMPARE(f.at(5).mid(3, 5), QStringLiteral("10:15"));
        } else if (message == QLatin1String("BERMAN") || message == QLatin1String("BAPLIE2B")) {
            // Date, time and reference by blank; the word is the rest after the fourth blank.
            const QStringList f = log.first().split(QLatin1Char(' '));
            snrf = f.value(2);
            QCOMPARE(f.value(0), QStringLiteral("20/01/2024"));
            QCOMPARE(f.value(1), QStringLiteral("10:15"));
            QCOMPARE(log.first().section(QLatin1Char(' '), 4).trimmed(), QStringLiteral("QUEUED"));
        } else {
            const QStringList f = log.first().split(QLatin1Char(' '));
            // The count is checked first because at() must not be called past the end. Two more
            // fields lie between the reference at 2 and the state at 5.
            QVERIFY(f.size() >= 6);
            snrf = f.at(2);
            QCOMPARE(f.at(0), QStringLiteral("20/01/2024"));
            QCOMPARE(f.at(1), QStringLiteral("10:15"));
            QCOMPARE(f.at(5), QStringLiteral("QUEUED"));
        }
        QVERIFY(!snrf.isEmpty());
        QVERIFY(snrf.size() <= 10);
        QVERIFY(QFileInfo::exists(trFile(flatFile))); // the system's file stays

        QCOMPARE(run(program, QStringList{unq} + dashP + QStringList{sender, message, snrf}), 0);
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("0"));
        // In the kind 1 cancel log the reference is the second field, one place earlier than in
        // STDQ.LOG.
        if (kind == 1)
            QCOMPARE(readLines(trFile(QStringLiteral("STDUNQ.LOG"))).value(0).section(QLatin1Char(' '), 1, 1), snrf);
        QVERIFY(queueFiles().isEmpty());

        // Gone from the queue: a second cancel knows no such reference.
        run(program, QStringList{unq} + dashP + QStringList{sender, message, snrf});
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("201"));
        // The line logged by the first cancel must be gone, since a leftover would read like a
        // second success.
        QVERIFY(readLines(trFile(QStringLiteral("STDUNQ.LOG"))).isEmpty());
    }

    // Follows one message from queueing through sending to a single extraction and a late cancel;
    // every stage works on the files left by the one before.
    void rkspQueueCommunicationExtract()
    {
        const QString snrf = queueRksp1(QStringLiteral("DOKRKSP_rksp.FLT"));
        connect1();
        QCOMPARE(status(QStringLiteral("CONNECT")), QStringLiteral("0"));
        const QStringList com = readLines(trFile(QStringLiteral("CONNECT.LOG")));
        QCOMPARE(com.size(), 2);
        // Fields of the piece between the first two backslashes, by blank.
        const QStringList sent = com.at(0).section(QLatin1Char('\\'), 1, 1).split(QLatin1Char(' '));
        // Field 0 is skipped, and mid(1, 5) covers the reference, message name, date, time and
        // state.
        QCOMPARE(sent.mid(1, 5), (QStringList{snrf, "DOKRKSP", "20/01/2024", "10:15:30", "SENT"}));
        QCOMPARE(com.at(1).section(QLatin1Char('\\'), 1, 1).split(QLatin1Char(' ')).value(5), QStringLiteral("DELIVERED"));

        extract1(QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP"));
        extract1(QStringLiteral("RESMANIF.FLT"), QStringLiteral("RESMANIF"));
        QVERIFY(!QFileInfo::exists(trFile(QStringLiteral("RESMANIF.FLT")))); // nothing for manifests
        // Byte equality fixes line ends and padding too. The column checks after it show where the
        // car number, the acceptance code 11, the number given and its date stand.
        QCOMPARE(readBytes(trFile(QStringLiteral("RESRKSP.FLT"))), readBytes(QFINDTESTDATA("data/RESRKSP_bc10.FLT")));
        const QStringList res = readLines(trFile(QStringLiteral("RESRKSP.FLT")));
        QCOMPARE(cols(lineWithTag(res, "RES00101"), 9, 34), kRkspCar);
        QCOMPARE(cols(lineWithTag(res, "RES00401"), 15, 32).trimmed(), QStringLiteral("11"));
        QCOMPARE(cols(lineWithTag(res, "RES00701"), 18, 23), QStringLiteral("000001"));
        QCOMPARE(cols(lineWithTag(res, "RES00701"), 32, 39), QStringLiteral("20240120"));

        // The system reads and deletes the file; an answer is extracted once.
        QVERIFY(QFile::remove(trFile(QStringLiteral("RESRKSP.FLT"))));
        extract1(QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP"));
        QVERIFY(!QFileInfo::exists(trFile(QStringLiteral("RESRKSP.FLT"))));
        // A sent message is no longer in the queue to cancel.
        run(esp(), {home(QStringLiteral("STDUNQ.ESP")), "-p", "KPPBC TPK", "DOKRKSP", snrf});
        // 202 stands for a message already sent, as against 201 for a reference the queue does not
        // know.
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("202"));
    }

    void kind2ExtractGoesByPartner()
    {
        place(QStringLiteral("DOKRKSP_rksp.FLT"), QStringLiteral("DOKRKSP.FLT"));
        run(trenvik(), {home("ext/STDQ.EXT"), trFile("DOKRKSP.FLT"), "KPPBC TPK", "DOKUMEN RKSP", "DOKRKSP"});
        const QString snrf = readLines(trFile(QStringLiteral("STDQ.LOG"))).value(0).section(QLatin1Char(';'), 1, 1);

        connect2();
        QCOMPARE(status(QStringLiteral("STDCOM")), QStringLiteral("0"));
        const QStringList f = readLines(trFile(QStringLiteral("STDCOM.LOG"))).value(0).split(QLatin1Char(';'));
        QCOMPARE(f.size(), 6);
        QCOMPARE(f.at(1), snrf);
        QCOMPARE(f.at(2), QStringLiteral("DOKRKSP"));
        // Cutting four characters and adding back the last two turns 20/01/2024 into 20/01/24. A
        // log date with a two-digit year would give 20/024 and fail.
        QCOMPARE(f.at(3).chopped(4) + f.at(3).right(2), QStringLiteral("20/01/24"));
        QCOMPARE(f.at(4).left(8), QStringLiteral("10:15:30"));
        QCOMPARE(f.at(5), QStringLiteral("SENT"));

        // Asking for another partner writes no file and does not use up the answer, as the same
        // request for KPPBC TPK succeeds right after.
        extract2(QStringLiteral("RESRKSP.DAT"), QStringLiteral("RESRKSP"), QStringLiteral("KPPBC LAIN"));
        QVERIFY(!QFileInfo::exists(trFile(QStringLiteral("RESRKSP.DAT"))));
        extract2(QStringLiteral("RESRKSP.DAT"), QStringLiteral("RESRKSP"), QStringLiteral("KPPBC TPK"));
        QCOMPARE(cols(lineWithTag(readLines(trFile(QStringLiteral("RESRKSP.DAT"))), "RES00101"), 9, 34), kRkspCar);
    }

    // One queued message with two arrival rows yields two answers, each with its own envelope
    // line, document number and BC 1.0 number.
    void jkspGetsOneBc10PerArrivalRow()
    {
        writeAuthorities("[numbers]\r\nbc10 = 000500\r\n");
        queueRksp1(QStringLiteral("DOKRKSP_jksp.FLT"));
        connect1();
        extract1(QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP"));
        const QStringList res = readLines(trFile(QStringLiteral("RESRKSP.FLT")));
        // The tag, the name padded to 20 and the message name padded to 10 make a line of 38
        // characters. count() compares whole lines, so lost padding would be noticed.
        QCOMPARE(res.count(QStringLiteral("ENV00101") + QStringLiteral("IDJKTBC001").leftJustified(20) + QStringLiteral("RESRKSP   ")), 2);
        QCOMPARE(cols(lineWithTag(res, "RES00101", 0), 9, 34), kJkspCar.left(20) + QStringLiteral("700001"));
        QCOMPARE(cols(lineWithTag(res, "RES00101", 1), 9, 34), kJkspCar.left(20) + QStringLiteral("700002"));
        // The series starts at the value given under [numbers] and goes up by one per answer:
        // 000500, then 000501.
        QCOMPARE(cols(lineWithTag(res, "RES00701", 0), 18, 23), QStringLiteral("000500"));
        QCOMPARE(cols(lineWithTag(res, "RES00701", 1), 18, 23), QStringLiteral("000501"));
    }

    void manifestGetsItsBc11()
    {
        // Inward through kind 2, outward through kind 1.
        queueManifest2(QStringLiteral("DOKMANIF_in.FLT"), QStringLiteral("KPPBC TPK"));
        place(QStringLiteral("DOKMANIF_out.FLT"), QStringLiteral("ipdata/DOKMANIF.FLT"));
        run(esp(), {home("STDQ.ESP"), "-p", "ipdata\\DOKMANIF.FLT", "DOKUMEN MANIFEST", "DOKMANIF"});
        QCOMPARE(status(QStringLiteral("STDQ")), QStringLiteral("0"));
        connect2();
        QCOMPARE(readLines(trFile(QStringLiteral("STDCOM.LOG"))).size(), 4);

        extract2(QStringLiteral("RESMANIF.DAT"), QStringLiteral("RESMANIF"), QStringLiteral("KPPBC TPK"));
        // The kind-1 message names no partner: it comes with the first partner asked.
        const QStringList res = readLines(trFile(QStringLiteral("RESMANIF.DAT")));
        // The inward answer fills the first six lines and the outward one follows in the same
        // file, so its records are looked up with nth = 1.
        QCOMPARE(res.mid(0, 6), readLines(QFINDTESTDATA("data/RESMANIF_bc11.DAT")));
        const QString in = lineWithTag(res, "RES00401", 0);
        QCOMPARE(cols(in, 9, 14), QStringLiteral("040300"));
        QCOMPARE(cols(in, 15, 16), QStringLiteral("21"));
        QCOMPARE(cols(lineWithTag(res, "RES00101", 1), 9, 34), kManifestOut);
        QCOMPARE(cols(lineWithTag(res, "RES00401", 1), 15, 16), QStringLiteral("31"));
        const QString afb = lineWithTag(res, "RES00701", 1);
        QCOMPARE(cols(afb, 9, 11), QStringLiteral("AFB"));
        QCOMPARE(cols(afb, 18, 23), QStringLiteral("000002"));
        QCOMPARE(cols(afb, 32, 39), QStringLiteral("20240120"));
    }

    void rejections()
    {
        // The rejections are named in three ways: by one document, by a family with a note and by
        // a family without one. The small letters of ppkb also show that names match without
        // regard to case.
        writeAuthorities(("; a rejection by document and by family\r\n[documents]\r\n" + kRkspCar
                          + " = reject Nama kapal tidak sesuai dengan register kapal pada sistem kami, mohon diperbaiki segera\r\n"
                            "[answer]\r\nMANIFEST = reject Pos tidak lengkap\r\nppkb = reject\r\nBAYPLAN = reject\r\n")
                             .toLatin1());
        queueRksp1(QStringLiteral("DOKRKSP_rksp.FLT"));
        queueManifest2(QStringLiteral("DOKMANIF_in.FLT"), QStringLiteral("KPPBC TPK"));
        place(QStringLiteral("BRMAN98B.FLT"), QStringLiteral("BRMAN98B.FLT"));
        run(esp(), {home("STDQ.ESP"), "-p", "BRMAN98B.FLT", "Berth Management", "BERMAN"});
        place(QStringLiteral("BAPLIE.FLT"), QStringLiteral("BAPLIE.FLT"));
        run(esp(), {home("STDQ.ESP"), "-p", "BAPLIE.FLT", "BAPLIE 1.911", "BAPLIE2B"});
        QCOMPARE(queueFiles().size(), 8);

        connect1();
        QStringList words;
        // Field 2 is the message name and field 5 its state. Joined as "DOKRKSP SENT", they let
        // one comparison check the whole sequence, order included.
        for (const QString& l : readLines(trFile(QStringLiteral("CONNECT.LOG")))) {
            const QStringList f = l.section(QLatin1Char('\\'), 1, 1).split(QLatin1Char(' '));
            words << f.value(2) + QLatin1Char(' ') + f.value(5);
        }
        QCOMPARE(words, (QStringList{"DOKRKSP SENT", "DOKRKSP DELIVERED", "DOKMANIF SENT", "DOKMANIF DELIVERED", "BERMAN SENT",
                                     "BERMAN DELIVERED", "BERMAN TRANSLATED", "BAPLIE2B SENT", "BAPLIE2B DELIVERED",
                                     "BAPLIE2B ERRORS"}));

        extract1(QStringLiteral("RESRKSP.FLT"), QStringLiteral("RESRKSP"));
        const QStringList rk = readLines(trFile(QStringLiteral("RESRKSP.FLT")));
        QCOMPARE(cols(lineWithTag(rk, "RES00101"), 9, 34), kRkspCar);
        // Code 47 marks the rejection where an accepted document has 11, and no RES00701 line with
        // a number may follow.
        QCOMPARE(cols(lineWithTag(rk, "RES00401"), 15, 32).trimmed(), QStringLiteral("47"));
        QVERIFY(lineWithTag(rk, "RES00701").isEmpty());
        const QString notes = lineWithTag(rk, "RES00301");
        // 131 is 11 leading columns plus note parts of 70 and 50. The note has 87 characters, and
        // its 70th is the blank before "diperbaiki", which lands in column 81; trimming the first
        // part would lose it, so only the second is trimmed.
        QCOMPARE(notes.size(), 131);
        QCOMPARE(cols(notes, 12, 81) + cols(notes, 82, 131).trimmed(),
                 QStringLiteral("Nama kapal tidak sesuai dengan register kapal pada sistem kami, mohon diperbaiki segera"));

        extract1(QStringLiteral("RESMANIF.FLT"), QStringLiteral("RESMANIF"));
        const QStringList mf = readLines(trFile(QStringLiteral("RESMANIF.FLT")));
        QCOMPARE(cols(lineWithTag(mf, "RES00101"), 9, 34), kManifestIn);
        QCOMPARE(cols(lineWithTag(mf, "RES00401"), 15, 16), QStringLiteral("47"));
        QCOMPARE(cols(lineWithTag(mf, "RES00301"), 12, 81).trimmed(), QStringLiteral("Pos tidak lengkap"));
        QVERIFY(lineWithTag(mf, "RES00701").isEmpty());
    }

    void forcedFailures()
    {
        // A key under [fail] holds for one run, a key under [fail-always] for every run. The whole
        // text after the equals sign becomes the status, so "12 ditolak" is expected with its
        // word.
        writeAuthorities("[fail]\r\nqueue = 127\r\nconnect = 2\r\n[fail-always]\r\ncancel.DOKRKSP = 12 ditolak\r\n");
        const QString first = queueRksp1(QStringLiteral("DOKRKSP_rksp.FLT"));
        QCOMPARE(status(QStringLiteral("STDQ")), QStringLiteral("127"));
        QVERIFY(first.isEmpty()); // no log line
        QVERIFY(queueFiles().isEmpty());
        // The line has been used and taken out of the file, which is why the same queueing
        // succeeds next.
        QVERIFY(!readBytes(trFile(QStringLiteral("authorities.ini"))).contains("queue"));

        const QString snrf = queueRksp1(QStringLiteral("DOKRKSP_rksp.FLT"));
        QCOMPARE(status(QStringLiteral("STDQ")), QStringLiteral("0"));

        connect1();
        QCOMPARE(status(QStringLiteral("CONNECT")), QStringLiteral("2"));
        QVERIFY(readLines(trFile(QStringLiteral("CONNECT.LOG"))).isEmpty());
        QCOMPARE(queueFiles().size(), 2); // nothing was sent

        // Two rounds show that a [fail-always] line is still in force after its first use.
        for (int i = 0; i < 2; ++i) {
            run(esp(), {home("STDUNQ.ESP"), "-p", "KPPBC TPK", "DOKRKSP", snrf});
            QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("12 ditolak"));
        }
        // connect = 2 was used up by the first attempt, so the message still waiting goes out now
        // and logs its two lines.
        connect1();
        QCOMPARE(status(QStringLiteral("CONNECT")), QStringLiteral("0"));
        QCOMPARE(readLines(trFile(QStringLiteral("CONNECT.LOG"))).size(), 2);
    }

    void cancelRefusesWhatIsNotQueued()
    {
        const QString snrf = queueRksp1(QStringLiteral("DOKRKSP_rksp.FLT"));
        run(esp(), {home("STDUNQ.ESP"), "-p", "KPPBC TPK", "DOKRKSP", "99999999"});
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("201"));
        // An empty reference leaves the message name last on the command line.
        run(esp(), {home("STDUNQ.ESP"), "-p", "EDIGATEWAY", "BERMAN"});
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("201"));
        // The reference exists, but it was queued as DOKRKSP through kind 1 and is asked for here
        // as DOKMANIF through kind 2. 203 tells this apart from an unknown reference.
        run(trenvik(), {home("ext/STDUNQ.EXT"), "KPPBC TPK", "DOKMANIF", snrf});
        QCOMPARE(status(QStringLiteral("STDUNQ")), QStringLiteral("203"));
        // None of the three refused cancels may take the message out of the queue.
        QCOMPARE(queueFiles().size(), 2);
    }

    void malformedFlatFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        const QByteArray rksp = readBytes(QFINDTESTDATA("data/DOKRKSP_rksp.FLT"));
        QByteArray shortLine = rksp;
        // Dropping the last digit makes this one record a character too short and leaves the rest
        // of the file as it was.
        shortLine.replace("HREP0201AANAAMTNE00123450", "HREP0201AANAAMTNE0012345");
        QByteArray unknown = rksp;
        unknown.replace("HREP0701AAEAEQMTR0725", "HREP0901AAEAEQMTR0725");
        QByteArray bareLf = rksp;
        bareLf.replace("HREP0201LAOLM MTR00015050\r\n", "HREP0201LAOLM MTR00015050\n");

        QTest::newRow("missing") << QByteArray() << "DOKRKSP" << "110";
        QTest::newRow("no envelope") << rksp.mid(rksp.indexOf("HREP0101")) << "DOKRKSP" << "111";
        QTest::newRow("other message") << readBytes(QFINDTESTDATA("data/DOKMANIF_in.FLT")) << "DOKRKSP" << "112";
        QTest::newRow("unknown record") << unknown << "DOKRKSP" << "113";
        QTest::newRow("short record") << shortLine << "DOKRKSP" << "114";
        QTest::newRow("line without CR") << bareLf << "DOKRKSP" << "115";
        QTest::newRow("no CR LF at the end") << rksp.chopped(2) << "DOKRKSP" << "115";
        QTest::newRow("two documents") << rksp + rksp << "DOKRKSP" << "116";
        QTest::newRow("bay plan record cut") << readBytes(QFINDTESTDATA("data/BAPLIE.FLT")).replace("22G15 ", "22G1") << "BAPLIE2B" << "114";
        // The content is a good fixture here, so the message name alone brings the refusal.
        QTest::newRow("unknown message") << rksp << "DOKTRDN" << "102";
    }

    void malformedFlatFileIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // With empty content no file is written, and since init() gave this row a new folder, none
        // is left from another row.
        if (!content.isEmpty()) {
            QFile f(trFile(QStringLiteral("ipdata/FLAT.FLT")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QCOMPARE(run(esp(), {home("STDQ.ESP"), "-p", "ipdata\\FLAT.FLT", "DOKUMEN", message}), 1);
        QCOMPARE(status(QStringLiteral("STDQ")), expected);
        // readLines() gives an empty list for a missing file too, so existence is checked on its
        // own: a refusal leaves a log without lines.
        QVERIFY(QFileInfo::exists(trFile(QStringLiteral("STDQ.LOG"))));
        QVERIFY(readLines(trFile(QStringLiteral("STDQ.LOG"))).isEmpty());
        QVERIFY(queueFiles().isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestTranslator)
#include "test_translator.moc"
