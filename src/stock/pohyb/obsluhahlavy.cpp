/*
 * Answers the small questions that arise while the head of a stock document is filled in. The
 * rules at the top work on their arguments alone, trimming the codes before comparing them. The
 * lookups each open their own read-only transaction on the shared connection, so they do not see
 * changes still uncommitted in another one. Nothing is kept between calls, and messages come back
 * as text for the caller to show.
 */
#include "stock/pohyb/obsluhahlavy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"

namespace stock::pohyb {

namespace obsluhahlavy_p {

QString txt(const char* t) { return QString::fromUtf8(t); }

} // namespace obsluhahlavy_p


QString TypCenyBezDPH(const QString& typCeny)
{
    return typCeny.trimmed() == QLatin1String("8") ? QStringLiteral("@") : QStringLiteral("0");
}

// The text setting is read differently for each tax-document kind. Kind "2" needs exactly 4. Kind
// "1" takes 1, 3 or 4, or any setting once there are days to the due date. Other kinds take 3 and
// more, or 2 with days to the due date: setting 2 and 14 days gives true, setting 2 and 0 days
// gives false.
bool TextDokladuPlati(const QString& typ, const QString& danDokl, int naplnTextFa, int dnySplatnosti,
                      const QString& mena, bool bezTextuPLN)
{
    if (typ.trimmed() != QLatin1String("PR")) return false;
    if (bezTextuPLN && mena.trimmed().toUpper() == QLatin1String("PLN")) return false;
    const int n = naplnTextFa;
    const QString d = danDokl.trimmed();
    if (d == QLatin1String("2")) return n == 4;
    if (d == QLatin1String("1")) return n == 1 || n == 3 || n == 4 || dnySplatnosti > 0;
    return n > 2 || (n == 2 && dnySplatnosti > 0);
}

QString TextDokladu(bool plati, bool oprava, const QString& stavajici, const QString& vychozi)
{
    if (!oprava) return plati ? vychozi : QString();
    if (!stavajici.trimmed().isEmpty()) return stavajici;
    return plati ? vychozi : QString();
}

// The box can be changed for "NA" and "PR" only, whether or not it starts ticked. For "NA" the
// modes 1 to 3 tick it; for "PR" only 1 and 2 do, and only with VAT type "000". Other classes get
// both flags false.
StavRecPri RecPriDokladu(const QString& typ, int zpusRecPri, const QString& typDPH)
{
    StavRecPri r;
    const QString t = typ.trimmed();
    r.povoleno = t == QLatin1String("NA") || t == QLatin1String("PR");
    if (t == QLatin1String("NA")) r.zaskrtnuto = zpusRecPri >= 1 && zpusRecPri <= 3;
    else if (t == QLatin1String("PR"))
        r.zaskrtnuto = (zpusRecPri == 1 || zpusRecPri == 2) && typDPH.trimmed() == QLatin1String("000");
    return r;
}

// The limits are strict: 99.99 PLN is warned about, 100 PLN is not. A zero total is warned about
// too, and a currency without a branch here gives no warning.
QString VarovaniMinFaktury(const QString& mena, Currency faCelk)
{
    if (faCelk < Currency()) return {};
    const QString m = mena.trimmed().toUpper();
    if (m == QLatin1String("PLN") && faCelk < Currency::fromInt(100))
        return obsluhahlavy_p::txt("POZOR ! Cena na fakturu je < 100 PLN\rVyúčtujte dopravné a balné !");
    if (m == QLatin1String("EUR") && faCelk < Currency::fromInt(80))
        return obsluhahlavy_p::txt("POZOR ! Cena na fakturu je < 80 EUR\rVyúčtujte 10 EUR dopravné a balné !");
    if (m == QLatin1String("CZK") && faCelk < Currency::fromInt(600))
        return obsluhahlavy_p::txt("POZOR ! Cena na fakturu je < 600 Kč\rVyúčtujte 150 Kč dopravné a balné !");
    return {};
}

// No value means that the text is to be left alone, which differs from a list of empty results.
std::optional<QStringList> TextPoKontroleVIES(const QString& typ, const QStringList& hodnoty)
{
    if (typ.trimmed() != QLatin1String("NA")) return std::nullopt;
    static const char* const popisy[] = {"VIES_DIC    = ", "VIES_Datum  = ", "VIES_Ident  = ", "VIES_Nazev  = ",
                                         "VIES_Platce = "};
    QStringList r;
    // QStringList::value gives an empty string past the end, so a short list still produces all
    // five lines.
    for (int i = 0; i < 5; ++i) r << QLatin1String(popisy[i]) + hodnoty.value(i);
    return r;
}

// Takes the country from the first two characters, so "de123" is looked up as "DE". A shorter ID,
// or a missing data module, counts as unknown and no query is run.
bool ZnamaZemeDIC(const QString& dic)
{
    const QString kod = dic.trimmed().left(2).toUpper();
    if (kod.size() < 2 || !DataModule1) return false;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from HS09 where KodZeme = :KodZeme"));
    q.ParamByName(QStringLiteral("KodZeme")).setString(kod);
    q.ExecQuery();
    return q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
}

bool VolbaMinimalniFaktury() { return Volby.MinimalniFaktura; }
bool VolbaBezTextuPLN() { return Volby.BezTextuPLN; }

QStringList ObsluhaHlavy::ZpusobyDopravy()
{
    QStringList r;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // A null CisDavky counts as 0 and is listed; only carriers with a negative one are left out.
    db::Query q(tr, QStringLiteral("select ZpusDopr from HC12 where (coalesce(CisDavky,0) >= 0) order by ZpusDopr"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    return r;
}

std::optional<Prodejce> ObsluhaHlavy::ProdejcePodleZeme(const QString& zeme)
{
    const QString hledana = zeme.trimmed().toUpper();
    if (hledana.isEmpty()) return std::nullopt;
    std::optional<Prodejce> r;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select KOD, NAZEV from SC08 order by KOD"));
    // The loop does not stop at a match. Each later one overwrites the result, so with the order
    // by KOD the highest matching code wins. Names are compared in upper case here and not in SQL.
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString nazev = q.field(1).AsString().trimmed();
        if (nazev.toUpper() == hledana) r = Prodejce{int(q.field(0).AsInteger()), nazev};
    }
    return r;
}

int ObsluhaHlavy::PocetKontaktu(int firma)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from H033 where Cislo = :Cislo   and CKP > 99"));
    q.ParamByName(QStringLiteral("Cislo")).setInteger(firma);
    q.ExecQuery();
    return int(q.field(0).AsInteger());
}

QString ObsluhaHlavy::DotazKontaktu()
{
    return QStringLiteral("select CKP,Jmeno,Ulice,Misto,PSC,Telefon from H033 where (Cislo = :CISLO)");
}

// The key must stay the parameter name used in DotazKontaktu, as the two are used together.
QVariantMap ObsluhaHlavy::ParametryKontaktu(int firma) { return {{QStringLiteral("CISLO"), firma}}; }

std::optional<HlavaInventury> ObsluhaHlavy::OtevrenaInventura(int sklad)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // The inventories are the inventory book's table: a firm that has never
    // kept that book has no such table, and its inventory documents keep their head.
    if (!db::tableExists(tr, QStringLiteral("S371"))) return std::nullopt;
    db::Query q(tr, QStringLiteral("select CisloInv, NazevSkladu  from S371 where Sklad = :Sklad   and DatumUzav is null"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    q.ExecQuery();
    // Only the first open inventory is read; the query sets no order among several.
    if (q.Eof()) return std::nullopt;
    HlavaInventury h;
    h.faktura = q.field(0).AsString().trimmed();
    // The cut applies to the whole text: for warehouse 12 the prefix takes 11 characters, which
    // leaves 29 for the name.
    h.nazevDO = (QStringLiteral("Sklad ") + QString::number(sklad) + QStringLiteral(" - ") + q.field(1).AsString().trimmed())
                    .left(40);
    return h;
}

// The customer is matched by the exact name in NazevDO. The condition on C.DanDokl drops documents
// whose movement type is not found in SC02, despite the left join.
QString ObsluhaHlavy::VarovaniVydejnihoListu(const QString& odberatel, const QDate& od)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, max(A.Doklad) as Doklad"
                                   "  from S021 A left join SC02 C on C.Dp = A.Dp"
                                   " where A.NazevDO = :NazevDO"
                                   "   and A.Datum >= :Datum1"
                                   "   and (A.BS = 'N')"
                                   "   and (C.DanDokl = '4')"));
    q.ParamByName(QStringLiteral("NazevDO")).setString(odberatel);
    q.ParamByName(QStringLiteral("Datum1")).setDate(od);
    q.ExecQuery();
    // An aggregate query gives a row even when nothing matches, so the count decides. The number
    // shown is the highest of the documents found.
    if (q.Eof() || q.field(0).AsInteger() <= 0) return {};
    return obsluhahlavy_p::txt("Na odběratele ") + odberatel + QStringLiteral("\r") + obsluhahlavy_p::txt("již byl vystaven výdejní list č.")
           + q.field(1).AsString().trimmed() + QStringLiteral(" !");
}

} // namespace stock::pohyb
