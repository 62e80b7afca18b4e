#pragma once

// The residue suites, run one after another by main.cpp in one executable.
int runResidueRulesTests(int argc, char **argv);
int runResidueScannerTests(int argc, char **argv);
int runResidueDialogTests(int argc, char **argv);
