/*
 * Writes contents through QSaveFile and returns the error text of the first failing step, or an
 * empty string once commit has replaced the target.
 */
#include "charts/whole_file.h"

#include <QSaveFile>

namespace kel::charts {

QString WriteWholeFile(const QByteArray& contents, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace kel::charts
