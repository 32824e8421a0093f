// The price-difference document: each card's balance as of a date from its
// opening state and its valued movements, and one stock document that takes
// the value off cards without quantity and corrects values of the wrong sign.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <exception>
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "documents/sklad/zapisradku.h"
#include "stock/doklady/prikaz.h"
#include "stock/sluzby/dalsirok.h"
#include "stock/sluzby/chyba.h"
#include "stock/sluzby/oceneni.h"
#include "stock/forms01.h"
#include "stock/tisk/tiskdokl.h"
#include "shared/context/globaly.h"
#include "platform/programtime.h"

namespace stock {

// File-local helpers in a namespace of their own: the unity build joins this
// folder's files, whose helpers must not meet.
namespace ocenroz_mistni {

const QString kNazevCenRoz = QStringLiteral("zaúčtování cenových rozdílů");

NahledDokladuFn& nahledDokladu()
{
    static NahledDokladuFn f;
    return f;
}

void logCenRoz(QPlainTextEdit* log1, const QString& text)
{
    if (log1) log1->appendPlainText(text);
}

// Which cards a run takes: one warehouse, one item, or (neither given and
// the run limited to this node) the warehouses of the node.
struct RozsahCenRoz {
    int sklad = 0;
    QString cislo;
    bool uzel = false;

    // The conditions on `tabulka`, the first one joined by `prvni`.
    QString podminky(const QString& tabulka, const QString& prvni) const
    {
        QStringList c;
        if (sklad != 0) c << QStringLiteral(" (%1.SKLAD = :SKLAD)").arg(tabulka);
        if (!cislo.isEmpty()) c << QStringLiteral(" (%1.CISLO = :CISLO)").arg(tabulka);
        if (uzel) c << QStringLiteral(" (%1.SKLAD in (select Sklad from SC04 where Uzel = :UZEL))").arg(tabulka);
        QString out;
        for (int i = 0; i < c.size(); ++i) out += (i == 0 ? prvni : QStringLiteral("   and")) + c[i];
        return out;
    }
    void nastav(db::Query& q) const
    {
        if (sklad != 0) q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        if (!cislo.isEmpty()) q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        if (uzel) q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    }
};

QString klicKarty(int sklad, const QString& cislo) { return QString::number(sklad) + QChar(0x1f) + cislo; }

// The progress of the walks over the cards: the bar and, every 20 rows, the
// percentage with the card in the status panel; window messages are let
// through meanwhile.
struct PrubehCenRoz {
    QProgressBar* bar = nullptr;
    int maximum = 0;
    int pozice = 0;

