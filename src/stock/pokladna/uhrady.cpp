// An issued invoice paid at the stock cash desk.
#include "stock/pokladna/uhrady.h"
#include "stock/pokladna/uzaverkauc.h"
#include "stock/pokladna/uzaverkauc_p.h"

#include <optional>
#include "platform/db/database.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/rounding.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/sluzby/chyba.h"

namespace stock {

namespace uhrady {
namespace {

// Records an issued invoice's payment at the desk as one unit of work. ZapisUhraduFV gathers its
// arguments into a Platba, and the job handed to ProvedUkonSluzby adds the statement and receipt
// numbers, then writes the cash-journal row, the invoice's payment or paid date, and its history.
// The numbers must come first, because the later rows and texts quote them. The helpers share one
// query object, so it is closed before another helper loads its own statement. EET registration
// and the receipt follow only when the runner reports the job done, and use the receipt number
// left in the Platba.
struct Platba {
    int64_t faktura = 0;
    QDateTime datum;
    // castka is in the currency mena, and castka × kurz gives the CZK value: 100 at rate 25 is
    // 2500 CZK.
    Currency castka, prijato, kurz;
    QString mena, slovo;
    bool kartou = false;
    int16_t kniha = 0;
    // Both stay 0 until the job draws them from the number series; doklad is read again after the
    // job, for EET and the print.
    int64_t vypis = 0, doklad = 0;
};

// Turns a missing number into an exception, so a caller never goes on with 0 or a negative one.
// The exception leaves the job before any row is written, and ZapisUhraduFV passes its text on as
// a refusal.
int64_t cisloRady(db::Query& q, const QString& typ, int kniha, bool rezervuj)
{
    q.Close();
    const int64_t c = DalsiCislo(typ, kniha, rezervuj, q);
    q.Close();
    if (c <= 0)
        throw UctovaniOdmitnuto(QStringLiteral("Číselná řada ") + typ + QLatin1Char('-') + QString::number(kniha) +
                                QStringLiteral(" nedala číslo dokladu !"));
    return c;
}

// Prefers NAZEV1 and falls back to NAZEV when that is blank. An invoice that is not found gives an
// empty name, which only shortens the journal note and does not stop the payment.
QString nazevOdberatele(db::Query& q, int64_t faktura)
{
    q.Close();
    q.setSql(QStringLiteral("select NAZEV, NAZEV1 from H023 where FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    QString n;
    if (!q.Eof()) {
        n = q.field(1).AsString().trimmed();
        if (n.isEmpty()) n = q.field(0).AsString().trimmed();
    }
    q.Close();
    return n;
}

// The amount lands in one of three columns. At rate 1 it goes, rounded to hundredths, to OSTPRIJMY
// for cash or OstKartou for a card; at another rate both stay zero and the unrounded amount goes
// to CastkaCM. The choice rests on the rate, not on the currency code.
void zapisRadekDeniku(db::Query& q, const Platba& p, const QString& nazev)
{
    const bool vKorunach = p.kurz == Currency::fromInt(1);
    const Currency kc = vKorunach ? Zaokrouhli(-2, p.castka) : Currency();
    q.Close();
    q.setSql(QStringLiteral(
        "INSERT INTO S017 (VYPIS,TYP,DATUM,DOKLAD,FAKTURA,POZNAMKA,OSTPRIJMY,OstKartou,CastkaCM,Prijato,Mena,Kurz,KoefKurzu,"
        "Kniha,UZEL,CU)\n"
        "  VALUES (:VYPIS,:TYP,:DATUM,:DOKLAD,:FAKTURA,:POZNAMKA,:OSTPRIJMY,:OstKartou,:CastkaCM,:Prijato,:Mena,:Kurz,"
        ":KoefKurzu,:Kniha,:UZEL,:CU)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(p.vypis);
    q.ParamByName(QStringLiteral("TYP")).setString(p.kartou ? QStringLiteral("OK") : QStringLiteral("OP"));
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(p.datum);
    // The two columns are crossed against their names: DOKLAD holds the invoice number and FAKTURA
    // the receipt number. ZapisUhraduEET finds the row by S017.FAKTURA, so both places must change
    // together.
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(p.faktura);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(p.doklad);
    // The invoice number stands before the name, so the cut to 50 characters takes the end of a
    // long name and keeps the number.
    q.ParamByName(QStringLiteral("POZNAMKA"))
        .setString((QStringLiteral("Úhrada FV ") + QString::number(p.faktura) + QLatin1Char(' ') + nazev).left(50));
    // CislaVypisu adds OSTPRIJMY to the statement's balance but not OstKartou, so a card payment
    // does not raise the cash expected in the desk.
    q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(p.kartou ? Currency() : kc);
    q.ParamByName(QStringLiteral("OstKartou")).setCurrency(p.kartou ? kc : Currency());
    q.ParamByName(QStringLiteral("CastkaCM")).setCurrency(vKorunach ? Currency() : p.castka);
    q.ParamByName(QStringLiteral("Prijato")).setCurrency(p.prijato);
    q.ParamByName(QStringLiteral("Mena")).setString(p.mena);
    q.ParamByName(QStringLiteral("Kurz")).setCurrency(p.kurz);
    q.ParamByName(QStringLiteral("KoefKurzu")).setCurrency(Currency::fromInt(1));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(p.kniha);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();   // the cash journal is this year's only
    q.Close();
}

// Runs the loaded statement, and again in the next year's database when asked.
void proved(db::Query& q, bool dalsiRok)
{
    q.ExecQuery();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
    q.Close();
}

// With FVUhradaH at 1 the payment becomes its own H073 row; otherwise just the paid date is set on
// the invoice. Either way a history row follows. Both statements go through proved, so the next
// year's database receives the same pair.
void zapisFakturu(db::Query& q, const Platba& p, bool dalsiRok)
{
    const QString castka = uzaverka::prostaCastka(p.castka);
    if (TU001.FVUhradaH == 1) {
        // Decided by currency code, trimmed and in any letter case. A CZK payment fills KC and
        // leaves CM zero; 100 EUR at rate 25 gives KC 2500 and CM 100.
        const bool czk = p.mena.trimmed().toUpper() == QLatin1String("CZK");
        q.setSql(QStringLiteral("INSERT INTO H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,CM,MENA,KURZ,KOEFKURZU,TEXT,CU)\n"
                                "  VALUES (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:CU)"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(p.faktura);
        q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("SK"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(p.doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(1);
        q.ParamByName(QStringLiteral("DATUM")).setDate(p.datum.date());
        q.ParamByName(QStringLiteral("KC")).setCurrency(czk ? p.castka : p.castka * p.kurz);
        q.ParamByName(QStringLiteral("CM")).setCurrency(czk ? Currency() : p.castka);
        q.ParamByName(QStringLiteral("MENA")).setString(p.mena);
        q.ParamByName(QStringLiteral("KURZ")).setCurrency(p.kurz);
        q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
        q.ParamByName(QStringLiteral("TEXT"))
            .setString((QStringLiteral("Úhrada ") + p.slovo + QStringLiteral(" - ") + castka + QLatin1Char(' ') + p.mena +
                        QStringLiteral(" - výpis ") + QString::number(p.vypis))
                           .left(80));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    } else {
        q.setSql(QStringLiteral("UPDATE H023 SET\n  DATZAPL = :DATUM\n WHERE FAKTURA = :FAKTURA"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(p.datum.date());
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(p.faktura);
    }
    proved(q, dalsiRok);

    // The history row's time of writing is the time of the payment's record.
    q.setSql(QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(p.faktura);
    q.ParamByName(QStringLiteral("TEXT"))
        .setString((QStringLiteral("Úhrada faktury ") + p.slovo + QStringLiteral(" (sklad) - ") + castka + QLatin1Char(' ') +
                    p.mena + QStringLiteral(" - výpis číslo ") + QString::number(p.vypis) + QStringLiteral(", doklad č.") +
                    QString::number(p.doklad))
                       .left(120));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    proved(q, dalsiRok);
}

} // namespace
} // namespace uhrady

TVysledekUkonu ZapisUhraduFV(int64_t cisFa, const QDateTime& datUhr, Currency castkaUhr, Currency prijato,
                             Currency kurzUhr, const QString& mena, int zpusUhr)
{
    using namespace uhrady;
    if (!DataModule1) return TVysledekUkonu{TVysledekUkonu::Stav::Selhalo, {}, {}};
    Platba p;
    p.faktura = cisFa;
    p.datum = datUhr;
    p.castka = castkaUhr;
    p.prijato = prijato;
    p.kurz = kurzUhr;
    p.mena = mena.trimmed();
    p.kartou = zpusUhr == 1;
    p.slovo = p.kartou ? QStringLiteral("kartou") : QStringLiteral("hotově");
    // The book for invoice payments wins when it is set; otherwise the desk's own book serves.
    // Both the statement and the receipt number are drawn from the chosen book.
    p.kniha = TS002.KnihaUhrF > 0 ? TS002.KnihaUhrF : TS002.KnihaSPok;

    TUkonKnihy u;
    // Writing into the next year needs both an archive year and an open connection to that
    // database. The job then relies on t.dalsiRok, not on this flag.
    u.dalsiRok = FormH02 && FormH02->ArchivniRok(TU001.Rok) && DataModule1->DBDalsiRok.connected();
    u.rutina = QStringLiteral("TFormS01.ZapisUhradyH");
    u.zprava = QStringLiteral("Úhradu faktury se nepodařilo zapsat !");
    // p is captured by reference so that the numbers drawn here are still there once the runner
    // returns.
    u.prace = [&p, cisFa](TTransakceKnihy& t) {
        try {
            db::Query q(t.rok);
            // The statement number is only looked up, since further rows belong to the same open
            // statement; the receipt number is reserved, since it belongs to this payment alone.
            p.vypis = cisloRady(q, QStringLiteral("PD"), p.kniha, false);
            p.doklad = cisloRady(q, QStringLiteral("PX"), p.kniha, true);
            zapisRadekDeniku(q, p, nazevOdberatele(q, cisFa));
            zapisFakturu(q, p, t.dalsiRok != nullptr);
        } catch (const UctovaniOdmitnuto& e) {
            throw TOdmitnutiUkonu(e.zprava);
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S017"), QString::number(cisFa));
    if (!v.hotovo()) return v;

    // The payment stays written whatever the registration and the print do;
    // a failed registration leaves its message for the caller to show.
    TVysledekUkonu hotovo;
    // Without a valid start date nothing is registered. With one, a payment dated before it is
    // still sent when EET_Rezim is above 1.
    const QDate od = TU002.EET_DatumOd;
    if (od.isValid() && (datUhr.date() >= od || TU002.EET_Rezim > 1))
        hotovo.zprava = ZapisUhraduEET(p.doklad, cisFa, 1, 0, zpusUhr).zprava;
    TiskPVdoklad(p.doklad, p.doklad, 21);
    return hotovo;
}

} // namespace stock
