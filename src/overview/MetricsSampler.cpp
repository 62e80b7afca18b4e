#include "overview/MetricsSampler.h"

#include "overview/SystemFigureSource.h"

#include <algorithm>

MetricsSampler::MetricsSampler(SystemFigureSource &source)
    : m_source(source)
{
}

void MetricsSampler::sampleAll(SystemMetrics &record)
{
    sampleCpu(record);
    sampleMemory(record);
    sampleDisk(record);
}

void MetricsSampler::sampleCpu(SystemMetrics &record)
{
    platform::ProcessorTimes current;
    if (!m_source.processorTimes(&current))
        return; // counters stay as they were, so the next interval is still whole
    record.cpuUsage = cpuUsage(m_previousTimes, current, record.cpuUsage);
    m_previousTimes = current;
}

void MetricsSampler::sampleMemory(SystemMetrics &record)
{
    platform::MemoryStatus status;
    if (m_source.memoryStatus(&status))
        applyMemoryStatus(status, record);
}

void MetricsSampler::sampleDisk(SystemMetrics &record)
{
    platform::DiskSpace space;
    if (m_source.systemDriveSpace(&space))
        applyDiskSpace(space, record);
}

int MetricsSampler::cpuUsage(const platform::ProcessorTimes &previous,
                             const platform::ProcessorTimes &current, int previousUsage)
{
    // Unsigned arithmetic throughout: a counter that went backwards wraps into a
    // huge share, which the clamp below turns into 100 instead of a negative int.
    const std::uint64_t idle = current.idle - previous.idle;
    const std::uint64_t kernel = current.kernel - previous.kernel;
    const std::uint64_t user = current.user - previous.user;
    const std::uint64_t total = kernel + user;
    if (total == 0)
        return previousUsage;
    const std::uint64_t share = (total - idle) * 100 / total;
    return static_cast<int>(std::min<std::uint64_t>(share, 100));
}

void MetricsSampler::applyMemoryStatus(const platform::MemoryStatus &status, SystemMetrics &record)
{
    record.memUsage = static_cast<int>(status.memoryLoad);
    record.memUsedMB = (status.totalPhys - status.availPhys) >> 20;
    record.memTotalMB = status.totalPhys >> 20;
}

void MetricsSampler::applyDiskSpace(const platform::DiskSpace &space, SystemMetrics &record)
{
    record.diskTotalGB = space.total >> 30;
    record.diskFreeGB = space.freeToCaller >> 30;
    record.diskUsedGB = record.diskTotalGB - record.diskFreeGB;
    record.diskUsage = record.diskTotalGB == 0
            ? 0
            : static_cast<int>(record.diskUsedGB * 100 / record.diskTotalGB);
}
