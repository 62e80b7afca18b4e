#pragma once

#include <QString>

// The emulated machine the benchmarks measure: a number of uninstall entries
// over the four branches (half of them with an install folder holding three
// executables, one in ten without an uninstaller), 200 launch records and, for
// the residue dialog, a leftover application-data folder for every fourth
// program.
namespace BenchMachine {

inline constexpr int kLaunchRecords = 200;

// The leftover folders of a machine of that many programs, and their names
// (the programs of an uninstall history that left them).
int leftoverCount(int programs);
QString leftoverName(int index);

// Makes root a machine of this process with that many programs; false with a
// message on stderr when it cannot.
bool build(const QString &root, int programs);

// The same keys and values read through the platform API with the buffers the
// inventory uses and nothing else done with them: the reference of a refresh.
int plainRead();

} // namespace BenchMachine
