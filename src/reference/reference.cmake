# Reference data: the rules and statements of the master tables and the
# vessel list download (core), and their maintenance windows and pickers.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/refsql.cpp ${CMAKE_CURRENT_LIST_DIR}/refsql.h
  ${CMAKE_CURRENT_LIST_DIR}/referencenames.cpp ${CMAKE_CURRENT_LIST_DIR}/referencenames.h
  ${CMAKE_CURRENT_LIST_DIR}/rowidrows.cpp ${CMAKE_CURRENT_LIST_DIR}/rowidrows.h
  ${CMAKE_CURRENT_LIST_DIR}/shiprules.cpp ${CMAKE_CURRENT_LIST_DIR}/shiprules.h
  ${CMAKE_CURRENT_LIST_DIR}/agentrules.cpp ${CMAKE_CURRENT_LIST_DIR}/agentrules.h
  ${CMAKE_CURRENT_LIST_DIR}/pbmrules.cpp ${CMAKE_CURRENT_LIST_DIR}/pbmrules.h
  ${CMAKE_CURRENT_LIST_DIR}/aircraftrules.cpp ${CMAKE_CURRENT_LIST_DIR}/aircraftrules.h
  ${CMAKE_CURRENT_LIST_DIR}/berthrules.cpp ${CMAKE_CURRENT_LIST_DIR}/berthrules.h
  ${CMAKE_CURRENT_LIST_DIR}/shippingpartnerrules.cpp ${CMAKE_CURRENT_LIST_DIR}/shippingpartnerrules.h
  ${CMAKE_CURRENT_LIST_DIR}/partnerrules.cpp ${CMAKE_CURRENT_LIST_DIR}/partnerrules.h
  ${CMAKE_CURRENT_LIST_DIR}/vessellist.cpp ${CMAKE_CURRENT_LIST_DIR}/vessellist.h
  ${CMAKE_CURRENT_LIST_DIR}/vesseldownload.cpp ${CMAKE_CURRENT_LIST_DIR}/vesseldownload.h
)
set(_ref_windows
  frmkapal frmlistkapal frmshipping frmlistagen frm_shipping frmpartner frmpbm frmlistpbm
  frmpesawat frmdownload frmlistpelabuhan frmedifact frmkpbc frmshipper frmshipper_list frmkade frmgettambat)
foreach(w ${_ref_windows})
  target_sources(kavrindolo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/${w}.cpp ${CMAKE_CURRENT_LIST_DIR}/${w}.h ${CMAKE_CURRENT_LIST_DIR}/${w}.ui)
endforeach()
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/refui.cpp ${CMAKE_CURRENT_LIST_DIR}/refui.h
  ${CMAKE_CURRENT_LIST_DIR}/frmlistnamapbm.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlistnamapbm.h
  ${CMAKE_CURRENT_LIST_DIR}/registerreference.cpp ${CMAKE_CURRENT_LIST_DIR}/registerreference.h
)
