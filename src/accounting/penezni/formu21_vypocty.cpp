// The cash journal's evaluation tabs: "Peněžní deník" (the statutory journal
// of a range), "Rozbor hospodaření" (the turnovers by posting kind and their
// grouped overview) and "Výkazy" (the statement of income and expenses, its
// rows open to the user's changes). The window shows the ranges and results;
// the computations are the service's (vypoctypd.h).
#include <QApplication>
#include <QGridLayout>
#include <QProgressBar>
#include "books/sloupce.h"
#include "shared/text/filtryklaves.h"
#include "platform/memtable/patickamrizky.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/penezni/formu21.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString tV(const char* t) { return QString::fromUtf8(t); }
QString castkaV(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
QString datumV(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

int rokV() { return TU001.Rok > 0 ? TU001.Rok : programtime::today().year(); }

// The key carries the year, so each year remembers its own end period: for 2024 it is PD2024OBD2.
QString klicObdobi2() { return QStringLiteral("PD") + QString::number(rokV()) + QStringLiteral("OBD2"); }

// The end period the user last computed, else the current month of the year.
int vychoziObdobi2()
{
    bool ok = false;
    const int o = VratParam(TH002.CU, klicObdobi2()).trimmed().toInt(&ok);
    if (ok && o / 100 == rokV() && o % 100 >= 1 && o % 100 <= 12) return o;
    const int mes = TU001.Mes >= 1 && TU001.Mes <= 12 ? TU001.Mes : 12;
    return rokV() * 100 + mes;
}

QLineEdit* editV(QWidget* rodic, const QString& jmeno, int sirka = 80)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setMaximumWidth(sirka);
    return e;
}

QLineEdit* vysledekV(QWidget* rodic, const QString& jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(jmeno);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(130);
    return e;
}

// Names the table lacks are skipped, so the titles can be set even if a failed computation left
// the table without fields.
void titulky(MemTable& t, const std::vector<std::pair<const char*, const char*>>& popisy)
{
    for (const auto& [pole, popis] : popisy) {
        const int i = t.fieldIndex(QLatin1String(pole));
        if (i >= 0) t.fieldDef(i).displayLabel = QString::fromUtf8(popis);
    }
}

// The line numbers are keys, not positions: they index vykaz and EditR and form the names
// DBEditR11 to DBEditR39. The gaps, such as 17 and 18, are therefore left open, and a renumbered
// line would have to change in vypocitany, in the key handling and in the service as well.
const std::pair<int, const char*> RadkyVykazu[] = {
    {11, "Prodej zboží"},
    {12, "Prodej výrobků a služeb"},
    {13, "Ostatní"},
    {14, "  z toho: úroky"},
    {15, "Uzávěrková úprava příjmů"},
    {16, "Příjmy celkem"},
    {19, "Kontrolní číslo"},
    {21, "Nákup materiálu"},
    {22, "Nákup zboží"},
    {23, "Mzdy"},
    {24, "Pojistné"},
    {25, "Provozní režie"},
    {26, "Uzávěrková úprava výdajů"},
    {27, "  z toho: odpisy dlouhodobého majetku"},
    {28, "  z toho: zůstatková cena prodaného dlouhodobého majetku"},
    {29, "  z toho: poměrná splátka leasingové akontace"},
    {31, "Výdaje celkem"},
    {32, "Rozdíl mezi příjmy a výdaji"},
    {39, "Kontrolní číslo"},
};
// Lines the program computes: the totals 16 and 31, the difference 32 and the control numbers 19
// and 39. They are read-only, and zobrazVysledky refreshes them even while they hold the focus.
bool vypocitany(int r) { return r == 16 || r == 19 || r == 31 || r == 32 || r == 39; }

} // namespace

