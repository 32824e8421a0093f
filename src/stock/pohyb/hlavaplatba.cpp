#include "stock/pohyb/hlavaplatba.h"
#include "stock/pohyb/polehlavy.h"
#include <QStringList>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "stock/karty/sluzbas12.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

namespace stock::pohyb {

// Named so that the module's other files compiled in the same unit see none of them.
namespace hlavaplatba_detail {

// One read in its own transaction, rolled back at the end.
void precti(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& parametry,
            const std::function<void(db::Query&)>& radek)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr);
    q.setSql(sql);
    parametry(q);
    q.ExecQuery();
    if (!q.Eof()) radek(q);
    q.Close();
    tr.rollback();
}

int64_t nejvyssiPrijemka(db::Database& d, const QString& podminka, const std::function<void(db::Query&)>& parametry)
{
    int64_t doklad = 0;
    precti(d, QStringLiteral("select count(*) as Pocet, max(Doklad) as Doklad from S021 where (TypDP = 'NA') and ") + podminka,
           parametry, [&](db::Query& q) {
               if (q.FieldByName(QStringLiteral("POCET")).AsInt64() > 0)
                   doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsOptionalInt64().value_or(0);
           });
    return doklad;
}

QString prijemka(int64_t doklad)
{
    return QStringLiteral(" již byla zapsána příjemka číslo ") + QString::number(doklad) + QStringLiteral(" !!");
}

