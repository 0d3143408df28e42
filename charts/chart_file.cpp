/*
 * Turns a chart's SVG text into a file. The path's extension picks SVG or PNG. The bytes are then
 * made wholly in memory: SVG as it is, PNG by rendering the drawing on white and encoding it. Only
 * after that are they handed to WriteWholeFile. Each failure returns a ChartFileResult whose
 * outcome tells the kind and whose message names the path.
 */
#include "charts/chart_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <variant>

#include "charts/whole_file.h"

namespace kel::charts {
namespace {

// Copies the whole string, embedded zero bytes included, since the length is passed rather than
// found.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Every write failure reads "cannot write '<path>': <reason>", the reason coming from the step
// that failed.
ChartFileResult Failed(const QString& path, const QString& reason) {
    return {ChartFileResult::Outcome::WriteFailed,
            QStringLiteral("cannot write '%1': %2").arg(path, reason)};
}

// The file's bytes; the error when they cannot be made (a picture too large for the
// memory at hand, say).
std::variant<QByteArray, QString> FileContents(const std::string& svg, QSize size,
                                               ChartFormat format) {
    // SVG is written exactly as given, and size plays no part in it.
    if (format == ChartFormat::Svg) return Bytes(svg);
    const QImage picture = ChartPicture(svg, size);
    // QImage gives a null picture when it cannot allocate the size asked for, and that is reported
    // here as lack of memory.
    if (picture.isNull()) return QStringLiteral("not enough memory for the picture");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // An empty buffer counts as failure even when the writer reports success; the writer's error
    // text is returned either way.
    if (!writer.write(picture) || png.isEmpty()) return writer.errorString();
    return png;
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& path) {
    // Lower-cased, so "Chart.PNG" and "chart.png" both ask for PNG; only the text after the last
    // dot is looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) return ChartFormat::Svg;
    if (suffix == QLatin1String("png")) return ChartFormat::Png;
    return std::nullopt;
}

QString UnknownFormatError(const QString& path) {
    return QStringLiteral("the output file must end in .svg or .png, got '%1'").arg(path);
}

QImage ChartPicture(const std::string& svg, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A null picture goes back untouched, so callers can tell an allocation failure from a blank
    // drawing.
    if (picture.isNull()) return picture;
    // A fresh QImage's pixels are uninitialised, so the white fill comes before rendering.
    picture.fill(Qt::white);
    QSvgRenderer renderer(Bytes(svg));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The drawing is stretched to fill the whole picture, whatever its own proportions.
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

ChartFileResult WriteChartFile(const std::string& svg, QSize size, const QString& path) {
    const std::optional<ChartFormat> format = ChartFormatOf(path);
    if (!format) {
        return {ChartFileResult::Outcome::UnknownFormat, UnknownFormatError(path)};
    }
    // The format is checked before any rendering, and the target file is not touched until the
    // bytes are complete.
    const std::variant<QByteArray, QString> made = FileContents(svg, size, *format);
    if (const QString* error = std::get_if<QString>(&made)) return Failed(path, *error);
    const QString reason = WriteWholeFile(std::get<QByteArray>(made), path);
    if (!reason.isEmpty()) return Failed(path, reason);
    return {};
}

}  // namespace kel::charts
