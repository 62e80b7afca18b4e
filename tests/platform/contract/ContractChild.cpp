// The child process of the process contract tests:
//   contract_child <sleep milliseconds> <exit code>
// It sleeps, then exits with the code, so a test can watch it run, time out on
// it, find it in a snapshot and terminate it.
#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char **argv)
{
    const unsigned long sleepMs = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0;
    const int exitCode = argc > 2 ? std::atoi(argv[2]) : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    return exitCode;
}
