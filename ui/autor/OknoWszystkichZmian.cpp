/*
 * A dialog listing every change that converting a spreadsheet into a set makes, one row each. The
 * constructor shows a waiting text and runs the conversion on the global thread pool; the result
 * comes back through the application object to pokaz, which puts a model over it or reports a lack
 * of memory. The model words a row only when the view asks for it.
 */
#include "OknoWszystkichZmian.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <new>
#include <optional>
#include <utility>

#include "EtykietaDoCzytania.h"
#include "Odmiana.h"
#include "TekstyAutora.h"
#include "Widoczne.h"
#include "ZamienArkusz.h"
#include "ZapisArkuszaSlowami.h"
#include "ZmianyArkusza.h"

namespace kwizor {

// The conversion with every change kept, and their order.
struct WszystkieZmianyArkusza {
    WynikZamiany zamiana;
    std::optional<ListaZmian> lista;  // over `zamiana`, which therefore never moves
};

namespace {

// Rows worded on demand: only those in view are ever asked for.
class ModelZmian : public QAbstractListModel {
public:
    ModelZmian(std::shared_ptr<const WszystkieZmianyArkusza> zmiany, QObject* rodzic)
        : QAbstractListModel(rodzic), zmiany_(std::move(zmiany)) {}

    int rowCount(const QModelIndex& rodzic = {}) const override {
        // lista is always filled here: pokaz makes a model only for a non-null result, whose list
        // is built before it is sent.
        return rodzic.isValid() ? 0 : static_cast<int>(zmiany_->lista->size());
    }

    QVariant data(const QModelIndex& indeks, int rola) const override {
        if (!indeks.isValid() || indeks.row() >= rowCount()) return {};
        if (rola != Qt::DisplayRole && rola != Qt::ToolTipRole && rola != Qt::AccessibleTextRole) return {};
        // The row's change is worded when it is asked for; nothing is kept.
        return ZUtf8(Widoczny((*zmiany_->lista)[static_cast<std::size_t>(indeks.row())]));
    }

private:
    std::shared_ptr<const WszystkieZmianyArkusza> zmiany_;
};

}  // namespace

OknoWszystkichZmian::OknoWszystkichZmian(QWidget* rodzic, const QString& arkusz,
                                         std::shared_ptr<const std::string> bajty, bool pominieto)
    : QDialog(rodzic), arkusz_(arkusz) {
    setObjectName(QStringLiteral("wszystkieZmiany"));
    setWindowTitle(QStringLiteral("Wszystkie zmiany — %1").arg(arkusz));
    auto* uklad = new QVBoxLayout(this);
    stan_ = EtykietaDoCzytania(this, "stanZmian");
    stan_->setText(QStringLiteral("Zbieram wszystkie zmiany z arkusza „%1”…").arg(arkusz));
    uklad->addWidget(stan_);
    lista_ = new QListView(this);
    lista_->setObjectName(QStringLiteral("listaZmian"));
    lista_->setAccessibleName(QStringLiteral("Wszystkie zmiany przy zamianie arkusza na zestaw"));
    // One line a row, all of the same height: the view places 250,000 rows
    // without measuring them.
    lista_->setUniformItemSizes(true);
    lista_->setWordWrap(false);
    lista_->setTextElideMode(Qt::ElideRight);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uklad->addWidget(lista_, 1);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
    przyciski->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Zamknij"));
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
    resize(820, 520);

    // The result goes to the application object, which outlives every
    // window, and from there to this one only if it is still open.
    QThreadPool::globalInstance()->start([bajty = std::move(bajty), pominieto, cel = QPointer(this)] {
        std::shared_ptr<WszystkieZmianyArkusza> zmiany;
        try {
            // Made inside the try, so a failure of this allocation is caught as well.
            zmiany = std::make_shared<WszystkieZmianyArkusza>();
            OpcjeZamiany opcje;
            opcje.pomijajZleWiersze = pominieto;
            opcje.wszystkieZmiany = true;
            zmiany->zamiana = ZamienArkusz(*bajty, opcje);
            // The converted set is not needed here and is emptied; only the changes stay held.
            zmiany->zamiana.zestaw = {};
            // The list is built last, over zamiana in its final place inside the heap object;
            // moving zamiana after this would leave the list pointing at the old place.
            zmiany->lista.emplace(zmiany->zamiana, pominieto);
        } catch (const std::bad_alloc&) {
            // A lack of memory at any step leaves a null result, which pokaz reports.
            zmiany.reset();
        }
        // Queued to the application object, so the lambda runs on the GUI thread, the one that
        // deletes the window; the QPointer check and the call cannot be split by a deletion.
        QMetaObject::invokeMethod(
            qApp,
            [cel, zmiany = std::shared_ptr<const WszystkieZmianyArkusza>(std::move(zmiany))]() mutable {
                if (cel) cel->pokaz(std::move(zmiany));
            },
            Qt::QueuedConnection);
    });
}

OknoWszystkichZmian::~OknoWszystkichZmian() = default;

void OknoWszystkichZmian::pokaz(std::shared_ptr<const WszystkieZmianyArkusza> zmiany) {
    if (!zmiany) {
        stan_->setText(ZUtf8(ZaMaloPamieciNaArkusz));
        // gotowe is sent on failure too, so a waiter is never left hanging.
        emit gotowe();
        return;
    }
    const int n = static_cast<int>(zmiany->lista->size());
    stan_->setText(QStringLiteral("Zmiany przy zamianie arkusza „%1” na zestaw, każda w osobnym wierszu: %2")
                       .arg(arkusz_, ZUtf8(ZapisLiczby(n))));
    // The model is parented to the list and goes with it.
    auto* model = new ModelZmian(std::move(zmiany), lista_);
    QAbstractItemModel* stary = lista_->model();
    lista_->setModel(model);
    // The old model is deleted only after the view has switched to the new one.
    delete stary;
    emit gotowe();
}

}  // namespace kwizor
