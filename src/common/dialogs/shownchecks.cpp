/*
 * Puts message boxes behind checks that otherwise only report. Each wrapper hands an empty Notices
 * list to the overload that takes one, shows what was left in it and returns the result unchanged,
 * so a window only has to branch on the answer. The Refuse functions answer the other way round:
 * true means the action must stop. Those for a document being entered elsewhere end in
 * RefuseHandOverWhileTyping, which raises that window and shows the message.
 */
#include "common/dialogs/shownchecks.h"

#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/openwindow.h"
#include "common/dialogs/shownotice.h"
#include "common/text/datetimehelpers.h"

#include <QCloseEvent>
#include <QWidget>

#include <algorithm>

bool CheckDiskSpace(const QString& folder, const QString& file)
{
    const std::optional<Notice> refusal = DiskSpaceRefusal(folder, file);
    if (!refusal)
        return true;
    ShowNotice(*refusal);
    return false;
}

bool ValidateTimeText(QString& text)
{
    Notices notices;
    // The second argument selects the overload that fills the list; without it this function would
    // call itself without end.
    const bool ok = ValidateTimeText(text, notices);
    ShowNotices(notices);
    return ok;
}

bool ValidateDateBox(QString& text)
{
    Notices notices;
    const bool ok = ValidateDateBox(text, notices);
    ShowNotices(notices);
    return ok;
}

QString GetLookupValue(const QString& kind, const QString& code)
{
    Notices notices;
    const QString value = GetLookupValue(kind, code, notices);
    ShowNotices(notices);
    return value;
}

namespace {
// Reads a flag and shows what its reading left.
template <typename Read>
auto shown(Read read)
{
    Notices notices;
    // The read has to run before ShowNotices, since it is what fills the list.
    auto value = read(notices);
    ShowNotices(notices);
    return value;
}
}  // namespace

bool GatewayClientFlag()
{
    return shown([](Notices& n) { return GatewayClientFlag(n); });
}

QString TransportModeFlag()
{
    return shown([](Notices& n) { return TransportModeFlag(n); });
}

QString TranslatorKindFlag(bool* defaulted)
{
    return shown([defaulted](Notices& n) { return TranslatorKindFlag(n, defaulted); });
}

QString ConnectionKindFlag()
{
    return shown([](Notices& n) { return ConnectionKindFlag(n); });
}

bool RefuseSelectionWhileEditing(bool editing)
{
    if (editing)
        ShowNotice(SelectionWhileEditingNotice());
    return editing;
}

bool RefuseWhileEditing(bool editing)
{
    if (editing)
        ShowNotice(SaveOrCancelFirstNotice());
    return editing;
}

bool RefuseWhileEnteredElsewhere(const QString& family, const QString& key)
{
    QObject* editing = DocumentWatch::editingWindow(family, key);
    // The null test is made on the object itself, so an editing object that is no widget still
    // refuses; only the raising is left out.
    return RefuseHandOverWhileTyping(qobject_cast<QWidget*>(editing), editing != nullptr);
}

bool RefuseWhileEnteredElsewhere(const QString& family, const QStringList& keys)
{
    // any_of stops at the first refusal, so several open documents give one message; an empty list
    // refuses nothing.
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&family](const QString& key) { return RefuseWhileEnteredElsewhere(family, key); });
}

bool RefuseHandOverWhileTyping(QWidget* window, bool holdsInput)
{
    if (!holdsInput)
        return false;
    // The window whose input is kept comes forward first, so that the
    // message stands over what it protects.
    if (window)
        ShowAndActivate(window);
    ShowNotice(SaveOrCancelFirstNotice());
    return true;
}

bool RefuseCloseWithTypedInput(QCloseEvent* event, bool holdsInput)
{
    if (!holdsInput)
        return false;
    if (ShowMBox(QStringLiteral("Data belum disimpan.\r\nTutup tanpa menyimpan ?"), MBoxStyle::System,
                 MBoxButtons::YaTidak, MBoxIcon::Question, QStringLiteral("Konfirmasi"), MBoxDefault::Tidak)
        != MBoxAnswer::Ya) {
        // Any answer but Ya comes here; ignoring the event is what keeps the window open.
        event->ignore();
        return true;
    }
    return false;
}
