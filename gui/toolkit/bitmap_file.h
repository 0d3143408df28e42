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

// Gives back to the system the memory pages that hold bytes compiled into the program, once
// they have been read: they are part of the program file, so nothing is lost, and the
// picture read from them is not held twice.
void ReleaseProgramBytes(QByteArrayView bytes);

}  // namespace kel::gui
