// Times the uninstall inventory and the uninstall page's list.
//
//   nimbrel-bench-uninstall [runs]
//
// Builds an emulated machine with 2,000 uninstall entries over the four
// branches (half of them with an install folder holding executables) and 200
// UserAssist launch records in a temporary folder of this build folder. Then,
// after one untimed pass of each:
//   - a plain read of the same keys and values through the platform API (open,
//     enumerate, the eleven values every entry is read for, the launch records),
//     with the buffers the inventory uses and no further work: the reference;
//   - UninstallManager::refresh() until refreshFinished() has arrived, and
//     apart, the look into each install folder that the unused test needs;
//   - the rebuild of the page's 2,000 rows (the sort box's change) under the
//     application's theme, alone and until the rows are laid out and painted;
//   - a search that hides about half of the rows, and clearing it.
// Prints medians and the ratio of refresh() to the plain read.

#include "platform/Registry.h"
#include "platform/emulated/EmulatedMachine.h"
#include "core/WinPath.h"
#include "uninstall/InventoryRules.h"
#include "uninstall/UninstallManager.h"
#include "uninstall/UninstallPage.h"
#include "uninstall/UserAssist.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 2000;
constexpr int kLaunchRecords = 200;

const char *const kBranches[] = {
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "HKEY_CURRENT_USER\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
};

