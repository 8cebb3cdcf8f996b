# Debian packages, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
                fontconfig fonts-dejavu-core)
# desktop-file-utils, appstream, libxml2-utils: the metadata files' validators;
# shared-mime-info, xdg-utils: the file type as a desktop sees it once installed;
# dpkg-dev, debhelper, lintian: the Debian package built and checked;
# man-db: man and groff, for the manual pages' test.
TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
               dpkg-dev debhelper lintian man-db)
# scripts/windows and the mingw-w64 part of scripts/test: the cross compiler with
# posix threads (std::thread, std::mutex), Wine to run the result, Xvfb for its
# windows, Wine's own fonts, locales for the Polish and Western code pages, keys
# and window pictures for the play test of the zip (xdotool, xwd, netpbm), the
# installer's tools (wixl and msitools build it, icoutils reads the resources
# of the executables, xclip the text of a message box under Wine), and what
# cross-building Qt from Debian's qt6-base source needs. python3 runs the
# checks of tests/windows, in CI too (the Polish file name's JSON).
WINDOWS_CORE_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
                       binutils-mingw-w64-x86-64 googletest wine wine64 locales
                       cmake ninja-build python3)
WINDOWS_PACKAGES=("${WINDOWS_CORE_PACKAGES[@]}" xvfb xauth fonts-wine zip unzip
                  xdotool x11-apps netpbm wixl msitools icoutils xclip
                  dpkg-dev xz-utils perl qt6-base-dev qt6-base-dev-tools)
