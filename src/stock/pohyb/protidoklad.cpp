// The counter-documents written after their document's commit.
#include "stock/pohyb/protidoklad.h"
#include <QDate>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "documents/sklad/zapisradku.h"
#include "stock/doklady/prikaz.h"
#include "platform/programtime.h"

namespace stock::pohyb {

namespace protidoklad_p {

const QString kCeka = QStringLiteral("Čeká automatický doklad");
const QString kSkladPrevodu = QStringLiteral("4");
constexpr int kCilovySklad = 4;

QString sc02(db::Transaction& tr, const QString& dp, const char* pole)
{
    db::Query q(tr, QStringLiteral("select %1 from SC02 where DP = :DP").arg(QLatin1String(pole)));
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

int64_t noveCislo(db::Transaction& tr)
{
    db::Query q(tr);
    const int64_t c = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q);
    if (c <= 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada pro zápis skladových dokladů"));
    return c;
}

Currency kcRadku(Currency cena, Currency mnoz)
{
    const std::optional<Currency> kc = doklad::ZakladRadku(mnoz, cena, QString());
    if (!kc) throw std::range_error("line amount out of range");
    return *kc;
}

// The written document's lines grouped by item (only those of counter type
// `dp2` when `jenDp2`).
QString dotazSkupin(bool jenDp2)
{
    return QStringLiteral(
               "select max(B.DATUM) as Datum, max(B.SKLAD) as Sklad, max(B.CISLO) as Cislo, max(B.NAZEV) as Nazev, max(B.POPIS) as Popis,"
               "       max(B.MJ) as MJ, max(B.SK) as Sk, max(B.DRUH) as Druh, max(B.KATSLEV) as KatSlev, max(B.STRED) as Stred, max(B.ANAL) as Anal, max(B.VYKON) as Vykon, max(B.Zakazka) as Zakazka,"
               "       sum(B.MNOZ) as Mnoz, sum(B.MNOZREZ) as MnozRez, max(B.CENA) as Cena, sum(B.KC) as Kc, sum(B.KCR) as KCR, sum(B.PORIZNAK) as PorizNak,"
               "       max(B.PCENAP) as PCenaP, max(B.PCENAPD) as PCenaPD, max(B.PCENA) as PCena, max(B.PCENAD) as PCenaD, max(B.PROC) as Proc,"
               "       max(B.SAZBADPH) as SazbaDPH, max(C.Cena) as S010Cena, max(D.Stred) as StredSk"
               "  from S022 B left join S010 C on C.Cislo = B.Cislo"
               "              left join SC01 D on D.Sk = B.Sk"
               " where Doklad = :Doklad")
           + (jenDp2 ? QStringLiteral("   and C.CisKV = :DP2") : QString()) + QStringLiteral(" group by B.Cislo");
}

template <class Vklad>
void zRadkuDotazu(Vklad& v, const db::Query& q)
{
    for (int i = 0; i < q.fieldCount(); ++i)
        v.nastav(q.fieldName(i), q.field(i).isNull() ? QVariant() : q.field(i).AsVariant());
}

QVariant hodnota(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QVariant() : f.AsVariant();
}

// The head of a counter-document: the written head with the counter type's values.
void zapisHlavu(db::Transaction& tr, int64_t puvodni, int64_t doklad, const QString& dp, const QString& typ,
                const QString& nazevDO, const QVariant& faktura, const QString& dodList, Currency celkem, bool prevod,
                bool vyroba)
{
    doklady::VkladRadku v(tr, QStringLiteral("S021"));
    db::Query q(tr, QStringLiteral("select *\n  from S021\n where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(puvodni);
    q.ExecQuery();
    if (!q.Eof()) zRadkuDotazu(v, q);
    q.Close();
    v.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad));
    v.nastav(QStringLiteral("DP"), dp);
    v.nastav(QStringLiteral("TYPDP"), typ);
    v.nastav(QStringLiteral("NAZEVDO"), nazevDO);
    v.nastav(QStringLiteral("FAKTURA"), faktura);
    v.nastav(QStringLiteral("DODLIST"), dodList);
    v.nastav(QStringLiteral("FAKTCELK"), QVariant::fromValue(celkem));
    v.nastav(QStringLiteral("KCCELC"), QVariant::fromValue(celkem));
    if (vyroba) {
        v.nastav(QStringLiteral("KCBD2"), QVariant::fromValue(celkem));
        for (const char* p : {"KCBD1", "KCDPH1", "KCDPH2", "KCBD3", "KCDPH3"}) v.nastav(QLatin1String(p), QVariant::fromValue(Currency()));
    }
    if (prevod)
        for (const char* p : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "ADRNAZEV1", "ADRNAZEV2",
                              "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"})
            v.nastav(QLatin1String(p), QString());
    v.proved();
}

void zapisLog(db::Transaction& tr, int64_t doklad, const QString& text, const QDate& datum, const QString& dp,
              const QString& nazevDO, Currency celkem)
{
    db::Query q(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                   "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("Text")).setString(text);
    q.ParamByName(QStringLiteral("Datum")).setDate(datum);
    q.ParamByName(QStringLiteral("Dp")).setString(dp);
    q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO.left(40));
    q.ParamByName(QStringLiteral("FaktCelk")).setCurrency(celkem);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
}

// The receipt or transfer of the items of counter type `dp2`; 0 when none qualified.
int64_t zapisDp2(db::Transaction& tr, const QString& dp2, int64_t puvodni)
{
    const QString typ = sc02(tr, dp2, "TYP");
    const QString nazev = sc02(tr, dp2, "NAZEV");
    const bool prevod = typ == u"PV";
    const int druhDp = DruhDpProtidokladu(typ);
    doklad::TZapisRadkuSkladu r(tr);
    db::Query q(tr, dotazSkupin(true));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(puvodni);
    q.ParamByName(QStringLiteral("DP2")).setString(dp2);
    q.ExecQuery();
    if (q.Eof()) return 0;
    const int64_t doklad = noveCislo(tr);
    const int64_t prijem = prevod ? noveCislo(tr) : 0;
    const QString dpPrijmu = DpPrijmuProtidokladu(dp2);
    Currency celkem;
    QDate datum;
    int radek = 0;
    for (; !q.Eof(); q.Next()) {
        zRadkuDotazu(r, q);
        const Currency cena = q.FieldByName(QStringLiteral("S010CENA")).isNull() ? Currency() : q.FieldByName(QStringLiteral("S010CENA")).AsCurrency();
        const Currency kc = kcRadku(cena, q.FieldByName(QStringLiteral("MNOZ")).AsCurrency());
        datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        r.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad));
        r.nastav(QStringLiteral("RADEK"), ++radek);
        r.nastav(QStringLiteral("DP"), dp2);
        r.nastav(QStringLiteral("TYPDP"), typ);
        r.nastav(QStringLiteral("DRUHDP"), druhDp);
        r.nastav(QStringLiteral("BS"), QStringLiteral("N"));
        r.nastav(QStringLiteral("BU"), QStringLiteral("N"));
        r.nastav(QStringLiteral("BZ"), QStringLiteral("A"));
        r.nastav(QStringLiteral("CENA"), QVariant::fromValue(cena));
        r.nastav(QStringLiteral("KC"), QVariant::fromValue(kc));
        const QVariant stredSk = hodnota(q, "STREDSK");
        r.nastav(QStringLiteral("STRED"), stredSk.isValid() && !stredSk.toString().trimmed().isEmpty() ? stredSk : hodnota(q, "STRED"));
        r.nastav(QStringLiteral("ZAKAZKA"), qlonglong(ZakazkaProtidokladu(q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed())));
        r.nastav(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
        if (prevod) r.nastav(QStringLiteral("ANAL"), kSkladPrevodu);
        // a receipt at the item's price; a transfer's issue at the card's average
        const doklad::ZapsanyRadek vydej = r.proved();
        celkem = celkem + vydej.kc;
        if (prevod) {
            r.nastav(QStringLiteral("DOKLAD"), qlonglong(prijem));
            r.nastav(QStringLiteral("DP"), dpPrijmu);
            r.nastav(QStringLiteral("TYPDP"), QStringLiteral("PP"));
            r.nastav(QStringLiteral("DRUHDP"), 1);
            r.nastav(QStringLiteral("ANAL"), q.FieldByName(QStringLiteral("SKLAD")).AsString().trimmed());
            r.nastav(QStringLiteral("SKLAD"), kCilovySklad);
            // the receipt leg takes its issue leg's value, or waits with it
            if (vydej.ceka) {
                r.nastav(QStringLiteral("BZ"), QStringLiteral("N"));
                for (const char* pole : {"CENA", "KC", "PORIZNAK"}) r.nastav(QLatin1String(pole), QVariant::fromValue(Currency()));
            } else {
                r.dejHodnotu(vydej.kc, vydej.porizNak);
            }
            r.proved();
        }
    }
    q.Close();
    zapisHlavu(tr, puvodni, doklad, dp2, typ, nazev, QVariant(), prijem > 0 ? QString::number(prijem) : QStringLiteral("0"),
               celkem, prevod, false);
    if (prevod)
        zapisHlavu(tr, puvodni, prijem, dpPrijmu, QStringLiteral("PP"), nazev, QVariant(), QString::number(doklad), celkem,
                   true, false);
    const QString text = prevod ? QStringLiteral("Zápis automatické převodky k příjemce")
                                : QStringLiteral("Zápis automatického příjmu k výdejce");
    zapisLog(tr, doklad, text, datum, dp2, nazev, celkem);
    if (prevod) zapisLog(tr, prijem, text, datum, dpPrijmu, nazev, celkem);
    return doklad;
}

// The consumption of the components of the produced items; 0 when none has any.
int64_t zapisVyrobu(db::Transaction& tr, const QString& dp2, int64_t puvodni)
{
    const QString typ = sc02(tr, dp2, "TYP");
    const QString nazev = sc02(tr, dp2, "NAZEV");
    const int druhDp = DruhDpProtidokladu(typ);
    struct Vyrobek {
        QString cislo;
        QDate datum;
        Currency mnoz;
        QVariant stredSk;
    };
    QList<Vyrobek> vyrobky;
    {
        db::Query q(tr, dotazSkupin(false));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(puvodni);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            vyrobky.append({q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), q.FieldByName(QStringLiteral("DATUM")).AsDate(),
                            q.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), hodnota(q, "STREDSK")});
    }
    doklad::TZapisRadkuSkladu r(tr);
    int64_t doklad = 0;
    Currency celkem;
    QDate datum;
    int radek = 0;
    for (const Vyrobek& v : vyrobky) {
        db::Query s(tr, QStringLiteral("select C.Cislo, C.Nazev, C.Popis, C.MJ, C.Sk, C.Druh, C.TypD, C.Cena, C.PCena, C.PCenaD, C.Vaha, C.Objem,"
                                       "       A.Typ, A.Koef, A.Sklad"
                                       "  from S012 A left join S010 C on C.Cislo = A.Polozka"
                                       " where A.Cislo = :Cislo"
                                       "   and A.Typ in ('6','7','8','9')"));
        s.ParamByName(QStringLiteral("Cislo")).setString(v.cislo);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            if (doklad == 0) doklad = noveCislo(tr);
            zRadkuDotazu(r, s);
            const Currency koef = s.FieldByName(QStringLiteral("KOEF")).isNull() ? Currency() : s.FieldByName(QStringLiteral("KOEF")).AsCurrency();
            const Currency mnoz = MnozstviSlozky(v.mnoz, s.FieldByName(QStringLiteral("TYP")).AsString().trimmed(), koef);
            const Currency cena = s.FieldByName(QStringLiteral("CENA")).isNull() ? Currency() : s.FieldByName(QStringLiteral("CENA")).AsCurrency();
            const Currency kc = kcRadku(cena, mnoz);
            r.nastav(QStringLiteral("DOKLAD"), qlonglong(doklad));
            r.nastav(QStringLiteral("RADEK"), ++radek);
            r.nastav(QStringLiteral("DP"), dp2);
            r.nastav(QStringLiteral("TYPDP"), typ);
            r.nastav(QStringLiteral("DRUHDP"), druhDp);
            r.nastav(QStringLiteral("DATUM"), v.datum);
            r.nastav(QStringLiteral("BS"), QStringLiteral("N"));
            r.nastav(QStringLiteral("BU"), QStringLiteral("N"));
            r.nastav(QStringLiteral("BZ"), QStringLiteral("A"));
            r.nastav(QStringLiteral("MNOZ"), QVariant::fromValue(mnoz));
            r.nastav(QStringLiteral("MNOZREZ"), 0);
            r.nastav(QStringLiteral("KC"), QVariant::fromValue(kc));
            r.nastav(QStringLiteral("PCENAP"), hodnota(s, "PCENA"));
            r.nastav(QStringLiteral("PCENAPD"), hodnota(s, "PCENAD"));
            r.nastav(QStringLiteral("PROC"), 0);
            const QString typD = s.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
            double sazba = 0;
            if (typD == u"1") sazba = VratSazbuDPH2(v.datum);
            else if (typD == u"2") sazba = VratSazbuDPH1(v.datum);
            else if (typD == u"8") sazba = VratSazbuDPH3(v.datum);
            r.nastav(QStringLiteral("SAZBADPH"), QVariant::fromValue(Currency::fromDouble(sazba)));
            r.nastav(QStringLiteral("STRED"), v.stredSk.isValid() && !v.stredSk.toString().trimmed().isEmpty() ? v.stredSk : QVariant());
            r.nastav(QStringLiteral("ZAKAZKA"), qlonglong(ZakazkaProtidokladu(v.cislo)));
            r.nastav(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
            datum = v.datum;
            // the components go out at their cards' average
            celkem = celkem + r.proved().kc;
        }
    }
    if (doklad == 0) return 0;
    zapisHlavu(tr, puvodni, doklad, dp2, QStringLiteral("SP"), QStringLiteral("spotřeba materiálu k výrobě"), qlonglong(puvodni),
               QString::number(puvodni), celkem, false, true);
    zapisLog(tr, doklad, QStringLiteral("Zápis automatické výdejky k výrobě výrobků"), datum, dp2, nazev, celkem);
    return doklad;
}

