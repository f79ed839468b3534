cmake_minimum_required(VERSION 3.25)
# Fails when a file of a library folder includes a header of a folder above
# it. Run as a build step (cmake -P) with ROOT set to the source tree; the
# order is the one the libraries' links follow (layer_order.cmake). It also
# reads the files no build of this platform compiles (the Windows-only ones
# here, the POSIX-only ones in the cross build) and headers no source includes.
include(${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake)
set(checked_folders ${STOCKTAKE_LAYERS})

set(failures "")
foreach(folder IN LISTS checked_folders)
  stocktake_layers_below(${folder} allowed)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(path IN LISTS files)
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" used "${line}")
      if(NOT used IN_LIST allowed AND IS_DIRECTORY ${ROOT}/${used})
        file(RELATIVE_PATH shown ${ROOT} ${path})
        string(APPEND failures "  ${shown}: ${folder}/ may not include ${used}/ (${line})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the layer order (${STOCKTAKE_LAYERS_SHOWN}):\n${failures}")
endif()
file(WRITE ${STAMP} "")
