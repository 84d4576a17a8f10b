# The PPKB entry window, its kind dialog, find list and determination view
# (windows), and the display texts and the delete they use (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ppkbdelete.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbdelete.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbdisplay.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbdisplay.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmppkbd.cpp ${CMAKE_CURRENT_LIST_DIR}/frmppkbd.h ${CMAKE_CURRENT_LIST_DIR}/frmppkbd.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmppkbd_local.h ${CMAKE_CURRENT_LIST_DIR}/frmppkbd_display.cpp ${CMAKE_CURRENT_LIST_DIR}/frmppkbd_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmaddppkb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmaddppkb.h ${CMAKE_CURRENT_LIST_DIR}/frmaddppkb.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlistppkb.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistppkb.h ${CMAKE_CURRENT_LIST_DIR}/frmlistppkb.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmpenetapan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmpenetapan.h ${CMAKE_CURRENT_LIST_DIR}/frmpenetapan.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerppkb.cpp ${CMAKE_CURRENT_LIST_DIR}/registerppkb.h
)
