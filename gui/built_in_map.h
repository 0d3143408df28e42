// The built-in map picture, shown in place from the program's resources.
#pragma once

#include <QImage>

namespace kel::gui {

QImage BuiltInMapPicture();

}  // namespace kel::gui
