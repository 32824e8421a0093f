/*
 * Carries out the purchase closing in two ways, each built as a TUkonKnihy whose prace does the
 * work when it is run. UkonUzaverkyNakupu averages the stock value inside groups of items and
 * books the differences as one document without quantities; UkonUzaverkyPrumCen writes an average
 * price to each item and lists the prices that stray from it. Both start from receipts of kind NA
 * with BF '9' and set BF to '0', which keeps them out of the next run. Results go into a structure
 * owned by the caller, from which the key functions and the closing texts read.
 */
#include "stock/knihadokladu/uzaverkanakupu.h"
#include <QDateTime>
#include <QDir>
#include <QList>
#include <QSet>
#include <QVariant>
#include "documents/sklad/zapisradku.h"
#include "platform/memtable/memtable.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::uzaverkanakupu {

namespace {

// The literals hold Czech letters in UTF-8, which fromLatin1 would garble.
QString P(const char* s) { return QString::fromUtf8(s); }

// A new receipt: a head of kind NA not yet taken by a closing, with a line that counts.
const char* const kNovePrijemky = "(H.BF = '9') and (H.TYPDP = 'NA')"
                                  " and exists (select 1 from S022 R where R.DOKLAD = H.DOKLAD and R.BS = 'N')";

// One card to be corrected and the item's data for its line.
struct Oprava {
    int sklad = 0;
    QString cislo, nazev, popis, mj, sk, druh, typD, katSlev;
    // The prices are copied from the item; kc and pn are the differences of KZUST and PNZUST,
    // already signed for the kind of the document.
    Currency cena, pcena, pcenaD, kc, pn;
};

QString text(const db::Query& q, const char* pole) { return q.FieldByName(P(pole)).AsString(); }

// The unit value of a group, rounded once to thousandths.
Currency prumer(Currency soucet, Currency mnozstvi)
{
    // The quantity must not be zero; opravySkupiny returns before the call when the group's total
    // is. Multiplying before dividing keeps it to one rounding: 100 over 3 gives 33.333.
    return Currency::mulDiv(soucet, Currency::Scale, mnozstvi.raw(), Rounding{Rounding::Mode::HalfAway, 10});
}

// The cards of the group `g` to be corrected, appended to `opravy`; `znamenko`
// 1 for a receipt-kind document (the new value less the old), -1 for an issue.
void opravySkupiny(db::Transaction& tr, const QString& sloupec, const QString& g, const NastaveniUzaverky& n, int znamenko,
                   QList<Oprava>& opravy)
{
    // Reads every card of the group, not just those of items on the new receipts, because the
    // average covers the whole group. A column name cannot be bound, so `sloupec` is joined into
    // the text and must have passed ChybaSkupiny. The upper(cast()) has to match the expression
    // that produced `g`, and the order settles which card is last and takes the remainder.
    db::Query q(tr, P("select K.SKLAD, K.CISLO, K.ZUST, K.KZUST, K.PNZUST, A.NAZEV, A.POPIS, A.MJ, A.CENA, A.PCENA,"
                      " A.PCENAD, A.SK, A.DRUH, A.TYPD, A.KATSLEV"
                      " from S011 K join S010 A on A.CISLO = K.CISLO"
                      " where upper(cast(A.")
                        + sloupec + P(" as varchar(100))) = :G order by K.SKLAD, K.CISLO"));
    q.ParamByName(P("G")).setString(g);
    q.ExecQuery();
    struct Karta {
        Oprava o;
        Currency zust, kzust, pnzust;
    };
    QList<Karta> karty;
    // Totals of the group; they have to be complete before the first card can be judged, hence the
    // cards are kept in a list and gone through a second time.
    Currency zust, kzust, pnzust;
    for (; !q.Eof(); q.Next()) {
        Karta k;
        k.o.sklad = q.FieldByName(P("SKLAD")).AsInteger();
        k.o.cislo = text(q, "CISLO");
        k.o.nazev = text(q, "NAZEV");
        k.o.popis = text(q, "POPIS");
        k.o.mj = text(q, "MJ");
        k.o.sk = text(q, "SK");
        k.o.druh = text(q, "DRUH");
        k.o.typD = text(q, "TYPD");
        k.o.katSlev = text(q, "KATSLEV");
        k.o.cena = q.FieldByName(P("CENA")).AsCurrency();
        k.o.pcena = q.FieldByName(P("PCENA")).AsCurrency();
        k.o.pcenaD = q.FieldByName(P("PCENAD")).AsCurrency();
        k.zust = q.FieldByName(P("ZUST")).AsCurrency();
        k.kzust = q.FieldByName(P("KZUST")).AsCurrency();
        k.pnzust = q.FieldByName(P("PNZUST")).AsCurrency();
        zust += k.zust;
        kzust += k.kzust;
        pnzust += k.pnzust;
        karty << k;
    }
    // A single card has no average to meet.
    if (zust.isZero() || kzust.isZero() || karty.size() < 2) return;
    // Cards of 10 pieces for 100 and 5 pieces for 80 make 15 pieces for 180, so the average is 12.
    // The first card should hold 120 and the second 60: differences of 20 and -20.
    const Currency a = prumer(kzust, zust);
    const Currency p = prumer(pnzust, zust);
    // The list already holds the cards of earlier groups. The starting size tells whether this
    // group added any, so that last() is not called on an empty list or on another group's card.
    const qsizetype prvni = opravy.size();
    Currency sumaKc, sumaPN;
    for (Karta& k : karty) {
        if (k.zust.isZero() || k.kzust.isZero()) continue;
        const Currency v = Zaokrouhli(-2, k.zust * a);
        const Currency c = Zaokrouhli(-2, k.zust * p);
        const Currency rozdil = v - k.kzust;
        // The KZUST difference alone decides, and one equal to the minimum is left out; the PNZUST
        // difference goes with it, however large.
        if ((rozdil < Currency() ? -rozdil : rozdil) <= n.minimum) continue;
        // An issue lowers the stock value, so the same correction carries the opposite sign there:
        // a card that should gain 20 gets 20 on a receipt and -20 on an issue.
        k.o.kc = znamenko > 0 ? rozdil : -rozdil;
        k.o.pn = znamenko > 0 ? c - k.pnzust : k.pnzust - c;
        sumaKc += k.o.kc;
        sumaPN += k.o.pn;
        opravy << k.o;
    }
    // The group's differences add up to nothing: the last card takes the remainder.
    if (opravy.size() > prvni) {
        // Covers roundings and the cards left out by the minimum. Three single pieces worth 10, 13
        // and 22 average 15 and differ by 5, 2 and -7; with a minimum of 2 only 5 and -7 remain,
        // their sum is -2, and the last becomes -5.
        opravy.last().kc -= sumaKc;
        opravy.last().pn -= sumaPN;
    }
}

// An unknown movement type gives an empty string, which the closing then treats as an issue.
QString typPohybu(db::Transaction& tr, const QString& dp)
{
    db::Query q(tr, P("select TYP from SC02 where DP = :DP"));
    q.ParamByName(P("DP")).setString(dp);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// Picks the VAT rate by the item's TYPD; any other code, an empty one included, gets zero.
Currency sazba(const QString& typD, const NastaveniUzaverky& n)
{
    if (typD == QLatin1String("1")) return n.dph1;
    if (typD == QLatin1String("2")) return n.dph2;
    if (typD == QLatin1String("8")) return n.dph3;
    return Currency();
}

// Writes the lines first and the head last, all under one number that the caller has already
// drawn. `opravy` must not be empty, or a head without lines would result.
void zapisDoklad(db::Transaction& tr, const NastaveniUzaverky& n, const QList<Oprava>& opravy, const QString& typDp,
                 int druhDp, qint64 doklad)
{
    // Each line is a price difference of no quantity the closing decides: the writer takes its value as given.
    doklad::TZapisRadkuSkladu r(tr);
    const auto pole = [&r](const char* s, const QVariant& h) { r.nastav(QLatin1String(s), h); };
    const auto c = [](Currency x) { return QVariant::fromValue(x); };
    int radek = 0;
    for (const Oprava& o : opravy) {
        r.vychozi();
        pole("DOKLAD", qlonglong(doklad));
        // Lines are numbered from 1 without gaps, so the last number equals POL of the head.
        pole("RADEK", ++radek);
        pole("DATUM", n.datum);
        pole("DP", n.dp);
        pole("TYPDP", typDp);
        pole("DRUHDP", druhDp);
        pole("STRED", n.stred);
        pole("ANAL", n.anal);
        pole("VYKON", n.vykon);
        pole("ZAKAZKA", qlonglong(n.zakazka));
        pole("SKLAD", o.sklad);
        pole("CISLO", o.cislo);
        pole("NAZEV", o.nazev);
        pole("POPIS", o.popis);
        pole("MJ", o.mj);
        pole("CENA", c(o.cena));
        for (const char* s : {"PCENA", "PCENAP"}) pole(s, c(o.pcena));
        for (const char* s : {"PCENAD", "PCENAPD"}) pole(s, c(o.pcenaD));
        pole("SK", o.sk);
        pole("DRUH", o.druh);
        pole("TYPDPH", o.typD);
        pole("KATSLEV", o.katSlev);
        pole("KC", c(o.kc));
        // PNZUST differences go to PORIZNAK, apart from KC; both are passed again to dejHodnotu,
        // which comes after all the fields and before proved().
        pole("PORIZNAK", c(o.pn));
        pole("SAZBADPH", c(sazba(o.typD, n)));
        for (const char* s : {"MNOZ", "MNOZREZ", "KCR", "PROC"}) pole(s, 0);
        for (const char* s : {"BS", "BU"}) pole(s, P("N"));
        pole("BZ", P("A"));
        pole("TISKPARAM", P("0000000000"));
        r.dejHodnotu(o.kc, o.pn);
        r.proved();
    }
    // The head carries zero amounts because the value lies in the lines alone. BF '0' keeps this
    // document from being picked as a new receipt by a later closing, even when its own type is
    // NA.
    db::Query h(tr, P("insert into S021 (DOKLAD, DATUM, DATSPLAT, DATDPH, DP, TYPDP, NAZEVDO, TYPCENY, KCND, KCBD10, KCBD11,"
                      " KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, FAKTCELK, KCCELC, MENA, KURZ,"
                      " KOEFKURZU, OBDOBI, OBDOBIDPH, KNIHA, CU, CU2, UZEL, POL, KU1, BN, BU, BH, BV, BP, BS, TISKST1,"
                      " TISKPROD, BF, DPH1, DPH2, DPH3)"
                      " values (:DOKLAD, :DATUM, :DATUM, :DATUM, :DP, :TYPDP, :NAZEVDO, '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
                      " 0, 0, 0, 0, 'CZK', 0, 0, :OBDOBI, :OBDOBIDPH, :KNIHA, :CU, :CU, :UZEL, :POL, 0, 'N', 'N', 'N', 'N',"
                      " 'N', 'N', 'N', 'N', '0', :DPH1, :DPH2, :DPH3)"));
    h.ParamByName(P("DOKLAD")).setInt64(doklad);
    h.ParamByName(P("DATUM")).setDate(n.datum);
    h.ParamByName(P("DP")).setString(n.dp);
    h.ParamByName(P("TYPDP")).setString(typDp);
    h.ParamByName(P("NAZEVDO")).setString(P("zaúčtování cenových rozdílů"));
    // Both periods follow from the closing date, not from the day the work is run.
    h.ParamByName(P("OBDOBI")).setInt64(VratObdobiUc(n.datum));
    h.ParamByName(P("OBDOBIDPH")).setInt64(VratObdobiDPH(n.datum));
    h.ParamByName(P("KNIHA")).setInt64(n.kniha);
    h.ParamByName(P("CU")).setInt64(n.cu);
    h.ParamByName(P("UZEL")).setInt64(n.uzel);
    h.ParamByName(P("POL")).setInt64(opravy.size());
    h.ParamByName(P("DPH1")).setCurrency(n.dph1);
    h.ParamByName(P("DPH2")).setCurrency(n.dph2);
    h.ParamByName(P("DPH3")).setCurrency(n.dph3);
    h.ExecQuery();
}

} // namespace

// Returns an empty string when the name may be used. The closing puts this name into SQL text, so
// it has to begin with a letter, hold only ASCII letters, digits and underscores, and exist as a
// column of S010: "stat1" passes, "1STAT" and "A.CENA" do not.
QString ChybaSkupiny(db::Transaction& tr, const QString& skupina)
{
    const QString s = skupina.trimmed().toUpper();
    if (s.isEmpty()) return P("Není zadán název skupinového údaje !");
    // Reading the first character relies on the empty name having been refused above.
    bool jmeno = s.at(0).isLetter();
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 0x7f) jmeno = false;
    // The database is asked only about a well-formed name.
    if (!jmeno || !db::columnExists(tr, P("S010"), s))
        return P("Skupinový údaj ") + skupina.trimmed() + P(" není sloupcem tabulky položek !");
    return {};
}

