// The toolkit layer on its own: the failure box's title and text, the canvas's refusal to
// draw on anything but a bitmap, and what "New O/D" can take from the clipboard.
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QResource>
#include <QTemporaryFile>
#include <QTest>
#include <functional>
#include <optional>

#include "core/failure.h"
#include "gui_test_support.h"
#include "toolkit/after_first_paint.h"
#include "toolkit/canvas.h"
#include "toolkit/clipboard.h"
#include "toolkit/failure_report.h"
#include "toolkit/image_view.h"
#include "toolkit/picture.h"
#include "toolkit/png_chunks.h"
#include "toolkit/program_pixels.h"
#include "toolkit/svg_reading.h"

using kel::gui::Canvas;
using kel::gui::Picture;
using kel::gui::test::Rgb;
using kel::gui::test::RgbAt;

namespace {

// The message of the kel::Failure the action raises; empty when it raises none.
std::optional<QString> FailureOf(const std::function<void()>& action) {
    // Only kel::Failure is caught; any other exception passes on to the test framework.
    try {
        action();
    } catch (const kel::Failure& failure) {
        // The message as what() gives it, turned from a std::string into a QString.
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

// Clipboard formats in their order, each with its bytes.
using Formats = QList<std::pair<QString, QByteArray>>;

// The MIME types under which the clipboard tests put their pictures.
const QString kSvgFormat = QStringLiteral("image/svg+xml");
const QString kPngFormat = QStringLiteral("image/png");

// %1 and %2 each appear twice, and arg fills every occurrence, so the rectangle covers the whole
// declared size and every pixel inside the picture is blue.
QByteArray SvgBytes(int width, int height) {
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
               "<rect width=\"%1\" height=\"%2\" fill=\"#0000ff\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// A paletted picture, so that loading has to change the pixel format: the left half red,
// the right half blue.
QImage PalettedPicture(int width, int height) {
    // Two colours in the table: index 0 is red and index 1 is blue. With width 30, columns 0 to 14
    // are red and 15 to 29 are blue.
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, x < width / 2 ? 0 : 1);
    }
    return image;
}

// Writes the image into a byte array through a buffer in the given format ("PNG" or "BMP" here),
// giving the bytes a clipboard format would carry.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Only the two headers of a 24-bit BMP file: the size it claims is all there is, so
// nothing may try to allocate or read its pixels before refusing it.
QByteArray BmpHeaderOnly(qint32 width, qint32 height) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP stores its numbers little-endian, unlike QDataStream's default.
    out.setByteOrder(QDataStream::LittleEndian);
    // BMP rows are padded to a multiple of 4 bytes: width 1 gives 3 bytes, rounded up to 4, and
    // width 20000 gives 60000, already a multiple.
    const quint32 rowBytes = (static_cast<quint32>(width) * 3 + 3) & ~3u;
    out.writeRawData("BM", 2);
    // The claimed file size (54 bytes of headers plus the pixel rows), then two reserved zero
    // words and the offset 54 where the pixels would start. For 20000 by 20000 the rows claim
    // 1,200,000,000 bytes, which still fits in 32 bits.
    out << quint32(54 + rowBytes * static_cast<quint32>(height)) << quint16(0) << quint16(0)
        << quint32(54);
    // The 40-byte information header: width, height, one plane, 24 bits per pixel, no compression,
    // the pixel byte count, the resolution, and zero for both palette counts. A positive height
    // means the rows run bottom-up.
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0)
        << quint32(rowBytes * static_cast<quint32>(height)) << qint32(2835) << qint32(2835)
        << quint32(0) << quint32(0);
    return bytes;
}

// The bit-at-a-time CRC-32 that ends every PNG chunk, taken over the chunk's type and data.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only on a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The final complement matches the all-ones start.
    return ~crc;
}

