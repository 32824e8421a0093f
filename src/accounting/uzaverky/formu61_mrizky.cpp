// The grids of the closings window: the per-account results of the tax page
// (U274) and the five steps of the year-end closing (U281 … U285), each laid
// out by the column layout the installation stores under its table's name.
#include <QComboBox>
#include <QTableWidget>
#include "accounting/uzaverky/formu61.h"
#include "books/sloupcetabulky.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/records/tu001.h"

using namespace uzaverky;

namespace {

// Text of an amount with two decimals. The no-break spaces (U+00A0) that formatCurrency may put in
// become plain ones. The editable tax cells are filled with this same text, and bunkaU274 hands it
// back to CtiCastku after an edit.
QString c61(Currency kc)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), kc).replace(QChar(0xa0), QLatin1Char(' '));
}

// The field name is plain Latin-1, but the title has Czech letters and must be decoded as UTF-8,
// or the headings come out garbled.
SloupecTabulky sl(const char* pole, const char* titulek) { return {QLatin1String(pole), QString::fromUtf8(titulek)}; }

// ---- the tax grid

struct PoleDaneRadku {
    const char* pole;
    // A pointer to member, so one table serves any row: r.*castka reaches the amount in the row at
    // hand, for reading as well as for writing.
    Currency RadekDane::* castka;
};

// The lookup goes by exact, case-sensitive name, so the order here is free. An amount column
// missing from this table would show empty, left-aligned and deaf to edits, as castkaU274 would
// not find it.
const PoleDaneRadku kCastkyU274[] = {
    {"UCTBCMD", &RadekDane::uctBCMD}, {"UCTBCDAL", &RadekDane::uctBCDAL}, {"DANBCMD", &RadekDane::danBCMD},
    {"DANBCDAL", &RadekDane::danBCDAL}, {"UCTMCMD", &RadekDane::uctMCMD}, {"UCTMCDAL", &RadekDane::uctMCDAL},
    {"DANMCMD", &RadekDane::danMCMD}, {"DANMCDAL", &RadekDane::danMCDAL},
};

// Where the installation stores no layout of its own.
const std::vector<SloupecTabulky>& sloupceU274()
{
    // Serves rozvrhniU274 twice: as the default layout and, through PoleZeSloupcu, as the source
    // of the field names it passes along. A new column therefore has to be added here as well as
    // in textU274 or kCastkyU274.
    static const std::vector<SloupecTabulky> s = {
        sl("UCET", "Účet"),              sl("NAZEVUCTU", "Název účtu"),     sl("UCTBCMD", "Účetně BČ MD"),
        sl("UCTBCDAL", "Účetně BČ DAL"), sl("DANBCMD", "Daňově BČ MD"),     sl("DANBCDAL", "Daňově BČ DAL"),
        sl("UCTMCMD", "Účetně MČ MD"),   sl("UCTMCDAL", "Účetně MČ DAL"),   sl("DANMCMD", "Daňově MČ MD"),
        sl("DANMCDAL", "Daňově MČ DAL")};
    return s;
}

// Points into the row passed in, so the result lives only as long as that row. Null means the
// field is not an amount (UCET, NAZEVUCTU or an unknown name); callers use that as the test for
// amount columns.
Currency* castkaU274(RadekDane& r, const QString& pole)
{
    for (const PoleDaneRadku& p : kCastkyU274)
        if (pole == QLatin1String(p.pole)) return &(r.*p.castka);
    return nullptr;
}

// The row is taken by value because castkaU274 needs a modifiable one; the pointer into the copy
// is used up before the return. An unknown field gives an empty text.
QString textU274(RadekDane r, const QString& pole)
{
    if (pole == QLatin1String("UCET")) return r.ucet;
    if (pole == QLatin1String("NAZEVUCTU")) return r.nazev;
    const Currency* c = castkaU274(r, pole);
    return c ? c61(*c) : QString();
}

// ---- the steps of the year-end closing

struct PoleVysledku {
    const char* pole;
    Currency RadekVysledku::* castka;
};

const PoleVysledku kCastkyU281[] = {
    {"OBRATPROVMD", &RadekVysledku::obratProvMD}, {"OBRATPROVDAL", &RadekVysledku::obratProvDAL},
    {"OBRATFINMD", &RadekVysledku::obratFinMD},   {"OBRATFINDAL", &RadekVysledku::obratFinDAL},
    {"OBRATMIMMD", &RadekVysledku::obratMimMD},   {"OBRATMIMDAL", &RadekVysledku::obratMimDAL},
    {"OBRATDPMD", &RadekVysledku::obratDPMD},     {"OBRATDAL", &RadekVysledku::obratDAL},
    {"OBRATMD", &RadekVysledku::obratMD},         {"VYSLPROVMD", &RadekVysledku::vyslProvMD},
    {"VYSLPROVDAL", &RadekVysledku::vyslProvDAL}, {"VYSLFINMD", &RadekVysledku::vyslFinMD},
    {"VYSLFINDAL", &RadekVysledku::vyslFinDAL},   {"VYSLMIMMD", &RadekVysledku::vyslMimMD},
    {"VYSLMIMDAL", &RadekVysledku::vyslMimDAL},   {"VYSLDPMD", &RadekVysledku::vyslDPMD},
    {"VYSLMD", &RadekVysledku::vyslMD},           {"VYSLDAL", &RadekVysledku::vyslDAL},
};

