/*
 * Adds to other tables the rows that follow from a stock document: order lines, small assets,
 * job-order items, invoice mails and store changes. Each writer works in the transaction its
 * caller passes in and neither commits nor rolls back, so these rows stand or fall with the
 * document. Line and head values are read through two small helpers that accept a missing column.
 * The small-asset writer takes its value from the stored goods row, so that row has to be written
 * first. The rental routine writes nothing and only throws.
 */
#include "stock/doklady/ciziradky.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "stock/doklady/prikaz.h"
#include "stock/doklady/odvozeni.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace stock::doklady {

// The base class is constructed before the members, so what() already holds the finished sentence
// when text_ is filled from it. Both conversions use UTF-8, which keeps the Czech letters intact.
ChybiZapis::ChybiZapis(const QString& tabulka, const QString& co)
    : std::runtime_error((QStringLiteral("Doklad nelze zapsat: ") + co + QStringLiteral(" (tabulka ") + tabulka
                          + QStringLiteral(") zatím program nezapisuje."))
                             .toStdString()),
      tabulka_(tabulka),
      text_(QString::fromStdString(what()))
{
}

void ZapisNajemniSmlouvy() { throw ChybiZapis(QStringLiteral("S027, S028"), QStringLiteral("nájemní smlouvu")); }
int ZapisPaletObjednavky(db::Transaction& tr, int64_t objednavka, int64_t doklad,
                         const QList<QPair<QString, Currency>>& palety, Currency dph1, Currency dph2, Currency dph3, int cu)
{
    int radek = 0;
    {
        db::Query q(tr, QStringLiteral("select max(Radek) as Radek from S042 where (EvidCis = :EvidCis)"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(objednavka);
        q.ExecQuery();
        if (!q.Eof() && !q.field(0).isNull()) radek = q.field(0).AsInteger();
    }
    // The left join keeps an item whose accounting group is missing from SC01. Its Sklady is then
    // null, which reads as empty text and puts the line into warehouse 1.
    db::Query polozka(tr, QStringLiteral("select A.NAZEV, A.POPIS, A.MJ, A.PCENA, A.PCENAD, A.TYPD, C.Sklady"
                                         "  from S010 A left join SC01 C on C.Sk = A.Sk where A.Cislo = :Polozka"));
    db::Query vloz(tr, QStringLiteral("insert into S042 (EVIDCIS,RADEK,SKLAD,CISLO,NAZEV,POPIS,POZNAMKA2,MJ,MNOZOBJ,MNOZREZ,MNOZDOD,"
                                      "PCENA,PCENAD,PROC,TYPD,SAZBADPH,CU)"
                                      " values (:EVIDCIS,:RADEK,:SKLAD,:CISLO,:NAZEV,:POPIS,:POZNAMKA2,:MJ,:MNOZOBJ,0,0,"
                                      ":PCENA,:PCENAD,0,:TYPD,:SAZBADPH,:CU)"));
    int pocet = 0;
    for (const auto& [cislo, mnoz] : palety) {
        if (mnoz.isZero()) continue;
        polozka.ParamByName(QStringLiteral("Polozka")).setString(cislo);
        polozka.ExecQuery();
        // An item number not found in S010 is passed over without an error. It isn't counted in
        // the result either, so the caller can get fewer lines than pallets it sent.
        if (polozka.Eof()) {
            polozka.Close();
            continue;
        }
        const QString typD = polozka.field(5).AsString().trimmed();
        vloz.ParamByName(QStringLiteral("EVIDCIS")).setInt64(objednavka);
        vloz.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        vloz.ParamByName(QStringLiteral("SKLAD")).setInteger(polozka.field(6).AsString().trimmed().isEmpty() ? 1 : 7);
        vloz.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        vloz.ParamByName(QStringLiteral("NAZEV")).setString(polozka.field(0).AsString());
        vloz.ParamByName(QStringLiteral("POPIS")).setString(polozka.field(1).AsString());
        vloz.ParamByName(QStringLiteral("POZNAMKA2")).setNull();
        vloz.ParamByName(QStringLiteral("MJ")).setString(polozka.field(2).AsString());
        vloz.ParamByName(QStringLiteral("MNOZOBJ")).setCurrency(mnoz);
        vloz.ParamByName(QStringLiteral("PCENA")).setCurrency(polozka.field(3).isNull() ? Currency() : polozka.field(3).AsCurrency());
        vloz.ParamByName(QStringLiteral("PCENAD")).setCurrency(polozka.field(4).isNull() ? Currency() : polozka.field(4).AsCurrency());
        vloz.ParamByName(QStringLiteral("TYPD")).setString(typD);
        vloz.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(SazbaPodleTypD(typD, dph1, dph2, dph3));
        vloz.ParamByName(QStringLiteral("CU")).setInteger(cu);
        // The item query is closed only after its fields have been copied into the insert, and
        // before the next pallet runs it again.
        polozka.Close();
        vloz.ExecQuery();
        ++pocet;
    }
    // The log row is written only if a line was really added; a call with nothing but zero or
    // unknown pallets leaves the order untouched.
    if (pocet > 0) {
        db::Query log(tr, QStringLiteral("insert into S072 (EVIDCIS,Text,CU) values (:EVIDCIS,:Text,:CU)"));
        log.ParamByName(QStringLiteral("EVIDCIS")).setInt64(objednavka);
        log.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Doplnění palet při zápisu výdejky č.") + QString::number(doklad));
        log.ParamByName(QStringLiteral("CU")).setInteger(cu);
        log.ExecQuery();
    }
    return pocet;
}

namespace {

// A column the table doesn't have reads as empty text, so callers can't tell it from an empty one.
QString textPole(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

// A missing column and a null both come back as an invalid QVariant. Callers test isValid() before
// they use FieldByName, so that call is made only for a column that exists and has a value.
QVariant hodnotaPole(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? QVariant() : t.field(i).AsVariant();
}

} // namespace

int ZapisDrobnehoMajetku(db::Transaction& tr, int64_t doklad, int radek, const QString& dp, const QDate& datum,
                         const MemTable& r, const MemTable& s096, int cu)
{
    bool cislem = false;
    const int druh = textPole(r, "DRUH").toInt(&cislem);
    // A kind that is empty or not a number counts as 9 and is left out: "4" goes on, while "5" and
    // "" return 0.
    if ((cislem ? druh : 9) >= 5) return 0;
    const QString nazev = textPole(r, "NAZEV").toUpper();
    // The whole name has to match, in upper or lower case: "Recyklace" is a fee, but a longer name
    // that merely begins with that word is not.
    for (const char* p : {"RECFEE", "RECYKLACE", "POPLATEK", "PHE"})
        if (nazev == QLatin1String(p)) return 0;
    Currency kcRadku, poriznak;
    {
        // The value comes from the goods row as stored, not from `r`. Without that row in S022
        // nothing is queued and the result is 0.
        db::Query q(tr, QStringLiteral("SELECT CENA,KC,PORIZNAK,BZ FROM S022 WHERE (DOKLAD = :DOKLAD) AND (RADEK = :RADEK)"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        q.ExecQuery();
        if (q.Eof()) return 0;
        kcRadku = q.field(1).isNull() ? Currency() : q.field(1).AsCurrency();
        poriznak = q.field(2).isNull() ? Currency() : q.field(2).AsCurrency();
    }
    const Currency cena = hodnotaPole(r, "CENA").isValid() ? r.FieldByName(QStringLiteral("CENA")).AsCurrency() : Currency();
    const Currency mnozRadku = hodnotaPole(r, "MNOZ").isValid() ? r.FieldByName(QStringLiteral("MNOZ")).AsCurrency() : Currency();
    db::Query q(tr, QStringLiteral("insert into D041 (DOKLAD,DP,CISLO,DATUM,OBDOBI,NAZEV,POPIS,MNOZ,KC,ODP,STRED,ANAL,VYKON,"
                                   "ZAKAZKA,EVCISLO,CU)\n values (:DOKLAD,:DP,:CISLO,:DATUM,:OBDOBI,:NAZEV,:POPIS,:MNOZ,:KC,:ODP,"
                                   ":STRED,:ANAL,:VYKON,:ZAKAZKA,:EVCISLO,:CU)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ParamByName(QStringLiteral("CISLO")).setString(textPole(r, "CISLO"));
    q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(VratObdobiUc(datum));
    q.ParamByName(QStringLiteral("NAZEV")).setString(textPole(r, "NAZEV").left(40));
    q.ParamByName(QStringLiteral("POPIS")).setString(textPole(r, "POPIS").left(40));
    // These two keep a null as a null, while the three text codes below turn a null into empty
    // text.
    for (const char* n : {"ODP", "ZAKAZKA"}) q.ParamByName(QLatin1String(n)).setValue(hodnotaPole(r, n));
    for (const char* n : {"STRED", "ANAL", "VYKON"}) q.ParamByName(QLatin1String(n)).setString(textPole(r, n));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    // Only the serial number, quantity and value change between rows. Everything bound above is
    // shared by all the rows of the line, so it has to be set before the first call.
    auto zapis = [&](const QString& evCislo, Currency mnoz, Currency kc) {
        q.ParamByName(QStringLiteral("EVCISLO")).setString(evCislo.left(20));
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
        q.ParamByName(QStringLiteral("KC")).setCurrency(kc);
        q.ExecQuery();
    };
    const QString typ2 = textPole(r, "TYP2");
    std::vector<std::pair<QString, Currency>> serie;
    if (typ2 == u"2" || typ2 == u"3") {
        const QVariant radEvCis = hodnotaPole(r, "RADEVCIS");
        // Going through the rows moves the table's current row, which needs a non-const table. No
        // field is changed, but the table is left past its last row.
        MemTable& e = const_cast<MemTable&>(s096);
        for (e.First(); !e.Eof(); e.Next())
            if (hodnotaPole(e, "RADEVCIS") == radEvCis)
                serie.emplace_back(textPole(e, "EVCISLO"),
                                   hodnotaPole(e, "MNOZ").isValid() ? e.FieldByName(QStringLiteral("MNOZ")).AsCurrency() : Currency());
    }
    // This also covers an item of type 2 or 3 for which no serial rows were found: the line still
    // gets one row, with its own EVCISLO and full value.
    if (serie.empty()) {
        zapis(textPole(r, "EVCISLO"), mnozRadku, kcRadku + poriznak);
        return 1;
    }
    // The zero test on the quantity also guards the division.
    const Currency jednotkovyNaklad =
        poriznak.isZero() || mnozRadku.isZero() ? Currency() : Zaokrouhli(-2, poriznak / mnozRadku);
    Currency soucet;
    for (size_t i = 0; i < serie.size(); ++i) {
        // Example with rounding to two decimals: price 100, three serials of 1, line value 300 and
        // acquisition cost 10. The unit cost is 3.33, each row gets 103.33 and `soucet` ends at
        // 309.99. The last row then takes the missing 0.01 and becomes 103.34, so the rows add up
        // to 310.
        Currency kc = Zaokrouhli(-2, cena * serie[i].second) + jednotkovyNaklad;
        soucet = soucet + kc;
        // the last one takes what the rounding left of the line's value
        if (i + 1 == serie.size()) kc = kc + (kcRadku + poriznak - soucet);
        zapis(serie[i].first, serie[i].second, kc);
    }
    return int(serie.size());
}

void ZapisPolozkyZakazky(db::Transaction& tr, int64_t zakazka, int64_t doklad, int radek, const QDate& datum,
                         const MemTable& r)
{
    VkladRadku q(tr, QStringLiteral("V022"));
    q.nastav(QStringLiteral("ZAKAZKA"), qlonglong(zakazka));
    // An empty or missing kind gives "1" here, unlike in the small-asset queue, where it counts as
    // 9.
    q.nastav(QStringLiteral("TYPPOL"), textPole(r, "DRUH") == u"9" ? QStringLiteral("2") : QStringLiteral("1"));
    q.nastav(QStringLiteral("ZDROJ"), QStringLiteral("SD"));
    q.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad));
    q.nastav(QStringLiteral("RADEK"), radek);
    q.nastav(QStringLiteral("DATUM"), datum);
    // These are passed on as values rather than as text, so a null or missing column isn't turned
    // into an empty string.
    for (const char* pole : {"SKLAD", "CISLO", "MJ", "MNOZ", "PCENA", "PCENAD", "TYPD", "PROC"})
        q.nastav(QLatin1String(pole), hodnotaPole(r, pole));
    // the job order's item texts are shorter than a line's: they take what fits
    q.nastav(QStringLiteral("NAZEV"), textPole(r, "NAZEV").left(15));
    q.nastav(QStringLiteral("POPIS"), textPole(r, "POPIS").left(300));
    q.proved();
}

void ZapisFrontyFaktur(db::Transaction& tr, const MemTable& hlava, int cu)
{
    const QVariant faktura = hodnotaPole(hlava, "FAKTURA");
    const QString nazevDO = textPole(hlava, "NAZEVDO");
    // Rows already processed have DatZprac set and stay. Queueing an invoice again therefore
    // replaces a waiting row, but adds a new one beside a processed one.
    db::Query smaz(tr, QStringLiteral("delete from H083 where Faktura = :Faktura and DatZprac is null"));
    smaz.ParamByName(QStringLiteral("Faktura")).setValue(faktura);
    smaz.ExecQuery();
    QString email = textPole(hlava, "EMAIL"), format;
    db::Query p(tr, QStringLiteral("select AdresaEmail, FormatFakt from H031 where Nazev = :Nazev"));
    p.ParamByName(QStringLiteral("Nazev")).setString(nazevDO);
    p.ExecQuery();
    if (!p.Eof()) {
        // The partner's address only fills a gap. If the partner isn't found or has no address
        // either, the row is still queued, with an empty Email.
        if (email.isEmpty()) email = p.field(0).AsString().trimmed();
        format = p.field(1).AsString().trimmed();
    }
    p.Close();
    db::Query q(tr, QStringLiteral("insert into H083 (Faktura,NazevDO,DatZapis,DatZprac,Stav,Email,FormatFakt,ZpusDopr,CU)"
                                   "  values (:Faktura,:NazevDO,current_timestamp,null,:Stav,:Email,:FormatFakt,:ZpusDopr,:CU)"));
    q.ParamByName(QStringLiteral("Faktura")).setValue(faktura);
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO);
    q.ParamByName(QStringLiteral("Stav")).setInteger(0);
    q.ParamByName(QStringLiteral("Email")).setString(email);
    q.ParamByName(QStringLiteral("FormatFakt")).setString(format.isEmpty() ? QStringLiteral("PDF") : format);
    q.ParamByName(QStringLiteral("ZpusDopr")).setString(textPole(hlava, "ZPUSDOPR"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

namespace {

// An unknown store or a type that isn't a number gives 0, which never equals the type 3 tested by
// the caller, so such a store queues nothing.
int typSkladu(db::Transaction& tr, int sklad)
{
    db::Query q(tr, QStringLiteral("select TYP from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsString().trimmed().toInt();
}

void zaradZmenu(db::Transaction& tr, int64_t doklad, const QString& znacka)
{
    db::Query q(tr, QStringLiteral("insert into HP21 (Tabulka,TypZM,IDkod1,IDkod2)\n"
                                   "  values (:Tabulka,:TypZM,:IDkod1,:IDkod2)"));
    q.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("S021"));
    q.ParamByName(QStringLiteral("TypZM")).setString(QStringLiteral("I"));
    // The document number is stored as text; IDkod2 carries the mark that tells the kinds of
    // change apart.
    q.ParamByName(QStringLiteral("IDkod1")).setString(QString::number(doklad));
    q.ParamByName(QStringLiteral("IDkod2")).setString(znacka);
    q.ExecQuery();
}

} // namespace

void ZapisFrontyZmen(db::Transaction& tr, const QString& typ, const QString& objednavka, int sklad, int cilovySklad,
                     int64_t doklad, int64_t dokladPP)
{
    const QString obj = objednavka.trimmed();
    // Both an empty order number and "0" mean no customer order. The test comes first, so other
    // documents cost no query on SC04.
    if (TS001.ObjPVnitro != 9 || !(obj.isEmpty() || obj == u"0")) return;
    // Both ends of a transfer are tested separately, so one between two stores of type 3 queues
    // two rows. With `doklad` 100 and `dokladPP` 101 these are "VSKP" for 100 and "PSKP" for 101.
    if (typ == u"PV") {
        if (typSkladu(tr, sklad) == 3) zaradZmenu(tr, doklad, QStringLiteral("VSKP"));
        if (typSkladu(tr, cilovySklad) == 3) zaradZmenu(tr, dokladPP, QStringLiteral("PSKP"));
    } else if ((typ == u"PR" || typ == u"SP") && typSkladu(tr, sklad) == 3) {
        zaradZmenu(tr, doklad, typ == u"PR" ? QStringLiteral("VDOP") : QStringLiteral("VVYP"));
    }
}

} // namespace stock::doklady
