# Both layer checks, with the order from layer_order.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/layer_order.cmake)

# Each library folder's code is a static library; stocktake_layer gives it an
# include path of its own folder only, reached through a link under
# <build>/layers/<folder>/. The folders below come through what it links, so
# an upper layer's header does not compile in a lower one, and
# stocktake_check_layer_links keeps those links to the order.
function(stocktake_layer target folder)
  stocktake_layers_below(${folder} unused)
  set(tree ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${tree}/${folder})
    file(MAKE_DIRECTORY ${tree})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
    # The textual check runs first, with a message naming the include.
    add_dependencies(${target} layer_check)
  endif()
  set_property(GLOBAL APPEND PROPERTY STOCKTAKE_LAYER_TARGETS ${target})
  set_property(GLOBAL PROPERTY STOCKTAKE_LAYER_OF_${target} ${folder})
endfunction()

# Called once every library folder is added: a library that links one of a
# later folder fails the configuration.
function(stocktake_check_layer_links)
  get_property(targets GLOBAL PROPERTY STOCKTAKE_LAYER_TARGETS)
  set(failures "")
  foreach(target IN LISTS targets)
    get_property(folder GLOBAL PROPERTY STOCKTAKE_LAYER_OF_${target})
    stocktake_layers_below(${folder} allowed)
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL INTERFACE_LIBRARY)
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(used IN LISTS links interface)
      if(used IN_LIST targets)
        get_property(used_folder GLOBAL PROPERTY STOCKTAKE_LAYER_OF_${used})
        if(NOT used_folder IN_LIST allowed)
          string(APPEND failures "  ${target} (${folder}/) links ${used} (${used_folder}/)\n")
        endif()
      endif()
    endforeach()
  endforeach()
  if(failures)
    message(FATAL_ERROR "Links against the layer order (${STOCKTAKE_LAYERS_SHOWN}):\n${failures}")
  endif()
endfunction()

# The textual check (check_layers.cmake) as a build step: it runs again
# whenever a file of a library folder changes, and the libraries wait for it,
# so an include against the layer order fails the build.
set(LAYER_GLOBS "")
foreach(folder IN LISTS STOCKTAKE_LAYERS)
  list(APPEND LAYER_GLOBS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE LAYER_CHECKED_FILES CONFIGURE_DEPENDS ${LAYER_GLOBS})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/layers.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  DEPENDS ${LAYER_CHECKED_FILES} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
          ${CMAKE_SOURCE_DIR}/cmake/layer_order.cmake
  COMMENT "Checking includes against the layer order"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
