// The floor the batch calculator is measured against: it reads the same trip lines through
// stdio, parses their four integers and writes one row of the same width per trip from a
// fixed table, computing nothing. What kel-trips takes beyond this is the calculation and
// its formatting.
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A typical row of kel-trips after its four coordinates.
constexpr std::string_view kRowTail =
    ",2,54,0203040506141829364354,Rail,62389,5524,29202,41671,40654,115,89,26,156,5152,2244,"
    "1467,\n";

char* PutNumber(char* at, long value) { return std::to_chars(at, at + 24, value).ptr; }

}  // namespace

int main() {
    static std::array<char, 1 << 16> inBuffer;
    static std::array<char, 1 << 16> outBuffer;
    std::setvbuf(stdin, inBuffer.data(), _IOFBF, inBuffer.size());
    std::setvbuf(stdout, outBuffer.data(), _IOFBF, outBuffer.size());
    std::array<char, 256> line{};
    std::array<char, 512> row{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), stdin) != nullptr) {
        char* at = line.data();
        char* out = row.data();
        for (int k = 0; k < 4; ++k) {
            char* end = nullptr;
            const long value = std::strtol(at, &end, 10);
            at = end;
            if (k > 0) *out++ = ',';
            out = PutNumber(out, value);
        }
        for (const char c : kRowTail) *out++ = c;
        std::fwrite(row.data(), 1, static_cast<std::size_t>(out - row.data()), stdout);
    }
    return 0;
}
