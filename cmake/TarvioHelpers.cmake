# tarvio_add_module(name SOURCES ... [QT] [LIBS ...] [PUBLIC ...])
#   A static library target "tarvio_<name>" with the project's flags.
#   QT: links Qt Core (most modules); without it the library is plain C++.
#   LIBS are linked privately; PUBLIC lists what the library's headers
#   expose, so its users link it too.
function(tarvio_add_module name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;PUBLIC" ${ARGN})
  set(target tarvio_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ARG_QT)
    target_link_libraries(${target} PUBLIC Qt6::Core)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_LIBS)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  endif()
  if(ARG_PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC})
  endif()
endfunction()

# tarvio_add_qml_module(target URI uri QML_FILES ... [SINGLETONS ...] [PLUGIN])
#   Makes `target` the QML module `uri` (version 1.0), its files under
#   qrc:/qt/qml/<uri as path>/ and its qmldir under build/qml/. SINGLETONS are
#   QML files that declare `pragma Singleton`. PLUGIN: the module has C++
#   types (QML_ELEMENT, QML_SINGLETON), registered by the plugin
#   "<target>plugin" that the program imports with Q_IMPORT_QML_PLUGIN.
function(tarvio_add_qml_module target)
  cmake_parse_arguments(ARG "PLUGIN" "URI" "QML_FILES;SINGLETONS" ${ARGN})
  string(REPLACE "." "/" path ${ARG_URI})
  if(ARG_SINGLETONS)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  set(plugin NO_PLUGIN)
  if(ARG_PLUGIN)
    set(plugin)
  endif()
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path}
    ${plugin}
    QML_FILES ${ARG_SINGLETONS} ${ARG_QML_FILES})
endfunction()

# tarvio_add_test(path/to/thing_test.cpp [LIBS ...] [GUI] [OWN_DISPLAY] [LABELS ...])
#   A GoogleTest executable named after its path (tests/model/foo_test.cpp ->
#   test_model_foo), registered with CTest. GUI tests get a QGuiApplication.
function(tarvio_add_test source)
  cmake_parse_arguments(ARG "GUI;NOMAIN;OWN_DISPLAY" "TIMEOUT" "LIBS;LABELS;SOURCES" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  string(REGEX REPLACE "_test\\.cpp$" "" stem ${rel})
  string(REGEX REPLACE "\\.cpp$" "" stem ${stem})
  string(REPLACE "/" "_" stem ${stem})
  set(target test_${stem})
  add_executable(${target} ${source} ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_link_libraries(${target} PRIVATE tarvio_testsupport GTest::gtest GTest::gmock ${ARG_LIBS})
  if(NOT ARG_NOMAIN)
    if(ARG_GUI)
      target_link_libraries(${target} PRIVATE tarvio_testmain_gui)
    else()
      target_link_libraries(${target} PRIVATE tarvio_testmain)
    endif()
  endif()
  if(ARG_OWN_DISPLAY)
    # Tests that watch the whole desktop get an X server of their own, so
    # windows of tests running beside them never show up.
    add_test(NAME ${target} COMMAND env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS
      ${PROJECT_SOURCE_DIR}/scripts/with-test-session $<TARGET_FILE:${target}>)
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "TARVIO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TARVIO_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(ARG_LABELS)
    set_tests_properties(${target} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
