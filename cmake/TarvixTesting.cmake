include(GoogleTest)

# tarvix_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s])
# One GoogleTest executable; each test case becomes its own CTest entry.
# Every test runs with the offscreen Qt platform and with a private settings folder,
# so no test ever touches the real home folder or needs a screen.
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
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
        /usr/bin/env
        "QT_QPA_PLATFORM=offscreen"
        "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config-${name}"
        "XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime"
        "TARVIX_BINARY_DIR=${PROJECT_BINARY_DIR}")
    # One label per executable (list-valued properties do not survive test discovery).
    list(GET T_LABELS 0 label)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES # parameter values can be raw bytes: keep test names stable and readable
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${label}" TIMEOUT ${T_TIMEOUT})
endfunction()
