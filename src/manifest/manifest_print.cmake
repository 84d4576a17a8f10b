# Manifest printing: the text helpers of the printed documents, the print
# rows, parameters and run, the report data of the SSPCP slip, and the print
# windows with their registration.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/terbilang.cpp ${CMAKE_CURRENT_LIST_DIR}/terbilang.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sspcp.cpp ${CMAKE_CURRENT_LIST_DIR}/sspcp.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmcetaksspcp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmcetaksspcp.h ${CMAKE_CURRENT_LIST_DIR}/frmcetaksspcp.ui
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestprintfilter.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprintfilter.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestprinttext.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprinttext.h
)
