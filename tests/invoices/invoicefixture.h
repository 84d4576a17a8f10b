/*
 * Stores invoices for the tests through a TestHome: addNota writes a header, addLine a line, and
 * the text of NoNota is the link between the two. addThree builds the common set from both.
 * setUser touches no invoice; it changes the settings and logs the agent in.
 */
#pragma once
#include "testhome.h"

#include <QString>
#include <QVariant>

// Invoices as the move from an older installation leaves them.
namespace InvoiceFixture {

// Tests fill this by position, number, agent and date first, so a field put in between shifts
// their values.
struct Nota
{
    QString noNota;
    QString agent;
    QString date;  // ISO
    QString ship = QStringLiteral("KM SINAR");
    QString shipCode = QStringLiteral("K001");
    QString valuta = QStringLiteral("IDR");
    QVariant jaminan = 500.0;
    QVariant jumlah = 1234567.5;
    // Stored as given, not calculated: the default is 1234567.5 less 500. A test that changes one
    // amount must set the others itself.
    QVariant piutang = 1234067.5;
};

// The values bind by position and must keep the order of the columns. The agent's name is made
// from its code: AG1 becomes PT AG1.
inline void addNota(TestHome& home, const Nota& n)
{
    home.exec(QStringLiteral(
                  "INSERT INTO tblHeaderInv (NoNota, TJNota, KodeAgen, NamaAgen, NamaKapal, KodeKapal, valuta, MasaKunj1, "
                  "MasaKunj2, UangJaminan, JumPerhitungan, Piutang, TotUangLabuh, NoACC, NPWP, AlamatAgen, NoUper, "
                  "NamaPejabat, NIPPPejabat, PKPP2_JumPajak, PPN2_JumPajak, PPN_JumPajak, BeaForm) "
                  "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              {n.noNota, n.date, n.agent, QStringLiteral("PT ") + n.agent, n.ship, n.shipCode, n.valuta,
               QStringLiteral("2026-03-01"), QStringLiteral("2026-03-04"), n.jaminan, n.jumlah, n.piutang, 1000.0,
               QStringLiteral("ACC-1"), QStringLiteral("01.234.567.8-901.000"), QStringLiteral("JL LAUT 5"),
               QStringLiteral("UP-77"), QStringLiteral("BUDI"), QStringLiteral("123456"), 200.0, 20.0, 0.0, 5000.0});
}

inline void addLine(TestHome& home, const QString& noNota, int nr)
{
    home.exec(QStringLiteral("INSERT INTO tblDetilInv (NoNota, NoUrut, UPelayanan, JumUang) VALUES (?,?,?,?)"),
              {noNota, nr, QStringLiteral("LABUH"), 100.0 * nr});
}

// Three invoices of two agents, each with two lines.
inline void addThree(TestHome& home)
{
    // N-002 goes in before N-001 with the same date, so a list sorted by number differs from the
    // order of storing.
    addNota(home, {QStringLiteral("N-002"), QStringLiteral("AG1"), QStringLiteral("2026-03-05")});
    addNota(home, {QStringLiteral("N-001"), QStringLiteral("AG1"), QStringLiteral("2026-03-05"), QStringLiteral("KM BAHARI"),
                   QStringLiteral("BX99")});
    addNota(home, {QStringLiteral("N-003"), QStringLiteral("AG2"), QStringLiteral("2026-01-10")});
    for (const char* n : {"N-001", "N-002", "N-003"}) {
        addLine(home, QString::fromLatin1(n), 1);
        addLine(home, QString::fromLatin1(n), 2);
    }
}

inline void setUser(TestHome& home, const QString& agent, const QString& installation = QStringLiteral("AG9"))
{
    home.addSettingsRow(installation);
    // Without a WHERE this sets every settings row, so the row has to be there first.
    home.exec(QStringLiteral("UPDATE tblSetting SET nmuser = ?"), {agent});
    LogInAs(agent);
}

}  // namespace InvoiceFixture
