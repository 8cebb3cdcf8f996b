#include "CzytajPlik.h"

#include <fstream>
#include <stdexcept>

namespace {

std::string Nazwa(const std::filesystem::path& plik) {
    const std::u8string utf8 = plik.u8string();
    return "„" + std::string(utf8.begin(), utf8.end()) + "”";
}

}  // namespace

std::string CzytajPlik(const std::filesystem::path& plik) {
    std::ifstream we(plik, std::ios::binary);
    if (!we) throw std::runtime_error("nie można otworzyć pliku " + Nazwa(plik));
    std::string dane;
    char kawalek[1 << 16];
    // A read error (a folder, a device gone) leaves the stream bad, where the
    // end of the file does not.
    while (we.read(kawalek, sizeof kawalek) || we.gcount() > 0)
        dane.append(kawalek, static_cast<std::size_t>(we.gcount()));
    if (we.bad()) throw std::runtime_error("nie można przeczytać pliku " + Nazwa(plik));
    return dane;
}
