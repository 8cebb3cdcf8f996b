# How the program is installed. Included from ui/, where the program's target
# is defined. The Debian package is built from debian/ with dpkg-buildpackage
# and installs through these same rules.
#
# Where the sample sets lie, and so where the chooser first opens:
# - on Windows beside kwizor.exe, the program's own folder;
# - elsewhere in share/kwizor, as the file system hierarchy wants
#   architecture-independent data, with the executables in bin/.
# The program finds them from its own folder (ui/platforma/FolderZestawow.cpp); from the
# build tree it uses its own folder, where the build copies them.

set(KWIZOR_ID "org.example.Kwizor")
if(WIN32)
    set(KWIZOR_FOLDER_ZESTAWOW "${CMAKE_INSTALL_BINDIR}")
else()
    set(KWIZOR_FOLDER_ZESTAWOW "${CMAKE_INSTALL_DATADIR}/kwizor")
    # Relative, so the installed tree can move (another prefix, DESTDIR).
    file(RELATIVE_PATH kwizor_zestawy_od_programu
        "/prefiks/${CMAKE_INSTALL_BINDIR}" "/prefiks/${KWIZOR_FOLDER_ZESTAWOW}")
    target_compile_definitions(kwizor_platforma PRIVATE KWIZOR_ZESTAWY_OD_PROGRAMU="${kwizor_zestawy_od_programu}")
endif()

install(TARGETS kwizor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES ${kwizor_zestawy} DESTINATION "${KWIZOR_FOLDER_ZESTAWOW}")

if(NOT WIN32)
    set(zasoby "${PROJECT_SOURCE_DIR}/resources")
    # The author's window has an entry of its own, for "Open with": its name
    # sorts after the main entry's, which a desktop with no choice of its own
    # takes as the default for question sets.
    install(FILES "${zasoby}/${KWIZOR_ID}.desktop" "${zasoby}/${KWIZOR_ID}Sprawdzanie.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${zasoby}/${KWIZOR_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    install(FILES "${zasoby}/${KWIZOR_ID}.mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME "${KWIZOR_ID}.xml")
    foreach(rozmiar 16 22 24 32 48 64 128 256)
        install(FILES "${zasoby}/ikony/kwizor-${rozmiar}x${rozmiar}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps"
            RENAME "${KWIZOR_ID}.png")
    endforeach()
    install(FILES "${zasoby}/ikony/kwizor.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${KWIZOR_ID}.svg")
    # The manual pages are installed by doc/CMakeLists.txt.
endif()
