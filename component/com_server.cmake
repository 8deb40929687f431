# The COM server around the component: the dual interface and its type
# library, the module object and registration, the settings page, and the
# library's resources.
include(${CMAKE_CURRENT_LIST_DIR}/dual/dual.cmake)

file(GLOB COM_SERVER_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/module/*.cpp ${CMAKE_CURRENT_LIST_DIR}/page/*.cpp)
list(REMOVE_ITEM COM_SERVER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/module/dll_main_win32.cpp)
if(WIN32)
  list(FILTER COM_SERVER_SOURCES EXCLUDE REGEX "_posix\\.cpp$")
else()
  list(FILTER COM_SERVER_SOURCES EXCLUDE REGEX "_win32\\.cpp$")
endif()
target_sources(olvin_core PRIVATE ${COM_SERVER_SOURCES})
target_include_directories(olvin_core PUBLIC ${CMAKE_CURRENT_LIST_DIR}/module ${CMAKE_CURRENT_LIST_DIR}/page
  ${CMAKE_CURRENT_LIST_DIR}/resources)

if(WIN32)
  # The entry point and the resources belong to the library itself.
  set(OLVIN_RC ${CMAKE_CURRENT_LIST_DIR}/resources/olvin.rc)
  target_sources(Olvin PRIVATE ${CMAKE_CURRENT_LIST_DIR}/module/dll_main_win32.cpp ${OLVIN_RC})
  set_source_files_properties(${OLVIN_RC} PROPERTIES
    OBJECT_DEPENDS "${IVEXO_OUT}/OlvinLib.tlb;${CMAKE_CURRENT_LIST_DIR}/resources/about.bmp;${CMAKE_CURRENT_LIST_DIR}/resources/olvin_resources.h")
  target_include_directories(Olvin PRIVATE ${IVEXO_OUT} ${CMAKE_CURRENT_LIST_DIR}/resources)
  add_dependencies(Olvin ivexo_1c_generated)
  target_link_libraries(olvin_core PUBLIC advapi32 user32 gdi32)
endif()
