#pragma once
// The dialog that asks where to save a file. It starts in the user's pictures or
// documents folder, and after a save in the folder last saved into, until the
// program ends; it asks before replacing a file. Nothing of it is kept from one
// launch to the next: Qt's own file dialog would write its history and last
// folder into the user's QtProject settings file, so that file is never read or
// written (the dialog is Qt's widget dialog, never the desktop's, which keeps
// lists of recent files of its own).

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tk {

// A kind of file the dialog offers: "Imagine PNG" with the suffix "png".
struct FileKind {
    QString description;
    QString suffix;
};

enum class StartFolder { Pictures, Documents };

struct SaveRequest {
    QString title;
    QString fileName;  // proposed, without its suffix
    std::vector<FileKind> kinds;
    StartFolder start = StartFolder::Documents;
};

// The file chosen and its kind: the kind whose suffix the name ends in, or else
// the one chosen in the dialog's list (its suffix then added to the name).
struct SaveChoice {
    QString path;
    int kind = 0;
};

// Asks with a modal dialog; nothing if the user cancels.
std::optional<SaveChoice> ChooseFileToSave(QWidget* parent, const SaveRequest& request);

// The folder the next dialog starts in.
QString SaveStartFolder(StartFolder start);
// Forgets the folder last saved into, as at program start (tests).
void ForgetSaveFolder();

// Tests answer in place of the dialog (nullptr: the dialog again).
using SaveChooser = std::function<std::optional<SaveChoice>(const SaveRequest&)>;
void SetSaveChooser(SaveChooser chooser);

}  // namespace tk
