# The gateway's drop box and the files it carries (the client's send and the
# status files, which show boxes, stand with the windows).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dropbox.cpp ${CMAKE_CURRENT_LIST_DIR}/dropbox.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewaymanifestfile.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewaymanifestfile.h
  ${CMAKE_CURRENT_LIST_DIR}/gatewayrkspfile.cpp ${CMAKE_CURRENT_LIST_DIR}/gatewayrkspfile.h
  ${CMAKE_CURRENT_LIST_DIR}/clientfields.cpp ${CMAKE_CURRENT_LIST_DIR}/clientfields.h
)
