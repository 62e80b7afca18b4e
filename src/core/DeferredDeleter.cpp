#include "core/DeferredDeleter.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Time spent deleting per turn of the event loop.
constexpr int kTurnMs = 4;

} // namespace

DeferredDeleter::DeferredDeleter(QObject *parent)
    : QObject(parent)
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
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &DeferredDeleter::deleteSome);
}

void DeferredDeleter::deleteSome()
{
    m_scheduled = false;
    QElapsedTimer turn;
    turn.start();
    while (!m_queue.isEmpty() && turn.elapsed() < kTurnMs)
        delete m_queue.takeFirst().data();
    if (!m_queue.isEmpty()) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &DeferredDeleter::deleteSome);
    }
}
