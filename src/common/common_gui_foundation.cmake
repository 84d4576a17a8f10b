# The message box, the long-text window, the real dialog backend and the
# input behaviour of text boxes and window placement.
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mbox.cpp ${CMAKE_CURRENT_LIST_DIR}/mbox.h ${CMAKE_CURRENT_LIST_DIR}/mbox.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmstatus.cpp ${CMAKE_CURRENT_LIST_DIR}/frmstatus.h ${CMAKE_CURRENT_LIST_DIR}/frmstatus.ui
  ${CMAKE_CURRENT_LIST_DIR}/guibackend.cpp ${CMAKE_CURRENT_LIST_DIR}/guibackend.h
  ${CMAKE_CURRENT_LIST_DIR}/inputbehaviour.cpp ${CMAKE_CURRENT_LIST_DIR}/inputbehaviour.h
  ${CMAKE_CURRENT_LIST_DIR}/enterkey.h
)
