# 32-bit Windows (the 1C host of the target systems is 32-bit). Built and linked
# only: there is no 32-bit Wine on the build machines.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
