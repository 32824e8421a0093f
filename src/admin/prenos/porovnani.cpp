/*
 * Compares the rows of a local table with the same rows elsewhere, either in another node's
 * database or in a copy table of the local one. Both sides are read in turn into one list, and a
 * hash by key lets the second read fill the rows the first has created. The list is then sorted,
 * and each row gets flags for the values that differ, from which the filters later choose what to
 * show. Item numbers can also be turned into an operation that queues them for transfer, which
 * writes nothing until the caller runs it.
 */
#include "admin/prenos/porovnani.h"
#include <QHash>
#include "platform/db/query.h"

namespace {

QString txtPO(const char* t) { return QString::fromUtf8(t); }

// The parts of one select. The same columns are read from kopie as from tabulka, so a column added
// to the list must exist in both tables.
struct PopisPO {
    QString tabulka, kopie, sloupce, podminka, poradi;
};

// Aliases bring the three tables to the names in kSloupcePO. The stock of a card is calculated in
// the select: MNOZ 10, PRIJEM 5 and VYDEJ 3 give ZUST 12.
PopisPO popisPO(TDruhPorovnani d)
{
    switch (d) {
    case TDruhPorovnani::Sklad:
        return {QStringLiteral("S011"), QStringLiteral("SK11"),
                QStringLiteral("SKLAD,CISLO,NAZEV,POPIS,MJ,CENA,PCENA,PCENAD,POSLPRUMC as PRUMCENA1,(MNOZ+PRIJEM-VYDEJ) as ZUST,"
                               "(KMNOZ+KPRIJEM-KVYDEJ) as KZUST,(PNMNOZ+PNPRIJEM-PNVYDEJ) as PNZUST,NVYDEJ,NPRIJEM,MNOZREZ"),
                QStringLiteral(" where (SKLAD = :SKLAD)"), QStringLiteral(" order by SKLAD,CISLO")};
    case TDruhPorovnani::Doklady:
        return {QStringLiteral("S022"), QStringLiteral("SK22"),
                QStringLiteral("DOKLAD,RADEK,DP,DATUM,SKLAD,CISLO,NAZEV,POPIS,MJ,MNOZ as ZUST,CENA,KC as KZUST,PORIZNAK as PNZUST,PCENA,PCENAD"),
                QStringLiteral(" where (SKLAD = :SKLAD) and (DATUM >= :DAT1) and (DATUM < :DAT2)"), QStringLiteral(" order by DOKLAD,RADEK")};
    case TDruhPorovnani::Polozky: break;
    }
    return {QStringLiteral("S010"), QStringLiteral("SK10"), QStringLiteral("CISLO,NAZEV,POPIS,MJ,CENA,PCENA,PCENAD,PRUMCENA1"), QString(),
            QStringLiteral(" order by CISLO")};
}

// A name's position is the index of its amount in mistni and jinde, so the order must agree with
// THodnotaPorovnani.
const char* const kSloupcePO[PocetHodnot] = {"ZUST", "KZUST", "PNZUST", "NVYDEJ", "NPRIJEM", "MNOZREZ", "CENA", "PCENA", "PCENAD", "PRUMCENA1"};

// A column the select lacks and a null both become zero, so null on one side and 0 on the other
// count as equal.
Currency castkaPO(const db::Query& q, int i) { return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); }

