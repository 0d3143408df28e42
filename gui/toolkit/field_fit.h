// Whether a text shows whole in a single-line field, and a field that offers a cut-off
// text in full as its tool tip.
#pragma once

#include <QString>

class QLineEdit;

namespace kel::gui {

// True when the field shows all of text without scrolling it, by the same room the field
// leaves itself: its frame, its text margins, two pixels each side and the cursor's pixel.
bool TextFitsField(const QLineEdit& field, const QString& text);

// From now on the field's tool tip is its whole text whenever that text does not fit, and
// empty when it does, however the text got there.
void ShowWholeTextWhenCut(QLineEdit& field);

}  // namespace kel::gui
