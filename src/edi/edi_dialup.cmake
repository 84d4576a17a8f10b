target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmcreatedun.cpp ${CMAKE_CURRENT_LIST_DIR}/frmcreatedun.h ${CMAKE_CURRENT_LIST_DIR}/frmcreatedun.ui
)
