#pragma once

// Qt's PDF writer (the printer's too, which spools PDF) compresses every
// page's text with zlib at zlib's default level, and offers no setting for
// it. The text of a report page is long and repetitive: the fastest level
// shrinks it nearly as well in a third of the time, and on a long report
// that time is a quarter of the print. While a FastPageCompression lives,
// a compression started on this thread at the default level runs at the
// fastest one; every other compression, and every other thread, keeps its
// own level. KAV_NO_FAST_PAGE_COMPRESSION turns it off (speedtricks.h):
// the scope then changes nothing.
//
// It works by the program defining zlib's deflateInit_ itself (see the
// .cpp), which the dynamic loader gives Qt's calls before zlib's own.
// Where that does not hold, the level stays the default and only the time
// differs: isActive() tells which (the tests check it).
class FastPageCompression
{
public:
    FastPageCompression();
    ~FastPageCompression();
    FastPageCompression(const FastPageCompression&) = delete;
    FastPageCompression& operator=(const FastPageCompression&) = delete;

    // True when zlib's deflateInit_ in this process is the program's own.
    static bool isActive();

private:
    bool m_fast;
};