// A whole number of up to 18 digits: what a BIGINT column of a reference holds.
std::optional<int64_t> cislo(const QString& t)
{
    bool ok = false;
    const qlonglong v = t.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace hlavaplatba_detail

namespace hd = hlavaplatba_detail;

DotazVyberu DotazSkladuHlavy(int vzdalSklad, int mistni, const QString& seznam2, int uzel, const QString& danDokl)
{
    DotazVyberu d;
    d.sql = QStringLiteral("SELECT SKLAD,NAZEV,MAILADRESA FROM SC04");
    const bool uzlu = vzdalSklad == 0 || (vzdalSklad == 2 && danDokl == QLatin1String("2")) || mistni == 1;
    if (uzlu && uzel <= 0) {
        // A workstation of no node of the firm's network: every warehouse is its own.
    } else if (uzlu) {
        d.sql += QStringLiteral(" WHERE UZEL = :UZEL");
        d.parametry.insert(QStringLiteral("UZEL"), uzel);
    } else if (mistni == 2) {
        QList<int> sklady;
        QString chyba;
        if (seznam2.trimmed().isEmpty() || !RozeberSeznamSkladu(seznam2, sklady, chyba) || sklady.isEmpty()) {
            // A list that names no warehouse offers none rather than all of them.
            d.sql += QStringLiteral(" WHERE 1 = 0");
            return d;
        }
        QStringList jmena;
        for (int i = 0; i < sklady.size(); ++i) {
            const QString n = QStringLiteral("SKL_%1").arg(i);
            jmena << QLatin1Char(':') + n;
            d.parametry.insert(n, sklady[i]);
        }
        d.sql += QStringLiteral(" WHERE SKLAD IN (") + jmena.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return d;
}

DotazVyberu DotazKoduStrediska(const QString& tabulka, const QString& stred)
{
    DotazVyberu d;
    d.sql = tabulka == QLatin1String("HC54") ? QStringLiteral("SELECT * FROM HC54 WHERE STRED = :STRED")
                                             : QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED");
    d.parametry.insert(QStringLiteral("STRED"), stred.trimmed());
    return d;
}

DotazVyberu DotazZakazekPartnera(const QString& nazevDO)
{
    DotazVyberu d;
    if (nazevDO.trimmed().isEmpty()) return d;
    d.sql = QStringLiteral("select Zakazka,Nazev,NazevZak,Stred,DatPri,DatPre from V021 where (DatPre is null)"
                           " and (upper(Nazev collate PXW_CSY) containing"
                           " upper(cast(:NAZEVDO as varchar(40) character set win1250) collate PXW_CSY))");
    d.parametry.insert(QStringLiteral("NAZEVDO"), nazevDO.trimmed());
    return d;
}

QString TypCenyFormyUhrady(const QString& typFormy, const QString& typDruhu)
{
    static const QStringList typy = QStringLiteral("0,1,2,3,4,5,6,7,8,9,@").split(QLatin1Char(','));
    return typy.contains(typFormy) ? typFormy : typDruhu;
}

QString RadekSlevy(const QString& textDokladu, const QString& nazevFormy, Currency sleva)
{
    if (sleva <= Currency() || textDokladu.contains(QStringLiteral("poskytnuta sleva za odběr"))) return {};
    return QStringLiteral("Byla vám poskytnuta sleva za odběr ") + nazevFormy.trimmed()
           + QStringLiteral("%1").arg(sleva.toString(2, QLatin1Char(',')), 8) + QLatin1Char('%');
}

HlavaPlatba::HlavaPlatba(db::Database& d, PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy)
    : d_(d), p_(p), s_(s), dotazy_(dotazy)
{
}

int64_t HlavaPlatba::PrijemkaNaDoklad(const QString& puvDoklad) const
{
    return hd::nejvyssiPrijemka(d_, QStringLiteral("(PuvDoklad = :PUVDOKLAD)"),
                            [&](db::Query& q) { q.ParamByName(QStringLiteral("PUVDOKLAD")).setString(puvDoklad); });
}

int64_t HlavaPlatba::PrijemkaNaFakturu(int64_t faktura) const
{
    return hd::nejvyssiPrijemka(d_, QStringLiteral("(FAKTURA = :FAKTURA)"),
                            [&](db::Query& q) { q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura); });
}

int64_t HlavaPlatba::PrijemkaNaDodaciList(const QString& dodList) const
{
    return hd::nejvyssiPrijemka(d_, QStringLiteral("(DODLIST = :DODLIST)"),
                            [&](db::Query& q) { q.ParamByName(QStringLiteral("DODLIST")).setString(dodList); });
}

int64_t HlavaPlatba::PrijemkaNaObjednavku(const QString& nazevDO, const QString& objednavka) const
{
    return hd::nejvyssiPrijemka(d_, QStringLiteral("(NazevDO = :NAZEVDO) and (Objednavka = :OBJEDNAVKA)"), [&](db::Query& q) {
        q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
        q.ParamByName(QStringLiteral("OBJEDNAVKA")).setString(objednavka);
    });
}

std::optional<FakturaDodavatele> HlavaPlatba::NajdiFakturuDodavatele(const QString& puvDoklad, const QString& nazevDO) const
{
    const std::optional<int64_t> n = hd::cislo(puvDoklad);
    const bool kladne = n && *n > 0;
    QString sql = QStringLiteral("select Faktura, VarSym, PuvDoklad from H021");
    sql += kladne ? QStringLiteral(" where ((PuvDoklad = :PUVDOKLAD) or (VarSym = :VARSYM))")
                  : QStringLiteral(" where (PuvDoklad = :PUVDOKLAD)");
    sql += QStringLiteral(" and Nazev = :NAZEVDO");
    std::optional<FakturaDodavatele> f;
    hd::precti(
        d_, sql,
        [&](db::Query& q) {
            q.ParamByName(QStringLiteral("PUVDOKLAD")).setString(puvDoklad.trimmed());
            if (kladne) q.ParamByName(QStringLiteral("VARSYM")).setInt64(*n);
            q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazevDO);
        },
        [&](db::Query& q) {
            FakturaDodavatele r;
            r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            r.varSym = q.FieldByName(QStringLiteral("VARSYM")).AsOptionalInt64();
            r.puvDoklad = q.FieldByName(QStringLiteral("PUVDOKLAD")).AsString().trimmed();
            f = r;
        });
    return f;
}

