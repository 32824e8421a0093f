/*
 * Closes an inventory by turning its differences into stock documents, and undoes that by
 * cancelling them and reopening the head. Closing first marks the row in S371, then builds each
 * document in memory tables, writes it to this year and, when open, to the next, and finally
 * stores the document numbers in the head. Sale movement types get an extra pass that fills in
 * partner, VAT and due date. Everything runs in the transactions of `t` without a commit here.
 * Refusals are thrown, some after the row has been marked, so the caller has to roll back on an
 * exception.
 */
#include "stock/inventura/uzaverkainventury.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"
#include "documents/pravidladph.h"
#include "documents/ts003.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/sluzby/dalsirok.h"
#include "stock/sluzby/storno.h"

namespace stock::inventura {

namespace uzaverkainventury_p {

// The movement type's terms from SC02; false when the code list lacks it.
bool nactiPohyb(db::Transaction& tr, const QString& dp, TS003Rec& s)
{
    // The fields are read by position below, so the order of the columns here and the indexes must
    // change together.
    db::Query q(tr, QStringLiteral("select TYP, TYPCENY, TYPCENYP, DANDOKL, DODLIST, TYPDPH from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ExecQuery();
    if (q.Eof()) return false;
    s = {};
    s.Typ = q.field(0).AsString().trimmed();
    s.TypCeny = q.field(1).AsString().trimmed();
    s.TypCenyP = q.field(2).AsString().trimmed();
    s.DanDokl = q.field(3).AsString().trimmed();
    s.DodList = q.field(4).AsString().trimmed();
    s.TypDPH = q.field(5).AsString().trimmed();
    // The rates come from the login context, not from SC02, which supplies only the kind of VAT in
    // TYPDPH.
    s.DPH1 = TH002.DPH1;
    s.DPH2 = TH002.DPH2;
    s.DPH3 = TH002.DPH3;
    return true;
}

struct UdajeSkladu {
    QString stred, anal, vykon;
};

UdajeSkladu udajeSkladu(db::Transaction& tr, int sklad)
{
    // A warehouse without a row in SC04 is not refused; its three codes stay empty on the
    // document.
    UdajeSkladu u;
    db::Query q(tr, QStringLiteral("select Stred,Anal,Vykon from SC04 where Sklad = :Sklad"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ExecQuery();
    if (!q.Eof()) {
        u.stred = q.field(0).AsString().trimmed();
        u.anal = q.field(1).AsString().trimmed();
        u.vykon = q.field(2).AsString().trimmed();
    }
    return u;
}

// These types keep the sign of a difference; under any other type vytvorDoklad reverses it.
bool prijem(const QString& typ) { return typ == u"NA" || typ == u"VY" || typ == u"PP"; }

void pole(MemTable& t, const char* n, const QString& v)
{
    // A column the table lacks is skipped silently, here and in the overloads below, so a mistyped
    // name raises no error and simply writes nothing.
    if (t.fieldIndex(QLatin1String(n)) >= 0) t.FieldByName(QLatin1String(n)).setAsString(v);
}
void pole(MemTable& t, const char* n, Currency v)
{
    if (t.fieldIndex(QLatin1String(n)) >= 0) t.FieldByName(QLatin1String(n)).setAsCurrency(v);
}
void pole(MemTable& t, const char* n, int64_t v)
{
    // Callers cast int values to int64_t to select this overload.
    if (t.fieldIndex(QLatin1String(n)) >= 0) t.FieldByName(QLatin1String(n)).setAsInteger(v);
}
void pole(MemTable& t, const char* n, const QDate& v)
{
    if (t.fieldIndex(QLatin1String(n)) >= 0) t.FieldByName(QLatin1String(n)).setAsDate(v);
}

// The bases of a sale-type closing document by the firm's three rates; any
// other rate is not taxed.
struct ZakladyProdeje {
    Currency nedanovy, zaklad[3];
    void pridej(Currency kc, Currency sazba)
    {
        const double sazby[] = {TH002.DPH1, TH002.DPH2, TH002.DPH3};
        // A line with rate 0 always goes to the untaxed amount, even if one of the firm's rates is
        // 0 too. If two rates are equal, the first one takes the amount.
        for (int i = 0; i < 3; ++i)
            if (sazba == Currency::fromDouble(sazby[i]) && !sazba.isZero()) {
                zaklad[i] += kc;
                return;
            }
        nedanovy += kc;
    }
};

// The head of a sale-type closing document: its tax document and delivery
// note numbers by the movement type, the warehouse's firm from the address
// book as the partner, the bases with their VAT.
void hlavaProdeje(db::Transaction& tr, const HlavaInventury& h, const ZadaniUzaverky& z, const TS003Rec& s003,
                  const ZakladyProdeje& zaklady, MemTable& hl)
{
    // Runs on the head row while it is still being edited, after vytvorDoklad has put in the
    // general values, and overwrites several of them: FAKTURA, DODLIST, KCND, FAKTCELK, DATSPLAT
    // and, when a firm is found, NAZEVDO.
    db::Query c(tr);
    QString forma = z.forUhrF;
    int64_t faktura = 0;
    // DANDOKL "1" draws the number from series FV and "2" from PH, which also switches to the
    // other payment form. With any other value the number stays 0 and the check below does not
    // apply.
    if (s003.DanDokl.str() == u"1") faktura = DalsiCislo(QStringLiteral("FV"), z.knihaPohl, true, c);
    if (s003.DanDokl.str() == u"2") {
        faktura = DalsiCislo(QStringLiteral("PH"), z.knihaProd, true, c);
        forma = z.forUhrH;
    }
    if ((s003.DanDokl.str() == u"1" || s003.DanDokl.str() == u"2") && faktura <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Není nastaveno číslo daňového dokladu\rDoklad není možné zapsat !"));
    pole(hl, "FAKTURA", faktura);
    if (s003.DodList.str() == u"1") {
        const int64_t dl = DalsiCislo(QStringLiteral("DL"), z.knihaDodL, true, c);
        if (dl <= 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada dodacích listů\rDoklad není možné zapsat !"));
        pole(hl, "DODLIST", QString::number(dl));
    }
    // The due days are settled in three steps: 14, then the payment form's value, then the firm's
    // when above zero. A form with 30 and a firm with 21 give 21; a firm with 0 leaves 30.
    int splatnost = 14, splatnostFirmy = 0;
    db::Query f(tr, QStringLiteral("select * from H031 where KSklad = :Sklad"));
    f.ParamByName(QStringLiteral("Sklad")).setInteger(h.Sklad);
    f.ExecQuery();
    // Without a firm for this warehouse the partner columns stay as they were and the document is
    // still made.
    if (!f.Eof()) {
        const auto t = [&f](const char* n) { return f.FieldByName(QLatin1String(n)).AsString().trimmed(); };
        pole(hl, "NAZEVDO", t("NAZEV"));
        for (const char* n : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"}) pole(hl, n, t(n));
        // the postal address where the firm has one, else its seat
        const bool posta = !t("ADRNAZEV1").isEmpty();
        const char* adresa[][2] = {{"ADRNAZEV1", "NAZEV1"}, {"ADRNAZEV2", "NAZEV2"}, {"ADRULICE", "ULICE"},
                                   {"ADRMISTO", "MISTO"},   {"ADRPSC", "PSC"},       {"ADRZEME", "ZEME"}};
        for (const auto& a : adresa) pole(hl, a[0], t(posta ? a[0] : a[1]));
        // The firm's own payment form replaces the one from the closing settings. This must
        // precede the HC07 query, which looks up the form finally chosen.
        if (!t("FORMAUHR").isEmpty()) forma = t("FORMAUHR");
        pole(hl, "KODOZ", int64_t(f.FieldByName(QStringLiteral("KODOZ")).AsInteger()));
        splatnostFirmy = f.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
    }
    f.Close();
    pole(hl, "FORMAUHR", forma);
    // the payment form's own account and due days; the firm's due days win
    db::Query u(tr, QStringLiteral("select KOD, SPLATNOST from HC07 where FORMAUHR = :F"));
    u.ParamByName(QStringLiteral("F")).setString(forma);
    u.ExecQuery();
    if (!u.Eof()) {
        // The account is at least 1, the same value vytvorDoklad presets.
        pole(hl, "KU1", int64_t(std::max(1, u.field(0).AsInteger())));
        // A null leaves the 14 days, while a negative number is raised to 0, due on the closing
        // date.
        if (!u.field(1).isNull()) splatnost = std::max(0, u.field(1).AsInteger());
    }
    u.Close();
    if (splatnostFirmy > 0) splatnost = splatnostFirmy;
    // The total starts from the untaxed amount and gains each base with its VAT: 100 untaxed, a
    // base of 1 000 and VAT of 210 make 1 310.
    Currency dph[3], celkem = zaklady.nedanovy;
    const double sazby[] = {TH002.DPH1, TH002.DPH2, TH002.DPH3};
    for (int i = 0; i < 3; ++i) {
        dph[i] = doklad::DPHZakladu(zaklady.zaklad[i], Currency::fromDouble(sazby[i]));
        celkem += zaklady.zaklad[i] + dph[i];
    }
    pole(hl, "KCND", zaklady.nedanovy);
    const char* nz[] = {"KCBD1", "KCBD2", "KCBD3"};
    const char* nd[] = {"KCDPH1", "KCDPH2", "KCDPH3"};
    for (int i = 0; i < 3; ++i) {
        pole(hl, nz[i], zaklady.zaklad[i]);
        pole(hl, nd[i], dph[i]);
    }
    pole(hl, "FAKTCELK", celkem);
    pole(hl, "DATSPLAT", z.datum.addDays(splatnost));
}

// One closing document of the lines `vyber` picks, under movement type `dp`,
// in this year and in the next when it is open; its number, 0 when it had no line.
int64_t vytvorDoklad(TTransakceKnihy& t, const HlavaInventury& h, const std::vector<RadekInventury>& radky,
                     const ZadaniUzaverky& z, const QString& dp, const std::function<bool(const RadekInventury&)>& vyber)
{
    db::Transaction& tr = t.rok;
    TS003Rec s003;
    // The movement type is checked before the lines, so an unknown one is refused even when
    // `vyber` would pick nothing.
    if (!nactiPohyb(tr, dp, s003))
        throw TOdmitnutiUkonu(QStringLiteral("Druh pohybu %1 není v číselníku druhů pohybu !").arg(dp));
    const QString typ = s003.Typ.str().trimmed();
    const bool prodej = typ == u"PR";
    // Differences are signed from the card's view, surplus positive. An issue type needs the
    // opposite: a shortage of -3 becomes an issued quantity of 3, and a surplus of 3 becomes -3.
    // Quantity, value and acquisition part are all turned together below.
    const bool obratit = !prijem(typ);
    const UdajeSkladu sklad = udajeSkladu(tr, h.Sklad);
    doklady::PametDokladu p;
    doklady::DefinujPametDokladu(tr, p);
    int n = 0;
    Currency zaklad;
    ZakladyProdeje zakladyProdeje;
    // the item's kind decides how the line counts on its card (goods "1" when the item is gone)
    db::Query druhPolozky(tr, QStringLiteral("select DRUH from S010 where CISLO = :CISLO"));
    for (const RadekInventury& r : radky) {
        if (!vyber(r)) continue;
        // Only picked lines are counted, so RADEK runs from 1 without gaps.
        ++n;
        druhPolozky.ParamByName(QStringLiteral("CISLO")).setString(r.Cislo);
        druhPolozky.ExecQuery();
        QString druh = druhPolozky.Eof() ? QString() : druhPolozky.field(0).AsString().trimmed();
        // The query is run again for the next line with a new item number, so its result is read
        // and closed first.
        druhPolozky.Close();
        if (druh.isEmpty()) druh = QStringLiteral("1");
        const Currency mnoz = obratit ? -r.Mnoz : r.Mnoz;
        const Currency kc = obratit ? -r.Kc : r.Kc;
        const Currency poriz = obratit ? -r.PorizNak : r.PorizNak;
        p.S092.Append();
        pole(p.S092, "RADEK", int64_t(n));
        pole(p.S092, "SKLAD", int64_t(h.Sklad));
        pole(p.S092, "CISLO", r.Cislo);
        pole(p.S092, "NAZEV", r.Nazev);
        pole(p.S092, "POPIS", r.Popis);
        pole(p.S092, "MJ", r.MJ);
        pole(p.S092, "SK", r.SK);
        pole(p.S092, "DRUH", druh);
        pole(p.S092, "STRED", sklad.stred);
        pole(p.S092, "ANAL", sklad.anal);
        pole(p.S092, "VYKON", sklad.vykon);
        pole(p.S092, "MNOZ", mnoz);
        // The unit cost keeps its sign; only quantity and amounts are reversed.
        pole(p.S092, "CENA", r.Cena);
        pole(p.S092, "KC", kc);
        pole(p.S092, "KCR", Currency());
        pole(p.S092, "PORIZNAK", poriz);
        pole(p.S092, "PCENA", r.PCena);
        pole(p.S092, "PCENAD", r.PCenaD);
        pole(p.S092, "PCENAP", r.PCena);
        pole(p.S092, "PCENAPD", r.PCenaD);
        pole(p.S092, "SAZBADPH", r.SazbaDPH);
        pole(p.S092, "BZ", QStringLiteral("A"));
        pole(p.S092, "TISKPARAM", QStringLiteral("0000000000"));
        p.S092.Post();
        // The document's base is the cost including the acquisition part: a shortage with Kc -30
        // and PorizNak -2 adds 32 under an issue type.
        zaklad += kc + poriz;
        // a sale is taxed at the sales price of what it takes
        if (prodej) zakladyProdeje.pridej(doklad::ZakladRadku(mnoz, r.PCena, QString()).value_or(Currency()), r.SazbaDPH);
    }
    // Leaving before a number is drawn means that an empty selection uses up none of the series.
    if (n == 0) return 0;
    db::Query c(tr);
    const int64_t doklad = DalsiNepouziteCislo(QStringLiteral("SD"), z.knihaSDok, c, QStringLiteral("S021"), QStringLiteral("DOKLAD"));
    if (doklad <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada skladových dokladů (SD %1) !").arg(z.knihaSDok));
    p.S091.Append();
    pole(p.S091, "DOKLAD", doklad);
    pole(p.S091, "DP", dp);
    pole(p.S091, "SKLAD", int64_t(h.Sklad));
    pole(p.S091, "DATUM", z.datum);
    pole(p.S091, "DATDPH", z.datum);
    pole(p.S091, "DATSPLAT", z.datum.addDays(14));
    // From the due date to the base these are the values of a document that is not a sale;
    // hlavaProdeje replaces them where it has better ones.
    pole(p.S091, "FAKTURA", int64_t(0));
    pole(p.S091, "DODLIST", QStringLiteral("0"));
    pole(p.S091, "OBJEDNAVKA", QStringLiteral("Inv.č.%1").arg(h.CisloInv));
    pole(p.S091, "NAZEVDO", NazevDokladu(h.Sklad, h.NazevSkladu));
    pole(p.S091, "KCND", zaklad);
    pole(p.S091, "FAKTCELK", zaklad);
    pole(p.S091, "MENA", QStringLiteral("CZK"));
    pole(p.S091, "KURZ", Currency::fromInt(1));
    pole(p.S091, "KU1", int64_t(1));
    pole(p.S091, "KODOZ", int64_t(0));
    // The VAT period is year and month in one number: March 2024 gives 2024 * 100 + 3, that is
    // "202403".
    pole(p.S091, "OBDOBIDPH", QString::number(z.datum.year() * 100 + z.datum.month()));
    pole(p.S091, "KNIHA", int64_t(z.knihaSDok));
    pole(p.S091, "STRED", sklad.stred);
    pole(p.S091, "ANAL", sklad.anal);
    pole(p.S091, "VYKON", sklad.vykon);
    // Has to stand after the general values, which it overrides, and before Post, which stores the
    // row.
    if (prodej) hlavaProdeje(tr, h, z, s003, zakladyProdeje, p.S091);
    p.S091.Post();
    doklady::OknoDokladu okno;
    okno.zmena1 = QStringLiteral("Uzávěrka inventury č.%1").arg(h.CisloInv);
    okno.kcZRadku = true;
    // `prvni` must stay alive until `dalsi` has been written, because the next year's writer is
    // given its address. Both work from the same memory tables, so the two years carry the same
    // document number.
    doklady::SestavovacDokladu prvni(tr, p, s003, okno);
    prvni.Zapis();
    if (t.dalsiRok) {
        doklady::SestavovacDokladu dalsi(*t.dalsiRok, p, s003, okno);
        dalsi.nastavDalsiRok(true, &prvni);
        dalsi.Zapis();
    }
    return doklad;
}

}   // namespace uzaverkainventury_p

using namespace uzaverkainventury_p;

QString NazevDokladu(int sklad, const QString& nazevSkladu)
{
    // The text is cut to 40 characters, so a long warehouse name loses its end and the number in
    // front survives.
    return (QStringLiteral("Inv.skladu %1-%2").arg(sklad).arg(nazevSkladu)).left(40);
}

VysledekUzaverky UzavritInventuru(TTransakceKnihy& t, const HlavaInventury& h,
                                  const std::vector<RadekInventury>& radky, const ZadaniUzaverky& z)
{
    db::Transaction& tr = t.rok;
    // The head is read again inside the transaction, since `h` comes from the caller and may be
    // out of date.
    const HlavaInventury ulozena = NactiHlavu(tr, h.CisloInv);
    if (ulozena.CisloInv == 0) throw TOdmitnutiUkonu(QStringLiteral("Inventura č.%1 neexistuje !").arg(h.CisloInv));
    // The caller's copy only selects the message: if it already shows a closing date, the user is
    // told the inventory is closed, otherwise that somebody else closed it meanwhile.
    if (ulozena.DatumUzav.isValid())
        throw TOdmitnutiUkonu(h.DatumUzav.isValid() ? QStringLiteral("Inventura č.%1 je již uzavřena !").arg(h.CisloInv)
                                                    : ZpravaUzavrenoJinde(h.CisloInv));
    // The inventory is taken first, and only while it is still open: another
    // workstation closing it at the same time either closed it already (no
    // row is left to take) or holds the row until its commit; either way this
    // one writes no documents of its own.
    db::Query vezmi(tr, QStringLiteral("UPDATE S371 SET DATUMUZAV = :DATUMUZAV, DP31 = :DP31, DP71 = :DP71"
                                       " WHERE CISLOINV = :CISLOINV AND DATUMUZAV IS NULL"));
    vezmi.ParamByName(QStringLiteral("DATUMUZAV")).setDate(z.datum);
    vezmi.ParamByName(QStringLiteral("DP31")).setString(z.dp31);
    vezmi.ParamByName(QStringLiteral("DP71")).setString(z.dp71);
    vezmi.ParamByName(QStringLiteral("CISLOINV")).setInteger(h.CisloInv);
    try {
        vezmi.ExecQuery();
    } catch (const db::DbError& e) {
        // Waiting on a row another workstation holds ends in the same message as finding it
        // closed; other database errors pass through unchanged.
        if (e.isLockConflict()) throw TZmenaJinde(ZpravaUzavrenoJinde(h.CisloInv), false);
        throw;
    }
    if (vezmi.RowsAffected() == 0) throw TZmenaJinde(ZpravaUzavrenoJinde(h.CisloInv), false);
    VysledekUzaverky v;
    const Currency nula;
    // Two documents are made only when DP31 is filled in and differs from DP71. Lines of +2 and -3
    // then go to separate documents; otherwise both land in the one under DP71. A line with no
    // difference is in neither.
    if (!z.dp31.isEmpty() && z.dp31 != z.dp71) {
        v.doklad31 = vytvorDoklad(t, h, radky, z, z.dp31, [nula](const RadekInventury& r) { return r.Mnoz > nula; });
        v.doklad71 = vytvorDoklad(t, h, radky, z, z.dp71, [nula](const RadekInventury& r) { return r.Mnoz < nula; });
    } else {
        v.doklad71 = vytvorDoklad(t, h, radky, z, z.dp71, [nula](const RadekInventury& r) { return r.Mnoz != nula; });
    }
    // The numbers are known only after the documents are written, hence a second update. A
    // document that had no line is stored as 0, which ZrusitUzaverku skips.
    db::Query u(tr, QStringLiteral("UPDATE S371 SET DOKLAD31 = :DOKLAD31, DOKLAD71 = :DOKLAD71 WHERE CISLOINV = :CISLOINV"));
    u.ParamByName(QStringLiteral("DOKLAD31")).setInteger(v.doklad31);
    u.ParamByName(QStringLiteral("DOKLAD71")).setInteger(v.doklad71);
    u.ParamByName(QStringLiteral("CISLOINV")).setInteger(h.CisloInv);
    u.ExecQuery();
    if (t.dalsiRok) ZapisDalsiRokZust(tr, *t.dalsiRok);
    return v;
}

void ZrusitUzaverku(TTransakceKnihy& t, int64_t cisloInv, QStringList& stornovane)
{
    db::Transaction& tr = t.rok;
    // Read before the update below, as the loop needs the document numbers of the closing.
    const HlavaInventury h = NactiHlavu(tr, cisloInv);
    if (h.CisloInv == 0 || !h.DatumUzav.isValid())
        throw TOdmitnutiUkonu(QStringLiteral("Inventura %1 zatím nebyla uzavřena !").arg(cisloInv));
    // A cancelled inventory carries a closing date too, so the date test above lets it through;
    // the name prefix tells it apart and keeps it from being reopened.
    if (h.NazevSkladu.startsWith(QLatin1String("*STORNO*")))
        throw TOdmitnutiUkonu(QStringLiteral("Inventura č.%1 již byla stornována !").arg(cisloInv));
    db::Query u(tr, QStringLiteral("update S371 set DatumUzav = null where CisloInv = :CisloInv"));
    u.ParamByName(QStringLiteral("CisloInv")).setInteger(cisloInv);
    u.ExecQuery();
    db::Query zrus(tr);
    // Each number is added to `stornovane` only after its cancel has returned. The list is
    // appended to, not emptied first, so the caller should pass an empty one.
    for (int64_t d : {h.Doklad31, h.Doklad71}) {
        if (d <= 0) continue;
        StornoDokl1(zrus, QString::number(d), t.dalsiRok != nullptr);
        stornovane << QString::number(d);
    }
    if (t.dalsiRok) ZapisDalsiRokZust(tr, *t.dalsiRok);
}

} // namespace stock::inventura
