/*
 * Builds a question set as one string of comma-separated lines: each line has a question made from
 * a random start and place, four answers, and the right answer's digit, all drawn from one
 * Mersenne Twister seeded by the caller. DopiszPozycje decides the quoting of each text. The whole
 * UTF-8 text is built first, then turned into Windows-1250 bytes by NaCp1250 when that encoding is
 * asked for.
 */
#include "GeneratorZestawow.h"

#include <array>
#include <random>
#include <string_view>

namespace {

// The word tables, several words a line.
// clang-format off
constexpr std::array<std::string_view, 12> Poczatki = {
    "Która rzeka przepływa przez", "W którym roku założono", "Jak nazywa się największe jezioro w pobliżu",
    "Ile mieszkańców liczy", "Kto był pierwszym burmistrzem, a potem wojewodą, miasta",
    "Jaki zabytek jest symbolem", "Gdzie leży", "Z czego słynie", "Który król nadał prawa miejskie",
    "Jak brzmi dawna, łacińska nazwa", "Które województwo obejmuje", "Jaka góra góruje nad",
};
constexpr std::array<std::string_view, 16> Miejsca = {
    "Kraków", "Gdańsk", "Wrocław", "Poznań", "Łódź", "Szczecin", "Białystok", "Rzeszów",
    "Zielona Góra", "Częstochowa", "Bydgoszcz", "Toruń", "Żywiec", "Łańcut", "Świnoujście", "Zakopane",
};
constexpr std::array<std::string_view, 20> Odpowiedzi = {
    "Wisła", "Odra", "Warta", "Bug", "Kazimierz Wielki", "Bolesław Chrobry", "Władysław Łokietek",
    "w XIII wieku", "w 1257 roku", "około 700 tysięcy", "Śnieżka", "Giewont", "Ratusz, rynek i sukiennice",
    "Zamek Królewski", "małopolskie", "pomorskie", "żubry, puszcza i bagna", "Mieszko I", "Gród nad Wisłą",
    "Żółta ciżemka",
};

// Polish letters and the typographic marks a teacher's editor puts in, as
// UTF-8 and as their Windows-1250 bytes.
struct Znak {
    std::string_view utf8;
    char cp1250;
};
constexpr std::array<Znak, 18> PolskieZnaki = {{
    {"ą", '\xB9'}, {"ć", '\xE6'}, {"ę", '\xEA'}, {"ł", '\xB3'}, {"ń", '\xF1'}, {"ó", '\xF3'},
    {"ś", '\x9C'}, {"ź", '\x9F'}, {"ż", '\xBF'}, {"Ą", '\xA5'}, {"Ć", '\xC6'}, {"Ę", '\xCA'},
    {"Ł", '\xA3'}, {"Ń", '\xD1'}, {"Ó", '\xD3'}, {"Ś", '\x8C'}, {"Ź", '\x8F'}, {"Ż", '\xAF'},
}};
// clang-format on

std::string NaCp1250(std::string_view utf8) {
    std::string w;
    w.reserve(utf8.size());
    // Bytes below 0x80 are copied as they are; a non-ASCII sequence is matched against the table's
    // UTF-8 spellings, and the first match is written as its single byte while i skips the whole
    // sequence, e.g. a two-byte letter moves i on by 2.
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            w += utf8[i++];
            continue;
        }
        bool znany = false;
        for (const Znak& z : PolskieZnaki) {
            if (utf8.substr(i).starts_with(z.utf8)) {
                w += z.cp1250;
                i += z.utf8.size();
                znany = true;
                break;
            }
        }
        // Only one byte is skipped here, so an unknown character of three bytes becomes three '?'.
        if (!znany) {  // the generator writes nothing else, but stay total
            w += '?';
            ++i;
        }
    }
    return w;
}

void DopiszPozycje(std::string& s, std::string_view tekst, bool wCudzyslowie) {
    // A text holding a comma is always quoted, so its comma never splits the line into an extra
    // field.
    if (wCudzyslowie || tekst.find(',') != std::string_view::npos) {
        s += '"';
        s += tekst;
        s += '"';
    } else {
        s += tekst;
    }
}

}  // namespace

std::string GenerujZestaw(int ilosc, kwizor::Kodowanie kodowanie, unsigned ziarno) {
    std::mt19937 los(ziarno);
    // Picks by los() % size, e.g. a draw of 25 on the 12 starts gives index 1.
    auto wybierz = [&los](const auto& tablica) { return tablica[los() % tablica.size()]; };
    std::string s;
    // About 200 bytes per question, e.g. 200,000 for 1,000 questions, so the string rarely has to
    // grow.
    s.reserve(static_cast<std::size_t>(ilosc) * 200);
    for (int i = 1; i <= ilosc; ++i) {
        std::string pytanie(wybierz(Poczatki));
        pytanie += ' ';
        pytanie += wybierz(Miejsca);
        // One question in three gets the longer ending.
        pytanie += los() % 3 == 0 ? ", jeśli liczyć od średniowiecza?" : "?";
        DopiszPozycje(s, pytanie, true);
        // When set, this line's answers are quoted only if they hold a comma.
        const bool goleKrotkie = los() % 4 == 0;  // some authors quote only when they must
        for (int k = 0; k < 4; ++k) {
            s += ',';
            std::string odp(wybierz(Odpowiedzi));
            // One answer in five gets ", " and a place, which then forces quotes around it.
            if (los() % 5 == 0) {
                odp += ", ";
                odp += wybierz(Miejsca);
            }
            DopiszPozycje(s, odp, !goleKrotkie);
        }
        s += ',';
        // los() % 4 is 0 to 3, so the digit written is '1' to '4'.
        s += static_cast<char>('1' + los() % 4);
        s += "\r\n";
    }
    // Conversion comes after all draws, so both encodings of one seed hold the same questions.
    return kodowanie == kwizor::Kodowanie::Windows1250 ? NaCp1250(s) : s;
}
