#include "toolkit/Application.h"

#include "toolkit/AfterFirstPaint.h"
#include "toolkit/ChartModule.h"
#include "toolkit/FirstPaintReport.h"
#include "toolkit/Form.h"
#include "toolkit/PicturedIcon.h"
#include "toolkit/ThemeIcon.h"

#include <QIcon>

namespace tk {
namespace {

Application* runningApplication = nullptr;
Form* mainForm = nullptr;

}  // namespace

Application::Application(int& argc, char** argv) : fonts_(QCoreApplication::instance() == nullptr)
{
    if (QCoreApplication::instance() == nullptr)
        app_ = std::make_unique<QApplication>(argc, argv);
    // The program ends when the main form closes, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    UseProgramFont();
    runningApplication = this;
    mainForm = nullptr;
}

Application::~Application()
{
    fonts_.Finish();  // it may use Qt's fonts
    runningApplication = nullptr;
    mainForm = nullptr;
}

void Application::ReadyFontsAhead()
{
    const QFont font = DefaultFormFont();
    fonts_.ReadyQtFonts(font.families(), font.pixelSize());
}

void Application::LoadCharts(ChartsNeeded when)
{
    if (when == ChartsNeeded::AtStart)
        detail::LoadChartModuleAhead();
    else
        AfterFirstPaint([] { detail::LoadChartModuleAhead(); });
}

int Application::Run()
{
    ReportFirstPaintIfAsked();
    if (mainForm != nullptr)
        mainForm->Show();
    return QApplication::exec();
}

Form* Application::MainForm() { return mainForm; }

void Application::SetIcon(const QString& name, const QString& builtIn)
{
    // On Wayland the desktop shows the launcher's icon; on X11 each window's own.
    QGuiApplication::setDesktopFileName(name);
    // The built-in copy at once, the theme's only once a window is on the screen.
    // Its pictures at the window system's sizes were drawn when the program was built.
    ShowIconThenAskTheme(name, PicturedIcon(builtIn, ":/icons/" + name + "-%1.rgba"));
}

void Application::NoteFormCreated(Form* form)
{
    if (runningApplication != nullptr && mainForm == nullptr)
        mainForm = form;
}

void Application::NoteFormDestroyed(Form* form)
{
    if (mainForm == form)
        mainForm = nullptr;
}

}  // namespace tk
