#include "admin/formh05.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"

namespace {

QString txtH05(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupuH05 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The panel: label and column, in the order Enter walks them.
struct PolePanelu {
    const char* popis;
    const char* pole;
    int sirka;
};
constexpr PolePanelu panelH05[] = {
    {"Kniha", "KOD", 50},          {"Název knihy", "NAZEVKNIHY", 220}, {"Minimum", "MINCISLO", 110},
    {"Maximum", "MAXCISLO", 110},  {"Aktuální", "AKTCISLO", 110},     {"Příjmy", "CISPD", 90},
    {"Výdaje", "CISVD", 90},       {"Uzel", "UZEL", 40},              {"Účet", "UCET", 70},
    {"Měna", "MENA", 40},          {"Počáteční stav", "POCSTAV", 110}, {"Poč.stav valut", "POCSTAVV", 110},
};

// The grid's columns when the installation defines no layout.
struct SloupecMrizky {
    const char* pole;
    const char* titulek;
    int sirka;
};
constexpr SloupecMrizky mrizkaH05[] = {
    {"KOD", "Kniha", 50},         {"NAZEVKNIHY", "Název knihy", 200}, {"MINCISLO", "Minimum", 100},
    {"MAXCISLO", "Maximum", 100}, {"AKTCISLO", "Aktuální", 100},     {"UCET", "Účet", 60},
};

bool sUctem(const QString& typ)
{
    return typ == QLatin1String("FP") || typ == QLatin1String("FV") || typ == QLatin1String("PP") || typ == QLatin1String("PV");
}

// The open module forms read the books from their caches: they read them again.
void obnovCiselnikyKnih()
{
    for (size_t i = 0; i < ModuloveFormy().size(); ++i) ModuloveFormy()[i]->ResetCis();
}

} // namespace

void OtevriKnihyRady()
{
    TFormH05 okno;
    SpustDialog(okno);
}

TFormH05::TFormH05(QWidget* parent) : QDialog(parent), sluzba_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormH05"));
    setWindowTitle(txtH05("Knihy - číselné řady"));
    postav();
    // The types offered.
    try {
        typy_ = sluzba_.Typy(TH002.Uzel);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("HC15"), QString(), QStringLiteral("TFormH05.FormCreate"),
                  txtH05("Nelze otevřít tabulku knih (HC15) !"), QString::fromUtf8(e.what()));
    }
    {
        const QSignalBlocker b(DBGridTypy);
        for (const TTypKnihy& t : std::as_const(typy_)) {
            const int r = DBGridTypy->rowCount();
            DBGridTypy->insertRow(r);
            DBGridTypy->setItem(r, 0, new QTableWidgetItem(t.nazev));
        }
    }
    // The numbers handed out are kept small and the current numbers true.
    const TVysledekUkonu udrzba = sluzba_.UdrzbaH016();
    if (!udrzba) ui::ShowMessage(udrzba.zprava);
    // A type without a book gets its first one.
    TVysledekUkonu doplneni;
    sluzba_.DoplnKnihy(typy_, TH002.Rok.str().trimmed(), doplneni);
    if (!doplneni) ui::ShowMessage(doplneni.zprava);
    typ_ = typy_.isEmpty() ? QString() : typy_.first().typ;
    nactiKnihy(typ_, -1);
    if (!typy_.isEmpty()) DBGridTypy->setCurrentCell(0, 0);
    connect(DBGridTypy, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r < 0 || r >= typy_.size() || rezim_ != Rezim::Prohlizeni) return;
        typ_ = typy_.at(r).typ;
        filtruj(-1);
        rozvrhniPanel();
    });
    nastavTlacitka();
    rozvrhniPanel();
    DBGrid1->setFocus();
}

TFormH05::~TFormH05() = default;

