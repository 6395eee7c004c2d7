// The real save dialog, driven as a user drives it: where it starts (the
// pictures or documents folder, then the folder last saved into), the kind of
// file from the list or from the typed suffix, the question before replacing a
// file, a cancel; and that it keeps nothing: Qt's file dialog writes its history
// into the user's QtProject settings, which must neither appear nor change.

#include "toolkit/SaveDialog.h"
#include "testing/PictureMenuDriving.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the next modal window of type T once it is open (from inside its
// event loop).
template <class T>
void WhenOpen(std::function<void(T&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*window);
        }
    });
    timer->start();
}

// Puts a name into the dialog's field (as pasted: no completion pops up) and
// presses Enter.
void EnterName(QFileDialog& dialog, const QString& name)
{
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

QStringList AllFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

const std::vector<tk::FileKind> ImageKinds = {{"PNG image", "png"}, {"SVG image", "svg"}};

// A home of its own, with pictures and documents folders.
class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        for (const char* folder : {"Pictures", "Documents", "Elsewhere", ".config"})
            QDir(home.path()).mkdir(folder);
        tk::ForgetSaveFolder();
        tk::SetSaveChooser({});
        // A dialog the test fails to close would wait for ever.
        failSafe.setSingleShot(true);
        QObject::connect(&failSafe, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog was left open";
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        failSafe.start(10000);
    }
    void TearDown() override
    {
        tk::ForgetSaveFolder();
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }
    QString At(const QString& path) const { return home.path() + "/" + path; }

    // What other Qt programs may have left in the user's QtProject settings.
    static constexpr const char* Settings = "[FileDialog]\nlastVisited=file:///tmp\n";
    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedConfig;
    QTimer failSafe;
};

TEST_F(SaveDialogTest, StartsInTheUsualFolderThenInTheLastOneSavedInto)
{
    QString started;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        started = dialog.directory().absolutePath();
        dialog.reject();
    });
    EXPECT_EQ(tk::ChooseFileToSave(nullptr, {"Image", "chart", ImageKinds, tk::StartFolder::Pictures}), std::nullopt);
    EXPECT_EQ(started, At("Pictures"));

    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        started = dialog.directory().absolutePath();
        EXPECT_EQ(dialog.windowTitle(), "Data");
        EnterName(dialog, At("Elsewhere/numbers"));
    });
    const auto choice =
        tk::ChooseFileToSave(nullptr, {"Data", "data", {{"CSV data", "csv"}}, tk::StartFolder::Documents});
    EXPECT_EQ(started, At("Documents"));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, At("Elsewhere/numbers.csv"));

    for (tk::StartFolder start : {tk::StartFolder::Pictures, tk::StartFolder::Documents})
        EXPECT_EQ(tk::SaveStartFolder(start), At("Elsewhere"));
    tk::ForgetSaveFolder();
    QDir(home.path()).rmdir("Pictures");
    EXPECT_EQ(tk::SaveStartFolder(tk::StartFolder::Pictures), home.path());
}

// The name proposed follows the kind chosen in the list; a typed suffix chooses
// the kind itself.
TEST_F(SaveDialogTest, TheKindComesFromTheListOrFromTheTypedSuffix)
{
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        auto* kinds = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(kinds, nullptr);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "chart.png");
        tk::testing::ChooseInPopup(kinds, 1, tk::testing::PopupWay::Keys);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "chart.svg");
        QTest::keyClick(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    auto choice = tk::ChooseFileToSave(nullptr, {"Image", "chart", ImageKinds, tk::StartFolder::Pictures});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, At("Pictures/chart.svg"));
    EXPECT_EQ(choice->kind, 1);

    WhenOpen<QFileDialog>([&](QFileDialog& dialog) { EnterName(dialog, "typed.PNG"); });
    choice = tk::ChooseFileToSave(nullptr, {"Image", "chart", ImageKinds, tk::StartFolder::Pictures});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, At("Pictures/typed.PNG"));
    EXPECT_EQ(choice->kind, 0);
}

// Replacing a file is asked first; "No" keeps the dialog open.
TEST_F(SaveDialogTest, AsksBeforeReplacingAFile)
{
    QFile existing(At("Documents/old.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
        WhenOpen<QMessageBox>([&](QMessageBox& question) {
            asked = true;
            question.button(QMessageBox::No)->click();
            WhenOpen<QFileDialog>([](QFileDialog& again) { again.reject(); });
        });
        EnterName(dialog, "old.csv");
    });
    EXPECT_EQ(tk::ChooseFileToSave(nullptr, {"Data", "data", {{"CSV data", "csv"}}, tk::StartFolder::Documents}),
              std::nullopt);
    EXPECT_TRUE(asked);
}

// Nothing of the dialog outlives it: no settings file appears where Qt's dialog
// would write one, and one already there stays as it was.
TEST_F(SaveDialogTest, KeepsNothingFromOneLaunchToTheNext)
{
    const auto saveOnce = [&] {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) { EnterName(dialog, At("Elsewhere/chart.png")); });
        ASSERT_TRUE(tk::ChooseFileToSave(nullptr, {"Image", "chart", ImageKinds, tk::StartFolder::Pictures}));
        tk::testing::ProcessEvents();
    };
    QFile::remove(At(".config/QtProject.conf"));
    const QStringList bare = AllFiles(home.path());
    saveOnce();
    EXPECT_EQ(AllFiles(home.path()), bare);

    QFile settings(At(".config/QtProject.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(Settings);
    settings.close();
    const QStringList before = AllFiles(home.path());
    saveOnce();
    EXPECT_EQ(AllFiles(home.path()), before);
    EXPECT_EQ(QString::fromUtf8(tk::testing::FileBytes(At(".config/QtProject.conf"))), QString(Settings));
}

}  // namespace
