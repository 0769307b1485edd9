# Every link names a shared library only when the program or library uses a
# symbol of it: a test program then loads no more than its cases need, with
# any compiler (GCC on Debian links this way by default, clang does not).
add_link_options(LINKER:--as-needed)

# The static libraries are thin archives, written with their symbol index in
# one step: each names its objects in the build folder instead of copying
# them, and the linkers read them the same way.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcsTD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qsTD <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_FINISH "")
endforeach()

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
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  if(TARVIO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TARVIO_UNITY_BATCH})
  endif()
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

# tarvio_add_ondemand_module(name SOURCES ... [LIBS ...])
#   The module "tarvio-<name>.so" that the program opens the first time a
#   feature needs what it links (see platform/ondemandmodule.h); built
#   into the build's app folder beside the GUI module, installed beside it.
#   Its sources see the project's headers; only its entry points are seen.
#   USERS lists the targets whose code opens it, so building them builds it.
function(tarvio_add_ondemand_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;USERS" ${ARGN})
  set(target tarvio_${name}_module)
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "tarvio-${name}" PREFIX "" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/app")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_link_libraries(${target} PRIVATE Qt6::Core ${ARG_LIBS})
  # The static libraries linked in stay inside the module too.
  target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL)
  foreach(user ${ARG_USERS})
    add_dependencies(${user} ${target})
  endforeach()
  install(TARGETS ${target} LIBRARY DESTINATION lib/tarvio)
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
  tarvio_use_qml_pch(${target})
endfunction()

# The C++ that qmlcachegen and the type registration write for each QML file
# spends most of its compile in the same Qt QML headers: one precompiled
# header serves every module. It is built with the fewest Qt macros (those of
# Qt QML alone), which GCC accepts in a target that defines more. The
# module's own sources keep their plain compile; only what the Qt tools
# generate into the build folder reads the header.
set(TARVIO_QML_PCH <QtQml/qqmlprivate.h> <QtQml/qqmlengine.h> <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h>
  <QtQml/qjsvalue.h> <QtQml/qjsprimitivevalue.h> <QtCore/qurl.h> <QtCore/qdatetime.h> <QtCore/qstringlist.h>
  <QtCore/qvariant.h> <type_traits>)