void TFormH05::postav()
{
    auto* lay = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // The columns of the installation's grid layout of H015 when it has one,
    // else the window's own.
    TSloupce sloupce;
    ColumnsInit(sloupce, QStringLiteral("H015"), QString(), QString(), 1, QStringLiteral("KNIHA"));
    QStringList titulky;
    QList<int> sirky;
    for (const auto& s : sloupce) {
        sloupceMrizky_ << s.field.toUpper();
        titulky << s.title;
        sirky << s.width;
    }
    if (sloupceMrizky_.isEmpty())
        for (const SloupecMrizky& s : mrizkaH05) {
            sloupceMrizky_ << QLatin1String(s.pole);
            titulky << txtH05(s.titulek);
            sirky << s.sirka;
        }
    DBGrid1->setColumnCount(int(sloupceMrizky_.size()));
    DBGrid1->setHorizontalHeaderLabels(titulky);
    for (int i = 0; i < sirky.size(); ++i)
        if (sirky[i] > 0) DBGrid1->setColumnWidth(i, sirky[i]);
    DBGridTypy = new QTableWidget(this);
    DBGridTypy->setObjectName(QStringLiteral("DBGridTypy"));
    DBGridTypy->setColumnCount(1);
    DBGridTypy->setHorizontalHeaderLabels({txtH05("Druh knihy")});
    DBGridTypy->horizontalHeader()->setStretchLastSection(true);
    DBGridTypy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridTypy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridTypy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridTypy->verticalHeader()->hide();
    DBGridTypy->verticalHeader()->setDefaultSectionSize(20);
    DBGridTypy->setFixedWidth(190);
    horni->addWidget(DBGrid1, 1);
    horni->addWidget(DBGridTypy);
    lay->addLayout(horni, 1);

    auto* panel = new QGridLayout;
    int c = 0;
    for (const PolePanelu& p : panelH05) {
        const QString n = QLatin1String(p.pole);
        auto* l = new QLabel(txtH05(p.popis), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        e->setFixedWidth(p.sirka);
        l->setBuddy(e);
        e->installEventFilter(this);
        pole[n] = e;
        popisy[n] = l;
        panel->addWidget(l, (c / 6) * 2, c % 6);
        panel->addWidget(e, (c / 6) * 2 + 1, c % 6);
        ++c;
    }
    pole[QStringLiteral("NAZEVKNIHY")]->setMaxLength(30);
    pole[QStringLiteral("UCET")]->setMaxLength(6);
    pole[QStringLiteral("MENA")]->setMaxLength(3);
    lay->addLayout(panel);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [this, tlacitka](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtH05(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    btnNova = tlacitko("btnNova", "Nová (F2)");
    btnOpravit = tlacitko("btnOpravit", "Opravit (F9)");
    btnZapsat = tlacitko("btnZapsat", "Zapsat");
    btnZrusit = tlacitko("btnZrusit", "Zrušit");
    btnKontrola = tlacitko("btnKontrola", "Kontrola");
    btnPomocnik = tlacitko("btnPomocnik", "Pomocník");
    tlacitka->addStretch(1);
    btnZavrit = tlacitko("btnZavrit", "Zavřít");
    lay->addLayout(tlacitka);
    // The number-series wizard comes with its own window later; until then
    // the button stays disabled.
    btnPomocnik->setEnabled(false);
    btnPomocnik->setToolTip(txtH05("Pomocník nastavení číselných řad zatím není k dispozici"));
    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnKontrola, &QPushButton::clicked, this, [this] { btnKontrolaClick(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { reject(); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (rezim_ != Rezim::Prohlizeni) return;
        if (const TKnihaRady* k = aktualni()) zobraz(*k);
        else zobraz(TKnihaRady{});
    });
    // F2 and F9 act wherever the focus is while their button is enabled.
    installEventFilter(this);
    DBGrid1->installEventFilter(this);
    DBGridTypy->installEventFilter(this);
    resize(820, 520);
}

void TFormH05::nactiKnihy(const QString& typ, int naKod)
{
    typ_ = typ;
    try {
        knihy_ = sluzba_.Knihy();
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H015"), QString(), QStringLiteral("TFormH05.FormCreate"),
                  txtH05("Nelze otevřít tabulku číselných řad (H015) !"), QString::fromUtf8(e.what()));
    }
    filtruj(naKod);
}

void TFormH05::filtruj(int naKod)
{
    zobrazene_.clear();
    for (const TKnihaRady& k : std::as_const(knihy_))
        if (k.typ() == typ_) zobrazene_ << k;
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(0);
    int radek = zobrazene_.isEmpty() ? -1 : 0;
    for (const TKnihaRady& k : std::as_const(zobrazene_)) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < sloupceMrizky_.size(); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(k.pole.value(sloupceMrizky_[c])));
        if (k.kod() == naKod) radek = r;
    }
    if (radek >= 0) DBGrid1->setCurrentCell(radek, 0);
    if (const TKnihaRady* k = aktualni()) zobraz(*k);
    else zobraz(TKnihaRady{});
}

QList<TKnihaRady> TFormH05::knihyTypu() const { return zobrazene_; }

const TKnihaRady* TFormH05::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < zobrazene_.size() ? &zobrazene_.at(r) : nullptr;
}

