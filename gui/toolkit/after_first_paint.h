// Start-up work that the first picture of a window does not need: it runs once that
// picture is on the screen, so the window appears sooner and smaller, and in any
// case before the application handles its first input event, so no press or key can meet
// the program half started.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kel::gui {

class AfterFirstPaint : public QObject {
public:
    // Watches `painted` (and is owned by it). `work` runs at most once: after the first
    // paint of `painted`, before the first input event, on RunNow(), or at the latest
    // `latestMs` after construction (a window started minimised is not painted at once).
    // It returns false when it stopped for the user, with a failure box: an input event
    // that set it off is then dropped, since the box took the rest of that press or key
    // (its release), and delivering the press alone would leave a button held down.
    AfterFirstPaint(QWidget& painted, std::function<bool()> work, int latestMs = 1000);

    // Runs the work now unless it has started already.
    void RunNow() { Run(); }
    bool HasStarted() const { return started_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the work returned; true when it had started already.
    bool Run();
    void RunOnceDrawn();

    QWidget& painted_;
    std::function<bool()> work_;
    bool started_ = false;
};

}  // namespace kel::gui
