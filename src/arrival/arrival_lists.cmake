# Arrival lists: the browse lists, pickers, status list and the copy of BC 1.0
# numbers: their statements and rules (core) and their windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/liststatement.h
  ${CMAKE_CURRENT_LIST_DIR}/listchoice.cpp ${CMAKE_CURRENT_LIST_DIR}/listchoice.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivalstatuswords.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalstatuswords.h
  ${CMAKE_CURRENT_LIST_DIR}/listcelltext.cpp ${CMAKE_CURRENT_LIST_DIR}/listcelltext.h
  ${CMAKE_CURRENT_LIST_DIR}/listdatebox.cpp ${CMAKE_CURRENT_LIST_DIR}/listdatebox.h
  ${CMAKE_CURRENT_LIST_DIR}/listfind.cpp ${CMAKE_CURRENT_LIST_DIR}/listfind.h
  ${CMAKE_CURRENT_LIST_DIR}/rksplistquery.cpp ${CMAKE_CURRENT_LIST_DIR}/rksplistquery.h
  ${CMAKE_CURRENT_LIST_DIR}/jksplistquery.cpp ${CMAKE_CURRENT_LIST_DIR}/jksplistquery.h
  ${CMAKE_CURRENT_LIST_DIR}/bc10pickerquery.cpp ${CMAKE_CURRENT_LIST_DIR}/bc10pickerquery.h
  ${CMAKE_CURRENT_LIST_DIR}/rksppickerquery.cpp ${CMAKE_CURRENT_LIST_DIR}/rksppickerquery.h
  ${CMAKE_CURRENT_LIST_DIR}/statusdokumenlist.cpp ${CMAKE_CURRENT_LIST_DIR}/statusdokumenlist.h
  ${CMAKE_CURRENT_LIST_DIR}/bc10import.cpp ${CMAKE_CURRENT_LIST_DIR}/bc10import.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/arrivallistfinder.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivallistfinder.h
  ${CMAKE_CURRENT_LIST_DIR}/frmlistpkk.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistpkk.h ${CMAKE_CURRENT_LIST_DIR}/frmlistpkk.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlistjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmlistjksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgetbc10.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgetbc10.h ${CMAKE_CURRENT_LIST_DIR}/frmgetbc10.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgetrksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgetrksp.h ${CMAKE_CURRENT_LIST_DIR}/frmgetrksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmpkkstatus.cpp ${CMAKE_CURRENT_LIST_DIR}/frmpkkstatus.h ${CMAKE_CURRENT_LIST_DIR}/frmpkkstatus.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmpindahbc10.cpp ${CMAKE_CURRENT_LIST_DIR}/frmpindahbc10.h ${CMAKE_CURRENT_LIST_DIR}/frmpindahbc10.ui
  ${CMAKE_CURRENT_LIST_DIR}/registerlists.cpp ${CMAKE_CURRENT_LIST_DIR}/registerlists.h
)
