# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DVERSION=... -DPREFIX=... -P installed_game_test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file
    bin/quorvane
    share/quorvane/assets/fonts.json
    share/applications/org.quorvane.Quorvane.desktop
    share/metainfo/org.quorvane.Quorvane.metainfo.xml
    share/icons/hicolor/256x256/apps/org.quorvane.Quorvane.png
    share/doc/quorvane/copyright
    share/doc/quorvane/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The fonts are links to the font packages' files, never copies.
file(GLOB fonts ${PREFIX}/share/quorvane/assets/fonts/*)
list(LENGTH fonts font_count)
if(NOT font_count EQUAL 4)
  message(FATAL_ERROR "installed fonts: ${fonts}")
endif()
foreach(font ${fonts})
  file(REAL_PATH ${font} target)
  if(NOT IS_SYMLINK ${font} OR NOT target MATCHES "^/usr/share/fonts/" OR NOT EXISTS ${target})
    message(FATAL_ERROR "${font} is not a link to a system font (${target})")
  endif()
endforeach()

# The Debian package depends on every font package the links lead into.
include(${BUILD_DIR}/CPackConfig.cmake)
file(READ ${BUILD_DIR}/assets/credits.json credits)
string(JSON last_font LENGTH "${credits}" fonts)
math(EXPR last_font "${last_font} - 1")
foreach(i RANGE ${last_font})
  string(JSON package GET "${credits}" fonts ${i} package)
  if(NOT CPACK_DEBIAN_PACKAGE_DEPENDS MATCHES "(^|, )${package}(,|$)")
    message(FATAL_ERROR "the package does not depend on ${package}: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
  endif()
endforeach()

execute_process(COMMAND readelf --section-headers ${PREFIX}/bin/quorvane OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "the installed executable is not stripped")
endif()

# The package's changelog and the metainfo's newest release carry the build's version.
file(READ ${SOURCE_DIR}/app/debian/changelog changelog)
file(READ ${SOURCE_DIR}/app/desktop/org.quorvane.Quorvane.metainfo.xml metainfo)
if(NOT changelog MATCHES "^quorvane \\(${VERSION}\\)" OR NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the changelog's first entry and the metainfo's first release must be version ${VERSION}")
endif()

# Nothing beside the installed executable: it must find the assets under the prefix. The
# script waits out the splash, so the menu's pictures and fonts are loaded too.
file(WRITE ${PREFIX}/start.script "wait 7000\nshot ${PREFIX}/menu.png\nquit\n")
execute_process(
  COMMAND ${PREFIX}/bin/quorvane --headless --offline --seed 1 --data-dir ${PREFIX}/data --script ${PREFIX}/start.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${status}:\n${out}\n${err}")
endif()
if(NOT out MATCHES "scene: menu" OR NOT EXISTS ${PREFIX}/menu.png)
  message(FATAL_ERROR "the installed game did not reach the menu:\n${out}\n${err}")
endif()
if(err MATCHES "cannot load|cannot open|no readable fonts")
  message(FATAL_ERROR "the installed game misses assets:\n${err}")
endif()
message(STATUS "the installed game reached the menu with its assets from ${PREFIX}/share/quorvane/assets")
