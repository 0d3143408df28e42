#include "frontend/failure_text.h"

namespace kel {

std::string FailureText(std::string_view message) {
    std::string text(message);
    // Any byte of a character beyond ASCII lies above "." as well.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace kel
