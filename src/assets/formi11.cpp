/*
 * Builds and runs the register window of fixed assets on top of the general book window TFormH90.
 * The card chosen in the list is read into karta and its plans into danovy and ucetni, and zobraz
 * copies them to the widgets. During an entry or a correction a field that is left goes through
 * OdchodPole, which checks the text, stores it in karta and runs the field's rule; prepocti then
 * rebuilds the plans where needed. KontrolaPredZap checks the whole before pripravZapisPohybu
 * supplies the job that saves it. The flag zobrazuji_ marks filling by the program, so that it is
 * not taken for typing.
 */
#include "assets/formi11.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "assets/ti001.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"

namespace {

QString txt(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupu = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The card's fields by their kind of value.
bool jeDatum(const QString& n) { return n == QLatin1String("DATZAPIS") || n == QLatin1String("DATZARAZ"); }
bool jeCastka(const QString& n) { return n == QLatin1String("PORIZCENA") || n == QLatin1String("ZMENACENY"); }
// A column named here is checked as a whole number and stored as one. Codes such as DRUH, STRED or
// ODPSKUP are left out on purpose of their content: they stay text, so a centre typed as "0012"
// keeps its zeros.
bool jeCislo(const QString& n)
{
    return n == QLatin1String("INVCIS") || n == QLatin1String("DOKLAD") || n == QLatin1String("DOBADODP")
           || n == QLatin1String("DOBAUODP") || n == QLatin1String("ODPROK") || n == QLatin1String("PORCISLO")
           || n == QLatin1String("ZAKAZKA") || n == QLatin1String("ODPMISTO");
}

QString textCastky(Currency c) { return c.toString(2, QLatin1Char(',')); }

// The largest price the register takes: 10^13 crowns is beyond any asset.
const Currency kMezCeny = Currency::fromInt(10000000000000LL);

} // namespace

void OtevriEvidenciMajetku(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormI11>(aText, aKlic1, aKlic2, aKlic3);
}

TFormI11::TFormI11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormI11"));
    setWindowTitle(txt("Investiční majetek"));
    Tabulka = "I020";
    auto* obal = new QVBoxLayout(TabList2);
    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    obal->addWidget(PageControl2);
    auto* stranka = new QWidget;
    postavKartu(stranka);
    // The card has to stay the page with index 0: chyba, StartProhlizeni and StartPorizeni switch
    // to it by that number.
    PageControl2->addTab(stranka, txt("Karta"));
    auto* odpisy = new QWidget;
    postavOdpisy(odpisy);
    PageControl2->addTab(odpisy, txt("Odpisy"));
    GridDoklady = new QTableWidget(0, 8);
    GridDoklady->setObjectName(QStringLiteral("GridDoklady"));
    GridDoklady->setHorizontalHeaderLabels({txt("Doklad"), txt("Řádek"), txt("DP"), txt("Datum"), txt("Inv.číslo"), txt("Název"),
                                            txt("Cena"), txt("Odpisy")});
    GridDoklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDoklady->setSelectionBehavior(QAbstractItemView::SelectRows);
    PageControl2->addTab(GridDoklady, txt("Doklady"));

    auto* uzaverka = new QWidget;
    uzaverka->setObjectName(QStringLiteral("TabUzaverka"));
    postavUzaverku(uzaverka);
    PageControl2->addTab(uzaverka, txt("Uzávěrka"));
    postavMenuF8();
    // The card follows the row of the list only while browsing. Reading another card during an
    // entry or a correction would replace karta and both plans, and the typed values would be
    // lost.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (!upravy()) nactiAktualni();
    });
}

TFormI11::~TFormI11() = default;

// ============================================================================ the pages

QLineEdit* TFormI11::pridejPole(QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis)
{
    auto* e = new QLineEdit;
    const QString n = QString::fromLatin1(nazevPole);
    // The column name serves as the object name, as the key in pole and as the key in karta.pole,
    // so one string leads from an edit to its value. KontrolaPredZap finds the field being typed
    // by it, and postavKartu finds the label under "Label" plus the same name.
    e->setObjectName(n);
    e->setReadOnly(true);
    // as long as the column takes
    static const QHash<QString, int> delky = {{QStringLiteral("NAZEV"), 40},    {QStringLiteral("DODAVATEL"), 60},
                                              {QStringLiteral("EVCISLO"), 20},  {QStringLiteral("POZNAMKA"), 60},
                                              {QStringLiteral("STRED"), 4},     {QStringLiteral("ANAL"), 4},
                                              {QStringLiteral("DRUH"), 3},      {QStringLiteral("ODPSKUP"), 1},
                                              {QStringLiteral("DPZAPIS"), 2},   {QStringLiteral("INVCIS"), 18},
                                              {QStringLiteral("VYKON"), 4},     {QStringLiteral("SKP"), 20},
                                              {QStringLiteral("NAZEVSKP"), 100}, {QStringLiteral("ZAKAZKA"), 18},
                                              {QStringLiteral("ODPMISTO"), 9}};
    if (delky.contains(n)) e->setMaxLength(delky.value(n));
    if (!popis.isEmpty()) {
        auto* popisek = new QLabel(popis);
        popisek->setObjectName(QStringLiteral("Label") + n);
        popisek->setBuddy(e);
        l->addWidget(popisek, radek, sloupec);
    }
    // A field takes two grid columns, the label in sloupec and the edit beside it, even when the
    // label text is empty. Callers therefore place the next field two columns further on.
    l->addWidget(e, radek, sloupec + 1);
    pole.insert(n, e);
    connect(e, &QLineEdit::editingFinished, this, [this, n, e] {
        // Enter finishes the edit twice, as the focus leaves and as the key
        // ends; a rule that refused the value put the focus back, and the
        // value is not checked again (nor its list offered twice).
        if (upravy() && !vPravidle_ && !zobrazuji_ && QApplication::focusWidget() != e) OdchodPole(n);
    });
    connect(e, &QLineEdit::returnPressed, this, [this] {
        // Some rules differ when the field is left with Enter (the supplier's picker).
        enter_ = true;
        // The flag must be up before the focus moves. Moving it makes the edit emit
        // editingFinished, so the field's rule runs inside this call and would otherwise not know
        // that Enter was used.
        focusNextChild();
        // the edit is finished once more as the key ends; Enter counts until then
        QTimer::singleShot(0, this, [this] { enter_ = false; });
    });
    return e;
}

