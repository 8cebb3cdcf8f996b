#pragma once

#include <cstddef>
#include <string>

// A cap on the process's address space, as `ulimit -v` sets it, for as long
// as the object lives: room for `ponadObecne` bytes more than the process
// holds now, so that an allocation past it fails as it does on a machine out
// of memory. The cap before is put back at the end.
class LimitPamieci {
public:
    explicit LimitPamieci(std::size_t ponadObecne);
    ~LimitPamieci();
    LimitPamieci(const LimitPamieci&) = delete;
    LimitPamieci& operator=(const LimitPamieci&) = delete;

    // Why no such cap can work here, empty where it can: on Windows there is
    // none for one process, and AddressSanitizer reserves terabytes of
    // address space up front, so that any cap stops the process at once.
    static std::string Niemozliwy();

private:
    unsigned long long poprzedni_ = 0;
    bool ustawiony_ = false;
};
