// The assumptions window as a user meets it beside the main window: opening and closing it,
// its fields, labels and notes, when a typed value counts, and "RETURN", which has the main
// window recompute the trip on show. Every test starts from a freshly created pair of
// windows, created and wired in the program's order.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "core/assumptions.h"
#include "gui/KELCPH.h"
#include "gui/assumptions.h"
#include "gui/program_end.h"
#include "gui/program_windows.h"
#include "gui/sensitivity_module_entry.h"
#include "gui/toolkit/spin_field.h"
#include "gui_test_support.h"
#include "sensitivity_chart_opener.h"
#include "trip_fixtures.h"

using kel::Parameter;
using kel::gui::ProgramWindows;
using kel::gui::SpinField;
using kel::gui::TForm1;
using kel::gui::TForm2;
using namespace kel::gui::test;  // modal boxes, pixels and the trip fixtures

namespace {

// Placeholder text put into the figure fields before an action, so a check can tell the fields the
// action rewrote from those it left alone.
const QString kOld = QStringLiteral("old");
// Eight copies, one per field Edit1 to Edit8, in the order Figures() returns them.
const QStringList kOldTexts(8, kOld);

// The trip line colour, matched against single pixels of the main map's bitmap.
const QRgb kYellow = Rgb(255, 255, 0);

// The parameter's enum value is its row: fields_data names row 0 "SpinEdit1", and fields() takes
// row minus one as the field drawn above, so the enum order must be the top-to-bottom order on
// screen.
int Row(Parameter parameter) { return static_cast<int>(parameter); }

}  // namespace

// Each private slot is one Qt Test case, run in declaration order; a slot ending in "_data"
// supplies the rows of the slot with the same name, and init() and cleanup() wrap every case and
// every row.
class AssumptionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once for the whole class, before any window exists.
    void initTestCase();
    // Builds a fresh pair of windows for each case, so no case sees another's trip, typed text or
    // window position.
    void init();
    void cleanup();

    void opensOnlyFromMainWindow();
    void assumptionsWhileOpenDoesNothing();
    void closeBoxHidesWithoutRecalculating();
    void fields_data();
    void fields();
    void onlyHighwaySpeedCaptionIsMaroon();
    void tabOrder();
    void firstActivationFocusesReturnAndSpacePressesIt();
    void laterActivationsReturnToLastFocus_data();
    void laterActivationsReturnToLastFocus();
    void notes();
    void spinFieldsTellScreenReadersTheirValueAndRange();
    void smallWindowScrollsAndControlsKeepTheirPlaces();
    void fieldMenuEndsWithTheTripsSensitivity();

    void commitOnLeaving_data();
    void commitOnLeaving();
    void returnCommitsBeforeRecalculating_data();
    void returnCommitsBeforeRecalculating();
    void showRouteReadsUncommittedText();
    void enterChangesNothing_data();
    void enterChangesNothing();
    void arrowKeysAtRangeEnds_data();
    void arrowKeysAtRangeEnds();

    void railSpeedRewritesTimesAndDrawsNothing();
    void roadTripRedrawsLine();
    void bicycleTripShowsNoticeAgain();
    void returnBeforeShowRouteDoesNothing();
    void unchangedAssumptionsKeepFigures_data();
    void unchangedAssumptionsKeepFigures();
    void divisionByZeroOnReturn();
    void divisionByZeroOnShowRoute();

    // Runs the application's event loop to its end: kept last.
    void closingMainWindowEndsProgram();

private:
    // Looks up a control of the main window by object name and aborts the whole run if it is
    // absent, instead of letting a null pointer crash a later step.
    QWidget* Main(const char* name) const;
    // The main window's figure field "Edit<number>"; the cast gives null if that control is not a
    // QLineEdit.
    QLineEdit* Edit(int number) const;
    // Index 0 is Edit1, so for example expected[4] below means Edit5.
    QStringList Figures() const;
    void SetFigures(const QString& text);
    // RETURN is "Button1" inside the assumptions window, a different control from the main
    // window's "Button1" that opens it.
    QPushButton* ReturnButton() const;
    // Each call asks the window for the field anew rather than holding a pointer across cases.
    SpinField& Field(Parameter parameter) const { return Form2()->Field(parameter); }
    // A reference to the live picture, so a baseline kept for comparison must be held as an image
    // of its own.
    const QImage& Bitmap() const { return form1_->Map().CurrentPicture().Bitmap(); }

    void ClickIn(QWidget* window, QWidget* control, QPoint at);
    void ClickMain(const char* name);
    void PressMap(QPoint point);
    void ShowTrip(QPoint origin, QPoint destination);
    bool OpenAssumptions();
    bool FocusField(Parameter parameter);
    bool TypeInto(Parameter parameter, const QString& text);
    void ClickReturn();

    // Answers modal message boxes and records their texts; it is created before the windows and
    // destroyed after them.
    std::unique_ptr<ModalBoxAnswerer> boxes_;
    // Owns both windows; resetting it deletes them and every chart they opened.
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* form1_ = nullptr;  // the main window of windows_
    TForm2* Form2() const { return windows_->Assumptions(); }
};

void AssumptionsWindowTest::initTestCase() {
    // Points the sensitivity entry at the chart module the build provides;
    // fieldMenuEndsWithTheTripsSensitivity changes this path and sets it back before it ends.
    kel::gui::UseSensitivityModuleAt(QStringLiteral(KEL_SENSITIVITY_MODULE));
}

