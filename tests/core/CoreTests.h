#pragma once

int runProtectedLocationsTests(int argc, char **argv);
int runWinPathTests(int argc, char **argv);
