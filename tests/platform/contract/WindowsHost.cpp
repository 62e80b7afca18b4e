#include "WindowsHost.h"

#include <windows.h>

namespace contract {

bool runningUnderWine()
{
    // Wine's ntdll exports its version; Windows' does not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

static const wchar_t kWindowClass[] = L"NimbrelContractWindow";

std::uintptr_t createTestWindow()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return 0;
    // A frameless pop-up, as the main window is.
    const HWND window = CreateWindowExW(0, kWindowClass, L"Nimbrel contract", WS_POPUP, 0, 0, 320,
                                        200, nullptr, nullptr, windowClass.hInstance, nullptr);
    return reinterpret_cast<std::uintptr_t>(window);
}

bool isWindowAlive(std::uintptr_t window)
{
    return IsWindow(reinterpret_cast<HWND>(window)) != FALSE;
}

void destroyTestWindow(std::uintptr_t window)
{
    DestroyWindow(reinterpret_cast<HWND>(window));
}

} // namespace contract