void AssumptionsWindowTest::init() {
    // Created first so that any box raised while the windows are built is already answered.
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    // The paste row of commitOnLeaving and the standard context menu should not depend on what an
    // earlier case left on the clipboard.
    QGuiApplication::clipboard()->clear();
    // AtOnce creates the assumptions window together with the main one, so Form2() is valid from
    // the start even while it is hidden.
    windows_ = std::make_unique<ProgramWindows>(ProgramWindows::AssumptionsWindow::AtOnce);
    form1_ = &windows_->Main();
    form1_->show();
    // Clicks sent through the window handle reach the window only once it is shown and active.
    QVERIFY(QTest::qWaitForWindowActive(form1_));
}

void AssumptionsWindowTest::cleanup() {
    // Cleared first because it points into windows_, which the next line deletes.
    form1_ = nullptr;
    // Windows go before the box answerer, in reverse order of creation.
    windows_.reset();
    boxes_.reset();
}

QWidget* AssumptionsWindowTest::Main(const char* name) const {
    auto* child = form1_->findChild<QWidget*>(QString::fromLatin1(name));
    // qFatal ends the run, so a renamed control is reported by name instead of surfacing as a null
    // pointer deep inside a case.
    if (child == nullptr) qFatal("no control named %s", name);
    return child;
}

QLineEdit* AssumptionsWindowTest::Edit(int number) const {
    // qPrintable's buffer only lives to the end of this full expression, which covers the Main
    // call.
    return qobject_cast<QLineEdit*>(Main(qPrintable(QStringLiteral("Edit%1").arg(number))));
}

QStringList AssumptionsWindowTest::Figures() const {
    QStringList texts;
    for (int number = 1; number <= 8; ++number) texts << Edit(number)->text();
    return texts;
}

void AssumptionsWindowTest::SetFigures(const QString& text) {
    // Writes directly, without key events, so no commit or recalculation is set off.
    for (int number = 1; number <= 8; ++number) Edit(number)->setText(text);
}

QPushButton* AssumptionsWindowTest::ReturnButton() const {
    auto* button = Form2()->findChild<QPushButton*>(QStringLiteral("Button1"));
    // Fatal for the same reason as a missing main-window control.
    if (button == nullptr) qFatal("no RETURN button");
    return button;
}

// Input goes to the window, so the control under the position receives it as it would
// from the windowing system.
void AssumptionsWindowTest::ClickIn(QWidget* window, QWidget* control, QPoint at) {
    // mapTo needs the control to sit inside the window; the click lands wherever that point falls,
    // so a covered or scrolled-away control would not get it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

void AssumptionsWindowTest::ClickMain(const char* name) {
    QWidget* button = Main(name);
    // The control's centre, taken in its own coordinates and mapped to the window by ClickIn.
    ClickIn(form1_, button, button->rect().center());
}

// The point is in the map widget's own coordinates.
void AssumptionsWindowTest::PressMap(QPoint point) { ClickIn(form1_, &form1_->Map(), point); }

void AssumptionsWindowTest::ShowTrip(QPoint origin, QPoint destination) {
    // The first press sets the origin and the second the destination, in that order, before "Rute"
    // calculates the trip.
    PressMap(origin);
    PressMap(destination);
    ClickMain("Rute");
}

bool AssumptionsWindowTest::OpenAssumptions() {
    // The main window's button stays hidden until the map is pressed, so this returns false
    // instead of clicking a hidden control.
    if (!Main("Button1")->isVisible()) return false;
    ClickMain("Button1");
    // Success means the assumptions window became the active window, not merely that it was shown.
    return QTest::qWaitForWindowActive(Form2());
}

// A click on the text part, as a user puts the caret into a field.
bool AssumptionsWindowTest::FocusField(Parameter parameter) {
    // The spin field owns an inner line edit; the click goes to that part, the way a user places
    // the caret.
    SpinField& field = Field(parameter);
    auto* text = field.findChild<QLineEdit*>();
    ClickIn(Form2(), text, text->rect().center());
    // Reports focus on the spin field itself, the object the cases compare against.
    return field.hasFocus();
}

bool AssumptionsWindowTest::TypeInto(Parameter parameter, const QString& text) {
    if (!FocusField(parameter)) return false;
    SpinField& field = Field(parameter);
    // Cleared without key events, so only the typed characters make up the text.
    field.setText(QString());
    QTest::keyClicks(&field, text);
    // False if any keystroke was refused or rewritten, or if typing moved the focus; either would
    // mean the text was committed or changed before the case meant it to be.
    return field.text() == text && field.hasFocus();
}

void AssumptionsWindowTest::ClickReturn() {
    // Clicks through the window like a user, so focus moves to the button first.
    ClickIn(Form2(), ReturnButton(), ReturnButton()->rect().center());
}

void AssumptionsWindowTest::opensOnlyFromMainWindow() {
    QCOMPARE(Form2()->windowTitle(), QStringLiteral("ASSUMPTIONS"));
    QVERIFY(Form2()->isHidden());
    // Before any map press the main window's button to open the assumptions is hidden.
    QVERIFY(Main("Button1")->isHidden());

    PressMap({100, 100});
    // One press is enough to show the button, and the assumptions window still stays hidden.
    QVERIFY(Main("Button1")->isVisible());
    QVERIFY(Form2()->isHidden());

    ClickMain("Button1");
    QVERIFY(Form2()->isVisible());
    // Opening activates the window rather than only showing it.
    QVERIFY(QTest::qWaitForWindowActive(Form2()));
}

void AssumptionsWindowTest::assumptionsWhileOpenDoesNothing() {
    PressMap({100, 100});
    QVERIFY(OpenAssumptions());
    const QPoint moved(200, 150);
    // A moved position shows whether the second click re-creates or re-places the window.
    Form2()->move(moved);
    form1_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1_));

    ClickMain("Button1");
    // Activation requests arrive as queued window system events.
    QCoreApplication::processEvents();
    // The second round lets a request queued by the first round arrive before the checks.
    QCoreApplication::processEvents();
    QVERIFY(Form2()->isVisible());
    QCOMPARE(Form2()->pos(), moved);
    // The main window stays active: the repeated click neither raises nor activates the open
    // window.
    QCOMPARE(QApplication::activeWindow(), form1_);
}

