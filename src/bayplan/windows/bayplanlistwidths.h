#pragma once

class QTreeView;

// Gives each column of a bay plan list (BayplanList::columns) the width of
// its heading or of the longest value its field can hold, whichever is
// wider: the agenda number (10 digits), the dates, the terminal operator
// (5), the ship's name (17), the agent (3), the SNRF and the status word.
void SetBayplanListWidths(QTreeView* list, bool withSnrf, bool checkable);
