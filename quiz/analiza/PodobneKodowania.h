#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kwizor {

// Older Polish code pages that a Windows-1250 file may really be written in:
// ISO-8859-2 (Linux, the web) shares most Polish letters with Windows-1250
// but not "ą", "ś", "ź", "Ą", "Ś" and "Ź"; the DOS code page 852 shares none.
enum class PodobneKodowanie { Iso88592, Cp852 };

struct InneKodowanie {
    PodobneKodowanie kodowanie = PodobneKodowanie::Iso88592;
    std::size_t offset = 0;  // the first byte that would be another letter
};

// Whether the bytes of `tekst`, read as Windows-1250, hold fewer Polish
// letters than they would in one of the other code pages, which then
// explains (nearly) all their non-ASCII bytes. A file in Windows-1250 whose
// Polish letters are all ones the code pages share is never taken for
// another.
std::optional<InneKodowanie> RozpoznajInneKodowanie(std::string_view tekst);

// `tekst` as UTF-8, decoded in the given code page (its non-letters as in
// Windows-1250).
std::string JakoInneKodowanie(std::string_view tekst, PodobneKodowanie k);

}  // namespace kwizor
