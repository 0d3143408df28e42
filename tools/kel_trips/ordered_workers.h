// Batches of input lines computed on worker threads while the calling thread reads the next
// ones and writes the finished ones, handed back in the order they were submitted.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kel::trips {

// A run of consecutive input lines and what they give.
struct LineBatch {
    static constexpr std::size_t kLines = 8192;
    static constexpr std::size_t kTooLong = static_cast<std::size_t>(-1);

    std::size_t firstLineNumber = 0;
    std::string text;                                        // the lines, end to end
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // offset and length in text
    std::string rows;
    std::string diagnostics;
    bool malformed = false;
    std::exception_ptr failure;
    bool computed = false;
};

class OrderedWorkers {
public:
    OrderedWorkers(int workers, std::function<void(LineBatch&)> compute);
    // Stops the workers once each has finished the batch it is computing.
    ~OrderedWorkers();
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    void Submit(std::unique_ptr<LineBatch> batch);
    // Batches submitted and not yet handed back.
    std::size_t InFlight() const { return order_.size(); }
    // The oldest batch submitted, once it is computed.
    std::unique_ptr<LineBatch> NextDone();

private:
    void Work();

    std::function<void(LineBatch&)> compute_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<LineBatch*> waiting_;                // submitted, not yet taken
    std::deque<std::unique_ptr<LineBatch>> order_;  // submitted, not yet handed back
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kel::trips
