#include "arrival/rksp/arrivalfields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "shell/documentbrowselist.h"
#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/mdlreferences.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/data/recordset.h"
#include "common/text/vbformat.h"

void ReadArrivalForm(const ArrivalBoxes& b, ArrivalForm& f)
{
    const struct
    {
        QString* field;
        const QLineEdit* box;
    } read[] = {
        {&f.noaju, b.noaju},         {&f.kdkpbc, b.kdkpbc},       {&f.kode, b.kode},
        {&f.regkapal, b.regkapal},   {&f.grt, b.grt},             {&f.loa, b.loa},
        {&f.haluan, b.haluan},       {&f.buritan, b.buritan},     {&f.nmnahkoda, b.nmnahkoda},
        {&f.flagvoy, b.flagvoy},     {&f.informer, b.informer},   {&f.cariereg, b.cariereg},
        {&f.flag, b.flag},           {&f.pelasal, b.pelasal},     {&f.pelakhir, b.pelakhir},
        {&f.pelbkr, b.pelbkr},       {&f.pelnext, b.pelnext},
    };
    for (const auto& r : read)
        *r.field = r.box->text();
    f.lblDesKPBC = b.lblDesKPBC->text();
    f.lblCountry = b.lblCountry->text();
    f.shipText = b.ship->currentText();
    f.tgaju = b.tgaju->date();
}

void ShowArrivalDocument(const ArrivalBoxes& b, const Recordset& rs)
{
    const struct
    {
        QLineEdit* box;
        const char* column;
    } shown[] = {
        {b.noaju, "noaju"},       {b.kdkpbc, "kdkpbc"},     {b.kode, "kdagen"},       {b.pelasal, "pelasal"},
        {b.pelakhir, "pelakhir"}, {b.pelbkr, "pelbkr"},     {b.pelnext, "pelnext"},
    };
    for (const auto& s : shown)
        s.box->setText(rs.text(QString::fromLatin1(s.column)));
}

void ShowArrivalCarrier(const ArrivalBoxes& b, const Recordset& rs)
{
    struct Shown
    {
        QLineEdit* box;
        const char* column;
    };
    // The informer's name is kept in the master's column.
    const Shown texts[] = {
        {b.regkapal, "regkapal"}, {b.cariereg, "regkapal"},   {b.flagvoy, "flagvoy"},
        {b.flag, "flagvoy"},      {b.nmnahkoda, "nmnahkoda"}, {b.informer, "nmnahkoda"},
    };
    for (const Shown& s : texts)
        s.box->setText(rs.text(QString::fromLatin1(s.column)));
    const Shown numbers[] = {{b.grt, "grtkapal"}, {b.loa, "loakapal"}, {b.haluan, "haluan"}, {b.buritan, "buritan"}};
    for (const Shown& s : numbers)
        s.box->setText(CStr(rs.value(QString::fromLatin1(s.column))));
}

void DescribeArrivalCodes(const ArrivalBoxes& b, const std::function<QString(const QString&, const QString&)>& describe)
{
    const struct
    {
        QLabel* label;
        const char* kind;
        const QLineEdit* box;
    } described[] = {
        {b.lblDesKPBC, "Partner", b.kdkpbc},
        {b.lblCountry, "Country", b.flagvoy},
        {b.lblflg, "Country", b.flag},
        {b.lblPelakhir, "Port", b.pelakhir},
    };
    for (const auto& d : described)
        d.label->setText(describe(QString::fromLatin1(d.kind), d.box->text()));
}

QStringList ShipChoices(const QString& agent, bool byName)
{
    QString sql = QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal");
    QVariantList binds;
    if (!agent.isNull()) {
        sql += QStringLiteral(" WHERE kdagen = ?");
        binds << agent;
    }
    if (byName)
        sql += QStringLiteral(" ORDER BY nmkapal");
    QSqlQuery q = Database::exec(sql, binds);
    QStringList items;
    while (q.next())
        items << ShipChoiceText(q.value(0).toString(), q.value(1).toString());
    return items;
}

void OpenCarrierList(QLineEdit* nameBox, QLineEdit* registerBox, QLineEdit* flagBox)
{
    try {
        ShowReferenceList(nameBox, nullptr, QStringLiteral("tblkapal"), QStringLiteral("regkapal"),
                          QStringLiteral("nmkapal"), {}, [=](const ReferenceChoice& choice) {
                              SetPickedText(registerBox, choice.key);
                              SetPickedText(nameBox, choice.column(1).trimmed());
                              if (flagBox) {
                                  const CarrierRow row = CarrierByRegister(choice.key);
                                  if (row.found)
                                      SetPickedText(flagBox, row.flag);
                              }
                              return true;
                          });
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

std::optional<QString> ChooseFromList(const QString& noaju, const QString& listName, const QString& kind, const QString& agent,
                       bool keepsOpenerDisabled)
{
    if (noaju.trimmed().isEmpty())
        return std::nullopt;
    DocumentBrowseList* list = DocumentBrowseList::of(WindowRegistry::instance().load(listName));
    if (!list)
        return std::nullopt;
    if (keepsOpenerDisabled)
        list->setOpenedByEntry(true);
    return list->GetMyCar(kind, agent);
}
