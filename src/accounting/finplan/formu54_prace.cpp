// The financial plan window's work: the plan's entry and its fills, the
// computation of the daily plan, the lists of the day's open items and the print.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include "accounting/finplan/formu54.h"
#include "books/sloupcetabulky.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"

using namespace finplan;

namespace {

// Source literals are UTF-8, so Czech letters in the messages survive the conversion.
QString tp(const char* s) { return QString::fromUtf8(s); }

// Amount as grid text. The formatter's no-break spaces become plain ones, and prectiMrizky later
// hands such cell texts to CastkaPlanu to get the number back.
QString kc(Currency c)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), c).replace(QChar(0xa0), QLatin1Char(' '));
}
// An invalid date gives an empty text, so a missing date shows as a blank cell.
QString den(QDate d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// A grid's rows, each cell filled by its column's field.
template <class T, class F>
void naplnMrizku(QTableWidget* g, const std::vector<T>& radky, F text)
{
    const QStringList pole = PoleSloupcu(g);
    // The row count comes first because setItem ignores a row the grid does not have. The grid
    // owns the items and deletes the ones they replace.
    g->setRowCount(int(radky.size()));
    for (int r = 0; r < int(radky.size()); ++r)
        for (int c = 0; c < pole.size(); ++c) g->setItem(r, c, new QTableWidgetItem(text(radky[size_t(r)], pole[c])));
}

// Cell text of one day of the computed plan, chosen by the column's field name; an unknown name
// leaves the cell blank.
QString textDne(const DenPlanu& d, const QString& p)
{
    if (p == QLatin1String("DATUM")) return den(d.datum);
    if (p == QLatin1String("NAZDNE")) return d.nazDne;
    if (p == QLatin1String("DEN")) return QString::number(d.den);
    if (p == QLatin1String("TYDEN")) return QString::number(d.tyden);
    const std::pair<const char*, Currency> c[] = {
        {"FINANCE", d.finance},   {"PRIJMY", d.prijmy},     {"VYDAJE", d.vydaje},     {"SALDO", d.saldo},
        {"ZUSTATEK", d.zustatek}, {"PFAKTURY", d.pFaktury}, {"PTRZBY", d.pTrzby},     {"POSTATNI", d.pOstatni},
        {"VFAKTURY", d.vFaktury}, {"VSPLATKY", d.vSplatky}, {"VDANE", d.vDane},       {"VMZDY", d.vMzdy},
        {"VOSTATNI", d.vOstatni}};
    for (const auto& [n, v] : c)
        if (p == QLatin1String(n)) return kc(v);
    return QString();
}

} // namespace

// ---- states

void TFormU54::NastavZapis()
{
    // Opens the entry. Callers set bF2 for a new plan or bF9 for a correction beforehand, because
    // the last step here reads bF9.
    btnNovy->setEnabled(false);
    btnOprava->setEnabled(false);
    for (QPushButton* b : {btnZapsat, btnZrusit, btnPlanPlateb, btnPlanTrzeb}) b->setEnabled(true);
    // The list of plans is locked so that another plan cannot be picked while this one is being
    // edited.
    GridU121->setEnabled(false);
    for (QTableWidget* g : {GridU122, GridU123})
        g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    for (const char* n : {"CISLOPLANU", "NAZEVPLANU", "BANKUCTY", "KNIHYFP", "KNIHYFV", "POCETDNU", "POKLADNY"})
        pole.value(QLatin1String(n))->setReadOnly(false);
    // The number is the plan's key: it can be typed for a new plan but stays locked in a
    // correction. This has to follow the loop above, which unlocks it.
    pole.value(QStringLiteral("CISLOPLANU"))->setReadOnly(bF9);
}

void TFormU54::NastavProhlizeni()
{
    // Clearing both flags is what ends the entry: the two fills and klavesaMrizky do nothing
    // without one of them.
    bF2 = bF9 = false;
    btnNovy->setEnabled(true);
    btnOprava->setEnabled(true);
    for (QPushButton* b : {btnZapsat, btnZrusit, btnPlanPlateb, btnPlanTrzeb}) b->setEnabled(false);
    GridU121->setEnabled(true);
    for (QTableWidget* g : {GridU122, GridU123}) g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const char* n : {"CISLOPLANU", "NAZEVPLANU", "BANKUCTY", "KNIHYFP", "KNIHYFV", "POCETDNU", "POKLADNY"})
        pole.value(QLatin1String(n))->setReadOnly(true);
}

