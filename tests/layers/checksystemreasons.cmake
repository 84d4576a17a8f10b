# Fails when the system's own (English) reason of a failed file, program,
# download or database reaches a text the clerk reads: an errorString(),
# a strerror() or a QSqlError's text() outside a log line. The clerk reads
# FailureText's words; the system's text goes to the log only.
#   cmake -DSRC=<source tree>/src -P checksystemreasons.cmake
#
# A line is a log line when it writes to Qt's log (qDebug, qWarning,
# qCWarning ...) or to the error log (LogError). What remains on purpose is
# listed below, one regular expression per entry matched against
# "<file>: <line>", with the reason it stays. The list may only shrink: an
# entry that matches nothing fails.

cmake_policy(SET CMP0057 NEW)

set(KAV_ALLOWED
  # A report layout is a resource of the program: a layout that does not
  # parse is a programming fault, told to the developer.
  "^reports/reportlayout\\.cpp: .*err\\.errorString\\(\\)"
)

set(reason "errorString\\(\\)|strerror\\(|lastError\\(\\)\\.text\\(\\)|\\.error\\(\\)\\.text\\(\\)")
set(logLine "q(C)?(Debug|Info|Warning|Critical)\\(|LogError\\(")

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
set(found "")
set(used "")
foreach(f ${sources})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines)
  foreach(line ${lines})
    if(NOT line MATCHES "${reason}" OR line MATCHES "^[ \t]*//" OR line MATCHES "${logLine}")
      continue()
    endif()
    set(allowed FALSE)
    foreach(a ${KAV_ALLOWED})
      if("${rel}: ${line}" MATCHES "${a}")
        set(allowed TRUE)
        list(APPEND used "${a}")
        break()
      endif()
    endforeach()
    if(NOT allowed)
      list(APPEND found "${rel}: ${line}")
    endif()
  endforeach()
endforeach()
foreach(a ${KAV_ALLOWED})
  if(NOT a IN_LIST used)
    list(APPEND found "allowed but not found (take it out of the list): ${a}")
  endif()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "The system's own reason reaches the clerk (above): tell it with FailureText, log the system's text.")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, no system reason shown to the clerk")