// Builds the row of range fields that each of the three tabs gets and fills it with the default
// range up to obdobi2. The pointers go into e, which ctiRozsah reads at each computation, so e has
// to live as long as the tab. With zakazky false the job order pointers are not touched, and the
// tests for null here and in ctiRozsah count on that.
QWidget* TFormU21::postavRozsah(QWidget* rodic, EditsRozsahu& e, bool zakazky, int obdobi2)
{
    auto* w = new QWidget(rodic);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // The parent's object name becomes the prefix, giving for instance TabSheet3Obdobi1.
    // klavesaRozsahu knows the fields by that prefix and by their endings, so the parent must have
    // its name before this call.
    const QString p = rodic->objectName();
    e.obdobi1 = editV(w, p + QStringLiteral("Obdobi1"));
    e.obdobi2 = editV(w, p + QStringLiteral("Obdobi2"));
    e.datum1 = editV(w, p + QStringLiteral("Datum1"), 100);
    e.datum2 = editV(w, p + QStringLiteral("Datum2"), 100);
    e.stred1 = editV(w, p + QStringLiteral("Stred1"), 60);
    e.stred2 = editV(w, p + QStringLiteral("Stred2"), 60);
    e.stred1->setMaxLength(4);
    e.stred2->setMaxLength(4);
    const penezd::RozsahPD r = penezd::VychoziRozsah(rokV(), obdobi2);
    e.obdobi1->setText(QString::number(r.obdobi1));
    e.obdobi2->setText(QString::number(r.obdobi2));
    e.datum1->setText(datumV(r.datum1));
    e.datum2->setText(datumV(r.datum2));
    int sloupec = 0;
    const auto dvojice = [&](const char* popis, QLineEdit* a, QLineEdit* b) {
        g->addWidget(new QLabel(QString::fromUtf8(popis), w), 0, sloupec++);
        g->addWidget(a, 0, sloupec++);
        g->addWidget(b, 0, sloupec++);
    };
    dvojice("Období", e.obdobi1, e.obdobi2);
    dvojice("Datum", e.datum1, e.datum2);
    dvojice("Středisko", e.stred1, e.stred2);
    // The centres are asked only of a firm that keeps them.
    bool strediska = false, zakazkyFirmy = false;
    // The counts of two code lists decide which fields are open. If reading fails, the error is
    // logged and what was not yet found out stays false, so those fields are disabled and the tab
    // still opens.
    try {
        strediska = VratPocetCis(QStringLiteral("HC51")) > 0;
        zakazkyFirmy = VratPocetCis(QStringLiteral("V021")) > 0;
    } catch (const std::exception& ex) {
        ZapisLog(QString::fromUtf8(ex.what()));
    }
    e.stred1->setEnabled(strediska);
    e.stred2->setEnabled(strediska);
    if (zakazky) {
        e.zakazka1 = editV(w, p + QStringLiteral("Zakazka1"), 100);
        e.zakazka2 = editV(w, p + QStringLiteral("Zakazka2"), 100);
        dvojice("Zakázka", e.zakazka1, e.zakazka2);
        e.zakazka1->setEnabled(zakazkyFirmy);
        e.zakazka2->setEnabled(zakazkyFirmy);
    }
    // Leaving the end period ends the dates with its month.
    QLineEdit* konec = e.obdobi2;
    QLineEdit* datum2 = e.datum2;
    // Entering 202402 here sets the end date to 29.02.2024. A text that is no period leaves the
    // date alone; the refusal with a message is left to ctiRozsah.
    connect(konec, &QLineEdit::editingFinished, this, [konec, datum2] {
        bool ok = false;
        const int o = konec->text().trimmed().toInt(&ok);
        const QDate d = ok ? penezd::KonecObdobi(o) : QDate();
        if (d.isValid()) datum2->setText(datumV(d));
    });
    // The periods, dates and job orders check what was typed as Enter or Tab leaves them (klavesaRozsahu).
    for (QLineEdit* x : {e.obdobi1, e.obdobi2, e.datum1, e.datum2, e.zakazka1, e.zakazka2})
        if (x) x->installEventFilter(this);
    for (QLineEdit* x : {e.stred1, e.stred2}) connect(x, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    g->setColumnStretch(sloupec, 1);
    return w;
}

// Checks the fields from left to right and stops at the first wrong one: the message is shown, the
// field gets the focus with its text selected, and nullopt tells the caller to compute nothing.
// The last result then stays untouched.
std::optional<penezd::RozsahPD> TFormU21::ctiRozsah(const EditsRozsahu& e)
{
    penezd::RozsahPD r;
    const auto chyba = [](QLineEdit* x, const QString& zprava) {
        ui::ShowMessage(zprava);
        x->setFocus();
        x->selectAll();
        return std::nullopt;
    };
    for (const auto& [x, cil] : {std::pair{e.obdobi1, &r.obdobi1}, std::pair{e.obdobi2, &r.obdobi2}}) {
        bool ok = false;
        const int o = x->text().trimmed().toInt(&ok);
        // Dividing by 100 splits RRRRMM into year and month: 202413 fails on month 13, 189912 on
        // the year 1899.
        if (!ok || o % 100 < 1 || o % 100 > 12 || o / 100 < 1900 || o / 100 > 2999)
            return chyba(x, tV("Chybně zadané období (RRRRMM) !"));
        *cil = o;
    }
    for (const auto& [x, cil] : {std::pair{e.datum1, &r.datum1}, std::pair{e.datum2, &r.datum2}}) {
        // The entry is completed first and must then be a real date, as QDate refuses a day the
        // month does not have. The field is rewritten as dd.MM.yyyy, which the same d.M.yyyy
        // pattern reads back at the next computation.
        const QString t = DoplnDatum(x->text().trimmed());
        const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
        if (!d.isValid()) return chyba(x, tV("Chybné zadání datumu !"));
        x->setText(datumV(d));
        *cil = d;
    }
    r.stred1 = e.stred1->text().trimmed().toUpper();
    r.stred2 = e.stred2->text().trimmed().toUpper();
    // Only the ranges with job orders have these fields. A blank one keeps the default of
    // RozsahPD; a negative number or one too big for 64 bits is refused.
    if (e.zakazka1) {
        for (const auto& [x, cil] : {std::pair{e.zakazka1, &r.zakazka1}, std::pair{e.zakazka2, &r.zakazka2}}) {
            const QString t = x->text().trimmed();
            if (t.isEmpty()) continue;
            bool ok = false;
            const qlonglong z = t.toLongLong(&ok);
            if (!ok || z < 0) return chyba(x, tV("Chybně zadaná zakázka !"));
            *cil = z;
        }
    }
    return r;
}

// Builds the three evaluation tabs in the order the tab numbers count on: 2, 3 and 4 here and in
// NastavCisloSest stand for TabSheet3, TabSheet4 and TabSheet5. Each tab gets its object name
// before its contents, because postavRozsah builds the field names from it.
void TFormU21::postavVypocty()
{
    const int obdobi2 = vychoziObdobi2();
    // ---- "Peněžní deník"
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    postavStrankuPD(obdobi2);
    PageControl1->addTab(TabSheet3, tV("Peněžní deník"));

    // ---- "Rozbor hospodaření"
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    postavStrankuRozboru(obdobi2);
    PageControl1->addTab(TabSheet4, tV("Rozbor hospodaření"));

    // ---- "Výkazy"
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    postavStrankuVykazu();
    PageControl1->addTab(TabSheet5, tV("Výkazy"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 2) {
            if (DatA31.isActive() && !DatA31.IsEmpty()) DBGridA31->setFocus();
            else rozsahPD.obdobi2->setFocus();
        } else if (s == 3) {
            PageControlA4->setCurrentIndex(0);
            if (DatA41.isActive() && !DatA41.IsEmpty()) DBGridA41->setFocus();
            else rozsahRH.obdobi2->setFocus();
        } else if (s == 4 && PageControlA5->currentIndex() == 0) {
            EditR[11]->setFocus();
        }
    });
}

