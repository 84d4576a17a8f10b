#pragma once
#include <QString>

// The check digit of a container number (ISO 6346: owner code and category
// letter, six serial digits, check digit). True when the last character of
// the text is the right check digit. Never fails: a text that cannot be
// tested gives false.
bool IsContainerNumberValid(const QString& number);
