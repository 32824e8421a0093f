/*
 * Fills one movement line, the current row of p_.S092, from a picked card, item or commission row,
 * and works out its VAT, price and reservation. A new line starts in VychoziRadek.
 * PripustnaPolozka then decides whether the picked row may be used, NaplnZVyberu copies it with
 * the card's values, and DoplnRadek adds what depends on the movement type and the head p_.S091,
 * so it needs the fields and the mnozRezKarty that NaplnZVyberu left. NaplnKomisniRadek is a
 * separate way to fill the line, from a commission row. What one line leaves for the next, such as
 * the line counter, the reduced rate and the chosen reservation, is kept in s_. The rules for VAT,
 * customer prices and warehouse groups are free functions that take their input as arguments.
 */
#include "stock/pohyb/radekpohybu.h"
#include "documents/oceneniskladu.h"
#include "documents/pravidladph.h"
#include <QStringList>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "shared/text/rounding.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/sluzbapohybu_p.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/radky.h"
#include "stock/sluzby/rezervace.h"

namespace stock::pohyb {

// Named so that the module's other files compiled in the same unit see none of them.
namespace radekpohybu_detail {

QString t8(const char* t) { return QString::fromUtf8(t); }

QString txt(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }
Currency kc(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

// A value into a field of the line; a field the table lacks is left out.
void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    // A missing field is skipped without a message, so the same filling code serves line tables
    // with different sets of columns.
    const QString n = QLatin1String(pole);
    if (!t.hasField(n)) return;
    // A null value clears the field, which is how callers empty a field that a previous pick has
    // filled.
    if (v.isNull()) t.FieldByName(n).Clear();
    else t.FieldByName(n).setValue(v);
}
void nastavKc(MemTable& t, const char* pole, Currency v) { nastav(t, pole, QVariant::fromValue(v)); }

// True while the row is being edited or inserted; PripustnaPolozka asks this before it clears the
// item number.
bool upravovan(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// One read in its own transaction, rolled back at the end; `radek` for the
// first row only. A firm without one of the tables `nutne` (the promotions and
// production books come with their modules) finds nothing.
bool precti(const QString& sql, const std::function<void(db::Query&)>& parametry,
            const std::function<void(db::Query&)>& radek, const QStringList& nutne = {})
{
    // The result is false both when a table of `nutne` is missing and when no row matches, so a
    // caller can't tell the two apart. `radek` runs while the query is still open and has to copy
    // out what it needs.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The tables are checked before the SQL is set, since a statement naming a table the database
    // lacks would fail instead of finding nothing.
    for (const QString& t : nutne)
        if (!db::tableExists(tr, t)) {
            tr.rollback();
            return false;
        }
    db::Query q(tr);
    q.setSql(sql);
    parametry(q);
    q.ExecQuery();
    const bool nalezen = !q.Eof();
    if (nalezen) radek(q);
    q.Close();
    tr.rollback();
    return nalezen;
}

Currency qkc(db::Query& q, const char* pole)
{
    // A null column counts as 0. Left joins give nulls when the joined row is missing, so the
    // callers need no test of their own.
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
QString qtxt(db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

// The classes whose lines get the customer's price in DoplnRadek.
bool tridaProdeje(const QString& typ) { return typ == QLatin1String("PR") || typ == QLatin1String("PV"); }
bool tridaPrijmu(const QString& typ)
{
    // The classes whose lines take a percentage from the item's RABAT or, failing that, from the
    // firm's markup.
    return typ == QLatin1String("PS") || typ == QLatin1String("NA") || typ == QLatin1String("VY");
}

// The price of level `PCenaBal` (1–5) of the row's PCENA1 … PCENA5; 0 for any other setting.
Currency cenaBaleni(const std::function<Currency(const char*)>& cena)
{
    static const char* const pole[] = {"PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5"};
    // The level is checked before it is used as an index: 3 reads PCENA3, while 0 or 6 gives a
    // price of 0.
    const int n = TS001.PCenaBal;
    return n >= 1 && n <= 5 ? cena(pole[n - 1]) : Currency();
}

// The marker word of a production order's description after which the
// customer's order reference stands ("… OBJN 2024/117 …").
const QString kZnackaObjednavky = QStringLiteral("OBJN");

// The card's average the window shows (with the acquisition costs), the
// last average of a card without stock: for the screen and the margin
// check only, the write values the line itself.
Currency prumernaCenaKarty(Currency zust, Currency kzust, Currency pnzust, Currency posl)
{
    // The value averaged is the stock value plus the acquisition costs. A stock of 10 with KZUST
    // 1000 and PNZUST 50 is 1050 over 10, which gives 105. When no average can be formed,
    // POSLPRUMC stands in.
    return doklad::PrumernaCena({zust, kzust + pnzust, {}, {}}, rounding::HalfAway).value_or(posl);
}

// A receipt's line without a discount of its own takes the firm's markup.
void prirazkaPrijmu(MemTable& r, const QString& typ)
{
    // Runs after the item's RABAT has been written to PROC, because the firm's markup may fill
    // only a percentage that is still zero.
    if (tridaPrijmu(typ) && kc(r, "PROC").isZero() && TS001.ProcPrir > Currency()) nastavKc(r, "PROC", TS001.ProcPrir);
}

} // namespace radekpohybu_detail

using namespace radekpohybu_detail;

// ---- rules without data

DphRadku StavDphRadku(const VstupDphRadku& v)
{
    DphRadku r;
    const QString radek = v.typDPHRadku.trimmed();
    const QString typD = v.typD.trimmed();
    bool cislo = false;
    const int dokl = v.typDPHDokladu.trimmed().toInt(&cislo);
    // A document type that is empty or not a number counts as 0, and the state then comes from
    // typD alone.
    const int doklad = cislo ? dokl : 0;
    auto podleTypuD = [&]() { return typD == QLatin1String("1") ? 1 : typD == QLatin1String("2") ? 2 : 9; };

    // The order of the tests is the order of precedence. The line's own types 490, 495, 498 and
    // 499 win over everything, then a document without a type, then typD "9", and only after these
    // the document's type. With line type "490" on a document of type 410 the state is 22, not
    // 410.
    if (radek == QLatin1String("490")) r.stav = 22;
    else if (radek == QLatin1String("495")) r.stav = 21;
    else if (radek == QLatin1String("498")) r.stav = 23;
    else if (radek == QLatin1String("499")) r.stav = 29;
    else if (doklad == 0) r.stav = typD.toInt();
    else if (typD == QLatin1String("9")) r.stav = 9;
    else if (doklad == 410 || doklad == 415 || doklad == 430 || doklad == 440 || doklad == 530) r.stav = doklad;
    else if (doklad == 420 || doklad == 710 || doklad > 900) r.stav = podleTypuD();
    else if (doklad == 9) r.stav = 9;
    else if (doklad == 218) r.stav = 8;
    else if (doklad == 215) r.stav = 1;
    else if (doklad == 210) r.stav = 2;
    else r.stav = podleTypuD();

    // A document type above 900 keeps the same rates but yields line types of the 900 series. Type
    // 920 with typD "2" gives state 2, the rate dph2 and the type "910"; type 210 gives the same
    // state and rate but the type "210".
    const bool nad900 = doklad > 900;
    switch (r.stav) {
    case 1:
        r.sazba = v.dph1;
        r.typDPH = nad900 ? QStringLiteral("915") : QStringLiteral("215");
        break;
    case 2:
        r.sazba = v.dph2;
        r.typDPH = nad900 ? QStringLiteral("910") : QStringLiteral("210");
        break;
    case 8:
        r.sazba = v.dph3;
        r.typDPH = nad900 ? QStringLiteral("918") : QStringLiteral("218");
        break;
    // These states carry the document's type over to the line and set no rate; the same holds for
    // the line types in the next case, which are kept as they came.
    case 410: case 415: case 430: case 440: case 530:
        r.typDPH = QString::number(r.stav);
        break;
    case 21: case 22: case 23: case 29:
        r.typDPH = radek;
        break;
    default:
        r.typDPH = QStringLiteral("009");
    }
    // The rate used for price calculation is kept apart from the rate charged. A line on a
    // document of type 410 gets no rate in `sazba`, but with typD "1" its sazbaCeny is still dph1,
    // so a price can be converted between its forms with and without VAT.
    if (r.stav == 1 || r.stav == 2 || r.stav == 8) r.sazbaCeny = r.sazba;
    else if (typD == QLatin1String("1")) r.sazbaCeny = v.dph1;
    else if (typD == QLatin1String("2")) r.sazbaCeny = v.dph2;
    else if (typD == QLatin1String("8")) r.sazbaCeny = v.dph3;
    return r;
}

// Carries the reduced rate from one line to the next: 1 stands for DPH1, 3 for DPH3 and 0 for no
// offer. A type other than 215, 218 and 210, such as "000", leaves the previous value in force.
int SnizenaSazbaPo(const QString& typDPH, int puvodni)
{
    const QString t = typDPH.trimmed();
    if (t == QLatin1String("215")) return 1;
    if (t == QLatin1String("218")) return 3;
    if (t == QLatin1String("210")) return 0;
    return puvodni;
}

CenaZakaznika SpoctiCenuZakaznika(const VstupCenyZakaznika& v)
{
    CenaZakaznika c;
    // The head's discount steps in only when the line has none and no minimum amount is tied to
    // it. With fUhrSleva 5, fUhrMinKc 0 and sleva 0 the result is 5; with sleva 3 it stays 3.
    c.proc = v.fUhrSleva > Currency() && v.fUhrMinKc.isZero() && v.sleva.isZero() ? v.fUhrSleva : v.sleva;
    const bool kurz1 = v.kurz == Currency::fromInt(1);
    // A dCena of -1 is a marker, not an amount, and has to be caught before any arithmetic. The
    // discount in `proc` is already set and is returned with the zero prices.
    if (v.dCena == Currency::fromInt(-1)) {
        c.nulDC = true;
        return c;   // no price for this customer: DCena and PCena stay 0
    }
    c.dCena = v.dCena;
    // A customer price above zero replaces the base price; otherwise the base stands. The discount
    // below lowers pCena alone, so dCena keeps showing the price before it.
    c.pCena = v.dCena > Currency() ? v.dCena : v.zaklad;
    if (v.dCena.isZero() && v.ukazCenaJedn) c.dCena = c.pCena;
    if (!c.proc.isZero()) {
        // The discount by the price rules, rounded once: by the firm's price
        // steps in CZK, to hellers in a foreign currency.
        const doklad::ZaokrouhleniCeny z =
            kurz1 ? doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}) : doklad::NaDesetinna(2);
        c.pCena = doklad::CenaPoSleve(c.pCena, c.proc, z).value_or(c.pCena);
    }
    // Both currencies are brought to upper case and an empty one counts as CZK, so an empty code
    // and "czk" compare as equal and cause no conversion.
    const QString mena = v.mena.trimmed().isEmpty() ? QStringLiteral("CZK") : v.mena.trimmed().toUpper();
    const QString menaCeny = v.menaPCeny.trimmed().isEmpty() ? QStringLiteral("CZK") : v.menaPCeny.trimmed().toUpper();
    // The price is divided only when it is in another currency than the document. A price of 100
    // CZK on a EUR document at a rate of 25 becomes 4.00. The test for a rate above zero also
    // keeps a zero rate from dividing. The discount was applied before this, on the price in its
    // own currency.
    if (v.kurz > Currency() && !kurz1 && mena != menaCeny) {
        c.dCena = Zaokrouhli(-2, c.dCena / v.kurz);
        c.pCena = Zaokrouhli(-2, c.pCena / v.kurz);
    }
    return c;
}

Currency CenaKomisniBezDPH(Currency pCenaD, Currency sazba)
{
    // No rate of -100 % or below divides a price.
    if (sazba <= Currency::fromInt(-100)) return pCenaD;
    // 121 with a rate of 21 gives 100. When the calculation yields no result, the price with VAT
    // is returned unchanged.
    return doklad::CenaBezDane(pCenaD, sazba).value_or(pCenaD);
}

QList<int> SkladySkupiny(const QString& sklady)
{
    // The list keeps the order given and drops repeats: "3,1,3" gives 3 and 1. One entry that is
    // no number or lies outside 1 to 32767 empties the whole result, so "1,x" selects no warehouse
    // rather than just 1.
    QList<int> r;
    for (const QString& c : sklady.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = c.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 32767) return {};
        if (!r.contains(n)) r << n;
    }
    return r;
}

QString DotazSkladuSkupiny(const QList<int>& sklady)
{
    // An empty list would make "in ()", which is not valid SQL, so a condition that is never true
    // stands in: the query has the same columns and no rows. The numbers are joined into the text
    // directly, which works because the list holds integers.
    if (sklady.isEmpty()) return QStringLiteral("select Sklad,Nazev from SC04 where 1 = 0");
    QStringList c;
    for (int n : sklady) c << QString::number(n);
    return QStringLiteral("select Sklad,Nazev from SC04 where Sklad in (") + c.join(QLatin1Char(','))
           + QStringLiteral(") order by Sklad");
}

QString DotazSkladu() { return QStringLiteral("select Sklad,Nazev from SC04 order by Sklad"); }

// ---- the service

RadekPohybu::RadekPohybu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy) : p_(p), s_(s), dotazy_(dotazy) {}

