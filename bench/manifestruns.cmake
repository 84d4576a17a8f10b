# bench_manifest_runs: the manifest browse and pos lists, an upload of 1,000
# pos, the gateway import of 100 client files, a backup and restore of 100
# manifests, and the print of 1,000 pos, on 1,000 manifests.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_manifest_runs ${CMAKE_CURRENT_LIST_DIR}/bench_manifest_runs.cpp)
target_link_libraries(bench_manifest_runs PRIVATE kav_bench_support)
