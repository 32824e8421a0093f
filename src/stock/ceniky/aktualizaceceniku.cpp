#include "stock/ceniky/aktualizaceceniku.h"
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"
#include "stock/ceniky/pripravaceniku.h"
#include "stock/doklady/odvozeni.h"

namespace stock::ceniky {

// The update's own helpers (a named namespace: the build joins files).
namespace aktcen_p {

QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

void proved(db::Query& q)
{
    q.ExecQuery();
    q.Close();
}

// The S112 row of the item and the code: its label or EPREL updated, or a
// new row numbered after the item's last.
void zapisVariantu(db::Transaction& tr, const TRadekAktualizace& r, bool stitek)
{
    db::Query u(tr, stitek ? QStringLiteral("update S112 set EUSTITEK = :H where CISLO = :CISLO and CARKOD = :CARKOD")
                           : QStringLiteral("update S112 set EPREL = :H where CISLO = :CISLO and CARKOD = :CARKOD"));
    u.ParamByName(QStringLiteral("H")).setString(stitek ? r.stitekEU : r.eprel);
    u.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    u.ParamByName(QStringLiteral("CARKOD")).setString(r.kod);
    u.ExecQuery();
    const int zmeneno = u.RowsAffected();
    u.Close();
    if (zmeneno > 0) return;
    db::Query i(tr, QStringLiteral("insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK, EPREL)"
                                   " select A.CISLO, coalesce((select max(POR) from S112 where CISLO = A.CISLO), 0) + 1,"
                                   "        A.JK, :CARKOD, :EUSTITEK, :EPREL from S010 A where A.CISLO = :CISLO"));
    i.ParamByName(QStringLiteral("CARKOD")).setString(r.kod);
    i.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    if (stitek) {
        i.ParamByName(QStringLiteral("EUSTITEK")).setString(r.stitekEU);
        db::Query q(tr, QStringLiteral("select INFOK from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
        q.ExecQuery();
        i.ParamByName(QStringLiteral("EPREL")).setString(q.Eof() ? QString() : q.field(0).AsString().trimmed());
    } else {
        i.ParamByName(QStringLiteral("EPREL")).setString(r.eprel);
        db::Query q(tr, QStringLiteral("select INFO8 from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
        q.ExecQuery();
        i.ParamByName(QStringLiteral("EUSTITEK")).setString(q.Eof() ? QString() : q.field(0).AsString().trimmed());
    }
    proved(i);
}

// The rate of the item's VAT kind, 0 for an item the database lacks.
Currency sazbaPolozky(db::Transaction& tr, const QString& cislo, const TNastaveniAktualizace& n)
{
    db::Query q(tr, QStringLiteral("select TYPD from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    const QString typD = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    return stock::doklady::SazbaPodleTypD(typD, n.sazba1, n.sazba2, n.sazba3);
}

} // namespace aktcen_p

namespace ac = aktcen_p;

std::vector<TRadekAktualizace> RadkyKAktualizaci(MemTable& cen2)
{
    std::vector<TRadekAktualizace> v;
    if (!cen2.isActive()) return v;
    if (cen2.state() != MemTable::State::Browse) cen2.Post();
    cen2.clearFilter();
    for (cen2.First(); !cen2.Eof(); cen2.Next()) {
        if (ac::text(cen2, "ZAPIS").toUpper() != u"A") continue;
        TRadekAktualizace r;
        r.cislo = ac::text(cen2, "CISLO");
        r.kod = ac::text(cen2, "KOD");
        r.stitekEU = ac::text(cen2, "STITEKEU");
        r.carKod = ac::text(cen2, "CARKOD");
        r.jk = ac::text(cen2, "JK");
        r.popis = ac::text(cen2, "POPIS");
        r.eprel = ac::text(cen2, "EPREL");
        r.cena2 = cen2.CastkaPole(QStringLiteral("CENA2"));
        r.vaha = cen2.CastkaPole(QStringLiteral("VAHA"));
        v.push_back(r);
    }
    cen2.First();
    return v;
}

TUkonKnihy UkonAktualizaceCeniku(const std::vector<TRadekAktualizace>& radky, const TNastaveniAktualizace& n,
                                 std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSE3.btnZapisCenClick");
    u.zprava = QStringLiteral("Chyba během aktualizace podle ceníku !");
    u.tabulkaChyby = QStringLiteral("S010");
    u.zmena = QStringLiteral("Aktualizace podle ceníku");
    u.klice = CilovySloupec(n.cil);
    u.kliceChyby = [] { return QString(); };
    u.prace = [radky, n, pocet](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        const QString sloupec = CilovySloupec(n.cil);
        int hotovo = 0;
        for (const TRadekAktualizace& r : radky) {
            if (r.cislo.isEmpty() || r.cislo == u"-") continue;
            switch (n.cil) {
            case CilStitekEU:
            case CilEprel: {
                const bool stitek = n.cil == CilStitekEU;
                db::Query q(tr, stitek ? QStringLiteral("update S010 set INFO8 = :H where CISLO = :CISLO and CARKOD = :CARKOD")
                                       : QStringLiteral("update S010 set INFOK = :H where CISLO = :CISLO and CARKOD = :CARKOD"));
                q.ParamByName(QStringLiteral("H")).setString(stitek ? r.stitekEU : r.eprel);
                q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                q.ParamByName(QStringLiteral("CARKOD")).setString(r.kod);
                ac::proved(q);
                ac::zapisVariantu(tr, r, stitek);
                break;
            }
            case CilCena3:
            case CilCena2: {
                db::Query q(tr, QStringLiteral("update S013 set ") + sloupec + QStringLiteral(" = :C where CISLO = :CISLO and CISDOD = :CISDOD"));
                q.ParamByName(QStringLiteral("C")).setCurrency(r.cena2);
                q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                q.ParamByName(QStringLiteral("CISDOD")).setInteger(n.cisDod);
                q.ExecQuery();
                const int zmeneno = q.RowsAffected();
                q.Close();
                if (zmeneno == 0) {
                    db::Query i(tr, QStringLiteral("insert into S013 (CISLO, CISDOD, ") + sloupec + QStringLiteral(") values (:CISLO, :CISDOD, :C)"));
                    i.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                    i.ParamByName(QStringLiteral("CISDOD")).setInteger(n.cisDod);
                    i.ParamByName(QStringLiteral("C")).setCurrency(r.cena2);
                    ac::proved(i);
                }
                break;
            }
            case CilCarKod:
            case CilJK:
            case CilVaha:
            case CilPopis: {
                db::Query q(tr, QStringLiteral("update S010 set ") + sloupec + QStringLiteral(" = :H where CISLO = :CISLO"));
                if (n.cil == CilVaha) q.ParamByName(QStringLiteral("H")).setCurrency(r.vaha);
                else q.ParamByName(QStringLiteral("H")).setString(n.cil == CilCarKod ? r.carKod : n.cil == CilJK ? r.jk : r.popis);
                q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                ac::proved(q);
                break;
            }
            default: {
                // a price of the item; the other selling price follows by the rate of its VAT kind
                QString sql = QStringLiteral("update S010 set ") + sloupec + QStringLiteral(" = :C");
                Currency druha;
                const bool obe = n.cil == CilPCena || n.cil == CilPCenaD;
                const Currency sazba = obe ? ac::sazbaPolozky(tr, r.cislo, n) : Currency();
                if (n.cil == CilPCena) {
                    druha = ZaokrouhliCenu(doklad::CenaSDani(r.cena2, sazba, doklad::NaDesetinna(3)).value_or(Currency()));
                    sql += QStringLiteral(", PCENAD = :D");
                } else if (n.cil == CilPCenaD) {
                    druha = ZaokrouhliCenu(doklad::CenaBezDane(r.cena2, sazba, doklad::NaDesetinna(3)).value_or(Currency()));
                    sql += QStringLiteral(", PCENA = :D");
                }
                if (!n.pneu) sql += QStringLiteral(", INFOA = :INFOA");
                db::Query q(tr, sql + QStringLiteral(" where CISLO = :CISLO"));
                q.ParamByName(QStringLiteral("C")).setCurrency(r.cena2);
                if (n.cil == CilPCena || n.cil == CilPCenaD) q.ParamByName(QStringLiteral("D")).setCurrency(druha);
                if (!n.pneu) q.ParamByName(QStringLiteral("INFOA")).setString(n.dnes.toString(QStringLiteral("dd.MM.yyyy")));
                q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                ac::proved(q);
                break;
            }
            }
            ++hotovo;
        }
        if (pocet) *pocet = hotovo;
    };
    return u;
}

QString ZpravaAktualizace(int cil, int pocet)
{
    const QString n = QString::number(pocet);
    switch (cil) {
    case CilCarKod: return QStringLiteral("Byly aktualizovány údaje EAN kódů u položek (") + n + QLatin1Char(')');
    case CilJK: return QStringLiteral("Byly aktualizovány údaje JK u položek (") + n + QLatin1Char(')');
    case CilStitekEU: return QStringLiteral("Byly aktualizovány údaje štítku EU u položek (") + n + QLatin1Char(')');
    case CilEprel: return QStringLiteral("Byly aktualizovány údaje EPREL u položek (") + n + QLatin1Char(')');
    default: return QStringLiteral("Byly aktualizovány ceny položek (") + n + QLatin1Char(')');
    }
}

} // namespace stock::ceniky
