target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backupdatabase.cpp ${CMAKE_CURRENT_LIST_DIR}/backupdatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/rkspbackup.cpp ${CMAKE_CURRENT_LIST_DIR}/rkspbackup.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/jkspbackupfile.cpp ${CMAKE_CURRENT_LIST_DIR}/jkspbackupfile.h
  ${CMAKE_CURRENT_LIST_DIR}/jkspbackup.cpp ${CMAKE_CURRENT_LIST_DIR}/jkspbackup.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backuplist.cpp ${CMAKE_CURRENT_LIST_DIR}/backuplist.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkk.cpp ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkk.h ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkk.ui
  ${CMAKE_CURRENT_LIST_DIR}/registertransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/registertransfer.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkkimp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkkimp.h ${CMAKE_CURRENT_LIST_DIR}/frmextimptpkkimp.ui
)
