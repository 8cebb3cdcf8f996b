#pragma once

#include <QWidget>

#include <vector>

#include "Ostrzezenie.h"

class QLabel;
class QTreeWidget;

namespace kwizor {

// The warnings of the author's window under their heading: a row a warning
// (line, column, question, the description wrapped in its column), the
// whole of it in one text for screen readers and tooltips. A new check keeps
// the selected row and the scroll position.
//
// Object names: "naglowekOstrzezen" (the heading, whose key reaches the
// list), "ostrzezenia" (the list).
class ListaOstrzezen : public QWidget {
    Q_OBJECT

public:
    explicit ListaOstrzezen(QWidget* rodzic = nullptr);

    void pokaz(const std::vector<Ostrzezenie>& ostrzezenia);
    // No file checked yet.
    void wyczysc();

    QTreeWidget* widok() const { return lista_; }

signals:
    // A warning about question `pytanie` (from 1) was selected.
    void wybranoPytanie(int pytanie);

private:
    QLabel* naglowek_ = nullptr;
    QTreeWidget* lista_ = nullptr;
};

}  // namespace kwizor
