// The take-over of internal orders: one piece of work for all waiting orders,
// so that an order is either taken over with its number written back or not
// at all; two sites taking the same order collide on that number's update.
#include "stock/objednavky/vnitroobjednavky.h"
#include <QDateTime>
#include <QSet>
#include <QVariantHash>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "documents/sklad/vkladradku.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"
#include "shared/text/dates.h"

namespace stock::objednavky {

namespace {

// Turns the issued orders of S043 that name a warehouse of this node into received orders: a head
// in S041 and its lines in S042. UkonVnitroObjednavek only describes the work; when its `prace`
// runs, it reads the whole waiting list through cekajici and passes each order to prevezmi. That
// takes a number from the series, writes the lines, then the head, and last marks the source order
// with the new number. A refusal is thrown as an exception after rows may already be inserted, so
// all orders of a run depend on the one transaction `t.rok` being undone.
QString txtV(const char* t) { return QString::fromUtf8(t); }

// The waiting orders with the warehouse of this node each is addressed to.
const char* const kCekajici =
    "select A.*, (select first 1 C.Sklad from SC04 C\n"
    "             where (upper(C.Nazev collate PXW_CSY) = upper(A.NazevDO collate PXW_CSY))\n"
    "               and (C.Uzel = :UZEL) order by C.Sklad) as SKLAD_PRIJEM\n"
    "  from S043 A\n"
    " where (DATUM is not null) and (DatVyriz is null)\n"
    "   and (coalesce(A.CisloObj,'') = '')\n"
    "   and ((select count(*) from SC04 C\n"
    "         where (upper(C.Nazev collate PXW_CSY) = upper(A.NazevDO collate PXW_CSY))\n"
    "           and (C.Uzel = :UZEL)) > 0)\n"
    " order by A.EvidCis";

// The issued order's columns that a received order does not take over: its
// own settings, and the issue list that picked the supplier order.
const QSet<QString>& nepreberane()
{
    // The keys are compared with those of Cekajici::sloupce, so they must stand here in upper
    // case. SKLAD_PRIJEM is no column of S043 but the computed column of kCekajici; without its
    // entry hlava would offer it to the insert into S041.
    static const QSet<QString> s{QStringLiteral("FORMAUHR"), QStringLiteral("TYPCENY"),  QStringLiteral("ZARDOVYR"),
                                 QStringLiteral("ZKRATKA"),  QStringLiteral("DODTEL"),   QStringLiteral("PLATPODM"),
                                 QStringLiteral("ZPUSDOPR"), QStringLiteral("MENA"),     QStringLiteral("SLEVA2"),
                                 QStringLiteral("SLEVA3"),   QStringLiteral("DATPOTVRZ"), QStringLiteral("CUZPR"),
                                 QStringLiteral("DRUHTISKU"), QStringLiteral("POZNAMKAI"), QStringLiteral("KODOZ"),
                                 QStringLiteral("KCZAL1"),   QStringLiteral("HISTORY"),  QStringLiteral("DATVLIST"),
                                 QStringLiteral("DOKVLIST"), QStringLiteral("DATZAPIS"), QStringLiteral("SKLAD_PRIJEM")};
    return s;
}

// One waiting order, held apart from the query that read it, so that the list can be worked
// through after that query has ended.
struct Cekajici {
    // hlava copies from here by column name, so a column of S043 that is not named in nepreberane
    // goes into the new head under the same name.
    QVariantHash sloupce;       // the issued order's columns (upper case)
    int64_t evidCis = 0;
    QDate datum;
    int sklad = 0;              // the receiving warehouse
};

// Holds the prepared statements of one run, so that they are reused from order to order. Call
// cekajici first and give each of its entries to prevezmi; radky and hlava are steps of prevezmi
// and need the number it has obtained.
class PrevzetiVnitro {
public:
    PrevzetiVnitro(db::Transaction& tr, int uzel, int cu, int kniha) : tr_(tr), uzel_(uzel), cu_(cu), kniha_(kniha) {}
    QList<Cekajici> cekajici();
    int64_t prevezmi(const Cekajici& c);

private:
    // Writes the lines and returns the customer's name for the head, which is why it has to run
    // before hlava.
    QString radky(const Cekajici& c, int64_t cislo);
    void hlava(const Cekajici& c, int64_t cislo, const QString& odberatel);

