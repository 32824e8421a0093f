// Delivery notes of one term: the documents written straight into the stock
// document tables, one per open order of the term.
#include "stock/objednavky/dodacilisty.h"
#include <QDateTime>
#include <QVariantMap>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::objednavky {

namespace {

QString txtDl(const char* t) { return QString::fromUtf8(t); }

// An insert naming every column of the live table; a column given no value is null.
class VkladVsehoPoleDl {
public:
    // Reads the column list once and prepares the insert from it. The names are kept in upper case
    // and serve as keys into the values given to proved; the map is case sensitive, so callers
    // must use upper-case keys.
    VkladVsehoPoleDl(db::Transaction& tr, const QString& tabulka) : q_(tr)
    {
        QString pole, parametry, vynechat;
        VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
        for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) sloupce_ << p.trimmed().toUpper();
        q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(") values (")
                  + parametry + QStringLiteral(")"));
    }
    void proved(const QVariantMap& hodnoty)
    {
        // Every parameter is set at each run, so a value from the previous order cannot remain in
        // the next document. A key that matches no column of the table is ignored without a
        // message.
        for (const QString& s : sloupce_) q_.ParamByName(s).setValue(hodnoty.value(s));
        q_.ExecQuery();
        q_.Close();
    }

private:
    db::Query q_;
    QStringList sloupce_;
};

QVariant penizeDl(Currency c) { return QVariant::fromValue(c); }

// One VAT band of the run: its rate on the term, its code, the base it adds to.
struct PasmoDl {
    Currency sazba;
    QString typDph;
    int zaklad;   // 0 without VAT, 1..3 the rates of the document's DPH1..DPH3
};

// What every document of the run shares: its movement type and what that
// type says, the payment form's code and the rates of the term's date.
struct SpolecneDl {
    QString dp, typDp, typCeny;
    // Remains 1 when the payment form has no code or its code is not a number.
    int ku1 = 1;
    Currency dph1, dph2, dph3;
};

// The statements the run repeats for each order, prepared once.
struct PrikazyDl {
    // All statements are bound to the transaction given here, so this object must not outlive it.
    // Each is closed after use, because the next order runs it again with new parameters.
    explicit PrikazyDl(db::Transaction& tr)
        : hlava(tr, QStringLiteral("S021")), radek(tr),
          log(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                 "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)")),
          // The order is taken only while it is still open: a second workstation
          // running the same term delivers each order once.
          vyrid(tr, QStringLiteral("update S041 set DatVyriz = :DatVyriz\n where EvidCis = :EvidCis\n"
                                   "   and DatVyriz is null and Datum is not null")),
          dodano(tr, QStringLiteral("update S042 set MnozDod = MnozObj where EvidCis = :EvidCis")),
          hist(tr, QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)")), cislo(tr),
          radky(tr, QStringLiteral("select B.*, S.SK as S_SK, S.DRUH as S_DRUH, S.TYPD as S_TYPD, S.KATSLEV as S_KATSLEV,\n"
                                   "       S.CENA as S_CENA, S.VAHA as S_VAHA, S.OBJEM as S_OBJEM\n"
                                   "  from S042 B left join S010 S on S.CISLO = B.CISLO\n"
                                   " where B.EvidCis = :EvidCis and B.MnozObj > B.MnozDod\n order by B.Radek"))
    {
    }
    VkladVsehoPoleDl hlava;
    doklad::TZapisRadkuSkladu radek;
    db::Query log, vyrid, dodano, hist, cislo, radky;
};

// The document one order becomes: its numbers, the order's head, and the
// bases its lines added up.
struct DokladDl {
    int64_t evidCis = 0, sd = 0, dl = 0;
    QVariantMap o;
    Currency zaklady[4];   // without VAT, rates 1..3
    int pocetRadku = 0;
};

