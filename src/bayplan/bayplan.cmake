# Bay plan: the record, its cargo rows, the message file, queue and status,
# print and transfer (core), and their windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bayplanstatus.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanstatus.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanheader.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanrecord.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanrecord.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplancargo.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplancargo.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanflatfile.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanflatfile.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanqueue.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanqueue.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanlist.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanlist.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanprint.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanprint.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplantransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplantransfer.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmbkrbayplan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmbkrbayplan.h ${CMAKE_CURRENT_LIST_DIR}/frmbkrbayplan.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdetilbayplan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdetilbayplan.h ${CMAKE_CURRENT_LIST_DIR}/frmdetilbayplan.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgenbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgenbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmgenbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmunqbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmunqbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmunqbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmstatusbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmstatusbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmstatusbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmprintbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmprintbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmprintbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmtrans2diskbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferbayplanbkr.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferbayplanbkr.h ${CMAKE_CURRENT_LIST_DIR}/frmlihattransferbayplanbkr.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerbayplan.cpp ${CMAKE_CURRENT_LIST_DIR}/registerbayplan.h
  ${CMAKE_CURRENT_LIST_DIR}/bayplanactivation.cpp ${CMAKE_CURRENT_LIST_DIR}/bayplanactivation.h
)
