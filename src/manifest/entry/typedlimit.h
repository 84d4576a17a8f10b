#pragma once
#include <QLineEdit>

#include "common/dialogs/fieldrules.h"

// Limits what is typed or pasted into a box to `limit` characters while a
// value that code writes (a code chosen from a list, a stored row) stays
// whole: a box's own maxLength would cut a longer key into another one.
inline void LimitTypingOnly(QLineEdit* box, int limit)
{
    box->setMaxLength(32767);
    SetTypedMaximum(box, limit);
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit](const QString& t) {
        if (t.size() > limit)
            box->setText(t.left(limit));
    });
}
