/*
 * A one-column tree showing where a folder lies and what it holds. It lists the chain of folders
 * from the volume root down to that folder, each open, and under it the subfolders in Polish
 * order, with numbers compared as numbers. Each row keeps its full path, and activating a row
 * shows that folder in its place. ustawSciezke rebuilds the whole tree for a readable folder and
 * emits Change only when the path differs. odswiez falls back to the nearest readable parent when
 * the folder is gone.
 */
#include "ListaFolderow.h"

#include <QCollator>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>

#include <algorithm>

#include "Woluminy.h"

#ifdef Q_OS_WIN
// Unless asked to read a folder's access list, Qt calls every NTFS folder
// readable, and a folder the user may not list would open empty.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace {

constexpr int RolaSciezki = Qt::UserRole;

// Works on forward slashes and returns empty for a root or a path without a slash. A bare drive or
// root keeps its slash, so "C:/Dane" gives "C:/" and "/home" gives "/".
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
int Wciecie(const QFontMetrics& miara) {
    return miara.averageCharWidth() + 4;
}

}  // namespace

// korzen_ starts as KorzenWoluminu.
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
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* it) { otworz(it); });
}

void ListaFolderow::changeEvent(QEvent* e) {
    QTreeWidget::changeEvent(e);
    // The indent follows the font, so it is measured again when the font changes.
    if (e->type() == QEvent::FontChange) setIndentation(Wciecie(fontMetrics()));
}

bool ListaFolderow::DaSieCzytac(const QString& sciezka) {
    if (sciezka.isEmpty()) return false;
    const QFileInfo folder(sciezka);
#ifdef Q_OS_WIN
    // Raised only for this test and lowered right after, so other file queries keep Qt's default.
    ++qt_ntfs_permission_lookup;
    const bool daSie = folder.isDir() && folder.isReadable();
    --qt_ntfs_permission_lookup;
    return daSie;
#else
    // A folder also needs execute permission here, without which its entries cannot be reached.
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
#endif
}

bool ListaFolderow::ustawSciezke(const QString& sciezka) {
    if (!DaSieCzytac(sciezka)) return false;
    // Relative paths and "." or ".." parts are resolved, so one folder always compares equal to
    // sciezka_.
    const QString nowa = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    // The folder shown, opened again, is only listed anew: what the user
    // chose in it stays chosen.
    const bool zmiana = nowa != sciezka_;
    sciezka_ = nowa;
    zbuduj(sciezka_);
    if (zmiana) emit Change();
    return true;
}

bool ListaFolderow::odswiez() {
    // Climbs from the shown folder through its parents to the first readable one. A removed
    // "C:/a/b" falls back to "C:/a", then "C:/". If none can be read, the tree is emptied.
    for (QString s = sciezka_; !s.isEmpty(); s = Nadrzedny(s))
        if (ustawSciezke(s)) return true;
    const bool zmiana = !sciezka_.isEmpty();
    sciezka_.clear();
    clear();
    if (zmiana) emit Change();
    return false;
}

void ListaFolderow::otworz(QTreeWidgetItem* folder) {
    if (!folder) return;
    const QString cel = folder->data(0, RolaSciezki).toString();
    // A folder removed since the list was made: show what is there now.
    if (!ustawSciezke(cel)) odswiez();
}

void ListaFolderow::zbuduj(const QString& sciezka) {
    clear();
    const QIcon otwarty = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zamkniety = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QString korzen = QDir::cleanPath(korzen_ ? korzen_(sciezka) : KorzenWoluminu(sciezka));
    const QString zUkosnikiem = korzen.endsWith('/') ? korzen : korzen + '/';
    // The root from korzen_ is used only if it holds the path, so the mid below cuts a true
    // prefix. Root "D:/" with path "C:/x" falls back to the volume root of "C:/x".
    if (sciezka != korzen && !sciezka.startsWith(zUkosnikiem)) korzen = KorzenWoluminu(sciezka);

    auto* wezel = new QTreeWidgetItem(this, {QDir::toNativeSeparators(korzen)});
    wezel->setIcon(0, otwarty);
    wezel->setData(0, RolaSciezki, korzen);
    wezel->setToolTip(0, QDir::toNativeSeparators(korzen));
    QString droga = korzen;
    // Each part after the root becomes one nested row. Root "C:/" and "C:/a/b" give row "a", and
    // "b" under it.
    const QStringList czlony = sciezka.mid(korzen.size()).split('/', Qt::SkipEmptyParts);
    for (const QString& czlon : czlony) {
        droga = droga.endsWith('/') ? droga + czlon : droga + '/' + czlon;
        // Every ancestor is expanded so that the whole chain shows.
        wezel->setExpanded(true);
        wezel = new QTreeWidgetItem(wezel, {czlon});
        wezel->setIcon(0, otwarty);
        wezel->setData(0, RolaSciezki, droga);
        wezel->setToolTip(0, QDir::toNativeSeparators(droga));
    }
    QTreeWidgetItem* biezacy = wezel;

    // Without QDir::Hidden, hidden folders are left out.
    QStringList podfoldery = QDir(sciezka).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    // Numeric mode puts "2" before "10".
    porzadek.setNumericMode(true);
    std::sort(podfoldery.begin(), podfoldery.end(), porzadek);
    // A root already ends in a slash, so children are joined without doubling it.
    const QString przedrostek = sciezka.endsWith('/') ? sciezka : sciezka + '/';
    for (const QString& nazwa : podfoldery) {
        auto* podfolder = new QTreeWidgetItem(biezacy, {nazwa});
        podfolder->setIcon(0, zamkniety);
        podfolder->setData(0, RolaSciezki, przedrostek + nazwa);
        podfolder->setToolTip(0, QDir::toNativeSeparators(przedrostek + nazwa));
    }
    biezacy->setExpanded(true);
    // The shown folder becomes the current row, so keyboard movement starts from it.
    setCurrentItem(biezacy);
    scrollToItem(biezacy);
}
