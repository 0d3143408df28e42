// Both windows open at the screen's top-left corner with the same client area, so the
// assumptions window covers the main window until either is moved.
#pragma once

#include <QSize>

namespace kel::gui {

inline constexpr QSize kWindowClientSize(904, 722);

}  // namespace kel::gui
