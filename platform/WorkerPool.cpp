#include "platform/WorkerPool.h"

namespace plat::sdl {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::Drain() {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed))
        (*task_)(i);
}

void WorkerPool::Run(int count, const std::function<void(int)>& task) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++job_;
    }
    wake_.notify_all();
    Drain();
    // Every worker that joined the job must leave it before the task goes out of scope.
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0 && next_.load(std::memory_order_relaxed) >= count_; });
    task_ = nullptr;
    count_ = 0;
}

void WorkerPool::Work() {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || (job_ != seen && task_); });
        if (quit_) return;
        seen = job_;
        ++busy_;
        lock.unlock();
        Drain();
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

} // namespace plat::sdl
