// The software renderer's workers: every task runs once, and a forked copy of the process (as a
// death test makes) runs its jobs on its own thread instead of waiting for workers it lacks.
#include "platform/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

TEST(WorkerPool, EveryTaskRunsOnceWhateverTheWorkerCount) {
    for (const int workers : {0, 1, 3, 7}) {
        SCOPED_TRACE(workers);
        plat::sdl::WorkerPool pool(workers);
        std::vector<std::atomic<int>> runs(100);
        for (int job = 0; job < 20; ++job)
            pool.Run(100, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
        for (const std::atomic<int>& n : runs)
            EXPECT_EQ(n.load(), 20);
    }
}

TEST(WorkerPool, AForkedCopyRunsItsJobsAloneAndEnds) {
    GTEST_FLAG_SET(death_test_style, "fast");
    plat::sdl::WorkerPool pool(4);
    std::atomic<int> sum{0};
    // Workers busy right up to the fork, so one may hold the pool's lock at that moment.
    for (int job = 0; job < 50; ++job)
        pool.Run(64, [&](int i) { sum += i; });
    EXPECT_EXIT(
        {
            int total = 0;
            for (int job = 0; job < 10; ++job)
                pool.Run(64, [&](int i) { total += i; });
            pool.~WorkerPool();
            std::exit(total == 10 * 2016 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(sum.load(), 50 * 2016);
}

} // namespace
