/*
 * Buffers output for a file descriptor in one 64 KiB put area and sends it with write() when it
 * fills, on sync and on destruction, always through Drain and WriteAll. The first failed write
 * keeps its errno in error_, and every later write is then refused, so the stream stays failed and
 * Error() can say why.
 */
#include "kel_trips/fd_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kel::trips {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(kBlockBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() { Drain(); }

bool FdOutputBuffer::WriteAll(const char* data, std::size_t count) {
    if (error_ != 0) return false;
    while (count > 0) {
        const ssize_t written = ::write(fd_, data, count);
        if (written < 0) {
            // An interrupted call wrote nothing, so it is retried.
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        // write may accept only part of the data; the loop sends the rest.
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FdOutputBuffer::Drain() {
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is reset even after a failure, so later output still has room in the buffer.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // An EOF argument asks only for a flush.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::streamsize FdOutputBuffer::xsputn(const char* data, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::copy(data, data + size, pptr());
        pbump(static_cast<int>(size));
        return count;
    }
    if (!Drain()) return 0;
    // After Drain the area is empty. A 200-byte write is copied into it, and a 70000-byte one
    // bypasses it.
    if (size > buffer_.size()) return WriteAll(data, size) ? count : 0;
    std::copy(data, data + size, pptr());
    pbump(static_cast<int>(size));
    return count;
}

}  // namespace kel::trips
