// The tax document of a stock sale: the head of the documents, the template
// and the parameter lines, the printed lines and VAT recapitulation, the
// output, and then the mail or the upload of the written PDF.
#include "stock/tisk/tiskfakt.h"
#include <QRegularExpression>
#include "documents/obchod/sluzbyucetnictvi.h"
#include "documents/obchod/cisladokladu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "books/dotazyoknem.h"
#include "reports/nahledpdf.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskfakt_p.h"

namespace stock {

namespace tiskfakt {
namespace {

QString tfRezimEET() { return TU002.EET_Rezim == 1 ? QStringLiteral("Zjednodušený režim") : QStringLiteral("Běžný režim"); }

// The head statement: every document column with what the print reads of
// the invoice, movement type, customer, bank account, payment form, own
// firm's country data, received order and the latest EET registration.
QString tfDotazHlavy(const QString& tabulka, int pocetCisel, bool objednavky, bool ucet)
{
    // Each column has a subselect of its own, which takes the newest registration by ID. A join
    // would repeat the head for a document registered several times. arg() fills both places of
    // %1, so the result column bears the name of the source column.
    const auto eet = [](const char* sloupec) {
        return QStringLiteral("       (select first 1 %1 from U161 where Zdroj = case when C.DanDokl = '1' then 'FV' else 'PH' end"
                              " and Doklad = A.Doklad order by ID desc) as %1,\n")
            .arg(QLatin1String(sloupec));
    };
    // The partner tables are joined by name, so distinct drops rows that come out wholly
    // identical.
    QString sql = QStringLiteral(
        "select distinct A.*, B.OpravnyDD, B.Puvod, B.KcZal, B.VarSym as VarSymFa, C.Nazev as NazevDp, C.DanDokl, D.AdresaEmail, D.ICOdopl,\n"
        "       E.SidloBanky, E.CisloUctu, E.Smer, E.AdresaBa, E.SWIFTCODE, E.IBAN,\n"
        "       F.Text as FUhrText, G.Telefon1 as ZTelefon1, G.Telefon2 as ZTelefon2, G.AdresaWWW as ZAdresaWWW, G.Email as ZEmail,\n");
    // The received orders' table is there only where the firm keeps them.
    sql += objednavky ? QStringLiteral("       (select first 1 Email from S041 where cast(EvidCis as varchar(10)) = A.Objednavka) as ObjEmail,")
                      : QStringLiteral("       cast(null as varchar(50)) as ObjEmail,");
    sql += QStringLiteral(" D.Cislo as CisDod,\n       cast(:PREFIXPH as char(4)) as PrefixPH,\n");
    sql += eet("EET_FIK") + eet("EET_BKP") + eet("EET_PKP");
    sql += QStringLiteral("       cast(:EETREZIM as varchar(20)) as EET_Rezim,\n");
    sql += eet("EET_IDprov") + eet("EET_IDpokl");
    // Without an account column the bank join gets the condition 1 = 0: its columns stay in the
    // result as nulls, and the code reading them needs no second variant.
    sql += QStringLiteral(
        "       D.HesloPDF, D.ZapisPDF, D.Smlouva, D.KartaFirmy,\n"
        "       H.ICO as DodICO, H.DIC as DodDIC,\n"
        "       D.FormatFakt, B.Znak\n"
        "  from ") + tabulka + QStringLiteral(" A left join H023 B on B.Faktura = A.Faktura\n"
        "              left join SC02 C on C.Dp = A.Dp\n"
        "              left join H031 D on D.Nazev = A.NazevDO\n"
        "              left join HC03 E on ") + (ucet ? QStringLiteral("E.Kod = A.KU1") : QStringLiteral("1 = 0")) + QStringLiteral("\n"
        "              left join HC07 F on F.FormaUhr = A.FormaUhr\n"
        "              left join HC13 G on G.KodZeme = A.KodZeme\n"
        "              left join H031 H on H.Nazev = A.DodNazev1\n");
    QStringList mista;
    // Three numbers give ":D0,:D1,:D2", and tfNactiHlavy binds values under the same names. At
    // least one number is needed, as an empty IN () is not valid SQL.
    for (int i = 0; i < pocetCisel; ++i) mista << QStringLiteral(":D%1").arg(i);
    sql += QStringLiteral(" where (A.DOKLAD IN (") + mista.join(QLatin1Char(',')) + QStringLiteral("))\n order by A.DOKLAD");
    return sql;
}

// A sale keeps its variable symbol on its invoice: the document's own is
// written only for a rental payment, and the invoice takes its number when
// the user typed none. The print shows the invoice's where the document has none.
void tfVarSymFaktury(MemTable& h)
{
    const QString vs = QStringLiteral("VARSYM"), vsFa = QStringLiteral("VARSYMFA");
    if (!h.hasField(vs) || !h.hasField(vsFa)) return;
    for (h.First(); !h.Eof(); h.Next()) {
        // A positive symbol of the document is kept; null, zero and negative ones count as
        // missing. The invoice's symbol must itself be positive to be taken over, so a head with
        // neither stays as it was read.
        if (!h.FieldByName(vs).isNull() && h.FieldByName(vs).AsInt64() > 0) continue;
        if (h.FieldByName(vsFa).isNull() || h.FieldByName(vsFa).AsInt64() <= 0) continue;
        h.Edit();
        h.FieldByName(vs).setAsInteger(h.FieldByName(vsFa).AsInt64());
        h.Post();
    }
    // Callers read the head under the cursor, so the table is put back on its first document.
    h.First();
}

// The heads of the documents into the frame's head table; false when there is none.
bool tfNactiHlavy(RamecTisku& r, const QList<int64_t>& cisla, bool archiv)
{
    db::Transaction& tr = r.pFIBTransaction();
    const QString tabulka = archiv ? QStringLiteral("SA21") : QStringLiteral("S021");
    // a firm without the archive has no archived document
    if (archiv && !db::tableExists(tr, tabulka)) return false;
    // a document table without its bank account column prints no account
    db::Query q(tr, tfDotazHlavy(tabulka, int(cisla.size()), db::tableExists(tr, QStringLiteral("S041")),
                                 db::columnExists(tr, tabulka, QStringLiteral("KU1"))));
    q.ParamByName(QStringLiteral("PREFIXPH")).setString(TS001.PrefixPH.str());
    q.ParamByName(QStringLiteral("EETREZIM")).setString(tfRezimEET());
    for (int i = 0; i < cisla.size(); ++i) q.ParamByName(QStringLiteral("D%1").arg(i)).setInteger(cisla.at(i));
    q.ExecQuery();
    NaplnZDotazu(r.pFIBDataSet1, q);
    tfVarSymFaktury(r.pFIBDataSet1);
    // One head found is enough: numbers of a list that have no document are passed over without a
    // message.
    return !r.pFIBDataSet1.IsEmpty();
}

// A missing column, a null and a text of blanks all come back as an empty string, so callers can
// test isEmpty() alone even where a table lacks the column.
QString tfPole(const MemTable& h, const char* pole)
{
    const QString n = QLatin1String(pole);
    return h.hasField(n) && !h.FieldByName(n).isNull() ? h.FieldByName(n).AsString().trimmed() : QString();
}

// The mail recipient of the first document.
void tfAdresa(StavTisku& s, const MemTable& h)
{
    // The order of sources is the document's note, the received order's e-mail if it holds "@",
    // with TiskFaMailD 1 the delivery name, and last the customer. TiskFaMailD 2 puts the
    // customer's address first and drops the note's even when the lookup finds nothing. The TS002
    // fields are shared, so the first document's values remain there after the print.
    TS002.NazevDO = tfPole(h, "NAZEVDO");
    QString adresa = AdresaZPoznamky(tfPole(h, "POZNAMKA"));
    if (TS001.TiskFaMailD == 2) adresa = NajdiMailAdr(tfPole(h, "NAZEVDO"));
    const QString objEmail = tfPole(h, "OBJEMAIL");
    if (adresa.isEmpty() && objEmail.contains(QLatin1Char('@'))) adresa = objEmail;
    if (adresa.isEmpty() && TS001.TiskFaMailD == 1) adresa = NajdiMailAdr(tfPole(h, "DODNAZEV1"));
    if (adresa.isEmpty()) adresa = NajdiMailAdr(tfPole(h, "NAZEVDO"));
    s.mailAdr = adresa.trimmed();
    TS002.MailAdr = s.mailAdr;
    s.kodZeme = tfPole(h, "KODZEME");
    TS002.KodZeme = s.kodZeme;
}

// The customer line of the mail text: the delivery address, or the customer's.
QString tfOdberatel(const MemTable& h)
{
    // One set of columns is used as a whole, so a delivery name is never joined with the
    // customer's own street. Empty second name and street are skipped, giving for example "Alfa,
    // Hlavní 5, 11000  Praha".
    const bool dodaci = !tfPole(h, "DODNAZEV1").isEmpty() && !Volby.MailOdberatelSidlo;
    const char* const dod[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODPSC", "DODMISTO"};
    const char* const sidlo[] = {"NAZEV1", "NAZEV2", "ULICE", "PSC", "MISTO"};
    const char* const* p = dodaci ? dod : sidlo;
    QString t = tfPole(h, p[0]);
    for (int i = 1; i < 3; ++i)
        if (!tfPole(h, p[i]).isEmpty()) t += QStringLiteral(", ") + tfPole(h, p[i]);
    return t + QStringLiteral(", ") + tfPole(h, p[3]) + QStringLiteral("  ") + tfPole(h, p[4]);
}

// Lines 8 to 11 by the document's country, 12 the text, 13 to 19.
void tfZakladniRadky(RamecTisku& r, const MemTable& h, StavTisku& s)
{
    // An empty value leaves the frame's line as it was, so a country without its own phone or
    // address does not blank what is already there.
    if (!s.kodZeme.isEmpty()) {
        const char* const zeme[] = {"ZTELEFON1", "ZTELEFON2", "ZADRESAWWW", "ZEMAIL"};
        for (int i = 0; i < 4; ++i)
            if (!tfPole(h, zeme[i]).isEmpty()) r.nastavParametr(8 + i, tfPole(h, zeme[i]));
    }
    r.nastavParametr(12, TS002.TextFA);
    s.cuDokladu = int(h.hasField(QStringLiteral("CU")) ? h.FieldByName(QStringLiteral("CU")).AsInteger() : 0);
    // FormH02 may not exist; the user's data then reads as empty and the next source below is
    // tried.
    const auto udaj = [&s](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(s.cuDokladu, druh) : QString(); };
    QString jmeno = TH002.PodpisJmeno.str().trimmed(), tel = TH002.PodpisTel.str().trimmed(),
            mail = TH002.PodpisEmail.str().trimmed();
    // The signature fields come first, then the data of the user who is in the document's CU.
    // Phone and mail fall back further to the firm's own, but the name has no third source and can
    // stay empty.
    if (jmeno.isEmpty()) jmeno = udaj(1);
    if (tel.isEmpty()) tel = udaj(2);
    if (tel.isEmpty()) tel = TH002.Telefon1.str();
    if (mail.isEmpty()) mail = udaj(3);
    if (mail.isEmpty()) mail = TH002.AdresaEmail.str();
    r.nastavParametr(13, jmeno);
    r.nastavParametr(14, tel);
    r.nastavParametr(15, mail);
    r.nastavParametr(16, tfPole(h, "FUHRTEXT"));
    r.nastavParametr(17, TH002.ZapisOR1.str());
    r.nastavParametr(18, TH002.Provoz.str());
    // Fills the last fixed line so that the lines appended later start at 20. Receipts overwrite
    // it in tfNaplnData.
    r.nastavParametr(19, QStringLiteral("Rezerva2"));
}

// The place of a call decides the number under which a template finds its line, so a call added in
// between moves all the lines after it.
void tfPridej(RamecTisku& r, const QString& radek) { r.Sestava.parametry.append(radek); }

// "?" asks for a choice by country; any other value, even an empty one, is used as given. Without
// JazykDleZeme the result is empty and the template gets no language suffix. With it, a country
// other than the two named, or none, gives CZ.
QString tfJazykFaktury(const MemTable& h, const QString& jazykTisk)
{
    if (jazykTisk != QLatin1String("?")) return jazykTisk;
    if (!Volby.JazykDleZeme) return {};
    const QString zeme = tfPole(h, "ZEME").toUpper();
    return zeme == QLatin1String("POLSKO") ? QStringLiteral("PL") : zeme == QLatin1String("SLOVENSKO") ? QStringLiteral("SK") : QStringLiteral("CZ");
}

// The invoice's template and lines 20 on; false when the accounting prints it.
bool tfFaktura(RamecTisku& r, PrubehTisku& p, StavTisku& s, bool pp, bool seznam, const QString& jazykTisk,
               const QString& poznamkaPP)
{
    const MemTable& h = r.pFIBDataSet1;
    // Only a single document is handed over. Its invoice number is left in s, and TiskFakt starts
    // the other print after the frame has finished with this one.
    if (!seznam && tfPole(h, "PUVOD") == QLatin1String("F")) {
        s.predatFakturu = h.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        return false;
    }
    // With TiskProdFa 23 and the firm's row saying 2, mode 42 uses TSKLFAK2 while mode 21 keeps
    // TSKLFAK23.
    int n = TS001.TiskProdFa;
    // a dot-matrix number of this workstation does not make a PDF: the firm's does
    if (p.zpus > 40 && TS001.TiskProdFa > 20 && FormS01 && FormS01->RadekS001.has(QStringLiteral("TISKPRODFA")))
        n = int(FormS01->RadekS001.integer(QStringLiteral("TISKPRODFA")));
    QString nazev = QStringLiteral("TSKLFAK") + QString::number(n);
    s.jazyk = tfJazykFaktury(h, jazykTisk);
    // The language follows the number after a hash, as in "TSKLFAK2#SK". The receipt branch below
    // replaces the whole name, suffix included.
    if (!s.jazyk.isEmpty()) nazev += QLatin1Char('#') + s.jazyk;
    p.popis += QStringLiteral(" - faktura");
    if (pp) {
        // KODOZ 901 picks the template by whether a customer is named; other values use TSKLPAR3.
        // The G is appended last, so it applies to all three, as in "TSKLPAR2G".
        if (h.FieldByName(QStringLiteral("KODOZ")).AsInteger() != 901) nazev = QStringLiteral("TSKLPAR3");
        else nazev = tfPole(h, "NAZEVDO").isEmpty() ? QStringLiteral("TSKLPAR1") : QStringLiteral("TSKLPAR2");
        tfPridej(r, poznamkaPP + TS002.PPTEXT1);
        if (TS002.TypProdPP >= 81 && TS002.TypProdPP <= 90) nazev += QLatin1Char('G');
    } else {
        for (const char* b : {"SIDLOBANKY", "CISLOUCTU", "SMER", "ADRESABA", "SWIFTCODE", "IBAN"}) tfPridej(r, tfPole(h, b));
    }
    // In mode 44 the subject already holds the caller's text, set by TiskFakt before the data was
    // filled.
    if (p.zpus != 44) s.predmet = QStringLiteral("Faktura: ") + s.faktura;
    s.historie = QStringLiteral("H074");
    s.dokladHistorie = s.faktura.toLongLong();
    tfPridej(r, QStringLiteral("FAKTURA-DOBROPIS"));
    tfPridej(r, QStringLiteral("ZALOHOVA-DAN.DOKLAD"));
    p.nazevSestavy = nazev;
    return true;
}

// The cash-sale receipt's template and lines 20 on.
void tfProdejka(RamecTisku& r, PrubehTisku& p, StavTisku& s, bool pp, const QString& cis, const QString& poznamkaPP)
{
    const MemTable& h = r.pFIBDataSet1;
    p.popis += QStringLiteral(" - prodejka");
    QString nazev;
    if (pp) {
        const QString nazevDO = tfPole(h, "NAZEVDO");
        // A customer named "*" counts as none, just like an empty name.
        const bool odberatel = !nazevDO.isEmpty() && nazevDO != QLatin1String("*") && !Volby.ParagonBezOdberatele;
        nazev = odberatel ? QStringLiteral("TSKLPAR2") : QStringLiteral("TSKLPAR1");
        // The suffixes add up in this order, so a receipt can become "TSKLPAR1AG". The narrow
        // layout is tested after them and replaces the whole name with TSKLPAR32.
        if (TS001.ZadaniTrzby2 == 1) nazev += QLatin1Char('A');
        tfPridej(r, poznamkaPP + TS002.PPTEXT1);
        if (TS002.TypProdPP >= 81 && TS002.TypProdPP <= 90) nazev += QLatin1Char('G');
        const bool uzky = TS001.TiskPolPar == 3;
        if (uzky) nazev = QStringLiteral("TSKLPAR32");
        const KodyEET kody{tfPole(h, "EET_FIK"), tfPole(h, "EET_BKP"), tfPole(h, "EET_PKP")};
        tfPridej(r, BlokEET(kody, uzky, TU002.EET_Rezim, TU002.EET_IDprov, TU002.EET_IDpokl));
    } else {
        // TiskProdHo1 takes effect only with 3 or 4; with other values TiskProdHo decides.
        const int n = TS001.TiskProdHo1 == 3 || TS001.TiskProdHo1 == 4 ? TS001.TiskProdHo1 : TS001.TiskProdHo;
        nazev = QStringLiteral("TSKLPRO") + QString::number(n);
    }
    if (p.zpus != 44) s.predmet = QStringLiteral("Prodejka: ") + s.faktura;
    s.historie = QStringLiteral("S071");
    // The history entry takes one number, so a list such as "120,121" is entered under 120.
    // Invoices use their invoice number instead.
    s.dokladHistorie = cis.section(QLatin1Char(','), 0, 0).trimmed().toLongLong();
    p.nazevSestavy = nazev;
}

// The excise and payment note.
QString tfPoznamkaSD(const Currency& sumKcSD, const MemTable& h)
{
    QString t;
    // The two notes are independent: both together are parted by a carriage return, and with
    // neither the text is empty. The caller appends even an empty text, which keeps the later line
    // numbers in place.
    if (sumKcSD != Currency{}) {
        const QString castka = OrizniZleva(QLatin1Char(' '), format::formatCurrency(QStringLiteral("#,##0.00"), sumKcSD));
        t = TS001.SazbaSDT == Currency::fromInt(1)
                ? QStringLiteral("V cenách zboží je zahrnuta spotřební daň na tabákové výrobky mimo cigaret ve výši ") + castka + QStringLiteral(" Kč.")
                : QStringLiteral("V cenách zboží je zahrnuta spotřební daň ve výši ") + castka + QStringLiteral(" Kč.");
    }
    if (tfPole(h, "ZNAK") == QLatin1String("NEP")) {
        if (!t.isEmpty()) t += QLatin1Char('\r');
        t += QStringLiteral("NEPLAŤTE, JIŽ UHRAZENO");
    }
    return t;
}

// The request as TiskFakt got it, with cis already parsed into cisla. seznam follows from a comma
// in cis, not from the count of numbers. The print's results go to StavTisku, so this stays
// unchanged while the data is filled.
struct Zadani {
    QString cis;
    QList<int64_t> cisla;
    bool seznam = false;
    int zpus = 21;
    bool pp = false, archiv = false;
    QString jazykTisk;
};

// The data of the print: heads, template, parameter lines, lines and VAT
// recapitulation. False when nothing is to be printed (said where allowed).
bool tfNaplnData(RamecTisku& r, PrubehTisku& p, StavTisku& s, const Zadani& z)
{
    if (!tfNactiHlavy(r, z.cisla, z.archiv)) {
        if (s.zpravy) r.Dotazy->Oznameni(QStringLiteral("Doklad ") + z.cis + QStringLiteral(" nenalezen !"));
        return false;
    }
    MemTable& h = r.pFIBDataSet1;
    h.First();
    // Has to come before tfZakladniRadky, which tests the country code that is set here.
    tfAdresa(s, h);
    tfZakladniRadky(r, h, s);
    s.formatFakt = tfPole(h, "FORMATFAKT").toUpper();
    s.odberatel = tfOdberatel(h);
    s.formaUhr = tfPole(h, "FORMAUHR");
    if (tfPole(h, "TYPDP") != QLatin1String("PR")) {
        if (s.zpravy) r.Dotazy->Oznameni(QStringLiteral("Doklad není typ PRODEJ !"));
        return false;
    }
    s.danDokl = tfPole(h, "DANDOKL");
    s.faktura = tfPole(h, "FAKTURA");
    s.zpusDopr = tfPole(h, "ZPUSDOPR");
    s.objednavka = tfPole(h, "CISLOOBJ").isEmpty() ? tfPole(h, "OBJEDNAVKA") : tfPole(h, "CISLOOBJ");
    s.kodOZ = h.FieldByName(QStringLiteral("KODOZ")).AsInteger();
    s.datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    QString poznamkaPP;
    // Each colon gets a line break after it and a blank line closes the text, so the list of
    // documents stands apart from the receipt text that tfFaktura or tfProdejka puts behind it.
    if (z.pp && tfPole(h, "TEXT1").contains(QStringLiteral("Seznam dokladů"))) {
        poznamkaPP = h.FieldByName(QStringLiteral("TEXT1")).AsString();
        poznamkaPP.replace(QLatin1Char(':'), QStringLiteral(":\r\n"));
        poznamkaPP += QStringLiteral("\r\n\r\n");
    }
    s.jazyk = z.jazykTisk;
    // This name stays when DANDOKL is neither 1 nor 2, and the print goes on without the lines
    // those branches would append.
    p.nazevSestavy = QStringLiteral("ID");
    // tfFaktura may also settle s.jazyk, so the printed lines and the recapitulation must be
    // filled after it. False means that the invoice was handed over, hence no message.
    if (s.danDokl == QLatin1String("1")) {
        if (!tfFaktura(r, p, s, z.pp, z.seznam, z.jazykTisk, poznamkaPP)) return false;
    } else if (s.danDokl == QLatin1String("2")) {
        tfProdejka(r, p, s, z.pp, z.cis, poznamkaPP);
    }
    r.nastavParametr(0, p.nazevSestavy);

    // the printed lines; a partial-print note they add goes after this print's own lines
    const int radku = int(r.Sestava.parametry.size());
    ZadaniXpol zx;
    QStringList cisla;
    // The numbers are written again from their parsed form, so spaces typed by the user do not get
    // any further. A list leaves cis2 empty; a single document has the same number in both.
    for (int64_t c : z.cisla) cisla << QString::number(c);
    zx.cis1 = cisla.join(QLatin1Char(','));
    zx.cis2 = z.seznam ? QString() : zx.cis1;
    zx.paragon = z.pp;
    zx.archiv = z.archiv;
    zx.jazykTisk = s.jazyk;
    // The form may be missing, and an empty format leaves the default of ZadaniXpol.
    if (FormS01) {
        if (!FormS01->formatMnoz.isEmpty()) zx.formatMnoz = FormS01->formatMnoz;
        if (!FormS01->formatCena.isEmpty()) zx.formatCena = FormS01->formatCena;
        if (!FormS01->formatPCena.isEmpty()) zx.formatPCena = FormS01->formatPCena;
    }
    if (!r.NaplnXpol(HlavaXpol::zTabulky(h), zx)) return false;
    // The lines NaplnXpol appended are lifted out here and put back at the very end; otherwise the
    // excise note and the two EET lines would change their numbers whenever such a note appears.
    const QStringList poznamkaCasti = r.Sestava.parametry.mid(radku);
    while (r.Sestava.parametry.size() > radku) r.Sestava.parametry.removeLast();
    s.seznamZbozi = r.PoleRadku.seznamZbozi;

    const QString poznamkaSD = tfPoznamkaSD(r.PoleRadku.sumKcSD, h);
    tfPridej(r, poznamkaSD);
    if (z.pp) {
        r.nastavParametr(19, s.kodOZ == 901 ? QStringLiteral(">>> PLATEBNÍ KARTA") : QStringLiteral("** K zaplacení celkem"));
        if (!r.PoleRadku.ppText.isEmpty()) r.nastavParametr(20, r.PoleRadku.ppText);
        if (r.PoleRadku.sumKcSD != Currency{}) r.nastavParametr(20, poznamkaSD + QLatin1Char('\r') + r.parametr(20));
    }
    r.DataSourceQ2 = &r.CdsXpol;
    // With a list the lines are narrowed to the first document, whose number is captured by value
    // because the filter stays on the table after the return.
    if (z.seznam && r.CdsXpol.hasField(QStringLiteral("DOKLAD"))) {
        const QString doklad = tfPole(h, "DOKLAD");
        r.CdsXpol.setFilter([doklad](const MemTable& t) { return t.FieldByName(QStringLiteral("DOKLAD")).AsString() == doklad; });
    }
    // Both identifiers come from the same source: once the document has a registration, its values
    // are used even if the second is empty, and the settings serve only documents without one.
    const bool registrace = !tfPole(h, "EET_IDPROV").isEmpty();
    tfPridej(r, registrace ? tfPole(h, "EET_IDPROV") : TU002.EET_IDprov);
    tfPridej(r, registrace ? tfPole(h, "EET_IDPOKL") : TU002.EET_IDpokl);
    for (const QString& t : poznamkaCasti) tfPridej(r, t);

    // The hook receives the head table itself and may move its cursor, so the first document is
    // restored before and after the call. Without a hook the recapitulation is passed on as it
    // stands.
    r.PoleDPH.NovyTisk();
    h.First();
    if (r.NaplnSDPH) r.NaplnSDPH(h, r.SDPH, s.jazyk);
    r.DataSourceQ3 = &r.SDPH;
    h.First();
    p.predmet = s.predmet;
    p.kodZeme = s.kodZeme;
    p.historie = s.historie;
    p.dokladHistorie = s.dokladHistorie;
    // the dot-matrix route only below the PDF modes, never for the receipt printer
    const bool dos = (s.danDokl == QLatin1String("1") && TS001.TiskProdFa > 20) ||
                     (s.danDokl == QLatin1String("2") && TS001.TiskProdHo > 20 && !z.pp);
    // With TiskProdFa 23 an invoice in mode 21 gets variant 21, while modes 31 and 42 get 0.
    p.variantaTisku = dos && z.zpus < 41 && z.zpus != 31 ? 21 : 0;
    // Reached only when all the data is ready, which lets TiskFakt tell a filled print from a
    // refused one. It says nothing of how the output ended.
    s.vytisteno = true;
    return true;
}

// When the accounting services exist, their path is used even if empty; the preview's is read only
// without them. TiskFakt clears both before printing.
QString tfPosledniPdf()
{
    TSluzbyUcetnictvi* u = SluzbyUcetnictvi();
    return u ? u->PosledniPdf() : PdfNahledu.PosledniPdf;
}

} // namespace
} // namespace tiskfakt

using namespace tiskfakt;

bool TiskFakt(RamecTisku& ramec, const QString& cis, int zpus, int pocet, bool pp, bool archiv, const QString& jazykTisk)
{
    StavTisku s;
    // Ten or more copies also silence the messages of this print, so a caller then has the return
    // value to go by.
    s.zpravy = pocet < 10;
    s.dotazy = ramec.Dotazy;
    Zadani z;
    z.cis = cis.trimmed();
    z.seznam = z.cis.contains(QLatin1Char(','));
    z.zpus = zpus;
    z.pp = pp;
    z.archiv = archiv;
    z.jazykTisk = jazykTisk;
    // the numbers are bound, never pasted into the statement
    const std::optional<QList<int64_t>> cisla = CislaDokladu(z.cis);
    // A refused list is logged even when messages are off, and this happens before the frame or
    // any shared path is touched.
    if (!cisla) {
        ZapisLog(QStringLiteral("TFormS01.TiskFakt: neplatný seznam dokladů ") + z.cis);
        if (s.zpravy)
            ramec.Dotazy->Oznameni(z.seznam ? QStringLiteral("Seznam dokladů \"") + z.cis + QStringLiteral("\" obsahuje neplatné číslo dokladu, nic nebylo vytištěno.")
                                            : QStringLiteral("Doklad ") + z.cis + QStringLiteral(" nenalezen !"));
        return false;
    }
    z.cisla = *cisla;
    // Mode 44 leaves the caller's subject, which names the PDF.
    const QString predmetVolajiciho = TS002.Predmet;
    PrubehTisku p;
    p.popis = QStringLiteral("Daňový doklad");
    p.nazevSestavy = QStringLiteral("ID");
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.zpus = zpus;
    p.pocet = pocet;
    // Captures locals by reference, so it must not be called after this function returns. The
    // recapitulation is closed first to keep rows of an earlier print out of this one.
    p.naplnData = [&] {
        ramec.vyskaDetailu1 = 16;
        ramec.SDPH.Close();
        if (zpus == 44) s.predmet = predmetVolajiciho;
        return tfNaplnData(ramec, p, s, z);
    };
    // no PDF of an earlier print is ever taken for this one's
    if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->PosledniPdf().clear();
    PdfNahledu.PosledniPdf.clear();
    ramec.Tiskni(p);
    ramec.SDPH.Close();
    // The accounting prints the invoice only now, when the frame's own print has ended. False
    // tells the caller that nothing was printed here, not that the invoice failed.
    if (s.predatFakturu > 0) {
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->TiskFakt(QString::number(s.predatFakturu), zpus, QString(), pocet);
        return false;
    }
    if (!s.vytisteno) return false;
    // The receipt printer's mode writes no PDF to look for, so it ends before the check below.
    if (zpus == 31) return true;
    const QString pdf = tfPosledniPdf();
    // Without a PDF the paper modes have still succeeded, but from 41 on the file was the purpose
    // and the result is false.
    if (pdf.isEmpty()) return zpus < 41;
    // Mode 43 returns the outcome of the upload. Modes 41 and 42 return true once the mail step
    // has been called, and the remaining modes need nothing more.
    if (zpus == 41 || zpus == 42) PosliMailem(s, pdf);
    else if (zpus == 43) return PosliNaFtpFaktury(s, pdf);
    return true;
}

bool TiskFakt(const QString& cis, int zpus, int pocet, bool pp, bool archiv, const QString& jazykTisk)
{
    // The frame belongs to the form, so without the form there is neither a frame nor its Dotazy,
    // and the message goes through a dialog object of its own.
    if (!FormS01) {
        TDotazyOknem().Oznameni(QStringLiteral("Tisk daňového dokladu zatím není k dispozici."));
        return false;
    }
    return TiskFakt(FormS01->Ramec(), cis, zpus, pocet, pp, archiv, jazykTisk);
}

} // namespace stock
