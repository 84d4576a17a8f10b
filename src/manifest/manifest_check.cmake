# Manifest completeness checks, pos splitting, the customs documents and the
# HS codes of a pos and the HS code master list (core), and their windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestcheck.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestcheck.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestsplit.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestsplit.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestdocuments.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestdocuments.h
  ${CMAKE_CURRENT_LIST_DIR}/manifesths.cpp ${CMAKE_CURRENT_LIST_DIR}/manifesths.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestcheckrun.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestcheckrun.h
  ${CMAKE_CURRENT_LIST_DIR}/frmdok.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdok.h ${CMAKE_CURRENT_LIST_DIR}/frmdok.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmman_hs.cpp ${CMAKE_CURRENT_LIST_DIR}/frmman_hs.h ${CMAKE_CURRENT_LIST_DIR}/frmman_hs.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmman_hs_cld.cpp ${CMAKE_CURRENT_LIST_DIR}/frmman_hs_cld.h ${CMAKE_CURRENT_LIST_DIR}/frmman_hs_cld.ui
  ${CMAKE_CURRENT_LIST_DIR}/registermanifestcheck.cpp ${CMAKE_CURRENT_LIST_DIR}/registermanifestcheck.h
)