// The cash journal's page: the range, the grid and the balances.
void TFormU21::postavStrankuPD(int obdobi2)
{
    auto* l = new QVBoxLayout(TabSheet3);
    auto* h = new QHBoxLayout;
    h->addWidget(postavRozsah(TabSheet3, rozsahPD, false, obdobi2), 1);
    RadioGroupA31 = new TRadioGroup(tV("Zobrazit"), TabSheet3);
    RadioGroupA31->setObjectName(QStringLiteral("RadioGroupA31"));
    RadioGroupA31->setItems({tV("Všechno"), tV("Bez zápočtů"), tV("Zápočty")});
    RadioGroupA31->setItemIndex(0);
    for (QRadioButton* b : RadioGroupA31->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, [this] { RadioGroupA31Click(); });
    h->addWidget(RadioGroupA31);
    btnVypocetPD = new QPushButton(tV("Výpočet"), TabSheet3);
    btnVypocetPD->setObjectName(QStringLiteral("btnVypocetPD"));
    h->addWidget(btnVypocetPD);
    l->addLayout(h);
    DBGridA31 = new QTableView(TabSheet3);
    DBGridA31->setObjectName(QStringLiteral("DBGridA31"));
    DBGridA31->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridA31->verticalHeader()->setVisible(false);
    ModelA31 = new MemTableModel(&DatA31, this);
    ModelA31->setReadOnly(true);
    l->addWidget(DBGridA31, 1);
    // The first six characters settle which columns the footer takes: PRIJMYH and CASTKA07 match,
    // RADEKPD and DOKLAD do not.
    PatickaA31 = new PatickaMrizky(DBGridA31, ModelA31, [](const QString& pole) {
        const QString z = pole.left(6);
        return z == QLatin1String("PRIJMY") || z == QLatin1String("VYDAJE") || z == QLatin1String("CASTKA");
    }, TabSheet3);
    PatickaA31->setObjectName(QStringLiteral("PatickaA31"));
    l->addWidget(PatickaA31);
    auto* s = new QGridLayout;
    const char* sloupce[] = {"Pokladna", "Banka", "Průběžné položky", "Výsledek"};
    for (int i = 0; i < 4; ++i) s->addWidget(new QLabel(QString::fromUtf8(sloupce[i]), TabSheet3), 0, i + 1);
    s->addWidget(new QLabel(tV("Počáteční stav"), TabSheet3), 1, 0);
    s->addWidget(new QLabel(tV("Konečný stav"), TabSheet3), 2, 0);
    int i = 1;
    // The assignment registers each field in vysledky while placing it; zobrazVysledky finds it by
    // this name, so both lists of names have to match. The opening row has no fourth field, as
    // zobrazVysledky has no opening value for the result.
    for (const char* n : {"PocStavH", "PocStavB", "PocStavP"}) s->addWidget(vysledky[QLatin1String(n)] = vysledekV(TabSheet3, QLatin1String(n)), 1, i++);
    i = 1;
    for (const char* n : {"ZustH", "ZustB", "ZustP", "ZustC"}) s->addWidget(vysledky[QLatin1String(n)] = vysledekV(TabSheet3, QLatin1String(n)), 2, i++);
    l->addLayout(s);
    ProgressBarA31 = new QProgressBar(TabSheet3);
    ProgressBarA31->setObjectName(QStringLiteral("ProgressBarA31"));
    ProgressBarA31->setVisible(false);
    l->addWidget(ProgressBarA31);
    connect(btnVypocetPD, &QPushButton::clicked, this, [this] {
        VypoctiPenezniDenik();
        DBGridA31->setFocus();
    });
}

