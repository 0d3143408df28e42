#include "frontend/window_fields.h"

namespace kel {

const WindowField& WindowFieldOf(OutputField text) {
    for (const WindowField& field : kWindowFields) {
        if (field.text == text) return field;
    }
    // Every OutputField has its row; the table test holds the table to that.
    return kWindowFields.front();
}

}  // namespace kel
