# How the program is installed and packaged. Included from ui/, where the
# program's target is defined.
#
# The program keeps its executable and its sample sets together in a folder
# of its own, since the chooser opens on the executable's folder; bin/ holds
# only a relative symbolic link to it.

set(KWIZOR_FOLDER_PROGRAMU "${CMAKE_INSTALL_LIBDIR}/kwizor")
set(KWIZOR_ID "org.example.Kwizor")

install(TARGETS kwizor RUNTIME DESTINATION "${KWIZOR_FOLDER_PROGRAMU}")
install(FILES ${kwizor_zestawy} DESTINATION "${KWIZOR_FOLDER_PROGRAMU}")

# The link's target is relative, so the tree can move (DESTDIR, --prefix).
file(RELATIVE_PATH kwizor_cel_dowiazania
    "/prefiks/${CMAKE_INSTALL_BINDIR}" "/prefiks/${KWIZOR_FOLDER_PROGRAMU}/kwizor")
set(kwizor_dowiazanie "${CMAKE_BINARY_DIR}/instalacja/kwizor")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/instalacja")
file(CREATE_LINK "${kwizor_cel_dowiazania}" "${kwizor_dowiazanie}" SYMBOLIC)
install(FILES "${kwizor_dowiazanie}" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${PROJECT_SOURCE_DIR}/resources/${KWIZOR_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/resources/kwizor.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps"
    RENAME "${KWIZOR_ID}.png")

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kwizor")
set(CPACK_PACKAGE_VENDOR "Kwizor")
set(CPACK_PACKAGE_VERSION "${Kwizor_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Mały program do sprawdzania wiedzy: pyta po kolei o pytania z zestawu (plik .tst), każde z czterema odpowiedziami, i liczy punkty.")
set(CPACK_PACKAGE_CONTACT "Autor programu Kwizor <autor@kwizor.example.org>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "kwizor")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kwizor.example.org/")
# dpkg-shlibdeps finds the Qt and C++ runtime libraries the binaries need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
include(CPack)
