#pragma once
// A few threads that run numbered tasks of one job at a time; used by the software renderer
// only. Each task must touch its own data, so the result never depends on the worker count.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/types.h>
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
    // A forked copy of the process has none of the workers, and its mutex may have been held.
    bool Forked() const;

    // On the heap, so a forked copy can leave it as it is: destroying a condition variable
    // that the parent's workers wait on would block for ever.
    struct Sync {
        std::mutex mutex;
        std::condition_variable wake, done;
    };
    std::vector<std::thread> threads_;
    std::unique_ptr<Sync> sync_ = std::make_unique<Sync>();
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    unsigned job_ = 0; // bumped for every job, so a worker takes each once
    int busy_ = 0;     // workers inside the current job
    bool quit_ = false;
    std::atomic<int> next_{0};
    pid_t owner_; // the process the workers run in
};

} // namespace plat::sdl
