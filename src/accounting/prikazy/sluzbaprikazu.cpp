/*
 * Reads payment orders, their bank accounts and the lists of invoices to pay, and builds the
 * operations that store or cancel an order. An order lives in H055 (head), H056 (lines) and H058
 * (adjusted lines); what it pays is booked on received invoices in H021 and their schedule H047.
 * UkonZapisu and UkonStorna only prepare a TUkonKnihy, whose prace does the database work and
 * refuses by throwing TOdmitnutiUkonu. A write takes the number under a lock, undoes the previous
 * version, then stores head and lines. What a write adds to KCPP, a correction or cancellation
 * must take back.
 */
#include "accounting/prikazy/sluzbaprikazu.h"
#include "accounting/prikazy/sluzbaprikazu_p.h"
#include <QThread>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace prikazy {

using prikaz::Radek;

// The helpers of the order services, the invoice books' hand-over beside them too.
namespace sluzbaprikazu_detail {

QString tPr(const char* s) { return QString::fromUtf8(s); }
QString orizniPr(const QString& s, int n) { return s.size() > n ? s.left(n) : s; }

// A column the query does not return gives empty text instead of an error. The number, money and
// date readers below treat a missing column and a null alike: they give 0, a default Currency and
// an invalid QDate.
QString textPr(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : q.field(i).AsString().trimmed();
}
Currency castkaPr(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
}
int64_t cisloPr(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? 0 : q.field(i).AsInt64();
}
QDate datumPr(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QDate() : q.field(i).AsDate();
}

// Text that is empty or only spaces is stored as null; any other text goes in as it is, with its
// outer spaces kept.
void parametrTextPr(db::Query& q, const char* p, const QString& v)
{
    if (v.trimmed().isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(v);
}
// An invalid date becomes null. In a condition such as DatSplat = :DatSplat a null matches no row,
// so an update bound that way changes nothing.
void parametrDatumPr(db::Query& q, const char* p, const QDate& v)
{
    if (v.isValid()) q.ParamByName(QLatin1String(p)).setDate(v);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// A whole number from a symbol's text; 0 for a text that is not one.
int64_t celeCisloPr(const QString& s)
{
    // The text "0012" gives 12 and "12a" gives 0, so leading zeros do not survive in H058.
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Rebuilds a line from a stored row. KOD, CISLO and RADEK are left out, since the head and the
// place in the vector carry them. The amount is set here even for a null CASTKA, unlike in
// RadekZBufferu, which then leaves it without a value. A new column has to be added here, in
// kSloupceRadkuPr and in parametryRadkuPr together.
Radek radekZDotazuPr(const db::Query& q)
{
    Radek r;
    r.faktura = cisloPr(q, "FAKTURA");
    const QString k = textPr(q, "KNIHA");
    // A line stored without a book counts as one from the received invoices; otherwise the first
    // character decides.
    r.kniha = k.isEmpty() ? prikaz::KnihaPrijate : k.at(0);
    r.text = textPr(q, "TEXT");
    r.cisloUctu = textPr(q, "CISLOUCTU");
    r.smer = textPr(q, "SMER");
    r.iban = textPr(q, "IBAN");
    r.bic = textPr(q, "BIC");
    r.varSym = textPr(q, "VARSYM");
    r.kSym = textPr(q, "KSYM");
    r.specSym = textPr(q, "SPECSYM");
    // H058 keeps its symbols as numbers and parametryRadkuPr writes 0 there for an empty one, so a
    // 0 is read back as no symbol.
    if (q.fieldIndex(QStringLiteral("VARSYM")) >= 0 && r.varSym == QLatin1String("0")) r.varSym.clear();
    if (r.specSym == QLatin1String("0")) r.specSym.clear();
    r.castka = castkaPr(q, "CASTKA");
    r.typ = int(cisloPr(q, "TYP"));
    r.datSplat = datumPr(q, "DATSPLAT");
    r.priNazev = textPr(q, "PRINAZEV");
    r.kodZeme = textPr(q, "KODZEME");
    r.banNazev = textPr(q, "BANNAZEV");
    r.banUlice = textPr(q, "BANULICE");
    r.banMisto = textPr(q, "BANMISTO");
    r.platTitul = textPr(q, "PLATTITUL");
    r.zuctPopl = textPr(q, "ZUCTPOPL");
    r.ucelPlat = {textPr(q, "UCELPLAT1"), textPr(q, "UCELPLAT2"), textPr(q, "UCELPLAT3"), textPr(q, "UCELPLAT4")};
    return r;
}

// The order of the names is free, but each needs a value set in parametryRadkuPr, because
// vlozeniRadkuPr makes a parameter of every name.
const char* const kSloupceRadkuPr =
    "KOD,CISLO,RADEK,FAKTURA,KNIHA,TEXT,CISLOUCTU,SMER,IBAN,BIC,VARSYM,KSYM,SPECSYM,CASTKA,TYP,DATSPLAT,PRINAZEV,"
    "KODZEME,BANNAZEV,BANULICE,BANMISTO,PLATTITUL,ZUCTPOPL,UCELPLAT1,UCELPLAT2,UCELPLAT3,UCELPLAT4";

// Makes both halves of the insert from one list, so they cannot drift apart. KOD,CISLO,RADEK
// becomes KOD,:CISLO,:RADEK, and the colon written before %3 completes the first name. H056 and
// H058 share the statement, so both tables must have all the listed columns.
QString vlozeniRadkuPr(const char* tabulka)
{
    const QString sloupce = QLatin1String(kSloupceRadkuPr);
    const QString hodnoty = QString(sloupce).replace(QLatin1Char(','), QStringLiteral(",:"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)").arg(QLatin1String(tabulka), sloupce, hodnoty);
}

// A line's values into the insert of H056 (`cisla`: H058, whose symbols are whole numbers).
void parametryRadkuPr(db::Query& q, const prikaz::Hlava& h, int n, const Radek& r, bool cisla)
{
    // The key comes from the head and from the caller's count n, not from the line itself, so the
    // lines are numbered afresh on every write.
    q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
    q.ParamByName(QStringLiteral("CISLO")).setInteger(h.cislo);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(n);
    // A line without an invoice stores null, which cisloPr turns back into 0 on reading.
    if (r.faktura > 0) q.ParamByName(QStringLiteral("FAKTURA")).setInteger(r.faktura);
    else q.ParamByName(QStringLiteral("FAKTURA")).setNull();
    q.ParamByName(QStringLiteral("KNIHA")).setString(QString(r.kniha));
    parametrTextPr(q, "TEXT", orizniPr(r.text, prikaz::DelkaTextu));
    parametrTextPr(q, "CISLOUCTU", r.cisloUctu);
    parametrTextPr(q, "SMER", r.smer);
    parametrTextPr(q, "IBAN", r.iban);
    parametrTextPr(q, "BIC", r.bic);
    if (cisla) {
        q.ParamByName(QStringLiteral("VARSYM")).setInteger(celeCisloPr(r.varSym));
        q.ParamByName(QStringLiteral("SPECSYM")).setInteger(celeCisloPr(r.specSym));
    } else {
        parametrTextPr(q, "VARSYM", r.varSym);
        parametrTextPr(q, "SPECSYM", r.specSym);
    }
    parametrTextPr(q, "KSYM", r.kSym);
    // An amount that was not entered is stored as a default Currency, so after a reload it can no
    // longer be told from an entered zero.
    q.ParamByName(QStringLiteral("CASTKA")).setCurrency(r.castka.value_or(Currency()));
    q.ParamByName(QStringLiteral("TYP")).setInteger(r.typ);
    parametrDatumPr(q, "DATSPLAT", r.datSplat);
    parametrTextPr(q, "PRINAZEV", orizniPr(r.priNazev, prikaz::DelkaTextu));
    parametrTextPr(q, "KODZEME", r.kodZeme);
    parametrTextPr(q, "BANNAZEV", r.banNazev);
    parametrTextPr(q, "BANULICE", r.banUlice);
    parametrTextPr(q, "BANMISTO", r.banMisto);
    parametrTextPr(q, "PLATTITUL", r.platTitul);
    parametrTextPr(q, "ZUCTPOPL", r.zuctPopl);
    const char* ucel[] = {"UCELPLAT1", "UCELPLAT2", "UCELPLAT3", "UCELPLAT4"};
    for (int i = 0; i < 4; ++i) parametrTextPr(q, ucel[i], orizniPr(r.ucelPlat[size_t(i)], prikaz::DelkaTextu));
}

// The history text of a received invoice, cut to what its column holds.
void historiePr(db::Query& q, const char* tabulka, int64_t faktura, const QString& t, int cu)
{
    (void)tabulka;
    // The text is bound as it comes, so the callers here cut it with orizniPr first. A cu of 0 or
    // less is stored as null.
    q.ParamByName(QStringLiteral("FAKTURA")).setInteger(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(t);
    if (cu > 0) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    else q.ParamByName(QStringLiteral("CU")).setNull();
    q.ExecQuery();
}

// The select is prepared but not run: the size comes from the description of the column, so an
// empty table gives it as well. The names go into the SQL text because a table or column name
// cannot be a parameter.
int delkaSloupcePr(db::Transaction& tr, const QString& tabulka, const QString& sloupec)
{
    db::Query q(tr, QStringLiteral("select first 1 %1 from %2").arg(sloupec, tabulka));
    q.prepare();
    return q.fieldSize(0);
}

// The partner's accounts in the address book: the line takes the firm's
// name, and from the account that matches its number (or IBAN) the bank data.
void ucetPartneraPr(db::Database& d, const QString& nazevDO, Radek& r)
{
    // Rows come in RADEK order and the first match ends the loop. The name is set from every row
    // read, so a firm whose accounts all differ still gives its name, while a firm without a row
    // in H032 leaves r unchanged.
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT H031.NAZEV1, H032.* FROM H032 left join H031 on H031.CISLO = H032.CISLO "
                                   "WHERE H031.NAZEV = :NAZEV order by H032.RADEK"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazevDO);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        r.priNazev = orizniPr(textPr(q, "NAZEV1"), prikaz::DelkaTextu);
        const QString ucet = textPr(q, "CISLOUCTU"), iban = textPr(q, "IBAN");
        // The line's cisloUctu may itself hold an IBAN, so it is compared with both columns. The
        // tests for empty text keep a line without an account from matching an address book row
        // that lacks one too.
        if ((!ucet.isEmpty() && ucet == r.cisloUctu) || (!iban.isEmpty() && iban == r.cisloUctu)) {
            r.kodZeme = textPr(q, "KODZEME");
            r.iban = iban;
            r.bic = textPr(q, "BIC");
            r.banNazev = textPr(q, "BANNAZEV");
            r.banUlice = textPr(q, "BANULICE");
            r.banMisto = textPr(q, "BANMISTO");
            break;
        }
    }
    tr.commit();
}

// An empty IBAN is filled from the other two fields: 123456 and 0300 give 123456/0300. An IBAN
// already there is kept, so this has to run after all steps that may supply one.
void ibanZUctuPr(Radek& r)
{
    if (r.iban.trimmed().isEmpty() && !r.cisloUctu.isEmpty()) r.iban = r.cisloUctu + QLatin1Char('/') + r.smer;
}

// The first schedule row of a received invoice an order can take: an
// alternative due date not before the order's, or any instalment.
bool splatkaFakturyPr(db::Database& d, int64_t faktura, const QDate& splatnost, Radek& r)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    // ZapisRadkyPr fills DatPP once an order pays the row, so a null means the row is still free.
    // The sort offers the earliest due date first.
    db::Query q(tr, QStringLiteral("select * from H047 where Faktura = :Faktura and DatPP is null order by DatSplat"));
    q.ParamByName(QStringLiteral("Faktura")).setInteger(faktura);
    // The line is written only on a match, so after false the caller's type, amount and due date
    // still stand.
    bool nalezeno = false;
    for (q.ExecQuery(); !q.Eof() && !nalezeno; q.Next()) {
        const int typ = int(cisloPr(q, "TYP"));
        const QDate ds = datumPr(q, "DATSPLAT");
        // With an order due on 15 May, a row of type 1 due on 10 May is passed over and one due on
        // 20 May is taken; a row of type 2 is taken whatever its date. A missing date on either
        // side rules out type 1.
        if ((typ == 1 && ds.isValid() && splatnost.isValid() && ds >= splatnost) || typ == 2) {
            r.typ = typ;
            r.castka = castkaPr(q, "CASTKA");
            r.datSplat = ds;
            nalezeno = true;
        }
    }
    tr.commit();
    return nalezeno;
}

prikaz::StavFaktury stavFakturyPr(const db::Query& q)
{
    prikaz::StavFaktury f;
    // KCCELC and KRCM are added here. The lists from NactiFaktury already return this sum as
    // KCCELK, so code working from them must not add KRCM again.
    f.celkemKc = castkaPr(q, "KCCELC") + castkaPr(q, "KRCM");
    f.celkemCm = castkaPr(q, "FAKTCELK");
    f.zaplacenoKc = castkaPr(q, "KCZAPL");
    f.zaplacenoCm = castkaPr(q, "CMZAPL");
    f.vPrikazech = castkaPr(q, "KCPP");
    return f;
}

bool korunovaPr(const QString& mena) { return UpravMenu(mena) == QLatin1String("CZK"); }

} // namespace sluzbaprikazu_detail

using namespace sluzbaprikazu_detail;

// ============================================================================ accounts

std::optional<Ucet> NactiUcet(db::Database& d, int kod)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT KOD,NAZEVUCTU,CISLOUCTU,SMER,MENA,CISPOB,PRIKAZ,SPLATNOST FROM HC03 WHERE KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    // An unknown code gives nullopt, so the caller can tell it from an account whose fields are
    // empty.
    std::optional<Ucet> u;
    if (!q.Eof()) {
        u = Ucet{};
        u->kod = int(cisloPr(q, "KOD"));
        u->nazevUctu = textPr(q, "NAZEVUCTU");
        u->cisloUctu = textPr(q, "CISLOUCTU");
        u->smer = textPr(q, "SMER");
        u->mena = textPr(q, "MENA");
        u->cisPob = textPr(q, "CISPOB");
        u->prikaz = cisloPr(q, "PRIKAZ");
        u->splatnost = int(cisloPr(q, "SPLATNOST"));
    }
    tr.commit();
    return u;
}

// Offers every account, without the limit on Kod that NactiUcty has.
QString DotazVyberuUctu() { return QStringLiteral("SELECT KOD,CISLOUCTU,SMER,NAZEVUCTU,MENA,PRIKAZ,SPLATNOST FROM HC03"); }

// Fills just the code and the two currency fields, which is what MenaTuzemska and Zahranicni need;
// the other fields keep their defaults. Accounts with Kod 99 or higher are left out, so
// MenaTuzemska answers CZK for them.
std::vector<Ucet> NactiUcty(db::Database& d)
{
    std::vector<Ucet> out;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select Kod,Mena,CisPob from HC03 where Kod < 99 order by Kod"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Ucet u;
        u.kod = int(cisloPr(q, "KOD"));
        u.mena = textPr(q, "MENA");
        u.cisPob = textPr(q, "CISPOB");
        out.push_back(u);
    }
    tr.commit();
    return out;
}

