// The sensitivity chart window as a user meets it: opened from an assumption field's menu
// with other input still on its way, following the assumptions and the trip on show,
// saved over an earlier file only when asked and never losing it on a failed save, and
// placed beside the main window's controls.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "chart_placement.h"
#include "charts/sensitivity_chart.h"
#include "gui_test_support.h"
#include "sensitivity_chart_opener.h"
#include "sensitivity_charts.h"
#include "sensitivity_module_entry.h"
#include "trip_fixtures.h"
#include "window_pair.h"

using kel::Parameter;
using kel::gui::SensitivityView;
using namespace kel::gui::test;

namespace {

constexpr const char* kRailTitle =
    "Rail trip (160, 690) to (470, 160), junction 1 to junction 54: road 3143 m, rail 47308 m";
constexpr const char* kRoadTitle =
    "Road-only trip (400, 300) to (460, 300), junction 36 to junction 43: road 5018 m, rail 0 m";

// The save dialog's two filters, as the user sees them.
constexpr const char* kSvgFilter = "SVG picture (*.svg)";
constexpr const char* kPngFilter = "PNG picture (*.png)";

std::vector<std::string> InUseTexts(const SensitivityView& view, std::size_t panel) {
    std::vector<std::string> texts;
    for (const auto& figure : view.Chart().panels.at(panel).inUse) texts.push_back(figure.text);
    return texts;
}

// A press and release that reach the control only once the event loop gets to them.
void PostClick(QWidget& control, QPoint at) {
    const QPointF global = control.mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            &control, new QMouseEvent(type, QPointF(at), global, Qt::LeftButton, held, {}));
    }
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write");
}

// Answers the save dialog with a file and a filter, then each box in turn with the next
// button given (OK where none is left), and records what it saw.
class SaveAnswers : public QObject {
public:
    SaveAnswers(QString file, const char* filter, QList<QMessageBox::StandardButton> replies)
        : file_(std::move(file)),
          filter_(QString::fromLatin1(filter)),
          replies_(std::move(replies)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(20);
    }
    QStringList startFolders;
    QStringList boxTexts;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            startFolders << dialog->directory().absolutePath();
            dialog->selectNameFilter(filter_);
            // The folder, then the name over the one the dialog suggests, in one piece: as
            // a path is typed letter by letter the dialog selects each folder it passes,
            // and one still selected when the list catches up would be opened instead.
            const QFileInfo file(file_);
            if (file.isAbsolute()) dialog->setDirectory(file.absolutePath());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file.fileName());
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts << box->text();
            box->button(replies_.isEmpty() ? QMessageBox::Ok : replies_.takeFirst())->click();
        }
    }

    QString file_;
    QString filter_;
    QList<QMessageBox::StandardButton> replies_;
    QTimer timer_;
};

}  // namespace

class SensitivityWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOpensTheChartOnceItHasClosed();
    void everyFieldsChartSpansItsRange();
    void chartFollowsReturn();
    void chartFollowsTheTripOnShow();
    void failureBoxLiesOverTheMainWindow();
    void replacingAFileIsConfirmed();
    void failedSaveKeepsTheEarlierFile();
    void placesBesideTheControls_data();
    void placesBesideTheControls();

private:
    kel::gui::SensitivityCharts& Charts() { return windows_->Assumptions().Charts(); }
    SensitivityView* OpenChart(Parameter parameter);
    void Save(SensitivityView& chart);

    std::unique_ptr<ModalBoxAnswerer> boxes_;
    std::unique_ptr<WindowPair> windows_;
};

void SensitivityWindowTest::initTestCase() {
    kel::gui::UseSensitivityModuleAt(QStringLiteral(KEL_SENSITIVITY_MODULE));
}

void SensitivityWindowTest::init() {
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    windows_ = std::make_unique<WindowPair>();
}

void SensitivityWindowTest::cleanup() {
    windows_.reset();
    boxes_.reset();
}

// The rail trip shown and its chart against the parameter opened, as from the field's menu.
SensitivityView* SensitivityWindowTest::OpenChart(Parameter parameter) {
    if (!windows_->Main().LastShownTrip()) windows_->ShowTrip(kRailOrigin, kRailDestination);
    const std::vector<SensitivityView*> before = Charts().OpenCharts();
    Charts().Open(parameter);
    const auto opened = [&]() -> SensitivityView* {
        for (SensitivityView* chart : Charts().OpenCharts()) {
            if (std::find(before.begin(), before.end(), chart) == before.end()) return chart;
        }
        return nullptr;
    };
    return QTest::qWaitFor([&] { return opened() != nullptr; }) ? opened() : nullptr;
}

void SensitivityWindowTest::Save(SensitivityView& chart) {
    auto* button = chart.Window().findChild<QPushButton*>();
    QVERIFY(button != nullptr);
    button->click();
}

