# Fails when a window source runs SQL: a window shows what its room's record
# and query classes read, and never names a statement itself.
#   cmake -DSRC=<source tree>/src [-DMIN_WINDOWS=<n>] -P checkwindowsql.cmake
#
# The window sources are the files of the window classes: for a header that
# declares a class deriving from QWidget, QDialog or QMainWindow (or from
# such a class of the program), its source, its header and their parts named
# "<name>_<part>" beside it; and the manifest entry window's controller.
# In them are refused, outside comments:
#   - a string literal holding SQL (SELECT, INSERT INTO, UPDATE ... SET,
#     DELETE FROM, FROM, WHERE, ORDER BY, JOIN, LIMIT n, in any letter case);
#   - a query run or prepared here: QSqlQuery, Database::exec, RefSql::,
#     Recordset::keyed... with a statement, a prepare or exec of a query.

file(GLOB_RECURSE headers "${SRC}/*.h")
set(window_bases "QWidget|QDialog|QMainWindow")
# A class of the program deriving from a window is a window too: widen the
# list until it stops growing.
set(grown TRUE)
set(known_count 0)
while(grown)
  set(window_headers "")
  set(names "")
  foreach(h ${headers})
    file(STRINGS "${h}" decls REGEX "class[ \t]+[A-Za-z_0-9]+[ \t]*(final)?[ \t]*:[ \t]*public")
    foreach(d ${decls})
      if(d MATCHES "class[ \t]+([A-Za-z_0-9]+)[ \t]*(final)?[ \t]*:.*public[ \t]+(${window_bases})([ \t,{]|$)")
        list(APPEND window_headers "${h}")
        list(APPEND names "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(LENGTH names count)
  if(count GREATER known_count)
    set(known_count ${count})
    string(REPLACE ";" "|" window_bases "QWidget|QDialog|QMainWindow;${names}")
    string(REPLACE ";" "|" window_bases "${window_bases}")
  else()
    set(grown FALSE)
  endif()
endwhile()
list(REMOVE_DUPLICATES window_headers)

set(sources "")
foreach(h ${window_headers})
  get_filename_component(dir "${h}" DIRECTORY)
  get_filename_component(base "${h}" NAME_WE)
  file(GLOB parts "${dir}/${base}.cpp" "${dir}/${base}.h" "${dir}/${base}_*.cpp" "${dir}/${base}_*.h")
  list(APPEND sources ${parts})
endforeach()
file(GLOB_RECURSE controllers "${SRC}/*/manifestentrycontroller.cpp" "${SRC}/*/manifestentrycontroller.h")
list(APPEND sources ${controllers})
list(REMOVE_DUPLICATES sources)
list(LENGTH window_headers window_count)
if(NOT DEFINED MIN_WINDOWS)
  set(MIN_WINDOWS 100)
endif()
if(window_count LESS MIN_WINDOWS)
  message(FATAL_ERROR "Found only ${window_count} window classes: the layout of the sources changed?")
endif()

set(sql_words "select|insert[ \t]+into|update[ \t]+[a-z_0-9%]+[ \t]+set|delete[ \t]+from|from|where|order[ \t]+by|join|limit[ \t]+[0-9?]")
set(query_calls "QSqlQuery|Database::exec|RefSql::|Recordset::keyed|[.>]prepare\\(|[.>]exec\\([ \t]*Q?String")
set(found "")
foreach(f ${sources})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines)
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*(//|\\*|/\\*)")
      continue()
    endif()
    string(REGEX REPLACE "//[^\"]*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])(${query_calls})")
      list(APPEND found "${rel}: ${line}")
      continue()
    endif()
    string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
    foreach(lit ${literals})
      string(TOLOWER "${lit}" lower)
      if(lower MATCHES "(^|[^a-z_0-9])(${sql_words})([^a-z_0-9]|$)")
        list(APPEND found "${rel}: ${line}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH sources source_count)
if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "Window sources run SQL (above): move the read to the room's record or query class.")
endif()
message(STATUS "windows: ${window_count} classes, ${source_count} sources, none runs SQL")
