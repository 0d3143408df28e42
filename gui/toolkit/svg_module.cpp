// The SVG module: Qt SVG is loaded with it when an SVG picture is first pasted, not at
// every start of the program.
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <memory>
#include <type_traits>

#include "svg_module_entry.h"

namespace kel::gui {
namespace {

class SvgPicture final : public VectorPicture {
public:
    explicit SvgPicture(const QByteArray& bytes) : renderer_(bytes) {}
    bool IsValid() const { return renderer_.isValid(); }
    QSize DesignSize() const override { return renderer_.defaultSize(); }
    void PaintAt(QPainter& painter) const override {
        renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer_.defaultSize())));
    }

private:
    // Rendering changes nothing the picture holds, but Qt does not mark it const.
    mutable QSvgRenderer renderer_;
};

}  // namespace
}  // namespace kel::gui

extern "C" Q_DECL_EXPORT kel::gui::VectorPicture* kel_read_svg(const char* bytes, qsizetype size) {
    auto picture = std::make_unique<kel::gui::SvgPicture>(QByteArray(bytes, size));
    return picture->IsValid() ? picture.release() : nullptr;
}
static_assert(std::is_same_v<decltype(&kel_read_svg), kel::gui::SvgEntry>,
              "the program calls the entry through SvgEntry");
