#include "overview/SystemFactReader.h"

#include "core/RegistryValue.h"
#include "overview/SystemFactRules.h"
#include "platform/Registry.h"


namespace {

const wchar_t kProcessorKey[] = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
const wchar_t kVersionKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const wchar_t kPackagesKey[] =
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\Packages";
const wchar_t kApplicabilityKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                                    L"Component Based Servicing\\ApplicabilityEvaluationCache";

constexpr std::uint32_t kValueBufferBytes = 512;
constexpr std::uint32_t kNameBufferUnits = 512;

} // namespace

QString SystemFactReader::processorName()
{
    platform::RegKey key;
    if (platform::RegKey::open(platform::Hive::LocalMachine, kProcessorKey,
                               platform::RegAccess::Read, key)
        != platform::kSuccess)
        return {};
    return SystemFactRules::cleanProcessorName(stringValue(key, L"ProcessorNameString"));
}

void SystemFactReader::operatingSystem(QString *name, QString *build)
{
    platform::RegKey key;
    if (platform::RegKey::open(platform::Hive::LocalMachine, kVersionKey,
                               platform::RegAccess::Read, key)
        != platform::kSuccess)
        return;
    const QString productName = stringValue(key, L"ProductName").trimmed();
    const QString displayVersion = stringValue(key, L"DisplayVersion").trimmed();
    const QString buildText = stringValue(key, L"CurrentBuildNumber").trimmed();
    const std::uint32_t ubr = dwordValue(key, L"UBR");

    *name = SystemFactRules::correctedProductName(productName,
                                                  SystemFactRules::buildNumber(buildText));
    *build = SystemFactRules::buildLine(buildText, ubr, displayVersion);
}

int SystemFactReader::updateCount()
{
    int count = 0;
    platform::RegKey packages;
    if (platform::RegKey::open(platform::Hive::LocalMachine, kPackagesKey,
                               platform::RegAccess::Read, packages)
        == platform::kSuccess) {
        std::uint32_t subKeys = 0;
        if (packages.queryInfo(&subKeys, nullptr) != platform::kSuccess)
            subKeys = 0;
        wchar_t name[kNameBufferUnits];
        for (std::uint32_t index = 0; index < subKeys; ++index) {
            std::uint32_t length = kNameBufferUnits;
            if (packages.enumKey(index, name, &length) != platform::kSuccess)
                continue;
            if (SystemFactRules::isUpdatePackageName(
                        QString::fromWCharArray(name, static_cast<qsizetype>(length))))
                ++count;
        }
    }
    // Some editions keep no KB-named packages; the applicability cache then
    // holds one entry per evaluated update.
    if (count == 0)
        count = subKeyCount(kApplicabilityKey);
    return count;
}

QString SystemFactReader::stringValue(const platform::RegKey &key, const wchar_t *name)
{
    return RegistryValue::readString(key, name, kValueBufferBytes);
}

std::uint32_t SystemFactReader::dwordValue(const platform::RegKey &key, const wchar_t *name)
{
    return RegistryValue::readDword(key, name);
}

int SystemFactReader::subKeyCount(const wchar_t *path)
{
    platform::RegKey key;
    if (platform::RegKey::open(platform::Hive::LocalMachine, path, platform::RegAccess::Read, key)
        != platform::kSuccess)
        return 0;
    std::uint32_t subKeys = 0;
    if (key.queryInfo(&subKeys, nullptr) != platform::kSuccess)
        return 0;
    return static_cast<int>(subKeys);
}
