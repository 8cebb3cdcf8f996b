#include "SprawdzanieWTle.h"

#include <QMetaObject>

#include <utility>

#include "NazwySystemu.h"
#include "WczytajZestaw.h"

namespace kwizor {

SprawdzanieWTle::SprawdzanieWTle(QObject* rodzic)
    : QObject(rodzic), najnowsze_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    // One at a time: a check of the same file while another runs would only
    // read it twice.
    pula_.setMaxThreadCount(1);
}

SprawdzanieWTle::~SprawdzanieWTle() {
    pula_.clear();
    pula_.waitForDone();
}

std::uint64_t SprawdzanieWTle::sprawdz(const QString& plik) {
    const std::uint64_t numer = ++*najnowsze_;
    pula_.start([this, plik, numer, najnowsze = najnowsze_] {
        if (najnowsze->load() != numer) return;
        auto wynik = std::make_shared<SprawdzonyPlik>();
        wynik->plik = plik;
        wynik->pokolenie = numer;
        BajtyPliku bajty = CzytajBajtyPliku(SciezkaSystemu(plik));
        if (!bajty.blad) wynik->arkusz = RozpoznajArkusz(bajty.dane);
        if (wynik->arkusz) {
            // Kept, not copied, for „Zapisz jako zestaw…”; a set's bytes are
            // freed as soon as it is checked.
            auto dane = std::make_shared<const std::string>(std::move(bajty.dane));
            wynik->sprawdzenie = SprawdzZestaw(std::string_view(*dane));
            wynik->bajtyArkusza = std::move(dane);
        } else {
            wynik->sprawdzenie = SprawdzZestaw(std::move(bajty));
        }
        if (najnowsze->load() != numer) return;
        // Into the window's thread; dropped there if a newer check was asked
        // for meanwhile. The destructor waits for this task, so `this` is
        // still there when it is queued.
        QMetaObject::invokeMethod(
            this,
            [this, wynik = std::shared_ptr<const SprawdzonyPlik>(std::move(wynik))] {
                if (wynik->pokolenie == najnowsze_->load()) emit sprawdzono(wynik);
            },
            Qt::QueuedConnection);
    });
    return numer;
}

}  // namespace kwizor
