# The settings and configuration windows, the code search and list dialogs,
# the reference lookup, the progress window, the pickers, and the shell and
# printer services.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settingsrules.cpp ${CMAKE_CURRENT_LIST_DIR}/settingsrules.h
  ${CMAKE_CURRENT_LIST_DIR}/caridata.cpp ${CMAKE_CURRENT_LIST_DIR}/caridata.h
  ${CMAKE_CURRENT_LIST_DIR}/referencelookup.cpp ${CMAKE_CURRENT_LIST_DIR}/referencelookup.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/openwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/openwindow.h
  ${CMAKE_CURRENT_LIST_DIR}/frmsetting.cpp ${CMAKE_CURRENT_LIST_DIR}/frmsetting.h ${CMAKE_CURRENT_LIST_DIR}/frmsetting.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmsetadv.cpp ${CMAKE_CURRENT_LIST_DIR}/frmsetadv.h ${CMAKE_CURRENT_LIST_DIR}/frmsetadv.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmcaridata.cpp ${CMAKE_CURRENT_LIST_DIR}/frmcaridata.h ${CMAKE_CURRENT_LIST_DIR}/frmcaridata.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlistview.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistview.h ${CMAKE_CURRENT_LIST_DIR}/frmlistview.ui
  ${CMAKE_CURRENT_LIST_DIR}/mdlreferences.cpp ${CMAKE_CURRENT_LIST_DIR}/mdlreferences.h
  ${CMAKE_CURRENT_LIST_DIR}/frmlist.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlist.h ${CMAKE_CURRENT_LIST_DIR}/frmlist.ui
  ${CMAKE_CURRENT_LIST_DIR}/frma_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/frma_bar.h ${CMAKE_CURRENT_LIST_DIR}/frma_bar.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgetdate.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgetdate.h ${CMAKE_CURRENT_LIST_DIR}/frmgetdate.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgetdirectory.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgetdirectory.h ${CMAKE_CURRENT_LIST_DIR}/frmgetdirectory.ui
  ${CMAKE_CURRENT_LIST_DIR}/shellservices.cpp ${CMAKE_CURRENT_LIST_DIR}/shellservices.h
  ${CMAKE_CURRENT_LIST_DIR}/printerservices.cpp ${CMAKE_CURRENT_LIST_DIR}/printerservices.h
)
