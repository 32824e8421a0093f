// Cash movements at the sales desk that are not sales.
#include "stock/pohyb/vkladvyber.h"
#include <QVariant>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/trzba.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/uhrady.h"
#include "stock/pokladna/uzaverkauc_p.h"
#include "stock/sluzby/chyba.h"

namespace stock {

namespace {

const QString kNepovedlo = QStringLiteral("Zápis položky do pokladního deníku se nepovedl !");

int16_t knihaVkladu(bool faktura) { return faktura && TS002.KnihaUhrF > 0 ? TS002.KnihaUhrF : TS002.KnihaSPok; }

int64_t cislo(db::Query& q, const QString& typ, int kniha, bool rezervuj)
{
    q.Close();
    const int64_t c = DalsiCislo(typ, kniha, rezervuj, q);
    q.Close();
    if (c == 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení"), false);
    // past its maximum the series has said so itself
    if (c < 0) throw TOdmitnutiUkonu(QString(), false);
    return c;
}

int64_t zapisMincovku(db::Query& q, const MemTable& m)
{
    q.setSql(QStringLiteral("select gen_id(S018_ID2, 1) from RDB$DATABASE"));
    q.ExecQuery();
    const int64_t id = q.field(0).AsInt64();
    q.Close();
    QString sloupce = QStringLiteral("ID2, TYP, MENA"), hodnoty = QStringLiteral(":ID2, 'PH', 'CZK'");
    for (int n : NominalyMincovky) {
        sloupce += QStringLiteral(", P%1").arg(n);
        hodnoty += QStringLiteral(", :P%1").arg(n);
    }
    q.setSql(QStringLiteral("insert into S018 (") + sloupce + QStringLiteral(") values (") + hodnoty + QStringLiteral(")"));
    q.ParamByName(QStringLiteral("ID2")).setInt64(id);
    for (int n : NominalyMincovky)
        q.ParamByName(QStringLiteral("P%1").arg(n)).setInteger(int(m.FieldByName(QStringLiteral("P%1").arg(n)).AsInt64()));
    q.ExecQuery();
    q.Close();
    return id;
}

bool mincovkaPotvrzena(const MemTable* m)
{
    return m && m->isActive() && !m->IsEmpty() && m->FieldByName(QStringLiteral("ZAPIS")).AsInteger() == 1;
}

} // namespace

const QStringList& DruhyVkladuVyberu()
{
    static const QStringList d{QStringLiteral("PH - počáteční hotovost"),    QStringLiteral("OP - ostatní příjmy"),
                               QStringLiteral("FV - úhrada faktury hotově"), QStringLiteral("FK - úhrada faktury kartou"),
                               QStringLiteral("OV - ostatní výdaje"),        QStringLiteral("OT - odvod tržeb")};
    return d;
}

DruhVkladu PopisDruhuVkladu(int druh)
{
    DruhVkladu d;
    d.kod = DruhyVkladuVyberu().value(druh).left(2);
    if (d.kod.isEmpty()) d.kod = QStringLiteral("OV");
    d.faktura = d.kod == QLatin1String("FV") || d.kod == QLatin1String("FK");
    d.vyber = d.kod == QLatin1String("OV") || d.kod == QLatin1String("OT");
    d.typ = d.kod == QLatin1String("FV") ? QStringLiteral("OP") : d.kod == QLatin1String("FK") ? QStringLiteral("OK") : d.kod;
    if (d.typ == QLatin1String("PH")) d.sloupec = QStringLiteral("POCSTAV");
    else if (d.typ == QLatin1String("OP")) d.sloupec = QStringLiteral("OSTPRIJMY");
    else if (d.typ == QLatin1String("OK")) d.sloupec = QStringLiteral("OSTKARTOU");
    else if (d.typ == QLatin1String("OT")) d.sloupec = QStringLiteral("ODVODTRZEB");
    else d.sloupec = QStringLiteral("OSTVYDAJE");
    return d;
}

QString OtazkaVkladu(int druh)
{
    return QStringLiteral("Opravdu zapsat ") + (PopisDruhuVkladu(druh).vyber ? QStringLiteral("výběr") : QStringLiteral("vklad")) +
           QStringLiteral(" hotovosti ?");
}

bool CastkaVkladu(const QString& text, Currency& kc)
{
    if (text.trimmed().isEmpty()) return false;
    const std::optional<Currency> c = pohyb::CastkaPlatby(text);
    if (!c) return false;
    kc = *c;
    return true;
}

CislaVkladu NactiCislaVkladu()
{
    CislaVkladu c;
    if (!DataModule1) return c;
    db::Transaction tr(DataModule1->pFIBDBData);
    try {
        tr.start();
        db::Query q(tr);
        c.vypis = DalsiCislo(QStringLiteral("PD"), TS002.KnihaSPok, false, q);
        q.Close();
        c.faktura = DalsiCislo(QStringLiteral("PX"), TS002.KnihaSPok, false, q);
        q.Close();
        tr.rollbackQuietly();
    } catch (const std::exception&) {
        // only shown: the write takes its numbers again and reports what fails
        tr.rollbackQuietly();
    }
    return c;
}

QString DotazNeuhrazenychFaktur(const QString& odberatel, QVariantMap& parametry)
{
    QString sql = QStringLiteral(
        "select FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC + coalesce(KRCM, 0) as KCCELC, KCZAPL, DATZAPL,"
        " KCCELC + coalesce(KRCM, 0) - coalesce(KCZAPL, 0) as KCNEZAPL, FORMAUHR, ICO, DIC, ZNAK, ZAUCT from H023"
        " where (KCCELC + coalesce(KRCM, 0) > coalesce(KCZAPL, 0))");
    const QString nazev = odberatel.trimmed().toUpper();
    if (nazev.isEmpty()) {
        sql += QStringLiteral(" and (DATVYST >= '1900-01-01')");
    } else {
        sql += QStringLiteral(" and (upper(NAZEV collate PXW_CSY) = :NAZEV)");
        parametry.insert(QStringLiteral("NAZEV"), nazev);
    }
    return sql;
}

NeuhrazenaFaktura NeuhrazenaZeSeznamu(const MemTable& seznam)
{
    NeuhrazenaFaktura f;
    f.faktura = seznam.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    f.nazev = seznam.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    f.nezaplaceno = seznam.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency();
    return f;
}

QString HledanaFirmaVkladu(const QString& poznamka)
{
    const QString t = poznamka.trimmed().toUpper();
    if (t.startsWith(QLatin1Char('+'))) return t;
    return (t.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + t;
}

QString PoznamkaUhradyFV(const NeuhrazenaFaktura& f)
{
    return (QStringLiteral("Úhrada FV ") + QString::number(f.faktura) + QLatin1Char(' ') + f.nazev).left(50);
}

QString ChybaVkladu(const VkladVyber& v)
{
    const DruhVkladu d = PopisDruhuVkladu(v.druh);
    if (v.kc <= Currency{}) return QStringLiteral("Chybně zadaná částka !");
    if (d.faktura && v.doklad <= 0) return QStringLiteral("Není zadáno číslo faktury !");
    if (mincovkaPotvrzena(v.mincovka)) {
        const QString m = ChybaMincovky(*v.mincovka);
        if (!m.isEmpty()) return m;
    }
    return {};
}

TVysledekUkonu ZapisVkladVyber(const VkladVyber& v, int64_t& faktura, int64_t& vypis)
{
    faktura = 0;
    vypis = 0;
    if (!DataModule1) return TVysledekUkonu{TVysledekUkonu::Stav::Selhalo, 1, kNepovedlo, {}};
    const QString chyba = ChybaVkladu(v);
    if (!chyba.isEmpty()) return TVysledekUkonu{TVysledekUkonu::Stav::Odmitnuto, 1, chyba, {}};
    const DruhVkladu d = PopisDruhuVkladu(v.druh);
    const int16_t kniha = knihaVkladu(d.faktura);

    TUkonKnihy u;
    u.dalsiRok = d.faktura && FormH02 && FormH02->ArchivniRok(TU001.Rok) && DataModule1->DBDalsiRok.connected();
    u.rutina = QStringLiteral("TFormSEU.btnZapsatClick");
    u.zprava = kNepovedlo;
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok);
        if (d.faktura) {
            // chosen from the list a while ago: another desk may have taken its payment since
            q.setSql(QStringLiteral("select first 1 1 from H023 where FAKTURA = :FAKTURA"
                                    " and KCCELC + coalesce(KRCM, 0) > coalesce(KCZAPL, 0)"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.doklad);
            q.ExecQuery();
            const bool neuhrazena = !q.Eof();
            q.Close();
            if (!neuhrazena) throw TOdmitnutiUkonu(QStringLiteral("Neuhrazená faktura nebyla nalezena !"), false);
        }
        vypis = cislo(q, QStringLiteral("PD"), kniha, false);
        faktura = cislo(q, QStringLiteral("PX"), kniha, true);
        const int64_t idS018 = mincovkaPotvrzena(v.mincovka) ? zapisMincovku(q, *v.mincovka) : 0;

        q.setSql(QStringLiteral("insert into S017 (KNIHA, VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, POCSTAV, TRZBY,"
                                " TRZBYK, OSTPRIJMY, OSTKARTOU, OSTVYDAJE, ODVODTRZEB, ID_S018, UZEL, CU)"
                                " values (:KNIHA, :VYPIS, :TYP, :DATUM, :DOKLAD, :FAKTURA, :POZNAMKA, :POCSTAV, 0, 0,"
                                " :OSTPRIJMY, :OSTKARTOU, :OSTVYDAJE, :ODVODTRZEB, :ID_S018, :UZEL, :CU)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSPok);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        q.ParamByName(QStringLiteral("TYP")).setString(d.typ);
        q.ParamByName(QStringLiteral("DATUM")).setDateTime(v.datum);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.faktura ? v.doklad : 0);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ParamByName(QStringLiteral("POZNAMKA")).setString(v.poznamka.left(50));
        for (const char* s : {"POCSTAV", "OSTPRIJMY", "OSTKARTOU", "OSTVYDAJE", "ODVODTRZEB"})
            q.ParamByName(QLatin1String(s)).setCurrency(d.sloupec == QLatin1String(s) ? v.kc : Currency{});
        q.ParamByName(QStringLiteral("ID_S018")).setInt64(idS018);
        q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();
        q.Close();
        if (!d.faktura) return;

        const QString castka = uzaverka::prostaCastka(v.kc);
        if (TU001.FVUhradaH == 1) {
            q.setSql(QStringLiteral("insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU,"
                                    " TEXT, CU) values (:FAKTURA, 'SK', :DOKLAD, 1, :DATUM, :KC, 0, 'CZK', 1, 1, :TEXT, :CU)"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.doklad);
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
            q.ParamByName(QStringLiteral("DATUM")).setDate(v.datum.date());
            q.ParamByName(QStringLiteral("KC")).setCurrency(v.kc);
            q.ParamByName(QStringLiteral("TEXT"))
                .setString((QStringLiteral("Úhrada - ") + castka + QStringLiteral(" Kč - výpis ") + QString::number(vypis)).left(80));
            q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        } else {
            q.setSql(QStringLiteral("update H023 set DATZAPL = :DATUM where FAKTURA = :FAKTURA"));
            q.ParamByName(QStringLiteral("DATUM")).setDate(v.datum.date());
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.doklad);
        }
        t.Proved(q);
        q.Close();
        q.setSql(QStringLiteral("insert into H074 (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(v.doklad);
        // the history row's time of writing is the time of the payment's record
        q.ParamByName(QStringLiteral("TEXT"))
            .setString((QStringLiteral("Úhrada faktury ") + (d.typ == QLatin1String("OK") ? QStringLiteral("kartou") : QStringLiteral("hotově")) +
                        QStringLiteral(" (sklad) - ") + castka + QStringLiteral(" Kč - výpis číslo ") + QString::number(vypis) +
                        QStringLiteral(", doklad č.") + QString::number(faktura))
                           .left(120));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        t.Proved(q);
        q.Close();
    };
    const TVysledekUkonu r = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S017"), QString::number(vypis));
    if (!r.hotovo()) faktura = 0;
    return r;
}

TVysledekUkonu PoZapisuVkladu(const VkladVyber& v, int64_t faktura)
{
    TVysledekUkonu r;
    const DruhVkladu d = PopisDruhuVkladu(v.druh);
    const QDate od = TU002.EET_DatumOd;
    if (d.faktura && od.isValid() && (v.datum.date() >= od || TU002.EET_Rezim > 1))
        r.zprava = ZapisUhraduEET(faktura, v.doklad, 1, 0, d.typ == QLatin1String("OK") ? 1 : 0).zprava;
    TiskPVdoklad(faktura, faktura, 21);
    return r;
}

} // namespace stock
