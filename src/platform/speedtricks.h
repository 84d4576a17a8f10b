#pragma once

// The speed tricks: the few places where the program reaches under a
// library it uses, to make long work quicker. Each lives here in
// src/platform under a name that says what it does, leaves the output what
// it is without it (the tests compare the two), and is turned off by an
// environment variable of its own, set to anything but empty or "0": on a
// machine where a trick misbehaves, and to measure what it gains.
//
//   KAV_NO_FAST_PAGE_COMPRESSION  FastPageCompression (fastpagecompression.h):
//       the program's own zlib deflateInit_ gives the pages of a PDF zlib's
//       fastest level instead of its default one. The PDF's bytes differ
//       (a little larger), its pages and text do not.
//   KAV_NO_WORK_IN_PARTS          RunInParts and PartsFor (inparts.h): the
//       pages of a long PDF are formed in parts on threads at once and
//       joined in order, and the growing texts of a long report are broken
//       into lines in parts at once before its lay-out. Off, the work is done in one piece on the calling thread.
enum class SpeedTrick { FastPageCompression, WorkInParts };

namespace SpeedTricks {
// The environment variable that turns the trick off.
const char* switchOf(SpeedTrick trick);
// Whether the trick is in use: its variable is unset, empty or "0". Read
// each time it is asked, at the start of a piece of work, so that a test
// turns a trick off and on again.
bool isOn(SpeedTrick trick);
}
