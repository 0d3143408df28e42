#include "clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <chrono>
#include <memory>
#include <optional>

#include "core/failure.h"
#include "png_chunks.h"
#include "program_module.h"
#include "svg_reading.h"
#include "x11_selection.h"

namespace kel::gui {
namespace {

constexpr qsizetype kMaxSvgBytes = 16 * 1024 * 1024;
// Encoded bitmaps larger than this are not taken from another program at all.
constexpr qsizetype kMaxEncodedBytes = 256 * 1024 * 1024;
// The whole read of another program's clipboard, however many formats it takes.
constexpr std::chrono::milliseconds kForeignClipboardBudget{1500};
const QString kQtImageFormat = QStringLiteral("application/x-qt-image");
const QString kSvgFormat = QStringLiteral("image/svg+xml");

void CheckSize(QSize size) {
    if (size.width() > kMaxClipboardPictureSide || size.height() > kMaxClipboardPictureSide ||
        qint64{size.width()} * size.height() > kMaxClipboardPicturePixels) {
        throw Failure(QStringLiteral("The picture on the clipboard is too large: %1 x %2 pixels")
                          .arg(size.width())
                          .arg(size.height())
                          .toStdString());
    }
}

bool IsBitmapFormat(const QString& format) {
    return format != kSvgFormat && QImageReader::supportedMimeTypes().contains(format.toLatin1());
}

// Decodes encoded bitmap bytes, reading the header first so that a huge picture is refused
// before any pixel memory is taken.
std::optional<Picture> DecodeBitmap(const QByteArray& bytes) {
    if (!PngChunksFitTheData(bytes)) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    CheckSize(size);
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return Picture::FromBitmap(image);
}

std::optional<Picture> DecodeSvg(const QByteArray& bytes) {
    if (bytes.size() > kMaxSvgBytes) return std::nullopt;
    std::shared_ptr<const VectorPicture> vector = ReadSvg(bytes);
    if (!vector) return std::nullopt;
    return Picture::FromVector(std::move(vector));
}

std::optional<Picture> QtImage(const QMimeData& data) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull()) return std::nullopt;
    CheckSize(image.size());
    return Picture::FromBitmap(image);
}

bool IsPictureFormat(const QString& format) {
    return format == kSvgFormat || format == kQtImageFormat || IsBitmapFormat(format);
}

// The formats are tried in the clipboard's order. One that needs a module that cannot be
// loaded is passed over for the formats after it; that failure is reported only when none
// of them holds a picture either.
class FormatSearch {
public:
    template <typename Read>
    std::optional<Picture> Try(const Read& read) {
        try {
            return read();
        } catch (const ModuleUnavailable& failure) {
            if (!unavailable_) unavailable_ = failure;
            return std::nullopt;
        }
    }
    [[noreturn]] void NothingFound() const {
        if (unavailable_) throw *unavailable_;
        throw Failure(kInvalidClipboardFormatMessage);
    }

private:
    std::optional<ModuleUnavailable> unavailable_;
};

// Another program's clipboard on X11, read with one deadline for everything: an owner
// that does not answer makes the clipboard one that cannot be opened.
Picture PictureFromForeignClipboard(X11SelectionReader& reader) {
    const X11SelectionReader::Targets targets = reader.ReadTargets();
    if (targets.outcome == X11SelectionReader::Outcome::NoAnswer) {
        throw Failure(kCannotOpenClipboardMessage);
    }
    FormatSearch search;
    for (const QString& format : targets.names) {
        if (!IsPictureFormat(format)) continue;
        const qsizetype limit = format == kSvgFormat ? kMaxSvgBytes : kMaxEncodedBytes;
        const X11SelectionReader::Data data = reader.Read(format, limit);
        if (data.outcome == X11SelectionReader::Outcome::NoAnswer) {
            throw Failure(kCannotOpenClipboardMessage);
        }
        if (data.outcome != X11SelectionReader::Outcome::Answered) continue;
        if (std::optional<Picture> picture =
                search.Try([&] { return PictureFromBytes(format, data.bytes); })) {
            return *picture;
        }
    }
    search.NothingFound();
}

// Qt answers from memory when this program owns the clipboard; on X11 another owner is
// read directly, so that a hung owner cannot hold the window.
std::unique_ptr<X11SelectionReader> ForeignX11Clipboard() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
    if (QGuiApplication::clipboard()->ownsClipboard()) return nullptr;
    return X11SelectionReader::Open(std::chrono::steady_clock::now() + kForeignClipboardBudget);
}

std::optional<Picture> PictureInFormat(const QMimeData& data, const QString& format) {
    if (format == kQtImageFormat) return QtImage(data);
    if (!IsPictureFormat(format)) return std::nullopt;
    return PictureFromBytes(format, data.data(format));
}

}  // namespace

void PutBitmapOnClipboard(const QImage& bitmap) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(bitmap);
    const QMimeData* held = clipboard->mimeData();
    if (held == nullptr || !held->hasImage()) throw Failure(kCannotOpenClipboardMessage);
}

std::optional<Picture> PictureFromBytes(const QString& format, const QByteArray& bytes) {
    if (format == kSvgFormat) return DecodeSvg(bytes);
    // Another Qt program offers its image as bytes in a format QImageReader recognises.
    if (format == kQtImageFormat || IsBitmapFormat(format)) return DecodeBitmap(bytes);
    return std::nullopt;
}

Picture PictureFromClipboard() {
    if (const std::unique_ptr<X11SelectionReader> reader = ForeignX11Clipboard()) {
        return PictureFromForeignClipboard(*reader);
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) throw Failure(kCannotOpenClipboardMessage);
    FormatSearch search;
    for (const QString& format : data->formats()) {
        if (std::optional<Picture> picture =
                search.Try([&] { return PictureInFormat(*data, format); })) {
            return *picture;
        }
    }
    search.NothingFound();
}

}  // namespace kel::gui
