/*
 * Writes the application icon in several forms, each painted by DrawEmblem. There is an SVG with a
 * 256-unit side and PNGs at fixed sizes in a hicolor-style tree, each with a raw-pixel copy. A
 * smaller set of files serves a web manifest. Each writer returns an empty string or a message
 * naming the file that failed. The loops stop at the first failure, so later files are not
 * attempted.
 */
#include "icon_files.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "logo.h"
#include "raw_pixels.h"

namespace kel::map_picture {
namespace {

constexpr int kPngSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kSvgSide = 256;

QString IconPath(const QString& directory, const QString& size, const QString& file) {
    const QString folder = directory + "/hicolor/" + size + "/apps";
    // mkpath's result is not checked; a folder that cannot be made shows up as a failed write.
    QDir().mkpath(folder);
    return folder + "/" + file;
}

// The window icon the desktop program carries: raw pixels, nothing to decode at start-up.
QString RawIconPath(const QString& directory, int side) {
    QDir().mkpath(directory + "/raw");
    return directory + "/raw/" + QString::number(side) + ".argb32";
}

QString WriteSvg(const QString& path, const QString& name) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setTitle(name);
    QPainter painter;
    // begin fails when the generator cannot open its file.
    if (!painter.begin(&svg)) return path + " could not be written";
    DrawEmblem(painter, kSvgSide);
    painter.end();
    return {};
}

QImage DrawIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps the emblem's rounded corners see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawEmblem(painter, side);
    painter.end();
    return image;
}

}  // namespace

QString WriteIconFiles(const QString& directory, const QString& name) {
    QString problem = WriteSvg(IconPath(directory, "scalable", name + ".svg"), name);
    for (const int side : kPngSizes) {
        // The check sits at the top, so a failed SVG skips every PNG.
        if (!problem.isEmpty()) break;
        const QString size = QString::number(side) + "x" + QString::number(side);
        const QImage icon = DrawIcon(side);
        const QString png = IconPath(directory, size, name + ".png");
        // The raw copy is written only after its PNG saves, and its result becomes the loop's
        // problem.
        problem = icon.save(png, "PNG") ? WriteRawPixels(icon, RawIconPath(directory, side))
                                        : png + " could not be written";
    }
    return problem;
}

QString WriteWebIconFiles(const QString& directory) {
    QDir().mkpath(directory);
    QString problem = WriteSvg(directory + "/icon.svg", QStringLiteral("KEL NETWORK"));
    // The web set has no raw-pixel copies.
    for (const int side : {192, 512}) {
        if (!problem.isEmpty()) break;
        const QString png = directory + "/icon-" + QString::number(side) + ".png";
        if (!DrawIcon(side).save(png, "PNG")) problem = png + " could not be written";
    }
    return problem;
}

}  // namespace kel::map_picture
