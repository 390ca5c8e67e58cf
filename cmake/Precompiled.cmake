# tarvix_precompile(<target> [GUI] [TEST])
# Precompiles the Qt, standard and (for tests) GoogleTest headers nearly every source of the
# target includes, so each source parses only its own headers. GUI adds the widget headers.
# Off in unity builds (TARVIX_FAST_BUILD), where a target has one or two sources anyway.
function(tarvix_precompile target)
    cmake_parse_arguments(P "GUI;TEST" "" "" ${ARGN})
    if(NOT TARVIX_PCH OR CMAKE_UNITY_BUILD)
        return()
    endif()
    set(headers <algorithm> <functional> <memory> <string> <vector>
        <QByteArray> <QDateTime> <QDir> <QFile> <QList> <QObject> <QString> <QStringList>)
    if(P_GUI)
        list(APPEND headers <QApplication> <QPainter> <QWidget>)
    endif()
    if(P_TEST)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
