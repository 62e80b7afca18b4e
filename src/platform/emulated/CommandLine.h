#pragma once

#include <string>
#include <vector>

namespace platform::emulated {

// Splits a parameter string into arguments with the rules of
// CommandLineToArgvW for the arguments after the program name: space and tab
// separate; quotes group; 2n backslashes before a quote give n backslashes and
// the quote groups, 2n+1 give n backslashes and a literal quote; other
// backslashes are literal; "" inside a quoted part gives a literal quote and
// ends the quoted part.
std::vector<std::wstring> splitCommandLineArguments(const std::wstring &parameters);

} // namespace platform::emulated
