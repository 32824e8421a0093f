// The rights pages of the users window: the refused menu commands, book
// actions with the book's condition, firms, and the workstations' lists.
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include "admin/formh07.h"
#include "admin/formhdm.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/prava.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"

namespace {

// Builds the rights tabs and moves their data between TSluzbaPravUzivatelu, the member lists and
// the grids. Choosing a tab leads through zmenaStranky, nactiStranku and zobrazStranku, so a list
// is read before its grid is filled, and grid row r stands for list element r. opravaPrav raises
// bF9, after which klavesaPrav and nastavPravo change list and cell together; the workstation grid
// is typed into instead, and zapisPrav collects its rows from the cells. A store that is not
// refused ends in konecUpravPrav, which lowers bF9 and reads the page again.
QString txtH07P(const char* t) { return QString::fromUtf8(t); }

// The columns of the grids: where the right's letter stands.
constexpr int kSloupecPravaMenuH07 = 3;     // Číslo, Menu, Položka, Právo
// The four action columns are 3 to 6; nastavPravo subtracts this constant to pick the field, so
// the order of the headers and that of its pointers must agree.
constexpr int kPrvniAkceKnihyH07 = 3;       // Číslo, Tabulka, Kniha, F2, F6, F9, Fx
constexpr int kSloupecPravaFirmyH07 = 2;    // Číslo, Firma, Právo

QTableWidget* gridPravH07(QWidget* rodic, const char* jmeno, const QStringList& sloupce)
{
    auto* g = new QTableWidget(0, int(sloupce.size()), rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(sloupce);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Row r must already exist, which is why the callers set the row count first. The grid owns the
// new items and deletes those they replace, so a refill needs no clearing.
void radekGriduH07(QTableWidget* g, int r, const QStringList& bunky)
{
    for (int c = 0; c < bunky.size(); ++c) {
        auto* i = new QTableWidgetItem(bunky.at(c));
        // Cells start locked whatever the grid's edit triggers say; opravaPrav gives the flag back
        // to the workstation rows alone.
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        g->setItem(r, c, i);
    }
}

} // namespace

// Searches the actions under the main window for the one whose rights code gives this number, so
// the captions follow the menu as it stands at the time of the call.
QPair<QString, QString> PopisPolozkyMenu(int cislo)
{
    if (HlavniOkno* h = hlavniOkno(); h && h->okno()) {
        for (QAction* a : h->okno()->findChildren<QAction*>()) {
            QString skupina;
            int kod = 0;
            // Actions without a rights code that can be split into group and number are passed
            // over.
            if (!RozlozKodPrava(a->property(VlastnostPrava), skupina, kod)) continue;
            int zaklad = 0;
            // The group's place in SkupinyPrav gives the hundreds: the third group (i = 2) with
            // code 12 makes 300 + 12 = 312.
            for (int i = 0; i < 8; ++i)
                if (skupina == QLatin1String(SkupinyPrav[i])) zaklad = (i + 1) * 100;
            if (zaklad + kod != cislo) continue;
            // The menu is found as the action's parent. An action with another parent still gives
            // its own text, with an empty menu caption.
            auto* menu = qobject_cast<QMenu*>(a->parent());
            return {menu ? menu->title().remove(QLatin1Char('&')) : QString(), a->text().remove(QLatin1Char('&'))};
        }
    }
    return {QStringLiteral("---"), QStringLiteral("---")};
}

// The tabs must be added in the order of enum Stranka, since stranka() returns the bare tab index
// and the switches compare it with those values. Inside this method the name stranka means the
// local lambda that adds one page, not the member function.
void TFormH07::postavStrankyPrav()
{
    const auto stranka = [this](const char* titulek, QTableWidget* g, QWidget* navic, QWidget* dole) {
        auto* s = new QWidget(PageControl1);
        auto* lay = new QVBoxLayout(s);
        lay->addWidget(hlavickaPrav(s, navic));
        g->setParent(s);
        // The key presses of the grid pass through the dialog's eventFilter first.
        g->installEventFilter(this);
        lay->addWidget(g, 1);
        if (dole) lay->addWidget(dole, 1);
        PageControl1->addTab(s, txtH07P(titulek));
    };
    GridMenu = gridPravH07(this, "GridMenu", {txtH07P("Číslo"), txtH07P("Menu"), txtH07P("Položka"), txtH07P("Právo")});
    auto* kopie = new QWidget(this);
    auto* kl = new QHBoxLayout(kopie);
    kl->setContentsMargins(0, 0, 0, 0);
    btnKopirovat = new QPushButton(txtH07P("Kopírovat nastavení"), kopie);
    btnKopirovat->setObjectName(QStringLiteral("btnKopirovat"));
    btnNacist = new QPushButton(txtH07P("Načíst nastavení"), kopie);
    btnNacist->setObjectName(QStringLiteral("btnNacist"));
    btnNacist->setEnabled(false);
    for (QPushButton* b : {btnKopirovat, btnNacist}) {
        // Otherwise Enter pressed in the dialog could trigger one of these buttons.
        b->setAutoDefault(false);
        kl->addWidget(b);
    }
    kl->addStretch();
    connect(btnKopirovat, &QPushButton::clicked, this, &TFormH07::btnKopirovatClick);
    connect(btnNacist, &QPushButton::clicked, this, &TFormH07::btnNacistClick);
    stranka("Práva přístupu - menu", GridMenu, kopie, nullptr);

    GridKnihy = gridPravH07(this, "GridKnihy", {txtH07P("Číslo"), txtH07P("Tabulka"), txtH07P("Kniha"), QStringLiteral("F2"),
                                             QStringLiteral("F6"), QStringLiteral("F9"), QStringLiteral("Fx")});
    auto* podm = new QWidget(this);
    auto* pl = new QHBoxLayout(podm);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(txtH07P("Podmínka"), podm));
    EditPodminka = new QLineEdit(podm);
    EditPodminka->setObjectName(QStringLiteral("EditPodminka"));
    EditPodminka->setMaxLength(TSluzbaPravUzivatelu::kDelkaPodminky);
    // Opened by nastavGridyPrav while the books page is being edited.
    EditPodminka->setReadOnly(true);
    pl->addWidget(EditPodminka, 1);
    btnPravaUdaju = new QPushButton(txtH07P("Práva na údaje tabulky"), podm);
    btnPravaUdaju->setObjectName(QStringLiteral("btnPravaUdaju"));
    btnPravaUdaju->setAutoDefault(false);
    pl->addWidget(btnPravaUdaju);
    connect(btnPravaUdaju, &QPushButton::clicked, this, &TFormH07::btnPravaUdajuClick);
    // textEdited comes from the user's typing and not from setText, so showing another book's
    // condition in zobrazRadekKnihy does not write back into tab3_.
    connect(EditPodminka, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int r = GridKnihy->currentRow();
        if (bF9 && r >= 0 && r < tab3_.size()) tab3_[r].podminka = text;
    });
    // The condition field follows the current book; the first argument of the signal is the new
    // row.
    connect(GridKnihy, &QTableWidget::currentCellChanged, this, [this](int r) { zobrazRadekKnihy(r); });
    stranka("Práva přístupu - knihy", GridKnihy, podm, nullptr);