// "New O/D", a new trip and "Show Route" reach the main window while the field's menu is
// still handling its key: the chart opens once all that is done, for the trip then on show,
// and the menu is left to finish with itself first (under the sanitizer build, any use of
// it after it was deleted ends the test).
void SensitivityWindowTest::menuOpensTheChartOnceItHasClosed() {
    windows_->ShowTrip(kRailOrigin, kRailDestination);
    QVERIFY(windows_->OpenAssumptions());
    QMenu* menu = windows_->OpenFieldMenu(Parameter::RailSpeed);
    QVERIFY(menu != nullptr);
    QWidget& newTrip = windows_->MainControl("Ny");
    QWidget& showRoute = windows_->MainControl("Rute");
    PostClick(newTrip, newTrip.rect().center());
    PostClick(windows_->Main().Map(), kRoadOrigin);
    PostClick(windows_->Main().Map(), kRoadDestination);
    PostClick(showRoute, showRoute.rect().center());
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Charts().OpenCharts().empty());

    QTRY_COMPARE(Charts().OpenCharts().size(), std::size_t{1});
    SensitivityView& chart = *Charts().OpenCharts().front();
    QVERIFY(chart.Window().isVisible());
    QCOMPARE(chart.Chart().title, std::string(kRoadTitle));
    QCOMPARE(chart.Notice(), std::string());
    QCOMPARE(qobject_cast<QLineEdit*>(&windows_->MainControl("Edit2"))->text(), kRoadTexts[1]);
    QVERIFY(boxes_->Boxes().isEmpty());
}

// Over the field's whole range, whatever the field, with the value in use marked.
void SensitivityWindowTest::everyFieldsChartSpansItsRange() {
    for (const kel::ParameterInfo& info : kel::Parameters) {
        SensitivityView* chart = OpenChart(info.parameter);
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->Window().windowTitle(),
                 QStringLiteral("Sensitivity: %1")
                     .arg(QString::fromUtf8(info.caption.data(), info.caption.size())));
        QCOMPARE(chart->Chart().valueAxis.low, info.minimum);
        QCOMPARE(chart->Chart().valueAxis.high, info.maximum);
        QCOMPARE(chart->Chart().valueInUse, std::optional<std::int64_t>(info.defaultValue));
        chart->Window().close();
    }
    QTRY_VERIFY(Charts().OpenCharts().empty());
}

// "RETURN" with a new rail speed: the open chart marks it, with the figures it gives.
void SensitivityWindowTest::chartFollowsReturn() {
    SensitivityView* chart = OpenChart(Parameter::RailSpeed);
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->Chart().valueInUse, std::optional<std::int64_t>(120));
    QVERIFY(windows_->OpenAssumptions());
    QVERIFY(windows_->TypeInto(Parameter::RailSpeed, QStringLiteral("60")));
    windows_->ClickReturn();
    QCOMPARE(chart->Chart().valueInUse, std::optional<std::int64_t>(60));
    QCOMPARE(InUseTexts(*chart, 0),
             (std::vector<std::string>{"car 65 min", "kel 57 min", "maxi-kel 62 min"}));
}

// The next "Show Route" is followed; a cleared map or a bicycle trip leaves the chart as
// it was, saying it is of an earlier trip.
void SensitivityWindowTest::chartFollowsTheTripOnShow() {
    SensitivityView* chart = OpenChart(Parameter::CarRoadSpeed);
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->Chart().title, std::string(kRailTitle));
    windows_->ClickMain("Ny");
    QCOMPARE(chart->Notice(),
             std::string("This chart is of an earlier trip, no longer on the map."));
    QCOMPARE(chart->Chart().title, std::string(kRailTitle));
    windows_->ShowTrip(kRoadOrigin, kRoadDestination);
    QCOMPARE(chart->Notice(), std::string());
    QCOMPARE(chart->Chart().title, std::string(kRoadTitle));
    windows_->ClickMain("Ny");
    windows_->ShowTrip(kBicycleOrigin, kBicycleDestination);
    QCOMPARE(chart->Notice(), std::string("This chart is of an earlier trip: the trip on the map "
                                          "now is a bicycle trip."));
    QCOMPARE(chart->Chart().title, std::string(kRoadTitle));
}

// Figures that fail on "RETURN" are the main window's: the box lies over it, not over the
// chart window that was active.
void SensitivityWindowTest::failureBoxLiesOverTheMainWindow() {
    windows_->ShowTrip(kRailOrigin, kRailDestination);
    QVERIFY(windows_->OpenAssumptions());
    QVERIFY(windows_->TypeInto(Parameter::MaxiFillFactor, QStringLiteral("0")));
    SensitivityView* chart = OpenChart(Parameter::RailSpeed);
    QVERIFY(chart != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&chart->Window()));
    windows_->ClickReturn();
    QCOMPARE(boxes_->Texts(), QStringList{"Floating point division by zero."});
    QCOMPARE(boxes_->Boxes().front().owner, &windows_->Main());
}