// Reads once what does not change between the orders. A movement type missing from SC02 is no
// error: typDp and typCeny then stay empty.
SpolecneDl NactiSpolecneDl(db::Transaction& tr, const QDate& termin, const NastaveniDodacichListu& n)
{
    SpolecneDl s;
    s.dp = DpDodacichListu(n.objPDpFakt, n.prodDpDodL);
    {
        db::Query q(tr, QStringLiteral("select TYP, TYPCENY from SC02 where DP = :DP"));
        q.ParamByName(QStringLiteral("DP")).setString(s.dp);
        q.ExecQuery();
        if (!q.Eof()) {
            s.typDp = q.FieldByName(QStringLiteral("TYP")).AsString();
            s.typCeny = q.FieldByName(QStringLiteral("TYPCENY")).AsString();
        }
    }
    {
        db::Query q(tr, QStringLiteral("select KOD from HC07 where FORMAUHR = :F"));
        q.ParamByName(QStringLiteral("F")).setString(n.forUhrF);
        q.ExecQuery();
        bool ok = false;
        // The code is stored as text: " 3 " gives 3, while "A" or a missing row leaves the default
        // in ku1.
        const int kod = q.Eof() ? 0 : q.FieldByName(QStringLiteral("KOD")).AsString().trimmed().toInt(&ok);
        if (ok) s.ku1 = kod;
    }
    // The rates the term's date has, each band under its own VAT type;
    // a band of no rate sells without VAT under a type of its own.
    s.dph1 = Currency::fromDouble(VratSazbuDPH2(termin));   // reduced (band 1)
    // The numbers cross: dph1 comes from VratSazbuDPH2 and dph2 from VratSazbuDPH1. PasmoRadkuDl
    // and the head's DPH1 and DPH2 rely on this pairing, so straightening it in one place would
    // swap the two rates.
    s.dph2 = Currency::fromDouble(VratSazbuDPH1(termin));   // basic (band 2)
    s.dph3 = Currency::fromDouble(VratSazbuDPH3(termin));   // second reduced (band 8)
    return s;
}

// Turns the item's TYPD into a rate, a code and an index into DokladDl::zaklady. "2" gives dph2,
// "210" and 2; "8" gives dph3, "218" and 3, so the index is not the TYPD itself. An empty text, a
// letter or another number such as 5 ends in the default, with a zero rate and index 0.
PasmoDl PasmoRadkuDl(const SpolecneDl& s, const QString& typD)
{
    bool ok = false;
    const int b = typD.trimmed().toInt(&ok);
    switch (ok ? b : 9) {
    case 1: return {s.dph1, QStringLiteral("215"), 1};
    case 2: return {s.dph2, QStringLiteral("210"), 2};
    case 8: return {s.dph3, QStringLiteral("218"), 3};
    default: return {Currency(), QStringLiteral("009"), 0};
    }
}

// Collects the numbers before anything is written, so the run does not change S041 while reading
// it. Orders with no open line are left out: with ordered 5 and delivered 5 on every line no
// document arises. The sort by partner and then by order number is also the order in which the
// documents get their numbers.
QList<int64_t> ObjednavkyTerminuDl(db::Transaction& tr, const QDate& termin)
{
    QList<int64_t> objednavky;
    db::Query q(tr, QStringLiteral("select A.EvidCis,\n"
                                   "  (select count(*) from S042 B where B.EvidCis = A.EvidCis and B.MnozObj > B.MnozDod) as PocetPol\n"
                                   "  from S041 A\n where cast(A.Termin as date) = :Termin and A.DatVyriz is null and A.Datum is not null\n"
                                   " order by A.NazevDO, A.EvidCis"));
    q.ParamByName(QStringLiteral("Termin")).setDate(termin);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("PocetPol")).AsInteger() > 0)
            objednavky << q.FieldByName(QStringLiteral("EvidCis")).AsInt64();
    return objednavky;
}

// Takes the order while it is still open; false when another run took it.
bool VezmiObjednavkuDl(PrikazyDl& p, const QDate& termin, int64_t evidCis)
{
    // The order is marked with the term's date, not with the day of the run. The list of orders
    // may be out of date by now, so the conditions of this update make the real decision: zero
    // affected rows means the order is no longer open.
    p.vyrid.ParamByName(QStringLiteral("DatVyriz")).setDate(termin);
    p.vyrid.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    p.vyrid.ExecQuery();
    const int vzato = p.vyrid.RowsAffected();
    p.vyrid.Close();
    return vzato != 0;
}

