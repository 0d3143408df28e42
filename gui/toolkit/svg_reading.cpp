#include "svg_reading.h"

#include "core/failure.h"
#include "program_module.h"
#include "svg_module_entry.h"

namespace kel::gui {
namespace {

ProgramModule& Module() {
    static ProgramModule module(kSvgModuleName, kSvgEntryName);
    return module;
}

}  // namespace

std::shared_ptr<const VectorPicture> ReadSvg(const QByteArray& bytes) {
    QString problem;
    const auto read = reinterpret_cast<SvgEntry>(Module().Entry(problem));
    if (read == nullptr) {
        if (problem.isEmpty()) problem = QStringLiteral("the SVG module is not installed");
        throw Failure("The SVG picture on the clipboard cannot be read: " + problem.toStdString());
    }
    return std::shared_ptr<const VectorPicture>(read(bytes.constData(), bytes.size()));
}

void UseSvgModuleAt(const QString& path) { Module().UseFileAt(path); }

}  // namespace kel::gui
