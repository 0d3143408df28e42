/*
 * Reads the map picture from a raw pixel resource built into the program, at the layout's picture
 * size.
 */
#include "built_in_map.h"

#include "frontend/window_layout.h"
#include "toolkit/program_pixels.h"

namespace kel::gui {

QImage BuiltInMapPicture() {
    return PictureInProgramResource(QStringLiteral(":/map_picture.rgb32"),
                                    QSize(kPictureWidth, kPictureHeight));
}

}  // namespace kel::gui
