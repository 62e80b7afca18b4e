#pragma once

// The kernel handles the process code owns. Include after <windows.h>: this
// header names HANDLE and CloseHandle but leaves the including to the .cpp.

#include "UniqueResource.h"

namespace platform::win32 {

using KernelHandle = UniqueResource<NullHandleTraits<HANDLE, CloseHandle>>;

// CreateToolhelp32Snapshot reports failure as INVALID_HANDLE_VALUE, not NULL.
struct SnapshotTraits
{
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Handle handle) { CloseHandle(handle); }
};

using SnapshotHandle = UniqueResource<SnapshotTraits>;

} // namespace platform::win32