// The currency is taken from cisPob, not from mena. A code that is not in the list gives CZK.
QString MenaTuzemska(const std::vector<Ucet>& ucty, int kod)
{
    for (const Ucet& u : ucty)
        if (u.kod == kod) return UpravMenu(u.cisPob);
    return QStringLiteral("CZK");
}

// A ticked box decides by itself. Otherwise the order is foreign when its currency differs from
// the account's home one: with CZK at home, EUR gives true and CZK false. Both sides go through
// UpravMenu, so they are compared in the same form.
bool Zahranicni(const std::vector<Ucet>& ucty, int kod, const QString& mena, bool zaskrtnuto)
{
    return zaskrtnuto || UpravMenu(mena) != MenaTuzemska(ucty, kod);
}

// ============================================================================ the order

prikaz::Prikaz NactiPrikaz(db::Database& d, int kod, int64_t cislo)
{
    prikaz::Prikaz p;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    {
        db::Query q(tr, QStringLiteral("SELECT * FROM H055 WHERE (KOD = :KOD) AND (CISLO = :CISLO)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        q.ExecQuery();
        // An unknown order comes back with a default head and no lines. The commit is needed here
        // too, because this return skips the one at the end.
        if (q.Eof()) {
            tr.commit();
            return p;
        }
        prikaz::Hlava& h = p.hlava;
        h.kod = int(cisloPr(q, "KOD"));
        h.cislo = cisloPr(q, "CISLO");
        h.datVyst = datumPr(q, "DATVYST");
        h.datSplat = datumPr(q, "DATSPLAT");
        h.mena = textPr(q, "MENA");
        h.celkem = castkaPr(q, "CELKEM");
        h.bp = textPr(q, "BP");
        h.zahranicni = cisloPr(q, "ZAHRPRIK") == 1;
    }
    {
        // The left join keeps lines that name no invoice. The invoice's name is fetched only to
        // stand in for an empty PRINAZEV.
        db::Query q(tr, QStringLiteral("select A.*, F.Nazev1 as NAZEVFA from H056 A left join H021 F on F.Faktura = A.Faktura "
                                       "where (A.Kod = :KOD) and (A.Cislo = :CISLO) order by A.Radek"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Radek r = radekZDotazuPr(q);
            if (r.priNazev.isEmpty()) r.priNazev = orizniPr(textPr(q, "NAZEVFA"), prikaz::DelkaTextu);
            p.radky.push_back(r);
        }
    }
    {
        // The adjusted lines may be missing altogether; an order without them gets an empty
        // vector, and ZapisRadkyPr then writes nothing into H058.
        db::Query q(tr, QStringLiteral("SELECT * FROM H058 WHERE (KOD = :KOD) AND (CISLO = :CISLO) ORDER BY RADEK"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) p.upravene.push_back(radekZDotazuPr(q));
    }
    tr.commit();
    return p;
}

// Gives the memory table the columns of H056, so that RadekZBufferu and RadekDoBufferu find their
// fields by name. The definition has to come before Open.
void DefinujRadky(db::Database& d, MemTable& t)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    DefinujPodleTabulky(tr, t, QStringLiteral("H056"));
    tr.commit();
    t.Open();
}

// Reads the row the cursor stands on and leaves the cursor alone. Text in FAKTURA or TYP that is
// not a whole number gives 0.
Radek RadekZBufferu(const MemTable& t)
{
    Radek r;
    r.faktura = celeCisloPr(t.TextPole(QStringLiteral("FAKTURA")));
    // Upper case is needed because the book is later compared with fixed characters, so a typed z
    // must count as Z.
    const QString k = t.TextPole(QStringLiteral("KNIHA")).trimmed().toUpper();
    r.kniha = k.isEmpty() ? prikaz::KnihaPrijate : k.at(0);
    r.text = t.TextPole(QStringLiteral("TEXT")).trimmed();
    r.cisloUctu = t.TextPole(QStringLiteral("CISLOUCTU")).trimmed();
    r.smer = t.TextPole(QStringLiteral("SMER")).trimmed();
    r.iban = t.TextPole(QStringLiteral("IBAN")).trimmed();
    r.bic = t.TextPole(QStringLiteral("BIC")).trimmed();
    r.varSym = t.TextPole(QStringLiteral("VARSYM")).trimmed();
    r.kSym = t.TextPole(QStringLiteral("KSYM")).trimmed();
    r.specSym = t.TextPole(QStringLiteral("SPECSYM")).trimmed();
    // A null amount leaves castka without a value, so a line not yet filled in can be told from
    // one with a zero.
    if (!t.FieldByName(QStringLiteral("CASTKA")).isNull()) r.castka = t.CastkaPole(QStringLiteral("CASTKA"));
    r.typ = t.TextPole(QStringLiteral("TYP")).toInt();
    r.datSplat = t.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    r.priNazev = t.TextPole(QStringLiteral("PRINAZEV")).trimmed();
    r.kodZeme = t.TextPole(QStringLiteral("KODZEME")).trimmed();
    r.banNazev = t.TextPole(QStringLiteral("BANNAZEV")).trimmed();
    r.banUlice = t.TextPole(QStringLiteral("BANULICE")).trimmed();
    r.banMisto = t.TextPole(QStringLiteral("BANMISTO")).trimmed();
    r.platTitul = t.TextPole(QStringLiteral("PLATTITUL")).trimmed();
    r.zuctPopl = t.TextPole(QStringLiteral("ZUCTPOPL")).trimmed();
    for (int i = 0; i < 4; ++i) r.ucelPlat[size_t(i)] = t.TextPole(QStringLiteral("UCELPLAT%1").arg(i + 1)).trimmed();
    return r;
}

// Writes into the row being filled and does not post it; RadkyDoBufferu calls Append before and
// Post after. Empty text goes in as an empty QVariant, not as an empty string.
void RadekDoBufferu(const Radek& r, MemTable& t)
{
    const auto s = [&](const char* p, const QString& v) {
        t.NastavPole(QLatin1String(p), v.isEmpty() ? QVariant() : QVariant(v));
    };
    t.NastavPole(QStringLiteral("FAKTURA"), r.faktura > 0 ? QVariant(qlonglong(r.faktura)) : QVariant());
    s("KNIHA", QString(r.kniha));
    s("TEXT", orizniPr(r.text, prikaz::DelkaTextu));
    s("CISLOUCTU", r.cisloUctu);
    s("SMER", r.smer);
    s("IBAN", r.iban);
    s("BIC", r.bic);
    s("VARSYM", r.varSym);
    s("KSYM", r.kSym);
    s("SPECSYM", r.specSym);
    // Clearing the field instead of writing 0 is what lets RadekZBufferu give back an amount
    // without a value.
    if (r.castka) t.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(*r.castka);
    else t.FieldByName(QStringLiteral("CASTKA")).Clear();
    t.NastavPole(QStringLiteral("TYP"), r.typ);
    t.NastavPole(QStringLiteral("DATSPLAT"), r.datSplat.isValid() ? QVariant(r.datSplat) : QVariant());
    s("PRINAZEV", orizniPr(r.priNazev, prikaz::DelkaTextu));
    s("KODZEME", r.kodZeme);
    s("BANNAZEV", r.banNazev);
    s("BANULICE", r.banUlice);
    s("BANMISTO", r.banMisto);
    s("PLATTITUL", r.platTitul);
    s("ZUCTPOPL", r.zuctPopl);
    for (int i = 0; i < 4; ++i)
        t.NastavPole(QStringLiteral("UCELPLAT%1").arg(i + 1),
                     r.ucelPlat[size_t(i)].isEmpty() ? QVariant() : QVariant(orizniPr(r.ucelPlat[size_t(i)], prikaz::DelkaTextu)));
}

// Walks the table with its own cursor, so the table cannot be const and the position is remembered
// and put back. A closed table gives no lines.
std::vector<Radek> RadkyZBufferu(MemTable& t)
{
    std::vector<Radek> out;
    if (!t.isActive()) return out;
    const int pos = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) out.push_back(RadekZBufferu(t));
    if (pos > 0) t.setRecNo(pos);
    return out;
}

// Replaces the whole content of the table: the old rows go first, the new ones follow in the order
// of the vector, and the cursor ends on the first.
void RadkyDoBufferu(const std::vector<Radek>& radky, MemTable& t)
{
    VyprazdniTabulku(t);
    for (const Radek& r : radky) {
        t.Append();
        RadekDoBufferu(r, t);
        t.Post();
    }
    t.First();
}

// ============================================================================ the write

TPokusyUkonu PokusyZapisu()
{
    TPokusyUkonu p;
    p.pocet = 8;
    // Another workstation's write holds the account only until its commit.
    p.predPokusem = [](int pokus) {
        // With attempts counted from 1, the first starts at once, the second waits 200 ms and the
        // eighth 800 ms, 3.5 s in all. The sleep blocks the calling thread.
        if (pokus > 1) QThread::msleep(unsigned(100 * pokus));
    };
    return p;
}

namespace {

// What the stages of one order's write share.
struct ZapisPrikazuPr {
    // Refers to the copy held by the operation, not to the caller's order; the stages write the
    // number and the total into it.
    prikaz::Prikaz& p;
    bool nova;
    int cu;
    // Set by CisloPrikazuPr, so the history texts can be built only in the stages after it.
    QString klic;
    QSet<int64_t> vyrazene;   // invoices of the previous version not in this one
};

// The order's number under its account held; a new one never replaces a stored
// one, a corrected one must be there and not cancelled.
void CisloPrikazuPr(TTransakceKnihy& t, ZapisPrikazuPr& st)
{
    db::Transaction& tr = t.rok;
    prikaz::Hlava& h = st.p.hlava;
    const bool nova = st.nova;
    // The account is held until the commit: no other workstation takes
    // the same number meanwhile, nor corrects an order of it.
    {
        // A missing account must be refused here, since without its row there is nothing to lock.
        // A correction takes the lock as well, although it keeps its own number.
        db::Query q(tr, QStringLiteral("select Prikaz from HC03 where (Kod = :Kod) with lock"));
        q.ParamByName(QStringLiteral("Kod")).setInteger(h.kod);
        q.ExecQuery();
        if (q.Eof())
            throw TOdmitnutiUkonu(tPr("Účet ") + QString::number(h.kod)
                                      + tPr(" není v číselníku bankovních účtů !\rPříkaz nelze zapsat !"),
                                  false);
        // PRIKAZ holds the next number to use; a null starts the account at 1. A repeated attempt
        // reads it again, so a number used up by another workstation in the meantime is not tried
        // twice.
        if (nova) h.cislo = q.field(0).isNull() ? 1 : q.field(0).AsInt64();
    }
    // For a new order the number is known only from this point, so the key cannot be built
    // earlier.
    st.klic = prikaz::KlicText(h.kod, h.cislo);
    const QString& klic = st.klic;
    {
        // One query serves both cases: a new order must find no row, a correction must find one.
        // The counter in HC03 alone is not relied on, as it may point to a number already stored.
        db::Query q(tr, QStringLiteral("select CELKEM from H055 where (KOD = :KOD) and (CISLO = :CISLO)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(h.cislo);
        q.ExecQuery();
        if (nova && !q.Eof())
            throw TOdmitnutiUkonu(tPr("Příkaz k úhradě číslo ") + klic
                                  + tPr(" již existuje !\rČíslo příkazů účtu je nutno opravit v číselníku bankovních účtů."));
        if (!nova && q.Eof()) throw TOdmitnutiUkonu(tPr("Příkaz k úhradě číslo ") + klic + tPr(" nebyl nalezen !"));
        // UkonStorna marks a cancelled order by a zero total and has already taken its payments
        // back; a correction would take them back a second time.
        if (!nova && q.field(0).AsCurrency().isZero())
            throw TOdmitnutiUkonu(tPr("Příkaz číslo ") + klic + tPr(" byl vystornován, nelze jej opravit !"), false);
    }
}

// The previous version's payments taken back from its invoices, its rows gone.
void VratPredchoziPr(TTransakceKnihy& t, ZapisPrikazuPr& st)
{
    db::Transaction& tr = t.rok;
    prikaz::Hlava& h = st.p.hlava;
    const bool nova = st.nova;
    QSet<int64_t>& vyrazene = st.vyrazene;
    // DATPP survives only while other orders still hold part of the invoice. With KCPP 2000 and a
    // line of 1500, 500 remains and the date stays; with KCPP 1500 nothing remains, the CASE has
    // no ELSE, and DATPP becomes null.
    db::Query vratH021(tr, QStringLiteral("UPDATE H021 SET DATPP = CASE WHEN ((coalesce(KCPP,0) - :CASTKA) <> 0) THEN DATPP END, "
                                          "KCPP = coalesce(KCPP,0) - :CASTKA WHERE FAKTURA = :FAKTURA"));
    db::Query vratH047(tr, QStringLiteral("update H047 set DATPP = null where (FAKTURA = :FAKTURA) and (DatSplat = :DatSplat)"));
    if (!nova) {
        // The stored lines are the record of what the previous version booked, so they must be
        // read before the delete below. The amounts come from here and not from the new version,
        // which may differ.
        db::Query q(tr, QStringLiteral("select FAKTURA, CASTKA, TYP, DATSPLAT from H056 where (KOD = :KOD) and (CISLO = :CISLO) "
                                       "and (KNIHA = 'Z') and (FAKTURA > 0) order by RADEK"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(h.cislo);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const int64_t f = cisloPr(q, "FAKTURA");
            vratH021.ParamByName(QStringLiteral("CASTKA")).setCurrency(castkaPr(q, "CASTKA"));
            vratH021.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            vratH021.ExecQuery();
            // An invoice paid by two lines gets its amounts back twice but stands in the set once,
            // so it can get one removal entry at most.
            vyrazene.insert(f);
            // A type above 0 means the line paid a schedule row; clearing its DATPP lets
            // splatkaFakturyPr offer it again.
            if (cisloPr(q, "TYP") > 0) {
                vratH047.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
                parametrDatumPr(vratH047, "DatSplat", datumPr(q, "DATSPLAT"));
                vratH047.ExecQuery();
            }
        }
        // The lines go before the head. This must be over before the new version is inserted,
        // because both carry the same KOD and CISLO and the delete would remove the new rows too.
        for (const char* tab : {"H056", "H058", "H055"}) {
            db::Query del(tr, QStringLiteral("delete from %1 where (KOD = :KOD) and (CISLO = :CISLO)").arg(QLatin1String(tab)));
            del.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
            del.ParamByName(QStringLiteral("CISLO")).setInteger(h.cislo);
            del.ExecQuery();
        }
    }
}

// The order's head with its total.
void ZapisHlavuPr(TTransakceKnihy& t, ZapisPrikazuPr& st)
{
    db::Transaction& tr = t.rok;
    prikaz::Hlava& h = st.p.hlava;
    prikaz::Prikaz& p = st.p;
    // The total is counted from the lines and replaces whatever the caller put in the head. The
    // adjusted lines do not enter into it.
    h.celkem = prikaz::Celkem(p.radky);
    {
        // KURZ is written as 1 and BP as 'N' whatever the loaded head carried; the other values
        // come from the head.
        db::Query q(tr, QStringLiteral("INSERT INTO H055 (KOD,CISLO,DATVYST,DATSPLAT,MENA,KURZ,CELKEM,BP,ZahrPrik) "
                                       "VALUES (:KOD,:CISLO,:DATVYST,:DATSPLAT,:MENA,1,:CELKEM,'N',:ZAHRPRIK)"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(h.cislo);
        parametrDatumPr(q, "DATVYST", h.datVyst);
        parametrDatumPr(q, "DATSPLAT", h.datSplat);
        parametrTextPr(q, "MENA", UpravMenu(h.mena));
        q.ParamByName(QStringLiteral("CELKEM")).setCurrency(h.celkem);
        q.ParamByName(QStringLiteral("ZAHRPRIK")).setInteger(h.zahranicni ? 1 : 0);
        q.ExecQuery();
    }
}

// The lines with the invoices they pay and their histories, the adjusted lines,
// and the history of the invoices the order no longer pays.
void ZapisRadkyPr(TTransakceKnihy& t, ZapisPrikazuPr& st)
{
    db::Transaction& tr = t.rok;
    prikaz::Hlava& h = st.p.hlava;
    prikaz::Prikaz& p = st.p;
    const bool nova = st.nova;
    const int cu = st.cu;
    const QString& klic = st.klic;
    QSet<int64_t>& vyrazene = st.vyrazene;
    // The history text is cut to the size of its column, and to 100 characters at most, because a
    // text longer than the column would make the insert fail.
    const int delkaH072 = std::min(100, delkaSloupcePr(tr, QStringLiteral("H072"), QStringLiteral("TEXT")));
    const int delkaH074 = std::min(100, delkaSloupcePr(tr, QStringLiteral("H074"), QStringLiteral("TEXT")));
    db::Query vloz(tr, vlozeniRadkuPr("H056"));
    // The counterpart of vratH021: the amount is added to what earlier orders hold, so a null KCPP
    // and a line of 1500 give 1500, and a further 700 gives 2200. DATPP takes the due date of the
    // order, not of the line.
    db::Query zapisH021(tr, QStringLiteral("UPDATE H021 SET DATPP = :DATSPLAT, KCPP = coalesce(KCPP,0) + :CASTKA WHERE FAKTURA = :FAKTURA"));
    db::Query zapisH047(tr, QStringLiteral("update H047 set DATPP = :DatSplatP where FAKTURA = :FAKTURA and DatSplat = :DatSplat"));
    db::Query h072(tr, QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU) VALUES (:FAKTURA,:TEXT,:CU)"));
    db::Query h074(tr, QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU) VALUES (:FAKTURA,:TEXT,:CU)"));
    int n = 0;
    for (const Radek& r : p.radky) {
        // Lines are numbered from 1 in the order of the vector, and false keeps the symbols as
        // text.
        parametryRadkuPr(vloz, h, ++n, r, false);
        vloz.ExecQuery();
        const Currency c = r.castka.value_or(Currency());
        if (r.kniha == prikaz::KnihaPrijate && r.faktura > 0) {
            parametrDatumPr(zapisH021, "DATSPLAT", h.datSplat);
            zapisH021.ParamByName(QStringLiteral("CASTKA")).setCurrency(c);
            zapisH021.ParamByName(QStringLiteral("FAKTURA")).setInteger(r.faktura);
            zapisH021.ExecQuery();
            historiePr(h072, "H072", r.faktura,
                     orizniPr(prikaz::TextZapisuPrijate(!nova, klic, c, h.datSplat, r.typ, r.datSplat), delkaH072), cu);
            // What stays in the set after the loop was paid by the previous version and is not
            // paid now. Invoices 101, 102 and 103 before and 101, 103 and 104 now leave 102.
            vyrazene.remove(r.faktura);
            // Only a received invoice has a schedule.
            if (r.typ > 0) {
                // The schedule row is looked up by the line's due date but marked with the
                // order's. The line's date is also stored in H056, where a later correction or
                // cancellation finds it to clear the same row.
                parametrDatumPr(zapisH047, "DatSplatP", h.datSplat);
                zapisH047.ParamByName(QStringLiteral("FAKTURA")).setInteger(r.faktura);
                parametrDatumPr(zapisH047, "DatSplat", r.datSplat);
                zapisH047.ExecQuery();
            }
        } else if (r.kniha == prikaz::KnihaVydane && r.faktura > 0) {
            // An issued invoice gets a history entry and nothing else; no amount is booked on it,
            // so there is nothing to take back later.
            historiePr(h074, "H074", r.faktura, orizniPr(prikaz::TextZapisuVydane(!nova, klic, c, h.datSplat), delkaH074), cu);
        }
    }
    if (!p.upravene.empty()) {
        db::Query vloz58(tr, vlozeniRadkuPr("H058"));
        int m = 0;
        for (const Radek& r : p.upravene) {
            // The adjusted lines have their own count from 1 and their symbols go in as numbers.
            // They book nothing on the invoices, as the loop above has done that from the ordinary
            // lines.
            parametryRadkuPr(vloz58, h, ++m, r, true);
            vloz58.ExecQuery();
        }
    }
    // A QSet has no fixed order; sorting makes the entries go in by invoice number.
    QList<int64_t> zbyle(vyrazene.begin(), vyrazene.end());
    std::sort(zbyle.begin(), zbyle.end());
    for (int64_t f : zbyle) historiePr(h072, "H072", f, orizniPr(prikaz::TextVyrazeni(klic), delkaH072), cu);
}

} // namespace

// Prepares the operation without touching the database. The order is copied into it, but vysledek
// is held by reference, so it must live until both prace and klicePoPraci have run.
TUkonKnihy UkonZapisu(const prikaz::Prikaz& vstup, bool nova, int cu, Zapis& vysledek)
{
    TUkonKnihy u;
    u.zmena = nova ? tPr("Nová položka") : tPr("Oprava položky");
    u.popis = tPr("příkaz k úhradě");
    u.rutina = tPr("TFormU17.ZapisData");
    u.tabulkaChyby = QStringLiteral("H055");
    u.zprava = tPr("Při zápisu došlo k chybě !");
    // A new order has no number yet, so its key is the account alone. klicePoPraci adds the
    // number, and may be asked only after prace has set it.
    u.klice = nova ? QString::number(vstup.hlava.kod) : QString::number(vstup.hlava.kod) + QLatin1Char(',') + QString::number(vstup.hlava.cislo);
    u.klicePoPraci = [&vysledek, kod = vstup.hlava.kod] { return QString::number(kod) + QLatin1Char(',') + QString::number(vysledek.cislo); };
    // The copy p keeps its changes if prace is run again. That does no harm to the result, because
    // the number of a new order and the total are set anew in each run, and st starts with an
    // empty set.
    u.prace = [p = vstup, nova, cu, &vysledek](TTransakceKnihy& t) mutable {
        db::Transaction& tr = t.rok;
        // Tested before any query, so a faulty order is refused without locking the account.
        if (const std::optional<QString> ch = prikaz::ChybaPrikazu(p)) throw TOdmitnutiUkonu(*ch, false);
        prikaz::Hlava& h = p.hlava;
        ZapisPrikazuPr st{p, nova, cu, {}, {}};
        CisloPrikazuPr(t, st);
        VratPredchoziPr(t, st);
        ZapisHlavuPr(t, st);
        ZapisRadkyPr(t, st);
        if (nova) {
            // The counter moves on in the same transaction that stores the order: order 42 leaves
            // 43 behind. A correction keeps its number and must not move it.
            db::Query q(tr, QStringLiteral("UPDATE HC03 SET PRIKAZ = :PRIKAZ WHERE KOD = :KOD"));
            q.ParamByName(QStringLiteral("PRIKAZ")).setInteger(h.cislo + 1);
            q.ParamByName(QStringLiteral("KOD")).setInteger(h.kod);
            q.ExecQuery();
        }
        vysledek.cislo = h.cislo;
    };
    return u;
}

// Empty text means there is no objection, and a head without an account also gives it. The head
// was loaded earlier and may be out of date, so UkonStorna tests the total once more in the
// database.
QString OdmitnutiStorna(const prikaz::Hlava& h)
{
    if (h.kod <= 0) return QString();
    if (h.celkem.isZero())
        return tPr("Příkaz číslo ") + prikaz::KlicText(h.kod, h.cislo) + tPr(" již byla vystornován !");
    return QString();
}

// The same test on the loaded head for a correction; CisloPrikazuPr repeats it with the account
// held.
QString OdmitnutiOpravy(const prikaz::Hlava& h)
{
    if (h.kod > 0 && h.celkem.isZero())
        return tPr("Příkaz číslo ") + prikaz::KlicText(h.kod, h.cislo) + tPr(" byl vystornován, nelze jej opravit !");
    return QString();
}

QString TextStornovano(int kod, int64_t cislo)
{
    return tPr("Příkaz číslo ") + prikaz::KlicText(kod, cislo) + tPr(" byl vystornován !");
}

// The order and its lines stay stored; its total becomes zero and the received invoices get their
// payments back. The number is known from the start, so the key is complete without klicePoPraci.
TUkonKnihy UkonStorna(int kod, int64_t cislo, int cu)
{
    TUkonKnihy u;
    const QString klic = prikaz::KlicText(kod, cislo);
    u.zmena = tPr("STORNO příkazu");
    u.popis = tPr("příkaz k úhradě");
    u.klice = klic;
    u.rutina = tPr("TFormU17.btnZrusitClick");
    u.tabulkaChyby = QStringLiteral("H055");
    u.zprava = tPr("STORNO příkazu se nepovedlo zapsat !");
    u.prace = [kod, cislo, cu, klic](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        QDate splatnost;
        {
            // The head is locked before its total is tested, so no other transaction can change it
            // between the test and the update below.
            db::Query q(tr, QStringLiteral("select CELKEM, DATSPLAT from H055 where (KOD = :KOD) and (CISLO = :CISLO) with lock"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
            q.ExecQuery();
            if (q.Eof()) throw TOdmitnutiUkonu(tPr("Příkaz k úhradě číslo ") + klic + tPr(" nebyl nalezen !"), false);
            if (q.field(0).AsCurrency().isZero())
                throw TOdmitnutiUkonu(tPr("Příkaz číslo ") + klic + tPr(" již byla vystornován !"), false);
            // Kept for the history entries, which are given the due date of the order rather than
            // of the line.
            splatnost = datumPr(q, "DATSPLAT");
        }
        {
            // Zero is the mark that the checks before a correction or another cancellation look
            // for. The amounts in H056 stay, and the loop below needs them.
            db::Query q(tr, QStringLiteral("UPDATE H055 SET CELKEM = 0 WHERE (KOD = :KOD) AND (CISLO = :CISLO)"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
            q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
            q.ExecQuery();
        }
        const int delkaH072 = std::min(100, delkaSloupcePr(tr, QStringLiteral("H072"), QStringLiteral("TEXT")));
        // These two statements match those in VratPredchoziPr and must change together with them,
        // or a correction and a cancellation would take back different things.
        db::Query vratH021(tr, QStringLiteral("UPDATE H021 SET DATPP = CASE WHEN ((coalesce(KCPP,0) - :CASTKA) <> 0) THEN DATPP END, "
                                              "KCPP = coalesce(KCPP,0) - :CASTKA WHERE (FAKTURA = :FAKTURA)"));
        db::Query vratH047(tr, QStringLiteral("update H047 set DATPP = null where (FAKTURA = :FAKTURA) and (DatSplat = :DatSplat)"));
        db::Query h072(tr, QStringLiteral("INSERT INTO H072 (FAKTURA,TEXT,CU) VALUES (:FAKTURA,:TEXT,:CU)"));
        db::Query q(tr, QStringLiteral("select KNIHA,FAKTURA,CASTKA,Typ,DatSplat from H056 where (KOD = :KOD) and (CISLO = :CISLO) "
                                       "and (KNIHA = :KNIHA) and (FAKTURA > 0) order by RADEK"));
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
        // Only lines of received invoices have booked an amount, so only they are taken back.
        q.ParamByName(QStringLiteral("KNIHA")).setString(QStringLiteral("Z"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const int64_t f = cisloPr(q, "FAKTURA");
            const Currency c = castkaPr(q, "CASTKA");
            vratH021.ParamByName(QStringLiteral("CASTKA")).setCurrency(c);
            vratH021.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
            vratH021.ExecQuery();
            historiePr(h072, "H072", f, orizniPr(prikaz::TextStorna(klic, c, splatnost), delkaH072), cu);
            // The line's own due date finds the schedule row, just as it did when ZapisRadkyPr
            // marked it.
            if (cisloPr(q, "TYP") > 0) {
                vratH047.ParamByName(QStringLiteral("FAKTURA")).setInteger(f);
                parametrDatumPr(vratH047, "DatSplat", datumPr(q, "DATSPLAT"));
                vratH047.ExecQuery();
            }
        }
    };
    return u;
}

// ============================================================================ the lists

void NactiFaktury(db::Database& d, QChar kniha, const QString& razeni, const QString& mena, MemTable& t)
{
    const bool vydane = kniha == prikaz::KnihaVydane;
    // An issued invoice is listed when it is overpaid: a total of 1000 with 1200 paid. A received
    // one must be neither fully paid nor fully covered by orders: of 1000, a KCPP of 400 keeps it
    // and 1000 drops it. The condition on HC07.PRIKAZ also drops invoices whose payment form has
    // no row in HC07, despite the left join. The KCPP column must stay out of the first select,
    // because PrevezmiZeSeznamu tells the two lists apart by it.
    QString sql = vydane
                      ? QStringLiteral("select FAKTURA, case when H023.NAZEV1 <> '' then H023.NAZEV1 else H023.NAZEV end as NAZEV, "
                                       "DATVYST,DATSPLAT,DATDPH,FAKTCELK,KCCELC,(KCCELC+KRCM) as KCCELK,MENA,KURZ,KOEFKURZU,KCZAPL,"
                                       "DATZAPL,CMZAPL,KSYM,H023.FORMAUHR, H023.NAZEV as NAZEVDO, H023.KRCM, "
                                       "H023.BAUCET2, H023.BASMER2, H023.KODZEME, H023.VARSYM, H023.SPECSYM "
                                       "from H023 left join HC07 on HC07.FORMAUHR = H023.FORMAUHR "
                                       "where (KCZAPL > (KCCELC+KRCM))")
                      : QStringLiteral("select VARSYM, FAKTURA, case when H021.NAZEV1 <> '' then H021.NAZEV1 else H021.NAZEV end as NAZEV, "
                                       "DATVYST,DATSPLAT,DATDPH,FAKTCELK,KCCELC,(KCCELC+KRCM) as KCCELK,MENA,KURZ,KOEFKURZU,KCZAPL,"
                                       "DATZAPL,CMZAPL,KCPP,DATPP,CISLOUCTU,SMER,KSYM,SPECSYM,H021.FORMAUHR, H021.NAZEV as NAZEVDO, H021.KRCM "
                                       "from H021 left join HC07 on HC07.FORMAUHR = H021.FORMAUHR "
                                       "where (KCZAPL < (KCCELC+KRCM)) AND (coalesce(KCPP,0) < (KCCELC+KRCM)) AND (HC07.PRIKAZ = 'A')");
    // Both selects end inside their where clause, so a further condition can be appended. The
    // currency is compared as passed, without UpravMenu; an empty one lists all currencies.
    if (!mena.isEmpty()) sql += QStringLiteral(" and (MENA = :MENA)");
    // The sort is a column list of our own; anything else sorts by number.
    QString r = razeni.isEmpty() ? QStringLiteral("FAKTURA") : razeni;
    for (QChar c : r)
        if (!(c.isLetterOrNumber() || c == u',' || c == u'.' || c == u'_')) r = QStringLiteral("FAKTURA");
    // KCCELK is a name given in the select and not a column, so it cannot be used with a table
    // before it. The sort then goes by KCCELC, without KRCM. The dot in the pattern leaves a bare
    // KCCELK alone.
    r.replace(QStringLiteral(".KCCELK"), QStringLiteral(".KCCELC"));
    sql += QStringLiteral(" order by ") + r;
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    if (!mena.isEmpty()) q.ParamByName(QStringLiteral("MENA")).setString(mena);
    q.ExecQuery();
    // The rows are copied into the memory table while the transaction is still open.
    NaplnZDotazu(t, q);
    tr.commit();
}

// Fills the list from which PrevezmiZeSeznamu is called with stalaPlatba set.
void NactiStalePlatby(db::Database& d, MemTable& t)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT * FROM H057 ORDER BY TEXT"));
    q.ExecQuery();
    NaplnZDotazu(t, q);
    tr.commit();
}

Prevzeti PrevezmiZeSeznamu(db::Database& d, const MemTable& s, bool stalaPlatba, const QString& menaPrikazu,
                           const QDate& splatnost, const QSet<int64_t>& vPrikazu, Radek& r, const Nastaveni& n)
{
    // Starts as not taken, and an empty list returns it so. A message does not by itself mean
    // failure: with prevzato true it is a warning, with false it is the reason why the line was
    // not filled.
    Prevzeti v;
    if (s.IsEmpty()) return v;
    if (stalaPlatba) {
        // Only fields filled in the standing payment replace those of the line, so a symbol typed
        // before stays when the payment has none.
        for (const char* p : {"TEXT", "CISLOUCTU", "SMER", "IBAN", "BIC", "VARSYM", "KSYM", "SPECSYM"}) {
            const QString x = s.TextPole(QLatin1String(p)).trimmed();
            if (!x.isEmpty()) {
                if (QLatin1String(p) == QLatin1String("TEXT")) r.text = x;
                else if (QLatin1String(p) == QLatin1String("CISLOUCTU")) r.cisloUctu = x;
                else if (QLatin1String(p) == QLatin1String("SMER")) r.smer = x;
                else if (QLatin1String(p) == QLatin1String("IBAN")) r.iban = x;
                else if (QLatin1String(p) == QLatin1String("BIC")) r.bic = x;
                else if (QLatin1String(p) == QLatin1String("VARSYM")) r.varSym = x;
                else if (QLatin1String(p) == QLatin1String("KSYM")) r.kSym = x;
                else r.specSym = x;
            }
        }
        // The amount follows the same rule: a missing or null CASTKA keeps the one in the line.
        if (s.hasField(QStringLiteral("CASTKA")) && !s.FieldByName(QStringLiteral("CASTKA")).isNull())
            r.castka = s.CastkaPole(QStringLiteral("CASTKA"));
        // Unlike the fields above, the name is replaced even by an empty one.
        r.priNazev = s.TextPole(QStringLiteral("PRINAZEV")).trimmed();
        r.kniha = prikaz::KnihaStala;
        v.prevzato = true;
        return v;
    }
    // The list itself tells which book it holds: the select for received invoices in NactiFaktury
    // returns KCPP, the one for issued invoices does not.
    const bool vydana = !s.hasField(QStringLiteral("KCPP"));
    const int64_t f = s.TextPole(QStringLiteral("FAKTURA")).toLongLong();
    // Tested before the line is touched, so a repeated invoice leaves it as it was.
    if (vPrikazu.contains(f)) {
        v.zprava = tPr("Faktura ") + QString::number(f) + tPr(" již byla vložena do příkazu !");
        return v;
    }
    const QString nazev = s.TextPole(QStringLiteral("NAZEV")).trimmed();
    const bool kc = korunovaPr(menaPrikazu);
    prikaz::StavFaktury st;
    // KCCELK already includes KRCM, so nothing is added to it here.
    st.celkemKc = s.CastkaPole(QStringLiteral("KCCELK"));
    st.celkemCm = s.CastkaPole(QStringLiteral("FAKTCELK"));
    st.zaplacenoKc = s.CastkaPole(QStringLiteral("KCZAPL"));
    st.zaplacenoCm = s.CastkaPole(QStringLiteral("CMZAPL"));
    if (!vydana) st.vPrikazech = s.CastkaPole(QStringLiteral("KCPP"));
    r.faktura = f;
    r.text = orizniPr(QString::number(f) + QLatin1Char(' ') + nazev, prikaz::DelkaTextu);
    r.datSplat = s.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
    r.kSym = s.TextPole(QStringLiteral("KSYM")).trimmed();
    const QString vs = s.TextPole(QStringLiteral("VARSYM")).trimmed();
    // A symbol of 0 means none, as in radekZDotazuPr.
    r.varSym = vs == QLatin1String("0") ? QString() : vs;
    r.specSym = s.TextPole(QStringLiteral("SPECSYM")).trimmed();
    // Reset before the schedule is searched; splatkaFakturyPr replaces the type, the amount and
    // the due date set above only when it finds a row.
    r.typ = 0;
    if (vydana) {
        // A refund on an issued invoice: what was paid beyond its total, to
        // the customer's account the invoice names.
        r.kniha = prikaz::KnihaVydane;
        r.castka = prikaz::Preplatek(st, kc);
        r.cisloUctu = s.TextPole(QStringLiteral("BAUCET2")).trimmed();
        r.smer = s.TextPole(QStringLiteral("BASMER2")).trimmed();
        r.kodZeme = s.TextPole(QStringLiteral("KODZEME")).trimmed();
        r.priNazev = orizniPr(nazev, prikaz::DelkaTextu);
        if (r.cisloUctu.isEmpty()) ucetPartneraPr(d, s.TextPole(QStringLiteral("NAZEVDO")), r);
    } else {
        r.kniha = prikaz::KnihaPrijate;
        r.cisloUctu = s.TextPole(QStringLiteral("CISLOUCTU")).trimmed();
        r.smer = s.TextPole(QStringLiteral("SMER")).trimmed();
        // A free schedule row sets the amount of the line. Without one the line pays what is left
        // of the whole invoice, with amounts already in other orders passed along in st.
        if (!splatkaFakturyPr(d, f, splatnost, r)) {
            r.castka = prikaz::ZbyvaUhradit(st, kc);
            ucetPartneraPr(d, s.TextPole(QStringLiteral("NAZEVDO")).trimmed(), r);
        }
    }
    // Comes after both branches, because either may set the account and the partner lookup may
    // supply the IBAN.
    ibanZUctuPr(r);
    r.platTitul = n.platTitul;
    r.zuctPopl = n.zuctPopl;
    v.prevzato = true;
    // A different currency only warns; the line is filled and counts as taken.
    if (UpravMenu(s.TextPole(QStringLiteral("MENA"))) != UpravMenu(menaPrikazu))
        v.zprava = tPr("POZOR !! Měna faktury nesouhlasí s měnou příkazu !");
    return v;
}

QString MenaFaktur(db::Database& d, const QList<int64_t>& faktury, bool prijate)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, prijate ? QStringLiteral("select MENA from H021 where FAKTURA = :FAKTURA")
                            : QStringLiteral("select MENA from H023 where FAKTURA = :FAKTURA"));
    // Answers with the currency of the first invoice found, so the order of the list matters and
    // the rest are not compared. Numbers not in the table are skipped, and if none is found the
    // result is an empty string.
    for (const int64_t f : faktury) {
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(f);
        q.ExecQuery();
        const bool je = !q.Eof();
        const QString m = je ? q.field(0).AsString().trimmed().toUpper() : QString();
        // The query is run again for the next number, so it is closed first; the value has been
        // copied out before that.
        q.Close();
        // An invoice that exists but has no currency counts as CZK, which keeps it apart from an
        // invoice not found.
        if (je) return m.isEmpty() ? QStringLiteral("CZK") : m;
    }
    return {};
}

} // namespace prikazy
