#include "Application.h"

#include "Form.h"

namespace tk {
namespace {

Application* runningApplication = nullptr;
Form* mainForm = nullptr;

}  // namespace

Application::Application(int& argc, char** argv)
{
    if (QCoreApplication::instance() == nullptr)
        app_ = std::make_unique<QApplication>(argc, argv);
    // The program ends when the main form closes, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    runningApplication = this;
    mainForm = nullptr;
}

Application::~Application()
{
    runningApplication = nullptr;
    mainForm = nullptr;
}

int Application::Run()
{
    if (mainForm != nullptr)
        mainForm->Show();
    return QApplication::exec();
}

Form* Application::MainForm() { return mainForm; }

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
