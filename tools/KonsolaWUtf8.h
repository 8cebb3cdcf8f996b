#pragma once

namespace kwizor {

// While it lives, a Windows console shows the program's UTF-8 output as
// such; the console gets its own code page back afterwards. Does nothing
// elsewhere, and nothing to output sent to a file or a pipe.
class KonsolaWUtf8 {
public:
    KonsolaWUtf8();
    ~KonsolaWUtf8();
    KonsolaWUtf8(const KonsolaWUtf8&) = delete;
    KonsolaWUtf8& operator=(const KonsolaWUtf8&) = delete;

private:
    [[maybe_unused]] unsigned poprzednia_ = 0;
};

}  // namespace kwizor
