# The trainer's window (TForm1 with its network diagram) and the program.
if(NOT TARGET tk)
  message(STATUS "bptrainer window skipped: the tk window layer is not there yet")
  return()
endif()

add_library(bptrainer_window STATIC
  Unit1.cpp Unit1.h
  NetworkDiagram.cpp NetworkDiagram.h
  WaitCursor.h)
target_include_directories(bptrainer_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bptrainer_window PUBLIC bp_core tk)

add_executable(bptrainer main.cpp)
target_link_libraries(bptrainer PRIVATE bptrainer_window)

add_project_test(bptrainer_window_test
  SOURCES tests/TrainerWindowFixture.h
          tests/TrainerWindowTest.cpp
          tests/TrainerWindowRefusalsTest.cpp
          tests/TrainerLongRunTest.cpp
  LIBS bptrainer_window tk tk_testing Qt6::Test)

add_project_test(bptrainer_desktop_test
  SOURCES tests/TrainerWindowFixture.h tests/LocaleTest.cpp tests/KeyboardTest.cpp
          tests/AccessibilityTest.cpp
  LIBS bptrainer_window tk tk_testing Qt6::Test)

# Random user sessions on the trainer window (RANDOM_SESSION_SEED, RANDOM_SESSION_ACTIONS).
add_project_test(bptrainer_random_session_test
  SOURCES tests/RandomSessionTest.cpp
  LIBS bptrainer_window tk tk_testing Qt6::Test)
