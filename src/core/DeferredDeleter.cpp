/*
 * Deletes queued objects from the front, one per step, within short time slices.
 */
#include "core/DeferredDeleter.h"

#include "core/SlicedWork.h"

namespace {

// Time spent deleting per turn of the event loop.
constexpr int kTurnMs = 4;

} // namespace

DeferredDeleter::DeferredDeleter(QObject *parent)
    : QObject(parent)
    , m_work(new SlicedWork(kTurnMs, this))
{
}

DeferredDeleter::~DeferredDeleter()
{
    for (const QPointer<QObject> &object : std::as_const(m_queue))
        delete object.data();
}

void DeferredDeleter::add(QObject *object)
{
    m_queue.append(object);
    // A run in progress also takes what was just appended, so a second start is not needed.
    if (m_work->isRunning())
        return;
    m_work->startNextTurn([this] {
        delete m_queue.takeFirst().data();
        return !m_queue.isEmpty();
    });
}
