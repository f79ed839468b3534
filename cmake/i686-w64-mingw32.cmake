# Cross build for the host's 32-bit Windows: MinGW-w64 GCC with POSIX threads
# (std::thread and std::mutex need them). STOCKTAKE_WIN32_PREFIX is the cross
# prefix that scripts/windows-toolchain builds (Qt, Connector/C, muparser,
# GoogleTest); it is searched for libraries, headers and packages only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# GCC 12 for 32-bit targets sees overlapping copies in std::string's own
# inlined code that are not there (a known false positive of -Wrestrict).
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

if(NOT STOCKTAKE_WIN32_PREFIX AND DEFINED ENV{STOCKTAKE_WIN32_PREFIX})
  set(STOCKTAKE_WIN32_PREFIX "$ENV{STOCKTAKE_WIN32_PREFIX}")
endif()
# try_compile projects see only the cache variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STOCKTAKE_WIN32_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
if(STOCKTAKE_WIN32_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${STOCKTAKE_WIN32_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
