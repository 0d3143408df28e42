/*
 * Keeps a 64 KiB buffer whose bytes from start_ to end_ are unread. Next finds the next newline
 * with memchr, refills when none is buffered, and returns a view into the buffer. A line over 4096
 * bytes is dropped before it is held whole, so after Refill moves the unread bytes to the front
 * any kept line fits.
 */
#include "kel_trips/line_reader.h"

#include <cstring>

namespace kel::trips {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(std::istream& input) : input_(input), buffer_(kBlockBytes, '\0') {}

// Moves the unread bytes to the front and reads more after them; false when nothing more
// could be read.
bool LineReader::Refill() {
    // This move invalidates earlier views. Positions are kept relative to start_, so Next's
    // scanned count stays valid.
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    // Once a read has hit the end, eof leaves the stream not good, and no further read is tried.
    if (!input_.good()) return false;
    input_.read(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    const auto got = static_cast<std::size_t>(input_.gcount());
    end_ += got;
    return got > 0;
}

LineReader::Result LineReader::SkipRestOfLine() {
    while (true) {
        const void* newline = std::memchr(buffer_.data() + start_, '\n', end_ - start_);
        if (newline != nullptr) {
            start_ =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) + 1;
            // A long line is reported even when the input ends without a newline.
            return Result::TooLong;
        }
        start_ = end_;
        if (!Refill()) return Result::TooLong;
    }
}

void LineReader::SkipByteOrderMark() {
    atStart_ = false;
    // Reads until at least three bytes are buffered or the input ends. A shorter input cannot hold
    // the mark and is left as it is.
    while (end_ - start_ < kByteOrderMark.size()) {
        if (!Refill()) return;
    }
    if (std::string_view(buffer_.data() + start_, kByteOrderMark.size()) == kByteOrderMark) {
        start_ += kByteOrderMark.size();
    }
}

LineReader::Result LineReader::Next(std::string_view& line) {
    if (atStart_) SkipByteOrderMark();
    std::size_t scanned = 0;  // bytes after start_ known to hold no newline
    while (true) {
        const char* from = buffer_.data() + start_;
        // Only bytes not yet scanned are searched, so a line that arrives over several refills is
        // scanned once.
        const void* newline = std::memchr(from + scanned, '\n', end_ - start_ - scanned);
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - from)
                               : end_ - start_;
        if (length > kMaxLineBytes) return SkipRestOfLine();
        if (newline != nullptr) {
            line = std::string_view(from, length);
            start_ += length + 1;
            return Result::Line;
        }
        scanned = length;
        // A last line without a newline is returned as it is, and a final newline yields no empty
        // extra line.
        if (!Refill()) {
            if (end_ == start_) return Result::End;
            line = std::string_view(buffer_.data() + start_, end_ - start_);
            start_ = end_;
            return Result::Line;
        }
    }
}

}  // namespace kel::trips
