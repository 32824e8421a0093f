// The received-order printouts: the SQL of their heads and lines, the
// language of the print and the parameter lines, handed to the frame's print
// sequence.
#include "stock/tisk/objednavkyp.h"
#include <QSet>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/printing/soubory.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// " in (:K0,:K1…)" for the numbers, each bound; a list of none matches nothing.
QString opSeznamParametru(const std::vector<int64_t>& cisla)
{
    // Empty brackets would not be valid SQL, so an empty list still needs a value in them.
    // CislaObjednavek lets through positive numbers only, so -1 can never stand for an order that
    // was asked for. For {12, 15} the text is " in (:K0,:K1)".
    if (cisla.empty()) return QStringLiteral(" in (-1)");
    QStringList p;
    for (size_t i = 0; i < cisla.size(); ++i) p << QStringLiteral(":K%1").arg(i);
    return QStringLiteral(" in (") + p.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Needs the same list that opSeznamParametru got, since K0, K1 and so on are matched by position.
// An empty list binds nothing, in step with the "-1" text, which holds no parameter.
void opNavazCisla(db::Query& q, const std::vector<int64_t>& cisla)
{
    for (size_t i = 0; i < cisla.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(cisla[i]);
}

// Every parameter of `q` must be bound before this call, because it runs the query at once. The
// table is closed before it is filled, so the rows of an earlier print do not mix with the new
// ones.
void opNacti(MemTable& t, db::Query& q)
{
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
}

// The name, phone and e-mail of user `cu`; an empty phone or e-mail is the firm's.
QStringList opUdajeUzivatele(int cu)
{
    // Without FormH02 each detail comes back empty: the name then stays empty, while the phone and
    // e-mail fall through to the firm's below. The details are asked for by number: 1 name, 2
    // phone, 3 e-mail.
    auto udaj = [cu](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(cu, druh).trimmed() : QString(); };
    QString tel = udaj(2), mail = udaj(3);
    if (tel.isEmpty()) tel = TH002.Telefon1.str();
    if (mail.isEmpty()) mail = TH002.AdresaEmail.str();
    return {udaj(1), tel, mail};
}

// Reads the current row of a table that has just been filled. A result without a CU column or
// without rows gives 0 instead of failing on the missing field.
int opPrvniCU(const MemTable& t)
{
    const int i = t.fieldIndex(QStringLiteral("CU"));
    if (i < 0 || t.IsEmpty()) return 0;
    return t.field(i).AsInteger();
}

// Lines 13 to 19: the user of the order, "FUHR", the register entry, the
// premises and the page number's place.
void opParametryUzivatele(RamecTisku& r, int cu, bool stranka)
{
    const QStringList u = opUdajeUzivatele(cu);
    for (int i = 0; i < 3; ++i) r.nastavParametr(13 + i, u.at(i));
    r.nastavParametr(16, QStringLiteral("FUHR"));
    r.nastavParametr(17, TH002.ZapisOR1.str());
    r.nastavParametr(18, TH002.Provoz.str());
    if (stranka) r.nastavParametr(19, QStringLiteral("1"));
}

// The partner columns of the head: one address-book row of the order's
// partner (the names are not unique in the address book).
const char* kOpPartnerHlavy = "left join H031 D on D.CISLO = (select first 1 X.CISLO from H031 X where X.NAZEV = A.NAZEVDO"
                            " order by X.CISLO)";

// All joins are left joins, so an order with no partner in the address book, no form of payment or
// no bank account still gets its head. The account is reached in two steps: the order's form of
// payment gives a HC07 row, and its Kod the HC03 row. Heads come out by order number, not in the
// order of the list.
QString opSqlHlavy(const std::vector<int64_t>& cisla)
{
    return QStringLiteral("select A.*, D.TELEFON1, D.TELEFON2, D.TELEFAX,"
                          " F.Text as TextFUhr, B.NazevUctu, B.CisloUctu, B.Smer, B.SidloBanky, B.IBAN, B.SwiftCode,"
                          " D.HesloPDF, D.ZapisPDF"
                          " from S041 A ") +
           QLatin1String(kOpPartnerHlavy) +
           QStringLiteral(" left join HC07 F on F.FormaUhr = A.FormaUhr"
                          " left join HC03 B on B.Kod = F.Kod"
                          " where A.EVIDCIS") +
           opSeznamParametru(cisla) + QStringLiteral(" order by A.EVIDCIS");
}

// The lines of the orders: in a language the item's texts of that language
// and the unit's code, else the line's own; the item's prices and the
// partner's dealer price.
QString opSqlRadku(const std::vector<int64_t>& cisla, bool jazyk)
{
    // With `jazyk` set the statement contains the parameter :Jazyk, which the caller must bind;
    // without it the parameter does not exist. The pieces are joined as text, so each one starts
    // with its own space.
    QString s = QStringLiteral("select B.ID, B.EVIDCIS, B.RADEK, B.POS, B.SKLAD, B.CISLO,");
    // A missing translation falls back to the line's own text, or to the item's for Poznamka1. The
    // unit has codes for EN and DE only: with "PL" the texts may be translated while the unit
    // stays B.MJ.
    if (jazyk)
        s += QStringLiteral(" coalesce(N.Text1, B.Nazev) as Nazev, coalesce(P.Text1, B.Popis) as Popis,"
                            " coalesce(X.Text2, C.Poznamka1) as Poznamka1,"
                            " case when :Jazyk = 'EN' then coalesce(M.Kod_EN, B.MJ)"
                            " when :Jazyk = 'DE' then coalesce(M.Kod_DE, B.MJ) else B.MJ end as MJ,");
    else
        s += QStringLiteral(" B.NAZEV, B.POPIS, C.Poznamka1, B.MJ,");
    // DPCenaP follows the partner's dealer level: level '2' takes C.PCena2, and a partner without
    // a level from 1 to 5, or not found at all, takes the plain C.PCena. The inner select takes
    // one address-book row, as a name may occur there more than once.
    s += QStringLiteral(" B.MNOZOBJ, B.MNOZDOD, B.MNOZREZ, B.PCENA, B.PCENAD, B.PCENAP, B.PCENAPD, B.PROC, B.SAZBADPH,"
                        " B.TYPD, B.TERMINB, B.DATREZ, B.ZNAK, B.POZNAMKA2, B.POZNAMKA3, B.TYPALTPOL, B.TEXT, B.CU,"
                        " A.Mena, C.Vaha, C.Objem, C.KoefMJ, C.PCena as MPCena, C.PCenaD as MPCenaD,"
                        " case (select first 1 F.Dealer from H031 F where F.Nazev = A.NazevDO order by F.CISLO)"
                        " when '1' then C.PCena1 when '2' then C.PCena2 when '3' then C.PCena3"
                        " when '4' then C.PCena4 when '5' then C.PCena5 else C.PCena end as DPCenaP,"
                        " C.JK, C.Oznaceni, C.CarKod"
                        " from S042 B left join S041 A on A.EvidCis = B.EvidCis"
                        " left join S010 C on C.Cislo = B.Cislo");
    // S037 keeps one text per row, so it is joined three times, once for each of the three texts.
    // The text names are compared in upper case, so their spelling in the table may vary in case.
    if (jazyk)
        s += QStringLiteral(" left join S037 N on N.Cislo = B.Cislo and N.Jazyk = :Jazyk and upper(N.Nazev) = 'NAZEV'"
                            " left join S037 P on P.Cislo = B.Cislo and P.Jazyk = :Jazyk and upper(P.Nazev) = 'POPIS'"
                            " left join S037 X on X.Cislo = B.Cislo and X.Jazyk = :Jazyk and upper(X.Nazev) = 'POZNAMKA1'"
                            " left join HC05 M on M.MJ = B.MJ");
    s += QStringLiteral(" where B.EVIDCIS") + opSeznamParametru(cisla);
    // Under this parameter the lines whose TypAltPol is empty, null or '#' remain, and lines with
    // any other mark are left out of the print.
    if (TS001.ObjPAltPolR == 1)
        s += QStringLiteral(" and ((coalesce(B.TypAltPol,'') = '#') or (coalesce(B.TypAltPol,'') = ''))");
    // Each order starts with EVIDCIS, which keeps the lines of one order together, and ends with
    // RADEK, which settles ties between equal items. Case 2 sorts by the line's own name even when
    // a translated one is printed.
    switch (TS001.ObjPTridPol) {
    case 1: s += QStringLiteral(" order by B.EVIDCIS, B.CISLO, B.RADEK"); break;
    case 2: s += QStringLiteral(" order by B.EVIDCIS, B.NAZEV, B.POPIS, B.RADEK"); break;
    default: s += QStringLiteral(" order by B.EVIDCIS, B.RADEK"); break;
    }
    return s;
}

// A column the query did not select and a table without rows both give an empty text, so callers
// need not test for either.
QString opPole(const MemTable& t, const char* n)
{
    const QString jm = QLatin1String(n);
    return t.hasField(jm) && !t.IsEmpty() ? t.FieldByName(jm).AsString().trimmed() : QString();
}

// A head and its lines; the recipient of the mail the order's own address,
// else the partner's of the address book.
bool opNaplnObjednavky(RamecTisku& r, const std::vector<int64_t>& cisla, const QString& jazyk)
{
    // The heads are loaded first: if none is found, the method returns false before the line query
    // is built, and the caller's print has no data to go on with.
    db::Query h(r.pFIBTransaction(), opSqlHlavy(cisla));
    opNavazCisla(h, cisla);
    opNacti(r.pFIBDataSet1, h);
    if (r.pFIBDataSet1.IsEmpty()) return false;
    db::Query l(r.pFIBTransaction(), opSqlRadku(cisla, !jazyk.isEmpty()));
    opNavazCisla(l, cisla);
    // Bound under the same condition that put :Jazyk into the SQL; the two conditions have to
    // change together.
    if (!jazyk.isEmpty()) l.ParamByName(QStringLiteral("Jazyk")).setString(jazyk);
    opNacti(r.pFIBDataSet2, l);
    // Ties the lines to their head when several orders are printed in one run. Both queries must
    // therefore keep EVIDCIS among their columns.
    r.vazbaDetailu1 = QStringLiteral("EVIDCIS");
    return true;
}

// Overwrites the shared TS002 fields, also with empty texts, so an address left from an earlier
// print does not stay. With several orders it takes the row the table stands on.
void opAdresat(const MemTable& hlava)
{
    TS002.NazevDO = opPole(hlava, "NAZEVDO");
    TS002.MailAdr = opPole(hlava, "EMAIL");
}

// The history entry can name one document only, so a list of several orders, like an empty one,
// gives 0.
int64_t opCisloHistorie(const std::vector<int64_t>& cisla) { return cisla.size() == 1 ? cisla.front() : 0; }

// The order's country in upper-case ASCII letters.
QString opZemeAscii(const QString& zeme)
{
    // The decomposed form splits an accented letter into its base letter and a combining mark, and
    // the loop drops the mark as non-ASCII. "Česko" becomes "CESKO", so the country compares the
    // same with or without accents.
    QString t = zeme.normalized(QString::NormalizationForm_D);
    QString out;
    for (QChar c : t)
        if (c.unicode() < 128) out += c;
    return out.trimmed().toUpper();
}

} // namespace

// For "12, 7,x,12,-3" the result is {12, 7}: spaces are trimmed, "x" and -3 are refused and the
// second 12 is a repeat. An empty text gives an empty list.
std::vector<int64_t> CislaObjednavek(const QString& cis)
{
    std::vector<int64_t> out;
    QSet<int64_t> videna;
    for (const QString& kus : cis.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = kus.trimmed().toLongLong(&ok);
        // `ok` is also false for a number too large for 64 bits, so such a piece is left out like
        // any other that is no number.
        if (!ok || n <= 0 || videna.contains(n)) continue;
        videna.insert(n);
        out.push_back(n);
    }
    return out;
}

// A given code is trimmed and put in upper case, so " en" gives "EN". An empty result means no
// language: the line texts stay as written and the template key gets no suffix.
QString JazykTiskuObjednavky(const QString& jazykTisk, const QString& zeme, bool dleZeme)
{
    if (jazykTisk != QLatin1String("?")) return jazykTisk.trimmed().toUpper();
    if (!dleZeme) return {};
    const QString z = opZemeAscii(zeme);
    if (z == QLatin1String("POLSKO")) return QStringLiteral("PL");
    if (z == QLatin1String("SLOVENSKO")) return QStringLiteral("SK");
    return QStringLiteral("CZ");
}

// Zero or less leaves the bare key. With 2 and "EN" the key is "TPROBJ012#EN".
QString SablonaObjednavky(int tiskCen, const QString& jazyk)
{
    QString k = QStringLiteral("TPROBJ01");
    if (tiskCen > 0) k += QString::number(tiskCen);
    if (!jazyk.isEmpty()) k += QLatin1Char('#') + jazyk;
    return k;
}

void TiskObjP(RamecTisku& r, const QString& cis, int zpus, int pocet, const QString& jazykTisk)
{
    const std::vector<int64_t> cisla = CislaObjednavek(cis);
    const bool dleZeme = Volby.JazykDleZeme;
    // The language asked of the order decides the template, so the first
    // order's country is read before the print starts.
    QString zeme;
    // The country is read only when JazykTiskuObjednavky will look at it, that is for "?" with the
    // option on. For a list the lowest order number decides, and its language then holds for the
    // whole print.
    if (jazykTisk == QLatin1String("?") && dleZeme && !cisla.empty()) {
        db::Query z(r.pFIBTransaction(), QStringLiteral("select ZEME from S041 where EVIDCIS") + opSeznamParametru(cisla) +
                                             QStringLiteral(" order by EVIDCIS"));
        opNavazCisla(z, cisla);
        z.ExecQuery();
        if (!z.Eof()) zeme = z.FieldByName(QStringLiteral("ZEME")).AsString();
        // The lookup's transaction is ended here, before r.Tiskni starts the print with its own
        // reading.
        r.UkonciTransakci();
    }
    const QString jazyk = JazykTiskuObjednavky(jazykTisk, zeme, dleZeme);
    PrubehTisku p;
    p.popis = QStringLiteral("Přijatá objednávka");
    p.nazevSestavy = SablonaObjednavky(TS001.ObjPTiskCen, jazyk);
    p.parametry = {QStringLiteral("TextFa")};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Objednávka ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Prijata objednavka: ") + cis.trimmed();
    p.historie = QStringLiteral("S072");
    p.dokladHistorie = opCisloHistorie(cisla);
    p.zpus = zpus;
    p.pocet = pocet;
    // The numbers and the language are captured by value, the frame by reference. The user and the
    // addressee are set after the data is loaded, as both are read from the first head.
    p.naplnData = [&r, cisla, jazyk] {
        if (!opNaplnObjednavky(r, cisla, jazyk)) return false;
        opParametryUzivatele(r, opPrvniCU(r.pFIBDataSet1), true);
        opAdresat(r.pFIBDataSet1);
        r.cisloStranky = 0;
        return true;
    };
    r.Tiskni(p);
}

void TiskObjP2(RamecTisku& r, const QString& cis, int zpus, int pocet, const QString& rname, const QString& jazykTisk)
{
    // A confirmation is made for one order: of "15,18" only 15 is taken. If the first piece is no
    // valid number, the list is empty and the print ends with its "nenalezena" text.
    const std::vector<int64_t> cisla = CislaObjednavek(cis.section(QLatin1Char(','), 0, 0));
    QString zeme;
    const bool dleZeme = Volby.JazykDleZeme;
    if (jazykTisk == QLatin1String("?") && dleZeme && !cisla.empty()) {
        // One parameter is enough here, because the list was cut at the first comma and has been
        // tested for being empty.
        db::Query z(r.pFIBTransaction(), QStringLiteral("select ZEME from S041 where EVIDCIS = :K0"));
        opNavazCisla(z, cisla);
        z.ExecQuery();
        if (!z.Eof()) zeme = z.FieldByName(QStringLiteral("ZEME")).AsString();
        r.UkonciTransakci();
    }
    const QString jazyk = JazykTiskuObjednavky(jazykTisk, zeme, dleZeme);
    PrubehTisku p;
    p.popis = QStringLiteral("Potvrzení objednávky");
    // A blank template name means the standard one. The language suffix is added to a custom name
    // too: "X1" with "SK" looks for "X1#SK".
    const QString sablona = rname.trimmed().isEmpty() ? QStringLiteral("TPROBJ02") : rname.trimmed();
    p.nazevSestavy = jazyk.isEmpty() ? sablona : sablona + QLatin1Char('#') + jazyk;
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Objednávka ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Potvrzení objednávky: ") + cis.trimmed();
    p.historie = QStringLiteral("S072");
    p.dokladHistorie = opCisloHistorie(cisla);
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, cisla, jazyk] {
        if (!opNaplnObjednavky(r, cisla, jazyk)) return false;
        // the firm's own wording of its confirmations
        db::Query t(r.pFIBTransaction(), QStringLiteral("select OBJPTEXTPOTVRZ from S001"));
        t.ExecQuery();
        r.nastavParametr(12, t.Eof() ? QString() : t.FieldByName(QStringLiteral("OBJPTEXTPOTVRZ")).AsString());
        opParametryUzivatele(r, opPrvniCU(r.pFIBDataSet1), false);
        opAdresat(r.pFIBDataSet1);
        return true;
    };
    r.Tiskni(p);
}

