#include "assumptions.h"

#include <QPushButton>

#include "KELCPH.h"
#include "fonts.h"
#include "toolkit/failure_report.h"
#include "window_colours.h"

namespace kel::gui {

TForm2::TForm2(TForm1& form1, QWidget* parent) : QWidget(parent), form1_(form1) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ASSUMPTIONS"));
    SetButtonFaceBackground(*this);
    setFont(DesignFont(kSmallFontPixels));
    Button1 = new QPushButton(QStringLiteral("RETURN"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("RETURN"));
    Button1->setGeometry(288, 648, 369, 65);
    Button1->setFont(DesignFont(kLargeFontPixels, true));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([&] { Button1Click(); }); });
    move(0, 0);
    resize(904, 722);
}

AssumptionSet TForm2::ReadAssumptions() const { return AssumptionSet::Defaults(); }

void TForm2::Button1Click() {
    hide();
    form1_.Refresh();
}

}  // namespace kel::gui
