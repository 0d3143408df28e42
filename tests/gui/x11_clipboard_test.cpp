// The start-up snapshot and "New O/D" on the real X11 clipboard, shared with another
// program (xclip) as a user shares it. There is no clipboard manager on the test display:
// whatever a program offers lives only as long as that program does, so each offer is read
// while its owner runs, and every xclip started here is ended by its own process.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "KELCPH.h"
#include "assumptions.h"
#include "gui_test_support.h"
#include "program_windows.h"
#include "toolkit/failure_report.h"

using kel::gui::ProgramWindows;
using kel::gui::TForm1;
using kel::gui::TForm2;
using kel::gui::test::ModalBoxAnswerer;

namespace {

// Bounds each wait on another process: xclip starting, its offer reaching this program, a reading
// xclip finishing, and a killed owner ending.
constexpr int kProcessTimeoutMs = 15000;

// The client area the start-up snapshot covers; the image this program holds and the PNG another
// program reads back must both measure 904 by 722.
const QSize kClientSize(904, 722);
// Map-local points pressed in turn: the first press sets the origin and the second, 60 pixels to
// the right on the same row, the destination.
const QPoint kOrigin(400, 300);
const QPoint kDestination(460, 300);

}  // namespace

// Every test gets fresh windows from init(), and cleanup() ends the one foreign owner a test may
// keep in offering_ before those windows go.
class X11ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void snapshotIsOfferedToOtherPrograms();
    void newOdWithTextFromAnotherProgramChangesNothing();
    void newOdWithPngFromAnotherProgram();
    void newOdWithSvgFromAnotherProgram();
    void newOdWithALargePngComesInPieces();
    void middleClickInTheNotesPastesTheSelectionAsText();
    void newOdWithAHungOwnerChangesNothingAndReturnsSoon_data();
    void newOdWithAHungOwnerChangesNothingAndReturnsSoon();

private:
    // Starts xclip offering the file as `type`, or the text as xclip's text types, and waits
    // until this program sees `format` offered by another owner.
    void Offer(const QString& format, const QString& type, const QString& file,
               const QByteArray& text = {});
    // Takes a point in the map's coordinates and maps it into the main window's, because the click
    // is sent to that window's handle.
    void PressMap(QPoint point);
    // Finds a widget by object name and clicks its centre the same way; a missing widget fails the
    // test.
    void ClickButton(const char* name);
    // Empty when exactly one box was seen, with this text and the application's title; otherwise
    // describes the first check that fails, in the order count, text, title.
    QString FirstBoxProblem(const QString& text) const;
    // The bitmap of the map's current picture, compared before and after New O/D to show whether
    // anything was drawn.
    const QImage& Drawn() const { return form_->Map().CurrentPicture().Bitmap(); }

    QString xclip_;
    std::unique_ptr<QTemporaryDir> files_;
    std::unique_ptr<QProcess> offering_;
    // Made before the windows and reset after them, so it is in place for their whole life.
    std::unique_ptr<ModalBoxAnswerer> boxes_;
    std::unique_ptr<ProgramWindows> windows_;
    TForm1* form_ = nullptr;  // the main window of windows_
    TForm2* Form2() const { return windows_->Assumptions(); }
};

void X11ClipboardTest::initTestCase() {
    // Everything here talks to an X server through Qt's xcb platform; on any other platform the
    // whole class fails here.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    xclip_ = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    QVERIFY2(!xclip_.isEmpty(), "xclip is not installed");
}

void X11ClipboardTest::init() {
    files_ = std::make_unique<QTemporaryDir>();
    QVERIFY(files_->isValid());
    boxes_ = std::make_unique<ModalBoxAnswerer>();
    windows_ = std::make_unique<ProgramWindows>(ProgramWindows::AssumptionsWindow::AtOnce);
    form_ = &windows_->Main();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // The snapshot test expects the program to hold the clipboard already, so each test starts
    // only after start-up has completed.
    QTRY_VERIFY(form_->StartUpComplete());
}

void X11ClipboardTest::cleanup() {
    // The owner is killed and waited for before the windows are destroyed, so its offer is gone
    // before the next test's program starts.
    if (offering_) {
        offering_->kill();
        offering_->waitForFinished(kProcessTimeoutMs);
        offering_.reset();
    }
    // form_ points into windows_, so it is cleared before windows_ is reset.
    form_ = nullptr;
    windows_.reset();
    boxes_.reset();
    files_.reset();
}

