#pragma once
// The application object: creates the Qt application, remembers the first form
// created as the main form, and runs the event loop until the main form closes.

#include "toolkit/FontConfigurationAhead.h"

#include <QApplication>
#include <memory>

namespace tk {

class Form;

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
