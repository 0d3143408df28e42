// The program: lists the fonts while it connects to the session bus, then creates the
// main window and shows it. Once its first picture is on the screen, the windows get the
// program's icon, the main window fills the network tables and puts the clean-map snapshot
// on the clipboard, and the hidden assumptions window is created; all this happens before
// any input is handled. Runs until the main window closes, whatever else is open. It
// takes no arguments and reads no files or settings.
#include <QApplication>
#include <memory>

#include "KELCPH.h"
#include "application_identity.h"
#include "assumptions.h"
#include "program_end.h"
#include "start_up_preparation.h"
#include "window_wiring.h"

int main(int argc, char* argv[]) {
    kel::gui::KeepTheHeapLean();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    kel::gui::PrepareForTheMainWindow();
    kel::gui::SetDesktopFileName();

    kel::gui::TForm1 form1;
    kel::gui::EndProgramWithWindow(form1);
    QObject::connect(&form1, &kel::gui::TForm1::RestOfStartUpBegins, &kel::gui::SetApplicationIcon);
    // Declared after the main window, so destroyed before it: it refers to that window.
    std::unique_ptr<kel::gui::TForm2> form2;
    QObject::connect(&form1, &kel::gui::TForm1::StartUpCompleted, [&] {
        form2 = std::make_unique<kel::gui::TForm2>(form1);
        kel::gui::ConnectWindows(form1, *form2);
    });

    form1.show();
    return application.exec();
}
