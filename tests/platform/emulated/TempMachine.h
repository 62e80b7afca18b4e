#pragma once

#include <string>

// A machine folder of one test, made current for the process and removed
// afterwards (Qt-free, for the GoogleTest suites of the emulated backend).
class TempMachine
{
public:
    TempMachine();
    ~TempMachine();
    TempMachine(const TempMachine &) = delete;
    TempMachine &operator=(const TempMachine &) = delete;

    bool isValid() const { return m_valid; }
    const std::string &root() const { return m_root; }
    std::string error() const { return m_error; }

    bool importReg(const std::string &text, std::string *error = nullptr);
    std::string reg() const; // the machine's reg.exe stand-in
    // Runs a program and returns its exit code (-1 when it could not run).
    static int run(const std::string &program, const std::initializer_list<std::string> &args);

    // A fresh empty folder below the test's temporary folder.
    static std::string makeTempFolder(const std::string &prefix);

private:
    std::string m_root;
    std::string m_error;
    bool m_valid = false;
};
