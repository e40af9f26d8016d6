# add_layer(<folder> [USES <targets>...] [PRIVATE <targets>...] [EXCLUDE <files>...])
#
# Makes a static library of every source below src/<folder>; "platform/sdl" becomes the target
# platform_sdl. A layer's headers are reachable only through a link in a folder of its own, so an
# include of a layer that is not among its USES does not compile.
function(add_layer folder)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE;EXCLUDE" ${ARGN})
  string(REPLACE "/" "_" target ${folder})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  foreach(file ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${source_dir}/${file})
  endforeach()

  set(include_dir ${PROJECT_BINARY_DIR}/layers/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_dir})
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()
