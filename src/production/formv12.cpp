#include "production/formv12.h"
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "documents/obchod/sluzbyskladu.h"
#include "platform/memtable/memtablemodel.h"
#include "production/kusovnik.h"
#include "shared/dialogs/formhdi.h"
#include <QKeySequence>
#include <QAbstractItemDelegate>
#include <QTimer>
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/printing/tisk.h"
#include "production/formvd4.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace {

QString txtK(const char* t) { return QString::fromUtf8(t); }

// The columns of the line grid.
enum SloupecKus { kTyp, kCislo, kNazev, kPopis, kMJ, kMnoz, kKoef, kZtraty, kPoradi, kSkup, kSklad, PocetSloupcuKus };

QString bunkaK(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

void nastavBunkuK(QTableWidget* g, int r, int c, const QString& t, bool upravitelna = true)
{
    if (!g->item(r, c)) g->setItem(r, c, new QTableWidgetItem);
    QTableWidgetItem* i = g->item(r, c);
    i->setText(t);
    i->setFlags(upravitelna ? (i->flags() | Qt::ItemIsEditable) : (i->flags() & ~Qt::ItemIsEditable));
}

// Rows shown in the information window, laid out as the book `kniha` lays out `tabulka` in variant "A".
void ukazRadkyK(QWidget* rodic, MemTable& t, const QString& jmeno, const QString& titulek, const QString& kniha,
                const QString& tabulka)
{
    t.First();
    TFormHD4 info(rodic);
    info.setObjectName(jmeno);
    info.setWindowTitle(titulek);
    info.btnOK->hide();
    info.NastavPolozky(&t);
    RozvrhniMrizku(info.DBGrid1, qobject_cast<MemTableModel*>(info.DBGrid1->model()), t, kniha, tabulka, QStringLiteral("A"));
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    info.NastavPolozky(nullptr);
}

// An amount as the grid and the print show it: "1 100,00".
QString textKcK(Currency c) { return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(c.toDouble(), 'f', 2); }

} // namespace

void OtevriKusovnik(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV12>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV12::TFormV12(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV12"));
    Tabulka = "V010";
    postavDetail();
    postavKalkulaci();
    // "Nová (F2)" makes a new item in the item dialog; the bill is entered with "Opravit (F9)"
    if (btnNova) btnNova->setToolTip(txtK("Nová položka v dialogu skladové položky; kusovník zadáte přes „Opravit (F9)“"));
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    auto tlacitko = [&](const char* jmeno, const char* text, const char* pozdeji) {
        return ui::TlacitkoPozdeji(Panel2 ? static_cast<QWidget*>(Panel2) : TabList1, l, QLatin1String(jmeno),
                                   txtK(text), txtK(pozdeji));
    };
    btnVyrPodklad = tlacitko("btnVyrPodklad", "Výrob.podklad", "Stránka „Výrobní podklad“ přijde s rozpisem materiálu na výrobu.");
    btnV801 = tlacitko("btnV801", "Načíst V801", "Načtení kusovníků z přípravy výroby přijde s importem kusovníků.");
    btnV802 = tlacitko("btnV802", "Načíst V802", "Načtení kusovníků z přípravy výroby přijde s importem kusovníků.");
    auto prikaz = [&](const char* jmeno, const char* text, auto klik) {
        QPushButton* b = ui::Tlacitko(Panel2 ? static_cast<QWidget*>(Panel2) : TabList1, l, QLatin1String(jmeno), txtK(text));
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    btnSF9 = prikaz("btnSF9", "Položka (SF9)", [this] { btnSF9Click(); });
    btnSF8 = prikaz("btnSF8", "Karta      (SF8)", [this] { btnSF8Click(); });
    btnKusovnikPol = prikaz("btnKusovnikPol", "Kusovník pol.", [this] { btnKusovnikPolClick(); });
    btnStavPolozky = prikaz("btnStavPolozky", "Stav položky", [this] { btnStavPolozkyClick(); });
    btnSF9->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    btnSF8->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    mnuCSVPolozky = MenuF8->addAction(txtK("Načíst položky z CSV"));
    mnuCSVKusovnik = MenuF8->addAction(txtK("Načíst kusovník z CSV"));
    for (QAction* a : {mnuCSVPolozky, mnuCSVKusovnik}) {
        a->setEnabled(false);
        a->setToolTip(txtK("Načtení z CSV přijde s importem kusovníků."));
    }
    mnuPodlePodrizene = MenuF8->addAction(txtK("Vybrat podle podřízené položky"));
    connect(mnuPodlePodrizene, &QAction::triggered, this, [this] { VyberPodlePodrizene(); });
}

TFormV12::~TFormV12() = default;

void TFormV12::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    auto popisek = [&](const char* jmeno, int r, int c, const char* titulek) {
        auto* lb = new QLabel(TabList2);
        lb->setObjectName(QLatin1String(jmeno));
        if (titulek) g->addWidget(new QLabel(txtK(titulek), TabList2), r, c * 2);
        g->addWidget(lb, r, c * 2 + 1);
        return lb;
    };
    LabelCislo = popisek("LabelCislo", 0, 0, "Položka:");
    LabelNazev = popisek("LabelNazev", 0, 1, nullptr);
    LabelPopis = popisek("LabelPopis", 0, 2, nullptr);
    LabelMJ = popisek("LabelMJ", 0, 3, nullptr);
    LabelPoznamka = popisek("LabelPoznamka", 1, 0, "Poznámka");
    LabelCena = popisek("LabelCena", 1, 1, "Prodejní cena:");
    LabelZakazka = popisek("LabelZakazka", 1, 2, "Zakázka:");
    LabelTermin = popisek("LabelTermin", 1, 3, "Termín výroby:");
    btnOpravPol = new QPushButton(txtK("Opravit položku"), TabList2);
    btnOpravPol->setObjectName(QStringLiteral("btnOpravPol"));
    connect(btnOpravPol, &QPushButton::clicked, this, [this] { btnOpravPolClick(); });
    g->addWidget(btnOpravPol, 0, 8);

    GridRadky = new QTableWidget(0, PocetSloupcuKus, TabList2);
    GridRadky->setObjectName(QStringLiteral("GridRadky"));
    GridRadky->setHorizontalHeaderLabels({txtK("Typ"), txtK("Číslo položky"), txtK("Název"), txtK("Popis"), txtK("MJ"),
                                          txtK("Množství"), txtK("Koeficient"), txtK("Ztráty %"), txtK("Pořadí"),
                                          txtK("Skupina"), txtK("Sklad")});
    GridRadky->horizontalHeader()->setStretchLastSection(true);
    GridRadky->installEventFilter(this);
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (zobrazuji_ || !upravy()) return;
        zmenaBunky(i->row(), i->column());
    });
    // Enter in a cell's editor: the value taken, the cursor on to the next visible column
    connect(GridRadky->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                if (h == QAbstractItemDelegate::SubmitModelCache) QTimer::singleShot(0, this, [this] { naDalsiSloupec(); });
            });
    // leaving a line posts it: its changes become texts, a second edit is compared afresh
    connect(GridRadky, &QTableWidget::currentCellChanged, this, [this](int r, int, int predchozi, int) {
        if (!zobrazuji_ && upravy() && r != predchozi) ulozUpravu();
    });
    obal->addWidget(GridRadky, 1);

    auto* k = new QHBoxLayout;
    obal->addLayout(k);
    k->addWidget(new QLabel(txtK("Skupina položek:"), TabList2));
    EditSkupina = new QLineEdit(QStringLiteral("*"), TabList2);
    EditSkupina->setObjectName(QStringLiteral("EditSkupina"));
    EditSkupina->setMaxLength(1);
    EditSkupina->setMaximumWidth(30);
    connect(EditSkupina, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QSignalBlocker b(EditSkupina);
        EditSkupina->setText(t.toUpper());
    });
    k->addWidget(EditSkupina);
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtK(text), TabList2);
        b->setObjectName(QLatin1String(jmeno));
        b->setFocusPolicy(Qt::NoFocus);
        k->addWidget(b);
        return b;
    };
    btnKopirovat = tlacitko("btnKopirovat", "Kopírovat");
    btnVlozit = tlacitko("btnVlozit", "Vložit");
    btnSmazat = tlacitko("btnSmazat", "Smazat");
    k->addWidget(new QLabel(txtK("Kopie kusovníku položky:"), TabList2));
    LabelKopie = new QLabel(TabList2);
    LabelKopie->setObjectName(QStringLiteral("LabelKopie"));
    k->addWidget(LabelKopie);
    k->addWidget(new QLabel(txtK("Zkopírováno položek:"), TabList2));
    LabelPocetKopii = new QLabel(TabList2);
    LabelPocetKopii->setObjectName(QStringLiteral("LabelPocetKopii"));
    k->addWidget(LabelPocetKopii);
    btnZasobnik = tlacitko("btnZasobnik", "?");
    btnZameny = tlacitko("btnZameny", "Záměny položek");
    k->addStretch();
    connect(btnKopirovat, &QPushButton::clicked, this, [this] { btnKopirovatClick(); });
    connect(btnVlozit, &QPushButton::clicked, this, [this] { btnVlozitClick(); });
    connect(btnSmazat, &QPushButton::clicked, this, [this] { btnSmazatClick(); });
    connect(btnZasobnik, &QPushButton::clicked, this, [this] { btnZasobnikClick(); });
    connect(btnZameny, &QPushButton::clicked, this, [this] { btnZamenyPolClick(); });
}