    GridFirmy = gridPravH07(this, "GridFirmy", {txtH07P("Číslo"), txtH07P("Firma"), txtH07P("Právo")});
    stranka("Práva přístupu - firmy", GridFirmy, nullptr, nullptr);

    GridPC = gridPravH07(this, "GridPC", {txtH07P("Pracoviště"), txtH07P("Seznam uživatelů")});
    GridPCUzivatele = gridPravH07(this, "GridPCUzivatele", {txtH07P("Číslo"), txtH07P("Jméno uživatele"),
                                                         txtH07P("Skupina uživatelů"), txtH07P("Kód")});
    stranka("Práva přístupu - PC", GridPC, nullptr, GridPCUzivatele);
    // Connected after the pages are added, so building them cannot start a load through
    // zmenaStranky.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormH07::zmenaStranky);
}

// Makes the strip above a rights grid. Its empty label is remembered in LabelyUzivatele, and
// nactiStranku writes the selected user into all of them at once; navic, when given, takes the
// remaining width.
QWidget* TFormH07::hlavickaPrav(QWidget* strana, QWidget* navic)
{
    auto* h = new QWidget(strana);
    auto* lay = new QHBoxLayout(h);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(new QLabel(txtH07P("Uživatel:"), h));
    auto* l = new QLabel(h);
    LabelyUzivatele << l;
    lay->addWidget(l);
    if (navic) lay->addWidget(navic, 1);
    else lay->addStretch();
    return h;
}

