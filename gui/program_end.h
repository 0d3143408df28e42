// The program's one rule for ending: it ends when its main window closes, whatever other
// windows (the assumptions, sensitivity charts) are open at the time.
#pragma once

class QWidget;

namespace kel::gui {

// From now on closing mainWindow ends the event loop, once every other window has been
// asked to close; closing any other window never does.
void EndProgramWithWindow(QWidget& mainWindow);

}  // namespace kel::gui
