// What the program and its SVG module agree on: the module's file name and the one function
// it exports, which reads SVG bytes into a vector picture.
#pragma once

#include <QtGlobal>

#include "vector_picture.h"

namespace kel::gui {

inline constexpr const char* kSvgModuleName = "kel-svg.so";
// Must match the name the module defines its entry under.
inline constexpr const char* kSvgEntryName = "kel_read_svg";
// A new picture the caller owns, or null when the bytes are not an SVG picture.
using SvgEntry = VectorPicture* (*)(const char* bytes, qsizetype size);

}  // namespace kel::gui
