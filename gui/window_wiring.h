// How the program's two windows work together: "ASSUMPTIONS" shows the assumptions window,
// and the sensitivity charts opened from its fields follow the trip the main window shows
// and open beside its controls. The program and the window tests wire them here alike.
#pragma once

namespace kel::gui {

class TForm1;
class TForm2;

void ConnectWindows(TForm1& form1, TForm2& form2);

}  // namespace kel::gui
