// Four more invoice lists of one row an invoice and no lines: Money's
// export (its own VAT split, rates, currency and addresses taken as they
// stand), Altus Vario's list (totals only, the whole base in the basic band)
// and a Polish program's list (the payer the partner, the client the
// delivery address, the number from the year and the number within it)
// and the POH04 receivables list (its customers new to the address book).
#include "accounting/importfa/mapovanifa_p.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"

namespace importfa {

namespace {

// Turns rows of foreign invoice lists into invoice heads in b.a2: each Hlava function fills one
// head from one SurovyRadek and is handed to PripravSeznam by the Priprav functions at the end.
// All four keep one order: number and partner, dates, vychoziBlok, and the stored amounts only
// after that. A number that cannot be used is noted through b.vada and the filling goes on, so the
// row still gets a head. The last argument is a running invoice number passed by reference; the
// Polish and POH04 heads raise it when numbering is PodleKnihy, the other two leave it unnamed.
void HlavaMoney(BehPripravy& b, const SurovyRadek& r, int64_t&)
{
    b.cislo("FAKTURA", r.text("CisloFaktury"));
    // Target field first, column heading of the export second. One column may feed several fields,
    // as the company name does for NAZEV and NAZEV1, so a heading that changes has to be changed
    // in each pair that uses it.
    const std::pair<const char*, const char*> texty[] = {
        {"NAZEV", "Odberatel(fakt.adresa)-nazevfirmy"},   {"NAZEV1", "Odberatel(fakt.adresa)-nazevfirmy"},
        {"NAZEV2", "Odberatel(fakt.adresa)-jmeno"},       {"ULICE", "Odberatel(fakt.adresa)-ulice"},
        {"MISTO", "Odberatel(fakt.adresa)-mesto"},        {"ZEME", "Odberatel(fakt.adresa)-stat"},
        {"ICO", "Odberatel-ICO"},                         {"DIC", "Odberatel-DIC"},
        {"ADRNAZEV1", "Odberatel(obchodniJmeno)-nazevFirmy"}, {"ADRULICE", "Odberatel(obchodniJmeno)-ulice"},
        {"ADRMISTO", "Odberatel(obchodniJmeno)-mesto"},   {"ADRZEME", "Odberatel(obchodniJmeno)-stat"},
        {"DODNAZEV1", "KonecnyPrijemce-nazevFirmy"},      {"DODNAZEV2", "KonecnyPrijemce-jmeno"},
        {"DODULICE", "KonecnyPrijemce-ulice"},            {"DODMISTO", "KonecnyPrijemce-mesto"},
        {"DODZEME", "KonecnyPrijemce-stat"},              {"ZPUSDOPR", "Doprava/vyskladneni"},
        {"DRUHDOD", "CleneniDPH(zkratka)"},               {"CISLOOBJ", "CisloObjednavky"},
        {"STRED", "Stredisko(zkratka)"}};
    for (const auto& [pole, sloupec] : texty) b.text(pole, r.text(sloupec).trimmed());
    const std::pair<const char*, const char*> psc[] = {{"PSC", "Odberatel(fakt.adresa)-PSC"},
                                                       {"ADRPSC", "Odberatel(obchodniJmeno)-PSC"},
                                                       {"DODPSC", "KonecnyPrijemce-PSC"}};
    for (const auto& [pole, sloupec] : psc) b.bezMezer(pole, r.text(sloupec).trimmed());
    // Prefix and number are trimmed apart and joined with nothing between them: "+420 " and
    // "123456789" give "+420123456789".
    b.text("TEL1", r.text("Odberatel-telefonniPredvolba").trimmed() + r.text("Odberatel-telefonniCislo").trimmed());
    // the constant symbol has four digits at least; one that does not read is the usual 8
    const std::optional<int64_t> ks = PrectiCislo(r.text("KonstantniSymbol"));
    // Zero and negative values count as unreadable too, so the padding below gets a positive
    // number in every case.
    const int64_t k = ks && *ks > 0 ? *ks : 8;
    // The width is a minimum and cuts nothing: 8 becomes "0008", 308 becomes "0308", and five
    // digits stay five.
    b.text("KSYM", QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
    // The issue date is kept because two later steps need it: it stands in for a missing supply
    // date and it decides OBDOBI.
    const QDate vyst = b.datum("DATVYST", r.text("DatumVystaveni"));
    b.datum("DATSPLAT", r.text("DatumSplatnosti"));
    // the later of the two supply columns wins; an export of neither has it on the issue
    const QString duzp = r.nebo("Datumzdan.plneni", r.nebo("DatumPlneniDPH"));
    // The fallback hands over the date already read instead of text, so it goes through
    // datumHodnota and not through datum.
    if (duzp.trimmed().isEmpty()) b.datumHodnota("DATDPH", vyst);
    else b.datum("DATDPH", duzp);
    // The period follows the issue date even when the supply date differs: issued on 2 February
    // for a supply of 31 January, the invoice belongs to February's period.
    b.a2.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobi(vyst));
    b.text("FORMAUHR", PrvniPismeno(r.text("ZpusobPlatby")));
    b.vychoziBlok(false);
    // Nothing is computed here: bases, VAT and totals are stored as the row gives them. The rates
    // DPH1 and DPH2 come from the row as well, where the other three heads call sazbyDleData.
    const std::pair<const char*, const char*> pasma[] = {
        {"KCBD11", "ZakladvSazbeDPH0"},  {"KCBD1", "ZakladveSnizeneSazbeDPH"}, {"KCBD2", "ZakladvZakladniSazbeDPH"},
        {"KCDPH1", "DPHveSnizeneSazbe"}, {"KCDPH2", "DPHvZakladniSazbe"},      {"KCCELC", "CenakuhradesDPHcelkem"},
        {"FAKTCELK", "Valuty-kUhradesDPH"}, {"DPH1", "SnizenaSazbaDPH"},      {"DPH2", "ZakladniSazbaDPH"}};
    for (const auto& [pole, sloupec] : pasma) b.castka(pole, r.text(sloupec));
    // Upper case first, so that "Kč" and "kč" both meet the comparison below. Either spelling of
    // the crown and an empty cell become CZK; any other code passes on in capitals, "eur" as
    // "EUR".
    QString mena = r.text("Valuty-Mena").trimmed().toUpper();
    if (mena == QStringLiteral("KČ") || mena == QLatin1String("KC") || mena.isEmpty()) mena = QStringLiteral("CZK");
    b.text("MENA", mena);
    // A rate or a quantity that comes back as zero is replaced by 1, so an invoice without them
    // counts one to one and no zero is left as a multiplier or divisor.
    for (const auto& [pole, sloupec] : {std::pair{"KURZ", "Valuty-Kurz"}, std::pair{"KOEFKURZU", "Valuty-Mnozstvi"}})
        if (b.castka(pole, r.text(sloupec)).isZero()) b.nastavCastku(pole, Currency::fromInt(1));
    b.text("UCETUC", b.p.ucet311);
}

// Altus's document number ends with the invoice's number: "FV1234" is 1234,
// "2023/0042" 42; a number that is not above zero is no invoice's.
void CisloAltus(BehPripravy& b, const QString& doklad)
{
    // Walks back over the trailing digits; i ends at the first of them. "FV1234" stops at 2 and
    // leaves "1234"; a text of digits alone stops at 0; one that ends in a letter stops at once
    // and leaves nothing.
    qsizetype i = doklad.size();
    while (i > 0 && doklad.at(i - 1).isDigit()) --i;
    const QString cislice = doklad.mid(i);
    // The walk stops at a minus sign and would lose it, so it is looked for separately: "FV-12" is
    // refused although its digits read as 12. The test of i keeps the index from falling below
    // zero when the whole text is digits.
    const bool minus = i > 0 && doklad.at(i - 1) == QLatin1Char('-');
    const std::optional<int64_t> n = PrectiCislo(cislice);
    if (cislice.isEmpty() || !n || *n <= 0 || minus)
        b.vada(QStringLiteral("z čísla dokladu „%1“ nelze vzít kladné číslo faktury").arg(doklad.left(40)));
    // The field is written after a refusal too, with 0 when there is no number or a minus stood
    // before it.
    b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(n && !minus ? *n : 0);
}

// The list has only the total without VAT, the total with it and the advance paid, so the VAT is
// their difference. For 1000, 1210 and 210 a VAT payer gets base 1000, VAT 210 and KCND -210,
// which add up to the 1000 left to pay; a firm that pays no VAT gets the same 1000 in KCND alone.
void HlavaAltus(BehPripravy& b, const SurovyRadek& r, int64_t&)
{
    CisloAltus(b, r.text("CisloDokladu").trimmed());
    b.text("DOKLAD", QStringLiteral("0"));
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, r.text("Firma").trimmed());
    // Telefon and MistoPlneni are optional columns: without them the two fields are not touched
    // here.
    if (r.ma("Telefon")) b.text("TEL1", r.text("Telefon").trimmed());
    if (r.ma("MistoPlneni")) b.text("DRUHDOD", r.text("MistoPlneni").trimmed());
    // The order of the dates is supply, issue, due, the same as in the Polish and POH04 heads;
    // swapping two of them would compile and mix the dates up.
    DatumySeznamu(b, r.text("DatumZdanitelnehoPlneni"), r.text("Datum"), r.text("DatumSplatnosti"));
    b.text("FORMAUHR", QStringLiteral("F"));
    b.vychoziBlok(false);
    b.sazbyDleData();
    // castka stores the amount and returns it. Here the returned values matter, since all three
    // fields are set again below, whichever branch is taken.
    const Currency zaklad = b.castka("KCBD2", r.text("CelkembezDPH"));
    const Currency celkem = b.castka("FAKTCELK", r.text("CelkemsDPH"));
    const Currency zaloha = b.castka("KCZAL", r.text("UhrazenaZaloha"));
    if (b.p.platceDPH) {
        b.nastavCastku("KCBD2", zaklad);
        b.nastavCastku("KCDPH2", celkem - zaklad);
        b.nastavCastku("KCND", -zaloha);
    } else {
        // a firm that is no VAT payer charges no VAT: its whole total is outside it
        b.nastavCastku("KCBD2", Currency());
        b.nastavCastku("KCDPH2", Currency());
        b.nastavCastku("KCND", celkem - zaloha);
    }
    // Both totals are what remains after the advance, not the gross total of the list; the advance
    // itself stays positive in KCZAL and enters KCND with a minus.
    b.nastavCastku("FAKTCELK", celkem - zaloha);
    b.nastavCastku("KCCELC", celkem - zaloha);
    b.nastavCastku("KCZAL", zaloha);
    // An advance that covers the whole total makes the invoice paid on its issue date: 1210 with
    // an advance of 1210. A zero total without an advance is not taken as paid. DATVYST is read
    // back from the head, so this has to follow the dates.
    if (!zaloha.isZero() && (celkem - zaloha).isZero()) b.datumHodnota("DATZAPL", b.a2.FieldByName(QStringLiteral("DATVYST")).AsDate());
    b.text("UCETUC", QStringLiteral("000000"));
}

// The Polish payment words: cash, a transfer, a card; anything else by invoice.
QString FormaPL(const QString& t)
{
    // Cash and transfer must match as the whole text, card by a part of it: "karta kredytowa"
    // gives K, while "przelew 14 dni" is not the bare word and ends as F.
    const QString u = t.trimmed().toUpper();
    if (u == QStringLiteral("GOTÓWKA")) return QStringLiteral("H");
    if (u == QLatin1String("PRZELEW")) return QStringLiteral("P");
    if (u.contains(QLatin1String("KART"))) return QStringLiteral("K");
    return QStringLiteral("F");
}

// Payer and client columns may each hold a code or a name, so both are sorted out before they are
// stored.
void HlavaPL(BehPripravy& b, const SurovyRadek& r, int64_t& c)
{
    const std::optional<int64_t> rok = PrectiCislo(r.text("Rok")), nr = PrectiCislo(r.text("FAKT_NR"));
    // Four digits at most for either part keep the composed number unambiguous; a larger number
    // within the year would run into the digits of the year.
    if (!rok || !nr || *rok < 0 || *rok > 9999 || *nr < 0 || *nr > 9999)
        b.vada(QStringLiteral("rok „%1“ a číslo „%2“ nedávají číslo faktury").arg(r.text("Rok").left(10), r.text("FAKT_NR").left(20)));
    // Year 2023 and number 42 give 20230042. A part that does not read counts as 0, after the
    // fault has been noted above.
    const int64_t n = rok.value_or(0) * 10000 + nr.value_or(0);
    // With PodleKnihy the counter is raised first and then used, so c holds the last number given.
    // VARSYM below keeps the number of the list in either case, so the payment can still be
    // matched to it.
    b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(b.p.cislovani == Cislovani::PodleKnihy ? ++c : n);
    b.a2.FieldByName(QStringLiteral("VARSYM")).setAsInteger(n);
    QString platnik = r.text("PLATNIK").trimmed(), nazwa = r.text("PLATNIK_Nazwa").trimmed();
    if (nazwa == platnik) nazwa.clear();
    const std::optional<int64_t> kod = PrectiCislo(platnik);
    // A positive number in PLATNIK is a code, so the name comes from PLATNIK_Nazwa: "1001" with
    // "ABC" gives "ABC". Text in PLATNIK wins over PLATNIK_Nazwa. When both hold the same number,
    // the name stays empty, because the repeated value was cleared above.
    if (platnik.isEmpty() || (kod && *kod > 0)) platnik = nazwa;
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, platnik);
    for (const char* f : {"NAZEV2", "ADRNAZEV2"}) b.text(f, r.text("PLATNIK_Nazwa2").trimmed());
    for (const char* f : {"ULICE", "ADRULICE"}) b.text(f, r.text("PLATNIK_ULICA").trimmed());
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("PLATNIK_MIEJSCOW").trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.bezMezer(f, r.text("PLATNIK_KOD_POCZT").trimmed());
    b.text("ICO", r.text("PLATNIK_REGON").trimmed());
    // The country letters and the tax number stand in two columns and are joined without a space,
    // "PL" and "1234567890" to "PL1234567890".
    b.text("DIC", r.text("PLATNIK_NIP_KRAJ").trimmed() + r.text("PLATNIK_NIP").trimmed());
    QString k = r.text("KLIENT").trimmed(), d1 = r.text("KLIENT_NAZWA").trimmed(), d2 = r.text("KLIENT_NAZWA1").trimmed();
    // With no client name, KLIENT moves to the first delivery line and is cleared, so that it does
    // not appear again in DODNAZEV2 and JMENO1.
    if (d1.isEmpty()) {
        d1 = k;
        k.clear();
    }
    // KLIENT "K1" with the name "Shop" gives the lines "Shop" and "K1"; a KLIENT equal to the name
    // is not printed twice.
    if (d2.isEmpty() && k != d1) d2 = k;
    b.text("DODNAZEV1", d1);
    b.text("DODNAZEV2", d2);
    b.text("JMENO1", k);
    b.text("DODULICE", r.text("KLIENT_ULICA").trimmed());
    b.text("DODMISTO", r.text("KLIENT_MIEJSCOW").trimmed());
    b.bezMezer("DODPSC", r.text("KLIENT_KOD_POCZT").trimmed());
    b.text("TEL1", r.text("KLIENT_TELEFON").trimmed());
    b.text("DRUHDOD", r.text("FAKT_KON").trimmed());
    b.text("CISLOOBJ", r.text("UMOWA_TYP").trimmed());
    DatumySeznamu(b, r.text("DATA_SPRZED"), r.text("FAKT_DATA_WYST"), r.text("DATA_ZAP"));
    b.text("FORMAUHR", FormaPL(r.text("KOD_ZAP")));
    b.vychoziBlok(false);
    b.sazbyDleData();
    const QString mena = r.text("pobral_miejsce").trimmed().toUpper();
    b.text("MENA", mena.isEmpty() ? QStringLiteral("CZK") : mena);
    // The amount is stored as read, passed through NaHalere and stored again; the gross totals
    // below stay exactly as the list gives them.
    b.nastavCastku("KCBD2", NaHalere(b.castka("KCBD2", r.text("OG_NETTO"))));
    b.nastavCastku("KCDPH2", NaHalere(b.castka("KCDPH2", r.text("OG_VAT"))));
    b.castka("FAKTCELK", r.text("OG_BRUTTO"));
    b.castka("KCCELC", r.text("OG_BRUTTO"));
    b.text("UCETUC", QStringLiteral("000000"));
}

