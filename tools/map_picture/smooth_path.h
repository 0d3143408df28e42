// Curves through hand-placed points, so the map's coasts, rivers and roads read as drawn
// by a cartographer rather than as polygons.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <vector>

#include "xorshift.h"

namespace kel::map_picture {

QPainterPath SmoothOpenPath(const std::vector<QPointF>& points);
QPainterPath SmoothClosedPath(const std::vector<QPointF>& points);

// Splits every stretch into `pieces` and nudges the new inner points sideways by up to
// `amplitude` pixels; the given points themselves stay put.
std::vector<QPointF> Roughen(const std::vector<QPointF>& points, int pieces, double amplitude,
                             Xorshift32& random);

// An irregular closed outline round an ellipse, for woods, towns and lakes.
QPainterPath Blob(QPointF centre, double radiusX, double radiusY, double roughness,
                  std::uint32_t seed);

}  // namespace kel::map_picture
