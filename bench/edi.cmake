# bench_edi: one DOKRKSP.FLT built and queued, a communication run of 10,000
# status lines, a response file of 1,000 BC 1.0 answers.
# kav_bench_translator: the translator that hands the communication run its
# log; not named bench_* so that run.sh does not run it.
find_package(SQLite3 QUIET)
if(NOT SQLite3_FOUND)
  return()
endif()
add_executable(kav_bench_translator ${CMAKE_CURRENT_LIST_DIR}/benchtranslator.cpp)
# The C++ library alone, linked statically: it starts in a few milliseconds.
set_target_properties(kav_bench_translator PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_link_options(kav_bench_translator PRIVATE -static)
add_executable(bench_edi ${CMAKE_CURRENT_LIST_DIR}/bench_edi.cpp)
target_link_libraries(bench_edi PRIVATE kav_bench_support)
target_compile_definitions(bench_edi PRIVATE KAV_TRENVIK="$<TARGET_FILE:trenvik>"
                                             KAV_BENCH_TRANSLATOR="$<TARGET_FILE:kav_bench_translator>")
add_dependencies(bench_edi trenvik kav_bench_translator)
