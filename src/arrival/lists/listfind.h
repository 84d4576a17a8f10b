#pragma once
#include <QString>
#include <functional>

// The find of the arrival lists: the first row, from a given one on, whose
// search text holds the text sought, without regard to case.
class ListFind
{
public:
    // The index of the first row in [from, count) whose search text holds
    // the needle; -1 when none does (or the needle is empty).
    static int search(int count, const std::function<QString(int)>& searchText, int from, const QString& needle);
};
