cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
# Fails when a window's header or source (a .h or .cpp beside a Designer
# .ui) or a queue's (*queue*.h, *queue*.cpp) declares a static variable
# that can change, a member or a function's own: one
# call's parameters then travel through it from window to window. What an
# action needs is a field of its request or a constructor argument; what
# outlives a window is a typed member of a carry-over object.
#   cmake -DSRC=<source tree>/src -P checkwindowstatics.cmake

file(GLOB_RECURSE forms "${SRC}/*.ui")
file(GLOB_RECURSE queues "${SRC}/*queue*.h" "${SRC}/*queue*.cpp")
set(headers "")
foreach(form ${forms})
  foreach(ext h cpp)
    string(REGEX REPLACE "\\.ui$" ".${ext}" header "${form}")
    if(EXISTS "${header}")
      list(APPEND headers "${header}")
    endif()
  endforeach()
endforeach()
list(APPEND headers ${queues})
list(REMOVE_DUPLICATES headers)
list(LENGTH headers count)
if(count LESS 50)
  message(FATAL_ERROR "Found only ${count} window and queue headers: the layout changed?")
endif()

# A source's statics that keep what is no call's parameter: the one window
# of its kind (a QPointer), and these, which may only go.
set(allowed
  # the live notices of the list windows, told when a list is cancelled
  "common/windows/frmlist.cpp: static QList<ListCancelNotice*> all"
  # a list's sort direction, kept from one opening of the window to the next
  "manifest/lists/frmlistmanif.cpp: static bool descending = false"
  "manifest/lists/frmlistmanifdtl.cpp: static bool ascending = false"
  "manifest/upload/frmdepanpos.cpp: static bool descending = false"
  # the message builder the window runs, which a test replaces
  "manifest/message/frmflatmanf.cpp: static FrmFlatmanf::Builder b"
  # the journal's recorders by message kind, registered once at the start
  "edi/exchange/queuejournal.cpp: static QHash<QString, QueueJournal::Recorder> r")
set(met "")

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
    if(rel MATCHES "\\.cpp$" AND line MATCHES "^static[ \t]+QPointer<")
      continue()
    endif()
    if("${rel}: ${line}" IN_LIST allowed)
      list(APPEND met "${rel}: ${line}")
      continue()
    endif()
    list(APPEND found "${rel}: ${line}")
  endforeach()
endforeach()

foreach(a ${allowed})
  if(NOT a IN_LIST met)
    list(APPEND found "${a}: allowed but no longer there (take it off the list)")
  endif()
endforeach()
if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "Window or queue sources declare changeable static variables (above).")
endif()
message(STATUS "windows and queues: ${count} headers and sources, no changeable static variable")
