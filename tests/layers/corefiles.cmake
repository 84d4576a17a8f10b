# Sets `core` to the source files of the library below the windows
# (kavrindolo_core), read from the target_sources blocks of the CMakeLists
# under SRC, and `count` to their number; fails when it finds fewer than
# MIN_CORE (50 unless given: a check's own fixture has a few).

set(core "")
file(GLOB_RECURSE lists "${SRC}/*/CMakeLists.txt" "${SRC}/*.cmake")
foreach(list ${lists})
  get_filename_component(dir "${list}" DIRECTORY)
  file(READ "${list}" text)
  string(REGEX MATCHALL "target_sources\\(kavrindolo_core[^)]*\\)" blocks "${text}")
  foreach(block ${blocks})
    string(REGEX REPLACE "^target_sources\\(kavrindolo_core[ \t\r\n]+(PRIVATE|PUBLIC)?" "" block "${block}")
    string(REGEX REPLACE "\\)$" "" block "${block}")
    string(REGEX REPLACE "#[^\n]*" "" block "${block}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" names "${block}")
    foreach(name ${names})
      string(REPLACE "\${CMAKE_CURRENT_LIST_DIR}/" "" name "${name}")
      if(name MATCHES "\\.(cpp|h)$")
        list(APPEND core "${dir}/${name}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(LENGTH core count)
if(NOT DEFINED MIN_CORE)
  set(MIN_CORE 50)
endif()
if(count LESS MIN_CORE)
  message(FATAL_ERROR "Found only ${count} files of the core library: the CMakeLists.txt layout changed?")
endif()

