/*
 * Shows a folder as a chain of items, one per path component from the volume root down, with the
 * folder's own subfolders under the last one. Each item keeps its full Qt-form path under
 * RolaSciezki, which activation reads back to open it. `sciezka_` is the folder shown;
 * ustawSciezke sets it and rebuilds the tree, odswiez walks up through parents until one can be
 * shown, and `Change` fires only when `sciezka_` actually changes.
 */
#include "ListaFolderow.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include "NazwySystemu.h"
#include "PorzadekNazw.h"
#include "SciezkaPliku.h"
#include "Woluminy.h"
#include "ZajetyKursor.h"

namespace kwizor {

namespace {

// Role of each item's full path in Qt's form; the shown text may differ for names that are not
// UTF-8.
constexpr int RolaSciezki = Qt::UserRole;

// The parent in Qt's form, empty for a root or a path with no slash: "/home" gives "/",
// "C:/Zestawy" gives "C:/", "/home/anna" gives "/home".
QString Nadrzedny(const QString& sciezka) {
    if (QDir(sciezka).isRoot()) return {};
    const int ukosnik = sciezka.lastIndexOf('/');
    if (ukosnik < 0) return {};
    QString wyzej = sciezka.left(ukosnik);
    if (wyzej.isEmpty() || wyzej.endsWith(':')) wyzej += '/';
    return wyzej;
}

// One step of the chain: enough to see the levels, little enough that a deep
// folder's name still shows.
int Wciecie(const QFontMetrics& miara) { return miara.averageCharWidth() + 4; }

}  // namespace

ListaFolderow::ListaFolderow(QWidget* parent) : QTreeWidget(parent), korzen_(KorzenWoluminu) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(Wciecie(fontMetrics()));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Long folder names widen the column and bring a horizontal scroll bar
    // instead of being cut.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Double click and Enter both come through itemActivated.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* it) { otworz(it); });
}

void ListaFolderow::changeEvent(QEvent* e) {
    QTreeWidget::changeEvent(e);
    // The indentation is derived from the font, so it is recomputed when the font changes.
    if (e->type() == QEvent::FontChange) setIndentation(Wciecie(fontMetrics()));
}

bool ListaFolderow::daSieCzytac(const QString& sciezka) {
    return kwizor::SprawdzFolder(sciezka) == kwizor::DostepDoFolderu::Jest;
}

bool ListaFolderow::ustawSciezke(const QString& sciezka) {
    if (!daSieCzytac(sciezka)) return false;
    // Never QFileInfo, which cannot hold a name that is not UTF-8; and "..",
    // where there is one, as the system follows it, through links.
    const QString nowa = kwizor::RozwiazanyFolder(sciezka);
    if (nowa.isEmpty()) return false;
    // The folder shown, opened again, is only listed anew: what the user
    // chose in it stays chosen.
    const bool zmiana = nowa != sciezka_;
    sciezka_ = nowa;
    zbuduj(sciezka_);
    // An unchanged path is rebuilt without `Change`, as the header describes.
    if (zmiana) emit Change();
    return true;
}

bool ListaFolderow::odswiez() {
    // The current folder first, then each parent in turn up to the root, where Nadrzedny returns
    // empty.
    for (QString s = sciezka_; !s.isEmpty(); s = Nadrzedny(s))
        if (ustawSciezke(s)) return true;
    // `Change` only if there was a folder to lose.
    const bool zmiana = !sciezka_.isEmpty();
    sciezka_.clear();
    clear();
    if (zmiana) emit Change();
    return false;
}

void ListaFolderow::otworz(QTreeWidgetItem* folder) {
    if (!folder) return;
    const QString cel = folder->data(0, RolaSciezki).toString();
    // On failure the reason is read again to tell a vanished folder from one that is refused.
    if (ustawSciezke(cel)) return;
    const kwizor::DostepDoFolderu powod = kwizor::SprawdzFolder(cel);
    // A folder removed since the list was made: show what is there now.
    if (powod == kwizor::DostepDoFolderu::BrakFolderu) {
        odswiez();
        return;
    }
    // Any other reason, such as no permission, is left to the listener; the tree is untouched.
    emit odmowa(cel, powod);
}

void ListaFolderow::zbuduj(const QString& sciezka) {
    const kwizor::ZajetyKursor zajety;
    clear();
    const QIcon otwarty = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zamkniety = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QString korzen = QDir::cleanPath(korzen_ ? korzen_(sciezka) : KorzenWoluminu(sciezka));
    const QString zUkosnikiem = korzen.endsWith('/') ? korzen : korzen + '/';
    // The trailing slash keeps a root "/media/usb" from claiming "/media/usbx/a"; a path outside
    // the given root starts from the system's volume root instead.
    if (sciezka != korzen && !sciezka.startsWith(zUkosnikiem)) korzen = KorzenWoluminu(sciezka);

    const auto widoczna = [](const QString& s) { return QDir::toNativeSeparators(kwizor::NazwaDoPokazania(s)); };
    auto* wezel = new QTreeWidgetItem(this, {widoczna(korzen)});
    wezel->setIcon(0, otwarty);
    wezel->setData(0, RolaSciezki, korzen);
    wezel->setToolTip(0, widoczna(korzen));
    QString droga = korzen;
    // The components below the root; SkipEmptyParts drops the leading separator left when the root
    // has no trailing one.
    const QStringList czlony = sciezka.mid(korzen.size()).split('/', Qt::SkipEmptyParts);
    for (const QString& czlon : czlony) {
        droga = droga.endsWith('/') ? droga + czlon : droga + '/' + czlon;
        // Each level is expanded before its child is added, since items cannot be expanded by the
        // user.
        wezel->setExpanded(true);
        wezel = new QTreeWidgetItem(wezel, {kwizor::NazwaDoPokazania(czlon)});
        wezel->setIcon(0, otwarty);
        wezel->setData(0, RolaSciezki, droga);
        wezel->setToolTip(0, widoczna(droga));
    }
    QTreeWidgetItem* biezacy = wezel;

    QStringList podfoldery;
    for (kwizor::WpisFolderu& wpis : kwizor::WpisyFolderu(sciezka, true)) podfoldery << std::move(wpis.nazwa);
    kwizor::UporzadkujNazwy(podfoldery);
    const QString przedrostek = sciezka.endsWith('/') ? sciezka : sciezka + '/';
    QList<QTreeWidgetItem*> nowe;
    nowe.reserve(podfoldery.size());
    for (const QString& nazwa : podfoldery) {
        // Created without a parent and added together below, in a single insertion.
        auto* podfolder = new QTreeWidgetItem({kwizor::NazwaDoPokazania(nazwa)});
        podfolder->setIcon(0, zamkniety);
        podfolder->setData(0, RolaSciezki, przedrostek + nazwa);
        podfolder->setToolTip(0, widoczna(przedrostek + nazwa));
        nowe << podfolder;
    }
    biezacy->addChildren(nowe);
    biezacy->setExpanded(true);
    // Leaves the folder shown current and in view, even when its chain is deep or its list of
    // subfolders is long.
    setCurrentItem(biezacy);
    scrollToItem(biezacy);
}

}  // namespace kwizor