// The PNG signature, a header chunk claiming the size and one small, whole data chunk:
// the size it claims is all there is, so nothing may take pixel memory before refusing it.
QByteArray PngHeaderOnly(qint32 width, qint32 height) {
    QByteArray header;
    // QDataStream writes big-endian by default, which is PNG's byte order.
    QDataStream chunk(&header, QIODevice::WriteOnly);
    chunk.writeRawData("IHDR", 4);
    // The 13 bytes of IHDR data after its type: width, height, bit depth 8, colour type 2, and
    // zero for compression, filter and interlace.
    chunk << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // The type followed by 100 zero bytes: a complete chunk, given its length and CRC below.
    const QByteArray data = QByteArray("IDAT") + QByteArray(100, '\0');
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&bytes, QIODevice::Append);
    // The length counts only the data, 13 here. It is not covered by the CRC, which is taken over
    // "IHDR" and those 13 bytes together.
    out << quint32(13);
    out.writeRawData(header.constData(), static_cast<int>(header.size()));
    // The IHDR CRC, then the IDAT data length of 100.
    out << Crc32(header) << quint32(100);
    out.writeRawData(data.constData(), static_cast<int>(data.size()));
    out << Crc32(data);
    return bytes;
}

// The formats go into one QMimeData in list order, which the first-format tests rely on. The
// clipboard takes ownership of it, and each call replaces whatever was there.
void PutOnClipboard(const Formats& formats) {
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : formats) data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

// Each _data slot fills a table for the test of the same name, which QTest then runs once per row.
class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void programPixelsShowThePicture();
    void workBeforeTheFirstInput_data();
    void workBeforeTheFirstInput();
    void canvasReportsWhatItTouched();
    void applicationTitle_data();
    void applicationTitle();
    void failureText_data();
    void failureText();

    void canvasRefusesPictureWithoutBitmap_data();
    void canvasRefusesPictureWithoutBitmap();
    void canvasResetRestoresBlackThinPenAndWhiteBrush();

    void clipboardWithoutPicture_data();
    void clipboardWithoutPicture();
    void svgBecomesVectorPicture();
    void svgWithoutItsModuleFailsNamingWhy();
    void encodedBitmapBecomesPictureOfItsOwnSize_data();
    void encodedBitmapBecomesPictureOfItsOwnSize();
    void firstPictureFormatWins_data();
    void firstPictureFormatWins();
    void oversizedPictureRefusedNamingItsSize_data();
    void oversizedPictureRefusedNamingItsSize();
    void pictureAtSideLimitAccepted();
    void pngChunkLengthsChecked_data();
    void pngChunkLengthsChecked();

    void pressLandsOnThePixelUnderThePointer_data();
    void pressLandsOnThePixelUnderThePointer();
};

// The title is the file name after the last slash, cut at its first dot, with its first character
// kept as it is and the rest lower-cased, so "kELCPH" becomes "kelcph". A dot in a folder name
// does not count, a leading dot leaves an empty title, and the lowering works on non-ASCII letters
// too.
void ToolkitTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("program") << "/usr/bin/KELCPHproj"
                             << "Kelcphproj";
    QTest::newRow("extension") << "/opt/kel/KELCPHPROJ.EXE"
                               << "Kelcphproj";
    QTest::newRow("cut at first dot") << "/opt/kel/KELCPHproj.tar.gz"
                                      << "Kelcphproj";
    QTest::newRow("dot in folder") << "/home/k.user/KELCPH"
                                   << "Kelcph";
    QTest::newRow("lower-case first") << "/build/main_window_test"
                                      << "main_window_test";
    QTest::newRow("first kept as is") << "/x/kELCPH"
                                      << "kelcph";
    QTest::newRow("one character") << "/x/K"
                                   << "K";
    QTest::newRow("relative") << "bin/Kel.x"
                              << "Kel";
    QTest::newRow("leading dot") << "/x/.kel"
                                 << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/x/\u00c4BC\u00d6")
                               << QString::fromUtf8("\u00c4bc\u00f6");
}

void ToolkitTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(kel::gui::ApplicationTitle(path), title);
}

// A full stop is added after a message ending in a letter (ASCII or not), a digit, a slash or a
// colon, and not after a dot, hyphen, comma, exclamation mark, bracket or space; an empty message
// stays empty. The slash and the hyphen sit just after and just before the dot in character code
// order, and fall on different sides of the rule.
void ToolkitTest::failureText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Invalid floating point operation"
                            << "Invalid floating point operation.";
    QTest::newRow("digit") << "Too large: 20000"
                           << "Too large: 20000.";
    QTest::newRow("slash, just after dot") << "a/"
                                           << "a/.";
    QTest::newRow("colon") << "a:"
                           << "a:.";
    QTest::newRow("non-ASCII letter")
        << QString::fromUtf8("\u00fc") << QString::fromUtf8("\u00fc.");
    QTest::newRow("dot") << "Done."
                         << "Done.";
    QTest::newRow("hyphen, just before dot") << "a-"
                                             << "a-";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("bracket") << "(x)"
                             << "(x)";
    QTest::newRow("space") << "a "
                           << "a ";
    QTest::newRow("empty") << ""
                           << "";
}

