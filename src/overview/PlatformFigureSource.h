#pragma once

#include "overview/SystemFigureSource.h"

// The live figures of this machine, straight from the platform layer.
class PlatformFigureSource final : public SystemFigureSource
{
public:
    bool processorTimes(platform::ProcessorTimes *times) override;
    bool memoryStatus(platform::MemoryStatus *status) override;
    bool systemDriveSpace(platform::DiskSpace *space) override;
    std::uint32_t logicalProcessorCount() override;
};
