#pragma once
// The application object: creates the Qt application, remembers the first form
// created as the main form, and runs the event loop until the main form closes.

#include <QApplication>

namespace tk {

class Form;

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    // Shows the main form and dispatches events until it closes; returns the exit code.
    int Run();
    static Form* MainForm();

private:
    QApplication app_;
};

}  // namespace tk
