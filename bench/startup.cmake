# bench_startup: a fresh process on the synthetic database up to the login window.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE kav_bench_support)