// The analysis of the economy: by months and the overview by groups.
void TFormU21::postavStrankuRozboru(int obdobi2)
{
    auto* l = new QVBoxLayout(TabSheet4);
    auto* h = new QHBoxLayout;
    h->addWidget(postavRozsah(TabSheet4, rozsahRH, true, obdobi2), 1);
    btnVypocetRH = new QPushButton(tV("Výpočet"), TabSheet4);
    btnVypocetRH->setObjectName(QStringLiteral("btnVypocetRH"));
    h->addWidget(btnVypocetRH);
    l->addLayout(h);
    PageControlA4 = new QTabWidget(TabSheet4);
    PageControlA4->setObjectName(QStringLiteral("PageControlA4"));
    auto* a = new QWidget;
    auto* al = new QVBoxLayout(a);
    DBGridA41 = new QTableView(a);
    DBGridA41->setObjectName(QStringLiteral("DBGridA41"));
    DBGridA41->verticalHeader()->setVisible(false);
    ModelA41 = new MemTableModel(&DatA41, this);
    ModelA41->setReadOnly(true);
    al->addWidget(DBGridA41, 1);
    PatickaA41 = new PatickaMrizky(DBGridA41, ModelA41, [](const QString& pole) { return pole.startsWith(QLatin1String("OBRATV")); }, a);
    PatickaA41->setObjectName(QStringLiteral("PatickaA41"));
    al->addWidget(PatickaA41);
    auto* s = new QGridLayout;
    s->addWidget(new QLabel(tV("Měsíc"), a), 0, 1);
    s->addWidget(new QLabel(tV("Období"), a), 0, 3);
    // Four fields per row: income and expenses of the month, then the same of the period, under
    // the headings in columns 1 and 3. The single results below stand in those two columns.
    const std::pair<const char*, std::array<const char*, 4>> radky[] = {
        {"Celkové příjmy / výdaje", {"CelkPMes", "CelkVMes", "CelkPRok", "CelkVRok"}},
        {"Započ. příjmy / výdaje", {"VyslPMes", "VyslVMes", "VyslPRok", "VyslVRok"}},
    };
    int r = 1;
    for (const auto& [popis, pole] : radky) {
        s->addWidget(new QLabel(QString::fromUtf8(popis), a), r, 0);
        for (int i = 0; i < 4; ++i) s->addWidget(vysledky[QLatin1String(pole[size_t(i)])] = vysledekV(a, QLatin1String(pole[size_t(i)])), r, i + 1);
        ++r;
    }
    s->addWidget(new QLabel(tV("Hospodářský výsledek"), a), r, 0);
    s->addWidget(vysledky[QStringLiteral("VyslMes")] = vysledekV(a, QStringLiteral("VyslMes")), r, 1);
    s->addWidget(vysledky[QStringLiteral("VyslRok")] = vysledekV(a, QStringLiteral("VyslRok")), r, 3);
    al->addLayout(s);
    PageControlA4->addTab(a, tV("Rozbor hospodaření"));
    auto* b = new QWidget;
    auto* bl = new QVBoxLayout(b);
    CRDBGridA42 = new QTableView(b);
    CRDBGridA42->setObjectName(QStringLiteral("CRDBGridA42"));
    CRDBGridA42->verticalHeader()->setVisible(false);
    CRDBGridA42->setSelectionBehavior(QAbstractItemView::SelectRows);
    ModelA42 = new MemTableModel(&DatA42, this);
    ModelA42->setReadOnly(true);
    // The heading rows of the groups stand out.
    ModelA42->setCellStyle([this](int row, const QString&, int role) -> QVariant {
        // A row with an empty DP is a group heading. It is bold and red, but white when it is the
        // current row of the focused grid, since the text there lies on the selection colour. The
        // row number is the one the view shows, hence shownValueAt.
        const int dp = DatA42.fieldIndex(QStringLiteral("DP"));
        if (dp < 0 || !DatA42.shownValueAt(row, dp).toString().trimmed().isEmpty()) return {};
        const bool vybrany = CRDBGridA42->hasFocus() && CRDBGridA42->currentIndex().row() == row;
        if (role == Qt::FontRole) {
            QFont f = CRDBGridA42->font();
            f.setBold(true);
            return f;
        }
        if (role == Qt::ForegroundRole) return QColor(vybrany ? Qt::white : Qt::red);
        return {};
    });
    bl->addWidget(CRDBGridA42, 1);
    auto* t = new QGridLayout;
    const std::pair<const char*, std::array<const char*, 3>> skupiny[] = {
        {"Zdanitelné", {"ZdanPrijmy", "ZdanVydaje", "ZdanRozdil"}},
        {"Nezdanitelné", {"NezdPrijmy", "NezdVydaje", "NezdRozdil"}},
        {"Průběžné", {"PrubPrijmy", "PrubVydaje", "PrubRozdil"}},
    };
    t->addWidget(new QLabel(tV("Příjmy"), b), 0, 1);
    t->addWidget(new QLabel(tV("Výdaje"), b), 0, 2);
    t->addWidget(new QLabel(tV("Rozdíl"), b), 0, 3);
    r = 1;
    for (const auto& [popis, pole] : skupiny) {
        t->addWidget(new QLabel(QString::fromUtf8(popis), b), r, 0);
        for (int i = 0; i < 3; ++i) t->addWidget(vysledky[QLatin1String(pole[size_t(i)])] = vysledekV(b, QLatin1String(pole[size_t(i)])), r, i + 1);
        ++r;
    }
    bl->addLayout(t);
    PageControlA4->addTab(b, tV("Komplexní přehled"));
    l->addWidget(PageControlA4, 1);
    connect(btnVypocetRH, &QPushButton::clicked, this, [this] {
        VypoctiRozbor();
        (PageControlA4->currentIndex() == 1 ? CRDBGridA42 : DBGridA41)->setFocus();
    });
}