void TFormI11::postavKartu(QWidget* stranka)
{
    auto* hlavni = new QVBoxLayout(stranka);
    auto* g = new QGridLayout;
    hlavni->addLayout(g);
    LabelDoklad = new QLabel(txt("Zařazení:"));
    g->addWidget(LabelDoklad, 0, 0);
    // DOKLAD gets no label from pridejPole because LabelDoklad already stands in its label cell;
    // nastavPristup changes that text between browsing and editing.
    pridejPole(g, 0, 0, "DOKLAD", QString());
    pridejPole(g, 0, 2, "DATZAPIS", txt("Datum:"));
    pridejPole(g, 0, 4, "DPZAPIS", txt("Druh pohybu:"));
    NazevDPZar = new QLabel;
    NazevDPZar->setObjectName(QStringLiteral("NazevDPZar"));
    g->addWidget(NazevDPZar, 0, 6);
    pridejPole(g, 1, 0, "INVCIS", txt("Inventární číslo"));
    pridejPole(g, 1, 2, "DATZARAZ", txt("Datum zařazení"));
    pridejPole(g, 2, 0, "PORIZCENA", txt("Pořizovací cena"));
    pridejPole(g, 2, 2, "ZMENACENY", txt("Změna ceny"));
    pridejPole(g, 3, 0, "NAZEV", txt("Název majetku"));
    pridejPole(g, 4, 0, "DRUH", txt("Účetní druh"));
    NazevDruh = new QLabel;
    NazevDruh->setObjectName(QStringLiteral("NazevDruh"));
    g->addWidget(NazevDruh, 4, 2, 1, 3);
    pridejPole(g, 5, 0, "DODAVATEL", txt("Dodavatel"));
    pridejPole(g, 5, 2, "EVCISLO", txt("Evidenční číslo"));
    pridejPole(g, 6, 0, "POZNAMKA", txt("Poznámka"));

    auto* dan = new QGroupBox(txt("Daňové odpisy"));
    auto* d = new QGridLayout(dan);
    pridejPole(d, 0, 0, "ODPSKUP", txt("Odpisová skupina"));
    pridejPole(d, 0, 2, "DOBADODP", txt("Doba odpisování"));
    pridejPole(d, 1, 0, "ODPROK", txt("Rok odpisování"));
    d->addWidget(new QLabel(txt("Způsob odpisování")), 1, 2);
    ComboBoxZDO = new QComboBox;
    ComboBoxZDO->setObjectName(QStringLiteral("ComboBoxZDO"));
    d->addWidget(ComboBoxZDO, 1, 3);
    pridejPole(d, 2, 0, "PORCISLO", txt("Poř.číslo - SKP"));
    pridejPole(d, 2, 2, "SKP", QString());
    pridejPole(d, 3, 0, "NAZEVSKP", QString());
    hlavni->addWidget(dan);

    auto* uc = new QGroupBox(txt("Účetní odpisy"));
    auto* u = new QGridLayout(uc);
    u->addWidget(new QLabel(txt("Způsob odpisování")), 0, 0);
    ComboBoxZUO = new QComboBox;
    ComboBoxZUO->setObjectName(QStringLiteral("ComboBoxZUO"));
    u->addWidget(ComboBoxZUO, 0, 1);
    pridejPole(u, 0, 2, "DOBAUODP", txt("Doba odpisování (měsíců)"));
    btnZmenitUOdpisy = new QPushButton(txt("Změnit účetní odpisy"));
    btnZmenitUOdpisy->setObjectName(QStringLiteral("btnZmenitUOdpisy"));
    // Enabled while browsing, for the administrator.
    btnZmenitUOdpisy->setEnabled(false);
    connect(btnZmenitUOdpisy, &QPushButton::clicked, this, [this] { btnZmenaUodpClick(); });
    u->addWidget(btnZmenitUOdpisy, 1, 0);
    hlavni->addWidget(uc);

    // Other data: the centre, its analytics, the output, the job order and the
    // responsible person, each shown only when its list has rows.
    auto* ostatni = new QGroupBox(txt("Ostatní údaje"));
    ostatni->setObjectName(QStringLiteral("GroupOstatni"));
    auto* o = new QGridLayout(ostatni);
    // The table holds the addresses of the label members, so the loop can create the name labels
    // and leave them where zobraz later writes the names.
    const struct { const char *pole, *popis, *seznam; QLabel** nazev; const char* jmenoNazvu; } ostatniPole[] = {
        {"STRED", "Středisko", "HC51", &NazevStr, "NazevStr"},   {"ANAL", "Analytika", "HC52", &NazevAna, "NazevAna"},
        {"VYKON", "Výkon", "HC53", &NazevVyk, "NazevVyk"},       {"ZAKAZKA", "Zakázka", "V021", &NazevZak, "NazevZak"},
        {"ODPMISTO", "Odpovědná osoba", "HC56", &NazevOdp, "NazevOdp"}};
    bool nejake = false;
    int radek = 0;
    for (const auto& x : ostatniPole) {
        QLineEdit* e = pridejPole(o, radek, 0, x.pole, txt(x.popis));
        *x.nazev = new QLabel;
        (*x.nazev)->setObjectName(QLatin1String(x.jmenoNazvu));
        o->addWidget(*x.nazev, radek++, 2);
        // A field whose list is empty is created all the same and merely hidden, because zobraz
        // writes into the name labels without testing them for null. The question is put while the
        // window is being built, so a list filled later does not bring its field into a window
        // already open.
        const bool ma = sluzba.MaRadky(QLatin1String(x.seznam));
        nejake = nejake || ma;
        for (QWidget* w : {static_cast<QWidget*>(e), static_cast<QWidget*>(*x.nazev),
                           static_cast<QWidget*>(ostatni->findChild<QLabel*>(QStringLiteral("Label") + QLatin1String(x.pole)))})
            w->setVisible(ma);
    }
    hlavni->addWidget(ostatni);
    ostatni->setVisible(nejake);

    auto* st = new QGroupBox(txt("Stav odpisování"));
    auto* s = new QGridLayout(st);
    s->addWidget(new QLabel(txt("Daňové")), 0, 1);
    s->addWidget(new QLabel(txt("Účetní")), 0, 2);
    // PORIZCENA_U is a name for the label alone. Its amount is the card's own PORIZCENA, and
    // zobraz turns the name back before looking the value up; the suffix keeps the label's key in
    // stav apart from a column of the card.
    const struct { const char *popis, *dan, *ucet; } radky[] = {
        {"Počáteční vstupní cena", "VSTUPCENAD", "VSTUPCENAU"}, {"Vstupní cena (po změně)", "PORIZCENAD", "PORIZCENA_U"},
        {"Oprávky k 1.1.", "OPRAVKYDPS", "OPRAVKYUPS"},          {"Stanovený roční odpis", "ROCDODPIS", "ROCUODPIS"},
        {"Uplatněný odpis", "RDODPIS", "RUODPIS"},                {"Zůstatková cena", "ZUSTCENAD", "ZUSTCENAU"}};
    int r = 1;
    for (const auto& x : radky) {
        s->addWidget(new QLabel(txt(x.popis)), r, 0);
        for (int i = 0; i < 2; ++i) {
            auto* l = new QLabel;
            const QString n = QString::fromLatin1(i == 0 ? x.dan : x.ucet);
            l->setObjectName(QStringLiteral("Stav") + n);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            s->addWidget(l, r, i + 1);
            stav.insert(n, l);
        }
        ++r;
    }
    hlavni->addWidget(st);
    hlavni->addStretch();

    // The signal activated comes from the user's choice and not from setCurrentIndex, so showing a
    // card does not end up here. The code of the method has to be in karta before prepocti, which
    // plans from the card and not from the combo box.
    connect(ComboBoxZDO, &QComboBox::activated, this, [this](int) {
        if (!upravy() || zobrazuji_) return;
        karta.nastav("ZPUSDODP", ComboBoxZDO->currentData().toString());
        LabelZDO->setText(ComboBoxZDO->currentText());
        prepocti();
    });
    connect(ComboBoxZUO, &QComboBox::activated, this, [this](int) {
        if (!upravy() || zobrazuji_) return;
        karta.nastav("ZPUSUODP", ComboBoxZUO->currentData().toString());
        LabelZUO->setText(ComboBoxZUO->currentText());
        prepocti();
    });
}