void TFormV12::postavKalkulaci()
{
    TabKalkulace = new QWidget(PageControl1);
    TabKalkulace->setObjectName(QStringLiteral("TabKalkulace"));
    PageControl1->addTab(TabKalkulace, txtK("Kalkulace položky"));
    auto* obal = new QVBoxLayout(TabKalkulace);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    auto edit = [&](const char* jmeno, const char* titulek, int sl) {
        auto* e = new QLineEdit(TabKalkulace);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(new QLabel(txtK(titulek), TabKalkulace), 0, sl * 2);
        g->addWidget(e, 0, sl * 2 + 1);
        return e;
    };
    EditKalkCislo = edit("EditKalkCislo", "Položka", 0);
    EditKalkCislo->setReadOnly(true);
    EditKalkMnoz = edit("EditKalkMnoz", "Množství", 1);
    EditKalkCisKV = edit("EditKalkCisKV", "Kalkulační vzorec", 2);
    EditKalkCisKV->setReadOnly(true);
    LabelKalkNazev = new QLabel(TabKalkulace);
    LabelKalkNazev->setObjectName(QStringLiteral("LabelKalkNazev"));
    g->addWidget(LabelKalkNazev, 1, 0, 1, 4);
    LabelKalkPopisKV = new QLabel(TabKalkulace);
    LabelKalkPopisKV->setObjectName(QStringLiteral("LabelKalkPopisKV"));
    g->addWidget(LabelKalkPopisKV, 1, 4, 1, 2);
    auto* b = new QHBoxLayout;
    obal->addLayout(b);
    btnNactiAktPol = new QPushButton(txtK("Načti aktuální položku"), TabKalkulace);
    btnNactiAktPol->setObjectName(QStringLiteral("btnNactiAktPol"));
    btnKalkulacePol = new QPushButton(txtK("Kalkulace položky"), TabKalkulace);
    btnKalkulacePol->setObjectName(QStringLiteral("btnKalkulacePol"));
    b->addWidget(btnNactiAktPol);
    b->addWidget(btnKalkulacePol);
    b->addStretch();
    GridKalkulace = new QTableWidget(0, 3, TabKalkulace);
    GridKalkulace->setObjectName(QStringLiteral("GridKalkulace"));
    GridKalkulace->setHorizontalHeaderLabels({txtK("Kalk. položka"), txtK("Název kalkulační položky"), txtK("Hodnota")});
    GridKalkulace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridKalkulace->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridKalkulace->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(GridKalkulace, 1);
    connect(btnNactiAktPol, &QPushButton::clicked, this, [this] { btnNactiAktPolClick(); });
    connect(btnKalkulacePol, &QPushButton::clicked, this, [this] { btnKalkulacePolClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabKalkulace && EditKalkCislo->text().isEmpty()) btnNactiAktPolClick();
        // the detail page shows the lines of the list's current item
        if (PageControl1->currentIndex() == 1 && !upravy() && aktualniPolozka() != cislo_) nactiRadky();
        // new, edit and delete belong to the list and the detail page
        if (!upravy()) {
            const bool naKnize = PageControl1->currentWidget() != TabKalkulace;
            if (btnNova) btnNova->setEnabled(naKnize);
            if (btnOpravit) btnOpravit->setEnabled(naKnize);
            if (btnZrusit) btnZrusit->setEnabled(naKnize);
        }
    });
}

