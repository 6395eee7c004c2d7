# Adding and drawing large line series on a visible chart.
add_executable(bench_series ${CMAKE_CURRENT_SOURCE_DIR}/SeriesBench.cpp)
target_link_libraries(bench_series PRIVATE tk)
