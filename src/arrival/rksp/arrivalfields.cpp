/*
 * Moves data between the boxes shared by two entry windows and the ArrivalForm, the bound column
 * sets and the ship master. Small tables pair each box with its field, column or code kind, and a
 * loop works through them. Binding comes first: the sets it fills are later asked which columns
 * were edited and which stored values were shown, so that a save or delete can compare them with
 * the database. The remaining functions fill the ship choices and open the lists for picking a
 * carrier or a document.
 */
#include "arrival/rksp/arrivalfields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "shell/documentbrowselist.h"
#include "shell/windowregistry.h"
#include "common/dialogs/boundboxes.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/mdlreferences.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/data/recordset.h"
#include "common/text/vbformat.h"

void ReadArrivalForm(const ArrivalBoxes& b, ArrivalForm& f)
{
    // Each row pairs a target inside f with its source box, so a new shared text field needs one
    // more row here. The edited and shown members are left alone; ReadBoundEdits fills those.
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

// The same column may be bound in both sea and air, for example regkapal to the ship's register
// box and to cariereg. They must therefore be separate sets, and a caller reads edits from the
// visible panel only. None of the three pointers may be null.
void BindArrivalBoxes(const ArrivalBoxes& b, BoundBoxes* common, BoundBoxes* sea, BoundBoxes* air)
{
    const struct
    {
        BoundBoxes* set;
        QLineEdit* box;
        const char* column;
    } texts[] = {
        {common, b.kdkpbc, "kdkpbc"},    {common, b.kode, "kdagen"},       {common, b.pelasal, "pelasal"},
        {common, b.pelakhir, "pelakhir"}, {common, b.pelbkr, "pelbkr"},     {common, b.pelnext, "pelnext"},
        {sea, b.regkapal, "regkapal"},    {sea, b.nmnahkoda, "nmnahkoda"}, {sea, b.flagvoy, "flagvoy"},
        {air, b.cariereg, "regkapal"},    {air, b.informer, "nmnahkoda"},  {air, b.flag, "flagvoy"},
    };
    for (const auto& t : texts)
        t.set->bind(t.box, QString::fromLatin1(t.column));
    sea->bind(b.ship, QStringLiteral("nmkapal"));
    const struct
    {
        QLineEdit* box;
        const char* column;
    } numbers[] = {{b.grt, "grtkapal"}, {b.loa, "loakapal"}, {b.haluan, "haluan"}, {b.buritan, "buritan"}};
    // Numeric columns get their own formatter, which turns the stored value into box text through
    // CStr.
    for (const auto& n : numbers)
        sea->bind(n.box, QString::fromLatin1(n.column), [](const QVariant& v) { return CStr(v); });
}

void ReadBoundEdits(std::initializer_list<const BoundBoxes*> sets, ArrivalForm& f)
{
    for (const BoundBoxes* set : sets) {
        // A null set is allowed: frmRKSP passes one when the mode shows neither panel.
        if (!set)
            continue;
        for (const QString& column : set->columns())
            if (set->edited(column))
                f.edited << column;
        // Stored values of all bound columns go in, not just the edited ones. If the clerk changes
        // only the LOA box, edited gains "loakapal" while shown gains the whole set. For a column
        // found in two sets the later set wins.
        f.shown.insert(set->stored());
    }
}

QVariantMap ShownHeader(std::initializer_list<const BoundBoxes*> sets, const Recordset& rows)
{
    QVariantMap shown;
    // A set without a stored row adds nothing, so its columns are left out of the comparison
    // instead of being compared as empty.
    for (const BoundBoxes* set : sets)
        if (set->hasStored())
            shown.insert(set->stored());
    // These two are not bound by BindArrivalBoxes, so they are taken from the current row, which
    // must still be the document being shown.
    for (const QString column : {QStringLiteral("noaju"), QStringLiteral("tgaju")})
        shown.insert(column, rows.value(column));
    return shown;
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
    // describe is called for blank codes too, so it must cope with empty text; its result replaces
    // the old label either way.
    for (const auto& d : described)
        d.label->setText(describe(QString::fromLatin1(d.kind), d.box->text()));
}

// A null agent and an empty one differ: null drops the filter and lists every ship, while an empty
// or blank text keeps it and matches only ships whose agent code is blank.
QStringList ShipChoices(const QString& agent, bool byName)
{
    QString sql = QStringLiteral("SELECT regkapal, nmkapal FROM tblKapal");
    QVariantList binds;
    // The agent's ships whatever blanks another installation stored around
    // the agent code, on the ship's side or the document's.
    if (!agent.isNull()) {
        sql += QStringLiteral(" WHERE trim(kdagen) = ? COLLATE NOCASE");
        binds << agent.trimmed();
    }
    // Without byName no order is requested, so callers must not rely on the sequence of the items.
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
        // The key is the register and column 1 the name. The lambda copies the box pointers, so
        // the boxes must still exist when a choice is made.
        ShowReferenceList(nameBox, nullptr, QStringLiteral("tblkapal"), QStringLiteral("regkapal"),
                          QStringLiteral("nmkapal"), {}, [=](const ReferenceChoice& choice) {
                              SetPickedText(registerBox, choice.key);
                              SetPickedText(nameBox, choice.column(1).trimmed());
                              if (flagBox) {
                                  // A carrier no longer stored (deleted while the list
                                  // was open) has no flag: the previous carrier's
                                  // flag does not stay beside it.
                                  const CarrierRow row = CarrierByRegister(choice.key, choice.column(1));
                                  SetPickedText(flagBox, row.found ? row.flag : QString());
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
    // Blanks alone count as no agenda number, and the list window is then not even loaded.
    if (noaju.trimmed().isEmpty())
        return std::nullopt;
    // Gives null when the loaded window is not a browse list, which is reported as nullopt rather
    // than as an empty choice.
    DocumentBrowseList* list = DocumentBrowseList::of(WindowRegistry::instance().load(listName));
    if (!list)
        return std::nullopt;
    // Set before GetMyCar, so the list already knows its opener is waiting when it starts.
    if (keepsOpenerDisabled)
        list->setOpenedByEntry(true);
    return list->GetMyCar(kind, agent);
}
