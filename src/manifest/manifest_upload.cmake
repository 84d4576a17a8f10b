# The manifest upload without its windows: the upload file, its check against
# the rules database validate.mdb, and the load (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/uploadfile.cpp ${CMAKE_CURRENT_LIST_DIR}/uploadfile.h
  ${CMAKE_CURRENT_LIST_DIR}/uploadrules.cpp ${CMAKE_CURRENT_LIST_DIR}/uploadrules.h
  ${CMAKE_CURRENT_LIST_DIR}/uploadheader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uploadcheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uploadimport.cpp ${CMAKE_CURRENT_LIST_DIR}/uploadimport.h
)

# The rules database's own scripts (db/validate/*.sql), compiled into the core
# beside the working database's; the set-up step lays validate.mdb out from them.
file(GLOB KAV_VALIDATE_SQL CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/db/validate/*.sql)
list(SORT KAV_VALIDATE_SQL)
set(_vqrc "<RCC><qresource prefix=\"/\">\n")
foreach(f ${KAV_VALIDATE_SQL})
  get_filename_component(n ${f} NAME)
  string(APPEND _vqrc "<file alias=\"validate/${n}\">${f}</file>\n")
endforeach()
string(APPEND _vqrc "</qresource></RCC>\n")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/validate.qrc CONTENT "${_vqrc}")
target_sources(kavrindolo_core PRIVATE ${PROJECT_BINARY_DIR}/validate.qrc)
