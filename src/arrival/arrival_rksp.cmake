# RKSP entry: the record, its lookup, renumbering and the memo (core), and
# their windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rkspform.h
  ${CMAKE_CURRENT_LIST_DIR}/rkspgetdata.cpp ${CMAKE_CURRENT_LIST_DIR}/rkspgetdata.h
  ${CMAKE_CURRENT_LIST_DIR}/rksprecord.cpp ${CMAKE_CURRENT_LIST_DIR}/rksprecord.h
  ${CMAKE_CURRENT_LIST_DIR}/agendarenumber.cpp ${CMAKE_CURRENT_LIST_DIR}/agendarenumber.h
  ${CMAKE_CURRENT_LIST_DIR}/rkspmemo.cpp ${CMAKE_CURRENT_LIST_DIR}/rkspmemo.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmrksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmrksp.h ${CMAKE_CURRENT_LIST_DIR}/frmrksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmrksp_memo.cpp ${CMAKE_CURRENT_LIST_DIR}/frmrksp_memo.h ${CMAKE_CURRENT_LIST_DIR}/frmrksp_memo.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmupdate.cpp ${CMAKE_CURRENT_LIST_DIR}/frmupdate.h ${CMAKE_CURRENT_LIST_DIR}/frmupdate.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerrksp.cpp ${CMAKE_CURRENT_LIST_DIR}/registerrksp.h
)
