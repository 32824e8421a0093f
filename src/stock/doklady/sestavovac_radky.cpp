// The line rows of a stock document: goods lines and the receiving half of a
// transfer, fee rows and their totals, the cash advance, acquisition costs,
// serial numbers and supplier prices.
#include <QDateTime>
#include <stdexcept>
#include "platform/db/query.h"
#include "documents/pravidladph.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "stock/doklady/ciziradky.h"
#include "stock/doklady/odvozeni.h"
#include "stock/doklady/sestavovac.h"

namespace stock::doklady {

namespace {

// TISKPARAM for the rows composed here without a goods line of their own: fees, the cash advance
// and acquisition costs.
const QString kTiskParamNul = QStringLiteral("0000000000");

// Zero and negative numbers go to the database as NULL, so a missing reference is not stored as
// document 0.
QVariant cisloNeboNull(int64_t n) { return n > 0 ? QVariant(qlonglong(n)) : QVariant(); }

// The store's code (STRED, ANAL, VYKON) from SC04.
QVariant udajSkladu(db::Transaction& tr, int sklad, const char* pole)
{
    // A column name cannot be bound as a parameter, so it is joined into the statement; pass
    // literals here, not data.
    db::Query q(tr, QStringLiteral("select ") + QLatin1String(pole) + QStringLiteral(" from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    // A store that SC04 does not know and a store with an empty column both give a null variant.
    return q.Eof() || q.field(0).isNull() ? QVariant() : QVariant(q.field(0).AsString());
}

// Keeps null apart from zero or an empty text, so it suits values passed straight on to a column.
// A column the table does not have also reads as null.
QVariant udajMemTab(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? QVariant() : t.field(i).AsVariant();
}

} // namespace

// Rewrites the whole document in one pass over S092 and then adds the rows that belong to the
// document as a whole. One writer and one counter, radek_, serve every kind of row, so the order
// of the calls here is also the order of the line numbers.
void SestavovacDokladu::zapisRadky()
{
    // The old rows go first, because the numbering starts again from 1. A transfer also owns the
    // rows of its receiving document, deleted by the same statement with the other number.
    db::Query smaz(tr_, QStringLiteral("DELETE FROM S022 WHERE DOKLAD = :DOKLAD"));
    smaz.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad_);
    smaz.ExecQuery();
    if (typ_ == u"PV") {
        smaz.ParamByName(QStringLiteral("DOKLAD")).setInt64(okno_.DokladPP);
        smaz.ExecQuery();
    }
    doklad::PravidlaZapisuRadku pravidla;
    pravidla.doMinusu = okno_.vydejDoMinusu;
    // In the next year's copy the writer is told that the values are taken over; provedRadek
    // supplies them.
    pravidla.prevzateHodnoty = dalsiRok_;
    radekSql_ = std::make_unique<doklad::TZapisRadkuSkladu>(tr_, pravidla);
    // Results are kept under document and line number, so those of an earlier run must not remain.
    zapsane_.clear();
    zapisDoklad_ = doklad_;
    // A production receipt shares its job's material among its lines of the job.
    vyrobaZakazek_.clear();
    // The totals must be complete before the first line is written, because ocenRadekZbozi divides
    // by what is left of them. Two lines of one job with quantities 4 and 6 start it at 10.
    if (typ_ == u"VY")
        for (p_.S092.First(); !p_.S092.Eof(); p_.S092.Next()) {
            // The choice between the head's job and the line's must match the one in
            // ocenRadekZbozi, otherwise the line would not find its total there.
            const int64_t zakazka = sc02Zakazka_ == u"1" ? cislo(p_.S091, "ZAKAZKA") : cislo(p_.S092, "ZAKAZKA");
            if (zakazka > 0) vyrobaZakazek_[zakazka] += castka(p_.S092, "MNOZ");
        }
    radekSql_->nastav(QStringLiteral("DATUM"), udajMemTab(p_.S091, "DATUM"));
    radekSql_->nastav(QStringLiteral("BS"), QStringLiteral("N"));
    radekSql_->nastav(QStringLiteral("BU"), QStringLiteral("N"));
    p_.RP01.Close();
    p_.RP01.Open();
    radek_ = 0;
    // a consumption issue for a production day takes that day's material
    if (typ_ == u"SP") {
        for (const int64_t id : okno_.planDne) ZapisPlanuDne(tr_, doklad_, id);
        ZapisSpotrebuDne(tr_, doklad_, denVyroby_);
    }
    for (p_.S092.First(); !p_.S092.Eof(); p_.S092.Next()) {
        zapisRadekZbozi();
        zapisVyrobuRadku();
        // Read after zapisRadekZbozi, which may have changed the quantity in S092 from pieces to
        // hundreds; the fees below use the changed one.
        const Currency mnoz = castka(p_.S092, "MNOZ");
        // The fees are gathered in RP01 for any positive setting; whether they become rows is
        // decided after the loop.
        if (TS001.ZpusRecPri > 0) {
            pridejDoSouhrnu(QStringLiteral("R"), castka(p_.S092, "RECPRI"), mnoz);
            pridejDoSouhrnu(QStringLiteral("A"), castka(p_.S092, "AUTPRI"), mnoz);
        }
        // With this setting the fees of a sale follow directly behind their goods line, each
        // taking the next line number.
        if (TS001.ZpusRecPri == 111 && typ_ == u"PR") {
            if (castka(p_.S092, "RECPRI") > Currency()) zapisPoplatek(TS001.PolRecPri, mnoz, castka(p_.S092, "RECPRI"), false);
            if (castka(p_.S092, "AUTPRI") > Currency()) zapisPoplatek(TS001.PolAutPri, mnoz, castka(p_.S092, "AUTPRI"), false);
        }
        if (typ_ == u"SP" || okno_.fakturaceZakazky) zapisPolozkuZakazky();
        // The export confirmation and the next year's copy leave the supplier's price list alone.
        if (typ_ == u"NA" && s003_.CisDod > 0 && !okno_.potvrzeniVyvozu && !dalsiRok_) zapisDodavatelskouCenu();
        const QString typ2 = text(p_.S092, "TYP2");
        if (typ2 == u"2" || typ2 == u"3") zapisEvidCisla();
        // the small-asset queue: an issue into small assets entered anew, or corrected into one
        if (typ_ == u"SM" && !dalsiRok_ && (okno_.novyDoklad || okno_.puvTypDp != typ_))
            ZapisDrobnehoMajetku(tr_, doklad_, radek_, dp_, p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), p_.S092,
                                 p_.S096, TH002.CU);
    }
    if (!okno_.zalohaDL.isZero()) zapisZalohu();
    // Totals are written for a receipt with settings 1 to 3, and for a sale with setting 2 and
    // TypDPH "000". Setting 111 is in neither case, so fees already written behind their lines are
    // not charged a second time.
    const bool souhrn = okno_.checkBoxRecPri
                        && ((TS001.ZpusRecPri >= 1 && TS001.ZpusRecPri <= 3 && typ_ == u"NA")
                            || (TS001.ZpusRecPri == 2 && typ_ == u"PR" && s003_.TypDPH.str() == u"000"));
    if (souhrn) zapisSouhrnPoplatku();
    // Stays last: it sets STRED, ANAL, VYKON and other fields of the shared writer to null, and
    // the advance and fee rows do not set those themselves.
    zapisNaklady();
}

// Fills the writer from the current S092 line, replaces what the document decides, and lets
// provedRadek insert the row. For a transfer the same line then gives a second row, the receipt,
// built over the values the issue left in the writer.
void SestavovacDokladu::zapisRadekZbozi()
{
    MemTable& r = p_.S092;
    const MemTable& h = p_.S091;
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    // the desk sells pieces of an item kept in hundreds of pieces: the line goes in hundreds
    if (okno_.pprodej && TS001.PPKodProd == 12 && text(r, "S010MJ") == u"KSC" && text(r, "MJ") == u"KS") {
        // 250 KS become 2.5 KSC. The change is stored in S092 itself, and the new unit keeps a
        // later pass over the same table from dividing again.
        r.Edit();
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(castka(r, "MNOZ") / Currency::fromInt(100));
        r.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("KSC"));
        r.Post();
    }
    // Comes before the settings below, which replace values taken from the line.
    q.zRadku(r);
    QString mj = text(r, "MJ");
    Currency mnoz = castka(r, "MNOZ");
    q.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad_));
    QVariant datum = udajMemTab(h, "DATUM");
    // For this customer number the sale desk dates the row by the line's own DATZARDOV when it is
    // filled; other rows take the head's date.
    if (okno_.pprodej && cislo(h, "CISODB") == 999999 && !r.FieldByName(QStringLiteral("DATZARDOV")).isNull())
        datum = r.FieldByName(QStringLiteral("DATZARDOV")).AsDate();
    q.nastav(QStringLiteral("DATUM"), datum);
    q.nastav(QStringLiteral("DP"), dp_);
    q.nastav(QStringLiteral("TYPDP"), typ_);
    q.nastav(QStringLiteral("DRUHDP"), DruhDpRadku(druhDp_, text(r, "TISKPARAM")));
    q.nastav(QStringLiteral("BZ"), BzRadku(typ_, TS001.ZapisPohybu, s003_.TypCenyP));
    // The receiving half of a transfer does not raise the counter, so both halves carry the same
    // line number under different documents.
    q.nastav(QStringLiteral("RADEK"), ++radek_);
    q.nastav(QStringLiteral("BS"), QStringLiteral("N"));
    // a document the program builds from values computed elsewhere keeps them
    q.nastav(QStringLiteral("KC"), QVariant::fromValue(okno_.kcZRadku ? castka(r, "KC") : KcRadku(castka(r, "CENA"), mnoz, mj)));
    const CenyPred ceny{castka(r, "PCENA"),  castka(r, "PCENAD"), castka(r, "MPCENA"),
                        castka(r, "MPCENAD"), castka(r, "PCENAP"), castka(r, "PCENAPD")};
    const auto [pcenap, pcenapd] = PCenaP(ceny, TS001.ZobrSlevaDC, s003_.Dealer);
    q.nastav(QStringLiteral("PCENAP"), QVariant::fromValue(pcenap));
    q.nastav(QStringLiteral("PCENAPD"), QVariant::fromValue(pcenapd));
    const int sklad = int(cislo(r, "SKLAD"));
    // The store's code costs one query for each line, so it is read just for the setting "3";
    // otherwise UdajRadku gets null in its place. ANAL and VYKON below work the same way.
    q.nastav(QStringLiteral("STRED"), UdajRadku(sc02Stred_, true, udajMemTab(h, "STRED"), udajMemTab(r, "STRED"),
                                                sc02Stred_ == u"3" ? udajSkladu(tr_, sklad, "STRED") : QVariant()));
    QVariant anal = UdajRadku(sc02Anal_, false, udajMemTab(h, "ANAL"), udajMemTab(r, "ANAL"),
                              sc02Anal_ == u"3" ? udajSkladu(tr_, sklad, "ANAL") : QVariant());
    // On a transfer ANAL names the other side. Moving goods from warehouse 11 to 4 gives the issue
    // "4", and zapisPrijemPrevodu gives the receipt "11".
    if (typ_ == u"PP" || typ_ == u"PV") {
        anal = QString::number(cilovySklad_);
        // The same condition as doDesitky in zapisPrijemPrevodu, which sends the receipt to
        // warehouse 10; the two must change together.
        if (TS001.ObjPVnitro == 9 && cilovySklad_ == 4 && text(r, "TYP1") == u"3") anal = QStringLiteral("10");
    }
    q.nastav(QStringLiteral("ANAL"), anal);
    q.nastav(QStringLiteral("VYKON"), UdajRadku(sc02Vykon_, false, udajMemTab(h, "VYKON"), udajMemTab(r, "VYKON"),
                                                sc02Vykon_ == u"3" ? udajSkladu(tr_, sklad, "VYKON") : QVariant()));
    if (sc02Zakazka_ == u"1" && !(TS001.ObjPVnitro == 9 && cislo(r, "CISLOOBJ") > 0))
        q.nastav(QStringLiteral("ZAKAZKA"), udajMemTab(h, "ZAKAZKA"));
    if (typ_ == u"PR" && TS001.UkazPos > 0) q.nastav(QStringLiteral("ODP"), cisloNeboNull(cislo(r, "POS")));
    // Comes after the setting of ODP from POS, so where both conditions hold the customer number
    // wins.
    if (okno_.pprodej && TS001.PPKodProd == 12 && cislo(h, "CISODB") != 999999)
        q.nastav(QStringLiteral("ODP"), udajMemTab(h, "CISODB"));
    q.nastav(QStringLiteral("ZMENA"), ZmenaRadku(typ_, text(r, "CISLO"), okno_.novePol, castka(r, "MPCENAD"),
                                                 castka(r, "PCENAD"), castka(r, "MZUST"), text(r, "ZMENA")));
    const QString druh = text(r, "DRUH");
    // This compares texts, not numbers: "3" and "8" are above "2", but "10" is below it and an
    // empty DRUH is too. Rows above it carry no KC unless they are one of the two fee items, and
    // DRUH "8" carries no quantity either.
    if (QString::compare(druh, QStringLiteral("2")) > 0) {
        if (druh == u"8") q.nastav(QStringLiteral("MNOZ"), QVariant::fromValue(Currency()));
        const QString c = text(r, "CISLO");
        if (c != TS001.PolRecPri.trimmed() && c != TS001.PolAutPri.trimmed())
            q.nastav(QStringLiteral("KC"), QVariant::fromValue(Currency()));
    }
    // The writer values the line: an issue at the card's average (the
    // window's price only showed it), waiting for receipts where the card
    // does not cover it; the earlier lines of this document are on the card
    // in this transaction already.
    ocenRadekZbozi(mnoz, sklad);
    // The item may change its number on the way out, so this must run before the row is inserted.
    // It looks the item up under the issuing warehouse; the receipt repeats it for the target one.
    if (typ_ == u"PV") prevodNaPolozku(text(r, "CISLO"), skladHlavy_);
    // The issue goes first, because its result holds the value the receipt must take.
    const doklad::ZapsanyRadek vydej = provedRadek();
    if (typ_ == u"PV") zapisPrijemPrevodu(vydej);
}

