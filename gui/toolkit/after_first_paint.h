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
    AfterFirstPaint(QWidget& painted, std::function<void()> work, int latestMs = 1000);

    // Runs the work now unless it has run or is running.
    void RunNow();
    bool HasRun() const { return started_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunOnceDrawn();

    QWidget& painted_;
    std::function<void()> work_;
    bool started_ = false;
};

}  // namespace kel::gui
