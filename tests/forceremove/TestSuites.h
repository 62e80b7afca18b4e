#pragma once

// The force-remove suites, run one after another by main.cpp in one executable.
int runForceRemoveRulesTests(int argc, char **argv);
int runForceRemoveScannerTests(int argc, char **argv);
int runForceRemoveDialogTests(int argc, char **argv);
