/*
 * Exports invoices as XML messages, one INVOIC per invoice and, for partners in mode 2, a DESADV
 * beside it. ExportujEdiXml runs one unit of work in which Beh::faktura handles the invoices in
 * turn: it loads the header, the partner's definition and the rows, builds the text through
 * Zprava, writes it under a temporary name and marks the invoice. Beh carries what must outlive
 * that work: the temporary files, the pending uploads and the count. Only after the commit do the
 * files get their final names and the uploads start, in that order, because an upload sends the
 * renamed file. A refusal thrown on the way ends the work, and the temporary files are then
 * removed.
 */
#include "accounting/edocs/edixml.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "shared/context/datamodule1.h"
#include "shared/text/texts.h"

namespace edocs {

namespace {

// The left joins keep an invoice whose partner, bank or user record is missing; the affected
// elements then have no value. H031 is joined twice: B by the exact partner name for the
// identifiers, D by the address name regardless of case, just for the CISDOD that selects the
// buyer's catalogue numbers.
const char* const kHlavaEdi =
    "select A.*, B.EANODBERATEL, B.EANMISTO_DOD, B.EANFAKTURACE, D.CISLO as CISDOD, E.CISLOUCTU as BANKAUCET,"
    "       E.SMER as BANKASMER, U.UZIVATEL as KONTAKTJMENO, U.TELEFON as KONTAKTTEL, U.EMAIL as KONTAKTEMAIL"
    "  from H023 A left join H031 B on B.NAZEV = A.NAZEV"
    "              left join H031 D on upper(D.NAZEV collate PXW_CSY) = upper(A.ADRNAZEV1 collate PXW_CSY)"
    "              left join HC03 E on E.KOD = A.KU1"
    "              left join H011 U on U.CU = A.CU"
    " where A.FAKTURA = :FAKTURA";
// Rows come from documents of TYPDP 'PR' with a nonzero quantity, in document and row order, which
// also fixes the item numbers of the messages. A unit without an entry in HC05 goes out under its
// own MJ.
const char* const kRadkyEdi =
    "select B.CISLO, B.NAZEV, B.POPIS, B.MNOZ, B.PCENAP, B.PROC, B.PCENA, B.SAZBADPH, B.VARSYMOBJ, B.CISLOOBJ,"
    "       A.DODLIST, C.CARKOD, C.TYP1, D.KATALOG, case when E.MJ is null then B.MJ else E.KOD end as ISO_MJ"
    "  from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
    "              left join S010 C on C.CISLO = B.CISLO"
    "              left join S013 D on D.CISDOD = :CISDOD and D.CISLO = B.CISLO"
    "              left join HC05 E on E.MJ = B.MJ"
    " where A.FAKTURA = :FAKTURA and A.TYPDP = 'PR' and B.MNOZ <> 0"
    " order by B.DOKLAD, B.RADEK";
// When a partner has several definitions, the lowest CISDEF wins. A definition whose ZPUS is 0 or
// null does not count, so its partner is refused as having none.
const char* const kDefinice =
    "select first 1 * from S125 where NAZEVDO = :NAZEVDO and TYP = 9 and ZPUS > 0 order by CISDEF";

// Shared start of the refusal texts; details follow after a "\r", which separates the lines of a
// message here.
const QString kChyba = QStringLiteral("Nepodařilo se vytvořit export faktur pro EDI");

// Shortest decimal form with a point: 12.5000 becomes "12.5" and 100.0000 becomes "100". The point
// stops the loop, so the zeros of the whole part survive; it must therefore be removed after the
// zeros, not before.
QString cisloEdi(Currency c)
{
    QString t = c.toString(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    // A tiny negative value that prints as -0.0000 is reduced to "-0" and must go out as plain
    // zero.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}
// An invalid date gives empty text, so its element is written empty instead of failing.
QString datumEdi(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// One element a line, two blanks a level, CR LF after every line; values escaped.
class Zprava {
public:
    Zprava() { r_ << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"); }
    // Only the value is escaped; the element name goes in as it is, so callers must pass a valid
    // XML name. An empty value still produces its element.
    void prvek(const char* j, const QString& v)
    {
        const QString n = QLatin1String(j);
        r_ << odsazeni() + QLatin1Char('<') + n + QLatin1Char('>') + UpravProXML(v) + QStringLiteral("</") + n + QLatin1Char('>');
    }
    // Amounts passed as Currency lose trailing zeros. A caller that needs fixed decimals, such as
    // "0.00", has to pass text.
    void prvek(const char* j, Currency c) { prvek(j, cisloEdi(c)); }
    // Opens an element and remembers its name for konec(). The tag is written before the name is
    // pushed, so it is indented at the level of its parent.
    void zacni(const char* j)
    {
        r_ << odsazeni() + QLatin1Char('<') + QLatin1String(j) + QLatin1Char('>');
        jmena_ << QLatin1String(j);
    }
    // Closes the innermost open element. The name is taken off the stack before the indent is
    // computed, so the closing tag lines up with its opening one. Each call needs an open zacni(),
    // because takeLast() must not run on an empty list.
    void konec() { const QString j = jmena_.takeLast(); r_ << odsazeni() + QStringLiteral("</") + j + QLatin1Char('>'); }
    QString text() const { return r_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

private:
    // Depth is the number of open elements: with two open, the next line starts with four blanks.
    QString odsazeni() const { return QString(int(jmena_.size()) * 2, QLatin1Char(' ')); }
    QStringList r_, jmena_;
};

// What S125 says about one partner. zdroj selects the delivery: 0 writes the invoice to slozka, 1
// uploads it by FTP, 2 writes the invoice and the delivery note to slozka. zpus 2 sets the test
// flag of the messages.
struct Definice {
    bool nalezena = false;
    int zdroj = -1, zpus = 0;
    QString vzor, slozka, host, user, heslo, ddir;
};

// One row shared by both messages. pcenaP is the price before the allowance and pcena the one
// after it; celkem and dan are not read from the database but computed in nactiRadky.
struct Radek {
    QString gtin, cislo, katalog, nazev, typ, mj, obj, objDod, dodList;
    Currency mnoz, pcenaP, proc, pcena, sazba, celkem, dan;
};

// Reads fields of the query's current row by name. It holds a reference and copies nothing, so the
// query must outlive it and stay on its row while the messages are being built. t() returns the
// text as stored, o() without surrounding blanks.
struct Hlava {
    const db::Query& q;
    QString t(const char* p) const { return q.FieldByName(QLatin1String(p)).AsString(); }
    QString o(const char* p) const { return t(p).trimmed(); }
    Currency c(const char* p) const { return q.FieldByName(QLatin1String(p)).AsCurrency(); }
    QDate d(const char* p) const
    {
        const db::Field f = q.FieldByName(QLatin1String(p));
        // A null date becomes an invalid QDate, which datumEdi turns into an empty element.
        return f.isNull() ? QDate() : f.AsDate();
    }
};

// Returns the partner's definition, or one with nalezena false when no row fits; the caller must
// test that before using the rest.
Definice nactiDefinici(db::Transaction& tr, const QString& nazev)
{
    db::Query q(tr, QLatin1String(kDefinice));
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazev);
    q.ExecQuery();
    Definice d;
    if (q.Eof()) return d;
    const Hlava h{q};
    d.nalezena = true;
    // A null ZDROJ means mode 0, the plain folder.
    d.zdroj = q.FieldByName(QStringLiteral("ZDROJ")).isNull() ? 0 : q.FieldByName(QStringLiteral("ZDROJ")).AsInteger();
    d.zpus = q.FieldByName(QStringLiteral("ZPUS")).AsInteger();
    d.vzor = h.o("NAZEVS");
    d.slozka = h.o("SLOZKA");
    d.host = h.o("FTP_HOST");
    d.user = h.o("FTP_USER");
    // The password is read untrimmed, since blanks at its ends may belong to it.
    d.heslo = h.t("FTP_PASS");
    d.ddir = h.o("FTP_DDIR");
    return d;
}

// Loads the rows of one invoice and computes their totals. cisDod only picks the buyer's catalogue
// number, so a value that matches nothing still returns the rows.
std::vector<Radek> nactiRadky(db::Transaction& tr, int64_t faktura, int64_t cisDod)
{
    db::Query q(tr, QLatin1String(kRadkyEdi));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("CISDOD")).setInt64(cisDod);
    q.ExecQuery();
    std::vector<Radek> v;
    for (; !q.Eof(); q.Next()) {
        const Hlava h{q};
        Radek r;
        r.gtin = h.o("CARKOD");
        r.cislo = h.o("CISLO");
        r.katalog = h.o("KATALOG");
        r.nazev = h.t("NAZEV") + QLatin1Char(' ') + h.t("POPIS");
        // Anything but "2", including an item with no S010 record, falls to "Z".
        r.typ = h.o("TYP1") == QLatin1String("2") ? QStringLiteral("O") : QStringLiteral("Z");
        r.mj = h.o("ISO_MJ");
        r.obj = h.o("VARSYMOBJ");
        r.objDod = h.o("CISLOOBJ");
        r.dodList = h.o("DODLIST");
        r.mnoz = h.c("MNOZ");
        r.pcenaP = h.c("PCENAP");
        r.proc = h.c("PROC");
        r.pcena = h.c("PCENA");
        r.sazba = h.c("SAZBADPH");
        // The row total is based on the price after allowance. No result means the value does not
        // fit, and the exception refuses the run rather than sending a wrong amount.
        const std::optional<Currency> celkem = doklad::ZakladRadku(r.mnoz, r.pcena, QString());
        if (!celkem)
            throw TOdmitnutiUkonu(QStringLiteral("Faktura %1: řádek %2 má hodnotu mimo rozsah.").arg(faktura).arg(r.cislo));
        r.celkem = *celkem;
        // Tax is computed from the row total already stored in r, so celkem must be set first.
        r.dan = doklad::DPHZakladu(r.celkem, r.sazba);
        v.push_back(r);
    }
    return v;
}

// Header common to both messages; typ is the only thing that tells them apart here. ted is fixed
// for the run, so messages of one run carry the same creation time, the one also used in the file
// names.
void hlavicka(Zprava& z, const char* typ, const Hlava& h, const QString& gln, const QDateTime& ted, const Definice& d)
{
    z.zacni("header");
    z.prvek("message_type", QLatin1String(typ));
    z.prvek("version", QStringLiteral("1.0.0"));
    z.prvek("message_id", QString());
    z.prvek("creation_date", datumEdi(ted.date()));
    z.prvek("creation_time", ted.time().toString(QStringLiteral("HH:mm")));
    z.prvek("receiver", h.o("EANODBERATEL"));
    z.prvek("sender", gln);
    // The flag is "1" for zpus 2 and an empty element otherwise.
    z.prvek("test_flag", d.zpus == 2 ? QStringLiteral("1") : QString());
    z.konec();
}

// The contact is the user whose CU the invoice bears. strany writes the same person under the
// buyer, the delivery place and the seller, but not under IV.
void kontakt(Zprava& z, const Hlava& h)
{
    z.prvek("contact_name", h.o("KONTAKTJMENO"));
    z.prvek("contact_tel", h.o("KONTAKTTEL"));
    z.prvek("contact_email", h.o("KONTAKTEMAIL"));
}

// The four parties; `ean` names the identifier element, `banka` adds the seller's account.
void strany(Zprava& z, const Hlava& h, const FirmaEdi& f, const QString& gln, const char* ean, bool banka)
{
    // Opens a party and leaves it open, so each use below needs its own z.konec() after the
    // party's details.
    const auto zacni = [&](const char* kvalifikator, const QString& id) {
        z.zacni("party");
        z.prvek("party_qualifier", QLatin1String(kvalifikator));
        z.prvek(ean, id);
    };
    zacni("BY", h.o("EANODBERATEL"));
    // Pairs of element name and H023 column; the order of the list is the order in the file.
    for (const auto& [e, s] : {std::pair{"party_name", "NAZEV1"}, {"street", "ULICE"}, {"place", "MISTO"}, {"postcode", "PSC"},
                               {"country_code", "KODZEME"}, {"country_name", "ZEME"}, {"company_id", "ICO"}, {"tax_id", "DIC"}})
        z.prvek(e, h.o(s));
    kontakt(z, h);
    z.konec();
    zacni("DP", h.o("EANMISTO_DOD"));
    for (const auto& [e, s] : {std::pair{"party_name", "DODNAZEV1"}, {"street", "DODULICE"}, {"place", "DODMISTO"}, {"postcode", "DODPSC"}})
        z.prvek(e, h.o(s));
    // the delivery place lies in the partner's country, as the buyer
    z.prvek("country_code", h.o("KODZEME").isEmpty() ? QStringLiteral("CZ") : h.o("KODZEME"));
    z.prvek("country_name", h.o("DODZEME"));
    kontakt(z, h);
    z.konec();
    // Uses the same address columns as the buyer but its own identifier, and omits the country
    // name and the contact.
    zacni("IV", h.o("EANFAKTURACE"));
    for (const auto& [e, s] : {std::pair{"party_name", "NAZEV1"}, {"street", "ULICE"}, {"place", "MISTO"}, {"postcode", "PSC"},
                               {"country_code", "KODZEME"}, {"company_id", "ICO"}, {"tax_id", "DIC"}})
        z.prvek(e, h.o(s));
    z.konec();
    // The seller comes from the caller's firm data and the GLN found by ownGln, not from the
    // invoice; its country is constant.
    zacni("SU", gln);
    z.prvek("party_name", f.nazev);
    z.prvek("street", f.ulice);
    z.prvek("place", f.misto);
    z.prvek("postcode", f.psc);
    z.prvek("country_code", QStringLiteral("CZ"));
    z.prvek("country_name", QStringLiteral("Česká republika"));
    z.prvek("company_id", f.ico);
    z.prvek("tax_id", f.dic);
    kontakt(z, h);
    // Payment details go only into the invoice; desadv passes false.
    if (banka) {
        z.prvek("account_number", h.o("BANKAUCET"));
        z.prvek("bank_code", h.o("BANKASMER"));
        z.prvek("constant_symbol", h.o("KSYM"));
        // Without a VARSYM the invoice number serves as the variable symbol, so invoice 1234 gives
        // 1234.
        z.prvek("variable_symbol", h.o("VARSYM").isEmpty() ? h.o("FAKTURA") : h.o("VARSYM"));
    }
    z.konec();
}

// Writes the rows of the invoice, numbered from 1 in query order.
void polozky(Zprava& z, const std::vector<Radek>& radky, const QString& vyst)
{
    z.zacni("line_items");
    int n = 0;
    for (const Radek& r : radky) {
        z.zacni("item");
        z.prvek("item_number", QString::number(++n));
        z.prvek("article_gtin", r.gtin);
        z.prvek("article_id_supplier", r.cislo);
        z.prvek("article_id_buyer", r.katalog);
        z.prvek("article_name", r.nazev);
        z.prvek("item_type", r.typ);
        z.prvek("quantity", r.mnoz);
        z.prvek("gross_price", r.pcenaP);
        z.prvek("allowance_rate", r.proc);
        // The allowance is per unit, not per row: prices 100 and 90 give 10 whatever the quantity.
        z.prvek("allowance_total", r.pcenaP - r.pcena);
        z.prvek("net_price", r.pcena);
        z.prvek("total_price", r.celkem);
        z.prvek("vat_rate", r.sazba);
        z.prvek("vat_total", r.dan);
        z.prvek("total_price_vat", r.celkem + r.dan);
        z.prvek("unit", r.mj);
        z.prvek("number_of_units", QStringLiteral("1"));
        // Every item takes the invoice's issue date as its delivery date.
        z.prvek("delivery_date", vyst);
        z.prvek("order_number", r.obj);
        z.prvek("supplier_order_number", r.objDod);
        z.prvek("despatch_advice_number", r.dodList);
        z.konec();
    }
    z.konec();
}

// Combines sums over the rows with totals stored in the invoice header. The invoiced price and the
// tax come from the header and are not recomputed from the rows.
void souhrn(Zprava& z, const Hlava& h, const std::vector<Radek>& radky)
{
    Currency mnoz, cena;
    for (const Radek& r : radky) {
        mnoz += r.mnoz;
        cena += r.celkem;
    }
    // Five separate bases of the header are merged into the single group "0" below.
    const Currency z0 = h.c("KCBD10") + h.c("KCBD11") + h.c("KCBD12") + h.c("KCBD13") + h.c("KCBD14");
    const Currency celk = h.c("FAKTCELK");
    z.zacni("summary");
    z.prvek("number_of_items", QString::number(radky.size()));
    z.prvek("total_quantity", mnoz);
    z.prvek("price_invoiced", celk);
    z.prvek("items_price", cena);
    z.prvek("taxable_amount", cena);
    z.prvek("remains_unsettled", celk);
    // The difference is the stored total less the bases and taxes: a total of 1210 against 1000.20
    // + 210.04 = 1210.24 gives -0.24.
    z.prvek("rounding_difference", celk - (z0 + h.c("KCBD1") + h.c("KCBD2") + h.c("KCBD3") + h.c("KCDPH1") + h.c("KCDPH2") +
                                           h.c("KCDPH3")));
    z.zacni("tax_details");
    // Rate and tax are taken as text so that group "0" can print "0.00", which cisloEdi would
    // shorten to "0".
    const auto vat = [&z](const char* skupina, Currency zaklad, const QString& sazba, const QString& dan) {
        z.zacni("vat");
        z.prvek("vat_group", QLatin1String(skupina));
        z.prvek("vat_basis", zaklad);
        z.prvek("vat_rate", sazba);
        z.prvek("vat_total", dan);
        z.konec();
    };
    vat("0", z0, QStringLiteral("0.00"), QStringLiteral("0.00"));
    vat("1", h.c("KCBD1"), cisloEdi(h.c("DPH1")), cisloEdi(h.c("KCDPH1")));
    vat("2", h.c("KCBD2"), cisloEdi(h.c("DPH2")), cisloEdi(h.c("KCDPH2")));
    z.prvek("vat_total", h.c("KCDPH1") + h.c("KCDPH2") + h.c("KCDPH3"));
    z.prvek("excise_duty", QStringLiteral("0.000"));
    z.konec();
    z.konec();
}

// Builds the whole invoice text in memory and touches no file or table. Elements are written in
// call order, so moving a call moves its element.
QString invoic(const Hlava& h, const std::vector<Radek>& radky, const FirmaEdi& f, const QString& gln, const QDateTime& ted,
               const Definice& d)
{
    Zprava z;
    z.zacni("tavik_message");
    hlavicka(z, "INVOIC", h, gln, ted, d);
    z.zacni("body");
    z.zacni("message_header");
    // The issue date also stands in for the delivery date, here and in the items.
    const QString vyst = datumEdi(h.d("DATVYST"));
    z.prvek("doc_number", h.o("FAKTURA"));
    // The sign of the total decides the type: -500 gives 381, while 500 and 0 give 380.
    z.prvek("doc_type", h.c("FAKTCELK") < Currency() ? QStringLiteral("381") : QStringLiteral("380"));
    z.prvek("doc_function", QStringLiteral("9"));
    z.prvek("issue_date", vyst);
    z.prvek("tax_date", datumEdi(h.d("DATDPH")));
    z.prvek("delivery_date", vyst);
    z.prvek("due_date", datumEdi(h.d("DATSPLAT")));
    // Only FORMAUHR "H" gives 10; other values, including an empty one, give 42.
    z.prvek("payment_means", h.o("FORMAUHR") == QLatin1String("H") ? QStringLiteral("10") : QStringLiteral("42"));
    z.prvek("currency_code", h.o("MENA"));
    z.prvek("registration", f.zapisOR);
    // The two notes exclude each other and KCBD11 takes precedence. When neither case applies the
    // element is left out altogether, unlike others that are written empty.
    if (!h.c("KCBD11").isZero())
        z.prvek("regulatory_information", QStringLiteral("Plnění osvobozené - dodání zboží do jiného členského státu (§ 64 ZDPH)"));
    else if (!h.c("KCBD12").isZero() && h.o("VYVOZ_TYP") == QLatin1String("02"))
        z.prvek("regulatory_information", QStringLiteral("Daň odvede zákazník"));
    z.prvek("order_number", h.o("CISLOOBJ"));
    z.prvek("despatch_advice_number", h.o("DODLIST"));
    strany(z, h, f, gln, "party_id", true);
    z.konec();
    polozky(z, radky, vyst);
    souhrn(z, h, radky);
    z.konec();
    z.konec();
    return z.text();
}

// Builds the delivery note from the same header and rows as the invoice, without prices or bank
// details. Its document number is the invoice's DODLIST, and the party identifier is called
// party_ean here instead of party_id.
QString desadv(const Hlava& h, const std::vector<Radek>& radky, const FirmaEdi& f, const QString& gln, const QDateTime& ted,
               const Definice& d)
{
    Zprava z;
    z.zacni("tavik_message");
    hlavicka(z, "DESADV", h, gln, ted, d);
    z.zacni("body");
    z.zacni("message_header");
    const QString vyst = datumEdi(h.d("DATVYST"));
    z.prvek("doc_number", h.o("DODLIST"));
    z.prvek("doc_type", QStringLiteral("351"));
    z.prvek("doc_function", QStringLiteral("9"));
    z.prvek("doc_date_of_issue", vyst);
    z.prvek("delivery_date", vyst);
    z.prvek("order_number", h.o("CISLOOBJ"));
    z.prvek("despatch_advice_number", h.o("DODLIST"));
    strany(z, h, f, gln, "party_ean", false);
    z.konec();
    z.zacni("line_items");
    z.zacni("item");
    // The rows all go into one package, so "item" occurs once and the rows are its "article"
    // elements.
    z.prvek("package_number", QStringLiteral("1"));
    z.prvek("package_reference", QStringLiteral("1E"));
    z.zacni("articles");
    int n = 0;
    for (const Radek& r : radky) {
        z.zacni("article");
        z.prvek("item_number", QString::number(++n));
        z.prvek("article_gtin", r.gtin);
        z.prvek("article_id_supplier", r.cislo);
        z.prvek("article_id_buyer", r.katalog);
        z.prvek("item_type", r.typ);
        z.prvek("article_name", r.nazev);
        z.prvek("quantity", r.mnoz);
        z.prvek("unit", r.mj);
        z.prvek("number_of_units", QStringLiteral("1"));
        z.prvek("order_number", r.obj);
        z.prvek("supplier_order_number", r.objDod);
        z.konec();
    }
    // Closes articles, item and line_items, in that order.
    z.konec();
    z.konec();
    z.konec();
    z.zacni("summary");
    z.prvek("number_of_items", QString::number(radky.size()));
    z.konec();
    z.konec();
    z.konec();
    return z.text();
}

// A file the run made: written under a temporary name beside its target
// during the work, named after the commit.
struct Soubor {
    // cil is the final path, tmp the path the bytes are written to until the commit.
    QString cil, tmp;
};

// The bytes in the code page the partner's mode takes: windows-1250 for the
// folder with both messages, UTF-8 with a byte-order mark otherwise.
QByteArray bajty(const QString& text, int zdroj)
{
    if (zdroj == 2) return codepage::encode(text, codepage::CP1250);
    // The three bytes are the UTF-8 byte-order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// State of one run, shared by its invoices. ExportujEdiXml initialises it by position, so a change
// in the order of the members must be repeated there.
struct Beh {
    const FirmaEdi& firma;
    QDateTime ted;
    QString gln;
    std::vector<Soubor> soubory;
    // Keeps a copy of the definition, because each invoice may go to a different server and the
    // upload happens long after faktura() has returned.
    struct Nahrani {
        Definice d;
        QString soubor;
    };
    std::vector<Nahrani> nahrani;
    // Created by the first invoice that needs it. QTemporaryDir deletes its folder when destroyed,
    // so it has to live here until the uploads are finished.
    std::unique_ptr<QTemporaryDir> ftpDir;
    int pocet = 0;
    // Path of the last invoice file, or its bare name for FTP; it is used in the result and its
    // message.
    QString posledni;

    // Writes the bytes beside the target and records the pair for later renaming. The folder must
    // already exist and is not created.
    void zapis(const QString& cil, const QByteArray& b)
    {
        if (!QFileInfo(QFileInfo(cil).absolutePath()).isDir())
            throw TOdmitnutiUkonu(kChyba + QStringLiteral("\rSložka ") + QFileInfo(cil).absolutePath() + QStringLiteral(" neexistuje."));
        Soubor s{cil, safefile::siblingTempName(cil)};
        QFile f(s.tmp);
        // A short write or a failed flush refuses the run while the database work can still be
        // undone.
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.flush())
            throw TOdmitnutiUkonu(kChyba + QStringLiteral("\rSoubor ") + cil + QStringLiteral(" nelze zapsat."));
        soubory.push_back(s);
    }
    void faktura(TTransakceKnihy& t, int64_t cislo);
    // For a run that did not commit: deletes the recorded temporary files. Targets are left alone,
    // since nothing has been renamed by then.
    void uklid()
    {
        for (const Soubor& s : soubory) QFile::remove(s.tmp);
    }
};

// Processes one invoice inside the run's transaction. Checks come first, then the files, then the
// database marks, so a refused definition or a failed write stops before this invoice is marked.
void Beh::faktura(TTransakceKnihy& t, int64_t cisloFa)
{
    db::Query q(t.rok, QLatin1String(kHlavaEdi));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
    q.ExecQuery();
    if (q.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Faktura %1 neexistuje.").arg(cisloFa));
    const Hlava h{q};
    // each invoice goes by its own partner's definition
    const Definice d = nactiDefinici(t.rok, h.t("NAZEV"));
    if (!d.nalezena)
        throw TOdmitnutiUkonu(kChyba + QStringLiteral("\rFirma ") + h.o("NAZEV") + QStringLiteral(" nemá definici pro EDI."));
    // Without the invoice number in the name, two invoices of the same partner could end up in one
    // file.
    if (!VzorJmenaPlatny(d.vzor))
        throw TOdmitnutiUkonu(kChyba + QStringLiteral("\rVzor jména souboru firmy ") + h.o("NAZEV") +
                              QStringLiteral(" neobsahuje #FAKTURA#."));
    // A partner with no matching address record gets 0 as the catalogue key.
    const std::vector<Radek> radky = nactiRadky(t.rok, cisloFa, q.FieldByName(QStringLiteral("CISDOD")).isNull()
                                                                 ? 0 : q.FieldByName(QStringLiteral("CISDOD")).AsInt64());
    const QString razitko = ted.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString jmeno = d.vzor;
    // The pattern "invoice_#FAKTURA#.xml" gives "invoice_1234.xml" for invoice 1234.
    jmeno.replace(QStringLiteral("#FAKTURA#"), QString::number(cisloFa)).replace(QStringLiteral("#DATZAPIS#"), razitko);
    const QString slozka = d.slozka;
    const QString textI = invoic(h, radky, firma, gln, ted, d);
    if (d.zdroj == 0 || d.zdroj == 2) {
        posledni = QDir(slozka).filePath(jmeno);
        zapis(posledni, bajty(textI, d.zdroj));
    }
    if (d.zdroj == 2) {
        QString jmenoD = d.vzor;
        // The word is exchanged before the numbers are filled in, so inserted values cannot be
        // altered by it. With delivery note 77, "Invoice_#FAKTURA#.xml" becomes "desadv_77.xml".
        jmenoD.replace(QStringLiteral("invoice"), QStringLiteral("desadv"), Qt::CaseInsensitive)
            .replace(QStringLiteral("#FAKTURA#"), h.o("DODLIST"))
            .replace(QStringLiteral("#DATZAPIS#"), razitko);
        zapis(QDir(slozka).filePath(jmenoD), bajty(desadv(h, radky, firma, gln, ted, d), d.zdroj));
    }
    if (d.zdroj == 1) {
        // The folder is shared by the FTP invoices of the run.
        if (!ftpDir) ftpDir = std::make_unique<QTemporaryDir>();
        posledni = jmeno;
        const QString mistni = ftpDir->filePath(jmeno);
        zapis(mistni, bajty(textI, d.zdroj));
        // Only queued here: a sent file could not be taken back if a later invoice refused the
        // run.
        nahrani.push_back({d, mistni});
    }
    db::Query u(t.rok, QStringLiteral("update H023 set ZNAK = 'EDI' where FAKTURA = :FAKTURA"));
    u.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
    t.Proved(u);
    QString castka = cisloEdi(h.c("FAKTCELK"));
    // The history line uses a decimal comma: 1210.5 is recorded as "1210,5".
    castka.replace(QLatin1Char('.'), QLatin1Char(','));
    db::Query his(t.rok, QStringLiteral("insert into H074 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)"));
    his.ParamByName(QStringLiteral("FAKTURA")).setInt64(cisloFa);
    // The text is cut to 120 characters.
    his.ParamByName(QStringLiteral("TEXT")).setString(
        (QStringLiteral("Zaslání zprávy EDI - částka faktury = ") + castka + QLatin1Char(' ') + h.o("MENA")).left(120));
    his.ParamByName(QStringLiteral("CU")).setInteger(firma.cu);
    t.Proved(his);
    ++pocet;
}

// Looks up the seller's own GLN by its name in the partner table. A missing record gives empty
// text, and the sender and the seller's identifier are then written empty.
QString ownGln(db::Transaction& tr, const QString& nazev)
{
    db::Query q(tr, QStringLiteral("select EANODBERATEL from H031 where NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("EANODBERATEL")).AsString().trimmed();
}

} // namespace

// The comparison is case-sensitive, as is the replacement in Beh::faktura, so "#faktura#" is not
// accepted.
bool VzorJmenaPlatny(const QString& vzor) { return vzor.contains(QLatin1String("#FAKTURA#")); }

// Entry point. hotovo in the result says that the marks were committed, not that each file reached
// its place; zprava lists the files that did not.
VysledekEdi ExportujEdiXml(db::Database& data, const std::vector<int64_t>& faktury, const FirmaEdi& firma,
                           const QDateTime& ted, const NahraniFtp& ftp)
{
    Beh beh{firma, ted, {}, {}, {}, {}, 0, {}};
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.EDI_InvoiceTavik");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = kChyba;
    u.zmena = QStringLiteral("Export faktur pro EDI");
    QStringList cisla;
    for (int64_t f : faktury) cisla << QString::number(f);
    // The invoice numbers joined by commas, for example "12,15", identify the work; the same text
    // is passed to Proved below.
    u.klice = cisla.join(QLatin1Char(','));
    u.popis = QStringLiteral("faktury (") + QString::number(faktury.size()) + QLatin1Char(')');
    // The work captures beh and the list by reference, so both must stay alive until Proved
    // returns. An exception from any invoice leaves the loop and the remaining ones are not
    // processed.
    u.prace = [&beh, &faktury](TTransakceKnihy& t) {
        // The GLN is read once, before the first invoice needs it.
        beh.gln = ownGln(t.rok, beh.firma.nazev);
        for (int64_t f : faktury) beh.faktura(t, f);
    };
    db::Transaction rok(data);
    // The next year's transaction is passed only when the data module exists.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"), u.klice);
    VysledekEdi r;
    // Nothing was committed, so the temporary files go and the caller gets the provider's message,
    // or the general one when it is empty.
    if (!v.hotovo()) {
        beh.uklid();
        r.zprava = v.zprava.isEmpty() ? kChyba : v.zprava;
        return r;
    }
    // committed: the files take their names, then the uploads go
    QStringList chyby;
    // The marks are already committed, so a failed rename is noted and the loop goes on with the
    // remaining files.
    for (const Soubor& s : beh.soubory) {
        QString e;
        if (!safefile::publishReplace(s.tmp, s.cil, &e)) chyby << s.cil + QStringLiteral(": ") + e;
    }
    // Must follow the renaming, because n.soubor is the final name. A missing ftp callback counts
    // as a failed upload for each queued message; testing it first avoids calling an empty
    // function.
    for (const Beh::Nahrani& n : beh.nahrani)
        if (!ftp || !ftp(n.d.host, n.d.user, n.d.heslo, n.d.ddir, n.soubor))
            chyby << QStringLiteral("Zprávu ") + QFileInfo(n.soubor).fileName() + QStringLiteral(" se nepodařilo odeslat na FTP server ") +
                         n.d.host + QStringLiteral(" !");
    r.hotovo = true;
    r.pocet = beh.pocet;
    r.soubor = beh.posledni;
    r.zprava = QStringLiteral("Pro EDI byly zapsány vybrané faktury (") + QString::number(beh.pocet) + QStringLiteral(")\rdo souboru \"") +
               beh.posledni + QLatin1Char('"');
    // Failures are appended to the success text, one per line.
    if (!chyby.isEmpty()) r.zprava += QLatin1Char('\r') + chyby.join(QLatin1Char('\r'));
    return r;
}

} // namespace edocs
