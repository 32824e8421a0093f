#include "stock/doklady/sestavovac.h"
#include <QRegularExpression>
#include <QDateTime>
#include <algorithm>
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "stock/doklady/ciziradky.h"
#include "stock/doklady/odvozeni.h"
#include "production/tv001.h"
#include "stock/sluzby/storno.h"
#include "stock/karty/kontext.h"
#include "stock/komise/komise.h"
#include "platform/programtime.h"

namespace stock::doklady {

namespace {

const QString kPotvrzeniVyvozu =
    QStringLiteral("Stvrzuji svým podpisem, že zboží uvedené na tomto dokladu jsem vyvezl mimo území ČR.");

QVariant jedenUdaj(db::Transaction& tr, const QString& sql, const QString& param, const QVariant& hodnota)
{
    db::Query q(tr, sql);
    q.ParamByName(param).setValue(hodnota);
    q.ExecQuery();
    return q.Eof() ? QVariant() : q.field(0).AsVariant();
}

} // namespace

SestavovacDokladu::SestavovacDokladu(db::Transaction& tr, PametDokladu& p, const TS003Rec& s003, const OknoDokladu& okno)
    : tr_(tr), p_(p), s003_(s003), okno_(okno)
{
}

SestavovacDokladu::~SestavovacDokladu() = default;

QString SestavovacDokladu::text(const MemTable& t, const char* pole) const
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

Currency SestavovacDokladu::castka(const MemTable& t, const char* pole) const
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

int64_t SestavovacDokladu::cislo(const MemTable& t, const char* pole) const
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0 || t.field(i).isNull()) return 0;
    bool ok = false;
    const qlonglong n = t.field(i).AsString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

