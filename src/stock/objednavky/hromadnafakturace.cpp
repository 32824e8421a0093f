// The invoicing of several orders at once: the invoices written straight into
// the issued-invoice tables, then their issues into the stock document tables.
#include "stock/objednavky/hromadnafakturace.h"
#include <QDateTime>
#include <QVariantMap>
#include "books/provadecukonu.h"
#include "documents/denik/zapisdeniku.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "documents/pravidladph.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace stock::objednavky {

// The batch invoicing's own helpers (a named namespace: the build joins files).
namespace hromfakt_p {

QString t8(const char* t) { return QString::fromUtf8(t); }

QVariant kc(Currency c) { return QVariant::fromValue(c); }

// An insert naming every column of the live table but those left out; a
// column given no value is null.
class Vklad {
public:
    Vklad(db::Transaction& tr, const QString& tabulka, const QString& krome = QString()) : q_(tr)
    {
        // the columns the database computes take no value
        QString vynechat = krome.isEmpty() ? QStringLiteral(",") : krome;
        {
            db::Query q(tr, QStringLiteral("select R.RDB$FIELD_NAME from RDB$RELATION_FIELDS R"
                                           "  join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                           " where R.RDB$RELATION_NAME = :TABULKA and F.RDB$COMPUTED_BLR is not null"));
            q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka);
            for (q.ExecQuery(); !q.Eof(); q.Next()) vynechat += q.field(0).AsString().trimmed() + QLatin1Char(',');
        }
        QString pole, parametry;
        VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
        for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) sloupce_ << p.trimmed().toUpper();
        q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(") values (")
                  + parametry + QStringLiteral(")"));
    }
    const QStringList& sloupce() const { return sloupce_; }
    void proved(const QVariantMap& hodnoty)
    {
        for (const QString& s : sloupce_) q_.ParamByName(s).setValue(hodnoty.value(s));
        q_.ExecQuery();
        q_.Close();
    }

private:
    db::Query q_;
    QStringList sloupce_;
};

// The current row of a query by its upper-cased column names.
QVariantMap radek(const db::Query& q)
{
    QVariantMap r;
    for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return r;
}

// The columns of `zdroj` that the insert also names.
void kopiruj(QVariantMap& cil, const QVariantMap& zdroj, const QStringList& sloupce)
{
    for (auto it = zdroj.cbegin(); it != zdroj.cend(); ++it)
        if (sloupce.contains(it.key())) cil.insert(it.key(), it.value());
}

Currency castka(const QVariantMap& r, const char* pole)
{
    const QVariant v = r.value(QLatin1String(pole));
    if (!v.isValid() || v.isNull()) return {};
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::parse(v.toString().trimmed()).value_or(Currency());
}

QString text(const QVariantMap& r, const char* pole) { return r.value(QLatin1String(pole)).toString().trimmed(); }

