int runWinAppsPageTests(int, char **) { return 0; }