QString TFormV12::aktualniPolozka() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return {};
    return pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
}

void TFormV12::zobrazHlavicku()
{
    const bool je = pFIBDataSet1 && !pFIBDataSet1->IsEmpty();
    auto pole = [&](const char* n) { return je ? pFIBDataSet1->FieldText(QLatin1String(n)).trimmed() : QString(); };
    LabelCislo->setText(pole("CISLO"));
    LabelNazev->setText(pole("NAZEV"));
    LabelPopis->setText(pole("POPIS"));
    LabelMJ->setText(pole("MJ"));
    LabelPoznamka->setText(pole("POZNAMKA2").left(200));
    LabelCena->setText(pole("PCENA"));
    LabelZakazka->setText(pole("INFO1"));
    LabelTermin->setText(pole("INFO3"));
}

void TFormV12::nactiRadky()
{
    cislo_ = aktualniPolozka();
    zobrazHlavicku();
    radky_.clear();
    upravovany_ = 0;
    predUpravou_.reset();
    neulozene_.clear();
    texty_.clear();
    oznacene_.clear();
    idCitac_ = kusovniky::PrvniNoveId;
    if (!cislo_.isEmpty()) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            radky_ = kusovniky::NactiRadky(tr, cislo_);
        } catch (const std::exception& e) {
            ui::ShowMessage(QString::fromUtf8(e.what()));
        }
    }
    // lines keep their stored number; new ones follow the highest, lines stored without one get one
    for (const RadekKus& r : radky_) idCitac_ = std::max(idCitac_, r.id);
    for (RadekKus& r : radky_)
        if (r.id <= 0) r.id = ++idCitac_;
    zobrazRadky();
}

void TFormV12::zobrazRadek(int r)
{
    const RadekKus& x = radky_[size_t(r)];
    const bool u = upravy();
    nastavBunkuK(GridRadky, r, kTyp, x.typPN, u);
    nastavBunkuK(GridRadky, r, kCislo, x.polNiz, u);
    nastavBunkuK(GridRadky, r, kNazev, x.nazev, u);
    nastavBunkuK(GridRadky, r, kPopis, x.popis, u);
    nastavBunkuK(GridRadky, r, kMJ, x.mj, u);
    nastavBunkuK(GridRadky, r, kMnoz, x.mnoz.toString(4, QLatin1Char(',')), u);
    nastavBunkuK(GridRadky, r, kKoef, x.koef.toString(4, QLatin1Char(',')), u);
    nastavBunkuK(GridRadky, r, kZtraty, kusovniky::TextMnozstvi(x.ztraty), u);
    nastavBunkuK(GridRadky, r, kPoradi, QString::number(x.poradi), u);
    nastavBunkuK(GridRadky, r, kSkup, x.skup, u);
    nastavBunkuK(GridRadky, r, kSklad, x.sklad ? QString::number(*x.sklad) : QString(), u);
    // marked lines are drawn in red
    const bool oznacen = oznacene_.contains(x.id);
    for (int c = 0; c < PocetSloupcuKus; ++c)
        if (QTableWidgetItem* i = GridRadky->item(r, c)) i->setForeground(oznacen ? QBrush(Qt::red) : QBrush());
}

void TFormV12::zobrazRadky()
{
    zobrazuji_ = true;
    GridRadky->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r) zobrazRadek(r);
    GridRadky->setColumnHidden(kSklad, TV001.SkladKusov <= 0);
    zobrazuji_ = false;
}

void TFormV12::pridejPrazdny()
{
    RadekKus r;
    r.id = ++idCitac_;
    r.datZar = QDateTime(programtime::today(), QTime(0, 0));
    neulozene_.insert(r.id);
    radky_.push_back(r);
    zobrazuji_ = true;
    GridRadky->setRowCount(int(radky_.size()));
    zobrazRadek(int(radky_.size()) - 1);
    zobrazuji_ = false;
}

void TFormV12::vyberSoucast(int r, int c)
{
    RadekKus& x = radky_[size_t(r)];
    QString text = bunkaK(GridRadky, r, c).toUpper();
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = c == kNazev ? QStringLiteral("NAZEV") : c == kPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    // a text longer than the column matches nothing: it stays as typed
    if (text.isEmpty() || text.size() > (podle == u"POPIS" ? 40 : 15)) return;
    const QString typ = x.typPN.isEmpty() ? QStringLiteral("1") : x.typPN;
    const kusovniky::VyberSoucasti v = kusovniky::DotazSoucasti(typ, podle, uvnitr);
    const TVybranaHodnota h = VyberHodnotu(text, v.sloupec, v.seznam, v.dotaz, false, {{QStringLiteral("S"), text}});
    if (!h.prijato || h.radek.isEmpty()) {
        // a number typed that no list has stays as the line's component
        if (c == kCislo) x.polNiz = text;
        return;
    }
    RadekKus novy = x;
    kusovniky::NaplnZVyberu(novy, typ, h.radek);
    if (const QString chyba = kusovniky::KontrolaRadku(cislo_, novy); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        zobrazuji_ = true;
        zobrazRadek(r);
        zobrazuji_ = false;
        return;
    }
    for (size_t i = 0; i < radky_.size(); ++i)
        if (int(i) != r && radky_[i].polNiz.compare(novy.polNiz, Qt::CaseInsensitive) == 0) {
            // a second line of one component only warns
            ui::ShowMessage(txtK("Položka %1 už je v kusovníku !").arg(novy.polNiz));
            break;
        }
    x = novy;
    zobrazuji_ = true;
    zobrazRadek(r);
    zobrazuji_ = false;
    GridRadky->setCurrentCell(r, kMJ);
}