// True lets the caller go on with the picked row. On false the user has been asked or told why,
// and the line may have lost its item number or its insert may have been cancelled, so it must not
// be filled afterwards.
bool RadekPohybu::PripustnaPolozka(const MemTable& vyber)
{
    MemTable& r = p_.S092;
    // The marks are looked for in upper case and anywhere in the note, so "neobjednávat" is caught
    // by "NEOBJ".
    const QString pozn = vyber.TextPole(QStringLiteral("POZNAMKA1")).toUpper();
    if (pozn.contains(QLatin1String("NEOBJ")) || pozn.contains(QLatin1String("NEVYD"))
        || pozn.contains(QLatin1String("NEPOU"))) {
        bool pouzit = false;
        // With ObjPVnitro 9 the item is refused outright; with another setting the user may still
        // take it.
        if (TS001.ObjPVnitro == 9)
            dotazy_.Oznameni(t8("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rMusíte použít náhradu této položky !"));
        else
            pouzit = dotazy_.Otazka(t8("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rOpravdu chcete použít tuto položku ?"),
                                    false);
        if (!pouzit) {
            if (upravovan(r)) nastav(r, "CISLO", QVariant());
            return false;
        }
    }
    if (txt(vyber, "DRUH") == QLatin1String("8")) {
        dotazy_.Oznameni(t8("POZOR ! Položka ") + txt(vyber, "CISLO") + t8(" je pořizovací náklad \r")
                         + t8("Položku musíte zapsat do pořizovacích nákladů !"));
        // Only a row just being inserted is cancelled; a line that was already there stays as it
        // is.
        if (r.state() == MemTable::State::Insert) r.Cancel();
        return false;
    }
    return true;
}