void TFormU54::ZapisProtokol(const QString& text)
{
    // The message goes to the protocol and also to the status tip of the enclosing window.
    MemoProtokol->appendPlainText(text);
    if (QWidget* w = window()) w->setStatusTip(text);
}

// ---- the plans

void TFormU54::nactiPlany(int vybrat)
{
    // A failed read leaves an empty list rather than the previous one, and the window then shows
    // no plan.
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        plany_ = Plany(t);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        plany_.clear();
    }
    naplnMrizku(GridU121, plany_, [](const Plan& p, const QString& n) {
        if (n == QLatin1String("CISLOPLANU")) return QString::number(p.cislo);
        if (n == QLatin1String("NAZEVPLANU")) return p.nazev;
        if (n == QLatin1String("POCETDNU")) return QString::number(p.pocetDnu);
        return QString();
    });
    // Row 0 is the fallback when the wanted plan is not in the list. With plans 3, 5 and 8, asking
    // for 5 selects row 1, while asking for 9 selects row 0 and so plan 3.
    int r = 0;
    for (int i = 0; i < int(plany_.size()); ++i)
        if (plany_[size_t(i)].cislo == vybrat) r = i;
    // The number must be set before ukazPlan, which looks the plan up by it; 0 stands for no plan.
    cisloPlanu_ = plany_.empty() ? 0 : plany_[size_t(r)].cislo;
    if (!plany_.empty()) GridU121->setCurrentCell(r, 0);
    ukazPlan();
}

int TFormU54::aktualniPlan() const { return cisloPlanu_; }

void TFormU54::ukazPlan()
{
    // Shows the header and both lists of the plan in cisloPlanu_. A plan number of 0 blanks the
    // number and day count and empties the lists without a query.
    Plan p;
    for (const Plan& x : plany_)
        if (x.cislo == cisloPlanu_) p = x;
    const std::pair<const char*, QString> h[] = {{"CISLOPLANU", p.cislo ? QString::number(p.cislo) : QString()},
                                                 {"NAZEVPLANU", p.nazev}, {"BANKUCTY", p.bankUcty},
                                                 {"KNIHYFP", p.knihyFP}, {"KNIHYFV", p.knihyFV},
                                                 {"POCETDNU", p.cislo ? QString::number(p.pocetDnu) : QString()},
                                                 {"POKLADNY", p.pokladny}};
    for (const auto& [n, v] : h) pole.value(QLatin1String(n))->setText(v);
    LabelPlan->setText(tp("Finanční plán: ") + (p.cislo ? QString::number(p.cislo) + QStringLiteral(" ") + p.nazev : QString()));
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        platby_ = p.cislo ? PlatbyPlanu(t, p.cislo) : std::vector<Platba>{};
        trzby_ = p.cislo ? TrzbyPlanu(t, p.cislo) : std::vector<Trzba>{};
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ukazPlatby();
    ukazTrzby();
}

void TFormU54::ukazPlatby()
{
    // The cells are not just for display: during the entry prectiMrizky reads them back by the
    // same field names, so a column renamed here must be renamed there too.
    naplnMrizku(GridU122, platby_, [](const Platba& p, const QString& n) {
        if (n == QLatin1String("DATPLATBY")) return den(p.datPlatby);
        if (n == QLatin1String("DATSPLAT")) return den(p.datSplat);
        if (n == QLatin1String("TYP")) return QString::number(p.typ);
        if (n == QLatin1String("POPISPLATBY")) return p.popis;
        if (n == QLatin1String("CASTKA")) return kc(p.castka);
        if (n == QLatin1String("MENA")) return p.mena;
        return QString();
    });
}