void TFormH05::rozvrhniPanel()
{
    const bool pokladna = TSluzbaKnihRad::JePokladna(typ_);
    const bool deniky = typ_ == QLatin1String("PH") || typ_ == QLatin1String("PD");
    const auto ukaz = [this](const char* n, bool ano) {
        pole[QLatin1String(n)]->setVisible(ano);
        popisy[QLatin1String(n)]->setVisible(ano);
    };
    for (const char* n : {"MINCISLO", "MAXCISLO", "AKTCISLO"}) ukaz(n, !pokladna);
    ukaz("CISPD", pokladna || deniky);
    ukaz("CISVD", pokladna);
    for (const char* n : {"MENA", "POCSTAV", "POCSTAVV"}) ukaz(n, pokladna);
    ukaz("UCET", !TH002.JU && sUctem(typ_));
    popisy[QStringLiteral("CISPD")]->setText(typ_ == QLatin1String("PH")   ? txtH05("Pokladní deník")
                                             : typ_ == QLatin1String("PD") ? txtH05("Pokladní kniha")
                                                                           : txtH05("Příjmy"));
}

void TFormH05::zobraz(const TKnihaRady& k)
{
    upravovana_ = k;
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setText(k.pole.value(it.key()));
}

void TFormH05::prevezmi(TKnihaRady& k) const
{
    for (auto it = pole.begin(); it != pole.end(); ++it) k.pole[it.key()] = it.value()->text().trimmed();
}

void TFormH05::nastavTlacitka()
{
    const bool upravy = rezim_ != Rezim::Prohlizeni;
    btnNova->setEnabled(!upravy);
    btnOpravit->setEnabled(!upravy && aktualni());
    btnZrusit->setEnabled(true);
    btnZapsat->setEnabled(upravy);
    btnKontrola->setEnabled(!upravy);
    DBGrid1->setEnabled(!upravy);
    DBGridTypy->setEnabled(!upravy);
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(!upravy);
    // The book's key stays as it is once written.
    pole[QStringLiteral("KOD")]->setReadOnly(rezim_ != Rezim::Nova);
}

void TFormH05::btnNovaClick()
{
    if (typ_.isEmpty()) return;
    int posledni = 0;
    for (const TKnihaRady& k : std::as_const(zobrazene_)) posledni = std::max(posledni, k.kod());
    rezim_ = Rezim::Nova;
    nastavTlacitka();
    zobraz(TSluzbaKnihRad::NovaKniha(typ_, posledni));
    pole[QStringLiteral("KOD")]->setFocus();
}

void TFormH05::btnOpravitClick()
{
    const TKnihaRady* k = aktualni();
    if (!k) return;
    rezim_ = Rezim::Oprava;
    zobraz(*k);
    nastavTlacitka();
    pole[QStringLiteral("NAZEVKNIHY")]->setFocus();
}

void TFormH05::btnZapsatClick()
{
    if (rezim_ == Rezim::Prohlizeni) return;
    // The field being left is applied first.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && pole.value(e->objectName()) == e) opustPole(e);
    TKnihaRady k = upravovana_;
    prevezmi(k);
    const TVysledekUkonu v = sluzba_.Zapis(k, rezim_ == Rezim::Nova);
    if (!v) {
        // The entry stays open for the user to put right.
        ui::ShowMessage(v.zprava);
        return;
    }
    rezim_ = Rezim::Prohlizeni;
    TDotazyOknem dotazy;
    const TVysledekUkonu c = sluzba_.NastavCis(k, dotazy);
    if (!c) ui::ShowMessage(c.zprava);
    obnovCiselnikyKnih();
    nactiKnihy(typ_, k.kod());
    nastavTlacitka();
    DBGrid1->setFocus();
}