// Only builds the description of the work. The settings are copied into it, but `dotazy` and
// `vysledek` are held by reference and must live until the work and its key functions are done.
TUkonKnihy UkonUzaverkyNakupu(const NastaveniUzaverky& n, TDotazyUkonu& dotazy, VysledekUzaverky& vysledek)
{
    TUkonKnihy u;
    u.rutina = P("TFormS13.btnUzavNakClick");
    u.tabulkaChyby = P("S021");
    u.zprava = P("Během zpracování průměrných cen došlo k chybě !");
    u.zmena = P("Uzávěrka nákupu");
    // A function rather than a text, because the document number is not known until the work has
    // run.
    u.kliceChyby = [&vysledek] { return QString::number(vysledek.doklad); };
    u.klicePoPraci = [&vysledek] { return QString::number(vysledek.doklad); };
    u.prace = [n, &dotazy, &vysledek](TTransakceKnihy& t) {
        // Clears what an earlier run left, so a run that writes no document reports none.
        vysledek = {};
        db::Transaction& tr = t.rok;
        // Has to come before the column name is joined into any query below.
        const QString chyba = ChybaSkupiny(tr, n.skupina);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        const QString sloupec = n.skupina.trimmed().toUpper();
        // The numbers are collected once and the same list is marked later, so the marking cannot
        // touch a receipt that was not counted here. Looking before asking spares the user a
        // question when there is nothing to do.
        QList<qint64> prijemky;
        {
            db::Query q(tr, P("select H.DOKLAD from S021 H where ") + P(kNovePrijemky) + P(" order by 1"));
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) prijemky << q.field(0).AsInt64();
        }
        if (prijemky.isEmpty()) throw TOdmitnutiUkonu(P("Nebyl nalezen žádný doklad pro přepočet průměrných cen !"), false);
        // A "no" ends the work as a refusal with an empty text.
        if (!dotazy.Otazka(P("Opravdu provést přepočet průměrných cen ?"), false)) throw TOdmitnutiUkonu(QString(), false);

        // Only groups touched by a new receipt are averaged again. Upper case merges spellings
        // such as "ol" and "OL" into one group, and items with no value in the column belong to
        // none.
        QStringList skupiny;
        {
            db::Query q(tr, P("select distinct upper(cast(A.") + sloupec
                                + P(" as varchar(100))) from S022 R join S021 H on H.DOKLAD = R.DOKLAD"
                                    " join S010 A on A.CISLO = R.CISLO"
                                    " where R.BS = 'N' and (")
                                + P(kNovePrijemky) + P(") and A.") + sloupec + P(" is not null order by 1"));
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) skupiny << q.field(0).AsString();
        }
        const QString typDp = typPohybu(tr, n.dp);
        // one of the kinds exactly: a part of one ("A", "P") is none of them
        const int druhDp = (typDp == u"NA" || typDp == u"VY" || typDp == u"PP") ? 1 : 3;
        QList<Oprava> opravy;
        // All groups add to one list, so a single document carries the corrections of the whole
        // run.
        for (const QString& g : skupiny) opravySkupiny(tr, sloupec, g, n, druhDp == 1 ? 1 : -1, opravy);

        // The receipts are marked even when no card needs correcting; otherwise the same ones
        // would come up at every closing.
        db::Query oznac(tr, P("update S021 set BH = 'A', BF = '0' where DOKLAD = :DOKLAD"));
        for (qint64 d : prijemky) {
            oznac.ParamByName(P("DOKLAD")).setInt64(d);
            oznac.ExecQuery();
        }
        vysledek.prijemek = int(prijemky.size());
        // Leaving before DalsiCislo means no document number is asked for when there are no lines
        // to write.
        if (opravy.isEmpty()) return;
        db::Query c(tr);
        const int64_t doklad = DalsiCislo(P("SD"), n.kniha, true, c);
        if (doklad <= 0) throw TOdmitnutiUkonu(P("Není nastavena číselná řada pro zápis skladových dokladů"));
        zapisDoklad(tr, n, opravy, typDp, druhDp, doklad);
        // Filled in after the writing succeeded; until then a failure reports the cleared value as
        // its key.
        vysledek.doklad = doklad;
        vysledek.radku = int(opravy.size());
    };
    return u;
}