void TFormI11::postavOdpisy(QWidget* stranka)
{
    auto* l = new QVBoxLayout(stranka);
    LabelZDO = new QLabel;
    LabelZDO->setObjectName(QStringLiteral("LabelZDO"));
    l->addWidget(new QLabel(txt("Způsob D odpisů")));
    l->addWidget(LabelZDO);
    CRDBGrid21 = new QTableWidget(0, 5);
    CRDBGrid21->setObjectName(QStringLiteral("CRDBGrid21"));
    CRDBGrid21->setHorizontalHeaderLabels({txt("Rok"), txt("Rok odp."), txt("Odpisy"), txt("Uplatněno"), txt("Zůst. cena")});
    CRDBGrid21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(CRDBGrid21);
    LabelZUO = new QLabel;
    LabelZUO->setObjectName(QStringLiteral("LabelZUO"));
    l->addWidget(new QLabel(txt("Způsob U odpisů")));
    l->addWidget(LabelZUO);
    // The order of the columns is relied on elsewhere: zobrazPlany fills them by number and leaves
    // just the planned and the claimed amount editable, which are columns 2 and 3 in the yearly
    // grid but 1 and 2 in this monthly one.
    CRDBGrid23 = new QTableWidget(0, 4);
    CRDBGrid23->setObjectName(QStringLiteral("CRDBGrid23"));
    CRDBGrid23->setHorizontalHeaderLabels({txt("Období"), txt("Odpisy"), txt("Uplatněno"), txt("Zůst. cena")});
    CRDBGrid23->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(CRDBGrid23);
    btnOpravitOdpisy = new QPushButton(txt("Opravit odpisy"));
    btnOpravitOdpisy->setObjectName(QStringLiteral("btnOpravitOdpisy"));
    btnOpravitOdpisy->setEnabled(false);
    auto* tl = new QHBoxLayout;
    tl->addWidget(btnOpravitOdpisy);
    btnPrepDodp = new QPushButton(txt("Přepočíst daňové odpisy"));
    btnPrepDodp->setObjectName(QStringLiteral("btnPrepDodp"));
    btnPrepUodp = new QPushButton(txt("Přepočíst účetní odpisy"));
    btnPrepUodp->setObjectName(QStringLiteral("btnPrepUodp"));
    for (QPushButton* b : {btnPrepDodp, btnPrepUodp}) {
        b->setEnabled(false);
        tl->addWidget(b);
    }
    l->addLayout(tl);
    connect(btnOpravitOdpisy, &QPushButton::clicked, this, [this] { btnOpravitOdpisyClick(); });
    connect(btnPrepDodp, &QPushButton::clicked, this, [this] { PrepoctiPlan(1); });
    connect(btnPrepUodp, &QPushButton::clicked, this, [this] { PrepoctiPlan(2); });
    CRDBGrid21->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnuDOdpisy_A1 = new QAction(txt("Přepočíst odpisy od vybraného roku"), CRDBGrid21);
    mnuDOdpisy_A1->setObjectName(QStringLiteral("mnuDOdpisy_A1"));
    // the recomputation from a chosen year comes with the price changes of the plan; disabled until then
    mnuDOdpisy_A1->setEnabled(false);
    mnuDOdpisy_A2 = new QAction(txt("Přerušit odpisy ve vybraném roce"), CRDBGrid21);
    mnuDOdpisy_A2->setObjectName(QStringLiteral("mnuDOdpisy_A2"));
    mnuDOdpisy_A2->setEnabled(false);
    CRDBGrid21->addAction(mnuDOdpisy_A1);
    CRDBGrid21->addAction(mnuDOdpisy_A2);
    connect(mnuDOdpisy_A2, &QAction::triggered, this, [this] {
        // The row number serves directly as an index into danovy.roky, since zobrazPlany fills the
        // grid in the order of the plan and sorting is not switched on. Turning sorting on would
        // interrupt the wrong year. With no row selected currentRow gives -1 and nothing happens.
        const int r = CRDBGrid21->currentRow();
        if (r >= 0 && r < int(danovy.roky.size())) PrerusOdpisyRoku(danovy.roky[size_t(r)].rok);
    });
    // cellChanged is emitted for cells set by the program as well as for typed ones, which is why
    // zobrazPlany raises zobrazuji_ while it fills both grids.
    connect(CRDBGrid21, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaPlanu(CRDBGrid21, r, c); });
    connect(CRDBGrid23, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaPlanu(CRDBGrid23, r, c); });
}

