#include "common/windows/mdlreferences.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include "common/dialogs/dialogseam.h"
#include "common/windows/frmlistview.h"
#include "common/dialogs/openwindow.h"
#include "common/data/referencelookup.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
template <typename T>
T* childOf(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

void setBox(QWidget* window, const QString& name, const QString& text)
{
    if (auto* box = childOf<QLineEdit>(window, name))
        box->setText(text);
}

// The flag, agent and owner of a ship or aircraft by its register number.
QList<QSqlRecord> shipRows(const QString& regkapal)
{
    QList<QSqlRecord> rows;
    QSqlQuery q(Database::main());
    q.prepare(QStringLiteral("select * from tblkapal where regkapal = ?"));
    q.addBindValue(regkapal);
    if (q.exec())
        while (q.next())
            rows << q.record();
    return rows;
}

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
    ReferenceTarget target;
    switch (ReferenceForControl(activeControl->objectName(), &target)) {
    case ReferenceKind::OwnLookup:
        return;
    case ReferenceKind::Unlisted:
        MsgBox(QStringLiteral("Tidak ada tabel bantuan"), MsgBoxFlag::OKOnly, MsgTitle());
        return;
    case ReferenceKind::Listed:
        break;
    }
    QVariantList binds;
    if (target.bindsAgent) {
        const auto* agent = childOf<QLineEdit>(window, QStringLiteral("txtKodeAgen"));
        binds << (agent ? agent->text().trimmed() : QString());
    }
    ShowReferenceList(childOf<QLineEdit>(window, target.textBox), childOf<QLabel>(window, target.label), target.table,
                      target.keyColumn, target.descColumn, binds);
}

void ShowReferenceList(QLineEdit* textBox, QLabel* label, const QString& table, const QString& keyColumn,
                       const QString& descColumn, const QVariantList& binds)
{
    const QString boxName = textBox ? textBox->objectName().toUpper() : QString();
    QCoreApplication::processEvents();
    const ReferenceListQuery query = BuildReferenceListQuery(boxName, table, keyColumn, descColumn, binds);

    frmListView list(textBox ? textBox->window() : nullptr);
    list.FillListView(query.sql, query.columns, query.binds);
    list.setCurrentRow(0);
    DialogSeam::runModal(&list, [&list] { list.exec(); });

    const QString key = list.Keynya.trimmed();
    if (key.isEmpty())
        return;
    auto column = [&list](int c) { return list.currentText(c); };

    if (boxName == QStringLiteral("TXTNMANGK")) {
        QWidget* manifest = FindOpenWindow(QStringLiteral("frmManifest"));
        setBox(manifest, QStringLiteral("txtNmAngk"), key);
        if (auto* flagName = childOf<QLabel>(manifest, QStringLiteral("lblVoyFlag")))
            flagName->setText(column(1).trimmed());
        setBox(manifest, QStringLiteral("txtVoyFlag"), column(2).trimmed());
        if (manifest)
            manifest->setProperty("NoRegis", column(3).trimmed());
    } else if (boxName == QStringLiteral("TXT_HS") || boxName == QStringLiteral("TXT_HS_0")) {
        QWidget* hs = FindOpenWindow(QStringLiteral("frmman_hs_cld"));
        setBox(hs, QStringLiteral("txt_hs_0"), key);
        setBox(hs, QStringLiteral("txt_hs_m"), column(1).trimmed());
    } else if (boxName == QStringLiteral("TXTNMPESAWAT")) {
        QWidget* aircraft = FindOpenWindow(QStringLiteral("frmPesawat"));
        setBox(aircraft, QStringLiteral("txtRegPesawat"), key);
        setBox(aircraft, QStringLiteral("txtNmPesawat"), column(1).trimmed());
        for (const QSqlRecord& r : shipRows(key)) {
            setBox(aircraft, QStringLiteral("txtKdAgen"), fieldText(r, "kdagen"));
            setBox(aircraft, QStringLiteral("txtHanPesawat"), fieldText(r, "pemilikkapal"));
            setBox(aircraft, QStringLiteral("txtFlag"), fieldText(r, "flag"));
        }
    } else if (boxName == QStringLiteral("TXTCARIER")) {
        QWidget* jksp = FindOpenWindow(QStringLiteral("frmJKSP"));
        setBox(jksp, QStringLiteral("txtcariereg"), key);
        setBox(jksp, QStringLiteral("txtcarier"), column(1).trimmed());
        for (const QSqlRecord& r : shipRows(key))
            setBox(jksp, QStringLiteral("txt_flag"), fieldText(r, "flag"));
    } else if (boxName == QStringLiteral("TXTKAPALMABUR")) {
        QWidget* rksp = FindOpenWindow(QStringLiteral("frmRKSP"));
        setBox(rksp, QStringLiteral("txtcariereg"), key);
        setBox(rksp, QStringLiteral("txtkapalmabur"), column(1).trimmed());
    } else {
        if (textBox)
            textBox->setText(key);
        if (label)
            label->setText(column(1).toUpper());
    }
    sendTab(textBox);
}

void GetDescription(const QString& table, const QString& keyColumn, const QString& descColumn, QLineEdit* textBox,
                    QLabel* label)
{
    if (!textBox)
        return;
    bool found = false;
    const QString description = ReferenceDescription(table, keyColumn, descColumn, textBox->text(), &found);
    if (!found) {
        textBox->clear();
        if (label)
            label->clear();
        return;
    }
    if (label)
        label->setText(description);
}
