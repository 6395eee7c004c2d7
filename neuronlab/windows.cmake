# The start menu, the single-input and two-input neuron windows, the program and
# their window tests. The network window comes from network.cmake.

# Parts every neuron window is built from: the chart refill, the function list,
# the explanation memo, the slider group and the labels on the diagrams.
add_library(neuronlab_parts STATIC
  TransferChart.cpp TransferChart.h
  FunctionList.cpp FunctionList.h
  ExplanationMemo.cpp ExplanationMemo.h
  SliderGroup.cpp SliderGroup.h
  WindowLabels.cpp WindowLabels.h)
target_include_directories(neuronlab_parts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(neuronlab_parts PUBLIC neuron_math tk diagrams)

add_library(neuronlab_windows STATIC
  Unit1.cpp Unit1.h
  neuroni1.cpp neuroni1.h
  neuroni2.cpp neuroni2.h
  NeuronDiagrams.cpp NeuronDiagrams.h
  ProgramWindows.cpp ProgramWindows.h)
target_include_directories(neuronlab_windows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(neuronlab_windows PUBLIC neuronlab_parts)

include(${CMAKE_CURRENT_SOURCE_DIR}/network.cmake OPTIONAL)
# The start menu opens the network window too.
target_link_libraries(neuronlab_windows PUBLIC neuronlab_network)

add_executable(neuronlab main.cpp)
target_link_libraries(neuronlab PRIVATE neuronlab_windows neuronlab_network)

add_project_test(neuronlab_windows_test
  SOURCES tests/SingleInputWindowTest.cpp tests/TwoInputWindowTest.cpp
  LIBS neuronlab_windows tk tk_testing Qt6::Test)

add_project_test(neuronlab_menu_test
  SOURCES tests/StartMenuTest.cpp
  LIBS neuronlab_windows tk tk_testing Qt6::Test)

add_project_test(neuronlab_desktop_test
  SOURCES tests/LocaleTest.cpp tests/KeyboardTest.cpp tests/AccessibilityTest.cpp
  LIBS neuronlab_windows tk tk_testing Qt6::Test)

# Random user sessions over the start menu and the three neuron windows
# (RANDOM_SESSION_SEED, RANDOM_SESSION_ACTIONS).
add_project_test(neuronlab_random_session_test
  SOURCES tests/RandomSessionTest.cpp
  LIBS neuronlab_windows tk tk_testing Qt6::Test)
