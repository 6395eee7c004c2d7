#pragma once
// Writing a file the user asked for, whole or not at all.

#include <QByteArray>
#include <QString>
#include <optional>

namespace tk {

// Writes `bytes` to `path` through QSaveFile: the bytes go to a new file beside
// it, which replaces the file only once complete. On failure nothing is left
// behind and an existing file stays as it was; the system's reason is returned.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tk
