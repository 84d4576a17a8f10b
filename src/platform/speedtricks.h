#pragma once

// The speed tricks: the places where the program reaches under a library
// it uses, to make long work quicker, kept where a wait a clerk notices
// misses its goal without them. Each lives here in
// src/platform under a name that says what it does, leaves the output what
// it is without it (the tests compare the two), and is turned off by an
// environment variable of its own, set to anything but empty or "0": on a
// machine where a trick misbehaves, and to measure what it gains.
//
//   KAV_NO_WORK_IN_PARTS          RunInParts and PartsFor (inparts.h): the
//       pages of a long PDF are painted in page ranges on threads at once
//       and joined in order (reports/pdfjoin.h); without it the PDF of
//       1,000 pos takes twice as long, past its goal on the long texts.
//       Off, the pages are painted in one piece on the calling thread.
//   KAV_NO_JOURNAL_IN_MEMORY      SQLite keeps its temporary files in memory
//       (PRAGMA temp_store=MEMORY, set as a connection opens): a
//       communication run takes a savepoint for many of its lines, and
//       each wrote a statement journal to a temporary file of its own.
//       Off, the temporary files go to the disk, SQLite's own way.
enum class SpeedTrick { WorkInParts, JournalInMemory };

namespace SpeedTricks {
// The environment variable that turns the trick off.
const char* switchOf(SpeedTrick trick);
// Whether the trick is in use: its variable is unset, empty or "0". Read
// each time it is asked, at the start of a piece of work, so that a test
// turns a trick off and on again.
bool isOn(SpeedTrick trick);
}