void HlavaPlatba::DokladDodavatele()
{
    MemTable& h = p_.S091;
    const QString puv = TextHlavy(h, "PUVDOKLAD");
    if (puv.isEmpty()) return;
    if (s_.oprava && puv == s_.puvPuvDokl.trimmed()) return;
    if (const int64_t d = PrijemkaNaDoklad(puv))
        dotazy_.Oznameni(QStringLiteral("POZOR ! Na doklad číslo ") + puv + QStringLiteral("\r") + hd::prijemka(d));
    const std::optional<FakturaDodavatele> f = NajdiFakturuDodavatele(puv, TextHlavy(h, "NAZEVDO"));
    if (!f) return;
    Upravuj(h);
    h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(f->faktura);
    if (f->varSym) h.FieldByName(QStringLiteral("VARSYM")).setAsInteger(*f->varSym);
    else h.FieldByName(QStringLiteral("VARSYM")).Clear();
    // The received invoice's number as the supplier wrote it; none leaves the typed one.
    if (!f->puvDoklad.isEmpty()) h.FieldByName(QStringLiteral("PUVDOKLAD")).setAsString(f->puvDoklad);
}

void HlavaPlatba::KontrolaFaktury()
{
    const QString fa = TextHlavy(p_.S091, "FAKTURA");
    const std::optional<int64_t> n = hd::cislo(fa);
    if (!n || *n == 0) return;
    if (s_.oprava && *n == s_.puvCisloFakt) return;
    if (const int64_t d = PrijemkaNaFakturu(*n))
        dotazy_.Oznameni(QStringLiteral("POZOR ! Na fakturu číslo ") + fa + hd::prijemka(d));
}

void HlavaPlatba::KontrolaDodacihoListu()
{
    const QString dl = TextHlavy(p_.S091, "DODLIST");
    if (dl.isEmpty()) return;
    if (s_.oprava && dl == s_.puvCisloDodL.trimmed()) return;
    if (const int64_t d = PrijemkaNaDodaciList(dl))
        dotazy_.Oznameni(QStringLiteral("POZOR ! Na dodací list číslo ") + dl + hd::prijemka(d));
}

void HlavaPlatba::KontrolaObjednavky()
{
    MemTable& h = p_.S091;
    const QString obj = TextHlavy(h, "OBJEDNAVKA");
    if (obj.isEmpty()) return;
    Upravuj(h);
    if (h.hasField(QStringLiteral("CISLOOBJ"))) h.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(obj);
    if (s_.oprava && obj == s_.puvObjednavka.trimmed()) return;
    if (const int64_t d = PrijemkaNaObjednavku(TextHlavy(h, "NAZEVDO"), obj))
        dotazy_.Oznameni(QStringLiteral("POZOR ! Na objednávku číslo ") + obj + hd::prijemka(d));
}

bool HlavaPlatba::MaRadky(const QString& tabulka) const
{
    static const QStringList zname = {QStringLiteral("HC51"), QStringLiteral("HC52"), QStringLiteral("HC53"),
                                      QStringLiteral("HC54")};
    if (!zname.contains(tabulka)) return false;
    bool ma = false;
    // The name is one of the four above, never the caller's text.
    hd::precti(d_, QStringLiteral("select first 1 1 from ") + tabulka, [](db::Query&) {}, [&](db::Query&) { ma = true; });
    return ma;
}

bool HlavaPlatba::ObsahujeKod(const QString& tabulka, const QString& stred, const QString& kod) const
{
    QString sql;
    if (tabulka == QLatin1String("HC51")) sql = QStringLiteral("select 1 from HC51 where STRED = :KOD");
    else if (tabulka == QLatin1String("HC52")) sql = QStringLiteral("select 1 from HC52 where STRED = :STRED and ANAL = :KOD");
    else if (tabulka == QLatin1String("HC53")) sql = QStringLiteral("select 1 from HC53 where VYKON = :KOD");
    else if (tabulka == QLatin1String("HC54")) sql = QStringLiteral("select 1 from HC54 where STRED = :STRED and VYKON = :KOD");
    else return false;
    bool je = false;
    hd::precti(
        d_, sql,
        [&](db::Query& q) {
            q.ParamByName(QStringLiteral("KOD")).setString(kod.trimmed());
            if (sql.contains(QLatin1String(":STRED"))) q.ParamByName(QStringLiteral("STRED")).setString(stred.trimmed());
        },
        [&](db::Query&) { je = true; });
    return je;
}

int64_t HlavaPlatba::CisloFaktury(const QString& typKnihy, int kniha) const
{
    db::Transaction tr(d_, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr);
    const int64_t n = DalsiCislo(typKnihy, kniha, false, q);
    tr.rollback();
    return n > 0 ? n : 0;
}

} // namespace stock::pohyb
