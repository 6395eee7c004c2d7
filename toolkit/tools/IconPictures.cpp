// Draws an SVG icon at given sides through Qt's own SVG icon and writes each
// picture as <prefix>-<side>.png (tk_add_icon_pictures, toolkit/PicturedIcon.h).
// Usage: tk_icon_pictures <drawing.svg> <prefix> <side>...

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s drawing.svg prefix side...\n", argv[0]);
        return 2;
    }
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QIcon drawing(QString::fromLocal8Bit(argv[1]));
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        const QPixmap picture = drawing.pixmap(QSize(side, side), 1.0);
        const QString file = QString::fromLocal8Bit(argv[2]) + QStringLiteral("-%1.png").arg(side);
        if (picture.isNull() || !picture.toImage().save(file)) {
            std::fprintf(stderr, "%s: cannot draw %s at %d or write %s\n", argv[0], argv[1], side, qPrintable(file));
            return 1;
        }
    }
    return 0;
}
