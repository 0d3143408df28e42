// The main window driven as a user drives it: presses on the map, the three buttons, and
// whatever another program left on the clipboard. Each test starts from a freshly created
// pair of windows, created as the program creates them: the start-up snapshot goes on the
// clipboard once the main window has painted, and each test starts after that.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "KELCPH.h"
#include "assumptions.h"
#include "core/junction_network.h"
#include "gui_test_support.h"
#include "program_windows.h"
#include "toolkit/failure_report.h"
#include "trip_fixtures.h"

using kel::gui::ProgramWindows;
using kel::gui::TForm1;
using kel::gui::TForm2;
using kel::gui::test::Describe;
using kel::gui::test::DescribeRgb;
using kel::gui::test::FirstDifference;
using kel::gui::test::ModalBoxAnswerer;
using kel::gui::test::PixelAwayFrom;
using kel::gui::test::Rgb;
using kel::gui::test::RgbAt;
using kel::gui::test::SeenBox;

using namespace kel::gui::test;  // the trip fixtures

namespace {

const QRgb kGreen = Rgb(0, 255, 0);
const QRgb kRed = Rgb(255, 0, 0);
const QRgb kYellow = Rgb(255, 255, 0);

const QSize kClientSize(904, 722);

const QStringList kNoTexts(8);
const QList<int> kRailRoute = {1, 2, 3, 4, 5, 6, 14, 18, 29, 36, 43, 54};

QPoint Junction(int junction) { return {kel::JunctionX[junction], kel::JunctionY[junction]}; }

struct Circle {
    QPoint centre;
    QRgb colour;
};

// What a trip should have added to a picture.
struct Drawing {
    QList<QLineF> lines;  // yellow
    QList<Circle> circles;
};

Drawing RoadDrawing() {
    return {{QLineF(kRoadOrigin, kRoadDestination)},
            {{kRoadOrigin, kGreen}, {kRoadDestination, kRed}}};
}

Drawing RailDrawing() {
    Drawing drawing;
    drawing.circles = {{kRailOrigin, kGreen},
                       {kRailDestination, kRed},
                       {Junction(kRailRoute.first()), kGreen},
                       {Junction(kRailRoute.last()), kRed}};
    drawing.lines << QLineF(Junction(kRailRoute.first()), kRailOrigin)
                  << QLineF(Junction(kRailRoute.last()), kRailDestination);
    for (qsizetype i = 0; i + 1 < kRailRoute.size(); ++i) {
        drawing.lines << QLineF(Junction(kRailRoute[i]), Junction(kRailRoute[i + 1]));
    }
    return drawing;
}

// Farther than this from every line and circle centre, a drawing leaves pixels alone: a
// circle reaches 5 + 1.5 pixels from its centre, a 3-pixel line 1.5 plus its round cap.
constexpr double kUntouchedDistance = 8.0;

// Empty when `drawn` is `before` with exactly the drawing added; else the first problem.
QString DrawingProblem(const QImage& drawn, const QImage& before, const Drawing& drawing) {
    if (drawn.size() != before.size()) return QStringLiteral("picture size changed");
    for (const QLineF& line : drawing.lines) {
        const QPoint middle = line.center().toPoint();
        bool nearCircle = false;
        for (const Circle& circle : drawing.circles) {
            nearCircle |= QLineF(middle, circle.centre).length() < kUntouchedDistance;
        }
        if (nearCircle) continue;
        if (RgbAt(drawn, middle) != kYellow) {
            return QStringLiteral("line middle %1 is %2, not yellow")
                .arg(Describe(middle), DescribeRgb(RgbAt(drawn, middle)));
        }
    }
    for (const Circle& circle : drawing.circles) {
        const std::optional<QPoint> inside = PixelAwayFrom(circle.centre, 3, drawing.lines, 2.5);
        if (!inside) {
            return QStringLiteral("no free pixel in circle %1").arg(Describe(circle.centre));
        }
        if (RgbAt(drawn, *inside) != circle.colour) {
            return QStringLiteral("circle at %1 is %2 at %3, not %4")
                .arg(Describe(circle.centre), DescribeRgb(RgbAt(drawn, *inside)), Describe(*inside),
                     DescribeRgb(circle.colour));
        }
    }
    const std::optional<QPoint> stray = FirstDifference(drawn, before, [&](QPoint p) {
        for (const QLineF& line : drawing.lines) {
            if (kel::gui::test::DistanceToSegment(p, line) <= kUntouchedDistance) return true;
        }
        for (const Circle& circle : drawing.circles) {
            if (QLineF(p, circle.centre).length() <= kUntouchedDistance) return true;
        }
        return false;
    });
    if (stray) return QStringLiteral("pixel %1 away from the trip changed").arg(Describe(*stray));
    return {};
}

QString FirstBoxProblem(const QList<SeenBox>& boxes, const QString& text) {
    if (boxes.size() != 1) return QStringLiteral("%1 boxes instead of one").arg(boxes.size());
    const SeenBox& box = boxes.first();
    const QString title = kel::gui::ApplicationTitle(QCoreApplication::applicationFilePath());
    if (box.title != title) return QStringLiteral("title \"%1\", not \"%2\"").arg(box.title, title);
    if (box.text != text) return QStringLiteral("text \"%1\", not \"%2\"").arg(box.text, text);
    if (!box.critical) return QStringLiteral("not a critical box");
    if (box.buttons != QStringList{QStringLiteral("OK")}) {
        return QStringLiteral("buttons %1").arg(box.buttons.join(QLatin1Char(',')));
    }
    return {};
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const char* const kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\">"
    "<rect width=\"200\" height=\"150\" fill=\"#00ffff\"/></svg>";

void PutSvgOnClipboard() {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), kSvg);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpState();
    void startUpSnapshotShowsCleanClientArea();
    void inputBeforeTheFirstPaintCompletesStartUpFirst_data();
    void inputBeforeTheFirstPaintCompletesStartUpFirst();
    void snapshotIsOfTheDesignedArea();
    void tabOrder();