// Tries the special cases in order and gives the writer a value or a rule for it; where it returns
// without doing so, the writer's own valuation stands. It must run before provedRadek.
void SestavovacDokladu::ocenRadekZbozi(Currency mnoz, int sklad)
{
    const MemTable& r = p_.S092;
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    // The copy gets its values in provedRadek, from the rows this year's composer wrote.
    if (dalsiRok_) return;
    // The return of a known sale comes back at the cost that sale took out
    // (a return without its sale at the card's average, as any negative issue).
    if (mnoz < Currency() && druhDp_ != 1 && text(r, "ZMENA") == u"V" && cislo(r, "CISLOOBJ") > 0 && cislo(r, "RADEKOBJ") > 0) {
        // The quantity is negative here, so the cost is asked for the positive amount and turned
        // back: a return of -2 whose sale took out 300 is given -300. If no cost is found, no
        // value is given.
        if (const auto n = q.NakladProdeje(cislo(r, "CISLOOBJ"), int(cislo(r, "RADEKOBJ")), -mnoz))
            q.dejHodnotu(-n->kc, -n->porizNak);
        return;
    }
    // An inventory's surplus comes in at the card's average.
    if (okno_.kcZRadku && druhDp_ == 1) {
        q.zaPrumer();
        return;
    }
    // Own production comes in at its own costs: the material issued for its job,
    // unless the firm keeps the production record's cost on its warehouse 21.
    if (typ_ != u"VY" || (Volby.VyrobniCenaSklad21 && sklad == 21)) return;
    const int64_t zakazka = sc02Zakazka_ == u"1" ? cislo(p_.S091, "ZAKAZKA") : cislo(r, "ZAKAZKA");
    const auto zbyva = vyrobaZakazek_.find(zakazka);
    // A line without a job, or with a job not counted in zapisRadky, keeps the writer's valuation.
    if (zakazka <= 0 || zbyva == vyrobaZakazek_.end()) return;
    const Currency material = q.MaterialZakazky(zakazka);
    const Currency celek = zbyva->second;
    // Lowered before the test for zero material, so that a line without material still uses up its
    // part of the total.
    zbyva->second -= mnoz;
    if (material.isZero()) return;
    // With lines of 4 and 6, the first takes a share of 4 in 10. The second finds 6 left for its 6
    // and takes the amount MaterialZakazky returns at that moment whole, with no division and no
    // rounding.
    q.dejHodnotu(mnoz == celek ? material : doklad::PodilHodnoty(material, mnoz, celek));
}