    // Must stay declared ahead of the queries: members are initialised in the order of declaration
    // and each query below is built from tr_.
    db::Transaction& tr_;
    int uzel_, cu_, kniha_;
    db::Query cisla_{tr_};
    // The left join keeps a line whose item is missing in the price list S010; its B_ columns are
    // then null.
    db::Query radkyQ_{tr_, QStringLiteral("select A.*, B.PCena as B_PCENA, B.PCenaD as B_PCENAD, B.TypD as B_TYPD\n"
                                          "from S044 A left join S010 B on B.Cislo = A.Cislo\n"
                                          " where EvidCis = :EvidCis\n order by Radek")};
    // The delivered quantity starts at 0, so the whole ordered quantity of a new line is open.
    db::Query vlozRadek_{tr_, QStringLiteral("insert into S042 (EvidCis,Radek,Sklad,Cislo,Nazev,Popis,MJ,MnozObj,MnozDod,PCena,PCenaD,"
                                             "SazbaDPH,TypD,Poznamka2,TerminB,CU)\n"
                                             "values (:EvidCis,:Radek,:Sklad,:Cislo,:Nazev,:Popis,:MJ,:MnozObj,0,:PCena,:PCenaD,"
                                             ":SazbaDPH,:TypD,:Poznamka2,:TerminB,:CU)")};
    db::Query nazevSkladu_{tr_, QStringLiteral("select Nazev from SC04\n where (Sklad = :Sklad)")};
    // only while no other run has taken the order over since it was read
    db::Query oznac_{tr_, QStringLiteral("update S043 set\nCisloObj = :CISLOOBJ\nwhere (EvidCis = :EvidCis)"
                                         " and (coalesce(CisloObj,'') = '')")};
};

// Reads all waiting orders into memory before the first is taken over. The marking update changes
// CisloObj, a column this select filters by, so the list does not depend on rows being changed
// while it is read.
QList<Cekajici> PrevzetiVnitro::cekajici()
{
    QList<Cekajici> r;
    db::Query q(tr_, QLatin1String(kCekajici));
    q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel_);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Cekajici c;
        // Names are trimmed and upper-cased, since hlava looks the columns up by upper-case
        // literals such as DODNAZEV1.
        for (int i = 0; i < q.fieldCount(); ++i) c.sloupce.insert(q.field(i).name().trimmed().toUpper(), q.field(i).AsVariant());
        c.evidCis = q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
        c.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        // When several warehouses of the node bear the addressed name, the subselect picks the one
        // with the lowest number.
        c.sklad = q.FieldByName(QStringLiteral("SKLAD_PRIJEM")).AsInteger();
        r << c;
    }
    return r;
}

// The rate of an item's VAT kind on a date: 1 reduced, 2 basic, anything else none.
Currency sazbaDruhu(const QString& typD, const QDate& datum)
{
    // An empty or non-numeric kind fails the conversion and gives a zero rate, the same as a
    // number other than 1 and 2.
    bool ok = false;
    const int druh = typD.trimmed().toInt(&ok);
    if (!ok) return Currency();
    // The numbers cross over here: kind 1 asks VratSazbuDPH2 and kind 2 asks VratSazbuDPH1.
    if (druh == 1) return Currency::fromDouble(VratSazbuDPH2(datum));
    if (druh == 2) return Currency::fromDouble(VratSazbuDPH1(datum));
    return Currency();
}

