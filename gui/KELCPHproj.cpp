// The program: lists the fonts while it connects to the session bus, then creates the
// main window and shows it. Once its first picture is on the screen, the windows get the
// program's icon, the main window fills the network tables and puts the clean-map snapshot
// on the clipboard, and the hidden assumptions window is created; all this happens before
// any input is handled. Runs until the main window closes, whatever else is open. It
// takes no arguments and reads no files or settings.
#include <QApplication>

#include "KELCPH.h"
#include "application_identity.h"
#include "program_end.h"
#include "program_windows.h"
#include "start_up_preparation.h"

int main(int argc, char* argv[]) {
    kel::gui::KeepTheHeapLean();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kel::gui::PrepareForTheMainWindow();
    kel::gui::SetDesktopFileName();

    kel::gui::ProgramWindows windows;
    kel::gui::TForm1& form1 = windows.Main();
    kel::gui::EndProgramWithWindow(form1);
    QObject::connect(&form1, &kel::gui::TForm1::RestOfStartUpBegins, &kel::gui::SetApplicationIcon);

    form1.show();
    return application.exec();
}
