// The accounting service form's print of issued invoices.
#include "accounting/formu01.h"
#include "accounting/tiskdokladu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include <optional>
#include "platform/programtime.h"

namespace {

// Builds the inside of an SQL IN list from numbered parameter names: prefix "F" and count 3 give
// ":F0, :F1, :F2". The callers bind the same names in a loop from 0, so the prefix here and the
// name in that loop must change together.
QString seznamParametru(const char* predpona, int pocet)
{
    QStringList p;
    for (int i = 0; i < pocet; ++i) p << QStringLiteral(":%1%2").arg(QLatin1String(predpona)).arg(i);
    return p.join(QStringLiteral(", "));
}

// The stock sale document an invoice names is there.
bool dokladSkladu(db::Transaction& tr, int64_t doklad)
{
    // COUNT(*) gives one row even when nothing matches, so the first field can be read without
    // testing for the end. The query runs in the caller's transaction, which has to be started
    // already.
    db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S021 WHERE DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

} // namespace

// Heads go to DatTisk and lines to DatTisk1, both read in TransTisk, which stays open while the
// report runs because DatTiskAfterScroll reads further tables for the invoice being printed. A
// single invoice made from an existing stock document leaves early through tiskFaktSkladu. Until
// the guard near the end is declared, the early returns that follow the start of the transaction
// end it themselves.
void TFormU01::TiskFakt(const QString& cis, int zpus, const QString& jazykTisk, int pocet)
{
    SestavaInit();
    // "?" and blank text both become the empty string, which selects the plain template; a code
    // such as "SK" selects "TKNPOH01#SK".
    const QString jazyk = jazykTisk.trimmed() == QLatin1String("?") ? QString() : jazykTisk.trimmed();
    const QString sablona = jazyk.isEmpty() ? QStringLiteral("TKNPOH01") : QStringLiteral("TKNPOH01#") + jazyk;
    Sestava.nazev = sablona;
    Sestava.parametry = {sablona,
                         TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
                         TH002.ICO.str(), TH002.DIC.str(),
                         TH002.Telefon1.str(), TH002.Telefax.str(), TH002.AdresaWWW.str(), TH002.AdresaEmail.str(),
                         TS002.TextFA,
                         // who issued it, the payment form's text and the firm's bank account: filled
                         // from the invoice below, empty where it has none (a print shows no field names)
                         QString(), QString(), QString(), QString(),
                         TH002.ZapisOR1.str(), TH002.Provoz.str(), QString(),
                         QString(), QString(), QString(), QString(), QString(), QString()};

    // The invoice numbers are bound, never pasted into the statement.
    const std::optional<QList<int64_t>> cisla = CislaDokladu(cis);
    // Text that does not parse as document numbers is answered like a missing invoice, before the
    // transaction starts, so there is nothing to end here.
    if (!cisla) {
        Dotazy->Oznameni(QStringLiteral("Doklad ") + cis + QStringLiteral(" nenalezen !"));
        return;
    }
    seznamFaktur = cisla->size() > 1;
    tiskCary = !seznamFaktur;
    TransTisk->start();
    {
        // Left joins keep an invoice whose partner or bank account has no row in H031 or HC03. The
        // partner's PDF password is deliberately not among the columns, since everything selected
        // here becomes print data.
        db::Query q(*TransTisk,
                    QStringLiteral("select distinct A.*, D.ICOdopl, D.Cislo as CisDod, E.CisloUctu, E.Smer, E.SidloBanky, "
                                   "D.ZapisPDF from H023 A left join H031 D on D.Nazev = A.Nazev "
                                   "left join HC03 E on E.Kod = A.KU1 where (A.FAKTURA in (") +
                        seznamParametru("F", int(cisla->size())) + QStringLiteral(")) order by A.FAKTURA"));
        for (int i = 0; i < cisla->size(); ++i) q.ParamByName(QStringLiteral("F%1").arg(i)).setInteger(cisla->at(i));
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    }
    // Only a result with no invoice at all is reported. Of the list "123,124" with 123 alone in
    // H023, invoice 123 is printed and nothing is said about 124.
    if (DatTisk.IsEmpty()) {
        UkonciTransTisk();
        Dotazy->Oznameni(QStringLiteral("Doklad ") + cis + QStringLiteral(" nenalezen !"));
        return;
    }
    // An invoice made from a stock document is printed by the stock services.
    if (!seznamFaktur && DatTisk.hasField(QStringLiteral("PUVOD")) &&
        DatTisk.FieldByName(QStringLiteral("PUVOD")).AsString().trimmed() == QLatin1String("S") &&
        DatTisk.hasField(QStringLiteral("DOKLAD")) && DatTisk.FieldByName(QStringLiteral("DOKLAD")).AsInt64() > 0 &&
        dokladSkladu(*TransTisk, DatTisk.FieldByName(QStringLiteral("DOKLAD")).AsInt64())) {
        // The number is copied out of DatTisk before the transaction ends and the other print
        // takes over. Getting here needs a single invoice, origin "S", a positive document number
        // and a row in S021; if one of these fails, the invoice is printed from H023 and H024
        // below.
        const QString doklad = DatTisk.FieldByName(QStringLiteral("DOKLAD")).AsString();
        // the end of the print transaction clears the subject that names a mode-44 PDF
        const QString predmet = TS002.Predmet;
        UkonciTransTisk();
        if (zpus == 44) TS002.Predmet = predmet;
        if (!tiskFaktSkladu) {
            Dotazy->Oznameni(QStringLiteral("Tisk faktury ze skladového dokladu zatím není k dispozici."));
            return;
        }
        // The copies and the language go on as the caller gave them, not limited or trimmed as
        // they are for the form's own report.
        tiskFaktSkladu(doklad, zpus, pocet, jazykTisk);
        return;
    }

    // The partner's mail and PDF state of this run; its PDF password stays out of the print data.
    const QString partner = DatTisk.FieldByName(QStringLiteral("NAZEV")).AsString();
    // Partner, encryption flag and password are taken from the row of DatTisk that is current
    // here, and the values serve the whole run, also when a list is printed.
    mailPartner = partner;
    sifrovatPdf = DatTisk.hasField(QStringLiteral("ZAPISPDF")) && DatTisk.FieldByName(QStringLiteral("ZAPISPDF")).AsInteger() > 0;
    {
        // The password is read by a query of its own and kept in hesloPdf, outside DatTisk. A
        // partner without a row in H031 gives an empty one.
        db::Query q(*TransTisk, QStringLiteral("select first 1 HesloPDF from H031 where Nazev = :NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(partner);
        q.ExecQuery();
        hesloPdf = q.Eof() ? QString() : q.field(0).AsString();
        q.Close();
    }
    // In mode 44 the subject names the PDF file, so the one already set is left alone.
    if (zpus != 44) mailPredmet = QStringLiteral("Faktura: ") + cis;
    {
        // The lines of all the chosen invoices are read at once, in the same invoice order as the
        // heads. FAKTURA then ties each line to its head, both for the detail report and for the
        // deductions computed in DatTiskAfterScroll.
        db::Query q(*TransTisk, QStringLiteral("select B.* from H024 B where B.FAKTURA in (") +
                                    seznamParametru("F", int(cisla->size())) + QStringLiteral(") order by B.FAKTURA, B.Radek"));
        for (int i = 0; i < cisla->size(); ++i) q.ParamByName(QStringLiteral("F%1").arg(i)).setInteger(cisla->at(i));
        q.ExecQuery();
        NaplnZDotazu(DatTisk1, q);
    }
    // The item notes of the lines and the VAT recapitulation come with the stock services.
    // The lines detail prints the lines of the invoice being printed.
    klicDatTisk1 = QStringLiteral("FAKTURA");
    // The job gets the address of the form's own table, not a copy, so DatTisk must keep its rows
    // until the run is over.
    Sestava.radky = &DatTisk;
    // Five copies stay five, while six or more become one.
    Sestava.kopie = pocet < 6 ? pocet : 1;
    Sestava.mailPredmet = mailPredmet;
    tiskHlavaStranky = false;
    tabulkaHistorie = QStringLiteral("H074");
    // A mail can be logged under one document number only, so a list of invoices leaves 0 here.
    dokladHistorie = cisla->size() == 1 ? cisla->first() : 0;
    cisloStranky = 0;
    DatTisk.First();
    // Called by hand so that the issuer, payment and bank lines already describe the first invoice
    // when the run begins; for later invoices the engine makes the call. It has to follow First,
    // because it reads the current row.
    DatTiskAfterScroll();
    Sestava.mailAdresa = mailAdresa;
    // From here on the transaction is ended and the password cleared on every way out: the return
    // after a failed recapitulation, the normal end, and an exception leaving TiskSestavy.
    struct Konec {
        TFormU01& f;
        ~Konec()
        {
            f.UkonciTransTisk();
            f.hesloPdf.clear();
        }
    } konec{*this};
    try {
        // each invoice's VAT recapitulation
        if (naplnUDPH) naplnUDPH(UDPH, DatTisk, DatTisk1, jazyk);
    } catch (const std::exception& e) {
        // A failed recapitulation stops the print before any output. The catch covers that step
        // alone; an exception from the print run goes on to the caller.
        Dotazy->Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    TiskSestavy(Sestava, zpus);
}

void TFormU01::DatTiskAfterScroll()
{
    if (Sestava.parametry.isEmpty() || !DatTisk.isActive() || DatTisk.IsEmpty() || !DatTisk.hasField(QStringLiteral("CU")))
        return;
    if (Sestava.parametry[0] == QLatin1String("TKNZAV21")) {
        likvidacniList();
        return;
    }
    // A prefix test, because language variants carry a suffix, as in "TKNPOH01#SK". The
    // unpaid-invoice templates TKNPOH11 and TKNPOH13 do not match it.
    if (!Sestava.parametry[0].startsWith(QLatin1String("TKNPOH01"))) return;
    while (Sestava.parametry.size() < 26) Sestava.parametry.append(QString());
    const int cu = DatTisk.FieldByName(QStringLiteral("CU")).AsInteger();
    // Without FormH02 the user's details are empty, and the fallbacks below apply.
    const auto udaj = [cu](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(cu, druh) : QString(); };
    Sestava.parametry[13] = !TH002.PodpisJmeno.str().isEmpty() ? TH002.PodpisJmeno.str() : udaj(1);
    QString tel = !TH002.PodpisTel.str().isEmpty() ? TH002.PodpisTel.str() : udaj(2);
    Sestava.parametry[14] = tel.isEmpty() ? TH002.Telefon1.str() : tel;
    QString mail = !TH002.PodpisEmail.str().isEmpty() ? TH002.PodpisEmail.str() : udaj(3);
    Sestava.parametry[15] = mail.isEmpty() ? TH002.AdresaEmail.str() : mail;
    {
        // The print transaction ends here only when this routine started it.
        std::optional<db::TransactionGuard> cteni;
        if (!TransTisk->active()) cteni.emplace(*TransTisk);
        {
            db::Query q(*TransTisk, QStringLiteral("SELECT NAZEV,TEXT FROM HC07 WHERE FORMAUHR = :FORMAUHR"));
            q.ParamByName(QStringLiteral("FORMAUHR"))
                .setString(DatTisk.hasField(QStringLiteral("FORMAUHR")) ? DatTisk.FieldByName(QStringLiteral("FORMAUHR")).AsString() : QString());
            q.ExecQuery();
            Sestava.parametry[16] = q.Eof() ? QString() : q.field(1).AsString();
        }
        if (DatTisk.hasField(QStringLiteral("KU1"))) {
            // The order of the columns fixes the parameter lines: SIDLOBANKY goes to 20, CISLOUCTU
            // 21, SMER 22, ADRESABA 23, SWIFTCODE 24 and IBAN 25. Reordering the SELECT would move
            // the values on the printed invoice.
            db::Query q(*TransTisk, QStringLiteral("SELECT SIDLOBANKY,CISLOUCTU,SMER,ADRESABA,SWIFTCODE,IBAN FROM HC03 WHERE KOD=:KOD"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(DatTisk.FieldByName(QStringLiteral("KU1")).AsInteger());
            q.ExecQuery();
            if (!q.Eof())
                for (int i = 0; i < 6; ++i) Sestava.parametry[20 + i] = q.field(i).AsString();
        }
    }
    // The advance deductions from this invoice's lines, when the lines carry their prices and VAT types.
    odpocty = OdpoctyFaktury{};
    const bool radkySCenami = DatTisk1.isActive() && DatTisk1.hasField(QStringLiteral("FAKTURA"));
    if (radkySCenami) {
        bool vse = true;
        // The deductions are computed only when all six columns are present; otherwise odpocty
        // keeps the empty value it was just given.
        for (const char* p : {"DRUH", "TYPDPH", "KCBD", "MNOZ", "PCENA", "PCENAD"}) vse = vse && DatTisk1.hasField(QLatin1String(p));
        if (vse && DatTisk.hasField(QStringLiteral("FAKTURA"))) {
            const int64_t faktura = DatTisk.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            // DatTisk1 may hold the lines of several invoices, so it is narrowed to the current
            // one for the calculation. The filter must come off again afterwards, or the lines of
            // the other invoices would stay hidden from the print.
            DatTisk1.setFilter([faktura](const MemTable& t) { return t.FieldByName(QStringLiteral("FAKTURA")).AsInt64() == faktura; });
            odpocty = VypocetOdpoctu1(DatTisk1);
            DatTisk1.clearFilter();
        }
    }
    // The partner's address for the mail comes with the address book's look-up.
}

// Orders are chosen either by kod and cislo or by the items of sezn1; when sezn1 yields items,
// these decide and the pair is not used in the query.
void TFormU01::TiskPrikaz(const QString& rname, int16_t kod, int64_t cislo, int zpus, const QStringList& sezn1)
{
    SestavaInit();
    Sestava.nazev = rname;
    Sestava.parametry = {rname, TH002.Nazev.str(), TH002.Misto.str(), TH002.Ulice.str(), TH002.PSC.str(), TH002.ICO.str()};
    const auto nenalezen = [&] {
        Dotazy->Oznameni(QStringLiteral("Příkaz číslo ") + QString::number(kod) + QLatin1Char('-') + QString::number(cislo) +
                        QStringLiteral(" nenalezen !"));
    };
    const std::optional<QList<QPair<int, int64_t>>> polozky = PolozkyPrikazu(sezn1);
    if (!polozky) {
        nenalezen();
        return;
    }
    // The order's lines in H056 lead the join, and the head and the account are attached to them.
    // An order without lines therefore gives no rows and is reported as not found.
    QString sql = QStringLiteral(
        "select A.DATVYST, A.DATSPLAT, A.MENA, A.KURZ, A.CELKEM, B.*, C.NAZEVUCTU, C.CISLOUCTU, C.SMER, C.SIDLOBANKY, "
        "C.SPECSYM, C.IBAN, C.SWIFTCODE, C.ADRESABA from H056 B left join H055 A on A.KOD = B.KOD and A.CISLO = B.CISLO "
        "left join HC03 C on C.KOD = A.KOD where ");
    if (polozky->isEmpty()) {
        sql += QStringLiteral("B.KOD = :KOD and B.CISLO = :CISLO");
    } else {
        // Each chosen order by its book and number, bound.
        QStringList podminky;
        // Two items give "(B.KOD = :K0 and B.CISLO = :C0) or (B.KOD = :K1 and B.CISLO = :C1)".
        // Book and number must stay paired, since two separate lists would also match the number
        // of one item in the book of another.
        for (int i = 0; i < polozky->size(); ++i) podminky << QStringLiteral("(B.KOD = :K%1 and B.CISLO = :C%1)").arg(i);
        sql += QLatin1Char('(') + podminky.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    sql += QStringLiteral(" order by B.Kod, B.Cislo, B.Radek");
    // Declared before the start, so the transaction ends on the not-found return, after the print
    // and on an exception. The inner block destroys the query before that happens.
    const KonecTransTisk konec{*this};
    TransTisk->start();
    {
        db::Query q(*TransTisk, sql);
        if (polozky->isEmpty()) {
            q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        }
        // Does nothing when no items were given, as the statement then has only KOD and CISLO.
        for (int i = 0; i < polozky->size(); ++i) {
            q.ParamByName(QStringLiteral("K%1").arg(i)).setInteger(polozky->at(i).first);
            q.ParamByName(QStringLiteral("C%1").arg(i)).setInteger(polozky->at(i).second);
        }
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    }
    if (DatTisk.IsEmpty()) {
        nenalezen();
        return;
    }
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    TiskSestavy(Sestava, zpus);
}

void TFormU01::TiskSaldo1(const QString& naz, const QString& mena, int zpus)
{
    SestavaInit();
    const QString m = mena.trimmed().toUpper();
    // The currency only chooses the template and does not restrict the rows: " eur" selects
    // TKNPOH13, while blank or "czk" selects TKNPOH11.
    const QString sablona = !m.isEmpty() && m != QLatin1String("CZK") ? QStringLiteral("TKNPOH13") : QStringLiteral("TKNPOH11");
    Sestava.nazev = sablona;
    Sestava.parametry = {sablona, TH002.Nazev.str(), QStringLiteral("Neuhrazené faktury"),
                         programtime::today().toString(QStringLiteral("dd.MM.yyyy"))};
    const KonecTransTisk konec{*this};
    TransTisk->start();
    {
        // Unpaid means that KcCelC + KRCM differs from KcZapl, in either direction. With 1000 and
        // 0 due, payments of 400 and of 1200 are both listed and 1000 is not. By SQL's rules a
        // NULL in a compared column, FormaUhr included, leaves the row out.
        db::Query q(*TransTisk,
                    QStringLiteral("select Faktura, Nazev, DatVyst, DatSplat, DatDPH, FormaUhr, Znak, FaktCelk, Mena, KcCelC, "
                                   "KRCM, (KcCelC+KRCM) as KcCelk, KcZapl, DatZapl, CMZapl from H023 where (NAZEV = :NAZEV) "
                                   "and (KcCelC + KRCM <> KcZapl) and (DatVyst > '01.01.1990') "
                                   "and (not (FormaUhr in ('D','H','I'))) order by DatSplat, Faktura"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(naz);
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    }
    if (DatTisk.IsEmpty()) {
        Dotazy->Oznameni(QStringLiteral("Zákazník nemá neuhrazené faktury !"));
        return;
    }
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    TiskSestavy(Sestava, zpus);
}

void TFormU01::TiskPruvSeznamZ(const QStringList& sezn1, int zpus)
{
    SestavaInit();
    Sestava.nazev = QStringLiteral("TSKPPL11");
    Sestava.parametry = {QStringLiteral("TSKPPL11"), TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(),
                         TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str()};
    // Joining the items with commas lets the same parser serve this list and the invoice print, so
    // one item that is not a number refuses the whole choice.
    const std::optional<QList<int64_t>> cisla = CislaDokladu(sezn1.join(QLatin1Char(',')));
    if (sezn1.isEmpty() || !cisla) {
        Dotazy->Oznameni(QStringLiteral("Doklad ") + sezn1.join(QLatin1Char(',')) + QStringLiteral(" nenalezen !"));
        return;
    }
    const KonecTransTisk konec{*this};
    TransTisk->start();
    {
        // The telephone on the invoice wins over the partner's; a NULL Tel1 fails the comparison
        // and takes the partner's as well. CKod, PoradiBal and PocetBal are constants, the same in
        // every row.
        db::Query q(*TransTisk,
                    QStringLiteral("select A.Faktura, A.DatVyst as Datum, A.DatSplat, A.KcCelC as PKcD, A.Nazev, A.Nazev1, "
                                   "A.Nazev2, A.Ulice, A.Misto, A.PSC, A.Zeme, case when (A.Tel1 <> '') then A.Tel1 else "
                                   "D.Telefon1 end as Telefon, A.ZpusDopr, cast(' ' as char(1)) as CKod, (1) as PoradiBal, "
                                   "(1) as PocetBal, C.CisloUctu, C.Smer from H023 A left join HC03 C on C.Kod = A.KU1 "
                                   "left join H031 D on D.Nazev = A.Nazev where Faktura in (") +
                        seznamParametru("F", int(cisla->size())) + QStringLiteral(") order by Faktura"));
        for (int i = 0; i < cisla->size(); ++i) q.ParamByName(QStringLiteral("F%1").arg(i)).setInteger(cisla->at(i));
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    }
    // One account heads the whole list, taken from the current row as number, slash and SMER. With
    // no rows it stays empty, which also avoids reading a field of an empty table.
    const QString ucet = DatTisk.IsEmpty() ? QString()
                                           : DatTisk.FieldByName(QStringLiteral("CISLOUCTU")).AsString().trimmed() +
                                                 QLatin1Char('/') + DatTisk.FieldByName(QStringLiteral("SMER")).AsString();
    Sestava.parametry << ucet << QStringLiteral("Průvodní seznam balíků");
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    TiskSestavy(Sestava, zpus);
}

void TFormU01::TiskVypis(int16_t kniha, int64_t vypis, int zpus)
{
    SestavaInit();
    Sestava.nazev = QStringLiteral("TBANKA01");
    Sestava.parametry = {QStringLiteral("TBANKA01"), TH002.Nazev.str()};
    const KonecTransTisk konec{*this};
    TransTisk->start();
    {
        // The line's date and currency share their names with the head's and the
        // account's, which the print table keeps: the line's take the names "_1".
        // The lines print in their order on the statement.
        db::Query q(*TransTisk, QStringLiteral(
            "SELECT H043.KNIHA, H043.VYPIS, H043.DATUM, H043.DOKLADUC, H043.DATUMUC, H043.POCSTAV, H043.OBRATYCR, "
            "H043.OBRATYDB, H043.KONSTAV, H043.POL, H043.CU, HC03.NAZEVUCTU, HC03.CISLOUCTU, HC03.SMER, HC03.SIDLOBANKY, "
            "HC03.MENA, HC03.IBAN, HC03.SWIFTCODE, HC03.ADRESABA, H044.RADEK, H044.DATUM AS DATUM_1, H044.OBRAT, H044.KSYM, "
            "H044.VARSYM, H044.SPECSYM, H044.POPIS, H044.CISLOPUCTU, H044.SMERP, H044.NAZEVPUCTU, H044.POZNAMKA, "
            "H044.OBRATCM, H044.KURZ, H044.KURZK, H044.MENA AS MENA_1, H044.TEXT11, H044.TEXT12, H044.TEXT13, H044.TEXT14 "
            "FROM H044 LEFT OUTER JOIN (H043 LEFT OUTER JOIN HC03 ON H043.KNIHA = HC03.KOD) ON (H043.KNIHA = H044.KNIHA) "
            "AND (H043.VYPIS = H044.VYPIS) WHERE (H043.KNIHA = :KNIHA) AND (H043.VYPIS = :VYPIS) ORDER BY H044.RADEK"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        q.ParamByName(QStringLiteral("VYPIS")).setInteger(vypis);
        q.ExecQuery();
        NaplnZDotazu(DatTisk, q);
    }
    // The WHERE clause tests columns of H043 and the rows come from H044, so a statement that has
    // a head but no lines also ends here.
    if (DatTisk.IsEmpty()) {
        Dotazy->Oznameni(QStringLiteral("Výpis ") + QString::number(kniha) + QLatin1Char('-') + QString::number(vypis) +
                        QStringLiteral(" nenalezen !"));
        return;
    }
    const int cu = DatTisk.FieldByName(QStringLiteral("CU")).AsInteger();
    Sestava.parametry << (FormH02 ? FormH02->VratUdajUzivatele(cu, 1) : QString());
    Sestava.radky = &DatTisk;
    Sestava.kopie = 1;
    TiskSestavy(Sestava, zpus);
}

bool TFormU01::NastavStrZak(int a1, const QString& pole)
{
    // Column names are compared in upper case, and the first four tests look at the beginning
    // only, so "Stred" and "STREDM" are treated alike.
    const QString n = pole.toUpper();
    const bool prijate = a1 == 12, vydane = a1 == 13;
    // Another book counts every entry switch as on.
    const bool naRadcich = prijate ? TU001.FPStred.str() == QLatin1String("2")
                                   : vydane ? TU001.FVStred.str() == QLatin1String("2") : true;
    // Received invoices have one switch, FPStred, for job orders and centres alike; issued
    // invoices have a separate one, FVZak.
    const bool zakNaRadcich = prijate ? TU001.FPStred.str() == QLatin1String("2")
                                      : vydane ? TU001.FVZak.str() == QLatin1String("2") : true;
    // Counts the rows of a code list. It stands after the switch in each condition, so the list is
    // not asked for when the switch already hides the column.
    const auto maRadky = [](const char* cis) { return VratPocetCis(QLatin1String(cis)) > 0; };
    if (n.startsWith(QLatin1String("STRED"))) return naRadcich && maRadky("HC51");
    if (n.startsWith(QLatin1String("ANAL"))) return naRadcich && maRadky("HC52");
    if (n.startsWith(QLatin1String("VYKON"))) return naRadcich && maRadky("HC53");
    if (n.startsWith(QLatin1String("ZAKAZKA"))) return zakNaRadcich && maRadky("V021");
    if (n == QLatin1String("DP"))
        return TH002.JU && (prijate ? TU001.FPZapisDP == 1 : vydane ? TU001.FVZapisDP == 1 : true);
    // Issued invoices follow their discount setting, received ones never show these columns, and
    // another book does: "PROC" gives false for 12 and true for 14.
    if (n == QLatin1String("PROC") || n == QLatin1String("DCENA")) return vydane ? TU001.FVZapisSlevy == 1 : !prijate;
    if (n == QLatin1String("TYPDPH") || n == QLatin1String("KCDPH") || n == QLatin1String("KCDPHPD"))
        return TH002.PlatceDPH.str() != QLatin1String("N");
    // A column not named above is shown, so a new grid column needs a rule here only if it can be
    // hidden.
    return true;
}

void TFormU01::likvidacniList()
{
    // The liquidation sheet of a received invoice: who posted it and when, and its first ten posting lines.
    while (Sestava.parametry.size() < 64) Sestava.parametry.append(QString());
    // The sheet is filled again for each invoice; without this, an invoice with three posting
    // lines would keep lines four to ten of the one before.
    for (int i = 4; i < 64; ++i) Sestava.parametry[i].clear();
    {
        // The print transaction ends here only when this routine started it.
        std::optional<db::TransactionGuard> cteni;
        if (!TransTisk->active()) cteni.emplace(*TransTisk);
        {
            db::Query q(*TransTisk, QStringLiteral("select DATUM, UCETM, STREDM, ANALM, VYKONM, ZAKAZKAM, KC, CU from H052 "
                                                   "where (Doklad = :DOKLAD) and (Zdroj = 'FP') order by Radek"));
            q.ParamByName(QStringLiteral("DOKLAD")).setInteger(DatTisk.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
            q.ExecQuery();
            // Each posting takes six parameter lines from 6 * n + 4: the first uses 4 to 9, the
            // tenth 58 to 63, the last of the 64. The limit of ten keeps the writes inside the
            // list.
            for (int n = 0; !q.Eof() && n < 10; ++n, q.Next()) {
                // The user and the date come from the first posting alone and stand for the whole
                // invoice.
                if (n == 0) {
                    const int cu = q.field(7).AsInteger();
                    Sestava.parametry[2] = FormH02 ? FormH02->VratUdajUzivatele(cu, 1) : QString();
                    Sestava.parametry[3] = q.field(0).AsDate().toString(QStringLiteral("dd.MM.yyyy"));
                }
                // Fields 1 to 5 are the account, centre, analytics, output and job order, in the
                // order of the SELECT.
                for (int i = 0; i < 5; ++i) Sestava.parametry[6 * n + 4 + i] = q.field(1 + i).AsString();
                // The amount takes the sixth place of the group, with two decimals and padded on
                // the left to 15 characters so that the column lines up; a longer text is not cut.
                Sestava.parametry[6 * n + 9] =
                    format::currToStrF(q.field(6).AsCurrency(), format::FloatFormat::Number, 18, 2).rightJustified(15);
            }
        }
    }
}