    void pressesPickOriginThenDestination_data();
    void pressesPickOriginThenDestination();
    void doubleClickPicksTwice();
    void pressOnBareClientAreaPicks();
    void pressesOnControlsAreNotPicks_data();
    void pressesOnControlsAreNotPicks();

    void roadOnlyTrip();
    void railTrip();
    void showRouteRepaintsOnlyTheTrip();
    void bicycleTrip();
    void showRouteWithoutPicks();
    void showRouteWithOriginEqualToDestination();

    void newOdWithSnapshotRestoresCleanClientArea();
    void newOdWithTextChangesNothing();
    void newOdWithBitmapOfAnotherSize();
    void newOdThenShowRouteDrawsThinLineOnCleanMap();
    void newOdWithSvg_data();
    void newOdWithSvg();
    void resizingWidensTheMapAndScrollsTheControls();

private:
    // A new main window, not shown yet, whose start-up creates the assumptions window as
    // the program's does; the windows before it are gone, and so is the clipboard's content.
    void CreateMainWindow();
    QWidget* Child(const char* name) const;
    QLineEdit* Field(const char* name) const;
    QStringList FieldTexts() const;
    const kel::TripState& Trip() const { return form_->Trip(); }
    const QImage& Drawn() const { return form_->Map().CurrentPicture().Bitmap(); }
    void ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button, bool twice = false);
    void Press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Click(const char* buttonName);
    QString BoxProblem(const QString& text) const { return FirstBoxProblem(boxes_->Boxes(), text); }

    QImage map_;
    QImage snapshot_;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* form_ = nullptr;  // the main window of windows_
    TForm2* Form2() const { return windows_->Assumptions(); }
};

void MainWindowTest::initTestCase() {
    map_ = QImage(QStringLiteral(":/map_picture.bmp")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!map_.isNull());
}