// The line count chooses the text, so a run that marked receipts but corrected no card gets the
// second one.
QString TextUzaverky(const VysledekUzaverky& v)
{
    return P("Byla provedena uzávěrka nákupu !\n")
         + (v.radku > 0 ? P("Aktualizovány průměrné ceny položek (") + QString::number(v.radku) + P(")")
                        : P("Nebyly nalezeny žádné nové nákupy !"));
}

// The table can be handed in again: old fields are cleared first. Display formats are set after
// addFields, since they look the fields up by name, and Open comes last.
void PripravRozdily(MemTable& t)
{
    static const MemFieldSpec pole[] = {
        {"Sklad", MemFieldType::SmallInt, 0}, {"Cislo", MemFieldType::String, 15},   {"Nazev", MemFieldType::String, 15},
        {"Popis", MemFieldType::String, 40},  {"MJ", MemFieldType::String, 3},       {"Cena", MemFieldType::Currency, 0},
        {"PrumCena", MemFieldType::Currency, 0}, {"Proc", MemFieldType::Currency, 0}, {"Doklad", MemFieldType::String, 10},
        {"DP", MemFieldType::String, 2},      {"Datum", MemFieldType::DateTime, 0},  {"Faktura", MemFieldType::String, 10},
    };
    t.clearFields();
    t.addFields(pole);
    // Prices and percents as the stock shows them.
    for (const char* c : {"Cena", "PrumCena", "Proc"}) t.fieldDef(t.fieldIndex(P(c))).displayFormat = P("#,##0.00");
    t.fieldDef(t.fieldIndex(P("Datum"))).displayFormat = P("dd.mm.yyyy");
    t.Open();
}

