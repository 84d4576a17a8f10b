# Port invoices and calculation notes: the record rules, list statements and
# print fills (core), the viewers, lists and print windows (windows).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/invoicerecord.cpp ${CMAKE_CURRENT_LIST_DIR}/invoicerecord.h
  ${CMAKE_CURRENT_LIST_DIR}/invoicelistquery.cpp ${CMAKE_CURRENT_LIST_DIR}/invoicelistquery.h
  ${CMAKE_CURRENT_LIST_DIR}/invoiceprint.cpp ${CMAKE_CURRENT_LIST_DIR}/invoiceprint.h
  ${CMAKE_CURRENT_LIST_DIR}/calcnote.cpp ${CMAKE_CURRENT_LIST_DIR}/calcnote.h
  ${CMAKE_CURRENT_LIST_DIR}/bentuk3aprint.cpp ${CMAKE_CURRENT_LIST_DIR}/bentuk3aprint.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmnota.cpp ${CMAKE_CURRENT_LIST_DIR}/frmnota.h ${CMAKE_CURRENT_LIST_DIR}/frmnota.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlistnota.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistnota.h ${CMAKE_CURRENT_LIST_DIR}/frmlistnota.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintnota.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintnota.h ${CMAKE_CURRENT_LIST_DIR}/frmprintnota.ui
  ${CMAKE_CURRENT_LIST_DIR}/notapuprambu.cpp ${CMAKE_CURRENT_LIST_DIR}/notapuprambu.h
  ${CMAKE_CURRENT_LIST_DIR}/calcnoteviewer.cpp ${CMAKE_CURRENT_LIST_DIR}/calcnoteviewer.h
  ${CMAKE_CURRENT_LIST_DIR}/calcnotelist.cpp ${CMAKE_CURRENT_LIST_DIR}/calcnotelist.h
  ${CMAKE_CURRENT_LIST_DIR}/frmnotapup15.cpp ${CMAKE_CURRENT_LIST_DIR}/frmnotapup15.h ${CMAKE_CURRENT_LIST_DIR}/frmnotapup15.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmnotapup68.cpp ${CMAKE_CURRENT_LIST_DIR}/frmnotapup68.h ${CMAKE_CURRENT_LIST_DIR}/frmnotapup68.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmnotarambu.cpp ${CMAKE_CURRENT_LIST_DIR}/frmnotarambu.h ${CMAKE_CURRENT_LIST_DIR}/frmnotarambu.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintpup15.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintpup15.h ${CMAKE_CURRENT_LIST_DIR}/frmprintpup15.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintpup68.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintpup68.h ${CMAKE_CURRENT_LIST_DIR}/frmprintpup68.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintrambu.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintrambu.h ${CMAKE_CURRENT_LIST_DIR}/frmprintrambu.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerinvoices.cpp ${CMAKE_CURRENT_LIST_DIR}/registerinvoices.h
)
