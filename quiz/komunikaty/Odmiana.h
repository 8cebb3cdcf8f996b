#pragma once

#include <string>
#include <string_view>

namespace kwizor {

// The form of a Polish noun that goes with the number `n`: `jeden` for 1,
// `kilka` for those that end in 2, 3 or 4 but not 12, 13 or 14, `wiele` for
// the rest, 0 among them ("1 pytanie", "3 pytania", "5 pytań", "22 pytania",
// "112 pytań").
std::string_view Odmiana(int n, std::string_view jeden, std::string_view kilka, std::string_view wiele);

// A count as Polish texts write it: from five digits on, the thousands are
// set apart by a space that never breaks a line ("9999", "32 767").
std::string ZapisLiczby(int n);

// The count and its noun: "1 pytanie", "32 767 pytań".
std::string Liczebnik(int n, std::string_view jeden, std::string_view kilka, std::string_view wiele);

}  // namespace kwizor
