#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in build/library, a scratch copy of
# the sample library made on the first run and kept afterwards, so what you save stays out of
# the sources; its captions are in the language of the locale.
set -euo pipefail
cd "$(dirname "$0")"
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
    libfontconfig-dev qt6-translations-l10n libgtest-dev libgmock-dev \
    fonts-dejavu-core
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target scheme-editor
if [ ! -d build/library ]; then
    rm -rf build/library.new
    cp -r build/share/scheme-editor/library build/library.new
    # The captions in the language the window will speak: Russian for a ru locale, English
    # for any other but C and POSIX, which keep the library's own.
    locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
    case ${locale%%[.@]*} in
    "" | C | POSIX) ;;
    ru | ru_*) cp build/share/scheme-editor/captions/Bmp.ru.txt build/library.new/Bmp.txt ;;
    *) cp build/share/scheme-editor/captions/Bmp.en.txt build/library.new/Bmp.txt ;;
    esac
    mv build/library.new build/library
fi
exec build/bin/scheme-editor --library build/library "$@"
