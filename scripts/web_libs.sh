#!/usr/bin/env bash
# Builds the libraries the browser game links (zlib, libpng, FreeType, SDL2,
# SDL2_image, SDL2_ttf, SDL2_mixer, OpenSSL's libcrypto, nlohmann-json's
# headers) with emscripten from Debian's own source packages, once, into a
# cache folder outside the checkout. The folder's name carries the versions of
# the sources, of emscripten and of this recipe, so a change to any of them
# builds a new one beside the old; a complete build leaves a stamp, and a
# folder without it is built again.
#   Usage: bash scripts/web_libs.sh        prints the prefix (include/, lib/) on its last line
#   DR_WEB_CACHE   where the cache lives (default ~/.cache/darkrooms-web)
#   JOBS           parallel compile jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."

cache=${DR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/darkrooms-web}
jobs=${JOBS:-$(nproc)}
# Bump when the way the libraries are built changes.
recipe=2
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer openssl)

say() { echo "web libs: $*" >&2; }

# The version Debian would give for a source package (from the deb-src lists).
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

emver=$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
key="emcc $emver recipe $recipe"
for p in "${packages[@]}"; do
    v=$(source_version "$p")
    [[ -n $v ]] || { say "no source package $p (is a deb-src line in the apt sources, and apt-get update run?)"; exit 1; }
    key+=" $p=$v"
done
key+=" nlohmann-json=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
hash=$(printf '%s' "$key" | sha256sum | cut -c1-12)
prefix=$cache/libs-$emver-$hash
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

say "building into $prefix ($key)"
started=$SECONDS
rm -rf "$prefix"
work=$cache/work-$hash
rm -rf "$work"
mkdir -p "$work" "$prefix"
# The machine's node may not be Debian's: emscripten's tools find their
# modules (acorn and the like) among Debian's.
export NODE_PATH=/usr/share/nodejs
export CFLAGS="-O2" CXXFLAGS="-O2"

unpack() {  # package -> prints the unpacked folder
    local p=$1 dir=$work/$1
    (cd "$work" && apt-get source -q --download-only "$p" >/dev/null 2>&1) ||
        { say "cannot download the source package $p"; exit 1; }
    local dsc
    dsc=$(ls "$work"/"${p}"_*.dsc | head -n 1)
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    echo "$dir"
}

cmake_lib() {  # source folder, then cmake options
    local src=$1
    shift
    emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$src/configure.log" 2>&1 ||
        { say "configure failed: $src/configure.log"; tail -n 30 "$src/configure.log" >&2; exit 1; }
    cmake --build "$src/build-web" -j"$jobs" >"$src/build.log" 2>&1 ||
        { say "build failed: $src/build.log"; tail -n 30 "$src/build.log" >&2; exit 1; }
    cmake --install "$src/build-web" >>"$src/build.log" 2>&1
}

say "zlib"
src=$(unpack zlib)
(cd "$src" && emconfigure ./configure --static --prefix="$prefix" >configure.log 2>&1 &&
    emmake make -j"$jobs" libz.a >build.log 2>&1 && emmake make install >>build.log 2>&1) ||
    { say "zlib failed in $src"; exit 1; }

say "libpng"
src=$(unpack libpng1.6)
cmake_lib "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DSKIP_INSTALL_EXECUTABLES=ON

say "freetype"
src=$(unpack freetype)
# FreeType's gzip reader on the zlib above (its own copy of zlib would clash with it).
cmake_lib "$src" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

say "SDL2"
src=$(unpack libsdl2)
cmake_lib "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

say "SDL2_image"
src=$(unpack libsdl2-image)
cmake_lib "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

say "SDL2_ttf"
src=$(unpack libsdl2-ttf)
cmake_lib "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

say "SDL2_mixer"
src=$(unpack libsdl2-mixer)
cmake_lib "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

say "OpenSSL (libcrypto)"
src=$(unpack openssl)
(cd "$src" && CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
    no-engine no-afalgeng no-sock no-tests no-ui-console no-secure-memory --prefix="$prefix" \
    --libdir=lib >configure.log 2>&1 &&
    emmake make -j"$jobs" build_generated >build.log 2>&1 && emmake make -j"$jobs" libcrypto.a >>build.log 2>&1 &&
    emmake make install_dev >>build.log 2>&1) || { say "OpenSSL failed in $src"; tail -n 30 "$src/build.log" >&2; exit 1; }
rm -f "$prefix"/lib/libssl.a

say "nlohmann-json"
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$work"
printf '%s\n' "$key" >"$prefix/.complete"
say "done in $((SECONDS - started)) s"
echo "$prefix"
