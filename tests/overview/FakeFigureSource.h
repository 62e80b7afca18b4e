#pragma once

#include "overview/SystemFigureSource.h"

#include <QList>

// Figures a test controls: processor readings are handed out in order (the
// last one repeats), and any reading can be made to fail.
class FakeFigureSource : public SystemFigureSource
{
public:
    bool processorTimes(platform::ProcessorTimes *times) override
    {
        if (!timesSucceed || readings.isEmpty())
            return false;
        *times = readings.size() > 1 ? readings.takeFirst() : readings.first();
        ++timesCalls;
        return true;
    }
    bool memoryStatus(platform::MemoryStatus *status) override
    {
        if (memorySucceeds)
            *status = memory;
        return memorySucceeds;
    }
    bool systemDriveSpace(platform::DiskSpace *space) override
    {
        if (diskSucceeds)
            *space = disk;
        return diskSucceeds;
    }
    std::uint32_t logicalProcessorCount() override { return processors; }

    QList<platform::ProcessorTimes> readings;
    bool timesSucceed = true;
    int timesCalls = 0;
    platform::MemoryStatus memory;
    bool memorySucceeds = true;
    platform::DiskSpace disk;
    bool diskSucceeds = true;
    std::uint32_t processors = 8;
};