void TFormV12::zmenaBunky(int r, int c)
{
    if (r < 0 || r >= int(radky_.size())) return;
    RadekKus& x = radky_[size_t(r)];
    zacniUpravu(x);
    const QString t = bunkaK(GridRadky, r, c);
    auto vrat = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        zobrazuji_ = true;
        zobrazRadek(r);
        zobrazuji_ = false;
    };
    switch (c) {
    case kTyp:
        if (t != u"1" && t != u"2" && t != u"3") return vrat(txtK("Typ řádku musí být 1 (položka), 2 (operace) nebo 3 (mzdová položka) !"));
        x.typPN = t;
        break;
    case kCislo:
    case kNazev:
    case kPopis:
        if (!t.isEmpty()) vyberSoucast(r, c);
        else if (c == kCislo) x.polNiz.clear();
        break;
    case kMJ:
        if (t.size() > 3) return vrat(txtK("Měrná jednotka „%1“ je delší než 3 znaky !").arg(t.left(10)));
        x.mj = t;
        break;
    case kMnoz:
    case kKoef:
    case kZtraty: {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m) return vrat(txtK("„%1“ není množství !").arg(t.left(20)));
        (c == kMnoz ? x.mnoz : c == kKoef ? x.koef : x.ztraty) = *m;
        break;
    }
    case kPoradi: {
        bool ok = false;
        const int p = t.isEmpty() ? 0 : t.toInt(&ok);
        if (!t.isEmpty() && (!ok || p < 0 || p > 9999)) return vrat(txtK("Pořadí „%1“ není číslo 0 až 9999 !").arg(t.left(20)));
        x.poradi = p;
        break;
    }
    case kSkup: {
        const QString s = t.toUpper();
        if (s.size() > 1 || (!s.isEmpty() && !kusovniky::Skupiny.contains(s)))
            return vrat(txtK("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
        x.skup = s;
        break;
    }
    case kSklad: {
        bool ok = false;
        const int s = t.toInt(&ok);
        if (!t.isEmpty() && (!ok || s < 0 || s > 32767)) return vrat(txtK("Sklad „%1“ není číslo skladu !").arg(t.left(20)));
        x.sklad = t.isEmpty() ? std::nullopt : std::optional<int>(s);
        break;
    }
    default: break;
    }
    // the last line filled: a new one below it
    if (r == int(radky_.size()) - 1 && !radky_.back().polNiz.isEmpty()) pridejPrazdny();
}

void TFormV12::zacniUpravu(const RadekKus& pred)
{
    if (upravovany_ == pred.id) return;
    ulozUpravu();
    upravovany_ = pred.id;
    if (neulozene_.contains(pred.id)) predUpravou_.reset();
    else predUpravou_ = pred;
}

namespace {

// The texts a line's post gives: its changes against the state before the
// edit, or for a new line its "nová položka" (none without a component).
QStringList textyUlozeni(const std::optional<RadekKus>& pred, const RadekKus& po)
{
    if (pred) return kusovniky::TextyZmeny(*pred, po);
    if (po.polNiz.isEmpty()) return {};
    return {kusovniky::TextNove(po)};
}

} // namespace

void TFormV12::ulozUpravu()
{
    if (upravovany_ == 0) return;
    const int64_t id = upravovany_;
    upravovany_ = 0;
    for (const RadekKus& r : radky_) {
        if (r.id != id) continue;
        texty_ << textyUlozeni(predUpravou_, r);
        // a new line without a component is cancelled: it stays unposted
        if (!r.polNiz.isEmpty()) neulozene_.remove(id);
        break;
    }
    predUpravou_.reset();
}

QStringList TFormV12::TextyZapisu() const
{
    QStringList t = texty_;
    if (upravovany_ != 0)
        for (const RadekKus& r : radky_)
            if (r.id == upravovany_) t << textyUlozeni(predUpravou_, r);
    return t;
}

void TFormV12::OznacRadek()
{
    const int r = GridRadky->currentRow();
    if (upravy() || r < 0 || r >= int(radky_.size())) return;
    const int64_t id = radky_[size_t(r)].id;
    if (oznacene_.contains(id)) oznacene_.remove(id);
    else oznacene_.insert(id);
    zobrazuji_ = true;
    zobrazRadek(r);
    zobrazuji_ = false;
    if (r + 1 < GridRadky->rowCount()) GridRadky->setCurrentCell(r + 1, GridRadky->currentColumn());
    btnSmazat->setEnabled(!oznacene_.isEmpty());
}

void TFormV12::naDalsiSloupec()
{
    if (!upravy()) return;
    const int r = GridRadky->currentRow();
    if (r < 0 || r >= int(radky_.size())) return;
    for (int c = GridRadky->currentColumn() + 1; c < PocetSloupcuKus; ++c)
        if (!GridRadky->isColumnHidden(c)) return GridRadky->setCurrentCell(r, c);
    // past the last column the line is posted and the next one (a new one at the end) begins
    if (r == int(radky_.size()) - 1) {
        if (radky_[size_t(r)].polNiz.isEmpty()) return;
        pridejPrazdny();
    }
    // a new line is searched where the workstation searches its items: by name, description or number
    const bool nova = neulozene_.contains(radky_[size_t(r + 1)].id) && radky_[size_t(r + 1)].polNiz.isEmpty();
    GridRadky->setCurrentCell(r + 1, nova ? sloupecNoveho() : int(kCislo));
}

int TFormV12::sloupecNoveho() const
{
    switch (TS002.HledejPolF3) {
    case 1: return kNazev;
    case 2: return kPopis;
    default: return kCislo;
    }
}

