#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

#include "Pytanie.h"

class QPainter;
class QTextLayout;

namespace kwizor {

// The most lines a question's text takes in the list of questions, and an
// answer's: a row stays a few lines tall however long its texts are, and
// laying it out costs the same for 300 characters as for 30,000.
inline constexpr int NajwiecejWierszyPytania = 6;
inline constexpr int NajwiecejWierszyOdpowiedzi = 3;

// One question laid out as a row of the list of questions, at a width in a
// font: "Pytanie nr N:" in bold and the question, the four answers under it
// in columns (the right one marked by "✔", in bold and with "(poprawna)"),
// and the note of a question that gives no point. A text longer than its
// lines ends in "…" ("(poprawna)" stays after it); a shorter one is shown
// whole. The whole text is the model's (ModelPytan::tekstPytania).
class UkladPytania {
public:
    UkladPytania(int numer, const Pytanie& p, const QFont& czcionka, qreal szerokosc);
    ~UkladPytania();
    UkladPytania(const UkladPytania&) = delete;
    UkladPytania& operator=(const UkladPytania&) = delete;

    qreal wysokosc() const { return wysokosc_; }
    // Some text did not fit in its lines.
    bool przyciety() const { return przyciety_; }
    // The question's paragraph as shown ("Pytanie nr N: …"), its lines.
    QString tekstPytania() const;
    int wierszePytania() const;
    // Answer `j` (1..4) as shown, "(poprawna)" included; its lines.
    QString tekstOdpowiedzi(int j) const;
    int wierszeOdpowiedzi(int j) const;

    // Draws the row with its top left corner at `poczatek`, in the
    // painter's pen.
    void rysuj(QPainter& malarz, QPointF poczatek) const;

    struct Blok {
        std::unique_ptr<QTextLayout> uklad;
        QPointF miejsce;
        qreal wysokosc = 0;
        bool przyciety = false;
    };

private:
    std::vector<Blok> bloki_;  // the question, then the answers' cells, then the note
    int pytanie_ = 0;          // index in bloki_ of the question's paragraph
    int odpowiedzi_[4] = {};   // of each answer's text
    qreal wysokosc_ = 0;
    bool przyciety_ = false;
};

}  // namespace kwizor
