// The reach map window as a user meets it: the figure fields' menu entry, enabled only
// for a trip with figures; the window it opens from the trip's origin with the field's
// measure, computed off the user-interface thread; and its map computed again after
// "RETURN".
#include "reach_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "charts/reach_map.h"
#include "charts/reach_measure.h"
#include "gui_test_support.h"
#include "reach_windows.h"
#include "trip_fixtures.h"
#include "window_pair.h"

using kel::MapPoint;
using kel::Parameter;
using kel::charts::ReachMeasure;
using kel::gui::ReachWindow;
using namespace kel::gui::test;

namespace {

// The figure field's menu, open, as a right click opens it.
QMenu* OpenFigureMenu(WindowPair& windows, const char* field) {
    auto* edit = qobject_cast<QLineEdit*>(&windows.MainControl(field));
    // A context-menu event at (5, 5) inside the field, carrying its global position too, is sent
    // synchronously, so the field's menu opens as from a right click; the open menu is then read
    // back as the active popup, or null if none opened.
    const QPoint inside(5, 5);
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
    QApplication::sendEvent(edit, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The reach entry is taken to be the menu's last action; an empty menu gives null.
QAction* ReachItem(QMenu& menu) {
    const QList<QAction*> actions = menu.actions();
    return actions.isEmpty() ? nullptr : actions.last();
}

// The entry's state in the field's menu, the menu closed again.
bool ReachItemEnabled(WindowPair& windows, const char* field) {
    QMenu* menu = OpenFigureMenu(windows, field);
    if (menu == nullptr) return false;
    QAction* item = ReachItem(*menu);
    // The entry counts as enabled only when it exists, is enabled and carries the reach map item's
    // text, so a menu ending in some other entry reads as disabled.
    const bool enabled = item != nullptr && item->isEnabled() &&
                         item->text() == QString::fromUtf8(kel::charts::kReachMapItem);
    // Closing the menu before returning keeps the next OpenFigureMenu from finding this popup
    // still active.
    menu->close();
    return enabled;
}

}  // namespace

class ReachWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh pair of windows, destroyed in cleanup, so no trip or open reach
    // window carries over to the next test.
    void init() { windows_ = std::make_unique<WindowPair>(); }
    void cleanup() { windows_.reset(); }

    // Before any trip, and for a bicycle trip, the entry is disabled; after "Ny" clears the map
    // and a rail trip is shown, it is enabled in both the first and the eighth field.
    void entryIsEnabledOnlyForATripWithFigures() {
        QVERIFY(!ReachItemEnabled(*windows_, "Edit1"));
        windows_->ShowTrip(kBicycleOrigin, kBicycleDestination);
        QVERIFY(!ReachItemEnabled(*windows_, "Edit1"));
        windows_->ClickMain("Ny");
        windows_->ShowTrip(kRailOrigin, kRailDestination);
        QVERIFY(ReachItemEnabled(*windows_, "Edit1"));
        QVERIFY(ReachItemEnabled(*windows_, "Edit8"));
    }

    void opensFromTheOriginWithTheFieldsMeasure() {
        windows_->ShowTrip(kRailOrigin, kRailDestination);
        QMenu* menu = OpenFigureMenu(*windows_, "Edit5");  // the maxi-kel's energy
        QVERIFY(menu != nullptr);
        ReachItem(*menu)->trigger();
        // The wait is needed because the window appears through the event loop, not within trigger
        // itself.
        QTRY_COMPARE(windows_->Reach().Windows().size(), std::size_t{1});
        ReachWindow& window = *windows_->Reach().Windows().front();
        QCOMPARE(window.Measure(), ReachMeasure::MaxiEnergyShare);
        // The map is computed off the user-interface thread, so the test polls for up to 20
        // seconds until it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(window.Map().has_value(), 20000);
        const MapPoint origin{kRailOrigin.x(), kRailOrigin.y()};
        QCOMPARE(window.Map()->origin, origin);
        // The values are the core's for the same trips.
        const kel::charts::ReachMap rows = kel::charts::ComputeReachMap(
            origin, kel::AssumptionSet::Defaults(), ReachMeasure::MaxiEnergyShare, 915, 730, 1);
        // The reference is computed at 915 by 730 with default assumptions, and the window's
        // values must equal it element by element.
        QVERIFY(window.Map()->values == rows.values);

        // The read-out under the pointer: the measure at the picture point there.
        QWidget* view = nullptr;
        QLabel* readOut = nullptr;
        // Both widgets are found by accessible name among all descendants; if several share a
        // name, the last one found wins.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child->accessibleName() == QLatin1String("Reach map")) view = child;
            if (child->accessibleName() == QLatin1String("Under the pointer"))
                readOut = qobject_cast<QLabel*>(child);
        }
        QVERIFY(view != nullptr && readOut != nullptr);
        // The test expects the picture to start 44 pixels below the view's top, so local point
        // (470, 204) is picture point (470, 160), which the read-out must name.
        QMouseEvent move(QEvent::MouseMove, QPointF(470, 160 + 44),
                         view->mapToGlobal(QPointF(470, 204)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(view, &move);
        // The expected text is the reference map's value at that point, formatted by TenthsText
        // and followed by a percent sign.
        QCOMPARE(
            readOut->text(),
            QStringLiteral("(470, 160): %1 %")
                .arg(QString::fromStdString(kel::charts::TenthsText(rows.At(470, 160).value))));
    }

    void computesAgainAfterReturn() {
        windows_->ShowTrip(kRoadOrigin, kRoadDestination);
        QMenu* menu = OpenFigureMenu(*windows_, "Edit6");
        ReachItem(*menu)->trigger();
        QTRY_COMPARE(windows_->Reach().Windows().size(), std::size_t{1});
        ReachWindow& window = *windows_->Reach().Windows().front();
        QCOMPARE(window.Measure(), ReachMeasure::KelMinutesSaved);
        // Waiting for Computing to end as well as for the map keeps the first computation from
        // being mistaken for the one that "RETURN" starts.
        QTRY_VERIFY_WITH_TIMEOUT(window.Map().has_value() && !window.Computing(), 20000);

        QVERIFY(windows_->OpenAssumptions());
        QVERIFY(windows_->TypeInto(Parameter::KelRoadSpeed, QStringLiteral("20")));
        windows_->ClickReturn();
        // This is checked right after the click with no waiting, so "RETURN" must start the new
        // computation synchronously.
        QVERIFY(window.Computing());
        QTRY_VERIFY_WITH_TIMEOUT(!window.Computing(), 20000);
        // The expected map uses default assumptions with only KelRoadSpeed changed, to the 20
        // typed in.
        kel::AssumptionSet slower = kel::AssumptionSet::Defaults();
        slower.Set(Parameter::KelRoadSpeed, 20);
        const MapPoint origin{kRoadOrigin.x(), kRoadOrigin.y()};
        const kel::charts::ReachMap expected = kel::charts::ComputeReachMap(
            origin, slower, ReachMeasure::KelMinutesSaved, 915, 730, 1);
        QVERIFY(window.Map()->values == expected.values);
    }

private:
    std::unique_ptr<WindowPair> windows_;
};

// QTEST_MAIN builds the application and runs every private slot, with init before and cleanup
// after each one.
QTEST_MAIN(ReachWindowTest)
#include "reach_window_test.moc"
