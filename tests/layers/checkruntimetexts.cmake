# Fails when a source raises a runtime error with the runtime's English
# description spelt out: the clerk reads the Indonesian description that
# KavError::runtime takes from the one table beside KavError.
#   cmake -DSRC=<source tree>/src -P checkruntimetexts.cmake

set(phrases
  "Type mismatch" "Overflow" "Invalid use of Null" "Invalid procedure call" "Subscript out of range"
  "Path/File access error" "File not found" "No current record" "Item not found" "Item cannot be found"
  "This key is already associated" "Either BOF or EOF" "Operation is not supported" "Control array element"
  "Cannot create" "Cannot write" "Invalid schema name" "File already exists" "Disk error"
  "Not a valid password" "Could not find file" "The table '")
string(REPLACE ";" "|" alternatives "${phrases}")
string(REPLACE "/" "\\/" alternatives "${alternatives}")

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
set(found "")
foreach(f ${sources})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines)
  foreach(line ${lines})
    if(line MATCHES "\"(${alternatives})" AND NOT line MATCHES "^[ \t]*//")
      list(APPEND found "${rel}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "English runtime-error texts (above): raise KavError::runtime(number, detail, source).")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, no English runtime-error text")
