/*
 * Helpers for the window tests: process set-up before the application starts, a timer that answers
 * modal windows, and pixel checks on drawn pictures. The test main calls PrepareRuntimeDir before
 * QApplication is built. ModalBoxAnswerer polls on a timer, so a box raised inside a blocking call
 * is answered while that call waits, and the test reads its records afterwards. PixelAwayFrom uses
 * DistanceToSegment to find a pixel no line covers, and FirstDifference reports where two pictures
 * part.
 */
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QVector2D>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "toolkit/svg_reading.h"

namespace kel::gui::test {

void PrepareRuntimeDir() {
    // A runtime folder the environment already names is kept as it is.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // QTemporaryDir creates the folder with mode 0700, as the runtime folder must be.
    static std::unique_ptr<QTemporaryDir> folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kel-gui-test-XXXXXX"));
    // The static folder lives until the program exits. When it cannot be made, the variable stays
    // unset.
    if (folder->isValid()) qputenv("XDG_RUNTIME_DIR", folder->path().toLocal8Bit());
}

void UseSvgModuleAsBuilt() { UseSvgModuleAt(QStringLiteral(KEL_SVG_MODULE)); }

ModalBoxAnswerer::ModalBoxAnswerer() {
    // A box is answered at most 20 ms after it becomes the active modal widget.
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
}

void ModalBoxAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    SeenBox seen;
    seen.title = modal->windowTitle();
    // The recorded owner is the top-level window of the box's parent.
    if (modal->parentWidget() != nullptr) seen.owner = modal->parentWidget()->window();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        seen.critical = box->icon() == QMessageBox::Critical;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text().remove(QLatin1Char('&'));
        }
        boxes_ << seen;
        // The box is recorded before it is answered. A box without OK is rejected instead.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
        return;
    }
    boxes_ << seen;
    modal->close();
}

double DistanceToSegment(QPointF point, const QLineF& segment) {
    const QVector2D a(segment.p1());
    const QVector2D ab = QVector2D(segment.p2()) - a;
    const QVector2D ap = QVector2D(point) - a;
    const float lengthSquared = ab.lengthSquared();
    // t is the projection of the point onto the segment, as a fraction of its length. For the
    // point (5,5) and the segment (0,0)-(10,0), t is 0.5 and the distance is 5. A zero-length
    // segment gives t = 0, so the distance is to p1.
    float t = lengthSquared > 0 ? QVector2D::dotProduct(ap, ab) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (ap - ab * t).length();
}

std::optional<QPoint> PixelAwayFrom(QPoint centre, int reach, const QList<QLineF>& segments,
                                    double clearance) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Only offsets inside the circle are tried, row by row from the top. The first clear
            // one wins, and reach 0 tries only the centre.
            if (dx * dx + dy * dy > reach * reach) continue;
            const QPoint candidate = centre + QPoint(dx, dy);
            bool clear = true;
            for (const QLineF& segment : segments) {
                if (DistanceToSegment(candidate, segment) < clearance) {
                    clear = false;
                    break;
                }
            }
            if (clear) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<QPoint> FirstDifference(const QImage& actual, const QImage& expected,
                                      const std::function<bool(QPoint)>& excused) {
    for (int y = 0; y < expected.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The mask drops the alpha byte. `excused` is asked only about pixels that differ.
            if (((a[x] ^ e[x]) & 0xFFFFFFu) != 0 && !excused(QPoint(x, y))) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QString Describe(QPoint point) { return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()); }

QString DescribeRgb(QRgb rgb) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

QStringList ModalBoxAnswerer::Texts() const {
    QStringList texts;
    // A non-message window adds an empty text, in the order the windows were seen.
    for (const SeenBox& box : boxes_) texts << box.text;
    return texts;
}

}  // namespace kel::gui::test
