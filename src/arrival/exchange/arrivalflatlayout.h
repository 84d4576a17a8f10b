#pragma once

#include <initializer_list>

// The records of the arrival-document flat file, each declared once: where
// every field stands (columns counted from 1) and how long the record is.
// The writer places each field at its column through FlatRecordLine, which
// refuses a field that does not start where it is declared; the reader takes
// the same columns and accepts a record only at its declared length. So the
// two cannot drift apart.

struct FlatColumn
{
    int from;   // first column, counted from 1
    int width;
    constexpr int to() const { return from + width - 1; }
    constexpr int end() const { return from + width; }  // the column after it
};

namespace ArrivalFlatLayout {

inline constexpr FlatColumn kTag{1, 8};

// ENV00101, translator form (the RKSP and JKSP messages).
namespace EnvTranslator {
inline constexpr FlatColumn recipient{9, 20};
inline constexpr FlatColumn message{29, 10};   // "DOKRKSP" and three blanks
inline constexpr FlatColumn rkspMark{39, 1};   // "2", the RKSP message only
}  // namespace EnvTranslator

// ENV00101, gateway form (the diskette and gateway variants).
namespace EnvGateway {
inline constexpr FlatColumn sender{9, 20};     // "EDIGATEWAY"
inline constexpr FlatColumn recipient{29, 20};
inline constexpr FlatColumn message{49, 10};   // "VESREP"
}  // namespace EnvGateway

// HREP0101, the document.
namespace Hrep0101 {
inline constexpr FlatColumn car{9, 26};
inline constexpr FlatColumn nine{35, 2};       // "9 "
inline constexpr FlatColumn code{37, 3};       // document code
inline constexpr FlatColumn dateMark{40, 3};   // "242"
inline constexpr FlatColumn date{43, 8};       // tgdok, yyyyMMdd
inline constexpr FlatColumn time{51, 4};       // jamdok, HHmm
inline constexpr FlatColumn closing{55, 3};    // "203"
inline constexpr int length = closing.to();
}  // namespace Hrep0101

// HREP0201, a ship measurement: gross tonnage ("AANAAMTNE") or length ("LAOLM MTR").
namespace Hrep0201 {
inline constexpr FlatColumn qualifier{9, 9};
inline constexpr FlatColumn kind{9, 3};        // "AAN" for the gross tonnage
inline constexpr FlatColumn integer{18, 6};
inline constexpr FlatColumn decimals{24, 2};
inline constexpr int integerDigits = integer.width;
inline constexpr int length = decimals.to();
}  // namespace Hrep0201

// HREP0301, the agent.
namespace Hrep0301 {
inline constexpr FlatColumn qualifier{9, 3};   // "CG "
inline constexpr FlatColumn idagen{12, 16};
inline constexpr FlatColumn nmagen{28, 40};
inline constexpr FlatColumn almagen{68, 50};
inline constexpr FlatColumn nmnahkoda{118, 30};
inline constexpr int length = nmnahkoda.to();
}  // namespace Hrep0301

// HREP0401, the voyage of one arrival row.
namespace Hrep0401 {
inline constexpr FlatColumn qualifier{9, 3};   // "11 " arrival, "12 " departure
inline constexpr FlatColumn nodatang{12, 6};
inline constexpr FlatColumn novoy{18, 7};
inline constexpr FlatColumn moda{25, 2};
inline constexpr FlatColumn kdagen{27, 3};
inline constexpr FlatColumn regkapal{30, 9};
inline constexpr FlatColumn rkspRegkapal{30, 4};  // the RKSP message: register number ...
inline constexpr FlatColumn rkspCallsign{34, 5};  // ... and call sign in the same columns
inline constexpr FlatColumn nmkapal{39, 17};
inline constexpr FlatColumn flagvoy{56, 2};
inline constexpr FlatColumn longNmkapal{39, 35};  // with long names
inline constexpr FlatColumn longFlagvoy{74, 2};
inline constexpr int length = flagvoy.to();
inline constexpr int longLength = longFlagvoy.to();
}  // namespace Hrep0401

// HREP0501, a date of the arrival row ("132", "133" with a time; "253", "182" with four blanks).
namespace Hrep0501 {
inline constexpr FlatColumn qualifier{9, 3};
inline constexpr FlatColumn date{12, 8};
inline constexpr FlatColumn time{20, 4};
inline constexpr FlatColumn closing{24, 3};    // "203"
inline constexpr int length = closing.to();
}  // namespace Hrep0501

// HREP0601, an office or port. The "11" line may carry the berth after the
// code: in the RKSP message the port and berth run together from column 12,
// at most 12 wide; in the diskette form the berth follows from column 18, at
// most 6 wide, of which the loader reads five.
namespace Hrep0601 {
inline constexpr FlatColumn qualifier{9, 3};
inline constexpr FlatColumn code{12, 6};
inline constexpr FlatColumn rkspPortAndBerth{12, 12};
inline constexpr FlatColumn berth{18, 6};
inline constexpr FlatColumn berthRead{18, 5};
inline constexpr int length = code.to();
inline constexpr int longestLength = berth.to();
}  // namespace Hrep0601

// HREP0701, a draft: forward ("AAEAEQMTR") or aft ("AAEAERMTR").
namespace Hrep0701 {
inline constexpr FlatColumn qualifier{9, 9};
inline constexpr FlatColumn side{12, 3};       // "AEQ" forward
inline constexpr FlatColumn integer{18, 2};
inline constexpr FlatColumn decimals{20, 2};
inline constexpr int integerDigits = integer.width;
inline constexpr int length = decimals.to();
}  // namespace Hrep0701

// HREP0801, the description, written as stored from column 12.
namespace Hrep0801 {
inline constexpr FlatColumn qualifier{9, 3};   // "AAI"
inline constexpr int descriptionFrom = 12;
}  // namespace Hrep0801

// Each record's fields follow one another without a gap or an overlap.
constexpr bool Contiguous(std::initializer_list<FlatColumn> columns)
{
    int next = kTag.end();
    for (const FlatColumn& c : columns) {
        if (c.from != next || c.width <= 0)
            return false;
        next = c.end();
    }
    return true;
}
static_assert(Contiguous({EnvTranslator::recipient, EnvTranslator::message, EnvTranslator::rkspMark}));
static_assert(Contiguous({EnvGateway::sender, EnvGateway::recipient, EnvGateway::message}));
static_assert(Contiguous({Hrep0101::car, Hrep0101::nine, Hrep0101::code, Hrep0101::dateMark, Hrep0101::date,
                          Hrep0101::time, Hrep0101::closing}));
static_assert(Contiguous({Hrep0201::qualifier, Hrep0201::integer, Hrep0201::decimals}));
static_assert(Contiguous({Hrep0301::qualifier, Hrep0301::idagen, Hrep0301::nmagen, Hrep0301::almagen,
                          Hrep0301::nmnahkoda}));
static_assert(Contiguous({Hrep0401::qualifier, Hrep0401::nodatang, Hrep0401::novoy, Hrep0401::moda,
                          Hrep0401::kdagen, Hrep0401::regkapal, Hrep0401::nmkapal, Hrep0401::flagvoy}));
static_assert(Contiguous({Hrep0401::qualifier, Hrep0401::nodatang, Hrep0401::novoy, Hrep0401::moda,
                          Hrep0401::kdagen, Hrep0401::rkspRegkapal, Hrep0401::rkspCallsign, Hrep0401::longNmkapal,
                          Hrep0401::longFlagvoy}));
static_assert(Contiguous({Hrep0501::qualifier, Hrep0501::date, Hrep0501::time, Hrep0501::closing}));
static_assert(Contiguous({Hrep0601::qualifier, Hrep0601::code, Hrep0601::berth}));
static_assert(Contiguous({Hrep0601::qualifier, Hrep0601::rkspPortAndBerth}));
static_assert(Contiguous({Hrep0701::qualifier, Hrep0701::integer, Hrep0701::decimals}));
static_assert(Hrep0201::kind.from == Hrep0201::qualifier.from && Hrep0701::side.to() <= Hrep0701::qualifier.to());
static_assert(Hrep0601::berthRead.from == Hrep0601::berth.from && Hrep0801::descriptionFrom == Hrep0801::qualifier.end());

}  // namespace ArrivalFlatLayout
