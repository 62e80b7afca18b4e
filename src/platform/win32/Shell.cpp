#include "platform/Shell.h"

#include "ComScope.h"
#include "IconPixels.h"
#include "UniqueResource.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <climits>

namespace platform {

namespace {

using IconHandle = win32::UniqueResource<win32::NullHandleTraits<HICON, DestroyIcon>>;

} // namespace

std::uint32_t expandEnvironmentStrings(const std::wstring &source, wchar_t *buffer,
                                       std::uint32_t bufferSize)
{
    return ExpandEnvironmentStringsW(source.c_str(), buffer, bufferSize);
}

std::optional<IconBitmap> fileIcon(const std::wstring &path, int index)
{
    HICON largeHandle = nullptr;
    HICON smallHandle = nullptr;
    const UINT extracted = ExtractIconExW(path.c_str(), index, &largeHandle, &smallHandle, 1);
    // Only the count says whether the handles are real: on failure (0, or
    // UINT_MAX for a file it cannot read) the receivers may hold leftovers that
    // must be neither used nor destroyed.
    IconHandle largeIcon;
    IconHandle smallIcon;
    if (extracted != 0 && extracted != UINT_MAX) {
        largeIcon.reset(largeHandle);
        smallIcon.reset(smallHandle);
    }
    if (largeIcon)
        return win32::iconPixels(largeIcon.get());
    if (smallIcon)
        return win32::iconPixels(smallIcon.get());

    // SHGetFileInfoW needs COM on the calling thread; icons load on pool threads.
    const win32::ComScope com;
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof(info), SHGFI_ICON))
        return std::nullopt;
    const IconHandle shellIcon(info.hIcon);
    if (!shellIcon)
        return std::nullopt;
    return win32::iconPixels(shellIcon.get());
}

std::int32_t loadIndirectString(const std::wstring &source, wchar_t *out, std::uint32_t outSize)
{
    return SHLoadIndirectString(source.c_str(), out, outSize, nullptr);
}

} // namespace platform
