// A file written whole or not at all: through a temporary file beside the target, which
// replaces it only once written and flushed, so that a failed write (a full device, a
// locked folder) leaves any earlier file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace kel::charts {

// What went wrong, with the system's reason; empty when the file was written.
QString WriteWholeFile(const QByteArray& contents, const QString& path);

}  // namespace kel::charts
