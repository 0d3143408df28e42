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

// Sets the desktop file name and the icon for every window of the application; call it
// once the application object exists and before the first window is shown.
void SetApplicationIdentity();

// The same in two steps, for a program's main window: the desktop file name before any
// window exists, the icon once the main window is built and not yet shown. Qt sends a
// window's icon to the X server as it creates the native window and again as the widget
// takes it over, a third of a megabyte each time; the main window's native window is made
// first, so it gets the icon once, still before it is shown.
void SetDesktopFileName();
void SetApplicationIconAfterCreating(QWidget& mainWindow);

}  // namespace kel::gui