void TFormH05::btnZrusitClick()
{
    if (rezim_ != Rezim::Prohlizeni) {
        rezim_ = Rezim::Prohlizeni;
        filtruj(upravovana_.kod());
    } else if (const TKnihaRady* k = aktualni()) {
        if (ui::Question(txtH05("Opravdu zrušit knihu ?"))) {
            const QString typ = k->typ();
            const int kod = k->kod();
            const TVysledekUkonu v = sluzba_.Zrus(typ, kod);
            if (!v) ui::ShowMessage(v.zprava);
            obnovCiselnikyKnih();
            nactiKnihy(typ_, -1);
        }
    }
    nastavTlacitka();
    DBGrid1->setFocus();
}

void TFormH05::btnKontrolaClick()
{
    KontrolaCisRad(QString());
    ui::ShowMessage(txtH05("Kontrola číselných řad provedena !"));
    const TKnihaRady* k = aktualni();
    nactiKnihy(typ_, k ? k->kod() : -1);
    obnovCiselnikyKnih();
}

void TFormH05::vstupDoPole(QLineEdit* e)
{
    if (e->isReadOnly()) return;
    e->setText(e->text().trimmed());
    e->setStyleSheet(kBarvaVstupuH05);
    if (e->objectName() == QLatin1String("MINCISLO")) puvodniMinimum_ = e->text();
}

void TFormH05::opustPole(QLineEdit* e)
{
    e->setStyleSheet(QString());
    if (rezim_ == Rezim::Prohlizeni) return;
    const QString n = e->objectName();
    if (n == QLatin1String("MINCISLO")) {
        const QString min = e->text().trimmed();
        if (min == puvodniMinimum_) return;
        puvodniMinimum_ = min;
        const QString max = TSluzbaKnihRad::OdvodMaximum(min);
        if (!max.isEmpty()) pole[QStringLiteral("MAXCISLO")]->setText(max);
        pole[QStringLiteral("AKTCISLO")]->setText(min);
        pole[QStringLiteral("AKTCISLO")]->setFocus();
    } else if (n == QLatin1String("UCET")) {
        if (TH002.JU || (typ_ != QLatin1String("FP") && typ_ != QLatin1String("FV") && typ_ != QLatin1String("PP"))) return;
        // The account is one of the chart of accounts: a known one stays,
        // otherwise the user picks one.
        MemTable t;
        t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("UCET")).setAsString(e->text().trimmed());
        uint8_t stav = 9;
        try {
            VyberZCiselniku(t, QStringLiteral("UCET"), QStringLiteral("UCET"), QStringLiteral("HC01"),
                            TSluzbaKnihRad::DotazUctu(), false, stav);
        } catch (const std::exception& x) {
            ui::ErrorBox(QString::fromUtf8(x.what()));
        }
        e->setText(t.FieldByName(QStringLiteral("UCET")).AsString());
    } else if ((n == QLatin1String("CISPD") || n == QLatin1String("CISVD")) && typ_ == QLatin1String("PP")) {
        if (e->text().trimmed().toLongLong() > 999999)
            ui::ShowMessage(txtH05("Pro číslování pokladních dokladů musíte \rpoužít čísla v rozsahu 1 - 999999 !"));
    }
}

bool TFormH05::eventFilter(QObject* o, QEvent* e)
{
    auto* le = qobject_cast<QLineEdit*>(o);
    const bool polePanelu = le && pole.value(le->objectName()) == le;
    if (polePanelu && e->type() == QEvent::FocusIn) vstupDoPole(le);
    if (polePanelu && e->type() == QEvent::FocusOut) opustPole(le);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F2 && btnNova->isEnabled()) {
            btnNovaClick();
            return true;
        }
        if (k->key() == Qt::Key_F9 && btnOpravit->isEnabled()) {
            btnOpravitClick();
            return true;
        }
        if (polePanelu && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
