# The communication run, the communication log, the arrival response reader,
# and the windows that drive the exchange.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/komlog.cpp ${CMAKE_CURRENT_LIST_DIR}/komlog.h
  ${CMAKE_CURRENT_LIST_DIR}/resrkspfile.cpp ${CMAKE_CURRENT_LIST_DIR}/resrkspfile.h
  ${CMAKE_CURRENT_LIST_DIR}/responsereader.cpp ${CMAKE_CURRENT_LIST_DIR}/responsereader.h
  ${CMAKE_CURRENT_LIST_DIR}/commrun.cpp ${CMAKE_CURRENT_LIST_DIR}/commrun.h
  ${CMAKE_CURRENT_LIST_DIR}/edilists.cpp ${CMAKE_CURRENT_LIST_DIR}/edilists.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmlogkom.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlogkom.h ${CMAKE_CURRENT_LIST_DIR}/frmlogkom.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmkom.cpp ${CMAKE_CURRENT_LIST_DIR}/frmkom.h ${CMAKE_CURRENT_LIST_DIR}/frmkom.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmdokunq.cpp ${CMAKE_CURRENT_LIST_DIR}/frmdokunq.h ${CMAKE_CURRENT_LIST_DIR}/frmdokunq.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgenrksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgenrksp.h ${CMAKE_CURRENT_LIST_DIR}/frmgenrksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgenjksp.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgenjksp.h ${CMAKE_CURRENT_LIST_DIR}/frmgenjksp.ui
  ${CMAKE_CURRENT_LIST_DIR}/gendocumentlist.cpp ${CMAKE_CURRENT_LIST_DIR}/gendocumentlist.h
  ${CMAKE_CURRENT_LIST_DIR}/registeredi.cpp ${CMAKE_CURRENT_LIST_DIR}/registeredi.h
)
