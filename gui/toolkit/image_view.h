// The image control: shows its picture unscaled from the top-left corner over the window
// background, offers a canvas on it, and reports every mouse press (each press of a
// double click too) with its position in picture pixels.
#pragma once

#include <QRegion>
#include <QWidget>

#include "canvas.h"
#include "picture.h"

namespace kel::gui {

class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    // Puts a new picture in place, with a fresh canvas.
    void SetPicture(const Picture& picture);
    const Picture& CurrentPicture() const { return picture_; }
    Canvas& Drawing() { return canvas_; }

    // Puts what has been drawn since the last paint on the screen now, ahead of whatever
    // else is waiting to be painted: a trip's lines show before its figures are worked out.
    void ShowDrawingNow();

signals:
    void Pressed(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    Canvas canvas_;
    QRegion drawnSincePaint_;
};

}  // namespace kel::gui