// Copies the lines of the issued order under the number `cislo` and prices them anew from the
// item's card; prices on the issued line are not read. An order without lines returns an empty
// customer name.
QString PrevzetiVnitro::radky(const Cekajici& c, int64_t cislo)
{
    QString odberatel;
    bool prvni = true;
    radkyQ_.ParamByName(QStringLiteral("EvidCis")).setInt64(c.evidCis);
    for (radkyQ_.ExecQuery(); !radkyQ_.Eof(); radkyQ_.Next()) {
        auto f = [&](const char* s) { return radkyQ_.FieldByName(QLatin1String(s)); };
        // The customer of the new order is the warehouse that ordered the goods, and the first
        // line by Radek decides which one that is. Later lines do not change it, even if they
        // carry another warehouse.
        if (prvni) {
            nazevSkladu_.ParamByName(QStringLiteral("Sklad")).setInteger(f("SKLAD").AsInteger());
            nazevSkladu_.ExecQuery();
            if (!nazevSkladu_.Eof()) odberatel = nazevSkladu_.field(0).AsString();
            nazevSkladu_.Close();
            prvni = false;
        }
        const Currency sazba = sazbaDruhu(f("B_TYPD").AsString(), c.datum);
        // The price without VAT leads when it is filled. PCena 100 with PCenaD 130 drops the 130
        // and computes the price with VAT from 100; PCena 0 with PCenaD 121 keeps 121 and computes
        // the price without VAT from it. Where a computation yields no value, both prices end up
        // equal.
        Currency cena = f("B_PCENA").AsCurrency();
        Currency cenaD = f("B_PCENAD").AsCurrency();
        // the price list's price, the price with VAT at the rate of the order's date
        if (cena == Currency() && cenaD != Currency()) cena = doklad::CenaBezDane(cenaD, sazba).value_or(cenaD);
        else cenaD = doklad::CenaSDani(cena, sazba).value_or(cena);
        db::Query& v = vlozRadek_;
        v.ParamByName(QStringLiteral("EvidCis")).setInt64(cislo);
        v.ParamByName(QStringLiteral("Radek")).setInteger(f("RADEK").AsInteger());
        // The receiving warehouse, the same for all lines; the line's own SKLAD belongs to the
        // ordering side and served only for the customer's name.
        v.ParamByName(QStringLiteral("Sklad")).setInteger(c.sklad);
        for (const char* s : {"CISLO", "NAZEV", "POPIS", "MJ", "POZNAMKA2"})
            v.ParamByName(QLatin1String(s)).setValue(f(s).AsVariant());
        v.ParamByName(QStringLiteral("MnozObj")).setCurrency(f("MNOZOBJ").AsCurrency());
        v.ParamByName(QStringLiteral("PCena")).setCurrency(cena);
        v.ParamByName(QStringLiteral("PCenaD")).setCurrency(cenaD);
        v.ParamByName(QStringLiteral("SazbaDPH")).setCurrency(sazba);
        v.ParamByName(QStringLiteral("TypD")).setString(f("B_TYPD").AsString().left(1));
        // A missing term stays null, so that the line keeps no term of its own and evaluations can
        // fall back on the head's.
        if (f("TERMINB").isNull()) v.ParamByName(QStringLiteral("TerminB")).setNull();
        else v.ParamByName(QStringLiteral("TerminB")).setDate(f("TERMINB").AsDate());
        v.ParamByName(QStringLiteral("CU")).setInteger(cu_);
        v.ExecQuery();
        v.Close();
    }
    radkyQ_.Close();
    return odberatel;
}

// Builds the head in layers, where a later value for a column replaces an earlier one: nulls for
// all columns, the copied columns of the issued order, fixed defaults, and last the values of this
// site. Moving the copying loop further down would overwrite the new number and customer with
// those of the issued order.
void PrevzetiVnitro::hlava(const Cekajici& c, int64_t cislo, const QString& odberatel)
{
    doklad::VkladRadku v(tr_, QStringLiteral("S041"));
    for (const QString& s : v.sloupce()) v.nastav(s, QVariant());
    for (auto it = c.sloupce.begin(); it != c.sloupce.end(); ++it)
        if (!nepreberane().contains(it.key())) v.nastav(it.key(), it.value());
    // the insert names every column: the columns' own defaults given here
    for (const char* s : {"SLEVA2", "SLEVA3", "KCZAL1", "CELKEM", "UHRAZENO"})
        v.nastav(QLatin1String(s), QVariant::fromValue(Currency()));
    for (const char* s : {"TISKOBJ", "KODOZ", "WMSZPRAC", "CUZPR"}) v.nastav(QLatin1String(s), 0);
    v.nastav(QStringLiteral("MENA"), QStringLiteral("CZK"));
    v.nastav(QStringLiteral("WMSZNAK"), QStringLiteral("N"));
    v.nastav(QStringLiteral("DATZAPIS"), programtime::now());
    v.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(cislo));
    v.nastav(QStringLiteral("KNIHA"), kniha_);   // the book whose series gave the number
    // The two orders point at each other: the received one carries the issued order's number here,
    // and prevezmi writes the received number into the issued order's CisloObj.
    v.nastav(QStringLiteral("CISLOOBJ"), QString::number(c.evidCis));
    // Replaces the copied NAZEVDO, which on the issued order names the receiving warehouse, by the
    // name of the ordering one.
    v.nastav(QStringLiteral("NAZEVDO"), odberatel);
    // The delivery address of the issued order becomes the customer's own address on the received
    // one. A column absent from the source gives an invalid variant, the same value the columns
    // were preset with.
    const char* const adresa[][2] = {{"NAZEV1", "DODNAZEV1"}, {"NAZEV2", "DODNAZEV2"}, {"ULICE", "DODULICE"},
                                     {"MISTO", "DODMISTO"},   {"PSC", "DODPSC"},       {"ZEME", "DODZEME"}};
    for (const auto& a : adresa) v.nastav(QLatin1String(a[0]), c.sloupce.value(QLatin1String(a[1])));
    v.nastav(QStringLiteral("UZEL"), uzel_);
    v.nastav(QStringLiteral("CU"), cu_);
    for (const char* s : {"BP", "ZMENAPOL", "TISKEXP"}) v.nastav(QLatin1String(s), QStringLiteral("N"));
    v.proved();
}

