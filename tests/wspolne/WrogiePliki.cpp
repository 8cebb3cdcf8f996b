/*
 * Builds the list of hostile inputs once. Each entry pairs a tag, a function that makes its file,
 * pipe, link loop, folder or device path in a given folder, and the outcome expected from loading
 * it. Zapisz writes small contents in one go. ZapiszPowtorzone writes huge ones from a repeated
 * piece in blocks of about a megabyte, so no file of hundreds of megabytes is held in memory.
 * Where Windows and POSIX differ, such as pipes, devices and characters allowed in names, each
 * system has its own entry under the same tag. Helpers for UTF-8 paths and a self-removing
 * temporary folder complete the file.
 */
#include "WrogiePliki.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using kwizor::RodzajBledu;

// Three good questions with CRLF line ends, whose last fields are 2, 2 and 3. Several files start
// with them, so what follows is judged after three questions have already loaded.
constexpr std::string_view TrzyPytania =
    "\"Stolica Polski?\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n"
    "\"Najdłuższa rzeka, która płynie przez Polskę?\",\"Odra\",\"Warta\",\"Wisła\",\"Bug\",3\r\n";

fs::path Zapisz(const fs::path& sciezka, std::string_view dane) {
    std::ofstream wy(sciezka, std::ios::binary);
    wy.write(dane.data(), static_cast<std::streamsize>(dane.size()));
    // One check after the write also catches a failed open, since a stream that failed to open
    // stays failed through write.
    if (!wy) throw std::runtime_error("nie można zapisać " + Utf8(sciezka));
    return sciezka;
}

// `poczatek`, then `porcja` `razy` times over, then `koniec`; written about
// a megabyte at a time.
fs::path ZapiszPowtorzone(const fs::path& sciezka, std::string_view poczatek, std::string_view porcja, std::size_t razy,
                          std::string_view koniec = {}) {
    std::ofstream wy(sciezka, std::ios::binary);
    wy.write(poczatek.data(), static_cast<std::streamsize>(poczatek.size()));
    // Copies of porcja per block of about 1 MiB, at least one. For the 19-byte
    // "Pytanie,a,b,c,d,1\r\n" that is 1,048,576 / 19 = 55,188, so a million copies take 18 full
    // blocks and a last one of 6,616.
    const std::size_t wBloku = std::max<std::size_t>(1, (1u << 20) / porcja.size());
    std::string blok;
    for (std::size_t i = 0; i < wBloku; ++i) blok += porcja;
    for (std::size_t zapisane = 0; zapisane < razy;) {
        const std::size_t n = std::min(wBloku, razy - zapisane);
        wy.write(blok.data(), static_cast<std::streamsize>(n * porcja.size()));
        zapisane += n;
    }
    wy.write(koniec.data(), static_cast<std::streamsize>(koniec.size()));
    if (!wy) throw std::runtime_error("nie można zapisać " + Utf8(sciezka));
    return sciezka;
}

