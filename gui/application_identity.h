// Who the program is to the desktop: the id that ties its windows to its desktop entry
// (and so to the task bar and the menu), and the icon every window carries.
#pragma once

#include <QIcon>

class QWidget;

namespace kel::gui {

// The reverse-DNS application id, also the name of the desktop entry and the icons.
const char* ApplicationId();

// The emblem at every size it was drawn at.
QIcon ApplicationIcon();

// Sets the desktop file name; call it once the application object exists and before the
// first window is created.
void SetDesktopFileName();

// Makes the main window's native window, not yet shown, and then gives the icon to every
// window of the application. Qt sends a window's icon to the X server as it creates the
// native window and again as the widget takes it over, a third of a megabyte each time; in
// this order the main window gets it once, still before it is shown.
void SetApplicationIconAfterCreating(QWidget& mainWindow);

}  // namespace kel::gui
