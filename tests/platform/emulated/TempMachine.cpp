/*
 * Gives a test its own machine folder: the constructor creates it and makes it current through
 * useMachine, and the destructor deletes it. Construction does not throw on these failures but
 * leaves isValid() false and a text in error(), so tests check that before anything else. The
 * remaining methods import registry text and run programs such as the machine's reg.exe.
 */
#include "TempMachine.h"

#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

#ifndef NIMBREL_EMULATED_TEST_TMP
#define NIMBREL_EMULATED_TEST_TMP "/nonexistent"
#endif

namespace fileops = platform::emulated::fileops;

std::string TempMachine::makeTempFolder(const std::string &prefix)
{
    const char *env = std::getenv("NIMBREL_TEST_TMP");
    // A non-empty environment variable wins over the path compiled in.
    const std::string base = env && *env ? env : NIMBREL_EMULATED_TEST_TMP;
    fileops::makeDirs(base);
    std::string pattern = base + "/" + prefix + "-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable, terminated copy of
    // the pattern.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
        return std::string();
    return buf.data();
}

TempMachine::TempMachine()
{
    m_root = makeTempFolder("machine");
    if (m_root.empty()) {
        m_error = "cannot create a temporary folder";
        return;
    }
    std::wstring error;
    m_valid = platform::emulated::useMachine(m_root, &error);
    m_error = platform::emulated::toUtf8(error);
}

TempMachine::~TempMachine()
{
    // The folder is removed even when useMachine failed; the check keeps an empty path away from
    // removeTree.
    if (!m_root.empty())
        fileops::removeTree(m_root);
}

bool TempMachine::importReg(const std::string &text, std::string *error)
{
    std::string why;
    const bool ok = platform::emulated::importRegistry(std::vector<std::uint8_t>(text.begin(), text.end()), &why);
    if (error)
        *error = why;
    return ok;
}

std::string TempMachine::reg() const
{
    return m_root + "/drive_c/Windows/System32/reg.exe";
}

int TempMachine::run(const std::string &program, const std::initializer_list<std::string> &args)
{
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer to the strings in "all", which must not change until the spawn is done.
    std::vector<char *> argv;
    for (auto &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Quiet: the tests look at exit codes and the registry, not at messages.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and does not search PATH, so the program has to
    // be given as a path.
    if (rc != 0)
        return -1;
    int status = 0;
    // A program ended by a signal has no exit code and also counts as -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
