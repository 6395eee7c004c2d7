#pragma once
// The clocks the benchmarks read: the measuring thread's CPU time (other
// programs on a shared machine do not count), the whole process's CPU time
// and the wall time a user waits.

#include <chrono>
#include <ctime>

namespace bench {

inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// The CPU time of every thread of the process: for work that Qt or the program
// hands to thread pools.
inline double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

inline double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench
