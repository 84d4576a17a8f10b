#include "testhome.h"

#include "manifest/detail/manifestdocuments.h"
#include "manifest/detail/manifestpos.h"
#include "manifest/detail/manifestsplit.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestsave.h"
#include "manifest/split/manifestsplitimport.h"
#include "platform/kaverror.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

// Every library call that writes a manifest's rows and decides for itself
// whether the manifest takes the change: a manifest whose message is on its
// way ("02", "03", "04") or whose file waits at the gateway keeps every row,
// and the same call on a manifest that takes it writes.
namespace {
const QString kCar = QStringLiteral("04030012345620240301000001");
const QDate kDay(2024, 3, 20);

ManifestTables in() { return ManifestTables::of(ManifestDirection::Inward); }
ManifestPosKey pos() { return {kCar, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()}; }

// A complete inward manifest with a BC 1.1 number, its pos 0001 of group
// 01I (B/L "BL-X") and one customs document under it, and its pos 0002
// split into one part, 0002/01.
void addManifest(TestHome& home, const QString& status)
{
    home.exec(QStringLiteral("INSERT INTO tblInManHeader (car, status, kdkpbc, kdmoang, nmangk, lengkap, nobc11, kodeagen, g01i) "
                             "VALUES (?, ?, '040300', '1', 'KM SATU', -1, '000321', 'AG1', -1)"),
              {kCar, status});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, npecah) "
                             "VALUES (?, '01I', '0001', '', '', 'BL-X', '01/03/2024', 0)"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, npecah) "
                             "VALUES (?, '01I', '0002', '', '', 'BL-Y', '01/03/2024', 1), "
                             "(?, '01I', '0002', '01', '', '', '01/03/2024', 0)"),
              {kCar, kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, dokkpbc) "
                             "VALUES (?, '01I', '0001', '', '', '1', '000001', '01/03/2024', '040300')"),
              {kCar});
}

// Every row of the manifest's tables, as text.
QStringList snapshot(TestHome& home)
{
    QStringList out;
    for (const QString& table : {in().tblHeader, in().tblDetil, in().tblhs, in().tblContainer, in().tblDokumen}) {
        QSqlQuery q(home.db());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << table + u':' + cells.join(u'|');
        }
    }
    return out;
}

ManifestDocument storedDocument(TestHome& home)
{
    return {QStringLiteral("1"), QStringLiteral("000001"), QStringLiteral("01/03/2024"), QStringLiteral("040300"),
            home.scalar(QStringLiteral("SELECT id FROM tblInManDokumen")).toLongLong()};
}

ManifestDocument typedDocument() { return {QStringLiteral("2"), QStringLiteral("000009"), QStringLiteral("02/03/2024"), QStringLiteral("040300"), 0}; }