// Each row of S022 composed here goes through this method, which remembers its result for the next
// year's copy.
doklad::ZapsanyRadek SestavovacDokladu::provedRadek()
{
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    const std::pair<int64_t, int> klic{zapisDoklad_, radek_};
    if (dalsiRok_ && prvni_) {
        // The match is by document and line number, so both passes must number their rows alike. A
        // condition that adds or drops a row must therefore not depend on dalsiRok_.
        const auto it = prvni_->zapsane_.find(klic);
        if (it != prvni_->zapsane_.end() && it->second.karta) {
            const doklad::ZapsanyRadek& z = it->second;
            q.nastav(QStringLiteral("CENA"), QVariant::fromValue(z.cena));
            q.nastav(QStringLiteral("KC"), QVariant::fromValue(z.kc));
            q.nastav(QStringLiteral("PORIZNAK"), QVariant::fromValue(z.porizNak));
            // A row still waiting for its value in this year's database is marked the same way in
            // the copy.
            if (z.ceka) q.nastav(QStringLiteral("BZ"), QStringLiteral("N"));
        }
    }
    const doklad::ZapsanyRadek z = q.proved();
    zapsane_[klic] = z;
    return z;
}

// A transfer may move an item into another one (S012 type 'P' of the item and
// the store): its number, and with a factor the quantity and price.
void SestavovacDokladu::prevodNaPolozku(const QString& polozka, int sklad)
{
    // Reads the replacement item and the factor; without such a record the line keeps its number,
    // quantity and price.
    db::Query q(tr_, QStringLiteral("select POLOZKA, KOEF from S012 where TYP = 'P' and CISLO = :CISLO and SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("CISLO")).setString(polozka);
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    if (q.Eof()) return;
    radekSql_->nastav(QStringLiteral("CISLO"), q.field(0).AsString());
    const Currency koef = q.field(1).AsCurrency();
    // With a factor of 10, 3 units at 50 become 30 units at 5, so the amount stays 150. A zero or
    // negative factor, or 1, changes just the item number.
    if (koef > Currency() && koef != Currency::fromInt(1)) {
        // Counted from the S092 line, not from the writer, so the factor of the issue is not
        // multiplied by the factor of the receipt.
        radekSql_->nastav(QStringLiteral("MNOZ"), QVariant::fromValue(castka(p_.S092, "MNOZ") * koef));
        radekSql_->nastav(QStringLiteral("CENA"), QVariant::fromValue(castka(p_.S092, "CENA") / koef));
    }
}

// The writer still holds the issue row, so what is not set here, such as the line number, passes
// to the receipt unchanged.
void SestavovacDokladu::zapisPrijemPrevodu(const doklad::ZapsanyRadek& vydej)
{
    const MemTable& r = p_.S092;
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    const int sklad = int(cislo(r, "SKLAD"));
    q.nastav(QStringLiteral("DOKLAD"), qlonglong(okno_.DokladPP));
    q.nastav(QStringLiteral("DP"), dpPrijmu_);
    q.nastav(QStringLiteral("TYPDP"), QStringLiteral("PP"));
    q.nastav(QStringLiteral("DRUHDP"), DruhDpPrijmu(okno_.potvrzeniVyvozu, TH002.Uzel, cilovySklad_));
    const bool doDesitky = TS001.ObjPVnitro == 9 && cilovySklad_ == 4 && text(r, "TYP1") == u"3";
    q.nastav(QStringLiteral("SKLAD"), doDesitky ? 10 : cilovySklad_);
    QString polozka = text(r, "CISLO");
    // Applies to goods leaving warehouse 11: the fourth character X becomes 0, so "123X45" is
    // received as "123045". The length test guards the access to that character.
    if (okno_.precislovaniPrevodu && sklad == 11 && polozka.size() >= 4 && polozka.at(3) == QLatin1Char('X'))
        polozka[3] = QLatin1Char('0');
    q.nastav(QStringLiteral("CISLO"), polozka);
    q.nastav(QStringLiteral("ANAL"), QString::number(sklad));
    // The receipt leg takes its issue leg's value; an issue that waits for
    // its value makes a receipt that waits for it too.
    if (vydej.ceka) {
        q.nastav(QStringLiteral("BZ"), QStringLiteral("N"));
        for (const char* pole : {"CENA", "KC", "PORIZNAK"}) q.nastav(QLatin1String(pole), QVariant::fromValue(Currency()));
    } else if (!dalsiRok_) {
        // Skipped in the next year's copy, where provedRadek sets the values from the remembered
        // receipt.
        q.dejHodnotu(vydej.kc, vydej.porizNak);
    }
    // The two order references change places: the receipt's CISLOOBJ is the line's VARSYMOBJ, and
    // its VARSYMOBJ is the line's CISLOOBJ. A zero becomes NULL in both.
    q.nastav(QStringLiteral("CISLOOBJ"), cisloNeboNull(cislo(r, "VARSYMOBJ")));
    q.nastav(QStringLiteral("RADEKOBJ"), udajMemTab(r, "RADEKOBJ"));
    const int64_t cisloObj = cislo(r, "CISLOOBJ");
    q.nastav(QStringLiteral("VARSYMOBJ"), cisloObj > 0 ? QVariant(QString::number(cisloObj)) : QVariant());
    // Searches by the line's original number and runs after CISLO is set, so a replacement found
    // for the target warehouse overrides the renumbering above.
    prevodNaPolozku(text(r, "CISLO"), cilovySklad_);
    // Makes provedRadek file the result under the receiving document. It must be set back
    // afterwards, or the next issue and its receipt would share one key and the second would
    // overwrite the first.
    zapisDoklad_ = okno_.DokladPP;
    provedRadek();
    zapisDoklad_ = doklad_;
}

// Adds up quantities by kind and unit fee. Lines of 3 and 4 units with a fee of 5 give one row
// with quantity 7, while a fee of 6 starts another row. Zero and negative fees are left out.
void SestavovacDokladu::pridejDoSouhrnu(const QString& typ, Currency poplatek, Currency mnoz)
{
    if (poplatek <= Currency()) return;
    MemTable& t = p_.RP01;
    const QString klic = typ + poplatek.toString();
    if (t.Locate(QStringLiteral("CISRP"), klic)) {
        t.Edit();
    } else {
        t.Append();
        t.FieldByName(QStringLiteral("TYP")).setAsString(typ);
        t.FieldByName(QStringLiteral("CISRP")).setAsString(klic);
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency());
        t.FieldByName(QStringLiteral("CENA")).setAsCurrency(poplatek);
    }
    t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(t.FieldByName(QStringLiteral("MNOZ")).AsCurrency() + mnoz);
    t.Post();
}

// Writes one fee row over whatever the writer held before. It does not set the document, DP or
// TYPDP, so a row of the same document must have been composed first.
void SestavovacDokladu::zapisPoplatek(const QString& polozka, Currency mnoz, Currency poplatek, bool souhrn)
{
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    db::Query s(tr_, QStringLiteral("select * from S010 where CISLO = :CISLO"));
    s.ParamByName(QStringLiteral("CISLO")).setString(polozka.trimmed());
    s.ExecQuery();
    QString typD;
    q.nastav(QStringLiteral("CISLO"), polozka.trimmed());
    // An item missing from S010 still gets its row, with the number filled and these descriptions
    // null.
    for (const char* pole : {"NAZEV", "POPIS", "MJ", "SK", "DRUH"})
        q.nastav(QLatin1String(pole), s.Eof() ? QVariant() : s.FieldByName(QLatin1String(pole)).AsVariant());
    // The field is looked for by name, so an S010 without TYPD leaves the text empty and does not
    // raise an error.
    for (int i = 0; !s.Eof() && i < s.fieldCount(); ++i)
        if (s.fieldName(i).compare(QStringLiteral("TYPD"), Qt::CaseInsensitive) == 0) typD = s.field(i).AsString().trimmed();
    s.Close();
    const std::optional<CenyPoplatku> c = SpoctiCenyPoplatku(mnoz, poplatek, typD, Currency::fromDouble(s003_.DPH1),
                                                             Currency::fromDouble(s003_.DPH2), Currency::fromDouble(s003_.DPH3));
    // An amount that cannot be computed ends the writing with an exception before the fee row is
    // inserted.
    if (!c) throw std::range_error("fee amount out of range");
    const Currency sazba = c->sazba;
    const std::optional<Currency> sDph = c->sDani;
    const std::optional<Currency> kc = c->kc;
    q.nastav(QStringLiteral("RADEK"), ++radek_);
    q.nastav(QStringLiteral("SKLAD"), skladHlavy_);
    q.nastav(QStringLiteral("MNOZ"), QVariant::fromValue(mnoz));
    for (const char* pole : {"CENA", "PCENA", "PCENAP"}) q.nastav(QLatin1String(pole), QVariant::fromValue(poplatek));
    q.nastav(QStringLiteral("KC"), QVariant::fromValue(*kc));
    q.nastav(QStringLiteral("PORIZNAK"), 0);
    q.nastav(QStringLiteral("PCENAD"), QVariant::fromValue(*sDph));
    q.nastav(QStringLiteral("PCENAPD"), QVariant::fromValue(*sDph));
    q.nastav(QStringLiteral("SAZBADPH"), QVariant::fromValue(sazba));
    // Clears what the goods line left in the writer; otherwise the fee would carry that line's
    // order reference, serial number link and fees.
    for (const char* pole : {"PROC", "RADEVCIS", "RECPRI", "AUTPRI", "CISLOOBJ", "RADEKOBJ"}) q.nastav(QLatin1String(pole), 0);
    q.nastav(QStringLiteral("VARSYMOBJ"), QVariant());
    q.nastav(QStringLiteral("TISKPARAM"), kTiskParamNul);
    // A total belongs to no single line, so it sets its own marks; a fee behind its goods line
    // keeps the marks of that line.
    if (souhrn) {
        q.nastav(QStringLiteral("BS"), QStringLiteral("N"));
        q.nastav(QStringLiteral("BZ"), QStringLiteral("A"));
    }
    // a fee carries the fee as its value: it is charged, not taken from stock at an average
    q.dejHodnotu(*kc);
    provedRadek();
}

void SestavovacDokladu::zapisSouhrnPoplatku()
{
    MemTable& t = p_.RP01;
    for (t.First(); !t.Eof(); t.Next()) {
        // RP01 holds two kinds, "R" and "A", as zapisRadky puts in no others.
        const QString polozka = text(t, "TYP") == u"R" ? TS001.PolRecPri : TS001.PolAutPri;
        zapisPoplatek(polozka, castka(t, "MNOZ"), castka(t, "CENA"), true);
    }
}

// Adds the cash already paid as a row that lowers the amount to pay, without any stock value.
void SestavovacDokladu::zapisZalohu()
{
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    q.nastav(QStringLiteral("RADEK"), ++radek_);
    q.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad_));
    q.nastav(QStringLiteral("DP"), dp_);
    q.nastav(QStringLiteral("TYPDP"), typ_);
    q.nastav(QStringLiteral("DRUHDP"), druhDp_);
    q.nastav(QStringLiteral("SKLAD"), skladHlavy_);
    q.nastav(QStringLiteral("CISLO"), QStringLiteral("9990000000"));
    q.nastav(QStringLiteral("NAZEV"), QVariant());
    q.nastav(QStringLiteral("POPIS"), QStringLiteral("Uhrazena záloha hotově"));
    q.nastav(QStringLiteral("MJ"), QStringLiteral("Kč"));
    // The quantity of -1 gives the deduction its sign: an advance of 500 stands as a price of 500
    // and counts as -500.
    q.nastav(QStringLiteral("MNOZ"), -1);
    for (const char* pole : {"CENA", "KC", "PORIZNAK", "SAZBADPH", "PROC", "RADEVCIS"}) q.nastav(QLatin1String(pole), 0);
    for (const char* pole : {"PCENA", "PCENAD", "PCENAP", "PCENAPD"})
        q.nastav(QLatin1String(pole), QVariant::fromValue(okno_.zalohaDL));
    q.nastav(QStringLiteral("SK"), QStringLiteral("30"));
    q.nastav(QStringLiteral("TISKPARAM"), kTiskParamNul);
    // the advance taken is money, not goods: it moves no value of a card
    q.dejHodnotu(Currency());
    provedRadek();
}

