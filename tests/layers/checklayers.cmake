# Fails when a source room includes a room above it.
#   cmake -DSRC=<source tree>/src -P checklayers.cmake
#
# The rooms, from the bottom up; a room may include its own files and those
# of the rooms below it, never a room beside or above it. A lower room that
# must reach a higher one offers a registration or a notice that the higher
# room fills in.
set(KAV_LAYERS platform common reports|shell edi reference arrival invoices|bayplan|ppkb manifest gateway|transfer app)
set(level 0)
foreach(layer ${KAV_LAYERS})
  string(REPLACE "|" ";" rooms "${layer}")
  foreach(r ${rooms})
    set(KAV_LEVEL_${r} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

# Room of a path relative to src/: its first folder.
function(kav_room path out)
  string(REGEX MATCH "^[^/]+" first "${path}")
  set(${out} "${first}" PARENT_SCOPE)
endfunction()


set(failed FALSE)
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(found "")
foreach(f ${files})
  if(NOT f MATCHES "/")
    continue()  # main.cpp and the precompiled headers stand above every room
  endif()
  kav_room("${f}" room)
  if(NOT DEFINED KAV_LEVEL_${room})
    message(STATUS "${f}: the room \"${room}\" has no place in the layers")
    set(failed TRUE)
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+/[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" inc "${line}")
    kav_room("${inc}" target)
    if(target STREQUAL room OR NOT DEFINED KAV_LEVEL_${target})
      continue()
    endif()
    if(NOT KAV_LEVEL_${target} LESS KAV_LEVEL_${room})
      list(APPEND found "${f} -> ${inc}")
    endif()
  endforeach()
endforeach()

foreach(v ${found})
  message(STATUS "${v}: includes a room above or beside its own")
  set(failed TRUE)
endforeach()
if(failed)
  message(FATAL_ERROR "The layers are broken (above).")
endif()
message(STATUS "layers: every include points down")