function(tarvio_use_qml_pch target)
  if(NOT TARVIO_PCH OR TARVIO_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  if(NOT TARGET tarvio_qml_pch)
    set(stub ${PROJECT_BINARY_DIR}/qml_pch.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// Carries the precompiled header of the generated QML sources.\n")
    endif()
    add_library(tarvio_qml_pch OBJECT ${stub})
    target_link_libraries(tarvio_qml_pch PRIVATE Qt6::Qml)
    target_precompile_headers(tarvio_qml_pch PRIVATE ${TARVIO_QML_PCH})
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    get_filename_component(abs "${src}" ABSOLUTE)
    if(NOT abs MATCHES "^${PROJECT_BINARY_DIR}/")
      set_source_files_properties(${src} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  target_precompile_headers(${target} REUSE_FROM tarvio_qml_pch)
endfunction()

# Precompiled headers for the tests: GoogleTest, the standard library and
# the Qt Core types every test file includes, parsed once for all the tests
# (their files reuse the header of one small carrier library). Measured with GCC 12
# the header only pays where it stays small: a larger one (Qt, the JSON
# library) costs more to load into each source than it saves, so the
# libraries build without. GCC falls back to the plain headers (with a
# warning, -Winvalid-pch) where a target's flags differ; clang refuses such a
# header outright, so the fuzz build (clang) goes without.
option(TARVIO_PCH "Precompile the headers common to the tests" ON)
set(TARVIO_TEST_PCH <functional> <memory> <optional> <vector> <QObject> <QString> <QVariant> <gtest/gtest.h>)

# The tests' own files are compiled without optimisation: they spend their
# time in the libraries they test, which keep the build type's flags, and an
# unoptimised test file compiles in about half the time. The tests'
# precompiled header is built the same way, since GCC refuses one built with
# other optimisation.
set(TARVIO_TEST_OPTIMIZE -O0)

# tarvio_use_test_pch(target [libraries it links...])
#   A target whose libraries define macros of the C library (-pthread defines
#   _REENTRANT) cannot use the shared header: it gets its own.
function(tarvio_use_test_pch target)
  if(NOT TARVIO_PCH OR TARVIO_FUZZ OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      get_target_property(options ${lib} INTERFACE_COMPILE_OPTIONS)
      if(options MATCHES "-pthread|_REENTRANT")
        target_precompile_headers(${target} PRIVATE ${TARVIO_TEST_PCH})
        return()
      endif()
    endif()
  endforeach()
  # One carrier for every folder. Qt's test library defines macros that name
  # the folder (QT_TESTCASE_BUILDDIR, SOURCEDIR), so the header is built
  # without it, with only the macros of Qt Core and GoogleTest: GCC takes a
  # header into a compile that defines more macros than it was built with,
  # as long as the header never looks at them.
  set(carrier tarvio_test_pch)
  if(NOT TARGET ${carrier})
    set(stub ${PROJECT_BINARY_DIR}/test_pch.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// Carries the precompiled header of the tests.\n")
    endif()
    add_library(${carrier} OBJECT ${stub})
    target_compile_options(${carrier} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
      ${TARVIO_TEST_OPTIMIZE})
    target_link_libraries(${carrier} PRIVATE Qt6::Core GTest::gtest)
    target_precompile_headers(${carrier} PRIVATE ${TARVIO_TEST_PCH})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${carrier})
endfunction()

# tarvio_add_test(path/to/thing_test.cpp [LIBS ...] [GUI] [NOMAIN] [OWN_DISPLAY] [ALONE] [TIMEOUT s]
#                 [COST s] [LABELS ...] [SOURCES ...])
#   The test file's cases, registered with CTest one by one. The files of a
#   folder that share a kind of main (GUI tests get a QGuiApplication), labels
#   and time-out are linked into one executable, tests_<folder>[_gui...]:
#   one link instead of one per file. Each case still runs in a process of
#   its own, so the files do not share state at run time.
#   The file's target test_<path> (tests/model/foo_test.cpp -> test_model_foo)
#   is then an object library; add_dependencies, compile definitions and
#   resources may be added to it as to any target.
#   NOMAIN (the file has its own main), OWN_DISPLAY (an X server of its own
#   per run), SOURCES and ALONE (the test is referred to by name, as a test
#   or through its executable file) keep an executable test_<path> of their
#   own, registered as one CTest test of that name. COST, for such a test
#   that runs long: about its seconds on a 2-core machine. CTest starts the
#   costliest tests first, but a new build has no timings of its own yet and
#   would start them in the order listed, maybe last, ending on one alone.
function(tarvio_add_test source)
  cmake_parse_arguments(ARG "GUI;NOMAIN;OWN_DISPLAY;ALONE" "TIMEOUT;COST" "LIBS;LABELS;SOURCES" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  string(REGEX REPLACE "_test\\.cpp$" "" stem ${rel})
  string(REGEX REPLACE "\\.cpp$" "" stem ${stem})
  string(REPLACE "/" "_" stem ${stem})
  set(target test_${stem})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(env "TARVIO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TARVIO_BINARY_DIR=${PROJECT_BINARY_DIR}")

  if(ARG_NOMAIN OR ARG_OWN_DISPLAY OR ARG_SOURCES OR ARG_ALONE)
    add_executable(${target} ${source} ${ARG_SOURCES})
    _tarvio_test_target(${target} ${ARG_LIBS})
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
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
    if(ARG_LABELS)
      set_tests_properties(${target} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(ARG_COST)
      set_tests_properties(${target} PROPERTIES COST ${ARG_COST})
    endif()
    return()
  endif()
  if(ARG_COST)
    message(FATAL_ERROR "${source}: COST is for a test of its own (NOMAIN, OWN_DISPLAY, SOURCES or ALONE)")
  endif()

  add_library(${target} OBJECT ${source})
  _tarvio_test_target(${target} ${ARG_LIBS})
  _tarvio_test_file_state(${target} state)
  set_target_properties(${target} PROPERTIES TARVIO_TEST_STATE "${state}" TARVIO_TEST_LIBS "${ARG_LIBS}")

  # The executable this file joins.
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" group "tests_${dir}")
  set(main ${PROJECT_SOURCE_DIR}/tests/support/testmain.cpp)
  if(ARG_GUI)
    string(APPEND group "_gui")
    set(main ${PROJECT_SOURCE_DIR}/tests/support/testmain_gui.cpp)
  endif()
  foreach(label ${ARG_LABELS})
    string(APPEND group "_${label}")
  endforeach()
  if(NOT ARG_TIMEOUT EQUAL 120)
    string(APPEND group "_t${ARG_TIMEOUT}")
  endif()
  get_property(groups DIRECTORY PROPERTY TARVIO_TEST_GROUPS)
  if(NOT group IN_LIST groups)
    set_property(DIRECTORY APPEND PROPERTY TARVIO_TEST_GROUPS ${group})
    set_property(DIRECTORY PROPERTY TARVIO_TEST_${group}_MAIN ${main})
    set_property(DIRECTORY PROPERTY TARVIO_TEST_${group}_TIMEOUT ${ARG_TIMEOUT})
    set_property(DIRECTORY PROPERTY TARVIO_TEST_${group}_LABELS "${ARG_LABELS}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TARVIO_TEST_${group}_FILES ${target})
  get_property(deferred DIRECTORY PROPERTY TARVIO_TEST_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY TARVIO_TEST_DEFERRED TRUE)
    # After the folder's last line, when every file of it is known.
    cmake_language(DEFER CALL _tarvio_link_test_groups)
  endif()
endfunction()

# What the folder's CMakeLists.txt may change on a test file's target after
# tarvio_add_test: a file whose target kept it joins its executable's unity
# build; one with definitions, dependencies or sources of its own is compiled
# alone, as before.
function(_tarvio_test_file_state target out)
  set(state)
  foreach(property SOURCES LINK_LIBRARIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES
      INCLUDE_DIRECTORIES MANUALLY_ADDED_DEPENDENCIES PRECOMPILE_HEADERS PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(value ${target} ${property})
    string(APPEND state "${property}=${value}|")
  endforeach()
  set(${out} "${state}" PARENT_SCOPE)
endfunction()

# Flags, libraries and the precompiled header of a test file's target.
function(_tarvio_test_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
    ${TARVIO_TEST_OPTIMIZE})
  target_link_libraries(${target} PRIVATE tarvio_testsupport GTest::gtest GTest::gmock ${ARGN})
  tarvio_use_test_pch(${target} ${ARGN})
endfunction()

# Whether what `libs` link, all the way down, holds Qt QML or Qt Quick.
function(_tarvio_links_qml libs out)
  set(${out} FALSE PARENT_SCOPE)
  set(seen)
  set(queue ${libs})
  while(queue)
    list(POP_FRONT queue lib)
    string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" lib "${lib}")
    string(REGEX REPLACE "^Qt::" "Qt6::" lib "${lib}")
    if(lib MATCHES "^Qt6::(Qml|Quick)")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET "${lib}" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(more ${lib} ${property})
      if(more)
        list(APPEND queue ${more})
      endif()
    endforeach()
  endwhile()
endfunction()

# A folder's test files that need no QML are linked apart from those that
# do, into tests_<folder>[_gui]_qtquick: a test process then loads only the
# Qt libraries its own cases use, which is most of its start-up. The cases
# keep their names (the folder's executable name is their prefix) and one
# lock, so they still run one at a time.
function(_tarvio_link_test_groups)
  get_property(groups DIRECTORY PROPERTY TARVIO_TEST_GROUPS)
  foreach(group ${groups})
    get_property(files DIRECTORY PROPERTY TARVIO_TEST_${group}_FILES)
    set(plain)
    set(qml)
    foreach(file ${files})
      get_target_property(libs ${file} LINK_LIBRARIES)
      _tarvio_links_qml("${libs}" uses_qml)
      if(uses_qml)
        list(APPEND qml ${file})
      else()
        list(APPEND plain ${file})
      endif()
    endforeach()
    if(plain AND qml)
      _tarvio_link_test_group(${group} ${group} "${plain}")
      _tarvio_link_test_group(${group} ${group}_qtquick "${qml}")
    else()
      _tarvio_link_test_group(${group} ${group} "${files}")
    endif()
  endforeach()
endfunction()

# The executable `name` of the test files `files` of the group `group`.
function(_tarvio_link_test_group group name files)
  include(GoogleTest)
  get_property(main DIRECTORY PROPERTY TARVIO_TEST_${group}_MAIN)
  get_property(timeout DIRECTORY PROPERTY TARVIO_TEST_${group}_TIMEOUT)
  get_property(labels DIRECTORY PROPERTY TARVIO_TEST_${group}_LABELS)
  if(TARVIO_UNITY)
    # The files nothing was added to are compiled together, in batches, in
    # one object library; their own targets stay, out of "all", for
    # compiling one file alone and for the compile database.
    set(alone)
    set(batched)
    set(libs)
    foreach(file ${files})
      _tarvio_test_file_state(${file} state)
      get_target_property(recorded ${file} TARVIO_TEST_STATE)
      if(state STREQUAL recorded)
        get_target_property(src ${file} SOURCES)
        get_target_property(file_libs ${file} TARVIO_TEST_LIBS)
        list(APPEND batched ${src})
        if(file_libs)
          list(APPEND libs ${file_libs})
        endif()
        set_target_properties(${file} PROPERTIES EXCLUDE_FROM_ALL ON)
      else()
        list(APPEND alone ${file})
      endif()
    endforeach()
    if(batched)
      list(REMOVE_DUPLICATES libs)
      add_library(${name}_cases OBJECT ${batched})
      _tarvio_test_target(${name}_cases ${libs})
      set_target_properties(${name}_cases PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${TARVIO_UNITY_TEST_BATCH})
      list(APPEND alone ${name}_cases)
    endif()
    set(files ${alone})
  endif()
  # The main comes from the support folder's library, compiled once rather
  # than once a program with that program's flags.
  add_executable(${name})
  if(main MATCHES "_gui\\.cpp$")
    target_link_libraries(${name} PRIVATE tarvio_testmain_gui Qt6::Gui)
  else()
    target_link_libraries(${name} PRIVATE tarvio_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${files} GTest::gtest Qt6::Core)
  # One value per property: the discovered tests' properties pass through
  # a list, where a semicolon inside a value would split it.
  set(properties TIMEOUT ${timeout} ENVIRONMENT "TARVIO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "TARVIO_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
  if(labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  # The cases of one folder share what its files share (bus names, the X
  # selections, the focused window): one at a time, as before, while the
  # folders run beside each other.
  list(APPEND properties RESOURCE_LOCK ${group})
  # Listed right after the link: a listing starts no Qt application
  # (tests/support/testlisting.h), so it needs no display, and the build
  # lists the programs side by side rather than CTest one after another
  # before its first test. Named parameters only: the printed value holds
  # addresses, which would give a case another name in every build.
  gtest_discover_tests(${name} TEST_PREFIX "${group}." DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES PROPERTIES ${properties})
endfunction()

# qt_standard_project_setup() turns moc on for every target. A target with
# nothing for moc still gets an autogen step and an empty mocs_compilation
# source, which, in a folder with a precompiled header, costs a full load of
# that header: hundreds of compiles for nothing on a cold build. Called once
# at the end of the top folder, this turns moc off where no source (nor the
# header moc would pair with it) names a Qt meta-object macro. Targets with a
# source that does not exist yet (generated) keep moc.
function(_tarvio_automoc_needed target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT sources)
    return()
  endif()
  foreach(src ${sources})
    if(src MATCHES "^\\$<")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${dir}/${src}")
    endif()
    if(NOT EXISTS "${src}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_filename_component(stem "${src}" NAME_WE)
    get_filename_component(folder "${src}" DIRECTORY)
    foreach(file "${src}" "${folder}/${stem}.h" "${folder}/${stem}_p.h")
      if(EXISTS "${file}")
        file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|\\.moc\"|\"moc_")
        if(hits)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# Calls `fn` with each target defined in `dir` and the folders below it.
function(_tarvio_for_targets_in dir fn)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    cmake_language(CALL ${fn} ${target})
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tarvio_for_targets_in("${sub}" ${fn})
  endforeach()
endfunction()

function(_tarvio_prune_automoc_of target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  _tarvio_automoc_needed(${target} needed)
  if(NOT needed)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    return()
  elseif(TARVIO_MOC_LAUNCHER)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${TARVIO_MOC_LAUNCHER})
  endif()
  _tarvio_batch_mocs(${target})
endfunction()

# The headers AUTOMOC runs moc on: those among the sources or beside a
# source of the same name with one of its macros at the start of a line.
function(_tarvio_moc_headers target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(headers)
  foreach(src ${sources})
    if(src MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${src}")
      set(src "${dir}/${src}")
    endif()
    get_filename_component(stem "${src}" NAME_WE)
    get_filename_component(folder "${src}" DIRECTORY)
    if(src MATCHES "\\.h$")
      set(candidates "${src}")
    elseif(src MATCHES "\\.(cpp|cc|cxx)$")
      set(candidates "${folder}/${stem}.h" "${folder}/${stem}_p.h")
    else()
      continue()
    endif()
    foreach(header ${candidates})
      if(header IN_LIST headers OR NOT EXISTS "${header}")
        continue()
      endif()
      get_source_file_property(skip "${header}" TARGET_DIRECTORY ${target} SKIP_AUTOMOC)
      if(skip)
        continue()
      endif()
      file(STRINGS "${header}" hits
        REGEX "^[ \t]*{?[ \t]*(Q_OBJECT|Q_GADGET|Q_GADGET_EXPORT|Q_NAMESPACE|Q_NAMESPACE_EXPORT)([^A-Za-z0-9_]|$)")
      if(hits)
        list(APPEND headers "${header}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${headers}" PARENT_SCOPE)
endfunction()

# AUTOMOC compiles what moc writes for a target's headers as one source of
# its own, which parses the Qt headers again (4-8 s a library at -O2). In a
# unity build one more source includes each header's moc output instead, so
# it is compiled in a batch with the target's other sources; AUTOMOC then
# writes those outputs into its include folder and leaves them out of its
# own source. Not for a QML module: Qt 6.4's list of the type descriptions
# moc writes beside each output names included ones in the wrong folder.
function(_tarvio_batch_mocs target)
  get_target_property(unity ${target} UNITY_BUILD)
  get_target_property(uri ${target} QT_QML_MODULE_URI)
  if(NOT unity OR uri)
    return()
  endif()
  _tarvio_moc_headers(${target} headers)
  if(NOT headers)
    return()
  endif()
  set(text "// What moc writes for ${target}'s headers, compiled in its batches.\n")
  foreach(header ${headers})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${header}")
    if(rel MATCHES "^\\.\\./")
      return()
    endif()
    get_filename_component(folder "${rel}" DIRECTORY)
    get_filename_component(stem "${rel}" NAME_WE)
    if(folder)
      string(APPEND text "#include \"${folder}/moc_${stem}.cpp\"\n")
    else()
      string(APPEND text "#include \"moc_${stem}.cpp\"\n")
    endif()
  endforeach()
  get_target_property(bin ${target} BINARY_DIR)
  set(file "${bin}/${target}_mocs.cpp")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}")
  target_sources(${target} PRIVATE "${file}")
endfunction()

# moc runs through cmake/run-moc, which keeps what it wrote for the next
# clone (see there); the launcher names the moc of the Qt found.
function(tarvio_prune_automoc)
  set(TARVIO_MOC_LAUNCHER)
  foreach(property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_NONE)
    get_target_property(moc Qt6::moc ${property})
    if(moc)
      break()
    endif()
  endforeach()
  if(moc AND NOT CMAKE_HOST_WIN32)
    set(TARVIO_MOC_LAUNCHER ${PROJECT_BINARY_DIR}/run-moc)
    file(CONFIGURE OUTPUT ${TARVIO_MOC_LAUNCHER} CONTENT
      "#!/bin/sh\nTARVIO_MOC='${moc}' exec '${PROJECT_SOURCE_DIR}/cmake/run-moc' \"$@\"\n")
    file(CHMOD ${TARVIO_MOC_LAUNCHER} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  endif()
  _tarvio_for_targets_in("${PROJECT_SOURCE_DIR}" _tarvio_prune_automoc_of)
endfunction()

# The other targets of the test folders (Qt Quick test runners, fixture
# programs, test mains, the support library) compile as unoptimised as the
# test files: all of them are test code. A target that reuses a precompiled
# header built with other flags keeps its own.
function(_tarvio_test_unoptimised target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
    return()
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT "${TARVIO_TEST_OPTIMIZE}" IN_LIST options AND (NOT reuse OR reuse STREQUAL "tarvio_test_pch"))
    target_compile_options(${target} PRIVATE ${TARVIO_TEST_OPTIMIZE})
  endif()
endfunction()

function(tarvio_compile_tests_unoptimised)
  _tarvio_for_targets_in("${PROJECT_SOURCE_DIR}/tests" _tarvio_test_unoptimised)
endfunction()

# tarvio_test_program(test MACRO program)
#   MACRO names the program's path relative to the test's own folder (see
#   tests/support/testprogram.h): a compile that named the clone's folders
#   would miss the compiler cache in every other clone.
function(tarvio_test_program test macro program)
  foreach(t ${test} ${program})
    get_target_property(dir ${t} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT dir)
      get_target_property(dir ${t} BINARY_DIR)
    endif()
    list(APPEND dirs ${dir})
  endforeach()
  list(GET dirs 0 from)
  list(GET dirs 1 to)
  get_target_property(name ${program} OUTPUT_NAME)
  if(NOT name)
    set(name ${program})
  endif()
  file(RELATIVE_PATH rel ${from} ${to}/${name})
  target_compile_definitions(${test} PRIVATE ${macro}="${rel}")
  add_dependencies(${test} ${program})
endfunction()