std::vector<WrogiPlik> Utworz() {
    std::vector<WrogiPlik> p;

    p.push_back({"szum_binarny",
                 [](const fs::path& k) {
                     // A fixed seed, so every run writes the same 262,144 bytes and a failure can
                     // be repeated.
                     std::mt19937 los(1250);
                     std::string dane(256 * 1024, '\0');
                     for (char& c : dane) c = static_cast<char>(los());
                     return Zapisz(k / "szum.tst", dane);
                 },
                 std::nullopt, -1, false});
    p.push_back({"same_bajty_nul",
                 [](const fs::path& k) {
                     // Not "nul.tst": on Windows that names the NUL device.
                     return ZapiszPowtorzone(k / "zera.tst", {}, std::string_view("\0", 1), 1u << 20);
                 },
                 RodzajBledu::BrakPytan});
    p.push_back({"nul_w_tekstach",
                 [](const fs::path& k) {
                     using namespace std::string_view_literals;
                     // The sv suffix keeps the embedded NUL bytes. A plain literal would become a
                     // string_view that stops at the first one.
                     return Zapisz(k / "nul_w_tekstach.tst",
                                   "\"Pyta\0nie\",a\0,\0b,c,d,1\r\n\"Drugie\",a,b,c,d\0,2\r\nx,y,z,w,v,3\r\n"sv);
                 },
                 std::nullopt, 3, false});
    // 100 MB in one item: no comma, no line break, nothing else.
    p.push_back({"sto_mb_bez_przecinka",
                 [](const fs::path& k) {
                     // 104,857,600 / 12 = 8,738,133 copies of the 12-byte phrase, which makes
                     // 104,857,596 bytes.
                     return ZapiszPowtorzone(k / "jedna_pozycja.tst", {}, "Ala ma kota ", (100u << 20) / 12);
                 },
                 RodzajBledu::BrakPytan});
    // A million lines of questions: the set is cut at the largest count a
    // set can have.
    p.push_back(
        {"milion_wierszy",
         [](const fs::path& k) { return ZapiszPowtorzone(k / "milion.tst", {}, "Pytanie,a,b,c,d,1\r\n", 1'000'000); },
         std::nullopt, 32767, true});
    // One question of two megabytes: loads, and the window must still show it.
    p.push_back({"pytanie_na_dwa_mb",
                 [](const fs::path& k) {
                     // The phrase is 24 bytes in UTF-8, since ł takes two. So 2,097,152 / 24 =
                     // 87,381 copies give 2,097,144 bytes inside one quoted question.
                     return ZapiszPowtorzone(k / "dlugie_pytanie.tst", "\"", "Bardzo długie pytanie, ", (2u << 20) / 24,
                                             "?\",a,b,c,d,1\r\n");
                 },
                 std::nullopt, 1, false});
    p.push_back({"niezamkniety_cudzyslow_na_poczatku",
                 [](const fs::path& k) { return Zapisz(k / "cudzyslow.tst", "\"Pytanie bez końca, a, b, c, d, 1"); },
                 RodzajBledu::BrakPytan});
    // The quote ends at the line break, so its line is one item and every
    // question after it slides by one item; the last one is left incomplete.
    p.push_back({"niezamkniety_cudzyslow_przed_zestawem",
                 [](const fs::path& k) {
                     return Zapisz(k / "cudzyslow_przed.tst",
                                   std::string("\"Zaczęte, a, b\r\n") + std::string(TrzyPytania));
                 },
                 std::nullopt, 3, true});
    p.push_back({"zle_utf8_po_bom",
                 [](const fs::path& k) {
                     return Zapisz(
                         k / "zle_utf8.tst",
                         "\xEF\xBB\xBF\"Za\xC5\xBC\xC3\x28\xF3\xB3\xE6\",\xFF\xFE,b,c,d,1\r\n\"Dobre\",a,b,c,d,2\r\n");
                 },
                 std::nullopt, 2, false});
#ifdef _WIN32
    // Windows' FIFO is a named pipe; it stays open until the tests end.
    p.push_back({"potok_nazwany",
                 [](const fs::path&) {
                     // The counter together with the process id gives each call its own pipe name,
                     // and no other running test process shares it.
                     static int numer = 0;
                     const std::wstring nazwa = L"\\\\.\\pipe\\kwizor-odpornosc-" +
                                                std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                                std::to_wstring(++numer);
                     if (::CreateNamedPipeW(nazwa.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr) == INVALID_HANDLE_VALUE)
                         throw std::runtime_error("CreateNamedPipe");
                     return fs::path(nazwa);
                 },
                 RodzajBledu::NieJestPlikiem});
#else
    p.push_back({"potok_fifo",
                 [](const fs::path& k) {
                     const fs::path sciezka = k / "potok.tst";
                     // 0600 lets only the owner open it. Nothing ever writes to it, so opening it
                     // for reading would wait for a writer that never comes.
                     if (::mkfifo(sciezka.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
                     return sciezka;
                 },
                 RodzajBledu::NieJestPlikiem});
#endif
    p.push_back({"petla_dowiazan",
                 [](const fs::path& k) {
                     std::error_code e;
                     // a.tst points at b.tst, which does not exist yet, since a link may dangle;
                     // then b.tst points back, closing the loop.
                     fs::create_symlink(k / "b.tst", k / "a.tst", e);
                     if (!e) fs::create_symlink(k / "a.tst", k / "b.tst", e);
                     // The error_code overloads turn a failed link into a skip, rather than an
                     // exception from the filesystem library.
                     if (e) throw BrakNaTymSystemie("no symbolic links can be made here: " + e.message());
                     return k / "a.tst";
                 },
                 RodzajBledu::PetlaDowiazan});
    p.push_back({"plik_usuniety_po_wyborze",
                 [](const fs::path& k) {
                     // The file is written in full first, so the path is one a user could have
                     // chosen a moment before; removing it leaves a path to nothing.
                     const fs::path sciezka = Zapisz(k / "usuniety.tst", TrzyPytania);
                     fs::remove(sciezka);
                     return sciezka;
                 },
                 RodzajBledu::BrakPliku});
#ifdef _WIN32
    // Windows names cannot hold " | > <; cmd.exe's own & ^ % stand in.
    p.push_back({"nazwa_z_powloka",
                 [](const fs::path& k) {
                     // The u8 literal makes the name read as UTF-8, whatever the ANSI code page
                     // is.
                     return Zapisz(k / fs::path(u8"zestaw ąęłóż $(touch x) ; ' `touch y` & ^ %PATH% z.tst"),
                                   TrzyPytania);
                 },
                 std::nullopt, 3, false});
#else
    p.push_back({"nazwa_z_powloka",
                 [](const fs::path& k) {
                     // Three questions are expected: the name must reach the file system as it
                     // stands, with no part of it run or split.
                     return Zapisz(k / "zestaw ąęłóż $(touch x) ; ' \" `touch y` & | > z.tst", TrzyPytania);
                 },
                 std::nullopt, 3, false});
#endif
    p.push_back({"folder",
                 [](const fs::path& k) {
                     // Its name ends in .tst like a set, so only its kind sets it apart.
                     fs::create_directory(k / "folder.tst");
                     return k / "folder.tst";
                 },
                 RodzajBledu::NieJestPlikiem});
#ifdef _WIN32
    // Reserved names are devices in every folder: the console never ends,
    // NUL is always empty.
    p.push_back({"urzadzenie_bez_konca", [](const fs::path& k) { return k / "CON"; }, RodzajBledu::NieJestPlikiem});
    p.push_back({"urzadzenie_puste", [](const fs::path& k) { return k / "nul.tst"; }, RodzajBledu::NieJestPlikiem});
#else
    // /dev/zero yields zeros without end, so it has to be refused for what it is, not after
    // reading it.
    p.push_back(
        {"urzadzenie_bez_konca", [](const fs::path&) { return fs::path("/dev/zero"); }, RodzajBledu::NieJestPlikiem});
#endif
    // Sparse, so it takes no disk space: refused before it is read.
    p.push_back({"ponad_512_mb",
                 [](const fs::path& k) {
                     const fs::path sciezka = Zapisz(k / "ogromny.tst", TrzyPytania);
                     // 600ull << 20 = 629,145,600 bytes, past 512 MiB (536,870,912). The three
                     // questions at its start are followed by zero bytes.
                     fs::resize_file(sciezka, 600ull << 20);
                     return sciezka;
                 },
                 RodzajBledu::ZaDuzy});
    // A number of ten million digits: the message quotes only its start.
    p.push_back({"liczba_dziesiec_mb",
                 [](const fs::path& k) {
                     // After the three good questions comes a line whose sixth field is 9 repeated
                     // 10 << 20 = 10,485,760 times. A 1-byte piece gives blocks of 1,048,576, so
                     // this is 10 writes.
                     return ZapiszPowtorzone(k / "liczba.tst", std::string(TrzyPytania) + "a,b,c,d,e,", "9", 10u << 20,
                                             "\r\n");
                 },
                 std::nullopt, 3, true});
    p.push_back({"numer_300_i_dziesiec_mb_spacji",
                 [](const fs::path& k) {
                     // Here the sixth field is a quoted 300 followed by 10,485,760 spaces before
                     // its closing quote. A well-formed number out of range is expected, so the
                     // padding must not hide it.
                     return ZapiszPowtorzone(k / "spacje.tst", std::string(TrzyPytania) + "a,b,c,d,e,\"300", " ",
                                             10u << 20, "\"\r\n");
                 },
                 RodzajBledu::PoprawnaPozaZakresem});
    // Far past the first megabytes, where the loader has already given the
    // file's memory back: the place of the error must still be right.
    p.push_back({"numer_300_po_trzydziestu_tysiacach",
                 [](const fs::path& k) {
                     // 30,000 lines of one long question, each with a quoted answer holding a
                     // comma, then a last line whose answer number 300 is the error to report.
                     return ZapiszPowtorzone(k / "pozno.tst", {},
                                             "\"Pytanie o ąę, dość długie, żeby plik urósł ponad trzy megabajty\","
                                             "\"a\",\"b, c\",d,e,4\r\n",
                                             30'000, "\"Ostatnie\",a,b,c,d,300\r\n");
                 },
                 RodzajBledu::PoprawnaPozaZakresem});
    return p;
}

}  // namespace

const std::vector<WrogiPlik>& WrogiePliki() {
    // A function-local static, so the list is built once, on first use and with thread-safe
    // initialisation. Files are made only when a test calls utworz.
    static const std::vector<WrogiPlik> pliki = Utworz();
    return pliki;
}

fs::path UtworzDobryZestaw(const fs::path& katalog) { return Zapisz(katalog / "dobry.tst", TrzyPytania); }

#ifdef _WIN32
std::string Utf8(const fs::path& p) {
    // u8string gives UTF-8 whatever the code page. Its char8_t bytes are copied unchanged into a
    // std::string.
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

KatalogTymczasowy::KatalogTymczasowy() {
    // A fresh name each time; create_directory fails on one that exists.
    static unsigned numer = 0;
    for (;;) {
        sciezka_ = fs::temp_directory_path() /
                   ("kwizor-odpornosc-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++numer));
        // create_directory returns false when the name exists, so the loop tries the next number;
        // other failures throw.
        if (fs::create_directory(sciezka_)) return;
    }
}
#else
// POSIX paths are bytes and are returned unchanged, so a name that is not UTF-8 stays that way.
std::string Utf8(const fs::path& p) { return p.string(); }

KatalogTymczasowy::KatalogTymczasowy() {
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder with
    // owner-only rights.
    std::string wzor = (fs::temp_directory_path() / "kwizor-odpornosc-XXXXXX").string();
    if (::mkdtemp(wzor.data()) == nullptr) throw std::runtime_error("mkdtemp");
    sciezka_ = wzor;
}
#endif

KatalogTymczasowy::~KatalogTymczasowy() {
    std::error_code blad;
    // The error_code form keeps the destructor from throwing; anything that cannot be removed is
    // left behind.
    fs::remove_all(sciezka_, blad);
}