QString textPO(const db::Query& q, const char* s)
{
    const int i = q.fieldIndex(QLatin1String(s));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

// Reads one side's rows into the grid by key; `druha` the other side.
void nactiPO(TVysledekPorovnani& v, QHash<QString, size_t>& klice, db::Transaction& tr, const QString& tabulka, bool druha,
             int sklad, const QDate& od, const QDate& doDne)
{
    const PopisPO p = popisPO(v.druh);
    db::Query q(tr, QStringLiteral("select ") + p.sloupce + QStringLiteral(" from ") + tabulka + p.podminka + p.poradi);
    // The items' select has no parameters at all and the cards' has no dates, so each is bound
    // only when present. DAT1 stands for both dates, as they occur together.
    if (q.hasParam(QStringLiteral("SKLAD"))) q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    if (q.hasParam(QStringLiteral("DAT1"))) {
        q.ParamByName(QStringLiteral("DAT1")).setDate(od);
        q.ParamByName(QStringLiteral("DAT2")).setDate(doDne);
    }
    int sloupce[PocetHodnot];
    q.ExecQuery();
    // The positions are looked up once per read, not for each row; a value this kind doesn't have
    // gets -1, which castkaPO reads as zero.
    for (int i = 0; i < PocetHodnot; ++i) sloupce[i] = q.fieldIndex(QLatin1String(kSloupcePO[i]));
    for (; !q.Eof(); q.Next()) {
        const bool doklady = v.druh == TDruhPorovnani::Doklady;
        const QString klic = doklady ? textPO(q, "DOKLAD") + textPO(q, "RADEK") : textPO(q, "CISLO");
        auto it = klice.find(klic);
        if (it == klice.end()) {
            TRadekPorovnani r;
            // For items 21 marks a row created by the local read and 31 one found only on the
            // other side. Porovnej overwrites the mark with the number of differences when there
            // are any.
            r.xx = v.druh == TDruhPorovnani::Polozky ? (druha ? 31 : 21) : 0;
            r.sklad = textPO(q, "SKLAD").toInt();
            r.cislo = textPO(q, "CISLO");
            r.nazev = textPO(q, "NAZEV");
            r.popis = textPO(q, "POPIS");
            r.mj = textPO(q, "MJ");
            if (doklady) {
                r.doklad = textPO(q, "DOKLAD").toLongLong();
                r.radek = textPO(q, "RADEK").toInt();
                r.dp = textPO(q, "DP");
                r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
                r.id1 = klic;
            }
            v.radky.push_back(r);
            it = klice.insert(klic, v.radky.size() - 1);
        }
        // Only the amounts of the side being read are written. A row missing on the other side
        // keeps zeros there, so a stock of 12 shows as a difference of 12. The texts stay those of
        // the side that created the row.
        TRadekPorovnani& r = v.radky[it.value()];
        for (int i = 0; i < PocetHodnot; ++i) (druha ? r.jinde : r.mistni)[size_t(i)] = castkaPO(q, sloupce[i]);
    }
}

} // namespace

TVysledekPorovnani TPorovnaniUzlu::Porovnej(TDruhPorovnani druh, db::Transaction& mistni, db::Transaction* jinde, int sklad,
                                            const QDate& od, const QDate& doDne)
{
    TVysledekPorovnani v;
    v.druh = druh;
    const PopisPO p = popisPO(druh);
    QHash<QString, size_t> klice;
    const bool polozky = druh == TDruhPorovnani::Polozky, doklady = druh == TDruhPorovnani::Doklady;
    v.protokol << (polozky ? txtPO("Načítám stav položek v místní databázi...")
                           : doklady ? txtPO("Načítám doklady v místní databázi...") : txtPO("Načítám stav skladu v místní databázi..."));
    nactiPO(v, klice, mistni, p.tabulka, false, sklad, od, doDne);
    v.protokol << (polozky ? txtPO("Načítám stav položek ve vzdálené databázi...")
                           : doklady ? txtPO("Načítám doklady ve vzdálené databázi...") : txtPO("Načítám stav skladu ve vzdálené databázi..."));
    // Without a second database the copy table is read in the local transaction.
    nactiPO(v, klice, jinde ? *jinde : mistni, jinde ? p.tabulka : p.kopie, true, sklad, od, doDne);
    v.protokol << (polozky ? txtPO("Vybírám rozdílné položky") : doklady ? txtPO("Vybírám rozdílné doklady")
                                                                 : txtPO("Vybírám rozdílné skladové karty"));
    // Sorting must wait until both reads are done, because klice holds positions in radky and they
    // no longer fit afterwards.
    std::sort(v.radky.begin(), v.radky.end(), [doklady](const TRadekPorovnani& a, const TRadekPorovnani& b) {
        return doklady ? std::pair(a.doklad, a.radek) < std::pair(b.doklad, b.radek) : a.cislo < b.cislo;
    });
    for (TRadekPorovnani& r : v.radky) {
        r.x = {};
        int pocet = 0;
        if (!polozky)
            for (int i = HZust; i <= HNPrijem; ++i) {
                r.rozdil[size_t(i)] = r.mistni[size_t(i)] - r.jinde[size_t(i)];
                // The totals add up every row with its sign, so +2 on one card and -2 on another
                // cancel out to 0 although both cards differ.
                v.celkem[size_t(i)] = v.celkem[size_t(i)] + r.rozdil[size_t(i)];
                if (i <= HPNZust) r.x[size_t(i)] = r.rozdil[size_t(i)] != Currency();
            }
        // The values from prvni to posledni are compared without a difference or a total. Cards
        // start one place earlier to include the reservations, and documents stop before the
        // average price, which their select doesn't read.
        const int prvni = polozky ? HCena : doklady ? HCena : HMnozRez;
        const int posledni = doklady ? HPCenaD : HPrumCena1;
        for (int i = prvni; i <= posledni; ++i) r.x[size_t(i)] = r.mistni[size_t(i)] != r.jinde[size_t(i)];
        for (bool b : r.x) pocet += b ? 1 : 0;
        // rozdilnych counts rows, not values: a row with three differing values gets xx = 3 and
        // adds one.
        if (pocet > 0) {
            r.xx = pocet;
            ++v.rozdilnych;
        }
    }
    v.protokol << QStringLiteral("Nalezeno %1 rozdílů ve skladov%2").arg(v.rozdilnych)
                      .arg(polozky ? txtPO("ých položkách") : doklady ? txtPO("ých dokladech") : txtPO("ých kartách"));
    return v;
}

