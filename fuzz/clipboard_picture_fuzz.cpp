// The program's own loading of clipboard pictures on arbitrary bytes offered as PNG,
// BMP, JPEG or SVG (the first byte picks): a picture within the size guards, an empty
// answer, or the failure that names a picture too large; nothing else.
#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/failure.h"
#include "toolkit/clipboard.h"
#include "toolkit/svg_reading.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's complaints about broken pictures would bury libFuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication application(*argc, *argv);
    kel::gui::UseSvgModuleAt(QStringLiteral(KEL_SVG_MODULE));
    // Without the module every SVG input would end in the same caught failure, unseen.
    if (!kel::gui::ReadSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)")) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const kFormats[] = {"image/png", "image/bmp", "image/jpeg", "image/svg+xml"};
    const QString format = QString::fromLatin1(kFormats[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    try {
        const std::optional<kel::gui::Picture> picture = kel::gui::PictureFromBytes(format, bytes);
        if (picture && picture->IsBitmap()) {
            const QSize size = picture->Size();
            if (size.width() > kel::gui::kMaxClipboardPictureSide ||
                size.height() > kel::gui::kMaxClipboardPictureSide) {
                std::abort();
            }
        }
    } catch (const kel::Failure&) {
    }
    return 0;
}
