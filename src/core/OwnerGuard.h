#pragma once

#include <QMutex>
#include <QMutexLocker>

// The way a pool task reaches the object that started it. Tasks can outlive
// their owner (a dialog deleted while its search runs); they hold this guard by
// shared pointer instead of the owner itself. The owner's destructor calls
// release(), which waits for a call in progress, so a call either runs
// completely while the owner is alive or finds it gone and does nothing.
// (A QPointer cannot do this: testing it and then using the object are two
// steps, and the object can die between them on another thread.)
template <typename Owner>
class OwnerGuard
{
public:
    explicit OwnerGuard(Owner *owner)
        : m_owner(owner)
    {
    }

    void release()
    {
        const QMutexLocker locker(&m_mutex);
        m_owner = nullptr;
    }

    bool isReleased() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_owner == nullptr;
    }

    // Runs call(owner) under the guard's lock while the owner is alive; false
    // when it is gone. The call must be short: the owner's destructor waits.
    template <typename Call>
    bool withOwner(Call &&call)
    {
        const QMutexLocker locker(&m_mutex);
        if (!m_owner)
            return false;
        call(m_owner);
        return true;
    }

private:
    mutable QMutex m_mutex;
    Owner *m_owner;
};
