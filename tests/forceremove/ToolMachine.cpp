/*
 * Sets up an emulated machine with a program "Tool" in C:\Apps\Tool and, beside each of its
 * traces, a similar one that belongs to somebody else. The constructor writes registry and files
 * and records whether all of it worked; startAgents then launches the same executable name from
 * both folders, and the destructor ends whichever still runs. Tests check isValid before
 * startAgents, because the executables must exist by then. startProgram and isRunning also serve
 * tests that start a process of their own.
 */
#include "ToolMachine.h"

#include "support/MachineFixture.h"

#include <QFileInfo>

namespace {

// Each Tool entry has a Toolbox counterpart whose name or path merely begins the same way. The
// commands differ in quoting, case and slashes, so comparing them as plain text would not do.
const char kRegistry[] = R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool]
"DisplayName"="Tool"
"Publisher"="Contoso Ltd"
"InstallLocation"="C:\\Apps\\Tool"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Tool\Extra]
"Note"="a subkey the backup must bring back"

[HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\{TOOL-32}]
"DisplayName"="Tool"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Toolbox]
"DisplayName"="Toolbox"
"InstallLocation"="C:\\Apps\\Toolbox"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Run]
"ToolAgent"="C:\\Apps\\Tool\\ToolAgent.exe"

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run]
"ToolTray"="\"c:/apps/tool/ToolAgent.exe\" /tray"
"ToolboxAgent"="C:\\Apps\\Toolbox\\ToolAgent.exe"
"Unrelated"="C:\\Other\\other.exe"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\ToolSvc]
"DisplayName"="Tool Service"
"ImagePath"="\"C:\\Apps\\Tool\\ToolAgent.exe\" --service"
"Type"=dword:00000010
"Start"=dword:00000002

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\ToolboxSvc]
"DisplayName"="Toolbox Service"
"ImagePath"="C:\\Apps\\Toolbox\\ToolAgent.exe --service"
"Type"=dword:00000010
"Start"=dword:00000002
)";

// Same image name in two folders, and the first folder's path is a text prefix of the second's;
// only a comparison by whole folder names tells them apart.
const QString kInsideAgent = QStringLiteral("C:/Apps/Tool/ToolAgent.exe");
const QString kOutsideAgent = QStringLiteral("C:/Apps/Toolbox/ToolAgent.exe");

} // namespace

// The no-close flag makes the call hand back a process handle. Its result is not examined here:
// callers find a failed start through isRunning.
platform::ProcessHandle startProgram(const QString &windowsPath)
{
    platform::ShellExecuteRequest request;
    request.mask = platform::kSeeMaskNoCloseProcess | platform::kSeeMaskFlagNoUi;
    request.file = windowsPath.toStdWString();
    platform::ProcessHandle process;
    platform::shellExecute(request, &process, nullptr);
    return process;
}

// A wait of 0 ms only asks for the state: a timeout means the process has not ended yet.
bool isRunning(const platform::ProcessHandle &process)
{
    return process.isValid() && process.wait(0) == platform::kWaitTimeout;
}

ToolMachine::ToolMachine(MachineFixture &machine)
    : m_machine(machine)
{
    const QString startup = QStringLiteral("C:/Users/demo/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Startup");
    // The chain stops at the first step that fails, leaving m_valid false and the rest of the
    // machine unbuilt.
    m_valid = machine.importReg(QString::fromUtf8(kRegistry))
        && machine.addFile(QStringLiteral("C:/Apps/Tool/tool.dll"), 2000)
        && machine.addFile(QStringLiteral("C:/Apps/Tool/data/tool.dat"), 1000)
        && machine.addStandin(kInsideAgent, QStringLiteral("agent"))
        && machine.addFile(QStringLiteral("C:/Apps/Toolbox/toolbox.dat"), QByteArray("sibling"))
        && machine.addStandin(kOutsideAgent, QStringLiteral("agent"))
        && machine.addFile(QStringLiteral("C:/Users/demo/AppData/Roaming/Tool/settings.ini"), kAppDataBytes)
        && machine.addFile(QStringLiteral("C:/Users/demo/AppData/Local/Contoso/shared.db"), kVendorBytes)
        && machine.addFile(startup + QStringLiteral("/Tool.lnk"), kShortcutBytes)
        && machine.addFile(startup + QStringLiteral("/Other.lnk"), 64)
        && machine.addFile(startup + QStringLiteral("/Contoso Updater.lnk"), 32)
        && machine.addFile(QStringLiteral("C:/Windows/System32/Tasks/Tool Updater"),
                           QByteArray("<Task><Enabled>true</Enabled></Task>"))
        && machine.addFile(QStringLiteral("C:/Windows/System32/Tasks/Other Task"), QByteArray("<Task/>"));
    m_agentBytes = QFileInfo(machine.hostPath(kInsideAgent)).size();
}

ToolMachine::~ToolMachine()
{
    // Handles that were never started or have already ended are passed over. Waiting after
    // terminate matters, since a running executable keeps its file in use.
    for (platform::ProcessHandle *process : {&m_inside, &m_outside}) {
        if (isRunning(*process)) {
            process->terminate(1);
            process->wait(5000);
        }
    }
}

InstalledApp ToolMachine::app() const
{
    InstalledApp app;
    app.name = QStringLiteral("Tool");
    app.publisher = QStringLiteral("Contoso Ltd");
    app.installLocation = QStringLiteral("C:\\Apps\\Tool");
    app.tag = InstalledAppTag::NoUninstaller;
    return app;
}

bool ToolMachine::startAgents()
{
    m_inside = startProgram(kInsideAgent);
    m_outside = startProgram(kOutsideAgent);
    // True only if both are up, so a later "not running" means the agent was ended and not that it
    // never started.
    return isRunning(m_inside) && isRunning(m_outside);
}

bool ToolMachine::insideAgentRuns() const
{
    return isRunning(m_inside);
}

bool ToolMachine::outsideAgentRuns() const
{
    return isRunning(m_outside);
}
