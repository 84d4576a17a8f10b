#pragma once
#include "testhome.h"

#include "bayplan/record/bayplancargo.h"
#include "bayplan/record/bayplanheader.h"
#include "bayplan/record/bayplanrecord.h"
#include "bayplan/record/bayplantransfer.h"

#include <QFile>

// Reference rows and a complete bay plan header for the bay plan tests.
namespace BayplanFixture {
inline void addReference(TestHome& home)
{
    home.addSettingsRow(QStringLiteral("AG1"));
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = 'AG1'"));
    LogInAs(QStringLiteral("AG1"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblPartner (kdkpbc, edinumber, nmlokal) VALUES ('TO001', 'EDITO001', 'TERMINAL SATU')"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblCountry (kdcountry, nmcountry) VALUES ('ID', 'INDONESIA')"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblPelabuhan (kdport, nmport) VALUES ('IDTPP', 'TANJUNG PRIOK')"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblPelabuhan (kdport, nmport) VALUES ('SGSIN', 'SINGAPORE')"));
    home.exec(QStringLiteral("INSERT OR REPLACE INTO tblShipping (kodeagen, namaagen) VALUES ('AG1', 'AGEN SATU')"));
}

// A bare header for cargo rows to belong to: a cargo row is stored only
// under a bay plan that is stored.
inline void addBareHeader(TestHome& home, const QString& noaju = QStringLiteral("1"),
                          const QString& tgaju = QStringLiteral("d"))
{
    home.exec(QStringLiteral("INSERT INTO tblHeaderBayplanBkr (noaju, tgaju, status) VALUES (?, ?, '00')"),
              {noaju, tgaju});
}

inline BayplanHeader completeHeader(const QString& noaju = QStringLiteral("0000000041"),
                                    const QString& agent = QStringLiteral("AG1"))
{
    BayplanHeader h;
    h.noaju = noaju;
    h.tgaju = QStringLiteral("05-03-2026");
    h.nobc10 = QStringLiteral("000123");
    h.tgbc10 = QStringLiteral("01-03-2026");
    h.kdto = QStringLiteral("TO001");
    h.regkapal = QStringLiteral("R001");
    h.nmkapal = QStringLiteral("KAPAL CONTOH");
    h.novoy = QStringLiteral("V12");
    h.bendera = QStringLiteral("ID");
    h.kdagen = agent;
    h.nmagen = QStringLiteral("AGEN SATU");
    h.pelasal = QStringLiteral("SGSIN");
    h.pelnext = QStringLiteral("IDTPP");
    h.tgtiba = QStringLiteral("06-03-2026");
    h.jamtiba = QStringLiteral("08:30");
    h.tgjalan = QStringLiteral("07-03-2026");
    h.jamjalan = QStringLiteral("17:45");
    return h;
}
// A cargo row of the kind box's text in cell; a test sets what else it needs.
inline BayplanCargoForm cargoRow(const QString& kind = QStringLiteral("Container"),
                                 const QString& cell = QStringLiteral("0010203"))
{
    BayplanCargoForm c;
    c.kind = kind;
    c.cell = cell;
    return c;
}

// A bay plan stored with status, and one cargo row under it (a container in
// cell 0010203 unless given); the header stored is returned.
inline BayplanHeader addPlanWithCargo(const QString& status, const BayplanCargoForm& cargo = cargoRow(),
                                      const BayplanHeader& h = completeHeader(QStringLiteral("0000000001")))
{
    BayplanRecord::Insert(h, status);
    BayplanCargo::InsertFirst(h.noaju, h.tgaju, cargo);
    return h;
}

// A transfer file (BAYPLAN.FLT) at path carrying the stored bay plan, as
// the diskette transfer writes it; false when it cannot be written.
inline bool writeTransferFile(const QString& path, const QString& noaju, const QString& tgaju)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write((BayplanTransfer::DocumentLines(noaju, tgaju).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                          .toLatin1())
                  > 0;
}

// A bare header ("1", "d") and one cargo row under it.
inline void addBareHeaderWithCargo(TestHome& home, const BayplanCargoForm& cargo)
{
    addBareHeader(home);
    BayplanCargo::InsertFirst(QStringLiteral("1"), QStringLiteral("d"), cargo);
}
}  // namespace BayplanFixture
