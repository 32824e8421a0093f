#include "stock/sluzby/oceneni.h"
#include <exception>
#include <functional>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/records/ts001.h"
#include "documents/oceneniskladu.h"
#include "stock/forms01.h"
#include "stock/sluzby/chyba.h"

namespace stock {

// File-local helpers in a namespace of their own: the unity build joins this
// folder's files, whose helpers must not meet.
namespace oceneni_mistni {

const QString kChybaNVydej = QStringLiteral("Chyba při doúčtování výdeje do mínusu !");

// Runs `prace` through the runner in `tr` started afresh; a failure rolls it
// back, is recorded once as the routine's and its message comes back in the outcome.
TVysledekUkonu vTransakci(db::Transaction& tr, const QString& rutina, const std::function<void()>& prace)
{
    TUkonKnihy u;
    u.rutina = rutina;
    u.zprava = kChybaNVydej;
    u.prace = [&prace](TTransakceKnihy&) { prace(); };
    return stock::ProvedUkonSluzby(tr, u, QString());
}

// The cards with pending movements and what their valuation price is made of.
const QString kKartyOceneni = QStringLiteral(
    "select S011.SKLAD,S011.CISLO,ZUST,KZUST,S011.CENA,S011.POSLPRUMC,S011.PCena,NPRIJEM,NVYDEJ,"
    "       (S010.CENA) as S010CENA"
    "  from S011 left join S010 on S010.CISLO = S011.CISLO");

// The card rows of a valuation: cards with a pending quantity, in one
// warehouse or of one item when given.
void vyberKarty(db::Query& q, const QString& podminka, int aSklad, const QString& aCislo)
{
    if (aCislo.size() > kDelkaCislaPolozky) return;   // no card: the query stays closed
    QString sql = kKartyOceneni + QStringLiteral(" where ") + podminka;
    if (aSklad != 0) sql += QStringLiteral("   and (S011.SKLAD = :SKLAD)");
    if (!aCislo.isEmpty()) sql += QStringLiteral("   and (S011.CISLO = :CISLO)");
    q.setSql(sql);
    if (aSklad != 0) q.ParamByName(QStringLiteral("SKLAD")).setInteger(aSklad);
    if (!aCislo.isEmpty()) q.ParamByName(QStringLiteral("CISLO")).setString(aCislo);
    q.ExecQuery();
}

struct KartaOceneni {
    int sklad = 0;
    QString cislo;
    Currency cena;
};

// Reads the selected cards with their valuation price, so that the updates
// that follow do not run under an open cursor over the cards they change.
std::vector<KartaOceneni> nactiKarty(db::Query& q)
{
    std::vector<KartaOceneni> karty;
    for (; !q.Eof(); q.Next()) {
        const auto c = [&q](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsCurrency(); };
        karty.push_back({q.FieldByName(QStringLiteral("SKLAD")).AsInteger(), q.FieldByName(QStringLiteral("CISLO")).AsString(),
                         OceneniSkladu::CenaOceneni(c("ZUST"), c("KZUST"), c("CENA"), c("S010CENA"), c("POSLPRUMC"),
                                                    c("PCENA"), TS001.ProcPrir)});
    }
    q.Close();
    return karty;
}

// The issuing document of a transfer named in its receipt's delivery-note
// field: a number, or 0.
int64_t dokladPrevodu(const QString& dodList)
{
    bool ok = false;
    const int64_t n = dodList.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// An amount as the change log shows it: without the zeros of unused decimals
// ("7", "2,5").
QString textCastky(Currency c)
{
    QString t = c.toString();
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The card's valued stock and pending issues, held for the valuation of its lines.
doklad::StavKarty stavKarty(db::Query& q, int sklad, const QString& cislo)
{
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    doklad::StavKarty s;
    if (!q.Eof()) {
        const auto c = [&q](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
        s = {c(0), c(1), c(2), c(3)};
    }
    q.Close();
    return s;
}

const QString kStavKarty = QStringLiteral(
    "select ZUST, KZUST, PNZUST, NVYDEJ from S011 where (SKLAD = :SKLAD) and (CISLO = :CISLO) with lock");

// A pending line of a card: which line, its quantity, whether it is a transfer's issue leg.
struct CekajiciRadek {
    int64_t doklad = 0;
    int radek = 0;
    Currency mnoz;
    bool prevod = false;
};

std::vector<CekajiciRadek> cekajiciRadky(db::Query& q)
{
    std::vector<CekajiciRadek> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.field(0).AsInt64(), q.field(1).AsInteger(), q.field(2).AsCurrency(), q.field(3).AsString().trimmed() == u"PV"});
    q.Close();
    return r;
}

// A pending line valued: its price, value and acquisition costs (and, with
// `druhDp3`, the kind valuation gives it); a transfer's receipt leg that
// waits with it takes the same value.
class ZapisOceneni {
public:
    explicit ZapisOceneni(db::Transaction& tr)
        : radek_(tr, QStringLiteral("update S022 set BZ = 'A', CENA = :CENA, KC = :KC, PORIZNAK = :PN,"
                                    "  DRUHDP = case when :DRUHDP3 = 1 then 3 else DRUHDP end"
                                    " where (DOKLAD = :DOKLAD) and (RADEK = :RADEK) and (BZ = 'N')")),
          prijem_(tr, QStringLiteral("update S022 set BZ = 'A', CENA = :CENA, KC = :KC, PORIZNAK = :PN"
                                     " where (RADEK = :RADEK) and (BZ = 'N') and (TYPDP = 'PP') and (DRUHDP = 1)"
                                     "   and DOKLAD in (select H.DOKLAD from S021 H where (H.TYPDP = 'PP') and (H.DODLIST = :DODLIST))"))
    {
    }
    void zapis(const CekajiciRadek& r, const doklad::OcenenyPohyb& o, bool druhDp3)
    {
        for (db::Query* q : {&radek_, &prijem_}) {
            q->ParamByName(QStringLiteral("CENA")).setCurrency(o.cena);
            q->ParamByName(QStringLiteral("KC")).setCurrency(o.kc);
            q->ParamByName(QStringLiteral("PN")).setCurrency(o.porizNak);
            q->ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
        }
        radek_.ParamByName(QStringLiteral("DRUHDP3")).setInteger(druhDp3 ? 1 : 0);
        radek_.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.doklad);
        radek_.ExecQuery();
        if (!r.prevod) return;
        prijem_.ParamByName(QStringLiteral("DODLIST")).setString(QString::number(r.doklad));
        prijem_.ExecQuery();
    }

private:
    db::Query radek_, prijem_;
};

} // namespace oceneni_mistni

Currency OceneniSkladu::CenaOceneni(Currency zust, Currency kzust, Currency cena, Currency s010Cena,
                                    Currency poslPrumC, Currency pcena, Currency procPrir)
{
    // The average to hundredths; without one the card's and the item's prices follow, at last the selling price less the markup.
    return doklad::CenaKarty({zust, kzust, {}, {}}, {cena, s010Cena, poslPrumC, pcena, procPrir, true});
}

QDate OceneniSkladu::KonecSkladovehoMesice(int rok, int mes)
{
    if (mes < 1) mes = 1;
    const QDate prvni(rok + (mes - 1) / 12, (mes - 1) % 12 + 1, 1);
    return prvni.addMonths(1).addDays(-1);
}

TVysledekUkonu OceneniSkladu::DouctNVydej(int aSklad)
{
    using namespace oceneni_mistni;
    db::Transaction pFIBTransactionNVyd(DataModule1->pFIBDBData);
    return vTransakci(pFIBTransactionNVyd, QStringLiteral("TFormS01.DouctNVydej"), [&] {
        db::Query q(pFIBTransactionNVyd);
        q.setSql(QStringLiteral("SELECT SKLAD,CISLO FROM S011"
                                " WHERE (NVYDEJ <> 0) AND (ZUST>0)"
                                "   AND ((Sklad in (select Sklad from SC04 B where B.Uzel = :Uzel))"
                                "    or  (Sklad = :Sklad))"));
        q.ParamByName(QStringLiteral("Uzel")).setInteger(TH002.Uzel);
        q.ParamByName(QStringLiteral("Sklad")).setInteger(aSklad);
        q.ExecQuery();
        std::vector<std::pair<int, QString>> karty;
        for (; !q.Eof(); q.Next())
            karty.emplace_back(q.field(0).AsInteger(), q.field(1).AsString());
        q.Close();

        // The current stock month's lines and the earlier ones first, then the later ones.
        const QDate konecMesice = KonecSkladovehoMesice(TS001.Rok, TS001.Mes);
        const std::pair<QDate, QDate> obdobi[] = {{TS001.Datum0101, konecMesice},
                                                   {konecMesice.addDays(1), TS001.Datum3112}};
        // Each pending line the card's stock covers now goes out at the card's
        // average as it stands after the lines valued before it, in date order.
        db::Query u(pFIBTransactionNVyd, QStringLiteral(
            "select DOKLAD, RADEK, MNOZ, TYPDP from S022"
            " WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (BZ = 'N') and (BS = 'N')"
            "   and (DruhDp > 1)"
            "   and (DATUM >= :DATUM1) and (DATUM <= :DATUM2)"
            " order by DATUM, DOKLAD, RADEK"));
        db::Query karta(pFIBTransactionNVyd, kStavKarty);
        ZapisOceneni zapis(pFIBTransactionNVyd);
        // Only the queue rows of the lines valued here are processed; the
        // others wait for the card's balance to cover them.
        db::Query razitko(pFIBTransactionNVyd, QStringLiteral(
            "update S005 set"
            "  DatZprac = current_timestamp"
            " where (DatZprac is null) and (SKLAD = :SKLAD) and (CISLO = :CISLO)"
            "   and exists (select 1 from S022 L where L.DOKLAD = S005.DOKLAD and L.RADEK = S005.RADEK"
            "                and L.SKLAD = S005.SKLAD and L.CISLO = S005.CISLO and L.BZ = 'A')"));
        for (const auto& [sklad, cislo] : karty) {
            for (const auto& [od, po] : obdobi) {
                u.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
                u.ParamByName(QStringLiteral("CISLO")).setString(cislo);
                u.ParamByName(QStringLiteral("DATUM1")).setDate(od);
                u.ParamByName(QStringLiteral("DATUM2")).setDate(po);
                for (const CekajiciRadek& r : cekajiciRadky(u)) {
                    const doklad::OcenenyPohyb o = doklad::KryjCekajiciVydej(stavKarty(karta, sklad, cislo), r.mnoz);
                    if (o.oceneno()) zapis.zapis(r, o, false);
                }
            }
            razitko.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            razitko.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            razitko.ExecQuery();
        }
    });
}

TVysledekUkonu OceneniSkladu::ZauctujDokPM(int aSklad, const QString& aCislo)
{
    using namespace oceneni_mistni;
    db::Transaction TransN1(DataModule1->pFIBDBData);
    return vTransakci(TransN1, QStringLiteral("TFormS01.ZauctujDokPM"), [&] {
        db::Query q(TransN1);
        vyberKarty(q, QStringLiteral("(NPrijem <> 0)"), aSklad, aCislo);
        const std::vector<KartaOceneni> karty = nactiKarty(q);
        db::Query radky(TransN1, QStringLiteral(
            "select B.Doklad, B.Sklad, B.Anal, A.DodList"
            "  from S022 B left join S021 A on A.Doklad = B.Doklad"
            " where (B.SKLAD = :SKLAD) and (B.CISLO = :CISLO)"
            "   and (B.Datum >= :Datum1)"
            "   and (B.TypDP = 'PP')"
            "   and (B.BZ = 'N')"));
        // The issuing lines behind a pending receipt, valued at the receiving card's
        // price; their receipt legs take the same value.
        db::Query u(TransN1, QStringLiteral(
            "select DOKLAD, RADEK, MNOZ, TYPDP from S022"
            " where (Cislo = :Cislo)"
            "   and (Datum >= :Datum1)"
            "   and (Doklad = :Doklad)"
            "   and (BZ = 'N')"
            "   and (DruhDp > '1')"));
        ZapisOceneni zapis(TransN1);
        for (const KartaOceneni& k : karty) {
            radky.ParamByName(QStringLiteral("SKLAD")).setInteger(k.sklad);
            radky.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
            radky.ParamByName(QStringLiteral("Datum1")).setDate(TS001.Datum0101);
            radky.ExecQuery();
            std::vector<int64_t> doklady;
            for (; !radky.Eof(); radky.Next())
                doklady.push_back(dokladPrevodu(radky.FieldByName(QStringLiteral("DodList")).AsString()));
            radky.Close();
            for (const int64_t doklad : doklady) {
                u.ParamByName(QStringLiteral("Cislo")).setString(k.cislo);
                u.ParamByName(QStringLiteral("Datum1")).setDate(TS001.Datum0101);
                u.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
                for (CekajiciRadek r : cekajiciRadky(u)) {
                    r.prevod = true;
                    zapis.zapis(r, doklad::OcenCekajiciVydej({}, r.mnoz, k.cena), true);
                }
            }
        }
    });
}

TVysledekUkonu OceneniSkladu::ZauctujDokVM(int aSklad, const QString& aCislo)
{
    using namespace oceneni_mistni;
    db::Transaction TransN1(DataModule1->pFIBDBData);
    return vTransakci(TransN1, QStringLiteral("TFormS01.ZauctujDokVM"), [&] {
        db::Query q(TransN1);
        vyberKarty(q, QStringLiteral("(NVYDEJ <> 0)"), aSklad, aCislo);
        const std::vector<KartaOceneni> karty = nactiKarty(q);
        // Every pending issue of the card at the card's price, to hellers.
        db::Query u(TransN1, QStringLiteral(
            "select DOKLAD, RADEK, MNOZ, TYPDP from S022"
            " where (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (BZ = 'N') and (DRUHDP > '1')"));
        ZapisOceneni zapis(TransN1);
        db::Query karta(TransN1, QStringLiteral("select NVydej from S011"
                                                " where (SKLAD = :SKLAD) AND (CISLO = :CISLO)"));
        db::Query vynuluj(TransN1, QStringLiteral("update S011 set"
                                                  "  NVydej = 0"
                                                  " where (SKLAD = :SKLAD) AND (CISLO = :CISLO)"));
        db::Query denik(TransN1, QString::fromUtf8(SqlZapisDeniku));
        for (const KartaOceneni& k : karty) {
            u.ParamByName(QStringLiteral("SKLAD")).setInteger(k.sklad);
            u.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
            for (const CekajiciRadek& r : cekajiciRadky(u)) zapis.zapis(r, doklad::OcenCekajiciVydej({}, r.mnoz, k.cena), true);
            karta.ParamByName(QStringLiteral("SKLAD")).setInteger(k.sklad);
            karta.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
            karta.ExecQuery();
            const Currency nvydej = karta.Eof() ? Currency() : karta.field(0).AsCurrency();
            karta.Close();
            if (nvydej == Currency()) continue;
            vynuluj.ParamByName(QStringLiteral("SKLAD")).setInteger(k.sklad);
            vynuluj.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
            vynuluj.ExecQuery();
            ZapisDenikQry(&denik, QStringLiteral("S011"), QString::number(k.sklad) + QLatin1Char('-') + k.cislo,
                          QStringLiteral("oprava NVydej"), textCastky(nvydej), QString());
        }
    });
}

} // namespace stock
