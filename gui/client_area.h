// The main window's client area: the surface on which the map and the controls stand.
// A press on its bare part counts as a press on the map; the map control is kept as wide
// as the area, at its fixed height.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

namespace kel::gui {

class ClientArea : public QWidget {
public:
    ClientArea(QWidget* parent, std::function<void(QPoint)> pressed,
               std::function<void(QSize)> resized);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void(QPoint)> pressed_;
    std::function<void(QSize)> resized_;
};

}  // namespace kel::gui
