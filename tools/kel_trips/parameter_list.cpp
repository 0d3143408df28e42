/*
 * Formats each entry of Parameters, in table order, as one help line.
 */
#include "kel_trips/parameter_list.h"

#include "core/assumptions.h"

namespace kel::trips {
namespace {

constexpr std::size_t kNameWidth = 22;

std::string Describe(const ParameterInfo& info) {
    std::string line = "  " + std::string(info.name);
    // Pads the name to 22 columns so the ranges line up. For example, "RailSpeed" (9 characters)
    // gets 13 spaces.
    line.append(kNameWidth - info.name.size(), ' ');
    line += std::to_string(info.minimum) + " to " + std::to_string(info.maximum) + " " +
            std::string(info.unit) + ", default " + std::to_string(info.defaultValue) + "\n";
    return line;
}

}  // namespace

std::string DescribeParameters() {
    std::string text;
    for (const ParameterInfo& info : Parameters) text += Describe(info);
    return text;
}

}  // namespace kel::trips