// Before the tab widget exists, the users page counts as the current one.
int TFormH07::stranka() const { return PageControl1 ? PageControl1->currentIndex() : StrUzivatele; }

// Runs after the tab has already changed, so a refusal has to switch back to minulaStranka_, the
// last page accepted.
void TFormH07::zmenaStranky(int index)
{
    if (index == minulaStranka_) return;
    if (bF2 || bF9) {
        // An entry or edit ends on its own page first.
        const QSignalBlocker b(PageControl1);
        PageControl1->setCurrentIndex(minulaStranka_);
        ui::ShowMessage(txtH07P("Musíte dokončit zápis !"));
        return;
    }
    minulaStranka_ = index;
    nactiStranku();
    nastavRezim();
    if (QTableWidget* g = index == StrMenu ? GridMenu : index == StrKnihy ? GridKnihy : index == StrFirmy ? GridFirmy
                                                                          : index == StrPC ? GridPC : DBGrid1)
        g->setFocus();
}

// Reads the current page's list anew for the selected user and shows it. Letters changed in the
// lists but not stored are lost here, which is how konecUpravPrav returns to the stored state. On
// the users page just the header labels are refreshed.
void TFormH07::nactiStranku()
{
    const TUzivatel* u = aktualni();
    // The two texts are put in by one arg call, so a "%3" inside a user's name is not taken for a
    // placeholder.
    const QString hlavicka = u ? QStringLiteral("%1   %2   %3").arg(u->cu).arg(u->uzivatel, u->roleu) : QString();
    for (QLabel* l : std::as_const(LabelyUzivatele)) l->setText(hlavicka);
    // Without a user the three lists by user are emptied and -1 is not passed to the service; the
    // workstation lists do not depend on the user and are read regardless.
    const int cu = u ? u->cu : -1;
    switch (stranka()) {
    case StrMenu:
        tab2_ = u ? sluzbaPrav_.NactiPravaMenu(cu) : QList<TPravoMenu>{};
        // The captions come from the running main menu; a number with no matching command shows
        // "---" in both columns.
        for (TPravoMenu& p : tab2_) std::tie(p.menu1, p.menu2) = PopisPolozkyMenu(p.id);
        break;
    case StrKnihy: tab3_ = u ? sluzbaPrav_.NactiPravaKnih(cu) : QList<TPravoKnihy>{}; break;
    case StrFirmy: tab4_ = u ? sluzbaPrav_.NactiPravaFirem(cu) : QList<TPravoFirmy>{}; break;
    case StrPC: h008_ = sluzbaPrav_.NactiPravaPC(); break;
    default: return;
    }
    zobrazStranku();
}