// Offers the methods that the kind of depreciation in OdpDruhu allows. The data of an item is the
// code stored in the card: "H" gives R, Z and M for tax and 1 and 2 for accounting, "N" gives N
// with the same two, and "U" gives an empty tax code with the accounting plan 1 alone. Other
// values, the empty one included, give the single item "Neodpisuje se" in both lists.
void TFormI11::NaplnZpusobyOdpisu()
{
    zobrazuji_ = true;
    ComboBoxZDO->clear();
    ComboBoxZUO->clear();
    if (OdpDruhu == QLatin1String("H")) {
        ComboBoxZDO->addItem(txt("Rovnoměrný"), QStringLiteral("R"));
        ComboBoxZDO->addItem(txt("Zrychlený"), QStringLiteral("Z"));
        ComboBoxZDO->addItem(txt("Mimořádný"), QStringLiteral("M"));
    } else if (OdpDruhu == QLatin1String("N")) {
        ComboBoxZDO->addItem(txt("Nehmotný"), QStringLiteral("N"));
    } else {
        ComboBoxZDO->addItem(txt("Neodpisuje se"), QString());
    }
    if (OdpDruhu == QLatin1String("H") || OdpDruhu == QLatin1String("N")) {
        ComboBoxZUO->addItem(txt("Odpisový plán"), QStringLiteral("1"));
        ComboBoxZUO->addItem(txt("Podle daňových"), QStringLiteral("2"));
    } else if (OdpDruhu == QLatin1String("U")) {
        ComboBoxZUO->addItem(txt("Odpisový plán"), QStringLiteral("1"));
    } else {
        ComboBoxZUO->addItem(txt("Neodpisuje se"), QString());
    }
    zobrazuji_ = false;
}

// ============================================================================ the card shown

void TFormI11::nactiAktualni()
{
    // Everything is emptied first, so that an empty list, no current row or a number for which no
    // card is found shows a blank card and not the previous one.
    karta = {};
    danovy = {};
    ucetni = {};
    OdpDruhu.clear();
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        const qint64 inv = pFIBDataSet1->FieldValue(QStringLiteral("INVCIS")).toLongLong();
        // A card that cannot be read is told, never shown half read as if it were whole.
        try {
            if (const auto k = sluzba.NactiKartu(inv)) {
                karta = *k;
                OdpDruhu = karta.text("ODPDRUHU");
                danovy = sluzba.NactiDanovyPlan(inv);
                ucetni = sluzba.NactiUcetniPlan(inv);
            }
        } catch (const std::exception& e) {
            // The failure may come from the second or third read, when karta is already filled.
            // Everything is emptied again, or the card would appear without its plans as if it had
            // none.
            karta = {};
            danovy = {};
            ucetni = {};
            OdpDruhu.clear();
            ZapisLog(QStringLiteral("TFormI11.NactiKartu: ") + QString::fromUtf8(e.what()));
            ui::ShowMessage(txt("Kartu IM %1 se nepodařilo načíst !\r").arg(inv) + QString::fromUtf8(e.what()));
        }
    }
    // The lists of methods go first, because they depend on OdpDruhu just read and zobraz then
    // looks for the card's method among their items.
    NaplnZpusobyOdpisu();
    zobraz();
}

void TFormI11::zobraz()
{
    // Raised for the whole filling, so that the handlers which test it do not take the new texts
    // and selections for the user's work.
    zobrazuji_ = true;
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        const QVariant v = karta.pole.value(i.key());
        QString t;
        if (v.isValid() && !v.isNull()) {
            if (jeDatum(i.key())) t = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            else if (jeCastka(i.key())) t = textCastky(karta.castka(i.key().toLatin1().constData()));
            else t = v.toString().trimmed();
        }
        i.value()->setText(t);
    }
    NazevDPZar->setText(karta.text("NAZEVDPZAR"));
    NazevDruh->setText(karta.text("NAZEVDRUH"));
    NazevStr->setText(karta.text("NAZEVSTR"));
    NazevAna->setText(karta.text("NAZEVANA"));
    NazevVyk->setText(karta.text("NAZEVVYK"));
    NazevZak->setText(karta.text("NAZEVZAK"));
    NazevOdp->setText(karta.text("NAZEVODP"));
    for (auto i = stav.cbegin(); i != stav.cend(); ++i) {
        const QString n = i.key() == QLatin1String("PORIZCENA_U") ? QStringLiteral("PORIZCENA") : i.key();
        // A column missing from the card leaves the label blank, while an amount that is present
        // is printed even when it is zero. The two cases can thus be told apart on the screen.
        i.value()->setText(karta.pole.contains(n) ? textCastky(karta.castka(n.toLatin1().constData())) : QString());
    }
    const int zdo = ComboBoxZDO->findData(karta.text("ZPUSDODP"));
    // A code that is not among the items selects the first one. This concerns the display alone:
    // karta keeps the code it was read with.
    ComboBoxZDO->setCurrentIndex(zdo < 0 ? 0 : zdo);
    const int zuo = ComboBoxZUO->findData(karta.text("ZPUSUODP"));
    ComboBoxZUO->setCurrentIndex(zuo < 0 ? 0 : zuo);
    LabelZDO->setText(ComboBoxZDO->currentText());
    LabelZUO->setText(ComboBoxZUO->currentText());
    zobrazPlany();
    // the movements are read once and again after a write; a card shown moves the grid onto its movement
    if (!dokladyNacteny_) nactiDoklady();
    else naKartuDoklady();
    zobrazuji_ = false;
}

