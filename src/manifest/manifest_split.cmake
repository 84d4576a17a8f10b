# The split of a registered pos from a file: the file reader and the split
# (core); the split window (gui).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestsplitimportfile.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestsplitimportfile.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestsplitimport.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestsplitimport.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifestpecah.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmanifestpecah.h ${CMAKE_CURRENT_LIST_DIR}/frmmanifestpecah.ui
)
