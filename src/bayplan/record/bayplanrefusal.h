#pragma once
#include "platform/kaverror.h"

// A write the store refuses for a reason the clerk can put right (a number
// or a cell already held): its description says why and what to do, and the
// window shows it as a plain information box, not as an error.
class BayplanRefusal : public KavError
{
public:
    explicit BayplanRefusal(const QString& text) : KavError(3022, text, QStringLiteral("Bayplan")) {}
};