// Takes over one order and returns its new number. It throws TOdmitnutiUkonu when the series gives
// no number or the order is no longer free; in the second case lines and head are already inserted
// and must be rolled back.
int64_t PrevzetiVnitro::prevezmi(const Cekajici& c)
{
    const int64_t cislo = DalsiNepouziteCislo(QStringLiteral("OP"), kniha_, cisla_, QStringLiteral("S041"), QStringLiteral("EVIDCIS"));
    if (cislo <= 0)
        throw TOdmitnutiUkonu(txtV("Číselná řada objednávek OP-%1 nedala číslo !\rObjednávku se nepodařilo zapsat !").arg(kniha_));
    // The lines come first because they find the customer the head is to carry.
    const QString odberatel = radky(c, cislo);
    hlava(c, cislo, odberatel);
    oznac_.ParamByName(QStringLiteral("CISLOOBJ")).setString(QString::number(cislo));
    oznac_.ParamByName(QStringLiteral("EvidCis")).setInt64(c.evidCis);
    oznac_.ExecQuery();
    const int oznaceno = oznac_.RowsAffected();
    oznac_.Close();
    // The update matches only while CisloObj is still empty. If another run has filled it since
    // cekajici read the order, no row is affected and the take-over is refused instead of creating
    // a second received order.
    if (oznaceno != 1)
        throw TOdmitnutiUkonu(txtV("Objednávku %1 mezitím převzal jiný uživatel !\rObjednávku se nepodařilo zapsat !")
                                  .arg(c.evidCis));
    return cislo;
}

}   // namespace

// Counts without changing anything. Its condition repeats that of kCekajici and has to be changed
// together with it, otherwise the number announced differs from the number taken over.
int PocetVnitroObjednavek(db::Transaction& tr, int uzel)
{
    db::Query q(tr, QStringLiteral("select count(*) from S043 A\n"
                                   " where (DATUM is not null) and (DatVyriz is null)\n"
                                   "   and (coalesce(A.CisloObj,'') = '')\n"
                                   "   and ((select count(*) from SC04 C\n"
                                   "         where (upper(C.Nazev collate PXW_CSY) = upper(A.NazevDO collate PXW_CSY))\n"
                                   "           and (C.Uzel = :UZEL)) > 0)"));
    q.ParamByName(QStringLiteral("UZEL")).setInteger(uzel);
    q.ExecQuery();
    return int(q.field(0).AsInt64());
}

// Nothing is read or written here; the returned description carries the work as a function to be
// run later. `vysledek` may be null when the caller does not want the result.
TUkonKnihy UkonVnitroObjednavek(int uzel, int cu, int knihaPObj, std::shared_ptr<VysledekVnitro> vysledek)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.NactiVnitroObj");
    u.zprava = txtV("Objednávku se nepodařilo zapsat !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = txtV("Převzetí vnitropodnikových objednávek");
    // Shared by the two functions below, which outlive this call: the work notes the order it is
    // on, and kliceChyby reads it to tell which one failed.
    auto posledni = std::make_shared<QString>();
    u.kliceChyby = [posledni] { return *posledni; };
    // Captures by value and by shared pointer, since the function runs after the parameters of
    // this call are gone.
    u.prace = [uzel, cu, knihaPObj, vysledek, posledni](TTransakceKnihy& t) {
        VysledekVnitro v;
        PrevzetiVnitro p(t.rok, uzel, cu, knihaPObj);
        // The key is noted before prevezmi starts, so that an exception from it finds the right
        // order in `posledni`.
        for (const Cekajici& c : p.cekajici()) {
            *posledni = QStringLiteral("EvidCis = ") + QString::number(c.evidCis);
            v.cisla << p.prevezmi(c);
            ++v.pocet;
        }
        // Handed over only after the last order has succeeded; when one is refused, the caller's
        // result stays as it was.
        if (vysledek) *vysledek = v;
    };
    return u;
}

// Zero and negative counts give the message that nothing new was found.
QString ZpravaVnitroObjednavek(int pocet)
{
    if (pocet <= 0) return txtV("Nebyly nalezeny žádné nové vnitropodnikové objednávky !");
    return txtV("Byly zpracovány vnitropodnikové objednávky (") + QString::number(pocet) + txtV(") !");
}

} // namespace stock::objednavky
