#pragma once
#include "common/data/notice.h"

// Shows what a record, a queue or a check left for the user, through the
// dialog seam, in order: each notice as the box it names.
void ShowNotice(const Notice& notice);
void ShowNotices(const Notices& notices);
// Asks the question of an MBox notice (its button set and the button Enter
// answers with); returns the index of the button released (MBoxAnswer).
int AskNotice(const Notice& question);
