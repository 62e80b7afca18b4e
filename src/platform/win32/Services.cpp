#include "platform/Services.h"

#include "UniqueResource.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

using ServiceHandle =
    win32::UniqueResource<win32::NullHandleTraits<SC_HANDLE, CloseServiceHandle>>;

// Buffers the service control manager fills with records holding pointers into
// themselves; std::uint64_t storage keeps those records suitably aligned.
class RecordBuffer
{
public:
    void resize(DWORD bytes) { m_storage.assign((bytes + 7) / 8, 0); }
    BYTE *bytes() { return reinterpret_cast<BYTE *>(m_storage.data()); }
    DWORD size() const { return static_cast<DWORD>(m_storage.size() * 8); }

private:
    std::vector<std::uint64_t> m_storage;
};

} // namespace

struct ServiceManager::Impl
{
    ServiceHandle manager;
};

ServiceManager::ServiceManager() = default;
ServiceManager::~ServiceManager() = default;
ServiceManager::ServiceManager(ServiceManager &&other) noexcept = default;
ServiceManager &ServiceManager::operator=(ServiceManager &&other) noexcept = default;

ServiceManager ServiceManager::open()
{
    ServiceManager result;
    // OpenSCManagerW grants SC_MANAGER_CONNECT implicitly, which OpenServiceW needs.
    SC_HANDLE handle = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    if (handle) {
        result.d = std::make_unique<Impl>();
        result.d->manager.reset(handle);
    }
    return result;
}

bool ServiceManager::isOpen() const
{
    return d && d->manager.isValid();
}

std::optional<std::vector<ServiceEntry>> ServiceManager::enumerateWin32Services() const
{
    if (!isOpen())
        return std::nullopt;

    DWORD bytesNeeded = 0;
    DWORD count = 0;
    DWORD resume = 0;
    if (EnumServicesStatusExW(d->manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32,
                              SERVICE_STATE_ALL, nullptr, 0, &bytesNeeded, &count, &resume,
                              nullptr)) {
        return std::vector<ServiceEntry>(); // no services at all
    }
    if (GetLastError() != ERROR_MORE_DATA)
        return std::nullopt;

    // One call normally returns everything. The manager hands out at most 256 KB
    // per call, and services may be added between the probe and the data call;
    // in both cases it answers ERROR_MORE_DATA with a resume point, so continue
    // from there rather than losing the rest of the list.
    std::vector<ServiceEntry> services;
    RecordBuffer buffer;
    resume = 0;
    for (;;) {
        buffer.resize(bytesNeeded);
        count = 0;
        const BOOL done = EnumServicesStatusExW(d->manager.get(), SC_ENUM_PROCESS_INFO,
                                                SERVICE_WIN32, SERVICE_STATE_ALL, buffer.bytes(),
                                                buffer.size(), &bytesNeeded, &count, &resume,
                                                nullptr);
        const DWORD error = done ? ERROR_SUCCESS : GetLastError();
        if (!done && error != ERROR_MORE_DATA)
            return std::nullopt;

        const auto *records = reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSW *>(buffer.bytes());
        for (DWORD i = 0; i < count; ++i) {
            ServiceEntry entry;
            if (records[i].lpServiceName)
                entry.name = records[i].lpServiceName;
            if (records[i].lpDisplayName)
                entry.displayName = records[i].lpDisplayName;
            services.push_back(std::move(entry));
        }
        if (done)
            return services;
        if (count == 0 && bytesNeeded <= buffer.size())
            return std::nullopt; // no progress: give up instead of looping
    }
}

std::optional<std::wstring> ServiceManager::binaryPath(const std::wstring &serviceName) const
{
    if (!isOpen())
        return std::nullopt;
    const ServiceHandle service(
        OpenServiceW(d->manager.get(), serviceName.c_str(), SERVICE_QUERY_CONFIG));
    if (!service)
        return std::nullopt;

    DWORD bytesNeeded = 0;
    if (QueryServiceConfigW(service.get(), nullptr, 0, &bytesNeeded)
        || GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        return std::nullopt;
    }
    // The configuration can grow between the size probe and the read (an
    // installer changing the service meanwhile): then the read asks for more
    // again, with the new size. A few rounds are enough for any real change.
    RecordBuffer buffer;
    for (int attempt = 0; attempt < 4; ++attempt) {
        buffer.resize(bytesNeeded);
        auto *config = reinterpret_cast<QUERY_SERVICE_CONFIGW *>(buffer.bytes());
        if (QueryServiceConfigW(service.get(), config, buffer.size(), &bytesNeeded))
            return std::wstring(config->lpBinaryPathName ? config->lpBinaryPathName : L"");
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytesNeeded <= buffer.size())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace platform