void RadekPohybu::NaplnZVyberu(const MemTable& v, int zdroj)
{
    MemTable& r = p_.S092;
    // ZMENA "Z" on the line protects its sale prices: here and in both branches below PCENA,
    // PCENAD and their card copies are left alone.
    const bool zmenaZ = txt(r, "ZMENA") == QLatin1String("Z");
    const QString typ = s_.S003.Typ.str().trimmed();

    // Identity.
    for (const char* f : {"CISLO", "NAZEV", "POPIS", "MJ"}) nastav(r, f, v.TextPole(QLatin1String(f)).trimmed());
    // Imported items bring their own purchase price, which the picked row must not overwrite.
    if (!s_.importPol1) nastavKc(r, "CENA", kc(v, "CENA"));
    if (!zmenaZ) {
        nastavKc(r, "PCENA", kc(v, "PCENA"));
        nastavKc(r, "PCENAD", kc(v, "PCENAD"));
    }
    if (!s_.zapCarKod) nastav(r, "CARKOD", txt(v, "CARKOD"));
    // These values belong to the previous item. They are cleared before the branches, because a
    // lookup there may find nothing and would otherwise leave the old coefficient or reserved
    // quantity in force for the new item.
    s_.koefMJ1 = Currency();
    s_.rozbal = 0;
    s_.mnozRezKarty = Currency();
    // Read back from the line after the copy, so the lookups search for the trimmed number the
    // line really holds.
    const QString cislo = txt(r, "CISLO");

    if (zdroj == 0) naplnZKarty(v, typ, cislo, zmenaZ);
    else naplnZPolozek(v, typ, cislo, zmenaZ);
}

