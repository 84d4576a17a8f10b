# Manifest lists and the files made from them: the manifest flat text file
# (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifesttext.cpp ${CMAKE_CURRENT_LIST_DIR}/manifesttext.h
)
# The manifest browse list's statements and rows (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestbrowselist.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestbrowselist.h
)
# The pos list's statements and the consolidation list, report and files (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestposlist.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestposlist.h
  ${CMAKE_CURRENT_LIST_DIR}/consolidation.cpp ${CMAKE_CURRENT_LIST_DIR}/consolidation.h
)
# The browse list, the pos list and the consolidation window, with what they
# hand to the manifest print.
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestlistprint.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestlistprint.h
  ${CMAKE_CURRENT_LIST_DIR}/frmlistmanif.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistmanif.h ${CMAKE_CURRENT_LIST_DIR}/frmlistmanif.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlistmanifdtl.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistmanifdtl.h ${CMAKE_CURRENT_LIST_DIR}/frmlistmanifdtl.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_konsol.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_konsol.h ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_konsol.ui
)