void ToolkitTest::failureText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(kel::gui::FailureText(message), text);
}

using CanvasOperation = std::function<void(Canvas&)>;
// Lets a std::function taking a Canvas be a column type in the data table.
Q_DECLARE_METATYPE(CanvasOperation)

void ToolkitTest::canvasRefusesPictureWithoutBitmap_data() {
    // Every drawing operation and every pen or brush setter is tried on two pictures without a
    // bitmap: a vector picture read from an SVG on the clipboard, and a default-constructed
    // Picture.
    QTest::addColumn<bool>("vector");
    QTest::addColumn<CanvasOperation>("operation");
    const QList<std::pair<const char*, CanvasOperation>> operations = {
        {"SetPenColour", [](Canvas& c) { c.SetPenColour(Qt::red); }},
        {"SetPenWidth", [](Canvas& c) { c.SetPenWidth(3); }},
        {"SetBrushColour", [](Canvas& c) { c.SetBrushColour(Qt::red); }},
        {"MoveTo", [](Canvas& c) { c.MoveTo(1, 1); }},
        {"LineTo", [](Canvas& c) { c.LineTo(5, 5); }},
        {"Ellipse", [](Canvas& c) { c.Ellipse(0, 0, 10, 10); }},
    };
    for (const auto& [name, operation] : operations) {
        QTest::addRow("vector %s", name) << true << operation;
        QTest::addRow("empty %s", name) << false << operation;
    }
}

void ToolkitTest::canvasRefusesPictureWithoutBitmap() {
    QFETCH(bool, vector);
    QFETCH(CanvasOperation, operation);
    Picture picture;
    // The vector row first checks that the picture is not a bitmap, so the failure that follows
    // comes from that and not from something else.
    if (vector) {
        PutOnClipboard({{kSvgFormat, SvgBytes(40, 30)}});
        picture = kel::gui::PictureFromClipboard();
        QVERIFY(!picture.IsBitmap());
    }
    int changes = 0;
    // Counts each change the canvas reports; a refused operation must report none.
    Canvas canvas(picture, [&](QRect) { ++changes; });
    QCOMPARE(FailureOf([&] { operation(canvas); }),
             QString::fromLatin1(kel::gui::kNotABitmapMessage));
    QCOMPARE(changes, 0);
}

