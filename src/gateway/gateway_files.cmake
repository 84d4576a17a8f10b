# The gateway's drop box, its manifest file, the client sends and the status
# files with Get Status.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dropbox.cpp ${CMAKE_CURRENT_LIST_DIR}/dropbox.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewaymanifestfile.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewaymanifestfile.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewayrkspfile.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewayrkspfile.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewaysend.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewaysend.h
  ${CMAKE_CURRENT_LIST_DIR}/statusfile.cpp ${CMAKE_CURRENT_LIST_DIR}/statusfile.h
  ${CMAKE_CURRENT_LIST_DIR}/clientfields.cpp ${CMAKE_CURRENT_LIST_DIR}/clientfields.h
)
