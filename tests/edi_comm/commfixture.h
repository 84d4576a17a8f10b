#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "testhome.h"

// The stand-in translator installed into a test's program folder, and the
// documents the exchange tests send through it.
namespace CommFixture {

// The RKSP of the queue fixture DOKRKSP_rksp.FLT.
inline const QString kCar = QStringLiteral("04030012345620240115000123");
inline const QString kPartner = QStringLiteral("KPPBC TPK");

inline QString translatorFolder(const TestHome& home)
{
    return home.file(QStringLiteral("TRENVIK"));
}

inline QString translatorFile(const TestHome& home, const QString& name)
{
    return QDir(translatorFolder(home)).filePath(name);
}

// Installs the stand-in (esp, Trenvik, scripts, command files) into the program folder.
inline bool install(const TestHome& home)
{
    QProcess p;
    p.start(QStringLiteral(TRENVIK_PATH), {QStringLiteral("--install"), home.path()});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline void writeAuthorities(const TestHome& home, const QByteArray& text)
{
    writeFile(translatorFile(home, QStringLiteral("authorities.ini")), text);
}

inline void setKind(TestHome& home, const QString& mark)
{
    home.exec(QStringLiteral("UPDATE tblconfigurasi SET mark = ? WHERE code = '004'"), {mark});
}

// Translator kind 1 over a leased line.
inline void leasedLineKindOne(TestHome& home)
{
    home.addSettingsRow();
    home.exec(QStringLiteral("UPDATE tblSetting SET jnnetwork = 'Leased Line'"));
    setKind(home, QStringLiteral("1"));
}

inline void addPartner(TestHome& home)
{
    home.exec(QStringLiteral("INSERT INTO tblPartner (kdkpbc, nmlokal, edinumber) VALUES ('040300', ?, 'IDJKTBC001')"),
              {kPartner});
}

// A header and its arrival row; the arrival number is the agenda number.
inline void addDocument(TestHome& home, const QString& car, const QString& status, const QString& snrf = QString(),
                        const QString& kddok = QStringLiteral("781"))
{
    const QString noaju = car.right(6);
    const QString date = car.mid(12, 4) + u'-' + car.mid(16, 2) + u'-' + car.mid(18, 2);
    home.exec(QStringLiteral("INSERT INTO tblHeaderPKK (car, noaju, tgaju, kddok, status, snrf, kdkpbc, nmkapal, kdagen) "
                             "VALUES (?, ?, ?, ?, ?, ?, '040300', 'KM CONTOH', 'AG1')"),
              {car, noaju, date, kddok, status, snrf.isNull() ? QVariant(QString()) : QVariant(snrf)});
    home.exec(QStringLiteral("INSERT INTO tblDetilPKK (car, nodatang, tgdatang) VALUES (?, ?, ?)"), {car, noaju, date});
}

// Queues the fixture flat file through the stand-in as the system does and
// returns the reference it gave.
inline QString queueFixture(const TestHome& home, int kind)
{
    const QString folder = translatorFolder(home);
    const QString flat = kind == 1 ? QStringLiteral("ipdata/DOKRKSP.FLT") : QStringLiteral("DOKRKSP.FLT");
    const QString target = QDir(folder).filePath(flat);
    QFile::remove(target);
    if (!QFile::copy(QFINDTESTDATA("data/DOKRKSP_rksp.FLT"), target))
        return QString();
    QProcess p;
    p.setWorkingDirectory(folder);
    if (kind == 1) {
        p.start(QDir(folder).filePath(QStringLiteral("esp")),
                {home.file(QStringLiteral("STDQ.ESP")), QStringLiteral("-p"), QStringLiteral("ipdata/DOKRKSP.FLT"),
                 QStringLiteral("DOKUMEN RKSP/JKSP"), QStringLiteral("DOKRKSP")});
    } else {
        p.start(QDir(folder).filePath(QStringLiteral("Trenvik")),
                {home.file(QStringLiteral("ext/STDQ.EXT")), target, kPartner, QStringLiteral("DOKUMEN RKSP"),
                 QStringLiteral("DOKRKSP")});
    }
    if (!p.waitForFinished(20000))
        return QString();
    QFile log(QDir(folder).filePath(QStringLiteral("STDQ.LOG")));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    const QString line = QString::fromLatin1(log.readLine()).trimmed();
    return kind == 1 ? line.section(u' ', 2, 2) : line.section(u';', 1, 1);
}

// An RKSP queued through translator kind 1 (over a leased line) or kind 2
// (to the customs office's partner): its header and arrival row stored
// under the reference the stand-in gave, which is returned (empty when the
// stand-in failed).
inline QString queuedRksp(TestHome& home, int kind)
{
    if (kind == 1)
        leasedLineKindOne(home);
    else
        addPartner(home);
    const QString snrf = queueFixture(home, kind);
    if (!snrf.isEmpty())
        addDocument(home, kCar, QStringLiteral("02"), snrf);
    return snrf;
}
}
