// The card frame's data: the card and its item, the movements of this or all
// warehouses, the archive, the supplier prices and the open orders of the
// item, each read when its tab is shown; the filters of the movements.
#include <QHash>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2_p.h"
#include "stock/karty/sluzbakarty.h"
#include "stock/sluzby/radky.h"

namespace {

// The movement grids' quantity and price columns drawn in their colours and weights.
class KresleniPohybu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keyed by the column index of the model; rozvrhniMrizku refills it whenever the grid is laid
    // out.
    QHash<int, stock::SloupecMrizky> sloupce;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills palette and font from the model and has to come first, or it would
        // overwrite the changes below.
        QStyledItemDelegate::initStyleOption(o, i);
        const auto it = sloupce.constFind(i.column());
        if (it == sloupce.cend()) return;
        // An invalid colour stands for "no colour of its own" and leaves the text colour of the
        // view.
        if (it->barvaPisma.isValid()) o->palette.setColor(QPalette::Text, it->barvaPisma);
        if (it->tucne) o->font.setBold(true);
    }
};

// Indexed by tab. Movements and archive share one name and so ask for the same stored layout.
const char* const kNazvyMrizek[] = {"S22A", "S22A", "S13A", "S42A", "S44A"};

// An empty table without fields: the tab shows nothing.
void vyprazdni(MemTable& t)
{
    // The table ends up open, though empty, so the formatting, layout and First() that follow in
    // otevriZalozku can run on it as on a filled one.
    t.Close();
    t.clearFields();
    t.Open();
}

}   // namespace

MemTable& kartasf2::tabulkaZalozky(TFrameSF2& f, int zalozka)
{
    switch (zalozka) {
    case TFrameSF2::ZalArchiv: return f.DatSA22;
    case TFrameSF2::ZalDodCeny: return f.DatS13A;
    case TFrameSF2::ZalObjP: return f.DatS42A;
    case TFrameSF2::ZalObjV: return f.DatS44A;
    // Covers ZalPohyby as well as any index outside the enum, so the result is a valid table in
    // every case.
    default: return f.DatS22A;
    }
}

bool TFrameSF2::Otevrena() const { return otevrena_; }
int TFrameSF2::Sklad() const { return sklad_; }
QString TFrameSF2::Cislo() const { return cislo_; }

void TFrameSF2::Zavri()
{
    // Ceny and DodCeny are not closed here. sklad_ and cislo_ keep their values too, so otevrena_
    // is what tells whether a card is open.
    for (MemTable* t : {&DatS11C, &DatS22A, &DatSA22, &DatS13A, &DatS42A, &DatS44A}) t->Close();
    for (bool& o : d->otevreno) o = false;
    otevrena_ = false;
}

bool TFrameSF2::Otevri(int sklad, const QString& cislo)
{
    if (!d->pripraveno) DatInit(zpusob);
    // Clears the flags of the previous card's tabs; a flag left set would make otevriJenZalozku
    // skip reading the new card's data.
    Zavri();
    sklad_ = sklad;
    cislo_ = cislo;
    errText.clear();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiKartu(tr, sklad, cislo, DatS11C);
        // A missing card is no error: errText stays empty, and the header is filled from the empty
        // table.
        if (DatS11C.IsEmpty()) {
            vyplnHlavicku();
            return false;
        }
        // From here on the tab queries and Obnov use the number as it stands in the row read, not
        // as the caller wrote it.
        cislo_ = DatS11C.FieldByName(QStringLiteral("CISLO")).AsString();
        DatS11CAfterOpen(tr);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        // a row of computed prices left half made is dropped
        if (Ceny.isActive() && Ceny.state() != MemTable::State::Browse) Ceny.Cancel();
        DatS11C.Close();
        vyplnHlavicku();
        return false;
    }
    // Must be set before the next call, which does nothing while no card is open. A failure while
    // reading the tab does not change the result: it puts its text into errText and Otevri still
    // returns true.
    otevrena_ = true;
    otevriJenZalozku(PageControlSF21->currentIndex());
    return true;
}