void MainWindowTest::init() {
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    CreateMainWindow();
    QVERIFY(!form_->StartUpComplete());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // Without any input, the first paint alone completes start-up.
    QTRY_VERIFY(Form2() != nullptr);
    snapshot_ = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

void MainWindowTest::cleanup() {
    form_ = nullptr;
    windows_.reset();
    boxes_.reset();
}

// The assumptions window is made when start-up completes, as in the program.
void MainWindowTest::CreateMainWindow() {
    form_ = nullptr;
    windows_.reset();
    QGuiApplication::clipboard()->clear();
    windows_ = std::make_unique<ProgramWindows>();
    form_ = &windows_->Main();
}

QWidget* MainWindowTest::Child(const char* name) const {
    auto* child = form_->findChild<QWidget*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no control named %s", name);
    return child;
}

QLineEdit* MainWindowTest::Field(const char* name) const {
    return qobject_cast<QLineEdit*>(Child(name));
}

QStringList MainWindowTest::FieldTexts() const {
    QStringList texts;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
        texts << Field(name)->text();
    }
    return texts;
}

// Input goes to the window, as the windowing system delivers it: the control under the
// position receives it, and a double click arrives as a press, a release, then a double
// click event in place of the second press.
void MainWindowTest::ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button, bool twice) {
    const QPoint inWindow = widget->mapTo(form_, position);
    if (twice) {
        QTest::mouseDClick(form_->windowHandle(), button, {}, inWindow);
    } else {
        QTest::mouseClick(form_->windowHandle(), button, {}, inWindow);
    }
}

void MainWindowTest::Press(QPoint point, Qt::MouseButton button) {
    ClickAt(&form_->Map(), point, button);
}

void MainWindowTest::Click(const char* buttonName) {
    QWidget* button = Child(buttonName);
    ClickAt(button, button->rect().center(), Qt::LeftButton);
}

void MainWindowTest::startUpState() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("KEL NETWORK DIRADERODU"));
    QVERIFY(Child("Button1")->isHidden());
    QVERIFY(Child("Edit9")->isHidden());
    QVERIFY(Child("Rute")->isVisible());
    QVERIFY(Child("Ny")->isVisible());
    QVERIFY(!Trip().OriginSet);
    QVERIFY(!Trip().DestinationSet);
    QCOMPARE(FieldTexts(), kNoTexts);
    QVERIFY(Form2()->isHidden());

    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTRY_COMPARE(QApplication::focusWidget(), Child("Ny"));
    QVERIFY(boxes_->Boxes().isEmpty());
}

// The snapshot is what the client area showed while being created: the map under the
// controls, "ASSUMPTIONS" still visible, the bicycle notice not.
void MainWindowTest::startUpSnapshotShowsCleanClientArea() {
    QCOMPARE(snapshot_.size(), kClientSize);

    // Controls are drawn as they look without focus, as they did before the window showed.
    Child("Ny")->clearFocus();
    QImage expected = map_.copy(QRect(QPoint(0, 0), kClientSize));
    QPainter painter(&expected);
    const char* const visibleAtStart[] = {
        "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Rute",  "Ny",     "Edit1",
        "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8", "Button1"};
    for (const char* name : visibleAtStart) {
        QWidget* control = Child(name);
        painter.drawPixmap(control->geometry().topLeft(), control->grab());
    }
    painter.end();

    // The notice's place must show the map: a snapshot taken with it would differ there.
    const QRect notice = Child("Edit9")->geometry();
    QVERIFY(Child("Edit9")->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
            map_.copy(notice));
    QVERIFY(Child("Button1")->grab().toImage().convertToFormat(QImage::Format_RGB32) !=
            map_.copy(Child("Button1")->geometry()));

    const std::optional<QPoint> difference =
        FirstDifference(snapshot_, expected, [](QPoint) { return false; });
    if (difference) {
        QFAIL(qPrintable(QStringLiteral("snapshot differs at %1: %2 instead of %3")
                             .arg(Describe(*difference), DescribeRgb(RgbAt(snapshot_, *difference)),
                                  DescribeRgb(RgbAt(expected, *difference)))));
    }
}

