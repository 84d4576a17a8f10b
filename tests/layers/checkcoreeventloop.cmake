# Fails when a file of the library below the windows (kavrindolo_core) runs
# pending events itself (processEvents) or an event loop of its own
# (QEventLoop). A handler run in the middle of a library call can close the
# window that made it, start other work inside it, or join a transaction the
# call holds; a long run takes a progress callback instead, and the window
# that gives it lets its events through.
#   cmake -DSRC=<source tree>/src -P checkcoreeventloop.cmake

include(${CMAKE_CURRENT_LIST_DIR}/corefiles.cmake)

set(found "")
foreach(f ${core})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines REGEX "processEvents|QEventLoop")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*//")
      string(STRIP "${line}" line)
      string(REPLACE ";" "," line "${line}")
      list(APPEND found "${rel}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "The core library runs the event loop (above): take a progress callback from the window.")
endif()
message(STATUS "core: ${count} files, none runs pending events or an event loop")
