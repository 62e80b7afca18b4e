#include "ComScope.h"

#include <windows.h>

#include <objbase.h>

namespace platform::win32 {

static_assert(sizeof(long) == sizeof(HRESULT));

ComScope::ComScope()
    : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
{
}

ComScope::~ComScope()
{
    if (SUCCEEDED(m_result))
        CoUninitialize();
}

bool ComScope::isInitialised() const
{
    // S_FALSE (already initialised on this thread) counts; RPC_E_CHANGED_MODE
    // leaves a multithreaded apartment, where COM works as well.
    return SUCCEEDED(m_result) || m_result == RPC_E_CHANGED_MODE;
}

} // namespace platform::win32
