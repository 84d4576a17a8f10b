# bench_reports: a 1,000-row report to PDF and to text, with the times.
add_executable(bench_reports ${CMAKE_CURRENT_LIST_DIR}/bench_reports.cpp)
target_link_libraries(bench_reports PRIVATE kavrindolo_gui)
