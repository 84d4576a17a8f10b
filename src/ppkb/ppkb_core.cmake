# PPKB record, its rules, numbering and follow-ups, code tables, estimates and
# the save (core; the entry window reads and fills PpkbForm).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ppkbform.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbcodes.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbcodes.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbmaster.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbmaster.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbnumbering.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbnumbering.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbberths.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbberths.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbcheck.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbcheck.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbestimate.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbestimate.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbsave.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbsave.h
)
