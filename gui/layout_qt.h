// The shared window layout in Qt's terms.
#pragma once

#include <QRect>
#include <QString>
#include <string_view>

#include "frontend/window_layout.h"

namespace kel::gui {

inline QRect Rect(Box box) { return QRect(box.left, box.top, box.width, box.height); }

// The layout's texts are ASCII.
inline QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kel::gui
