include(GoogleTest)

# Every test runs through tests/support/isolated.sh: a HOME and XDG folders of its own under
# the build's test-homes/, removed afterwards, and its servers stopped when it ends. Commands
# of add_test() start with ${TARVIX_TEST_RUNNER}; tarvix_isolate_test() adds the cleanup
# fixture that stops what a killed test left running.
set(TARVIX_TEST_ROOT ${PROJECT_BINARY_DIR}/test-homes)
set(TARVIX_TEST_RUNNER
    /usr/bin/env
    "QT_QPA_PLATFORM=offscreen"
    "TARVIX_TEST_ROOT=${TARVIX_TEST_ROOT}"
    "TARVIX_BINARY_DIR=${PROJECT_BINARY_DIR}"
    /bin/bash ${PROJECT_SOURCE_DIR}/tests/support/isolated.sh)

function(tarvix_isolate_test name)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED test_servers)
endfunction()

# tarvix_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s])
# One GoogleTest executable; each test case becomes its own CTest entry.
# Every test runs with the offscreen Qt platform and with a private settings folder,
# so no test ever touches the real home folder or needs a screen (the test executor is
# isolated.sh, which CTest uses both to list the tests and to run them).
function(tarvix_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT T_LABELS)
        set(T_LABELS unit)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tarvix_testsupport GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        TARVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TARVIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # The environment is given through the test executor, which CTest uses both to list the
    # tests and to run them (gtest_discover_tests loses list-valued test properties), so a
    # test main that creates a QApplication lists and runs offscreen with its own settings.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${TARVIX_TEST_RUNNER})
    # One label per executable (list-valued properties do not survive test discovery).
    list(GET T_LABELS 0 label)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES # parameter values can be raw bytes: keep test names stable and readable
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${label}" TIMEOUT ${T_TIMEOUT} FIXTURES_REQUIRED test_servers)
endfunction()
