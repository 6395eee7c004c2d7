# bench_click: one "Antrenare" press that trains and draws 1e6 cycles, against
# the training run alone.
if(TARGET bptrainer_window)
  add_executable(bench_click ${CMAKE_CURRENT_SOURCE_DIR}/ClickBench.cpp)
  target_link_libraries(bench_click PRIVATE bptrainer_window tk)
endif()
