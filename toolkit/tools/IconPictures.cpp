// Draws an SVG icon at given sides through Qt's own SVG icon and writes each
// picture as <prefix>-<side>.rgba: its pixels, row by row, each as the bytes red,
// green, blue, alpha, premultiplied (tk_add_icon_pictures, toolkit/PicturedIcon.h).
// Usage: tk_icon_pictures <drawing.svg> <prefix> <side>...

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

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
        const QImage picture =
            drawing.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        const QString name = QString::fromLocal8Bit(argv[2]) + QStringLiteral("-%1.rgba").arg(side);
        QFile file(name);
        bool written = picture.width() == side && picture.height() == side && file.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < side; ++y)
            written = file.write(reinterpret_cast<const char*>(picture.constScanLine(y)), side * 4) == side * 4;
        if (!written || !file.flush()) {
            std::fprintf(stderr, "%s: cannot draw %s at %d or write %s\n", argv[0], argv[1], side, qPrintable(name));
            return 1;
        }
    }
    return 0;
}
