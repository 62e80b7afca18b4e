#pragma once

#include "platform/SystemInfo.h"

#include <cstdint>

// Where the sampler gets its live figures. The product reads the platform
// (PlatformFigureSource); tests hand in fixed processor times and sizes so the
// arithmetic can be checked without this machine's real load.
class SystemFigureSource
{
public:
    virtual ~SystemFigureSource() = default;

    virtual bool processorTimes(platform::ProcessorTimes *times) = 0;
    virtual bool memoryStatus(platform::MemoryStatus *status) = 0;
    // Free space of the system drive.
    virtual bool systemDriveSpace(platform::DiskSpace *space) = 0;
    virtual std::uint32_t logicalProcessorCount() = 0;
};
