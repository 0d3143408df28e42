// A tiny fixed-seed generator for the picture's irregular outlines and tree dots. The
// picture must come out the same on every build, which rules out time seeds and the
// library generators whose sequences differ between implementations.
#pragma once

#include <cstdint>

namespace kel::map_picture {

class Xorshift32 {
public:
    explicit Xorshift32(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // Uniform in [low, high).
    double Uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(Next()) / 4294967296.0);
    }

private:
    std::uint32_t state_;
};

}  // namespace kel::map_picture