void AssumptionsWindowTest::closeBoxHidesWithoutRecalculating() {
    ShowTrip(kRailOrigin, kRailDestination);
    QCOMPARE(Figures(), kRailTexts);
    QVERIFY(OpenAssumptions());
    // 200 is above the field's range, so the text shows plainly whether it was clamped.
    QVERIFY(TypeInto(Parameter::KelRoadSpeed, "200"));

    // close() returns true because the window hides; the figures stay as they were because nothing
    // is recalculated.
    QVERIFY(Form2()->close());
    QVERIFY(Form2()->isHidden());
    QCOMPARE(Figures(), kRailTexts);
    QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("200"));

    QVERIFY(OpenAssumptions());
    // Hiding and reopening keep the uncommitted text as typed.
    QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("200"));
}

void AssumptionsWindowTest::fields_data() {
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The row's tag doubles as the field's object name, "SpinEdit" plus the row number plus one.
    const auto row = [](Parameter parameter, const char* caption, const char* text) {
        QTest::newRow(qPrintable(QStringLiteral("SpinEdit%1").arg(Row(parameter) + 1)))
            << parameter << QString::fromLatin1(caption) << QString::fromLatin1(text);
    };
    // The third column is each field's default text, compared with what the freshly created window
    // shows.
    row(Parameter::KelRoadSpeed, "Kel Speed on Road [km/h]", "40");
    row(Parameter::CarRoadSpeed, "Car Speed on Road [km/h]", "40");
    row(Parameter::MaxiRoadSpeed, "Maxi-kel Speed on Road [km/th", "30");
    row(Parameter::RailSpeed, "Average Speed on Rail [km/h]", "120");
    row(Parameter::CarHighwaySpeed, "Car Speed on Highway [km/h]", "50");
    row(Parameter::JunctionDelay, "Junction Delay [sec]", "25");
    row(Parameter::HighwayRailFactor, "Highway/Rail factor [%]", "75");
    row(Parameter::MaxiDetourFactor, "Maxi-kel Detour Factor [%]", "150");
    row(Parameter::MaxiFillFactor, "Maxi-kel Fill Factor [%]", "50");
    row(Parameter::CarFillFactor, "Kel/Car Fill Factor [% of 4]", "30");
    row(Parameter::KelRoadEfficiency, "Kel Energy Efficiency on Road [km/l]", "20");
    row(Parameter::CarRoadEfficiency, "Car Energy Efficiency on Road [km/l]", "12");
    row(Parameter::MaxiRoadEfficiency, "Maxi-kel Energy Eff. on Road [km/l]", "10");
    row(Parameter::KelRailEfficiency, "Kel Energy Efficiency on Rail [km/l]", "30");
    row(Parameter::CarHighwayEfficiency, "Car Energy Efficiency on Highway [km/l]", "15");
    row(Parameter::MaxiRailEfficiency, "Maxi-kel Energy Eff. on Rail [km/l]", "15");
    row(Parameter::KelTrainFactor, "Kel Train (5) Energy Red. Factor [%]", "45");
    row(Parameter::MaxiTrainFactor, "Maxi Train (5) Energy Red. Factor [%]", "40");
}

// Each field under its own name, in its row, with its caption beside it; screen readers
// name the field by the caption too.
void AssumptionsWindowTest::fields() {
    QFETCH(Parameter, parameter);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    // The data tag is the object name the field is expected to carry.
    auto* field = Form2()->findChild<SpinField*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field != nullptr);
    QCOMPARE(field, &Field(parameter));
    QCOMPARE(field->text(), text);
    // The value the window reads for the parameter is the default text taken as a number.
    QCOMPARE(Form2()->ReadAssumptions()[parameter], text.toInt());
    QCOMPARE(field->accessibleName(), caption);
    QCOMPARE(field->geometry().left(), 16);
    QCOMPARE(field->size(), QSize(49, 22));
    // The first row has no field above it.
    if (parameter != Parameter::KelRoadSpeed) {
        const SpinField& above = Field(static_cast<Parameter>(Row(parameter) - 1));
        // Strictly below the field above, so no two rows overlap.
        QVERIFY(above.geometry().bottom() < field->geometry().top());
    }

    QLabel* label = nullptr;
    for (QLabel* candidate : Form2()->findChildren<QLabel*>()) {
        // A label is found by its buddy link, not by its name; if several share a buddy the last
        // one wins, and the caption check below still applies to it.
        if (candidate->buddy() == field) label = candidate;
    }
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), caption);
    QVERIFY(label->isVisibleTo(Form2()));
    // Same top edge, so the caption sits on the field's row.
    QCOMPARE(label->y(), field->y());
}

void AssumptionsWindowTest::onlyHighwaySpeedCaptionIsMaroon() {
    // qRgb sets a full alpha byte; the mask drops it so only red, green and blue are compared.
    const QRgb maroon = qRgb(128, 0, 0) & 0xFFFFFFu;
    const auto showsMaroon = [&](QLabel* label) {
        // The label as it is painted, turned into one pixel format so each pixel reads the same
        // way.
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // One maroon pixel anywhere is enough to count the label as maroon.
                if (RgbAt(image, {x, y}) == maroon) return true;
            }
        }
        return false;
    };
    const QList<QLabel*> labels = Form2()->findChildren<QLabel*>();
    // Eighteen labels: one caption for each field.
    QCOMPARE(labels.size(), 18);
    for (QLabel* label : labels) {
        // Only "Label7" may be maroon, and it must be the caption linked to the car highway speed
        // field.
        const bool highway = label->objectName() == QStringLiteral("Label7");
        QCOMPARE(label->buddy() == &Field(Parameter::CarHighwaySpeed), highway);
        QVERIFY2(showsMaroon(label) == highway, qPrintable(label->objectName()));
    }
}