// A press or key that arrives before the window has painted finds the snapshot on the
// clipboard and the assumptions window created, as does a button pressed by other means.
void MainWindowTest::inputBeforeTheFirstPaintCompletesStartUpFirst_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("mouse press") << 0;
    QTest::newRow("key press") << 1;
    QTest::newRow("click without an event") << 2;
}

void MainWindowTest::inputBeforeTheFirstPaintCompletesStartUpFirst() {
    QFETCH(int, way);
    CreateMainWindow();
    auto* ny = qobject_cast<QPushButton*>(Child("Ny"));
    bool clipboardHeldTheSnapshot = false;
    connect(ny, &QPushButton::pressed, this, [&] {
        clipboardHeldTheSnapshot = QGuiApplication::clipboard()->image().size() == kClientSize;
    });
    if (way == 0) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ny, &press);
    } else if (way == 1) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(ny, &key);
    } else {
        ny->click();
    }
    QVERIFY(form_->StartUpComplete());
    QVERIFY(Form2() != nullptr);
    if (way != 2) QVERIFY(clipboardHeldTheSnapshot);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), kClientSize);
    QVERIFY(boxes_->Boxes().isEmpty());
}

// Taken after the window shows, the snapshot is still the client area as designed: of its
// designed size when the window has been enlarged at once (as a window manager may do),
// and with no control in the look the pointer gives it.
void MainWindowTest::snapshotIsOfTheDesignedArea() {
    CreateMainWindow();
    const char* const pointedAt[] = {"Rute", "Ny", "Edit1"};
    for (const char* name : pointedAt) Child(name)->setAttribute(Qt::WA_UnderMouse);
    form_->show();
    form_->resize(kClientSize + QSize(200, 150));
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QTRY_VERIFY(Form2() != nullptr);
    const QImage taken =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(taken.size(), kClientSize);
    QVERIFY(taken == snapshot_);
    for (const char* name : pointedAt) QVERIFY(Child(name)->testAttribute(Qt::WA_UnderMouse));
}

void MainWindowTest::tabOrder() {
    // A bicycle trip makes "ASSUMPTIONS" and the notice visible, so the whole chain shows.
    Press(kBicycleOrigin);
    Press(kBicycleDestination);
    Click("Rute");
    QVERIFY(Child("Edit9")->isVisible());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));

    Child("Ny")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"Ny", "Rute", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                                 "Edit7", "Edit8", "Button1", "Edit9"}));
    // The chain closes without a stop on the map or its scrolling surface.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ny"));

    // Nor does a press on the map take the focus from the field being typed into.
    Child("Edit7")->setFocus();
    Press({300, 300});
    QCOMPARE(QApplication::focusWidget(), Child("Edit7"));
}

void MainWindowTest::pressesPickOriginThenDestination_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void MainWindowTest::pressesPickOriginThenDestination() {
    QFETCH(Qt::MouseButton, button);
    const QPoint origin(100, 100);
    const QPoint destination(500, 600);

    Press(origin, button);
    QVERIFY(Trip().OriginSet);
    QVERIFY(!Trip().DestinationSet);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), origin);
    QVERIFY(Child("Button1")->isVisible());
    QString problem = DrawingProblem(Drawn(), map_, {{}, {{origin, kGreen}}});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(RgbAt(Drawn(), origin), kGreen);

    Press(destination, button);
    QVERIFY(Trip().DestinationSet);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), origin);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), destination);
    problem = DrawingProblem(Drawn(), map_, {{}, {{origin, kGreen}, {destination, kRed}}});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(RgbAt(Drawn(), destination), kRed);

    // A third press draws and stores nothing, but still shows the three buttons.
    const QImage beforeThird = Drawn();
    for (const char* name : {"Button1", "Ny", "Rute"}) Child(name)->hide();
    Press({300, 300}, button);
    QCOMPARE(Drawn(), beforeThird);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), origin);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), destination);
    for (const char* name : {"Button1", "Ny", "Rute"}) QVERIFY2(Child(name)->isVisible(), name);
    QVERIFY(boxes_->Boxes().isEmpty());
}

