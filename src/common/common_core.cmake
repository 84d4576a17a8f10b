# Formats, lookups, date and number helpers, flat-file formatters, text
# cleaning and the diskette checks.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/vbformat.cpp ${CMAKE_CURRENT_LIST_DIR}/vbformat.h
  ${CMAKE_CURRENT_LIST_DIR}/lookups.cpp ${CMAKE_CURRENT_LIST_DIR}/lookups.h
  ${CMAKE_CURRENT_LIST_DIR}/identitykinds.cpp ${CMAKE_CURRENT_LIST_DIR}/identitykinds.h
  ${CMAKE_CURRENT_LIST_DIR}/datetimehelpers.cpp ${CMAKE_CURRENT_LIST_DIR}/datetimehelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/flatfields.cpp ${CMAKE_CURRENT_LIST_DIR}/flatfields.h
  ${CMAKE_CURRENT_LIST_DIR}/textclean.cpp ${CMAKE_CURRENT_LIST_DIR}/textclean.h
  ${CMAKE_CURRENT_LIST_DIR}/filewithrows.cpp ${CMAKE_CURRENT_LIST_DIR}/filewithrows.h
  ${CMAKE_CURRENT_LIST_DIR}/diskservices.cpp ${CMAKE_CURRENT_LIST_DIR}/diskservices.h
)
