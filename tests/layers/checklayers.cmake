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

# The shell reaches the windows of the rooms above it through its protocols
# only (the entry form, the menu opening, the registry's names): its code
# names none of their things, and it reads no row's column by a name of its
# own (a window gives its find list's lines). Its captions, design names and
# comments are free, and so are the registry's window names (WindowNames::),
# the document codes (DocumentCode::) of the room below it, the editing
# toolbar's own "loadrksp" button (LoadRksp) and the main toolbar's own
# buttons named for the captions they carry (MainToolbar::Button, in the
# toolbar's own files).
set(KAV_HIGHER_WORDS "Manifest|manifest|MANIFEST|Ppkb|PPKB|ppkb|Rksp|RKSP|rksp|Jksp|JKSP|jksp|Arrival|arrival|Bayplan|bayplan|Gateway|gateway|PecahPos|Invoice|invoice")
file(GLOB_RECURSE shellFiles RELATIVE "${SRC}" "${SRC}/shell/*.h" "${SRC}/shell/*.cpp")
foreach(f ${shellFiles})
  if(f STREQUAL "shell/windownames.h")
    continue()  # the registry's names of every room's windows
  endif()
  file(READ "${SRC}/${f}" text)
  # A column read by a literal name: FindValue(QStringLiteral("nopos"), ...),
  # field(r, QStringLiteral("NoBL")) and the like.
  string(REGEX MATCHALL "(FindValue|Find|field|findField|text|value)\\([^();]*(QStringLiteral|QLatin1String)\\(\"[A-Za-z_0-9]+\"\\)" reads "${text}")
  foreach(r ${reads})
    message(STATUS "${f}: ${r}: reads a column by a name of its own")
    set(failed TRUE)
  endforeach()
  # The code alone: no literal, no comment, no name of the registry.
  string(REGEX REPLACE "\"([^\"\\\n]|\\\\.)*\"" "\"\"" code "${text}")
  string(REGEX REPLACE "//[^\n]*" "" code "${code}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" code "${code}")
  string(REGEX REPLACE "(WindowNames|DocumentCode)::[A-Za-z_0-9]+" "" code "${code}")
  string(REGEX REPLACE "(EditingButton::)?LoadRksp" "" code "${code}")
  if(f MATCHES "^shell/maintoolbar\\.(h|cpp)$")
    string(REGEX REPLACE "(Button::)?(Rksp|Jksp|Ppkb|InwardManifest|OutwardManifest)([^A-Za-z_0-9])" "\\3" code "${code}")
  endif()
  string(REGEX MATCHALL "[A-Za-z_0-9]*(${KAV_HIGHER_WORDS})[A-Za-z_0-9]*" names "${code}")
  list(REMOVE_DUPLICATES names)
  foreach(n ${names})
    message(STATUS "${f}: ${n}: names a thing of a room above the shell")
    set(failed TRUE)
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "The layers are broken (above).")
endif()
message(STATUS "layers: every include points down, and the shell names nothing above it")
