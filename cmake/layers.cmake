# The layer check (check_layers.cmake) as a build step: it runs again
# whenever a file of a checked folder changes, and the libraries wait for it,
# so an include against the layer order fails the build.
file(GLOB_RECURSE LAYER_CHECKED_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/report/*.h ${CMAKE_SOURCE_DIR}/report/*.cpp
  ${CMAKE_SOURCE_DIR}/ui/*.h ${CMAKE_SOURCE_DIR}/ui/*.cpp
  ${CMAKE_SOURCE_DIR}/print/*.h ${CMAKE_SOURCE_DIR}/print/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/layers.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  DEPENDS ${LAYER_CHECKED_FILES} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking includes against the layer order"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
