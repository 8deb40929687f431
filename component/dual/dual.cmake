# The dual interface Ivexo_1c: its C++ declaration, its description, its IDL
# and so the type library are all generated from ivexo_1c.table.
set(IVEXO_DIR ${CMAKE_CURRENT_LIST_DIR})
set(IVEXO_OUT ${CMAKE_CURRENT_BINARY_DIR}/dual)
set(IVEXO_GENERATED
  ${IVEXO_OUT}/olvin_ids.h
  ${IVEXO_OUT}/ivexo_1c.h ${IVEXO_OUT}/ivexo_1c_overrides.inc ${IVEXO_OUT}/ivexo_1c_forwarding.inc
  ${IVEXO_OUT}/ivexo_1c_functions.inc ${IVEXO_OUT}/ivexo_1c_members.inc
  ${IVEXO_OUT}/ivexo_1c_not_implemented.h ${IVEXO_OUT}/OlvinLib.idl)
file(MAKE_DIRECTORY ${IVEXO_OUT})
add_custom_command(OUTPUT ${IVEXO_GENERATED}
  COMMAND ${CMAKE_COMMAND} -DTABLE=${IVEXO_DIR}/ivexo_1c.table -DOUT=${IVEXO_OUT}
    -P ${PROJECT_SOURCE_DIR}/cmake/generate_ivexo_1c.cmake
  DEPENDS ${IVEXO_DIR}/ivexo_1c.table ${PROJECT_SOURCE_DIR}/cmake/generate_ivexo_1c.cmake
  COMMENT "Generating Ivexo_1c from its table")
# One target owns every generated file (the type library too, on Windows), so
# make never runs a generation in two targets at once in the same folder.
set(IVEXO_OWNED ${IVEXO_GENERATED})
if(WIN32)
  list(APPEND IVEXO_OWNED ${IVEXO_OUT}/OlvinLib.tlb)
endif()
add_custom_target(ivexo_1c_generated DEPENDS ${IVEXO_OWNED})

# The generated declarations, for every user of the library's identities or
# interface (test clients and hosts too).
add_library(olvin_interface INTERFACE)
target_include_directories(olvin_interface INTERFACE ${IVEXO_DIR} ${IVEXO_OUT})
add_dependencies(olvin_interface ivexo_1c_generated)
if(WIN32)
  target_link_libraries(olvin_ole INTERFACE olvin_interface)
else()
  target_link_libraries(olvin_ole PUBLIC olvin_interface)
endif()

target_sources(olvin_core PRIVATE ${IVEXO_DIR}/ivexo_1c_functions.cpp ${IVEXO_DIR}/vexo_1c_dual.cpp
  ${IVEXO_DIR}/vexo_1c_dual_properties.cpp ${IVEXO_DIR}/find_next_device.cpp ${IVEXO_DIR}/number_put.cpp
  ${IVEXO_DIR}/dispatch_arguments.cpp)
if(WIN32)
  target_sources(olvin_core PRIVATE ${IVEXO_DIR}/ivexo_1c_dispatch_win32.cpp)

  # The type library: widl reads the IDL in the ANSI code page of the targets,
  # and imports IUnknown and IDispatch from Wine's stdole2.tlb.
  find_program(OLVIN_WIDL NAMES ${MINGW_TRIPLET}-widl widl REQUIRED)
  find_program(OLVIN_ICONV iconv REQUIRED)
  find_path(OLVIN_STDOLE2_DIR stdole2.tlb
    PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/i386-linux-gnu/wine/i386-windows
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(widl_arch --win64)
  else()
    set(widl_arch --win32)
  endif()
  # widl gives a coclass its own copy of every interface it lists, even of
  # IUnknown, which the library imports; a small program of the build machine
  # turns such copies back into references to stdole2.tlb.
  find_program(OLVIN_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(OLVIN_TLB_FIX ${IVEXO_OUT}/typelib_use_stdole)
  add_custom_command(OUTPUT ${OLVIN_TLB_FIX}
    COMMAND ${OLVIN_HOST_CXX} -std=c++17 -O1 -Wall -Wextra -o ${OLVIN_TLB_FIX}
      ${PROJECT_SOURCE_DIR}/cmake/typelib_use_stdole.cpp
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/typelib_use_stdole.cpp
    COMMENT "Building the type library's import fix for the build machine")
  add_custom_command(OUTPUT ${IVEXO_OUT}/OlvinLib.tlb
    COMMAND ${OLVIN_ICONV} -f UTF-8 -t CP1251 -o ${IVEXO_OUT}/OlvinLib-1251.idl ${IVEXO_OUT}/OlvinLib.idl
    COMMAND ${OLVIN_WIDL} ${widl_arch} -t -I ${IVEXO_DIR} -L ${OLVIN_STDOLE2_DIR}
      -o ${IVEXO_OUT}/OlvinLib.tlb ${IVEXO_OUT}/OlvinLib-1251.idl
    COMMAND ${OLVIN_TLB_FIX} ${IVEXO_OUT}/OlvinLib.tlb
    DEPENDS ${IVEXO_OUT}/OlvinLib.idl ${IVEXO_DIR}/ole_base.idl ${OLVIN_TLB_FIX}
    COMMENT "Compiling the type library OlvinLib")
else()
  target_sources(olvin_core PRIVATE ${IVEXO_DIR}/ivexo_1c_dispatch_posix.cpp)
endif()
