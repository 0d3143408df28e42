// The part of start-up that waits on the system rather than on the program: reading the
// font configuration, and connecting to the session bus for screen readers; and how the
// program's heap is kept.
#pragma once

namespace kel::gui {

// Makes every thread started from now on take its memory from the one heap the main thread
// uses, and every large block go back to the system when freed. Call it first thing,
// before the application object starts Qt's threads.
void KeepTheHeapLean();

// Lists the installed fonts on a second thread while this one connects to the session
// bus; each side takes several milliseconds, the bus mostly in waiting. Returns when both
// are done, so the second thread has ended before any window exists and everything after
// runs on this thread alone. Call it once the application object exists.
void PrepareForTheMainWindow();

}  // namespace kel::gui
