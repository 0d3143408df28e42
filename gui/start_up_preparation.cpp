#include "start_up_preparation.h"

#include <QAccessible>
#include <QFontDatabase>
#include <thread>

#include "core/route_table.h"

namespace kel::gui {

void PrepareForTheMainWindow() {
    // Qt's font database is safe to fill from any thread; filling it reads the system's
    // font configuration and lists every font, which the first caption would do anyway.
    std::thread fontsAndNetwork([] {
        QFontDatabase::families();
        FillNetworkTables();
    });
    // The first question about accessibility sets up the bridge to screen readers, which
    // connects to the session bus (starting one if need be) and waits for its answers.
    QAccessible::isActive();
    fontsAndNetwork.join();
}

}  // namespace kel::gui
