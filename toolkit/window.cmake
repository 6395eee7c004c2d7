# The window and chart layer on Qt 6 Widgets and Qt Charts.
add_library(tk
  Handler.h Handler.cpp GuardNesting.h
  Dialogs.h Dialogs.cpp
  LongRun.h LongRun.cpp
  LocaleNumbers.h LocaleNumbers.cpp
  Application.h Application.cpp
  Form.h Form.cpp
  Controls.h Label.cpp TrackBar.cpp ComboBox.cpp Edit.cpp Memo.cpp
  RadioGroup.cpp Button.cpp GroupBox.cpp CaptionedFrame.h CaptionedFrame.cpp
  Picture.h Picture.cpp
  Chart.h Chart.cpp ChartSampling.h ChartSampling.cpp)
target_include_directories(tk PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tk PUBLIC tk_numbers Qt6::Widgets Qt6::Charts)

# What window tests link: a main() with a QApplication on the offscreen platform
# and a dialog recorder reset before every test; helpers for random user sessions.
add_library(tk_testing testing/TestSupport.h testing/TestSupport.cpp testing/QtTestMain.cpp
  testing/RandomActions.h testing/RandomActions.cpp)
target_include_directories(tk_testing PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/testing)
target_link_libraries(tk_testing PUBLIC tk GTest::gtest Qt6::Test)

add_project_test(tk_window_test
  SOURCES tests/GuardAndDialogsTest.cpp tests/LocaleNumbersTest.cpp
          tests/FormTest.cpp tests/ControlsTest.cpp tests/ControlEventsTest.cpp
          tests/ChartTest.cpp tests/ChartSamplingTest.cpp tests/DemoFormTest.cpp
          tests/LongRunTest.cpp
  LIBS tk tk_testing Qt6::Test)