// The base outside VAT is the hard part here: it ends in KCND, in KCBD11 or nowhere, depending on
// whether the firm pays VAT and whether the invoice carries any.
void HlavaPOH04(BehPripravy& b, const SurovyRadek& r, int64_t& c)
{
    const QString cislo = r.text("cislofa").trimmed();
    const std::optional<int64_t> n = PrectiCislo(cislo);
    if (!n || *n <= 0) b.vada(QStringLiteral("číslo faktury „%1“ nelze přečíst").arg(cislo.left(40)));
    b.a2.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(b.p.cislovani == Cislovani::PodleKnihy ? ++c : n.value_or(0));
    b.a2.FieldByName(QStringLiteral("VARSYM")).setAsInteger(n.value_or(0));
    QString jmeno = r.text("jmeno").trimmed();
    const std::optional<int64_t> kod = PrectiCislo(jmeno);
    // a number where the name should be is no name
    if (!jmeno.isEmpty() && kod && *kod > 0) jmeno.clear();
    for (const char* f : {"NAZEV", "NAZEV1", "ADRNAZEV1"}) b.text(f, jmeno);
    for (const char* f : {"ULICE", "ADRULICE"}) b.text(f, r.text("ulice").trimmed());
    for (const char* f : {"MISTO", "ADRMISTO"}) b.text(f, r.text("obec").trimmed());
    for (const char* f : {"PSC", "ADRPSC"}) b.text(f, r.text("psc").trimmed());
    b.text("ICO", r.text("ico").trimmed());
    b.text("DIC", r.text("dic").trimmed());
    // One text serves two fields: its first 20 characters go to DRUHDOD, the whole of it to TEXT1.
    const QString oznaceni = r.text("textoznaceni").trimmed();
    b.text("DRUHDOD", oznaceni.left(20));
    b.text("TEXT1", oznaceni);
    b.text("CISLOOBJ", r.text("idklienta").trimmed());
    DatumySeznamu(b, r.text("datumzdan.plneni"), r.text("dat.vystaveni"), r.text("dat.splatnost"));
    b.text("FORMAUHR", QStringLiteral("F"));
    b.vychoziBlok(false);
    b.sazbyDleData();
    // KCND only holds this amount for the moment; z carries it on until the VAT of the invoice is
    // known, and both possible targets are zeroed before the choice.
    const Currency z = NaHalere(b.castka("KCND", r.text("zakladnulovasazba")));
    const std::pair<const char*, const char*> pasma[] = {{"KCBD1", "zakladsnizenasazba"}, {"KCBD2", "zaklad"},
                                                         {"KCDPH1", "dphsnizenasazba"},   {"KCDPH2", "dph"}};
    for (const auto& [pole, sloupec] : pasma) b.nastavCastku(pole, NaHalere(b.castka(pole, r.text(sloupec))));
    // Asks the stored VAT fields after NaHalere, so it must follow the loop that fills them.
    const bool sDani = !b.a2.FieldByName(QStringLiteral("KCDPH1")).AsCurrency().isZero()
                       || !b.a2.FieldByName(QStringLiteral("KCDPH2")).AsCurrency().isZero();
    b.nastavCastku("KCND", Currency());
    b.nastavCastku("KCBD11", Currency());
    // The crown limit has to work for credit notes as well: -0.40 is dropped just as 0.40 is.
    const Currency abs = z < Currency() ? -z : z;
    // A firm that pays no VAT keeps the whole amount, however small. For a VAT payer, 0.40 beside
    // VAT is dropped, 150 beside VAT goes to KCND, and 500 without any VAT goes to KCBD11.
    if (!b.p.platceDPH) b.nastavCastku("KCND", z);
    // a base outside VAT below a crown on an invoice with VAT is rounding, not a supply
    else if (sDani || z.isZero()) b.nastavCastku("KCND", abs >= Currency::fromInt(1) ? z : Currency());
    else b.nastavCastku("KCBD11", z);
    // The totals are taken as read, so a dropped rounding stays in them: 100 + 21 with 0.40
    // outside VAT keeps 121.40.
    b.castka("FAKTCELK", r.text("celkem"));
    b.castka("KCCELC", r.text("celkem"));
    b.text("VYVOZ_TYP", QStringLiteral("0"));
    b.text("UCETUC", QStringLiteral("000000"));
}

} // namespace

