/*
 * Spreads the parts of one call over a fixed set of threads and the caller. `run` publishes a
 * batch that lives on its own stack, the threads claim part numbers from its atomic counter, and
 * the caller waits until the batch is done and let go. But for that counter, what changes while
 * threads run is guarded by `mutex_`.
 */
#include "platform/Workers.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace korivan {
namespace {

constexpr int kMostAtOnce = 4;

/// One call's parts, taken one at a time by whoever is free.
struct Batch {
    const std::function<void(int)>* work = nullptr;
    int parts = 0;
    std::atomic<int> next{0};
    int done = 0;
    /// Workers that hold the batch: it lives until the last lets go.
    int holders = 0;
    std::exception_ptr failure;
};

class Pool {
public:
    Pool() {
        // The core count may be given as 0 for unknown; 0 - 1 is then raised to 0, and the caller
        // does all the work. With 8 cores, 7 is cut to 3.
        const int spare =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostAtOnce - 1);
        for (int i = 0; i < spare; ++i) {
            threads_.emplace_back([this] { serve(); });
        }
    }

    ~Pool() {
        {
            const std::scoped_lock lock(mutex_);
            // Set under the lock, so that a worker between testing its condition and falling
            // asleep cannot miss the wake-up.
            isClosing_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    int atHand() const { return static_cast<int>(threads_.size()) + 1; }

    void run(int parts, const std::function<void(int)>& work) {
        std::unique_lock lock(mutex_);
        // A batch under way is never replaced: a nested call does its own parts here. The lock
        // goes first, since `work` may come back into `run` and the mutex is not recursive.
        if (isWorker() || batch_ != nullptr || threads_.empty()) {
            lock.unlock();
            for (int part = 0; part < parts; ++part) {
                work(part);
            }
            return;
        }
        Batch batch;
        batch.work = &work;
        batch.parts = parts;
        batch_ = &batch;
        ++round_;
        lock.unlock();
        wake_.notify_all();
        takeParts(batch);
        lock.lock();
        // `done` alone is not enough: a worker that woke late and found no part left may still be
        // using `batch`, which ends with this call.
        finished_.wait(lock, [&] { return batch.done == batch.parts && batch.holders == 0; });
        batch_ = nullptr;
        lock.unlock();
        if (batch.failure) {
            std::rethrow_exception(batch.failure);
        }
    }

private:
    static bool& isWorkerFlag() {
        thread_local bool isWorker = false;
        return isWorker;
    }
    static bool isWorker() { return isWorkerFlag(); }

    void serve() {
        isWorkerFlag() = true;
        unsigned seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return isClosing_ || (batch_ != nullptr && round_ != seen); });
            if (isClosing_) {
                return;
            }
            // Without the round, a worker that has done its share would take up the same batch
            // again and again until the caller clears it.
            seen = round_;
            Batch& batch = *batch_;
            ++batch.holders;
            lock.unlock();
            takeParts(batch);
            lock.lock();
            if (--batch.holders == 0 && batch.done == batch.parts) {
                finished_.notify_all();
            }
        }
    }

    /// Runs parts until none is left, then counts them done.
    void takeParts(Batch& batch) {
        int ran = 0;
        std::exception_ptr failure;
        // The counter runs past `parts`: with 3 parts and 2 threads it ends at 5, as each thread
        // draws one number too many before it stops.
        for (int part = batch.next++; part < batch.parts; part = batch.next++) {
            try {
                (*batch.work)(part);
            } catch (...) {
                // A failure does not keep the other parts from running. A thread remembers its
                // latest one, and the batch the first that is handed in.
                failure = std::current_exception();
            }
            ++ran;
        }
        if (ran == 0) {
            return;
        }
        const std::scoped_lock lock(mutex_);
        if (failure && !batch.failure) {
            batch.failure = failure;
        }
        batch.done += ran;
        if (batch.done == batch.parts) {
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
    Batch* batch_ = nullptr;
    unsigned round_ = 0;
    bool isClosing_ = false;
};

Pool& pool() {
    static Pool pool;
    return pool;
}

} // namespace

int workersAtHand() {
    return pool().atHand();
}

void runInParallel(int parts, const std::function<void(int part)>& work) {
    if (parts <= 1) {
        if (parts == 1) {
            work(0);
        }
        return;
    }
    pool().run(parts, work);
}

} // namespace korivan
