# The gateway's windows: the scheduler, its communication window and Get Status,
# and what they drive: the run, the client's send and the status files (each
# shows what it leaves for the user).
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gatewayrun.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewayrun.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewaysend.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewaysend.h
  ${CMAKE_CURRENT_LIST_DIR}/statusfile.cpp ${CMAKE_CURRENT_LIST_DIR}/statusfile.h
  ${CMAKE_CURRENT_LIST_DIR}/frmgateway.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgateway.h ${CMAKE_CURRENT_LIST_DIR}/frmgateway.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgateway_com.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgateway_com.h ${CMAKE_CURRENT_LIST_DIR}/frmgateway_com.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmgateway_res.cpp ${CMAKE_CURRENT_LIST_DIR}/frmgateway_res.h ${CMAKE_CURRENT_LIST_DIR}/frmgateway_res.ui
  ${CMAKE_CURRENT_LIST_DIR}/registergateway.cpp ${CMAKE_CURRENT_LIST_DIR}/registergateway.h
)