// After Reset the canvas must draw as a fresh one does, whatever pen it had before.
void ToolkitTest::canvasResetRestoresBlackThinPenAndWhiteBrush() {
    // Everything set before Reset must be undone. Afterwards the ellipse has a white inside and a
    // black edge one pixel thick, and the current point is the origin, not (50, 30).
    QImage grey(60, 40, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    Picture picture = Picture::FromBitmap(grey);
    int changes = 0;
    Canvas canvas(picture, [&](QRect) { ++changes; });
    canvas.SetPenColour(Qt::red);
    canvas.SetPenWidth(5);
    canvas.SetBrushColour(Qt::green);
    canvas.MoveTo(50, 30);
    // Pen colour, pen width, brush colour and current point are all changed first, so that each of
    // them has something to be restored.
    canvas.Reset();

    canvas.Ellipse(10, 10, 30, 30);
    const QImage& drawn = picture.Bitmap();
    // The point (20, 20), inside the ellipse, shows the white brush.
    QCOMPARE(RgbAt(drawn, {20, 20}), Rgb(255, 255, 255));
    // Scanning left from (20, 20) across the white inside finds the edge; the x > 0 bound keeps
    // the scan inside the picture.
    int x = 20;
    while (x > 0 && RgbAt(drawn, {x, 20}) == Rgb(255, 255, 255)) --x;
    QCOMPARE(RgbAt(drawn, {x, 20}), Rgb(0, 0, 0));
    // Grey just outside the first black pixel means the pen is one pixel wide, not the 5 set
    // before Reset.
    QCOMPARE(RgbAt(drawn, {x - 1, 20}), Rgb(128, 128, 128));

    // The current point is back at the origin: the line starts there.
    canvas.LineTo(0, 39);
    // Black at the origin and along x = 0, with grey at x = 1, shows a thin line starting at (0,
    // 0), not at (50, 30).
    QCOMPARE(RgbAt(drawn, {0, 0}), Rgb(0, 0, 0));
    QCOMPARE(RgbAt(drawn, {0, 20}), Rgb(0, 0, 0));
    QCOMPARE(RgbAt(drawn, {1, 20}), Rgb(128, 128, 128));
    // One report each for the ellipse and the line; the setters, MoveTo and Reset report nothing.
    QCOMPARE(changes, 2);
}

// A drawing reports a rectangle holding every pixel it changed, so that repainting only
// that rectangle shows all of it; and not much more, so that little else is repainted.
void ToolkitTest::canvasReportsWhatItTouched() {
    // Each drawing is tried at pen widths 1, 2, 3, 5 and 8 on a grey background, against which the
    // yellow lines and green fill stand out.
    QImage grey(200, 160, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    Picture picture = Picture::FromBitmap(grey);
    QRect reported;
    Canvas canvas(picture, [&](QRect touched) { reported = touched; });
    canvas.SetPenColour(Qt::yellow);
    canvas.SetBrushColour(Qt::green);
    const std::function<void()> drawings[] = {
        [&] { canvas.LineTo(150, 120); },         [&] { canvas.LineTo(20, 130); },
        [&] { canvas.LineTo(20, 10); },           [&] { canvas.LineTo(190, 10); },
        [&] { canvas.Ellipse(100, 50, 90, 60); }, [&] { canvas.Ellipse(30, 70, 41, 81); },
    };
    // MoveTo(40, 40) comes before every width, so the four lines always run from 40,40 to 150,120,
    // then to 20,130, 20,10 and 190,10, before the ellipses.
    for (const int width : {1, 2, 3, 5, 8}) {
        canvas.SetPenWidth(width);
        canvas.MoveTo(40, 40);
        for (const auto& draw : drawings) {
            // A deep copy, so the drawing cannot change the reference it is compared with.
            const QImage before = picture.Bitmap().copy();
            draw();
            QRect changed;
            for (int y = 0; y < before.height(); ++y) {
                for (int x = 0; x < before.width(); ++x) {
                    // The changed box is the union of one-pixel rectangles around every pixel that
                    // differs; a null QRect adds nothing to a union, so the first difference
                    // starts the box.
                    if (before.pixel(x, y) != picture.Bitmap().pixel(x, y)) {
                        changed |= QRect(x, y, 1, 1);
                    }
                }
            }
            QVERIFY2(reported.contains(changed), qPrintable(QStringLiteral("width %1").arg(width)));
            // The report may be at most the pen width plus 4 pixels larger than the changed box in
            // each direction: 12 pixels for pen width 8.
            QVERIFY(reported.width() <= changed.width() + width + 4);
            QVERIFY(reported.height() <= changed.height() + width + 4);
            // Back to plain grey, so the next drawing's changed pixels are only its own.
            picture.Bitmap().fill(qRgb(128, 128, 128));
        }
    }
}

// A chunk's stated length must fit in what follows its header, CRC included, or libpng
// would take memory for it first; a whole picture and data that is no PNG pass untouched.
void ToolkitTest::pngChunkLengthsChecked_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    // 33 bytes: the 8-byte signature plus the IHDR chunk's 4-byte length, 4-byte type, 13 data
    // bytes and 4-byte CRC.
    const QByteArray png = Encoded(PalettedPicture(30, 20), "PNG");
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray header = png.left(33);  // the signature and the whole IHDR chunk
    // The chunk head is 8 bytes (the length in big-endian, then the type), followed by tailBytes
    // of filler. A length of 0x10 needs 0x10 data bytes plus 4 CRC bytes, 20 in all, so 20 fit and
    // 19 do not; a length of 0 still needs the 4 CRC bytes.
    const auto withChunk = [&](const char* head, qsizetype tailBytes) {
        return header + QByteArray(head, 8) + QByteArray(tailBytes, 'x');
    };
    QTest::newRow("whole png") << png << true;
    QTest::newRow("not a png") << QByteArray("BM0123456789abcdef") << true;
    QTest::newRow("signature only") << signature << true;
    // Three bytes after IHDR are fewer than a chunk head, and such a tail counts as fitting.
    QTest::newRow("short header") << header + QByteArray("\0\0\0", 3) << true;
    QTest::newRow("empty chunk with crc") << withChunk("\0\0\0\0tEXt", 4) << true;
    QTest::newRow("data and crc exactly there") << withChunk("\0\0\0\x10tEXt", 0x10 + 4) << true;
    QTest::newRow("data one byte short") << withChunk("\0\0\0\x10tEXt", 0x10 + 3) << false;
    QTest::newRow("huge length, crc cut off") << withChunk("\x64\x65\x76\x61tEXt", 3) << false;
    QTest::newRow("empty chunk, crc cut off") << withChunk("\0\0\0\0tEXt", 0) << false;
    QTest::newRow("huge length, data cut off") << withChunk("\x7f\xff\xff\xfftEXt", 100) << false;
}

void ToolkitTest::pngChunkLengthsChecked() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    QCOMPARE(kel::gui::PngChunksFitTheData(bytes), fits);
}

