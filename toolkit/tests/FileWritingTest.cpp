// Writing a file whole or not at all: a new file or a replaced one holds every
// byte; a write that cannot be done (no such folder, a folder in the way, a
// failure half-way through) says why, leaves an existing file as it was and
// leaves nothing else behind. Permissions are not used to make it fail: the
// tests run as root too, whom they do not stop.

#include "toolkit/FileWriting.h"
#include "testing/RowName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

// Files may not grow past `bytes` while it lives (the process's own limit, which
// holds for root as well): a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The write fails with EFBIG instead of the signal ending the process.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST(WriteWholeFile, WritesANewFileAndReplacesAnOldOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("date.csv");
    EXPECT_EQ(tk::WriteWholeFile(path, "a,b\n1,2\n"), std::nullopt);
    EXPECT_EQ(Contents(path), "a,b\n1,2\n");
    EXPECT_EQ(tk::WriteWholeFile(path, "c\n"), std::nullopt);
    EXPECT_EQ(Contents(path), "c\n");
    EXPECT_EQ(Entries(folder.path()), QStringList{"date.csv"});
}

struct FailureCase {
    const char* name;
    // Sets the scene in `folder`; returns the path to write to.
    QString (*arrange)(const QString& folder);
    bool halfWay;  // the write fails after its first 4 KiB
    // The reason: the system's text for an error number, or Qt's own words.
    int error;
    const char* words = "";
};

QString Expected(const FailureCase& c)
{
    return c.error != 0 ? QString::fromLocal8Bit(std::strerror(c.error)) : c.words;
}

class WriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, SaysWhyAndLeavesEverythingAsItWas)
{
    QTemporaryDir folder;
    Put(folder.filePath("vechi.csv"), "old contents\n");
    const QString path = GetParam().arrange(folder.path());
    const QStringList before = Entries(folder.path());
    const QByteArray bytes(256 * 1024, 'x');

    std::optional<QString> reason;
    if (GetParam().halfWay) {
        const FileSizeLimit limit(4096);
        reason = tk::WriteWholeFile(path, bytes);
    } else {
        reason = tk::WriteWholeFile(path, bytes);
    }

    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(reason->toStdString(), Expected(GetParam()).toStdString());
    EXPECT_EQ(Contents(folder.filePath("vechi.csv")), "old contents\n");
    EXPECT_EQ(Entries(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WriteFailure,
    ::testing::Values(FailureCase{"MissingFolder", [](const QString& folder) { return folder + "/lipsa/date.csv"; },
                                  false, ENOENT},
                      FailureCase{"PathIsAFolder",
                                  [](const QString& folder) {
                                      QDir(folder).mkdir("dosar");
                                      return folder + "/dosar";
                                  },
                                  false, 0, "Filename refers to a directory"},
                      FailureCase{"FailsHalfWayOverAnOldFile",
                                  [](const QString& folder) { return folder + "/vechi.csv"; }, true, EFBIG},
                      FailureCase{"FailsHalfWayIntoANewFile", [](const QString& folder) { return folder + "/nou.csv"; },
                                  true, EFBIG}),
    tk::testing::RowName);

}  // namespace