void TFormU54::ukazTrzby()
{
    naplnMrizku(GridU123, trzby_, [](const Trzba& s, const QString& n) {
        if (n == QLatin1String("DATUM")) return den(s.datum);
        if (n == QLatin1String("POPISTRZBY")) return s.popis;
        if (n == QLatin1String("CASTKA")) return kc(s.castka);
        if (n == QLatin1String("MENA")) return s.mena;
        return QString();
    });
}

void TFormU54::btnNovyClick()
{
    // The number is fetched before anything changes, so a failed read leaves the window browsing
    // the current plan.
    int cislo = 1;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        cislo = NoveCisloPlanu(t);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    bF2 = true;
    PageControl1->setCurrentIndex(0);
    // The new number is not in plany_ yet. If the entry is cancelled, nactiPlany does not find it
    // and falls back to the first plan.
    cisloPlanu_ = cislo;
    platby_.clear();
    trzby_.clear();
    for (QLineEdit* e : {pole.value("NAZEVPLANU"), pole.value("BANKUCTY"), pole.value("KNIHYFP"), pole.value("KNIHYFV"),
                         pole.value("POKLADNY")})
        e->clear();
    pole.value(QStringLiteral("CISLOPLANU"))->setText(QString::number(cislo));
    pole.value(QStringLiteral("POCETDNU"))->setText(QStringLiteral("0"));
    ukazPlatby();
    ukazTrzby();
    NastavZapis();
    pole.value(QStringLiteral("CISLOPLANU"))->setFocus();
}

void TFormU54::btnOpravaClick()
{
    // With no plan shown there is nothing to correct.
    if (cisloPlanu_ <= 0) return;
    bF9 = true;
    PageControl1->setCurrentIndex(0);
    NastavZapis();
    pole.value(QStringLiteral("NAZEVPLANU"))->setFocus();
}

// Collects the header from the edits, cutting texts to 60 characters. Text that is not a number
// becomes 0, which btnZapsatClick refuses as a plan number but accepts as a day count.
Plan TFormU54::planZEditu() const
{
    Plan p;
    p.cislo = pole.value(QStringLiteral("CISLOPLANU"))->text().trimmed().toInt();
    p.nazev = pole.value(QStringLiteral("NAZEVPLANU"))->text().trimmed().left(60);
    p.bankUcty = pole.value(QStringLiteral("BANKUCTY"))->text().trimmed().left(60);
    p.knihyFP = pole.value(QStringLiteral("KNIHYFP"))->text().trimmed().left(60);
    p.knihyFV = pole.value(QStringLiteral("KNIHYFV"))->text().trimmed().left(60);
    p.pocetDnu = pole.value(QStringLiteral("POCETDNU"))->text().trimmed().toInt();
    p.pokladny = pole.value(QStringLiteral("POKLADNY"))->text().trimmed().left(60);
    return p;
}

void TFormU54::btnZapsatClick()
{
    const Plan p = planZEditu();
    if (p.cislo <= 0) {
        ui::ShowMessage(tp("Chybně zadané číslo plánu !"));
        return;
    }
    // Takes over the cells edited by hand. A wrong row stops the write here, with the entry still
    // open and nothing lost.
    if (!prectiMrizky()) return;
    // Kept aside because NastavProhlizeni on the next line clears bF2, and the write must still
    // know whether the plan is new.
    const bool novy = bF2;
    NastavProhlizeni();
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = provadec.Proved(UkonZapisuPlanu(p, novy, platby_, trzby_), QStringLiteral("U121"));
    if (!v) ui::ShowMessage(v.zprava);
    // Reloads in either case, so the window shows what the database holds. After a success the
    // plan just written is selected.
    nactiPlany(v ? p.cislo : cisloPlanu_);
}

void TFormU54::btnZrusitClick()
{
    NastavProhlizeni();
    // Reading the plans again throws away the edits, since the header and both grids are filled
    // afresh from the database.
    nactiPlany(cisloPlanu_);
}

// ---- the fills

