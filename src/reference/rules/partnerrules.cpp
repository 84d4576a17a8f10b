#include "reference/rules/partnerrules.h"

int PartnerRules::check(const QString& kdkpbc, const QString& nmlokal, const QString& edinumber,
                        const QString& keterangan, QString* message)
{
    const QString* values[] = {&kdkpbc, &nmlokal, &edinumber, &keterangan};
    static const char* const messages[] = {"Kode partner tidak boleh kosong.", "Nama lokal tidak boleh kosong.",
                                           "EDI Number tidak boleh kosong.", "Keterangan tidak boleh kosong."};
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
    return installationCode == userAgent;
}