// The statements: the lines of income and expenses typed or computed.
void TFormU21::postavStrankuVykazu()
{
    auto* l = new QVBoxLayout(TabSheet5);
    auto* h = new QHBoxLayout;
    // Unlike the other tabs, the statement starts with month 12 as its end period, not with the
    // remembered one.
    h->addWidget(postavRozsah(TabSheet5, rozsahV, true, rokV() * 100 + 12), 1);
    btnVypocetV1 = new QPushButton(tV("Výpočet"), TabSheet5);
    btnVypocetV1->setObjectName(QStringLiteral("btnVypocetV1"));
    h->addWidget(btnVypocetV1);
    l->addLayout(h);
    PageControlA5 = new QTabWidget(TabSheet5);
    PageControlA5->setObjectName(QStringLiteral("PageControlA5"));
    auto* a = new QWidget;
    auto* g = new QGridLayout(a);
    g->addWidget(new QLabel(tV("Na konci období"), a), 0, 2);
    int r = 1;
    for (const auto& [cislo, popis] : RadkyVykazu) {
        if (cislo == 11) g->addWidget(new QLabel(tV("<b>Příjmy</b>"), a), r++, 0);
        if (cislo == 21) g->addWidget(new QLabel(tV("<b>Výdaje</b>"), a), r++, 0);
        g->addWidget(new QLabel(QStringLiteral("R%1").arg(cislo), a), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(popis), a), r, 1);
        auto* e = new QLineEdit(a);
        e->setObjectName(QStringLiteral("DBEditR%1").arg(cislo));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(150);
        e->setText(castkaV(Currency()));
        if (vypocitany(cislo)) e->setReadOnly(true);
        if (cislo == 19 || cislo == 39) e->setStyleSheet(QStringLiteral("QLineEdit { color: blue; }"));
        e->installEventFilter(this);
        EditR[cislo] = e;
        g->addWidget(e, r++, 2);
        if (!vypocitany(cislo))
            connect(e, &QLineEdit::editingFinished, this, [this, cislo, e] {
                // Spaces drop out and a comma becomes a point, so 1 234,50 is parsed as 1234.50.
                // An unreadable amount, or one of 100 000 000 000 000 or more either way, is
                // refused: the field goes back to the value in vykaz, which stays as it was.
                const std::optional<Currency> c = Currency::parse(e->text().trimmed().remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
                if (!c || *c >= Currency::fromInt(100000000000000LL) || *c <= -Currency::fromInt(100000000000000LL)) {
                    e->setText(castkaV(vykaz[cislo]));
                    UkazPrubeh(tV("Chybně zadaná částka !"));
                    return;
                }
                // editingFinished also comes when a field is left unchanged; without this test
                // each pass through the lines would recompute the totals.
                if (*c == vykaz[cislo]) return;
                vykaz[cislo] = *c;
                SectiVykazPV();
            });
    }
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    PageControlA5->addTab(a, tV("Výkaz příjmů a výdajů"));
    PageControlA5->addTab(new QWidget, tV("Výkaz o majetku a závazcích"));
    l->addWidget(PageControlA5, 1);
    connect(btnVypocetV1, &QPushButton::clicked, this, [this] {
        VypoctiVykazPV();
        VypoctiVykazMZ();
        if (PageControlA5->currentIndex() == 0) EditR[11]->setFocus();
    });
}

