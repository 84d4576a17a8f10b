# Fails when a statement compares a trimmed text column (trim(col),
# trim(ifnull(col, ''))) with a bound value, a literal holding letters or
# another trimmed column, and the comparison does not name COLLATE NOCASE.
# Every text column is declared NOCASE, so "col = ?" is case-blind, but
# trim() returns text without the column's collation: a row another
# installation or an older database stored as " in " or "original" would
# not be the row the statement means.
#   cmake -DSRC=<source tree>/src -P checktrimmedcomparisons.cmake

cmake_policy(VERSION 3.20)

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
list(LENGTH sources files)
if(files EQUAL 0)
  message(FATAL_ERROR "No sources found in ${SRC}")
endif()

set(trimmed "trim\\( *(ifnull\\( *)?[a-z_.]+( *, *'[^']*' *\\))? *\\)")
set(other "(\\?|'[^']*[a-z%][^']*'|ifnull\\(\\?[^)]*\\)|trim\\([^)]*\\))")
set(comparison "${trimmed} *(=|<>|!=) *${other}")

set(found "")
set(count 0)
foreach(f ${sources})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(READ "${f}" text)
  string(TOLOWER "${text}" text)
  if(NOT text MATCHES "trim\\(")
    continue()
  endif()
  string(REPLACE "\\" "<bs>" text "${text}")
  string(REPLACE ";" "<semi>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "^ *//.*" "" code "${line}")
    if(NOT code MATCHES "${comparison}")
      continue()
    endif()
    string(REGEX MATCHALL "${comparison} *(collate)?" all "${code}")
    foreach(c IN LISTS all)
      math(EXPR count "${count} + 1")
      if(NOT c MATCHES "collate$")
        string(STRIP "${c}" shown)
        list(APPEND found "${rel}:${n}: ${shown}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "Trimmed text columns compared with their case (above): "
                      "name COLLATE NOCASE after the value compared.")
endif()
message(STATUS "${files} files, ${count} trimmed comparisons, each naming NOCASE")
