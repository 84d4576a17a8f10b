# Fails when a file of the library below the windows (kavrindolo_core) shows
# a box: it includes the dialog seam or a widget header, or calls one of the
# seam's boxes. What the user is to see leaves the core library as a Notice
# that the window shows.
#   cmake -DSRC=<source tree>/src -P checkcoreboxes.cmake

include(${CMAKE_CURRENT_LIST_DIR}/corefiles.cmake)

set(seam_calls "ShowMBox|MsgBox|ShowStatusText|ShowErrorMessage|ShowErrMsg|AskOpenFile|AskSaveFile|InputBox|ShowNotices?|AskNotice|DialogSeam::")
set(found "")
foreach(f ${core})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  file(STRINGS "${f}" lines)
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]+[\"<](common/dialogs/|QtWidgets|QMessageBox|QWidget|QDialog|QApplication)")
      list(APPEND found "${rel}: ${line}")
    elseif(line MATCHES "(^|[^A-Za-z0-9_:.>])(${seam_calls})[A-Za-z]*[ \t]*\\(" AND NOT line MATCHES "^[ \t]*//")
      list(APPEND found "${rel}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  foreach(v ${found})
    message(STATUS "${v}")
  endforeach()
  message(FATAL_ERROR "The core library shows boxes (above): return a Notice for the window to show.")
endif()
message(STATUS "core: ${count} files, none shows a box")
