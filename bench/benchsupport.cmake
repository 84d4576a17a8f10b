# What the benchmarks share: the synthetic working database, the timing and
# the SQLite-alone baselines, which use SQLite's own C interface
# (libsqlite3-dev). Without it the benchmarks are left out of the build and
# everything else builds as before.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  message(STATUS "Benchmarks left out: SQLite's C interface (libsqlite3-dev) is missing")
  return()
endif()
add_library(kav_bench_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/syntheticdb.cpp ${CMAKE_CURRENT_LIST_DIR}/syntheticdb.h
  ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_include_directories(kav_bench_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kav_bench_support PUBLIC kavrindolo_gui SQLite::SQLite3)
# The generated databases are kept here between runs (see Bench::Home).
target_compile_definitions(kav_bench_support PRIVATE KAV_BENCH_CACHE_DIR="${CMAKE_BINARY_DIR}/bench/cache")
