#pragma once

#include "platform/Processes.h"

namespace platform::win32 {

// Hands the process handle (a HANDLE) over to the caller, who closes it; null
// for an invalid handle. The ProcessHandle is left invalid.
void *takeNativeHandle(ProcessHandle &process);

} // namespace platform::win32
