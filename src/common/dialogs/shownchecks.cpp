#include "common/dialogs/shownchecks.h"

#include "common/data/diskservices.h"
#include "common/data/documentevents.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/dialogs/shownotice.h"
#include "common/text/datetimehelpers.h"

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