std::optional<std::pair<QDate, QDate>> TPorovnaniUzlu::Mesic(const QString& odpoved)
{
    // Adding the first day lets the date parser check the month: 202412 gives 1 December 2024 to 1
    // January 2025, while 202413 is refused with nullopt.
    const QDate d = QDate::fromString(odpoved.trimmed() + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) return std::nullopt;
    return std::pair{d, d.addMonths(1)};
}

// The order of the captions is the filter number Zobrazit expects, so the two must be changed
// together.
QStringList TPorovnaniUzlu::Filtry(TDruhPorovnani druh)
{
    switch (druh) {
    case TDruhPorovnani::Sklad: return {txtPO("Zůstatků MJ"), txtPO("Zůstatků Kč"), txtPO("Rezervací"), txtPO("Prodejních cen")};
    case TDruhPorovnani::Doklady: return {txtPO("Množství"), txtPO("Celkem Kč"), txtPO("Cen pořízení"), txtPO("Prodejních cen")};
    case TDruhPorovnani::Polozky: break;
    }
    return {txtPO("Prodejních cen bez DPH"), txtPO("Prodejních cen vč. DPH"), txtPO("Cen pořízení"), txtPO("Průměrných cen")};
}

bool TPorovnaniUzlu::Zobrazit(TDruhPorovnani druh, int polozka, const TRadekPorovnani& r)
{
    const auto x = [&r](int i) { return r.x[size_t(i)]; };
    switch (druh) {
    case TDruhPorovnani::Polozky: {
        const int h[] = {HPCena, HPCenaD, HCena, HPrumCena1};
        // The range is tested before the array is indexed, since the filter number is -1 when no
        // button is checked.
        return polozka >= 0 && polozka < 4 && x(h[polozka]);
    }
    case TDruhPorovnani::Sklad:
        if (polozka == 0) return x(HZust) || x(HNPrijem) || x(HNVydej);
        if (polozka == 1) return x(HKZust) || x(HPNZust);
        if (polozka == 2) return x(HMnozRez);
        return polozka == 3 && (x(HPCena) || x(HPCenaD));
    case TDruhPorovnani::Doklady:
        if (polozka == 0) return x(HZust);
        if (polozka == 1) return x(HKZust) || x(HPNZust);
        if (polozka == 2) return x(HCena);
        return polozka == 3 && (x(HPCena) || x(HPCenaD));
    }
    return false;
}

TUkonKnihy TPorovnaniUzlu::OpravaRozdilu(const QStringList& cisla)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("OpravaRozdiluPol");
    u.zprava = txtPO("Požadavek na přenos položek s rozdílem se nepodařilo zapsat !");
    // The list is captured by value because the work runs later, inside ProvedUkon. One prepared
    // insert is executed per item, all in the transaction t.rok; an empty list inserts nothing.
    u.prace = [cisla](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('U','S010','CISLO',:CISLO)"));
        for (const QString& c : cisla) {
            q.ParamByName(QStringLiteral("CISLO")).setString(c);
            q.ExecQuery();
        }
    };
    return u;
}
