# Diskette transfers between installations: RKSP/JKSP transfer pairs and
# their restore, the manifest transfer file with its cover letter and its
# loading, and the manifest text files dialog.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/transferarrival.cpp ${CMAKE_CURRENT_LIST_DIR}/transferarrival.h
  ${CMAKE_CURRENT_LIST_DIR}/transfermanifest.cpp ${CMAKE_CURRENT_LIST_DIR}/transfermanifest.h
  ${CMAKE_CURRENT_LIST_DIR}/transferload.cpp ${CMAKE_CURRENT_LIST_DIR}/transferload.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frmtran2disc.cpp ${CMAKE_CURRENT_LIST_DIR}/frmtran2disc.h ${CMAKE_CURRENT_LIST_DIR}/frmtran2disc.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmlihattransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/frmlihattransfer.h ${CMAKE_CURRENT_LIST_DIR}/frmlihattransfer.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmtransman.cpp ${CMAKE_CURRENT_LIST_DIR}/frmtransman.h ${CMAKE_CURRENT_LIST_DIR}/frmtransman.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmangkattransfer.cpp ${CMAKE_CURRENT_LIST_DIR}/frmangkattransfer.h ${CMAKE_CURRENT_LIST_DIR}/frmangkattransfer.ui
  ${CMAKE_CURRENT_LIST_DIR}/frmtransferflat.cpp ${CMAKE_CURRENT_LIST_DIR}/frmtransferflat.h ${CMAKE_CURRENT_LIST_DIR}/frmtransferflat.ui
  ${CMAKE_CURRENT_LIST_DIR}/registertransferdiskette.cpp ${CMAKE_CURRENT_LIST_DIR}/registertransferdiskette.h
)
