# The manifest upload windows: the method chooser, the upload window with its
# Transfer, the split target picker and its pos list, the findings and the
# error windows (gui); what they decide without a widget (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmdepanrules.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepanrules.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmdepanbgt.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepanbgt.h ${CMAKE_CURRENT_LIST_DIR}/frmdepanbgt.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdepan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepan.h ${CMAKE_CURRENT_LIST_DIR}/frmdepan.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdepantransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepantransfer.h
  ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos.h ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos_dtl.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos_dtl.h ${CMAKE_CURRENT_LIST_DIR}/frmdepanpos_dtl.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmvalid.cpp ${CMAKE_CURRENT_LIST_DIR}/frmvalid.h ${CMAKE_CURRENT_LIST_DIR}/frmvalid.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmmsg.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmsg.h ${CMAKE_CURRENT_LIST_DIR}/frmmsg.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmmsglog.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmsglog.h
)
