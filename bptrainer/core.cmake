# The trainer's arithmetic and state: the matrix library with its generator, the
# training set and network, and the training run. Plain C++, no Qt.
add_library(bp_core STATIC
  FloatingPointError.h
  ExtendedExp.h
  ElementArithmetic.h ElementArithmetic.cpp
  uMat.h uMat.cpp FixedMatrix.h
  TrainingSet.h TrainingSet.cpp
  Training.h Training.cpp)
target_include_directories(bp_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_project_test(bp_matrix_test
  SOURCES tests/MatrixTest.cpp tests/ExtendedExpTest.cpp
  LIBS bp_core GTest::gtest_main)
add_project_test(bp_training_set_test
  SOURCES tests/TrainingSetTest.cpp
  LIBS bp_core GTest::gtest_main)
add_project_test(bp_training_test
  SOURCES tests/TrainingTest.cpp tests/TrainingReferenceTest.cpp tests/ReferenceTraining.cpp
  LIBS bp_core GTest::gtest_main)