// Each press of a double click is a press of its own: the two points coincide.
void MainWindowTest::doubleClickPicksTwice() {
    const QPoint point(200, 250);
    ClickAt(&form_->Map(), point, Qt::LeftButton, true);
    QVERIFY(Trip().OriginSet);
    QVERIFY(Trip().DestinationSet);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), point);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), point);
    QCOMPARE(RgbAt(Drawn(), point), kRed);
}

// The bare client area below the map counts as the map, even outside the picture.
void MainWindowTest::pressOnBareClientAreaPicks() {
    form_->resize(1000, 900);
    QTRY_COMPARE(form_->Client().size(), QSize(1000, 900));
    const QPoint below(100, 800);
    QCOMPARE(form_->Client().childAt(below), nullptr);
    ClickAt(&form_->Client(), below, Qt::LeftButton);
    QVERIFY(Trip().OriginSet);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), below);
    QVERIFY(Child("Button1")->isVisible());

    ClickAt(&form_->Client(), QPoint(950, 850), Qt::RightButton);
    QVERIFY(Trip().DestinationSet);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), QPoint(950, 850));
    QCOMPARE(Drawn(), map_);
    QVERIFY(boxes_->Boxes().isEmpty());
}

void MainWindowTest::pressesOnControlsAreNotPicks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    const std::pair<const char*, Qt::MouseButton> buttons[] = {
        {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        for (const auto& [buttonName, button] : buttons) {
            QTest::addRow("%s %s", label, buttonName) << label << button << false;
        }
        QTest::addRow("%s double", label) << label << Qt::LeftButton << true;
    }
    for (const char* field : {"Edit1", "Edit6", "Edit8"}) {
        for (const auto& [buttonName, button] : buttons) {
            QTest::addRow("%s %s", field, buttonName) << field << button << false;
        }
        QTest::addRow("%s double", field) << field << Qt::LeftButton << true;
    }
    // A left press on a button is its click, tested with the buttons' actions.
    for (const char* name : {"Rute", "Ny"}) {
        QTest::addRow("%s right", name) << name << Qt::RightButton << false;
        QTest::addRow("%s middle", name) << name << Qt::MiddleButton << false;
    }
}

void MainWindowTest::pressesOnControlsAreNotPicks() {
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QWidget* target = Child(qPrintable(control));
    const QPoint inside(target->width() / 2, target->height() / 2);
    ClickAt(target, inside, button, doubleClick);
    // A right press on a field opens its menu; it is no pick either.
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    QVERIFY(!Trip().OriginSet);
    QVERIFY(!Trip().DestinationSet);
    QVERIFY(Child("Button1")->isHidden());
    QCOMPARE(Drawn(), map_);
    QVERIFY(boxes_->Boxes().isEmpty());
}

void MainWindowTest::roadOnlyTrip() {
    Press(kRoadOrigin);
    Press(kRoadDestination);
    Click("Rute");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(FieldTexts(), kRoadTexts);
    QVERIFY(Child("Button1")->isVisible());
    QVERIFY(Child("Edit9")->isHidden());
    const QString problem = DrawingProblem(Drawn(), map_, RoadDrawing());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The markers set a 3-pixel pen, and the line keeps it.
    const QPoint middle = QLineF(kRoadOrigin, kRoadDestination).center().toPoint();
    QCOMPARE(RgbAt(Drawn(), middle + QPoint(0, -1)), kYellow);
    QCOMPARE(RgbAt(Drawn(), middle + QPoint(0, 1)), kYellow);
    QCOMPARE(RgbAt(Drawn(), middle + QPoint(0, -3)), RgbAt(map_, middle + QPoint(0, -3)));
}