void AssumptionsWindowTest::tabOrder() {
    PressMap({100, 100});
    QVERIFY(OpenAssumptions());
    // Focus arrives after activation, so the check retries until it settles.
    QTRY_COMPARE(QApplication::focusWidget(), ReturnButton());

    QStringList expected{"Button1"};
    for (int number = 1; number <= 18; ++number)
        expected << QStringLiteral("SpinEdit%1").arg(number);
    // After the notes, Tab wraps round to RETURN: twenty presses cover the whole cycle.
    expected << "Memo1"
             << "Button1";
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        // Each Tab goes to whichever control holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, expected);
}

void AssumptionsWindowTest::firstActivationFocusesReturnAndSpacePressesIt() {
    ShowTrip(kRailOrigin, kRailDestination);
    // Placeholder texts show whether pressing RETURN really recalculated.
    SetFigures(kOld);
    QVERIFY(OpenAssumptions());
    QTRY_COMPARE(QApplication::focusWidget(), ReturnButton());

    // Space on the focused button presses it: the window hides and all eight rail texts are
    // written again over the placeholders.
    QTest::keyClick(ReturnButton(), Qt::Key_Space);
    QVERIFY(Form2()->isHidden());
    QCOMPARE(Figures(), kRailTexts);
}

void AssumptionsWindowTest::laterActivationsReturnToLastFocus_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("focused");
    QTest::newRow("field, closed") << "SpinEdit7" << false << "SpinEdit7";
    QTest::newRow("notes, closed") << "Memo1" << false << "Memo1";
    // Pressing RETURN moves the focus onto the button, so the next opening focuses the button
    // instead of the field.
    QTest::newRow("field, then RETURN") << "SpinEdit7" << true << "Button1";
}

void AssumptionsWindowTest::laterActivationsReturnToLastFocus() {
    QFETCH(QString, clicked);
    QFETCH(bool, byReturn);
    QFETCH(QString, focused);

    PressMap({100, 100});
    QVERIFY(OpenAssumptions());
    auto* control = Form2()->findChild<QWidget*>(clicked);
    QVERIFY(control != nullptr);
    QWidget* target = control;
    // A spin field takes the click on its inner line edit.
    if (auto* field = qobject_cast<SpinField*>(control)) target = field->findChild<QLineEdit*>();
    // A plain text edit receives mouse input on its viewport, not on itself.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) target = memo->viewport();
    ClickIn(Form2(), target, target->rect().center());
    // The focus is reported on the clicked control itself, not on its inner part.
    QTRY_COMPARE(QApplication::focusWidget(), control);

    if (byReturn) {
        ClickReturn();
    } else {
        QVERIFY(Form2()->close());
    }
    QVERIFY(Form2()->isHidden());
    // Activating the main window first makes the next opening a new activation.
    form1_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1_));

    QVERIFY(OpenAssumptions());
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// Made smaller than its controls, the window scrolls to RETURN and the lower fields
// instead of cutting them off; at its own size it shows no scroll bars.
void AssumptionsWindowTest::smallWindowScrollsAndControlsKeepTheirPlaces() {
    PressMap(QPoint(160, 690));
    QVERIFY(OpenAssumptions());
    auto* scroll = Form2()->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    QWidget* client = scroll->widget();
    QPushButton* returnButton = ReturnButton();
    // In client coordinates; the button keeps this rectangle whatever size the window has.
    QCOMPARE(returnButton->geometry(), QRect(288, 648, 369, 65));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // At its own size everything fits, so neither scroll bar is shown.
    QVERIFY(!scroll->verticalScrollBar()->isVisible());

    // Smaller than its content in both directions, so both scroll bars must appear.
    Form2()->resize(500, 400);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    // Shrinking moves nothing: the controls keep their places and the area scrolls instead.
    QCOMPARE(returnButton->geometry(), QRect(288, 648, 369, 65));
    // Scrolls until RETURN is inside the viewport, which the two checks below confirm on screen.
    scroll->ensureWidgetVisible(returnButton);
    const QPoint inWindow = returnButton->mapTo(Form2(), returnButton->rect().center());
    QVERIFY(Form2()->rect().contains(inWindow));
    // Nothing covers the button at that point, so the click below really reaches it.
    QCOMPARE(Form2()->childAt(inWindow), returnButton);
    ClickIn(Form2(), returnButton, returnButton->rect().center());
    QTRY_VERIFY(!Form2()->isVisible());
    // The client is still held by the scroll area's viewport, not moved out into the window.
    QCOMPARE(client->parentWidget(), scroll->viewport());
}

