#!/usr/bin/env bash
# The game for a browser: installs what is missing, builds the libraries from Debian's source
# packages for WebAssembly once (kept in build-web/deps), then the game into build-web/site.
#   ./scripts/web.sh            build
#   ./scripts/web.sh --serve [LEADERBOARD_URL]
#                               build, then serve build-web/site on http://127.0.0.1:8018/, with
#                               /api/v1/ passed on to the leaderboard service at that address
#   ./scripts/web.sh --test     build, then play it in headless chromium (web/test/run.mjs), with
#                               the native build's leaderboard service beside the page
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${QUORVANE_WEB_BUILD_DIR:-$root/build-web}"
native="${QUORVANE_BUILD_DIR:-$root/build}"
deps="$web/deps"
prefix="$deps/prefix"
jobs="${QUORVANE_WEB_JOBS:-$(nproc)}"
step() { echo "== $* ($(date -u +%H:%M:%S))"; }

# emscripten's JS tools find acorn and friends here with Debian's own node.
export NODE_PATH=/usr/share/nodejs

# apt-get source needs the source index of bookworm main.
add_source_index() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  echo "adding a deb-src entry for bookworm main"
  $sudo tee /etc/apt/sources.list.d/quorvane-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update
}

# Fetches a Debian source package once (apt checks its signature) into deps/src/NAME.
fetch() {
  local name="$1"
  [ -d "$deps/src/$name" ] && return 0
  mkdir -p "$deps/download/$name"
  (cd "$deps/download/$name" && apt-get source --only-source "$name" >/dev/null)
  local tree
  tree="$(find "$deps/download/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  mkdir -p "$deps/src"
  mv "$tree" "$deps/src/$name"
}

# Builds and installs one CMake project into the prefix, once.
build_lib() {
  local name="$1" src="$2"
  shift 2
  [ -f "$deps/done/$name" ] && return 0
  step "building $name for the web"
  emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/build-$name.log"
  cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/build-$name.log"
  cmake --install "$deps/build/$name" >>"$deps/build-$name.log"
  mkdir -p "$deps/done"
  touch "$deps/done/$name"
}

build_libraries() {
  for pkg in libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d; do fetch "$pkg"; done
  build_lib sdl2 "$deps/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_lib freetype "$deps/src/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
  build_lib sdl2-ttf "$deps/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build_lib sdl2-image "$deps/src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
  build_lib sdl2-mixer "$deps/src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  build_lib box2d "$deps/src/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
  # Header-only: the native package's headers and CMake files serve the web build as they are.
  if [ ! -d "$prefix/share/cmake/nlohmann_json" ]; then
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  fi
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
"$root/scripts/setup.sh"
"$root/scripts/setup.sh" "$root/scripts/web-packages.txt"
add_source_index

step "libraries"
build_libraries

# The generator draws the assets natively, as for the desktop; the web build packs them.
step "assets (native)"
[ -f "$native/build.ninja" ] || cmake -S "$root" -B "$native" -G Ninja >/dev/null
cmake --build "$native" -j"$jobs" --target assets

# One picture made smaller for the download: a palette of at most 256 colours where pngquant
# keeps the look (quality 90 to 100; otherwise the picture stays true colour), then optipng.
# Kept by the original's content, so that a rebuild redoes only the pictures that changed.
shrink_png() {
  local file="$1" kept="$2" sum
  sum="$(sha256sum "$file" | cut -c1-32)"
  if [ ! -f "$kept/$sum.png" ]; then
    pngquant --quality=90-100 --strip --skip-if-larger --force --output "$kept/$sum.tmp.png" "$file" 2>/dev/null ||
      cp "$file" "$kept/$sum.tmp.png"
    optipng -quiet -o2 "$kept/$sum.tmp.png"
    mv "$kept/$sum.tmp.png" "$kept/$sum.png"
  fi
  cp "$kept/$sum.png" "$file"
}
export -f shrink_png

# The assets as the browser downloads them; the page's icons go beside the page, not in the pack.
step "assets (for the web)"
rm -rf "$web/assets"
mkdir -p "$web/assets" "$web/png-cache" "$web/site"
cp -rL "$native/assets/." "$web/assets/"
mv "$web/assets/icon-192.png" "$web/assets/icon-512.png" "$web/site/"
find "$web/assets" "$web/site" -maxdepth 1 -name '*.png' -print0 |
  xargs -0 -P"$jobs" -I{} bash -c 'shrink_png "$1" "$2"' _ {} "$web/png-cache"
# The pack is made when the game links, which knows nothing of the assets: a new pack, a new link.
assets_sum="$(cd "$web/assets" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-64)"
if [ "$(cat "$web/assets.sum" 2>/dev/null)" != "$assets_sum" ]; then
  rm -f "$web/site/quorvane.js"
  echo "$assets_sum" >"$web/assets.sum"
fi

step "game for the web"
emcmake cmake -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF \
  -DQUORVANE_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DQUORVANE_PREBUILT_ASSETS="$web/assets" >/dev/null
cmake --build "$web" -j"$jobs" --target quorvane

# The page around the game: the loader learns each file's size for its progress bar, and the
# offline worker the build's version for the name of its cache.
step "page"
site="$web/site"
cp "$root/web/index.html" "$root/web/manifest.webmanifest" "$site/"
sizes="$(cd "$site" && printf '{"quorvane.js": %d, "quorvane.wasm": %d, "quorvane.data": %d}' \
  "$(stat -c %s quorvane.js)" "$(stat -c %s quorvane.wasm)" "$(stat -c %s quorvane.data)")"
sed "s|'@SIZES@'|$sizes|" "$root/web/loader.js" >"$site/loader.js"
version="$(cd "$site" && cat index.html loader.js manifest.webmanifest quorvane.js quorvane.wasm quorvane.data \
  icon-192.png icon-512.png | sha256sum | cut -c1-12)"
sed "s|@VERSION@|$version|" "$root/web/sw.js" >"$site/sw.js"
# What a first visit downloads, as the bundled server sends it.
node "$root/web/bytes.mjs" "$site"
echo "built: $site (version $version)"

case "${1:-}" in
  --serve)
    exec node "$root/web/serve.mjs" "$web/site" 8018 "${2:-}"
    ;;
  --test)
    step "the leaderboard service and the game (native)"
    cmake --build "$native" -j"$jobs" --target quorvane-leaderboard quorvane
    step "playing in headless chromium"
    node "$root/web/test/run.mjs" "$web/site" "$web/test-out" "$native/server/quorvane-leaderboard" \
      "$native/app/quorvane"
    ;;
esac
