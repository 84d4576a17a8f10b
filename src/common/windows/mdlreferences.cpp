#include "common/windows/mdlreferences.h"
#include "common/dialogs/boundboxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmlistview.h"
#include "common/data/referencelookup.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
QString fieldText(const QSqlRecord& r, const char* name)
{
    const QVariant v = r.value(QString::fromLatin1(name));
    return v.isNull() ? QString() : v.toString();
}

// Moves the focus from the box to the next field, as one Tab keystroke to
// the control that has the focus in the box's window. The application's focus
// widget is no guide here: right after the list closes it may still be a
// control of the closed list, or none while the windows change activation.
void sendTab(QWidget* from)
{
    QWidget* target = nullptr;
    if (from)
        target = from->window()->focusWidget();
    if (!target)
        target = from ? from : QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
}
}

void ReferenceLookup(QWidget* activeControl, QWidget* window)
{
    if (!activeControl || !window || QApplication::topLevelWidgets().size() < 2)
        return;
    const auto* boxes = dynamic_cast<const ReferenceBoxes*>(window);
    ReferenceBox target;
    switch (boxes ? boxes->ReferenceFor(activeControl, &target) : ReferenceKind::Unlisted) {
    case ReferenceKind::OwnLookup:
        return;
    case ReferenceKind::Unlisted:
        MsgBox(QStringLiteral("Tidak ada tabel bantuan"), MsgBoxFlag::OKOnly, MsgTitle());
        return;
    case ReferenceKind::Listed:
        break;
    }
    QLineEdit* box = target.box;
    // A locked box takes no choice: F1 there does nothing.
    if (!box || box->isReadOnly() || !box->isEnabled())
        return;
    ReferenceWriteBack writeBack;
    if (auto* own = dynamic_cast<ReferenceChoiceTarget*>(window))
        writeBack = [own, box](const ReferenceChoice& choice) { return own->TakeReferenceChoice(box, choice); };
    const ReferenceTable table = ReferenceTableOf(target.list);
    ShowReferenceList(box, target.label, table.table, table.keyColumn, table.descColumn, target.binds, writeBack);
}

std::optional<ReferenceChoice> ShowReferenceList(QLineEdit* textBox, QLabel* label, const QString& table,
                                                 const QString& keyColumn, const QString& descColumn,
                                                 const QVariantList& binds, const ReferenceWriteBack& writeBack)
{
    const QString boxName = textBox ? textBox->objectName().toUpper() : QString();
    const ReferenceListQuery query = BuildReferenceListQuery(boxName, table, keyColumn, descColumn, binds);

    frmListView list(textBox ? textBox->window() : nullptr);
    list.FillListView(query.sql, query.columns, query.binds, query.order);
    list.setCurrentRow(0);
    DialogSeam::runModal(&list, [&list] { list.exec(); });

    // The key goes back as stored: a code kept with blanks (another
    // installation's, a download's) names its own row only so; trimmed it
    // would name no row, or another one.
    ReferenceChoice choice;
    choice.key = list.Keynya;
    if (choice.key.isEmpty())
        return std::nullopt;
    for (int c = 0; c < query.columns.size(); ++c)
        choice.columns << list.currentText(c);

    if (!writeBack || !writeBack(choice)) {
        SetPickedText(textBox, choice.key);
        if (label)
            label->setText(choice.column(1).toUpper());
    } else {
        MarkBoxEdited(textBox);
    }
    sendTab(textBox);
    return choice;
}

CarrierRow CarrierByRegister(const QString& regkapal, const QString& nmkapal)
{
    CarrierRow row;
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("select * from tblkapal where regkapal = ?"));
    q.addBindValue(regkapal);
    bool named = false;
    if (q.exec())
        while (q.next()) {
            const QSqlRecord r = q.record();
            // Two agents can hold one register: the row of the name chosen
            // beside it comes before the others.
            const bool isNamed = !nmkapal.isNull() && fieldText(r, "nmkapal").trimmed() == nmkapal.trimmed();
            if (named && !isNamed)
                continue;
            named = named || isNamed;
            row.found = true;
            row.kdagen = fieldText(r, "kdagen");
            row.owner = fieldText(r, "pemilikkapal");
            row.flag = fieldText(r, "flag");
        }
    return row;
}

void GetDescription(const QString& table, const QString& keyColumn, const QString& descColumn, QLineEdit* textBox,
                    QLabel* label)
{
    if (!textBox)
        return;
    bool found = false;
    const QString description = ReferenceDescription(table, keyColumn, descColumn, textBox->text(), &found);
    if (!found) {
        // Only a code the clerk typed is emptied: a stored one (another
        // installation's, a download's) stays as stored, for the check to
        // name it.
        if (BoxEdited(textBox))
            textBox->clear();
        if (label)
            label->clear();
        return;
    }
    if (label)
        label->setText(description);
}
