#pragma once

namespace platform::emulated {

// fontconfig reads its configuration and its font caches the first time a
// process asks for a font: several milliseconds that the first text drawn
// waits for. Started once the environment points into the machine (fontconfig
// reads HOME and the XDG folders), the reading runs on a thread of its own
// while the application object is created; Qt's own first call then finds it
// done. fontconfig is safe to initialise from any thread.
class FontConfigWarmUp
{
public:
    static void start();
    // Waits for the thread; also run at exit when nobody waited.
    static void finish();
};

} // namespace platform::emulated
