// Taking the trainer's pictures away: the menu on the error chart, the network
// picture and the decision surface, by mouse and keyboard; what is copied and
// saved, read back against what the window holds; a save that fails.

#include "TrainerWindowFixture.h"
#include "core/DecisionSurface.h"
#include "testing/PictureMenuDriving.h"
#include "testing/ScreenReader.h"
#include "toolkit/PictureMenu.h"
#include "window/NetworkPicture.h"
#include "window/SurfaceView.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <charconv>

using namespace bptrainer;
using tk::testing::ChosenFiles;

namespace {

const QStringList AllItems = {"Copiaza imaginea", "Salveaza imaginea...", "Copiaza datele", "Salveaza datele..."};

// A number of a data file, read as strictly as a program reading it back would.
double Number(const QString& text)
{
    const std::string chars = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == chars.data() + chars.size()) << chars;
    return value;
}

bool BitEqual(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

class TrainerPictures : public TrainerWindowTest {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // The errors of a run of `cycles`, as the trainer's state would yield them,
    // computed apart from the window.
    std::vector<double> RunErrors(int cycles) const
    {
        TrainerState copy = form->State;
        std::vector<double> errors;
        TrainNetwork(copy, Batch, true, 0.5, cycles, [&](double, double error) { errors.push_back(error); });
        return errors;
    }

    QTemporaryDir folder;
};

TEST_F(TrainerPictures, AfterARunTheErrorChartSavesEveryPointAsItWasComputed)
{
    InitFixed();
    const std::vector<double> expected = RunErrors(5000);
    Train("0.5", "5000");

    tk::testing::RightClick(form->Chart1);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tk::testing::MenuItemTexts(menu), AllItems);
    ChosenFiles chosen({Path("eroarea.csv")});
    tk::testing::ChooseMenuItem(menu, "Salveaza datele...");

    ASSERT_EQ(chosen.requests.size(), 1u);
    const QByteArray csv = tk::testing::FileBytes(Path("eroarea.csv"));
    const auto lines = tk::testing::DataLines(QString::fromUtf8(csv), ',');
    ASSERT_EQ(lines.size(), 5001u);
    EXPECT_EQ(lines[0], QStringList({"Ciclul", "Eroarea"}));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(Number(lines[i + 1][0]), double(i + 1));
        ASSERT_TRUE(BitEqual(Number(lines[i + 1][1]), expected[i])) << i;
    }
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

}  // namespace
