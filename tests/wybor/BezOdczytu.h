#pragma once

#include <filesystem>
#include <string>

// Takes reading away from a file or a folder for as long as it lives, the
// way the system allows: on POSIX by permissions; on Windows a file is held
// open without sharing, as by another program, and a folder gets a rule in
// its access list denying its listing. Where the system does not enforce
// it (root on POSIX, Wine), udane() is false and powod() says why.
class BezOdczytu {
public:
    explicit BezOdczytu(const std::filesystem::path& sciezka);
    ~BezOdczytu();
    BezOdczytu(const BezOdczytu&) = delete;
    BezOdczytu& operator=(const BezOdczytu&) = delete;

    bool udane() const { return powod_.empty(); }
    const std::string& powod() const { return powod_; }

private:
    void przywroc();

    std::filesystem::path sciezka_;
    std::string powod_;
    void* uchwyt_ = nullptr;  // Windows: the file held open
    void* opis_ = nullptr;    // Windows: the folder's security descriptor as it was
    bool zmieniono_ = false;
};