void TFormI11::nactiDoklady()
{
    // every movement document of the register, by document and line; a title
    // click sorts by its column
    dokladyNacteny_ = true;
    // Sorting must be off while the cells are set. With it on, a row could move as soon as its
    // cell in the sorted column is filled, and the rest of its cells would land in another row.
    GridDoklady->setSortingEnabled(false);
    GridDoklady->setRowCount(0);
    std::vector<PohybIM> pohyby;
    try {
        // dokladyNacteny_ is already set at this point, so a read that fails leaves the list empty
        // and is not repeated with each card shown. The next successful write clears the flag and
        // the list is read anew.
        pohyby = sluzba.NactiPohyby(0);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormI11.Doklady: ") + QString::fromUtf8(e.what()));
        return;
    }
    GridDoklady->setRowCount(int(pohyby.size()));
    for (int i = 0; i < int(pohyby.size()); ++i) {
        const PohybIM& p = pohyby[size_t(i)];
        const QVariantList b = {p.doklad, p.radek, p.dp, p.datZapis.toString(QStringLiteral("dd.MM.yyyy")), p.invCis, p.nazev,
                                textCastky(p.porizCena), textCastky(p.odpisy)};
        for (int s = 0; s < b.size(); ++s) {
            auto* it = new QTableWidgetItem;
            // The value is handed over as a variant and not as text, so whole numbers sort by
            // size: document 9 comes before 10, where as text "10" would come first.
            it->setData(Qt::DisplayRole, b[s]);
            GridDoklady->setItem(i, s, it);
        }
        // F8 posts the selected document or its period
        GridDoklady->item(i, 0)->setData(Qt::UserRole, p.obdobi);
        // The period rides on the cell of column 0 and the date on that of column 3, outside the
        // displayed value. Sorting moves the cells with their row, so these data stay with their
        // document whatever the order.
        GridDoklady->item(i, 3)->setData(Qt::UserRole, p.datZapis);
    }
    GridDoklady->setSortingEnabled(true);
    GridDoklady->sortItems(0);
    naKartuDoklady();
}

void TFormI11::naKartuDoklady()
{
    // on the card's own movement when it has one
    int radek = GridDoklady->rowCount() > 0 ? 0 : -1;
    // Column 4 is the inventory number. The search follows the order shown, so for a card with
    // several movements the topmost one is selected. Without a match the selection goes to row 0,
    // and an empty grid is left alone.
    for (int i = 0; i < GridDoklady->rowCount(); ++i)
        if (GridDoklady->item(i, 4)->data(Qt::DisplayRole).toLongLong() == karta.velke("INVCIS")) {
            radek = i;
            break;
        }
    if (radek >= 0) GridDoklady->setCurrentCell(radek, 0);
}

void TFormI11::zobrazPlany()
{
    // filling the cells is no edit of the plans
    const bool predtim = zobrazuji_;
    zobrazuji_ = true;
    // The former value is put back, not simply false: zobraz calls this method with its own flag
    // up and goes on to the documents afterwards, which must still count as filling.
    const auto zpet = qScopeGuard([this, predtim] { zobrazuji_ = predtim; });
    CRDBGrid21->setRowCount(int(danovy.roky.size()));
    for (int i = 0; i < int(danovy.roky.size()); ++i) {
        const RadekDPlanu& r = danovy.roky[size_t(i)];
        const QStringList b = {QString::number(r.rok), QString::number(r.odpRok), textCastky(r.odpisy),
                               textCastky(r.uplatneno), textCastky(r.zustCena)};
        for (int s = 0; s < b.size(); ++s) {
            auto* it = new QTableWidgetItem(b[s]);
            // while correcting, only the planned and claimed amounts are typed
            if (s != 2 && s != 3) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            CRDBGrid21->setItem(i, s, it);
        }
    }
    CRDBGrid23->setRowCount(int(ucetni.mesice.size()));
    for (int i = 0; i < int(ucetni.mesice.size()); ++i) {
        const RadekUPlanu& m = ucetni.mesice[size_t(i)];
        const QStringList b = {QString::number(m.obdobi), textCastky(m.odpisy), textCastky(m.uplatneno), textCastky(m.zustCena)};
        for (int s = 0; s < b.size(); ++s) {
            auto* it = new QTableWidgetItem(b[s]);
            if (s != 1 && s != 2) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            CRDBGrid23->setItem(i, s, it);
        }
    }
}

void TFormI11::prepocti()
{
    // plans corrected by hand are not rebuilt from the card
    if (opravaOdpisu) {
        zobraz();
        return;
    }
    // The plans are rebuilt for a new entry with a movement below 30 and for a correction, which
    // the service gets as 99 whatever DpPohybu says. So an entry with movement 1 plans with 1,
    // while with movement 31 the plans stay as read. While browsing neither flag holds and the
    // card is just shown again.
    if ((bF2 && DpPohybu < 30) || bF9) sluzba.PrepoctiPlany(karta, bF9 ? 99 : DpPohybu, danovy, ucetni);
    zobraz();
}

void TFormI11::chyba(const QString& zprava, const char* nazevPole)
{
    // The rules return nothing, so this flag is how a refusal reaches KontrolaPredZap and stops
    // the write.
    pravidloOdmitlo_ = true;
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
    if (QLineEdit* e = pole.value(QString::fromLatin1(nazevPole))) {
        // The page of the card is brought forward before the focus is set, because the field lies
        // on it and a hidden edit cannot take the focus at once. An empty message means that the
        // user needs no further explanation, as after leaving a list without a choice.
        PageControl2->setCurrentIndex(0);
        e->setFocus();
    }
}

// ============================================================================ the rules of the card's fields

int TFormI11::vyberZeSeznamu(const QString& hodnota, const QString& klic, const QString& seznam, const QString& dotaz,
                             bool vynutit, QVariantMap& radek, const QVariantMap& parametry)
{
    radek.clear();
    // The picker writes the choice into a record of its caller: a one-field record of the value.
    MemTable t;
    t.addField(QStringLiteral("HODNOTA"), MemFieldType::String, 200);
    t.Open();
    t.Append();
    if (!hodnota.trimmed().isEmpty()) t.FieldByName(QStringLiteral("HODNOTA")).setAsString(hodnota.trimmed());
    // The state starts as "nothing chosen" and counts as a choice only when the picker sets it
    // below 2. An exception or an empty list gives 2, so callers can treat anything above 1 as a
    // refusal.
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, QStringLiteral("HODNOTA"), klic, seznam, dotaz, vynutit, stav, parametry);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return 2;
    }
    if (stav < 2) {
        const MemTable& c = FormC01().pFIBDataSetC;
        if (!c.isActive() || c.IsEmpty()) return 2;
        const QStringList jmena = c.fieldNames();
        // The chosen row is copied out of the code-list window's data set, so the rules do not
        // depend on where that set stands later. The names are upper-cased, since the rules look
        // the columns up by upper-case names and the map tells case apart.
        for (const QString& j : jmena) radek.insert(j.toUpper(), c.FieldByName(j).AsVariant());
    }
    return stav;
}