// Reads the range, lets the service fill DatA31 and return the states, then titles and lays out
// the grid. spoctenPD and rozsahDeniku are set only once the service has returned, and the print
// takes them as its sign that there is something to print. After an error the method still runs to
// its end, so that the bar is hidden and the grid repaints again.
void TFormU21::VypoctiPenezniDenik()
{
    const std::optional<penezd::RozsahPD> r = ctiRozsah(rozsahPD);
    if (!r) return;
    // No early return may come after this line: updates are switched on again at the very end.
    DBGridA31->setUpdatesEnabled(false);
    // The filter of the last view goes before the table is filled; RadioGroupA31Click below puts
    // it back by the chosen item.
    DatA31.clearFilter();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The bar steps once per row after one count; the grid does not repaint meanwhile.
        stavyPD = penezd::VypoctiPenezniDenik(
            tr, *r, DatA31,
            [this](int pocet) {
                // QProgressBar shows a busy bar for the range 0 to 0, so an empty journal gets 1
                // as its upper end.
                ProgressBarA31->setRange(0, std::max(1, pocet));
                ProgressBarA31->setValue(0);
                ProgressBarA31->setVisible(true);
            },
            [this] {
                // Each row raises the value, but a forced repaint comes only at 512, 1024 and so
                // on, so that drawing does not slow a long journal.
                const int v = ProgressBarA31->value() + 1;
                ProgressBarA31->setValue(v);
                if (v % 512 == 0) ProgressBarA31->repaint();
            });
        spoctenPD = true;
        rozsahDeniku = r;
        // Only an end period that was really computed is remembered; vychoziObdobi2 offers it when
        // the tabs are next built.
        ZapisParam(TH002.CU, klicObdobi2(), QString::number(r->obdobi2));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tV("Peněžní deník se nepodařilo spočítat !\r") + QString::fromUtf8(e.what()));
    }
    titulky(DatA31, {{"RADEKPD", "Řádek"}, {"STRANKA", "Str."}, {"DATUM", "Datum"}, {"DOKLAD1", "Kód"}, {"DOKLAD", "Doklad"},
                     {"POZNAMKA", "Text"}, {"DP", "DP"}, {"PRIJMYH", "Pokladna příjmy"}, {"VYDAJEH", "Pokladna výdaje"},
                     {"PRIJMYB", "Banka příjmy"}, {"VYDAJEB", "Banka výdaje"}, {"PRIJMYP", "Průběžné příjmy"},
                     {"VYDAJEP", "Průběžné výdaje"}, {"PRIJMYC", "Zdanitelné příjmy"}, {"VYDAJEC", "Zdanitelné výdaje"},
                     {"PRIJMYD", "DPH příjmy"}, {"VYDAJED", "DPH výdaje"}});
    QStringList sloupce = {QStringLiteral("RADEKPD"), QStringLiteral("STRANKA"), QStringLiteral("DATUM"), QStringLiteral("DOKLAD1"),
                           QStringLiteral("DOKLAD"), QStringLiteral("POZNAMKA"), QStringLiteral("DP"), QStringLiteral("PRIJMYH"),
                           QStringLiteral("VYDAJEH"), QStringLiteral("PRIJMYB"), QStringLiteral("VYDAJEB"), QStringLiteral("PRIJMYP"),
                           QStringLiteral("VYDAJEP"), QStringLiteral("PRIJMYC"), QStringLiteral("VYDAJEC"), QStringLiteral("PRIJMYD"),
                           QStringLiteral("VYDAJED")};
    for (int i = 1; i <= 20; ++i) sloupce << QStringLiteral("CASTKA%1").arg(i, 2, 10, QLatin1Char('0'));
    if (DatA31.isActive()) {
        if (DBGridA31->model() != ModelA31) DBGridA31->setModel(ModelA31);
        if (RozvrhniMrizku(DBGridA31, ModelA31, DatA31, QStringLiteral("H042"), QStringLiteral("H042"), QStringLiteral("DA31")).isEmpty())
            ModelA31->setColumns(sloupce);
    }
    ProgressBarA31->setVisible(false);
    RadioGroupA31Click();
    zobrazVysledky();
    DBGridA31->setUpdatesEnabled(true);
}

// Called by the radio buttons and at the end of VypoctiPenezniDenik. Item 1 shows the lines
// without set-offs, item 2 the set-offs; item 0, or none chosen, shows all.
void TFormU21::RadioGroupA31Click()
{
    // Only hides lines: their numbers, pages and the states stay as computed.
    const int i = RadioGroupA31->itemIndex();
    if (!DatA31.isActive()) return;
    if (i <= 0) {
        DatA31.clearFilter();
    } else {
        const QString zap = i == 1 ? QStringLiteral("N") : QStringLiteral("A");
        DatA31.setFilter([zap](const MemTable& t) {
            // The opening line belongs to every view of the journal.
            if (t.TextPole(QStringLiteral("TYP")).trimmed().isEmpty()) return true;
            // A line counts as a set-off only with A in ZAP. With a blank ZAP, item 1 keeps the
            // line and item 2 hides it, so a line other than the opening one belongs to exactly
            // one of the two views.
            const QString z = t.TextPole(QStringLiteral("ZAP")).trimmed().toUpper();
            return zap == QLatin1String("A") ? z == zap : z != QLatin1String("A");
        });
    }
    DatA31.First();
}

