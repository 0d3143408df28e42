// Reads a Windows bitmap file of the one kind the program carries, 24 bits a pixel,
// uncompressed, rows bottom-up, straight into a picture's pixel format: four times faster
// than the general image reader, which converts pixel by pixel through a stream.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace kel::gui {

// The picture in RGB32, or a null image when the bytes are not that kind of bitmap (the
// caller then falls back to the general reader).
QImage ReadPlainBitmap(QByteArrayView bytes);

}  // namespace kel::gui
