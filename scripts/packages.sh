# Debian packages, sourced by the run and test scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev nlohmann-json3-dev
                fontconfig fonts-dejavu-core)
# desktop-file-utils, appstream, libxml2-utils: the metadata files' validators;
# shared-mime-info, xdg-utils: the file type as a desktop sees it once installed;
# dpkg-dev, debhelper, lintian: the Debian package built and checked.
TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
               dpkg-dev debhelper lintian)