// One call fills both tables, DatA41 for the turnovers and DatA42 for the grouped overview, and
// returns the totals of both pages in rozbor. As with the journal, the flag and range are set
// after success and the rest runs even after an error, which turns the updates of both grids on
// again.
void TFormU21::VypoctiRozbor()
{
    const std::optional<penezd::RozsahPD> r = ctiRozsah(rozsahRH);
    if (!r) return;
    DBGridA41->setUpdatesEnabled(false);
    CRDBGridA42->setUpdatesEnabled(false);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        rozbor = penezd::VypoctiRozbor(tr, *r, DatA41, DatA42);
        spoctenRH = true;
        rozsahRozboru = r;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tV("Rozbor hospodaření se nepodařilo spočítat !\r") + QString::fromUtf8(e.what()));
    }
    titulky(DatA41, {{"DP", "DP"}, {"NAZEVDP", "Druh pohybu"}, {"ZNAK", "P/V"}, {"DAN", "Daň."}, {"OBRATCELKMES", "Obrat měsíc"},
                     {"OBRATBEZDMES", "Bez DPH měsíc"}, {"OBRATVYSLMES", "Výsledek měsíc"}, {"OBRATCELKROK", "Obrat období"},
                     {"OBRATBEZDROK", "Bez DPH období"}, {"OBRATVYSLROK", "Výsledek období"}});
    titulky(DatA42, {{"DP", "DP"}, {"NAZEVDP", "Druh pohybu"}, {"ZNAK", "P/V"}, {"OBRATCELKROK", "Obrat"},
                     {"OBRATBEZDROK", "Bez DPH"}, {"PRIJMYBEZD", "Příjmy bez DPH"}, {"VYDAJEBEZD", "Výdaje bez DPH"}});
    // The grids by the stored layouts of the journal's evaluations, else every field / the built-in columns.
    if (DatA41.isActive()) {
        if (DBGridA41->model() != ModelA41) DBGridA41->setModel(ModelA41);
        RozvrhniMrizku(DBGridA41, ModelA41, DatA41, QStringLiteral("H042"), QStringLiteral("H042"), QStringLiteral("DA41"));
    }
    if (DatA42.isActive()) {
        if (CRDBGridA42->model() != ModelA42) CRDBGridA42->setModel(ModelA42);
        if (RozvrhniMrizku(CRDBGridA42, ModelA42, DatA42, QStringLiteral("H042"), QStringLiteral("H042"), QStringLiteral("DA42")).isEmpty())
            ModelA42->setColumns({QStringLiteral("DP"), QStringLiteral("NAZEVDP"), QStringLiteral("ZNAK"), QStringLiteral("OBRATCELKROK"),
                                  QStringLiteral("OBRATBEZDROK"), QStringLiteral("PRIJMYBEZD"), QStringLiteral("VYDAJEBEZD")});
    }
    zobrazVysledky();
    DBGridA41->setUpdatesEnabled(true);
    CRDBGridA42->setUpdatesEnabled(true);
}

// The computed statement replaces vykaz as a whole, so amounts typed by the user before are lost
// with a new computation.
void TFormU21::VypoctiVykazPV()
{
    const std::optional<penezd::RozsahPD> r = ctiRozsah(rozsahV);
    if (!r) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vykaz = penezd::VypoctiVykazPV(tr, *r);
        spoctenV = true;
        rozsahVykazu = r;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(tV("Výkaz se nepodařilo spočítat !\r") + QString::fromUtf8(e.what()));
    }
    zobrazVysledky();
}

// Called after the user changes a line: the service recomputes the total lines inside vykaz, then
// they are shown. The changed amount must already be in vykaz. No range is needed, as nothing is
// read from the database.
void TFormU21::SectiVykazPV()
{
    penezd::SectiVykazPV(vykaz);
    zobrazVysledky();
}

