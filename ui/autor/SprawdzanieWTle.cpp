#include "SprawdzanieWTle.h"

#include <QMetaObject>

#include <new>
#include <stdexcept>
#include <utility>

#include "NazwySystemu.h"
#include "WczytajZestaw.h"
#include "ZapisArkuszaSlowami.h"

namespace kwizor {

void SprawdzPlik(SprawdzonyPlik& wynik) {
    BajtyPliku bajty = CzytajBajtyPliku(SciezkaSystemu(wynik.plik));
    if (!bajty.blad) wynik.arkusz = RozpoznajArkusz(bajty.dane);
    if (wynik.arkusz) {
        // Kept, not copied, for „Zapisz jako zestaw…”; a set's bytes are
        // freed as soon as it is checked.
        auto dane = std::make_shared<const std::string>(std::move(bajty.dane));
        wynik.sprawdzenie = SprawdzZestaw(std::string_view(*dane));
        PoprawkaSeparatoraWOknie(wynik.sprawdzenie.ostrzezenia);
        wynik.bajtyArkusza = std::move(dane);
    } else {
        wynik.sprawdzenie = SprawdzZestaw(std::move(bajty));
    }
}

SprawdzanieWTle::SprawdzanieWTle(QObject* rodzic, SprawdzaniePliku sprawdzanie)
    : QObject(rodzic), sprawdzanie_(sprawdzanie ? std::move(sprawdzanie) : SprawdzaniePliku(SprawdzPlik)),
      najnowsze_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    // One at a time: a check of the same file while another runs would only
    // read it twice.
    pula_.setMaxThreadCount(1);
}

SprawdzanieWTle::~SprawdzanieWTle() {
    pula_.clear();
    pula_.waitForDone();
}

namespace {

// What is left to say when a check ran out of memory: all it had made is
// gone by now, and this much fits.
std::shared_ptr<SprawdzonyPlik> ZaMaloPamieci(const QString& plik, std::uint64_t numer) {
    auto wynik = std::make_shared<SprawdzonyPlik>();
    wynik->plik = plik;
    wynik->pokolenie = numer;
    wynik->sprawdzenie.wynik.blad = BladWczytania::BrakPamieci();
    return wynik;
}

}  // namespace

std::uint64_t SprawdzanieWTle::sprawdz(const QString& plik) {
    const std::uint64_t numer = ++*najnowsze_;
    pula_.start([this, plik, numer, najnowsze = najnowsze_] {
        if (najnowsze->load() != numer) return;
        std::shared_ptr<SprawdzonyPlik> wynik;
        // An exception that left this task would end the program: a file
        // too big for the memory there is must only fail its check.
        try {
            try {
                wynik = std::make_shared<SprawdzonyPlik>();
                wynik->plik = plik;
                wynik->pokolenie = numer;
                sprawdzanie_(*wynik);
            } catch (const std::bad_alloc&) {
                wynik.reset();
                wynik = ZaMaloPamieci(plik, numer);
            } catch (const std::length_error&) {
                // A container asked to grow past what it can hold.
                wynik.reset();
                wynik = ZaMaloPamieci(plik, numer);
            }
            if (najnowsze->load() != numer) return;
            // Into the window's thread; dropped there if a newer check was
            // asked for meanwhile. The destructor waits for this task, so
            // `this` is still there when it is queued.
            QMetaObject::invokeMethod(
                this,
                [this, wynik = std::shared_ptr<const SprawdzonyPlik>(std::move(wynik))] {
                    if (wynik->pokolenie == najnowsze_->load()) emit sprawdzono(wynik);
                },
                Qt::QueuedConnection);
        } catch (const std::bad_alloc&) {
            // Not even the report fits: the window keeps what it shows.
        }
    });
    return numer;
}

}  // namespace kwizor
