// Reads input lines in large blocks, never holding more than one line of at most
// kMaxLineBytes: a longer line is skipped to its end and reported as too long, so a
// runaway input (a binary file, a missing newline in a huge file) costs no memory.
// A UTF-8 byte-order mark at the very start, as spreadsheets write it, is skipped.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace kel::trips {

inline constexpr std::size_t kMaxLineBytes = 4096;

class LineReader {
public:
    explicit LineReader(std::istream& input);

    enum class Result { Line, TooLong, End };

    // The next line without its newline; the view lasts until the next call.
    Result Next(std::string_view& line);

    // True when reading stopped on a read error rather than at the end of the input.
    bool Failed() const { return input_.bad(); }

private:
    bool Refill();
    void SkipByteOrderMark();
    Result SkipRestOfLine();

    std::istream& input_;
    std::string buffer_;
    std::size_t start_ = 0;  // first unread byte of buffer_
    std::size_t end_ = 0;    // one past the last byte read into buffer_
    bool atStart_ = true;
};

}  // namespace kel::trips
