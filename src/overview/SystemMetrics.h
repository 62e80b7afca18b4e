#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One published set of system figures. Copied by value into queued signals, so
// it stays a plain record; every number starts at 0 and every string empty.
// Sizes are whole units, truncated by bit shifts (MiB for memory, GiB for disk).
struct SystemMetrics
{
    int cpuUsage = 0;             // percent busy since the previous sample
    int memUsage = 0;             // memory load as the system reports it
    std::uint64_t memUsedMB = 0;  // (total - available physical) >> 20
    std::uint64_t memTotalMB = 0; // total physical >> 20
    int diskUsage = 0;            // diskUsedGB * 100 / diskTotalGB
    std::uint64_t diskUsedGB = 0;
    std::uint64_t diskTotalGB = 0;
    std::uint64_t diskFreeGB = 0; // available to the calling user
    QString osName;
    QString osBuild;
    QString cpuName;
    int cpuCores = 0;
    int updateCount = 0;
};

Q_DECLARE_METATYPE(SystemMetrics)
