/*
 * Cancels a stock document by marking it instead of deleting it: the header is read once, then
 * header, lines, serial numbers and log are changed, and depending on the type also a linked
 * receipt, an invoice or a cash-journal row. One query object passes through the steps, so it is
 * closed before another statement is loaded. The header record keeps the values from before the
 * change, and the later steps take names and amounts from it. StornoDokl1 does the work inside the
 * caller's transaction; StornoDokladu wraps it as one book operation.
 */
#include "stock/sluzby/storno.h"
#include "stock/sluzby/chyba.h"
#include <QDateTime>
#include <optional>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/sluzby/dalsirok.h"

namespace stock {

// The base class keeps the message as bytes, `zprava` as the QString that StornoDokladu passes on.
StornoOdmitnuto::StornoOdmitnuto(const QString& z) : std::runtime_error(z.toStdString()), zprava(z) {}

namespace {

// The mark is 11 characters long, so where the marked name is cut to 40 characters, 29 of the
// original remain.
const QString kStornoPrefix = QStringLiteral("* STORNO * ");

// An amount as a plain number in the user's notation: no grouping, a decimal
// comma only where there are decimals ("1210", "-99,5").
QString stornoProsteCislo(Currency c)
{
    QString s = c.toString(4, QLatin1Char(','));
    // Zeros are cut only behind a comma: "1210,0000" shrinks to "1210," and then to "1210",
    // whereas cutting a text without a comma would change the amount.
    if (s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char(','))) s.chop(1);
    }
    return s;
}

// The header of a document as the cancellation reads it.
struct StornoHlavicka {
    QString nazevDO, dodList, dp, typDP, formaUhr;
    int64_t faktura = 0, vypis = 0;
    Currency faktCelk;
    QDate datum;
    bool stornovan = false;
};

