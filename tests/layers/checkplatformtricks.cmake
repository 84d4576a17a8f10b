cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
# Fails when a source room outside src/platform reaches under a library the
# way only the speed tricks may (src/platform/speedtricks.h lists them):
# SQLite's own C interface (sqlite3_..., <sqlite3.h>), the C library's
# allocator tuning (mallopt, malloc_trim, <malloc.h>), or a zlib entry the
# program defines itself (deflateInit_). Everything else reads the database
# through Qt SQL and leaves the allocator and zlib as they are.
#
# Threads of the program's own making and symbols looked up at run time
# (std::async, std::thread, QThread::create, QtConcurrent, moveToThread,
# dlsym, dlopen) stand only in the tricks themselves: a file of src/platform
# whose header speedtricks.h names. An object handed to another thread, or
# a library's function found by its name, is then always behind a switch.
#   cmake -DSRC=<source tree>/src -P checkplatformtricks.cmake

set(KAV_TRICK_PATTERN "sqlite3_|<sqlite3\\.h>|mallopt|malloc_trim|<malloc\\.h>|deflateInit_")
set(KAV_THREAD_PATTERN "std::async|std::j?thread[^_a-zA-Z]|QThread::create|QtConcurrent|moveToThread|dlsym|dlopen")

# The headers of the listed tricks: "(name.h)" in speedtricks.h.
set(listed "")
if(EXISTS "${SRC}/platform/speedtricks.h")
  file(STRINGS "${SRC}/platform/speedtricks.h" named REGEX "\\([a-z0-9_]+\\.h\\)")
  foreach(line ${named})
    string(REGEX MATCHALL "\\([a-z0-9_]+\\.h\\)" headers "${line}")
    foreach(h ${headers})
      string(REGEX REPLACE "^\\(([a-z0-9_]+)\\.h\\)$" "\\1" h "${h}")
      list(APPEND listed "${h}")
    endforeach()
  endforeach()
endif()

set(found "")
function(kav_flag f pattern why)
  file(STRINGS "${SRC}/${f}" lines REGEX "${pattern}")
  foreach(line ${lines})
    string(REGEX MATCH "${pattern}" what "${line}")
    string(STRIP "${line}" line)
    string(REPLACE ";" "," line "${line}")  # a list item of its own
    list(APPEND found "${f}: ${what} (${line}): ${why}")
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(f ${files})
  if(f MATCHES "^platform/")
    get_filename_component(base "${f}" NAME_WE)
    if(NOT base IN_LIST listed)
      kav_flag("${f}" "${KAV_THREAD_PATTERN}" "only a trick speedtricks.h lists starts a thread or looks a symbol up")
    endif()
    continue()
  endif()
  kav_flag("${f}" "${KAV_TRICK_PATTERN}" "only src/platform reaches under a library")
  kav_flag("${f}" "${KAV_THREAD_PATTERN}" "only a trick speedtricks.h lists starts a thread or looks a symbol up")
endforeach()

foreach(v ${found})
  message(STATUS "${v}")
endforeach()
if(found)
  message(FATAL_ERROR "A speed trick's interface is used outside the tricks of src/platform (above).")
endif()
message(STATUS "platform tricks: SQLite's interface, the allocator's tuning, zlib's entries, threads and symbol "
               "look-ups only in src/platform's tricks")