void TiskObjP3(RamecTisku& r, const QString& cis, int zpus, int pocet)
{
    const std::vector<int64_t> cisla = CislaObjednavek(cis.section(QLatin1Char(','), 0, 0));
    PrubehTisku p;
    p.popis = QStringLiteral("Stav objednávky");
    p.nazevSestavy = QStringLiteral("TPROBJ03");
    p.parametry = {QStringLiteral("TextFa")};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Objednávka ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Stav objednávky: ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    // This print has its own queries, as it needs the stock balance and no translation. A line
    // without a stock card stays in the print with the balance 0, thanks to the left join and
    // coalesce.
    p.naplnData = [&r, cisla] {
        db::Query h(r.pFIBTransaction(), QStringLiteral("select * from S041 where EVIDCIS") + opSeznamParametru(cisla));
        opNavazCisla(h, cisla);
        opNacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        db::Query l(r.pFIBTransaction(),
                    QStringLiteral("select S042.*, coalesce(S011.ZUSTSKUT, 0) as ZUSTSKUT"
                                   " from S042 left join S011 on (S011.SKLAD = S042.SKLAD) and (S011.CISLO = S042.CISLO)"
                                   " where S042.EVIDCIS") +
                        opSeznamParametru(cisla) + QStringLiteral(" order by S042.EVIDCIS, S042.RADEK"));
        opNavazCisla(l, cisla);
        opNacti(r.pFIBDataSet2, l);
        r.vazbaDetailu1 = QStringLiteral("EVIDCIS");
        opParametryUzivatele(r, opPrvniCU(r.pFIBDataSet1), false);
        TS002.NazevDO = opPole(r.pFIBDataSet1, "NAZEVDO");
        return true;
    };
    r.Tiskni(p);
}