void TFormV12::NastavCisloSest(int& c)
{
    TFormH90::NastavCisloSest(c);
    // the costing page offers its own print; the list's order is the book's, so it is found by name
    if (PageControl1->currentWidget() != TabKalkulace) return;
    for (int i = 0; i < f6pocet; ++i)
        if (f6param[size_t(i)].NAZEV.str().trimmed().compare(QLatin1String("TKUSOV41"), Qt::CaseInsensitive) == 0) {
            c = i;
            return;
        }
}

bool TFormV12::eventFilter(QObject* o, QEvent* e)
{
    // Enter on a cell not being edited moves on as Enter in its editor does (an editor's
    // Enter, passed on to the grid, moves once, when the editor closes)
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy() && QApplication::focusWidget() == GridRadky) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            naDalsiSloupec();
            return true;
        }
    }
    if (o == GridRadky && e->type() == QEvent::KeyPress && !upravy()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Minus) {
            OznacRadek();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormV12::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nactiRadky();
        GridRadky->setFocus();
    }
}

void TFormV12::StartProhlizeni()
{
    btnKopirovat->setEnabled(true);
    btnZameny->setEnabled(true);
    btnVlozit->setEnabled(false);
    GridRadky->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRadky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nactiRadky();
    btnSmazat->setEnabled(!oznacene_.isEmpty());
}

void TFormV12::StartPorizeni()
{
    const QSet<int64_t> oznacene = oznacene_;
    nactiRadky();
    oznacene_ = oznacene;
    btnKopirovat->setEnabled(true);
    btnVlozit->setEnabled(true);
    btnSmazat->setEnabled(true);
    btnZameny->setEnabled(false);
    GridRadky->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridRadky->setEditTriggers(QAbstractItemView::AllEditTriggers);
    zobrazRadky();
    if (radky_.empty() || !radky_.back().polNiz.isEmpty()) pridejPrazdny();
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    GridRadky->setFocus();
    GridRadky->setCurrentCell(radky_.empty() ? 0 : int(radky_.size()) - 1, kCislo);
}

void TFormV12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    ui::UkonciEditorBunky(GridRadky);
    for (const RadekKus& r : radky_)
        if (const QString chyba = kusovniky::KontrolaRadku(cislo_, r); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            chybaZap = true;
            return;
        }
}

void TFormV12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<kusovniky::ZapisKusovniku>();
    z->polVys = cislo_;
    ulozUpravu();
    for (const RadekKus& r : radky_)
        if (!r.polNiz.isEmpty()) z->radky.push_back(r);
    z->texty = TextyZapisu();
    z->cu = TH002.CU;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = kusovniky::UkonZapisu(z);
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    u.prace = [this, prace, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = cislo_;
        dokoncit = true;
    };
}

void TFormV12::btnKopirovatClick()
{
    const QString polozka = upravy() ? cislo_ : aktualniPolozka();
    if (polozka.isEmpty()) return;
    if (!upravy() && polozka != cislo_) nactiRadky();
    QString skup = EditSkupina->text().trimmed().toUpper();
    if (skup.isEmpty()) skup = QStringLiteral("*");
    std::vector<RadekKus> k;
    for (const RadekKus& r : kusovniky::Kopie(radky_, oznacene_, skup))
        if (!r.polNiz.isEmpty()) k.push_back(r);
    zasobnik_ = k;
    kCislo_ = polozka;
    kSkup_ = skup;
    LabelKopie->setText(polozka + QLatin1Char(' ') + LabelNazev->text() + QLatin1Char(' ') + LabelPopis->text());
    LabelPocetKopii->setText(QString::number(zasobnik_.size()));
}

void TFormV12::btnVlozitClick()
{
    if (!upravy()) return;
    ui::UkonciEditorBunky(GridRadky);
    ulozUpravu();
    // the empty line at the end is not part of the bill
    while (!radky_.empty() && radky_.back().polNiz.isEmpty()) radky_.pop_back();
    bool prepsat = true;
    if (!radky_.empty()) {
        const QString otazka = kSkup_ != u"*" ? txtK("Přepsat skupinu položek \"%1\" kusovníku ?").arg(kSkup_)
                                               : txtK("Přepsat všechny položky kusovníku ?");
        if (!ui::Question(otazka)) {
            if (!ui::Question(txtK("Přidat položky do kusovníku ?"))) {
                zobrazRadky();
                pridejPrazdny();
                return;
            }
            prepsat = false;
        }
    }
    std::vector<RadekKus> zasobnik;
    for (const RadekKus& r : zasobnik_)
        if (r.polNiz.compare(cislo_, Qt::CaseInsensitive) != 0) zasobnik.push_back(r);
    if (zasobnik.size() < zasobnik_.size())
        ui::ShowMessage(txtK("Položka %1 nemůže být součástí vlastního kusovníku !").arg(cislo_));
    const std::vector<RadekKus> pred = radky_;
    QStringList texty;
    kusovniky::Vloz(radky_, zasobnik, kSkup_, prepsat, idCitac_, texty);
    // the lines overwritten are deleted, the pasted ones posted as new lines
    QSet<int64_t> zustaly, byly;
    for (const RadekKus& r : radky_) zustaly.insert(r.id);
    for (const RadekKus& r : pred) {
        byly.insert(r.id);
        if (zustaly.contains(r.id)) continue;
        if (!neulozene_.contains(r.id) && !r.polNiz.isEmpty()) texty_ << kusovniky::TextZruseni(r);
        neulozene_.remove(r.id);
    }
    for (const RadekKus& r : radky_)
        if (!byly.contains(r.id)) texty_ << kusovniky::TextNove(r);
    zobrazRadky();
    pridejPrazdny();
}

