#include "ppkb/record/ppkbdelete.h"

#include <QSqlQuery>

#include "platform/database.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbnumbering.h"

namespace {
QString trimmedText(const QSqlQuery& q, int i)
{
    return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed();
}
}  // namespace

PpkbDelete::Result PpkbDelete::DeletePPKB(const QString& noaju)
{
    Result r;
    Transaction t;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status, regkapal, noeksppkb FROM tblHeaderPPKB WHERE noaju = ?"),
                                 {noaju});
    if (!q.next()) {
        r.refusal = QStringLiteral("Tidak ada dokumen siap dihapus.");
        return r;
    }
    const QString word = PpkbCodes::GetStatusPPKB(q.value(0).isNull() ? QString() : q.value(0).toString());
    const QString regkapal = trimmedText(q, 1);
    const QString predecessor = trimmedText(q, 2);
    q.finish();
    if (word != QLatin1String("EDIT") && word != QLatin1String("READY")) {
        r.refusal = QStringLiteral("Dokumen ini tidak dapat dihapus.");
        return r;
    }

    Database::exec(QStringLiteral("DELETE FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    // Every cargo row of the PPKB goes with its header row.
    Database::exec(QStringLiteral("DELETE FROM tblDetilPPKB WHERE noaju = ?"), {noaju});
    if (predecessor.isEmpty()) {
        PpkbNumbering::SetStatusKapal(regkapal, QStringLiteral("00"));
    } else {
        QSqlQuery p = Database::exec(QStringLiteral("SELECT allop, noeksppkb FROM tblHeaderPPKB WHERE noppkb = ?"),
                                     {predecessor});
        if (p.next()) {
            const QString allop = p.value(0).isNull() ? QString() : p.value(0).toString();
            const QString before = trimmedText(p, 1);
            p.finish();
            // The header rows of the predecessor's port number.
            Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = 0 WHERE noppkb = ?"), {predecessor});
            PpkbNumbering::SetStatusKapal(regkapal, allop);
            if (!before.isEmpty())
                // The header rows of the port number before it.
                Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET followup = -1 WHERE noppkb = ?"), {before});
        }
    }
    t.commit();
    r.deleted = true;
    return r;
}
