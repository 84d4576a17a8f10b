# Fails when a source room outside src/platform reaches under a library the
# way only the speed tricks may (src/platform/speedtricks.h lists them):
# SQLite's own C interface (sqlite3_..., <sqlite3.h>), the C library's
# allocator tuning (mallopt, malloc_trim, <malloc.h>), or a zlib entry the
# program defines itself (deflateInit_). Everything else reads the database
# through Qt SQL and leaves the allocator and zlib as they are.
#   cmake -DSRC=<source tree>/src -P checkplatformtricks.cmake

set(KAV_TRICK_PATTERN "sqlite3_|<sqlite3\\.h>|mallopt|malloc_trim|<malloc\\.h>|deflateInit_")

set(found "")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(f ${files})
  if(f MATCHES "^platform/")
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" lines REGEX "${KAV_TRICK_PATTERN}")
  foreach(line ${lines})
    string(REGEX MATCH "${KAV_TRICK_PATTERN}" what "${line}")
    string(STRIP "${line}" line)
    string(REPLACE ";" "," line "${line}")  # a list item of its own
    list(APPEND found "${f}: ${what} (${line})")
  endforeach()
endforeach()

foreach(v ${found})
  message(STATUS "${v}: only src/platform reaches under a library")
endforeach()
if(found)
  message(FATAL_ERROR "A speed trick's interface is used outside src/platform (above).")
endif()
message(STATUS "platform tricks: SQLite's interface, the allocator's tuning and zlib's entries only in src/platform")
