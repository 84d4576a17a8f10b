# Manifest lists and the files made from them: the manifest flat text file
# (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifesttext.cpp ${CMAKE_CURRENT_LIST_DIR}/manifesttext.h
)
# The manifest browse list's statements and rows (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestbrowselist.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestbrowselist.h
)