// A screen reader reads a field's caption as its name, and its number, range and step
// through the value interface; the number follows the text as the value rule reads it.
void AssumptionsWindowTest::spinFieldsTellScreenReadersTheirValueAndRange() {
    PressMap(QPoint(160, 690));
    QVERIFY(OpenAssumptions());
    for (const kel::ParameterInfo& info : kel::Parameters) {
        SpinField& field = Field(info.parameter);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(accessible != nullptr);
        // Each field is read out as a spin box whose name is the parameter's caption.
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        QCOMPARE(accessible->text(QAccessible::Name),
                 QString::fromUtf8(info.caption.data(), info.caption.size()));
        QAccessibleValueInterface* value = accessible->valueInterface();
        QVERIFY(value != nullptr);
        // Value, range and step come from the parameter table, so a change to any default or limit
        // shows up here.
        QCOMPARE(value->currentValue().toInt(), info.defaultValue);
        QCOMPARE(value->minimumValue().toInt(), info.minimum);
        QCOMPARE(value->maximumValue().toInt(), info.maximum);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
    }
    SpinField& speed = Field(Parameter::KelRoadSpeed);
    // "$1F" is read as hexadecimal 0x1F, which is 31, and the reported value follows the text even
    // before it is committed.
    speed.setText(QStringLiteral("$1F"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(&speed)->valueInterface()->currentValue().toInt(),
        31);
}

void AssumptionsWindowTest::notes() {
    auto* memo = Form2()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    // The notes are 116 lines; document blocks and split lines agree, so no wrapped or merged line
    // is miscounted.
    QCOMPARE(memo->document()->blockCount(), 116);
    const QStringList lines = memo->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 116);
    QCOMPARE(lines.mid(0, 2), (QStringList{"ASSUMPTIONS:", ""}));
    // The two final lines are single spaces, outside the sections.
    QCOMPARE(lines.mid(114), (QStringList{" ", " "}));

    // Sections follow one another with a single empty line between them.
    QStringList headings;
    qsizetype at = 2;
    while (at < 114) {
        const QString heading = lines[at];
        QVERIFY2(!heading.trimmed().isEmpty(), qPrintable(QStringLiteral("line %1").arg(at + 1)));
        QCOMPARE(heading, heading.toUpper());
        headings << heading;
        qsizetype end = at + 1;
        while (end < 114 && !lines[end].isEmpty()) ++end;
        const qsizetype explanation = end - at - 1;
        // Between 1 and 13 explanation lines, none blank and none written wholly in capitals, so a
        // stray heading would fail here.
        QVERIFY2(explanation >= 1 && explanation <= 13, qPrintable(heading));
        for (qsizetype i = at + 1; i < end; ++i) {
            QVERIFY2(!lines[i].trimmed().isEmpty() && lines[i] != lines[i].toUpper(),
                     qPrintable(lines[i]));
        }
        // Skips the one empty line; for example a heading at 2 with three explanation lines ends
        // at 6, and the next heading must be at 7.
        at = end == 114 ? end : end + 1;
    }
    // Sixteen headings in this order; some cover more than one field, such as road speed for car,
    // kel and maxi.
    QCOMPARE(
        headings,
        (QStringList{"SPEED ON ROAD (CAR/KEL/MAXI)", "SPEED ON RAIL (KEL/MAXI)",
                     "SPEED ON HIGHWAY (CAR)", "JUNCTION DELAY", "HIGHWAY/RAIL FACTOR",
                     "MAXI-KEL DETOUR FACTOR", "MAXI-KEL FILL FACTOR", "KEL/CAR FILL FACTOR",
                     "KEL ENERGY CONSUMPTION ON ROAD", "CAR ENERGY CONSUMPTION ON ROAD",
                     "MAXI-KEL ENERGY CONSUMPTION ON ROAD", "KEL ENERGY CONSUMPTION ON RAIL",
                     "CAR ENERGY CONSUMPTION ON HIGHWAY", "MAXI-KEL ENERGY CONSUMPTION ON RAIL",
                     "KEL TRAIN (5) REDUCTION FACTOR", "MAXI-KEL TRAIN (5) REDUCTION FACTOR"}));
}

void AssumptionsWindowTest::commitOnLeaving_data() {
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("text");
    // Pasted rows come from the clipboard with Ctrl+V instead of typed keys.
    QTest::addColumn<bool>("pasted");
    // "reads" is the value the window takes while the focus is still in the field; "left" is the
    // text after Tab.
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("left");
    // 200 counts as 200 until leaving, which clamps the text to the maximum of 80.
    QTest::newRow("above the range") << Parameter::KelRoadSpeed << "200" << false << 200 << "80";
    // An empty field reads as 5 and stays empty after leaving.
    QTest::newRow("empty") << Parameter::JunctionDelay << "" << false << 5 << "";
    // Taken as hexadecimal: 0x1F is 31, inside the range, so the text is kept.
    QTest::newRow("hexadecimal") << Parameter::KelRoadSpeed << "$1F" << true << 31 << "$1F";
    // The largest 32-bit value is still read whole, and leaving clamps it to 80.
    QTest::newRow("largest 32-bit")
        << Parameter::KelRoadSpeed << "2147483647" << false << 2147483647 << "80";
    // One beyond 32 bits reads as 0; 0 lies inside the range, so leaving does not rewrite the
    // text.
    QTest::newRow("beyond 32 bits")
        << Parameter::KelRoadSpeed << "2147483648" << false << 0 << "2147483648";
}

// The value counts as it reads before the focus leaves; leaving rewrites the text only
// when the range changes the value.
void AssumptionsWindowTest::commitOnLeaving() {
    QFETCH(Parameter, parameter);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, reads);
    QFETCH(QString, left);

    PressMap({100, 100});
    QVERIFY(OpenAssumptions());
    SpinField& field = Field(parameter);
    if (pasted) {
        // The clipboard is cleared in init(), so only this text can be pasted.
        QGuiApplication::clipboard()->setText(text);
        QVERIFY(FocusField(parameter));
        field.setText(QString());
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), text);
    } else {
        QVERIFY(TypeInto(parameter, text));
    }
    // Read before Tab, proving an uncommitted text already counts.
    QCOMPARE(Form2()->ReadAssumptions()[parameter], reads);

    // Tab moves the focus on, which commits the text.
    QTest::keyClick(&field, Qt::Key_Tab);
    QVERIFY(!field.hasFocus());
    QCOMPARE(field.text(), left);
}

