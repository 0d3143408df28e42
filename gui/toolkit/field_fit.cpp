#include "field_fit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <cmath>

namespace kel::gui {
namespace {

// QLineEdit keeps this many pixels free on each side of its text inside its contents.
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kCursorWidth = 1;

QRect ContentsRect(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    return field.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
        .marginsRemoved(field.textMargins());
}

// The width the field's text layout gives the text, as the field itself measures it.
int NaturalWidth(const QLineEdit& field, const QString& text) {
    QTextLayout layout(text, field.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return static_cast<int>(std::lround(line.naturalTextWidth()));
}

}  // namespace

bool TextFitsField(const QLineEdit& field, const QString& text) {
    const int room = ContentsRect(field).width() - 2 * kLineEditHorizontalMargin;
    return NaturalWidth(field, text) + kCursorWidth <= room;
}

void ShowWholeTextWhenCut(QLineEdit& field) {
    const auto update = [&field](const QString& text) {
        field.setToolTip(TextFitsField(field, text) ? QString() : text);
    };
    QObject::connect(&field, &QLineEdit::textChanged, &field, update);
    update(field.text());
}

}  // namespace kel::gui
