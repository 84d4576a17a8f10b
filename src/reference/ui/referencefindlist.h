#pragma once
#include <QString>

#include <optional>

#include "shell/entryform.h"

// The navigation toolbar's find list of the reference windows it drives
// (see EntryKind): the customs offices by code and name, an EDIFACT table
// by the code (cut to five characters) and description columns it was
// opened with, the parties by a name cut to 40 characters and the address.
// A window of another kind keeps the plain find list.
class ReferenceFindList : public virtual EntryForm
{
public:
    std::optional<QString> findLine() const override;
    // Finds the row of the chosen line by its code (a party by the cut name,
    // whatever its letter case) and shows it.
    void showFindChoice(const QString& line) override;
};