void AssumptionsWindowTest::returnCommitsBeforeRecalculating_data() {
    QTest::addColumn<bool>("byScreenReader");
    QTest::addColumn<bool>("windowInactive");
    QTest::newRow("clicked") << false << false;
    // An accessibility press gives RETURN no focus, so focus leaving cannot be what commits the
    // field.
    QTest::newRow("pressed by a screen reader") << true << false;
    // The main window is active as well, so the field never loses focus through its own window
    // either.
    QTest::newRow("pressed by a screen reader, window inactive") << true << true;
}

// A screen reader presses the button without moving the focus, possibly while another
// window is active: the field is still committed.
void AssumptionsWindowTest::returnCommitsBeforeRecalculating() {
    QFETCH(bool, byScreenReader);
    QFETCH(bool, windowInactive);
    ShowTrip(kRoadOrigin, kRoadDestination);
    QCOMPARE(Figures(), kRoadTexts);
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::KelRoadSpeed, "200"));
    if (windowInactive) {
        form1_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1_));
        // Losing activation is not leaving: the text stays as typed.
        QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("200"));
    }

    if (byScreenReader) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ReturnButton());
        QVERIFY(button != nullptr && button->actionInterface() != nullptr);
        // The action interface presses the button without any click or key event.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        ClickReturn();
    }
    // Retries until the window has hidden.
    QTRY_VERIFY(Form2()->isHidden());
    // Committed and clamped to the maximum before the figures are computed.
    QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("80"));
    // 5018 m at 80 km/h: 3.76 minutes.
    QCOMPARE(Edit(1)->text(), QStringLiteral("Travel Time by Kel = 4 Min."));
    // No message box came up on the way.
    QVERIFY(boxes_->Texts().isEmpty());
}

// Going over to the main window is no leaving: the field keeps its text as typed, and the
// calculation reads that text.
void AssumptionsWindowTest::showRouteReadsUncommittedText() {
    PressMap(kRoadOrigin);
    PressMap(kRoadDestination);
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::KelRoadSpeed, "200"));
    form1_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1_));

    // There was no earlier "Show Route", so this is the first calculation of the trip.
    ClickMain("Rute");
    // 5018 m at 200 km/h: 1.51 minutes.
    QCOMPARE(Edit(1)->text(), QStringLiteral("Travel Time by Kel = 2 Min."));
    // The calculation reads the text without committing it, and the window stays open.
    QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("200"));
    QVERIFY(Form2()->isVisible());
}

void AssumptionsWindowTest::enterChangesNothing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

// Enter neither commits the text nor presses "RETURN".
void AssumptionsWindowTest::enterChangesNothing() {
    QFETCH(Qt::Key, key);
    ShowTrip(kRoadOrigin, kRoadDestination);
    SetFigures(kOld);
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::KelRoadSpeed, "200"));

    // Sent to the field that holds the focus.
    QTest::keyClick(&Field(Parameter::KelRoadSpeed), key);
    // Anything Enter might queue has run before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(Field(Parameter::KelRoadSpeed).text(), QStringLiteral("200"));
    QVERIFY(Field(Parameter::KelRoadSpeed).hasFocus());
    QVERIFY(Form2()->isVisible());
    // No recalculation took place: the placeholders are untouched.
    QCOMPARE(Figures(), kOldTexts);
}

void AssumptionsWindowTest::arrowKeysAtRangeEnds_data() {
    QTest::addColumn<Parameter>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("stepped");
    // Up at the maximum of 80 leaves 80.
    QTest::newRow("up at the maximum") << Parameter::KelRoadSpeed << "80" << Qt::Key_Up << "80";
    // Down at the minimum of 0 leaves 0.
    QTest::newRow("down at the minimum") << Parameter::KelRoadSpeed << "0" << Qt::Key_Down << "0";
    // From an empty text, Up gives 101.
    QTest::newRow("up from empty") << Parameter::MaxiDetourFactor << "" << Qt::Key_Up << "101";
}

void AssumptionsWindowTest::arrowKeysAtRangeEnds() {
    QFETCH(Parameter, parameter);
    QFETCH(QString, text);
    QFETCH(Qt::Key, key);
    QFETCH(QString, stepped);

    PressMap({100, 100});
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(parameter, text));
    QTest::keyClick(&Field(parameter), key);
    QCOMPARE(Field(parameter).text(), stepped);
}

// Over the clean map of "New O/D", where redrawing the route would show, a rail trip's
// recalculation draws nothing and rewrites the figures, only the times changed.
void AssumptionsWindowTest::railSpeedRewritesTimesAndDrawsNothing() {
    ShowTrip(kRailOrigin, kRailDestination);
    QCOMPARE(Figures(), kRailTexts);
    ClickMain("Ny");
    // The clean map after "New O/D", kept as a separate image to compare against.
    const QImage clean = Bitmap().copy();
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::RailSpeed, "60"));

    ClickReturn();
    QStringList expected = kRailTexts;
    // Only the kel and maxi-kel times, the first two figures, change when the rail speed halves;
    // the other six texts stay as before.
    expected[0] = QStringLiteral("Travel Time by Kel = 57 min (52 = On-Line)");
    expected[1] = QStringLiteral("Travel Time by Maxi-kel = 62 min");
    QCOMPARE(Figures(), expected);
    // The map is left exactly as it was: a rail trip's recalculation draws nothing.
    QVERIFY(Bitmap() == clean);
    QVERIFY(boxes_->Texts().isEmpty());
}

