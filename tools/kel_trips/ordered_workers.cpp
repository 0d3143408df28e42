/*
 * Runs compute_ on a fixed set of threads. Submit queues each batch in waiting_, where a worker
 * takes it, and in order_, which owns it and keeps submission order. NextDone hands back the front
 * of order_ only once it is computed, so a later batch that finishes early waits. compute_ runs
 * outside the lock, so batches are computed in parallel.
 */
#include "kel_trips/ordered_workers.h"

namespace kel::trips {

OrderedWorkers::OrderedWorkers(int workers, std::function<void(LineBatch&)> compute)
    : compute_(std::move(compute)) {
    for (int k = 0; k < workers; ++k) threads_.emplace_back([this] { Work(); });
}

OrderedWorkers::~OrderedWorkers() {
    {
        const std::lock_guard lock(mutex_);
        // Woken workers see stopping_ and return even if batches are still waiting, and those
        // batches are never computed.
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void OrderedWorkers::Submit(std::unique_ptr<LineBatch> batch) {
    {
        const std::lock_guard lock(mutex_);
        batch->computed = false;
        waiting_.push_back(batch.get());
        order_.push_back(std::move(batch));
    }
    work_.notify_one();
}

std::unique_ptr<LineBatch> OrderedWorkers::NextDone() {
    std::unique_lock lock(mutex_);
    // Needs at least one batch in flight, since front() is read on order_.
    done_.wait(lock, [this] { return order_.front()->computed; });
    std::unique_ptr<LineBatch> batch = std::move(order_.front());
    order_.pop_front();
    return batch;
}

void OrderedWorkers::Work() {
    for (;;) {
        LineBatch* batch = nullptr;
        {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            batch = waiting_.front();
            waiting_.pop_front();
        }
        compute_(*batch);
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock so that the waiting NextDone sees it.
            batch->computed = true;
        }
        done_.notify_all();
    }
}

}  // namespace kel::trips
