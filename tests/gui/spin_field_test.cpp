// The integer field as a user meets it: typing, pasting, the arrow keys and arrow buttons,
// and when leaving the field brings its text into range. Each test builds a main window
// (a labelled field, a neighbouring field and a button) beside a second top-level window.
#include "gui/toolkit/spin_field.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <optional>

using kel::gui::SpinField;
using namespace std::chrono_literals;

namespace {

// A field whose beeps are counted, whose repeat timer fires only when the test says so,
// and which remembers how the focus last left it.
class ProbedField : public SpinField {
public:
    using SpinField::SpinField;

    // Incremented by beep(); the tests expect 0 after accepted input, including pastes and cuts,
    // and 1 after each refused key or refused input-method string.
    int beeps = 0;
    // Holds the delay last passed to startRepeatTimer and is emptied by stopRepeatTimer and
    // FireRepeat, so an empty value means no hold is in progress.
    std::optional<std::chrono::milliseconds> pendingRepeat;  // delay of the running timer
    // Empty until the field first loses the focus; after that, the reason carried by the latest
    // focus-out event.
    std::optional<Qt::FocusReason> lastFocusOut;

    // Acts as the timer's expiry. The pending delay is cleared first, so any delay seen afterwards
    // is one that repeatTimerExpired itself asked for, such as the 100 ms that
    // heldArrowRepeatsWhileOnIt expects after each firing.
    void FireRepeat() {
        pendingRepeat.reset();
        repeatTimerExpired();
    }
    // Exposes the protected initStyleOption, so the free helpers below can ask the style where the
    // field's parts lie, given the field's own state.
    QStyleOptionSpinBox StyleOption() const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return option;
    }
    QLineEdit* Edit() const { return lineEdit(); }

protected:
    // Counts instead of sounding, so a test can tell a refused key from an accepted one by the
    // count alone.
    void beep() override { ++beeps; }
    // Records the delay without starting any timer, so repeat steps happen only when a test calls
    // FireRepeat and never depend on how fast the test runs.
    void startRepeatTimer(std::chrono::milliseconds delay) override { pendingRepeat = delay; }
    void stopRepeatTimer() override { pendingRepeat.reset(); }
    // The reason is stored before forwarding, and the base class still runs, so whatever SpinField
    // does on leaving (the committing the tests check) takes place as usual.
    void focusOutEvent(QFocusEvent* event) override {
        lastFocusOut = event->reason();
        SpinField::focusOutEvent(event);
    }
};

// Asks the current style (Fusion, set in initTestCase) for a sub-control's rectangle in the
// field's own coordinates, so the points the tests press follow the real layout rather than fixed
// offsets.
QRect PartRect(const ProbedField& field, QStyle::SubControl part) {
    const QStyleOptionSpinBox option = field.StyleOption();
    return field.style()->subControlRect(QStyle::CC_SpinBox, &option, part, &field);
}

QPoint ArrowCentre(const ProbedField& field, QStyle::SubControl arrow) {
    return PartRect(field, arrow).center();
}

QPoint TextPoint(const ProbedField& field) {
    return PartRect(field, QStyle::SC_SpinBoxEditField).center();
}

// Grabs only the given part of the field as an image, so two states of one arrow can be compared
// pixel by pixel without the rest of the field.
QImage Picture(ProbedField& field, QStyle::SubControl part) {
    return field.grab(PartRect(field, part)).toImage();
}

// Both windows shown, the main one active, with the field under test holding the focus.
struct Scene {
    // The field under test gets the given range and start value. The neighbour always has the
    // range 0 to 80 at 40, so leaving the field for it, or pressing its arrows, involves a second
    // field that can commit. All widgets are children of main or elsewhere and are destroyed with
    // them; the pointers kept here do not own them.
    Scene(std::int32_t minimum, std::int32_t maximum, std::int32_t initial) {
        auto* label = new QLabel(QStringLiteral("&Speed"), &main);
        field = new ProbedField(minimum, maximum, initial, &main);
        neighbour = new ProbedField(0, 80, 40, &main);
        button = new QPushButton(QStringLiteral("OK"), &main);
        // The label's "&Speed" makes Alt+S its shortcut, and the buddy passes that focus on to the
        // field, which keyboardEntrySelectsAll relies on.
        label->setBuddy(field);
        label->setGeometry(8, 8, 60, 22);
        field->setGeometry(72, 8, 49, 22);  // the size the windows give their fields
        neighbour->setGeometry(72, 38, 49, 22);
        button->setGeometry(72, 68, 75, 25);
        main.resize(200, 110);
        // The second window needs a widget that can take the focus, so that activating it really
        // moves the focus out of main.
        new QPushButton(QStringLiteral("Elsewhere"), &elsewhere);
        elsewhere.resize(120, 60);
    }

