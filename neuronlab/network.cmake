# The network window and its diagram.
add_library(neuronlab_network STATIC
  neuroni3.cpp neuroni3.h
  NetworkDiagram.cpp NetworkDiagram.h)
target_include_directories(neuronlab_network PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(neuronlab_network PUBLIC neuronlab_parts)

add_project_test(network_window_test
  SOURCES tests/NetworkWindowTest.cpp
  LIBS neuronlab_network tk tk_testing Qt6::Test)
