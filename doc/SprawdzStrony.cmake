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
    # -L pl picks the Polish page beside the English one, as the README tells
    # a user on a system that is not in Polish; no Polish locale is needed.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8 LANGUAGE=pl MANWIDTH=80
                            "MANPATH=${KATALOG}/${MANDIR}" man -L pl -P cat ${dzial} ${nazwa}
        RESULT_VARIABLE kod OUTPUT_VARIABLE tekst ERROR_VARIABLE bledy)
    if(NOT kod EQUAL 0 OR NOT tekst MATCHES "${wzor}")
        message(FATAL_ERROR "man nie znalazł ${nazwa}(${dzial}): ${kod} ${bledy}")
    endif()
endforeach()

# Every page, Polish and English: no groff warnings, and no word split at a
# line's end. groff knows only English hyphenation rules, which split Polish
# words wrongly ("os-trzeżeń"). A mark of our own set as the soft hyphen
# (.shc) shows where groff would split a word; a hyphen written in the text
# ("Windows-1250") may still end a line.
file(GLOB strony "${ZRODLA}/*.1" "${ZRODLA}/pl/*.[15]")
list(LENGTH strony ile)
if(NOT ile EQUAL 5)
    message(FATAL_ERROR "stron podręcznika jest ${ile}, a nie 5: ${strony}")
endif()
foreach(plik ${strony})
    execute_process(COMMAND groff -Kutf8 -man -Tutf8 -ww -z "${plik}" RESULT_VARIABLE kod ERROR_VARIABLE bledy)
    if(NOT kod EQUAL 0 OR NOT bledy STREQUAL "")
        message(FATAL_ERROR "groff: ${plik}: ${bledy}")
    endif()
    file(READ "${plik}" tresc)
    file(WRITE "${KATALOG}/z-przenoszeniem" ".shc \\[u2042]\n${tresc}")
    execute_process(COMMAND groff -Kutf8 -man -Tutf8 -rLL=78n "${KATALOG}/z-przenoszeniem"
        RESULT_VARIABLE kod OUTPUT_VARIABLE tekst ERROR_QUIET)
    if(NOT kod EQUAL 0 OR tekst MATCHES "⁂\n")
        string(REGEX MATCH "[^\n]*⁂\n" wiersz "${tekst}")
        message(FATAL_ERROR "${plik}: słowo przeniesione do następnego wiersza: ${wiersz}")
    endif()
endforeach()