// The classification item chosen from the list of the rate year of the card's
// inclusion: its group, its period and both plans follow.
void TFormI11::pravidloSkp(const QString& t, const QVariant& predtim)
{
    // Leaving the field with the same non-zero item changes nothing. With 12 in the card, typing
    // 12 returns here, while 15, 0 or an empty text goes on to the list.
    if (t.toLongLong() != 0 && predtim.toLongLong() == t.toLongLong()) return;
    const QDate zaraz = karta.datum("DATZARAZ");
    // The rates are sought by the year of the inclusion date; as long as that date is missing or
    // invalid, 2008 is used in its place.
    const int rok = RokSazeb(zaraz.isValid() ? zaraz.year() : 2008);
    QVariantMap r;
    // The list is always offered: an item number alone names no group.
    const int stav = vyberZeSeznamu(QString(), QStringLiteral("PORCISLO"), QStringLiteral("IC05"),
                                    TSluzbaMajetku::DotazPolozekSkp(),
                                    true, r, {{QStringLiteral("ROK"), rok}});
    // OdchodPole has already stored the typed number in karta, so when nothing is chosen the
    // former one must be put back. An invalid predtim means the card had no item, and then the key
    // is removed so that the field shows empty and not 0.
    if (stav > 1) {
        if (predtim.isValid()) karta.pole.insert(QStringLiteral("PORCISLO"), predtim);
        else karta.pole.remove(QStringLiteral("PORCISLO"));
        zobraz();
        return chyba(QString(), "PORCISLO");
    }
    const QString skupina = r.value(QStringLiteral("ODPSKUP")).toString().trimmed().left(1);
    karta.nastav("PORCISLO", r.value(QStringLiteral("PORCISLO")).toLongLong());
    karta.nastav("SKP", r.value(QStringLiteral("SKP")).toString().trimmed());
    karta.nastav("NAZEVSKP", r.value(QStringLiteral("NAZEV")).toString().trimmed());
    karta.nastav("ODPSKUP", skupina);
    const int doba = sluzba.DobaSkupiny(rok, skupina.isEmpty() ? QChar() : skupina.at(0));
    karta.nastav("DOBADODP", doba);
    // The accounting period is kept in months, so for the kind "H" the period of the group is
    // multiplied by twelve: 5 becomes 60. For other kinds the number is taken over unchanged.
    karta.nastav("DOBAUODP", OdpDruhu == QLatin1String("H") ? doba * 12 : doba);
    // Comes after the group and both periods are in the card, since the plans are built from them.
    // It also shows the card again, which brings the new classification into the edits.
    prepocti();
    if (ComboBoxZDO->isEnabled()) ComboBoxZDO->setFocus();
}

void TFormI11::nastavPole(const QString& n, const QString& text)
{
    const QString t = text.trimmed();
    // An emptied field loses its key altogether, so the card can tell "not given" from zero. Dates
    // are accepted without leading zeros: "1.2.2024" is stored as a date and shown back as
    // "01.02.2024".
    if (t.isEmpty()) karta.pole.remove(n);
    else if (jeDatum(n)) karta.pole.insert(n, QDate::fromString(t, QStringLiteral("d.M.yyyy")));
    else if (jeCislo(n)) karta.pole.insert(n, t.toLongLong());
    else karta.pole.insert(n, t);
}

void TFormI11::OdchodPole(const QString& n)
{
    QLineEdit* e = pole.value(n);
    if (!e || e->isReadOnly()) return;
    // Up for the whole check, because a message or a picker opened by a rule takes the focus from
    // the edit, which then reports itself finished again. Without the flag the same rule would
    // start inside itself.
    vPravidle_ = true;
    const QString t = e->text().trimmed();
    // The former value is taken before the new one is stored. The rules get it as predtim, to see
    // whether anything changed or to return to it.
    const QVariant predtim = karta.pole.value(n);
    const auto konec = qScopeGuard([this] { vPravidle_ = false; });
    if (jeDatum(n)) {
        const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
        if (!t.isEmpty() && !d.isValid()) return chyba(txt("Chybné datum !"), n.toLatin1().constData());
    } else if (jeCastka(n)) {
        const auto c = Currency::parse(t.isEmpty() ? QStringLiteral("0") : t);
        // Both signs are tested because a change of price may be negative. The limit itself is
        // refused as well: 10000000000000 fails and 9999999999999 passes. An empty text counts as
        // zero.
        if (!c || *c >= kMezCeny || -*c >= kMezCeny) return chyba(txt("Chybně zadaná částka !"), n.toLatin1().constData());
        karta.nastav(n.toLatin1().constData(), *c);
    } else if (jeCislo(n)) {
        bool ok = t.isEmpty();
        if (!ok) t.toLongLong(&ok);
        if (!ok) return chyba(txt("Chybně zadané číslo !"), n.toLatin1().constData());
        // A period beyond any asset's life would plan its months for ever.
        if (n == QLatin1String("DOBAUODP") || n == QLatin1String("DOBADODP"))
            if (const QString z = TSluzbaMajetku::ChybaDobyOdpisovani(n, t.toLongLong()); !z.isEmpty())
                return chyba(z, n.toLatin1().constData());
    }
    // Amounts were stored above as Currency. Passing them through nastavPole would replace them by
    // plain text, and for an empty field remove the zero.
    if (!jeCastka(n)) nastavPole(n, t);

    // The rule of the field left, each field's of its own.
    using Pravidlo = void (TFormI11::*)(const QString& n, const QString& t, const QVariant& predtim);
    // The rules run after the value is stored, so they find the new one in karta. A field with no
    // row here, such as EVCISLO or POZNAMKA, is stored and nothing else follows.
    const std::pair<const char*, Pravidlo> pravidla[] = {
        {"DATZAPIS", &TFormI11::odchodDatZapis},
        {"DPZAPIS", &TFormI11::odchodDruhPohybu},
        {"INVCIS", &TFormI11::odchodInvCis},
        {"DATZARAZ", &TFormI11::odchodDatZaraz},
        {"PORIZCENA", &TFormI11::odchodPrepocet},
        {"ZMENACENY", &TFormI11::odchodZmenaCeny},
        {"DRUH", &TFormI11::odchodDruh},
        {"NAZEV", &TFormI11::odchodNazev},
        {"ODPSKUP", &TFormI11::odchodOdpSkup},
        {"STRED", &TFormI11::odchodCiselnik},
        {"ANAL", &TFormI11::odchodCiselnik},
        {"VYKON", &TFormI11::odchodCiselnik},
        {"ODPMISTO", &TFormI11::odchodCiselnik},
        {"ZAKAZKA", &TFormI11::odchodZakazka},
        {"DODAVATEL", &TFormI11::odchodDodavatel},
        {"PORCISLO", &TFormI11::odchodPorCislo},
        {"DOBAUODP", &TFormI11::odchodPrepocet},
        {"DOBADODP", &TFormI11::odchodPrepocet},
    };
    for (const auto& [jmeno, pravidlo] : pravidla)
        if (n == QLatin1String(jmeno)) return (this->*pravidlo)(n, t, predtim);
}

