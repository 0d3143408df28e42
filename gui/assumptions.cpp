#include "assumptions.h"

#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frontend/assumption_notes.h"
#include "client_area.h"
#include "fonts.h"
#include "press_taking_controls.h"
#include "sensitivity_chart_opener.h"
#include "toolkit/failure_report.h"
#include "toolkit/selection_paste.h"
#include "toolkit/spin_field.h"
#include "window_colours.h"
#include "window_size.h"

namespace kel::gui {
namespace {

constexpr int kFieldLeft = 16;
constexpr int kLabelLeft = 80;
const QColor kMaroon(128, 0, 0);

struct RowLayout {
    int top;
    const char* labelName;  // the label numbers do not follow the rows
};

// One row for each parameter, in the order of the parameter table.
const RowLayout kRows[kParameterCount] = {
    {24, "Label1"},   {56, "Label2"},   {88, "Label3"},   {120, "Label6"},  {152, "Label7"},
    {200, "Label8"},  {232, "Label5"},  {264, "Label4"},  {296, "Label9"},  {328, "Label10"},
    {376, "Label11"}, {408, "Label12"}, {440, "Label13"}, {472, "Label16"}, {504, "Label15"},
    {536, "Label17"}, {568, "Label14"}, {600, "Label18"},
};

struct FrameLayout {
    const char* name;
    int top;
    int height;
    const char* accessibleName;  // what the group holds, for screen readers
};

const FrameLayout kFrames[] = {
    {"Bevel1", 16, 169, "Speeds"},
    {"Bevel3", 192, 169, "Junction delay, detour and fill factors"},
    {"Bevel2", 368, 265, "Energy efficiencies and train factors"},
};

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ASSUMPTIONS"));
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
    Button1 = new CommandButton(QStringLiteral("RETURN"), client_);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("RETURN"));
    Button1->setGeometry(288, 648, 369, 65);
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
    for (const FrameLayout& layout : kFrames) {
        auto* frame = new QFrame(client_);
        frame->setObjectName(QString::fromLatin1(layout.name));
        frame->setAccessibleName(QString::fromLatin1(layout.accessibleName));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(8, layout.top, 457, layout.height);
    }
}

void TForm2::BuildFields() {
    for (int row = 0; row < kParameterCount; ++row) {
        const ParameterInfo& info = Parameters[row];
        const QString caption = QString::fromUtf8(info.caption.data(), info.caption.size());
        auto* field = new SpinField(info.minimum, info.maximum, info.defaultValue, client_);
        field->setObjectName(QString::fromUtf8(info.field.data(), info.field.size()));
        field->setAccessibleName(caption);
        field->setGeometry(kFieldLeft, kRows[row].top, 49, 22);
        field->ExtendContextMenu([this, parameter = info.parameter](QMenu& menu) {
            AddSensitivityItem(menu, parameter);
        });
        fields_[row] = field;

        auto* label = new CaptionLabel(caption, client_);
        label->setObjectName(QString::fromLatin1(kRows[row].labelName));
        label->setFont(DesignFont(kLargeFontPixels, true));
        label->move(kLabelLeft, kRows[row].top);
        label->adjustSize();
        label->resize(label->width(), 24);
        label->setBuddy(field);
        if (info.parameter == Parameter::CarHighwaySpeed) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, kMaroon);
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
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Notes on the assumptions"));
    Memo1->setGeometry(480, 16, 417, 617);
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
