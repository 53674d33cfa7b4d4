#pragma once
// A few threads that run numbered tasks of one job at a time; used by the software renderer
// only. Each task must touch its own data, so the result never depends on the worker count.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::sdl {

class WorkerPool {
public:
    explicit WorkerPool(int threads); // 0: the calling thread does every task itself
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(threads_.size()); }
    // Runs task(0) .. task(count - 1) on the workers and the calling thread; returns when all are done.
    void Run(int count, const std::function<void(int)>& task);

private:
    void Work();
    void Drain();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    unsigned job_ = 0; // bumped for every job, so a worker takes each once
    int busy_ = 0;     // workers inside the current job
    bool quit_ = false;
    std::atomic<int> next_{0};
};

} // namespace plat::sdl
