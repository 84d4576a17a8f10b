# Pos rows of a manifest: their save, numbering and deletion, the header
# totals, the container check digit and the container rows, the check
# button's choice (core); the container window (gui).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestpos.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestpos.h
  ${CMAKE_CURRENT_LIST_DIR}/headertotals.cpp ${CMAKE_CURRENT_LIST_DIR}/headertotals.h
  ${CMAKE_CURRENT_LIST_DIR}/containercheck.cpp ${CMAKE_CURRENT_LIST_DIR}/containercheck.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestcheckbutton.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestcheckbutton.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestcontainers.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestcontainers.h
)