void SestavovacDokladu::nactiNastaveni()
{
    p_.S091.First();
    typ_ = s003_.Typ.trimmed();
    dp_ = text(p_.S091, "DP");
    dpPrijmu_ = DpPrijmu(dp_);
    doklad_ = cislo(p_.S091, "DOKLAD");
    druhDp_ = DruhDp(typ_, s003_.DanDokl);
    cu_ = CuDokladu(okno_.kodProd, okno_.kodVydal, TS001.PPKodProd, typ_, TH002.CU);
    skladHlavy_ = int(cislo(p_.S091, "SKLAD"));
    {
        const int i = p_.S091.fieldIndex(QStringLiteral("DATSPLAT"));
        denVyroby_ = i < 0 || p_.S091.field(i).isNull() ? QDate() : p_.S091.field(i).AsDate();
    }
    cilovySklad_ = int(cislo(p_.S091, "PSKL"));
    db::Query q(tr_, QStringLiteral("select STRED, ANAL, VYKON, ZAKAZKA from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(dp_);
    q.ExecQuery();
    if (!q.Eof()) {
        sc02Stred_ = q.field(0).AsString().trimmed();
        sc02Anal_ = q.field(1).AsString().trimmed();
        sc02Vykon_ = q.field(2).AsString().trimmed();
        sc02Zakazka_ = q.field(3).AsString().trimmed();
    }
}

void SestavovacDokladu::Zapis()
{
    nactiNastaveni();
    zkontrolujCiziRadky();
    nastavKontext(tr_, ZmenovaPoznamka{typ_, doklad_, text(p_.S091, "NAZEVDO"), TH002.CU}, !okno_.bezPrenosuCeny);
    zapisHlavu();
    zapisLog();
    if (typ_ == u"PV") zapisHlavuPrijmu();
    if (!dalsiRok_) ZapisFrontyZmen(tr_, typ_, text(p_.S091, "OBJEDNAVKA"), skladHlavy_, cilovySklad_, doklad_, okno_.DokladPP);
    zapisRadky();
    zapisVyrobuPoRadcich();
    zrusKontext(tr_);
}

// Rows the document would add to tables of other owners: refused while they
// are not written, before anything of the document goes in.
void SestavovacDokladu::zkontrolujCiziRadky()
{
    if (cislo(p_.S091, "DOKLADPRON") > 0) ZapisNajemniSmlouvy();
}

// The production records the line serves: the day's production it receives,
// the material of a production order it issues, the kit rows of a sale.
void SestavovacDokladu::zapisVyrobuRadku()
{
    const MemTable& r = p_.S092;
    const Currency mnoz = castka(r, "MNOZ");
    const QString polozka = text(r, "CISLO");
    if (typ_ == u"VY") {
        const int z = r.fieldIndex(QStringLiteral("ZAKAZKA"));
        const QVariant zakazka = TV001.DVyr_Zak > 0 ? QVariant(qlonglong(z < 0 || r.field(z).isNull() ? 0 : cislo(r, "ZAKAZKA")))
                                                    : QVariant();
        ZapisVyrobnihoPrijmu(tr_, doklad_, denVyroby_, int(cislo(r, "SKLAD")), polozka, zakazka, mnoz, okno_.vyrobaDne);
    }
    const QString vp = text(r, "VARSYMOBJ");
    // a package's lines name the package, not a production order
    static const QRegularExpression balicek(QStringLiteral("^K \\d+$"));
    if (TV001.VP_AktVyd1 == 1 && !vp.isEmpty() && !balicek.match(vp).hasMatch()) {
        ZapisVydejeVyrobnihoPrikazu(tr_, doklad_, p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), vp, polozka,
                                    cislo(r, "ID_V047"), mnoz);
        const bool uz = std::any_of(prikazy_.begin(), prikazy_.end(), [&](const auto& p) { return p.first == vp; });
        if (!uz) prikazy_.emplace_back(vp, text(r, "CISLOOBJ"));
    }
    // the issue desk's issue to the firm itself takes the vending machines' withdrawals over
    if (okno_.pprodej && typ_ == u"SP" && cislo(p_.S091, "CISODB") == 999999 && cislo(r, "ID_V047") > 0)
        ZapisOdberuAutomatu(tr_, doklad_, cislo(r, "ID_V047"));
    // goods for the vending machines' card accounts handed to a person
    if (okno_.pprodej && typ_ == u"SP" && text(r, "STAT1") == u"KAR") {
        const int z = p_.S091.fieldIndex(QStringLiteral("DATZAPIS"));
        ZapisVydejeAutomatu(tr_, doklad_, radek_, z < 0 || p_.S091.field(z).isNull() ? QDateTime() : p_.S091.field(z).AsDateTime(),
                            cislo(p_.S091, "CISODB"), r);
    }
    // the package line of a production package takes the package over
    if (cislo(r, "ODP") == 999804) {
        const QString odkaz = text(r, "VARSYMOBJ");
        bool je = false;
        const int balicek = odkaz.startsWith(QLatin1String("K ")) ? odkaz.mid(2).trimmed().toInt(&je) : 0;
        if (je) ZapisBalickuVyroby(tr_, doklad_, balicek);
    }
    // consignment goods sold under the consignment item: the contract's line is sold, its contract ends with its last goods
    if (typ_ == u"PR" && !dalsiRok_ && text(r, "TYPDPH").startsWith(QLatin1String("49")) && cislo(r, "ID_V047") > 0) {
        const int z = p_.S091.fieldIndex(QStringLiteral("DATZAPIS"));
        komise::ZapisProdejeKomise(tr_, cislo(r, "ID_V047"), p_.S091.FieldByName(QStringLiteral("DATUM")).AsDateTime(),
                                   cislo(p_.S091, "FAKTURA") > 0 ? cislo(p_.S091, "FAKTURA") : doklad_,
                                   z < 0 || p_.S091.field(z).isNull() ? programtime::now() : p_.S091.field(z).AsDateTime());
    }
    if (typ_ == u"PR"
        && ZapisRadkuSestavy(tr_, doklad_, radek_, int(cislo(r, "PUVRAD")), p_.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), r,
                             zmenenoV038_, dokladMat_))
        zapsanoV038_ = true;
}

