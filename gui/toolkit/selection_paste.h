// Middle-click paste of the X11 primary selection into a multi-line text field, done with
// the selection's plain text. Qt's own handling reads the selection as MIME data and, on
// Qt 6.4 under X11, crashes when no program owns the selection; single-line fields read
// it as text and are not affected.
#pragma once

class QPlainTextEdit;

namespace kel::gui {

// From now on a middle click in the field inserts the selection's text where it was
// clicked (nothing when the field is read-only or the selection holds no text).
void PasteSelectionAsTextOnMiddleClick(QPlainTextEdit& field);

}  // namespace kel::gui
