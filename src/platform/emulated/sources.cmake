# The emulated Windows machine (Linux). See EmulatedMachine.h for the layout.
set(NIMBREL_PLATFORM_BACKEND_SOURCES
    WideText.h WideText.cpp
    FileOps.h FileOps.cpp
    FileTree.cpp
    TreeMove.cpp
    CommandLine.h CommandLine.cpp
    RegPath.h RegPath.cpp
    RegTree.h RegTree.cpp
    RegImport.h RegImport.cpp
    RegExport.h RegExport.cpp
    HiveParse.h HiveParse.cpp
    RegistryStore.h RegistryStore.cpp
    UserHives.h UserHives.cpp
    RegKey.cpp
    MachineState.h MachineState.cpp
    PathMapping.h PathMapping.cpp
    IconFile.h IconFile.cpp
    MachineBuilder.h MachineBuilder.cpp
    MachineEnvironment.h MachineEnvironment.cpp
    FontConfigWarmUp.h FontConfigWarmUp.cpp
    StandinInstaller.h StandinInstaller.cpp
    SessionPrograms.h SessionPrograms.cpp
    DemoDescription.h DemoDescription.cpp
    EmulatedMachine.h EmulatedMachine.cpp
    ProcessTable.h ProcessTable.cpp
    ProcFs.h ProcFs.cpp
    ProcessTree.cpp
    Processes.cpp
    Services.cpp
    SystemInfo.cpp
    Shell.cpp
    PackageCatalog.h PackageCatalog.cpp
    Packages.cpp
    Window.cpp
    Console.cpp)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NIMBREL_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
set(NIMBREL_PLATFORM_BACKEND_LIBS PkgConfig::NIMBREL_FONTCONFIG)

# Where the prepare step finds the built stand-ins and the demo description
# when the program runs from the build tree.
set_property(SOURCE emulated/StandinInstaller.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "NIMBREL_STANDINS_BUILD_DIR=\"${CMAKE_BINARY_DIR}/standins\"")
set_property(SOURCE emulated/EmulatedMachine.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    "NIMBREL_DEMO_DESCRIPTION_DIR=\"${PROJECT_SOURCE_DIR}/tools/demogen/machine\"")
