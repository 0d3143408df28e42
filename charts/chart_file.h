// The chart's SVG drawing as a picture, and written to a file as SVG or PNG: safely, through
// a temporary file that replaces the target only once it is whole, so that a failed save
// leaves any earlier file as it was.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

namespace kel::charts {

enum class ChartFormat { Svg, Png };

// The format a file name asks for by its extension (".svg" or ".png", in any case).
std::optional<ChartFormat> ChartFormatOf(const QString& path);

// What is wrong with a file name that asks for neither.
QString UnknownFormatError(const QString& path);

// The drawing rendered on white at the given size.
QImage ChartPicture(const std::string& svg, QSize size);

struct ChartFileResult {
    enum class Outcome { Written, UnknownFormat, WriteFailed };
    Outcome outcome = Outcome::Written;
    QString error;  // what went wrong, with the system's reason; empty when written
};

ChartFileResult WriteChartFile(const std::string& svg, QSize size, const QString& path);

}  // namespace kel::charts
