# The manifest upload without its windows: the upload file, its check against
# the rules database validate.mdb, and the load (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/uploadimport.cpp ${CMAKE_CURRENT_LIST_DIR}/uploadimport.h
)
