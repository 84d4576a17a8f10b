# bench_userwait: from the menu command to the window painted, in a fresh
# process on the program's start-up path, offscreen and under Xvfb.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_userwait ${CMAKE_CURRENT_LIST_DIR}/bench_userwait.cpp)
target_link_libraries(bench_userwait PRIVATE kav_bench_support)

# busydb: a program folder's database at a busy agent's size, to try the
# windows by hand (no benchmark, so bench/run.sh, which runs bench_*, skips it).
add_executable(busydb ${CMAKE_CURRENT_LIST_DIR}/busydb.cpp)
target_link_libraries(busydb PRIVATE kav_bench_support)
