# Fails when a source outside the date modules (common/text and platform)
# reads a date text with QDate::fromString or QDateTime::fromString and
# neither that line nor the one above says in a comment which form it reads
# ("// form: a typed text", "// form: the translator's yyyyMMdd"). A date
# kept in a column or a setting is read by ReadStoredDate, which takes every
# form an installation has stored (an older one's yyyymmdd too); one fixed
# pattern is for a typed text or an outside file's own form, and says so.
#   cmake -DSRC=<source tree>/src -P checkdatereaders.cmake

cmake_policy(VERSION 3.20)

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
list(LENGTH sources files)
if(files EQUAL 0)
  message(FATAL_ERROR "No sources found in ${SRC}")
endif()

set(found "")
set(count 0)
foreach(f ${sources})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  if(rel MATCHES "^(common/text|platform)/")
    continue()
  endif()
  file(READ "${f}" text)
  if(NOT text MATCHES "QDate(Time)?::fromString")
    continue()
  endif()
  # One list element a line: the characters a list gives meaning to are
  # put aside first.
  string(REPLACE "\\" "<bs>" text "${text}")
  string(REPLACE ";" "<semi>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  set(above "")
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "//.*" "" code "${line}")
    if(code MATCHES "QDate(Time)?::fromString")
      math(EXPR count "${count} + 1")
      if(NOT line MATCHES "// *form: *[^ ]" AND NOT above MATCHES "// *form: *[^ ]")
        string(REPLACE "<semi>" "" shown "${line}")
        string(STRIP "${shown}" shown)
        list(APPEND found "${rel}:${n}: ${shown}")
      endif()
    endif()
    set(above "${line}")
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "Dates read with one fixed pattern and no comment saying which form (above): "
                      "read a stored date with ReadStoredDate, or say \"// form: ...\".")
endif()
message(STATUS "${files} files, ${count} fixed-pattern date readers, each saying its form")