void TFormU54::btnPlanPlatebClick()
{
    // The grid is read first because ukazPlatby rebuilds it from platby_ at the end; rows typed by
    // hand but not taken over would vanish.
    if ((!bF2 && !bF9) || !prectiMrizky()) return;
    if (!ui::Question(tp("Plán plateb bude vymazán !\nOpravdu naplnit plán plateb ?"))) return;
    // Builds one recurring payment from edits that share a name stem: VMZDY gives VMZDYDEN,
    // VMZDYMES and VMZDYKC. The MES edit may be absent and then counts as empty; the DEN and KC
    // edits must exist.
    auto vstup = [this](int typ, const char* popis, const char* n, bool kazdy) {
        const QString k = QLatin1String(n);
        QLineEdit* m = pole.value(k + QStringLiteral("MES"));
        return OpakovanaPlatba{typ, tp(popis), pole.value(k + QStringLiteral("DEN"))->text(), m ? m->text() : QString(),
                               pole.value(k + QStringLiteral("KC"))->text(), kazdy};
    };
    const std::vector<OpakovanaPlatba> o = {vstup(1, "Mzdy", "VMZDY", true), vstup(2, "Odvody", "VODVODY", true),
                                            vstup(3, "Záloha daň z příjmu", "VZALOHYDP", false),
                                            vstup(4, "Zálohy elektřina", "VZALOHYEE", false),
                                            vstup(5, "Zálohy plyn", "VZALOHYPL", false)};
    const QDate od = TS001.Datum0101, do_ = TS001.Datum3112;
    VysledekPlateb v = PlatbyRoku(o, od, do_);
    // Checked before anything is erased, so a wrong input leaves the present payments as they
    // were.
    if (!v.chyba.isEmpty()) {
        ui::ShowMessage(v.chyba);
        return;
    }
    // Replaces the payments dated within the accounting year, both end days included; payments
    // outside it stay.
    std::erase_if(platby_, [&](const Platba& p) { return p.datPlatby >= od && p.datPlatby <= do_; });
    platby_.insert(platby_.end(), v.platby.begin(), v.platby.end());
    // A stable sort keeps payments of the same day in the order they were added.
    std::stable_sort(platby_.begin(), platby_.end(), [](const Platba& a, const Platba& b) { return a.datPlatby < b.datPlatby; });
    ukazPlatby();
    if (GridU122->rowCount() > 0) GridU122->setCurrentCell(0, 0);
}

void TFormU54::btnPlanTrzebClick()
{
    if ((!bF2 && !bF9) || !prectiMrizky()) return;
    const QDate od = datum(QStringLiteral("DATUMT1")), do_ = datum(QStringLiteral("DATUMT2"));
    // Validity is tested before the order of the dates, as comparing an invalid date would tell
    // nothing. A period of a single day passes.
    if (!od.isValid() || !do_.isValid() || do_ < od) {
        ui::ShowMessage(tp("Chybně zadané období pro výpočet !"));
        return;
    }
    // TRZBY1 goes to index 0 and TRZBY7 to index 6. All seven amounts must be readable before the
    // user is asked, so a refusal changes nothing in the plan.
    std::array<Currency, 7> podleDne{};
    for (int i = 0; i < 7; ++i) {
        const QString text = pole.value(QStringLiteral("TRZBY%1").arg(i + 1))->text();
        const std::optional<Currency> c = CastkaPlanu(text);
        if (!c) {
            ui::ShowMessage(tp("Chybně zadaná částka tržeb: %1 !").arg(text.trimmed()));
            return;
        }
        podleDne[size_t(i)] = *c;
    }
    if (!ui::Question(tp("Plán tržeb v zadaném období bude vymazán !\nOpravdu naplnit plán tržeb ?"))) return;
    // Typing " eur " gives EUR; an empty field means CZK, the same default that menaBunky uses for
    // the grids.
    QString mena = pole.value(QStringLiteral("MENA"))->text().trimmed().toUpper().left(3);
    if (mena.isEmpty()) mena = QStringLiteral("CZK");
    std::vector<Trzba> nove = TrzbyObdobi(od, do_, podleDne, mena);
    // Both ends of the period are included, and takings outside it are kept.
    std::erase_if(trzby_, [&](const Trzba& s) { return s.datum >= od && s.datum <= do_; });
    trzby_.insert(trzby_.end(), nove.begin(), nove.end());
    std::stable_sort(trzby_.begin(), trzby_.end(), [](const Trzba& a, const Trzba& b) { return a.datum < b.datum; });
    ukazTrzby();
}

