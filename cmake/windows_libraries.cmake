# Connector/C and muparser on Windows, where there is no pkg-config: the same
# target names as the pkg-config ones elsewhere, so the folders link alike.
find_path(STOCKTAKE_MARIADB_INCLUDE mysql.h PATH_SUFFIXES mariadb REQUIRED)
if(MINGW)
  # Connector/C exports its routines undecorated, as its .def file names
  # them, while mysql.h declares them __stdcall (_mysql_init@4). GNU ld
  # matches the two only when it links the DLL itself, not the import library.
  # Connector/C puts the DLL beside its import library, in lib/.
  cmake_path(GET STOCKTAKE_MARIADB_INCLUDE PARENT_PATH mariadb_prefix)
  cmake_path(GET mariadb_prefix PARENT_PATH mariadb_prefix)
  set(STOCKTAKE_MARIADB_LIBRARY ${mariadb_prefix}/lib/libmariadb.dll)
  if(NOT EXISTS ${STOCKTAKE_MARIADB_LIBRARY})
    message(FATAL_ERROR "libmariadb.dll not found beside ${STOCKTAKE_MARIADB_INCLUDE}")
  endif()
else()
  find_library(STOCKTAKE_MARIADB_LIBRARY NAMES libmariadb REQUIRED)
endif()
add_library(PkgConfig::MARIADB INTERFACE IMPORTED)
target_include_directories(PkgConfig::MARIADB INTERFACE ${STOCKTAKE_MARIADB_INCLUDE})
target_link_libraries(PkgConfig::MARIADB INTERFACE ${STOCKTAKE_MARIADB_LIBRARY})
if(MINGW)
  target_link_options(PkgConfig::MARIADB INTERFACE -Wl,--enable-stdcall-fixup)
endif()

find_path(STOCKTAKE_MUPARSER_INCLUDE muParser.h PATH_SUFFIXES muparser REQUIRED)
find_library(STOCKTAKE_MUPARSER_LIBRARY NAMES muparser REQUIRED)
add_library(PkgConfig::MUPARSER INTERFACE IMPORTED)
target_include_directories(PkgConfig::MUPARSER INTERFACE ${STOCKTAKE_MUPARSER_INCLUDE})
target_link_libraries(PkgConfig::MUPARSER INTERFACE ${STOCKTAKE_MUPARSER_LIBRARY})

# libxlsxwriter and its zlib, static, for the Excel export; without them the
# module leaves the export out and says so when asked for it.
find_path(STOCKTAKE_XLSXWRITER_INCLUDE xlsxwriter.h)
find_library(STOCKTAKE_XLSXWRITER_LIBRARY NAMES libxlsxwriter.a xlsxwriter)
find_library(STOCKTAKE_ZLIB_LIBRARY NAMES libz.a z)
if(STOCKTAKE_XLSXWRITER_INCLUDE AND STOCKTAKE_XLSXWRITER_LIBRARY AND STOCKTAKE_ZLIB_LIBRARY)
  add_library(PkgConfig::XLSXWRITER INTERFACE IMPORTED)
  target_include_directories(PkgConfig::XLSXWRITER INTERFACE ${STOCKTAKE_XLSXWRITER_INCLUDE})
  target_link_libraries(PkgConfig::XLSXWRITER INTERFACE ${STOCKTAKE_XLSXWRITER_LIBRARY}
    ${STOCKTAKE_ZLIB_LIBRARY})
  set(XLSXWRITER_FOUND TRUE)
endif()
