// Who the program is to the desktop: the id that ties its windows to its desktop entry
// (and so to the task bar and the menu), and the icon every window carries.
#pragma once

#include <QIcon>

namespace kel::gui {

// The reverse-DNS application id, also the name of the desktop entry and the icons.
const char* ApplicationId();

// The emblem at every size it was drawn at.
QIcon ApplicationIcon();

// Sets the desktop file name and the icon for every window of the application; call it
// once the application object exists and before the first window is shown.
void SetApplicationIdentity();

}  // namespace kel::gui