void TFormV12::btnSmazatClick()
{
    const QString polozka = upravy() ? cislo_ : aktualniPolozka();
    if (polozka.isEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("FX")))
        return ui::ShowMessage(txtK("Nemáte oprávnění mazat položky v kusovníku !"));
    const bool oznacene = !oznacene_.isEmpty();
    if (!ui::Question(txtK("Položka: %1 - %2 %3\rOpravdu smazat %4 položky kusovníku ?")
                          .arg(polozka, LabelNazev->text(), LabelPopis->text(),
                               oznacene ? txtK("označené") : txtK("všechny"))))
        return;
    if (!oznacene) {
        // the bill emptied: no change texts
        if (!upravy()) btnOpravitClick();
        if (!upravy()) return;
        ui::UkonciEditorBunky(GridRadky);
        ulozUpravu();
        radky_.clear();
        neulozene_.clear();
        zobrazRadky();
        pridejPrazdny();
        return;
    }
    if (!upravy()) {
        btnOpravitClick();
        if (!upravy()) return;
    }
    ui::UkonciEditorBunky(GridRadky);
    ulozUpravu();
    std::vector<RadekKus> zustane;
    for (const RadekKus& r : radky_) {
        if (!oznacene_.contains(r.id)) {
            zustane.push_back(r);
            continue;
        }
        if (!r.polNiz.isEmpty() && !neulozene_.contains(r.id)) texty_ << kusovniky::TextZruseni(r);
        neulozene_.remove(r.id);
    }
    radky_ = zustane;
    oznacene_.clear();
    zobrazRadky();
    if (radky_.empty() || !radky_.back().polNiz.isEmpty()) pridejPrazdny();
}

void TFormV12::btnZasobnikClick()
{
    if (zasobnik_.empty()) return ui::ShowMessage(txtK("Zásobník je prázdný"));
    static const MemFieldSpec pole[] = {{"TYP_PN", MemFieldType::String, 1}, {"POLNIZ", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::Currency, 0},
                                        {"PORADI", MemFieldType::Integer, 0}, {"SKUP", MemFieldType::String, 1}};
    MemTable t(QStringLiteral("P023"));
    t.addFields(pole);
    t.Open();
    for (const RadekKus& r : zasobnik_) {
        t.Append();
        t.NastavPole(QStringLiteral("TYP_PN"), r.typPN);
        t.NastavPole(QStringLiteral("POLNIZ"), r.polNiz);
        t.NastavPole(QStringLiteral("NAZEV"), r.nazev.left(15));
        t.NastavPole(QStringLiteral("POPIS"), r.popis.left(40));
        t.NastavPole(QStringLiteral("MJ"), r.mj.left(3));
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(r.mnoz));
        t.NastavPole(QStringLiteral("PORADI"), r.poradi);
        t.NastavPole(QStringLiteral("SKUP"), r.skup);
        t.Post();
    }
    ukazRadkyK(this, t, QStringLiteral("InfoZasobnik"), txtK("Seznam položek v zásobníku (kopie)"), QStringLiteral("V010"),
               QStringLiteral("V023"));
}

std::optional<TFormV12::RadekVarianty> TFormV12::radekVarianty() const
{
    if (!TabControlH1 || !pFIBDataSet2 || !DBGrid2 || !DBGrid2->isVisible()) return std::nullopt;
    const int t = TabControlH1->currentIndex();
    if (t < 1 || t > 20 || TableQ2[t].TableName.trimmed().compare(QLatin1String("V023"), Qt::CaseInsensitive) != 0
        || pFIBDataSet2->IsEmpty() || pFIBDataSet2->current() < 0)
        return std::nullopt;
    auto pole = [&](const char* n) {
        return pFIBDataSet2->fieldIndex(QLatin1String(n)) >= 0 ? pFIBDataSet2->FieldText(QLatin1String(n)).trimmed() : QString();
    };
    RadekVarianty v;
    v.cislo = pole("POLNIZ");
    if (v.cislo.isEmpty()) return std::nullopt;
    const int sklad = pole("SKLAD").toInt();
    v.sklad = sklad > 0 ? sklad : 1;
    v.nazev = pole("NAZEV");
    v.popis = pole("POPIS");
    v.mj = pole("MJ");
    return v;
}

TFormV12::PolozkaTlacitka TFormV12::polozkaTlacitka(bool jenDetail) const
{
    // on the detail page (and the pages after it) the current line's component, issued from the material store
    const int stranka = PageControl1->currentIndex();
    if (jenDetail ? stranka == 1 : stranka >= 1) {
        const int r = GridRadky->currentRow();
        if (r < 0 || r >= int(radky_.size()) || radky_[size_t(r)].polNiz.isEmpty()) return {};
        const RadekKus& x = radky_[size_t(r)];
        return {x.polNiz, TV001.SklMat > 0 ? TV001.SklMat : 1, x.mnoz, x.nazev, x.popis, x.mj};
    }
    // on the list with the item's lines shown under it, the line's component and its store
    if (stranka == 0)
        if (const std::optional<RadekVarianty> v = radekVarianty())
            return {v->cislo, v->sklad, Currency::fromInt(1), v->nazev, v->popis, v->mj};
    // elsewhere the list's item, kept in the products' store
    const QString c = aktualniPolozka();
    if (c.isEmpty()) return {};
    auto pole = [&](const char* n) { return pFIBDataSet1->FieldText(QLatin1String(n)).trimmed(); };
    return {c, TV001.SklVyr > 0 ? TV001.SklVyr : 1, Currency::fromInt(1), pole("NAZEV"), pole("POPIS"), pole("MJ")};
}

void TFormV12::btnSF8Click()
{
    const PolozkaTlacitka p = polozkaTlacitka();
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().ukazSkladovouKartu) return;
    obchod::SluzbySkladu().ukazSkladovouKartu(p.sklad, p.cislo, QString(), 0);
}

void TFormV12::btnSF9Click()
{
    const PolozkaTlacitka p = polozkaTlacitka();
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().zapisPolozku) return;
    obchod::SluzbySkladu().zapisPolozku(3, p.cislo, p.sklad, 0, nullptr);
}

void TFormV12::btnStavPolozkyClick()
{
    const PolozkaTlacitka p = polozkaTlacitka(true);
    if (p.cislo.isEmpty() || !obchod::SluzbySkladu().stavPolozky) return;
    obchod::SluzbySkladu().stavPolozky(p.cislo);
}

