// A picture compiled into the program as raw pixels (each pixel the bytes blue, green, red
// and alpha, colours not premultiplied, rows from the top) and used straight from the program
// file: nothing is decoded or copied at start-up, and the pages are read only when used.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace kel::gui {

// The picture in `format`, Format_RGB32 for an opaque picture or
// Format_ARGB32, or a null image when the bytes are not `size` pixels. Where
// the bytes can serve as the image's own memory they do, read-only: drawing on the
// picture gives it a copy of its own, and the program's pages are then given back.
QImage PictureInProgramBytes(QByteArrayView pixels, QSize size,
                             QImage::Format format = QImage::Format_RGB32);

// The same for a compiled-in resource file (":/..."): a null image when there is none.
QImage PictureInProgramResource(const QString& path, QSize size,
                                QImage::Format format = QImage::Format_RGB32);

// Gives back to the system the memory pages that hold bytes compiled into the program:
// they are part of the program file and are read again from it if needed.
void ReleaseProgramBytes(QByteArrayView bytes);

}  // namespace kel::gui