// After "New O/D" the picture is the clean map again, while the trip's points and
// junctions are kept: the recalculation draws the road line anew, and only the line.
void AssumptionsWindowTest::roadTripRedrawsLine() {
    ShowTrip(kRoadOrigin, kRoadDestination);
    // "New O/D" clears the picture but keeps the trip's points.
    ClickMain("Ny");
    const QImage clean = Bitmap().convertToFormat(QImage::Format_RGB32);
    const QPoint middle = (kRoadOrigin + kRoadDestination) / 2;
    // The line's midpoint is not yellow on the clean map, so yellow found later was drawn by the
    // recalculation.
    QVERIFY(RgbAt(clean, middle) != kYellow);
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::KelRoadSpeed, "20"));

    ClickReturn();
    // 5018 m at 20 km/h: 15.05 minutes.
    QCOMPARE(Edit(1)->text(), QStringLiteral("Travel Time by Kel = 15 Min."));
    const QImage drawn = Bitmap().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), clean.size());
    // Two pixels are spared at each end, where the line's end may not cover the exact row.
    for (int x = kRoadOrigin.x() + 2; x <= kRoadDestination.x() - 2; ++x) {
        QVERIFY2(RgbAt(drawn, {x, kRoadOrigin.y()}) == kYellow, qPrintable(QString::number(x)));
    }
    // No markers: beyond the line's width every pixel is as on the clean map.
    const QRect line = QRect(kRoadOrigin, kRoadDestination).adjusted(-3, -3, 3, 3);
    for (int y = 0; y < clean.height(); ++y) {
        for (int x = 0; x < clean.width(); ++x) {
            if (line.contains(x, y)) continue;
            // Every pixel outside that band must match the clean map exactly.
            if (RgbAt(drawn, {x, y}) != RgbAt(clean, {x, y})) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) changed").arg(x).arg(y)));
            }
        }
    }
}

void AssumptionsWindowTest::bicycleTripShowsNoticeAgain() {
    ShowTrip(kBicycleOrigin, kBicycleDestination);
    // A bicycle trip shows the notice in Edit9 instead of figures.
    QVERIFY(Main("Edit9")->isVisible());
    Main("Edit9")->hide();
    SetFigures(kOld);
    QVERIFY(OpenAssumptions());

    // The recalculation shows the notice again and writes no figures, so the placeholders stay.
    ClickReturn();
    QVERIFY(Main("Edit9")->isVisible());
    QCOMPARE(Figures(), kOldTexts);
    QVERIFY(boxes_->Texts().isEmpty());
}

// Without a "Show Route" there is no trip to recompute; the notice and the button are
// still put right.
void AssumptionsWindowTest::returnBeforeShowRouteDoesNothing() {
    // Only an origin is set, so no trip has been planned.
    PressMap(kRailOrigin);
    QVERIFY(OpenAssumptions());
    SetFigures(kOld);
    Main("Edit9")->show();
    // Hidden here to show that RETURN puts the button back.
    Main("Button1")->hide();

    ClickReturn();
    QVERIFY(Form2()->isHidden());
    QVERIFY(boxes_->Texts().isEmpty());
    // The notice is hidden and the button shown, though nothing is recalculated.
    QVERIFY(Main("Edit9")->isHidden());
    QVERIFY(Main("Button1")->isVisible());
    QCOMPARE(Figures(), kOldTexts);
}

void AssumptionsWindowTest::unchangedAssumptionsKeepFigures_data() {
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QPoint>("destination");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("road") << kRoadOrigin << kRoadDestination << kRoadTexts;
    QTest::newRow("rail") << kRailOrigin << kRailDestination << kRailTexts;
}

void AssumptionsWindowTest::unchangedAssumptionsKeepFigures() {
    QFETCH(QPoint, origin);
    QFETCH(QPoint, destination);
    QFETCH(QStringList, texts);
    ShowTrip(origin, destination);
    QCOMPARE(Figures(), texts);
    QVERIFY(OpenAssumptions());

    // The same defaults recompute the same eight texts and raise no box.
    ClickReturn();
    QCOMPARE(Figures(), texts);
    QVERIFY(boxes_->Texts().isEmpty());
}

// The failure stops the figures where it arose: the texts written before it stay
// written, the later fields keep what they showed.
void AssumptionsWindowTest::divisionByZeroOnReturn() {
    ShowTrip(kRailOrigin, kRailDestination);
    SetFigures(kOld);
    QVERIFY(OpenAssumptions());
    // A maxi-kel fill factor of 0 makes the calculation divide by zero.
    QVERIFY(TypeInto(Parameter::MaxiFillFactor, "0"));

    ClickReturn();
    // Exactly one box is raised, with the division message.
    QCOMPARE(boxes_->Texts(), QStringList{"Floating point division by zero."});
    QStringList expected = kRailTexts;
    // Edit5, Edit7 and Edit8 come after the failure and are not written; the other five texts are.
    expected[4] = expected[6] = expected[7] = kOld;
    QCOMPARE(Figures(), expected);
}

void AssumptionsWindowTest::divisionByZeroOnShowRoute() {
    PressMap(kRailOrigin);
    PressMap(kRailDestination);
    QVERIFY(OpenAssumptions());
    QVERIFY(TypeInto(Parameter::MaxiFillFactor, "0"));
    // Tab commits the 0 before the calculation.
    QTest::keyClick(&Field(Parameter::MaxiFillFactor), Qt::Key_Tab);

    ClickMain("Rute");
    QCOMPARE(boxes_->Texts(), QStringList{"Floating point division by zero."});
    QStringList expected = kRailTexts;
    // The same three fields are empty here instead of holding placeholders.
    expected[4] = expected[6] = expected[7] = QString();
    QCOMPARE(Figures(), expected);
}

