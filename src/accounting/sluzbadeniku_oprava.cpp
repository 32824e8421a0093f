// One posted bank-statement line corrected in place (see sluzbadeniku.h).
#include "accounting/uhradydeniku.h"
#include "accounting/sluzbadeniku.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"

using namespace denik;

namespace {

// The journal keeps amounts far below this; a bank line of a thousand
// billion is a typing error, and the account's turnovers must stay exact.
const Currency MezCastkyRadku = Currency::fromInt(int64_t(1000000000000LL));

// The payment class of a posting kind as a number; `vychozi` when it is none.
int kodTridy(const QString& dp, int vychozi)
{
    // The class comes back as text, and toInt leaves ok false on an empty or non-numeric one, so
    // the caller's `vychozi` stands. The callers here compare the number with 6: from 6 up the
    // line is an incoming payment, below it an outgoing one.
    bool ok = false;
    const int k = tridaUhrady(dp, QString()).toInt(&ok);
    return ok ? k : vychozi;
}

// An empty string is bound as NULL, so a payment without a currency or GUID stores no value
// instead of an empty text.
void param(db::Query& q, const char* jmeno, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(jmeno)).setNull();
    else q.ParamByName(QLatin1String(jmeno)).setString(s);
}

void paramDatum(db::Query& q, const char* jmeno, const QDate& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(jmeno)).setDate(d);
    else q.ParamByName(QLatin1String(jmeno)).setNull();
}

}   // namespace

// Returns the first objection as a text for the user, or an empty string when the correction may
// be written. It issues no write of its own, so OpravaRadku can run it before it changes anything.
QString TSluzbaDeniku::ChybaOpravyRadku(const TOpravaRadku& o)
{
    const TOpravaRadku::Radek& n = o.novy;
    if (o.zdroj == QLatin1String("BV")) {
        // The state starts as failed: an empty posting kind skips the lookup and is refused by the
        // same test as a kind that UC21 does not know.
        uint8_t stav = 1;
        QString pu;
        if (!n.dp.isEmpty()) VratHodnotuCis(QStringLiteral("UC21"), n.dp, QString(), QStringLiteral("PU"), stav, pu);
        if (stav != 0) return QStringLiteral("Chybný druh zúčtování (") + n.dp + QStringLiteral(") !\rOpravu nelze zapsat !");
    }
    if (!n.datum.isValid())
        return QStringLiteral("Chybné datum !\rOpravu nelze zapsat !");
    // A date equal to either bound still belongs to the year. The test is left out when either
    // bound is not set.
    if (TS001.Datum0101.isValid() && TS001.Datum3112.isValid() && (n.datum < TS001.Datum0101 || n.datum > TS001.Datum3112))
        return QStringLiteral("Datum úhrady nemůže být mimo aktuální účetní rok !\rOpravu nelze zapsat !");
    // The limit itself is refused with both signs: 999999999999.99 passes, 1000000000000 and
    // -1000000000000 do not.
    for (const Currency c : {n.kc, n.cm})
        if (c >= MezCastkyRadku || c <= -MezCastkyRadku)
            return QStringLiteral("Chybná částka (") + c.toString(2) + QStringLiteral(") !\rOpravu nelze zapsat !");
    // With no row in the chart of accounts there is nothing to check against, so even an empty
    // account passes. Once the chart has a row, an empty account keeps the starting state 1 and is
    // refused.
    if (VratPocetCis(QStringLiteral("HC01")) > 0) {
        uint8_t stav = 1;
        QString nazev;
        if (!n.ucetM.isEmpty()) VratHodnotuCis(QStringLiteral("HC01"), n.ucetM, QString(), QStringLiteral("UCET"), stav, nazev);
        if (stav != 0) return QStringLiteral("Účet ") + n.ucetM + QStringLiteral(" není v účtové osnově !\rOpravu nelze zapsat !");
    }
    return {};
}