    // Shows the other window first, so that main, shown last and activated, ends up active.
    // Returns false when either the activation or the focus did not arrive, so each test stops at
    // QVERIFY instead of checking behaviour with the focus elsewhere.
    bool Start() {
        elsewhere.show();
        main.show();
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main)) return false;
        field->setFocus();
        return field->hasFocus();
    }

    // Declared before the pointers and constructed before the constructor body runs, so the
    // widgets created there always have live parents.
    QWidget main;
    QWidget elsewhere;
    ProbedField* field;
    ProbedField* neighbour;
    QPushButton* button;
};

// The ways the focus can leave the field in commitsOnlyWhenFocusStaysInWindow. The first five keep
// the focus inside main and expect the clamped "80"; the last three take it out of the window and
// expect the text to stay "200".
enum class Exit {
    Tab,
    Backtab,
    ClickNeighbour,
    PressNeighbourArrow,
    ToWindow,
    OtherWindow,
    Hide,
    Popup
};

}  // namespace

// Lets Exit serve as a column type in the data tables.
Q_DECLARE_METATYPE(Exit)

class SpinFieldTest : public QObject {
    Q_OBJECT

private slots:
    // One fixed style makes the arrow rectangles, and the pictures grabbed of them, the same on
    // every platform.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    // Runs after every test function. typingFilter changes the default locale, and a Scene built
    // afterwards would otherwise take its decimal separator from that locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // While the field holds the focus, typed text stays exactly as typed, with no beep, and
    // value() reads it without clamping: "200" gives 200 in a 0 to 80 field. Leaving by Tab clamps
    // text that is a whole int32, so "200" becomes "80", "-3" in 5 to 60 becomes "5", and "007",
    // being in range, keeps its zeros. Text that is not a whole int32 ("12.5", "-", "" or
    // 2147483648, one past the int32 maximum) is left as it is. In those rows value() reads the
    // minimum, which is also the start value.
    void typedTextIsHeldThenCommittedByTab_data() {
        QTest::addColumn<std::int32_t>("minimum");
        QTest::addColumn<std::int32_t>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::int32_t>("value");
        QTest::addColumn<QString>("committed");
        QTest::newRow("above range") << 0 << 80 << "200" << 200 << "80";
        QTest::newRow("below range") << 5 << 60 << "-3" << -3 << "5";
        QTest::newRow("in range") << 0 << 80 << "007" << 7 << "007";
        QTest::newRow("empty") << 5 << 60 << "" << 5 << "";
        QTest::newRow("decimal") << 0 << 80 << "12.5" << 0 << "12.5";
        QTest::newRow("lone minus") << 0 << 80 << "-" << 0 << "-";
        QTest::newRow("largest int32") << 0 << 80 << "2147483647" << 2147483647 << "80";
        QTest::newRow("beyond int32") << 0 << 80 << "2147483648" << 0 << "2147483648";
    }
    void typedTextIsHeldThenCommittedByTab() {
        QFETCH(std::int32_t, minimum);
        QFETCH(std::int32_t, maximum);
        QFETCH(QString, typed);
        Scene scene(minimum, maximum, minimum);
        QVERIFY(scene.Start());
        // Empties the field, so that keyClicks types into nothing and the text afterwards is just
        // the typed string rather than an insertion into the start value.
        scene.field->setText({});

        QTest::keyClicks(scene.field, typed);
        QCOMPARE(scene.field->text(), typed);
        QTEST(scene.field->value(), "value");
        QCOMPARE(scene.field->beeps, 0);

        // The neighbour is next in the focus chain; checking that it has the focus shows that Tab
        // left the field rather than being taken as input.
        QTest::keyClick(scene.field, Qt::Key_Tab);
        QVERIFY(scene.neighbour->hasFocus());
        QTEST(scene.field->text(), "committed");
    }