namespace {

// Trimmed text of a cell. A column the grid lacks and a cell that never got an item both read as
// empty, so callers need no null checks.
QString textBunky(const QTableWidget* g, int r, const char* pole)
{
    const int c = SloupecPole(g, QLatin1String(pole));
    const QTableWidgetItem* i = c < 0 ? nullptr : g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

// Accepts days and months without leading zeros, such as 5.3.2024. Empty or unreadable text gives
// an invalid date, which callers must test.
QDate datumBunky(const QTableWidget* g, int r, const char* pole)
{
    return QDate::fromString(textBunky(g, r, pole), QStringLiteral("d.M.yyyy"));
}

bool prazdnyRadek(const QTableWidget* g, int r)
{
    // Text in a single column, whichever it is, makes the row count as filled.
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->item(r, c) && !g->item(r, c)->text().trimmed().isEmpty()) return false;
    return true;
}

QString menaBunky(const QTableWidget* g, int r)
{
    const QString m = textBunky(g, r, "MENA").toUpper().left(3);
    return m.isEmpty() ? QStringLiteral("CZK") : m;
}

} // namespace

// Reads both plan grids into platby_ and trzby_. It returns false after telling the user about the
// first wrong row.
bool TFormU54::prectiMrizky()
{
    // Rows gather in local lists and replace the members at the very end, so an error in the
    // takings does not leave the payments half taken over.
    std::vector<Platba> platby;
    for (int r = 0; r < GridU122->rowCount(); ++r) {
        if (prazdnyRadek(GridU122, r)) continue;
        Platba p;
        p.datPlatby = datumBunky(GridU122, r, "DATPLATBY");
        p.datSplat = datumBunky(GridU122, r, "DATSPLAT");
        // A due date that does not give a valid date takes the payment date, so a payment on
        // 15.3.2024 with no due date is due that same day.
        if (!p.datSplat.isValid()) p.datSplat = p.datPlatby;
        // Stays false when the type is empty, which is why the check below tests for emptiness
        // separately: "" gives type 0, "2" gives 2, and "x" refuses the row.
        bool ok = false;
        const QString typ = textBunky(GridU122, r, "TYP");
        p.typ = typ.isEmpty() ? 0 : typ.toInt(&ok);
        const std::optional<Currency> c = CastkaPlanu(textBunky(GridU122, r, "CASTKA"));
        if (!p.datPlatby.isValid() || (!typ.isEmpty() && !ok) || !c) {
            // Rows are reported from 1. Skipped blank rows still count, so the number matches the
            // position in the grid.
            ui::ShowMessage(tp("Chybně zadaný řádek %1 plánu plateb !").arg(r + 1));
            return false;
        }
        p.castka = *c;
        p.popis = textBunky(GridU122, r, "POPISPLATBY").left(60);
        p.mena = menaBunky(GridU122, r);
        platby.push_back(p);
    }
    std::vector<Trzba> trzby;
    for (int r = 0; r < GridU123->rowCount(); ++r) {
        if (prazdnyRadek(GridU123, r)) continue;
        Trzba s;
        s.datum = datumBunky(GridU123, r, "DATUM");
        const std::optional<Currency> c = CastkaPlanu(textBunky(GridU123, r, "CASTKA"));
        if (!s.datum.isValid() || !c) {
            ui::ShowMessage(tp("Chybně zadaný řádek %1 plánu tržeb !").arg(r + 1));
            return false;
        }
        s.castka = *c;
        s.popis = textBunky(GridU123, r, "POPISTRZBY").left(60);
        s.mena = menaBunky(GridU123, r);
        trzby.push_back(s);
    }
    platby_ = std::move(platby);
    trzby_ = std::move(trzby);
    return true;
}