int64_t cislo64(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// An amount as a plain number: no thousands, no trailing zeros ("999.5").
QString prosta(Currency c)
{
    QString s = c.toString(4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

int obdobi(const QDate& d) { return d.isValid() ? d.year() * 100 + d.month() : 202301; }

void proved(db::Query& q) { q.ExecQuery(); q.Close(); }

} // namespace hromfakt_p

namespace hf = hromfakt_p;

QList<int64_t> NevyrizeneObjednavky(db::Transaction& tr)
{
    QList<int64_t> c;
    db::Query q(tr, QStringLiteral("select EvidCis,Poznamka,TiskObj\n  from S041\n where DatVyriz is null\n"
                                   "   and DatPotvrz is not null\n order by EvidCis"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("TISKOBJ")).AsInteger() < 5) c << q.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    return c;
}

SazbySK SlovenskeSazby(const QDate& den)
{
    if (den.isValid() && den < QDate(2025, 1, 1)) return {Currency::fromInt(20), Currency::fromInt(10), Currency::fromInt(10)};
    return {Currency::fromInt(23), Currency::fromInt(19), Currency::fromInt(5)};
}

PasmoFakturace PasmoRadku(const QString& zeme, bool bezDph, Currency sazba, const NastaveniHromadneFakturace& n)
{
    if (bezDph) return {QStringLiteral("410"), Currency(), 11};
    if (zeme.trimmed().toUpper().left(2) == u"SK") {
        if (!sazba.isZero() && sazba == n.sk.zakladni) return {QStringLiteral("710"), sazba, 2};
        if (!sazba.isZero() && sazba == n.sk.snizena) return {QStringLiteral("715"), sazba, 1};
        if (!sazba.isZero() && sazba == n.sk.druhaSnizena) return {QStringLiteral("718"), sazba, 3};
        return {QStringLiteral("009"), Currency(), 0};
    }
    // The firm's rates in force, whatever their figures are this year.
    if (!sazba.isZero() && sazba == n.dph2) return {QStringLiteral("210"), sazba, 2};
    if (!sazba.isZero() && sazba == n.dph1) return {QStringLiteral("215"), sazba, 1};
    if (!sazba.isZero() && sazba == n.dph3) return {QStringLiteral("218"), sazba, 3};
    return {QStringLiteral("009"), Currency(), 0};
}

Currency CelkemFaktury(Currency celkem, Currency uhrazeno)
{
    const Currency rozdil = celkem > uhrazeno ? celkem - uhrazeno : uhrazeno - celkem;
    return rozdil >= Currency::fromInt(1) ? celkem : uhrazeno;
}

TUkonKnihy UkonFakturaceObjednavek(const QList<int64_t>& cisla, const NastaveniHromadneFakturace& n,
                                   std::shared_ptr<QList<int64_t>> faktury, std::shared_ptr<QList<int64_t>> bezRadku)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisFaktury");
    u.zprava = hf::t8("Chyba při fakturaci objednávek !");
    u.tabulkaChyby = QStringLiteral("S041");
    u.zmena = hf::t8("Fakturace objednávek");
    QStringList seznam;
    for (int64_t c : cisla) seznam << QString::number(c);
    u.klice = seznam.join(QLatin1Char(','));
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [cisla, n, faktury, bezRadku, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        hf::Vklad hlava(tr, QStringLiteral("H023"),
                        QStringLiteral(",SPECSYM,STRED,ANAL,ZAKAZKA,VYVOZ_ZV,KHRADEK,KHPOMER,SKONPROC,SKONFAKT,KORZAOK,"
                                       "VIES_DIC,VIES_DATUM,VIES_IDENT,VIES_NAZEV,BAUCET2,BASMER2,"));
        hf::Vklad polozka(tr, QStringLiteral("H024"), QStringLiteral(",STRED,ANAL,VYKON,ZAKAZKA,UCET,DP,SKONTO,"));
        db::Query obj(tr, QStringLiteral("select A.*\n  from S041 A\n where A.EvidCis = :EvidCis"));
        db::Query radky(tr, QStringLiteral("select B.*\n  from S042 B\n where B.EvidCis = :EvidCis\n order by B.Radek"));
        db::Query pocetRadku(tr, QStringLiteral("select count(*)\n  from S042\n where EvidCis = :EvidCis"));
        db::Query stara(tr, QStringLiteral("select A.*\n  from H023 A\n where A.Faktura = :Faktura"));
        db::Query smaz1(tr, QStringLiteral("delete\n  from H023\n where Faktura = :Faktura"));
        db::Query smaz2(tr, QStringLiteral("delete\n  from H024\n where Faktura = :Faktura"));
        db::Query hist(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)"));
        db::Query histObj(tr, QStringLiteral("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)"));
        db::Query rada(tr);
        QList<int64_t> hotovo;
        for (const int64_t evidCis : cisla) {
            *zpracovavana = evidCis;
            obj.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            obj.ExecQuery();
            if (obj.Eof()) {
                obj.Close();
                continue;
            }
            const QVariantMap o = hf::radek(obj);
            obj.Close();
            // an order without lines has nothing to invoice: no number is taken, an earlier invoice stays
            pocetRadku.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            pocetRadku.ExecQuery();
            const int64_t radku = pocetRadku.Eof() ? 0 : pocetRadku.field(0).AsInt64();
            pocetRadku.Close();
            if (radku == 0) {
                if (bezRadku) *bezRadku << evidCis;
                continue;
            }
            const bool bezDph = hf::text(o, "PLATPODM").toUpper() == u"BEZ DPH";
            const QString zeme = hf::text(o, "ZEME").toUpper();
            const bool sk = zeme.left(2) == u"SK";
            const QString mena = hf::text(o, "MENA").isEmpty() ? QStringLiteral("CZK") : hf::text(o, "MENA").toUpper();

            // an order invoiced before keeps its number and its payment
            const int64_t puvodni = hf::cislo64(hf::text(o, "FAKTURA"));
            QVariantMap stary;
            int64_t faktura = 0;
            int kniha = 0;
            if (puvodni > 0) {
                stara.ParamByName(QStringLiteral("Faktura")).setInt64(puvodni);
                stara.ExecQuery();
                if (!stara.Eof()) stary = hf::radek(stara);
                stara.Close();
                // a posted invoice is never replaced: its journal rows would go with it
                if (hf::text(stary, "ZAUCT").toUpper() == u"A")
                    throw TOdmitnutiUkonu(hf::t8("Faktura ") + QString::number(puvodni) + hf::t8(" objednávky ") +
                                              QString::number(evidCis) + hf::t8(" je již zaúčtována, nelze ji vystavit znovu !"),
                                          false);
                for (db::Query* q : {&smaz1, &smaz2}) {
                    q->ParamByName(QStringLiteral("Faktura")).setInt64(puvodni);
                    hf::proved(*q);
                }
                VymazDokladDeniku(tr, QStringLiteral("FV"), puvodni);
                faktura = puvodni;
                kniha = stary.isEmpty() ? n.knihaFaCZ : stary.value(QStringLiteral("KNIHA")).toInt();
            } else {
                kniha = sk ? (bezDph ? n.knihaFaSKP : n.knihaFaSKN) : n.knihaFaCZ;
                faktura = DalsiCislo(QStringLiteral("FV"), kniha, true, rada);
                if (faktura <= 0)
                    throw TChybaKnihy(hf::t8("Chyba při fakturaci objednávek !"),
                                      hf::t8("Číselná řada FV knihy ") + QString::number(kniha) + hf::t8(" nedala číslo faktury"));
            }

            QVariantMap h;
            hf::kopiruj(h, o, hlava.sloupce());
            h.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(faktura));
            h.insert(QStringLiteral("KNIHA"), kniha);
            h.insert(QStringLiteral("DRUH"), QStringLiteral("B"));
            h.insert(QStringLiteral("PUVOD"), QStringLiteral("E"));
            h.insert(QStringLiteral("NAZEV"), o.value(QStringLiteral("NAZEVDO")));
            h.insert(QStringLiteral("KODZEME"), zeme.left(2));
            for (const char* c : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
                h.insert(QStringLiteral("ADR") + QLatin1String(c), o.value(QLatin1String(c)));
            h.insert(QStringLiteral("JMENO1"), hf::text(o, "JMENO").left(20));
            h.insert(QStringLiteral("TEL1"), o.value(QStringLiteral("TELEFON")));
            h.insert(QStringLiteral("VARSYM"), QVariant::fromValue<qlonglong>(hf::cislo64(hf::text(o, "CISLOOBJ"))));
            h.insert(QStringLiteral("KSYM"), QStringLiteral("0008"));
            h.insert(QStringLiteral("DRUHDOD"), hf::text(o, "ZPUSDOPR").left(20));
            h.insert(QStringLiteral("ZNAK"), QString());
            h.insert(QStringLiteral("KU1"), mena == u"EUR" ? 3 : 4);
            const QDate potvrzeno = o.value(QStringLiteral("DATPOTVRZ")).toDate();
            const QDate vystaveno = potvrzeno.isValid() ? potvrzeno : o.value(QStringLiteral("DATUM")).toDate();
            const QDate termin = o.value(QStringLiteral("TERMIN")).toDate();
            h.insert(QStringLiteral("DATVYST"), vystaveno);
            h.insert(QStringLiteral("DATDPH"), vystaveno);
            h.insert(QStringLiteral("DATSPLAT"), termin.isValid() ? termin : vystaveno);
            for (const char* c : {"OBDOBI", "OBDOBIDPH", "OBDOBIKH"}) h.insert(QLatin1String(c), hf::obdobi(vystaveno));
            Currency kurz = Currency::fromInt(1);
            if (mena != u"CZK") {
                QDate d = vystaveno;
                Currency k;
                if (TSluzbyUcetnictvi* s = SluzbyUcetnictvi()) s->NactiKurz(d, mena, k);
                if (k > Currency()) kurz = k;
            }
            h.insert(QStringLiteral("MENA"), mena);
            h.insert(QStringLiteral("KURZ"), hf::kc(kurz));
            h.insert(QStringLiteral("KOEFKURZU"), hf::kc(Currency::fromInt(1)));
            h.insert(QStringLiteral("DPH1"), hf::kc(sk ? n.sk.snizena : n.dph1));
            h.insert(QStringLiteral("DPH2"), hf::kc(sk ? n.sk.zakladni : n.dph2));
            h.insert(QStringLiteral("DPH3"), hf::kc(sk ? n.sk.druhaSnizena : n.dph3));
            for (const char* c : {"OPRAVNYDD", "PP", "HLASENIDPH", "ZAUCT", "BP", "BP2", "SKONTO"}) h.insert(QLatin1String(c), QStringLiteral("N"));
            h.insert(QStringLiteral("UCETUC"), QStringLiteral("311000"));
            h.insert(QStringLiteral("CU"), n.cu);

            // the lines, in the database before their head
            Currency sumy[12];
            radky.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
                const QVariantMap b = hf::radek(radky);
                QVariantMap r;
                hf::kopiruj(r, b, polozka.sloupce());
                const Currency mnoz = hf::castka(b, "MNOZOBJ");
                const Currency pcena = hf::castka(b, "PCENA"), pcenaD = hf::castka(b, "PCENAD");
                r.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(faktura));
                r.insert(QStringLiteral("DRUH"), QStringLiteral("0"));
                r.insert(QStringLiteral("KOEFMJ"), hf::kc(Currency()));
                r.insert(QStringLiteral("MNOZ"), hf::kc(mnoz));
                r.insert(QStringLiteral("PCENAP"), hf::kc(pcena));
                r.insert(QStringLiteral("PCENAPD"), hf::kc(pcenaD));
                const Currency zaklad = doklad::ZakladRadku(mnoz, pcena, QString()).value_or(Currency());
                const Currency brutto = doklad::ZakladRadku(mnoz, pcenaD, QString()).value_or(Currency());
                r.insert(QStringLiteral("KCBD"), hf::kc(zaklad));
                const PasmoFakturace p = PasmoRadku(zeme, bezDph, hf::castka(b, "SAZBADPH"), n);
                r.insert(QStringLiteral("TYPDPH"), p.typDph);
                r.insert(QStringLiteral("SAZBADPH"), hf::kc(p.sazba));
                sumy[p.suma] = sumy[p.suma] + zaklad;
                if (p.suma >= 1 && p.suma <= 3) sumy[3 + p.suma] = sumy[3 + p.suma] + (brutto - zaklad);
                polozka.proved(r);
            }
            radky.Close();
            h.insert(QStringLiteral("VYVOZ_TYP"), bezDph ? QStringLiteral("02") : sk ? QStringLiteral("71") : QStringLiteral("00"));
            const Currency kcnd = sumy[0], bd1 = sumy[1], bd2 = sumy[2], bd3 = sumy[3], dph1 = sumy[4], dph2 = sumy[5],
                           dph3 = sumy[6], bd11 = sumy[11];
            h.insert(QStringLiteral("KCND"), hf::kc(kcnd));
            h.insert(QStringLiteral("KCBD1"), hf::kc(bd1));
            h.insert(QStringLiteral("KCBD2"), hf::kc(bd2));
            h.insert(QStringLiteral("KCBD3"), hf::kc(bd3));
            h.insert(QStringLiteral("KCDPH1"), hf::kc(dph1));
            h.insert(QStringLiteral("KCDPH2"), hf::kc(dph2));
            h.insert(QStringLiteral("KCDPH3"), hf::kc(dph3));
            h.insert(QStringLiteral("KCBD11"), hf::kc(bd11));
            for (const char* c : {"KCBD10", "KCBD12", "KCBD13", "KCBD14"}) h.insert(QLatin1String(c), hf::kc(Currency()));
            const Currency spocteno = kcnd + bd1 + bd2 + bd3 + dph1 + dph2 + dph3 + bd11;
            const Currency celkem = CelkemFaktury(hf::castka(o, "CELKEM"), hf::castka(o, "UHRAZENO"));
            h.insert(QStringLiteral("FAKTCELK"), hf::kc(celkem));
            h.insert(QStringLiteral("KCCELC"), hf::kc(Zaokrouhli(-2, celkem * kurz)));
            const Currency odchylka = spocteno > celkem ? spocteno - celkem : celkem - spocteno;
            if (odchylka >= Currency::fromInt(1)) h.insert(QStringLiteral("ZNAK"), QStringLiteral("RC!"));
            h.insert(QStringLiteral("KRCM"), hf::kc(Currency()));
            if (!stary.isEmpty()) {
                for (const char* c : {"KCZAPL", "CMZAPL", "DATZAPL", "DOKLAD"}) h.insert(QLatin1String(c), stary.value(QLatin1String(c)));
            } else {
                h.insert(QStringLiteral("KCZAPL"), hf::kc(Currency()));
                h.insert(QStringLiteral("CMZAPL"), hf::kc(Currency()));
                h.insert(QStringLiteral("DATZAPL"), QVariant());
                h.insert(QStringLiteral("DOKLAD"), 0);
            }
            h.insert(QStringLiteral("DATZAPIS"), programtime::now());
            hlava.proved(h);

            const QString castkaText = hf::prosta(celkem) + QLatin1Char(' ') + mena;
            hist.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            hist.ParamByName(QStringLiteral("Text")).setString(hf::t8("Zápis faktury podle objednávky ") + hf::text(o, "CISLOOBJ")
                                                               + hf::t8(" z eshopu - ") + castkaText);
            hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            hf::proved(hist);
            histObj.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            histObj.ParamByName(QStringLiteral("Text")).setString(hf::t8("Automatická fakturace objednávky - FV ")
                                                                  + QString::number(faktura) + QStringLiteral(", ") + castkaText);
            histObj.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            hf::proved(histObj);
            hotovo << faktura;
        }
        if (faktury) *faktury = hotovo;
    };
    return u;
}

