# bench_trainer: TrainNetwork's cycles per second against an allocation-free fused
# loop of the same arithmetic, and its heap allocations per cycle.
if(TARGET bp_core)
  add_executable(bench_trainer
    ${CMAKE_CURRENT_SOURCE_DIR}/TrainerBench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/FusedTraining.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/AllocationCounter.cpp)
  target_link_libraries(bench_trainer PRIVATE bp_core)
endif()
