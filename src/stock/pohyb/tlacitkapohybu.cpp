#include "stock/pohyb/tlacitkapohybu.h"
#include "documents/ts003.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"

namespace stock::pohyb {

namespace {

// The address book's firm names and the item numbers are no longer than
// their columns: a longer text names no row and never reaches the database.
constexpr int kDelkaNazvuTP = 40;
constexpr int kDelkaCislaTP = 15;

Currency castkaTP(db::Query& q, const char* sloupec)
{
    const auto f = q.FieldByName(QLatin1String(sloupec));
    return f.isNull() ? Currency() : f.AsCurrency();
}

} // namespace

void NactiUverPartnera(TS003Rec& s)
{
    s.KcNezapl = s.KcPoSplat = s.CMNezapl = s.CMPoSplat = s.KcDodListy = s.CMDodListy = Currency();
    const QString nazev = QString(s.NazevDO).trimmed();
    if (nazev.isEmpty() || nazev.size() > kDelkaNazvuTP) {
        s.ZalohaKc = s.ZalohaCM = Currency();
        return;
    }
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    {
        // The limits as they stand in the address book now.
        db::Query q(tr, QStringLiteral("select ZalohaKc, ZalohaCM from H031 where (NAZEV = :NAZEV)"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
        q.ExecQuery();
        if (!q.Eof()) {
            s.ZalohaKc = castkaTP(q, "ZALOHAKC");
            s.ZalohaCM = castkaTP(q, "ZALOHACM");
        }
    }
    {
        db::Query q(tr, QStringLiteral(
                            "select sum(KcCelC + KRCM - KcZapl) as KcNezapl,\n"
                            "       sum(case when (DatSplat < current_date) then KcCelC + KRCM - KcZapl else 0 end) as KcPoSplat,\n"
                            "       sum(case when (Kurz <> 1) then FaktCelk - CMZapl else 0 end) as CMNezapl,\n"
                            "       sum(case when (Kurz <> 1) and (DatSplat < current_date) then FaktCelk - CMZapl else 0 end) as CMPoSplat\n"
                            "  from H023\n"
                            " where (Nazev = :Nazev)\n"
                            "   and (DatVyst > '01.01.1990')\n"
                            "   and (not (FormaUhr in ('D','H','I')))"));
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
        q.ExecQuery();
        if (!q.Eof()) {
            s.KcNezapl = castkaTP(q, "KCNEZAPL");
            s.KcPoSplat = castkaTP(q, "KCPOSPLAT");
            s.CMNezapl = castkaTP(q, "CMNEZAPL");
            s.CMPoSplat = castkaTP(q, "CMPOSPLAT");
        }
    }
    {
        db::Query q(tr, QStringLiteral(
                            "select sum(KcCelC) as KcDodListy, sum(case when Kurz <> 1 then FaktCelk else 0 end) as CMDodListy\n"
                            "  from S021\n"
                            " where (NazevDO = :NazevDO)\n"
                            "   and (TypDP = 'PR') and (BF = '1') and (BS = 'N')"));
        q.ParamByName(QStringLiteral("NazevDO")).setString(nazev);
        q.ExecQuery();
        if (!q.Eof()) {
            s.KcDodListy = castkaTP(q, "KCDODLISTY");
            s.CMDodListy = castkaTP(q, "CMDODLISTY");
        }
    }
}

int PocetPobocek(const QString& nazev)
{
    if (nazev.trimmed().isEmpty() || nazev.trimmed().size() > kDelkaNazvuTP) return 0;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select count(*) as Pocet\n"
                                   "  from H033 left join H031 on (H033.CISLO = H031.CISLO)\n"
                                   " where (H031.NAZEV = :NAZEV) and (H033.CKP > 99)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed());
    q.ExecQuery();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("POCET")).AsInteger();
}

std::optional<QStringList> PostovniAdresaFirmy(const QString& nazev)
{
    if (nazev.trimmed().isEmpty() || nazev.trimmed().size() > kDelkaNazvuTP) return std::nullopt;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select ADRNAZEV1, ADRNAZEV2, ADRULICE, ADRMISTO, ADRPSC, ADRZEME"
                                   "  from H031 where (NAZEV = :NAZEV)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    QStringList a;
    for (const char* s : {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"})
        a << q.FieldByName(QLatin1String(s)).AsString().trimmed();
    return a;
}

int NaplnPrijemkyPolozky(MemTable& s099, const QString& cislo, const QString& typDp)
{
    if (!s099.isActive()) s099.Open();
    if (s099.state() != MemTable::State::Browse) s099.Cancel();
    s099.EmptyTable();
    if (cislo.trimmed().isEmpty() || cislo.trimmed().size() > kDelkaCislaTP || typDp.trimmed().size() > 2) return 0;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral(
                        "select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, B.CENA, B.DOKLAD, B.DATUM,\n"
                        "       A.NAZEVDO, A.FAKTURA, A.DODLIST, A.MENA, A.KURZ\n"
                        "  from S022 B left join S021 A on A.DOKLAD = B.DOKLAD\n"
                        " where (B.CISLO = :CISLO)\n"
                        "   and (B.TYPDP = :TYPDP)\n"
                        "   and (coalesce(B.BS, 'N') <> 'A')\n"
                        " order by B.DATUM desc, B.DOKLAD desc, B.RADEK desc"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ParamByName(QStringLiteral("TYPDP")).setString(typDp.trimmed());
    q.ExecQuery();
    int n = 0;
    const auto kopiruj = [&](const char* pole) {
        const auto f = q.FieldByName(QLatin1String(pole));
        if (!f.isNull() && s099.hasField(QLatin1String(pole))) s099.FieldByName(QLatin1String(pole)).setValue(f.AsVariant());
    };
    for (; !q.Eof(); q.Next()) {
        s099.Append();
        for (const char* p : {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZ", "CENA", "DOKLAD", "DATUM", "NAZEVDO",
                              "FAKTURA", "DODLIST", "MENA", "KURZ"})
            kopiruj(p);
        const Currency kurz = castkaTP(q, "KURZ");
        // The price in the receipt's own currency, unrounded.
        if (!kurz.isZero() && kurz != Currency::fromInt(1))
            s099.FieldByName(QStringLiteral("CENACM")).setAsCurrency(castkaTP(q, "CENA") / kurz);
        s099.Post();
        ++n;
    }
    s099.First();
    return n;
}

QString DotazMenSKurzem()
{
    return QStringLiteral("select KOD, NAZEVMENY, KURZ from HS03 where (KURZ > 0) order by KOD");
}

int64_t NahledCisla(const QString& typ, int kniha)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr);
    const int64_t c = DalsiCislo(typ, kniha, false, q);
    return c > 0 ? c : 0;
}

} // namespace stock::pohyb
