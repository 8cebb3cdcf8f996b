#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Loads a set from arbitrary bytes and walks the whole quiz on it, checking
// what must hold for any input: the table's shape, the texts handed to the
// window, the messages, and every step of the quiz. A broken rule prints what
// broke and stops the process with a trap, so that both the fuzzer and the
// corpus replay report it as a crash with the input that caused it.
void SprawdzNiezmienniki(const std::uint8_t* dane, std::size_t rozmiar);

// Name of the input being checked, printed when a rule breaks.
void UstawNazweWejscia(std::string nazwa);
