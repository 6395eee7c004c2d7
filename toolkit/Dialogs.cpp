/*
 * Sends warnings, beeps and error reports to the installed DialogSink when one is set, and
 * otherwise to a modal QMessageBox over the active window or to the system beep.
 */
#include "toolkit/Dialogs.h"

#include "toolkit/GuardNesting.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {
namespace {

// Not owned: the caller keeps the sink alive until it is replaced or cleared with nullptr.
DialogSink* installedSink = nullptr;

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // The active window may be null, and the box then has no parent.
    return std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
}

void ShowBox(std::unique_ptr<QMessageBox> box)
{
    // exec blocks in a nested event loop until the box is closed, and the UnguardedScope stays
    // alive for all of that time.
    detail::UnguardedScope freshLevel;
    box->exec();
}

}  // namespace

std::unique_ptr<QMessageBox> WarningBox(const QString& text)
{
    return MakeBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
}

std::unique_ptr<QMessageBox> ErrorBox(const QString& text)
{
    return MakeBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

void SetDialogSink(DialogSink* sink) { installedSink = sink; }

void ShowWarning(const QString& text)
{
    if (installedSink)
        installedSink->Warning(text);
    else
        ShowBox(WarningBox(text));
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
        ShowBox(ErrorBox(text));
}

}  // namespace tk
