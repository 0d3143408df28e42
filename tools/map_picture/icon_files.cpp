#include "icon_files.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "logo.h"

namespace kel::map_picture {
namespace {

constexpr int kPngSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kSvgSide = 256;

QString IconPath(const QString& directory, const QString& size, const QString& file) {
    const QString folder = directory + "/hicolor/" + size + "/apps";
    QDir().mkpath(folder);
    return folder + "/" + file;
}

QString WriteSvg(const QString& path, const QString& name) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setTitle(name);
    QPainter painter;
    if (!painter.begin(&svg)) return path + " could not be written";
    DrawEmblem(painter, kSvgSide);
    painter.end();
    return {};
}

QString WritePng(const QString& path, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawEmblem(painter, side);
    painter.end();
    return image.save(path, "PNG") ? QString() : path + " could not be written";
}

}  // namespace

QString WriteIconFiles(const QString& directory, const QString& name) {
    QString problem = WriteSvg(IconPath(directory, "scalable", name + ".svg"), name);
    for (const int side : kPngSizes) {
        if (!problem.isEmpty()) break;
        const QString size = QString::number(side) + "x" + QString::number(side);
        problem = WritePng(IconPath(directory, size, name + ".png"), side);
    }
    return problem;
}

}  // namespace kel::map_picture
