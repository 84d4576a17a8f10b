#pragma once
#include <QString>

// The car of the row last chosen in an arrival browse list ("&Lihat",
// "&Cetak "); each browse list empties it when it loads. The prints that a
// list starts read it to find the chosen document by its stored number.
extern QString strMyCar;
