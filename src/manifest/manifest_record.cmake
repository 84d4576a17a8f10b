# Manifest numbering and the deletion of a whole manifest (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestnumber.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestnumber.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestnew.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestnew.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestdelete.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestdelete.h
)
