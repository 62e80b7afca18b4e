#include "overview/PlatformFigureSource.h"

bool PlatformFigureSource::processorTimes(platform::ProcessorTimes *times)
{
    return platform::systemTimes(times);
}

bool PlatformFigureSource::memoryStatus(platform::MemoryStatus *status)
{
    return platform::memoryStatus(status);
}

bool PlatformFigureSource::systemDriveSpace(platform::DiskSpace *space)
{
    // Built once, so the periodic sample allocates nothing for it.
    static const std::wstring systemDrive = L"C:\\";
    return platform::diskFreeSpace(systemDrive, space);
}

std::uint32_t PlatformFigureSource::logicalProcessorCount()
{
    return platform::logicalProcessorCount();
}