TUkonKnihy UkonVydejekFaktur(const QList<int64_t>& faktury, const NastaveniHromadneFakturace& n,
                             std::shared_ptr<QList<int64_t>> doklady)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisVydejkyFV");
    u.zprava = hf::t8("Při zápisu výdejek k fakturám došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zmena = hf::t8("Zápis výdejek podle faktur");
    QStringList seznam;
    for (int64_t c : faktury) seznam << QString::number(c);
    u.klice = seznam.join(QLatin1Char(','));
    auto zpracovavana = std::make_shared<int64_t>(0);
    u.kliceChyby = [zpracovavana] { return QString::number(*zpracovavana); };
    u.prace = [faktury, n, doklady, zpracovavana](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        const QString dp = n.prodDpFakt.trimmed();
        QString typDp, typCeny;
        {
            db::Query q(tr, QStringLiteral("select Typ, TypCeny\n  from SC02\n where Dp = :Dp"));
            q.ParamByName(QStringLiteral("Dp")).setString(dp);
            q.ExecQuery();
            if (!q.Eof()) {
                typDp = q.field(0).AsString().trimmed();
                typCeny = q.field(1).AsString().trimmed();
            }
        }
        // the item columns' widths: texts taken over are cut to them
        int sirkaCisla = 15, sirkaNazvu = 15, sirkaPopisu = 40;
        {
            db::Query q(tr, QStringLiteral("select R.RDB$FIELD_NAME, coalesce(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH)"
                                           "  from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                           " where R.RDB$RELATION_NAME = 'S010'"
                                           "   and R.RDB$FIELD_NAME in ('CISLO', 'NAZEV', 'POPIS')"));
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const QString jm = q.field(0).AsString().trimmed();
                const int s = q.field(1).AsInteger();
                if (jm == u"CISLO") sirkaCisla = s;
                else if (jm == u"NAZEV") sirkaNazvu = s;
                else if (jm == u"POPIS") sirkaPopisu = s;
            }
        }
        hf::Vklad hlava(tr, QStringLiteral("S021"));
        doklad::TZapisRadkuSkladu polozka(tr);
        db::Query fa(tr, QStringLiteral("select A.*, (select max(EvidCis) from S041 where CisloObj = A.CisloObj) as EvidCis\n"
                                        "  from H023 A\n where A.Faktura = :Faktura"));
        db::Query radky(tr, QStringLiteral("select B.*, C.Sk, C.Druh, C.KatSlev, C.Cena, C.Vaha, C.Objem, C.Nazev as S010_Nazev,"
                                           " C.Popis as S010_Popis\n  from H024 B left join S010 C on C.Cislo = B.Cislo\n"
                                           " where Faktura = :Faktura\n order by Radek"));
        db::Query smazH(tr, QStringLiteral("delete\n  from S021\n where Doklad = :Doklad"));
        db::Query smazR(tr, QStringLiteral("delete\n  from S022\n where Doklad = :Doklad"));
        db::Query vazba(tr, QStringLiteral("update H023 set\n  Doklad = :Doklad\n where Faktura = :Faktura"));
        db::Query dodano(tr, QStringLiteral("update S042 set\n  MnozDod = :MnozDod\n where EvidCis = :EvidCis\n   and Cislo = :Cislo"));
        db::Query hist(tr, QStringLiteral("insert into H074 (Faktura,Text,CU)\n  values (:Faktura,:Text,:CU)"));
        db::Query log(tr, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                         "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
        db::Query vyrid(tr, QStringLiteral("update S041 set\n  TiskObj = 0,\n  Faktura = :Faktura,\n  DatVyriz = :DatVyriz\n"
                                           " where EvidCis = :EvidCis"));
        db::Query rada(tr);
        QList<int64_t> hotovo;
        for (const int64_t faktura : faktury) {
            *zpracovavana = faktura;
            fa.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            fa.ExecQuery();
            if (fa.Eof()) {
                fa.Close();
                continue;
            }
            const QVariantMap f = hf::radek(fa);
            fa.Close();
            int64_t doklad = hf::cislo64(hf::text(f, "DOKLAD"));
            if (doklad <= 0) {
                doklad = DalsiCislo(QStringLiteral("SD"), n.knihaSDok, true, rada);
                if (doklad <= 0)
                    throw TChybaKnihy(hf::t8("Při zápisu výdejek k fakturám došlo k chybě !"),
                                      hf::t8("Číselná řada SD nedala číslo dokladu"));
            }
            for (db::Query* q : {&smazR, &smazH}) {
                q->ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
                hf::proved(*q);
            }
            const int64_t objednavka = hf::cislo64(hf::text(f, "EVIDCIS"));
            const QDate datum = f.value(QStringLiteral("DATVYST")).toDate();
            QVariantMap h;
            hf::kopiruj(h, f, hlava.sloupce());
            h.insert(QStringLiteral("KNIHA"), n.knihaSDok);
            h.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(doklad));
            h.insert(QStringLiteral("DP"), dp);
            h.insert(QStringLiteral("TYPDP"), typDp);
            h.insert(QStringLiteral("TYPCENY"), typCeny);
            h.insert(QStringLiteral("DATUM"), datum);
            h.insert(QStringLiteral("OBJEDNAVKA"), objednavka > 0 ? QString::number(objednavka) : QString());
            h.insert(QStringLiteral("CISLOOBJ"), f.value(QStringLiteral("CISLOOBJ")));
            h.insert(QStringLiteral("NAZEVDO"), f.value(QStringLiteral("NAZEV")));
            h.insert(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(faktura));
            for (const char* c : {"BN", "BU", "BH", "BV", "BP", "BS", "TISKST1", "TISKPROD"}) h.insert(QLatin1String(c), QStringLiteral("N"));
            h.insert(QStringLiteral("BF"), QStringLiteral("0"));
            h.insert(QStringLiteral("UZEL"), n.uzel);
            h.insert(QStringLiteral("DATZAPIS"), programtime::now());
            hlava.proved(h);

            int cisloRadku = 0;
            radky.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            for (radky.ExecQuery(); !radky.Eof(); radky.Next()) {
                const QVariantMap b = hf::radek(radky);
                QVariantMap r;
                hf::kopiruj(r, b, polozka.sloupce());
                ++cisloRadku;
                const QString cislo = hf::text(b, "CISLO").left(sirkaCisla);
                const Currency mnoz = hf::castka(b, "MNOZ");
                r.insert(QStringLiteral("RADEK"), cisloRadku);
                r.insert(QStringLiteral("RADEVCIS"), cisloRadku);
                r.insert(QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(doklad));
                r.insert(QStringLiteral("DP"), dp);
                r.insert(QStringLiteral("TYPDP"), typDp);
                r.insert(QStringLiteral("DRUHDP"), 2);
                r.insert(QStringLiteral("DATUM"), datum);
                r.insert(QStringLiteral("SKLAD"), n.skladDlePrefixu && cislo.startsWith(QLatin1Char('2')) ? 202 : n.prodSklad);
                r.insert(QStringLiteral("CISLO"), cislo);
                const QString nazev = hf::text(b, "S010_NAZEV"), popis = hf::text(b, "S010_POPIS");
                r.insert(QStringLiteral("NAZEV"), (nazev.isEmpty() ? hf::text(b, "NAZEV") : nazev).left(sirkaNazvu));
                r.insert(QStringLiteral("POPIS"), (popis.isEmpty() ? hf::text(b, "POPIS") : popis).left(sirkaPopisu));
                r.insert(QStringLiteral("MNOZREZ"), hf::kc(Currency()));
                r.insert(QStringLiteral("KC"), hf::kc(doklad::ZakladRadku(mnoz, hf::castka(b, "CENA"), QString()).value_or(Currency())));
                for (const char* c : {"KCR", "PORIZNAK", "PROC", "CENACM"}) r.insert(QLatin1String(c), hf::kc(Currency()));
                r.insert(QStringLiteral("BS"), QStringLiteral("N"));
                r.insert(QStringLiteral("BU"), QStringLiteral("N"));
                r.insert(QStringLiteral("BZ"), QStringLiteral("A"));
                r.insert(QStringLiteral("CISLOOBJ"), QVariant::fromValue<qlonglong>(objednavka));
                r.insert(QStringLiteral("VARSYMOBJ"), f.value(QStringLiteral("CISLOOBJ")));
                r.insert(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
                // the issue goes out at its card's average, whatever value the invoice line brought
                polozka.zMapy(r);
                polozka.proved();
                if (objednavka > 0) {
                    dodano.ParamByName(QStringLiteral("MnozDod")).setCurrency(mnoz);
                    dodano.ParamByName(QStringLiteral("EvidCis")).setInt64(objednavka);
                    dodano.ParamByName(QStringLiteral("Cislo")).setString(hf::text(b, "CISLO"));
                    hf::proved(dodano);
                }
            }
            radky.Close();

            vazba.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
            vazba.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            hf::proved(vazba);
            hist.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
            hist.ParamByName(QStringLiteral("Text")).setString(hf::t8("Zápis výdejky ") + QString::number(doklad) + hf::t8(" podle faktury"));
            hist.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            hf::proved(hist);
            log.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
            log.ParamByName(QStringLiteral("Text")).setString(hf::t8("Zápis výdejky podle faktury ") + QString::number(faktura));
            log.ParamByName(QStringLiteral("Datum")).setDate(datum);
            log.ParamByName(QStringLiteral("Dp")).setString(dp);
            log.ParamByName(QStringLiteral("NazevDO")).setValue(f.value(QStringLiteral("NAZEV")));
            log.ParamByName(QStringLiteral("FaktCelk")).setCurrency(hf::castka(f, "FAKTCELK"));
            log.ParamByName(QStringLiteral("CU")).setInteger(n.cu);
            hf::proved(log);
            if (objednavka > 0) {
                vyrid.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
                vyrid.ParamByName(QStringLiteral("DatVyriz")).setDate(datum);
                vyrid.ParamByName(QStringLiteral("EvidCis")).setInt64(objednavka);
                hf::proved(vyrid);
            }
            hotovo << doklad;
        }
        if (doklady) *doklady = hotovo;
    };
    return u;
}

QList<DrivejsiFaktura> DrivejsiFaktury(db::Transaction& tr, const QList<int64_t>& cisla)
{
    QList<DrivejsiFaktura> r;
    db::Query q(tr, QStringLiteral("select O.EvidCis, O.Faktura, coalesce(F.Zauct, 'N') as Zauct"
                                   "  from S041 O join H023 F on F.Faktura = O.Faktura"
                                   " where O.EvidCis = :EvidCis and O.Faktura > 0"));
    for (const int64_t c : cisla) {
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(c);
        q.ExecQuery();
        if (!q.Eof())
            r.append({c, q.FieldByName(QStringLiteral("FAKTURA")).AsInt64(),
                      q.FieldByName(QStringLiteral("ZAUCT")).AsString().trimmed().toUpper() == u"A"});
        q.Close();
    }
    return r;
}

}   // namespace stock::objednavky
