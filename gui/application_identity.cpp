#include "application_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <vector>

#include "toolkit/program_pixels.h"

namespace kel::gui {

const char* ApplicationId() { return KEL_APP_ID; }

namespace {

// The emblem at each size it was drawn at, served from the raw pixels the build compiles
// in (:/icons/raw/N.argb32) whenever a window asks: an icon is read when a window is
// created, so holding every size decoded for the whole run would keep a third of a
// megabyte for nothing. Every mode shows the same picture. The pixels are in the format of
// an X11 window icon and the pixmaps keep it, so a window's icon is sent as it is stored,
// with no conversion and no copy but the one into the request.
class ProgramIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : Sides()) sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(SideFor(size), std::min(size.width(), size.height()));
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = SideFor(size);
        const QImage image =
            PictureInProgramResource(QStringLiteral(":/icons/raw/%1.argb32").arg(side),
                                     QSize(side, side), QImage::Format_ARGB32);
        const QPixmap drawn = QPixmap::fromImage(image, Qt::NoFormatConversion);
        if (drawn.isNull() || drawn.size() == size) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    // The size asked for is in device pixels already: QIcon multiplies by the scale first.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap scaled = pixmap(size, mode, state);
        scaled.setDevicePixelRatio(scale);
        return scaled;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    bool isNull() override { return Sides().empty(); }
    QString key() const override { return QStringLiteral("kel-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    // The sizes drawn, smallest first.
    static const std::vector<int>& Sides() {
        static const std::vector<int> sides = [] {
            std::vector<int> found;
            for (const QString& file : QDir(QStringLiteral(":/icons/raw")).entryList(QDir::Files)) {
                if (const int side = file.section(QLatin1Char('.'), 0, 0).toInt(); side > 0) {
                    found.push_back(side);
                }
            }
            std::sort(found.begin(), found.end());
            return found;
        }();
        return sides;
    }

    // The smallest drawn size at least as large as asked for, or the largest there is.
    static int SideFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : Sides()) {
            if (side >= wanted) return side;
        }
        return Sides().empty() ? 0 : Sides().back();
    }
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new ProgramIconEngine); }

void SetDesktopFileName() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId()));
}

void SetApplicationIcon() { QGuiApplication::setWindowIcon(ApplicationIcon()); }

}  // namespace kel::gui
