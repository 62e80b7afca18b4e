#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ServiceEntry
{
    std::wstring name;        // key name
    std::wstring displayName;
};

// A connection to the service control manager (OpenSCManagerW with the right to
// enumerate), closed when the object goes out of scope.
class ServiceManager
{
public:
    ServiceManager();
    ~ServiceManager();
    ServiceManager(ServiceManager &&other) noexcept;
    ServiceManager &operator=(ServiceManager &&other) noexcept;
    ServiceManager(const ServiceManager &) = delete;
    ServiceManager &operator=(const ServiceManager &) = delete;

    static ServiceManager open();
    bool isOpen() const;

    // EnumServicesStatusExW(SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_STATE_ALL):
    // a size probe, then the data. Nothing when the call fails.
    std::optional<std::vector<ServiceEntry>> enumerateWin32Services() const;

    // OpenServiceW(SERVICE_QUERY_CONFIG) and QueryServiceConfigW (size first,
    // then the data): the binary path name. Nothing when either fails.
    std::optional<std::wstring> binaryPath(const std::wstring &serviceName) const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace platform