// Tells RozvrhniTabulku which names steps 1 and 2 can fill. It has to accept the same names as
// textU281; one accepted only here would give a column of blanks.
bool znamePoleU281(const QString& pole)
{
    if (pole == QLatin1String("UCETR") || pole == QLatin1String("UCET") || pole == QLatin1String("NAZEVUCTU")) return true;
    for (const PoleVysledku& p : kCastkyU281)
        if (pole == QLatin1String(p.pole)) return true;
    return false;
}

QString textU281(const RadekVysledku& r, const QString& pole)
{
    if (pole == QLatin1String("UCETR")) return r.ucetR;
    if (pole == QLatin1String("UCET")) return r.ucet;
    if (pole == QLatin1String("NAZEVUCTU")) return r.nazev;
    for (const PoleVysledku& p : kCastkyU281)
        if (pole == QLatin1String(p.pole)) return c61(r.*p.castka);
    return QString();
}

// A step of balances: its layout's table, its amount fields, its columns
// where the installation stores none.
struct KrokZustatku {
    const char* tabulka;
    // The names differ by step (ZUSTMD in U283, PSMD in U284 and U285), yet both lead to the same
    // members md and dal of RadekZustatku.
    const char* md;
    const char* dal;
    std::vector<SloupecTabulky> vychozi;
};

const KrokZustatku& krokZustatku(int index)
{
    static const KrokZustatku kroky[] = {
        {"U283", "ZUSTMD", "ZUSTDAL",
         {sl("UCETR", "Účet proti"), sl("UCET", "Účet"), sl("NAZEVUCTU", "Název účtu"), sl("ZUSTMD", "Zůstatek MD"),
          sl("ZUSTDAL", "Zůstatek DAL")}},
        {"U284", "PSMD", "PSDAL",
         {sl("UCETR", "Účet proti"), sl("UCET", "Účet"), sl("NAZEVUCTU", "Název účtu"), sl("PSMD", "PS MD"),
          sl("PSDAL", "PS DAL")}},
        {"U285", "PSMD", "PSDAL", {sl("UCET", "Účet"), sl("NAZEVUCTU", "Název účtu"), sl("PSMD", "PS MD"), sl("PSDAL", "PS DAL")}},
    };
    // The combo index counts from the first step, and the balances start at 2: index 2 gives U283,
    // 3 gives U284, 4 gives U285. The clamp keeps anything beyond within the array, so 7 would
    // also give U285.
    return kroky[std::clamp(index - 2, 0, 2)];
}

QString textZustatku(const RadekZustatku& r, const KrokZustatku& k, const QString& pole)
{
    if (pole == QLatin1String("UCETR")) return r.ucetR;
    if (pole == QLatin1String("UCET")) return r.ucet;
    if (pole == QLatin1String("NAZEVUCTU")) return r.nazev;
    if (pole == QLatin1String(k.md)) return c61(r.md);
    if (pole == QLatin1String(k.dal)) return c61(r.dal);
    return QString();
}

// The table takes ownership of the new item and deletes the one it replaces, so refilling a grid
// does not leak.
void bunka(QTableWidget* g, int r, int c, const QString& text, bool castka)
{
    auto* i = new QTableWidgetItem(text);
    if (castka) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, i);
}

}  // namespace

void TFormU61::rozvrhniU274()
{
    // The returned names run in the order of the grid's columns, so c below is both the index of a
    // name and the number of its column. Hiding a column instead of removing it keeps that
    // numbering.
    const QStringList pole = RozvrhniTabulku(CRDBGrid2, QStringLiteral("U274"), QStringLiteral("U274"), QStringLiteral("A"),
                                             PoleZeSloupcu(sloupceU274()), sloupceU274());
    // From 2016 there is no extraordinary activity: its columns ("MC" as the
    // fourth and fifth letter of the field) are not shown.
    if (TU001.Rok > 2015)
        for (int c = 0; c < pole.size(); ++c)
            if (pole[c].mid(3, 2) == QLatin1String("MC")) CRDBGrid2->setColumnHidden(c, true);
}

