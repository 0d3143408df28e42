// The program: creates the main window (which takes the clean-map snapshot and fills the
// network tables as it is created), then the hidden assumptions window, and runs until the
// main window closes. It takes no arguments and reads no files or settings.
#include <QApplication>

#include "KELCPH.h"
#include "application_identity.h"
#include "assumptions.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kel::gui::SetApplicationIdentity();

    kel::gui::TForm1 form1;
    kel::gui::TForm2 form2(form1);
    form1.SetAssumptionsWindow(&form2);

    form1.show();
    return application.exec();
}