// Writes one row for each record of S093. The amount stands in CENA alone; warehouse, quantity, KC
// and selling prices are zero.
void SestavovacDokladu::zapisNaklady()
{
    doklad::TZapisRadkuSkladu& q = *radekSql_;
    MemTable& t = p_.S093;
    for (t.First(); !t.Eof(); t.Next()) {
        q.nastav(QStringLiteral("RADEK"), ++radek_);
        q.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad_));
        q.nastav(QStringLiteral("DP"), dp_);
        q.nastav(QStringLiteral("TYPDP"), typ_);
        q.nastav(QStringLiteral("DRUHDP"), druhDp_);
        q.nastav(QStringLiteral("SKLAD"), 0);
        for (const char* pole : {"CISLO", "NAZEV", "POPIS"}) q.nastav(QLatin1String(pole), udajMemTab(t, pole));
        q.nastav(QStringLiteral("MJ"), QStringLiteral("Kč"));
        q.nastav(QStringLiteral("MNOZ"), 0);
        q.nastav(QStringLiteral("CENA"), QVariant::fromValue(castka(t, "CENA")));
        for (const char* pole : {"KC", "PORIZNAK", "PCENA", "PCENAD", "PCENAP", "PCENAPD", "SAZBADPH", "PROC", "MNOZREZ",
                                 "VAHA", "OBJEM", "RADEKOBJ"})
            q.nastav(QLatin1String(pole), 0);
        // The writer still holds the previous row, so each field a cost has no value for is
        // emptied by name. A field added to goods lines may need to be added here as well.
        for (const char* pole : {"SK", "KATSLEV", "STRED", "ANAL", "VYKON", "ZAKAZKA", "ODP", "ZMENA", "POZNAMKA2",
                                 "CISLOOBJ", "VARSYMOBJ", "RADEVCIS"})
            q.nastav(QLatin1String(pole), QVariant());
        q.nastav(QStringLiteral("TISKPARAM"), kTiskParamNul);
        provedRadek();
        // Reads the S093 record the loop stands on, so it must not move the table. The item master
        // is left alone in the next year's copy.
        if (!dalsiRok_) zalozNakladovouPolozku();
    }
}