    // A paste does not pass through the per-key filter. "$1F" is kept even though "$" is refused
    // when typed (see typingFilter), and value() reads it as 31, so a leading "$" marks
    // hexadecimal. "0x100" reads as 256 and is clamped to "80" on leaving. "12 " does not read as
    // a number, gives 0, and is left alone.
    void pastedTextIsNotFiltered_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<std::int32_t>("value");
        QTest::addColumn<QString>("committed");
        QTest::newRow("hexadecimal") << "$1F" << 31 << "$1F";
        QTest::newRow("trailing space") << "12 " << 0 << "12 ";
        QTest::newRow("hexadecimal above range") << "0x100" << 256 << "80";
    }
    void pastedTextIsNotFiltered() {
        QFETCH(QString, pasted);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        // The clipboard is set before the paste and the field is emptied, so the text afterwards
        // must equal the clipboard exactly.
        QApplication::clipboard()->setText(pasted);
        scene.field->setText({});

        QTest::keyClick(scene.field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(scene.field->text(), pasted);
        QTEST(scene.field->value(), "value");
        QCOMPARE(scene.field->beeps, 0);

        QTest::keyClick(scene.field, Qt::Key_Tab);
        QTEST(scene.field->text(), "committed");
    }

    // Ctrl+A selects the whole "40" and Ctrl+X moves it to the clipboard; the zero beep count
    // shows that the filter lets these editing shortcuts through.
    void cutTakesTheText() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        QTest::keyClick(scene.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(scene.field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(scene.field->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("40"));
        QCOMPARE(scene.field->beeps, 0);
    }

    // Each key is pressed in "12" with the caret between the two digits.
    void typingFilter_data() {
        // The decimal separator that may be typed follows the default locale: "." in the C locale,
        // "," in German, and the other one is refused with a beep. Plus and minus are accepted at
        // the caret. Letters, space, "$", Return and keypad Enter are each refused with one beep.
        // Backspace removes the "1" before the caret and Delete the "2" after it; Home carries no
        // text, changes nothing and does not beep.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("digit") << c << Qt::Key_7 << "7"
                               << "172" << 0;
        QTest::newRow("plus") << c << Qt::Key_Plus << "+"
                              << "1+2" << 0;
        QTest::newRow("minus") << c << Qt::Key_Minus << "-"
                               << "1-2" << 0;
        QTest::newRow("point, C") << c << Qt::Key_Period << "."
                                  << "1.2" << 0;
        QTest::newRow("comma, C") << c << Qt::Key_Comma << ","
                                  << "12" << 1;
        QTest::newRow("comma, German") << german << Qt::Key_Comma << ","
                                       << "1,2" << 0;
        QTest::newRow("point, German") << german << Qt::Key_Period << "."
                                       << "12" << 1;
        QTest::newRow("letter") << c << Qt::Key_A << "a"
                                << "12" << 1;
        QTest::newRow("space") << c << Qt::Key_Space << " "
                               << "12" << 1;
        QTest::newRow("dollar") << c << Qt::Key_Dollar << "$"
                                << "12" << 1;
        QTest::newRow("return") << c << Qt::Key_Return << "\r"
                                << "12" << 1;
        QTest::newRow("keypad enter") << c << Qt::Key_Enter << "\r"
                                      << "12" << 1;
        QTest::newRow("backspace") << c << Qt::Key_Backspace << "\b"
                                   << "2" << 0;
        QTest::newRow("delete") << c << Qt::Key_Delete << "\x7f"
                                << "1" << 0;
        QTest::newRow("home") << c << Qt::Key_Home << ""
                              << "12" << 0;
    }
    void typingFilter() {
        QFETCH(QLocale, locale);
        QFETCH(Qt::Key, key);
        QFETCH(QString, keyText);
        // Set before the Scene is built, so its fields are made under that locale; cleanup puts
        // the C locale back.
        QLocale::setDefault(locale);
        Scene scene(0, 80, 12);
        QVERIFY(scene.Start());
        // Places the caret between "1" and "2", the position every row of the table assumes.
        scene.field->Edit()->setCursorPosition(1);

        // The key's text is given explicitly, so the event carries that character whatever the
        // keyboard layout of the machine running the test.
        QTest::sendKeyEvent(QTest::Click, scene.field, key, keyText, Qt::NoModifier);
        QTEST(scene.field->text(), "result");
        QTEST(scene.field->beeps, "beeps");
    }

    // Text from an input method goes through the same filter as typed keys. "34" is inserted after
    // "12", giving "1234", while a string holding a letter is refused whole with a single beep.
    void inputMethodTextIsFiltered_data() {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits") << "34"
                                << "1234" << 0;
        QTest::newRow("letter") << "x"
                                << "12" << 1;
    }
    void inputMethodTextIsFiltered() {
        QFETCH(QString, commit);
        Scene scene(0, 80, 12);
        QVERIFY(scene.Start());
        // An event carrying only a commit string, as an input method sends for finished text, with
        // nothing being composed.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(scene.field, &event);
        QTEST(scene.field->text(), "result");
        QTEST(scene.field->beeps, "beeps");
    }

    // Up and Down step by one from what the text reads and keep the result in range. "80" stays
    // "80" going up, and "200" in a 0 to 80 field goes to "80". Empty text in 100 to 300 steps
    // from 100 (the minimum and also the start value): up gives "101", and down gives "100", held
    // at the minimum. "$1F" reads as 31 and steps down to "30". A held key steps once per press,
    // auto-repeats included: 40 up three times is "43", down five times is "35". Page Up and Page
    // Down do not step.
    void arrowKeysStep_data() {
        QTest::addColumn<std::int32_t>("minimum");
        QTest::addColumn<std::int32_t>("maximum");
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("presses");  // the later ones as the key's auto-repeat
        QTest::addColumn<QString>("result");
        QTest::newRow("up at maximum") << 0 << 80 << "80" << Qt::Key_Up << 1 << "80";
        QTest::newRow("up above range") << 0 << 80 << "200" << Qt::Key_Up << 1 << "80";
        QTest::newRow("up on empty") << 100 << 300 << "" << Qt::Key_Up << 1 << "101";
        QTest::newRow("down on empty") << 100 << 300 << "" << Qt::Key_Down << 1 << "100";
        QTest::newRow("down on hexadecimal") << 0 << 80 << "$1F" << Qt::Key_Down << 1 << "30";
        QTest::newRow("up held") << 0 << 80 << "40" << Qt::Key_Up << 3 << "43";
        QTest::newRow("down held") << 0 << 80 << "40" << Qt::Key_Down << 5 << "35";
        QTest::newRow("page up") << 0 << 80 << "40" << Qt::Key_PageUp << 1 << "40";
        QTest::newRow("page down") << 0 << 80 << "40" << Qt::Key_PageDown << 1 << "40";
    }
    void arrowKeysStep() {
        QFETCH(std::int32_t, minimum);
        QFETCH(std::int32_t, maximum);
        QFETCH(Qt::Key, key);
        QFETCH(int, presses);
        Scene scene(minimum, maximum, minimum);
        QVERIFY(scene.Start());
        QFETCH(QString, start);
        // Set after Start, so the field shows this text as uncommitted input; nothing has left the
        // field to clamp it.
        scene.field->setText(start);

        for (int press = 0; press < presses; ++press) {
            // Presses after the first carry the auto-repeat flag, as a held key sends them. No
            // releases are sent, so the field sees one unbroken hold.
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), press > 0);
            QApplication::sendEvent(scene.field, &event);
        }
        QTEST(scene.field->text(), "result");
    }

    // A click on an arrow steps once (40 to 41 up, to 39 down), and the step comes on the release,
    // not the press.
    void arrowClickStepsOnceOnRelease_data() {
        QTest::addColumn<QStyle::SubControl>("arrow");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << QStyle::SC_SpinBoxUp << "41";
        QTest::newRow("down") << QStyle::SC_SpinBoxDown << "39";
    }
    void arrowClickStepsOnceOnRelease() {
        QFETCH(QStyle::SubControl, arrow);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        // The arrow's centre comes from the style, so the press lands on the arrow whatever its
        // size in this style.
        const QPoint at = ArrowCentre(*scene.field, arrow);

        QTest::mousePress(scene.field, Qt::LeftButton, {}, at);
        QCOMPARE(scene.field->text(), QStringLiteral("40"));
        QTest::mouseRelease(scene.field, Qt::LeftButton, {}, at);
        QTEST(scene.field->text(), "result");
        // The release also ends the hold: the repeat delay set by the press is gone.
        QVERIFY(!scene.field->pendingRepeat);
    }

    // A click followed by a double-click on the up arrow ends at "42", two steps from 40, so the
    // double-click sequence does not add a third step.
    void doubleClickOnArrowStepsTwice() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        const QPoint up = ArrowCentre(*scene.field, QStyle::SC_SpinBoxUp);
        QTest::mouseClick(scene.field, Qt::LeftButton, {}, up);
        QTest::mouseDClick(scene.field, Qt::LeftButton, {}, up);
        QTest::mouseRelease(scene.field, Qt::LeftButton, {}, up);
        QCOMPARE(scene.field->text(), QStringLiteral("42"));
    }

    void releaseAwayFromArrowDoesNotStep_data() {
        QTest::addColumn<int>("where");  // 0: the text, 1: the other arrow, 2: outside
        QTest::newRow("on the text") << 0;
        QTest::newRow("on the other arrow") << 1;
        QTest::newRow("outside the field") << 2;
    }
    // After a press on the up arrow, moving away before the release cancels its step, wherever the
    // pointer goes: onto the text, onto the down arrow, or past the field's right edge. The hold
    // ends with the release, leaving no repeat delay.
    void releaseAwayFromArrowDoesNotStep() {
        QFETCH(int, where);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        ProbedField& field = *scene.field;
        // The third point lies 20 pixels right of the field, halfway down, outside the widget.
        const QPoint away[] = {TextPoint(field), ArrowCentre(field, QStyle::SC_SpinBoxDown),
                               QPoint(field.width() + 20, field.height() / 2)};

        QTest::mousePress(&field, Qt::LeftButton, {}, ArrowCentre(field, QStyle::SC_SpinBoxUp));
        // The move is sent before the release, as a real pointer would send it, so the field can
        // follow the pointer leaving the arrow.
        QTest::mouseMove(&field, away[where]);
        QTest::mouseRelease(&field, Qt::LeftButton, {}, away[where]);
        QCOMPARE(field.text(), QStringLiteral("40"));
        QVERIFY(!field.pendingRepeat);
    }

    // A press on the up arrow asks for a 400 ms first delay and does not step. Each expiry steps
    // once and asks for 100 ms. While the pointer is off the arrow, an expiry does not step, but
    // the hold goes on; once the pointer is back on the arrow, expiries step again.
    void heldArrowRepeatsWhileOnIt() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        ProbedField& field = *scene.field;
        const QPoint up = ArrowCentre(field, QStyle::SC_SpinBoxUp);

        QTest::mousePress(&field, Qt::LeftButton, {}, up);
        QCOMPARE(field.pendingRepeat, std::optional(400ms));
        QCOMPARE(field.text(), QStringLiteral("40"));
        field.FireRepeat();
        QCOMPARE(field.text(), QStringLiteral("41"));
        QCOMPARE(field.pendingRepeat, std::optional(100ms));
        field.FireRepeat();
        QCOMPARE(field.text(), QStringLiteral("42"));

        // Off the arrow, the firing leaves "42", yet the hold does not end; the next firing over
        // the arrow steps to "43".
        QTest::mouseMove(&field, TextPoint(field));
        field.FireRepeat();
        QCOMPARE(field.text(), QStringLiteral("42"));
        QTest::mouseMove(&field, up);
        field.FireRepeat();
        QCOMPARE(field.text(), QStringLiteral("43"));

        // The release over the arrow makes its one step, repeats or not.
        QTest::mouseRelease(&field, Qt::LeftButton, {}, up);
        // 43 plus the one step the release makes.
        QCOMPARE(field.text(), QStringLiteral("44"));
        QVERIFY(!field.pendingRepeat);
    }

    // The release may then never reach the field: the hold must end without it.
    void holdEndsWhenTheFieldIsCutOff_data() {
        QTest::addColumn<int>("how");  // 0: another window, 1: window hidden, 2: disabled
        QTest::newRow("another window") << 0;
        QTest::newRow("window hidden") << 1;
        QTest::newRow("field disabled") << 2;
    }
    // Each way of cutting the field off must drop the repeat delay at once, which is checked
    // before any release arrives. The release sent afterwards then makes no step, so the text
    // stays "40".
    void holdEndsWhenTheFieldIsCutOff() {
        QFETCH(int, how);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        const QPoint up = ArrowCentre(*scene.field, QStyle::SC_SpinBoxUp);
        QTest::mousePress(scene.field, Qt::LeftButton, {}, up);

        if (how == 0) scene.elsewhere.activateWindow();
        // Waiting for the activation makes sure the focus change has been delivered before
        // pendingRepeat is checked.
        if (how == 0) QVERIFY(QTest::qWaitForWindowActive(&scene.elsewhere));
        if (how == 1) scene.main.hide();
        if (how == 2) scene.field->setEnabled(false);
        QVERIFY(!scene.field->pendingRepeat);
        QTest::mouseRelease(scene.field, Qt::LeftButton, {}, up);
        QCOMPARE(scene.field->text(), QStringLiteral("40"));
    }

    // The up arrow looks pressed only while it is held with the pointer over it. Moving off while
    // still holding shows the released look, and so does the field after the release.
    void heldArrowLooksPressedWhileOnIt() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        ProbedField& field = *scene.field;
        const QPoint up = ArrowCentre(field, QStyle::SC_SpinBoxUp);
        // Taken before any press, as the look every later picture is compared with.
        const QImage released = Picture(field, QStyle::SC_SpinBoxUp);

        QTest::mousePress(&field, Qt::LeftButton, {}, up);
        const QImage held = Picture(field, QStyle::SC_SpinBoxUp);
        QTest::mouseMove(&field, TextPoint(field));
        const QImage heldOff = Picture(field, QStyle::SC_SpinBoxUp);
        // Released over the text, so no step is made and the last picture shows the arrow after a
        // hold that ended off it.
        QTest::mouseRelease(&field, Qt::LeftButton, {}, TextPoint(field));

        QVERIFY(held != released);
        QCOMPARE(heldOff, released);
        QCOMPARE(Picture(field, QStyle::SC_SpinBoxUp), released);
    }

    // Right and middle presses on an arrow start no hold, make no step, open no menu and take no
    // focus.
    void otherButtonsOnArrowsDoNothing_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsOnArrowsDoNothing() {
        QFETCH(Qt::MouseButton, button);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        // The neighbour holds the focus with the out-of-range "200". If the field took the focus,
        // the neighbour would commit and show "80", as
        // pressingArrowTakesFocusAndCommitsTheOtherField shows for the left button.
        scene.neighbour->setFocus();
        scene.neighbour->setText(QStringLiteral("200"));
        const QPoint up = ArrowCentre(*scene.field, QStyle::SC_SpinBoxUp);

        QTest::mousePress(scene.field, button, {}, up);
        QVERIFY(!scene.field->pendingRepeat);
        QTest::mouseRelease(scene.field, button, {}, up);
        // The context menu request is sent directly, as the window system sends one after a right
        // press, since a simulated press does not bring one by itself.
        QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, up, scene.field->mapToGlobal(up));
        QApplication::sendEvent(scene.field, &menuRequest);

        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(scene.field->text(), QStringLiteral("40"));
        QVERIFY(scene.neighbour->hasFocus());
        QCOMPARE(scene.neighbour->text(), QStringLiteral("200"));
    }

    // A left press on an arrow moves the focus to the field at once, so the neighbour commits its
    // "200" as "80" during the press. The field itself steps only on the release, from 40 to 41.
    void pressingArrowTakesFocusAndCommitsTheOtherField() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        scene.neighbour->setFocus();
        scene.neighbour->setText(QStringLiteral("200"));
        const QPoint up = ArrowCentre(*scene.field, QStyle::SC_SpinBoxUp);

        QTest::mousePress(scene.field, Qt::LeftButton, {}, up);
        QVERIFY(scene.field->hasFocus());
        QCOMPARE(scene.neighbour->text(), QStringLiteral("80"));
        QCOMPARE(scene.field->text(), QStringLiteral("40"));
        QTest::mouseRelease(scene.field, Qt::LeftButton, {}, up);
        QCOMPARE(scene.field->text(), QStringLiteral("41"));
    }

    // Leaving by keyboard, by a click or an arrow press on the neighbour, or by focusing the
    // window itself keeps the focus inside main and clamps "200" to "80". Activating the other
    // window, hiding main or opening a popup leaves the text as "200".
    void commitsOnlyWhenFocusStaysInWindow_data() {
        QTest::addColumn<Exit>("exit");
        QTest::addColumn<QString>("result");
        QTest::newRow("tab") << Exit::Tab << "80";
        QTest::newRow("backtab") << Exit::Backtab << "80";
        QTest::newRow("click into another field") << Exit::ClickNeighbour << "80";
        QTest::newRow("press another field's arrow") << Exit::PressNeighbourArrow << "80";
        QTest::newRow("focus to the window") << Exit::ToWindow << "80";
        QTest::newRow("another window") << Exit::OtherWindow << "200";
        QTest::newRow("window hidden") << Exit::Hide << "200";
        QTest::newRow("popup menu") << Exit::Popup << "200";
    }
    void commitsOnlyWhenFocusStaysInWindow() {
        QFETCH(Exit, exit);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        scene.field->setText(QStringLiteral("200"));
        // Made for every row but shown only for Exit::Popup; as a child of main it is destroyed
        // with the Scene.
        QMenu menu(&scene.main);
        menu.addAction(QStringLiteral("Item"));

        switch (exit) {
            case Exit::Tab: QTest::keyClick(scene.field, Qt::Key_Tab); break;
            case Exit::Backtab: QTest::keyClick(scene.field, Qt::Key_Backtab); break;
            case Exit::ClickNeighbour:
                // Clicks the neighbour's line edit, where a mouse click into a field lands.
                QTest::mouseClick(scene.neighbour->Edit(), Qt::LeftButton);
                break;
            case Exit::PressNeighbourArrow:
                QTest::mouseClick(scene.neighbour, Qt::LeftButton, {},
                                  ArrowCentre(*scene.neighbour, QStyle::SC_SpinBoxDown));
                break;
            // Gives the focus to the main window itself, which keeps it inside the window without
            // giving it to another field.
            case Exit::ToWindow: scene.main.setFocus(); break;
            case Exit::OtherWindow:
                scene.elsewhere.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&scene.elsewhere));
                break;
            case Exit::Hide:
                scene.main.hide();
                // Lets the focus change caused by hiding be delivered before the checks.
                QCoreApplication::processEvents();
                break;
            // Opening the popup takes the focus away from the field.
            case Exit::Popup: menu.popup(scene.main.mapToGlobal(QPoint(8, 8))); break;
        }
        // Proves that the focus really left the field in every row, so an unchanged "200" means no
        // commit rather than a field that never lost the focus.
        QVERIFY(scene.field->lastFocusOut);
        QTEST(scene.field->text(), "result");
    }

    // Going to the other window and back gives the field the focus again with its uncommitted
    // "200" intact; only leaving it within the window, by Tab, clamps the text to "80".
    void switchingWindowsBackKeepsTheTextUntilLeaving() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        scene.field->setText(QStringLiteral("200"));
        scene.elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scene.elsewhere));
        scene.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scene.main));

        QVERIFY(scene.field->hasFocus());
        QCOMPARE(scene.field->text(), QStringLiteral("200"));
        QTest::keyClick(scene.field, Qt::Key_Tab);
        QCOMPARE(scene.field->text(), QStringLiteral("80"));
    }

    void keyboardEntrySelectsAll_data() {
        QTest::addColumn<int>("way");  // 0: Tab from the button, 1: Backtab, 2: label shortcut
        QTest::newRow("tab") << 0;
        QTest::newRow("backtab") << 1;
        QTest::newRow("shortcut") << 2;
    }
    // Tab from the button comes round to the field, Backtab from the neighbour goes back to it,
    // and Alt+S reaches it through the label's buddy. Each way must select the whole text, so that
    // the typed "7" replaces "40" instead of joining it.
    void keyboardEntrySelectsAll() {
        QFETCH(int, way);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        // Where the focus starts, indexed by way; the shortcut row also starts from the button.
        QWidget* from[] = {scene.button, scene.neighbour, scene.button};
        from[way]->setFocus();

        if (way == 0) QTest::keyClick(scene.button, Qt::Key_Tab);
        if (way == 1) QTest::keyClick(scene.neighbour, Qt::Key_Backtab);
        if (way == 2) QTest::keyClick(scene.button, Qt::Key_S, Qt::AltModifier);
        QVERIFY(scene.field->hasFocus());
        QCOMPARE(scene.field->Edit()->selectedText(), QStringLiteral("40"));
        QTest::keyClick(scene.field, '7');
        QCOMPARE(scene.field->text(), QStringLiteral("7"));
    }

    // Entering with a click selects nothing and puts the caret where the click was: at the left
    // edge it lands before "40", position 0, and past the text it lands after both digits,
    // position 2.
    void mouseEntryPlacesTheCaret_data() {
        QTest::addColumn<bool>("atLeftEdge");
        QTest::addColumn<int>("caret");
        QTest::newRow("left edge") << true << 0;
        QTest::newRow("after the text") << false << 2;
    }
    void mouseEntryPlacesTheCaret() {
        QFETCH(bool, atLeftEdge);
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        scene.neighbour->setFocus();
        QLineEdit* edit = scene.field->Edit();
        // One pixel in from the left edge, or two in from the right edge, halfway down the line
        // edit.
        const QPoint at(atLeftEdge ? 1 : edit->width() - 2, edit->height() / 2);

        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        QVERIFY(scene.field->hasFocus());
        QVERIFY(!edit->hasSelectedText());
        QTEST(edit->cursorPosition(), "caret");
    }

    // The field's size hint must leave room in the edit part for the wider of its two bounds
    // written out.
    void sizeHintFitsTheWidestBound_data() {
        QTest::addColumn<std::int32_t>("minimum");
        QTest::addColumn<std::int32_t>("maximum");
        QTest::newRow("speed") << 0 << 80;
        // Written as -2147483647 - 1 because 2147483648 does not fit in an int, so negating that
        // literal would give a wider type instead of the int32 minimum.
        QTest::newRow("whole range") << std::int32_t{-2147483647 - 1} << 2147483647;
    }
    void sizeHintFitsTheWidestBound() {
        QFETCH(std::int32_t, minimum);
        QFETCH(std::int32_t, maximum);
        // Built without a parent and never shown; the style rectangles need only the size.
        ProbedField field(minimum, maximum, minimum);
        field.resize(field.sizeHint());
        // The wider of the two bounds as text in the field's font, for example "-2147483648"
        // against "2147483647" in the whole-range row.
        const int widest =
            std::max(field.fontMetrics().horizontalAdvance(QString::number(minimum)),
                     field.fontMetrics().horizontalAdvance(QString::number(maximum)));
        QVERIFY(PartRect(field, QStyle::SC_SpinBoxEditField).width() >= widest);
    }

    // Assistive technology gets the spin box role and the text as shown, even the out-of-range
    // "200" that has not been committed yet.
    void screenReaderReadsTheText() {
        Scene scene(0, 80, 40);
        QVERIFY(scene.Start());
        scene.field->setText(QStringLiteral("200"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(scene.field);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::SpinBox);
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("200"));
    }
};

// Creates the application object the widgets need and runs every private slot; the moc include
// supplies the code Q_OBJECT needs in this file.
QTEST_MAIN(SpinFieldTest)
#include "spin_field_test.moc"
