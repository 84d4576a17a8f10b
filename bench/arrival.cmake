# bench_arrival: the RKSP and JKSP browse lists, their filters, the other
# arrival lists and the JKSP print.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_arrival ${CMAKE_CURRENT_LIST_DIR}/bench_arrival.cpp)
target_link_libraries(bench_arrival PRIVATE kav_bench_support)
