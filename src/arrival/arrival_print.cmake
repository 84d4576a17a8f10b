# Arrival printing and BC 1.0 responses: the lookups, fills and the scratch
# table of the prints (core), the print windows and the responses window.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/printlookups.cpp ${CMAKE_CURRENT_LIST_DIR}/printlookups.h
  ${CMAKE_CURRENT_LIST_DIR}/printtexts.cpp ${CMAKE_CURRENT_LIST_DIR}/printtexts.h
  ${CMAKE_CURRENT_LIST_DIR}/printliststatement.cpp ${CMAKE_CURRENT_LIST_DIR}/printliststatement.h
  ${CMAKE_CURRENT_LIST_DIR}/rkspprint.cpp ${CMAKE_CURRENT_LIST_DIR}/rkspprint.h
  ${CMAKE_CURRENT_LIST_DIR}/jkspprint.cpp ${CMAKE_CURRENT_LIST_DIR}/jkspprint.h
  ${CMAKE_CURRENT_LIST_DIR}/bc10response.cpp ${CMAKE_CURRENT_LIST_DIR}/bc10response.h
  ${CMAKE_CURRENT_LIST_DIR}/statussheet.cpp ${CMAKE_CURRENT_LIST_DIR}/statussheet.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/arrivalprint.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalprint.h
  ${CMAKE_CURRENT_LIST_DIR}/frmprintrksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintrksp.h ${CMAKE_CURRENT_LIST_DIR}/frmprintrksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmprintjksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmbc10.cpp ${CMAKE_CURRENT_LIST_DIR}/frmbc10.h ${CMAKE_CURRENT_LIST_DIR}/frmbc10.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerprint.cpp ${CMAKE_CURRENT_LIST_DIR}/registerprint.h
)