namespace {

// The bank account's turnovers: the old line's amounts out, the new one's in
// (and the next year's opening balance with them).
void posunObratyUctu(TTransakceKnihy& t, const TOpravaRadku& o, int staryKod)
{
    const TOpravaRadku::Radek& s = o.stary;
    const TOpravaRadku::Radek& n = o.novy;
    // The differences are summed before anything is written, so one UPDATE covers both lines. An
    // outgoing 100 corrected to an incoming 150 gives dDB = -100 and dCR = 150; an outgoing 100
    // corrected to an outgoing 120 gives just dDB = 20.
    Currency dCR, dDB, dCRCM, dDBCM;
    if (staryKod >= 6) {
        dCR -= s.kc;
        dCRCM -= s.cm;
    } else {
        dDB -= s.kc;
        dDBCM -= s.cm;
    }
    if (kodTridy(n.dp, 3) >= 6) {
        dCR += n.kc;
        dCRCM += n.cm;
    } else {
        dDB += n.kc;
        dDBCM += n.cm;
    }
    // A correction that leaves the amounts and the direction alone, such as a new text, nets to
    // zero and needs no update in either year.
    if (dCR.isZero() && dDB.isZero() && dCRCM.isZero() && dDBCM.isZero()) return;
    // This flag decides both the SQL text and the parameters bound below; the two must agree,
    // because a parameter absent from the text cannot be bound.
    const bool cm = o.menaVypisu != QLatin1String("CZK");
    db::Query u(t.rok, QStringLiteral("UPDATE HC03 SET\n") + (cm ? QStringLiteral("  CR_CM = CR_CM + :CR_CM,\n  DB_CM = DB_CM + :DB_CM,\n") : QString())
                           + QStringLiteral("  CR = CR + :CR,\n  DB = DB + :DB\n WHERE KOD = :KOD"));
    if (cm) {
        u.ParamByName(QStringLiteral("CR_CM")).setCurrency(dCRCM);
        u.ParamByName(QStringLiteral("DB_CM")).setCurrency(dDBCM);
    }
    u.ParamByName(QStringLiteral("CR")).setCurrency(dCR);
    u.ParamByName(QStringLiteral("DB")).setCurrency(dDB);
    u.ParamByName(QStringLiteral("KOD")).setInt64(o.kodUctu);
    u.ExecQuery();
    if (t.dalsiRok) {
        db::Query p(*t.dalsiRok, QStringLiteral("update HC03 set\n  PocStav = PocStav + :Kc,\n  PocStav_CM = PocStav_CM + :CM\n where Kod = :Kod"));
        // The next year opens with this year's balance, so it moves by credit minus debit. In the
        // case of 100 out corrected to 150 in, that is 150 - (-100) = 250.
        p.ParamByName(QStringLiteral("Kc")).setCurrency(dCR - dDB);
        p.ParamByName(QStringLiteral("CM")).setCurrency(dCRCM - dDBCM);
        p.ParamByName(QStringLiteral("Kod")).setInt64(o.kodUctu);
        p.ExecQuery();
    }
}

// The new payment's record in the next year, in place of the old one.
void uhradaDalsiRok(db::Transaction& dalsi, const char* platby, const TOpravaRadku& o)
{
    const TOpravaRadku::Radek& n = o.novy;
    // Without this delete the insert below could leave two records under one GUID. A line with no
    // GUID has nothing to be found by, so it is only inserted.
    if (!n.guid.isEmpty()) {
        db::Query del(dalsi, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
        del.ParamByName(QStringLiteral("GUID")).setString(n.guid);
        del.ExecQuery();
    }
    db::Query ins(dalsi, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)\n"
                                        "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)")
                             .arg(QLatin1String(platby)));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(n.fakturaM);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(o.zdroj);
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(o.doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(o.radek);
    // The payment's own date has precedence; the line's date stands in when there is none.
    paramDatum(ins, "DATUM", n.datPlatby.isValid() ? n.datPlatby : n.datum);
    ins.ParamByName(QStringLiteral("KC")).setCurrency(n.kc);
    ins.ParamByName(QStringLiteral("CM")).setCurrency(n.cmPlatby);
    param(ins, "MENA", n.menaPlatby);
    // A missing rate or coefficient is stored as 1, the neutral factor, not as zero.
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(n.kurz.isZero() ? Currency::fromInt(1) : n.kurz);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(n.koefKurzu.isZero() ? Currency::fromInt(1) : n.koefKurzu);
    ins.ParamByName(QStringLiteral("TEXT")).setString(n.poznamka.left(80));
    param(ins, "GUID", n.guid);
    ins.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    ins.ExecQuery();
}

// The corrected line's journal row under its number, with its history row.
void zapisOpravenyRadek(db::Transaction& tr, const TOpravaRadku& o, int novyKod)
{
    const TOpravaRadku::Radek& n = o.novy;
    DokladDeniku d;
    d.zdroj = o.zdroj;
    d.doklad = o.doklad;
    d.datum = o.datum;
    d.obdobi = o.obdobi;
    d.cu = int16_t(TH002.CU);
    d.textHistorie = QStringLiteral("oprava") + QString::number(o.radek) + QStringLiteral(". řádku dokladu ");
    RadekDeniku r;
    r.radek = o.radek;
    r.dp = n.dp;
    // An incoming payment credits the line's account and debits the bank.
    const bool prijem = novyKod >= 6;
    // With the bank on 221000 and the line on 311000, class 6 gives ucetM = 221000 and ucetD =
    // 311000; a class below 6 gives the reverse.
    r.ucetM = prijem ? o.ucetBanky : n.ucetM;
    r.ucetD = prijem ? n.ucetM : o.ucetBanky;
    r.poznamka = n.poznamka.left(80);
    r.fakturaM = r.fakturaD = n.fakturaM;
    r.stredM = r.stredD = n.stredM;
    r.analM = r.analD = n.analM;
    r.vykonM = r.vykonD = n.vykonM;
    r.zakazkaM = r.zakazkaD = n.zakazkaM;
    r.kc = n.kc;
    r.cm = n.cm;
    r.mena = n.mena;
    r.kurz = n.kurz;
    bool ok = false;
    // A symbol that is not a whole number is stored as 0, and leading zeros are lost: "0012"
    // becomes 12.
    const qlonglong vs = n.varsym.toLongLong(&ok);
    r.varSym = ok ? vs : 0;
    r.datPlatby = n.datum;
    // the line keeps its identity, also none
    r.guid = n.guid;
    r.prazdneNull = nullradku::Vychozi | nullradku::UcetM | nullradku::UcetD | nullradku::Klice | nullradku::Mena
                    | nullradku::Guid;
    d.radky.push_back(std::move(r));
    ZapisDokladDeniku(tr, d, false);
}

}   // namespace

