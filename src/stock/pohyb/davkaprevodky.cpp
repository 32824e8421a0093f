// The batch that carries a transfer's receiving half to the node of its
// target warehouse.
#include "stock/pohyb/davkaprevodky.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/doklady/odvozeni.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace davkaprevodky_p {

constexpr int kPrenosDavkou = 3;

// Pads but does not cut: a number longer than its column stays whole and pushes the rest of the
// row to the right.
QString vpravo(const QString& t, int sirka) { return t.rightJustified(sirka, QLatin1Char(' ')); }

} // namespace davkaprevodky_p

// Builds the text from d alone, without the database. The same text ends up in both HP01 and H081,
// so a change of layout shows in both.
QString ProtokolDavky(const PrevodkaDavky& d)
{
    using davkaprevodky_p::vpravo;
    const QString cara(95, QLatin1Char('-'));
    QStringList r;
    r.append(d.cas.toString(QStringLiteral("dd.MM.yyyy hh.mm ")) + QStringLiteral("Automatický přenos skladové převodky - dávka ")
             + QString::number(d.davka) + QStringLiteral(" na sklad ") + QString::number(d.sklad)
             + QStringLiteral(" pro uzel ") + QString::number(d.uzel));
    if (d.oprava) r.append(QStringLiteral("!! oprava skladové převodky !!"));
    r.append(cara);
    // The columns line up by padding: 10 characters of number, 12 of date with its blanks, 2 of
    // movement type. A partner text over 40 characters is not cut and shifts what follows.
    r.append(vpravo(QString::number(d.dokladPP), 10) + d.datum.toString(QStringLiteral(" dd.MM.yyyy ")) + vpravo(d.dp, 2)
             + QLatin1Char(' ') + d.nazev.leftJustified(40, QLatin1Char(' ')) + QLatin1Char(' ')
             + vpravo(QString::number(d.doklad), 10) + QLatin1Char(' ') + format::formatN(d.faktCelk, 15, 2));
    r.append(cara);
    r.append(QStringLiteral("počet vět: 1"));
    return r.join(QStringLiteral("\r\n"));
}

// The order matters: check the warehouse, draw the batch number, build the protocol, then write
// the queue row and the journal row. Both inserts run on k.tr, so they stand or fall with the
// document. k.s.DokladPP and prev_Nazev are read as they stand and must be filled before the call.
void ZapisDavkuPrevodky(KontextZapisu& k)
{
    MemTable& h = k.p.S091;
    h.First();
    const int sklad = h.FieldByName(QStringLiteral("PSKL")).AsInteger();
    int uzel = 0;
    {
        db::Query q(k.tr, QStringLiteral("select PRENOS, UZEL from SC04 where SKLAD = :SKLAD"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ExecQuery();
        // A missing SC04 row, a null or a text that is no number all mean no batch. Leaving here,
        // before DalsiCislo, draws no number from the series.
        if (q.Eof() || q.field(0).isNull() || q.field(0).AsString().trimmed().toInt() != davkaprevodky_p::kPrenosDavkou)
            return;
        uzel = q.field(1).isNull() ? 0 : q.field(1).AsString().trimmed().toInt();
    }
    PrevodkaDavky d;
    {
        db::Query q(k.tr);
        d.davka = DalsiCislo(QStringLiteral("XD"), 1, true, q);
    }
    // Thrown before either insert, so no row with an invalid batch number is written.
    if (d.davka <= 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada dávek převodek (XD 1) - doklad nelze zapsat !"));
    d.cas = programtime::now();
    d.sklad = sklad;
    d.uzel = uzel;
    d.oprava = k.s.DruhZap == RezimOprava;
    d.dokladPP = k.s.DokladPP;
    d.datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    // The head in S091 belongs to the issuing half, so its movement type is converted to the
    // receiving one, while DOKLAD below stays the issuing number.
    d.dp = doklady::DpPrijmu(h.FieldByName(QStringLiteral("DP")).AsString().trimmed());
    d.nazev = k.s.zapisDokladu.prev_Nazev;
    d.doklad = h.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    d.faktCelk = h.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    const QString protokol = ProtokolDavky(d);

    db::Query q(k.tr, QStringLiteral("INSERT INTO HP01 ( DRUH, DAVKA, PROUZEL, TABULKA, KLICE, HODNOTA1, TEXT, PROTOKOL)\n"
                                     "  VALUES         (:DRUH,:DAVKA,:PROUZEL,:TABULKA,:KLICE,:HODNOTA1,:TEXT,:PROTOKOL)"));
    q.ParamByName(QStringLiteral("DRUH")).setString(QStringLiteral("I"));
    q.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
    q.ParamByName(QStringLiteral("PROUZEL")).setInteger(uzel);
    q.ParamByName(QStringLiteral("TABULKA")).setString(QStringLiteral("S021"));
    q.ParamByName(QStringLiteral("KLICE")).setString(QStringLiteral("DOKLAD"));
    // The queue row points to the document by table, key column and value: S021, DOKLAD and the
    // receiving half's number, not the issuing one.
    q.ParamByName(QStringLiteral("HODNOTA1")).setString(QString::number(d.dokladPP));
    q.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Autom.přenos skladové převodky"));
    q.ParamByName(QStringLiteral("PROTOKOL")).setString(protokol);
    q.ExecQuery();

    // The journal row repeats the batch and node numbers of the queue row, which ties the two
    // together.
    db::Query j(k.tr, QStringLiteral("INSERT INTO H081 (CISLOFIRMY,DRUH,DAVKA,PROUZEL,DATUM,STAV,OBDOBI,POZNAMKA,CU)\n"
                                     "  VALUES (:CISLOFIRMY,:DRUH,:DAVKA,:PROUZEL,:DATUM,:STAV,:OBDOBI,:POZNAMKA,:CU)"));
    j.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(TH002.CisloFirmy);
    j.ParamByName(QStringLiteral("DRUH")).setString(QStringLiteral("SD"));
    j.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
    j.ParamByName(QStringLiteral("PROUZEL")).setInteger(uzel);
    // Seconds are cut off: 14:35:52 is stored as 14:35:00, the same minute the protocol prints.
    j.ParamByName(QStringLiteral("DATUM")).setDateTime(QDateTime(d.cas.date(), QTime(d.cas.time().hour(), d.cas.time().minute())));
    j.ParamByName(QStringLiteral("STAV")).setString(QString());
    j.ParamByName(QStringLiteral("OBDOBI")).setInteger(TS001.Obdobi);
    j.ParamByName(QStringLiteral("POZNAMKA")).setString(protokol);
    j.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    j.ExecQuery();
}

} // namespace stock::pohyb
