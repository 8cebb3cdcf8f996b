#pragma once

#include <string>

#include "Kodowanie.h"

// Builds a question set the way teachers write them: Polish questions and
// answers, one question per line with CR LF, the texts mostly in quotes
// (some holding commas), some short answers bare, the right answer's number
// last. The same count and seed always give the same bytes.
std::string GenerujZestaw(int ilosc, kwizor::Kodowanie kodowanie, unsigned ziarno = 2024);
