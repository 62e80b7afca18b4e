#include "platform/emulated/MachineEnvironment.h"

#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/WideText.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/emulated/RegTree.h"

#include <cstdlib>
#include <unistd.h>

namespace platform::emulated {

namespace {

const char *const kNames[] = {
    "NIMBREL_MACHINE", "HOME", "TMPDIR", "TEMP", "TMP", "USERPROFILE", "APPDATA", "LOCALAPPDATA",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
    "SystemRoot", "windir", "SystemDrive", "ProgramFiles", "ProgramFiles(x86)", "ProgramW6432",
    "CommonProgramFiles", "CommonProgramFiles(x86)", "CommonProgramW6432", "ProgramData",
    "ALLUSERSPROFILE", "PUBLIC", "USERNAME", "USERDOMAIN", "COMPUTERNAME", "HOMEDRIVE", "HOMEPATH",
    "OS", "PROCESSOR_ARCHITECTURE", "NUMBER_OF_PROCESSORS", "PATHEXT", "ComSpec", "PATH",
};

// PATH without the System32 folders of machines this process used before.
std::string pathWithout(const std::string &path)
{
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string entry = path.substr(start, end - start);
        const std::string suffix = "/drive_c/Windows/System32";
        const bool machineEntry = entry.size() > suffix.size()
                                  && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (!entry.empty() && !machineEntry) {
            if (!out.empty())
                out += ':';
            out += entry;
        }
        start = end + 1;
    }
    return out;
}

// A variable's value the way a Windows program reads it: the ones this
// environment holds as host paths (USERPROFILE, APPDATA, ...) in their
// Windows form.
std::wstring windowsValue(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    if (!value || !*value)
        return {};
    const std::wstring wide = fromUtf8(value);
    return value[0] == '/' ? windowsPath(wide) : wide;
}

// %NAME% replaced by the variable's value, names compared without regard to
// case; an unknown or unclosed name stays as written, as Windows leaves it.
std::wstring expandVariables(const std::wstring &text)
{
    std::wstring out;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find(L'%', position);
        const std::size_t close = open == std::wstring::npos ? open : text.find(L'%', open + 1);
        if (close == std::wstring::npos) {
            out += text.substr(position);
            break;
        }
        out += text.substr(position, open - position);
        const std::wstring name = text.substr(open + 1, close - open - 1);
        std::wstring value;
        for (const std::string &known : MachineEnvironment::names()) {
            if (!name.empty() && equalsIgnoreCase(fromUtf8(known), name)) {
                value = windowsValue(known);
                break;
            }
        }
        if (value.empty()) {
            out += text.substr(open, close - open + 1);
            position = close + 1;
            continue;
        }
        out += value;
        position = close + 1;
    }
    return out;
}

std::wstring userEnvironmentValue(const RegNode &key, const wchar_t *name)
{
    const RegValueData *data = key.value(name);
    const auto type = data ? static_cast<RegType>(data->type) : RegType::None;
    if (!data || (type != RegType::String && type != RegType::ExpandString) || data->data.size() < sizeof(wchar_t))
        return {};
    std::wstring value = fromUtf16Le(data->data.data(), data->data.size());
    const std::size_t end = value.find(L'\0');
    if (end != std::wstring::npos)
        value.resize(end);
    return type == RegType::ExpandString || value.find(L'%') != std::wstring::npos ? expandVariables(value) : value;
}

} // namespace

void MachineEnvironment::applyUserTemp(const RegNode *environmentKey)
{
    if (!environmentKey)
        return;
    const std::wstring temp = userEnvironmentValue(*environmentKey, L"TEMP");
    const std::wstring tmp = userEnvironmentValue(*environmentKey, L"TMP");
    auto set = [](const char *name, const std::wstring &windows) {
        ::setenv(name, toUtf8(hostPath(windows)).c_str(), 1);
    };
    if (!temp.empty())
        set("TEMP", temp);
    if (!tmp.empty())
        set("TMP", tmp);
    if (!tmp.empty() || !temp.empty())
        set("TMPDIR", tmp.empty() ? temp : tmp);
}

void MachineEnvironment::apply(const std::string &root)
{
    const std::string user = kUserName;
    const std::string profile = root + "/drive_c/Users/" + user;
    const std::string roaming = profile + "/AppData/Roaming";
    const std::string local = profile + "/AppData/Local";
    const std::string temp = local + "/Temp";

    auto set = [](const char *name, const std::string &value) { ::setenv(name, value.c_str(), 1); };
    set("NIMBREL_MACHINE", root);
    set("HOME", profile);
    set("USERPROFILE", profile);
    set("APPDATA", roaming);
    set("LOCALAPPDATA", local);
    set("TMPDIR", temp);
    set("TEMP", temp);
    set("TMP", temp);
    // QStandardPaths: AppDataLocation and the settings land in AppData\Roaming as on Windows.
    set("XDG_CONFIG_HOME", roaming);
    set("XDG_DATA_HOME", roaming);
    set("XDG_CACHE_HOME", local);
    set("XDG_STATE_HOME", local);
    set("XDG_RUNTIME_DIR", root + "/runtime");

    set("SystemRoot", "C:\\Windows");
    set("windir", "C:\\Windows");
    set("SystemDrive", "C:");
    set("ProgramFiles", "C:\\Program Files");
    set("ProgramFiles(x86)", "C:\\Program Files (x86)");
    set("ProgramW6432", "C:\\Program Files");
    set("CommonProgramFiles", "C:\\Program Files\\Common Files");
    set("CommonProgramFiles(x86)", "C:\\Program Files (x86)\\Common Files");
    set("CommonProgramW6432", "C:\\Program Files\\Common Files");
    set("ProgramData", "C:\\ProgramData");
    set("ALLUSERSPROFILE", "C:\\ProgramData");
    set("PUBLIC", "C:\\Users\\Public");
    set("USERNAME", user);
    set("USERDOMAIN", "NIMBREL-DEMO");
    set("COMPUTERNAME", "NIMBREL-DEMO");
    set("HOMEDRIVE", "C:");
    set("HOMEPATH", "\\Users\\" + user);
    set("OS", "Windows_NT");
    set("PROCESSOR_ARCHITECTURE", "AMD64");
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    set("NUMBER_OF_PROCESSORS", std::to_string(cpus > 0 ? cpus : 1));
    set("PATHEXT", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC");
    set("ComSpec", "C:\\Windows\\system32\\cmd.exe");

    const char *oldPath = std::getenv("PATH");
    const std::string rest = pathWithout(oldPath ? oldPath : "/usr/local/bin:/usr/bin:/bin");
    const std::string system32 = root + "/drive_c/Windows/System32";
    set("PATH", rest.empty() ? system32 : system32 + ":" + rest);
}

std::vector<std::string> MachineEnvironment::names()
{
    return std::vector<std::string>(std::begin(kNames), std::end(kNames));
}

} // namespace platform::emulated
