// Shared pieces of the window tests: a test main that gives every run its own runtime
// folder and the program's style, an answerer for the modal boxes the windows raise, and
// pixel helpers for checking what was drawn into a picture.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

namespace kel::gui::test {

// Qt complains on every start when XDG_RUNTIME_DIR is missing; a private folder that lives
// as long as the test keeps runs independent of each other.
void PrepareRuntimeDir();

// The SVG module as built: test programs do not sit beside it.
void UseSvgModuleAsBuilt();

// Everything seen of one modal window before it was answered.
struct SeenBox {
    QString title;
    QString text;
    bool critical = false;
    QStringList buttons;             // texts of the buttons, in the box's own order
    const QWidget* owner = nullptr;  // the window it was shown over
};

// Answers every modal window as soon as it appears, OK for a message box and close for
// anything else, and records it. Assert on Boxes() after the action that raised the box
// has returned: an assertion inside the timer would only leave the timer callback.
class ModalBoxAnswerer : public QObject {
public:
    ModalBoxAnswerer();
    const QList<SeenBox>& Boxes() const { return boxes_; }
    QStringList Texts() const;
    void Forget() { boxes_.clear(); }

private:
    void Poll();

    QTimer timer_;
    QList<SeenBox> boxes_;
};

// Colours compared as RGB, ignoring the unused alpha byte of RGB32 pictures.
inline QRgb RgbAt(const QImage& image, QPoint point) { return image.pixel(point) & 0xFFFFFFu; }
inline QRgb Rgb(int red, int green, int blue) { return qRgb(red, green, blue) & 0xFFFFFFu; }

// Shortest distance from a pixel centre to a segment (a point when both ends coincide).
double DistanceToSegment(QPointF point, const QLineF& segment);

// A pixel within `reach` of `centre` that lies at least `clearance` from every segment, so
// a filled circle's own colour shows there even where lines were drawn over its centre.
std::optional<QPoint> PixelAwayFrom(QPoint centre, int reach, const QList<QLineF>& segments,
                                    double clearance);

// The first pixel, in reading order, that differs between the two pictures and is not
// excused; empty when all others match. Both pictures must be RGB32 of the same size.
std::optional<QPoint> FirstDifference(const QImage& actual, const QImage& expected,
                                      const std::function<bool(QPoint)>& excused);

QString Describe(QPoint point);
QString DescribeRgb(QRgb rgb);

}  // namespace kel::gui::test

// A test main for window tests: offscreen or X11 as the environment says, Fusion as the
// program uses, a private runtime folder, the SVG module as built.
#define KEL_GUI_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv) {                     \
        kel::gui::test::PrepareRuntimeDir();              \
        QApplication application(argc, argv);             \
        QApplication::setStyle(QStringLiteral("Fusion")); \
        kel::gui::test::UseSvgModuleAsBuilt();            \
        TestClass test;                                   \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        return QTest::qExec(&test, argc, argv);           \
    }
