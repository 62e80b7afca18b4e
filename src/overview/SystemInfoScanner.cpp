#include "overview/SystemInfoScanner.h"

#include "overview/MetricsSampler.h"
#include "overview/PlatformFigureSource.h"
#include "overview/SystemFactReader.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

// Everything the start-up job and the poll timer both touch. One mutex covers
// each sampling pass and every read of the record, so the job's pass and a
// timer tick can never interleave even when the pool starts the job late.
// The same lock guards `owner`: the destructor clears it under the lock, and
// the job only emits while holding it, so it never emits on a dead object.
// Recursive because a slot connected directly to a signal the job emits may
// call metrics() on the job's thread.
struct SystemInfoScanner::Shared
{
    explicit Shared(std::shared_ptr<SystemFigureSource> figureSource, SystemInfoScanner *scanner)
        : source(std::move(figureSource))
        , sampler(*source)
        , owner(scanner)
    {
    }

    mutable QRecursiveMutex mutex;
    std::shared_ptr<SystemFigureSource> source;
    MetricsSampler sampler;
    SystemMetrics record;
    SystemInfoScanner *owner;
};

SystemInfoScanner::SystemInfoScanner(QObject *parent)
    : SystemInfoScanner(std::make_shared<PlatformFigureSource>(), parent)
{
}

SystemInfoScanner::SystemInfoScanner(std::shared_ptr<SystemFigureSource> source, QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>(std::move(source), this))
    , m_pollTimer(new QTimer(this))
{
    qRegisterMetaType<SystemMetrics>("SystemMetrics");
    m_pollTimer->setInterval(1500);
    connect(m_pollTimer, &QTimer::timeout, this, &SystemInfoScanner::poll);
}

SystemInfoScanner::~SystemInfoScanner()
{
    m_pollTimer->stop();
    // Waits for a job that is emitting right now; afterwards the job sees no
    // owner and ends without touching this object.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->owner = nullptr;
}

void SystemInfoScanner::loadStaticInfo()
{
    // The future is not kept: nothing waits for the job, and the shared state
    // keeps what it needs alive.
    (void)QtConcurrent::run(QThreadPool::globalInstance(), &SystemInfoScanner::runStartupJob,
                            m_shared);
}

void SystemInfoScanner::start()
{
    m_pollTimer->start();
}

SystemMetrics SystemInfoScanner::metrics() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->record;
}

void SystemInfoScanner::poll()
{
    SystemMetrics copy;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->sampler.sampleAll(m_shared->record);
        copy = m_shared->record;
    }
    emit metricsUpdated(copy);
}

void SystemInfoScanner::runStartupJob(const std::shared_ptr<Shared> &shared)
{
    // The registry reads run without the lock: the timer may tick meanwhile.
    const QString cpuName = SystemFactReader::processorName();
    const int cpuCores = static_cast<int>(shared->source->logicalProcessorCount());
    QString osName;
    QString osBuild;
    SystemFactReader::operatingSystem(&osName, &osBuild);
    const int updateCount = SystemFactReader::updateCount();

    QMutexLocker lock(&shared->mutex);
    if (!shared->owner)
        return;
    SystemMetrics &record = shared->record;
    record.cpuName = cpuName;
    record.cpuCores = cpuCores;
    record.osName = osName;
    record.osBuild = osBuild;
    record.updateCount = updateCount;
    emit shared->owner->staticInfoReady();

    shared->sampler.sampleAll(record);
    const SystemMetrics copy = record;
    emit shared->owner->metricsUpdated(copy);
}
