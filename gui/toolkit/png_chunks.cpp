#include "png_chunks.h"

namespace kel::gui {

bool PngChunksFitTheData(const QByteArray& bytes) {
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(kSignature)) return true;
    const auto byte = [&](qsizetype i) {
        return static_cast<quint32>(static_cast<uchar>(bytes[i]));
    };
    qsizetype at = kSignature.size();
    // Fewer than eight bytes cannot name a length and a type: libpng stops there unharmed.
    while (bytes.size() - at >= 8) {
        const quint32 length =
            byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        // Type, data and CRC must all be there. What is left after them may be negative
        // (a chunk header with its CRC cut off), so the comparison stays signed.
        const qint64 roomForData = qint64{bytes.size()} - at - 12;
        if (qint64{length} > roomForData) return false;
        if (bytes.mid(at + 4, 4) == "IEND") return true;
        at += 12 + static_cast<qsizetype>(length);
    }
    return true;
}

}  // namespace kel::gui