    void krok(const RadekCenRoz& k)
    {
        if (++pozice % 20 != 0 || !bar || maximum <= 0) return;
        bar->setValue(std::min(pozice, maximum));
        const double procent = 100.0 * pozice / maximum;
        UkazPrubeh(QStringLiteral("%1").arg(procent, 7, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))
                   + QStringLiteral("%  ") + QString::number(k.Sklad) + QLatin1Char('-') + k.Cislo);
        QCoreApplication::processEvents();
    }
};

void nactiPocatky(db::Transaction& tr, const RozsahCenRoz& r, std::vector<RadekCenRoz>& DatP1,
                  QHash<QString, size_t>& index, PrubehCenRoz& prubeh)
{
    db::Query q(tr, QStringLiteral(
        "select S011.SKLAD, S011.CISLO, S011.NAZEV, S011.POPIS, S011.MJ,"
        "       S011.MNOZ as Zust, S011.KMNOZ as KZust, S011.PNMNOZ as PNZust,"
        "       S011.CENA, S011.POSLPRUMC, S011.PCENA, S011.PCENAD,"
        "       (S010.CENA) as S010CENA, S010.SK, S010.DRUH, S010.TYPD, S010.KATSLEV"
        "  from S011 left join S010 on S010.CISLO = S011.CISLO")
        + r.podminky(QStringLiteral("S011"), QStringLiteral(" where")) + QStringLiteral(" order by S011.Sklad,S011.Cislo"));
    if (r.cislo.size() > kDelkaCislaPolozky) return;   // names no card
    r.nastav(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const auto c = [&q](int i) { return q.field(i).AsCurrency(); };
        const auto t = [&q](int i) { return q.field(i).AsString(); };
        RadekCenRoz k;
        k.Sklad = q.field(0).AsInteger();
        k.Cislo = t(1);
        k.Nazev = t(2);
        k.Popis = t(3);
        k.MJ = t(4);
        k.Zust = c(5);
        k.KZust = c(6);
        k.PNZust = c(7);
        k.Cena = c(8);
        k.PoslPrumC = c(9);
        k.PCena = c(10);
        k.PCenaD = c(11);
        k.S010Cena = c(12);
        k.SK = t(13);
        k.Druh = t(14);
        k.TypD = t(15);
        k.KatSlev = t(16);
        index.insert(klicKarty(k.Sklad, k.Cislo), DatP1.size());
        DatP1.push_back(std::move(k));
        if (prubeh.bar && DatP1.size() % 20 == 0) prubeh.bar->setValue(std::min<int>(int(DatP1.size()), prubeh.maximum));
    }
}

// Adds the valued movements from the year's first day to the valuation date
// onto the opening states; movements of cards not taken are ignored.
void prictiObraty(db::Transaction& tr, const RozsahCenRoz& r, const QDate& datum, std::vector<RadekCenRoz>& DatP1,
                  const QHash<QString, size_t>& index, PrubehCenRoz& prubeh)
{
    db::Query q(tr, QStringLiteral(
        "select Sklad,Cislo,coalesce(sum(case when DruhDp = 1 then Mnoz     else - Mnoz     end),0) as Mnoz,"
        "       coalesce(sum(case when DruhDp = 1 then Kc       else - Kc       end),0) as Kc,"
        "       coalesce(sum(case when DruhDp = 1 then PorizNak else - PorizNak end),0) as PorizNak"
        "  from S022"
        " where (DATUM >= :DATUM1) and (DATUM <= :DATUM2) and (BS = 'N') and (BZ = 'A')"
        "   and (DruhDp > 0) and (DruhDp < 4)")
        + r.podminky(QStringLiteral("S022"), QStringLiteral("   and")) + QStringLiteral(" group by 1,2"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(TS001.Datum0101);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(datum);
    if (r.cislo.size() > kDelkaCislaPolozky) return;
    r.nastav(q);
    q.ExecQuery();
    prubeh.pozice = 0;
    for (; !q.Eof(); q.Next()) {
        const auto it = index.constFind(klicKarty(q.field(0).AsInteger(), q.field(1).AsString()));
        if (it == index.cend()) continue;
        RadekCenRoz& k = DatP1[*it];
        k.Zust += q.field(2).AsCurrency();
        k.KZust += q.field(3).AsCurrency();
        k.PNZust += q.field(4).AsCurrency();
        prubeh.krok(k);
    }
}

Currency sazbaDph(const QString& typD)
{
    if (typD == QLatin1String("1")) return Currency::fromDouble(TH002.DPH1);
    if (typD == QLatin1String("2")) return Currency::fromDouble(TH002.DPH2);
    if (typD == QLatin1String("8")) return Currency::fromDouble(TH002.DPH3);
    return {};
}

template <class Vklad>
void proved(Vklad& v, bool dalsiRok)
{
    v.proved();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(v.dotaz());
}

// What the document is: its number, movement type and the type's letters.
struct DokladCenRoz {
    int64_t cislo = 0;
    QString dp, typDp;
    QDate datum;
    int radku = 0;
    Currency celkem;
};

// Writes one line for each difference found; the total and count go into `d`.
void zapisRadky(db::Transaction& tr, bool dalsiRok, DokladCenRoz& d, const std::vector<RadekCenRoz>& DatP1,
                PrubehCenRoz& prubeh)
{
    // Over the table's own columns: one this database's table lacks is left out.
    // Each line is a value of no quantity the run decides: the writer takes it as given.
    doklad::TZapisRadkuSkladu v(tr);
    const auto p = [&v](const char* n, const QVariant& h) { v.nastav(QLatin1String(n), h); };
    const auto c = [](Currency x) { return QVariant::fromValue(x); };
    p("DOKLAD", qlonglong(d.cislo));
    p("DP", d.dp);
    p("TYPDP", d.typDp);
    p("DRUHDP", 3);
    p("DATUM", d.datum);
    p("STRED", TS001.CenRozStred);
    p("ANAL", TS001.CenRozAnal);
    p("VYKON", TS001.CenRozVykon);
    p("ZAKAZKA", qlonglong(TS001.CenRozZak));
    for (const char* nula : {"MNOZ", "MNOZREZ", "KCR", "PROC"}) p(nula, c({}));
    p("BS", QStringLiteral("N"));
    p("BU", QStringLiteral("N"));
    p("BZ", QStringLiteral("A"));
    p("TISKPARAM", QStringLiteral("0000000000"));
    const Currency nula;
    const auto radek = [&](const RadekCenRoz& k, Currency cena, Currency kc, Currency porizNak) {
        p("RADEK", ++d.radku);
        p("SKLAD", k.Sklad);
        p("CISLO", k.Cislo);
        p("NAZEV", k.Nazev);
        p("POPIS", k.Popis);
        p("MJ", k.MJ);
        p("SK", k.SK);
        p("DRUH", k.Druh);
        p("KATSLEV", k.KatSlev);
        p("PCENA", c(k.PCena));
        p("PCENAP", c(k.PCena));
        p("PCENAD", c(k.PCenaD));
        p("PCENAPD", c(k.PCenaD));
        p("SAZBADPH", c(sazbaDph(k.TypD)));
        p("CENA", c(cena));
        p("KC", c(kc));
        p("PORIZNAK", c(porizNak));
        v.dejHodnotu(kc, porizNak);
        proved(v, dalsiRok);
        d.celkem += kc;
    };
    prubeh.pozice = 0;
    for (const RadekCenRoz& k : DatP1) {
        prubeh.krok(k);
        // A value (or acquisition cost) left on a card without quantity goes off it.
        if (k.Zust == nula && (k.KZust != nula || k.PNZust != nula)) radek(k, k.Cena, k.KZust, k.PNZust);
        // A value of the wrong sign is set to the quantity at the card's (or item's) price.
        if ((k.Zust > nula && k.KZust < nula) || (k.Zust < nula && k.KZust > nula)) {
            const Currency cena = k.Cena != nula ? k.Cena : k.S010Cena;
            if (cena > nula) radek(k, cena, Zaokrouhli(-2, -(k.Zust * cena - k.KZust)), nula);
        }
    }
}

void zapisHlavu(db::Transaction& tr, bool dalsiRok, const DokladCenRoz& d)
{
    // Over the table's own columns: one this database's table lacks is left out.
    stock::doklady::VkladRadku v(tr, QStringLiteral("S021"));
    const auto p = [&v](const char* n) -> db::Param& { return v.parametr(QLatin1String(n)); };
    p("DOKLAD").setInteger(d.cislo);
    p("DP").setString(d.dp);
    p("TYPDP").setString(d.typDp);
    p("TYPCENY").setString(QStringLiteral("0"));
    p("DATUM").setDate(d.datum);
    p("DATSPLAT").setDate(d.datum);
    p("NAZEVDO").setString(kNazevCenRoz);
    for (const char* c : {"KCND", "FAKTCELK", "KCCELC"}) p(c).setCurrency(d.celkem);
    for (const char* c : {"KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3", "KCDPH1",
                          "KCDPH2", "KCDPH3", "KURZ", "KOEFKURZU"})
        p(c).setCurrency({});
    p("MENA").setString(QStringLiteral("CZK"));
    p("OBDOBI").setString(QString::number(VratObdobiUc(d.datum)));
    p("KNIHA").setInteger(TS002.KnihaSDok);
    p("CU").setInteger(TH002.CU);
    p("CU2").setInteger(TH002.CU);
    p("UZEL").setInteger(TH002.Uzel);
    p("POL").setInteger(d.radku);
    for (const char* c : {"BN", "BU", "BH", "BV", "BP", "BS"}) p(c).setString(QStringLiteral("N"));
    p("BF").setString(QStringLiteral("0"));
    p("DPH1").setCurrency(Currency::fromDouble(TH002.DPH1));
    p("DPH2").setCurrency(Currency::fromDouble(TH002.DPH2));
    p("DPH3").setCurrency(Currency::fromDouble(TH002.DPH3));
    p("TISKST1").setString(QStringLiteral("N"));
    p("TISKPROD").setString(QStringLiteral("N"));
    p("KU1").setInteger(0);
    p("DATDPH").setDate(TS001.Datum0101);
    p("OBDOBIDPH").setInteger(VratObdobiDPH(TS001.Datum0101));
    proved(v, dalsiRok);
}

void zapisLogDokladu(db::Transaction& tr, bool dalsiRok, const DokladCenRoz& d)
{
    db::Query q(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)"
                                   "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(d.cislo);
    q.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Zápis dokladu vypočtených cenových rozdílů"));
    q.ParamByName(QStringLiteral("Datum")).setDate(d.datum);
    q.ParamByName(QStringLiteral("Dp")).setString(d.dp);
    q.ParamByName(QStringLiteral("NazevDO")).setString(kNazevCenRoz);
    q.ParamByName(QStringLiteral("FaktCelk")).setCurrency(d.celkem);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
}

// Whether cards wait in the queue of the carry-over into the next year.
bool kartyKPrenosu(db::Transaction& tr)
{
    db::Query q(tr, QStringLiteral("select first 1 1 from S081 where ZPRAC = 0"));
    q.ExecQuery();
    return !q.Eof();
}

} // namespace ocenroz_mistni

void NastavNahledDokladu(NahledDokladuFn nahled) { ocenroz_mistni::nahledDokladu() = std::move(nahled); }

void OceneniSkladu::ZauctujCenRoz(const QDate& aDatum, int aSklad, const QString& aCislo, bool ukazVysl,
                                  QProgressBar* pBar, QPlainTextEdit* log1, TDotazyUkonu& dotazy)
{
    using namespace ocenroz_mistni;
    const QDate dnes = programtime::today();
    const QDate datum = aDatum > dnes ? dnes : aDatum;
    const bool kurzor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (kurzor) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int64_t cislo = 0;
    TUkonKnihy u;
    // An archive year: what is written here is written in the next year too, and both commit as one.
    u.dalsiRok = DataModule1->DBDalsiRok.connected() && FormH02 && FormH02->ArchivniRok(TU001.Rok);
    u.rutina = QStringLiteral("TFormS01.ZauctujCenRoz");
    u.zprava = QStringLiteral("Při doúčtování cenových rozdílů došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        cislo = zauctujCenRozPrace(t.rok, t.dalsiRok, aDatum, datum, aSklad, aCislo, ukazVysl, pBar, log1);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QString());
    if (!v.hotovo()) {
        cislo = 0;
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    }
    if (pBar) pBar->hide();
    if (kurzor) QGuiApplication::restoreOverrideCursor();
    if (cislo <= 0) return;
    dotazy.Oznameni(QStringLiteral("Byl zapsán doklad ") + QString::number(cislo) + QStringLiteral(" ") + kNazevCenRoz
                    + QStringLiteral(" !"));
    if (nahledDokladu()) nahledDokladu()(cislo);
    else if (FormS01) {
        // The written document in the preview of its printout, one copy, as any document of the year.
        const QString c = QString::number(cislo);
        TiskDokl(FormS01->Ramec(), c, c, 21, 1, false);
    }
}

int64_t OceneniSkladu::zauctujCenRozPrace(db::Transaction& TransN1, db::Transaction* dalsiRok, const QDate& aDatum,
                                          const QDate& datum, int aSklad, const QString& aCislo, bool ukazVysl,
                                          QProgressBar* pBar, QPlainTextEdit* log1)
{
    using namespace ocenroz_mistni;
    DokladCenRoz d;
    d.datum = datum;
    uint8_t stav = 0;
    VratHodnotuCis(QStringLiteral("SC02"), TS001.CenRozDp1, QString(), QStringLiteral("TYP"), stav, d.typDp);
    d.dp = TS001.CenRozDp1;
    if (stav != 0) {
        d.dp = QStringLiteral("61");
        VratHodnotuCis(QStringLiteral("SC02"), d.dp, QString(), QStringLiteral("TYP"), stav, d.typDp);
        if (stav != 0) d.typDp.clear();
    }
    DatP1.clear();
    logCenRoz(log1, QStringLiteral("Výpočet cenových rozdílů ke dni ") + aDatum.toString(QStringLiteral("dd.MM.yyyy")));

    db::Query QryN1(TransN1);
    d.cislo = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, QryN1);
    if (d.cislo <= 0) {
        // Without a number of the series nothing is written (the range warning was shown already).
        throw TOdmitnutiUkonu(d.cislo == 0 ? QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení") : QString(),
                              false);
    }

    RozsahCenRoz r{aSklad, aCislo, aSklad == 0 && aCislo.isEmpty() && TS001.CenRozZp1 == 2};
    PrubehCenRoz prubeh;
    if (aCislo.isEmpty() && pBar) {
        QryN1.setSql(QStringLiteral("select count(*) as POCET from S011")
                     + (aSklad != 0 ? QStringLiteral(" where (SKLAD = :SKLAD)") : QString()));
        if (aSklad != 0) QryN1.ParamByName(QStringLiteral("SKLAD")).setInteger(aSklad);
        QryN1.ExecQuery();
        prubeh.bar = pBar;
        prubeh.maximum = QryN1.field(0).AsInteger();
        QryN1.Close();
        pBar->setMaximum(prubeh.maximum);
        pBar->setValue(0);
        pBar->show();
    }
    QHash<QString, size_t> index;
    logCenRoz(log1, QStringLiteral("Výpočet počátečních stavů"));
    nactiPocatky(TransN1, r, DatP1, index, prubeh);
    logCenRoz(log1, QStringLiteral("Zjištění obratů k zadanému datu"));
    prictiObraty(TransN1, r, datum, DatP1, index, prubeh);
    logCenRoz(log1, QStringLiteral("Výpočet zůstatků"));
    logCenRoz(log1, QStringLiteral("Zápis rozdílů do dokladu ") + QString::number(d.cislo));
    zapisRadky(TransN1, dalsiRok != nullptr, d, DatP1, prubeh);
    if (d.radku == 0) {
        // Nothing found: the reserved number goes back with the rollback.
        throw TOdmitnutiUkonu(ukazVysl ? QStringLiteral("Nebyly nalezeny žádné cenové rozdíly !") : QString(), false);
    }
    zapisHlavu(TransN1, dalsiRok != nullptr, d);
    if (dalsiRok && kartyKPrenosu(TransN1)) ZapisDalsiRokZust(TransN1, *dalsiRok);
    zapisLogDokladu(TransN1, dalsiRok != nullptr, d);
    return d.cislo;
}

} // namespace stock
