// The system clipboard as the map window uses it: a bitmap goes on it at start-up, and
// "New O/D" takes the first picture it holds back. Clipboard content comes from any
// program, so what is loaded is bounded and checked.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "picture.h"

namespace kel::gui {

inline constexpr const char* kCannotOpenClipboardMessage = "Cannot open clipboard";
inline constexpr const char* kInvalidClipboardFormatMessage = "Invalid clipboard format";

// Largest picture taken from the clipboard, in pixels a side and in all.
inline constexpr int kMaxClipboardPictureSide = 16384;
inline constexpr qint64 kMaxClipboardPicturePixels = qint64{32} * 1024 * 1024;

// Empties the clipboard and puts the bitmap on it. Fails with "Cannot open clipboard" when
// the clipboard does not take it.
void PutBitmapOnClipboard(const QImage& bitmap);

// The first format on the clipboard, in the clipboard's own order, that is a bitmap or an
// SVG picture. Fails with "Invalid clipboard format" when there is none, with
// "Cannot open clipboard" when the clipboard cannot be read, with a failure naming the
// size when the picture is larger than the limits above, and with one naming the reason
// when an SVG picture cannot be read for want of the SVG module and no later format holds
// a picture.
Picture PictureFromClipboard();

// The picture in bytes offered in a clipboard format (a MIME type such as "image/png"),
// with the same guards; empty when the bytes are not a picture of that format.
std::optional<Picture> PictureFromBytes(const QString& format, const QByteArray& bytes);

}  // namespace kel::gui
