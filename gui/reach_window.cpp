/*
 * Shows one reach map in a window of its own and keeps it current. Recompute stops any run under
 * way, copies the assumptions and starts a Computation on a new thread. A timer polls the run's
 * atomic row count into the progress bar and, once done is set, joins the thread and hands the map
 * to Show, which draws it into the ReachView. Pointer moves over the view come back through
 * ReadOut, and Save writes the map shown; both do nothing until map_ is set.
 */
#include "reach_window.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "built_in_map.h"
#include "charts/reach_csv.h"
#include "charts/reach_picture.h"
#include "charts/whole_file.h"
#include "frontend/window_layout.h"
#include "toolkit/failure_report.h"

namespace kel::gui {

// The picture of the map, which tells where the pointer is over it.
class ReachView : public QWidget {
public:
    // The callback gets the point in picture coordinates, or nothing once the pointer leaves.
    explicit ReachView(std::function<void(std::optional<QPoint>)> pointer, QWidget* parent)
        : QWidget(parent), pointer_(std::move(pointer)) {
        // Mouse tracking makes moves arrive without a button held.
        setMouseTracking(true);
        setAccessibleName(QStringLiteral("Reach map"));
    }
    void SetPicture(QImage picture) {
        picture_ = std::move(picture);
        // Fixed to the picture's size, so the scroll area scrolls rather than squeezing it.
        setFixedSize(picture_.size());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
    void mouseMoveEvent(QMouseEvent* event) override { pointer_(event->position().toPoint()); }
    void leaveEvent(QEvent*) override { pointer_(std::nullopt); }

private:
    std::function<void(std::optional<QPoint>)> pointer_;
    QImage picture_;
};

namespace {

// The picture's title band above the map, as ReachPicture draws it.
constexpr int kTitleHeight = 44;
// Interval at which Poll copies the progress and looks for the end of a run.
constexpr int kPollMilliseconds = 50;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// One run of the map on its own thread: the rows done so far, a flag to stop it early,
// and the map once it is whole.
struct ReachWindow::Computation {
    std::atomic<int> rowsDone{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    charts::ReachMap map;
    std::thread thread;

    // Setting cancel before joining lets the computation stop early rather than run to its end;
    // destroying a Computation blocks until its thread has returned.
    ~Computation() {
        cancel = true;
        if (thread.joinable()) thread.join();
    }
};

ReachWindow::ReachWindow(MapPoint origin, charts::ReachMeasure measure,
                         std::function<AssumptionSet()> readAssumptions, QWidget* parent)
    : QWidget(parent), origin_(origin), readAssumptions_(std::move(readAssumptions)) {
    setObjectName(QStringLiteral("ReachWindow"));
    setWindowTitle(QStringLiteral("Reach map from (%1, %2)").arg(origin.x).arg(origin.y));
    setAttribute(Qt::WA_DeleteOnClose);

    measure_ = new QComboBox(this);
    measure_->setAccessibleName(QStringLiteral("Measure"));
    for (const charts::ReachMeasureInfo& info : charts::kReachMeasures) {
        measure_->addItem(Text(info.title), static_cast<int>(info.measure));
    }
    // Picks the item by index, taken as the measure's value; Measure() reads the stored item data
    // back. This is set before the currentIndexChanged connection, so it starts no computation of
    // its own.
    measure_->setCurrentIndex(static_cast<int>(measure));
    save_ = new QPushButton(QStringLiteral("Save\u2026"), this);
    save_->setAccessibleName(QStringLiteral("Save"));
    progress_ = new QProgressBar(this);
    progress_->setAccessibleName(QStringLiteral("Progress"));
    // Progress counts rows, one per picture row.
    progress_->setRange(0, kPictureHeight);
    readOut_ = new QLabel(this);
    readOut_->setAccessibleName(QStringLiteral("Under the pointer"));
    readOut_->setMinimumWidth(260);
    view_ = new ReachView([this](std::optional<QPoint> p) { ReadOut(p); }, this);

    auto* bar = new QHBoxLayout;
    auto* measureLabel = new QLabel(QStringLiteral("&Measure:"), this);
    measureLabel->setBuddy(measure_);
    bar->addWidget(measureLabel);
    bar->addWidget(measure_);
    bar->addWidget(save_);
    bar->addWidget(progress_);
    bar->addWidget(readOut_, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    resize(1240, 860);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
    connect(measure_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded(this, [&] { Recompute(); }); });
    connect(save_, &QPushButton::clicked, this, [this] { Guarded(this, [&] { Save(); }); });
    // The first map is started at once; the window shows progress until it is done.
    Recompute();
}

ReachWindow::~ReachWindow() { Stop(); }

charts::ReachMeasure ReachWindow::Measure() const {
    return static_cast<charts::ReachMeasure>(measure_->currentData().toInt());
}

void ReachWindow::Stop() {
    poll_->stop();
    computation_.reset();
}

void ReachWindow::Recompute() {
    // The old run is cancelled and joined before the new one starts, so the window never has two
    // threads running.
    Stop();
    assumptions_ = readAssumptions_();
    auto computation = std::make_unique<Computation>();
    Computation& run = *computation;
    const MapPoint origin = origin_;
    // Copies: the thread works on its own values and reads nothing of the window's.
    const AssumptionSet assumptions = assumptions_;
    const charts::ReachMeasure measure = Measure();
    // run refers to the heap object, which keeps its address when the unique_ptr is moved into
    // computation_.
    run.thread = std::thread([&run, origin, assumptions, measure] {
        charts::ReachProgress progress;
        progress.rowsDone = [&run](int rows) { run.rowsDone = rows; };
        progress.cancel = &run.cancel;
        run.map = charts::ComputeReachMap(origin, assumptions, measure, kPictureWidth,
                                          kPictureHeight, 0, progress);
        // Set only after map is written, so a Poll that sees done finds the map whole.
        run.done = true;
    });
    computation_ = std::move(computation);
    progress_->setValue(0);
    progress_->show();
    // Saving waits until the new map is shown.
    save_->setEnabled(false);
    poll_->start();
}

void ReachWindow::Poll() {
    if (!computation_) return;
    progress_->setValue(computation_->rowsDone);
    if (!computation_->done) return;
    // done is already true, so the join waits only for the thread to leave its function.
    computation_->thread.join();
    charts::ReachMap map = std::move(computation_->map);
    // Called after the map is moved out, since it deletes the Computation.
    Stop();
    Show(std::move(map));
}

void ReachWindow::Show(charts::ReachMap map) {
    map_ = std::move(map);
    view_->SetPicture(charts::ReachPicture(
        *map_, BuiltInMapPicture(), charts::ReachTitle(origin_, map_->measure, assumptions_)));
    progress_->hide();
    save_->setEnabled(true);
    emit MapShown();
}

void ReachWindow::ReadOut(std::optional<QPoint> point) {
    if (!point || !map_) {
        readOut_->clear();
        return;
    }
    const int x = point->x();
    // The picture has a title band above the map, so rows are offset by it: a pointer at (10, 50)
    // reads map cell (10, 6).
    const int y = point->y() - kTitleHeight;
    if (x < 0 || y < 0 || x >= map_->width || y >= map_->height) {
        readOut_->clear();
        return;
    }
    readOut_->setText(
        QStringLiteral("(%1, %2): %3")
            .arg(x)
            .arg(y)
            .arg(QString::fromStdString(charts::ReachValueText(map_->At(x, y), map_->measure))));
}

// Saved as PNG or, by the filter chosen or the name's extension, as CSV. The map saved is
// the one shown, whatever happens to the window while the dialog is open.
void ReachWindow::Save() {
    if (!map_) return;
    // Copies taken before the dialog, whose own event loop may recompute or close the window; self
    // turns null if the window is deleted meanwhile.
    const charts::ReachMap map = *map_;
    const AssumptionSet assumptions = assumptions_;
    const QPointer<ReachWindow> self(this);
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save the reach map"),
        QStringLiteral("reach-%1.png").arg(Text(charts::InfoOf(map.measure).name)),
        QStringLiteral("PNG picture (*.png);;CSV values (*.csv)"), &filter);
    if (path.isEmpty() || !self) return;
    // The name's extension decides first, the filter only when the name has neither: "trip" with
    // the CSV filter gives trip.csv, while "trip.png" with the CSV filter stays PNG.
    const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
                     (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
                      filter.startsWith(QLatin1String("CSV")));
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        path += csv ? QStringLiteral(".csv") : QStringLiteral(".png");
    }
    QByteArray contents;
    if (csv) {
        // The CSV text comes from ReachCsv for the map's origin, measure and assumptions at the
        // picture size, not from the map held.
        contents = QByteArray::fromStdString(
            charts::ReachCsv(map.origin, assumptions, map.measure, kPictureWidth, kPictureHeight));
    } else {
        QBuffer buffer(&contents);
        buffer.open(QIODevice::WriteOnly);
        charts::ReachPicture(map, BuiltInMapPicture(),
                             charts::ReachTitle(map.origin, map.measure, assumptions))
            .save(&buffer, "PNG");
    }
    // An empty reason means the file was written; any other is thrown for the caller's handler.
    const QString reason = charts::WriteWholeFile(contents, path);
    if (!reason.isEmpty()) {
        throw std::runtime_error(
            QStringLiteral("%1 could not be written: %2").arg(path, reason).toStdString());
    }
}

}  // namespace kel::gui
