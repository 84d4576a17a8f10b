#pragma once
#include "common/data/notice.h"

#include <QString>

#include <functional>

// The one road of the windows that send or cancel the document their list
// shows as current: the question naming it ("<what> no/tgl aju :
// <number>/<date><intent>", "Anda yakin ?", "Tidak" by default), then, on
// "Ya", `work` under the run guard named `run`, what it told, and `refill`
// (the list read again; a read that fails is told). Nothing runs on "Tidak",
// nor while another run holds the guard. The window reads the number, date
// and whatever else the work needs from the row before it asks: the list may
// be read again while the question is open, and its rows move.
void AskAndRunOnDocument(const QString& what, const QString& noaju, const QString& tgaju, const QString& intent,
                         const QString& run, const std::function<Notices()>& work, const std::function<void()>& refill);
