# `cpack` in the build folder makes a Debian package from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <games@quorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Race an old man's wheelchair by tapping in rhythm")
# Lines of the long description stay within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "An old man in a wheelchair races side-scrolling sprints: tap in rhythm with
the turning timing wheel to push, win prize money, buy parts in the garage and
play bingo with the balls you win.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_dir.cmake)
# The installed game's fonts are links into these.
set(QUORVANE_FONT_PACKAGES "fonts-comic-neue, fonts-blankenburg, fonts-comfortaa, fonts-breip")
# The mixer is opened while the game runs, so nothing reads it off the executable.
set(QUORVANE_LOADED_PACKAGES "libsdl2-mixer-2.0-0 (>= 2.6)")
# dpkg-shlibdeps (dpkg-dev) reads the dependencies off the executable; without it, the runtime
# halves of the libraries the game links, by their Debian 12 names.
find_program(QUORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUORVANE_FONT_PACKAGES}, ${QUORVANE_LOADED_PACKAGES}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${QUORVANE_FONT_PACKAGES}, libc6, libstdc++6, libsdl2-2.0-0 (>= 2.26), libsdl2-image-2.0-0 (>= 2.6), libsdl2-ttf-2.0-0 (>= 2.20), ${QUORVANE_LOADED_PACKAGES}, libbox2d2 (>= 2.4), libdeflate0 (>= 1.14)")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