// An acquisition cost the catalogue does not know becomes a cost item.
void SestavovacDokladu::zalozNakladovouPolozku()
{
    const MemTable& t = p_.S093;
    // The check sees items inserted earlier in this transaction, so two cost rows with the same
    // new number create one item.
    db::Query n(tr_, QStringLiteral("SELECT COUNT(*) AS POCET FROM S010 WHERE CISLO = :CISLO"));
    n.ParamByName(QStringLiteral("CISLO")).setString(text(t, "CISLO"));
    n.ExecQuery();
    if (n.field(0).AsInteger() > 0) return;
    n.Close();
    VkladRadku i(tr_, QStringLiteral("S010"));
    for (const char* pole : {"CISLO", "NAZEV", "POPIS"}) i.nastav(QLatin1String(pole), udajMemTab(t, pole));
    i.nastav(QStringLiteral("CENA"), QVariant::fromValue(castka(t, "CENA")));
    i.nastav(QStringLiteral("MJ"), QStringLiteral("Kč"));
    i.nastav(QStringLiteral("SK"), QStringLiteral("30"));
    i.nastav(QStringLiteral("DRUH"), QStringLiteral("8"));
    i.nastav(QStringLiteral("TYP1"), QStringLiteral("1"));
    i.nastav(QStringLiteral("TYP2"), QStringLiteral("1"));
    const QString typD = text(t, "TYPD"), typDph = text(t, "TYPDPH");
    i.nastav(QStringLiteral("TYPD"), typD.isEmpty() ? QStringLiteral("9") : typD);
    i.nastav(QStringLiteral("TYPDPH"), typDph.isEmpty() ? QStringLiteral("009") : typDph);
    i.proved();
}