std::optional<StornoHlavicka> stornoCtiHlavicku(db::Query& q, int64_t doklad)
{
    q.Close();
    q.setSql(QStringLiteral("select NAZEVDO,FAKTURA,DODLIST,VYPIS,FAKTCELK,DP,TYPDP,KODOZ,FormaUhr,Datum,BS from S021\n"
                            " where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    if (q.Eof()) {
        q.Close();
        return std::nullopt;
    }
    // The values are copied out before the query closes, because the same query object runs the
    // updates next.
    StornoHlavicka h;
    h.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
    h.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    h.dodList = q.FieldByName(QStringLiteral("DODLIST")).AsString().trimmed();
    h.vypis = q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
    h.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    h.dp = q.FieldByName(QStringLiteral("DP")).AsString();
    h.typDP = q.FieldByName(QStringLiteral("TYPDP")).AsString().trimmed();
    h.formaUhr = q.FieldByName(QStringLiteral("FORMAUHR")).AsString().trimmed();
    h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    h.stornovan = q.FieldByName(QStringLiteral("BS")).AsString() == QLatin1String("A");
    q.Close();
    return h;
}

// Runs the loaded statement, and again in the next year's database when asked.
void stornoProved(db::Query& q, bool dalsiRok)
{
    // The query is handed on with its statement and parameters still loaded, so it must not be
    // closed between the two runs.
    q.ExecQuery();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
}

// The header, lines, serial numbers and document log of one document (the
// issue itself, or the receipt linked to a transfer issue, which keeps its BF).
void stornoDokladu(db::Query& q, int64_t doklad, const StornoHlavicka& h, bool sBF, bool dalsiRok)
{
    q.Close();
    q.setSql(sBF ? QStringLiteral("UPDATE S021 SET\n  NAZEVDO = :NAZEVDO,\n  BF = '0',\n  BS = :BS,\n  BH = 'N',\n  BP = :BP\n"
                                  " WHERE (DOKLAD = :DOKLAD)")
                 : QStringLiteral("UPDATE S021 SET\n  NAZEVDO = :NAZEVDO,\n  BS = :BS,\n  BH = 'N',\n  BP = :BP\n"
                                  " WHERE (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("NAZEVDO")).setString((kStornoPrefix + h.nazevDO).left(40));
    // This value is what stornoCtiHlavicku reads into `stornovan`, and so what stops a second
    // cancellation.
    q.ParamByName(QStringLiteral("BS")).setString(QStringLiteral("A"));
    q.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    stornoProved(q, dalsiRok);

    q.Close();
    // The lines stay in the table, set to kind 9 and marked like the header, while the serial
    // numbers below are really deleted.
    q.setSql(QStringLiteral("UPDATE S022 SET\n  DRUHDP = 9,\n  BS = :BS\n WHERE (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("BS")).setString(QStringLiteral("A"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    stornoProved(q, dalsiRok);

    q.Close();
    q.setSql(QStringLiteral("DELETE FROM S023\n WHERE (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    stornoProved(q, dalsiRok);

    q.Close();
    q.setSql(QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                            "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("STORNO dokladu"));
    q.ParamByName(QStringLiteral("Datum")).setDate(h.datum);
    q.ParamByName(QStringLiteral("Dp")).setString(h.dp);
    // The log gets the name without the mark, and the total as it stood before the cancellation.
    q.ParamByName(QStringLiteral("NazevDO")).setString(h.nazevDO);
    q.ParamByName(QStringLiteral("FaktCelk")).setCurrency(h.faktCelk);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    stornoProved(q, dalsiRok);
}

void stornoHistorieFaktury(db::Query& q, int64_t faktura, const QString& text, bool dalsiRok)
{
    q.Close();
    q.setSql(QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(text);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    stornoProved(q, dalsiRok);
}

// A number of a series of the stock cash book; a series that gives none stops the cancellation.
int64_t stornoCisloRady(db::Query& q, const QString& typ, bool rezervuj)
{
    q.Close();
    // The number is drawn through the same query object, which is therefore closed before and
    // after.
    const int64_t c = DalsiCislo(typ, TS002.KnihaSPok, rezervuj, q);
    q.Close();
    // When this throws, the header and lines have already been updated, so the transaction must
    // not be committed once the exception has passed.
    if (c <= 0)
        throw StornoOdmitnuto(QStringLiteral("Číselná řada ") + typ + QLatin1Char('-') + QString::number(TS002.KnihaSPok) +
                              QStringLiteral(" nedala číslo dokladu - storno nelze provést !"));
    return c;
}

// The reversal of the cash payment of a desk invoice: the cash-journal row, the
// negative payment and the note in the invoice history, as the firm records
// such payments.
void stornoUhrady(db::Query& q, int64_t doklad, const StornoHlavicka& h, bool dalsiRok)
{
    const int uhrada = TS001.UhradaFVH;
    // The setting picks the records: 1 and 3 write the cash journal, and the invoice payment as
    // well when FVUhradaH is 1; 2 and 4 write the payment alone. The history note at the end is
    // written in each case.
    const bool sDenikem = uhrada == 1 || uhrada == 3;
    // PD is asked for without reserving and PX below with reserving; a result of 0 or less from
    // either ends the cancellation.
    const int64_t vypis = stornoCisloRady(q, QStringLiteral("PD"), false);
    QString pripona;
    int64_t px = 0;
    if (sDenikem) {
        px = stornoCisloRady(q, QStringLiteral("PX"), true);
        q.Close();
        q.setSql(QStringLiteral(
            "INSERT INTO S017 ( VYPIS, TYP, DATUM, POZNAMKA, Doklad, FAKTURA, POCSTAV, OSTPRIJMY, OSTVYDAJE, ODVODTRZEB, Kniha, UZEL, CU)\n"
            "  VALUES         (:VYPIS,:TYP,:DATUM,:POZNAMKA,:Doklad,:FAKTURA,:POCSTAV,:OSTPRIJMY,:OSTVYDAJE,:ODVODTRZEB,:Kniha,:UZEL,:CU)"));
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("OP"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(TH002.DatumZapis);
        q.ParamByName(QStringLiteral("POZNAMKA"))
            .setString(QStringLiteral("Storno úhrady FV ") + QString::number(h.faktura) + QLatin1Char(' ') + h.nazevDO.left(50));
        // In this row the invoice number stands in `Doklad` and the PX number in `FAKTURA`; the
        // payment row below refers to it by carrying `px` in its own DOKLAD.
        q.ParamByName(QStringLiteral("Doklad")).setInt64(h.faktura);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(px);
        q.ParamByName(QStringLiteral("POCSTAV")).setCurrency(Currency());
        // The reversal is a negative receipt, not an expense: a total of 1210 goes in as -1210 and
        // the other amounts are zero.
        q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(-h.faktCelk);
        q.ParamByName(QStringLiteral("OSTVYDAJE")).setCurrency(Currency());
        q.ParamByName(QStringLiteral("ODVODTRZEB")).setCurrency(Currency());
        q.ParamByName(QStringLiteral("Kniha")).setInteger(TS002.KnihaSPok);
        q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();   // the cash journal is this year's only
        // For a total of 1210 and statement 15 the payment text becomes "Storno úhrady - 1210 Kč -
        // výpis 15"; without a journal row the last part is missing.
        pripona = QStringLiteral(" - výpis ") + QString::number(vypis);
    }
    if ((sDenikem && TU001.FVUhradaH == 1) || uhrada == 2 || uhrada == 4) {
        q.Close();
        q.setSql(QStringLiteral("INSERT INTO H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,CM,MENA,KURZ,KOEFKURZU,TEXT,CU)\n"
                                "  VALUES (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:CU)"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(h.faktura);
        q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("SK"));
        // Without a journal row there is no PX number, so the payment points to the stock document
        // itself.
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(sDenikem ? px : doklad);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(1);
        q.ParamByName(QStringLiteral("DATUM")).setDate(TH002.DatumZapis);
        q.ParamByName(QStringLiteral("KC")).setCurrency(-h.faktCelk);
        q.ParamByName(QStringLiteral("CM")).setCurrency(Currency());
        q.ParamByName(QStringLiteral("MENA")).setString(QStringLiteral("CZK"));
        q.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
        q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
        q.ParamByName(QStringLiteral("TEXT"))
            .setString(QStringLiteral("Storno úhrady - ") + stornoProsteCislo(h.faktCelk) + QStringLiteral(" Kč") + pripona);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        stornoProved(q, dalsiRok);
    }
    stornoHistorieFaktury(q, h.faktura,
                          QStringLiteral("Storno úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"), dalsiRok);
}

// The invoice of the sale stays, without dates or amounts and marked as posted.
void stornoVyprazdniFakturu(db::Query& q, const StornoHlavicka& h, bool dalsiRok)
{
    q.Close();
    // Clearing FAKTCELK here does not disturb the other steps, as they take the total from `h` and
    // not from the invoice.
    q.setSql(QStringLiteral("UPDATE H023 SET\n  NAZEV     = :NAZEV,\n  DATVYST   = NULL,\n  DATDPH    = NULL,\n"
                            "  DATSPLAT  = NULL,\n  DATZAPL   = NULL,\n  KCBD10    = 0,\n  KCBD11    = 0,\n  KCBD12    = 0,\n"
                            "  KCBD13    = 0,\n  KCBD14    = 0,\n  KCBD1     = 0,\n  KCBD2     = 0,\n  KCBD3     = 0,\n"
                            "  KCDPH1    = 0,\n  KCDPH2    =  0,\n  KCDPH3    =  0,\n  FAKTCELK  = 0,\n  KCCELC    = 0,\n"
                            "  KRCM      = 0,\n  OBDOBIDPH = 0,\n  ZAUCT     = 'A',\n  BP        = 'N'\n"
                            " WHERE (FAKTURA = :FAKTURA)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString((kStornoPrefix + h.nazevDO).left(40));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(h.faktura);
    stornoProved(q, dalsiRok);
}

// A sale: its invoice (movement types that issue a tax document) or its row of
// the stock cash journal (types recorded there).
void stornoProdeje(db::Query& q, int64_t doklad, const QString& dokladText, const StornoHlavicka& h, bool dalsiRok)
{
    q.Close();
    q.setSql(QStringLiteral("SELECT DANDOKL FROM SC02 WHERE DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(h.dp);
    q.ExecQuery();
    // A movement type not found in SC02 gives an empty text, which matches neither branch below,
    // so neither the invoice nor the journal is touched.
    const QString danDokl = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed();
    q.Close();
    if (danDokl == QLatin1String("1")) {
        // The payment is reversed only for payment forms H and D with the setting above 0; the
        // invoice is emptied and its history noted either way.
        if (TS001.UhradaFVH > 0 && (h.formaUhr == QLatin1String("H") || h.formaUhr == QLatin1String("D")))
            stornoUhrady(q, doklad, h, dalsiRok);
        stornoVyprazdniFakturu(q, h, dalsiRok);
        stornoHistorieFaktury(q, h.faktura, QStringLiteral("STORNO faktury k výdejce číslo ") + dokladText, dalsiRok);
    } else if (danDokl == QLatin1String("2") && h.vypis > 0) {
        // The condition takes a row of type PR and the update turns it into OP, so the same row is
        // not found again. The takings are set to zero, which leaves the note as the place in this
        // row where the cancelled amount can still be read.
        q.setSql(QStringLiteral("update S017 set\n  Typ = 'OP',\n  Trzby = 0,\n  TrzbyK = 0,\n  Poznamka = :Poznamka\n"
                                " where (VYPIS = :VYPIS) AND (DOKLAD = :DOKLAD) AND (TYP = :TYP)"));
        q.ParamByName(QStringLiteral("Poznamka"))
            .setString(QStringLiteral("STORNO prodejky ") + QString::number(h.faktura) + QStringLiteral(", Dp ") + h.dp +
                       QStringLiteral(", částka ") + stornoProsteCislo(h.faktCelk) + QStringLiteral(" Kč"));
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(h.vypis);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ParamByName(QStringLiteral("TYP")).setString(QStringLiteral("PR"));
        q.ExecQuery();   // the cash journal is this year's only
    }
}

} // namespace

void StornoDokl1(db::Query& QryZrus, const QString& doklad, bool dalsiRok)
{
    bool cislem = false;
    // Text that is no number and a number without a document both end without a change and without
    // an error; a document already cancelled is refused with one.
    const int64_t cislo = doklad.trimmed().toLongLong(&cislem);
    if (!cislem) return;   // no document has such a number
    // This has to come before the first update: afterwards NAZEVDO would carry the mark and BS
    // would say cancelled.
    const std::optional<StornoHlavicka> h = stornoCtiHlavicku(QryZrus, cislo);
    if (!h) return;
    // Cancelled once, its payment was reversed once: a second run would reverse it again.
    if (h->stornovan)
        throw StornoOdmitnuto(QStringLiteral("Doklad číslo ") + doklad.trimmed() + QStringLiteral(" je již stornován !"));

    stornoDokladu(QryZrus, cislo, *h, true, dalsiRok);
    if (h->typDP == QLatin1String("PV")) {
        // The receipt made by the transfer goes with it, under the name, date and total.
        bool prijemCislem = false;
        // For a transfer `dodList` holds the number of the receipt. An empty text, other text or a
        // number not above 0 means that no second document is touched.
        const int64_t prijem = h->dodList.toLongLong(&prijemCislem);
        if (prijemCislem && prijem > 0) stornoDokladu(QryZrus, prijem, *h, false, dalsiRok);
    }
    if (h->typDP == QLatin1String("PR")) stornoProdeje(QryZrus, cislo, doklad.trimmed(), *h, dalsiRok);

    // The change log of this year only.
    QryZrus.Close();
    QryZrus.setSql(QString::fromLatin1(SqlZapisDeniku));
    // Reached last, so a cancellation refused on the way writes no entry here.
    NaplnRadekDeniku(QryZrus, QStringLiteral("S021"), doklad.trimmed(), QStringLiteral("STORNO dokladu"), QString(), QString());
    QryZrus.ExecQuery();
    QryZrus.Close();
}

TVysledekUkonu StornoDokladu(db::Database& data, const QString& doklad, bool dalsiRok)
{
    const QString cislo = doklad.trimmed();
    // The next year is opened on demand, before the operation starts; a connection already open is
    // used as it is.
    if (dalsiRok && !DataModule1->DBDalsiRok.connected()) DataModule1->OtevriDalsiRok();
    TUkonKnihy u;
    u.dalsiRok = dalsiRok;
    u.rutina = QStringLiteral("TFormS01.StornoDokl1");
    u.zprava = QStringLiteral("Při stornování dokladu došlo k chybě !");
    // A next year that cannot be attached fails the start of its transaction, before any work.
    u.prace = [&doklad](TTransakceKnihy& t) {
        db::Query q(t.rok);
        try {
            StornoDokl1(q, doklad, t.dalsiRok != nullptr);
        } catch (const StornoOdmitnuto& e) {
            // The refusal is translated into TOdmitnutiUkonu with its text unchanged; other
            // exceptions leave the work as they are.
            throw TOdmitnutiUkonu(e.zprava);
        }
        // The cards the cancellation changed start the next year as they end this one.
        if (t.dalsiRok) ZapisDalsiRokZust(t.rok, *t.dalsiRok);
    };
    return ProvedUkonSluzby(data, u, QStringLiteral("S021"), cislo);
}

} // namespace stock