void TFormI11::nastavPristup()
{
    const bool uprava = upravy();
    const int dp = DpPohybu;
    static const QStringList vzdyCteni = {QStringLiteral("DOBADODP"), QStringLiteral("ODPROK")};
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        const QString& n = i.key();
        // The conditions below are applied in turn. Those for DOKLAD and ZMENACENY set the result
        // outright, even against this line, and the others can just lock a field further, so their
        // order matters when one is added.
        bool cteni = !uprava || vzdyCteni.contains(n);
        if (n == QLatin1String("DOKLAD")) cteni = !(bF2 && TI001.EditDokl);
        if (bF9 && (n == QLatin1String("DATZAPIS") || n == QLatin1String("DPZAPIS") || n == QLatin1String("INVCIS"))) cteni = true;
        // A movement from 30 up concerns a card that already exists, so its basic data are locked.
        // With movement 31 PORIZCENA is closed and ZMENACENY open; with movement 1 it is the other
        // way round.
        if (bF2 && dp >= 30
            && QStringList{"DATZARAZ", "PORIZCENA", "NAZEV", "DRUH", "DODAVATEL", "EVCISLO", "ODPSKUP", "DOBAUODP"}.contains(n))
            cteni = true;
        if (n == QLatin1String("ZMENACENY")) cteni = !(bF2 && dp >= 30 && dp <= 33);
        // the classification and the group belong to a tangible asset being included or corrected
        static const QStringList danove = {QStringLiteral("ODPSKUP"), QStringLiteral("PORCISLO"), QStringLiteral("SKP"),
                                           QStringLiteral("NAZEVSKP")};
        if (danove.contains(n) && (OdpDruhu != QLatin1String("H") || (bF2 && dp >= 30))) cteni = true;
        // the other data stay as the card has them in a movement of an existing card
        static const QStringList ostatni = {QStringLiteral("STRED"), QStringLiteral("ANAL"), QStringLiteral("VYKON"),
                                            QStringLiteral("ZAKAZKA"), QStringLiteral("ODPMISTO")};
        if (ostatni.contains(n) && bF2 && dp >= 30) cteni = true;
        i.value()->setReadOnly(cteni);
        // A locked field is left out of the Tab order, and so also of the step that Enter makes
        // through focusNextChild. It can still be clicked, to select and copy its text.
        i.value()->setFocusPolicy(cteni ? Qt::ClickFocus : Qt::StrongFocus);
        i.value()->setStyleSheet(cteni || !uprava ? QString() : QString());
    }
    // The tax method is a real choice for the kind "H" alone; for the others NaplnZpusobyOdpisu
    // offers a single item. A correction and a movement from 30 up keep the method the card has.
    ComboBoxZDO->setEnabled(bF2 && dp < 30 && OdpDruhu == QLatin1String("H"));
    ComboBoxZUO->setEnabled(bF2 && dp < 30);
    LabelDoklad->setText(uprava ? txt("Doklad:") : txt("Zařazení:"));
}

// ============================================================================ the book's operations

void TFormI11::DetailSetFocus()
{
    if (!upravy()) nactiAktualni();
}

void TFormI11::StartProhlizeni()
{
    // A card is deleted with F8 "Výmaz karty z evidence" (its own question and
    // right); "Zrušit" stays disabled while browsing.
    btnZrusit->setEnabled(false);
    opravaOdpisu = false;
    btnOpravitOdpisy->setEnabled(false);
    btnPrepDodp->setEnabled(false);
    btnPrepUodp->setEnabled(false);
    mnuDOdpisy_A2->setEnabled(false);
    CRDBGrid21->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid23->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DpPohybu = 1;
    PageControl2->setCurrentIndex(0);
    nactiAktualni();
    // Has to follow nactiAktualni, since the access to the classification fields depends on
    // OdpDruhu, which the reading sets.
    nastavPristup();
    NastavNadpis();
    // Stands after the reading because it asks for the number of the card just read; with an empty
    // card the button stays disabled.
    btnZmenitUOdpisy->setEnabled(TH002.CU == 0 && karta.velke("INVCIS") > 0);
}

void TFormI11::StartPorizeni()
{
    btnZmenitUOdpisy->setEnabled(false);
    btnOpravitOdpisy->setEnabled(bF9);
    DpPohybu = 1;
    PageControl2->setCurrentIndex(0);
    if (bF2) {
        invCisF2_ = 0;
        // A new card has no kind of depreciation yet, so both lists of methods start with
        // "Neodpisuje se". OdpDruhu must be cleared before NaplnZpusobyOdpisu, or the methods of
        // the card browsed last would be offered.
        OdpDruhu.clear();
        const qint64 doklad = sluzba.NabidniCislo(TI001.KnihaDok);
        if (doklad < 1) ui::ShowMessage(txt("Není nastavena číselná řada dokladů IM"));
        karta = TSluzbaMajetku::NovaKarta(doklad);
        danovy = {};
        ucetni = {};
        NaplnZpusobyOdpisu();
        zobraz();
        nastavPristup();
        // The focus is set after nastavPristup has opened the field. A correction starts at NAZEV
        // instead, because there the date, the movement and the inventory number are locked.
        pole.value(QStringLiteral("DATZAPIS"))->setFocus();
    } else {
        // The card is read again before it is corrected, so the work starts from the stored values
        // and not from those shown some time ago.
        nactiAktualni();
        nastavPristup();
        pole.value(QStringLiteral("NAZEV"))->setFocus();
    }
}

