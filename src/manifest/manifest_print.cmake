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
# The manifest print: its parameters and row filter, the scratch rows and the
# report run (core); the glue that asks, shows progress and the preview, and
# the two print dialogs (windows).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestprintparams.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprintparams.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestprintrows.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprintrows.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestprintrun.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprintrun.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestprint.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprint.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestprintdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestprintdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/frmcetakmanifes.cpp ${CMAKE_CURRENT_LIST_DIR}/frmcetakmanifes.h ${CMAKE_CURRENT_LIST_DIR}/frmcetakmanifes.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmmanifescetak.cpp ${CMAKE_CURRENT_LIST_DIR}/frmmanifescetak.h ${CMAKE_CURRENT_LIST_DIR}/frmmanifescetak.ui
)