void MainWindowTest::railTrip() {
    Press(kRailOrigin);
    Press(kRailDestination);
    Click("Rute");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(FieldTexts(), kRailTexts);
    QCOMPARE(Trip().OriginJunction, kRailRoute.first());
    QCOMPARE(Trip().DestinationJunction, kRailRoute.last());
    QCOMPARE(QList<int>(Trip().RoutePath.begin(), Trip().RoutePath.begin() + Trip().RouteCount),
             kRailRoute);
    QVERIFY(Child("Edit9")->isHidden());
    const QString problem = DrawingProblem(Drawn(), map_, RailDrawing());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Records the regions a widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// "Show Route" repaints the map only where the trip was drawn, not the whole map.
void MainWindowTest::showRouteRepaintsOnlyTheTrip() {
    Press(kRailOrigin);
    Press(kRailDestination);
    QTest::qWait(50);
    PaintRecorder map(form_->Map());
    Click("Rute");
    QTRY_VERIFY(map.paints > 0);
    QTest::qWait(50);
    // Allowed: the trip's lines and circles, and the column of controls that changed, which
    // lie on the map: the eight fields written, the "ASSUMPTIONS" button and the pressed
    // button (Qt repaints nearby dirty rectangles as the one rectangle around them).
    QRegion allowed;
    QRect controls;
    for (const QLineF& line : RailDrawing().lines) {
        allowed += QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-8, -8, 8, 8);
    }
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                             "Button1", "Rute"}) {
        QWidget* control = Child(name);
        controls |=
            QRect(form_->Map().mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
    }
    allowed += controls;
    const QRect stray = (map.painted - allowed).boundingRect();
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("painted beyond the trip and fields: "
                                                        "%1,%2 %3x%4")
                                             .arg(stray.x())
                                             .arg(stray.y())
                                             .arg(stray.width())
                                             .arg(stray.height())));
}

void MainWindowTest::bicycleTrip() {
    Press(kBicycleOrigin);
    Press(kBicycleDestination);
    const QImage picked = Drawn();
    Click("Rute");
    QVERIFY(boxes_->Boxes().isEmpty());
    QVERIFY(Child("Edit9")->isVisible());
    QVERIFY(Child("Button1")->isVisible());
    QCOMPARE(FieldTexts(), kNoTexts);
    QCOMPARE(Drawn(), picked);
}