namespace {

// The open lines of dated, unsettled orders against the balance of their card.
void opTiskDostupnosti(RamecTisku& r, const QString& cis, const QString& odb, int zpus, int pocet, bool lzeDodat,
                       const QString& sablona)
{
    const std::vector<int64_t> cisla = CislaObjednavek(cis);
    // Tests the text as typed, not the parsed numbers. A text such as "abc" therefore gives " in
    // (-1)" and an empty report, instead of silently listing the orders of all customers.
    const bool jenCisla = !cis.trimmed().isEmpty();
    const QString partner = odb.trimmed();
    PrubehTisku p;
    p.popis = lzeDodat ? QStringLiteral("Co je možno dodat") : QStringLiteral("Co je nutno objednat");
    // A given template goes before the two standard ones, and it has to work with the same
    // columns.
    p.nazevSestavy = !sablona.trimmed().isEmpty() ? sablona.trimmed() : lzeDodat ? QStringLiteral("TPROBJ21") : QStringLiteral("TPROBJ32");
    p.parametry = {QStringLiteral("TextFa")};
    // the lists name no recipient; the mail goes to the first line's partner
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Sestava je prázdná !");
    p.predmet = p.popis + QStringLiteral(": ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, cisla, jenCisla, partner, lzeDodat] {
        QString s = QStringLiteral("select S042.*, S041.NAZEVDO, S041.Nazev1, S041.Misto, S041.DATUM,"
                                   " coalesce(S011.ZUSTSKUT, 0) as ZUSTSKUT"
                                   " from S042 join S041 on S041.EVIDCIS = S042.EVIDCIS"
                                   " left join S011 on (S011.SKLAD = S042.SKLAD) and (S011.CISLO = S042.CISLO)"
                                   " where (S041.DATUM is not null) and (S041.DATVYRIZ is null)");
        if (jenCisla) s += QStringLiteral(" and (S042.EVIDCIS") + opSeznamParametru(cisla) + QLatin1Char(')');
        if (!partner.isEmpty()) s += QStringLiteral(" and (S041.NAZEVDO = :NAZEVDO)");
        // The open quantity is ordered less delivered. With 10 ordered and 4 delivered it is 6: a
        // balance of 6 puts the line among those that can be delivered, a balance of 5 among those
        // to be ordered. A line without a card counts as balance 0 and goes to the second list.
        // The first list is sorted by customer, the second by item across customers.
        s += QStringLiteral(" and (S042.MNOZOBJ - S042.MNOZDOD > 0) and (S042.MNOZOBJ - S042.MNOZDOD ");
        s += lzeDodat ? QStringLiteral("<= coalesce(S011.ZUSTSKUT, 0)) order by S041.NazevDO, S042.NAZEV, S042.POPIS")
                      : QStringLiteral("> coalesce(S011.ZUSTSKUT, 0)) order by S042.NAZEV, S042.POPIS");
        db::Query q(r.pFIBTransaction(), s);
        if (jenCisla) opNavazCisla(q, cisla);
        if (!partner.isEmpty()) q.ParamByName(QStringLiteral("NAZEVDO")).setString(partner);
        opNacti(r.pFIBDataSet1, q);
        // The report has a single table. The line table is closed and its source detached, so that
        // lines loaded by an earlier print on the same frame cannot appear under it.
        r.pFIBDataSet2.Close();
        r.DataSourceQ2 = nullptr;
        if (r.pFIBDataSet1.IsEmpty()) return false;
        opParametryUzivatele(r, opPrvniCU(r.pFIBDataSet1), false);
        // An address that is already set is kept; only an empty one is looked up by the partner of
        // the first row.
        if (TS002.MailAdr.isEmpty()) TS002.MailAdr = NajdiMailAdr(opPole(r.pFIBDataSet1, "NAZEVDO"));
        return true;
    };
    r.Tiskni(p);
}

} // namespace

