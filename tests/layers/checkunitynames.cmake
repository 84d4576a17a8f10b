# Fails when two source files of one folder define the same file-local name:
# a static function or variable, or a name of an anonymous namespace. The
# CI build is a unity build, which compiles each source folder of the
# libraries as one unit: two such names then clash, or, for two functions
# of the same name and other parameters, one quietly overloads the other and
# a call may reach the neighbour's. The developers' file-by-file build sees
# neither.
#   cmake -DSRC=<source tree>/src -P checkunitynames.cmake
#
# A file-local name is read from a line that starts in the first column
# (the project's format): after "static", or inside "namespace {" up to the
# "}" that closes it in the first column; within a named namespace opened in
# the first column it is that namespace's. A unit is a folder's files of one
# library, as the folder's CMakeLists.txt gives them to it.

cmake_policy(SET CMP0054 NEW)
cmake_policy(SET CMP0057 NEW)

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.cpp")
list(SORT files)
set(KAV_SKIP "^(namespace|using|template|typedef|friend|extern|#|//|/\\*|\\*|}|{|public|private|protected|case|default|return|Q_[A-Z_]+\\(|else|if|for|while|do|switch)")

# The name a first-column declaration defines, or empty.
function(kav_local_name line out)
  set(name "")
  string(REGEX REPLACE "\\[\\[[^]]*\\]\\][ \t]*" "" line "${line}")
  string(REGEX REPLACE "^static[ \t]+" "" line "${line}")
  if(line MATCHES "^(class|struct|union|enum[ \t]+class|enum[ \t]+struct|enum)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[^;]*$")
    set(name "${CMAKE_MATCH_2}")
  elseif(line MATCHES "operator" OR line MATCHES "${KAV_SKIP}")
    set(name "")
  else()
    # The identifier before the first "(", "=", "{", "[" or ";", unqualified.
    string(REGEX MATCH "^[^(={;[]*" head "${line}")
    if(head MATCHES "([A-Za-z_][A-Za-z0-9_:]*)[ \t]*$")
      set(id "${CMAKE_MATCH_1}")
      if(NOT id MATCHES "::" AND NOT head STREQUAL "${id}" AND NOT id MATCHES "^(const|constexpr|inline|static|void|int|bool|auto|char|double)$")
        set(name "${id}")
      endif()
    endif()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# The library of each source file: target_sources(<library> ...) of its
# folder's CMakeLists.txt or of a part it includes.
file(GLOB_RECURSE lists RELATIVE "${SRC}" "${SRC}/*/CMakeLists.txt" "${SRC}/*.cmake")
foreach(l ${lists})
  get_filename_component(dir "${l}" DIRECTORY)
  file(READ "${SRC}/${l}" text)
  string(REGEX MATCHALL "target_sources\\([A-Za-z_0-9]+[^)]*\\)" blocks "${text}")
  foreach(b ${blocks})
    string(REGEX MATCH "^target_sources\\(([A-Za-z_0-9]+)" _ "${b}")
    set(lib "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[A-Za-z_0-9./-]+\\.cpp" sources "${b}")
    foreach(c ${sources})
      string(REGEX REPLACE "^/" "" c "${c}")
      set("kav_lib_${dir}/${c}" "${lib}")
    endforeach()
  endforeach()
endforeach()

set(found "")
set(checked 0)
foreach(f ${files})
  get_filename_component(dir "${f}" DIRECTORY)
  if(dir STREQUAL "")
    continue()  # the programs' main files: no library unit
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SRC}/${f}" lines)
  # What encloses the line: "anon", "ns:<name>" or "block" (a body or a
  # class opened in the first column), innermost last.
  set(stack "")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]" OR line STREQUAL "" OR line MATCHES "^(#|//)")
      continue()
    endif()
    if(line MATCHES "^namespace[ \t]*{")
      list(APPEND stack "anon")
      continue()
    endif()
    if(line MATCHES "^namespace[ \t]+([A-Za-z_][A-Za-z0-9_:]*)[ \t]*{")
      list(APPEND stack "ns:${CMAKE_MATCH_1}")
      continue()
    endif()
    set(inBlock OFF)
    set(local OFF)
    set(outer "")
    foreach(e IN LISTS stack)
      if(e STREQUAL "block")
        set(inBlock ON)
      elseif(e STREQUAL "anon")
        set(local ON)
      else()
        string(SUBSTRING "${e}" 3 -1 n)
        string(APPEND outer "${n}::")
      endif()
    endforeach()
    if(NOT inBlock AND (local OR line MATCHES "^static[ \t]"))
      kav_local_name("${line}" name)
      if(name)
        list(APPEND names "${outer}${name}")
      endif()
    endif()
    # The braces the line opens and closes.
    string(REGEX REPLACE "[^{]" "" opens "${line}")
    string(REGEX REPLACE "[^}]" "" closes "${line}")
    string(LENGTH "${opens}" o)
    string(LENGTH "${closes}" c)
    while(o GREATER c)
      list(APPEND stack "block")
      math(EXPR o "${o} - 1")
    endwhile()
    while(c GREATER o AND stack)
      list(POP_BACK stack)
      math(EXPR c "${c} - 1")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES names)
  string(MAKE_C_IDENTIFIER "${dir}_${kav_lib_${f}}" unit)
  foreach(name ${names})
    if(DEFINED "kav_${unit}_${name}")
      list(APPEND found "${f}: ${name} (also file-local in ${kav_${unit}_${name}})")
    else()
      set("kav_${unit}_${name}" "${f}")
    endif()
  endforeach()
endforeach()

if(checked LESS 1)
  message(FATAL_ERROR "No source file found under ${SRC}")
endif()
foreach(v ${found})
  message(STATUS "${v}")
endforeach()
if(found)
  message(FATAL_ERROR "Two files of one folder, one unit of the unity build, define the same file-local name "
                      "(above): give each a name of its own, or share one in the folder's header.")
endif()
message(STATUS "unity units: ${checked} source files, no file-local name defined twice in one folder")
