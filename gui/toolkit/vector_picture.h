// A picture kept as a description of shapes (SVG) rather than as pixels: it has the size it
// was designed at and can be painted, never drawn on. The SVG module makes them, so that
// the program loads Qt SVG only when such a picture is pasted.
#pragma once

#include <QSize>

class QPainter;

namespace kel::gui {

class VectorPicture {
public:
    virtual ~VectorPicture() = default;
    virtual QSize DesignSize() const = 0;
    // Paints the picture at its design size with its top-left corner at the origin.
    virtual void PaintAt(QPainter& painter) const = 0;
};

}  // namespace kel::gui
