// The main window's client area: the surface on which the map and the controls stand.
// A press on its bare part counts as a press on the map; the map control is kept as wide
// as the area, at its fixed height.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QWidget>
#include <functional>

namespace kel::gui {

// Fills the window with a frameless scroll area that takes no keyboard focus, so that a
// window made smaller than its client area shows scroll bars and its controls keep their
// places. The client area is set into it with setWidget once its controls stand. Call it
// after the window has its title: screen readers name the scroll area after it.
QScrollArea* AddScrollArea(QWidget& window);

// Names a scroll area's viewport, scroll bars and the holders Qt puts them in after what
// they show and scroll, so that a screen reader finds no control without a name.
void NameScrollAreaParts(QAbstractScrollArea& area, const QString& what);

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