// Each row must end in the one invalid-format failure, whether the clipboard holds no picture
// format at all or holds one whose bytes cannot be read.
void ToolkitTest::clipboardWithoutPicture_data() {
    QTest::addColumn<Formats>("formats");
    QTest::newRow("text") << Formats{{QStringLiteral("text/plain"), "some text"}};
    QTest::newRow("nothing") << Formats{};
    // A PNG signature and the start of a header chunk, then garbage.
    static const char malformedPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDRgarbage";
    QTest::newRow("malformed png")
        << Formats{{kPngFormat, QByteArray(malformedPng, sizeof malformedPng - 1)}};
    // The signature, the whole 33-byte IHDR chunk and 7 bytes of the next chunk.
    QTest::newRow("truncated png")
        << Formats{{kPngFormat, Encoded(PalettedPicture(30, 20), "PNG").left(40)}};
    QTest::newRow("malformed svg") << Formats{{kSvgFormat, "<svg this is not"}};
    // Qt's own bitmap reader refuses such a header outright, before any pixel memory.
    QTest::newRow("bmp beyond the reader's limit")
        << Formats{{QStringLiteral("image/bmp"), BmpHeaderOnly(20000, 20000)}};
    // Two formats, neither of them a picture, show that having several formats does not change the
    // outcome.
    QTest::newRow("text and html")
        << Formats{{QStringLiteral("text/plain"), "a"}, {QStringLiteral("text/html"), "<b>a</b>"}};
}

// The expected message comes as an optional; no failure at all would give nullopt and fail the
// comparison.
void ToolkitTest::clipboardWithoutPicture() {
    QFETCH(Formats, formats);
    PutOnClipboard(formats);
    QCOMPARE(FailureOf([] { kel::gui::PictureFromClipboard(); }),
             QString::fromLatin1(kel::gui::kInvalidClipboardFormatMessage));
}