// The row filter tests only for a blank number. A number that is filled in but unreadable passes
// it and is noted as a fault by HlavaPOH04.
VysledekPripravy PripravPOH04(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                              MemTable& a2, MemTable& a4)
{
    // a trailer or a blank line of the list carries no invoice number
    return PripravSeznam(tr, a1, vady1, p, a2, a4, true, HlavaPOH04,
                         [](const SurovyRadek& r) { return !r.text("cislofa").trimmed().isEmpty(); });
}

// No row filter is given here, nor for the two lists below. The flag before the head function is
// false for Money and Altus, whose heads do not use the counter.
VysledekPripravy PripravMoneyCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    return PripravSeznam(tr, a1, vady1, p, a2, a4, false, HlavaMoney);
}

VysledekPripravy PripravAltusCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1,
                                 const ParametryPripravy& p, MemTable& a2, MemTable& a4)
{
    return PripravSeznam(tr, a1, vady1, p, a2, a4, false, HlavaAltus);
}

// Passes true as PripravPOH04 does; these are the two lists whose heads may number from the
// counter.
VysledekPripravy PripravPLCSV(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                              MemTable& a2, MemTable& a4)
{
    return PripravSeznam(tr, a1, vady1, p, a2, a4, true, HlavaPL);
}

} // namespace importfa
