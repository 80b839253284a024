/*
 * Each thread sleeps until there is work or the pool stops, takes the oldest entry and runs it
 * with the mutex free, so work may itself post more.
 */
#include "base/WorkerPool.h"

namespace vaq {

WorkerPool::WorkerPool(int threads)
{
    for (int made = 0; made < threads; ++made)
        threads_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool()
{
    // Outlives the lock and the joins, so what the dropped work captured is destroyed without the
    // mutex held.
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerPool::post(std::function<void()> work)
{
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerPool::serve()
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Comes before the queue is touched, since stopping has emptied it.
            if (stopping_)
                return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            work();
        } catch (...) {
            // Nobody waits on a bare post: the thread must outlive whatever it ran.
        }
    }
}

} // namespace vaq
