#pragma once

class QObject;

// A window that holds typed input of its own, not yet saved or cancelled
// (a box edited, a row being added or changed): nothing from outside may
// replace its boxes, change its mode, hand it a key or close it, and the
// program's end names it before asking. Every window with typed boxes
// answers here (or as an entry form, see shell/entryform.h).
class TypedInputHolder
{
public:
    virtual ~TypedInputHolder() = default;
    static const TypedInputHolder* of(const QObject* window) { return dynamic_cast<const TypedInputHolder*>(window); }
    virtual bool holdsTypedInput() const = 0;
};
