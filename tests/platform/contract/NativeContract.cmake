# Natively every test is its own ctest entry. They share one machine, made fresh
# for each run and prepared once before any of them starts, so that parallel
# test processes never race to create it.
include(GoogleTest)

set(contract_machine "${CMAKE_CURRENT_BINARY_DIR}/machines/platform_contract")
set(contract_environment
    "NIMBREL_MACHINE=${contract_machine}"
    "NIMBREL_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp/platform_contract"
    "NIMBREL_CONTRACT_CHILD=${contract_child_path}")

add_test(NAME platform_contract.fresh_machine
         COMMAND "${CMAKE_COMMAND}" -E rm -rf "${contract_machine}")
add_test(NAME platform_contract.prepare_machine COMMAND platform_contract --prepare-only)
add_test(NAME platform_contract.remove_roots COMMAND platform_contract --remove-contract-roots)
set_tests_properties(platform_contract.fresh_machine PROPERTIES
    FIXTURES_SETUP platform_contract_machine)
set_tests_properties(platform_contract.prepare_machine PROPERTIES
    FIXTURES_SETUP platform_contract_machine
    DEPENDS platform_contract.fresh_machine
    ENVIRONMENT "${contract_environment}")
set_tests_properties(platform_contract.remove_roots PROPERTIES
    FIXTURES_CLEANUP platform_contract_machine
    ENVIRONMENT "${contract_environment}")

gtest_discover_tests(platform_contract
    TEST_PREFIX "platform_contract."
    PROPERTIES
        ENVIRONMENT "${contract_environment}"
        FIXTURES_REQUIRED platform_contract_machine
        TIMEOUT 120)
