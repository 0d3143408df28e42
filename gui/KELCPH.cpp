#include "KELCPH.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "assumptions.h"
#include "built_in_map.h"
#include "charts/reach_measure.h"
#include "client_area.h"
#include "core/junction_network.h"
#include "fonts.h"
#include "frontend/trip_drawing.h"
#include "frontend/window_fields.h"
#include "layout_qt.h"
#include "press_taking_controls.h"
#include "toolkit/after_first_paint.h"
#include "toolkit/clipboard.h"
#include "toolkit/failure_report.h"
#include "toolkit/field_fit.h"
#include "toolkit/program_pixels.h"
#include "toolkit/window_capture.h"
#include "window_colours.h"
#include "window_size.h"

namespace kel::gui {
namespace {

QPushButton* MakeButton(QWidget* parent, const CaptionLayout& layout, int fontPixels) {
    auto* button = new CommandButton(Latin1(layout.caption), parent);
    button->setObjectName(Latin1(layout.name));
    button->setAccessibleName(Latin1(layout.caption));
    button->setGeometry(Rect(layout.box));
    button->setFont(DesignFont(fontPixels, true));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeField(QWidget* parent, std::string_view name, std::string_view accessibleName,
                     QRect geometry, const QFont& font) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(Latin1(name));
    field->setAccessibleName(Latin1(accessibleName));
    field->setGeometry(geometry);
    field->setFont(font);
    ShowWholeTextWhenCut(*field);
    return field;
}

// Opens a control's menu in place of its own: told where, on the screen.
class ContextMenuFilter : public QObject {
public:
    ContextMenuFilter(QObject* parent, std::function<void(QPoint)> open)
        : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
        open_(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    std::function<void(QPoint)> open_;
};

// Writes each figure's text into its field as soon as the calculation produces it.
class FieldSink : public TextSink {
public:
    explicit FieldSink(const TForm1::FigureFields& fields) : fields_(fields) {}
    void Write(OutputField field, std::string_view text) override {
        QLineEdit* edit = fields_[static_cast<std::size_t>(field)];
        edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        // Show the start of a text longer than the field, as a freshly set field does.
        edit->setCursorPosition(0);
    }

private:
    const TForm1::FigureFields& fields_;
};

QColor Colour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Takes the steps the trip's drawing rule gives, on the map's canvas.
void Replay(Canvas& canvas, const CanvasSteps& steps) {
    for (const CanvasStep& step : steps) {
        switch (step.kind) {
            case CanvasStep::Kind::PenWidth: canvas.SetPenWidth(step.width); break;
            case CanvasStep::Kind::PenColour: canvas.SetPenColour(Colour(step.colour)); break;
            case CanvasStep::Kind::BrushColour: canvas.SetBrushColour(Colour(step.colour)); break;
            case CanvasStep::Kind::MoveTo: canvas.MoveTo(step.point.x, step.point.y); break;
            case CanvasStep::Kind::LineTo: canvas.LineTo(step.point.x, step.point.y); break;
            case CanvasStep::Kind::Ellipse:
                canvas.Ellipse(step.point.x, step.point.y, step.corner.x, step.corner.y);
                break;
        }
    }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Latin1(kMainWindowCaption));
    SetButtonFaceBackground(*this);
    setFont(DesignFont(kSmallFontPixels));
    {
        const ApplicationFontWhileBuilding windowFont(font());
        BuildControls();
    }
    move(0, 0);
    resize(kWindowClientSize);
    client_->resize(kWindowClientSize);
    FormCreate();
}

QWidget& TForm1::Client() { return *client_; }

QRect TForm1::ControlsOnScreen() const {
    QRect controls;
    for (const QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != Image1 && control != Edit9) controls |= control->geometry();
    }
    return QRect(client_->mapToGlobal(controls.topLeft()), controls.size());
}

void TForm1::BuildControls() {
    scroll_ = AddScrollArea(*this);

    client_ = new ClientArea(
        nullptr, [this](QPoint p) { Guarded(this, [&] { Image1MouseDown(p); }); },
        [this](QSize size) {
            if (Image1 != nullptr) Image1->setGeometry(0, 0, size.width(), kMapHeight);
        });
    client_->setMinimumSize(kWindowClientSize);
    client_->setAccessibleName(QStringLiteral("Map and figures"));
    SetButtonFaceBackground(*client_);
    // In its place from the start, so the controls take the window's font as they are
    // made: made on a loose client area, each would first lay out in the default face.
    scroll_->setWidget(client_);

    // Creation order is stacking order: every control lies above the map.
    Image1 = new ImageView(client_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Map"));
    Image1->setGeometry(0, 0, kWindowClientSize.width(), kMapHeight);
    Image1->SetPicture(Picture::FromBitmap(BuiltInMapPicture()));
    connect(Image1, &ImageView::Pressed, this,
            [this](QPoint p) { Guarded(this, [&] { Image1MouseDown(p); }); });

    for (const CaptionLayout& layout : kMainLabels) {
        auto* label = new CaptionLabel(Latin1(layout.caption), client_);
        label->setObjectName(Latin1(layout.name));
        label->setGeometry(Rect(layout.box));
        label->setFont(DesignFont(kLargeFontPixels, true));
        label->setAutoFillBackground(true);
    }
    Rute = MakeButton(client_, kShowRouteButton, kLargeFontPixels);
    Ny = MakeButton(client_, kNewPicksButton, kLargeFontPixels);
    for (const WindowField& field : kWindowFields) {
        QLineEdit* edit = MakeField(client_, field.name, field.accessibleName,
                                    Rect(FigureFieldBox(field.text)), FigureFont());
        figureFields_[static_cast<std::size_t>(field.text)] = edit;
        AddReachMapItem(*edit, field.text);
    }
    Button1 = MakeButton(client_, kAssumptionsButton, kSmallFontPixels);
    Edit9 = MakeField(client_, kBicycleNoticeField.name, kBicycleNoticeField.accessibleName,
                      Rect(kBicycleNotice.box), DesignFont(kMediumFontPixels, true));
    Edit9->setText(Latin1(kBicycleNotice.caption));
    Edit9->hide();

    connect(Rute, &QPushButton::clicked, this, [this] { Guarded(this, [&] { RuteClick(); }); });
    connect(Ny, &QPushButton::clicked, this, [this] { Guarded(this, [&] { NyClick(); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { Guarded(this, [&] { Button1Click(); }); });

    // Tab order: "New O/D", "Show Route", Edit1..Edit8, "ASSUMPTIONS", the notice.
    setTabOrder(Ny, Rute);
    QWidget* previous = Rute;
    for (const WindowField& field : kWindowFields) {
        QWidget* next = figureFields_[static_cast<std::size_t>(field.text)];
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, Button1);
    setTabOrder(Button1, Edit9);
    Ny->setFocus();
    fieldSink_ = std::make_unique<FieldSink>(figureFields_);
}

// The field's standard menu with "Reach map from this origin…" at its end, enabled once a
// "Show Route" has planned a trip that is not a bicycle trip. The menu pops up without an
// event loop of its own; the window opens once the menu has closed.
void TForm1::AddReachMapItem(QLineEdit& field, OutputField text) {
    field.installEventFilter(new ContextMenuFilter(&field, [this, &field, text](QPoint at) {
        QMenu* menu = field.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* item = menu->addAction(QString::fromUtf8(charts::kReachMapItem));
        const bool mappable = lastShown_ && lastShown_->kind != TripKind::Bicycle;
        item->setEnabled(mappable);
        if (mappable) {
            const MapPoint origin = lastShown_->origin;
            connect(item, &QAction::triggered, this, [this, origin, text] {
                QTimer::singleShot(0, this,
                                   [this, origin, text] { emit ReachMapAsked(origin, text); });
            });
        }
        menu->popup(at);
    }));
}

// Start-up. The clean-map snapshot is not needed for the window's first picture, so it
// is taken after it (see CompleteStartUp); it shows the window as created, "ASSUMPTIONS"
// included, whenever it is taken.
void TForm1::FormCreate() {
    Button1->hide();
    // The network tables are filled with the rest of start-up, once the first picture is
    // on the screen: nothing reads them before the first input, and filled they are a sixth
    // of a megabyte more at the moment the window first appears.
    startUp_ = new AfterFirstPaint(*Image1, [this] {
        emit RestOfStartUpBegins();
        FillNetworkTables();
        const bool onClipboard = PutCleanMapOnClipboard();
        emit StartUpCompleted();
        return onClipboard;
    });
}

void TForm1::CompleteStartUp() { startUp_->RunNow(); }

bool TForm1::StartUpComplete() const { return startUp_->HasStarted(); }

// The client area as it looked when created, whatever has happened to the window since:
// its designed size even when a window manager has already enlarged it, the hidden
// "ASSUMPTIONS" button drawn in its place, and no control in the look the pointer gives
// it. Nothing has had input yet, so no control shows focus or a press. A clipboard
// failure is reported (false); the rest of start-up has run already.
bool TForm1::PutCleanMapOnClipboard() {
    bool done = false;
    Guarded(this, [&] {
        QImage snapshot = CaptureClientArea(*client_, kWindowClientSize);
        DrawHiddenControl(*Button1, snapshot);
        PutBitmapOnClipboard(snapshot);
        done = true;
    });
    return done;
}

void TForm1::Image1MouseDown(QPoint position) {
    CompleteStartUp();
    session_.Press(MapPoint{position.x(), position.y()});
}

void TForm1::RuteClick() {
    CompleteStartUp();
    session_.ShowRoute();
}

void TForm1::Refresh() {
    Guarded(this, [&] {
        CompleteStartUp();
        session_.Refresh();
    });
}

void TForm1::NyClick() {
    CompleteStartUp();
    session_.NewOriginDestination();
}

void TForm1::ShowPickButtons() {
    Button1->show();
    Ny->show();
    Rute->show();
}

void TForm1::ShowAssumptionsButton() { Button1->show(); }

void TForm1::SetBicycleNoticeVisible(bool visible) { Edit9->setVisible(visible); }

void TForm1::Draw(const CanvasSteps& steps) { Replay(Image1->Drawing(), steps); }

void TForm1::TripDrawn() { Image1->ShowDrawingNow(); }

// Announced after every "Show Route", the same trip again included: the charts that follow
// it then also take up the assumptions as "Show Route" read them.
void TForm1::TripOnShowChanged(std::optional<TripKind> kind) {
    lastShown_.reset();
    if (kind) lastShown_ = ShownTrip{Trip().OriginPoint, Trip().DestinationPoint, *kind};
    emit TripShown(lastShown_);
}

TextSink& TForm1::FigureSink() { return *fieldSink_; }

void TForm1::ClearFigureFields() {
    for (QLineEdit* field : figureFields_) field->clear();
}

void TForm1::RestoreCleanMap() { Image1->SetPicture(PictureFromClipboard()); }

AssumptionSet TForm1::ReadAssumptions() {
    return form2_ != nullptr ? form2_->ReadAssumptions() : AssumptionSet::Defaults();
}

// Shows the assumptions window; while it is open this does nothing, not even raise it.
void TForm1::Button1Click() {
    CompleteStartUp();
    if (form2_ == nullptr || form2_->isVisible()) return;
    form2_->show();
    // Shown means in front as well as active: without a window manager, or with one that
    // keeps the stacking of a hidden window, it would otherwise come back behind this one.
    form2_->raise();
    form2_->activateWindow();
}

}  // namespace kel::gui