// As the program runs them: closing the main window ends the program while the
// assumptions window and a sensitivity chart are open.
void AssumptionsWindowTest::closingMainWindowEndsProgram() {
    // From here on, closing the main window ends the program, as in the running program.
    kel::gui::EndProgramWithWindow(*form1_);
    ShowTrip(kRailOrigin, kRailDestination);
    QVERIFY(OpenAssumptions());
    Form2()->Charts().Open(Parameter::RailSpeed);
    QTRY_COMPARE(Form2()->Charts().OpenCharts().size(), std::size_t{1});
    // A guarded pointer, which turns null once the chart window is deleted.
    const QPointer<QWidget> chart = &Form2()->Charts().OpenCharts().front()->Window();
    QVERIFY(chart->isVisible());

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The close is posted so that it runs inside the event loop started below.
    QTimer::singleShot(0, form1_, [this] { form1_->close(); });
    // Only a failure waits this long: the loop would otherwise never end.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // After ten seconds the guard ends the loop with code 1, so a hang fails instead of blocking
    // the run.
    guard.start(10000);
    // 0 means the loop ended through the main window's close, not through the guard.
    QCOMPARE(QApplication::exec(), 0);
    // The application announced its end exactly once.
    QCOMPARE(quitting.count(), 1);
    // The windows' owner deletes them on the way out, as the program's does after its loop.
    form1_ = nullptr;
    windows_.reset();
    // Deleting the windows removed the chart window too.
    QVERIFY(chart.isNull());
}

// The field's context menu keeps its standard entries and ends with the chart of the last
// trip shown: disabled, with the reason, before any "Show Route" and for a bicycle trip;
// after a rail trip it opens a chart window and leaves every field as it was.
void AssumptionsWindowTest::fieldMenuEndsWithTheTripsSensitivity() {
    SpinField& field = Field(Parameter::RailSpeed);
    const auto openMenu = [&]() -> QMenu* {
        const QPoint inside(5, 5);
        // A mouse context-menu request at (5, 5) inside the field, delivered as if a user had
        // right-clicked.
        QContextMenuEvent request(QContextMenuEvent::Mouse, inside, field.mapToGlobal(inside));
        QApplication::sendEvent(&field, &request);
        // Returns the menu now shown as a popup, or null if none opened.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const auto lastItem = [](QMenu* menu) { return menu->actions().last(); };
    const QStringList standard = [&] {
        // The inner line edit's standard menu, built separately and deleted at the end of this
        // scope.
        std::unique_ptr<QMenu> plain(field.findChild<QLineEdit*>()->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : plain->actions()) texts << action->text();
        return texts;
    }();

    QMenu* menu = openMenu();
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    // The standard entries open the field's menu, in their usual order.
    QCOMPARE(texts.mid(0, standard.size()), standard);
    QCOMPARE(lastItem(menu)->text(), QString::fromUtf8(kel::gui::kSensitivityItem));
    // Before any "Show Route" the chart entry is disabled and its tooltip gives the reason.
    QVERIFY(!lastItem(menu)->isEnabled());
    QCOMPARE(lastItem(menu)->toolTip(), QString::fromUtf8(kel::gui::kNoTripYet));
    menu->close();

    PressMap(kBicycleOrigin);
    PressMap(kBicycleDestination);
    ClickMain("Rute");
    menu = openMenu();
    QVERIFY(!lastItem(menu)->isEnabled());
    // A bicycle trip disables the entry with its own reason.
    QCOMPARE(lastItem(menu)->toolTip(), QString::fromUtf8(kel::gui::kBicycleTrip));
    menu->close();

    // "New O/D" before the rail trip, so its two presses set a new origin and destination.
    ClickMain("Ny");
    PressMap(kRailOrigin);
    PressMap(kRailDestination);
    ClickMain("Rute");
    field.setText(QStringLiteral("90"));  // typed, not committed: the chart marks it
    const QStringList figures = Figures();
    const auto assumptionTexts = [&] {
        QStringList texts;
        for (const kel::ParameterInfo& info : kel::Parameters)
            texts << Field(info.parameter).text();
        return texts;
    };
    const QStringList assumptionsBefore = assumptionTexts();
    menu = openMenu();
    QVERIFY(lastItem(menu)->isEnabled());
    // Triggering opens the chart; the checks below show it changes no figure and no field.
    lastItem(menu)->trigger();
    menu->close();
    const auto chartWindow = [] {
        // Found by its caption among the visible top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() &&
                window->windowTitle() ==
                    QLatin1String("Sensitivity: Average Speed on Rail [km/h]")) {
                return window;
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    QTRY_VERIFY(chartWindow() != nullptr);
    QWidget* chart = chartWindow();
    // Not modal, so the other windows stay usable while it is open.
    QVERIFY(!chart->isModal());
    QCOMPARE(Figures(), figures);
    QCOMPARE(assumptionTexts(), assumptionsBefore);
    // The uncommitted "90" is neither committed nor rewritten by opening the chart.
    QCOMPARE(field.text(), QStringLiteral("90"));
    chart->close();

    // Without its chart module the entry says so and opens nothing.
    kel::gui::UseSensitivityModuleAt(QStringLiteral("/nonexistent/kel-sensitivity.so"));
    // Clears the texts of earlier boxes, so only the message raised by this trigger is checked.
    boxes_->Forget();
    menu = openMenu();
    lastItem(menu)->trigger();
    menu->close();
    // The module fails to load, so the entry reports it in a box and opens no chart.
    QTRY_COMPARE(boxes_->Texts(), QStringList(QStringLiteral(
                                      "The sensitivity chart cannot be shown: the chart module "
                                      "is not installed.")));
    // The module path is put back so later cases find the chart module again.
    kel::gui::UseSensitivityModuleAt(QStringLiteral(KEL_SENSITIVITY_MODULE));
    // The chart closed earlier is gone from the visible top-level windows.
    QTRY_VERIFY(chartWindow() == nullptr);
}

KEL_GUI_TEST_MAIN(AssumptionsWindowTest)
#include "assumptions_window_test.moc"