void TFormV12::btnNovaClick(QObject*)
{
    if (upravy()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("F2")))
        return ui::ShowMessage(txtK("Nemáte oprávnění pro zápis !"));
    if (!obchod::SluzbySkladu().zapisPolozku) return;
    const obchod::ZapsanaPolozka z =
        obchod::SluzbySkladu().zapisPolozku(1, aktualniPolozka(), TV001.SklVyr > 0 ? TV001.SklVyr : 1, 0, nullptr);
    if (z.vysledek != 1 || z.cislo.trimmed().isEmpty()) return;
    const QString nova = z.cislo.trimmed();
    klic1 = nova;
    klic2.clear();
    klic3.clear();
    if (UkazZapsany()) return;
    // the list read again holds the new item: it is made current there
    btnObnovitClick();
    pFIBDataSet1->Locate(QStringLiteral("CISLO"), {nova});
}

void TFormV12::btnOpravPolClick()
{
    if (upravy()) return;
    const QString c = aktualniPolozka();
    if (c.isEmpty() || !obchod::SluzbySkladu().zapisPolozku) return;
    const obchod::ZapsanaPolozka z = obchod::SluzbySkladu().zapisPolozku(2, c, TV001.SklVyr > 0 ? TV001.SklVyr : 1, 0, nullptr);
    if (z.vysledek != 1) return;
    klic1 = z.cislo.isEmpty() ? c : z.cislo;
    btnObnovitClick();
    if (PageControl1->currentIndex() == 1) nactiRadky();
}

void TFormV12::btnKusovnikPolClick()
{
    const PolozkaTlacitka p = polozkaTlacitka();
    if (p.cislo.isEmpty()) return;
    TRozpisKusovniku rozpis;
    VysledekRozpisu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        v = rozpis.NaplnKusovnik(data, p.cislo, p.mnoz, 10, 1);
    }
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    static const MemFieldSpec pole[] = {{"SKUP", MemFieldType::String, 1}, {"CISLO", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::Currency, 0}};
    MemTable t(QStringLiteral("V072"));
    t.addFields(pole);
    t.Open();
    for (const RadekRozpisu& x : rozpis.V072) {
        t.Append();
        t.NastavPole(QStringLiteral("SKUP"), x.Skup.left(1));
        t.NastavPole(QStringLiteral("CISLO"), x.Cislo.left(15));
        t.NastavPole(QStringLiteral("NAZEV"), x.Nazev.left(15));
        t.NastavPole(QStringLiteral("POPIS"), x.Popis.left(40));
        t.NastavPole(QStringLiteral("MJ"), x.MJ.left(3));
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(x.Mnoz));
        t.Post();
    }
    const QString titulek = txtK("Kusovník položky %1 %2 %3 - %4 %5")
                                .arg(p.cislo, p.nazev, p.popis, kusovniky::TextMnozstvi(p.mnoz), p.mj);
    ukazRadkyK(this, t, QStringLiteral("InfoKusovnikPolozky"), titulek, QStringLiteral("V046"), QStringLiteral("V047"));
}

void TFormV12::btnZamenyPolClick()
{
    if (upravy()) return;
    const QString polozka = aktualniPolozka();
    if (polozka.isEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("F9")))
        return ui::ShowMessage(txtK("Nemáte oprávnění pro opravy kusovníku !"));
    if (polozka != cislo_) nactiRadky();
    TFormVD4 d(this);
    const int r = GridRadky->currentRow();
    if (r >= 0 && r < int(radky_.size())) d.NastavPuvodni(radky_[size_t(r)]);
    const int vysledek = SpustDialog(d);
    if (vysledek < 21 || vysledek > 23) return;
    const auto druh = kusovniky::DruhZameny(vysledek);
    const QString co = druh == kusovniky::DruhZameny::Vymaz ? txtK("výmaz") : druh == kusovniky::DruhZameny::Zapis ? txtK("zápis")
                                                                                                                 : txtK("záměnu");
    if (!ui::Question(txtK("Opravdu chcete provést %1 položek kusovníku ?").arg(co))) return;
    const QStringList rodice = f5key.isEmpty() ? QStringList{polozka} : f5key;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = kusovniky::ProvedZamenu(provadec, rodice, d.Zamena(), druh, TH002.CU);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = polozka;
    btnObnovitClick();
    nactiRadky();
    ui::ShowMessage(druh == kusovniky::DruhZameny::Zamena ? txtK("Byla provedena záměnu položek kusovníku !")
                                                           : txtK("Byl proveden %1 položek kusovníku !").arg(co));
}

void TFormV12::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (upravy() || PageControl1->currentWidget() == TabKalkulace) return;
    const QString polozka = aktualniPolozka();
    if (polozka.isEmpty()) return;
    const QStringList polozky = f5key.isEmpty() ? QStringList{polozka} : f5key;
    const QString co = f5key.isEmpty() ? txtK("položku ") + polozka : txtK("označené položky (%1)").arg(f5key.size());
    if (!ui::Question(txtK("Opravdu chete vymazat %1 z kusovníku ?").arg(co))) return;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
    kusovniky::SouhrnMazani s;
    const TVysledekUkonu v = kusovniky::ZrusPolozky(provadec, polozky, dalsi, s);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    // the kept items stay marked
    if (!f5key.isEmpty()) {
        f5key.clear();
        OznacKlice(s.ponechane);
    }
    btnObnovitClick();
    if (!s.smazane.isEmpty()) ui::ShowMessage(txtK("Byly vymazány položky (%1) kusovníku !").arg(s.smazane.size()));
    if (!s.ponechane.isEmpty())
        ui::ShowMessage(txtK("Některé položky (%1) se nepodařilo z kusovníku vymazat !").arg(s.ponechane.size()));
}

