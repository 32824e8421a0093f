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
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2_p.h"
#include "stock/sluzby/radky.h"

namespace {

// The movement grids' quantity and price columns drawn in their colours and weights.
class KresleniPohybu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QHash<int, stock::SloupecMrizky> sloupce;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const auto it = sloupce.constFind(i.column());
        if (it == sloupce.cend()) return;
        if (it->barvaPisma.isValid()) o->palette.setColor(QPalette::Text, it->barvaPisma);
        if (it->tucne) o->font.setBold(true);
    }
};

const char* const kNazvyMrizek[] = {"S22A", "S22A", "S13A", "S42A", "S44A"};

QString sqlKarty()
{
    return QStringLiteral(
        "select S011.SKLAD, S011.CISLO, S010.NAZEV, S010.POPIS, S010.MJ,"
        "       S010.SK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.KATSLEV,"
        "       S011.CENA, S011.POSLPRUMC, S011.PCENA as SPCena, S011.PCENAD as SPCenaD,"
        "       (S011.ZUST * S011.PCENA) AS PKC, (S011.ZUST * S011.PCENAD) AS PKCD,"
        "       S011.MNOZ, S011.PRIJEM, S011.VYDEJ, S011.KMNOZ, S011.KPRIJEM, S011.KVYDEJ,"
        "       S011.PNMNOZ, S011.PNPRIJEM, S011.PNVYDEJ, S011.ZUST, S011.KZUST, S011.PNZUST,"
        "       S011.NPRIJEM, S011.NVYDEJ, S011.ZUSTSKUT, S011.MNOZREZ, S011.MIN_1, S011.MAX_1,"
        "       S011.DATPOH, S011.POLOHA, S011.ZKR,"
        "       S010.PCENA, S010.PCENA1, S010.PCENA2, S010.PCENA3, S010.PCENA4, S010.PCENA5, S010.PCENAD,"
        "       S010.STAT1, S010.STAT2, S010.STAT3, S010.INFO1, S010.POZNAMKA1, S010.CARKOD, S010.DCK,"
        "       S010.JK, S010.OZNACENI, S010.CISDOD, S010.PrumCena1, S010.VAHA,"
        "       (S011.ZUST * S010.VAHA) AS CELKVAHA, S010.OBJEM, (S011.ZUST * S010.OBJEM) AS CELKOBJEM,"
        "       S010.KOEFMJ, S010.BALMJ, S010.Obrazek, S010.NazevFoto, S010.ZpusobFoto, S010.InfoJ"
        "  from S011 left join S010 on S010.CISLO = S011.CISLO"
        " where (S011.Sklad = :SKLAD) and (S011.Cislo = :CISLO)");
}

// The movements of the card (or of the item in all warehouses) from the
// current lines or from the archive; the book of price-difference documents
// is left out by a bound value.
QString sqlPohybu(bool archiv, bool jenSklad, bool sCenou, bool bezDp2)
{
    const QString t = archiv ? QStringLiteral("SA22") : QStringLiteral("S022");
    const QString h = archiv ? QStringLiteral("SA21") : QStringLiteral("S021");
    QString s = QStringLiteral("SELECT %1.DATUM, %1.DOKLAD, %1.DP, %1.TYPDP, %1.SKLAD,"
                               "       %1.MNOZ,%3 %1.PCENA, %1.PCENAD,"
                               "       %2.NAZEVDO, %2.FAKTURA, %2.DODLIST, %1.CISLOOBJ"
                               "  FROM %1 LEFT JOIN %2 ON (%1.DOKLAD = %2.DOKLAD)"
                               " WHERE (%1.CISLO = :CISLO)")
                    .arg(t, h, sCenou ? QStringLiteral(" %1.CENA,").arg(t) : QString());
    if (jenSklad || archiv) s += QStringLiteral("   and (%1.SKLAD = :SKLAD)").arg(t);
    s += QStringLiteral("   and (%1.TypDp <> 'IN') and (%1.BS = 'N')").arg(t);
    if (bezDp2 && !archiv) s += QStringLiteral("   and (%1.Dp <> :DP2)").arg(t);
    s += QStringLiteral(" ORDER BY %1.DATUM DESC").arg(t);
    return s;
}

bool maTabulky(db::Transaction& tr, std::initializer_list<const char*> tabulky)
{
    for (const char* t : tabulky)
        if (!db::tableExists(tr, QLatin1String(t))) return false;
    return true;
}

// An empty table without fields: the tab shows nothing.
void vyprazdni(MemTable& t)
{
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
    default: return f.DatS22A;
    }
}

bool TFrameSF2::Otevrena() const { return otevrena_; }
int TFrameSF2::Sklad() const { return sklad_; }
QString TFrameSF2::Cislo() const { return cislo_; }

void TFrameSF2::Zavri()
{
    for (MemTable* t : {&DatS11C, &DatS22A, &DatSA22, &DatS13A, &DatS42A, &DatS44A}) t->Close();
    for (bool& o : d->otevreno) o = false;
    otevrena_ = false;
}

bool TFrameSF2::Otevri(int sklad, const QString& cislo)
{
    if (!d->pripraveno) DatInit(zpusob);
    Zavri();
    sklad_ = sklad;
    cislo_ = cislo;
    errText.clear();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, sqlKarty());
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        NaplnZDotazu(DatS11C, q);
        if (DatS11C.IsEmpty()) {
            vyplnHlavicku();
            return false;
        }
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
    otevrena_ = true;
    otevriJenZalozku(PageControlSF21->currentIndex());
    return true;
}