// Read by the SVG module, painted at its own size from the top-left corner.
void ToolkitTest::svgBecomesVectorPicture() {
    PutOnClipboard({{kSvgFormat, SvgBytes(120, 80)}});
    const Picture picture = kel::gui::PictureFromClipboard();
    QVERIFY(!picture.IsBitmap());
    QVERIFY(!picture.IsEmpty());
    QCOMPARE(picture.Size(), QSize(120, 80));
    // Larger than the picture on both sides, so white pixels just beyond 120 by 80 show where the
    // painting stopped.
    QImage painted(150, 100, QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    picture.PaintAt(painter);
    painter.end();
    // The two corner pixels inside are blue, while (120, 40) to the right and (60, 80) below stay
    // white.
    QCOMPARE(RgbAt(painted, {0, 0}), Rgb(0, 0, 255));
    QCOMPARE(RgbAt(painted, {119, 79}), Rgb(0, 0, 255));
    QCOMPARE(RgbAt(painted, {120, 40}), Rgb(255, 255, 255));
    QCOMPARE(RgbAt(painted, {60, 80}), Rgb(255, 255, 255));
}

// Without its module an SVG picture is not mistaken for no picture: the failure says why,
// unless a later format holds a picture.
void ToolkitTest::svgWithoutItsModuleFailsNamingWhy() {
    // A file that exists but holds text rather than a shared library; it is closed so its content
    // is on disk, and it is removed when the object goes.
    QTemporaryFile notALibrary;
    QVERIFY(notALibrary.open());
    notALibrary.write("not a shared library");
    notALibrary.close();
    PutOnClipboard({{kSvgFormat, SvgBytes(120, 80)}});
    const QString prefix = QStringLiteral("The SVG picture on the clipboard cannot be read: ");

    // A path where no file exists gives the exact "not installed" reason.
    kel::gui::UseSvgModuleAt(QStringLiteral("/nonexistent/kel-svg.so"));
    const std::optional<QString> missing = FailureOf([] { kel::gui::PictureFromClipboard(); });
    // An existing file that does not load gives the prefix followed by some reason, which is
    // checked below only for being non-empty.
    kel::gui::UseSvgModuleAt(notALibrary.fileName());
    const std::optional<QString> broken = FailureOf([] { kel::gui::PictureFromClipboard(); });
    // With the SVG module still broken, a readable PNG after the SVG is taken instead of failing.
    PutOnClipboard({{kSvgFormat, SvgBytes(120, 80)},
                    {kPngFormat, Encoded(PalettedPicture(30, 20), "PNG")}});
    const Picture later = kel::gui::PictureFromClipboard();
    // Restored before the comparisons, because a failed QCOMPARE returns from the test at once and
    // would leave later tests with the broken module.
    kel::gui::test::UseSvgModuleAsBuilt();

    QCOMPARE(missing, prefix + QStringLiteral("the SVG module is not installed"));
    QVERIFY2(broken && broken->startsWith(prefix) && broken->size() > prefix.size(),
             qPrintable(broken.value_or(QStringLiteral("no failure"))));
    QVERIFY(later.IsBitmap());
    QCOMPARE(later.Size(), QSize(30, 20));
    // With the module back, the same clipboard gives the SVG again, at 120 by 80, as the first
    // readable format.
    QCOMPARE(kel::gui::PictureFromClipboard().Size(), QSize(120, 80));
}

// A 300 by 200 paletted picture, as PNG and as BMP, must load as an RGB32 bitmap of that size, red
// at the top-left corner and blue at the bottom-right.
void ToolkitTest::encodedBitmapBecomesPictureOfItsOwnSize_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("png") << kPngFormat << Encoded(PalettedPicture(300, 200), "PNG");
    QTest::newRow("bmp") << QStringLiteral("image/bmp")
                         << Encoded(PalettedPicture(300, 200), "BMP");
}

void ToolkitTest::encodedBitmapBecomesPictureOfItsOwnSize() {
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    PutOnClipboard({{format, bytes}});
    Picture picture = kel::gui::PictureFromClipboard();
    QVERIFY(picture.IsBitmap());
    QCOMPARE(picture.Size(), QSize(300, 200));
    QCOMPARE(picture.Bitmap().format(), QImage::Format_RGB32);
    QCOMPARE(RgbAt(picture.Bitmap(), {0, 0}), Rgb(255, 0, 0));
    QCOMPARE(RgbAt(picture.Bitmap(), {299, 199}), Rgb(0, 0, 255));
}

// The first format holding a picture decides, in clipboard order; text before it is passed over.
void ToolkitTest::firstPictureFormatWins_data() {
    QTest::addColumn<Formats>("formats");
    QTest::addColumn<bool>("bitmap");
    const QByteArray png = Encoded(PalettedPicture(30, 20), "PNG");
    const QByteArray svg = SvgBytes(30, 20);
    QTest::newRow("svg then png") << Formats{{kSvgFormat, svg}, {kPngFormat, png}} << false;
    QTest::newRow("png then svg") << Formats{{kPngFormat, png}, {kSvgFormat, svg}} << true;
    QTest::newRow("text then svg")
        << Formats{{QStringLiteral("text/plain"), "x"}, {kSvgFormat, svg}} << false;
}