// Insert adds a row to a plan grid in the entry, Ctrl+Delete takes the current one away.
bool TFormU54::klavesaMrizky(QTableWidget* g, int klavesa, Qt::KeyboardModifiers m)
{
    // Outside the entry the key is left to the caller; true means it was used up here.
    if (!bF2 && !bF9) return false;
    if (klavesa == Qt::Key_Insert) {
        const int r = g->rowCount();
        g->insertRow(r);
        // The new row is appended at the end with its currency filled in. The other cells have no
        // item until something is typed.
        if (const int c = SloupecPole(g, QStringLiteral("MENA")); c >= 0) g->setItem(r, c, new QTableWidgetItem(QStringLiteral("CZK")));
        g->setCurrentCell(r, 0);
        return true;
    }
    // Without a current row the index is -1 and there is nothing to remove.
    if (klavesa == Qt::Key_Delete && (m & Qt::ControlModifier) && g->currentRow() >= 0) {
        g->removeRow(g->currentRow());
        return true;
    }
    return false;
}

// Date from a named edit, invalid when the text is empty or wrong; the name must be one held in
// pole.
QDate TFormU54::datum(const QString& nazev) const
{
    return QDate::fromString(pole.value(nazev)->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

// ---- the daily plan

void TFormU54::btnVypocetClick()
{
    const QDate od = datum(QStringLiteral("DATUM1")), do_ = datum(QStringLiteral("DATUM2"));
    // The period may span at most 3660 days between its ends. The validity tests come first
    // because daysTo returns 0 for an invalid date and would let it through.
    if (!od.isValid() || !do_.isValid() || do_ < od || od.daysTo(do_) > 3660) {
        ui::ShowMessage(tp("Chybně nastavené období pro výpočet plánu !"));
        return;
    }
    PageControl1->setCurrentIndex(1);
    PageControl2->setCurrentIndex(0);
    try {
        // a read of its own: what other users committed, not this window's unwritten fills
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Fills dny_, the source of the daily grid and the print, and reports its progress to the
        // protocol through the callback.
        VypocetPlanu(t, cisloPlanu_, od, do_, dny_, [this](const QString& s) { ZapisProtokol(s); });
        // Reached when the computation did not throw. The open items and the TFPLAN11 print both
        // depend on this flag.
        vypocteno_ = true;
        ZapisProtokol(tp("Výpočet plánu proveden !"));
    } catch (const std::exception& e) {
        ZapisProtokol(QString::fromUtf8(e.what()));
    }
    ukazDenni();
    PageControl2->setCurrentIndex(1);
    GridPlan->setFocus();
}

void TFormU54::ukazDenni()
{
    naplnMrizku(GridPlan, dny_, textDne);
    // The current row must be set before ukazOtevrene, which takes the day from it.
    if (!dny_.empty()) GridPlan->setCurrentCell(0, 0);
    ukazOtevrene();
}

void TFormU54::ukazOtevrene()
{
    const int r = GridPlan->currentRow();
    std::vector<OtevrenaFaktura> zav, poh;
    // Grid rows match dny_ by index, so the daily grid must not be sorted on its own. With no
    // computed plan or no current row (-1) both lists stay empty and their grids are cleared.
    if (vypocteno_ && r >= 0 && r < int(dny_.size())) {
        try {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // Both queries use the due date range stored with the day; the flag false fills
            // GridH021 and true fills GridH023.
            zav = OtevreneFaktury(t, false, dny_[size_t(r)].datSplat1, dny_[size_t(r)].datSplat2);
            poh = OtevreneFaktury(t, true, dny_[size_t(r)].datSplat1, dny_[size_t(r)].datSplat2);
        } catch (const std::exception& e) {
            ZapisProtokol(QString::fromUtf8(e.what()));
        }
    }
    const auto text = [](const OtevrenaFaktura& f, const QString& n) {
        if (n == QLatin1String("FAKTURA")) return QString::number(f.faktura);
        if (n == QLatin1String("NAZEV")) return f.nazev;
        if (n == QLatin1String("DATSPLAT")) return den(f.datSplat);
        if (n == QLatin1String("KCNEZAPL")) return kc(f.nezaplacenoKc);
        if (n == QLatin1String("MENA")) return f.mena;
        return QString();
    };
    naplnMrizku(GridH021, zav, text);
    naplnMrizku(GridH023, poh, text);
}

// ---- the print

bool TFormU54::PripravDataTisk(const QString& sablona, TiskovaUloha& u)
{
    // Reports receive the parameters by position: the template and the firm's name first, then for
    // TFPLAN11 the plan's number, its name and the two dates. Returning false cancels the print.
    u.parametry = QStringList{sablona, TH002.Nazev.str().trimmed()};
    if (sablona != QLatin1String("TFPLAN11")) return true;
    if (!vypocteno_) {
        ui::ShowMessage(tp("Plán dosud nebyl vypočten !"));
        return false;
    }
    Plan p;
    for (const Plan& x : plany_)
        if (x.cislo == cisloPlanu_) p = x;
    // The first date is taken from the second row of dny_, so it is blank with fewer than two
    // rows; the second date is that of the last row.
    u.parametry << QString::number(p.cislo) << p.nazev << den(dny_.size() > 1 ? dny_[1].datum : QDate())
                << den(dny_.empty() ? QDate() : dny_.back().datum);
    return true;
}

void TFormU54::btnTiskClick()
{
    if (pocetTisku_ <= 0) return;
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(tisky_, pocetTisku_);
    d->setWindowTitle(tp("Finanční plán"));
    // Preselects the first report. After the dialog csestavy is the index into tisky_, hence the
    // range check below.
    d->csestavy = 0;
    d->Edit2->clear();
    d->Edit3->clear();
    const int zpus = SpustDialog(*d);
    // Results up to 20 end without printing; a higher one is passed on to SpustSestavu as the way
    // of output.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= pocetTisku_) return;
    TiskovaUloha u;
    u.nazev = tisky_[size_t(d->csestavy)].NAZEV.str().trimmed();
    if (!PripravDataTisk(u.nazev, u)) return;
    // The table is kept in the window because the print job holds just a pointer to it, and it is
    // reused by later prints.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatA2"));
    MemTable& t = *tisk_;
    // The fields are dropped and defined again for every print; otherwise a second print would add
    // them to those already there.
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    t.addField(QStringLiteral("NAZDNE"), MemFieldType::String, 2);
    for (const char* n : {"DEN", "TYDEN"}) t.addField(QLatin1String(n), MemFieldType::SmallInt);
    // Names and the values in c below are paired by position, so a new amount has to be added to
    // both arrays at the same place.
    static const char* const castky[] = {"FINANCE", "PRIJMY", "VYDAJE", "SALDO", "ZUSTATEK", "PFAKTURY", "PTRZBY",
                                         "POSTATNI", "VFAKTURY", "VSPLATKY", "VDANE", "VMZDY", "VOSTATNI"};
    for (const char* n : castky) t.fieldDef(t.addField(QLatin1String(n), MemFieldType::Currency)).displayFormat = QStringLiteral("#,##0.00");
    t.Open();
    for (const DenPlanu& r : dny_) {
        t.Append();
        t.FieldByName(QStringLiteral("DATUM")).setAsDate(r.datum);
        t.FieldByName(QStringLiteral("NAZDNE")).setAsString(r.nazDne);
        t.FieldByName(QStringLiteral("DEN")).setAsInteger(r.den);
        t.FieldByName(QStringLiteral("TYDEN")).setAsInteger(r.tyden);
        const Currency c[] = {r.finance, r.prijmy, r.vydaje, r.saldo, r.zustatek, r.pFaktury, r.pTrzby,
                              r.pOstatni, r.vFaktury, r.vSplatky, r.vDane, r.vMzdy, r.vOstatni};
        for (size_t i = 0; i < std::size(castky); ++i) t.FieldByName(QLatin1String(castky[i])).setAsCurrency(c[i]);
        t.Post();
    }
    // Appending leaves the table on its last row; the report has to start from the first.
    t.First();
    u.radky = &t;
    u.kopie = std::max(1, d->SpinEditKopie->value());
    u.odStranky = d->SpinEditOd->value();
    u.doStranky = d->SpinEditDo->value();
    u.tiskarna = AktualniTiskarna();
    // The daily grid is locked while the report runs, then returns to the first day with that
    // day's open items.
    GridPlan->setEnabled(false);
    SpustSestavu(u, zpus);
    GridPlan->setEnabled(true);
    if (!dny_.empty()) GridPlan->setCurrentCell(0, 0);
    ukazOtevrene();
}