// The item of the card picked, and the card row of the picker.
void RadekPohybu::naplnZKarty(const MemTable& v, const QString& typ, const QString& cislo, bool zmenaZ)
{
    MemTable& r = p_.S092;
    // The item of the card.
    precti(QStringLiteral("select A.SK,DRUH,TYP1,TYP2,TYPD,CENA,PCena1,RABAT,A.KATSLEV,STAT1,STAT3,VAHA,OBJEM,KOEFMJ,"
                          "ROZBAL,InfoA,K.SlevaX,"
                          "       PCena2,PCena3,PCena4,PCena5,KodPP,KodEET,TypDPH,A.UcetPol,A.RecPri,A.AutPri,"
                          "A.MJ,A.AltMJ,A.KoefAltMJ"
                          "  from S010 A left join SC11 K on K.KatSlev = A.KatSlev"
                          " where CISLO = :CISLO"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("CISLO")).setString(cislo); },
           [&](db::Query& q) {
               for (const char* f : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1"})
                   nastav(r, f, qtxt(q, f));
               nastav(r, "SLEVAX", q.FieldByName(QStringLiteral("SLEVAX")).AsInteger());
               nastav(r, "VYKON", qtxt(q, "STAT3"));
               nastavKc(r, "VAHA", qkc(q, "VAHA"));
               nastavKc(r, "OBJEM", qkc(q, "OBJEM"));
               nastavKc(r, "S010CENA", qkc(q, "CENA"));
               nastavKc(r, "S010PCENA1", qkc(q, "PCENA1"));
               if (qtxt(q, "TYP2") == QLatin1String("4")) nastav(r, "POZNAMKA2", qtxt(q, "INFOA"));
               // koefMJ1 keeps the coefficient of the item's basic unit even when the line's own
               // KOEFMJ is replaced by the alternative unit's below.
               s_.koefMJ1 = qkc(q, "KOEFMJ");
               if (tridaPrijmu(typ)) nastavKc(r, "PROC", qkc(q, "RABAT"));
               nastavKc(r, "KOEFMJ", qkc(q, "KOEFMJ"));
               nastavKc(r, "PCENABAL", cenaBaleni([&](const char* f) { return qkc(q, f); }));
               for (const char* f : {"KODPP", "KODEET", "TYPDPH", "UCETPOL"}) nastav(r, f, qtxt(q, f));
               nastavKc(r, "RECPRI", qkc(q, "RECPRI"));
               nastavKc(r, "AUTPRI", qkc(q, "AUTPRI"));
               const QString mj = qtxt(q, "MJ").toUpper();
               const QString altMJ = qtxt(q, "ALTMJ").toUpper();
               // At the sales counter, with a ProdDp that compares as text at or above "60", the
               // item is sold in its alternative unit. This must follow the writing of KOEFMJ
               // above, which would otherwise put the basic coefficient back. S010MJ keeps the
               // basic unit.
               if (s_.pprodej && TS002.ProdDp.str().trimmed() >= QLatin1String("60") && !altMJ.isEmpty()
                   && altMJ != mj) {
                   nastav(r, "MJ", qtxt(q, "ALTMJ"));
                   nastav(r, "S010MJ", qtxt(q, "MJ"));
                   nastavKc(r, "KOEFMJ", qkc(q, "KOEFALTMJ"));
               }
           });
    prirazkaPrijmu(r, typ);
    // The card row of the picker.
    const Currency zust = kc(v, "ZUST");
    nastavKc(r, "MZUST", zust);
    nastavKc(r, "MCENA", kc(v, "CENA"));
    nastavKc(r, "MPRUMCENA", prumernaCenaKarty(zust, kc(v, "KZUST"), kc(v, "PNZUST"), kc(v, "POSLPRUMC")));
    nastavKc(r, "MPOSLPRUMC", kc(v, "POSLPRUMC"));
    // Consumption with price type "7" is valued at the card's average. It has to come after
    // MPRUMCENA is set and replaces the CENA that was copied from the picked row.
    if (typ == QLatin1String("SP") && s_.S003.TypCeny.str() == QLatin1String("7"))
        nastavKc(r, "CENA", kc(r, "MPRUMCENA"));
    if (!zmenaZ) {
        nastavKc(r, "MPCENA", kc(v, "PCENA"));
        nastavKc(r, "MPCENAD", kc(v, "PCENAD"));
    }
    nastavKc(r, "MKZUST", kc(v, "KZUST"));
    nastavKc(r, "MPNZUST", kc(v, "PNZUST"));
    // DoplnRadek reads this later to decide on the reservation questions.
    s_.mnozRezKarty = kc(v, "MNOZREZ");
}

