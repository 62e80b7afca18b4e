#pragma once

#include "overview/SystemMetrics.h"
#include "platform/SystemInfo.h"

class SystemFigureSource;

// The three live readings and the processor counters they depend on. Not
// thread-safe on its own: SystemInfoScanner runs every pass under one lock.
class MetricsSampler
{
public:
    explicit MetricsSampler(SystemFigureSource &source);

    // One sampling pass: processor, memory, disk, in that order.
    void sampleAll(SystemMetrics &record);

    void sampleCpu(SystemMetrics &record);
    void sampleMemory(SystemMetrics &record);
    void sampleDisk(SystemMetrics &record);

    // Busy share between two readings of the system times. The kernel time
    // includes the idle time. Returns previousUsage when no time was counted.
    static int cpuUsage(const platform::ProcessorTimes &previous,
                        const platform::ProcessorTimes &current, int previousUsage);
    static void applyMemoryStatus(const platform::MemoryStatus &status, SystemMetrics &record);
    static void applyDiskSpace(const platform::DiskSpace &space, SystemMetrics &record);

private:
    SystemFigureSource &m_source;
    // Zero at start, so the first pass yields the average load since boot.
    platform::ProcessorTimes m_previousTimes;
};
