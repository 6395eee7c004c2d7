#pragma once
// The modal boxes and the beep, behind one seam that tests can intercept.

#include <QString>
#include <memory>

class QMessageBox;

namespace tk {

class DialogSink {
public:
    virtual ~DialogSink() = default;
    virtual void Warning(const QString& text) = 0;  // warning icon, one OK button, modal
    virtual void Beep() = 0;
    virtual void ErrorReport(const QString& text) = 0;  // an error no handler caught
};

// Replaces the real dialogs (nullptr puts them back). Tests install a recorder.
void SetDialogSink(DialogSink* sink);

void ShowWarning(const QString& text);
void Beep();
void ReportError(const QString& text);

// The boxes ShowWarning and ReportError show, made but not shown (over the
// active window, in the program's font): tests look at them.
std::unique_ptr<QMessageBox> WarningBox(const QString& text);
std::unique_ptr<QMessageBox> ErrorBox(const QString& text);

}  // namespace tk
