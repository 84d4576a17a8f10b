# The application shell: menus, toolbars and their dispatch to the entry
# windows, the window registry, and the user accounts.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/userrules.cpp ${CMAKE_CURRENT_LIST_DIR}/userrules.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/windowregistry.cpp ${CMAKE_CURRENT_LIST_DIR}/windowregistry.h
  ${CMAKE_CURRENT_LIST_DIR}/entrywindow.cpp ${CMAKE_CURRENT_LIST_DIR}/entrywindow.h
  ${CMAKE_CURRENT_LIST_DIR}/editmode.cpp ${CMAKE_CURRENT_LIST_DIR}/editmode.h
  ${CMAKE_CURRENT_LIST_DIR}/editdispatch.cpp ${CMAKE_CURRENT_LIST_DIR}/editdispatch.h
  ${CMAKE_CURRENT_LIST_DIR}/navdispatch.cpp ${CMAKE_CURRENT_LIST_DIR}/navdispatch.h
  ${CMAKE_CURRENT_LIST_DIR}/mainmenus.cpp ${CMAKE_CURRENT_LIST_DIR}/mainmenus.h
  ${CMAKE_CURRENT_LIST_DIR}/maintoolbar.cpp ${CMAKE_CURRENT_LIST_DIR}/maintoolbar.h
  ${CMAKE_CURRENT_LIST_DIR}/frmuser.cpp ${CMAKE_CURRENT_LIST_DIR}/frmuser.h ${CMAKE_CURRENT_LIST_DIR}/frmuser.ui
)
