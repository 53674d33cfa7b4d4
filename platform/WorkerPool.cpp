/*
 * Shares the numbered tasks of one job between waiting threads and the caller. Run publishes the
 * task, its count and a new job number under the mutex, wakes the workers and drains indices
 * beside them. It then waits for the last worker to leave, so only one thread may call Run at a
 * time.
 */
#include "platform/WorkerPool.h"

#include <unistd.h>

namespace plat::sdl {

WorkerPool::WorkerPool(int threads) : owner_(::getpid()) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    // Destroying a joinable std::thread ends the process, so the handles move to a vector that is
    // never freed.
    if (Forked()) {
        // The workers live on in the parent only: leave them and their locks as they are.
        new std::vector<std::thread>(std::move(threads_));
        static_cast<void>(sync_.release());
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(sync_->mutex);
        quit_ = true;
    }
    sync_->wake.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::Drain() {
    // Each fetch_add claims one index. With a count of 3, two threads may take 0 and 2 against 1,
    // then both draw 3 or more and stop.
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed))
        (*task_)(i);
}

void WorkerPool::Run(int count, const std::function<void(int)>& task) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1 || Forked()) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(sync_->mutex);
        task_ = &task;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++job_;
    }
    sync_->wake.notify_all();
    Drain();
    // Every worker that joined the job must leave it before the task goes out of scope.
    std::unique_lock<std::mutex> lock(sync_->mutex);
    sync_->done.wait(lock, [this] { return busy_ == 0 && next_.load(std::memory_order_relaxed) >= count_; });
    // A worker that wakes late finds no task here and sleeps on.
    task_ = nullptr;
    count_ = 0;
}

bool WorkerPool::Forked() const {
    return ::getpid() != owner_;
}

void WorkerPool::Work() {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(sync_->mutex);
    for (;;) {
        sync_->wake.wait(lock, [&] { return quit_ || (job_ != seen && task_); });
        if (quit_) return;
        seen = job_;
        ++busy_;
        lock.unlock();
        Drain();
        lock.lock();
        if (--busy_ == 0) sync_->done.notify_all();
    }
}

} // namespace plat::sdl