// Goes through all of S096 for each goods line and takes the records whose RADEVCIS equals the
// line's.
void SestavovacDokladu::zapisEvidCisla()
{
    const MemTable& h = p_.S091;
    const MemTable& r = p_.S092;
    MemTable& e = p_.S096;
    db::Query q(tr_, QStringLiteral("INSERT INTO S023 ( DOKLAD, RADEK   , PORADI, DP, DATPOH, OBDOBI, NAZEVDO, SKLAD,"
                                    " CISLO, EVCISLO, ZARLIST, DATZAR, MNOZ) values (:DOKLAD, :RADEK, :PORADI, :DP,"
                                    " :DATPOH, :OBDOBI, :NAZEVDO, :SKLAD, :CISLO, :EVCISLO, :ZARLIST, :DATZAR, :MNOZ)"));
    const int radEvCis = int(cislo(r, "RADEVCIS"));
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    int poradi = 0;
    for (e.First(); !e.Eof(); e.Next()) {
        if (cislo(e, "RADEVCIS") != radEvCis) continue;
        // RADEK in S023 gets the line's RADEVCIS, the link to S096, and not the running number
        // radek_.
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radEvCis);
        q.ParamByName(QStringLiteral("PORADI")).setInteger(++poradi);
        q.ParamByName(QStringLiteral("DATPOH")).setDate(datum);
        q.ParamByName(QStringLiteral("OBDOBI")).setString(QString::number(VratObdobiUc(datum)));
        q.ParamByName(QStringLiteral("NAZEVDO")).setString(text(h, "NAZEVDO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(text(r, "CISLO"));
        q.ParamByName(QStringLiteral("EVCISLO")).setString(text(e, "EVCISLO"));
        q.ParamByName(QStringLiteral("ZARLIST")).setString(text(e, "ZARLIST"));
        // Passed as a variant so that an empty date is stored as NULL.
        q.ParamByName(QStringLiteral("DATZAR")).setValue(udajMemTab(e, "DATZAR"));
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(castka(e, "MNOZ"));
        // On a transfer each serial number is recorded twice with the same PORADI, once for the
        // issue and once for the receipt. The parameters set above serve both inserts; just the
        // document, DP and warehouse change.
        const int pulky = typ_ == u"PV" ? 2 : 1;
        for (int k = 0; k < pulky; ++k) {
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(k == 0 ? doklad_ : okno_.DokladPP);
            q.ParamByName(QStringLiteral("DP")).setString(k == 0 ? dp_ : dpPrijmu_);
            q.ParamByName(QStringLiteral("SKLAD")).setInteger(k == 0 ? cislo(r, "SKLAD") : cilovySklad_);
            q.ExecQuery();
        }
    }
}

// The job-order item of a goods row: the line's job order, or the head's when
// the movement type charges the head's.
void SestavovacDokladu::zapisPolozkuZakazky()
{
    const int64_t zakazka = sc02Zakazka_ == u"1" ? cislo(p_.S091, "ZAKAZKA") : cislo(p_.S092, "ZAKAZKA");
    // the invoiced job's own lines are in it already; its settlement line follows the write
    if (zakazka <= 0 || zakazka == okno_.fakturovanaZakazka) return;
    ZapisPolozkyZakazky(tr_, zakazka, doklad_, radek_, p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), p_.S092);
}

