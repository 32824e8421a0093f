/*
 * Posts a closed cash-desk statement as cash receipts in the accounting books, inside the caller's
 * transaction. PoklUzaverkaUc refuses a statement already posted, prepares the inserts, reads the
 * sales in groups and turns each group into one receipt: a head, its lines and, where journal
 * posting is on, its journal rows. Posting carries the settings and the queries through all these
 * steps; its general query is reused throughout, so a result is read out and closed before the
 * next step starts. PoklUzaverkaUc1 wraps the same work in a checked and reported operation of its
 * own.
 */
#include "stock/pokladna/uzaverkauc.h"
#include "stock/pokladna/uzaverkauc_p.h"

#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "stock/sluzby/chyba.h"

namespace stock {

// The text is kept twice: as a standard string for what(), so a general handler can log it, and as
// a QString, which the callers that catch this type pass on to the user.
UctovaniOdmitnuto::UctovaniOdmitnuto(const QString& z) : std::runtime_error(z.toStdString()), zprava(z) {}

namespace uzaverka {

// All four queries run in the caller's transaction, so a rollback there removes everything a
// posting wrote. The first three keep one prepared insert each; q changes its text from step to
// step.
Posting::Posting(db::Transaction& tr) : h025(tr), h026(tr), h042(tr), q(tr) {}

// Called before each insert is filled, so that a value from the previous receipt or line cannot
// stay in a column the next one does not set.
void vyprazdni(Posting& p, db::Query& q)
{
    // The list of parameters is built on the first call for a query and found by its address
    // afterwards. The query must therefore have its final text before that first call: a later
    // setSql would not refresh the list.
    std::vector<db::Param*>& v = p.parametry[&q];
    if (v.empty())
        for (const QString& n : q.paramNames()) v.push_back(&q.ParamByName(n));
    for (db::Param* par : v) par->setNull();
}

namespace {

// The insert of every column of a table but those named in `vynechat`.
void pripravInsert(db::Query& q, const QString& tabulka, const QString& vynechat)
{
    // The list of excluded columns has a comma at both ends, as in ",ID,"; a lone comma excludes
    // nothing. Every other column is in the insert, so one left unset is written as an explicit
    // null and not with the column's default.
    QString pole, parametry, bez = vynechat;
    VratSeznamPoliTab(q.transaction(), tabulka, pole, parametry, bez);
    q.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(")\n  values (") +
             parametry + QLatin1Char(')'));
    q.prepare();
}

// Gives an empty string when HC06 has no row for the type. It replaces the text of the shared
// query, so no result may still be open in it.
QString ucetDPH(db::Query& q, const char* typ)
{
    q.Close();
    q.setSql(QStringLiteral("select UcetDPH\n  from HC06\n where TypDPH = :TypDPH"));
    q.ParamByName(QStringLiteral("TypDPH")).setString(QString::fromLatin1(typ));
    q.ExecQuery();
    const QString u = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    return u;
}

// The first columns of the group query by grouping mode; the rest is shared.
QString sqlSkupin(int rezim)
{
    // The first column is the grouping key, because the query ends with "group by 1". In mode 3 a
    // sale of 12500 with a DIC keeps its invoice number, while one of 9999 or one without a DIC
    // falls under 0. Otherwise the key is the constant 0, which gives a single group for the whole
    // statement, or no group when it has no sales.
    QString prvni;
    if (rezim == 3)
        prvni = QStringLiteral("select case when (DIC <> '') and ((KcCelC >= 10000) or (KcCelC <= -10000)) then Faktura else 0 end"
                               " as Faktura, max(case when KodOZ = 901 then 1 else 0 end) as Karta,\n");
    else if (rezim == 2)
        prvni = QStringLiteral("select Faktura, max(case when KodOZ = 901 then 1 else 0 end) as Karta,\n");
    else
        prvni = QStringLiteral("select (0) as Karta, max(Faktura) as Faktura,\n");
    // Each of these amounts is multiplied by the row's rate and rounded to two decimals before
    // summing, a missing rate counting as 1. For instance 10.33 at 25.125 is 259.54125 and enters
    // the sum as 259.54.
    static const char* const castky[] = {"KcND",  "KcBD10", "KcBD11", "KcBD12", "KcBD13", "KcBD14",
                                         "KcBD1", "KcBD2",  "KcBD3",  "KcDPH1", "KcDPH2", "KcDPH3"};
    // The same columns feed three texts: the summed columns, the plain addition and the converted
    // addition. The two additions serve KcZaok, the part of KcCelC that the amounts do not cover:
    // a total of 121.00 over amounts of 120.60 leaves 0.40. KcCelC itself is taken without the
    // rate.
    QString sumy, surove, prevedene;
    for (const char* c : castky) {
        const QString p = QString::fromLatin1(c);
        const QString prevod = QStringLiteral("cast(%1 * coalesce(Kurz, 1) as numeric(18,2))").arg(p);
        sumy += QStringLiteral("       sum(%1) as %2,\n").arg(prevod, p);
        surove += (surove.isEmpty() ? QString() : QStringLiteral(" + ")) + p;
        prevedene += (prevedene.isEmpty() ? QString() : QStringLiteral(" + ")) + prevod;
    }
    return prvni +
           QStringLiteral("       max(DOKLAD) as DOKLAD, max(DATUM) as DATUM, max(NAZEVDO) as NAZEVDO, max(DIC) as DIC,\n") + sumy +
           QStringLiteral("       sum(FAKTCELK) as FAKTCELK, sum(KCCELC) as KCCELC,\n"
                          "       sum(case when KodOZ = 901 then KcCelC else 0 end) as KcKarty,\n"
                          "       sum(KcCelC - case when coalesce(Kurz, 1) = 1 then (") +
           surove + QStringLiteral(") else (") + prevedene +
           QStringLiteral(") end) as KcZaok\n"
                          "  from S021\n"
                          " where (VYPIS = :VYPIS) AND (BS='N')\n"
                          " group by 1\n"
                          " order by 1");
}

// The groups are copied to memory and the query closed, since numbering and journal posting use
// the same query while the receipts are being written.
std::vector<Skupina> nactiSkupiny(db::Query& q, int64_t vypis, int rezim)
{
    q.Close();
    q.setSql(sqlSkupin(rezim));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    std::vector<Skupina> out;
    auto c = [&](const char* n) { return q.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    for (; !q.Eof(); q.Next()) {
        Skupina s;
        // In mode 1 this is just the highest invoice number of the statement, not a key; that is
        // why users of the field test the mode first.
        s.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        s.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        s.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        s.nazevDO = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        s.dic = q.FieldByName(QStringLiteral("DIC")).AsString().trimmed();
        s.kcND = c("KCND");
        s.kcBD10 = c("KCBD10");
        s.kcBD11 = c("KCBD11");
        s.kcBD12 = c("KCBD12");
        s.kcBD13 = c("KCBD13");
        s.kcBD14 = c("KCBD14");
        s.kcBD1 = c("KCBD1");
        s.kcBD2 = c("KCBD2");
        s.kcBD3 = c("KCBD3");
        s.kcDPH1 = c("KCDPH1");
        s.kcDPH2 = c("KCDPH2");
        s.kcDPH3 = c("KCDPH3");
        s.faktCelk = c("FAKTCELK");
        s.kcCelC = c("KCCELC");
        s.kcKarty = c("KCKARTY");
        s.kcZaok = c("KCZAOK");
        out.push_back(std::move(s));
    }
    q.Close();
    return out;
}

// The closing date and the stock cash book of the statement, and the cash book
// of the accounting that book names (the workstation's when it names none).
void nactiKnihu(Posting& p)
{
    // DatumUz is filled by the takings transfer row of the closing, so that row must be written
    // before the posting. The query has no grouping and returns one row even for an unknown
    // statement, hence no test for the end of data.
    db::Query& q = p.q;
    q.Close();
    q.setSql(QStringLiteral("select max(DatumUz) as DatumUz, max(Kniha) as Kniha\n  from S017\n where Vypis = :Vypis"));
    q.ParamByName(QStringLiteral("Vypis")).setInt64(p.vypis);
    q.ExecQuery();
    p.datumUz = q.field(0).AsDate();
    const int knihaSkladu = q.field(1).AsInteger();
    q.Close();
    q.setSql(QStringLiteral("select CisPD\n  from H015\n where (TypKnihy = 'PD')\n   and (Kod = :Kod)"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(knihaSkladu);
    q.ExecQuery();
    const int64_t cisPD = q.Eof() ? 0 : q.field(0).AsInt64();
    q.Close();
    p.kniha = cisPD >= 1 ? int16_t(cisPD) : TS002.KnihaPokl;
}

// A statement whose takings are in a cash book already stays as it is: a
// second posting would count its takings twice.
void kontrolaZapsani(db::Query& q, int64_t vypis)
{
    // Relies on zapisRadky, which marks its lines with TYPFAKT 'PD' and the statement number in
    // VARSYM. The two places must change together.
    q.Close();
    q.setSql(QStringLiteral("select count(*) as Pocet\n  from H026\n where (VarSym = :Vypis)\n   and (TypFakt = 'PD')"));
    q.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
    q.ExecQuery();
    const int pocet = q.field(0).AsInteger();
    q.Close();
    if (pocet > 0)
        throw UctovaniOdmitnuto(QStringLiteral("Výpis č.") + QString::number(vypis) +
                                QStringLiteral(" již byl zapsán do účetnictví !"));
}

// The receipt counter of the cash book after the receipts written (the
// counter the cash book's numbering moves, receipts and expenses sharing it
// when the book keeps no expense counter).
void posunCitac(db::Query& q, int16_t kniha, int64_t dalsi)
{
    // The value stored is the next free number, not the last one used. It goes to the book's 'PP'
    // row; the 'PD' row, which nactiKnihu reads, uses the same column for the number of the
    // accounting cash book.
    q.Close();
    q.setSql(QStringLiteral("update H015 set CISPD = :CISDOK where TYPKNIHY = 'PP' and KOD = :KOD"));
    q.ParamByName(QStringLiteral("CISDOK")).setInt64(dalsi);
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    q.ExecQuery();
    q.Close();
}

// Expects the H025 insert to be prepared and the whole of d to be filled in.
void zapisHlavicku(Posting& p, const Skupina& s, const Doklad& d)
{
    db::Query& h = p.h025;
    vyprazdni(p, h);
    // Customer name, DIC and invoice number go on the head only when the receipt stands for one
    // invoice. The whole statement and the collective rest show the statement number instead.
    const bool sFakturou = p.rezim > 1 && s.faktura > 0;
    h.ParamByName(QStringLiteral("KNIHA")).setInteger(p.kniha);
    h.ParamByName(QStringLiteral("ZNAK")).setString(QStringLiteral("P"));
    h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.cislo);
    h.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
    h.ParamByName(QStringLiteral("POPIS")).setString(d.popis);
    h.ParamByName(QStringLiteral("NAZEVDO")).setString(sFakturou ? s.nazevDO : QString());
    // The head shows the cash alone: sales of 15000 with 4000 paid by card give 11000. The VAT
    // below still covers the card sales, which appear among the lines as a negative amount.
    h.ParamByName(QStringLiteral("CASTKA")).setCurrency(s.kcCelC - s.kcKarty);
    h.ParamByName(QStringLiteral("CASTKADPH")).setCurrency(s.kcDPH1 + s.kcDPH2 + s.kcDPH3);
    h.ParamByName(QStringLiteral("VALUTYC")).setCurrency(Currency());
    h.ParamByName(QStringLiteral("MENA")).setString(QStringLiteral("CZK"));
    h.ParamByName(QStringLiteral("KURZ")).setCurrency(Currency::fromInt(1));
    h.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
    // The accounting date stays null when the receipt goes neither to the journal nor to
    // single-entry books.
    if (p.denik || p.jednoduche) h.ParamByName(QStringLiteral("DATUMUC")).setDate(d.datum);
    h.ParamByName(QStringLiteral("OBDOBI")).setInteger(d.obdobi);
    h.ParamByName(QStringLiteral("DATDPH")).setDate(d.datum);
    h.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(VratObdobiDPH(d.datum));
    h.ParamByName(QStringLiteral("OBDOBIKH")).setInteger(VratObdobiKH(d.datum));
    h.ParamByName(QStringLiteral("PUVDOKLAD"))
        .setString(sFakturou ? TS001.PrefixPH.trimmed() + QString::number(s.faktura) : QString::number(p.vypis));
    h.ParamByName(QStringLiteral("DIC")).setString(sFakturou ? s.dic : QString());
    h.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
    h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    h.ExecQuery();
}

} // namespace
} // namespace uzaverka

// Nothing is committed or rolled back here; an exception leaves the rows written so far to the
// caller's rollback.
void PoklUzaverkaUc(db::Transaction& tr, int64_t vypis)
{
    using namespace uzaverka;
    Posting p(tr);
    p.vypis = vypis;
    // The units digit is the grouping mode and a value above 10 adds the journal: 3 means mode 3
    // without journal rows, 12 means mode 2 with them.
    p.rezim = TS001.UzavPoklUcto % 10;
    p.denik = TS001.UzavPoklUcto > 10;
    const QString karty = QString(TS001.UcetPlatKar).trimmed();
    // Six zeros stand for an account that is not set.
    p.ucetKaret = karty == QLatin1String("000000") ? QStringLiteral("261000") : karty;
    kontrolaZapsani(p.q, vypis);
    TSluzbyUcetnictvi* ucetnictvi = SluzbyUcetnictvi();
    // Thrown as a plain runtime_error, so callers handle it as a failure and not as a refusal with
    // a message for the user.
    if (!ucetnictvi) throw std::runtime_error("Účetní služby nejsou k dispozici.");

    pripravInsert(p.h025, QStringLiteral("H025"), QStringLiteral(","));
    pripravInsert(p.h026, QStringLiteral("H026"), QStringLiteral(",ID,"));
    nactiKnihu(p);
    if (p.denik) {
        p.a210 = ucetDPH(p.q, "210");
        p.a215 = ucetDPH(p.q, "215");
        p.a218 = ucetDPH(p.q, "218");
    }
    const std::vector<Skupina> skupiny = nactiSkupiny(p.q, vypis, p.rezim);
    // Single-entry books replace the journal by H042 rows whatever the setting says. The switch
    // has to come before the loop, because the head, the lines and the journal step all read these
    // flags.
    if (TH002.JU) {
        p.denik = false;
        p.jednoduche = true;
        p.h042.setSql(QStringLiteral(
            "INSERT INTO H042 (TYP,KOD,DOKLAD,RADEK,ZNAK,DP,POZNAMKA,KNIHA,VARSYM,FAKTURA,STRED,ANAL,VYKON,ZAKAZKA,CASTKA,DPH,"
            "OBDOBI,DATUM,ZAP,GUID,CU,Mena,Kurz,KoefKurzu)\n"
            "  VALUES (:TYP,:KOD,:DOKLAD,:RADEK,:ZNAK,:DP,:POZNAMKA,:KNIHA,:VARSYM,:FAKTURA,:STRED,:ANAL,:VYKON,:ZAKAZKA,:CASTKA,"
            ":DPH,:OBDOBI,:DATUM,:ZAP,:GUID,:CU,:Mena,:Kurz,:KoefKurzu)"));
        p.h042.prepare();
    }
    // The first receipt takes its number from the cash book, which keeps the
    // book's row locked to this transaction until it ends; the receipts after
    // it follow on, and the book's counter is set past the last one at the end.
    int64_t dalsiCislo = 0;
    // Declared outside the loop because the numbering call, which supplies it, runs for the first
    // receipt only; the later receipts reuse the same account.
    QString ucetPokladny;
    for (const Skupina& s : skupiny) {
        Doklad d;
        if (dalsiCislo == 0) {
            d.cislo = ucetnictvi->CisloPVdok(p.kniha, QStringLiteral("P"), ucetPokladny, true, p.q);
            // A book without a series would give every receipt the number 0.
            if (d.cislo <= 0)
                throw UctovaniOdmitnuto(QStringLiteral("Pokladní kniha č. ") + QString::number(p.kniha) +
                                        QStringLiteral(" nemá číselnou řadu příjmových dokladů !"));
        } else {
            d.cislo = dalsiCislo;
        }
        // With 501 as the first number, three groups get 501, 502 and 503, and this ends at 504,
        // the value the counter receives.
        dalsiCislo = d.cislo + 1;
        d.ucetPokladny = ucetPokladny;
        // A receipt for one invoice carries the date of its sale, all others the closing date. The
        // accounting and VAT periods and the VAT rates follow from this date.
        d.datum = (p.rezim > 1 && s.faktura > 0) ? s.datum : p.datumUz;
        d.den = d.datum.toString(QStringLiteral("dd.MM"));
        d.popis = (QStringLiteral("Tržba ") + d.den + QStringLiteral(", výpis č.") + QString::number(vypis)).left(40);
        d.obdobi = VratObdobiUc(d.datum);
        d.faktura = p.rezim > 1 ? s.faktura : 0;
        zapisHlavicku(p, s, d);
        zapisRadky(p, s, d);
        if (p.denik) zapisDenik(p, s, d);
    }
    // A single receipt leaves the counter as the numbering call left it.
    if (skupiny.size() > 1) posunCitac(p.q, p.kniha, dalsiCislo);
}

bool PravoZapsatUzaverku()
{
    // Without FormH02 there are no rights to ask about and the answer is yes.
    if (!FormH02) return true;
    // The closing's own right for users above the first level, and the right
    // to write cash documents.
    if (TH002.Kod > 1 && !FormH02->PravoTab(QStringLiteral("S017"), QStringLiteral("FX"))) return false;
    return FormH02->PravoTab(QStringLiteral("H025"), QStringLiteral("F2"));
}

// For posting a statement separately from its closing. Each refusal, failure and success is told
// through dotazy, except a missing data module, which ends the call silently.
void PoklUzaverkaUc1(int64_t vypis, TDotazyUkonu& dotazy)
{
    if (!PravoZapsatUzaverku()) {
        dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis pokladní uzávěrky do účetnictví !"));
        return;
    }
    if (!DataModule1) return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.PoklUzaverkaUc1");
    u.zprava = QStringLiteral("Při zápisu pokladní uzávěrky do účetnictví došlo k chybě !");
    // The refusal is translated here because the runner takes TOdmitnutiUkonu as the sign of a
    // refused operation; other exceptions pass through to it unchanged.
    u.prace = [vypis](TTransakceKnihy& t) {
        try {
            PoklUzaverkaUc(t.rok, vypis);
        } catch (const UctovaniOdmitnuto& e) {
            // a posting that must not be made is said as it is, not recorded as a failure
            throw TOdmitnutiUkonu(e.zprava, false);
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S017"), QString::number(vypis));
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return;
    }
    dotazy.Oznameni(QStringLiteral("Pokladní uzávěrka č. ") + QString::number(vypis) +
                    QStringLiteral(" byla zapsána do účetnictví !"));
}

} // namespace stock
