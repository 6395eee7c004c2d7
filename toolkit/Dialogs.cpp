#include "toolkit/Dialogs.h"

#include "toolkit/GuardNesting.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {
namespace {

DialogSink* installedSink = nullptr;

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    detail::UnguardedScope freshLevel;
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace

void SetDialogSink(DialogSink* sink) { installedSink = sink; }

void ShowWarning(const QString& text)
{
    if (installedSink)
        installedSink->Warning(text);
    else
        ShowBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void Beep()
{
    if (installedSink)
        installedSink->Beep();
    else
        QApplication::beep();
}

void ReportError(const QString& text)
{
    if (installedSink)
        installedSink->ErrorReport(text);
    else
        ShowBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

}  // namespace tk
