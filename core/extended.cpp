/*
 * Raises a calculation Failure with the given message, kept out of line.
 */
#include "extended.h"

namespace kel::detail {

void RaiseFailure(const char* message) { throw Failure(message); }

}  // namespace kel::detail