void ZapisProtokol(const QString& text, QStringList& protokol)
{
    protokol << programtime::now().toString(P("dd.MM.yyyy hh:mm:ss:zzz")) + P(" - ") + text;
}

// Named after the receipt, so 240001 gives uzav_nakupu_240001.txt in the folder, and another run
// with the same first receipt leads to the same name.
QString SouborProtokolu(const QString& slozka, qint64 prvniPrijemka)
{
    return QDir(slozka).filePath(P("uzav_nakupu_") + QString::number(prvniPrijemka) + P(".txt"));
}

namespace {

// The tyre groups that carry the recycling fee by weight.
bool jePneu(const QString& stat1)
{
    // The whole code must match after trimming and upper-casing: " ol" counts, "OLX" does not.
    static const QSet<QString> skupiny = {P("OL"), P("OZ"), P("OU"), P("CL"), P("CZ"), P("CU"), P("4L"),
                                          P("4S"), P("4Z"), P("4U"), P("M"), P("NN"), P("NNX"), P("NV"),
                                          P("NVX"), P("NVZ"), P("NXX"), P("NZ"), P("NZN"), P("NZX"), P("AS")};
    return skupiny.contains(stat1.trimmed().toUpper());
}

} // namespace

TUkonKnihy UkonUzaverkyPrumCen(const NastaveniPrumCen& n, TDotazyUkonu& dotazy, VysledekPrumCen& vysledek)
{
    TUkonKnihy u;
    u.rutina = P("TFormS13.btnUzavNakClick");
    u.tabulkaChyby = P("S021");
    u.zprava = P("Během zpracování průměrných cen došlo k chybě !");
    u.zmena = P("Uzávěrka nákupu");
    // Shared by the work and the failure key, both of which outlive this function; a local
    // variable would be gone by the time they run.
    auto cislo = std::make_shared<QString>();   // the item in work, the key of a failure
    u.kliceChyby = [cislo] { return *cislo; };
    u.klicePoPraci = [&vysledek] { return QString::number(vysledek.prvniPrijemka); };
    u.prace = [n, &dotazy, &vysledek, cislo](TTransakceKnihy& t) {
        if (!dotazy.Otazka(P("Opravdu provést přepočet průměrných cen ?"), false)) throw TOdmitnutiUkonu(QString(), false);
        vysledek = {};
        vysledek.rozdily = std::make_shared<MemTable>();
        MemTable& rozdily = *vysledek.rozdily;
        PripravRozdily(rozdily);
        QStringList& log = vysledek.protokol;
        ZapisProtokol(P("start zpracování"), log);
        db::Transaction& tr = t.rok;
        // The order fixes which line of an item comes first and so sets its price, and
        // prvniPrijemka is the document of the first row, not necessarily the lowest number.
        // "first 1" keeps the subselect to one value when partners share a name. Items whose CISKV
        // is null drop out along with those of 2.
        db::Query q(tr, P("select R.SKLAD, R.CISLO, R.NAZEV, R.POPIS, R.MJ, R.MNOZ, R.CENA,"
                          " coalesce(R.KC, 0) + coalesce(R.PORIZNAK, 0) as KC, R.DOKLAD, R.DATUM, R.DP, H.FAKTURA,"
                          " A.STAT1, A.VAHA, (select first 1 F.KSKLAD from H031 F where F.NAZEV = H.NAZEVDO) as KSKLAD"
                          " from S022 R join S021 H on H.DOKLAD = R.DOKLAD join S010 A on A.CISLO = R.CISLO"
                          " where R.BS = 'N' and H.BF = '9' and H.TYPDP = 'NA' and A.CISKV <> 2"
                          " order by R.SKLAD, R.CISLO, R.DOKLAD, R.RADEK"));
        q.ExecQuery();
        ZapisProtokol(P("načteny doklady ke zpracování"), log);
        // Sums the item over all its stock cards, so the price is common to all warehouses. The
        // coalesce keeps a card with one empty amount from losing the other.
        db::Query stav(tr, P("select sum(ZUST), sum(coalesce(KZUST, 0) + coalesce(PNZUST, 0)) from S011 where CISLO = :CISLO"));
        db::Query zapis(tr, P("update S010 set PRUMCENA1 = :PRUMCENA1 where CISLO = :CISLO"));
        QSet<QString> hotove;
        for (; !q.Eof(); q.Next()) {
            const QString c = q.FieldByName(P("CISLO")).AsString();
            // Counts every line read, repeated items included, whereas polozky holds each priced
            // item once.
            if (vysledek.radku++ == 0) vysledek.prvniPrijemka = q.FieldByName(P("DOKLAD")).AsInt64();
            // An item gets one price in a run, from its first line.
            if (hotove.contains(c)) continue;
            *cislo = c;
            stav.ParamByName(P("CISLO")).setString(c);
            stav.ExecQuery();
            const Currency zust = stav.field(0).AsCurrency();
            const Currency hodnota = stav.field(1).AsCurrency();
            stav.Close();
            ZapisProtokol(c + P("zjištěn stav položky "), log);
            // Nothing in stock leaves nothing to divide by; the item keeps its former price.
            if (zust <= Currency()) continue;
            Currency poplatek;
            if (n.zpusRecPri == 21 && jePneu(q.FieldByName(P("STAT1")).AsString()))
                poplatek = Zaokrouhli(-2, q.FieldByName(P("VAHA")).AsCurrency() * n.sazbaRPneuKg);
            // With a value of 1000 for 10 pieces, a fee of 16 and a line of 4 pieces, 64 is added
            // and the price is 106.40. The quantity is that of this line, while the stock is that
            // of the whole item.
            Currency s = hodnota;
            if (!q.FieldByName(P("KSKLAD")).isNull() && q.FieldByName(P("KSKLAD")).AsInteger() == 999 && poplatek > Currency())
                s += q.FieldByName(P("MNOZ")).AsCurrency() * poplatek;
            const Currency a = s / zust;
            // A price of zero or less is not written, and the item stays out of `hotove`, so its
            // next line is tried again.
            if (a <= Currency()) continue;
            zapis.ParamByName(P("PRUMCENA1")).setCurrency(a);
            zapis.ParamByName(P("CISLO")).setString(c);
            zapis.ExecQuery();
            ZapisProtokol(c + P(" zapsána průměrná cena"), log);
            hotove.insert(c);
            vysledek.polozky << c;
            // Off by more than a fifth either way, compared exactly.
            const Currency cena = q.FieldByName(P("CENA")).AsCurrency();
            // Multiplying both sides avoids a division and its rounding. Against an average of
            // 100, prices of 80 and 120 pass and 79.99 or 120.01 is listed.
            if (cena * 10 < a * 8 || cena * 10 > a * 12) {
                rozdily.Append();
                rozdily.FieldByName(P("Sklad")).setAsInteger(q.FieldByName(P("SKLAD")).AsInteger());
                rozdily.FieldByName(P("Cislo")).setAsString(c);
                // The table's field names differ from the query's columns only in case, so
                // upper-casing finds the source.
                for (const char* pole : {"Nazev", "Popis", "MJ", "DP"})
                    rozdily.FieldByName(P(pole)).setAsString(q.FieldByName(QString::fromLatin1(pole).toUpper()).AsString());
                rozdily.FieldByName(P("Cena")).setAsCurrency(cena);
                rozdily.FieldByName(P("PrumCena")).setAsCurrency(a);
                // The deviation is a percentage of the average: a price of 130 against 100 gives
                // 30, and 70 gives -30.
                rozdily.FieldByName(P("Proc")).setAsCurrency(Zaokrouhli(-2, Currency::mulDiv(cena - a, 100 * Currency::Scale, a.raw())));
                rozdily.FieldByName(P("Doklad")).setAsString(q.FieldByName(P("DOKLAD")).AsString());
                if (!q.FieldByName(P("DATUM")).isNull())
                    rozdily.FieldByName(P("Datum")).setAsDateTime(QDateTime(q.FieldByName(P("DATUM")).AsDate(), QTime(0, 0)));
                rozdily.FieldByName(P("Faktura")).setAsString(q.FieldByName(P("FAKTURA")).AsString());
                rozdily.Post();
                ZapisProtokol(c + P(" zapsán protokol změny > 20%"), log);
            }
        }
        // From here on a failure no longer concerns an item, so the last one must not be reported
        // as its key.
        cislo->clear();
        // Marks every waiting NA receipt, also one whose items got no price or that has no
        // counting line.
        db::Query(tr, P("update S021 set BH = 'A', BF = '0' where BF = '9' and TYPDP = 'NA'")).ExecQuery();
        ZapisProtokol(P("nastaven příznak zpracovaných příjemek"), log);
        // Without a price the receipts keep waiting: nothing of this run stays.
        if (vysledek.polozky.isEmpty())
            throw TOdmitnutiUkonu(P("Byla provedena uzávěrka nákupu !\nNebyly nalezeny žádné nové nákupy !"), false);
        // Appending left the table at its last row; whoever receives it starts from the first.
        rozdily.First();
    };
    return u;
}

// Gives the number of items priced, not of receipt lines read.
QString TextUzaverkyPrumCen(const VysledekPrumCen& v)
{
    return P("Byla provedena uzávěrka nákupu !\nByly aktualizovány průměrné ceny položek (") + QString::number(v.polozky.size())
         + P(")");
}

} // namespace stock::uzaverkanakupu
