// A label that takes mouse presses and ignores them, so that a press on a caption over the
// map is not taken for a press on the map beneath it.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace kel::gui {

class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace kel::gui
