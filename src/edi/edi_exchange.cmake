# The translator run, queueing and cancelling, the arrival-document flat file
# and its writers, and the loader of arrival-document files.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/translatorrun.cpp ${CMAKE_CURRENT_LIST_DIR}/translatorrun.h
)
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/arrivaldocument.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivaldocument.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivalflatfile.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalflatfile.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivalqueue.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalqueue.h
  ${CMAKE_CURRENT_LIST_DIR}/queuejournal.cpp ${CMAKE_CURRENT_LIST_DIR}/queuejournal.h
  ${CMAKE_CURRENT_LIST_DIR}/ppkbqueue.cpp ${CMAKE_CURRENT_LIST_DIR}/ppkbqueue.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivalmessage.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalmessage.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivaltransferfile.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivaltransferfile.h
  ${CMAKE_CURRENT_LIST_DIR}/arrivalloader.cpp ${CMAKE_CURRENT_LIST_DIR}/arrivalloader.h
)
