#include "assumptions.h"

#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "client_area.h"
#include "fonts.h"
#include "frontend/assumption_notes.h"
#include "layout_qt.h"
#include "press_taking_controls.h"
#include "sensitivity_chart_opener.h"
#include "toolkit/failure_report.h"
#include "toolkit/selection_paste.h"
#include "toolkit/spin_field.h"
#include "window_colours.h"
#include "window_size.h"

namespace kel::gui {
namespace {

const QColor kMaroonColour(kMaroon[0], kMaroon[1], kMaroon[2]);

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Latin1(kAssumptionsWindowCaption));
    SetButtonFaceBackground(*this);
    setFont(DesignFont(kSmallFontPixels));
    charts_ = new SensitivityCharts(*this, [this] { return ReadAssumptions(); });

    {
        const ApplicationFontWhileBuilding windowFont(font());
        BuildClientArea();
        BuildFrames();
        BuildReturnButton();
        BuildFields();
        BuildNotes();
    }

    QWidget* previous = Button1;
    for (SpinField* field : fields_) {
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, Memo1);
    // Scroll bars appear only when the window is smaller than its controls' extent.
    const QRect extent = client_->childrenRect();
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    // The first activation focuses "RETURN"; later ones return to the control that had it.
    Button1->setFocus();

    move(0, 0);
    resize(kWindowClientSize);
}

void TForm2::BuildReturnButton() {
    Button1 = new CommandButton(Latin1(kReturnButton.caption), client_);
    Button1->setObjectName(Latin1(kReturnButton.name));
    Button1->setAccessibleName(Latin1(kReturnButton.caption));
    Button1->setGeometry(Rect(kReturnButton.box));
    Button1->setFont(DesignFont(kLargeFontPixels, true));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this,
            [this] { Guarded(this, [&] { Button1Click(); }); });
}

// The controls stand on a client area inside a scroll area, as in the main window: made
// smaller than them, the window scrolls instead of cutting RETURN and the lower fields
// off, and the controls keep their places.
void TForm2::BuildClientArea() {
    scroll_ = AddScrollArea(*this);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("Form2Client"));
    client_->setAccessibleName(QStringLiteral("Assumptions"));
    SetButtonFaceBackground(*client_);
    scroll_->setWidget(client_);
}

void TForm2::BuildFrames() {
    for (const FrameLayout& layout : kAssumptionFrames) {
        auto* frame = new QFrame(client_);
        frame->setObjectName(Latin1(layout.name));
        frame->setAccessibleName(Latin1(layout.accessibleName));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(Rect(layout.box));
    }
}

void TForm2::BuildFields() {
    for (int row = 0; row < kParameterCount; ++row) {
        const ParameterInfo& info = Parameters[row];
        const QString caption = QString::fromUtf8(info.caption.data(), info.caption.size());
        auto* field = new SpinField(info.minimum, info.maximum, info.defaultValue, client_);
        field->setObjectName(QString::fromUtf8(info.field.data(), info.field.size()));
        field->setAccessibleName(caption);
        const AssumptionRowLayout& layout = AssumptionRow(info.parameter);
        field->setGeometry(Rect(layout.field));
        field->ExtendContextMenu([this, parameter = info.parameter](QMenu& menu) {
            AddSensitivityItem(menu, parameter);
        });
        fields_[row] = field;

        auto* label = new CaptionLabel(caption, client_);
        label->setObjectName(Latin1(layout.labelName));
        label->setFont(DesignFont(kLargeFontPixels, true));
        label->move(layout.labelLeft, layout.field.top);
        label->adjustSize();
        label->resize(label->width(), 24);
        label->setBuddy(field);
        if (info.parameter == kMaroonCaption) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, kMaroonColour);
            label->setPalette(palette);
        }
    }
}

// The last entry of a field's context menu: the chart of the last trip shown over the
// field's whole range. It reads the trip and the fields and changes neither.
void TForm2::AddSensitivityItem(QMenu& menu, Parameter parameter) {
    menu.addSeparator();
    QAction* item = menu.addAction(QString::fromUtf8(kSensitivityItem));
    const std::optional<ShownTrip>& trip = charts_->TripOnShow();
    if (!trip || trip->kind == TripKind::Bicycle) {
        item->setEnabled(false);
        item->setToolTip(QString::fromUtf8(trip ? kBicycleTrip : kNoTripYet));
        menu.setToolTipsVisible(true);
        return;
    }
    connect(item, &QAction::triggered, this, [this, parameter] { charts_->Open(parameter); });
}

void TForm2::BuildNotes() {
    Memo1 = new QPlainTextEdit(client_);
    Memo1->setObjectName(Latin1(kNotesField.name));
    Memo1->setAccessibleName(Latin1(kNotesField.caption));
    Memo1->setGeometry(Rect(kNotesField.box));
    Memo1->setFont(DesignFont(kNotesFontPixels));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    QStringList lines;
    for (const std::string& line : AssumptionNoteLines()) lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(u'\n'));
    Memo1->moveCursor(QTextCursor::Start);
    PasteSelectionAsTextOnMiddleClick(*Memo1);
    NameScrollAreaParts(*Memo1, QStringLiteral("the notes"));
}

AssumptionSet TForm2::ReadAssumptions() const {
    AssumptionSet set;
    for (int row = 0; row < kParameterCount; ++row) {
        set.Set(Parameters[row].parameter, fields_[row]->value());
    }
    return set;
}

// "RETURN" takes the focus before it acts, so a field still being edited is committed
// into its range. Taking the focus commits through the field's focus-out only while this
// window is active; the field is committed here as well for a press that reaches an
// inactive window (a screen reader's, or a click where no window manager activates it).
void TForm2::Button1Click() {
    // The field being edited is committed before the figures read it. In an inactive
    // window the press on RETURN moves the focus without telling the field, so it cannot
    // be found as the focus widget: every field is committed instead. Only the field
    // being edited can differ from its committed text, and committing is idempotent.
    for (SpinField* field : fields_) field->Commit();
    Button1->setFocus(Qt::OtherFocusReason);
    hide();
    emit Returned();
    charts_->FollowAssumptions();
}

}  // namespace kel::gui
