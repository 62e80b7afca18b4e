#pragma once

// The Windows apps suites, run one after another by main.cpp in one executable.
int runWinAppScannerTests(int argc, char **argv);
int runWinAppRemovalTests(int argc, char **argv);
int runWinAppsPageTests(int argc, char **argv);
