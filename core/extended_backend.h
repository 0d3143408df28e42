// Chooses the arithmetic behind Extended: the x87 unit where long double is its 80-bit
// type, the software type everywhere else or when the build asks for it
// (KEL_SOFT_EXTENDED). Both give bit-identical results.
#pragma once

#include "x87_arithmetic.h"

#if defined(KEL_SOFT_EXTENDED) || !defined(KEL_HAVE_X87_ARITHMETIC)
#include "soft_arithmetic.h"
namespace kel {
namespace arithmetic = soft;
inline constexpr const char* kExtendedBackendName = "software";
}  // namespace kel
#else
namespace kel {
namespace arithmetic = x87;
inline constexpr const char* kExtendedBackendName = "x87";
}  // namespace kel
#endif
