// Work that must not hold up the frame thread runs on a fixed set of threads, taken in order from one queue.
// `Pending` carries a result back: the asking thread polls it or waits with a deadline, and dropping it abandons the
// work, which is skipped if it has not started and whose result is dropped when it comes if it has.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vaq {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    // Drops the work that has not started, and joins the threads once the running work has ended.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `work` on one of the threads. What it throws is dropped, and the thread goes on: hand errors back through
    // `Pending`.
    void post(std::function<void()> work);
    int threads() const { return static_cast<int>(threads_.size()); }

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

template <class T>
class Pending {
public:
    Pending() = default;

    // Starts `work` on `pool`; what it throws comes back from `take`.
    static Pending run(WorkerPool& pool, std::function<T()> work)
    {
        Pending pending;
        pending.state_ = std::make_shared<State>();
        pool.post([weak = std::weak_ptr<State>(pending.state_), work = std::move(work)] {
            const auto state = weak.lock();
            if (!state)
                return;
            std::optional<T> value;
            std::exception_ptr error;
            try {
                value.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
            const std::scoped_lock lock(state->mutex);
            state->value = std::move(value);
            state->error = error;
            state->ready = true;
            state->done.notify_all();
        });
        return pending;
    }

    // Whether there is work to wait for or a result to take: what the calls below need.
    bool valid() const { return state_ != nullptr; }
    // Whether the result, or what the work threw, has come.
    bool isReady() const
    {
        const std::scoped_lock lock(state_->mutex);
        return state_->ready;
    }
    // Whether it came by `deadline`.
    bool waitUntil(std::chrono::steady_clock::time_point deadline) const
    {
        std::unique_lock lock(state_->mutex);
        return state_->done.wait_until(lock, deadline, [this] { return state_->ready; });
    }
    // The result, once ready, or what the work threw. Leaves this empty.
    T take()
    {
        const auto state = std::exchange(state_, nullptr);
        const std::scoped_lock lock(state->mutex);
        if (state->error)
            std::rethrow_exception(state->error);
        return std::move(*state->value);
    }
    void abandon() { state_.reset(); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> value;
        std::exception_ptr error;
        bool ready = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace vaq