// Items, invoicing items and text items: the classification from the picker
// row, the card's values of the line's warehouse.
void RadekPohybu::naplnZPolozek(const MemTable& v, const QString& typ, const QString& cislo, bool zmenaZ)
{
    MemTable& r = p_.S092;
    for (const char* f : {"SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1"}) nastav(r, f, txt(v, f));
    nastav(r, "VYKON", txt(v, "STAT3"));
    nastavKc(r, "VAHA", kc(v, "VAHA"));
    nastavKc(r, "OBJEM", kc(v, "OBJEM"));
    nastavKc(r, "S010CENA", kc(v, "CENA"));
    nastavKc(r, "S010PCENA1", kc(v, "PCENA1"));
    if (txt(v, "TYP2") == QLatin1String("4")) nastav(r, "POZNAMKA2", txt(v, "INFOA"));
    s_.koefMJ1 = kc(v, "KOEFMJ");

    // The warehouse is the line's own, so SKLAD must be filled before the item is picked; the
    // card's stock and prices depend on it.
    const int sklad = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    // Filled inside the read and written at the very end; without a card it stays 0.
    Currency cenaBal;
    const bool karta = precti(
        QStringLiteral("select B.CENA,B.POSLPRUMC,B.PCENA,B.PCENAD,B.ZUST,B.KZUST,B.PNZUST,B.MNOZREZ,A.Rabat,K.SlevaX,"
                       "       A.PCena1,A.PCena2,A.PCena3,A.PCena4,A.PCena5"
                       "  from S011 B left join S010 A on A.Cislo = B.Cislo"
                       "              left join SC11 K on K.KatSlev = A.KatSlev"
                       " where (B.SKLAD = :SKLAD) and (B.CISLO = :CISLO)"),
        [&](db::Query& q) {
            q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        },
        [&](db::Query& q) {
            const Currency zust = qkc(q, "ZUST");
            nastavKc(r, "MZUST", zust);
            // The card's prices for this warehouse replace the ones NaplnZVyberu took from the
            // picked row.
            if (!zmenaZ) {
                nastavKc(r, "PCENA", qkc(q, "PCENA"));
                nastavKc(r, "PCENAD", qkc(q, "PCENAD"));
            }
            nastavKc(r, "MCENA", qkc(q, "CENA"));
            nastavKc(r, "MPRUMCENA", prumernaCenaKarty(zust, qkc(q, "KZUST"), qkc(q, "PNZUST"), qkc(q, "POSLPRUMC")));
            nastavKc(r, "MPOSLPRUMC", qkc(q, "POSLPRUMC"));
            if (typ == QLatin1String("SP") && s_.S003.TypCeny.str() == QLatin1String("7"))
                nastavKc(r, "CENA", kc(r, "MPRUMCENA"));
            if (!zmenaZ) {
                nastavKc(r, "MPCENA", qkc(q, "PCENA"));
                nastavKc(r, "MPCENAD", qkc(q, "PCENAD"));
            }
            nastavKc(r, "MKZUST", qkc(q, "KZUST"));
            nastavKc(r, "MPNZUST", qkc(q, "PNZUST"));
            nastav(r, "SLEVAX", q.FieldByName(QStringLiteral("SLEVAX")).AsInteger());
            s_.mnozRezKarty = qkc(q, "MNOZREZ");
            if (tridaPrijmu(typ)) nastavKc(r, "PROC", qkc(q, "RABAT"));
            cenaBal = cenaBaleni([&](const char* f) { return qkc(q, f); });
        });
    // Without a card the stock figures are zeroed, so nothing of the previous item's card remains,
    // and the line's own prices stand in for the card's. A CENA of 80 thus gives MCENA and
    // MPRUMCENA of 80.
    if (!karta) {
        for (const char* f : {"MZUST", "MKZUST", "MPNZUST", "PROC"}) nastavKc(r, f, Currency());
        nastav(r, "SLEVAX", 0);
        nastavKc(r, "MCENA", kc(r, "CENA"));
        nastavKc(r, "MPRUMCENA", kc(r, "CENA"));
        if (!zmenaZ) {
            nastavKc(r, "MPCENA", kc(r, "PCENA"));
            nastavKc(r, "MPCENAD", kc(r, "PCENAD"));
        }
        const QString druh = txt(r, "DRUH");
        // Only items of kind "1" and "2" bring up the missing card; other kinds pass without a
        // message.
        if (druh == QLatin1String("1") || druh == QLatin1String("2")) {
            const QString karta = t8("Skladová karta ") + QString::number(sklad) + QLatin1Char('-') + cislo
                                  + t8(" neexistuje,\r");
            // Without the FormH02 object the user counts as having no right to create cards.
            if (FormH02 && FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F2"))) {
                dotazy_.Oznameni(karta + t8("Bude vytvořena prázdná karta !"));
            } else {
                dotazy_.Oznameni(karta + t8("Nemáte oprávnění vytvářet skladové karty !\r")
                                 + t8("Doklad s tímto řádkem nebude zapsán !"));
                // The mark for a line whose card is missing and may not be created, the case in
                // which the message says the document will not be written.
                nastav(r, "RADEVCIS", -901);
            }
        }
    }
    prirazkaPrijmu(r, typ);
    nastavKc(r, "KOEFMJ", kc(v, "KOEFMJ"));
    for (const char* f : {"KODPP", "KODEET", "TYPDPH", "UCETPOL"}) nastav(r, f, txt(v, f));
    nastavKc(r, "RECPRI", kc(v, "RECPRI"));
    nastavKc(r, "AUTPRI", kc(v, "AUTPRI"));
    nastavKc(r, "PCENABAL", cenaBal);
}

