# Manifest responses: the response file and its reader, the translator's
# status of manifest messages, the response prints, the status, response and
# general response windows, and their registration with the run and the menus.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/resmaniffile.cpp ${CMAKE_CURRENT_LIST_DIR}/resmaniffile.h
  ${CMAKE_CURRENT_LIST_DIR}/resmanifreader.cpp ${CMAKE_CURRENT_LIST_DIR}/resmanifreader.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestresponsestatus.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestresponsestatus.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestresponseprint.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestresponseprint.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestresponsecancel.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestresponsecancel.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestresponseregister.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestresponseregister.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestresponseshow.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestresponseshow.h
  ${CMAKE_CURRENT_LIST_DIR}/frmstatusdokumen.cpp ${CMAKE_CURRENT_LIST_DIR}/frmstatusdokumen.h ${CMAKE_CURRENT_LIST_DIR}/frmstatusdokumen.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmshowrespon.cpp ${CMAKE_CURRENT_LIST_DIR}/frmshowrespon.h ${CMAKE_CURRENT_LIST_DIR}/frmshowrespon.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmflatmanf.cpp ${CMAKE_CURRENT_LIST_DIR}/frmflatmanf.h ${CMAKE_CURRENT_LIST_DIR}/frmflatmanf.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmflatmanfperubahan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmflatmanfperubahan.h ${CMAKE_CURRENT_LIST_DIR}/frmflatmanfperubahan.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmresumum.cpp ${CMAKE_CURRENT_LIST_DIR}/frmresumum.h ${CMAKE_CURRENT_LIST_DIR}/frmresumum.ui
)
