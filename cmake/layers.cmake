# The game's layers: platform <- core <- race, menus, garage, bingo <- app <- tools, tests,
# benchmarks. Each game library exports a folder of the build tree that holds one link, named
# like the library's source folder, to that folder: its sources keep including "core/x.h", and a
# source sees only the folders of the libraries its target links. An include of a sibling or of
# a higher layer fails to compile (tests/layers proves it).
function(quorvane_export_folder target folder)
  set(exported ${CMAKE_BINARY_DIR}/exports/${folder})
  file(MAKE_DIRECTORY ${exported})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${exported}/${folder} RESULT failed SYMBOLIC)
  if(failed)
    # Linux and macOS hosts (and so the Android and iOS builds) make links; Windows in developer mode.
    message(FATAL_ERROR "cannot link ${exported}/${folder} to the sources: ${failed}")
  endif()
  target_include_directories(${target} PUBLIC ${exported})
endfunction()
