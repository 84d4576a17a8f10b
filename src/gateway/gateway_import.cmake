# The gateway's import of the client document files.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clientimport.cpp ${CMAKE_CURRENT_LIST_DIR}/clientimport.h
)
