/*
 * Tracks the reach windows opened and recomputes each after the assumptions change. Windows delete
 * themselves on close, so the list holds QPointers and skips or prunes those gone null.
 */
#include "reach_windows.h"

namespace kel::gui {

ReachWindows::ReachWindows(std::function<AssumptionSet()> readAssumptions)
    : readAssumptions_(std::move(readAssumptions)) {}

ReachWindows::~ReachWindows() {
    // Windows() leaves out closed ones, so only live windows are deleted.
    for (ReachWindow* window : Windows()) delete window;
}

std::vector<ReachWindow*> ReachWindows::Windows() {
    std::vector<ReachWindow*> open;
    for (const QPointer<ReachWindow>& window : windows_) {
        if (window) open.push_back(window.data());
    }
    return open;
}

void ReachWindows::Open(MapPoint origin, charts::ReachMeasure measure) {
    auto* window = new ReachWindow(origin, measure, readAssumptions_);
    // Closed entries are pruned here, so the list does not keep growing as windows are opened and
    // closed.
    std::erase_if(windows_, [](const QPointer<ReachWindow>& w) { return w.isNull(); });
    windows_.emplace_back(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void ReachWindows::FollowAssumptions() {
    for (ReachWindow* window : Windows()) window->Recompute();
}

}  // namespace kel::gui
