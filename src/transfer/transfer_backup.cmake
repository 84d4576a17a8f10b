target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backupdatabase.cpp ${CMAKE_CURRENT_LIST_DIR}/backupdatabase.h
  ${CMAKE_CURRENT_LIST_DIR}/backupmove.cpp ${CMAKE_CURRENT_LIST_DIR}/backupmove.h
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
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backuplistpanel.cpp ${CMAKE_CURRENT_LIST_DIR}/backuplistpanel.h
  ${CMAKE_CURRENT_LIST_DIR}/backuprun.cpp ${CMAKE_CURRENT_LIST_DIR}/backuprun.h
  ${CMAKE_CURRENT_LIST_DIR}/frmextimptjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmextimptjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmextimptjksp.ui
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestbackup.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestbackup.h
  ${CMAKE_CURRENT_LIST_DIR}/movedata.cpp ${CMAKE_CURRENT_LIST_DIR}/movedata.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestbackuppanel.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestbackuppanel.h
  ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifest.cpp ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifest.h ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifest.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifestimp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifestimp.h ${CMAKE_CURRENT_LIST_DIR}/frmextimptmanifestimp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmpindah2.cpp ${CMAKE_CURRENT_LIST_DIR}/frmpindah2.h ${CMAKE_CURRENT_LIST_DIR}/frmpindah2.ui
)
