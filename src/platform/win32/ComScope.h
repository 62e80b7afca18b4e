#pragma once

namespace platform::win32 {

// Initialises COM in a single-threaded apartment for the lifetime of the
// object, as the shell functions ask of the threads that call them (pool
// threads may never have done so). A thread that already runs in the
// multithreaded apartment keeps it (RPC_E_CHANGED_MODE) and is left as it was.
class ComScope
{
public:
    ComScope();
    ~ComScope();
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

    bool isInitialised() const;

private:
    long m_result;
};

} // namespace platform::win32
