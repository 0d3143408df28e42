/*
 * Names each output field "Edit1" to "Edit8", following the enum's order from KelTime to
 * RailLength.
 */
#include "text_sink.h"

namespace kel {

std::string_view FieldName(OutputField field) {
    switch (field) {
        case OutputField::Edit1: return "Edit1";
        case OutputField::Edit2: return "Edit2";
        case OutputField::Edit3: return "Edit3";
        case OutputField::Edit4: return "Edit4";
        case OutputField::Edit5: return "Edit5";
        case OutputField::Edit6: return "Edit6";
        case OutputField::Edit7: return "Edit7";
        case OutputField::Edit8: return "Edit8";
    }
    // Reached only for a value outside the eight enumerators, which gets an empty name.
    return {};
}

}  // namespace kel
