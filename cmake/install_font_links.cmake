# Installs the fonts as links to the files of Debian's font packages, which credits.json names.
# Within /usr the links are relative, as Debian wants; elsewhere they point at /usr.
# Needs QUORVANE_ASSET_DIR (the build's assets) and QUORVANE_FONT_LINKS (the folder under the prefix).
file(READ ${QUORVANE_ASSET_DIR}/credits.json credits)
string(JSON count LENGTH "${credits}" fonts)
math(EXPR last "${count} - 1")
set(folder ${CMAKE_INSTALL_PREFIX}/${QUORVANE_FONT_LINKS})
file(MAKE_DIRECTORY $ENV{DESTDIR}${folder})
foreach(i RANGE ${last})
  string(JSON file GET "${credits}" fonts ${i} file)
  string(JSON system_file GET "${credits}" fonts ${i} system_file)
  get_filename_component(name ${file} NAME)
  set(target ${system_file})
  if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/|$)")
    file(RELATIVE_PATH target ${folder} ${system_file})
  endif()
  message(STATUS "Installing: $ENV{DESTDIR}${folder}/${name} -> ${target}")
  file(CREATE_LINK ${target} $ENV{DESTDIR}${folder}/${name} SYMBOLIC)
endforeach()