// A split file of one pos record of group 01I.
QString splitFile(TestHome& home)
{
    QString line(170, u' ');
    for (const auto& [col, text] : QList<std::pair<int, QString>>{
             {1, QStringLiteral("DTL01")}, {6, QStringLiteral("01I")}, {9, QStringLiteral("0001")}, {90, QStringLiteral("BL-NEW")},
             {110, QStringLiteral("20240228")}, {120, QStringLiteral("1")}, {156, QStringLiteral("00001")},
             {161, QStringLiteral("00000001")}, {169, QStringLiteral("CT")}})
        line.replace(col - 1, text.size(), text);
    const QString path = home.file(QStringLiteral("split.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write((line + QStringLiteral("\r\n")).toLatin1());
    return path;
}

// Runs the writer; true when it reports the change made, false when it
// reports a refusal.
using Writer = std::function<bool(TestHome&)>;

bool documentCall(const std::function<bool()>& call)
{
    try {
        return call();
    } catch (const KavError& e) {
        if (e.number() != ManifestDocuments::kErrRefused)
            throw;
        return false;
    }
}

const QMap<QString, Writer>& writers()
{
    static const QMap<QString, Writer> w{
        {QStringLiteral("document added"),
         [](TestHome&) {
             return documentCall([] {
                 ManifestDocuments::add(in(), pos(), QStringLiteral("BL-X"), typedDocument());
                 return true;
             });
         }},
        {QStringLiteral("document changed"),
         [](TestHome& home) {
             return documentCall([&] {
                 return ManifestDocuments::change(in(), pos(), QStringLiteral("BL-X"), {}, storedDocument(home),
                                                  typedDocument())
                        == BoundRowResult::Written;
             });
         }},
        {QStringLiteral("document deleted"),
         [](TestHome& home) { return documentCall([&] { return ManifestDocuments::remove(in(), pos(), QStringLiteral("BL-X"), {}, storedDocument(home)) == BoundRowResult::Written; }); }},
        {QStringLiteral("pos split"),
         [](TestHome&) { return ManifestSplit::split(in(), pos(), 2) == ManifestSplit::Outcome::Done; }},
        {QStringLiteral("pos split from a file"),
         [](TestHome& home) {
             const auto r = ManifestSplitImport::SplitPosFromFile(
                 {kCar, QStringLiteral("01I"), QStringLiteral("0001"), QStringLiteral("BL-X"), 0}, splitFile(home));
             return r.outcome == ManifestSplitImport::Outcome::Done;
         }},
        {QStringLiteral("header saved"),
         [](TestHome&) {
             ManifestSave::HeaderInput h;
             h.kdkpbc = QStringLiteral("040300");
             h.idpguna = QStringLiteral("0-NPWP (15 digit)");
             h.npwppguna = QStringLiteral("012345678901234");
             h.namapguna = QStringLiteral("PT AGEN SATU");
             h.kodeagen = QStringLiteral("AG1");
             h.kdmoang = QStringLiteral("1 - Vessel");
             h.nmangk = QStringLiteral("KM BARU");
             h.date = QStringLiteral("16/03/2024");
             h.time = QStringLiteral("0830");
             return ManifestSave::updateHeader(ManifestMode::of(ManifestEntryMode::Inward), kCar, h, kDay).saved();
         }},
        {QStringLiteral("pos changed"),
         [](TestHome&) {
             ManifestPos::SaveRequest r;
             r.key = pos();
             r.columns = {{QStringLiteral("nmshipper"), QStringLiteral("PT LAIN")}};
             r.user = QStringLiteral("AG1");
             r.today = kDay;
             return ManifestPos::SavePos(r).isEmpty();
         }},
        {QStringLiteral("split part changed"),
         [](TestHome&) {
             ManifestPos::SaveRequest r;
             r.key = {kCar, QStringLiteral("01I"), QStringLiteral("0002"), QStringLiteral("01"), QString()};
             r.columns = {{QStringLiteral("nobl"), QStringLiteral("BL-Y1")}};
             r.user = QStringLiteral("AG1");
             r.today = kDay;
             return ManifestPos::SavePos(r).isEmpty();
         }},
        {QStringLiteral("pos deleted"),
         [](TestHome&) { return ManifestPos::DelPos(in(), pos()) == ManifestPos::DeleteResult::Deleted; }},
    };
    return w;
}
}

class TestManifestWriters : public QObject
{
    Q_OBJECT
private slots:
    void rowsKeptWhileTheMessageIsOnItsWay_data();
    void rowsKeptWhileTheMessageIsOnItsWay();
    void documentsOfAPosNumberedWithBlanks();
    void manifestNumberStoredWithBlanks_data();
    void manifestNumberStoredWithBlanks();
};

void TestManifestWriters::rowsKeptWhileTheMessageIsOnItsWay_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("atGateway");
    QTest::addColumn<bool>("written");
    // The status at which each writer takes the change: being prepared, or
    // registered by customs for the splits and their parts.
    const QList<std::pair<QString, QString>> takes{
        {QStringLiteral("document added"), QStringLiteral("01")},   {QStringLiteral("document changed"), QStringLiteral("01")},
        {QStringLiteral("document deleted"), QStringLiteral("00")}, {QStringLiteral("pos split"), QStringLiteral("21")},
        {QStringLiteral("pos split from a file"), QStringLiteral("21")}, {QStringLiteral("header saved"), QStringLiteral("00")},
        {QStringLiteral("pos changed"), QStringLiteral("01")},      {QStringLiteral("pos deleted"), QStringLiteral("01")},
        {QStringLiteral("split part changed"), QStringLiteral("21")},
    };
    for (const auto& [writer, status] : takes) {
        const QByteArray name = writer.toUtf8();
        QTest::newRow(name + ", takes it") << writer << status << false << true;
        QTest::newRow(name + ", at the gateway") << writer << status << true << false;
        for (const char* onItsWay : {"02", "03", "04"})
            if (writer != QLatin1String("split part changed") || QLatin1String(onItsWay) != QLatin1String("04"))
                QTest::newRow(name + ", status " + onItsWay) << writer << QString::fromLatin1(onItsWay) << false << false;
    }
    // A part of a split pos is amended again once its message is completed,
    // as the toolbar's "Ubah" allows.
    QTest::newRow("split part changed, completed") << QStringLiteral("split part changed") << QStringLiteral("04") << false
                                                   << true;
}

