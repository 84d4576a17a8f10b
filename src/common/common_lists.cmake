# The paged list model that every list window and picker reads through.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sqllistmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/sqllistmodel.h
)
