# One place that registers every subsystem's windows.
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appwiring.cpp ${CMAKE_CURRENT_LIST_DIR}/appwiring.h
)
