# The header save with its change history, the header check while no
# mandatory fields are configured, and the field rules of the entry window.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestsave.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestsave.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestfields.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestfields.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_fields.cpp
)
