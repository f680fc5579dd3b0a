# SDL2_image reads PNGs with its built-in stb backend, yet its installed config still asks for
# libpng: an empty target answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)

# The libraries were built static for the web: give their targets the names the desktop uses.
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${lib})
    add_library(${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib} INTERFACE ${lib}-static)
  endif()
endforeach()

set(QUORVANE_PREBUILT_ASSETS "" CACHE PATH "The assets the native build generated")
if(NOT IS_DIRECTORY "${QUORVANE_PREBUILT_ASSETS}")
  message(FATAL_ERROR "QUORVANE_PREBUILT_ASSETS must name the native build's assets folder")
endif()
set(QUORVANE_ASSET_DIR ${QUORVANE_PREBUILT_ASSETS})
# Where the page, the script, the WebAssembly and the packed assets go.
set(QUORVANE_WEB_SITE ${CMAKE_BINARY_DIR}/site)

# The C++20 pieces emscripten's C++ library lacks, ahead of every C++ source.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/std_compat.h")