void CislujDokladDl(PrikazyDl& p, const NastaveniDodacichListu& n, DokladDl& d)
{
    // Runs after the order is taken, so a skipped order uses up no number, and before the lines
    // are written, since each line carries d.sd.
    d.sd = DalsiCislo(QStringLiteral("SD"), n.knihaSDok, true, p.cislo);
    d.dl = DalsiCislo(QStringLiteral("DL"), n.knihaDodL, true, p.cislo);
    // A series past its end (or unknown) gives no number: no document
    // goes under a number that is none, and the whole run goes back.
    if (d.sd <= 0 || d.dl <= 0)
        throw TChybaKnihy(txtDl("Při vytváření DL z objednávek došlo k chybě !"),
                          txtDl("Číselná řada ") + (d.sd <= 0 ? QStringLiteral("SD") : QStringLiteral("DL"))
                              + txtDl(" nedala číslo dokladu"));
}

QVariantMap NactiObjednavkuDl(db::Transaction& tr, int64_t evidCis)
{
    QVariantMap o;
    db::Query q(tr, QStringLiteral("select * from S041 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    // Column names are stored in upper case because ZapisHlavuDl and ZapisStopuDl look them up
    // that way. If the order has no row, the map stays empty and the lookups give null.
    for (int i = 0; i < q.fieldCount(); ++i) o.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return o;
}

// The order's open lines as the document's lines; their bases add up in `d`.
void ZapisRadkyDl(PrikazyDl& p, const SpolecneDl& s, const QDate& termin, DokladDl& d)
{
    db::Query& radky = p.radky;
    radky.ParamByName(QStringLiteral("EvidCis")).setInt64(d.evidCis);
    for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
        auto pole = [&](const char* jmeno) { return radky.FieldByName(QLatin1String(jmeno)).AsVariant(); };
        // The line's own value where the line has the column, the item's otherwise.
        auto zLinkyNeboPolozky = [&](const char* jmeno) {
            const QString sloupec = QLatin1String(jmeno);
            // The test is whether the column exists, not whether it is filled: a null in the
            // line's own column is used as it is. If S042 has no SK, for example, the value comes
            // from S_SK, the item's column renamed in the select.
            if (radky.fieldIndex(sloupec) >= 0) return radky.FieldByName(sloupec).AsVariant();
            return radky.FieldByName(QStringLiteral("S_") + sloupec).AsVariant();
        };
        ++d.pocetRadku;
        // Only the rest is delivered: ordered 10 and already delivered 4 gives 6. The select lets
        // through only lines where this is above zero.
        const Currency mnoz = radky.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency()
                              - radky.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency();
        const Currency cena = radky.FieldByName(QStringLiteral("S_CENA")).AsCurrency();
        const Currency pcena = radky.FieldByName(QStringLiteral("PCENA")).AsCurrency();
        const QString typD = zLinkyNeboPolozky("TYPD").toString();
        const PasmoDl pas = PasmoRadkuDl(s, typD);
        // The document's base is counted from PCENA of the order line, while KC below is counted
        // from the item's CENA. A line with TYPD "2" adds to zaklady[2]. Where ZakladRadku gives
        // no value, zero is added.
        d.zaklady[pas.zaklad] = d.zaklady[pas.zaklad] + doklad::ZakladRadku(mnoz, pcena, QString()).value_or(Currency());
        QVariantMap r;
        r.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(d.sd));
        r.insert(QStringLiteral("RADEK"), d.pocetRadku);
        r.insert(QStringLiteral("RADEVCIS"), d.pocetRadku);
        r.insert(QStringLiteral("DP"), s.dp);
        r.insert(QStringLiteral("TYPDP"), s.typDp);
        // The same value the packaging book lists under "Prodej", so packaging delivered here
        // falls among its sales after a rebuild.
        r.insert(QStringLiteral("DRUHDP"), 2);
        r.insert(QStringLiteral("DATUM"), termin);
        for (const char* c : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ"}) r.insert(QLatin1String(c), pole(c));
        for (const char* c : {"SK", "DRUH", "KATSLEV", "VAHA", "OBJEM"}) r.insert(QLatin1String(c), zLinkyNeboPolozky(c));
        r.insert(QStringLiteral("MNOZ"), penizeDl(mnoz));
        r.insert(QStringLiteral("CENA"), penizeDl(cena));
        r.insert(QStringLiteral("KC"), penizeDl(doklad::ZakladRadku(mnoz, cena, QString()).value_or(Currency())));
        r.insert(QStringLiteral("PORIZNAK"), penizeDl(Currency()));
        for (const char* c : {"PCENAP", "PCENAPD", "PCENA", "PCENAD"}) r.insert(QLatin1String(c), pole(c));
        r.insert(QStringLiteral("SAZBADPH"), penizeDl(pas.sazba));
        r.insert(QStringLiteral("TYPDPH"), pas.typDph);
        // The link back to the order crosses names: CISLOOBJ of the line holds the order's
        // EvidCis, and the order's own CISLOOBJ goes to VARSYMOBJ. RADEKOBJ holds the ID of the
        // order line, not its position.
        r.insert(QStringLiteral("CISLOOBJ"), QVariant::fromValue<qlonglong>(d.evidCis));
        r.insert(QStringLiteral("RADEKOBJ"), pole("ID"));
        r.insert(QStringLiteral("VARSYMOBJ"), d.o.value(QStringLiteral("CISLOOBJ")));
        r.insert(QStringLiteral("STRED"), QString());
        r.insert(QStringLiteral("ANAL"), QString());
        r.insert(QStringLiteral("VYKON"), QString());
        r.insert(QStringLiteral("ZAKAZKA"), 0);
        for (const char* c : {"MNOZREZ", "KCR", "PROC"}) r.insert(QLatin1String(c), penizeDl(Currency()));
        r.insert(QStringLiteral("BS"), QStringLiteral("N"));
        r.insert(QStringLiteral("BU"), QStringLiteral("N"));
        r.insert(QStringLiteral("BZ"), QStringLiteral("A"));
        r.insert(QStringLiteral("ZMENA"), QString());
        r.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
        // the issue goes out at its card's average, whatever the item's price
        p.radek.zMapy(r);
        p.radek.proved();
    }
    // The query is shared by all orders and is closed before it runs for the next one.
    radky.Close();
}

// The document's head from the order's; gives the rounded total.
Currency ZapisHlavuDl(PrikazyDl& p, const SpolecneDl& s, const QDate& termin, const NastaveniDodacichListu& n,
                      const DokladDl& d)
{
    const QVariantMap& o = d.o;
    // Each line's value is in hellers already; the VAT of each rate once.
    const Currency dphKc[3] = {doklad::DPHZakladu(d.zaklady[1], s.dph1), doklad::DPHZakladu(d.zaklady[2], s.dph2),
                               doklad::DPHZakladu(d.zaklady[3], s.dph3)};
    // Rounding is done once, on the sum of all bases and taxes, and zaFaCelKC goes in with its
    // sign turned, 2 as -2. The bases and taxes are stored below without this rounding, so
    // FAKTCELK may differ slightly from their sum.
    const Currency celkem = Zaokrouhli(int8_t(-n.zaFaCelKC), d.zaklady[0] + d.zaklady[1] + d.zaklady[2] + d.zaklady[3]
                                                                + dphKc[0] + dphKc[1] + dphKc[2]);
    QVariantMap h;
    h.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(d.sd));
    h.insert(QStringLiteral("DODLIST"), QString::number(d.dl));
    // This is the order's EvidCis as text; the order's CISLOOBJ is copied separately into the
    // column of the same name.
    h.insert(QStringLiteral("OBJEDNAVKA"), QString::number(d.evidCis));
    h.insert(QStringLiteral("DP"), s.dp);
    h.insert(QStringLiteral("TYPDP"), s.typDp);
    h.insert(QStringLiteral("TYPCENY"), s.typCeny);
    for (const char* c : {"DATUM", "DATSPLAT", "DATDPH"}) h.insert(QLatin1String(c), termin);
    h.insert(QStringLiteral("OBDOBI"), QString::number(VratObdobiUc(termin)));
    h.insert(QStringLiteral("OBDOBIDPH"), VratObdobiDPH(termin));
    h.insert(QStringLiteral("FORMAUHR"), n.forUhrF);
    h.insert(QStringLiteral("MENA"), QStringLiteral("CZK"));
    h.insert(QStringLiteral("KURZ"), penizeDl(Currency::fromInt(1)));
    h.insert(QStringLiteral("KOEFKURZU"), penizeDl(Currency::fromInt(1)));
    // The head belongs to the book of the SD series; the DL book only supplied the number in
    // DODLIST.
    h.insert(QStringLiteral("KNIHA"), n.knihaSDok);
    h.insert(QStringLiteral("CU"), n.cu);
    h.insert(QStringLiteral("CU2"), n.cu);
    h.insert(QStringLiteral("UZEL"), n.uzel);
    h.insert(QStringLiteral("KU1"), s.ku1);
    for (const char* c : {"BN", "BU", "BH", "BV", "BP", "BS", "TISKST1", "TISKPROD"}) h.insert(QLatin1String(c), QStringLiteral("N"));
    h.insert(QStringLiteral("BF"), QStringLiteral("1"));
    h.insert(QStringLiteral("DPH1"), penizeDl(s.dph1));
    h.insert(QStringLiteral("DPH2"), penizeDl(s.dph2));
    h.insert(QStringLiteral("DPH3"), penizeDl(s.dph3));
    h.insert(QStringLiteral("UHRADA_KC"), QString());
    h.insert(QStringLiteral("VYVOZ_TYP"), QStringLiteral("00"));
    h.insert(QStringLiteral("VYPIS"), 0);
    h.insert(QStringLiteral("SLEVA2"), penizeDl(Currency()));
    h.insert(QStringLiteral("SLEVA3"), penizeDl(Currency()));
    for (const char* c : {"CISLOOBJ", "NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "DODNAZEV1",
                          "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME", "ZPUSDOPR", "KODOZ"})
        h.insert(QLatin1String(c), o.value(QLatin1String(c)));
    // The partner's address is stored a second time under the ADR names, so ULICE also fills
    // ADRULICE. The delivery address went over with the DOD columns above.
    for (const char* c : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
        h.insert(QStringLiteral("ADR") + QLatin1String(c), o.value(QLatin1String(c)));
    h.insert(QStringLiteral("JMENO1"), o.value(QStringLiteral("JMENO")));
    h.insert(QStringLiteral("TEL1"), o.value(QStringLiteral("TELEFON")));
    h.insert(QStringLiteral("KCND"), penizeDl(d.zaklady[0]));
    h.insert(QStringLiteral("KCBD1"), penizeDl(d.zaklady[1]));
    h.insert(QStringLiteral("KCBD2"), penizeDl(d.zaklady[2]));
    h.insert(QStringLiteral("KCBD3"), penizeDl(d.zaklady[3]));
    for (const char* c : {"KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14"}) h.insert(QLatin1String(c), penizeDl(Currency()));
    // dphKc is shifted by one against zaklady, because the base at index 0 bears no tax: KCDPH1 is
    // dphKc[0], computed from zaklady[1].
    h.insert(QStringLiteral("KCDPH1"), penizeDl(dphKc[0]));
    h.insert(QStringLiteral("KCDPH2"), penizeDl(dphKc[1]));
    h.insert(QStringLiteral("KCDPH3"), penizeDl(dphKc[2]));
    h.insert(QStringLiteral("FAKTCELK"), penizeDl(celkem));
    h.insert(QStringLiteral("KCCELC"), penizeDl(celkem));
    // The count and the bases come from ZapisRadkyDl, so the head can be written only after the
    // lines.
    h.insert(QStringLiteral("POL"), d.pocetRadku);
    h.insert(QStringLiteral("DATZAPIS"), programtime::now());
    p.hlava.proved(h);
    return celkem;
}

// The run's log line, the order delivered in full and its history line.
void ZapisStopuDl(PrikazyDl& p, const SpolecneDl& s, const QDate& termin, const NastaveniDodacichListu& n,
                  const DokladDl& d, const Currency& celkem)
{
    // The total comes from ZapisHlavuDl, so the log shows the same rounded amount as the head.
    p.log.ParamByName(QStringLiteral("Doklad")).setInt64(d.sd);
    p.log.ParamByName(QStringLiteral("Text")).setString(txtDl("Vystavení DL z objednávky podle termínu"));
    p.log.ParamByName(QStringLiteral("Datum")).setDate(termin);
    p.log.ParamByName(QStringLiteral("Dp")).setString(s.dp);
    p.log.ParamByName(QStringLiteral("NazevDO")).setValue(d.o.value(QStringLiteral("NAZEVDO")));
    p.log.ParamByName(QStringLiteral("FaktCelk")).setCurrency(celkem);
    p.log.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    p.log.ExecQuery();
    p.log.Close();

    // Raises the delivered quantity to the ordered one on the order's lines. It must follow
    // ZapisRadkyDl, which takes the difference of the two: done earlier, no line would count as
    // open and the document would be empty.
    p.dodano.ParamByName(QStringLiteral("EvidCis")).setInt64(d.evidCis);
    p.dodano.ExecQuery();
    p.dodano.Close();
    p.hist.ParamByName(QStringLiteral("EvidCis")).setInt64(d.evidCis);
    p.hist.ParamByName(QStringLiteral("Text")).setString(txtDl("Vystavení DL podle termínu"));
    p.hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
    p.hist.ExecQuery();
    p.hist.Close();
}

}   // namespace