// Fills the grid from the lists in memory without reading the rights again, so btnNacistClick can
// show copied rows that are not stored yet. The current cell goes back to the first row.
void TFormH07::zobrazStranku()
{
    switch (stranka()) {
    case StrMenu: {
        const QSignalBlocker b(GridMenu);
        GridMenu->setRowCount(int(tab2_.size()));
        for (int r = 0; r < tab2_.size(); ++r)
            radekGriduH07(GridMenu, r, {QString::number(tab2_[r].id), tab2_[r].menu1, tab2_[r].menu2, tab2_[r].pravo});
        if (!tab2_.isEmpty()) GridMenu->setCurrentCell(0, kSloupecPravaMenuH07);
        break;
    }
    case StrKnihy: {
        // While rows are replaced, currentCellChanged must not bring up conditions for a
        // half-filled grid.
        const QSignalBlocker b(GridKnihy);
        GridKnihy->setRowCount(int(tab3_.size()));
        for (int r = 0; r < tab3_.size(); ++r) {
            const TPravoKnihy& p = tab3_.at(r);
            radekGriduH07(GridKnihy, r, {QString::number(p.id), p.tabulka, p.nazev, p.f2, p.f6, p.f9, p.fx});
        }
        if (!tab3_.isEmpty()) GridKnihy->setCurrentCell(0, kPrvniAkceKnihyH07);
        // The signal was blocked above, so the condition is set by hand; with no books the row is
        // -1 and the field is cleared.
        zobrazRadekKnihy(GridKnihy->currentRow());
        break;
    }
    case StrFirmy: {
        const QSignalBlocker b(GridFirmy);
        GridFirmy->setRowCount(int(tab4_.size()));
        for (int r = 0; r < tab4_.size(); ++r)
            radekGriduH07(GridFirmy, r, {QString::number(tab4_[r].cisFir), tab4_[r].nazev, tab4_[r].pravo});
        if (!tab4_.isEmpty()) GridFirmy->setCurrentCell(0, kSloupecPravaFirmyH07);
        break;
    }
    case StrPC: {
        const QSignalBlocker b(GridPC);
        GridPC->setRowCount(int(h008_.size()));
        for (int r = 0; r < h008_.size(); ++r)
            radekGriduH07(GridPC, r, {QString::number(h008_[r].cisloPC), h008_[r].seznam});
        // The users are listed below with their numbers as a help for filling in the lists; this
        // grid stays read-only during an edit too.
        const QList<TUzivatel> seznam = sluzba_.Seznam();
        GridPCUzivatele->setRowCount(int(seznam.size()));
        for (int r = 0; r < seznam.size(); ++r)
            radekGriduH07(GridPCUzivatele, r, {QString::number(seznam[r].cu), seznam[r].uzivatel, seznam[r].roleu,
                                            QString::number(seznam[r].kod)});
        if (!h008_.isEmpty()) GridPC->setCurrentCell(0, 0);
        break;
    }
    default: break;
    }
}

void TFormH07::zobrazRadekKnihy(int r)
{
    EditPodminka->setText(r >= 0 && r < tab3_.size() ? tab3_.at(r).podminka : QString());
}

