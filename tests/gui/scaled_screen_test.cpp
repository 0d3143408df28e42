// Both windows on a screen scaled by QT_SCALE_FACTOR (1.5 or 2), read back from the X
// server: they grow by the factor, the map shows each picture pixel as a whole block of
// device pixels with no blending, and a press made with the real pointer (xdotool, another
// process) lands on the picture pixel under it, giving the same trip, drawing and figures
// as on an unscaled screen.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "KELCPH.h"
#include "application_identity.h"
#include "assumptions.h"
#include "gui_test_support.h"
#include "program_windows.h"
#include "toolkit/image_view.h"
#include "trip_fixtures.h"

using kel::gui::ProgramWindows;
using kel::gui::TForm1;
using kel::gui::TForm2;
using namespace kel::gui::test;

namespace {

double ScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// The last device pixel that still lies in logical pixel `logical`: its logical position
// is just short of the next whole pixel, where rounding would go wrong.
int LastDevicePixelOf(int logical, double factor) {
    return static_cast<int>(std::ceil((logical + 1) * factor)) - 1;
}

QImage Grab(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the device pixel shows a colour of the picture itself, not a blend: at a whole
// factor exactly the picture pixel its centre lies in; at 1.5, where blocks are one or two
// device pixels wide and the edge between them is the scaler's choice, that pixel or one
// of its neighbours.
bool ShowsPicturePixel(QRgb shown, const QImage& picture, QPoint source, double factor) {
    if (factor == std::floor(factor)) return shown == RgbAt(picture, source);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (shown == RgbAt(picture, source + QPoint(dx, dy))) return true;
        }
    }
    return false;
}

// The first device pixel of the map region that does not show its picture pixel,
// described; empty when all do.
QString FirstMismatch(const QImage& screen, const QImage& picture, QRect logicalRegion,
                      double factor) {
    const QRect device(QPoint(static_cast<int>(std::ceil((logicalRegion.left() + 1) * factor)),
                              static_cast<int>(std::ceil((logicalRegion.top() + 1) * factor))),
                       QPoint(static_cast<int>(logicalRegion.right() * factor),
                              static_cast<int>(logicalRegion.bottom() * factor)));
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QPoint source(static_cast<int>(std::floor((x + 0.5) / factor)),
                                static_cast<int>(std::floor((y + 0.5) / factor)));
            if (!ShowsPicturePixel(RgbAt(screen, {x, y}), picture, source, factor)) {
                return QStringLiteral("device %1 shows %2, picture %3 is %4")
                    .arg(Describe({x, y}), DescribeRgb(RgbAt(screen, {x, y})), Describe(source),
                         DescribeRgb(RgbAt(picture, source)));
            }
        }
    }
    return {};
}

// The map away from the right-hand panel of controls.
const QRect kOpenMap(0, 0, 620, 570);

}  // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bothWindowsGrowByTheFactor();
    void windowIconHasTheScreensPixels();
    void mapShowsWholePicturePixels();
    void realPressesPickThePixelUnderThePointer();

private:
    void PressWithPointer(QPoint picturePixel);
    QStringList FieldTexts(TForm1& form) const;

    double factor_ = 1.0;
    std::unique_ptr<ModalBoxAnswerer> boxes_;
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* form_ = nullptr;  // the main window of windows_
    TForm2* Form2() const { return windows_->Assumptions(); }
};

void ScaledScreenTest::init() {
    factor_ = ScaleFactor();
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    windows_ = std::make_unique<ProgramWindows>(ProgramWindows::AssumptionsWindow::AtOnce);
    form_ = &windows_->Main();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCOMPARE(form_->devicePixelRatioF(), factor_);
}

void ScaledScreenTest::cleanup() {
    form_ = nullptr;
    windows_.reset();
    boxes_.reset();
}

// The icon at each size has the pixels that size takes on this screen: no fewer, which
// would blur it, and no more.
void ScaledScreenTest::windowIconHasTheScreensPixels() {
    const QIcon icon = kel::gui::ApplicationIcon();
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        const auto devicePixels = static_cast<int>(std::lround(side * factor_));
        QCOMPARE(pixmap.size(), QSize(devicePixels, devicePixels));
        QCOMPARE(pixmap.devicePixelRatio(), factor_);
    }
}

QStringList ScaledScreenTest::FieldTexts(TForm1& form) const {
    QStringList texts;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
        texts << form.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    return texts;
}

void ScaledScreenTest::PressWithPointer(QPoint picturePixel) {
    // The screen's origin is its first device pixel, so global logical positions scale.
    const QPoint global = form_->Map().mapToGlobal(picturePixel);
    const QPoint device(LastDevicePixelOf(global.x(), factor_),
                        LastDevicePixelOf(global.y(), factor_));
    QCOMPARE(QProcess::execute(
                 QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(device.x()),
                  QString::number(device.y()), QStringLiteral("click"), QStringLiteral("1")}),
             0);
}

void ScaledScreenTest::bothWindowsGrowByTheFactor() {
    const QSize mainSize = form_->size() * factor_;
    QTRY_COMPARE(Grab(*form_).size(), mainSize);

    form_->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QVERIFY(QTest::qWaitForWindowExposed(Form2()));
    QCOMPARE(Form2()->devicePixelRatioF(), factor_);
    QTRY_COMPARE(Grab(*Form2()).size(), Form2()->size() * factor_);
}

void ScaledScreenTest::mapShowsWholePicturePixels() {
    const QImage picture = form_->Map().CurrentPicture().Bitmap();
    QString mismatch;
    QTRY_VERIFY2((mismatch = FirstMismatch(Grab(*form_), picture, kOpenMap, factor_)).isEmpty(),
                 qPrintable(mismatch));
}

void ScaledScreenTest::realPressesPickThePixelUnderThePointer() {
    PressWithPointer(kRailOrigin);
    QTRY_VERIFY(form_->Trip().OriginSet);
    QCOMPARE(QPoint(form_->Trip().OriginPoint.x, form_->Trip().OriginPoint.y), kRailOrigin);
    PressWithPointer(kRailDestination);
    QTRY_VERIFY(form_->Trip().DestinationSet);
    QCOMPARE(QPoint(form_->Trip().DestinationPoint.x, form_->Trip().DestinationPoint.y),
             kRailDestination);
    form_->findChild<QPushButton*>(QStringLiteral("Rute"))->click();
    QCOMPARE(FieldTexts(*form_), kRailTexts);

    // The same trip picked without any scaling of positions draws the same picture.
    TForm1 reference;
    emit reference.Map().Pressed(kRailOrigin);
    emit reference.Map().Pressed(kRailDestination);
    reference.findChild<QPushButton*>(QStringLiteral("Rute"))->click();
    const QImage drawn = form_->Map().CurrentPicture().Bitmap();
    QVERIFY(drawn == reference.Map().CurrentPicture().Bitmap());
    QCOMPARE(FieldTexts(*form_), FieldTexts(reference));

    // And the screen shows the drawing as crisply as the map.
    QString mismatch;
    QTRY_VERIFY2((mismatch = FirstMismatch(Grab(*form_), drawn, kOpenMap, factor_)).isEmpty(),
                 qPrintable(mismatch));
}

KEL_GUI_TEST_MAIN(ScaledScreenTest)
#include "scaled_screen_test.moc"