QString textCekani(const QString& dp2) { return kCeka + QStringLiteral(" (Dp = ") + dp2 + QStringLiteral(")"); }

// The counter-document waits: a log row of the written document.
void zaznamenejCekani(db::Database& data, const QString& dp2, int64_t doklad)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS21.ZapisProtidokladu");
    u.prace = [&](TTransakceKnihy& t) {
        zapisLog(t.rok, doklad, textCekani(dp2), programtime::today(), dp2, QString(), Currency());
    };
    db::Transaction tr(data);
    TProvadecUkonu(tr).Proved(u, QStringLiteral("S071"), QString::number(doklad));
}

} // namespace protidoklad_p

namespace pd = protidoklad_p;

int DruhDpProtidokladu(const QString& typ)
{
    if (typ == u"NA" || typ == u"VY" || typ == u"PP") return 1;
    if (typ == u"PV") return 3;
    return 2;
}

QString DpPrijmuProtidokladu(const QString& dp2)
{
    bool ok = false;
    const int n = dp2.trimmed().toInt(&ok);
    return QString::number((ok ? n : 81) - 40);
}

int64_t ZakazkaProtidokladu(const QString& cislo)
{
    if (cislo.startsWith(QStringLiteral("150"))) return 200;
    if (cislo.startsWith(QStringLiteral("860"))) return 190;
    bool ok = false;
    const qlonglong n = cislo.mid(3, 7).trimmed().toLongLong(&ok);
    return ok ? n : 200;
}

