# Natively every test is its own ctest entry. They share one machine, made fresh
# for each run and prepared once before any of them starts, so that parallel
# test processes never race to create it.
include(GoogleTest)

set(contract_machine "${CMAKE_CURRENT_BINARY_DIR}/machines/platform_contract")
set(contract_environment
    "NIMBREL_MACHINE=${contract_machine}"
    "NIMBREL_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp/platform_contract")

add_test(NAME platform_contract.fresh_machine
         COMMAND "${CMAKE_COMMAND}" -E rm -rf "${contract_machine}")
add_test(NAME platform_contract.prepare_machine COMMAND platform_contract --prepare-only)
add_test(NAME platform_contract.remove_leftovers COMMAND platform_contract --remove-leftovers)
set_tests_properties(platform_contract.fresh_machine PROPERTIES
    FIXTURES_SETUP platform_contract_machine)
set_tests_properties(platform_contract.prepare_machine PROPERTIES
    FIXTURES_SETUP platform_contract_machine
    DEPENDS platform_contract.fresh_machine
    ENVIRONMENT "${contract_environment}")
set_tests_properties(platform_contract.remove_leftovers PROPERTIES
    FIXTURES_CLEANUP platform_contract_machine
    ENVIRONMENT "${contract_environment}")

# The hive parameter is already part of each name; NO_PRETTY_VALUES keeps its
# raw bytes out of it.
gtest_discover_tests(platform_contract
    TEST_PREFIX "platform_contract."
    TEST_LIST platform_contract_TESTS
    NO_PRETTY_VALUES)

# gtest_discover_tests flattens PROPERTIES, which splits a list-valued
# ENVIRONMENT into separate arguments; the properties are set instead by a file
# ctest includes after the discovered tests, on the list they leave behind.
set(contract_properties_file "${CMAKE_CURRENT_BINARY_DIR}/platform_contract_properties.cmake")
file(WRITE "${contract_properties_file}"
    "if(platform_contract_TESTS)\n"
    "  set_tests_properties(\${platform_contract_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${contract_environment}]==]\n"
    "    FIXTURES_REQUIRED platform_contract_machine\n"
    "    TIMEOUT 120)\n"
    "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${contract_properties_file}")
