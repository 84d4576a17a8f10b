# Fails when a window's header (a .h beside a Designer .ui) or a queue's
# header (*queue*.h) declares a static data member that can change: one
# call's parameters then travel through it from window to window. What an
# action needs is a field of its request or a constructor argument; what
# outlives a window is a typed member of a carry-over object.
#   cmake -DSRC=<source tree>/src -P checkwindowstatics.cmake

file(GLOB_RECURSE forms "${SRC}/*.ui")
file(GLOB_RECURSE queues "${SRC}/*queue*.h")
set(headers "")
foreach(form ${forms})
  string(REGEX REPLACE "\\.ui$" ".h" header "${form}")
  if(EXISTS "${header}")
    list(APPEND headers "${header}")
  endif()
endforeach()
list(APPEND headers ${queues})
list(REMOVE_DUPLICATES headers)
list(LENGTH headers count)
if(count LESS 50)
  message(FATAL_ERROR "Found only ${count} window and queue headers: the layout changed?")
endif()

set(found "")
foreach(h ${headers})
  file(RELATIVE_PATH rel "${SRC}" "${h}")
  file(STRINGS "${h}" lines REGEX "^[ \t]*(inline[ \t]+)?static[ \t]")
  foreach(line ${lines})
    # A function (its parameter list) or a constant is no carrier.
    if(line MATCHES "\\(" OR line MATCHES "static[ \t]+(inline[ \t]+)?(const|constexpr)[ \t]")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REPLACE ";" "" line "${line}")
    list(APPEND found "${rel}: ${line}")
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "Window or queue headers declare changeable static members (above).")
endif()
message(STATUS "windows and queues: ${count} headers, no changeable static member")