void TestManifestWriters::rowsKeptWhileTheMessageIsOnItsWay()
{
    QFETCH(QString, writer);
    QFETCH(QString, status);
    QFETCH(bool, atGateway);
    QFETCH(bool, written);
    TestHome home;
    addManifest(home, status);
    ManifestChange::setWaitingAtGateway([atGateway](const QString& car, bool inward) { return atGateway && inward && car == kCar; });
    const auto unregister = qScopeGuard([] { ManifestChange::setWaitingAtGateway({}); });
    const QStringList before = snapshot(home);

    QCOMPARE(writers().value(writer)(home), written);
    if (written)
        QVERIFY(snapshot(home) != before);
    else
        QCOMPARE(snapshot(home), before);
}

// A pos whose number an older database stored with a blank around it, with
// a document stored under its number as stored and one the documents window
// stored under the number without the blank: the window, given the pos as
// the entry window hands it (trimmed), lists both and changes and deletes
// the one chosen.
void TestManifestWriters::documentsOfAPosNumberedWithBlanks()
{
    TestHome home;
    addManifest(home, QStringLiteral("00"));
    home.exec(QStringLiteral("INSERT INTO tblInManDetil (car, kdgrup, nopos, subpos, subsubpos, nobl, tgbl, npecah) "
                             "VALUES (?, '01I', '0003 ', '', '', 'BL-Z', '01/03/2024', 0)"),
              {kCar});
    home.exec(QStringLiteral("INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, dokkpbc) "
                             "VALUES (?, '01I', '0003 ', '', '', '1', '000031', '01/03/2024', '040300'), "
                             "(?, '01I', '0003', '', '', '1', '000032', '01/03/2024', '040300')"),
              {kCar, kCar});
    const ManifestPosKey shown{kCar, QStringLiteral("01I"), QStringLiteral("0003"), QString(), QString()};
    const QVariant row = home.scalar(QStringLiteral("SELECT id FROM tblInManDetil WHERE nopos = '0003 '"));
    const QList<ManifestDocument> listed = ManifestDocuments::list(in(), shown);
    QStringList numbers;
    for (const ManifestDocument& d : listed)
        numbers << d.dokno;
    QCOMPARE(numbers, (QStringList{"000031", "000032"}));

    ManifestDocument changed = listed.at(0);
    changed.doktg = QStringLiteral("02/03/2024");
    QCOMPARE(ManifestDocuments::change(in(), shown, QStringLiteral("BL-Z"), row, listed.at(0), changed),
             BoundRowResult::Written);
    QCOMPARE(ManifestDocuments::remove(in(), shown, QStringLiteral("BL-Z"), {}, listed.at(1)), BoundRowResult::Written);
    QCOMPARE(home.scalar(QStringLiteral("SELECT group_concat(nopos || '/' || dokno || '/' || doktg) FROM tblInManDokumen "
                                        "WHERE dokno LIKE '00003%'"))
                 .toString(),
             QStringLiteral("0003 /000031/02/03/2024"));
}

// A manifest whose CAR another installation stored with blanks around it,
// its rows under the same CAR, changed through the CAR as stored: while its
// message is queued the pos keeps its rows; while READY the change takes it
// back to EDIT, so that no message goes out of rows never checked.
void TestManifestWriters::manifestNumberStoredWithBlanks_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("after");
    QTest::newRow("queued") << "02" << false << "02|-1";
    QTest::newRow("ready") << "01" << true << "00|0";
}

void TestManifestWriters::manifestNumberStoredWithBlanks()
{
    QFETCH(QString, status);
    QFETCH(bool, written);
    QFETCH(QString, after);
    TestHome home;
    addManifest(home, status);
    const QString stored = kCar + QStringLiteral("  ");
    for (const QString& table : {in().tblHeader, in().tblDetil, in().tblDokumen})
        home.exec(QStringLiteral("UPDATE %1 SET car = ?").arg(table), {stored});
    const QStringList before = snapshot(home);
    ManifestPos::SaveRequest r;
    r.key = {stored, QStringLiteral("01I"), QStringLiteral("0001"), QString(), QString()};
    r.columns = {{QStringLiteral("nmshipper"), QStringLiteral("PT LAIN")}};
    r.user = QStringLiteral("AG1");
    r.today = kDay;
    QCOMPARE(ManifestPos::SavePos(r).isEmpty(), written);
    if (!written)
        QCOMPARE(snapshot(home), before);
    QCOMPARE(home.scalar(QStringLiteral("SELECT status || '|' || lengkap FROM tblInManHeader WHERE car = ?"), {stored}).toString(),
             after);
}

QTEST_GUILESS_MAIN(TestManifestWriters)
#include "test_manifest_writers.moc"