bool TFrameSF2::Obnov()
{
    if (!otevrena_) return false;
    const int z = PageControlSF21->currentIndex();
    // Otevri closes the card first, so after a failed reopening the frame is closed and a further
    // Obnov returns false at once.
    const bool ok = Otevri(sklad_, cislo_);
    if (ok && PageControlSF21->currentIndex() != z) PageControlSF21->setCurrentIndex(z);
    return ok;
}

void TFrameSF2::PrepniPohyby()
{
    jenSklad_ = !jenSklad_;
    // Clearing the flag forces a new read. If another tab is shown, nothing is read now and the
    // movements pick up the new setting when their tab is next shown.
    d->otevreno[ZalPohyby] = false;
    if (otevrena_ && PageControlSF21->currentIndex() == ZalPohyby) otevriJenZalozku(ZalPohyby);
}

void TFrameSF2::PageControlSF21Change(int index)
{
    if (index < 0) return;
    // Remembered even while no card is open. The dataset is opened before the signal goes out, so
    // receivers can already work with its rows.
    posledniZalozka = index;
    otevriJenZalozku(index);
    emit zalozkaZmenena(index);
}

void TFrameSF2::otevriJenZalozku(int index)
{
    if (otevrena_) {
        // only the shown tab's dataset is open
        for (int i = 0; i < 5; ++i)
            if (i != index && d->otevreno[i]) {
                kartasf2::tabulkaZalozky(*this, i).Close();
                // A tab left behind loses its rows, so coming back to it reads them afresh from
                // the database.
                d->otevreno[i] = false;
            }
        // A tab already open is not read again; callers that need fresh rows clear its flag first.
        if (!d->otevreno[index]) otevriZalozku(index);
    }
}

void TFrameSF2::ObnovDodCeny()
{
    d->otevreno[ZalDodCeny] = false;
    // otevriZalozku is called directly, as the other tabs are already closed while this one is
    // shown.
    if (otevrena_ && PageControlSF21->currentIndex() == ZalDodCeny) otevriZalozku(ZalDodCeny);
}

void TFrameSF2::otevriZalozku(int index)
{
    MemTable& t = kartasf2::tabulkaZalozky(*this, index);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // An index outside the tabs leaves before the flag array is touched, which has room for
        // the five tabs alone.
        if (index < ZalPohyby || index > ZalObjV) return;
        stock::VolbyZalozky v;
        v.jenSklad = jenSklad_;
        // Prices are asked for unless UkazCeny is exactly 1.
        v.sCenou = TH002.UkazCeny != 1;
        v.dp2 = TS001.CenRozDp2.trimmed();
        // The tab index is cast straight to the service's enum, so both enums must list the tabs
        // in the same order.
        if (!stock::NactiZalozkuKarty(tr, stock::ZalozkaKarty(index - ZalPohyby), sklad_, cislo_, v, t)) vyprazdni(t);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        vyprazdni(t);
    }
    // Set after a failed read too: the empty table counts as open and is not retried until the tab
    // is left or its flag cleared. The steps below keep their order, since the sums copy columns
    // and widths from the finished grid layout.
    d->otevreno[index] = true;
    formatyZalozky(index);
    if (index == ZalPohyby || index == ZalArchiv) pouzijFiltr(t);
    rozvrhniMrizku(index);
    t.First();
    if (index == ZalObjP) sectiObjP();
}

