# Installs the manual pages into a scratch prefix, then asks man for each of
# them in Polish, as a user does, and groff for warnings.
file(REMOVE_RECURSE "${KATALOG}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUDOWA}" --component podrecznik --prefix "${KATALOG}"
    RESULT_VARIABLE kod OUTPUT_QUIET)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "instalacja stron podręcznika nie powiodła się")
endif()

# man justifies its lines, so words may stand apart or on the next line.
foreach(strona "1;kwizor-check;Sprawdza[ \n]+pliki|sprawdza[ \n]+zestawy" "5;kwizor-zestaw;sześć[ \n]+pozycji")
    list(GET strona 0 dzial)
    list(GET strona 1 nazwa)
    list(GET strona 2 wzor)
    set(plik "${KATALOG}/${MANDIR}/pl/man${dzial}/${nazwa}.${dzial}")
    if(NOT EXISTS "${plik}")
        message(FATAL_ERROR "brak ${plik}")
    endif()
    # LANGUAGE picks the Polish pages without a Polish locale being installed.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8 LANGUAGE=pl MANWIDTH=80
                            "MANPATH=${KATALOG}/${MANDIR}" man -P cat ${dzial} ${nazwa}
        RESULT_VARIABLE kod OUTPUT_VARIABLE tekst ERROR_VARIABLE bledy)
    if(NOT kod EQUAL 0 OR NOT tekst MATCHES "${wzor}")
        message(FATAL_ERROR "man nie znalazł ${nazwa}(${dzial}): ${kod} ${bledy}")
    endif()
    execute_process(COMMAND groff -k -man -Tutf8 -ww -z "${plik}" RESULT_VARIABLE kod ERROR_VARIABLE bledy)
    if(NOT kod EQUAL 0 OR NOT bledy STREQUAL "")
        message(FATAL_ERROR "groff: ${nazwa}(${dzial}): ${bledy}")
    endif()
endforeach()
