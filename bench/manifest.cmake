# bench_manifest: the manifest entry window on 5,000 pos, DOKMANIF.FLT of
# 1,000 pos, RESMANIF of 1,000 answers, on 1,000 manifests.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(bench_manifest ${CMAKE_CURRENT_LIST_DIR}/bench_manifest.cpp)
target_link_libraries(bench_manifest PRIVATE kav_bench_support)
