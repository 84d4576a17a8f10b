#pragma once
#include <QString>

// The arguments the program's boxes take, as plain values: what a record, a
// queue or a check needs to describe a box (Notice) without showing one.

// Values of the platform message box (as the callers' MsgBox uses them).
namespace MsgBoxFlag {
enum : int {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512,
};
}
// The button Enter answers a question of the system's own box with, named
// where the question is asked: "Tidak" for a question that deletes,
// overwrites, moves, sends or queues, so one Enter too many never confirms it.
namespace MBoxDefault {
enum : int { First = 0, Ya = 0, Tidak = 1, Batal = 2 };
}
// The arguments of the system's own box: its colour style, its button set
// and its picture; and its answer, the index of the button released.
namespace MBoxStyle {
enum : int { System = 7, Yellow = 8 };  // System: the style every box of the program uses
}
namespace MBoxButtons {
enum : int {
    OK = 0, Agree = 1, OKNoWay = 2, OKCancel = 3, YaTidak = 4, YaTidakBatal = 5, ExitNoWay = 6,
    ExitNoWayCancel = 7, SaveDontSave = 8, LoadDontLoad = 9, PrintDontPrint = 10, EnterLeave = 11,
    EnterLeaveCancel = 12, AgreeDontAgree = 13,
};
}
namespace MBoxIcon {
enum : int { Question = 1, Information = 2, NoEntry = 3, Warning = 4, Computer = 5, People = 6, Printer = 7, Skull = 8, WasteBin = 9 };
}
namespace MBoxAnswer {
enum : int { First = 0, OK = 0, Ya = 0, Second = 1, Tidak = 1, Third = 2, Batal = 2 };
}
namespace MsgBoxResult {
enum : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// The application title shown when a box has none.
inline QString AppTitle() { return QStringLiteral("Sodravemi"); }
// The title of the platform message boxes: ".: Zezaz Kavrindolo 4.0.7".
inline QString MsgTitle() { return QStringLiteral(".: Zezaz Kavrindolo 4.0.7"); }
