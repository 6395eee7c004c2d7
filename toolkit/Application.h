#pragma once
// The application object: creates the Qt application, remembers the first form
// created as the main form, and runs the event loop until the main form closes.

#include "toolkit/FontConfigurationAhead.h"

#include <QApplication>
#include <memory>

namespace tk {

class Form;

// When a program first shows a chart (Application::LoadCharts).
enum class ChartsNeeded {
    AtStart,  // its first window has one
    Later,    // a window opened later has one
};

class Application {
public:
    // Creates the QApplication, or joins the one that already runs (window tests).
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Readies Qt's fonts for the forms' font on another thread (FontConfigurationAhead.h)
    // while this one goes on. Worth it where the first form does other work before
    // it first measures a text: the thread holds Qt's font lock while it works.
    void ReadyFontsAhead();
    // Loads the charts' drawing (Qt Charts, ChartModule.h) on another thread: at once
    // where the first window shows a chart, else once that window is on the
    // screen, where the loading would only compete with the start. Without it the
    // first chart shown loads it.
    void LoadCharts(ChartsNeeded when);
    // Shows the main form and dispatches events until it closes; returns the exit code.
    int Run();
    static Form* MainForm();
    // The program's icon, on every window: the icon theme's `name`, installed with
    // the program, else the picture at `builtIn` (built into the program, the same
    // drawing). The built-in one shows from the start; the theme is asked once the
    // first window is painted (toolkit/ThemeIcon.h). `name` also names the
    // program's launcher (name.desktop) to the desktop.
    static void SetIcon(const QString& name, const QString& builtIn);

private:
    friend class Form;
    static void NoteFormCreated(Form* form);
    static void NoteFormDestroyed(Form* form);

    // Made before the Qt application, so that it reads while Qt connects.
    FontConfigurationAhead fonts_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace tk
