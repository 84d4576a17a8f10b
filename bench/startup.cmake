# bench_startup: a fresh process on the synthetic database up to the login
# window; with libxcb and xvfb-run also the program itself up to its login
# window mapped by the X server.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE kav_bench_support)
find_path(KAV_XCB_INCLUDE xcb/xcb.h)
find_library(KAV_XCB_LIBRARY xcb)
if(KAV_XCB_INCLUDE AND KAV_XCB_LIBRARY)
  target_include_directories(bench_startup PRIVATE ${KAV_XCB_INCLUDE})
  target_link_libraries(bench_startup PRIVATE ${KAV_XCB_LIBRARY})
  # A bare Qt window started turn about with the program: the start-up is
  # also given as a ratio to it (not bench_*, so run.sh does not run it).
  add_executable(barewindow ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp)
  target_link_libraries(barewindow PRIVATE Qt6::Widgets)
  add_executable(barewindow_text ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp)
  target_link_libraries(barewindow_text PRIVATE Qt6::Widgets)
  target_compile_definitions(barewindow_text PRIVATE KAV_BARE_TEXT)
  target_compile_definitions(bench_startup PRIVATE KAV_HAVE_XCB "KAV_PROGRAM=\"$<TARGET_FILE:kavrindolo>\""
                             "KAV_BARE_WINDOW=\"$<TARGET_FILE:barewindow>\""
                             "KAV_BARE_TEXT_WINDOW=\"$<TARGET_FILE:barewindow_text>\"")
  add_dependencies(bench_startup kavrindolo barewindow barewindow_text)
endif()