void TSluzbaDeniku::OpravaRadku(TTransakceKnihy& t, const TOpravaRadku& o) const
{
    // The check has to come before the first write, as the steps below change several tables one
    // after another.
    if (const QString chyba = ChybaOpravyRadku(o); !chyba.isEmpty()) throw TChybaKnihy(chyba, chyba);
    // Nothing is committed here: the writes go into the transactions held by `t`, and whoever owns
    // them ends them.
    db::Transaction& tr = t.rok;
    const TOpravaRadku::Radek& s = o.stary;
    const TOpravaRadku::Radek& n = o.novy;
    const int staryKod = kodTridy(s.dp, 3);
    if (o.zdroj == QLatin1String("BV")) posunObratyUctu(t, o, staryKod);
    // The old row must go before zapisOpravenyRadek writes the new one, because both carry the
    // same source, document and line number.
    VymazRadekDeniku(tr, o.zdroj, o.doklad, o.radek);
    const QString vypisRadek = QString::number(o.doklad) + QLatin1Char('/') + QString::number(o.radek);
    // The old payment taken back in the paid invoice's history.
    if (const TabulkyUhrady tu = tabulkyTridy(QString::number(staryKod)); tu.platby) {
        vlozHistoriiFaktury(tr, tu.historie, s.fakturaM,
                            QStringLiteral("výmaz úhrady - bankovní výpis ") + vypisRadek + QStringLiteral(" částka ") + castkaZapisu12(s.kc),
                            t.dalsiRok);
        if (t.dalsiRok) vymazUhraduDalsiRok(*t.dalsiRok, tu.platby, s.fakturaM, s.guid, o.doklad, o.radek, s.datPlatby);
    }
    // A kind with no class gives 0, which is below 6, so the line is posted as outgoing.
    const int novyKod = kodTridy(n.dp, 0);
    if (const TabulkyUhrady tu = tabulkyTridy(QString::number(novyKod)); tu.platby) {
        vlozHistoriiFaktury(tr, tu.historie, n.fakturaM,
                            QStringLiteral("oprava úhrady - bankovní výpis ") + vypisRadek + QStringLiteral(" částka ") + castkaZapisu12(n.kc),
                            t.dalsiRok);
        if (t.dalsiRok) uhradaDalsiRok(*t.dalsiRok, tu.platby, o);
    }
    zapisOpravenyRadek(tr, o, novyKod);
}