void ToolkitTest::firstPictureFormatWins() {
    QFETCH(Formats, formats);
    QFETCH(bool, bitmap);
    PutOnClipboard(formats);
    const Picture picture = kel::gui::PictureFromClipboard();
    QCOMPARE(picture.IsBitmap(), bitmap);
    QCOMPARE(picture.Size(), QSize(30, 20));
}

// Each picture is refused with a failure naming its size. 20000 by 1 and 1 by 16385 exceed the
// side limit, which is one below 16385, as pictureAtSideLimitAccepted shows. 8193 by 4096 has both
// sides within that limit, and its row names its 33,558,528 pixels as the cause. The PNG rows
// check the same for that format.
void ToolkitTest::oversizedPictureRefusedNamingItsSize_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    const QString bmp = QStringLiteral("image/bmp");
    QTest::newRow("bmp wide") << bmp << BmpHeaderOnly(20000, 1) << QSize(20000, 1);
    QTest::newRow("bmp tall") << bmp << BmpHeaderOnly(1, 16385) << QSize(1, 16385);
    QTest::newRow("bmp too many pixels") << bmp << BmpHeaderOnly(8193, 4096) << QSize(8193, 4096);
    QTest::newRow("png 20000 x 20000")
        << kPngFormat << PngHeaderOnly(20000, 20000) << QSize(20000, 20000);
    QTest::newRow("png tall") << kPngFormat << PngHeaderOnly(1, 16385) << QSize(1, 16385);
}

void ToolkitTest::oversizedPictureRefusedNamingItsSize() {
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    PutOnClipboard({{format, bytes}});
    const std::optional<QString> failure = FailureOf([] { kel::gui::PictureFromClipboard(); });
    QVERIFY2(failure.has_value(), "an oversized picture was accepted");
    // Only that both numbers appear in the message is checked, not its wording.
    QVERIFY2(failure->contains(QString::number(size.width())) &&
                 failure->contains(QString::number(size.height())),
             qPrintable(*failure));
}

// A picture handed over as an image object is bounded by the same limits: one side at the
// limit passes, one pixel more does not.
void ToolkitTest::pictureAtSideLimitAccepted() {
    // The picture comes as an image rather than encoded bytes; the limit side by 1 passes, and its
    // size is kept.
    QImage atLimit(kel::gui::kMaxClipboardPictureSide, 1, QImage::Format_RGB32);
    atLimit.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(atLimit);
    const Picture picture = kel::gui::PictureFromClipboard();
    QCOMPARE(picture.Size(), atLimit.size());

    QImage beyond(kel::gui::kMaxClipboardPictureSide + 1, 1, QImage::Format_RGB32);
    beyond.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(beyond);
    const std::optional<QString> failure = FailureOf([] { kel::gui::PictureFromClipboard(); });
    QVERIFY(failure.has_value());
    // One past the limit is refused, and the failure names that side, 16385.
    QVERIFY2(failure->contains(QStringLiteral("16385")), qPrintable(*failure));
}

// The work runs before the first press reaches its button, once. When it had to stop for
// the user (a failure box took the press's release), the press itself is dropped too, or
// the button would stay held down.
void ToolkitTest::workBeforeTheFirstInput_data() {
    QTest::addColumn<bool>("workSucceeds");
    QTest::newRow("work done") << true;
    QTest::newRow("work stopped for the user") << false;
}

void ToolkitTest::workBeforeTheFirstInput() {
    QFETCH(bool, workSucceeds);
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    int runs = 0;
    bool buttonSawPress = false;
    connect(button, &QPushButton::pressed, this, [&] { buttonSawPress = true; });
    // The work counts its runs and returns the row's result: true for work done, false for work
    // stopped for the user.
    auto* work = new kel::gui::AfterFirstPaint(
        window,
        [&] {
            ++runs;
            return workSucceeds;
        },
        60 * 60 * 1000);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the button without showing the window; the work runs during its delivery,
    // before the button reacts.
    QCoreApplication::sendEvent(button, &press);
    QCOMPARE(runs, 1);
    QVERIFY(work->HasStarted());
    // On success the press goes on to the button, which ends up down. When the work stopped for
    // the user, the press is dropped: there is no pressed signal and the button stays up.
    QCOMPARE(buttonSawPress, workSucceeds);
    QCOMPARE(button->isDown(), workSucceeds);

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    QVERIFY(!button->isDown());
    // The work has already run once, and RunNow does not run it again.
    work->RunNow();
    QCOMPARE(runs, 1);
}