void X11ClipboardTest::Offer(const QString& format, const QString& type, const QString& file,
                             const QByteArray& text) {
    offering_ = std::make_unique<QProcess>();
    // -quiet keeps xclip in the foreground, so this process can end it.
    QStringList arguments{"-quiet", "-selection", "clipboard", "-i"};
    // With no type xclip offers the text as its own text types; with one it offers exactly that
    // target.
    if (!type.isEmpty()) arguments << "-t" << type;
    if (!file.isEmpty()) arguments << file;
    offering_->start(xclip_, arguments);
    QVERIFY(offering_->waitForStarted(kProcessTimeoutMs));
    if (file.isEmpty()) offering_->write(text);
    offering_->closeWriteChannel();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Losing ownership alone is not enough: the new owner's formats must also include `format`, so
    // the offer can be read when the test goes on.
    QTRY_VERIFY_WITH_TIMEOUT(!clipboard->ownsClipboard() && clipboard->mimeData() != nullptr &&
                                 clipboard->mimeData()->formats().contains(format),
                             kProcessTimeoutMs);
}

void X11ClipboardTest::PressMap(QPoint point) {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, form_->Map().mapTo(form_, point));
}

void X11ClipboardTest::ClickButton(const char* name) {
    auto* button = form_->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY(button != nullptr);
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(form_, button->rect().center()));
}

QString X11ClipboardTest::FirstBoxProblem(const QString& text) const {
    const QList<kel::gui::test::SeenBox>& boxes = boxes_->Boxes();
    if (boxes.size() != 1) return QStringLiteral("%1 boxes instead of one").arg(boxes.size());
    if (boxes.first().text != text)
        return QStringLiteral("box says \"%1\"").arg(boxes.first().text);
    if (boxes.first().title !=
        kel::gui::ApplicationTitle(QCoreApplication::applicationFilePath())) {
        return QStringLiteral("box titled \"%1\"").arg(boxes.first().title);
    }
    return {};
}

