// A picture compiled into the program as raw pixels (each pixel the bytes blue, green, red,
// 255, rows from the top) and shown straight from the program file: nothing is decoded or
// copied at start-up, and the pages are read only when first painted.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace kel::gui {

// The picture in RGB32, or a null image when the bytes are not `size` pixels. Where the
// bytes can serve as the image's own memory they do, read-only: drawing on the picture
// gives it a copy of its own, and the program's pages are then given back to the system.
QImage PictureInProgramBytes(QByteArrayView pixels, QSize size);

// Gives back to the system the memory pages that hold bytes compiled into the program:
// they are part of the program file and are read again from it if needed.
void ReleaseProgramBytes(QByteArrayView bytes);

}  // namespace kel::gui
