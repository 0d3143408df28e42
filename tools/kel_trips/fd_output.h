// Standard output as a stream that writes in large blocks straight to the file
// descriptor and remembers why a write failed (a full disk, a closed descriptor, a
// closed pipe), so the program can say so instead of losing its rows in silence.
#pragma once

#include <streambuf>
#include <vector>

namespace kel::trips {

class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    ~FdOutputBuffer() override;

    // The errno of the first failed write, or 0.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    bool WriteAll(const char* data, std::size_t count);
    bool Drain();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

}  // namespace kel::trips
