// make-map-picture OUTPUT.bmp [PIXELS.rgb32]: draws the built-in map picture at build time,
// so that the artwork is code that can be changed and rebuilt rather than an opaque binary
// file; also as the raw pixels the desktop program embeds, when asked.
// make-map-picture --icons DIRECTORY NAME: draws the application icon files the same way.
// make-map-picture --web DIRECTORY: the map picture as PNG and the icons, for the web page.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "bmp_check.h"
#include "icon_files.h"
#include "map_picture.h"
#include "picture_layout.h"
#include "raw_pixels.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "make-map-picture: %s\n", qPrintable(message));
    return 1;
}

int WriteMapPicture(const QString& outputPath, const QString& pixelsPath) {
    QImage picture = kel::map_picture::DrawMapPicture();
    // 72 pixels per inch, as the picture's header has always said.
    picture.setDotsPerMeterX(2834);
    picture.setDotsPerMeterY(2834);
    if (!picture.save(outputPath, "BMP")) return Fail(outputPath + " could not be written");
    const QString problem = kel::map_picture::CheckBmpFile(
        outputPath, kel::map_picture::kPictureWidth, kel::map_picture::kPictureHeight);
    if (!problem.isEmpty()) return Fail(outputPath + " " + problem);
    if (pixelsPath.isEmpty()) return 0;
    const QString pixelsProblem = kel::map_picture::WriteRawPixels(picture, pixelsPath);
    return pixelsProblem.isEmpty() ? 0 : Fail(pixelsProblem);
}

// The picture the web page shows: the same pixels, as a PNG compressed as far as it goes,
// since every visitor downloads it.
int WriteWebFiles(const QString& directory) {
    const QString problem = kel::map_picture::WriteWebIconFiles(directory);
    if (!problem.isEmpty()) return Fail(problem);
    const QImage picture =
        kel::map_picture::DrawMapPicture().convertToFormat(QImage::Format_RGB888);
    const QString path = directory + "/map.png";
    return picture.save(path, "PNG", 0) ? 0 : Fail(path + " could not be written");
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool icons = argc == 4 && QByteArray(argv[1]) == "--icons";
    const bool web = argc == 3 && QByteArray(argv[1]) == "--web";
    if ((argc < 2 || argc > 3 || (argc == 3 && argv[1][0] == '-')) && !icons && !web) {
        std::fprintf(stderr,
                     "usage: make-map-picture OUTPUT.bmp [PIXELS.rgb32]\n"
                     "       make-map-picture --icons DIRECTORY NAME\n"
                     "       make-map-picture --web DIRECTORY\n");
        return 2;
    }
    // Taken before Qt sees the arguments, as it removes the ones it recognises.
    const QString first = QString::fromLocal8Bit(argv[icons || web ? 2 : 1]);
    const QString iconName = icons ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString pixels =
        !icons && !web && argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Build machines have no display; the offscreen platform still renders text.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication application(argc, argv);
    if (web) return WriteWebFiles(first);
    if (!icons) return WriteMapPicture(first, pixels);
    const QString problem = kel::map_picture::WriteIconFiles(first, iconName);
    return problem.isEmpty() ? 0 : Fail(problem);
}