// Takes the first entry of a list separated by commas: "AB,CD" gives "AB". When the first setting
// is empty or blank, prodDpDodL is used, trimmed.
QString DpDodacichListu(const QString& objPDpFakt, const QString& prodDpDodL)
{
    const int carka = objPDpFakt.indexOf(QLatin1Char(','));
    const QString prvni = carka > 0 ? objPDpFakt.left(carka) : objPDpFakt;
    return prvni.trimmed().isEmpty() ? prodDpDodL.trimmed() : prvni.trimmed();
}

// Returns a description of the work; documents arise only when prace is called. All orders of the
// term share one transaction and an exception leaves the loop at once, so the documents stand or
// fall together. The settings and the term are captured by value and may go away in the meantime;
// vysledek may be null.
TUkonKnihy UkonDodacichListu(const QDate& termin, const NastaveniDodacichListu& n, std::shared_ptr<DodaciListy> vysledek)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.VytvorDL");
    u.zprava = txtDl("Při vytváření DL z objednávek došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = txtDl("Vystavení DL z objednávek podle termínu");
    u.klice = termin.toString(QStringLiteral("dd.MM.yyyy"));
    // Shared by the two lambdas: prace stores the order it is working on and kliceChyby reads it
    // when an error is reported. Zero means that no order had been started.
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [termin, n, vysledek, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        const SpolecneDl s = NactiSpolecneDl(tr, termin, n);
        PrikazyDl p(tr);
        const QList<int64_t> objednavky = ObjednavkyTerminuDl(tr, termin);

        // The result is gathered locally and copied out after the last order, so a failed run
        // leaves *vysledek untouched. The copy is made before prace returns, so the caller should
        // trust it only when the whole piece of work succeeded.
        DodaciListy hotovo;
        for (const int64_t evidCis : objednavky) {
            *zpracovavana = evidCis;
            if (!VezmiObjednavkuDl(p, termin, evidCis)) continue;
            DokladDl d;
            d.evidCis = evidCis;
            // The order of these calls matters: the numbers go into the lines, the order's values
            // into lines and head, and the sums of the lines into the head.
            CislujDokladDl(p, n, d);
            d.o = NactiObjednavkuDl(tr, evidCis);
            ZapisRadkyDl(p, s, termin, d);
            const Currency celkem = ZapisHlavuDl(p, s, termin, n, d);

            hotovo.doklady += QString::number(d.sd) + QLatin1Char(',');
            ++hotovo.pocet;

            ZapisStopuDl(p, s, termin, n, d, celkem);
        }
        // Each document adds its number and a comma, so "101,102," becomes "101,102"; with no
        // document the text stays empty.
        if (hotovo.doklady.endsWith(QLatin1Char(','))) hotovo.doklady.chop(1);
        if (vysledek) *vysledek = hotovo;
    };
    return u;
}

}   // namespace stock::objednavky
