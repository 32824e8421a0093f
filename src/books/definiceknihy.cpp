#include "books/definiceknihy.h"
#include <utility>
#include "books/pametdefinic.h"
#include "books/pravidlaknih.h"
#include "books/sdilenecteni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"

namespace {

QString chyba(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The numbered rows of HCF3 or HCF4 for the table into pole[1..]; rows past the
// fifteenth have no place and are left out.
template <int N>
int nactiSeznam(const QString& tabulka, const QString& tab, TF3Param (&pole)[N])
{
    int n = 0;
    try {
        const auto r = CtiDefinice(DataModule1->pFIBDBSys,
                                   QStringLiteral("SELECT * FROM %1 WHERE (TABULKA=:TABULKA AND PORADI>0) ORDER BY PORADI").arg(tab),
                                   {{QStringLiteral("TABULKA"), tabulka}});
        const int nazev = r->sloupec(QStringLiteral("NAZEV")), popis = r->sloupec(QStringLiteral("POPIS"));
        for (int i = 0; i < r->radku() && n < N - 1; ++i) {
            ++n;
            pole[n].Nazev = r->text(i, nazev).trimmed();
            pole[n].Popis = r->text(i, popis).trimmed();
        }
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    return n;
}

}   // namespace

void TDefiniceKnihy::Query1InitA(const QString& kodNaz, int zpus)
{
    try {
        const auto r = CtiDefinice(DataModule1->pFIBDBSys,
                                   QStringLiteral("select case when KodNaz = :KodNaz then 1 else 2 end as PorNaz,\n"
                                                  "       A.*\n"
                                                  "  from HCQ1 A\n"
                                                  " where (A.TABULKA = :TABULKA)\n"
                                                  " order by 1"),
                                   {{QStringLiteral("KodNaz"), kodNaz}, {QStringLiteral("TABULKA"), Tabulka.str()}});
        if (r->radku() > 0) {
            const auto pole = [&r](const char* nazev) { return r->text(0, r->sloupec(QLatin1String(nazev))).trimmed(); };
            Q1dotaz = pole("DOTAZ");
            if (zpus == 0) {
                Q1where = pole("PODMINKA");
                Q1order = pole("TRIDENI");
                klic1a = pole("KLIC1A");
                klic1b = pole("KLIC1B");
                klic1c = pole("KLIC1C");
                nazevKnihy2 = pole("POPIS");
                // A third key column without a second one would ask for a field
                // without a name: it moves up into the second place.
                if (klic1b.isEmpty() && !klic1c.isEmpty()) std::swap(klic1b, klic1c);
            }
        }
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    Q1uzivp.clear();
    try {
        std::optional<db::Transaction> vlastni;
        db::Transaction& t = SdileneCteni::pro(DataModule1->pFIBDBData, vlastni);
        db::Query q(t, QStringLiteral("select Podminka\n  from H019\n where (TABULKA = :TABULKA) and (CU = :CU)"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(Tabulka);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();
        if (!q.Eof()) Q1uzivp = q.FieldByName(QStringLiteral("PODMINKA")).AsString().trimmed();
        q.Close();
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
}

void TDefiniceKnihy::NactiDefiniciKnihy()
{
    Query1InitA(QString(), 0);
    const TPravidlaKnihy* pravidla = PravidlaKnihy(Tabulka);
    if (pravidla && pravidla->podminkaUzivatele) pravidla->podminkaUzivatele(Q1uzivp);
    const int from = Q1dotaz.indexOf(QLatin1String("FROM"), 0, Qt::CaseInsensitive);
    TabPohl = from >= 0 ? Q1dotaz.mid(from + 4).trimmed().left(4) : QString();
    TabKeyF = klic1a;
    pklic = 1;
    if (!klic1b.isEmpty()) { TabKeyF += QLatin1Char(';') + klic1b; pklic = 2; }
    if (!klic1c.isEmpty()) { TabKeyF += QLatin1Char(';') + klic1c; pklic = 3; }
    Q1obnov = pravidla ? pravidla->obnov : QString();
}

void TDefiniceKnihy::NactiPoleF3()
{
    f3pocet = nactiSeznam(Tabulka, QStringLiteral("HCF3"), f3param);
}

void TDefiniceKnihy::nactiPoradi()
{
    f4pocet = nactiSeznam(Tabulka, QStringLiteral("HCF4"), f4param);
}

void TDefiniceKnihy::NactiPodminkyF5()
{
    f5poc = 0;
    try {
        const auto r = CtiDefinice(DataModule1->pFIBDBSys,
                                   QStringLiteral("SELECT * FROM HCF5 WHERE (TABULKA=:TABULKA AND PORADI>0) ORDER BY PORADI"),
                                   {{QStringLiteral("TABULKA"), Tabulka.str()}});
        const int typ = r->sloupec(QStringLiteral("TYP")), popis = r->sloupec(QStringLiteral("POPIS")),
                  nazev = r->sloupec(QStringLiteral("NAZEV"));
        for (int i = 0; i < r->radku() && f5poc < 20; ++i) {
            TZadaniF5& z = f5par[++f5poc];
            z.Typ = r->cislo(i, typ);
            z.Popis = r->text(i, popis).trimmed();
            z.Nazev = r->text(i, nazev).trimmed();
            z.Min.clear();
            z.Max.clear();
        }
    } catch (const std::exception& e) {
        ZapisLog(chyba(e));
    }
    for (int i = f5poc + 1; i <= 20; ++i) f5par[i] = TZadaniF5{};
}
