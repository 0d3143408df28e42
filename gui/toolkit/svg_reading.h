// SVG pictures, read by the SVG module: Qt SVG is needed only when an SVG picture is
// pasted, so the module is loaded then and not at every start.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "vector_picture.h"

namespace kel::gui {

// The picture the bytes describe; null when they are not an SVG picture. Fails with
// ModuleUnavailable, naming the reason, when the SVG module cannot be loaded.
std::shared_ptr<const VectorPicture> ReadSvg(const QByteArray& bytes);

// Loads the SVG module from this file instead of the program's own folders: for running
// the windows from a build folder outside the program.
void UseSvgModuleAt(const QString& path);

}  // namespace kel::gui
