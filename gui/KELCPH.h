// The main window: the map with the rail network, where the user picks an origin and a
// destination, and the column of buttons and output fields beside it.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "core/text_sink.h"
#include "core/trip_state.h"
#include "frontend/map_session.h"
#include "shown_trip.h"
#include "toolkit/image_view.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace kel::gui {

class AfterFirstPaint;
class ClientArea;
class TForm2;

class TForm1 : public QWidget, private MapSurface {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // After the window's first paint, or earlier when any input comes first,
    // RestOfStartUpBegins is emitted, the network tables are filled, the clean-map snapshot
    // goes on the clipboard, and StartUpCompleted is emitted. This takes these steps at
    // once unless they have been taken.
    void CompleteStartUp();
    bool StartUpComplete() const;

    // The fields Edit1..Edit8, each at the index of the OutputField it shows.
    using FigureFields = std::array<QLineEdit*, kOutputFieldCount>;

    // The assumptions window whose fields the figures read and that "ASSUMPTIONS" shows.
    void SetAssumptionsWindow(TForm2* form2) { form2_ = form2; }

    // Recomputes the current trip with the assumptions as they are now.
    void Refresh();

    const TripState& Trip() const { return session_.Trip(); }

    // The trip the last "Show Route" planned, until "New O/D" clears the map: what a
    // sensitivity chart is drawn for. Empty before any, or when planning failed.
    const std::optional<ShownTrip>& LastShownTrip() const { return lastShown_; }
    ImageView& Map() { return *Image1; }
    QWidget& Client();

    // Where the buttons and figure fields are on the screen, for windows that open beside
    // them rather than over them.
    QRect ControlsOnScreen() const;

signals:
    void RestOfStartUpBegins();
    void StartUpCompleted();
    // The trip on show has changed: planned by "Show Route" (empty when planning failed)
    // or cleared by "New O/D".
    void TripShown(const std::optional<kel::gui::ShownTrip>& trip);
    // A figure field's menu asked for the reach map from the origin of the trip shown.
    void ReachMapAsked(kel::MapPoint origin, kel::OutputField field);

private:
    void BuildControls();
    void AddReachMapItem(QLineEdit& field, OutputField text);
    void FormCreate();
    bool PutCleanMapOnClipboard();
    void Image1MouseDown(QPoint position);
    void RuteClick();
    void NyClick();
    void Button1Click();

    // What the map session asks of the window.
    void ShowPickButtons() override;
    void ShowAssumptionsButton() override;
    void SetBicycleNoticeVisible(bool visible) override;
    void Draw(const CanvasSteps& steps) override;
    void TripDrawn() override;
    void TripOnShowChanged(std::optional<TripKind> kind) override;
    TextSink& FigureSink() override;
    void ClearFigureFields() override;
    void RestoreCleanMap() override;
    AssumptionSet ReadAssumptions() override;

    QScrollArea* scroll_ = nullptr;
    ClientArea* client_ = nullptr;
    ImageView* Image1 = nullptr;
    QPushButton* Rute = nullptr;
    QPushButton* Ny = nullptr;
    QPushButton* Button1 = nullptr;
    FigureFields figureFields_{};
    QLineEdit* Edit9 = nullptr;  // the bicycle notice

    std::unique_ptr<TextSink> fieldSink_;
    MapSession session_{*this};
    std::optional<ShownTrip> lastShown_;
    TForm2* form2_ = nullptr;
    AfterFirstPaint* startUp_ = nullptr;
};

}  // namespace kel::gui
