// Who the program is to the desktop: the id that ties its windows to its desktop entry
// (and so to the task bar and the menu), and the icon every window carries.
#pragma once

#include <QIcon>

namespace kel::gui {

// The reverse-DNS application id, also the name of the desktop entry and the icons.
const char* ApplicationId();

// The emblem at every size it was drawn at.
QIcon ApplicationIcon();

// Sets the desktop file name; call it once the application object exists and before the
// first window is created.
void SetDesktopFileName();

// Gives the icon to every window of the application, those already on the screen
// included. Its six sizes are a third of a megabyte for the X server, so the program sets
// it once the main window's first picture is shown: sent before, the icon would hold that
// picture back. Set after the main window exists, it goes to the X server once for it.
void SetApplicationIcon();

}  // namespace kel::gui
