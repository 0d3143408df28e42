#pragma once

#include <QByteArray>

namespace kel::gui {

// False for PNG data with a chunk that claims more bytes than follow it. libpng takes
// memory for a chunk's stated length before reading it, so a few hundred hostile bytes
// could make it ask for gigabytes; such data is corrupt anyway. Other data passes.
bool PngChunksFitTheData(const QByteArray& bytes);

}  // namespace kel::gui
