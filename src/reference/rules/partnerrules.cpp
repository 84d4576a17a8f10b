/*
 * Tells whether a partner entry may be stored and who may change the partners, without writing
 * anything itself. check looks at the entry alone, officeHeld asks tblPartner through RefSql, and
 * mayAddOrDelete leaves the comparison to ReferenceNames.
 */
#include "reference/rules/partnerrules.h"

#include "reference/rules/referencenames.h"
#include "reference/rules/refsql.h"

int PartnerRules::check(const QString& kdkpbc, const QString& nmlokal, const QString& edinumber,
                        const QString& keterangan, QString* message)
{
    const QString* values[] = {&kdkpbc, &nmlokal, &edinumber, &keterangan};
    static const char* const messages[] = {"Kode partner tidak boleh kosong.", "Nama lokal tidak boleh kosong.",
                                           "EDI Number tidak boleh kosong.", "Keterangan tidak boleh kosong."};
    // The two arrays run in parallel: index i picks the value, its message and the result. With
    // the second and fourth values empty, 1 is returned.
    for (int i = 0; i < 4; ++i) {
        if (values[i]->isEmpty()) {
            if (message)
                *message = QString::fromUtf8(messages[i]);
            return i;
        }
    }
    return -1;
}

bool PartnerRules::mayAddOrDelete(const QString& installationCode, const QString& userAgent)
{
    // Either code stored with blanks around it, or in other letters, is the
    // same code.
    return ReferenceNames::isInstallationAgent(userAgent, installationCode);
}

bool PartnerRules::officeHeld(const QString& kdkpbc, qint64 exceptRow)
{
    // exceptRow keeps a partner being edited from clashing with its own row.
    return RefSql::exists(QStringLiteral("SELECT 1 FROM tblPartner WHERE trim(kdkpbc) = trim(?) COLLATE NOCASE AND rowid <> ?"),
                          {kdkpbc, exceptRow});
}

QString PartnerRules::officeHeldText()
{
    return QStringLiteral("Kode partner sudah ada.");
}
