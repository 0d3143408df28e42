/*
 * Keeps one SVG module, created on first use, and wraps its entry's raw result in a shared
 * pointer. That pointer is empty when the bytes are not SVG.
 */
#include "svg_reading.h"

#include "program_module.h"
#include "svg_module_entry.h"

namespace kel::gui {
namespace {

ProgramModule& Module() {
    static ProgramModule module(
        kSvgModuleName, kSvgEntryName,
        "The SVG picture on the clipboard cannot be read: ", "the SVG module is not installed");
    return module;
}

}  // namespace

std::shared_ptr<const VectorPicture> ReadSvg(const QByteArray& bytes) {
    const auto read = reinterpret_cast<SvgEntry>(Module().Entry());
    return std::shared_ptr<const VectorPicture>(read(bytes.constData(), bytes.size()));
}

void UseSvgModuleAt(const QString& path) { Module().UseFileAt(path); }

}  // namespace kel::gui