void MainWindowTest::showRouteWithoutPicks() {
    Click("Rute");
    const QString problem = BoxProblem(QStringLiteral("Invalid floating point operation."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(Trip().OriginJunction, 0);
    QCOMPARE(Trip().DestinationJunction, 0);
    QCOMPARE(FieldTexts(), kNoTexts);
    QCOMPARE(Drawn(), map_);
    QVERIFY(Child("Button1")->isVisible());
    QVERIFY(Child("Edit9")->isHidden());
}

// A failed "Show Route" keeps the junctions of the last one that worked.
void MainWindowTest::showRouteWithOriginEqualToDestination() {
    Press(kRailOrigin);
    Press(kRailDestination);
    Click("Rute");
    QCOMPARE(Trip().OriginJunction, kRailRoute.first());
    Click("Ny");
    const QPoint point(420, 330);
    Press(point);
    Press(point);
    QVERIFY(Trip().DestinationSet);
    const QImage picked = Drawn();
    Child("Button1")->hide();

    Click("Rute");
    const QString problem = BoxProblem(QStringLiteral("Invalid floating point operation."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(Trip().OriginJunction, kRailRoute.first());
    QCOMPARE(Trip().DestinationJunction, kRailRoute.last());
    QCOMPARE(FieldTexts(), kNoTexts);
    QCOMPARE(Drawn(), picked);
    QVERIFY(Child("Button1")->isVisible());
}

void MainWindowTest::newOdWithSnapshotRestoresCleanClientArea() {
    const QImage shownAtStart =
        form_->Client().grab().toImage().convertToFormat(QImage::Format_RGB32);
    Press(kRailOrigin);
    Press(kRailDestination);
    Click("Rute");
    QCOMPARE(FieldTexts(), kRailTexts);
    const kel::TripState trip = Trip();

    Click("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(Drawn().size(), kClientSize);
    QCOMPARE(Drawn(), snapshot_);
    QVERIFY(!Trip().OriginSet);
    QVERIFY(!Trip().DestinationSet);
    QCOMPARE(FieldTexts(), kNoTexts);
    QVERIFY(Child("Edit9")->isHidden());
    QVERIFY(Trip().OriginPoint == trip.OriginPoint);
    QVERIFY(Trip().DestinationPoint == trip.DestinationPoint);
    QCOMPARE(Trip().OriginJunction, trip.OriginJunction);
    QCOMPARE(Trip().DestinationJunction, trip.DestinationJunction);
    QCOMPARE(Trip().RouteCount, trip.RouteCount);
    QVERIFY(Trip().RoutePath == trip.RoutePath);

    // On screen the map looks as it did at start. Only the buttons just used (focus, hover),
    // "ASSUMPTIONS" and the rounded corners of the controls, now blended twice, may differ.
    Child("Button1")->hide();
    const QImage shownNow = form_->Client().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect assumptions = Child("Button1")->geometry();
    const QRect used[] = {Child("Rute")->geometry(), Child("Ny")->geometry(), assumptions};
    QList<QRect> controls;
    for (QWidget* control : form_->Client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != &form_->Map()) controls << control->geometry();
    }
    const std::optional<QPoint> difference = FirstDifference(shownNow, shownAtStart, [&](QPoint p) {
        for (const QRect& r : used) {
            if (r.contains(p)) return true;
        }
        for (const QRect& r : controls) {
            if (!r.contains(p)) continue;
            const int dx = std::min(p.x() - r.left(), r.right() - p.x());
            const int dy = std::min(p.y() - r.top(), r.bottom() - p.y());
            if (dx <= 2 && dy <= 2) return true;
        }
        return false;
    });
    QVERIFY2(!difference, qPrintable(Describe(difference.value_or(QPoint()))));
    // Where "ASSUMPTIONS" stands, hidden, the picture shows the button as it was at start.
    QCOMPARE(shownNow.copy(assumptions), snapshot_.copy(assumptions));
}

void MainWindowTest::newOdWithTextChangesNothing() {
    Press(kRailOrigin);
    Press(kRailDestination);
    Click("Rute");
    const QImage drawn = Drawn();
    QGuiApplication::clipboard()->setText(QStringLiteral("KEL"));

    Click("Ny");
    const QString problem = BoxProblem(QStringLiteral("Invalid clipboard format."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(Drawn(), drawn);
    QVERIFY(Trip().OriginSet);
    QVERIFY(Trip().DestinationSet);
    QCOMPARE(FieldTexts(), kRailTexts);
}

// A bitmap of another size becomes the map as it is; presses then pick anew on it.
void MainWindowTest::newOdWithBitmapOfAnotherSize() {
    Press(kRoadOrigin);
    Press(kRoadDestination);
    Click("Rute");
    QImage other(300, 200, QImage::Format_RGB32);
    other.fill(qRgb(10, 20, 30));
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), PngBytes(other));
    QGuiApplication::clipboard()->setMimeData(data);

    Click("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(Drawn(), other);
    QVERIFY(!Trip().OriginSet);
    QCOMPARE(FieldTexts(), kNoTexts);

    const QPoint origin(60, 50);
    const QPoint destination(240, 150);
    Press(origin);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), origin);
    QVERIFY(!Trip().DestinationSet);
    Press(destination);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), destination);
    const QString problem =
        DrawingProblem(Drawn(), other, {{}, {{origin, kGreen}, {destination, kRed}}});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QImage picked = Drawn();
    Press({150, 100});
    QCOMPARE(Drawn(), picked);
    QCOMPARE(QPoint(Trip().DestinationPoint.x, Trip().DestinationPoint.y), destination);
}

// "Show Route" straight after "New O/D" draws the last trip again on the clean map, with
// the fresh canvas's 1-pixel pen since no marker was drawn.
void MainWindowTest::newOdThenShowRouteDrawsThinLineOnCleanMap() {
    Press(kRoadOrigin);
    Press(kRoadDestination);
    Click("Rute");
    Click("Ny");
    Click("Rute");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(FieldTexts(), kRoadTexts);
    const QString problem =
        DrawingProblem(Drawn(), snapshot_, {{QLineF(kRoadOrigin, kRoadDestination)}, {}});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QPoint middle = QLineF(kRoadOrigin, kRoadDestination).center().toPoint();
    for (const QPoint offset : {QPoint(0, -1), QPoint(0, 1), QPoint(0, 4)}) {
        QCOMPARE(RgbAt(Drawn(), middle + offset), RgbAt(snapshot_, middle + offset));
    }
    // No markers: beside the line ends the clean map shows.
    QCOMPARE(RgbAt(Drawn(), kRoadOrigin + QPoint(0, 3)),
             RgbAt(snapshot_, kRoadOrigin + QPoint(0, 3)));
}

void MainWindowTest::newOdWithSvg_data() {
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("destination");
    QTest::addColumn<bool>("bicycle");
    QTest::newRow("road only") << kRoadOrigin << kRoadDestination << false;
    QTest::newRow("rail") << kRailOrigin << kRailDestination << false;
    QTest::newRow("bicycle") << kBicycleOrigin << kBicycleDestination << true;
}

// A vector picture is shown but cannot be drawn on: every drawing step fails, the rest of
// the handler's earlier work stays done.
void MainWindowTest::newOdWithSvg() {
    QFETCH(QPoint, origin);
    QFETCH(QPoint, destination);
    QFETCH(bool, bicycle);
    Press(origin);
    Press(destination);
    PutSvgOnClipboard();
    Click("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    QVERIFY(!form_->Map().CurrentPicture().IsBitmap());
    QCOMPARE(form_->Map().CurrentPicture().Size(), QSize(200, 150));
    QVERIFY(!Trip().OriginSet);

    for (const char* name : {"Button1", "Ny", "Rute"}) Child(name)->hide();
    Press({50, 60});
    QString problem =
        BoxProblem(QStringLiteral("Can only modify an image if it contains a bitmap."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!Trip().OriginSet);
    QVERIFY(!Trip().DestinationSet);
    QCOMPARE(QPoint(Trip().OriginPoint.x, Trip().OriginPoint.y), origin);
    for (const char* name : {"Button1", "Ny", "Rute"}) QVERIFY2(Child(name)->isVisible(), name);
    boxes_->Forget();

    Click("Rute");
    if (bicycle) {
        QVERIFY(boxes_->Boxes().isEmpty());
        QVERIFY(Child("Edit9")->isVisible());
    } else {
        problem = BoxProblem(QStringLiteral("Can only modify an image if it contains a bitmap."));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(Child("Edit9")->isHidden());
    }
    QCOMPARE(FieldTexts(), kNoTexts);
    QVERIFY(!form_->Map().CurrentPicture().IsBitmap());
}

KEL_GUI_TEST_MAIN(MainWindowTest)
// A wider window widens the map control at its fixed height, without moving a control or
// scaling the picture; a window smaller than the controls' extent scrolls.
void MainWindowTest::resizingWidensTheMapAndScrollsTheControls() {
    auto* scroll = form_->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    const QRect ny = Child("Ny")->geometry();

    form_->resize(1100, 800);
    QTRY_COMPARE(form_->Map().geometry(), QRect(0, 0, 1100, 722));
    QCOMPARE(Child("Ny")->geometry(), ny);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QCOMPARE(form_->Map().CurrentPicture().Size(), QSize(915, 730));

    form_->resize(600, 400);
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(form_->Map().geometry(), QRect(0, 0, 904, 722));
    QCOMPARE(Child("Ny")->geometry(), ny);
}

#include "main_window_test.moc"
