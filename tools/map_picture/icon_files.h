// The application icon as files for an icon theme: a scalable SVG and PNGs at the
// sizes desktops ask for, all drawn from the emblem rather than scaled from one bitmap.
#pragma once

#include <QString>

namespace kel::map_picture {

// Writes DIRECTORY/hicolor/scalable/apps/NAME.svg and DIRECTORY/hicolor/NxN/apps/NAME.png,
// and the same pictures as raw pixels for the program's window icon in
// DIRECTORY/raw/N.argb32; returns what went wrong, or an empty text.
QString WriteIconFiles(const QString& directory, const QString& name);

// The icons a web app manifest names: DIRECTORY/icon-N.png at the sizes browsers install
// apps with, and DIRECTORY/icon.svg.
QString WriteWebIconFiles(const QString& directory);

}  // namespace kel::map_picture