void RadekPohybu::vyrobniCislo()
{
    MemTable& r = p_.S092;
    const QString cislo = txt(r, "CISLO");
    // Set in the row callback; without a row, or without the table V046, the line is left
    // untouched and the invoice check is skipped.
    bool nalezeno = false;
    precti(QStringLiteral("SELECT ZAKAZKA, POPIS FROM V046 WHERE CISLOVP = :CISLO"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("CISLO")).setString(cislo); },
           [&](db::Query& q) {
               nalezeno = true;
               const auto zakazka = q.FieldByName(QStringLiteral("ZAKAZKA")).AsOptionalInt64();
               if (zakazka) nastav(r, "ZAKAZKA", qlonglong(*zakazka));
               // The description is upper-cased and split at spaces, so the marker is found
               // however it is written, but only as a word by itself. The reference is the next
               // word, stored in upper case and cut to 30 characters; a marker that ends the text
               // gives none.
               const QStringList slova = qtxt(q, "POPIS").toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
               const qsizetype i = slova.indexOf(kZnackaObjednavky);
               if (i >= 0 && i + 1 < slova.size()) nastav(r, "VARSYMOBJ", slova.at(i + 1).left(30));
           },
           {QStringLiteral("V046")});
    if (!nalezeno) return;
    const QChar prvni = cislo.isEmpty() ? QChar() : cislo.at(0).toUpper();
    if (prvni == QLatin1Char('B')) nastav(r, "POPIS", t8("lakování"));
    else if (prvni == QLatin1Char('K')) nastav(r, "POPIS", t8("obytný kontejner"));
    else if (prvni == QLatin1Char('P')) nastav(r, "POPIS", t8("příslušenství"));
    // An earlier sale is only announced, with the first row found; the line stays and the user
    // decides.
    precti(QStringLiteral("SELECT S021.FAKTURA, S021.DATUM"
                          "  FROM S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                          " WHERE (S022.CISLO = :CISLO) and (S022.TYPDP = 'PR')"),
           [&](db::Query& q) { q.ParamByName(QStringLiteral("CISLO")).setString(cislo); },
           [&](db::Query& q) {
               const QDate d = q.FieldByName(QStringLiteral("DATUM")).AsDate();
               dotazy_.Oznameni(t8("Výrobek již byl vyfakturován !\rFaktura ") + qtxt(q, "FAKTURA") + t8(" ze dne ")
                                + d.toString(QStringLiteral("dd.MM.yyyy")));
           });
}

void RadekPohybu::cenaZakaznika()
{
    MemTable& r = p_.S092;
    const QString tisk = txt(r, "TISKPARAM");
    // A "1" as the fifth character of TISKPARAM makes the line free of charge: price and discount
    // become zero and no customer price is looked up.
    if (tisk.size() >= 5 && tisk.at(4) == QLatin1Char('1')) {
        nastavKc(r, "PROC", Currency());
        nastavKc(r, "PCENA", Currency());
        return;
    }
    const TS003Rec& s3 = s_.S003;
    const bool sDph = stock::CenaSDPH(s3.TypCeny.str());
    VstupCenyZakaznika v;
    // With a price type that includes VAT the base is PCENAD, yet the result below still goes to
    // PCENA. DoplnRadek copies PCENAD to PCENA for "SP" and "IN" in the same way.
    v.zaklad = sDph ? kc(r, "PCENAD") : kc(r, "PCENA");
    v.sleva = kc(r, "PROC");
    const QString cislo = txt(r, "CISLO");
    if (Volby.CenyVOMO) {
        v.dCena = stock::xCena(sDph, s3.Dealer.str(), v.sleva, r);
        // xCena was handed the line itself, so the discount is read from it again before it enters
        // the calculation.
        v.sleva = kc(r, "PROC");
    } else {
        const DphRadku dph = StavDphRadku({txt(r, "TYPDPH"), s3.TypDPH.str(), txt(r, "TYPD"), Currency::fromDouble(s3.DPH1), Currency::fromDouble(s3.DPH2), Currency::fromDouble(s3.DPH3)});
        sluzba_detail::JednoVarovani varovani(dotazy_);
        v.dCena = stock::DealerCena(v.zaklad, r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), cislo, txt(r, "KATSLEV"),
                                    txt(r, "STAT1"), s3, v.sleva, dph.sazbaCeny, s_.ukazNulDC ? &varovani : nullptr);
        // Once a warning about a zero customer price has been shown, the flag is turned off and
        // later lines pass no warning object to DealerCena.
        if (varovani.varovano) s_.ukazNulDC = false;
    }
    v.fUhrSleva = s3.FUhrSleva;
    v.fUhrMinKc = s3.FUhrMinKc;
    v.ukazCenaJedn = TS001.UkazCenaJedn == 1;
    const MemTable& h = p_.S091;
    // A head without a rate counts as 1, which means no conversion and rounding by the firm's
    // price steps.
    v.kurz = h.FieldByName(QStringLiteral("KURZ")).isNull() ? Currency::fromInt(1) : kc(h, "KURZ");
    v.mena = txt(h, "MENA");
    v.menaPCeny = s3.MenaPCeny.str();
    const CenaZakaznika c = SpoctiCenuZakaznika(v);
    nastavKc(r, "PROC", c.proc);
    nastavKc(r, "DCENA", c.dCena);
    nastavKc(r, "PCENA", c.pCena);
    if (c.nulDC) nastav(r, "NULDC", 1);
}