// Another program reads the snapshot while this one runs: it is offered as an image, and
// the PNG it gets is the client area exactly as this program holds it.
void X11ClipboardTest::snapshotIsOfferedToOtherPrograms() {
    QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
    // Converted to RGB32 so the comparison with the decoded PNG below looks only at pixels, not at
    // the image format.
    const QImage held = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(held.size(), kClientSize);

    // The event loop must keep running while xclip asks: this program answers the request.
    QProcess targets;
    // TARGETS asks the owner for the formats it offers; xclip prints one per line, hence the split
    // on newlines.
    targets.start(xclip_, {"-selection", "clipboard", "-t", "TARGETS", "-o"});
    QTRY_COMPARE_WITH_TIMEOUT(targets.state(), QProcess::NotRunning, kProcessTimeoutMs);
    QCOMPARE(targets.exitCode(), 0);
    const QStringList offered =
        QString::fromLatin1(targets.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(offered.contains(QStringLiteral("image/png")), qPrintable(offered.join(' ')));

    QProcess png;
    png.start(xclip_, {"-selection", "clipboard", "-t", "image/png", "-o"});
    QTRY_COMPARE_WITH_TIMEOUT(png.state(), QProcess::NotRunning, kProcessTimeoutMs);
    QCOMPARE(png.exitCode(), 0);
    // The PNG bytes this program produced on request, checked for size first, then pixel by pixel.
    const QImage received = QImage::fromData(png.readAllStandardOutput(), "PNG");
    QCOMPARE(received.size(), kClientSize);
    QCOMPARE(received.convertToFormat(QImage::Format_RGB32), held);
    QVERIFY(boxes_->Boxes().isEmpty());
}

void X11ClipboardTest::newOdWithTextFromAnotherProgramChangesNothing() {
    PressMap(kOrigin);
    PressMap(kDestination);
    // The map as it looks with origin and destination set; a refused New O/D must leave exactly
    // this.
    const QImage picked = Drawn();
    Offer(QStringLiteral("text/plain"), {}, {}, "just some text");
    // The offer holds text only, so the box that follows is about the format and not about a
    // missing owner.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

    ClickButton("Ny");
    const QString problem = FirstBoxProblem(QStringLiteral("Invalid clipboard format."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(Drawn(), picked);
    QVERIFY(form_->Trip().OriginSet);
    QVERIFY(form_->Trip().DestinationSet);
}

void X11ClipboardTest::newOdWithPngFromAnotherProgram() {
    // An 8-bit paletted picture: loading has to bring it to the map's pixel format.
    QImage other(300, 200, QImage::Format_Indexed8);
    other.setColorTable({qRgb(200, 30, 30), qRgb(30, 30, 200)});
    for (int y = 0; y < other.height(); ++y) {
        // Indexes alternate in 10-pixel squares: pixel (15, 3) gives (1 + 0) % 2 = 1, the second
        // colour, and (25, 3) gives 0.
        for (int x = 0; x < other.width(); ++x) other.setPixel(x, y, (x / 10 + y / 10) % 2);
    }
    const QString file = files_->filePath(QStringLiteral("other.png"));
    QVERIFY(other.save(file, "PNG"));
    PressMap(kOrigin);
    Offer(QStringLiteral("image/png"), QStringLiteral("image/png"), file);

    ClickButton("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    QVERIFY(form_->Map().CurrentPicture().IsBitmap());
    QCOMPARE(Drawn().size(), QSize(300, 200));
    QCOMPARE(Drawn(), other.convertToFormat(QImage::Format_RGB32));
    // Only the origin was set before, and loading the picture has cleared it.
    QVERIFY(!form_->Trip().OriginSet);
}

void X11ClipboardTest::newOdWithSvgFromAnotherProgram() {
    const QString file = files_->filePath(QStringLiteral("other.svg"));
    QFile svg(file);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\">"
        "<circle cx=\"100\" cy=\"75\" r=\"60\" fill=\"#ff00ff\"/></svg>");
    svg.close();
    Offer(QStringLiteral("image/svg+xml"), QStringLiteral("image/svg+xml"), file);

    ClickButton("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    // A vector picture is not a bitmap, yet it has content and the 200 by 150 size the file
    // declares.
    QVERIFY(!form_->Map().CurrentPicture().IsBitmap());
    QVERIFY(!form_->Map().CurrentPicture().IsEmpty());
    QCOMPARE(form_->Map().CurrentPicture().Size(), QSize(200, 150));
}

// Several megabytes do not fit one X request: the owner sends them incrementally.
void X11ClipboardTest::newOdWithALargePngComesInPieces() {
    // 1400 × 1200 pixels of noise barely compress, which pushes the PNG past the 4 MiB checked
    // below.
    QImage noise(1400, 1200, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xFF000000u | ((state = state * 1664525u + 1013904223u) >> 8);
    }
    const QString file = files_->filePath(QStringLiteral("large.png"));
    QVERIFY(noise.save(file, "PNG"));
    QVERIFY(QFileInfo(file).size() > 4 * 1024 * 1024);
    Offer(QStringLiteral("image/png"), QStringLiteral("image/png"), file);

    ClickButton("Ny");
    QVERIFY(boxes_->Boxes().isEmpty());
    QCOMPARE(Drawn(), noise);
}

// With no owner of the primary selection, Qt's own middle-click paste into a multi-line
// field crashed the program.
void X11ClipboardTest::middleClickInTheNotesPastesTheSelectionAsText() {
    Form2()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2()));
    auto* memo = Form2()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    QPlainTextEdit& notes = *memo;
    const QString before = notes.toPlainText();
    // First with no owner of the primary selection: the click must change nothing.
    QTest::mouseClick(notes.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(notes.toPlainText(), before);

    offering_ = std::make_unique<QProcess>();
    // The primary selection, not the clipboard, is what a middle click pastes.
    offering_->start(xclip_, {"-quiet", "-selection", "primary", "-i"});
    QVERIFY(offering_->waitForStarted(kProcessTimeoutMs));
    offering_->write("PASTED ");
    offering_->closeWriteChannel();
    // Waits until this program reads the offered text from the selection, so the click below finds
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(
        QGuiApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("PASTED "),
        kProcessTimeoutMs);
    // The centre of a cursor at the very start of the document, so the pasted text lands before
    // everything already there.
    const QPoint start = notes.cursorRect(QTextCursor(notes.document())).center();
    QTest::mouseClick(notes.viewport(), Qt::MiddleButton, {}, start);
    QCOMPARE(notes.toPlainText(), QStringLiteral("PASTED ") + before);
    QVERIFY(boxes_->Boxes().isEmpty());
}

void X11ClipboardTest::newOdWithAHungOwnerChangesNothingAndReturnsSoon_data() {
    QTest::addColumn<QStringList>("ownerArguments");
    QTest::newRow("lists picture formats, never sends one") << QStringList{"--list-formats"};
    QTest::newRow("answers no request at all") << QStringList{};
}

// Qt alone would wait 5 s for each unanswered request, once per format offered.
void X11ClipboardTest::newOdWithAHungOwnerChangesNothingAndReturnsSoon() {
    QFETCH(QStringList, ownerArguments);
    PressMap(kOrigin);
    PressMap(kDestination);
    const QImage picked = Drawn();
    offering_ = std::make_unique<QProcess>();
    offering_->start(QStringLiteral(HUNG_CLIPBOARD_OWNER), ownerArguments);
    // The helper signals with one line, ready, before the test waits for this program to lose the
    // clipboard.
    QVERIFY(offering_->waitForReadyRead(kProcessTimeoutMs));
    QCOMPARE(offering_->readLine(), QByteArray("ready\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), kProcessTimeoutMs);

    QElapsedTimer clock;
    clock.start();
    ClickButton("Ny");
    const qint64 elapsed = clock.elapsed();
    // 2000 ms is under half of one 5 s wait, so even a single unanswered request waited out in
    // full fails this check.
    QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("New O/D took %1 ms").arg(elapsed)));
    const QString problem = FirstBoxProblem(QStringLiteral("Cannot open clipboard."));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Nothing changes: the picture and both points are as they were before the click.
    QCOMPARE(Drawn(), picked);
    QVERIFY(form_->Trip().OriginSet);
    QVERIFY(form_->Trip().DestinationSet);
}

KEL_GUI_TEST_MAIN(X11ClipboardTest)
#include "x11_clipboard_test.moc"
