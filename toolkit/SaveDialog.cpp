#include "toolkit/SaveDialog.h"

#include "toolkit/GuardNesting.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tk {
namespace {

SaveChooser installedChooser;
// The folder of the last file saved, for as long as the program runs.
QString lastFolder;

// Points the user's settings of this process at a place where nothing can be read
// or created, for root as for anyone ("/dev/null" is no folder): the file
// dialog then starts the same at every launch and leaves nothing behind. The
// programs keep no settings of their own.
void KeepNoSettings()
{
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null/no-settings");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    (void)done;
}

QString NameFilter(const FileKind& kind) { return QString("%1 (*.%2)").arg(kind.description, kind.suffix); }

int KindOfName(const QString& path, const std::vector<FileKind>& kinds)
{
    const QString suffix = QFileInfo(path).suffix();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (suffix.compare(kinds[i].suffix, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

QString SaveStartFolder(StartFolder start)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString usual = QStandardPaths::writableLocation(
        start == StartFolder::Pictures ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    if (!usual.isEmpty() && QFileInfo(usual).isDir())
        return usual;
    return QDir::homePath();
}

void ForgetSaveFolder() { lastFolder.clear(); }

void SetSaveChooser(SaveChooser chooser) { installedChooser = std::move(chooser); }

namespace {

// Qt's widget dialog, never the desktop's (which keeps lists of recent files).
std::optional<SaveChoice> AskWithDialog(QWidget* parent, const SaveRequest& request)
{
    KeepNoSettings();
    detail::UnguardedScope freshLevel;
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileKind& kind : request.kinds)
        filters << NameFilter(kind);
    dialog.setNameFilters(filters);
    dialog.setDirectory(SaveStartFolder(request.start));
    if (!request.kinds.empty()) {
        dialog.setDefaultSuffix(request.kinds.front().suffix);
        dialog.selectFile(request.fileName + '.' + request.kinds.front().suffix);
    }
    // A name typed without a suffix gets the suffix of the kind chosen in the list;
    // the proposed name follows the kind until the user types another.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const auto index = filters.indexOf(filter);
        if (index < 0)
            return;
        const QString suffix = request.kinds[index].suffix;
        dialog.setDefaultSuffix(suffix);
        const QString chosen = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        for (const FileKind& kind : request.kinds)
            if (chosen == request.fileName + '.' + kind.suffix)
                dialog.selectFile(request.fileName + '.' + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    const int typed = KindOfName(path, request.kinds);
    const auto listed = std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0);
    return SaveChoice{path, typed >= 0 ? typed : static_cast<int>(listed)};
}

}  // namespace

std::optional<SaveChoice> ChooseFileToSave(QWidget* parent, const SaveRequest& request)
{
    const std::optional<SaveChoice> choice =
        installedChooser ? installedChooser(request) : AskWithDialog(parent, request);
    if (choice)
        lastFolder = QFileInfo(choice->path).absolutePath();
    return choice;
}

}  // namespace tk