// Returns true only when the head's NAZEVDO was filled from the reservation; a reservation taken
// over for a head that already has a name returns false, though the line has changed.
bool RadekPohybu::rezervace()
{
    MemTable& r = p_.S092;
    dotazy_.Oznameni(t8("POZOR ! Na skladové kartě je rezervace !"));
    // The reservation dialog comes with the reservations window; until its
    // slot is filled the sale goes on as if the user had closed it.
    if (!stock::oknaRezervaci().rezervaceZbozi) return false;
    int eb = 2;
    stock::RezervaceZbozi(eb, r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), txt(r, "CISLO"), txt(r, "NAZEV"),
                          txt(r, "POPIS"), txt(r, "MJ"), txt(p_.S091, "NAZEVDO"), s_.S003, dotazy_);
    // Any other result leaves the line and idRez as they were.
    if (eb != 28) return false;
    // A non-zero idRez also keeps DoplnRadek from opening the reservations again for later lines.
    s_.idRez = s_.S003.IDrez;
    nastav(r, "CISLOOBJ", qlonglong(s_.S003.EvidC));
    nastav(r, "RADEKOBJ", qlonglong(s_.S003.IDrez));
    // A quantity the user has already entered is kept; the reserved one fills in only for zero.
    if (kc(r, "MNOZ").isZero()) nastavKc(r, "MNOZ", s_.S003.MnozR);
    if (txt(p_.S091, "NAZEVDO").isEmpty()) {
        MemTable& h = p_.S091;
        // Edit is called only from the browsing state, since the head may already be open for
        // editing or inserting.
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("NAZEVDO")).setAsString(s_.S003.NazDO.str());
        return true;
    }
    return false;
}

void RadekPohybu::cenyPrijmu()
{
    MemTable& r = p_.S092;
    const QString cislo = txt(r, "CISLO");
    if (s_.mnozRezKarty > Currency() && TV001.VP_AktVyd1 == 0)
        dotazy_.Oznameni(t8("POZOR ! Na skladové kartě je rezervace !"));
    if (TS001.UkazAkciNak == 1) {
        Currency akce;
        precti(QStringLiteral("select B.CenaN"
                              "  from S132 B left join S131 A on A.DOKLAD = B.DOKLAD"
                              " where (B.Cislo = :Cislo) and (A.Stav = 2)"),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("CISLO")).setString(cislo); },
               [&](db::Query& q) { akce = qkc(q, "CENAN"); }, {QStringLiteral("S131"), QStringLiteral("S132")});
        // Written even when no promotion was found, so that 0 replaces the promotion price of an
        // item picked before.
        nastavKc(r, "AKCNICENA", akce);
    }
    precti(QStringLiteral("select Cena1,Cena2"
                          "  from S013"
                          " where (Cislo = :Cislo) and (CisDod = :CisDod)"),
           [&](db::Query& q) {
               q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
               q.ParamByName(QStringLiteral("CISDOD")).setInteger(s_.S003.CisDod);
           },
           [&](db::Query& q) {
               // The supplier's prices replace the line's only when they are above zero; an empty
               // price in S013 leaves the card's price standing.
               if (qkc(q, "CENA1") > Currency()) nastavKc(r, "CENA", qkc(q, "CENA1"));
               if (qkc(q, "CENA2") > Currency()) nastavKc(r, "CENACM", qkc(q, "CENA2"));
               // PrepocetCenyCM (the price from the currency price) comes with the currency prices of receipts.
           });
}

// Returns whether the reservation changed the head, so the caller knows to show it anew. The steps
// depend on their order: TYPD may be changed by the question on the reduced rate, the VAT state is
// worked out from it, and the customer's price comes after that.
bool RadekPohybu::DoplnRadek(bool pprodej)
{
    MemTable& r = p_.S092;
    const TS003Rec& s3 = s_.S003;
    const QString typ = s3.Typ.str().trimmed();
    const bool zmenaZ = txt(r, "ZMENA") == QLatin1String("Z");
    bool hlava = false;

    if (typ == QLatin1String("PR") && p_.S091.hasField(QStringLiteral("DP"))) {
        // The movement type's ZAKAZKA column "2": a sale of produced items by production number.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr);
        q.setSql(QStringLiteral("select ZAKAZKA from SC02 where DP = :DP"));
        q.ParamByName(QStringLiteral("DP")).setString(txt(p_.S091, "DP"));
        q.ExecQuery();
        const bool vyroba = !q.Eof() && q.FieldByName(QStringLiteral("ZAKAZKA")).AsString().trimmed() == QLatin1String("2");
        q.Close();
        tr.rollback();
        if (vyroba) vyrobniCislo();
    }

    // The VAT of the line.
    const QString typDPHPolozky = txt(r, "TYPDPH");
    if (typ == QLatin1String("PR")) {
        // An item without a VAT type of its own is offered the reduced rate left by an earlier
        // line. If that line had "218", snizenaSazba is 3, the question shows DPH3, and a yes sets
        // TYPD to "8". The value is updated only after the question.
        if (s_.snizenaSazba > 0 && typDPHPolozky.toInt() == 0) {
            const double sazba = s_.snizenaSazba == 1 ? double(s3.DPH1) : double(s3.DPH3);
            if (dotazy_.Otazka(t8("Vyúčtovat položku ve snížené sazbě ") + QString::number(sazba) + t8("% ?"), true))
                nastav(r, "TYPD", s_.snizenaSazba == 1 ? QStringLiteral("1") : QStringLiteral("8"));
        }
        s_.snizenaSazba = SnizenaSazbaPo(typDPHPolozky, s_.snizenaSazba);
    }
    const DphRadku dph = StavDphRadku({typDPHPolozky, s3.TypDPH.str(), txt(r, "TYPD"), Currency::fromDouble(s3.DPH1), Currency::fromDouble(s3.DPH2), Currency::fromDouble(s3.DPH3)});
    nastavKc(r, "SAZBADPH", dph.sazba);
    // From here TYPDPH holds the resolved type. cenaZakaznika passes it through StavDphRadku again
    // with the same result, since just 490, 495, 498 and 499 count as line types there and these
    // are written back unchanged.
    nastav(r, "TYPDPH", dph.typDPH);

    const bool sDph = TypCenySDPH(TypyCenSDPH, s3.TypCeny.str());
    if (typ == QLatin1String("SP") && sDph) nastavKc(r, "PCENA", kc(r, "PCENAD"));
    if (tridaProdeje(typ) && !zmenaZ) cenaZakaznika();
    // The dialog is offered only for a card with a reserved quantity, while no reservation is
    // chosen yet, and for kinds below 4. It comes after the price, so a reservation does not alter
    // the price already set.
    if (typ == QLatin1String("PR") && TS001.ObjPKontRez == 3 && s_.mnozRezKarty > Currency() && s_.idRez == 0
        && txt(r, "DRUH").toInt() < 4)
        hlava = rezervace();
    if (typ == QLatin1String("NA") && !s_.importPol1) cenyPrijmu();
    if (typ == QLatin1String("IN") && sDph) nastavKc(r, "PCENA", kc(r, "PCENAD"));
    if (!pprodej && TS001.DuplicitaPol > 0) stock::DuplicitaPol(r, dotazy_);
    return hlava;
}

