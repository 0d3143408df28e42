// The assumptions window: the 18 assumption fields beside notes that explain them, and
// "RETURN", which hides the window and has the main window recompute its figures.
#pragma once

#include <QWidget>

#include "core/assumptions.h"

class QPushButton;

namespace kel::gui {

class TForm1;

class TForm2 : public QWidget {
public:
    explicit TForm2(TForm1& form1, QWidget* parent = nullptr);

    // The values of the fields as they are now, uncommitted text included.
    AssumptionSet ReadAssumptions() const;

private:
    void Button1Click();

    TForm1& form1_;
    QPushButton* Button1 = nullptr;
};

}  // namespace kel::gui
