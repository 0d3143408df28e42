// The program's one rule for ending: it ends when its main window closes, whatever other
// windows (the assumptions, sensitivity charts) are open at the time.
#pragma once

class QWidget;

namespace kel::gui {

// From now on closing mainWindow ends the event loop; closing any other window never does.
// While a modal box or dialog is open the main window takes no input, its close box
// included: the box is answered first.
void EndProgramWithWindow(QWidget& mainWindow);

}  // namespace kel::gui
