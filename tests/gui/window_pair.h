// The program's two windows, created and wired as the program does, and driven as a user
// drives them: presses on the map, clicks on buttons, typing into assumption fields.
#pragma once

#include <QPoint>
#include <QString>
#include <memory>

#include "KELCPH.h"
#include "assumptions.h"
#include "core/assumptions.h"
#include "program_windows.h"
#include "reach_windows.h"
#include "toolkit/spin_field.h"

class QMenu;

namespace kel::gui::test {

class WindowPair {
public:
    // Both windows wired; the main window shown and active.
    WindowPair();

    TForm1& Main() { return windows_.Main(); }
    TForm2& Assumptions() { return *windows_.Assumptions(); }
    ReachWindows& Reach() { return windows_.Reach(); }
    QWidget& MainControl(const char* name);
    SpinField& Field(Parameter parameter) { return Assumptions().Field(parameter); }

    void PressMap(QPoint point);
    void ClickMain(const char* name);
    void ShowTrip(QPoint origin, QPoint destination);
    bool OpenAssumptions();
    bool TypeInto(Parameter parameter, const QString& text);
    void ClickReturn();
    // The field's context menu, open, as a right click opens it.
    QMenu* OpenFieldMenu(Parameter parameter);

private:
    ProgramWindows windows_{ProgramWindows::AssumptionsWindow::AtOnce};
};

// Input goes to the window, so the control under the position receives it as it would
// from the windowing system.
void ClickIn(QWidget& window, QWidget& control, QPoint at);

}  // namespace kel::gui::test
