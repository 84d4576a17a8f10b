# What every entry window shares: the notice of documents changed behind
# it, the refusal of a list's choice while it edits, its button bar and the
# rows it shows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/documentevents.cpp ${CMAKE_CURRENT_LIST_DIR}/documentevents.h
  ${CMAKE_CURRENT_LIST_DIR}/typeddate.cpp ${CMAKE_CURRENT_LIST_DIR}/typeddate.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fieldrules.cpp ${CMAKE_CURRENT_LIST_DIR}/fieldrules.h
  ${CMAKE_CURRENT_LIST_DIR}/entryrows.cpp ${CMAKE_CURRENT_LIST_DIR}/entryrows.h
)