// A name typed without its extension gets the one of the chosen filter; an existing file of
// that name is replaced only when the user says so. The dialog starts in the folder chosen
// last.
void SensitivityWindowTest::replacingAFileIsConfirmed() {
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("notes.svg"));
    WriteText(notes, "earlier");
    SensitivityView* chart = OpenChart(Parameter::MaxiFillFactor);
    QVERIFY(chart != nullptr);
    boxes_.reset();

    {
        SaveAnswers declined(folder.filePath(QStringLiteral("notes")), kSvgFilter,
                             {QMessageBox::No});
        Save(*chart);
        QCOMPARE(declined.boxTexts,
                 QStringList{notes + QStringLiteral(" already exists.\nDo you want to "
                                                    "replace it?")});
        QCOMPARE(ReadAll(notes), QStringLiteral("earlier"));
    }
    {
        SaveAnswers accepted(folder.filePath(QStringLiteral("notes")), kSvgFilter,
                             {QMessageBox::Yes});
        Save(*chart);
        QCOMPARE(accepted.startFolders, QStringList{folder.path()});
        QCOMPARE(accepted.boxTexts.size(), 1);
        QVERIFY(ReadAll(notes).startsWith(QLatin1String("<?xml")));
    }
    {
        SaveAnswers picture(QStringLiteral("picture"), kPngFilter, {});
        Save(*chart);
        QCOMPARE(picture.boxTexts, QStringList());
    }
    QCOMPARE(QImage(folder.filePath(QStringLiteral("picture.png"))).size(), QSize(1000, 640));
}

// Onto a device with no space left: the earlier file stays whole and the box says why. Run
// by the test harness with KEL_FULL_FOLDER naming such a device's folder, which holds
// earlier.svg.
void SensitivityWindowTest::failedSaveKeepsTheEarlierFile() {
    const QString full = qEnvironmentVariable("KEL_FULL_FOLDER");
    if (full.isEmpty()) QSKIP("needs KEL_FULL_FOLDER: run through tests/with-full-folder.sh");
    const QString earlier = full + QStringLiteral("/earlier.svg");
    const QString before = ReadAll(earlier);
    QVERIFY(!before.isEmpty());
    SensitivityView* chart = OpenChart(Parameter::RailSpeed);
    QVERIFY(chart != nullptr);
    boxes_.reset();
    SaveAnswers answers(full + QStringLiteral("/earlier"), kSvgFilter, {QMessageBox::Yes});
    Save(*chart);
    QCOMPARE(answers.boxTexts.size(), 2);
    QCOMPARE(answers.boxTexts[1], QStringLiteral("The chart was not saved: cannot write '%1': No "
                                                 "space left on device.")
                                      .arg(earlier));
    QCOMPARE(ReadAll(earlier), before);
}

// The main window at the screen's top-left corner, its controls at 648 to 865 across; the
// chart window asks for 1022 x 700 and can do with 502 x 460.
void SensitivityWindowTest::placesBesideTheControls_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("controls");
    QTest::addColumn<QList<QPoint>>("taken");
    QTest::addColumn<QRect>("place");
    const QRect controls(648, 104, 218, 586);
    QTest::newRow("1024 x 768: left of the controls")
        << QRect(0, 0, 1024, 768) << controls << QList<QPoint>() << QRect(0, 0, 640, 700);
    QTest::newRow("1280 x 1024: left of them, the more room")
        << QRect(0, 0, 1280, 1024) << controls << QList<QPoint>() << QRect(0, 0, 640, 700);
    QTest::newRow("1920 x 1080: right of them, whole")
        << QRect(0, 0, 1920, 1080) << controls << QList<QPoint>() << QRect(874, 0, 1022, 700);
    QTest::newRow("1920 x 1080, a chart there: moved on")
        << QRect(0, 0, 1920, 1080) << controls << QList<QPoint>{{874, 0}}
        << QRect(898, 28, 1022, 700);
    QTest::newRow("800 x 600: no higher than the screen")
        << QRect(0, 0, 800, 600) << controls << QList<QPoint>() << QRect(0, 0, 640, 600);
    QTest::newRow("no room beside: the screen's left edge")
        << QRect(0, 0, 1024, 768) << QRect(300, 104, 218, 586) << QList<QPoint>()
        << QRect(0, 0, 1022, 700);
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 1024) << controls << QList<QPoint>() << QRect(1920, 0, 1022, 700);
}

void SensitivityWindowTest::placesBesideTheControls() {
    QFETCH(QRect, screen);
    QFETCH(QRect, controls);
    QFETCH(QList<QPoint>, taken);
    QFETCH(QRect, place);
    QCOMPARE(
        kel::gui::PlaceChartWindow({screen, QSize(1022, 700), QSize(502, 460), controls, taken}),
        place);
}

KEL_GUI_TEST_MAIN(SensitivityWindowTest)
#include "sensitivity_window_test.moc"