void TFormU61::ukazU274()
{
    // Setting an item makes the table signal a change. While this flag is up bunkaU274 returns at
    // once, so filling the grid is not taken for the user's edits and starts no recalculation.
    plnimU274_ = true;
    const QStringList pole = PoleSloupcu(CRDBGrid2);
    CRDBGrid2->setRowCount(int(u274_.size()));
    for (int r = 0; r < int(u274_.size()); ++r)
        for (int c = 0; c < pole.size(); ++c) {
            auto* item = new QTableWidgetItem(textU274(u274_[size_t(r)], pole[c]));
            // only the tax-effective amounts are the user's
            if (!pole[c].startsWith(QLatin1String("DAN"))) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (castkaU274(u274_[size_t(r)], pole[c])) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            CRDBGrid2->setItem(r, c, item);
        }
    plnimU274_ = false;
}

// Takes over an edited tax-effective amount: the cell is parsed, stored in u274_, the tax is
// worked out anew, and the cell is rewritten from the stored value.
void TFormU61::bunkaU274(int radek, int sloupec)
{
    if (plnimU274_ || radek < 0 || radek >= int(u274_.size())) return;
    const QString pole = PoleSloupce(CRDBGrid2, sloupec);
    // Points straight into u274_, so the assignment below changes the row itself. Columns not
    // starting with DAN give null and are left alone, even if their cell changes.
    Currency* cil = pole.startsWith(QLatin1String("DAN")) ? castkaU274(u274_[size_t(radek)], pole) : nullptr;
    if (!cil) return;
    const std::optional<Currency> k = CtiCastku(CRDBGrid2->item(radek, sloupec)->text());
    // On unreadable input the row is not touched, so the rewrite at the end puts the previous
    // amount back into the cell.
    if (!k) {
        ui::ShowMessage(QString::fromUtf8("Chybně zadaná částka (nejvýše %1 Kč) !").arg(c61(Currency::fromInt(kMaxUpravy))));
    } else {
        *cil = *k;
        // The order matters: the base is summed from the rows into dan_, the tax is computed from
        // dan_, and only then is it shown.
        SectiZakladDane(u274_, dan_);
        VypoctiDan(dan_, TU001.Rok);
        ukazDan();
    }
    // The amount is written back in the grid's format. Without the flag this setText would signal
    // another change and call the handler again from within itself.
    plnimU274_ = true;
    CRDBGrid2->item(radek, sloupec)->setText(c61(*cil));
    plnimU274_ = false;
}

void TFormU61::ComboBox1Click(int index)
{
    // Steps 1 and 2 share the layout of the first.
    if (index <= 1) {
        static const std::vector<SloupecTabulky> vychozi = {
            sl("UCETR", "Účet proti"),       sl("UCET", "Účet"),           sl("NAZEVUCTU", "Název účtu"),
            sl("OBRATPROVMD", "Provozní MD"), sl("OBRATPROVDAL", "Provozní DAL"), sl("OBRATFINMD", "Finanční MD"),
            sl("OBRATFINDAL", "Finanční DAL"), sl("OBRATDPMD", "Daň MD"),   sl("VYSLMD", "Výsledek MD"),
            sl("VYSLDAL", "Výsledek DAL")};
        // The columns are laid out before the check for a closing, so the step's headings appear
        // even when nothing has been computed yet; the rows are filled only once zaverka_ exists.
        const QStringList pole = RozvrhniTabulku(DBGrid2, QStringLiteral("U281"), QStringLiteral("U281"), QStringLiteral("A"),
                                                 znamePoleU281, vychozi);
        if (!zaverka_) return;
        // The rows of the first step are kept in the result inside the closing, those of the
        // second in the closing itself. Both are only referenced, not copied.
        const std::vector<RadekVysledku>& radky = index == 0 ? zaverka_->vysledek.u272 : zaverka_->u282;
        DBGrid2->setRowCount(int(radky.size()));
        for (int r = 0; r < int(radky.size()); ++r)
            for (int c = 0; c < pole.size(); ++c)
                bunka(DBGrid2, r, c, textU281(radky[size_t(r)], pole[c]), pole[c].startsWith(QLatin1String("OBRAT")) ||
                                                                              pole[c].startsWith(QLatin1String("VYSL")));
    } else {
        const KrokZustatku& k = krokZustatku(index);
        const QString tabulka = QLatin1String(k.tabulka);
        const QStringList pole = RozvrhniTabulku(DBGrid2, tabulka, tabulka, QStringLiteral("A"), PoleZeSloupcu(k.vychozi), k.vychozi);
        if (!zaverka_) return;
        // Index 2 shows u283, 3 shows u284 and anything higher u285, the same split as in
        // krokZustatku; the two must change together, or rows would appear under another step's
        // columns.
        const std::vector<RadekZustatku>& radky = index == 2 ? zaverka_->u283 : index == 3 ? zaverka_->u284 : zaverka_->u285;
        DBGrid2->setRowCount(int(radky.size()));
        for (int r = 0; r < int(radky.size()); ++r)
            for (int c = 0; c < pole.size(); ++c)
                bunka(DBGrid2, r, c, textZustatku(radky[size_t(r)], k, pole[c]),
                      pole[c] == QLatin1String(k.md) || pole[c] == QLatin1String(k.dal));
    }
    DBGrid2->setFocus();
}
