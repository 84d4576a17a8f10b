# Manifest entry: the modes and tables of a direction, the groups, status
# words, display rules, summary, notes and the row statements (core), and the
# entry window with its notes window.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestmode.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestmode.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestgroups.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestgroups.h
  ${CMAKE_CURRENT_LIST_DIR}/manifeststatus.cpp ${CMAKE_CURRENT_LIST_DIR}/manifeststatus.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestdisplay.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestdisplay.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestsummary.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestsummary.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestnotes.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestnotes.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestrows.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestrows.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifest.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmanifest.h ${CMAKE_CURRENT_LIST_DIR}/frmmanifest.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_memo.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_memo.h ${CMAKE_CURRENT_LIST_DIR}/frmmanifest_memo.ui
  ${CMAKE_CURRENT_LIST_DIR}/registermanifest.cpp ${CMAKE_CURRENT_LIST_DIR}/registermanifest.h
)
