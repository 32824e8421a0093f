/*
 * Builds one XML document of issued invoices from the database and returns it as UTF-8 bytes. For
 * each requested number it reads the head, works out the exchange rate, the untaxed base and the
 * rounding, and writes the invoice's elements in a fixed order: head data, VAT summary, partners,
 * lines and the own firm. The text gathers line by line in one writer shared by the helpers, each
 * of which gets the nesting level it writes at. Both queries are created once and run again for
 * each invoice, so they must be closed before the next one.
 */
#include "accounting/faktury/moneydata.h"
#include <QStringList>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"

namespace moneydata {

namespace {

// The lines of the file: each element on its own line, two spaces a level.
class Zapis {
public:
    // Writes the text as given, without escaping; values have to come through prvek or be escaped
    // by the caller.
    void radek(int uroven, const QString& t) { r_ << QString(uroven * 2, QLatin1Char(' ')) + t; }
    // Every text is escaped, so that no name or street breaks the file.
    void prvek(int uroven, const char* jmeno, const QString& hodnota)
    {
        const QString j = QLatin1String(jmeno);
        // An empty value still writes its element, self-closed, so the set of elements does not
        // depend on the data.
        if (hodnota.isEmpty()) radek(uroven, QLatin1Char('<') + j + QStringLiteral("/>"));
        else radek(uroven, QLatin1Char('<') + j + QLatin1Char('>') + UpravProXML(hodnota) + QStringLiteral("</") + j + QLatin1Char('>'));
    }
    void prvek(int uroven, const char* jmeno, Currency c) { prvek(uroven, jmeno, CisloXML(c)); }
    // Nothing checks the nesting: each start needs a konec with the same level and name.
    void zacatek(int uroven, const char* jmeno) { radek(uroven, QLatin1Char('<') + QLatin1String(jmeno) + QLatin1Char('>')); }
    void konec(int uroven, const char* jmeno) { radek(uroven, QStringLiteral("</") + QLatin1String(jmeno) + QLatin1Char('>')); }
    // Lines are joined by CR LF, and the last one ends with it too.
    QString text() const { return r_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

private:
    QStringList r_;
};

QString datum(const QDate& d)
{
    // an empty date is the date type's zero day
    return (d.isValid() ? d : QDate(1899, 12, 30)).toString(QStringLiteral("yyyy-MM-dd"));
}

// A blank country becomes CZ; any other text passes through trimmed, as stored.
QString stat(const QString& zeme)
{
    const QString z = zeme.trimmed();
    return z.isEmpty() ? QStringLiteral("CZ") : z;
}

// A natural person: an IČO that is not the number of the DIČ.
QString fyzOsoba(const QString& ico, const QString& dic)
{
    // Skips the two-letter prefix of the DIČ: IČO 12345678 with CZ12345678 gives 0, with
    // CZ87654321 it gives 1. When either number is missing the answer is 0.
    const QString i = ico.trimmed(), d = dic.trimmed();
    return !i.isEmpty() && !d.isEmpty() && i != d.mid(2, 10) ? QStringLiteral("1") : QStringLiteral("0");
}

// Each amount is multiplied by the rate and rounded on its own, so converted parts may differ
// slightly from a converted sum.
Currency prevod(Currency c, Currency k) { return Zaokrouhli(-2, c * k); }

// A view of the query's current row, used for heads and lines alike. It holds only a reference, so
// it copies nothing: after Next it reads another row, and after Close it must not be used.
struct Hlava {
    db::Query& q;
    QString t(const char* p) const { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); }
    Currency c(const char* p) const { return q.FieldByName(QLatin1String(p)).AsCurrency(); }
    // A null date becomes an invalid one, which datum then writes as 1899-12-30.
    QDate d(const char* p) const
    {
        const db::Field& f = q.FieldByName(QLatin1String(p));
        return f.isNull() ? QDate() : f.AsDate();
    }
};

// The first two bands go into elements with fixed names whatever their actual rate is. The third
// has no such element and goes into the list of further rates together with its rate. All bands
// are written even when they are zero.
void souhrnDPH(Zapis& z, int u, Currency z0, Currency bd1, Currency bd2, Currency bd3, Currency dph1, Currency dph2,
               Currency dph3, Currency sazba3)
{
    z.zacatek(u, "SouhrnDPH");
    z.prvek(u + 1, "Zaklad0", z0);
    z.prvek(u + 1, "Zaklad5", bd1);
    z.prvek(u + 1, "Zaklad22", bd2);
    z.prvek(u + 1, "DPH5", dph1);
    z.prvek(u + 1, "DPH22", dph2);
    z.zacatek(u + 1, "SeznamDalsiSazby");
    z.zacatek(u + 2, "DalsiSazba");
    z.prvek(u + 3, "Popis", QStringLiteral("druhá snížená"));
    z.prvek(u + 3, "HladinaDPH", QStringLiteral("1"));
    z.prvek(u + 3, "Sazba", sazba3);
    z.prvek(u + 3, "Zaklad", bd3);
    z.prvek(u + 3, "DPH", dph3);
    z.konec(u + 2, "DalsiSazba");
    z.konec(u + 1, "SeznamDalsiSazby");
    z.konec(u, "SouhrnDPH");
}

void adresa(Zapis& z, int u, const char* jmeno, const QString& ulice, const QString& misto, const QString& psc,
            const QString& zeme)
{
    z.zacatek(u, jmeno);
    z.prvek(u + 1, "Ulice", ulice);
    z.prvek(u + 1, "Misto", misto);
    z.prvek(u + 1, "PSC", psc);
    z.prvek(u + 1, "Stat", stat(zeme));
    z.konec(u, jmeno);
}

// Leaves out the space when the second part is empty.
QString spoj(const QString& a, const QString& b) { return b.isEmpty() ? a : a + QLatin1Char(' ') + b; }

void mojeFirma(Zapis& z, int u, const Firma& f, const QString& banka, const QString& ucet, const QString& kodBanky,
               const QString& mena)
{
    // The same address is written three times under different element names, so a change here
    // affects all three.
    const auto adr = [&](const char* jmeno) {
        z.zacatek(u + 1, jmeno);
        z.prvek(u + 2, "Ulice", f.ulice.left(30));
        z.prvek(u + 2, "Misto", f.misto.left(30));
        z.prvek(u + 2, "PSC", f.psc.left(5));
        z.prvek(u + 2, "Stat", QStringLiteral("Česká republika"));
        z.prvek(u + 2, "KodStatu", QStringLiteral("CZ"));
        z.konec(u + 1, jmeno);
    };
    // The mobile number is written without the extension element, hence the flag.
    const auto tel = [&](const char* jmeno, const QString& cislo, bool klapka) {
        z.zacatek(u + 1, jmeno);
        z.prvek(u + 2, "Pred", QString());
        z.prvek(u + 2, "Cislo", cislo.left(20));
        if (klapka) z.prvek(u + 2, "Klapka", QString());
        z.konec(u + 1, jmeno);
    };
    z.zacatek(u, "MojeFirma");
    z.prvek(u + 1, "Nazev", f.nazev);
    adr("Adresa");
    z.prvek(u + 1, "ObchNazev", f.nazev);
    adr("ObchAdresa");
    z.prvek(u + 1, "FaktNazev", f.nazev);
    adr("FaktAdresa");
    tel("Tel", f.telefon1, true);
    tel("Fax", f.telefax, true);
    tel("Mobil", f.telefon2, false);
    z.prvek(u + 1, "Email", f.email.left(50));
    z.prvek(u + 1, "WWW", f.www.left(40));
    // The cuts apply to the written values only; the natural-person test below works with the full
    // numbers.
    z.prvek(u + 1, "ICO", f.ico.left(8));
    z.prvek(u + 1, "DIC", f.dic.left(15));
    z.prvek(u + 1, "Banka", banka);
    z.prvek(u + 1, "Ucet", ucet);
    z.prvek(u + 1, "KodBanky", kodBanky);
    z.prvek(u + 1, "KodPartn", QString());
    z.prvek(u + 1, "FyzOsoba", fyzOsoba(f.ico, f.dic));
    // The currency of the invoice, not of the firm; symbol and code get the same text.
    z.prvek(u + 1, "MenaSymb", mena);
    z.prvek(u + 1, "MenaKod", mena);
    z.konec(u, "MojeFirma");
}

// The customer and the final receiver of one invoice.
void partneri(Zapis& z, const Hlava& h, const QString& g, const QString& nazev, const QString& platce, const QString& fyz)
{
    z.zacatek(3, "DodOdb");
    z.prvek(4, "ObchNazev", spoj(h.t("ADRNAZEV1"), h.t("ADRNAZEV2")));
    adresa(z, 4, "ObchAdresa", h.t("ADRULICE"), h.t("ADRMISTO"), h.t("ADRPSC"), h.t("ADRZEME"));
    z.prvek(4, "FaktNazev", spoj(h.t("NAZEV1"), h.t("NAZEV2")));
    z.prvek(4, "ICO", h.t("ICO"));
    z.prvek(4, "DIC", h.t("DIC"));
    adresa(z, 4, "FaktAdresa", h.t("ULICE"), h.t("MISTO"), h.t("PSC"), h.t("ZEME"));
    z.prvek(4, "GUID", g);
    z.prvek(4, "Nazev", nazev);
    z.prvek(4, "PlatceDPH", platce);
    z.prvek(4, "FyzOsoba", fyz);
    z.konec(3, "DodOdb");

    z.zacatek(3, "KonecPrij");
    // Only the first delivery name decides. Without it the receiver is the customer with the
    // invoice address, even if a delivery street is filled in.
    if (!h.t("DODNAZEV1").isEmpty()) {
        z.prvek(4, "Nazev", h.t("DODNAZEV1"));
        adresa(z, 4, "Adresa", h.t("DODULICE"), h.t("DODMISTO"), h.t("DODPSC"), h.t("DODZEME"));
    } else {
        z.prvek(4, "Nazev", nazev);
        adresa(z, 4, "Adresa", h.t("ULICE"), h.t("MISTO"), h.t("PSC"), h.t("ZEME"));
    }
    z.prvek(4, "GUID", g);
    // The identification numbers are the customer's even when a separate delivery address is used.
    z.prvek(4, "ICO", h.t("ICO"));
    z.prvek(4, "DIC", h.t("DIC"));
    z.prvek(4, "PlatceDPH", platce);
    z.prvek(4, "FyzOsoba", fyz);
    z.konec(3, "KonecPrij");
}

// What the lines of one invoice need of its head: a foreign currency's rate,
// the CZK base without VAT (an export) and the rounding left over.
struct Ceny {
    // True when the rate differs from 1, whatever the currency code says.
    bool cizi;
    Currency k;
    // The untaxed base already converted by the rate; used only to tell an export from a domestic
    // delivery.
    Currency z0k;
    // In the invoice's own currency, and it can be negative.
    Currency r;
};

// The invoice's lines, then its rounding as a line of its own.
void polozky(Zapis& z, db::Query& qr, int64_t f, const Ceny& c)
{
    const bool cizi = c.cizi;
    const Currency k = c.k, z0k = c.z0k, r = c.r;
    // Opened here but closed by the caller, after the rounding line.
    z.zacatek(3, "SeznamPolozek");
    qr.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
    // Stays 0 for an invoice without lines, so its rounding line gets order 0.
    QString posledni = QStringLiteral("0");
    for (qr.ExecQuery(); !qr.Eof(); qr.Next()) {
        const Hlava l{qr};
        const Currency cena = l.c("PCENA");
        z.zacatek(4, "Polozka");
        z.prvek(5, "Popis", l.t("NAZEV").isEmpty() ? l.t("POPIS") : l.t("NAZEV") + QLatin1Char(' ') + l.t("POPIS"));
        z.prvek(5, "PocetMJ", l.c("MNOZ"));
        z.prvek(5, "SazbaDPH", l.c("SAZBADPH"));
        // The price goes out converted to CZK; for a foreign invoice the original price is kept in
        // Valuty further down.
        z.prvek(5, "Cena", cizi ? prevod(cena, k) : cena);
        z.prvek(5, "CenaTyp", QStringLiteral("0"));
        z.prvek(5, "Sleva", QStringLiteral("0"));
        z.prvek(5, "Poradi", l.t("RADEK"));
        // A line named DOPRAVA, in any letter case, carries its own VAT code and posting code. It
        // counts as an export only when the invoice is foreign and has an untaxed base; a foreign
        // invoice with taxed bands alone takes the domestic codes.
        if (l.t("NAZEV").toUpper() == QLatin1String("DOPRAVA")) {
            const bool vyvoz = cizi && !z0k.isZero();
            z.prvek(5, "KodDPH", vyvoz ? QStringLiteral("19Ř20") : QStringLiteral("19Ř01,02"));
            z.prvek(5, "Predkontac", vyvoz ? QStringLiteral("FV008") : QStringLiteral("FV002"));
        }
        z.prvek(5, "Valuty", cizi ? CisloXML(cena) : QStringLiteral("0"));
        z.prvek(5, "CenaPoSleve", QStringLiteral("1"));
        z.prvek(5, "NesklPolozka", QString());
        z.konec(4, "Polozka");
        // The lines come sorted by RADEK, so this ends as the highest number, which the rounding
        // line reuses.
        posledni = l.t("RADEK");
    }
    // Closed so that the next invoice can bind its number and run the query again.
    qr.Close();
    // Lines and VAT of 1000.40 under a total of 1000 leave -0.40, written as one piece at rate 0.
    // An exact total writes no such line.
    if (!r.isZero()) {
        z.zacatek(4, "Polozka");
        z.prvek(5, "Popis", QStringLiteral("zaokrouhlení"));
        z.prvek(5, "PocetMJ", QStringLiteral("1"));
        z.prvek(5, "SazbaDPH", QStringLiteral("0"));
        z.prvek(5, "Cena", cizi ? prevod(r, k) : r);
        z.prvek(5, "CenaTyp", QStringLiteral("0"));
        z.prvek(5, "Sleva", QStringLiteral("0"));
        z.prvek(5, "Poradi", posledni);
        z.prvek(5, "Valuty", cizi ? CisloXML(r) : QStringLiteral("0"));
        z.prvek(5, "CenaPoSleve", QStringLiteral("1"));
        z.prvek(5, "NesklPolozka", QString());
        z.konec(4, "Polozka");
    }
}

} // namespace

// Drops trailing zeros only after a decimal point: 12.50 becomes 12.5 and 12.00 becomes 12, while
// 100 stays 100.
QString CisloXML(Currency c)
{
    QString s = c.toString();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A zero that kept its minus sign is written as plain 0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// The invoices come out in the order of the given numbers, and a number given twice is exported
// twice. The time and the GUID source are passed in, so the result depends only on the arguments
// and the data. An empty list still gives a complete document with an empty invoice list.
QByteArray ExportFaktur(db::Transaction& tr, const std::vector<int64_t>& faktury, const Firma& firma, const QDateTime& ted,
                        const std::function<QString()>& guid)
{
    Zapis z;
    z.radek(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Starts with a space, so that attributes can simply be chained after the element name.
    const auto atribut = [](const char* j, const QString& h) {
        return QLatin1Char(' ') + QLatin1String(j) + QStringLiteral("=\"") + UpravProXML(h) + QLatin1Char('"');
    };
    z.radek(0, QStringLiteral("<MoneyData") + atribut("ICAgendy", firma.ico.left(8)) + atribut("KodAgendy", QString()) +
                   atribut("HospRokOd", datum(firma.rokOd)) + atribut("HospRokDo", datum(firma.rokDo)) +
                   atribut("description", QStringLiteral("faktury vydané")) + atribut("ExpZkratka", QStringLiteral("_FV")) +
                   atribut("ExpDate", datum(ted.date())) + atribut("ExpTime", ted.time().toString(QStringLiteral("hh:mm:ss"))) +
                   atribut("VyberZaznamu", QStringLiteral("0")) + QLatin1Char('>'));
    z.zacatek(1, "SeznamFaktVyd");
    // The customer matches only when both name and IČO are equal; a null IČO equals nothing, so
    // such an invoice has no PLATCEDPH and is written as a non-payer. Left joins keep an invoice
    // whose payment form, partner or account is not found. Only the first row of the result is
    // used.
    db::Query q(tr, QStringLiteral("select distinct A.*, C.TEXT as TEXTUHRADY, F.DAN as PLATCEDPH, B.NAZEVUCTU, B.CISLOUCTU, B.SMER"
                                   "  from H023 A left join HC07 C on C.FORMAUHR = A.FORMAUHR"
                                   "              left join H031 F on F.NAZEV = A.NAZEV and F.ICO = A.ICO"
                                   "              left join HC03 B on B.KOD = A.KU1"
                                   " where A.FAKTURA = :FAKTURA"));
    // The order matters to the rounding line, which takes the number of the last line read.
    db::Query qr(tr, QStringLiteral("select NAZEV, POPIS, MNOZ, SAZBADPH, PCENA, RADEK from H024 where FAKTURA = :FAKTURA order by RADEK"));
    for (const int64_t f : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
        q.ExecQuery();
        // A number with no invoice is passed over without an element or an error.
        if (q.Eof()) {
            q.Close();
            continue;
        }
        const Hlava h{q};
        const Currency jedna = Currency::fromInt(1);
        // An empty, zero or negative rate counts as 1, which leaves the amounts as they are and
        // treats the invoice as domestic.
        const Currency k = h.c("KURZ") > Currency() ? h.c("KURZ") : jedna;
        const bool cizi = k != jedna;
        // Everything that bears no VAT is added up into a single zero-rate base.
        const Currency z0 = h.c("KCND") + h.c("KCBD10") + h.c("KCBD11") + h.c("KCBD12") + h.c("KCBD13") + h.c("KCBD14");
        const Currency bd1 = h.c("KCBD1"), bd2 = h.c("KCBD2"), bd3 = h.c("KCBD3");
        const Currency dph1 = h.c("KCDPH1"), dph2 = h.c("KCDPH2"), dph3 = h.c("KCDPH3");
        // What the total has beyond all bases and taxes: 1210 against 1000 + 209.90 leaves 0.10.
        const Currency r = h.c("FAKTCELK") - (z0 + bd1 + bd2 + bd3 + dph1 + dph2 + dph3);
        // Called once per exported invoice, after the head was found, so skipped numbers use up no
        // GUID.
        const QString g = guid();
        const QString platce = h.t("PLATCEDPH") == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("0");
        const QString fyz = fyzOsoba(h.t("ICO"), h.t("DIC"));
        const QString nazev = h.t("NAZEV");

        z.zacatek(2, "FaktVyd");
        z.prvek(3, "Doklad", QString::number(f));
        z.prvek(3, "GUID", g);
        z.prvek(3, "CisRada", h.t("KNIHA"));
        z.prvek(3, "Popis", QStringLiteral("faktura ze skladu"));
        z.prvek(3, "Vystaveno", datum(h.d("DATVYST")));
        z.prvek(3, "DatUcPr", datum(h.d("DATVYST")));
        z.prvek(3, "PlnenoDPH", datum(h.d("DATDPH")));
        z.prvek(3, "Splatno", datum(h.d("DATSPLAT")));
        z.prvek(3, "DatSkPoh", datum(h.d("DATVYST")));
        z.prvek(3, "KonstSym", h.t("KSYM"));
        z.prvek(3, "KodDPH", !dph1.isZero() || !dph2.isZero() ? QStringLiteral("19Ř01,02") : QStringLiteral("19Ř20"));
        z.prvek(3, "ZjednD", QStringLiteral("0"));
        z.prvek(3, "VarSymbol", QString::number(f));
        z.prvek(3, "CObjedn", h.t("CISLOOBJ"));
        z.prvek(3, "Ucet", QStringLiteral("BAN"));
        z.prvek(3, "Druh", QStringLiteral("N"));
        z.prvek(3, "Dobropis", QStringLiteral("0"));
        z.prvek(3, "Uhrada", h.t("TEXTUHRADY"));
        z.prvek(3, "Predkontac", QStringLiteral("FV001"));
        z.prvek(3, "SazbaDPH1", h.c("DPH1"));
        z.prvek(3, "SazbaDPH2", h.c("DPH2"));
        z.prvek(3, "Proplatit", h.c("KCCELC"));
        z.prvek(3, "Vyuctovano", QStringLiteral("0"));
        const Currency z0k = prevod(z0, k);
        souhrnDPH(z, 3, z0k + r, prevod(bd1, k), prevod(bd2, k), prevod(bd3, k), prevod(dph1, k), prevod(dph2, k),
                  prevod(dph3, k), h.c("DPH3"));
        z.prvek(3, "Celkem", h.c("KCCELC"));
        // Only a foreign invoice repeats the summary in its own currency, with the bases and taxes
        // unconverted.
        if (cizi) {
            z.zacatek(3, "Valuty");
            z.zacatek(4, "Mena");
            z.prvek(5, "Kod", h.t("MENA"));
            z.prvek(5, "Mnozstvi", QStringLiteral("1"));
            // The stored rate is the same as k here, since the branch is reached only with a
            // positive rate other than 1.
            z.prvek(5, "Kurs", h.c("KURZ"));
            z.konec(4, "Mena");
            souhrnDPH(z, 4, z0, bd1, bd2, bd3, dph1, dph2, dph3, h.c("DPH3"));
            z.prvek(4, "Celkem", h.c("FAKTCELK"));
            z.konec(3, "Valuty");
        }
        z.prvek(3, "Vystavil", h.t("CU"));
        for (const char* p : {"PriUhrZbyv", "ValutyProp", "SumZaloha", "SumZalohaC"}) z.prvek(3, p, QStringLiteral("0"));

        partneri(z, h, g, nazev, platce, fyz);
        for (const char* p : {"DopravTuz", "DopravZahr", "Sleva"}) z.prvek(3, p, QStringLiteral("0"));

        // Copied out before the head query is closed; the own-firm block needs them after that.
        // Anything more that is read from h belongs above the Close.
        const QString banka = h.t("NAZEVUCTU"), ucet = h.t("CISLOUCTU"), smer = h.t("SMER"), mena = h.t("MENA");
        q.Close();
        polozky(z, qr, f, Ceny{cizi, k, z0k, r});
        // Closes the list that polozky opened.
        z.konec(3, "SeznamPolozek");
        mojeFirma(z, 3, firma, banka, ucet, smer, mena);
        z.konec(2, "FaktVyd");
    }
    z.konec(1, "SeznamFaktVyd");
    z.radek(1, QStringLiteral("<SeznamFaktVyd_DPP/>"));
    z.radek(0, QStringLiteral("</MoneyData>"));
    // The byte order mark is put before the encoded text as raw bytes, so the text itself starts
    // with the XML declaration.
    return QByteArrayLiteral("\xEF\xBB\xBF") + z.text().toUtf8();
}

} // namespace moneydata
