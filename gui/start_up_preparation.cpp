#include "start_up_preparation.h"

#include <malloc.h>

#include <QAccessible>
#include <QFontDatabase>
#include <optional>
#include <system_error>
#include <thread>

namespace kel::gui {

void KeepTheHeapLean() {
    // Qt's X event reader, its bus thread and the font listing below do little work each;
    // what they freed in malloc arenas of their own would stay resident for the whole run
    // instead of serving the windows.
    mallopt(M_ARENA_MAX, 1);
    // Blocks of 128 KiB and more (pictures: a chart window's is 2.5 MB) are mapped for
    // themselves and given back when freed. Left to itself malloc raises that bound to the
    // largest block freed so far, and the next such picture stays in the heap after it is
    // freed: every chart window closed would leave a megabyte and a half behind.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void PrepareForTheMainWindow() {
    // Qt's font database is safe to fill from any thread; filling it reads the system's
    // font configuration and lists every font, which the first caption would do anyway.
    const auto listFonts = [] { QFontDatabase::families(); };
    std::optional<std::thread> beside;
    try {
        beside.emplace(listFonts);
    } catch (const std::system_error&) {
        // No thread to be had: the same work, one after the other.
    }
    // The first question about accessibility sets up the bridge to screen readers, which
    // connects to the session bus (starting one if need be) and waits for its answers.
    QAccessible::isActive();
    if (beside) {
        beside->join();
    } else {
        listFonts();
    }
}

}  // namespace kel::gui
