#include "platform/emulated/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace platform::emulated {

namespace {

struct WarmUpThread
{
    std::mutex mutex;
    std::thread thread;
    ~WarmUpThread() { join(); }
    void join()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable())
            thread.join();
    }
};

WarmUpThread &warmUpThread()
{
    static WarmUpThread holder;
    return holder;
}

} // namespace

void FontConfigWarmUp::start()
{
    WarmUpThread &holder = warmUpThread();
    const std::lock_guard<std::mutex> lock(holder.mutex);
    if (holder.thread.joinable())
        return;
    try {
        holder.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // Without a thread Qt reads the configuration itself, as it always could.
    }
}

void FontConfigWarmUp::finish()
{
    warmUpThread().join();
}

} // namespace platform::emulated