bool TFrameSF2::Obnov()
{
    if (!otevrena_) return false;
    const int z = PageControlSF21->currentIndex();
    const bool ok = Otevri(sklad_, cislo_);
    if (ok && PageControlSF21->currentIndex() != z) PageControlSF21->setCurrentIndex(z);
    return ok;
}

void TFrameSF2::PrepniPohyby()
{
    jenSklad_ = !jenSklad_;
    d->otevreno[ZalPohyby] = false;
    if (otevrena_ && PageControlSF21->currentIndex() == ZalPohyby) otevriJenZalozku(ZalPohyby);
}

void TFrameSF2::PageControlSF21Change(int index)
{
    if (index < 0) return;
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
                d->otevreno[i] = false;
            }
        if (!d->otevreno[index]) otevriZalozku(index);
    }
}

void TFrameSF2::ObnovDodCeny()
{
    d->otevreno[ZalDodCeny] = false;
    if (otevrena_ && PageControlSF21->currentIndex() == ZalDodCeny) otevriZalozku(ZalDodCeny);
}

void TFrameSF2::otevriZalozku(int index)
{
    MemTable& t = kartasf2::tabulkaZalozky(*this, index);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QString sql;
        switch (index) {
        case ZalPohyby:
            sql = sqlPohybu(false, jenSklad_, TH002.UkazCeny != 1, !TS001.CenRozDp2.trimmed().isEmpty());
            break;
        case ZalArchiv:
            if (maTabulky(tr, {"SA22", "SA21"})) sql = sqlPohybu(true, true, TH002.UkazCeny != 1, false);
            break;
        case ZalDodCeny:
            if (maTabulky(tr, {"S13A"}))
                sql = QStringLiteral("SELECT * FROM S13A WHERE CISLO = :CISLO ORDER BY NAZEVDO");
            break;
        case ZalObjP:
            if (maTabulky(tr, {"S42A"}))
                sql = QStringLiteral("select * from S42A"
                                     " where (CISLO = :CISLO) and (DATVYRIZ IS NULL) and (Datum is not null)"
                                     " and (MNOZOBJ > MNOZDOD)"
                                     " order by DATUM");
            break;
        case ZalObjV:
            if (maTabulky(tr, {"S043", "S044"})) {
                const bool s074 = maTabulky(tr, {"S074"});
                sql = QStringLiteral(
                          "select A.DATUM, A.EVIDCIS, B.SKLAD, B.CISLO, B.MNOZOBJ, B.MNOZDOD,"
                          "       case when (A.DATVYRIZ is null) then (B.MNOZOBJ - B.MNOZDOD) else 0 end as MnozPoz,"
                          "       B.CENA, B.CenaCM, A.NAZEVDO, A.DATVYRIZ, A.Stav,"
                          "       %1 as DatZapis"
                          "  from S044 B left join S043 A on (A.EVIDCIS = B.EVIDCIS)"
                          " where (B.CISLO = :CISLO)"
                          "   and B.MnozObj > B.MnozDod"
                          "   and A.DatVyriz is null"
                          "   and A.Datum is not null")
                          .arg(s074 ? QStringLiteral("(select min(Datum) from S074 where EvidCis = B.EvidCis)")
                                    : QStringLiteral("cast(null as date)"));
            }
            break;
        default: return;
        }
        if (sql.isEmpty()) {
            vyprazdni(t);
        } else {
            db::Query q(tr, sql);
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo_);
            if (q.hasParam(QStringLiteral("SKLAD"))) q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad_);
            if (q.hasParam(QStringLiteral("DP2"))) q.ParamByName(QStringLiteral("DP2")).setString(TS001.CenRozDp2.trimmed());
            q.ExecQuery();
            NaplnZDotazu(t, q);
        }
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        vyprazdni(t);
    }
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
        s.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    s.Post();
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
    d->filtrFirmy = typDp.isEmpty() && !firma.isNull() && !firma.isEmpty();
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
    const int fTyp = t.fieldIndex(QStringLiteral("TYPDP")), fFirma = t.fieldIndex(QStringLiteral("NAZEVDO"));
    t.setFilter([typy, firma, podleFirmy, fTyp, fFirma](const MemTable& r) {
        if (podleFirmy) return fFirma >= 0 && r.field(fFirma).AsString() == firma;
        return fTyp >= 0 && typy.contains(r.field(fTyp).AsString().trimmed());
    });
    t.setFiltered(true);
    t.First();
}

void TFrameSF2::formatyZalozky(int index)
{
    MemTable& t = kartasf2::tabulkaZalozky(*this, index);
    NastavFormatyPoli(t);
    auto format = [&t](std::initializer_list<const char*> pole, const QString& f) {
        for (const char* p : pole) {
            const int i = t.fieldIndex(QLatin1String(p));
            if (i >= 0) t.fieldDef(i).displayFormat = f;
        }
    };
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
        for (int c = 0; c < m[index]->columnCount(); ++c) s.push_back({m[index]->fieldName(c), {}, false, true});
        stock::NastavPCenaPohyby(s);
        auto* kresleni = dynamic_cast<KresleniPohybu*>(g[index]->itemDelegate());
        if (!kresleni) {
            kresleni = new KresleniPohybu(g[index]);
            g[index]->setItemDelegate(kresleni);
        }
        kresleni->sloupce.clear();
        for (int c = 0; c < int(s.size()); ++c) {
            g[index]->setColumnHidden(c, !s[size_t(c)].viditelny);
            kresleni->sloupce.insert(c, s[size_t(c)]);
        }
    }
}
