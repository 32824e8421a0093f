/*
 * Finds the price of an item for a partner and the discount for a document amount. DealerCena
 * first looks in the customer-price list SC07 when the partner's price type calls for it, then
 * chooses a one-character price level and reads that level's price from the warehouse card or the
 * item. The card step can change the level, which sends the search on to the item, and the final
 * level decides whether VAT is added or taken off. A failed look-up leaves the result at 0 instead
 * of raising an error. MnozSleva walks a shared memory table and puts its filter and row back
 * afterwards.
 */
#include "stock/sluzby/ceny.h"
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"

namespace stock {

namespace {

// Column widths of the customer-price list and the item and card keys: a
// longer value can be in none of their rows, and is not bound at all.
constexpr int dcDelkaCisla = 15, dcDelkaNazvu = 40, dcDelkaKategorie = 3, dcDelkaDealera = 1;

bool dcVejdeSe(const QString& hodnota, int delka) { return hodnota.size() <= delka; }

// A price-level text counts when it is exactly one character long.
QChar dcUroven(const QString& typ) { return typ.size() == 1 ? typ.at(0) : QChar(u' '); }

// Plain 0 to 9 only; QChar::isDigit would let digits of other scripts through as price levels.
bool dcCislice(QChar c) { return c >= u'0' && c <= u'9'; }
bool dcCisliceNeboZavinac(QChar c) { return dcCislice(c) || c == u'@'; }

// The result and the discount of the SC07 look-ups, in their order: a partner's
// item row, a partner's category row, a dealer level's item row, its category row.
struct DcHledaniSC07 {
    Currency vysledek;
    // Set by any row found, even one that gives no positive price, so the caller can tell a zero
    // result from no row.
    bool nalezeno = false;
};

// Tries the four conditions from the most specific and stops at the first that gives a positive
// price. `cislo` must come in upper case, as the SQL compares it with upper(CISLO). `sleva` is
// written for each row found, also when the search goes on after it.
DcHledaniSC07 dcCenaZeSC07(db::Transaction& tr, Currency cen1, const QString& cislo, const QString& kat1,
                       const TS003Rec& S003, bool tcSDPH, Currency extraSleva, Currency& sleva)
{
    static const char* const kPodminky[] = {
        "  WHERE (upper(NAZEVDO collate PXW_CSY) = :NAZEV) AND (upper(CISLO collate PXW_CSY) = :CISLO)",
        "  WHERE (upper(NAZEVDO collate PXW_CSY) = :NAZEV) AND (KATSLEV = :KATSLEV)",
        "  WHERE (DEALER = :DEALER) AND (upper(CISLO collate PXW_CSY) = :CISLO)",
        "  WHERE (DEALER = :DEALER) AND (KATSLEV = :KATSLEV)",
    };
    const QString nazev = S003.NazevDO.str().toUpper();
    const QString dealer = S003.Dealer.str();
    DcHledaniSC07 h;
    for (int i = 0; i < 4; ++i) {
        // The index encodes the step: 0 partner and item, 1 partner and category, 2 dealer level
        // and item, 3 dealer level and category. The order of kPodminky must match.
        const bool podlePartnera = i < 2, podleCisla = i % 2 == 0;
        // A value too long for its column skips this step alone; the steps that use other keys
        // still run.
        if (podlePartnera ? !dcVejdeSe(nazev, dcDelkaNazvu) : !dcVejdeSe(dealer, dcDelkaDealera)) continue;
        if (podleCisla ? !dcVejdeSe(cislo, dcDelkaCisla) : !dcVejdeSe(kat1, dcDelkaKategorie)) continue;
        db::Query q(tr, QStringLiteral("SELECT SLEVA,CENA,CENAD FROM SC07") + QLatin1String(kPodminky[i]));
        if (podlePartnera) q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        else q.ParamByName(QStringLiteral("DEALER")).setString(dealer);
        if (podleCisla) q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        else q.ParamByName(QStringLiteral("KATSLEV")).setString(kat1);
        q.ExecQuery();
        if (q.Eof()) continue;
        h.nalezeno = true;
        const db::Field cenaPole = q.FieldByName(tcSDPH ? QStringLiteral("CENAD") : QStringLiteral("CENA"));
        const Currency cena = cenaPole.isNull() ? Currency() : cenaPole.AsCurrency();
        const db::Field slevaPole = q.FieldByName(QStringLiteral("SLEVA"));
        // The seasonal discount is added to a filled SLEVA only; a null one gives 0.
        sleva = slevaPole.isNull() ? Currency() : slevaPole.AsCurrency() + extraSleva;
        // A fixed price excludes a discount. With cen1 100, a row with CENA 80 and SLEVA 10 gives
        // 80 and discount 0; the same row with CENA 0 gives 100 and discount 10, which is handed
        // back and not subtracted here.
        if (cena > Currency()) {
            h.vysledek = cena;
            sleva = Currency();
        } else {
            h.vysledek = cen1;
        }
        // Reached without a return when the row has no price and cen1 is not positive; the next,
        // less specific step is then tried.
        if (h.vysledek > Currency()) return h;
    }
    return h;
}

// The price of level `r` from the item's card ("6", "7", "9", "@"); `r` becomes
// the item's level that stands in for a card that does not exist.
void dcCenaZKarty(db::Transaction& tr, int skl1, const QString& cislo, QChar& r, Currency& vysledek)
{
    // A number that cannot be in the column is treated like a missing card: level 9 becomes 8, the
    // others become 0, and DealerCena goes on to the item.
    if (!dcVejdeSe(cislo, dcDelkaCisla)) {
        r = r == u'9' ? u'8' : u'0';
        return;
    }
    db::Query q(tr, QStringLiteral("SELECT CENA,PCENA,PCENAD,ZUST,KZUST,PNZUST FROM S011"
                                   "  WHERE (SKLAD=:SKLAD) AND (CISLO=:CISLO)"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(skl1);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) {
        r = r == u'9' ? u'8' : u'0';
        return;
    }
    auto pole = [&](const char* n) { return q.FieldByName(QLatin1String(n)); };
    // A null column leaves the price at 0. The level stays as it was, so an existing card with an
    // empty price does not fall back to the item.
    auto vezmi = [&](const char* n) {
        if (!pole(n).isNull()) vysledek = pole(n).AsCurrency();
    };
    // Level 7, the last branch, is an average: KZUST 900 and PNZUST 100 over ZUST 40 give 25. With
    // a null among them or ZUST 0 there is no division and the price stays 0.
    if (r == u'6') vezmi("CENA");
    else if (r == u'9') vezmi("PCENAD");
    else if (r == u'@') vezmi("PCENA");
    else if (!pole("ZUST").isNull() && !pole("KZUST").isNull() && !pole("PNZUST").isNull()
             && !pole("ZUST").AsCurrency().isZero())
        vysledek = (pole("KZUST").AsCurrency() + pole("PNZUST").AsCurrency()) / pole("ZUST").AsCurrency();
}

// The price of level `r` ("0"-"5", "8") from the item; a zero price of a
// level other than "0" is either the marker -1 or 0, with its warning.
void dcCenaZPolozky(db::Transaction& tr, const QString& cislo, QChar r, TDotazyUkonu* ukaz, Currency& vysledek)
{
    if (!dcVejdeSe(cislo, dcDelkaCisla)) return;
    db::Query q(tr, QStringLiteral("SELECT PCENA,PCENA1,PCENA2,PCENA3,PCENA4,PCENA5,PCENAD FROM S010"
                                   "  WHERE (CISLO=:CISLO)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return;
    // Levels 1 to 5 form the column name from their digit, so level 3 reads PCENA3.
    const QString sloupec = r == u'8' ? QStringLiteral("PCENAD")
                            : r == u'0' ? QStringLiteral("PCENA")
                                        : QStringLiteral("PCENA") + r;
    const db::Field pole = q.FieldByName(sloupec);
    if (pole.isNull()) return;
    vysledek = pole.AsCurrency();
    // For level 0 a zero price is an ordinary result and raises no warning.
    if (!vysledek.isZero() || r == u'0') return;
    if (TS001.NaplnDPCena == 1) {
        // The marker is set even without an answerer. Being negative, it also passes the VAT
        // conversion in DealerCena untouched.
        vysledek = Currency::fromInt(-1);
        if (ukaz) ukaz->Oznameni(QStringLiteral("POZOR ! Dealerská cena je nulová - doplňte prodejní cenu !"));
    } else if (ukaz) {
        ukaz->Oznameni(QStringLiteral("POZOR ! Dealerská cena je nulová - použije se běžná cena !"));
    }
}

} // namespace

bool CenaSDPH(const QString& typ)
{
    // The blank stands for "no level" in dcUroven, so it is refused before the list is searched.
    if (typ.size() != 1 || typ == QLatin1String(" ")) return false;
    return TypyCenSDPH.split(u',').contains(typ);
}

Currency DealerCena(Currency cen1, int skl1, const QString& cis1, const QString& kat1, const QString& stat1,
                    const TS003Rec& S003, Currency& sleva, Currency sazbaDPH, TDotazyUkonu* ukaz)
{
    const QString cislo = cis1.toUpper();
    Currency extraSleva;
    // The summer discount needs dealer level "V", the winter one applies to any level. Both take
    // effect only through a SC07 row.
    if (Volby.SezonniSlevy && !stat1.isEmpty()) {
        if (QStringLiteral("OL,CL,4L").contains(stat1) && S003.Dealer.str() == QLatin1String("V"))
            extraSleva = TS001.SlevaLetni;
        if (QStringLiteral("OZ,CZ,4Z").contains(stat1)) extraSleva = TS001.SlevaZimni;
    }
    QChar pu = dcUroven(S003.FUhrTypC);
    const QChar dl = dcUroven(S003.Dealer), tc = dcUroven(S003.TypCeny);
    // A partner without a price type but with a lettered dealer level is handled as type D, so
    // SC07 is searched for them as well.
    if (pu == u' ' && dl > u'@') pu = u'D';
    const bool tcSDPH = CenaSDPH(QString(tc));

    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    Currency vysledek;
    if (pu == u'D') {
        const DcHledaniSC07 h = dcCenaZeSC07(tr, cen1, cislo, kat1, S003, tcSDPH, extraSleva, sleva);
        if (h.nalezeno) vysledek = h.vysledek;
        // Returned without conversion, since the SC07 column was already chosen by the document's
        // price type. A result of 0 goes on to the price levels.
        if (vysledek > Currency()) return vysledek;
    }

    // Dealer levels 1 to 5 win over the price type; any other digit or "@" in the dealer level
    // comes after it, and the document's type is last. Dealer 3 with type 6 gives level 3, dealer
    // 7 with type 6 gives 6. When none fits, `r` stays blank and no level is read.
    QChar r = u' ';
    if (dl >= u'1' && dl <= u'5') r = dl;
    else if (dcCisliceNeboZavinac(pu)) r = pu;
    else if (dcCisliceNeboZavinac(dl)) r = dl;
    else if (dcCisliceNeboZavinac(tc)) r = tc;

    // Must run before the item step: without a card, level 9 turns into 8 here and the next line
    // then reads PCENAD from the item.
    if (r == u'6' || r == u'7' || r == u'9' || r == u'@') dcCenaZKarty(tr, skl1, cislo, r, vysledek);
    if ((r >= u'0' && r <= u'5') || r == u'8') dcCenaZPolozky(tr, cislo, r, ukaz, vysledek);

    // Uses the level after a possible change by the card step. At a rate of 21 a level price of
    // 100 without VAT becomes 121 for a document with VAT, and the other way round; 0 and the
    // marker -1 are left alone.
    if (dcCisliceNeboZavinac(r) && vysledek > Currency()) {
        const bool rSDPH = CenaSDPH(QString(r));
        // A refused conversion (a rate of -100, an absurd price) leaves the price as read.
        if (!rSDPH && tcSDPH) vysledek = doklad::CenaSDani(vysledek, sazbaDPH).value_or(vysledek);
        else if (rSDPH && !tcSDPH) vysledek = doklad::CenaBezDane(vysledek, sazbaDPH).value_or(vysledek);
    }
    return vysledek;
}

// ---- the quantity discount

Currency MnozSleva(MemTable& sc06, const QString& mena, Currency kc)
{
    // The shared cache's filter and row belong to whoever looks at the list:
    // the walk goes over all rows and compares the currency itself.
    const bool bylFiltr = sc06.filtered();
    // Read while the filter is still on, because the row is restored under that filter too.
    const int radek = sc06.RecNo();
    if (bylFiltr) sc06.setFiltered(false);
    const QString hledana = mena.trimmed().isEmpty() ? QStringLiteral("CZK") : mena.trimmed().toUpper();
    Currency sleva;
    if (sc06.isActive() && !sc06.IsEmpty()) {
        // There is no early exit: each fitting row overwrites the one before, so the ascending
        // order of CASTKA within a currency decides. With thresholds 1000, 5000 and 10000 giving
        // 2, 5 and 8 %, an amount of 7000 ends with 5.
        for (sc06.First(); !sc06.Eof(); sc06.Next()) {
            if (sc06.FieldByName(QStringLiteral("MENA")).AsString().trimmed().toUpper() != hledana) continue;
            if (sc06.FieldByName(QStringLiteral("CASTKA")).AsCurrency() <= kc)
                sleva = sc06.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
        }
    }
    // The filter goes back on before the row number is set, the reverse of the order above. The
    // range test skips a closed table and a number that is no longer there.
    if (bylFiltr) sc06.setFiltered(true);
    if (sc06.isActive() && radek > 0 && radek <= sc06.RecordCount()) sc06.setRecNo(radek);
    return sleva;
}

} // namespace stock
