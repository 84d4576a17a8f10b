cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
# Fails when a file runs pending events itself (processEvents) or an event
# loop of its own (QEventLoop) outside the places allowed below. A handler
# run in the middle of a call can close the window that made it, start other
# work inside it, join a transaction the call holds, or run between a check
# and the action it guards (a click queued during "Lihat" that puts the
# window in edit mode before the chosen document is handed over).
#   - The library below the windows (kavrindolo_core) never does: a long run
#     takes a progress callback instead.
#   - In the window library (every other file under src) pending events pass
#     only through LetEventsThrough, which the progress window and the run
#     guard call, and which never lets the user's input through. The list
#     below may only shrink.
#   cmake -DSRC=<source tree>/src -P checkcoreeventloop.cmake

include(${CMAKE_CURRENT_LIST_DIR}/corefiles.cmake)

set(allowed
  # the one place pending events pass (the progress window, the run guard)
  "common/dialogs/letevents.h: QApplication::processEvents()"
  # the report preview shown modally waits for its close as a modal dialog's
  # exec() does
  "reports/reportpreview.cpp: #include <QEventLoop>"
  "reports/reportpreview.cpp: QEventLoop loop"
  "reports/reportpreview.cpp: connect(&w, &ReportPreview::closed, &loop, &QEventLoop::quit)")
set(met "")

set(found "")
set(windowFound "")
file(GLOB_RECURSE all "${SRC}/*.cpp" "${SRC}/*.h")
list(LENGTH all total)
foreach(f ${all})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines REGEX "processEvents|QEventLoop")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REGEX REPLACE ";$" "" line "${line}")
    string(REPLACE ";" "," line "${line}")
    if(f IN_LIST core)
      list(APPEND found "${rel}: ${line}")
    elseif("${rel}: ${line}" IN_LIST allowed)
      list(APPEND met "${rel}: ${line}")
    else()
      list(APPEND windowFound "${rel}: ${line}")
    endif()
  endforeach()
endforeach()

foreach(a ${allowed})
  if(NOT a IN_LIST met)
    list(APPEND windowFound "${a}: allowed but no longer there (take it off the list)")
  endif()
endforeach()
foreach(v ${found} ${windowFound})
  message(STATUS "${v}")
endforeach()
if(found)
  message(FATAL_ERROR "The core library runs the event loop (above): take a progress callback from the window.")
endif()
if(windowFound)
  message(FATAL_ERROR "A window runs pending events or an event loop of its own (above): let the run guard or the "
                      "progress window let them through (LetEventsThrough), queue the call, or do without.")
endif()
message(STATUS "core: ${count} files, none runs pending events or an event loop; "
               "${total} files in all, the window library only where allowed")
