// The issued invoice of a statement's card sales, written by the closing so
// that the card company's payment is collected as a receivable.
#include "stock/pokladna/uzaverkauc.h"
#include "stock/pokladna/uzaverkauc_p.h"

#include <cmath>
#include "platform/db/database.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"

namespace stock {

namespace faktkar {
namespace {

// One set of amounts, used both for the sums of the whole statement and for a single sale, so that
// zapisHlavicku and zapisRadky work the same on either.
struct Castky {
    Currency kcBD1, kcBD2, kcBD3, kcDPH1, kcDPH2, kcDPH3, kcND, kcCelC;
    int64_t faktura = 0;
};

// Reads by column name, which is why kSqlKaret gives its sums the same names as the columns of
// S021. An alias renamed there is missed here. With no card sale the sums arrive as nulls, since
// the caller looks at the count only afterwards.
Castky ctiCastky(const db::Query& q)
{
    Castky c;
    auto f = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    c.kcBD1 = f("KCBD1");
    c.kcBD2 = f("KCBD2");
    c.kcBD3 = f("KCBD3");
    c.kcDPH1 = f("KCDPH1");
    c.kcDPH2 = f("KCDPH2");
    c.kcDPH3 = f("KCDPH3");
    c.kcND = f("KCND");
    c.kcCelC = f("KCCELC");
    return c;
}

// Turns a rate into the raw units of Currency. Rounding, not truncating, matters because a double
// may lie just under the value meant, and a cut would then lose the last unit.
Currency procenta(double sazba) { return Currency::fromRaw(std::llround(sazba * Currency::Scale)); }

// The own bank account printed: the code of the payment form's account, 1
// when the form names none.
int bankovniUcet(db::Query& q)
{
    // The query is borrowed from zapisHlavicku. Its text is replaced here, so whatever statement
    // it held before has to be set again after the call.
    q.Close();
    q.setSql(QStringLiteral("select KOD from HC07 where FORMAUHR = :FORMAUHR"));
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(QString(TS002.ForUhrF).trimmed());
    q.ExecQuery();
    const int kod = (q.Eof() || q.field(0).isNull()) ? 1 : q.field(0).AsInteger();
    q.Close();
    return kod;
}

// The receivable account of the invoice book; "000000" when it gives no number.
QString ucetKnihy(db::Query& q)
{
    q.Close();
    q.setSql(QStringLiteral("select UCET from H015 where TYPKNIHY = 'FV' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(TS002.PPKnihaFa);
    q.ExecQuery();
    const QString ucet = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    // The account counts only when the whole text is a number other than zero, and it is then
    // returned as stored. An empty text, "31A000" and "000" all give "000000".
    bool cislo = false;
    const qlonglong n = ucet.toLongLong(&cislo);
    return (cislo && n != 0) ? ucet : QStringLiteral("000000");
}

// Writes the head under a number the caller has already obtained. The closing day serves as the
// VAT, issue and due date alike. The total goes into both FAKTCELK and KCCELC while the paid
// amounts start at zero, so the whole sum stands open as a receivable.
void zapisHlavicku(db::Query& q, int64_t faktura, int64_t vypis, const QDateTime& datUz, const Castky& c)
{
    const QDate d = datUz.date();
    // Both lookups run through `q`, so they must come before the insert is set into it; a lookup
    // made later would replace the insert's text.
    const int ku1 = bankovniUcet(q);
    const QString ucetUc = ucetKnihy(q);
    const QString nazev = QStringLiteral("PRODEJ NA KARTU");
    q.Close();
    q.setSql(QStringLiteral(
        "insert into H023 (FAKTURA,KNIHA,DRUH,PUVOD,NAZEV,NAZEV1,ADRNAZEV1,KU1,KSYM,CISLOOBJ,ZNAK,ZAKAZKA,DATDPH,DATVYST,"
        "DATSPLAT,FORMAUHR,MENA,KURZ,KOEFKURZU,KCND,KCBD10,KCBD11,KCBD12,KCBD13,KCBD14,KCBD1,KCBD2,KCBD3,KCDPH1,KCDPH2,"
        "KCDPH3,FAKTCELK,KCCELC,KRCM,KCZAPL,CMZAPL,KCZAL,DPH1,DPH2,DPH3,PP,HLASENIDPH,ZAUCT,BP,BP2,SKONTO,OBDOBI,OBDOBIDPH,"
        "OBDOBIKH,UCETUC,CU)\n"
        "  values (:FAKTURA,:KNIHA,'B','K',:NAZEV,:NAZEV,:NAZEV,:KU1,'0008',:CISLOOBJ,'KAR',:ZAKAZKA,:DATUM,:DATUM,"
        ":DATUM,:FORMAUHR,'CZK',1,1,:KCND,0,0,0,0,0,:KCBD1,:KCBD2,:KCBD3,:KCDPH1,:KCDPH2,"
        ":KCDPH3,:KCCELC,:KCCELC,0,0,0,0,:DPH1,:DPH2,:DPH3,'N','N','N','N','N','N',:OBDOBI,:OBDOBIDPH,"
        ":OBDOBIKH,:UCETUC,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.PPKnihaFa);
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ParamByName(QStringLiteral("KU1")).setInteger(ku1);
    q.ParamByName(QStringLiteral("CISLOOBJ")).setString(QStringLiteral("POKL.UZAV ") + QString::number(vypis));
    // The statement number goes into ZAKAZKA here and on each line, which ties the invoice back to
    // the closing it came from.
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(vypis);
    q.ParamByName(QStringLiteral("DATUM")).setDate(d);
    q.ParamByName(QStringLiteral("FORMAUHR")).setString(QString(TS002.PPForUhrKa).trimmed());
    // The head carries what its lines carry: the sales' amount without VAT.
    q.ParamByName(QStringLiteral("KCND")).setCurrency(c.kcND);
    q.ParamByName(QStringLiteral("KCBD1")).setCurrency(c.kcBD1);
    q.ParamByName(QStringLiteral("KCBD2")).setCurrency(c.kcBD2);
    q.ParamByName(QStringLiteral("KCBD3")).setCurrency(c.kcBD3);
    q.ParamByName(QStringLiteral("KCDPH1")).setCurrency(c.kcDPH1);
    q.ParamByName(QStringLiteral("KCDPH2")).setCurrency(c.kcDPH2);
    q.ParamByName(QStringLiteral("KCDPH3")).setCurrency(c.kcDPH3);
    q.ParamByName(QStringLiteral("KCCELC")).setCurrency(c.kcCelC);
    // The rates of the day of the closing, not of the day the desk logged in.
    q.ParamByName(QStringLiteral("DPH1")).setCurrency(procenta(VratSazbuDPH2(d)));
    // The numbers cross on purpose of the data: column 1 takes VratSazbuDPH2 and column 2
    // VratSazbuDPH1. zapisRadky pairs the bases with the rates in the same way, so a change in one
    // place alone would make head and lines disagree.
    q.ParamByName(QStringLiteral("DPH2")).setCurrency(procenta(VratSazbuDPH1(d)));
    q.ParamByName(QStringLiteral("DPH3")).setCurrency(procenta(VratSazbuDPH3(d)));
    // The period is year and month in one number: 15 March 2024 gives 2024 * 100 + 3 = 202403. An
    // invalid closing date falls back to the period set in TS001.
    const int32_t obdobi = d.isValid() ? d.year() * 100 + d.month() : TS001.Obdobi;
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(VratObdobiDPH(d));
    q.ParamByName(QStringLiteral("OBDOBIKH")).setInteger(VratObdobiKH(d));
    q.ParamByName(QStringLiteral("UCETUC")).setString(ucetUc);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    q.Close();
}

// The lines of one set of amounts, one per VAT band with a base, numbered on from `radek`.
void zapisRadky(db::Query& q, int64_t faktura, int64_t vypis, const QDate& d, const Castky& c, const QString& nazev,
                const QString& popis, int& radek)
{
    struct Pasmo {
        const char* typ;
        double sazba;
        Currency bd, dph;
    };
    // The order here is the order of the lines on the invoice. The last entry takes the amount
    // without VAT, with rate and tax zero.
    const Pasmo pasma[] = {
        {"210", VratSazbuDPH1(d), c.kcBD2, c.kcDPH2},
        {"215", VratSazbuDPH2(d), c.kcBD1, c.kcDPH1},
        {"218", VratSazbuDPH3(d), c.kcBD3, c.kcDPH3},
        {"009", 0, c.kcND, {}},
    };
    for (const Pasmo& p : pasma) {
        // A band with a zero base writes nothing and takes no line number, so the numbering has no
        // gaps. A negative base, left when returns outweigh sales, still gets its line.
        if (p.bd == Currency()) continue;
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ParamByName(QStringLiteral("POPIS")).setString(popis);
        q.ParamByName(QStringLiteral("TYPDPH")).setString(QString::fromLatin1(p.typ));
        q.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(procenta(p.sazba));
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(p.bd);
        // The quantity is fixed at 1, so the unit price with tax is simply base plus tax: 100 and
        // 21 give 121.
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(p.bd + p.dph);
        q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(vypis);
        q.ExecQuery();
    }
}

// PCENA is bound once and fills PCENA, PCENAP and KCBD, which agree only because MNOZ is 1. The
// text contains "Kč" and must therefore be read as UTF-8.
const char* const kSqlRadku =
    "insert into H024 (FAKTURA,RADEK,DRUH,CISLO,NAZEV,POPIS,MJ,KOEFMJ,TYPDPH,SAZBADPH,MNOZ,PCENA,PCENAD,PCENAP,PCENAPD,"
    "KCBD,ZAKAZKA,UCET,TISKPARAM)\n"
    "  values (:FAKTURA,:RADEK,'9','',:NAZEV,:POPIS,'Kč',0,:TYPDPH,:SAZBADPH,1,:PCENA,:PCENAD,:PCENA,:PCENAD,"
    ":PCENA,:ZAKAZKA,'000000','0000000000')";

// A sum without grouping returns one row even when nothing matches, so the count, not Eof, tells
// whether there were card sales. The condition must stay the same as in the query over single
// sales in ZapisFaktKar, or the lines would not add up to the head.
const char* const kSqlKaret =
    "select sum(KcBD1) as KcBD1, sum(KcBD2) as KcBD2, sum(KcBD3) as KcBD3,\n"
    "       sum(KcDPH1) as KcDPH1, sum(KcDPH2) as KcDPH2, sum(KcDPH3) as KcDPH3,\n"
    "       sum(KcND) as KcND, sum(KcCelC) as KcCelC, count(*) as Pocet\n"
    "  from S021\n"
    " where (Vypis = :Vypis)\n"
    "   and (KodOZ = 901)";

} // namespace
} // namespace faktkar

// Works wholly inside the caller's transaction and commits nothing. The order is sums, invoice
// number, head, lines and last the H074 entry.
void ZapisFaktKar(db::Transaction& tr, int64_t vypis, const QDateTime& datUz)
{
    using namespace faktkar;
    db::Query q(tr);
    q.setSql(QString::fromLatin1(kSqlKaret));
    q.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
    q.ExecQuery();
    const Castky celkem = ctiCastky(q);
    const int pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
    q.Close();
    // The count decides, not the total: a sale of 500 and a return of -500 sum to zero and are
    // still invoiced. Leaving before DalsiCislo means that a statement without card sales asks for
    // no invoice number.
    if (pocet <= 0) return;

    const int64_t faktura = DalsiCislo(QStringLiteral("FV"), TS002.PPKnihaFa, true, q);
    q.Close();
    if (faktura <= 0)
        throw UctovaniOdmitnuto(QStringLiteral("Číselná řada FV-") + QString::number(TS002.PPKnihaFa) +
                                QStringLiteral(" nedala číslo faktury !"));
    zapisHlavicku(q, faktura, vypis, datUz, celkem);

    const QDate d = datUz.date();
    int radek = 0;
    if (TS001.UzavPoklKar == 1) {
        q.setSql(QString::fromUtf8(kSqlRadku));
        zapisRadky(q, faktura, vypis, d, celkem, QStringLiteral("Vyúčtování"),
                   QStringLiteral("pokl.uzávěrky výpis č. ") + QString::number(vypis), radek);
        q.Close();
    } else if (TS001.UzavPoklKar == 2) {
        // A second query is needed because `q` runs the line inserts while this one is still being
        // read.
        db::Query prodeje(tr, QStringLiteral("select Doklad,Datum,Faktura,KcND,KcBD1,KcBD2,KcBD3,KcDPH1,KcDPH2,KcDPH3,KcCelC\n"
                                             "  from S021\n"
                                             " where (Vypis = :Vypis)\n"
                                             "   and (KodOZ = 901)\n"
                                             " order by Faktura"));
        prodeje.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
        q.setSql(QString::fromUtf8(kSqlRadku));
        for (prodeje.ExecQuery(); !prodeje.Eof(); prodeje.Next()) {
            const Castky c = ctiCastky(prodeje);
            const int64_t paragon = prodeje.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            zapisRadky(q, faktura, vypis, d, c, QStringLiteral("Paragon"),
                       QStringLiteral("č. ") + QString::number(paragon) + QStringLiteral(", částka ") +
                           uzaverka::prostaCastka(c.kcCelC) + QStringLiteral(" Kč"),
                       radek);
        }
        q.Close();
    }

    q.setSql(QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT"))
        .setString(QStringLiteral("zápis faktury - prodej na karty - výpis č.") + QString::number(vypis) +
                   QStringLiteral(" ze dne ") + d.toString(QStringLiteral("dd.MM.yyyy")));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    q.Close();
}

} // namespace stock
