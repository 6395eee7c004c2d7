// The program icon and the buttons' "OK" glyph show pictures built into the
// program (and into Qt) from the start; the icon theme is asked once a window has
// been painted, and its icon replaces the built-in one only where it differs.

#include "toolkit/ThemeIcon.h"
#include "testing/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PicturedIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage Square(QColor color)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(8, 8, 32, 32), color);
    return image;
}

// An icon theme of its own, "tk-test", holding `image` as "tk-test-program" and
// as "dialog-ok".
class TestTheme {
public:
    explicit TestTheme(const QImage& image) : searchPaths_(QIcon::themeSearchPaths()), themeName_(QIcon::themeName())
    {
        const QString theme = dir_.path() + "/tk-test";
        QDir().mkpath(theme + "/48x48/apps");
        QFile index(theme + "/index.theme");
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=tk-test\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        image.save(theme + "/48x48/apps/tk-test-program.png");
        image.save(theme + "/48x48/apps/dialog-ok.png");
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName("tk-test");
    }
    ~TestTheme()
    {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(themeName_);
        QApplication::setWindowIcon(QIcon());
    }
    TestTheme(const TestTheme&) = delete;
    TestTheme& operator=(const TestTheme&) = delete;

private:
    QTemporaryDir dir_;
    QStringList searchPaths_;
    QString themeName_;
};

// Shows `builtIn` with ShowIconThenAskTheme, paints a window and lets the event
// loop run; returns the application's icon before the paint and after.
std::pair<QIcon, QIcon> IconBeforeAndAfterPaint(const QString& name, const QIcon& builtIn)
{
    tk::ShowIconThenAskTheme(name, builtIn);
    const QIcon before = QApplication::windowIcon();
    tk::Form form;
    form.Show();
    form.repaint();
    for (int turn = 0; turn < 4; ++turn)
        tk::testing::ProcessEvents();
    return {before, QApplication::windowIcon()};
}

TEST(ThemeIcon, BuiltInFirstThenTheThemesOnlyWhereItDiffers)
{
    const QIcon builtIn(QPixmap::fromImage(Square(Qt::red)));
    {
        // The theme draws the program differently: its icon replaces the built-in one.
        const TestTheme theme(Square(Qt::blue));
        const auto [before, after] = IconBeforeAndAfterPaint("tk-test-program", builtIn);
        EXPECT_EQ(before.cacheKey(), builtIn.cacheKey());
        EXPECT_NE(after.cacheKey(), builtIn.cacheKey());
        EXPECT_EQ(after.pixmap(48, 48).toImage().pixel(24, 24), QColor(Qt::blue).rgb());
    }
    {
        // The theme has no such icon: the built-in one stays.
        const TestTheme theme(Square(Qt::blue));
        const auto [before, after] = IconBeforeAndAfterPaint("tk-test-other-program", builtIn);
        EXPECT_EQ(before.cacheKey(), builtIn.cacheKey());
        EXPECT_EQ(after.cacheKey(), builtIn.cacheKey());
    }
}

TEST(ThemeIcon, OkGlyphTakesTheThemesIconAfterTheFirstPaint)
{
    const TestTheme theme(Square(Qt::blue));
    // A new application style (the same Fusion), whose glyphs are made anew.
    QApplication::setStyle(QStyleFactory::create("fusion"));
    tk::Form form;
    tk::Button ok(&form, 0, 0, 81, 25, "Inchide", tk::Button::Glyph::Ok);
    const QRgb blue = QColor(Qt::blue).rgb();
    EXPECT_NE(ok.icon().pixmap(48, 48).toImage().pixel(24, 24), blue) << "Qt's own picture first";
    form.Show();
    form.repaint();
    for (int turn = 0; turn < 4; ++turn)
        tk::testing::ProcessEvents();
    EXPECT_EQ(ok.icon().pixmap(48, 48).toImage().pixel(24, 24), blue) << "the theme's once a window is painted";
}

TEST(ThemeIcon, SamePicturesComparesEveryAskedSizeEnabledAndDisabled)
{
    const QIcon red(QPixmap::fromImage(Square(Qt::red)));
    const QIcon redAgain(QPixmap::fromImage(Square(Qt::red)));
    QIcon redDisabledGrey = redAgain;
    QImage grey = Square(Qt::gray);
    redDisabledGrey.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    const QList<QSize> sizes = {QSize(16, 16), QSize(48, 48)};
    EXPECT_TRUE(tk::SameIconPictures(red, redAgain, sizes));
    EXPECT_FALSE(tk::SameIconPictures(red, QIcon(QPixmap::fromImage(Square(Qt::blue))), sizes));
    EXPECT_FALSE(tk::SameIconPictures(red, redDisabledGrey, sizes));
}

// The program icon's pictures, drawn at build time, are the drawing's own pixels
// at every size, scale, mode and state, and the window system still gets the
// drawing's sizes. The test's own drawing is built in as the programs' are.
TEST(PicturedIcon, GivesTheDrawingsPixelsEverywhere)
{
    const QIcon drawing(":/icons/TestIcon.svg");
    const QIcon pictured = tk::PicturedIcon(":/icons/TestIcon.svg", ":/icons/tk-test-%1.rgba");
    for (const int side : {16, 32, 64, 128})
        EXPECT_TRUE(QFile::exists(QString(":/icons/tk-test-%1.rgba").arg(side))) << side;

    EXPECT_EQ(pictured.availableSizes(), drawing.availableSizes());
    for (const int side : {16, 24, 32, 64, 128, 256})
        for (const qreal scale : {1.0, 2.0})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    const QPixmap a = pictured.pixmap(QSize(side, side), scale, mode, state);
                    const QPixmap b = drawing.pixmap(QSize(side, side), scale, mode, state);
                    EXPECT_EQ(a.toImage(), b.toImage()) << side << " at " << scale << ", mode " << mode;
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << side << " at " << scale;
                }
}

}  // namespace