// Derives colours, selection and locks from bF9 and the current page, so it has to run again after
// either of them, or the copied rights, change.
void TFormH07::nastavGridyPrav()
{
    const bool pc = bF9 && stranka() == StrPC;
    for (QTableWidget* g : {GridMenu, GridKnihy, GridFirmy, GridPC}) {
        const bool upravuje = bF9 && g == (stranka() == StrMenu    ? GridMenu
                                           : stranka() == StrKnihy ? GridKnihy
                                           : stranka() == StrFirmy ? GridFirmy
                                           : stranka() == StrPC    ? GridPC
                                                                   : nullptr);
        // Red while the page is being changed, as the user's rows are not stored yet.
        QPalette pal = g->palette();
        pal.setColor(QPalette::Text, upravuje ? Qt::red : Qt::black);
        g->setPalette(pal);
        // Books and workstations have several cells to edit, so the single cell is marked there;
        // menu and firms have one right per row and keep the whole row selected.
        g->setSelectionBehavior(upravuje && g != GridMenu && g != GridFirmy ? QAbstractItemView::SelectItems
                                                                            : QAbstractItemView::SelectRows);
    }
    GridPC->setEditTriggers(pc ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    EditPodminka->setReadOnly(!(bF9 && stranka() == StrKnihy));
    // Does not ask for bF9, because btnNacistClick opens the edit itself.
    btnNacist->setEnabled(!tab2K_.isEmpty() && stranka() == StrMenu);
}

// Opens the current page for changes. The pages by user need a selected user, the workstation page
// does not.
void TFormH07::opravaPrav()
{
    const TUzivatel* u = aktualni();
    if (!u && stranka() != StrPC) return;
    bF9 = true;
    nastavRezim();
    // Letters act from column 3 on, so the cursor is put on F2 of the current book, or of the
    // first one when no row is current (-1 becomes 0).
    if (stranka() == StrKnihy && GridKnihy->rowCount() > 0)
        GridKnihy->setCurrentCell(std::max(0, GridKnihy->currentRow()), kPrvniAkceKnihyH07);
    if (stranka() == StrPC) {
        // Cells become editable: the rows are made from them again at the write.
        for (int r = 0; r < GridPC->rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                if (QTableWidgetItem* i = GridPC->item(r, c)) i->setFlags(i->flags() | Qt::ItemIsEditable);
    }
    QTableWidget* g = stranka() == StrMenu ? GridMenu : stranka() == StrKnihy ? GridKnihy : stranka() == StrFirmy ? GridFirmy : GridPC;
    g->setFocus();
}

// Stores the page for the user selected in the list. Menu, books and firms go from the member
// lists, which nastavPravo has kept up to date; the workstations are read from the cells, as their
// typed text is not in h008_.
void TFormH07::zapisPrav()
{
    const TUzivatel* u = aktualni();
    const int cu = u ? u->cu : -1;
    TVysledekUkonu v;
    switch (stranka()) {
    case StrMenu: v = sluzbaPrav_.ZapisPravaMenu(cu, tab2_); break;
    case StrKnihy: v = sluzbaPrav_.ZapisPravaKnihy(cu, tab3_); break;
    case StrFirmy: v = sluzbaPrav_.ZapisPravaFirmy(cu, tab4_); break;
    case StrPC: {
        QList<TSeznamPC> seznamy;
        for (int r = 0; r < GridPC->rowCount(); ++r) {
            const QString cislo = GridPC->item(r, 0) ? GridPC->item(r, 0)->text().trimmed() : QString();
            const QString seznam = GridPC->item(r, 1) ? GridPC->item(r, 1)->text().trimmed() : QString();
            // A row added by Insert and left blank is dropped; a row with one of the two cells
            // filled goes on to the service.
            if (cislo.isEmpty() && seznam.isEmpty()) continue;
            bool ok = false;
            const int c = cislo.toInt(&ok);
            // Text that is not a whole number is passed as workstation 0: "12 " gives 12, "x"
            // gives 0.
            seznamy << TSeznamPC{ok ? c : 0, seznam};
        }
        v = sluzbaPrav_.ZapisPravaPC(seznamy);
        break;
    }
    default: return;
    }
    if (!v) ui::ShowMessage(v.zprava);
    ZapisParam(VlastnikInstalace, QStringLiteral("H011SYS"),
               programtime::now().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
    // A refused check keeps the edit open for the user to mend; otherwise the page is shown as stored.
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) return;
    konecUpravPrav();
}

// The flags fall before the reload and nastavRezim, because nastavGridyPrav takes colours and
// locks from bF9. Reloading also removes rows added by Insert and locks the workstation cells
// again.
void TFormH07::konecUpravPrav()
{
    bF2 = bF9 = false;
    nactiStranku();
    nastavRezim();
    if (QTableWidget* g = stranka() == StrMenu ? GridMenu : stranka() == StrKnihy ? GridKnihy : stranka() == StrFirmy ? GridFirmy : GridPC)
        g->setFocus();
}

// Changes the list and the cell together: the list is what zapisPrav stores, the cell is what the
// user sees.
void TFormH07::nastavPravo(QTableWidget* g, int radek, int sloupec, const QString& pravo)
{
    if (g == GridMenu && radek < tab2_.size()) tab2_[radek].pravo = pravo;
    if (g == GridFirmy && radek < tab4_.size()) tab4_[radek].pravo = pravo;
    if (g == GridKnihy && radek < tab3_.size()) {
        TPravoKnihy& p = tab3_[radek];
        // For books sloupec must lie between 3 and 6, as it indexes these four pointers: column 5
        // gives s[2], the F9 right. klavesaPrav keeps to that range.
        QString* s[] = {&p.f2, &p.f6, &p.f9, &p.fx};
        *s[sloupec - kPrvniAkceKnihyH07] = pravo;
    }
    if (QTableWidgetItem* i = g->item(radek, sloupec)) i->setText(pravo);
}

// Handles the keys of a rights grid and returns true when the key is used up. Enter moves down
// with or without an edit; A and N set a right during an edit, and outside it they are swallowed
// without effect.
bool TFormH07::klavesaPrav(QTableWidget* g, int key)
{
    const int r = g->currentRow();
    const bool pismeno = key == Qt::Key_A || key == Qt::Key_N;
    if (g == GridPC) {
        // A new workstation row at the end while the page is edited.
        if (bF9 && key == Qt::Key_Insert) {
            g->insertRow(g->rowCount());
            for (int c = 0; c < 2; ++c) g->setItem(g->rowCount() - 1, c, new QTableWidgetItem);
            g->setCurrentCell(g->rowCount() - 1, 0);
            return true;
        }
        return false;
    }
    if (r < 0 || (!pismeno && key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    // For Enter the value is "A" too, but it is not used, since a right is set just for a letter.
    const QString pravo = key == Qt::Key_N ? QStringLiteral("N") : QStringLiteral("A");
    if (g == GridKnihy) {
        // Example: N in column 4 (F6) writes "N" and moves to column 5; in column 6 (Fx) it moves
        // to column 3 of the next book. On the last row the cursor stays.
        int c = g->currentColumn();
        if (pismeno && bF9 && c >= kPrvniAkceKnihyH07) nastavPravo(g, r, c, pravo);
        if (pismeno && !bF9) return true;
        // After the letter one column on, after the last action the next row's first.
        if (c >= kPrvniAkceKnihyH07 && c < kPrvniAkceKnihyH07 + 3 && pismeno) g->setCurrentCell(r, c + 1);
        else if (r + 1 < g->rowCount()) g->setCurrentCell(r + 1, kPrvniAkceKnihyH07);
        return true;
    }
    const int sloupec = g == GridMenu ? kSloupecPravaMenuH07 : kSloupecPravaFirmyH07;
    if (pismeno && bF9) nastavPravo(g, r, sloupec, pravo);
    if (pismeno && !bF9) return true;
    if (r + 1 < g->rowCount()) g->setCurrentCell(r + 1, sloupec);
    return true;
}

// Takes the list as it stands, with letters not stored yet. The copy outlives a change of user or
// page, so it can be loaded for somebody else; copying an empty list disables "Načíst nastavení"
// again.
void TFormH07::btnKopirovatClick()
{
    tab2K_ = tab2_;
    nastavGridyPrav();
}

void TFormH07::btnNacistClick()
{
    if (tab2K_.isEmpty() || stranka() != StrMenu) return;
    if (!ui::Question(txtH07P("POZOR ! Bude přepsáno nastavení práv !") + QLatin1Char('\r')
                      + txtH07P("Opravdu načíst zkopírovaná práva ?")))
        return;
    // The edit is opened before the rows are replaced, so they appear as unsaved; they reach the
    // selected user's stored rights through zapisPrav.
    if (!bF9) opravaPrav();
    tab2_ = tab2K_;
    zobrazStranku();
}

void TFormH07::btnPravaUdajuClick()
{
    const TUzivatel* u = aktualni();
    const int r = GridKnihy->currentRow();
    // The grid row is used as an index into tab3_, so it is checked against the list as well as
    // for -1, which means no current book.
    if (!u || r < 0 || r >= tab3_.size()) return;
    SpustPravaUdaju(u->cu, tab3_.at(r).tabulka, this);
}
