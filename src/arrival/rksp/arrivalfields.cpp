#include "arrival/rksp/arrivalfields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "shell/windowregistry.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/mdlreferences.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "common/data/recordset.h"
#include "common/text/vbformat.h"

namespace {
QString text(const QWidget* window, const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (const auto* box = window->findChild<QLineEdit*>(n))
        return box->text();
    if (const auto* label = window->findChild<QLabel*>(n))
        return label->text();
    if (const auto* combo = window->findChild<QComboBox*>(n))
        return combo->currentText();
    return QString();
}

void setText(QWidget* window, const char* name, const QString& value)
{
    if (auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name)))
        box->setText(value);
}

struct Shown
{
    const char* box;
    const char* column;
};
}

void ReadArrivalForm(const QWidget* window, ArrivalForm& f)
{
    const struct
    {
        QString* field;
        const char* box;
    } read[] = {
        {&f.noaju, "txtNoaju"},       {&f.kdkpbc, "txtKdkpbc"},     {&f.lblDesKPBC, "lblDesKPBC"},
        {&f.kode, "txtKode"},         {&f.shipText, "cboNmkapal"},  {&f.regkapal, "txtRegkapal"},
        {&f.grt, "txtGrt"},           {&f.loa, "txtLOA"},           {&f.haluan, "txtHaluan"},
        {&f.buritan, "txtBuritan"},   {&f.nmnahkoda, "txtNmnahkoda"}, {&f.flagvoy, "txtFlagvoy"},
        {&f.lblCountry, "lblCountry"}, {&f.informer, "txtInformer"}, {&f.cariereg, "txtcariereg"},
        {&f.flag, "txt_flag"},        {&f.pelasal, "txtPelasal"},   {&f.pelakhir, "txtPelakhir"},
        {&f.pelbkr, "txtPelbkr"},     {&f.pelnext, "txtPelnext"},
    };
    for (const auto& r : read)
        *r.field = text(window, r.box);
    if (const auto* picker = window->findChild<DateBox*>(QStringLiteral("dtpTgaju")))
        f.tgaju = picker->date();
}

void ShowArrivalDocument(QWidget* window, const Recordset& rs)
{
    static const Shown shown[] = {
        {"txtNoaju", "noaju"},       {"txtKdkpbc", "kdkpbc"},     {"txtKode", "kdagen"},
        {"txtPelasal", "pelasal"},   {"txtPelakhir", "pelakhir"}, {"txtPelbkr", "pelbkr"},
        {"txtPelnext", "pelnext"},
    };
    for (const Shown& s : shown)
        setText(window, s.box, rs.text(QString::fromLatin1(s.column)));
}

void ShowArrivalCarrier(QWidget* window, const Recordset& rs)
{
    // The informer's name is kept in the master's column.
    static const Shown texts[] = {
        {"txtRegkapal", "regkapal"}, {"txtcariereg", "regkapal"}, {"txtFlagvoy", "flagvoy"},
        {"txt_flag", "flagvoy"},     {"txtNmnahkoda", "nmnahkoda"}, {"txtInformer", "nmnahkoda"},
    };
    for (const Shown& s : texts)
        setText(window, s.box, rs.text(QString::fromLatin1(s.column)));
    static const Shown numbers[] = {
        {"txtGrt", "grtkapal"}, {"txtLOA", "loakapal"}, {"txtHaluan", "haluan"}, {"txtBuritan", "buritan"}};
    for (const Shown& s : numbers)
        setText(window, s.box, CStr(rs.value(QString::fromLatin1(s.column))));
}

void DescribeArrivalCodes(QWidget* window, const std::function<QString(const QString&, const QString&)>& describe)
{
    static const struct
    {
        const char* label;
        const char* kind;
        const char* box;
    } described[] = {
        {"lblDesKPBC", "Partner", "txtKdkpbc"},
        {"lblCountry", "Country", "txtFlagvoy"},
        {"lblflg", "Country", "txt_flag"},
        {"lblPelakhir", "Port", "txtPelakhir"},
    };
    for (const auto& d : described)
        if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(d.label)))
            label->setText(describe(QString::fromLatin1(d.kind), text(window, d.box)));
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

void OpenCarrierList(QLineEdit* box)
{
    try {
        ShowReferenceList(box, nullptr, QStringLiteral("tblkapal"), QStringLiteral("regkapal"), QStringLiteral("nmkapal"));
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

std::optional<QString> ChooseFromList(const QString& noaju, const QString& listName, const QString& kind, const QString& agent,
                       const char* listFlag)
{
    if (noaju.trimmed().isEmpty())
        return std::nullopt;
    QWidget* list = WindowRegistry::instance().load(listName);
    if (!list)
        return std::nullopt;
    if (listFlag)
        list->setProperty(listFlag, true);
    QString chosen;
    if (!QMetaObject::invokeMethod(list, "GetMyCar", Q_RETURN_ARG(QString, chosen), Q_ARG(QString, kind),
                                   Q_ARG(QString, agent)))
        return std::nullopt;
    return chosen;
}
