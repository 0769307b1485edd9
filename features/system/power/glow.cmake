# The battery glow along the screen edges: its window and its view (module
# Tarvio.System.Glow). Included by the area's list, so the paths are the
# area folder's.
find_package(Qt6 REQUIRED COMPONENTS Quick)
tarvio_add_module(system_glow QT SOURCES power/screenedgeglow.cpp
  LIBS tarvio_platform
  PUBLIC tarvio_system Qt6::Gui Qt6::Quick)
set_source_files_properties(power/ScreenEdgeGlow.qml PROPERTIES QT_RESOURCE_ALIAS ScreenEdgeGlow.qml)
tarvio_add_qml_module(tarvio_system_glow URI Tarvio.System.Glow QML_FILES power/ScreenEdgeGlow.qml)
