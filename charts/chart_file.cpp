#include "charts/chart_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace kel::charts {
namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray FileContents(const std::string& svg, QSize size, ChartFormat format) {
    if (format == ChartFormat::Svg) return Bytes(svg);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(ChartPicture(svg, size));
    return png;
}

ChartFileResult Failed(const QString& path, const QString& reason) {
    return {ChartFileResult::Outcome::WriteFailed,
            QStringLiteral("cannot write '%1': %2").arg(path, reason)};
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) return ChartFormat::Svg;
    if (suffix == QLatin1String("png")) return ChartFormat::Png;
    return std::nullopt;
}

QImage ChartPicture(const std::string& svg, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QSvgRenderer renderer(Bytes(svg));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

ChartFileResult WriteChartFile(const std::string& svg, QSize size, const QString& path) {
    const std::optional<ChartFormat> format = ChartFormatOf(path);
    if (!format) {
        return {ChartFileResult::Outcome::UnknownFormat,
                QStringLiteral("the output file must end in .svg or .png, got '%1'").arg(path)};
    }
    const QByteArray contents = FileContents(svg, size, *format);
    // The whole file goes to a temporary file beside the target, which replaces the target
    // only once it is written and flushed: a full device or a failed write leaves any
    // earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failed(path, file.errorString());
    if (file.write(contents) != contents.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failed(path, reason);
    }
    if (!file.commit()) return Failed(path, file.errorString());
    return {};
}

}  // namespace kel::charts
