# Debian packages, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
                fontconfig fonts-dejavu-core
                dpkg-dev file)  # dpkg-dev, file: cpack -G DEB works out the package's dependencies
TEST_PACKAGES=(libgtest-dev desktop-file-utils man-db)  # man-db: man and groff, for the manual pages' test