void RadekPohybu::NaplnKomisniRadek(const MemTable& v, const QString& komisPol)
{
    MemTable& r = p_.S092;
    // The whole row is copied first and the fields below then overwrite parts of it; the other way
    // round the copy would undo them.
    KopirujVetu(r, v);
    nastav(r, "CISLO", komisPol);
    if (txt(r, "MJ").isEmpty()) nastav(r, "MJ", QStringLiteral("ks"));
    const Currency pCenaD = kc(r, "PCENAD");
    // The rate comes from the row just copied: PCENAD 121 with SAZBADPH 21 gives a PCENA of 100.
    const Currency pCena = CenaKomisniBezDPH(pCenaD, kc(r, "SAZBADPH"));
    nastavKc(r, "PCENA", pCena);
    nastavKc(r, "PCENAP", pCena);
    nastavKc(r, "PCENAPD", pCenaD);
    nastavKc(r, "MPCENA", pCena);
    nastavKc(r, "MPCENAD", pCenaD);
    // The line starts with the quantity in the picked row's ZUSTSKUT, not with a MNOZ that came
    // with the copy.
    nastavKc(r, "MNOZ", kc(v, "ZUSTSKUT"));
    // A source without the column gives a null, which clears the reference instead of leaving an
    // older one.
    const auto doklad = v.hasField(QStringLiteral("DOKLAD")) ? v.FieldByName(QStringLiteral("DOKLAD")).AsVariant() : QVariant();
    nastav(r, "CISLOOBJ", doklad);
    nastav(r, "RADEKOBJ", 0);
    nastav(r, "ID_V047", v.hasField(QStringLiteral("ID")) ? v.FieldByName(QStringLiteral("ID")).AsVariant() : QVariant());
}

void RadekPohybu::VychoziRadek(bool skladPise)
{
    MemTable& r = p_.S092;
    const MemTable& h = p_.S091;
    // The counter moves on with each call, even when neither RADEVCIS nor POS is written from it.
    ++s_.rad2;
    if (TV001.OdpisMat.str() != QLatin1String("3")) nastav(r, "RADEVCIS", s_.rad2);
    if (TS001.UkazPos == 1) nastav(r, "POS", s_.rad2);
    // With skladPise the warehouse already in the line is kept; otherwise the head's is taken.
    if (!skladPise) nastav(r, "SKLAD", h.FieldByName(QStringLiteral("SKLAD")).AsVariant());
    nastav(r, "BS", QStringLiteral("N"));
    nastav(r, "BU", QStringLiteral("N"));
    for (const char* f : {"MNOZ", "MNOZDOD", "CENACM", "CENA", "PCENA", "PCENAD", "PROC"}) nastavKc(r, f, Currency());
    nastav(r, "SLEVAX", 0);
    nastav(r, "TYPDPH", QStringLiteral("000"));
    // Cleared when the head lacks the column, whereas ZAKAZKA below is touched only if the head
    // has a value.
    for (const char* f : {"STRED", "ANAL", "VYKON"}) nastav(r, f, h.hasField(QLatin1String(f)) ? QVariant(txt(h, f)) : QVariant());
    if (h.hasField(QStringLiteral("ZAKAZKA")) && !h.FieldByName(QStringLiteral("ZAKAZKA")).isNull())
        nastav(r, "ZAKAZKA", h.FieldByName(QStringLiteral("ZAKAZKA")).AsVariant());
    nastav(r, "UCETPOL", QStringLiteral("000000"));
    // The setting must be a single digit, because TISKPARAM is read by character position. A
    // setting of 3 gives "3000000000"; 12 would shift the positions and so counts as 0. The fifth
    // character is "0", so a new line is priced normally in cenaZakaznika.
    const int tisk = TS001.TiskPolFa1 >= 0 && TS001.TiskPolFa1 <= 9 ? TS001.TiskPolFa1 : 0;
    nastav(r, "TISKPARAM", QString::number(tisk) + QStringLiteral("000000000"));
    for (const char* f : {"ZNACKA", "ZAPISP", "NULDC", "ZAMEKCENY"}) nastav(r, f, 0);
    // Clearing ZMENA lets the next pick fill in the sale prices.
    nastav(r, "ZMENA", QVariant());
    nastav(r, "CARKOD1", QVariant());
    // With this flag off, NaplnZVyberu takes the bar code from the picked row.
    s_.zapCarKod = false;
    s_.altCarKod = false;
    s_.puvMnozRadku = Currency();
}

} // namespace stock::pohyb