Currency MnozstviSlozky(Currency mnozVyrobku, const QString& typ, Currency koef)
{
    const Currency k = koef.isZero() ? Currency::fromInt(1) : koef;
    if (typ == u"6" || typ == u"8") return mnozVyrobku * k;
    if (typ == u"7" || typ == u"9") return mnozVyrobku / k;
    return mnozVyrobku;
}

VysledekProtidokladu ZapisProtidoklad(db::Database& data, const QString& dp2, int64_t doklad)
{
    VysledekProtidokladu v;
    QString typ;
    {
        db::Transaction tr(data, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        typ = pd::sc02(tr, dp2, "TYP");
    }
    const bool vyroba = typ == u"SP";
    if (!vyroba && typ != u"VY" && typ != u"PV") return v;
    int64_t novy = 0;
    TUkonKnihy u;
    u.rutina = vyroba ? QStringLiteral("TFormS21.ZapisDokladVyroba") : QStringLiteral("TFormS21.ZapisDokladDp2");
    u.tabulkaChyby = QStringLiteral("S021");
    u.zprava = vyroba ? QStringLiteral("Chyba při zápisu automatické výdejky materiálu !")
                      : QStringLiteral("Chyba při zápisu automatické příjemky !");
    u.prace = [&](TTransakceKnihy& t) {
        novy = vyroba ? pd::zapisVyrobu(t.rok, dp2, doklad) : pd::zapisDp2(t.rok, dp2, doklad);
        // a waiting counter-document written now waits no more
        db::Query q(t.rok, QStringLiteral("update S071 set Text = :Hotovo where Doklad = :Doklad and Text = :Ceka"));
        q.ParamByName(QStringLiteral("Hotovo")).setString(QStringLiteral("Zapsán automatický doklad ") + QString::number(novy)
                                                           + QStringLiteral(" (Dp = ") + dp2 + QStringLiteral(")"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ParamByName(QStringLiteral("Ceka")).setString(pd::textCekani(dp2));
        if (novy > 0) q.ExecQuery();
    };
    db::Transaction tr(data);
    const TVysledekUkonu r = TProvadecUkonu(tr).Proved(u, QStringLiteral("S021"), QString::number(doklad));
    if (!r.hotovo()) {
        v.stav = VysledekProtidokladu::Stav::Selhal;
        v.zprava = r.zprava.isEmpty() ? u.zprava : r.zprava;
        try {
            // unless it waits already
            bool ceka = false;
            {
                db::Transaction c(data, db::Transaction::ReadOnly);
                db::TransactionGuard g(c);
                db::Query q(c, QStringLiteral("select count(*) from S071 where Doklad = :Doklad and Text = :Ceka"));
                q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
                q.ParamByName(QStringLiteral("Ceka")).setString(pd::textCekani(dp2));
                q.ExecQuery();
                ceka = q.field(0).AsInteger() > 0;
            }
            if (!ceka) pd::zaznamenejCekani(data, dp2, doklad);
        } catch (const std::exception&) {
            // the failure itself is in the change log already
        }
        return v;
    }
    if (novy <= 0) return v;
    v.stav = VysledekProtidokladu::Stav::Zapsan;
    v.doklad = novy;
    v.zprava = QStringLiteral("Byl zapsán doklad ") + QString::number(novy) + QStringLiteral(" (Dp = ") + dp2 + QStringLiteral(") !");
    return v;
}

QList<CekajiciProtidoklad> CekajiciProtidoklady(db::Database& data)
{
    QList<CekajiciProtidoklad> c;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Doklad, Dp from S071 where Text starting with :Ceka order by Datum, Doklad"));
    q.ParamByName(QStringLiteral("Ceka")).setString(pd::kCeka);
    for (q.ExecQuery(); !q.Eof(); q.Next()) c.append({q.field(0).AsInt64(), q.field(1).AsString().trimmed()});
    return c;
}

} // namespace stock::pohyb
