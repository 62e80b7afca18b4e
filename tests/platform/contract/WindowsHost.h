#pragma once

#ifdef _WIN32

#include <cstdint>
#include <string>

// The few things the contract tests need from Windows itself rather than from
// the platform layer: a real top-level window for the DWM calls, and telling
// Wine from Windows so that Wine's known gaps can be skipped with a reason.
namespace contract {

bool runningUnderWine();

// GetModuleFileNameW of this program.
std::wstring executablePath();

// A hidden top-level window, or 0 when none could be created.
std::uintptr_t createTestWindow();
bool isWindowAlive(std::uintptr_t window);
void destroyTestWindow(std::uintptr_t window);

} // namespace contract

#endif
