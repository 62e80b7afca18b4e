#pragma once

// The overview suites, run one after another by main.cpp in one executable.
int runMetricsSamplerTests(int argc, char **argv);
int runSystemFactRulesTests(int argc, char **argv);
int runSystemFactReaderTests(int argc, char **argv);
int runSystemInfoScannerTests(int argc, char **argv);
int runDashboardPageTests(int argc, char **argv);