void TFrameSF2::sectiObjP()
{
    // every number of the customer orders summed, but the warehouse and the period
    MemTable& s = d->soucetObjP;
    // Copying the definitions gives both tables the same field indexes, so field(i) below means
    // the same column in each.
    KopirujFieldDefs(s, DatS42A);
    s.Open();
    s.Append();
    for (int i = 0; i < DatS42A.fieldCount(); ++i) {
        const MemFieldType typ = DatS42A.fieldDef(i).type;
        const QString n = DatS42A.fieldDef(i).name;
        if (n == QLatin1String("SKLAD") || n == QLatin1String("OBDOBI")) continue;
        if (typ != MemFieldType::Currency && typ != MemFieldType::Integer && typ != MemFieldType::SmallInt &&
            typ != MemFieldType::LargeInt && typ != MemFieldType::Float)
            continue;
        // Each kind of number has its own accumulator, so currency amounts do not pass through
        // double and whole numbers add up in 64 bits. Without orders the loops end at once and the
        // sums are 0.
        if (typ == MemFieldType::Currency) {
            Currency soucet;
            for (DatS42A.First(); !DatS42A.Eof(); DatS42A.Next()) soucet += DatS42A.field(i).AsCurrency();
            s.field(i).setAsCurrency(soucet);
        } else if (typ == MemFieldType::Float) {
            double soucet = 0;
            for (DatS42A.First(); !DatS42A.Eof(); DatS42A.Next()) soucet += DatS42A.field(i).AsDouble();
            s.field(i).setAsDouble(soucet);
        } else {
            int64_t soucet = 0;
            for (DatS42A.First(); !DatS42A.Eof(); DatS42A.Next()) soucet += DatS42A.field(i).AsInt64();
            s.field(i).setAsInteger(soucet);
        }
        // Set on the copied definition, so the orders' own formats stay as they are. Whole numbers
        // get two decimals as well: 7 shows as 7.00.
        s.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    s.Post();
    // The summing loops leave the cursor at the end, so it is put back on the first order.
    DatS42A.First();
    d->mSoucet->setColumns(d->mObjP->columnCount() > 0 ? [this] {
        QStringList c;
        for (int i = 0; i < d->mObjP->columnCount(); ++i) c << d->mObjP->fieldName(i);
        return c;
    }() : QStringList());
    for (int i = 0; i < d->mObjP->columnCount(); ++i) SoucetObjP->setColumnWidth(i, DBGridObjP->columnWidth(i));
}

void TFrameSF2::FiltrPohybu(const QString& typDp, const QString& firma)
{
    d->filtrTypDp = typDp;
    d->filtrFirma = firma;
    // The movement classes win over the partner: with "NA" and a name given, only NA is filtered.
    // With both empty the filter is lifted.
    d->filtrFirmy = typDp.isEmpty() && !firma.isNull() && !firma.isEmpty();
    // Closed tabs need nothing now, because otevriZalozku applies the stored filter after reading.
    // That also carries it over to the next card.
    for (int z : {ZalPohyby, ZalArchiv})
        if (d->otevreno[z]) pouzijFiltr(kartasf2::tabulkaZalozky(*this, z));
}

void TFrameSF2::pouzijFiltr(MemTable& t)
{
    if (!t.isActive()) return;
    if (d->filtrTypDp.isEmpty() && !d->filtrFirmy) {
        t.clearFilter();
        return;
    }
    // the filter compares in code: a partner name with quotes stays a plain value
    const QStringList typy = d->filtrTypDp.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString firma = d->filtrFirma;
    const bool podleFirmy = d->filtrFirmy;
    // Looked up once, not per row. If the table lacks the needed column the index is negative and
    // the filter hides all rows.
    const int fTyp = t.fieldIndex(QStringLiteral("TYPDP")), fFirma = t.fieldIndex(QStringLiteral("NAZEVDO"));
    t.setFilter([typy, firma, podleFirmy, fTyp, fFirma](const MemTable& r) {
        if (podleFirmy) return fFirma >= 0 && r.field(fFirma).AsString() == firma;
        // The value from the table is trimmed but the parts of the list are not, so the list must
        // be written without spaces: "PR,SP" and not "PR, SP".
        return fTyp >= 0 && typy.contains(r.field(fTyp).AsString().trimmed());
    });
    t.setFiltered(true);
    // The former current row may now be hidden, so the cursor goes to the first row that passes.
    t.First();
}

void TFrameSF2::formatyZalozky(int index)
{
    MemTable& t = kartasf2::tabulkaZalozky(*this, index);
    // Sets the general formats first; the lists below then override them for particular columns.
    NastavFormatyPoli(t);
    auto format = [&t](std::initializer_list<const char*> pole, const QString& f) {
        for (const char* p : pole) {
            const int i = t.fieldIndex(QLatin1String(p));
            // One set of lists serves all five tabs, so columns a table does not have are passed
            // over.
            if (i >= 0) t.fieldDef(i).displayFormat = f;
        }
    };
    // FormS01 can be null, in which case quantities and prices fall back to two decimals.
    const QString fm = FormS01 ? FormS01->formatMnoz : QStringLiteral("#,##0.00");
    const QString fc = FormS01 ? FormS01->formatCena : QStringLiteral("#,##0.00");
    const QString fp = FormS01 ? FormS01->formatPCena : QStringLiteral("#,##0.00");
    format({"MNOZ", "MNOZREZ", "MNOZOBJ", "MNOZDOD", "MNOZPOZ"}, fm);
    format({"CENA", "CENACM"}, fc);
    format({"PCENA", "PCENAD", "PCENAP", "PCENAPD"}, fp);
    for (int i = 0; i < t.fieldCount(); ++i)
        if (t.fieldDef(i).type == MemFieldType::Date) t.fieldDef(i).displayFormat = QStringLiteral("dd.mm.yyyy");
    // titles of the columns where the system database keeps no layout for the grid
    static const std::pair<const char*, const char*> titulky[] = {
        {"DATUM", "Datum"},        {"DOKLAD", "Doklad"},        {"DP", "DP"},
        {"TYPDP", "Typ"},          {"SKLAD", "Sklad"},          {"MNOZ", "Množství"},
        {"CENA", "Cena"},          {"PCENA", "Prod.cena"},      {"PCENAD", "Prod.cena s DPH"},
        {"NAZEVDO", "Firma"},      {"FAKTURA", "Faktura"},      {"DODLIST", "Dodací list"},
        {"CISLOOBJ", "Objednávka"}, {"EVIDCIS", "Číslo obj."},  {"MNOZOBJ", "Objednáno"},
        {"MNOZDOD", "Dodáno"},     {"MNOZPOZ", "Zbývá dodat"},  {"DATVYRIZ", "Vyřízeno"},
        {"DATZAPIS", "Zapsáno"},   {"CENACM", "Cena v měně"},   {"STAV", "Stav"}};
    for (const auto& [n, titulek] : titulky) {
        const int i = t.fieldIndex(QLatin1String(n));
        // A label that is already set is kept, so these titles fill gaps only.
        if (i >= 0 && t.fieldDef(i).displayLabel.isEmpty()) t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
    }
}

void TFrameSF2::rozvrhniMrizku(int index)
{
    MemTable& t = kartasf2::tabulkaZalozky(*this, index);
    MemTableModel* m[] = {d->mPohyby, d->mArchiv, d->mDodCeny, d->mObjP, d->mObjV};
    QTableView* g[] = {DBGridPohyby, DBGridArchiv, DBGridDodCeny, DBGridObjP, DBGridObjV};
    // the layout the system database keeps for the grid, where it has one
    if (RozvrhniMrizku(g[index], m[index], t, QStringLiteral("S011"), QLatin1String(kNazvyMrizek[index]),
                       QStringLiteral("A"), 2, QStringLiteral("DATUM"))
            .isEmpty())
        m[index]->setColumns({});
    if (index == ZalPohyby || index == ZalArchiv) {
        std::vector<stock::SloupecMrizky> s;
        // Columns start without a colour, not bold and visible; NastavPCenaPohyby then adjusts
        // them. The loop below takes positions in this list as column indexes, so their order has
        // to stay that of the model.
        for (int c = 0; c < m[index]->columnCount(); ++c) s.push_back({m[index]->fieldName(c), {}, false, true});
        stock::NastavPCenaPohyby(s);
        // The cast gives null on the first layout, when the view still has its default delegate.
        // Later layouts reuse the one made here instead of adding another.
        auto* kresleni = dynamic_cast<KresleniPohybu*>(g[index]->itemDelegate());
        if (!kresleni) {
            kresleni = new KresleniPohybu(g[index]);
            // A view does not take ownership of its delegate, which is why the grid was given as
            // its parent above.
            g[index]->setItemDelegate(kresleni);
        }
        // The new layout may have other columns, and old entries would colour the wrong ones.
        kresleni->sloupce.clear();
        for (int c = 0; c < int(s.size()); ++c) {
            // Called for visible columns too, so one hidden by an earlier layout appears again.
            g[index]->setColumnHidden(c, !s[size_t(c)].viditelny);
            kresleni->sloupce.insert(c, s[size_t(c)]);
        }
    }
}