// The supplier's price of a received item.
void SestavovacDokladu::zapisDodavatelskouCenu()
{
    // Keeps one price record for an item and supplier: the latest receipt updates it, or inserts
    // it if there is none.
    const MemTable& r = p_.S092;
    const Currency cena = castka(r, "CENA");
    const Currency kurz = castka(p_.S091, "KURZ");
    db::Query n(tr_, QStringLiteral("select count(*) as POCET from S013 where (CISLO = :CISLO) and (CISDOD = :CISDOD)"));
    n.ParamByName(QStringLiteral("CISLO")).setString(text(r, "CISLO"));
    n.ParamByName(QStringLiteral("CISDOD")).setInteger(s003_.CisDod);
    n.ExecQuery();
    const bool je = n.field(0).AsInteger() > 0;
    n.Close();
    QString sql;
    if (je) {
        // An update touches CENA2 only when the rate is positive and not 1, so a receipt in home
        // currency leaves the stored foreign price as it was.
        const bool cizi = kurz > Currency() && kurz != Currency::fromInt(1);
        sql = QStringLiteral("update S013 set") + (cizi ? QStringLiteral("  CENA2 = :CENA2,") : QString())
              + QStringLiteral("  CENA1 = :CENA1 where (CISLO = :CISLO) and (CISDOD = :CISDOD)");
    } else {
        sql = QStringLiteral("insert into S013 (CISLO,CISDOD,CENA1,CENA2) values (:CISLO,:CISDOD,:CENA1,:CENA2)");
    }
    db::Query q(tr_, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(text(r, "CISLO"));
    q.ParamByName(QStringLiteral("CISDOD")).setInteger(s003_.CisDod);
    q.ParamByName(QStringLiteral("CENA1")).setCurrency(cena);
    // The update may have been built without CENA2, hence the test. At a rate of 25 a price of 250
    // gives 10; a zero rate gives zero and avoids the division.
    if (q.hasParam(QStringLiteral("CENA2")))
        q.ParamByName(QStringLiteral("CENA2")).setCurrency(kurz.isZero() ? Currency() : cena / kurz);
    q.ExecQuery();
}

} // namespace stock::doklady
