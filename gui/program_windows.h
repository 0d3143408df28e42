// The program's two windows and how they work together: "ASSUMPTIONS" shows the
// assumptions window, "RETURN" there has the main window recompute its figures, and the
// sensitivity charts opened from the assumption fields follow the trip the main window
// shows and open beside its controls, and the reach maps opened from the figure fields
// follow the assumptions. The program and the window tests create them here
// alike, so what the tests drive is wired as the program is.
#pragma once

#include <memory>

namespace kel::gui {

class ReachWindows;
class TForm1;
class TForm2;

class ProgramWindows {
public:
    // When the assumptions window is made: once the main window has completed its start-up
    // (as the program does, so that nothing delays the first picture), or at once.
    enum class AssumptionsWindow { AfterStartUp, AtOnce };

    explicit ProgramWindows(AssumptionsWindow when = AssumptionsWindow::AfterStartUp);
    // The assumptions window and its charts go first: the charts ask the main window where
    // its controls are.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TForm1& Main() { return *form1_; }
    // Null until it is made.
    TForm2* Assumptions() { return form2_.get(); }
    ReachWindows& Reach() { return *reach_; }

private:
    void MakeAssumptionsWindow();

    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<ReachWindows> reach_;
};

}  // namespace kel::gui
