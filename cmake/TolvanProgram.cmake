# tolvan_program(<program> <core-library> <entry-point source>)
# One of the two programs: everything in the calling folder but the entry
# point goes into the core library, which the program's test binary links as
# well; the program is built into its working tree and installed with it.
# Code includes the folder's headers as "<folder>/<file>.h".
function(tolvan_program program core main)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${main}")
  get_property(digest_dir GLOBAL PROPERTY ${program}_DIGEST_DIR)
  get_property(tree GLOBAL PROPERTY ${program}_TREE)

  add_library(${core} STATIC ${sources})
  add_dependencies(${core} ${program}_data)
  target_include_directories(${core} PUBLIC "${PROJECT_SOURCE_DIR}" PRIVATE "${digest_dir}")
  target_compile_options(${core} PRIVATE ${TOLVAN_WARNINGS})
  target_link_libraries(${core} PUBLIC tolvan_common ${wxWidgets_LIBRARIES})

  add_executable(${program} ${main})
  target_compile_options(${program} PRIVATE ${TOLVAN_WARNINGS})
  # The link reaches libusb from tolvan_common, so libusb comes after it.
  target_link_libraries(${program} PRIVATE ${core} tolvan_common ${LIBUSB01})
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${tree}")
  tolvan_install_program(${program})
endfunction()