QString regQuoted(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The machine's registry as .reg text, and its program folders.
QByteArray buildMachineText(const QString &driveC)
{
    QString text = QStringLiteral("Windows Registry Editor Version 5.00\n\n");
    for (int i = 0; i < kEntries; ++i) {
        const QString id = QStringLiteral("Program%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString folder = QStringLiteral("C:\\Program Files\\Vendor %1\\%2").arg(i % 37).arg(id);
        text += QLatin1Char('[') + QString::fromLatin1(kBranches[i % 4]) + QLatin1Char('\\') + id + QStringLiteral("]\n");
        text += QStringLiteral("\"DisplayName\"=") + regQuoted(QStringLiteral("Program %1 Studio").arg(i)) + QLatin1Char('\n');
        text += QStringLiteral("\"Publisher\"=") + regQuoted(QStringLiteral("Vendor %1 Software Ltd.").arg(i % 37)) + QLatin1Char('\n');
        text += QStringLiteral("\"DisplayVersion\"=\"%1.%2.%3\"\n").arg(i % 9).arg(i % 17).arg(i);
        text += QStringLiteral("\"InstallDate\"=\"20%1%2%3\"\n")
                    .arg(18 + i % 8)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        if (i % 10 != 0)
            text += QStringLiteral("\"UninstallString\"=") + regQuoted(QLatin1Char('"') + folder + QStringLiteral("\\unins000.exe\" /SILENT")) + QLatin1Char('\n');
        text += QStringLiteral("\"DisplayIcon\"=") + regQuoted(folder + QStringLiteral("\\app.exe,0")) + QLatin1Char('\n');
        text += QStringLiteral("\"InstallLocation\"=") + regQuoted(folder) + QLatin1Char('\n');
        text += QStringLiteral("\"EstimatedSize\"=dword:%1\n").arg((i * 7919) % 2000000, 8, 16, QLatin1Char('0'));
        text += QLatin1Char('\n');
        if (i % 2 == 0) {
            const QString host = driveC + QStringLiteral("/Program Files/Vendor %1/%2").arg(i % 37).arg(id);
            QDir().mkpath(host);
            for (const char *exe : {"app.exe", "unins000.exe", "helper.exe"}) {
                QFile file(host + QLatin1Char('/') + QString::fromLatin1(exe));
                if (file.open(QIODevice::WriteOnly))
                    file.resize(1000 + static_cast<qint64>(qstrlen(exe)) * 100);
            }
        }
    }
    text += QStringLiteral("[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\{CEBFF5CD-ACE2-4F4F-9178-9926F41749EA}\\Count]\n");
    for (int i = 0; i < kLaunchRecords; ++i) {
        const QString name = UserAssist::rot13(QStringLiteral("{6D809377-6AF0-444B-8957-A3773F02200E}\\Vendor %1\\Program%2\\app%3.exe")
                                                   .arg(i % 37).arg(i * 10, 4, 10, QLatin1Char('0')).arg(i));
        QStringList bytes;
        for (int b = 0; b < 72; ++b)
            bytes << (b >= 60 && b < 68 ? QStringLiteral("%1").arg((0x01DB000000000000ULL >> (8 * (b - 60))) & 0xFF, 2, 16, QLatin1Char('0'))
                                        : QStringLiteral("00"));
        text += regQuoted(name) + QStringLiteral("=hex:") + bytes.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

// The reference: the same opens, enumerations and value reads, nothing else.
int plainRead()
{
    using namespace platform;
    static const wchar_t *const paths[] = {
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
        L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"};
    static const wchar_t *const values[] = {L"DisplayName", L"SystemComponent", L"ParentKeyName",
                                            L"NoRemove", L"Publisher", L"DisplayVersion",
                                            L"InstallDate", L"UninstallString", L"DisplayIcon",
                                            L"InstallLocation", L"EstimatedSize"};
    int read = 0;
    {
        RegKey count;
        if (RegKey::open(Hive::CurrentUser,
                         L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\"
                         L"{CEBFF5CD-ACE2-4F4F-9178-9926F41749EA}\\Count",
                         RegAccess::Read, count) == kSuccess) {
            std::vector<wchar_t> name(2048);
            std::vector<std::uint8_t> data(1024);
            for (std::uint32_t index = 0;; ++index) {
                std::uint32_t nameLength = 2048, dataSize = 1024;
                RegType type;
                if (count.enumValue(index, name.data(), &nameLength, &type, data.data(), &dataSize) != kSuccess)
                    break;
                ++read;
            }
        }
    }
    for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) {
        for (const wchar_t *path : paths) {
            RegKey location;
            if (RegKey::open(hive, path, RegAccess::Read, location) != kSuccess)
                continue;
            std::array<wchar_t, 256> name{};
            for (std::uint32_t index = 0;; ++index) {
                std::uint32_t nameLength = 256;
                if (location.enumKey(index, name.data(), &nameLength) != kSuccess)
                    break;
                RegKey entry;
                if (location.openSubKey(std::wstring(name.data(), nameLength), RegAccess::Read, entry) != kSuccess)
                    continue;
                std::array<std::uint8_t, 2048> buffer{};
                for (const wchar_t *value : values) {
                    RegType type;
                    std::uint32_t size = 2048;
                    if (entry.queryValue(value, &type, buffer.data(), &size) == kSuccess)
                        ++read;
                }
            }
        }
    }
    return read;
}

// What a scan adds on top of reading: the main executable of every install
// folder (the unused test needs it for most entries of this machine).
int lookIntoFolders()
{
    int found = 0;
    for (int i = 0; i < kEntries; ++i) {
        const QString folder = QStringLiteral("C:\\Program Files\\Vendor %1\\Program%2")
                                   .arg(i % 37)
                                   .arg(i, 4, 10, QLatin1Char('0'));
        if (!InventoryRules::findMainExe(WinPath::toHost(folder)).isEmpty())
            ++found;
    }
    return found;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double timeRefresh(UninstallManager &manager)
{
    QEventLoop loop;
    QObject::connect(&manager, &UninstallManager::refreshFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    manager.refresh();
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

void settleIcons()
{
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;

    QTemporaryDir work(QStringLiteral(NIMBREL_BENCH_WORK_DIR "/machine-XXXXXX"));
    std::wstring error;
    if (!work.isValid()
        || !platform::emulated::useMachine(QFile::encodeName(work.path()).toStdString(), &error)) {
        std::fprintf(stderr, "cannot prepare the machine: %ls\n", error.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvantis"));
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    // The theme the program applies to the whole application (it changes
    // what every widget costs to create and show).
    QFile theme(QStringLiteral(":/styles/main.qss"));
    if (theme.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(theme.readAll()));
    // The inventory's own log lines would dominate the output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    const QByteArray reg = buildMachineText(work.path() + QStringLiteral("/drive_c"));
    std::string importError;
    if (!platform::emulated::importRegistry(std::vector<std::uint8_t>(reg.begin(), reg.end()), &importError)) {
        std::fprintf(stderr, "cannot import: %s\n", importError.c_str());
        return 1;
    }

    UninstallManager manager;
    const int valuesRead = plainRead();
    timeRefresh(manager);
    std::vector<double> plain, folders, refresh;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        plainRead();
        plain.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        lookIntoFolders();
        folders.push_back(timer.nsecsElapsed() / 1e6);
        refresh.push_back(timeRefresh(manager));
    }
    std::printf("entries: %d uninstall entries, %d launch records; the plain read gets %d values\n",
                kEntries, kLaunchRecords, valuesRead);
    std::printf("plain read through the platform API: median %.1f ms over %d runs\n", median(plain), runs);
    std::printf("UninstallManager::refresh():         median %.1f ms  (%.2f x the plain read)\n",
                median(refresh), median(refresh) / median(plain));
    std::printf("  of which install folders looked into: about %.1f ms (findMainExe for %d locations)\n",
                median(folders), kEntries);

    UninstallPage page;
    page.resize(756, 660);
    page.show();
    QEventLoop loop;
    QObject::connect(page.manager(), &UninstallManager::refreshFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    page.startRefresh();
    loop.exec();
    QApplication::processEvents();
    settleIcons();
    auto *sortBox = page.findChild<QComboBox *>();
    std::vector<double> rebuild, rebuildPainted;
    for (int i = 0; i < runs + 1; ++i) {
        QElapsedTimer timer;
        timer.start();
        sortBox->setCurrentIndex(sortBox->currentIndex() == 0 ? 2 : 0);
        const double alone = timer.nsecsElapsed() / 1e6;
        QApplication::processEvents();
        page.grab();
        const double painted = timer.nsecsElapsed() / 1e6;
        settleIcons();
        if (i == 0)
            continue; // warm-up
        rebuild.push_back(alone);
        rebuildPainted.push_back(painted);
    }
    std::printf("page list rebuild of %lld rows:       median %.1f ms, %.1f ms until laid out and painted\n",
                static_cast<long long>(page.manager()->apps().size()), median(rebuild), median(rebuildPainted));

    // A search that hides about half of the rows, and clearing it again.
    auto *searchBox = page.findChild<QLineEdit *>(QStringLiteral("SearchBox"));
    std::vector<double> search;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        searchBox->setText(i % 2 == 0 ? QStringLiteral("Program 1") : QString());
        QApplication::processEvents();
        page.grab();
        search.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("search over the rows (and back):      median %.1f ms until painted\n", median(search));
    return 0;
}
