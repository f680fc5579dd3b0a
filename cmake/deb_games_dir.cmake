# Run by cpack on the staged package: Debian puts games in /usr/games. From there the game finds
# its assets by the same ../share/quorvane/assets as from /usr/bin.
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/quorvane ${staged}/games/quorvane)
file(GLOB left ${staged}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
