#pragma once

class Zrzuty;

// What each group of pictures shows; each leaves no window behind.

// The quiz window from its start to its end with long Polish texts, the About
// box, the chooser and the load refusals' boxes.
void ZrzutyOknaTestu(Zrzuty& zrzuty);
// The chooser among names that are not UTF-8 and the boxes for folders and
// files out of reach (only where names are bytes, not on Windows).
void ZrzutyNazw(Zrzuty& zrzuty);
// The author's window with many warnings, with a set it refuses and with a
// spreadsheet to save as a set.
void ZrzutyOknaSprawdzania(Zrzuty& zrzuty);