void TFormV12::VyberPodlePodrizene()
{
    if (upravy()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogPodrizena"));
    d.setWindowTitle(txtK("Výběr položek kusovníku podle podřízené položky"));
    d.setLabelText(txtK("Zadej číslo podřízené položky"));
    // the component of the item's line shown under the list is offered
    if (const std::optional<RadekVarianty> v = radekVarianty()) d.setTextValue(v->cislo);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString cislo = d.textValue().trimmed().toUpper().left(15);
    if (cislo.isEmpty()) return;
    QStringList rodice;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        rodice = kusovniky::RodiceSoucasti(tr, cislo);
    }
    if (rodice.isEmpty())
        return ui::ShowMessage(txtK("Podle zadané podřízené položky nebyla nalezena žádná položka kusovníku !"));
    f5key.clear();
    OznacKlice(rodice);
    btnObnovitClick();
}

void TFormV12::btnNactiAktPolClick()
{
    GridKalkulace->setRowCount(0);
    spocteno_ = false;
    const QString cislo = aktualniPolozka();
    EditKalkCislo->setText(cislo);
    EditKalkMnoz->setText(QStringLiteral("1"));
    kusovniky::HlavickaKalkulace h;
    if (!cislo.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        h = kusovniky::NactiHlavickuKalkulace(tr, cislo);
    }
    EditKalkCisKV->setText(QString::number(h.cisKV));
    LabelKalkNazev->setText(h.nazev + QLatin1Char(' ') + h.popis + QLatin1Char(' ') + h.mj);
    kalkNazev_ = h.nazev;
    kalkPopis_ = h.popis;
    kalkMJ_ = h.mj;
    LabelKalkPopisKV->setText(h.popisKV);
    kalkPolozka_ = {cislo, Currency::fromInt(1), h.cisKV, QString()};
}

void TFormV12::btnKalkulacePolClick()
{
    if (EditKalkCislo->text().isEmpty()) return;
    const std::optional<Currency> m = kusovniky::MnozstviZTextu(EditKalkMnoz->text());
    if (!m || *m <= Currency()) return ui::ShowMessage(txtK("„%1“ není množství !").arg(EditKalkMnoz->text().left(20)));
    kalkPolozka_.Mnoz = *m;
    VysledekRozpisu v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDataVyroby data(tr);
        v = kalkulace_.KalkulacePolozky1(data, kalkPolozka_, TV001.Zaokr);
    }
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    spocteno_ = true;
    GridKalkulace->setRowCount(0);
    for (const RadekKalkulace& r : kalkulace_.V078) {
        const int i = GridKalkulace->rowCount();
        GridKalkulace->insertRow(i);
        GridKalkulace->setItem(i, 0, new QTableWidgetItem(QString::number(r.CisloKP)));
        GridKalkulace->setItem(i, 1, new QTableWidgetItem(r.NazevKP));
        GridKalkulace->setItem(i, 2, new QTableWidgetItem(textKcK(r.Hodnota)));
        // the subtotals and additions in red
        if (r.CisloKP >= 80 && r.CisloKP <= 99)
            for (int c = 0; c < 3; ++c) GridKalkulace->item(i, c)->setForeground(QBrush(Qt::red));
    }
}

void TFormV12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    if (r.startsWith(QLatin1String("TKUSOV11")) || r.startsWith(QLatin1String("TKUSOV13"))) {
        // the bills of the marked items (or the current one), or of the current item alone
        const QString polozka = aktualniPolozka();
        const QStringList polozky = r.startsWith(QLatin1String("TKUSOV11")) && !f5key.isEmpty() ? f5key : QStringList{polozka};
        if (polozky.front().isEmpty()) return;
        if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            kusovniky::NactiTiskKusovniku(tr, polozky, *DatTisk);
        }
        if (DatTisk->IsEmpty()) return ui::ShowMessage(txtK("Sestava je prázdná !"));
        TiskovaUloha uloha;
        uloha.nazev = rname.trimmed();
        uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("Kusovník položky"), polozka,
                                      pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(),
                                      pFIBDataSet1->FieldText(QStringLiteral("POPIS")).trimmed()};
        uloha.radky = DatTisk.get();
        uloha.tiskarna = AktualniTiskarna();
        SpustSestavu(uloha, zpus);
        return;
    }
    if (!r.startsWith(QLatin1String("TKUSOV41"))) return;
    if (!spocteno_) return ui::ShowMessage(txtK("Kalkulace dosud nebyla vypočtena !"));
    if (!DatA52) DatA52 = std::make_unique<MemTable>(QStringLiteral("DatA52"));
    static const MemFieldSpec pole[] = {{"ZAKAZKA", MemFieldType::String, 10}, {"TYPPOL", MemFieldType::Integer, 0},
                                        {"CISLO", MemFieldType::String, 15},   {"CISLOKP", MemFieldType::Integer, 0},
                                        {"TYPKP", MemFieldType::String, 2},    {"NAZEVKP", MemFieldType::String, 40},
                                        {"HODNOTA", MemFieldType::String, 20}, {"TISK1", MemFieldType::Integer, 0}};
    DatA52->clearFields();
    DatA52->addFields(pole);
    DatA52->Open();
    for (const RadekKalkulace& x : kalkulace_.V078) {
        DatA52->Append();
        DatA52->NastavPole(QStringLiteral("ZAKAZKA"), x.Zakazka);
        DatA52->NastavPole(QStringLiteral("TYPPOL"), x.TypPol);
        DatA52->NastavPole(QStringLiteral("CISLO"), x.Cislo);
        DatA52->NastavPole(QStringLiteral("CISLOKP"), x.CisloKP);
        DatA52->NastavPole(QStringLiteral("TYPKP"), x.TypKP);
        DatA52->NastavPole(QStringLiteral("NAZEVKP"), x.NazevKP);
        DatA52->NastavPole(QStringLiteral("HODNOTA"), textKcK(x.Hodnota));
        DatA52->NastavPole(QStringLiteral("TISK1"), x.Tisk1);
        DatA52->Post();
    }
    DatA52->First();
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), txtK("Kalkulace položky"), kalkPolozka_.Cislo,
                                  kalkNazev_, kalkPopis_, kalkMJ_, kusovniky::TextMnozstvi(kalkPolozka_.Mnoz),
                                  QString::number(kalkPolozka_.CisKV), LabelKalkPopisKV->text()};
    uloha.radky = DatA52.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