void TFormI11::KontrolaPredZap()
{
    // The field being typed counts as left; a value its rule refuses stops the write.
    pravidloOdmitlo_ = false;
    // The focused widget counts only when it is the very edit that pole holds under its name, so
    // other edits of the window are passed over. The refusal flag is cleared beforehand, or a
    // value refused earlier and mended since would still stop this write.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && pole.value(e->objectName()) == e && !vPravidle_)
        OdchodPole(e->objectName());
    if (pravidloOdmitlo_) {
        chybaZap = true;
        return;
    }
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // A correction writes the card's periods too.
    if (bF9) {
        if (const QString z = TSluzbaMajetku::ChybaDobyOdpisovani(karta); !z.isEmpty()) {
            ui::ShowMessage(z);
            chybaZap = true;
        }
        return;
    }
    // A correction has returned above with its periods checked, so the full check by the service
    // concerns new entries and movements. An empty text means that nothing was found wrong.
    const QString zprava = sluzba.Kontrola(karta, DpPohybu);
    if (!zprava.isEmpty()) {
        ui::ShowMessage(zprava);
        chybaZap = true;
    }
}

void TFormI11::PripravZapis(TUkonKnihy& u, bool& dokoncit) { pripravZapisPohybu(u, dokoncit); }

void TFormI11::btnZapsatClick(QObject* sender)
{
    // Emptied before the write, which fills it from the job prepared in pripravZapisPohybu; a
    // message left from an earlier document would otherwise be shown with this one.
    nezauctovano_.clear();
    TFormH90::btnZapsatClick(sender);
    // A movement the posting rules do not cover is written but not posted:
    // the user is told which, once the write stands (a failed one said why).
    const QString zprava = std::exchange(nezauctovano_, QString());
    if (!zprava.isEmpty() && msgText.isEmpty()) ui::ShowMessage(zprava);
}

void TFormI11::pripravZapisPohybu(TUkonKnihy& u, bool& dokoncit)
{
    // Stays false until the job has run to its end. The job holds this variable by reference, so
    // it must run while the caller's variable still exists.
    dokoncit = false;
    const int dp = bF9 ? 99 : DpPohybu;
    u.rutina = QStringLiteral("TFormI11.ZapisData");
    u.zprava = txt("Při zápisu změn v evidenci majetku došlo k chybě !");
    u.zmena = bF2 ? txt("zápis") : bF9 ? QStringLiteral("oprava") : QStringLiteral("?");
    u.popis = QStringLiteral("Dp = ") + QString::number(dp);
    // The job and klicePoPraci share this copy, so the key reported after the work is the number
    // of the card as Zapis left it. On a failure kliceChyby uses karta, which still holds what the
    // user typed.
    auto zapsana = std::make_shared<KartaIM>(karta);
    u.klicePoPraci = [zapsana] { return QString::number(zapsana->velke("INVCIS")); };
    u.kliceChyby = [this] { return QString::number(karta.velke("INVCIS")); };
    const int cu = TH002.CU;
    // The movement's document goes to the journal with it when the register posts at once.
    const bool uctovat = TI001.VystupUcta && !TH002.JU;
    u.prace = [this, zapsana, dp, cu, uctovat, &dokoncit](TTransakceKnihy& t) {
        *zapsana = karta;
        std::vector<PohybBezPravidla> bezPravidla;
        sluzba.Zapis(t, *zapsana, danovy, ucetni, dp, invCisF2_, cu, uctovat, &bezPravidla);
        nezauctovano_ = ZpravaBezPravidla(bezPravidla);
        dokladyNacteny_ = false;
        // The window takes the written card over only after Zapis has returned. When it throws,
        // karta, klic1 and dokoncit keep their values and the typed card stays ready for another
        // attempt.
        karta = *zapsana;
        klic1 = QString::number(karta.velke("INVCIS"));
        dokoncit = true;
    };
}

void TFormI11::TestZrusit(bool& zrusit)
{
    // A card is deleted with F8 "Výmaz karty z evidence", with its own question and right.
    zrusit = false;
}

void TFormI11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString r = rname.trimmed().toUpper();
    // The print is chosen by the beginning of the report's name, without regard to case: "timdok1"
    // leads to the document print just as "TIMDOK1A" does. The list prints are asked first and
    // decide about konecTisk themselves, before it is set to true for the others.
    if (r.startsWith(QLatin1String("TIMSEZ")) || r.startsWith(QLatin1String("TIMINV")) || r.startsWith(QLatin1String("TIMPREH"))) {
        TiskSeznamu(zpus, rname.trimmed(), konecTisk);
        return;
    }
    konecTisk = true;
    if (r.startsWith(QLatin1String("TIMDOK1"))) {
        // the selected movement on the page "Doklady", else the card's entry document
        int obdobi = 0;
        QDate datum;
        qint64 doklad = PageControl2->currentWidget() == GridDoklady ? vybranyDoklad(obdobi, datum) : 0;
        qint64 invCis = karta.velke("INVCIS");
        // The document selected in the list may belong to another card than the one shown, so its
        // inventory number is read from the same row. When neither the row nor the card gives a
        // document number, nothing is printed.
        if (doklad > 0) invCis = GridDoklady->item(GridDoklady->currentRow(), 4)->data(Qt::DisplayRole).toLongLong();
        else doklad = karta.velke("DOKLAD");
        if (doklad > 0) TiskDokladu(zpus, invCis, doklad);
    } else if (r.startsWith(QLatin1String("TIMDOK2"))) {
        TiskZmen(zpus, konecTisk);
    } else if (r.startsWith(QLatin1String("TIMKAR"))) {
        TiskKarty(zpus, konecTisk);
    }
    // "TIMSTAV" prints nothing
}