// The map's raw pixels show the same picture as its BMP file, in place where they can and
// copied where they cannot; drawing on the picture leaves the program's pixels alone.
void ToolkitTest::programPixelsShowThePicture() {
    // The reference: the BMP file's pixels in the same format as the raw bytes.
    const QImage bmp =
        QImage(QStringLiteral(":/map_picture.bmp")).convertToFormat(QImage::Format_RGB32);
    const QResource resource(QStringLiteral(":/map_picture.rgb32"));
    const QByteArrayView pixels(resource.data(), resource.size());
    // 915 by 730 pixels of 4 bytes make 2,671,800 bytes, the byte count the raw resource holds.
    const QSize size(915, 730);

    QImage inPlace = kel::gui::PictureInProgramBytes(pixels, size);
    QCOMPARE(inPlace.format(), QImage::Format_RGB32);
    QVERIFY(inPlace == bmp);
    // The same address as the resource: the picture uses the program's bytes in place, without a
    // copy.
    QCOMPARE(inPlace.constBits(), reinterpret_cast<const uchar*>(resource.data()));

    // Painting makes the image take its own copy, so the address changes and the program's bytes
    // stay as they were, which the rebuilt picture below confirms.
    QPainter(&inPlace).fillRect(QRect(0, 0, 50, 50), Qt::red);
    QVERIFY(inPlace.constBits() != reinterpret_cast<const uchar*>(resource.data()));
    // Drops the painted image before the bytes are read again.
    inPlace = QImage();
    QVERIFY(kel::gui::PictureInProgramBytes(pixels, size) == bmp);

    // Bytes one past a word boundary cannot be an image's memory.
    QByteArray shifted(pixels.size() + 1, '\0');
    // The same pixels start one byte into a fresh array, which puts them off a word boundary; the
    // result must still equal the BMP, by way of a copy.
    std::copy(pixels.begin(), pixels.end(), shifted.begin() + 1);
    const QImage copied = kel::gui::PictureInProgramBytes(QByteArrayView(shifted).sliced(1), size);
    QVERIFY(copied == bmp);

    // A size one row short, one column too wide, with zero width, or null does not match the byte
    // count, and each gives a null image.
    for (const QSize wrong : {QSize(915, 729), QSize(916, 730), QSize(0, 730), QSize()}) {
        QVERIFY(kel::gui::PictureInProgramBytes(pixels, wrong).isNull());
    }
}

KEL_GUI_TEST_MAIN(ToolkitTest)
// On a screen scaled by 2 or 1.5 presses arrive between whole logical pixels.
void ToolkitTest::pressLandsOnThePixelUnderThePointer_data() {
    // A fractional position goes to the pixel that contains it, rounding down: 159.5 lands on 159,
    // 0.667 on 0 and 470.667 on 470.
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("whole") << QPointF(160, 690) << QPoint(160, 690);
    QTest::newRow("half, scale 2") << QPointF(159.5, 689.5) << QPoint(159, 689);
    QTest::newRow("two thirds, scale 1.5") << QPointF(0.667, 470.667) << QPoint(0, 470);
    QTest::newRow("a third, scale 1.5") << QPointF(5.333, 0.333) << QPoint(5, 0);
}

void ToolkitTest::pressLandsOnThePixelUnderThePointer() {
    QFETCH(QPointF, position);
    QFETCH(QPoint, pixel);
    // Never shown; 904 by 722 is large enough to contain every position in the table.
    kel::gui::ImageView view;
    view.resize(904, 722);
    QList<QPoint> presses;
    connect(&view, &kel::gui::ImageView::Pressed, [&](QPoint at) { presses << at; });
    // A press and then a double-click are sent, and each must emit Pressed once at the same pixel,
    // so the second press of a quick double click is not lost.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent press(type, position, view.mapToGlobal(position), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }
    // Two reports, one per event, both at the expected pixel.
    QCOMPARE(presses, QList<QPoint>({pixel, pixel}));
}

#include "toolkit_test.moc"
