# PPKB messages: the flat file in its translator and transfer forms, the
# build and queue, the diskette transfer and its restore (core), and the
# message, status, transfer and restore windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ppkbflatfile.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbflatfile.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbmessage.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbmessage.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbtransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbtransfer.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ppkbmessagelist.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbmessagelist.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ppkblistview.h
  ${CMAKE_CURRENT_LIST_DIR}/frmgenedippkb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgenedippkb.h ${CMAKE_CURRENT_LIST_DIR}/frmgenedippkb.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmppkbunq.cpp ${CMAKE_CURRENT_LIST_DIR}/frmppkbunq.h ${CMAKE_CURRENT_LIST_DIR}/frmppkbunq.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmppkbstatus.cpp ${CMAKE_CURRENT_LIST_DIR}/frmppkbstatus.h ${CMAKE_CURRENT_LIST_DIR}/frmppkbstatus.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskppkb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskppkb.h ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskppkb.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferppkb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferppkb.h ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferppkb.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerppkbmessages.cpp ${CMAKE_CURRENT_LIST_DIR}/registerppkbmessages.h
)
