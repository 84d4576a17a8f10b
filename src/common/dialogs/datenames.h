#pragma once

class QWidget;

// The month and day names of the calendars and date boxes a person sees are
// Indonesian (DateNamesLocale), whatever the rest of the program's locale:
// only these widgets get the Indonesian locale, so numbers keep their
// regional form.

// Gives one calendar or date box the Indonesian names (anything else is left
// as it is).
void UseIndonesianDateNames(QWidget* widget);
// From now on every calendar and date box gets them as it is first shown,
// the calendar that drops down from a date box included.
void InstallIndonesianDateNames();
