#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class SlicedWork;

// Objects taken out of use, deleted a few at a time on later turns of the
// event loop: a list of hundreds of rows deleted at once holds up the
// interface thread for tens of milliseconds. The caller takes them out of
// sight first (hides them, or the widget that holds them). What is still
// queued when the deleter goes is deleted with it; an object deleted by
// someone else meanwhile is skipped.
class DeferredDeleter : public QObject
{
public:
    explicit DeferredDeleter(QObject *parent = nullptr);
    ~DeferredDeleter() override;

    // Queued in order: an object queued after its children goes after them.
    void add(QObject *object);
    bool isEmpty() const { return m_queue.isEmpty(); }

private:
    QList<QPointer<QObject>> m_queue;
    SlicedWork *m_work;
};
