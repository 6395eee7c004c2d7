# bench_trainer: TrainNetwork's cycles per second against FANN training the same
# network (Debian's libfann-dev, double precision; needed by this benchmark only),
# its heap allocations per cycle, and a bit-for-bit check against the run written
# out element by element (the training test's reference).
find_path(FANN_INCLUDE_DIR doublefann.h)
find_library(DOUBLEFANN_LIBRARY doublefann)
if(TARGET bp_core AND FANN_INCLUDE_DIR AND DOUBLEFANN_LIBRARY)
  add_executable(bench_trainer
    ${CMAKE_CURRENT_SOURCE_DIR}/TrainerBench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/AllocationCounter.cpp
    ${PROJECT_SOURCE_DIR}/bptrainer/tests/ReferenceTraining.cpp)
  target_include_directories(bench_trainer PRIVATE ${FANN_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/bptrainer/tests)
  target_link_libraries(bench_trainer PRIVATE bp_core ${DOUBLEFANN_LIBRARY})
elseif(TARGET bp_core)
  message(STATUS "bench_trainer skipped: FANN (libfann-dev) not found; script/bootstrap installs it")
endif()