void SestavovacDokladu::zapisVyrobuPoRadcich()
{
    // the material issue of a sale: the sale's kit rows learn which document issued them
    if (okno_.vydejProdeje > 0) ZapisVydejeProdeje(tr_, doklad_, okno_.vydejProdeje);
    // a corrected sale: what its earlier version left in the daily production
    if (!okno_.zapis && typ_ == u"PR") {
        const int64_t spotreba = UklidVyroby(tr_, doklad_, zmenenoV038_, dokladMat_);
        if (spotreba > 0) {
            db::Query q(tr_);
            StornoDokl1(q, QString::number(spotreba), false);
            hlaseni_ << QStringLiteral("Byl vystornován doklad spotřeby materiálu ") + QString::number(spotreba) + QStringLiteral(" !");
        }
    }
    for (const auto& [vp, obj] : prikazy_)
        ZapisHistorieVyrobnihoPrikazu(tr_, vp,
                                      QStringLiteral("Výdejka ") + QString::number(doklad_) + QStringLiteral(" materiálu ")
                                          + text(p_.S091, "DRUHDOD") + QStringLiteral(" podle objednávky ") + obj,
                                      TH002.CU);
}

void SestavovacDokladu::zapisHlavu()
{
    const MemTable& h = p_.S091;
    hlavaSql_ = std::make_unique<VkladRadku>(tr_, QStringLiteral("S021"));
    VkladRadku& q = *hlavaSql_;
    q.zRadku(h);
    const int kniha = int(cislo(h, "KNIHA"));
    q.nastav(QStringLiteral("KNIHA"), okno_.zapis || kniha == 0 ? int(TS002.KnihaSDok) : kniha);
    q.nastav(QStringLiteral("TYPDP"), typ_);
    q.nastav(QStringLiteral("TYPCENY"), s003_.TypCeny.str());
    if (okno_.CisReklam > 0) q.nastav(QStringLiteral("OBJEDNAVKA"), QString::number(okno_.CisReklam));
    q.nastav(QStringLiteral("FUHRTYPC"), s003_.FUhrTypC.str());
    q.nastav(QStringLiteral("DEALER"), s003_.Dealer.str());
    const Currency kurz = h.FieldByName(QStringLiteral("KURZ")).isNull() ? Currency::fromInt(1) : castka(h, "KURZ");
    q.nastav(QStringLiteral("KCCELC"),
             QVariant::fromValue(KcCelC(castka(h, "FAKTCELK"), kurz, okno_.uhradaKc, typ_, TS001.ZaFaCelKC)));
    q.nastav(QStringLiteral("UHRADA_KC"), okno_.uhradaKc ? QVariant(QStringLiteral("A")) : QVariant());
    q.nastav(QStringLiteral("KOEFKURZU"), 1);
    q.nastav(QStringLiteral("VYPIS"), qlonglong(s003_.Vypis));
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    q.nastav(QStringLiteral("OBDOBI"), QString::number(VratObdobiUc(datum)));
    q.nastav(QStringLiteral("CU"), cu_);
    if (TS001.PPKodProd == 11 && (typ_ == u"SP" || typ_ == u"PV")) q.nastav(QStringLiteral("CU2"), okno_.kodPrijal);
    else if (okno_.zapis) q.nastav(QStringLiteral("CU2"), 0);
    q.nastav(QStringLiteral("UZEL"), int(TH002.Uzel));
    q.nastav(QStringLiteral("POL"), p_.S092.RecordCount());
    for (const char* b : {"BN", "BU", "BH", "BV", "BP", "BS"}) q.nastav(QLatin1String(b), QStringLiteral("N"));
    q.nastav(QStringLiteral("BF"), BfDokladu(typ_, s003_.DanDokl, okno_.balik, TS001.CenRozDp2, okno_.potvrzeniVyvozu || Volby.UzaverkaPrumCeny));
    q.nastav(QStringLiteral("SLEVA2"), QVariant::fromValue(s003_.FUhrSleva));
    q.nastav(QStringLiteral("DPH1"), QVariant::fromValue(Currency::fromDouble(s003_.DPH1)));
    q.nastav(QStringLiteral("DPH2"), QVariant::fromValue(Currency::fromDouble(s003_.DPH2)));
    q.nastav(QStringLiteral("DPH3"), QVariant::fromValue(Currency::fromDouble(s003_.DPH3)));
    q.nastav(QStringLiteral("VYVOZ_TYP"), VyvozTyp(s003_.TypDPH, okno_.faktPar92, castka(h, "KCZBOZ1"),
                                                   castka(h, "KCZBOZ2"), castka(h, "KCZBOZ3")));
    if (okno_.kodProd > 0 && (TS001.PPKodProd == 2 || TS001.PPKodProd == 4)) q.nastav(QStringLiteral("KODOZ"), okno_.kodProd);
    if (s003_.DanDokl.str() == u"4" || okno_.predchoziDanDokl4) q.nastav(QStringLiteral("ROZVOZ"), 0);
    if (TS001.PPKodProd == 11 && (typ_ == u"SP" || typ_ == u"PV"))
        q.nastav(QStringLiteral("ZPUSDOPR"), okno_.jmenoPrijal.left(20));
    q.nastav(QStringLiteral("TISKST1"), QStringLiteral("N"));
    q.nastav(QStringLiteral("TISKPROD"), okno_.tiskDD ? QStringLiteral("A") : QStringLiteral("N"));
    QString memo2 = okno_.Memo2;
    if (okno_.potvrzeniVyvozu) {
        q.nastav(QStringLiteral("DRUHDOD"), programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        if (dp_ == u"54" && text(h, "FORMAUHR") == u"H" && !memo2.contains(QStringLiteral("Stvrzuji"))) {
            if (text(h, "MENA") == u"PLN") memo2.clear();
            memo2 += QStringLiteral("\r\n\r\n") + kPotvrzeniVyvozu;
        }
    }
    q.nastav(QStringLiteral("TEXT1"), okno_.Memo1);
    q.nastav(QStringLiteral("TEXT2"), memo2);
    if (cislo(h, "DOKLADPRON") > 0) q.nastav(QStringLiteral("VARSYM"), qlonglong(cislo(h, "DOKLADPRON")));
    q.proved();
    // a receipt against an order keeps the order's number in the head for its lines
    if (TS001.ObjVVyber == 0 && typ_ == u"NA" && !text(h, "OBJEDNAVKA").isEmpty()) {
        p_.S091.Edit();
        p_.S091.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(text(h, "OBJEDNAVKA"));
        p_.S091.Post();
    }
}

void SestavovacDokladu::zapisHlavuPrijmu()
{
    const MemTable& h = p_.S091;
    VkladRadku& q = *hlavaSql_;
    q.nastav(QStringLiteral("DOKLAD"), qlonglong(okno_.DokladPP));
    q.nastav(QStringLiteral("DP"), dpPrijmu_);
    q.nastav(QStringLiteral("TYPDP"), QStringLiteral("PP"));
    q.nastav(QStringLiteral("DODLIST"), QString::number(doklad_));
    q.nastav(QStringLiteral("OBJEDNAVKA"), text(h, "CISLOOBJ"));
    q.nastav(QStringLiteral("CISLOOBJ"), text(h, "OBJEDNAVKA"));
    q.nastav(QStringLiteral("NAZEVDO"),
             (QStringLiteral("Sklad ") + QString::number(skladHlavy_) + QStringLiteral(" - ") + okno_.nazevSkladu).left(40));
    const QVariant uzel = jedenUdaj(tr_, QStringLiteral("select UZEL from SC04 where SKLAD = :SKLAD"),
                                    QStringLiteral("SKLAD"), cilovySklad_);
    q.nastav(QStringLiteral("UZEL"), uzel.isNull() ? int(TH002.Uzel) : uzel.toInt());
    q.proved();
}

void SestavovacDokladu::zapisLog()
{
    const MemTable& h = p_.S091;
    db::Query q(tr_, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)"
                                    "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad_);
    q.ParamByName(QStringLiteral("Text"))
        .setString(okno_.pprodej ? okno_.zmena1 + QStringLiteral(" - pokladní prodej") : okno_.zmena1);
    q.ParamByName(QStringLiteral("Datum")).setDate(h.FieldByName(QStringLiteral("DATUM")).AsDate());
    q.ParamByName(QStringLiteral("Dp")).setString(dp_);
    q.ParamByName(QStringLiteral("NazevDO")).setString(text(h, "NAZEVDO"));
    q.ParamByName(QStringLiteral("FaktCelk")).setCurrency(castka(h, "FAKTCELK"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu_);
    q.ExecQuery();
}

} // namespace stock::doklady