// Writes the results of all three tabs, whichever was computed last; stavyPD, rozbor and vykaz
// hold the last values of each. The names must match those under which the tabs registered their
// fields in vysledky, and a name without a field is skipped.
void TFormU21::zobrazVysledky()
{
    const std::pair<const char*, Currency> hodnoty[] = {
        {"PocStavH", stavyPD.pocStavH}, {"PocStavB", stavyPD.pocStavB}, {"PocStavP", stavyPD.pocStavP},
        {"ZustH", stavyPD.zustH},       {"ZustB", stavyPD.zustB},       {"ZustP", stavyPD.zustP},
        {"ZustC", stavyPD.zustC},       {"CelkPMes", rozbor.celkPMes},  {"CelkVMes", rozbor.celkVMes},
        {"CelkPRok", rozbor.celkPRok},  {"CelkVRok", rozbor.celkVRok},  {"VyslPMes", rozbor.vyslPMes},
        {"VyslVMes", rozbor.vyslVMes},  {"VyslPRok", rozbor.vyslPRok},  {"VyslVRok", rozbor.vyslVRok},
        {"VyslMes", rozbor.vyslMes},    {"VyslRok", rozbor.vyslRok},    {"ZdanPrijmy", rozbor.zdanPrijmy},
        {"ZdanVydaje", rozbor.zdanVydaje}, {"ZdanRozdil", rozbor.zdanRozdil}, {"NezdPrijmy", rozbor.nezdPrijmy},
        {"NezdVydaje", rozbor.nezdVydaje}, {"NezdRozdil", rozbor.nezdRozdil}, {"PrubPrijmy", rozbor.prubPrijmy},
        {"PrubVydaje", rozbor.prubVydaje}, {"PrubRozdil", rozbor.prubRozdil},
    };
    for (const auto& [n, c] : hodnoty)
        if (auto it = vysledky.find(QLatin1String(n)); it != vysledky.end()) it->second->setText(castkaV(c));
    // An open line with the focus is left alone, since rewriting it would wipe out what the user
    // is typing. A computed line cannot be typed in and is refreshed anyway.
    for (const auto& [cislo, e] : EditR)
        if (!e->hasFocus() || vypocitany(cislo)) e->setText(castkaV(vykaz[cislo]));
}

// Handles keys in the range fields. True means the key is used up, false lets it go on. Fields
// count by name: TabSheet at the start and a period, date or job order ending, so a centre such as
// TabSheet3Stred1 is passed on.
bool TFormU21::klavesaRozsahu(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    auto* le = qobject_cast<QLineEdit*>(o);
    if (!le) return false;
    const QString n = le->objectName();
    const bool datum = n.endsWith(QLatin1String("Datum1")) || n.endsWith(QLatin1String("Datum2"));
    const bool cislo = n.endsWith(QLatin1String("Obdobi1")) || n.endsWith(QLatin1String("Obdobi2"))
                       || n.endsWith(QLatin1String("Zakazka1")) || n.endsWith(QLatin1String("Zakazka2"));
    if ((!datum && !cislo) || !n.startsWith(QLatin1String("TabSheet"))) return false;
    const KlavesaEditu v = ZpracujKlavesu(le, static_cast<QKeyEvent*>(e), [&](QChar& c) {
        // A period fits an integer, a job order a 64-bit one.
        if (datum) FiltrujDatum(le, c);
        else FiltrujPodleTypu(le, n.contains(QLatin1String("Zakazka")) ? MemFieldType::LargeInt : MemFieldType::Integer, c);
    });
    if (v == KlavesaEditu::Dalsi) focusNextChild();
    return v != KlavesaEditu::Nezpracovana;
}

// Handles the lines of the statement: the focus colour and moving by arrows and Enter. Focus
// events return false so that the field itself still gets them; without FocusOut it would not
// report editingFinished and the typed amount would not be taken over.
bool TFormU21::klavesaVykazu(QObject* o, QEvent* e)
{
    auto* le = qobject_cast<QLineEdit*>(o);
    if (!le || !le->objectName().startsWith(QLatin1String("DBEditR"))) return false;
    if (e->type() == QEvent::FocusIn) {
        le->setStyleSheet(QStringLiteral("QLineEdit { background: #A6CAF0; }"));
    } else if (e->type() == QEvent::FocusOut) {
        // The focus colour replaced the whole style sheet, so the blue of the control numbers has
        // to be set again here. From DBEditR19 the part after seven characters gives 19.
        const int cislo = le->objectName().mid(7).toInt();
        le->setStyleSheet(cislo == 19 || cislo == 39 ? QStringLiteral("QLineEdit { color: blue; }") : QString());
    } else if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        const int cislo = le->objectName().mid(7).toInt();
        // EditR is ordered by line number, so its neighbours are the lines above and below in the
        // form, across the gaps: from 16 Down goes to 19, from 19 to 21.
        auto it = EditR.find(cislo);
        if (k == Qt::Key_Up) {
            if (it == EditR.begin()) return true;
            std::prev(it)->second->setFocus();
        } else {
            if (std::next(it) == EditR.end() || cislo == 29) return true;
            std::next(it)->second->setFocus();
        }
        return true;
    }
    return false;
}

// The number depends on the tab and its inner page: the analysis gives 7 or 8, the statements 9 or
// 10, any other tab 0. The 0 is set first, so that a value left in c does not survive.
void TFormU21::NastavCisloSest(int& c)
{
    c = 0;
    if (PageControl1->currentIndex() == 3) c = PageControlA4->currentIndex() == 1 ? 8 : 7;
    else if (PageControl1->currentIndex() == 4) c = PageControlA5->currentIndex() == 1 ? 10 : 9;
}
