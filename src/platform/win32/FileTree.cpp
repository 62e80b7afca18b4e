#include "platform/FileTree.h"

#include "platform/FileTreeWalk.h"
#include "platform/win32/NtFileApi.h"
#include "platform/win32/UniqueResource.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <utility>
#include <vector>

// The tree operations on Windows. Every folder is opened with its reparse
// point left unresolved (FILE_FLAG_OPEN_REPARSE_POINT, FILE_OPEN_REPARSE_POINT)
// and looked at through its handle; children are listed from the handle,
// opened relative to it with NtOpenFile and deleted through their own handle,
// so no path string below the starting one is ever resolved again.
//
// Folders are opened to be listed and measured only, without DELETE: a folder
// that is some program's current directory is held open without delete
// sharing, and asking for DELETE would keep the walk out of it (and keep that
// program from opening it while the walk holds its handle). The one handle
// that removes a folder is opened again from the listing handle at the end.
//
// Only name surrogates (symbolic links, junctions, mount points) and app
// execution aliases are links. Other reparse points (cloud placeholders,
// projected and deduplicated files, compressed system files) are ordinary
// files and folders: they are walked, measured by their logical size and
// removed like any other, and never opened in a way that would recall their
// content from the cloud or the store.

namespace platform {
namespace {

using filetree::Kind;
using filetree::Removal;
using namespace ntfile;

constexpr DWORD kFlagOpenNoRecall = 0x00100000; // FILE_FLAG_OPEN_NO_RECALL

// What a reparse tag says: bit 29 marks a name surrogate, an entry that
// stands for another one (IsReparseTagNameSurrogate); an app execution alias
// (IO_REPARSE_TAG_APPEXECLINK) names a program elsewhere without that bit.
constexpr DWORD kReparseTagNameSurrogate = 0x20000000;
constexpr DWORD kReparseTagAppExecLink = 0x8000001B;

// FileDispositionInfoEx (Windows 10 1607 and later) with its flags; older
// headers do not have it.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
struct DispositionInfoEx
{
    DWORD flags;
};
constexpr DWORD kDispositionDelete = 0x1;
constexpr DWORD kDispositionPosixSemantics = 0x2;
constexpr DWORD kDispositionIgnoreReadOnly = 0x10;


struct FileHandleTraits
{
    using Handle = HANDLE;
    static Handle invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Handle handle) { CloseHandle(handle); }
};

class FolderHandle
{
public:
    FolderHandle() = default;
    explicit FolderHandle(HANDLE handle) : m_handle(handle) {}
    HANDLE get() const { return m_handle.get(); }
    bool isOpen() const { return m_handle.isValid(); }

private:
    win32::UniqueResource<FileHandleTraits> m_handle;
};

// Windows keeps far more handles than any tree is deep: a walk never gives one
// back, so no folder is ever looked up again on the way up.
struct NoIdentity
{
    bool operator==(const NoIdentity &) const { return true; }
};

bool isLinkTag(DWORD tag)
{
    return (tag & kReparseTagNameSurrogate) != 0 || tag == kReparseTagAppExecLink;
}

// A FILETIME (100 ns since 1601) in milliseconds since 1970.
std::int64_t millisecondsSince1970(const LARGE_INTEGER &time)
{
    constexpr std::int64_t k1601To1970 = 116444736000000000LL;
    return (time.QuadPart - k1601To1970) / 10000;
}

Kind kindOf(const FILE_ATTRIBUTE_TAG_INFO &info)
{
    if ((info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isLinkTag(info.ReparseTag))
        return Kind::Link;
    if (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return Kind::Folder;
    return Kind::File;
}

bool attributesOf(HANDLE handle, FILE_ATTRIBUTE_TAG_INFO *info)
{
    *info = FILE_ATTRIBUTE_TAG_INFO{};
    return GetFileInformationByHandleEx(handle, FileAttributeTagInfo, info, sizeof *info) != FALSE;
}

// Opens name relative to parent, or by its path when parent is not open.
// Reparse points are opened as themselves. Returns the Win32 error.
DWORD openEntry(const FolderHandle &parent, const std::wstring &name, ACCESS_MASK access, ULONG options,
                FolderHandle *opened)
{
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    if (!parent.isOpen()) {
        DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT | kFlagOpenNoRecall;
        HANDLE handle = CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return GetLastError();
        *opened = FolderHandle(handle);
        return ERROR_SUCCESS;
    }
    const Functions &nt = ntfile::functions();
    if (!nt.openFile || !nt.statusToError)
        return ERROR_CALL_NOT_IMPLEMENTED;
    if (name.size() * sizeof(wchar_t) > 0xFFFE)
        return ERROR_FILENAME_EXCED_RANGE;
    ntfile::UnicodeString objectName{USHORT(name.size() * sizeof(wchar_t)), USHORT(name.size() * sizeof(wchar_t)),
                               const_cast<PWSTR>(name.c_str())};
    ntfile::ObjectAttributes attributes{sizeof(ntfile::ObjectAttributes), parent.get(), &objectName, kObjCaseInsensitive,
                                  nullptr, nullptr};
    ntfile::IoStatusBlock status{};
    HANDLE handle = nullptr;
    const LONG result = nt.openFile(&handle, access | SYNCHRONIZE, &attributes, &status, share,
                                    options | kFileSynchronousIoNonAlert | kFileOpenForBackupIntent
                                        | kFileOpenReparsePoint | kFileOpenNoRecall);
    if (result < 0)
        return nt.statusToError(result);
    *opened = FolderHandle(handle);
    return ERROR_SUCCESS;
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// POSIX semantics take the name away when the handle closes even while others
// keep the file open, and ignore-read-only spares a separate attribute change.
// Older systems, FAT volumes and Wine refuse that request; they get the classic
// disposition after the read-only attribute is cleared through the handle. An
// entry that still cannot go (a folder that is not empty, a file in use) gets
// its read-only attribute back: Explorer marks customised folders with it.
std::atomic<bool> g_dispositionExRefused{false};

bool isRefusal(DWORD error)
{
    return error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION
        || error == ERROR_CALL_NOT_IMPLEMENTED;
}

bool deleteThroughHandle(HANDLE handle)
{
    if (!g_dispositionExRefused.load(std::memory_order_relaxed)) {
        DispositionInfoEx info{kDispositionDelete | kDispositionPosixSemantics | kDispositionIgnoreReadOnly};
        if (SetFileInformationByHandle(handle, kFileDispositionInfoEx, &info, sizeof info))
            return true;
        const DWORD error = GetLastError();
        if (!isRefusal(error))
            return false; // understood, and the entry cannot go
        g_dispositionExRefused.store(true, std::memory_order_relaxed);
    }
    FILE_BASIC_INFO basic{};
    bool cleared = false;
    if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)
        && (basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
        FILE_BASIC_INFO change{}; // zero times leave the times as they are
        change.FileAttributes = basic.FileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
        if (change.FileAttributes == 0)
            change.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        cleared = SetFileInformationByHandle(handle, FileBasicInfo, &change, sizeof change) != FALSE;
    }
    FILE_DISPOSITION_INFO classic{};
    classic.DeleteFile = TRUE;
    if (SetFileInformationByHandle(handle, FileDispositionInfo, &classic, sizeof classic))
        return true;
    const DWORD error = GetLastError();
    if (cleared) {
        FILE_BASIC_INFO back{};
        back.FileAttributes = basic.FileAttributes;
        SetFileInformationByHandle(handle, FileBasicInfo, &back, sizeof back);
    }
    SetLastError(error);
    return false;
}

// What is needed to list a folder and to open its children relative to it.
constexpr ACCESS_MASK kListAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr ACCESS_MASK kRemoveAccess = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The kind of the entry called name in folder, read from the entry itself: a
// listing gives the attributes but not the reparse tag.
Kind kindByLooking(const FolderHandle &folder, const std::wstring &name)
{
    FolderHandle entry;
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (openEntry(folder, name, FILE_READ_ATTRIBUTES, 0, &entry) != ERROR_SUCCESS || !attributesOf(entry.get(), &info))
        return Kind::Link; // gone or unreadable: never entered, counted as nothing
    return kindOf(info);
}

struct Win32Tree
{
    using Name = std::wstring;
    using Handle = FolderHandle;
    using Identity = NoIdentity;
    static constexpr std::size_t kMaxOpenFolders = std::size_t(-1);

    static bool isSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }
    static Name nameOf(const std::wstring &component) { return component; }

    static Handle openByPath(const std::wstring &path, Status *error)
    {
        HANDLE handle = CreateFileW(path.c_str(), kListAccess, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | kFlagOpenNoRecall, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            *error = Status(GetLastError());
            return Handle();
        }
        return Handle(handle);
    }

    static filetree::Root<Handle, Name> inspect(Handle parent, Name name)
    {
        filetree::Root<Handle, Name> root;
        FolderHandle entry;
        const DWORD error = openEntry(parent, name, FILE_READ_ATTRIBUTES, 0, &entry);
        FILE_ATTRIBUTE_TAG_INFO info{};
        if (error != ERROR_SUCCESS || !attributesOf(entry.get(), &info)) {
            root.status = error == ERROR_SUCCESS ? Status(GetLastError()) : Status(error);
        } else {
            root.kind = kindOf(info);
            LARGE_INTEGER size{};
            if (root.kind == Kind::File && GetFileSizeEx(entry.get(), &size))
                root.size = std::uint64_t(size.QuadPart);
            FILE_BASIC_INFO basic{};
            if (root.kind == Kind::File
                && GetFileInformationByHandleEx(entry.get(), FileBasicInfo, &basic, sizeof basic))
                root.modified = millisecondsSince1970(basic.LastWriteTime);
        }
        root.parent = std::move(parent);
        root.name = std::move(name);
        return root;
    }

    static bool list(const Handle &folder, std::vector<filetree::Entry<Name>> *entries)
    {
        // 64 KiB holds several hundred entries a call.
        std::vector<std::uint64_t> buffer(64 * 1024 / sizeof(std::uint64_t));
        FILE_INFO_BY_HANDLE_CLASS infoClass = FileIdBothDirectoryRestartInfo;
        for (;;) {
            if (!GetFileInformationByHandleEx(folder.get(), infoClass, buffer.data(),
                                              DWORD(buffer.size() * sizeof(std::uint64_t))))
                return GetLastError() == ERROR_NO_MORE_FILES;
            infoClass = FileIdBothDirectoryInfo;
            const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
            for (std::size_t offset = 0;;) {
                const auto *info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO *>(bytes + offset);
                std::wstring name(info->FileName, info->FileNameLength / sizeof(wchar_t));
                if (name != L"." && name != L"..") {
                    filetree::Entry<Name> entry;
                    if (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                        entry.kind = kindByLooking(folder, name);
                    else
                        entry.kind = info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Folder : Kind::File;
                    // The logical size: a placeholder whose data is elsewhere counts what it holds.
                    entry.size = entry.kind == Kind::File ? std::uint64_t(info->EndOfFile.QuadPart) : 0;
                    entry.modified = entry.kind == Kind::File ? millisecondsSince1970(info->LastWriteTime) : 0;
                    entry.name = std::move(name);
                    entries->push_back(std::move(entry));
                }
                if (info->NextEntryOffset == 0)
                    break;
                offset += info->NextEntryOffset;
            }
        }
    }

    static Handle openFolder(const Handle &parent, const Name &name, Kind *actual, Identity *)
    {
        FolderHandle folder;
        const DWORD error = openEntry(parent, name, kListAccess, parent.isOpen() ? kFileDirectoryFile : 0, &folder);
        if (error != ERROR_SUCCESS) {
            *actual = isMissing(error) ? Kind::Missing : error == ERROR_DIRECTORY ? Kind::File : Kind::Folder;
            return Handle();
        }
        FILE_ATTRIBUTE_TAG_INFO info{};
        if (!attributesOf(folder.get(), &info)) {
            *actual = Kind::Folder;
            return Handle();
        }
        *actual = kindOf(info);
        if (*actual != Kind::Folder)
            return Handle(); // a link (or a file) now stands there
        return folder;
    }

    static Removal removeOther(const Handle &parent, const Name &name, std::uint64_t *bytes)
    {
        FolderHandle entry;
        const DWORD error = openEntry(parent, name, kRemoveAccess, 0, &entry);
        if (error == ERROR_SHARING_VIOLATION) {
            // A folder that another program holds (its current directory) still
            // has content the walk can remove; a file in use stays.
            return kindByLooking(parent, name) == Kind::Folder ? Removal::IsFolder : Removal::Failed;
        }
        if (error != ERROR_SUCCESS)
            return isMissing(error) ? Removal::Gone : Removal::Failed;
        FILE_ATTRIBUTE_TAG_INFO info{};
        if (!attributesOf(entry.get(), &info))
            return Removal::Failed;
        const Kind kind = kindOf(info);
        if (kind == Kind::Folder)
            return Removal::IsFolder;
        LARGE_INTEGER size{};
        const bool sized = kind == Kind::File && GetFileSizeEx(entry.get(), &size);
        if (!deleteThroughHandle(entry.get()))
            return Removal::Failed;
        *bytes = sized ? std::uint64_t(size.QuadPart) : 0;
        return Removal::Removed;
    }

    // The folder the walk emptied, opened again from its own handle with the
    // right to delete it: the same folder, whatever its name leads to now.
    static bool removeFolder(const Handle &, const Name &, Handle folder, const Identity &)
    {
        if (!folder.isOpen())
            return false;
        HANDLE reopened = ReOpenFile(folder.get(), kRemoveAccess, kShareAll,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT | kFlagOpenNoRecall);
        if (reopened == INVALID_HANDLE_VALUE)
            return false;
        const FolderHandle deletable(reopened);
        folder = Handle();
        return deleteThroughHandle(deletable.get());
    }

    static Handle reopenParent(const Handle &, const Identity &) { return Handle(); }
};

} // namespace

TreeCount measureTree(const std::wstring &path, int maxHelpers, const TreeHelperStarter &startHelper)
{
    return filetree::measure<Win32Tree>(path, maxHelpers, startHelper);
}

TreeCount measureTreeUpTo(const std::wstring &path, std::uint64_t fileLimit)
{
    return filetree::measure<Win32Tree>(path, 0, TreeHelperStarter(), fileLimit);
}

TreeCount emptyFolder(const std::wstring &path, std::size_t linkFreeTail)
{
    return filetree::emptyFolder<Win32Tree>(path, linkFreeTail);
}

TreeCount removeTree(const std::wstring &path, std::size_t linkFreeTail)
{
    return filetree::removeTree<Win32Tree>(path, linkFreeTail);
}

} // namespace platform
