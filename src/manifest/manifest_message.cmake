# The manifest message DOKMANIF.FLT: its records, the detail selection, the
# builder, the queue and status rows, and the manifest lines of the
# communication run (core).
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/manifestmessagefile.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestmessagefile.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestmessageselection.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestmessageselection.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestmessage.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestmessage.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestqueue.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestqueue.h
  ${CMAKE_CURRENT_LIST_DIR}/manifestcomm.cpp ${CMAKE_CURRENT_LIST_DIR}/manifestcomm.h
)
