# Start-up, login, the main window, the company identity and the Help windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appversion.h
  ${CMAKE_CURRENT_LIST_DIR}/programend.cpp ${CMAKE_CURRENT_LIST_DIR}/programend.h
  ${CMAKE_CURRENT_LIST_DIR}/logincheck.cpp ${CMAKE_CURRENT_LIST_DIR}/logincheck.h
  ${CMAKE_CURRENT_LIST_DIR}/identitysave.cpp ${CMAKE_CURRENT_LIST_DIR}/identitysave.h
  ${CMAKE_CURRENT_LIST_DIR}/aboutinfo.cpp ${CMAKE_CURRENT_LIST_DIR}/aboutinfo.h
  ${CMAKE_CURRENT_LIST_DIR}/helpcommands.cpp ${CMAKE_CURRENT_LIST_DIR}/helpcommands.h
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp ${CMAKE_CURRENT_LIST_DIR}/startup.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appstart.cpp ${CMAKE_CURRENT_LIST_DIR}/appstart.h
  ${CMAKE_CURRENT_LIST_DIR}/mdimain.cpp ${CMAKE_CURRENT_LIST_DIR}/mdimain.h ${CMAKE_CURRENT_LIST_DIR}/mdimain.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlogin.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlogin.h ${CMAKE_CURRENT_LIST_DIR}/frmlogin.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmregistrasi.cpp ${CMAKE_CURRENT_LIST_DIR}/frmregistrasi.h ${CMAKE_CURRENT_LIST_DIR}/frmregistrasi.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmabout.cpp ${CMAKE_CURRENT_LIST_DIR}/frmabout.h ${CMAKE_CURRENT_LIST_DIR}/frmabout.ui
  ${CMAKE_CURRENT_LIST_DIR}/fversion.cpp ${CMAKE_CURRENT_LIST_DIR}/fversion.h ${CMAKE_CURRENT_LIST_DIR}/fversion.ui
)
