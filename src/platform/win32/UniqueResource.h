#pragma once

#include <utility>

namespace platform::win32 {

// Owns one Windows handle and releases it when it goes out of scope. The traits
// say what the handle type is, what its "no handle" value is (NULL for most,
// INVALID_HANDLE_VALUE for snapshots) and how it is released, so this header
// stays free of <windows.h>:
//
//   struct Traits {
//       using Handle = ...;
//       static Handle invalid();
//       static void close(Handle handle);
//   };
template <typename Traits>
class UniqueResource
{
public:
    using Handle = typename Traits::Handle;

    UniqueResource() = default;
    explicit UniqueResource(Handle handle) : m_handle(handle) {}
    ~UniqueResource() { reset(); }

    UniqueResource(UniqueResource &&other) noexcept : m_handle(other.release()) {}
    UniqueResource &operator=(UniqueResource &&other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueResource(const UniqueResource &) = delete;
    UniqueResource &operator=(const UniqueResource &) = delete;

    Handle get() const { return m_handle; }
    bool isValid() const { return m_handle != Traits::invalid(); }
    explicit operator bool() const { return isValid(); }

    Handle release() { return std::exchange(m_handle, Traits::invalid()); }

    void reset(Handle handle = Traits::invalid())
    {
        const Handle old = std::exchange(m_handle, handle);
        if (old != Traits::invalid())
            Traits::close(old);
    }

private:
    Handle m_handle = Traits::invalid();
};

// The traits of the many handles whose "no handle" value is NULL, released by
// one API call:
//
//   using IconHandle = UniqueResource<NullHandleTraits<HICON, DestroyIcon>>;
template <typename HandleType, auto closeFunction>
struct NullHandleTraits
{
    using Handle = HandleType;
    static Handle invalid() { return nullptr; }
    static void close(Handle handle) { closeFunction(handle); }
};

} // namespace platform::win32