void TiskObjP4(RamecTisku& r, const QString& cis, const QString& odb, int zpus, int pocet, const QString& sablona)
{
    opTiskDostupnosti(r, cis, odb, zpus, pocet, true, sablona);
}

void TiskObjP5(RamecTisku& r, const QString& cis, const QString& odb, int zpus, int pocet, const QString& sablona)
{
    opTiskDostupnosti(r, cis, odb, zpus, pocet, false, sablona);
}

void TiskObjPVL(RamecTisku& r, const QString& cis, int zpus, int pocet)
{
    const std::vector<int64_t> cisla = CislaObjednavek(cis);
    const bool seznam = cisla.size() > 1;
    PrubehTisku p;
    p.popis = QStringLiteral("Výdejní list - souhrn objednávky");
    p.nazevSestavy = QStringLiteral("TPROBJ11");
    p.parametry = {seznam ? cis.trimmed() : QString()};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Objednávka ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Výdejní list - objednávka: ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, cisla] {
        // Rows are grouped by item number alone, so the same item from two warehouses or orders
        // becomes one row with the quantities summed. The other columns need an aggregate for that
        // reason: each max is taken separately, and ZustSkut is the highest balance, not a sum.
        // DatRezer takes the line's date, or the head's where the line has none, and keeps the
        // earliest.
        db::Query q(r.pFIBTransaction(),
                    QStringLiteral("select B.Cislo, min(case when B.DatRez is null then A.DatRezer else B.DatRez end) as DatRezer,"
                                   " max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ,"
                                   " sum(B.MnozObj) as Mnoz, max(C.Poloha) as Poloha, max(B.Poznamka2) as Poznamka2,"
                                   " max(A.EvidCis) as EvidCis, max(A.NazevDO) as NazevDO, max(A.ZpusOdberu) as ZpusOdberu,"
                                   " max(A.Poznamka) as Poznamka, max(A.KodOZ) as KodOZ, max(A.Znak1) as Znak1,"
                                   " max(A.Termin) as Termin, max(A.CU) as CU, max(C.ZustSkut) as ZustSkut"
                                   " from S042 B left join S041 A on A.EvidCis = B.EvidCis"
                                   " left join S011 C on C.Sklad = B.Sklad and C.Cislo = B.Cislo"
                                   " where B.EvidCis") +
                        opSeznamParametru(cisla) + QStringLiteral(" group by 1 order by 1"));
        opNavazCisla(q, cisla);
        opNacti(r.pFIBDataSet1, q);
        r.pFIBDataSet2.Close();
        r.DataSourceQ2 = nullptr;
        if (r.pFIBDataSet1.IsEmpty()) return false;
        opParametryUzivatele(r, opPrvniCU(r.pFIBDataSet1), false);
        return true;
    };
    r.Tiskni(p);
}

} // namespace stock
