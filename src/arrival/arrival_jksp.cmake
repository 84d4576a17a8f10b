# JKSP entry: the record, its arrival rows (core), and their windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/jkspform.h
  ${CMAKE_CURRENT_LIST_DIR}/jksprecord.cpp ${CMAKE_CURRENT_LIST_DIR}/jksprecord.h
  ${CMAKE_CURRENT_LIST_DIR}/jkspdetailrecord.cpp ${CMAKE_CURRENT_LIST_DIR}/jkspdetailrecord.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmjksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdetjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdetjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmdetjksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/registerjksp.h
)
