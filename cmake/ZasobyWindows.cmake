# The Windows resources of Kwizor's executables: the version block that
# Explorer's Properties show, and for the program itself its icons (the
# program's first, then the question set's, which the installer names for
# the .tst file type) and its application manifest. Does nothing elsewhere.
#
#   kwizor_zasoby_windows(<target> NAZWA <file name without .exe> OPIS <description> [PROGRAM])
function(kwizor_zasoby_windows cel)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 Z "PROGRAM" "NAZWA;OPIS" "")
    set(zasoby "${PROJECT_SOURCE_DIR}/resources/windows")
    set(KWIZOR_RC_NAZWA "${Z_NAZWA}")
    set(KWIZOR_RC_OPIS "${Z_OPIS}")
    set(KWIZOR_RC_DODATKI "")
    set(zalezne "")
    if(Z_PROGRAM)
        set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${cel}.manifest")
        configure_file("${zasoby}/kwizor.manifest.in" "${manifest}" @ONLY)
        string(CONCAT KWIZOR_RC_DODATKI
            "1 ICON \"${zasoby}/kwizor.ico\"\n"
            "2 ICON \"${zasoby}/zestaw.ico\"\n"
            "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${manifest}\"\n")
        set(zalezne "${zasoby}/kwizor.ico" "${zasoby}/zestaw.ico" "${manifest}")
    endif()
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${cel}.rc")
    configure_file("${zasoby}/wersja.rc.in" "${rc}" @ONLY)
    if(zalezne)
        set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${zalezne}")
    endif()
    target_sources(${cel} PRIVATE "${rc}")
endfunction()
