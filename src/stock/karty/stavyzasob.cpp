#include "stock/karty/stavyzasob.h"
#include <QHash>
#include <algorithm>
#include <tuple>
#include <map>
#include "platform/currency.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "stock/karty/sluzbas12.h"
#include "platform/programtime.h"

namespace stock {

namespace {

// A statistical-group code is at most five characters (S010.STAT3); the
// entry field holds 80, so no honest list is longer than a few dozen codes.
constexpr int MaxDelkaKodu = 5;
constexpr int MaxPocetKodu = 40;

QString tr_(const char* t) { return QString::fromUtf8(t); }

// "(COL IN (:P_1,:P_2,...))" with each code bound.
QString podminkaSeznamu(const QString& sloupec, const QStringList& kody, const QString& predpona, QVariantMap& par)
{
    QStringList jmena;
    for (int i = 0; i < kody.size(); ++i) {
        const QString j = predpona + QString::number(i + 1);
        jmena << QLatin1Char(':') + j;
        par.insert(j, kody[i]);
    }
    return QStringLiteral("(") + sloupec + QStringLiteral(" IN (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
}

void nastavParametry(db::Query& q, const QVariantMap& par)
{
    for (auto it = par.cbegin(); it != par.cend(); ++it)
        if (q.hasParam(it.key())) q.ParamByName(it.key()).setValue(it.value());
}

QString klicSkladu(int sklad) { return QString::asprintf("%3d", sklad); }

QHash<QString, QString> nazvy(db::Transaction& tr, const QString& sql)
{
    QHash<QString, QString> out;
    db::Query q(tr, sql);
    for (q.ExecQuery(); !q.Eof(); q.Next()) out.insert(q.field(0).AsString().trimmed(), q.field(1).AsString());
    return out;
}

bool celeCislo(const QString& text, int& cislo)
{
    bool ok = false;
    cislo = text.trimmed().toInt(&ok);
    return ok;
}

// The two warehouses as typed (an empty one reads 0); the message when one is no number.
QString ctiSklady(const ZadaniObratu& z, int& s1, int& s2)
{
    s1 = s2 = 0;
    if (!z.sklad1.trimmed().isEmpty() && !celeCislo(z.sklad1, s1)) return tr_("Chybně zadané číslo skladu !");
    if (!z.sklad2.trimmed().isEmpty() && !celeCislo(z.sklad2, s2)) return tr_("Chybně zadané číslo skladu !");
    return {};
}

// Holds a table's grid updates back while it fills, in every way out.
class PozdrzeniTabulky {
public:
    explicit PozdrzeniTabulky(MemTable& t) : t_(t) { t_.DisableControls(); }
    ~PozdrzeniTabulky() { t_.EnableControls(); }
    PozdrzeniTabulky(const PozdrzeniTabulky&) = delete;
    PozdrzeniTabulky& operator=(const PozdrzeniTabulky&) = delete;

private:
    MemTable& t_;
};

// The warehouse range of "Skladů": below 1 all warehouses, otherwise from the
// first to the second (the first alone when the second is empty).
QString rozsahSkladu(const ZadaniObratu& z, int& s1, int& s2)
{
    int a = 0, b = 0;
    if (QString e = ctiSklady(z, a, b); !e.isEmpty()) return e;
    if (a < 1) {
        s1 = 1;
        s2 = 999;
        return {};
    }
    s1 = a;
    s2 = z.sklad2.trimmed().isEmpty() ? a : b;
    if (s2 < s1) return tr_("Chybně zadaný rozsah skladů !");
    return {};
}

struct Mira {
    Currency kc, pn, celk, pkc, pkcd;
    void pricti(const Mira& o, int znamenko)
    {
        kc += o.kc * znamenko;
        pn += o.pn * znamenko;
        celk += o.celk * znamenko;
        pkc += o.pkc * znamenko;
        pkcd += o.pkcd * znamenko;
    }
};

struct Souhrn {
    Mira ps, pr, vy;
    Currency nakup, prevP, ostPr, prode, prevV, ostVy, prodPKc, prodPKcD;
};

struct Mesic {
    Currency pskc, pspn, pscelk, prkc, prpn, prcelk, vykc, vypn, vycelk;
};

void napisMiru(MemTable& t, const char* predpona, const Mira& m)
{
    const QString p = QString::fromLatin1(predpona);
    t.FieldByName(p + QStringLiteral("KC")).setAsCurrency(m.kc);
    t.FieldByName(p + QStringLiteral("PN")).setAsCurrency(m.pn);
    t.FieldByName(p + QStringLiteral("CELK")).setAsCurrency(m.celk);
    t.FieldByName(p + QStringLiteral("PKC")).setAsCurrency(m.pkc);
    t.FieldByName(p + QStringLiteral("PKCD")).setAsCurrency(m.pkcd);
}

void pridejPole(MemTable& t, const QString& jmeno, MemFieldType typ, int velikost, const QString& titulek)
{
    const int i = t.addField(jmeno, typ, velikost);
    t.fieldDef(i).displayLabel = titulek;
    if (typ == MemFieldType::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    if (typ == MemFieldType::Float) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.####");
}

void pripravTabulku(MemTable& t)
{
    t.clearFilter();
    if (t.isActive()) t.EmptyTable();
    else t.Open();
}

QString datumText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}   // namespace

RokZasob AktualniRokZasob()
{
    RokZasob r;
    r.rok = TS001.Rok;
    r.prvniDen = TS001.Datum0101;
    r.posledniDen = TS001.Datum3112;
    r.obdobi = TS001.Obdobi;
    return r;
}

bool RozeberSkupiny(const QString& seznam, QStringList& kody, QString& chyba)
{
    kody.clear();
    chyba.clear();
    for (const QString& k : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString kod = k.trimmed();
        if (kod.isEmpty()) continue;
        if (kod.size() > MaxDelkaKodu) {
            chyba = tr_("Chybně zadaný kód statistické skupiny \"") + kod + tr_("\" - kód má nejvýše 5 znaků !");
            return false;
        }
        if (!kody.contains(kod)) kody << kod;
    }
    if (kody.size() > MaxPocetKodu) {
        chyba = tr_("Seznam statistických skupin je příliš dlouhý (nejvýše %1 kódů) !").arg(MaxPocetKodu);
        return false;
    }
    return true;
}

// ============================================================================ the result tables

void DefinujSouhrnObratu(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::Integer, 0, tr_("Období"));
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::String, 3, tr_("Sklad"));
    pridejPole(t, QStringLiteral("NAZEVSKLADU"), MemFieldType::String, 30, tr_("Název"));
    const struct { const char* p; const char* titulek; } skupiny[] = {
        {"PS", "Poč.stav"}, {"PR", "Příjem"}, {"VY", "Výdej"}, {"ZU", "Zůstatek"}};
    for (const auto& s : skupiny) {
        const QString p = QString::fromLatin1(s.p), t0 = tr_(s.titulek);
        pridejPole(t, p + QStringLiteral("KC"), MemFieldType::Currency, 0, t0 + tr_(" v poř.cenách"));
        pridejPole(t, p + QStringLiteral("PN"), MemFieldType::Currency, 0, t0 + tr_(" - pořiz.náklady"));
        pridejPole(t, p + QStringLiteral("CELK"), MemFieldType::Currency, 0, t0 + tr_(" celkem"));
        pridejPole(t, p + QStringLiteral("PKC"), MemFieldType::Currency, 0, t0 + tr_(" v prod.cenách"));
        pridejPole(t, p + QStringLiteral("PKCD"), MemFieldType::Currency, 0, t0 + tr_(" v prod.cenách s DPH"));
    }
    pridejPole(t, QStringLiteral("ZMSTACELK"), MemFieldType::Currency, 0, tr_("Změna stavu"));
    pridejPole(t, QStringLiteral("NAKUPCELK"), MemFieldType::Currency, 0, tr_("Nákupy"));
    pridejPole(t, QStringLiteral("PREVPCELK"), MemFieldType::Currency, 0, tr_("Převody - příjem"));
    pridejPole(t, QStringLiteral("OSTPRCELK"), MemFieldType::Currency, 0, tr_("Ostatní příjmy"));
    pridejPole(t, QStringLiteral("PRODECELK"), MemFieldType::Currency, 0, tr_("Prodeje"));
    pridejPole(t, QStringLiteral("PREVVCELK"), MemFieldType::Currency, 0, tr_("Převody - výdej"));
    pridejPole(t, QStringLiteral("OSTVYCELK"), MemFieldType::Currency, 0, tr_("Ostatní výdeje"));
    pridejPole(t, QStringLiteral("PRODPKC"), MemFieldType::Currency, 0, tr_("Tržby bez DPH"));
    pridejPole(t, QStringLiteral("PRODPKCD"), MemFieldType::Currency, 0, tr_("Tržby s DPH"));
}

void DefinujObratyObdobi(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::Integer, 0, tr_("Období"));
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::String, 3, tr_("Sklad"));
    pridejPole(t, QStringLiteral("NAZEVSKLADU"), MemFieldType::String, 30, tr_("Název"));
    const struct { const char* p; const char* titulek; } skupiny[] = {
        {"PS", "Poč.stav"}, {"PR", "Příjem"}, {"VY", "Výdej"}, {"ZU", "Zůstatek"}};
    for (const auto& s : skupiny) {
        const QString p = QString::fromLatin1(s.p), t0 = tr_(s.titulek);
        pridejPole(t, p + QStringLiteral("KC"), MemFieldType::Currency, 0, t0 + tr_(" v poř.cenách"));
        pridejPole(t, p + QStringLiteral("PN"), MemFieldType::Currency, 0, t0 + tr_(" - pořiz.náklady"));
        pridejPole(t, p + QStringLiteral("CELK"), MemFieldType::Currency, 0, t0 + tr_(" celkem"));
    }
}

void DefinujObratySkupin(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("OBDOBI"), MemFieldType::String, 6, tr_("Období"));
    pridejPole(t, QStringLiteral("SK"), MemFieldType::String, 2, tr_("Úč.skupina"));
    pridejPole(t, QStringLiteral("TYPCENY"), MemFieldType::String, 2, tr_("Cena"));
    pridejPole(t, QStringLiteral("POCS"), MemFieldType::Currency, 0, tr_("Počáteční stav"));
    pridejPole(t, QStringLiteral("PRIR"), MemFieldType::Currency, 0, tr_("Přírůstky"));
    pridejPole(t, QStringLiteral("UBYT"), MemFieldType::Currency, 0, tr_("Úbytky"));
    pridejPole(t, QStringLiteral("ZUST"), MemFieldType::Currency, 0, tr_("Konečný stav"));
    pridejPole(t, QStringLiteral("NAZEVSK"), MemFieldType::String, 30, tr_("Název skupiny"));
}

void DefinujObratyPolozek(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    pridejPole(t, QStringLiteral("SKLAD"), MemFieldType::SmallInt, 0, tr_("Sklad"));
    pridejPole(t, QStringLiteral("CISLO"), MemFieldType::String, 15, tr_("Číslo položky"));
    pridejPole(t, QStringLiteral("NAZEV"), MemFieldType::String, 15, tr_("Název"));
    pridejPole(t, QStringLiteral("POPIS"), MemFieldType::String, 40, tr_("Popis"));
    pridejPole(t, QStringLiteral("MJ"), MemFieldType::String, 3, tr_("MJ"));
    pridejPole(t, QStringLiteral("CENA"), MemFieldType::Currency, 0, tr_("Nák.cena"));
    pridejPole(t, QStringLiteral("PCENA"), MemFieldType::Currency, 0, tr_("Prod.cena"));
    pridejPole(t, QStringLiteral("PCENAD"), MemFieldType::Currency, 0, tr_("Prod.cena s DPH"));
    pridejPole(t, QStringLiteral("POCSTAV"), MemFieldType::Float, 0, tr_("Poč.stav"));
    pridejPole(t, QStringLiteral("PRIJEM"), MemFieldType::Float, 0, tr_("Příjem"));
    pridejPole(t, QStringLiteral("VYDEJ"), MemFieldType::Float, 0, tr_("Výdej"));
    pridejPole(t, QStringLiteral("ZUST"), MemFieldType::Float, 0, tr_("Zůstatek"));
    pridejPole(t, QStringLiteral("ZMENA"), MemFieldType::Float, 0, tr_("Změna"));
    pridejPole(t, QStringLiteral("KPOCSTAV"), MemFieldType::Currency, 0, tr_("Poč.stav Kč"));
    pridejPole(t, QStringLiteral("KPRIJEM"), MemFieldType::Currency, 0, tr_("Příjem Kč"));
    pridejPole(t, QStringLiteral("KVYDEJ"), MemFieldType::Currency, 0, tr_("Výdej Kč"));
    pridejPole(t, QStringLiteral("KZUST"), MemFieldType::Currency, 0, tr_("Zůstatek Kč"));
    pridejPole(t, QStringLiteral("STAT1"), MemFieldType::String, 3, tr_("Stat.skupina 1"));
    pridejPole(t, QStringLiteral("NAZEVSTAT1"), MemFieldType::String, 30, tr_("Název skupiny"));
}

// ============================================================================ "Skladů"

QString VypocetObratuSkladu(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, bool podleStat3,
                            bool prevodyDoProdeje, MemTable& a61, MemTable& a62, const HlaseniPrubehu& prubeh)
{
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    int s1 = 0, s2 = 0;
    if (QString e = rozsahSkladu(z, s1, s2); !e.isEmpty()) return e;
    const int m1 = VratObdobiUc(rok.prvniDen) % 100;
    const int m2 = VratObdobiUc(rok.posledniDen) % 100;
    const int p0 = rok.rok * 100 + m1;
    const QDate d0 = rok.prvniDen;
    if (!z.datum1.isValid()) z.datum1 = QDate(rok.rok, 1, 1);
    if (!z.datum2.isValid()) z.datum2 = programtime::today();
    if (z.datum1 < d0) return tr_("Výpočet pro datum ") + datumText(z.datum1) + tr_(" musíte provést v archivu !");
    if (z.datum2 < z.datum1) return tr_("Chybně zadaný rozsah datumu !");
    const bool sk = !z.sk1.trimmed().isEmpty();
    const QString sk1 = sk ? z.sk1.trimmed() : QStringLiteral("00");
    const QString sk2 = sk ? (z.sk2.trimmed().isEmpty() ? sk1 : z.sk2.trimmed()) : QStringLiteral("99");
    QStringList stat3;
    QString chyba;
    if (!RozeberSkupiny(z.stat3, stat3, chyba)) return chyba;

    DefinujSouhrnObratu(a61);
    DefinujObratyObdobi(a62);
    PozdrzeniTabulky pozdrzeni61(a61), pozdrzeni62(a62);
    pripravTabulku(a61);
    pripravTabulku(a62);

    std::map<QString, Souhrn> souhrn;
    std::map<std::pair<QString, int>, Mesic> mesice;
    QVariantMap par;
    par.insert(QStringLiteral("SKLAD1"), s1);
    par.insert(QStringLiteral("SKLAD2"), s2);
    const QString klicSloupec = podleStat3 ? QStringLiteral("coalesce(S010.STAT3, '')") : QStringLiteral("S011.SKLAD");
    const auto klic = [&](const db::Field& f) {
        if (!podleStat3) return klicSkladu(f.AsInteger());
        const QString k = f.AsString().trimmed();
        return k.isEmpty() ? QStringLiteral("---") : k;
    };
    const QString podminkaStat3 = stat3.isEmpty() ? QString()
                                                  : QStringLiteral("\n   AND ") + podminkaSeznamu(QStringLiteral("S010.STAT3"), stat3,
                                                                                                 QStringLiteral("ST3_"), par);

    // 1. the cards' opening state of the year
    krok(tr_("1. Počáteční stav"));
    {
        QString sql = QStringLiteral("SELECT ") + klicSloupec + QStringLiteral(" AS KLIC, SUM(S011.KMNOZ) AS PSKC, SUM(S011.PNMNOZ) AS PSPN,\n"
                      "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENA, 2) AS NUMERIC(18,4))) AS PSPKC,\n"
                      "  SUM(CAST(ROUND(S011.MNOZ * S011.PCENAD, 2) AS NUMERIC(18,4))) AS PSPKCD\n"
                      "  FROM S011 LEFT JOIN S010 ON S010.CISLO = S011.CISLO\n"
                      " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)");
        if (sk) {
            sql += QStringLiteral("\n   AND (S010.SK >= :SK1) AND (S010.SK <= :SK2)");
            par.insert(QStringLiteral("SK1"), sk1);
            par.insert(QStringLiteral("SK2"), sk2);
        }
        sql += podminkaStat3 + QStringLiteral("\n GROUP BY 1");
        db::Query q(tr, sql);
        nastavParametry(q, par);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency kc = q.field(1).AsCurrency(), pn = q.field(2).AsCurrency();
            if (kc == Currency() && pn == Currency()) continue;
            Souhrn& s = souhrn[klic(q.field(0))];
            s.ps.kc = kc;
            s.ps.pn = pn;
            s.ps.celk = kc + pn;
            s.ps.pkc = q.field(3).AsCurrency();
            s.ps.pkcd = q.field(4).AsCurrency();
            Mesic& m = mesice[{klic(q.field(0)), p0}];
            m.pskc = kc;
            m.pspn = pn;
            m.pscelk = kc + pn;
        }
    }

    // 2. the lines that count, summed per key, kind, type and day; their days
    // also give the months of step 5
    krok(tr_("2. Obraty zásob"));
    struct Den {
        QString klic;
        QDate datum;
        bool prijem;
        Currency kc, pn;
    };
    std::vector<Den> dny;
    {
        par.insert(QStringLiteral("D0"), d0);
        par.insert(QStringLiteral("DATUM2"), z.datum2);
        par.insert(QStringLiteral("LSK1"), sk1);
        par.insert(QStringLiteral("LSK2"), sk2);
        const QString sql =
            QStringLiteral("SELECT ") + (podleStat3 ? klicSloupec : QStringLiteral("S022.SKLAD"))
            + QStringLiteral(" AS KLIC, S022.DRUHDP, S022.TYPDP, S022.DATUM,\n"
                             "  SUM(S022.KC) AS KC, SUM(S022.PORIZNAK) AS PN,\n"
                             "  SUM(CAST(S022.MNOZ * S011.PCENA AS NUMERIC(18,4))) AS PKC,\n"
                             "  SUM(CAST(S022.MNOZ * S011.PCENAD AS NUMERIC(18,4))) AS PKCD,\n"
                             "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENA\n"
                             "    ELSE CAST(ROUND(S022.PCENA * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKC,\n"
                             "  SUM(CAST(ROUND(CASE WHEN COALESCE(S021.KURZ, 1) IN (0, 1) THEN S022.PCENAD\n"
                             "    ELSE CAST(ROUND(S022.PCENAD * S021.KURZ, 4) AS NUMERIC(18,4)) END * S022.MNOZ, 2) AS NUMERIC(18,4))) AS PRODPKCD\n"
                             "  FROM S022\n"
                             "  LEFT JOIN S021 ON S021.DOKLAD = S022.DOKLAD\n"
                             "  LEFT JOIN S011 ON S011.SKLAD = S022.SKLAD AND S011.CISLO = S022.CISLO\n"
                             "  LEFT JOIN S010 ON S010.CISLO = S022.CISLO\n"
                             " WHERE (S022.DATUM >= :D0) AND (S022.DATUM <= :DATUM2)\n"
                             "   AND (S022.SKLAD >= :SKLAD1) AND (S022.SKLAD <= :SKLAD2)\n"
                             "   AND (S022.DRUHDP IN (1, 2, 3)) AND (S022.BS = 'N') AND (S022.DRUH < '5')\n"
                             "   AND (S022.SK >= :LSK1) AND (S022.SK <= :LSK2)")
            + podminkaStat3 + QStringLiteral("\n GROUP BY 1, 2, 3, 4");
        db::Query q(tr, sql);
        nastavParametry(q, par);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString k = klic(q.field(0));
            const bool prijem = q.field(1).AsInteger() == 1;
            const QString typ = q.field(2).AsString().trimmed();
            const QDate datum = q.field(3).AsDate();
            Mira m;
            m.kc = q.field(4).AsCurrency();
            m.pn = q.field(5).AsCurrency();
            m.celk = m.kc + m.pn;
            m.pkc = q.field(6).AsCurrency();
            m.pkcd = q.field(7).AsCurrency();
            Souhrn& s = souhrn[k];
            if (datum < z.datum1) {
                s.ps.pricti(m, prijem ? 1 : -1);
            } else if (prijem) {
                s.pr.pricti(m, 1);
                (typ == QLatin1String("NA") ? s.nakup : typ == QLatin1String("PP") ? s.prevP : s.ostPr) += m.celk;
            } else {
                s.vy.pricti(m, 1);
                (typ == QLatin1String("PR") ? s.prode : typ == QLatin1String("PV") ? s.prevV : s.ostVy) += m.celk;
                if (typ == QLatin1String("PR") || (prevodyDoProdeje && typ == QLatin1String("PV"))) {
                    s.prodPKc += q.field(8).AsCurrency();
                    s.prodPKcD += q.field(9).AsCurrency();
                }
            }
            dny.push_back({k, datum, prijem, m.kc, m.pn});
        }
    }

    // 3. the summary rows
    krok(tr_("3. Výpočet zůstatků"));
    const QHash<QString, QString> jmena =
        podleStat3 ? nazvy(tr, QStringLiteral("SELECT KOD, NAZEV FROM SC09 WHERE DRUH = '3'"))
                   : nazvy(tr, QStringLiteral("SELECT SKLAD, NAZEV FROM SC04"));
    const auto jmeno = [&](const QString& k) { return jmena.value(podleStat3 ? k : k.trimmed()); };
    for (const auto& [k, s] : souhrn) {
        Mira zu;
        zu.pricti(s.ps, 1);
        zu.pricti(s.pr, 1);
        zu.pricti(s.vy, -1);
        a61.Append();
        a61.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(p0);
        a61.FieldByName(QStringLiteral("SKLAD")).setAsString(k);
        a61.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(jmeno(k));
        napisMiru(a61, "PS", s.ps);
        napisMiru(a61, "PR", s.pr);
        napisMiru(a61, "VY", s.vy);
        napisMiru(a61, "ZU", zu);
        a61.FieldByName(QStringLiteral("ZMSTACELK")).setAsCurrency(zu.celk - s.ps.celk);
        a61.FieldByName(QStringLiteral("NAKUPCELK")).setAsCurrency(s.nakup);
        a61.FieldByName(QStringLiteral("PREVPCELK")).setAsCurrency(s.prevP);
        a61.FieldByName(QStringLiteral("OSTPRCELK")).setAsCurrency(s.ostPr);
        a61.FieldByName(QStringLiteral("PRODECELK")).setAsCurrency(s.prode);
        a61.FieldByName(QStringLiteral("PREVVCELK")).setAsCurrency(s.prevV);
        a61.FieldByName(QStringLiteral("OSTVYCELK")).setAsCurrency(s.ostVy);
        a61.FieldByName(QStringLiteral("PRODPKC")).setAsCurrency(s.prodPKc);
        a61.FieldByName(QStringLiteral("PRODPKCD")).setAsCurrency(s.prodPKcD);
        a61.Post();
    }

    // 4. a row per key and month of the year
    krok(tr_("4. Příprava tabulky obratů (") + QString::number(souhrn.size()) + QLatin1Char(')'));
    for (const auto& [k, s] : souhrn)
        for (int m = m1; m <= m2; ++m) mesice.try_emplace({k, rok.rok * 100 + m});

    // 5. the months' movements, from the year's first day on
    krok(tr_("5. Výpočet obratů po obdobích"));
    QHash<QDate, int> obdobiDne;
    for (const Den& d : dny) {
        auto o = obdobiDne.find(d.datum);
        if (o == obdobiDne.end()) o = obdobiDne.insert(d.datum, VratObdobiUc(d.datum));
        auto it = mesice.find({d.klic, *o});
        if (it == mesice.end()) continue;
        Mesic& m = it->second;
        if (d.prijem) {
            m.prkc += d.kc;
            m.prpn += d.pn;
            m.prcelk += d.kc + d.pn;
        } else {
            m.vykc += d.kc;
            m.vypn += d.pn;
            m.vycelk += d.kc + d.pn;
        }
    }

    // 6. each month starts with the end of the one before
    krok(tr_("6. Převod zůstatků v tabulce obratů"));
    QString predchoziKlic;
    Currency kc, pn, celk;
    for (auto& [kp, m] : mesice) {
        if (kp.first == predchoziKlic && kp.second % 100 > m1) {
            m.pskc = kc;
            m.pspn = pn;
            m.pscelk = celk;
        }
        kc = m.pskc + m.prkc - m.vykc;
        pn = m.pspn + m.prpn - m.vypn;
        celk = m.pscelk + m.prcelk - m.vycelk;
        predchoziKlic = kp.first;
        a62.Append();
        a62.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(kp.second);
        a62.FieldByName(QStringLiteral("SKLAD")).setAsString(kp.first);
        a62.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(jmeno(kp.first));
        a62.FieldByName(QStringLiteral("PSKC")).setAsCurrency(m.pskc);
        a62.FieldByName(QStringLiteral("PSPN")).setAsCurrency(m.pspn);
        a62.FieldByName(QStringLiteral("PSCELK")).setAsCurrency(m.pscelk);
        a62.FieldByName(QStringLiteral("PRKC")).setAsCurrency(m.prkc);
        a62.FieldByName(QStringLiteral("PRPN")).setAsCurrency(m.prpn);
        a62.FieldByName(QStringLiteral("PRCELK")).setAsCurrency(m.prcelk);
        a62.FieldByName(QStringLiteral("VYKC")).setAsCurrency(m.vykc);
        a62.FieldByName(QStringLiteral("VYPN")).setAsCurrency(m.vypn);
        a62.FieldByName(QStringLiteral("VYCELK")).setAsCurrency(m.vycelk);
        a62.FieldByName(QStringLiteral("ZUKC")).setAsCurrency(kc);
        a62.FieldByName(QStringLiteral("ZUPN")).setAsCurrency(pn);
        a62.FieldByName(QStringLiteral("ZUCELK")).setAsCurrency(celk);
        a62.Post();
    }
    a61.First();
    a62.First();
    krok(tr_("Hotovo !"));
    return {};
}

// ============================================================================ "Účetních skupin"

QString VypocetObratuSkupin(db::Transaction& tr, ZadaniObratu& z, const RokZasob& rok, MemTable& a65,
                            const HlaseniPrubehu& prubeh)
{
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    int s1 = 0, s2 = 999, a = 0, b = 0;
    if (QString e = ctiSklady(z, a, b); !e.isEmpty()) return e;
    if (a > 0 || b > 0) {
        s1 = a;
        s2 = std::max(a, b);
    }
    const int p1 = rok.prvniDen.isValid() ? rok.prvniDen.year() * 100 + rok.prvniDen.month() : rok.rok * 100 + 1;
    if (!z.datum2.isValid()) z.datum2 = programtime::today();
    if (z.datum2 > rok.posledniDen) z.datum2 = rok.posledniDen;
    const int pm = z.datum2.isValid() ? z.datum2.year() * 100 + z.datum2.month() : rok.obdobi;
    const int p2 = std::max(p1, VratObdobiUc(z.datum2));
    z.datum1 = QDate(p1 / 100, p1 % 100, 1);
    z.datum2 = QDate(pm / 100, pm % 100, 1).addMonths(1).addDays(-1);
    const bool sk = !z.sk1.trimmed().isEmpty();
    const QString sk1 = sk ? z.sk1.trimmed() : QStringLiteral("00");
    const QString sk2 = sk ? (z.sk2.trimmed().isEmpty() ? sk1 : z.sk2.trimmed()) : QStringLiteral("99");

    DefinujObratySkupin(a65);
    PozdrzeniTabulky pozdrzeni(a65);
    pripravTabulku(a65);

    // period, group, price type -> PocS, Prir, Ubyt
    struct Castky {
        Currency pocS, prir, ubyt;
        QString nazev;
    };
    const QString typy[] = {QStringLiteral("CP"), QStringLiteral("PN"), QStringLiteral("CE")};
    std::map<std::tuple<int, QString, int>, Castky> radky;
    {
        db::Query q(tr, QStringLiteral("SELECT SK, NAZEV FROM SC01 WHERE (SK >= :SK1) AND (SK <= :SK2)"));
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            for (int p = p1; p <= p2; ++p)
                for (int t = 0; t < 3; ++t) radky[{p, q.field(0).AsString().trimmed(), t}].nazev = q.field(1).AsString();
    }
    const auto pricti = [&](int p, const QString& sk, Currency kc, Currency pn, Currency Castky::*co) {
        const Currency hodnoty[] = {kc, pn, kc + pn};
        for (int t = 0; t < 3; ++t) {
            auto it = radky.find({p, sk, t});
            if (it != radky.end()) it->second.*co += hodnoty[t];
        }
    };

    krok(tr_("1. Počáteční stav"));
    {
        db::Query q(tr, QStringLiteral("SELECT S010.SK, SUM(S011.KMNOZ), SUM(S011.PNMNOZ)\n"
                                       "  FROM S011 JOIN S010 ON S010.CISLO = S011.CISLO\n"
                                       " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)\n"
                                       "   AND (S010.SK >= :SK1) AND (S010.SK <= :SK2)\n"
                                       " GROUP BY S010.SK"));
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
        q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            pricti(p1, q.field(0).AsString().trimmed(), q.field(1).AsCurrency(), q.field(2).AsCurrency(), &Castky::pocS);
    }

    krok(tr_("2. Obraty zásob"));
    {
        db::Query q(tr, QStringLiteral(
                            "SELECT SK, EXTRACT(YEAR FROM DATUM) * 100 + EXTRACT(MONTH FROM DATUM) AS MESIC,\n"
                            "  SUM(CASE WHEN DRUHDP = 0 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP = 0 THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP = 1 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP = 1 THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 THEN KC ELSE 0 END), SUM(CASE WHEN DRUHDP > 1 THEN PORIZNAK ELSE 0 END)\n"
                            "  FROM S022\n"
                            " WHERE (DATUM >= :DATUM1) AND (DATUM <= :DATUM2) AND (BS = 'N')\n"
                            "   AND (SK >= :SK1) AND (SK <= :SK2) AND (DRUHDP < 4) AND (DRUH < '5')\n"
                            "   AND (SKLAD >= :SKLAD1) AND (SKLAD <= :SKLAD2)\n"
                            " GROUP BY 1, 2"));
        q.ParamByName(QStringLiteral("DATUM1")).setDate(z.datum1);
        q.ParamByName(QStringLiteral("DATUM2")).setDate(z.datum2);
        q.ParamByName(QStringLiteral("SK1")).setString(sk1);
        q.ParamByName(QStringLiteral("SK2")).setString(sk2);
        q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
        q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString g = q.field(0).AsString().trimmed();
            const int mesic = q.field(1).AsInteger();
            const int p = VratObdobiUc(QDate(mesic / 100, mesic % 100, 1));
            pricti(p, g, q.field(2).AsCurrency(), q.field(3).AsCurrency(), &Castky::pocS);
            pricti(p, g, q.field(4).AsCurrency(), q.field(5).AsCurrency(), &Castky::prir);
            pricti(p, g, q.field(6).AsCurrency(), q.field(7).AsCurrency(), &Castky::ubyt);
        }
    }

    // period, group, type order: the next period of the same group and type
    // starts with this one's end
    krok(tr_("3. Výpočet zůstatků"));
    for (auto& [k, c] : radky) {
        const Currency zust = c.pocS + c.prir - c.ubyt;
        auto dalsi = radky.find({std::get<0>(k) + 1, std::get<1>(k), std::get<2>(k)});
        if (dalsi != radky.end()) dalsi->second.pocS = zust;
        a65.Append();
        a65.FieldByName(QStringLiteral("OBDOBI")).setAsString(QString::number(std::get<0>(k)));
        a65.FieldByName(QStringLiteral("SK")).setAsString(std::get<1>(k));
        a65.FieldByName(QStringLiteral("TYPCENY")).setAsString(typy[std::get<2>(k)]);
        a65.FieldByName(QStringLiteral("NAZEVSK")).setAsString(c.nazev);
        a65.FieldByName(QStringLiteral("POCS")).setAsCurrency(c.pocS);
        a65.FieldByName(QStringLiteral("PRIR")).setAsCurrency(c.prir);
        a65.FieldByName(QStringLiteral("UBYT")).setAsCurrency(c.ubyt);
        a65.FieldByName(QStringLiteral("ZUST")).setAsCurrency(zust);
        a65.Post();
    }
    a65.First();
    krok(tr_("Hotovo !"));
    return {};
}

std::function<bool(const MemTable&)> FiltrObratuSkupin(bool poMesicich, bool jenCelkovaCena, const QDate& datum2)
{
    if (poMesicich && !jenCelkovaCena) return {};
    const QString obdobi = poMesicich ? QString() : datum2.toString(QStringLiteral("yyyyMM"));
    return [obdobi, jenCelkovaCena](const MemTable& t) {
        if (!obdobi.isEmpty() && t.FieldByName(QStringLiteral("OBDOBI")).AsString() != obdobi) return false;
        return !jenCelkovaCena || t.FieldByName(QStringLiteral("TYPCENY")).AsString() == QLatin1String("CE");
    };
}

// ============================================================================ "Položek v MJ"

QString VypocetObratuPolozek(db::Transaction& tr, const ZadaniObratu& z, const RokZasob& rok,
                             const QSet<QString>* oznacene, bool jenSeZmenou, MemTable& a63,
                             const HlaseniPrubehu& prubeh)
{
    int s1 = 0, s2 = 0;
    if (QString e = ctiSklady(z, s1, s2); !e.isEmpty()) return e;
    const QDate datum1 = z.datum1.isValid() ? z.datum1 : rok.prvniDen;
    const QDate datum2 = z.datum2.isValid() ? z.datum2 : programtime::today();
    if (datum2 < datum1) return tr_("Chybně zadaný rozsah datumu !");
    DefinujObratyPolozek(a63);
    PozdrzeniTabulky pozdrzeni(a63);
    pripravTabulku(a63);
    if (prubeh) prubeh(tr_("Výpočet obratů položek"));
    // The lines of the year summed per card once, joined to the cards, rather
    // than four correlated sums per card.
    db::Query q(tr, QStringLiteral(
                        "SELECT C.SKLAD, C.CISLO, C.NAZEV, C.POPIS, C.MJ, C.CENA, C.PCENA, C.PCENAD,\n"
                        "  C.MNOZ + COALESCE(L.MPRED, 0) AS POCSTAV, COALESCE(L.PRIJEM, 0) AS PRIJEM,\n"
                        "  COALESCE(L.VYDEJ, 0) AS VYDEJ,\n"
                        "  COALESCE(C.KMNOZ, 0) + COALESCE(C.PNMNOZ, 0) + COALESCE(L.KPRED, 0) AS KPOCSTAV,\n"
                        "  COALESCE(L.KPRIJEM, 0) AS KPRIJEM, COALESCE(L.KVYDEJ, 0) AS KVYDEJ\n"
                        "  FROM S011 C LEFT JOIN (\n"
                        "    SELECT SKLAD, CISLO,\n"
                        "      SUM(CASE WHEN DATUM < :DATUM1 THEN CASE WHEN DRUHDP = 1 THEN MNOZ ELSE -MNOZ END ELSE 0 END) AS MPRED,\n"
                        "      SUM(CASE WHEN DATUM < :DATUM1 THEN CASE WHEN DRUHDP = 1 THEN KC + PORIZNAK ELSE -(KC + PORIZNAK) END"
                        " ELSE 0 END) AS KPRED,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP = 1 THEN MNOZ ELSE 0 END) AS PRIJEM,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP > 1 THEN MNOZ ELSE 0 END) AS VYDEJ,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP = 1 THEN KC + PORIZNAK ELSE 0 END) AS KPRIJEM,\n"
                        "      SUM(CASE WHEN DATUM >= :DATUM1 AND DRUHDP > 1 THEN KC + PORIZNAK ELSE 0 END) AS KVYDEJ\n"
                        "      FROM S022\n"
                        "     WHERE (SKLAD >= :SKLAD1) AND (SKLAD <= :SKLAD2) AND (BS = 'N') AND (DRUHDP IN (1, 2, 3))\n"
                        "       AND (DATUM >= :D0) AND (DATUM <= :DATUM2)\n"
                        "     GROUP BY SKLAD, CISLO) L ON L.SKLAD = C.SKLAD AND L.CISLO = C.CISLO\n"
                        " WHERE (C.SKLAD >= :SKLAD1) AND (C.SKLAD <= :SKLAD2)\n"
                        " ORDER BY C.SKLAD, C.CISLO"));
    q.ParamByName(QStringLiteral("DATUM1")).setDate(datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(datum2);
    q.ParamByName(QStringLiteral("D0")).setDate(rok.prvniDen);
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int sklad = q.field(0).AsInteger();
        const QString cislo = q.field(1).AsString();
        if (oznacene && !oznacene->contains(KlicKarty(sklad, cislo))) continue;
        const double pocStav = q.field(8).AsDouble(), prijem = q.field(9).AsDouble(), vydej = q.field(10).AsDouble();
        if (jenSeZmenou && prijem == 0 && vydej == 0) continue;
        const Currency kPoc = q.field(11).AsCurrency(), kPr = q.field(12).AsCurrency(), kVy = q.field(13).AsCurrency();
        a63.Append();
        a63.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        a63.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        a63.FieldByName(QStringLiteral("NAZEV")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("POPIS")).setAsString(q.field(3).AsString());
        a63.FieldByName(QStringLiteral("MJ")).setAsString(q.field(4).AsString());
        a63.FieldByName(QStringLiteral("CENA")).setAsCurrency(q.field(5).AsCurrency());
        a63.FieldByName(QStringLiteral("PCENA")).setAsCurrency(q.field(6).AsCurrency());
        a63.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(q.field(7).AsCurrency());
        a63.FieldByName(QStringLiteral("POCSTAV")).setAsDouble(pocStav);
        a63.FieldByName(QStringLiteral("PRIJEM")).setAsDouble(prijem);
        a63.FieldByName(QStringLiteral("VYDEJ")).setAsDouble(vydej);
        a63.FieldByName(QStringLiteral("ZUST")).setAsDouble(pocStav + prijem - vydej);
        a63.FieldByName(QStringLiteral("ZMENA")).setAsDouble(prijem - vydej);
        a63.FieldByName(QStringLiteral("KPOCSTAV")).setAsCurrency(kPoc);
        a63.FieldByName(QStringLiteral("KPRIJEM")).setAsCurrency(kPr);
        a63.FieldByName(QStringLiteral("KVYDEJ")).setAsCurrency(kVy);
        a63.FieldByName(QStringLiteral("KZUST")).setAsCurrency(kPoc + kPr - kVy);
        a63.Post();
    }
    a63.setFilter([](const MemTable& t) {
        return t.FieldByName(QStringLiteral("POCSTAV")).AsDouble() != 0 || t.FieldByName(QStringLiteral("PRIJEM")).AsDouble() != 0
               || t.FieldByName(QStringLiteral("VYDEJ")).AsDouble() != 0;
    });
    a63.setFiltered(true);
    a63.First();
    if (prubeh) prubeh(tr_("Hotovo !"));
    return {};
}

// ============================================================================ "Stat.skupin 1"

QString VypocetStavuStat1(db::Transaction& tr, const ZadaniObratu& z, bool pneu, MemTable& a63,
                          const HlaseniPrubehu& prubeh)
{
    int s1 = 0, s2 = 0;
    if (QString e = ctiSklady(z, s1, s2); !e.isEmpty()) return e;
    QStringList kody;
    QString chyba;
    if (!RozeberSkupiny(z.stat1, kody, chyba)) return chyba;
    if (kody.isEmpty() && pneu)
        kody = QStringList{QStringLiteral("OL"),  QStringLiteral("OZ"),  QStringLiteral("OU"),  QStringLiteral("CL"),
                           QStringLiteral("CZ"),  QStringLiteral("CU"),  QStringLiteral("4L"),  QStringLiteral("4Z"),
                           QStringLiteral("4U"),  QStringLiteral("4S"),  QStringLiteral("AS"),  QStringLiteral("M"),
                           QStringLiteral("NN"),  QStringLiteral("NNX"), QStringLiteral("NV"),  QStringLiteral("NVX"),
                           QStringLiteral("NVZ"), QStringLiteral("NXX"), QStringLiteral("NZ"),  QStringLiteral("NZN"),
                           QStringLiteral("NZX")};
    DefinujObratyPolozek(a63);
    PozdrzeniTabulky pozdrzeni(a63);
    pripravTabulku(a63);
    if (prubeh) prubeh(tr_("Výpočet stavu podle stat.skupin 1"));
    QVariantMap par;
    QString sql = QStringLiteral("SELECT S011.SKLAD, S010.STAT1, MAX(SC09.NAZEV) AS NAZEVSTAT1, SUM(S011.ZUST) AS ZUST,\n"
                                 "  SUM(S011.KZUST + S011.PNZUST) AS KZUST\n"
                                 "  FROM S011 JOIN S010 ON S010.CISLO = S011.CISLO\n"
                                 "  LEFT JOIN SC09 ON SC09.DRUH = '1' AND SC09.KOD = S010.STAT1\n"
                                 " WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)");
    if (!kody.isEmpty()) sql += QStringLiteral("\n   AND ") + podminkaSeznamu(QStringLiteral("S010.STAT1"), kody, QStringLiteral("ST1_"), par);
    sql += QStringLiteral("\n GROUP BY S011.SKLAD, S010.STAT1");
    db::Query q(tr, sql);
    nastavParametry(q, par);
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(s1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(s2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        a63.Append();
        a63.FieldByName(QStringLiteral("SKLAD")).setAsInteger(q.field(0).AsInteger());
        a63.FieldByName(QStringLiteral("STAT1")).setAsString(q.field(1).AsString());
        a63.FieldByName(QStringLiteral("NAZEVSTAT1")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("POPIS")).setAsString(q.field(2).AsString());
        a63.FieldByName(QStringLiteral("ZUST")).setAsDouble(q.field(3).AsDouble());
        a63.FieldByName(QStringLiteral("KZUST")).setAsCurrency(q.field(4).AsCurrency());
        a63.Post();
    }
    a63.First();
    if (prubeh) prubeh(tr_("Hotovo !"));
    return {};
}

void NactiPohybyKarty(db::Transaction& tr, int sklad, const QString& cislo, const QDate& od, const QDate& do_, MemTable& cil)
{
    db::Query q(tr, QStringLiteral("SELECT S022.DOKLAD, S022.RADEK, S022.DP, S022.DATUM, S022.MNOZ, S022.CENA, S022.PCENA,\n"
                                   "  S022.PCENAD, S022.STRED, S022.ZAKAZKA, S022.VARSYMOBJ, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST\n"
                                   "  FROM S022 LEFT JOIN S021 ON S021.DOKLAD = S022.DOKLAD\n"
                                   " WHERE (S022.SKLAD = :SKLAD) AND (S022.CISLO = :CISLO)\n"
                                   "   AND (S022.DATUM >= :DATUM1) AND (S022.DATUM <= :DATUM2)\n"
                                   " ORDER BY S022.DATUM, S022.DP"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(od);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(do_);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

// ============================================================================ the state at the end of a day

void DefinujTiskStavu(db::Transaction& tr, MemTable& a11)
{
    if (a11.fieldCount() > 0) return;
    db::Query q(tr, QStringLiteral("SELECT * FROM S011 WHERE 1 = 0"));
    q.ExecQuery();
    KopirujFieldDefs(a11, q);
    q.Close();
    const struct { const char* jmeno; MemFieldType typ; int velikost; } dalsi[] = {
        {"CARKOD", MemFieldType::String, 15},     {"SK", MemFieldType::String, 2},
        {"DRUH", MemFieldType::String, 1},        {"TYP1", MemFieldType::String, 1},
        {"TYP2", MemFieldType::String, 1},        {"TYPD", MemFieldType::String, 1},
        {"STAT1", MemFieldType::String, 3},       {"STAT2", MemFieldType::String, 3},
        {"STAT3", MemFieldType::String, 3},       {"KOEFSD", MemFieldType::Currency, 0},
        {"SAZBADPH", MemFieldType::Currency, 0},  {"KCSD", MemFieldType::Currency, 0},
        {"SAZBASDL", MemFieldType::Currency, 0},  {"SAZBASDV", MemFieldType::Currency, 0},
        {"PROCPRIR", MemFieldType::Currency, 0},  {"PROCPRIRCN", MemFieldType::Currency, 0},
        {"POZNAMKA1", MemFieldType::String, 300}, {"OZNACENI", MemFieldType::String, 100},
        {"JK", MemFieldType::String, 15},         {"NAZEVDO", MemFieldType::String, 50},
        {"KC", MemFieldType::Currency, 0},        {"PKC", MemFieldType::Currency, 0},
        {"PKCD", MemFieldType::Currency, 0},      {"OBRATMJ", MemFieldType::Currency, 0},
        {"OBRATKC", MemFieldType::Currency, 0},   {"VAHA", MemFieldType::Currency, 0},
        {"CISDOD", MemFieldType::Integer, 0},     {"NAZEVSKLADU", MemFieldType::String, 30}};
    for (const auto& d : dalsi)
        if (!a11.hasField(QString::fromLatin1(d.jmeno))) a11.addField(QString::fromLatin1(d.jmeno), d.typ, d.velikost);
}

namespace {

struct PodminkyKaret {
    QStringList karty, radky;   // conditions on the cards (and items) and on the lines
    QVariantMap par;
};

QString spoj(const QStringList& podminky)
{
    QString out;
    for (int i = 0; i < podminky.size(); ++i) out += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + podminky[i] + QLatin1Char('\n');
    return out;
}

// A range of a text column, on the cards (`karta`, the item's columns) and on
// the lines (`radek`, their own): the first bound alone is a prefix
// (`predpona`, compared in upper case by the Czech collation) or the one value,
// both bound the range, the second alone is its top. Values are bound as
// :<jmeno>1 and :<jmeno>2.
void rozsahTextu(PodminkyKaret& p, const QString& karta, const QString& radek, const QString& jmeno, const QString& od,
                 const QString& do_, bool predpona)
{
    const QString a = jmeno + QLatin1Char('1'), b = jmeno + QLatin1Char('2');
    p.par.insert(a, od);
    p.par.insert(b, do_);
    const auto obe = [&](const QString& podminka) {
        p.karty << podminka.arg(karta);
        p.radky << podminka.arg(radek);
    };
    if (!od.isEmpty() && do_.isEmpty()) {
        obe(predpona ? QStringLiteral("(UPPER(%1 COLLATE PXW_CSY) STARTING WITH :") + a + QLatin1Char(')')
                     : QStringLiteral("(%1 = :") + a + QLatin1Char(')'));
        return;
    }
    if (!od.isEmpty()) obe(QStringLiteral("(%1 >= :") + a + QLatin1Char(')'));
    if (!do_.isEmpty()) obe(QStringLiteral("(%1 <= :") + b + QLatin1Char(')'));
}

// A statistical group's condition: "#" the items without the group, else the codes.
bool podminkaSkupiny(const QString& seznam, const QString& sloupec, const QString& predpona, PodminkyKaret& p, QString& chyba)
{
    const QString s = seznam.trimmed();
    if (s.isEmpty()) return true;
    if (s == QLatin1String("#")) {
        p.karty << QStringLiteral("((") + sloupec + QStringLiteral(" = '') OR (") + sloupec + QStringLiteral(" IS NULL))");
        return true;
    }
    QStringList kody;
    if (!RozeberSkupiny(s, kody, chyba)) return false;
    for (QString& k : kody) k = k.toUpper();
    p.karty << podminkaSeznamu(QStringLiteral("UPPER(") + sloupec + QStringLiteral(" COLLATE PXW_CSY)"), kody, predpona, p.par);
    return true;
}

}   // namespace

QString VypocetStavuKeDni(db::Transaction& tr, const ZadaniStavuKeDni& z, const RokZasob& rok,
                          const QSet<QString>* oznacene, MemTable& a11, const HlaseniPrubehu& prubeh)
{
    const auto krok = [&](const QString& t) { if (prubeh) prubeh(t); };
    if (!z.keDni.isValid()) return tr_("Chybně zadané datum stavu zásob !");
    PodminkyKaret p;
    // warehouse, item, name, group: on the cards (the item's name and group) and on the lines (their own)
    if (z.sklad1 > 0 && z.sklad2 > 0) {
        p.karty << QStringLiteral("(S011.SKLAD >= :SKLAD1)") << QStringLiteral("(S011.SKLAD <= :SKLAD2)");
        p.radky << QStringLiteral("(SKLAD >= :SKLAD1)") << QStringLiteral("(SKLAD <= :SKLAD2)");
    } else if (z.sklad1 > 0) {
        p.karty << QStringLiteral("(S011.SKLAD = :SKLAD1)");
        p.radky << QStringLiteral("(SKLAD = :SKLAD1)");
    } else if (z.sklad2 > 0) {
        p.karty << QStringLiteral("(S011.SKLAD <= :SKLAD2)");
        p.radky << QStringLiteral("(SKLAD <= :SKLAD2)");
    }
    p.par.insert(QStringLiteral("SKLAD1"), z.sklad1);
    p.par.insert(QStringLiteral("SKLAD2"), z.sklad2);
    rozsahTextu(p, QStringLiteral("S011.CISLO"), QStringLiteral("CISLO"), QStringLiteral("CISLO"), z.cislo1, z.cislo2, true);
    if (!z.nazev.isEmpty()) {
        p.karty << QStringLiteral("(UPPER(S010.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        p.radky << QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEV)");
        p.par.insert(QStringLiteral("NAZEV"), z.nazev);
    }
    rozsahTextu(p, QStringLiteral("S010.SK"), QStringLiteral("SK"), QStringLiteral("SK"), z.sk1, z.sk2, false);
    const QStringList radkovePodminky = p.radky;   // the lines carry no statistical groups nor supplier
    QString chyba;
    if (!podminkaSkupiny(z.stat1, QStringLiteral("S010.STAT1"), QStringLiteral("ST1_"), p, chyba)
        || !podminkaSkupiny(z.stat2, QStringLiteral("S010.STAT2"), QStringLiteral("ST2_"), p, chyba)
        || !podminkaSkupiny(z.stat3, QStringLiteral("S010.STAT3"), QStringLiteral("ST3_"), p, chyba))
        return chyba;
    if (!z.dodavatel.isEmpty()) {
        p.karty << QStringLiteral("(UPPER(H031.NAZEV COLLATE PXW_CSY) STARTING WITH :NAZEVDO)");
        p.par.insert(QStringLiteral("NAZEVDO"), z.dodavatel);
    }

    DefinujTiskStavu(tr, a11);
    PozdrzeniTabulky pozdrzeni(a11);
    pripravTabulku(a11);
    a11.setIndexFieldNames(QStringLiteral("SKLAD;CISLO"));

    // 1. the cards with their opening state
    krok(tr_("Výpočet - počáteční stav"));
    struct Stav {
        Currency mnoz, kmnoz, pnmnoz;
        Currency prijem, kprijem, pnprijem, nprijem, vydej, kvydej, pnvydej, nvydej;
        QDate datpoh;
        bool maPohyb = false;
        Currency obratMJ, obratKc;
    };
    std::map<QPair<int, QString>, Stav> stavy;
    {
        db::Query q(tr, QStringLiteral(
                            "SELECT S011.SKLAD, S011.CISLO, S011.MNOZ, S011.KMNOZ, S011.PNMNOZ, S011.MNOZREZ, S011.CENA,\n"
                            "  S011.PCENA, S011.PCENAD, S011.DATPOH, S010.NAZEV, S010.POPIS, S010.MJ,\n"
                            "  S010.CARKOD, S010.SK, S010.DRUH, S010.TYP1, S010.TYP2, S010.TYPD, S010.STAT1, S010.STAT2,\n"
                            "  S010.STAT3, S010.KOEFSD, S010.POZNAMKA1, S010.OZNACENI, S010.CISDOD,\n"
                            "  COALESCE(H031.NAZEV1, H031.NAZEV) AS NAZEVDO,\n"
                            "  CASE WHEN UPPER(S010.MJ) = 'KG' THEN 1 ELSE S010.VAHA END AS VAHA\n"
                            "  FROM S011 LEFT JOIN S010 ON S010.CISLO = S011.CISLO\n"
                            "  LEFT JOIN H031 ON H031.CISLO = S010.CISDOD\n")
                            + spoj(p.karty) + QStringLiteral(" ORDER BY S011.SKLAD, S011.CISLO"));
        nastavParametry(q, p.par);
        const QDate predRokem = rok.prvniDen.addDays(-1);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const int sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
            const QString cislo = q.FieldByName(QStringLiteral("CISLO")).AsString();
            if (oznacene && !oznacene->contains(KlicKarty(sklad, cislo))) continue;
            a11.Append();
            KopirujZDotazu(a11, q);
            Stav s;
            s.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
            s.kmnoz = q.FieldByName(QStringLiteral("KMNOZ")).AsCurrency();
            s.pnmnoz = q.FieldByName(QStringLiteral("PNMNOZ")).AsCurrency();
            s.datpoh = q.FieldByName(QStringLiteral("DATPOH")).AsDate();
            if (s.datpoh.isValid() && s.datpoh > z.keDni) s.datpoh = predRokem;
            if (!a11.Post()) continue;
            stavy[{sklad, cislo}] = s;
        }
    }

    // 2. the lines from the year's first day to the date, summed per card
    krok(tr_("Výpočet - pohyby do data"));
    {
        QStringList podm = radkovePodminky;
        podm << QStringLiteral("(DATUM >= :D0)") << QStringLiteral("(DATUM <= :KEDNI)") << QStringLiteral("(BS = 'N')")
             << QStringLiteral("(DRUHDP >= 1)") << QStringLiteral("(DRUHDP <= 3)") << QStringLiteral("(DRUH < '5')");
        db::Query q(tr, QStringLiteral(
                            "SELECT SKLAD, CISLO,\n"
                            "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN MNOZ ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN KC ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'A' THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP = 1 AND BZ = 'N' THEN MNOZ ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN MNOZ ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN KC ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'A' THEN PORIZNAK ELSE 0 END),\n"
                            "  SUM(CASE WHEN DRUHDP > 1 AND BZ = 'N' THEN MNOZ ELSE 0 END),\n"
                            "  MAX(DATUM)\n"
                            "  FROM S022\n")
                            + spoj(podm) + QStringLiteral(" GROUP BY SKLAD, CISLO"));
        nastavParametry(q, p.par);
        q.ParamByName(QStringLiteral("D0")).setDate(rok.prvniDen);
        q.ParamByName(QStringLiteral("KEDNI")).setDate(z.keDni);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            auto it = stavy.find({q.field(0).AsInteger(), q.field(1).AsString()});
            if (it == stavy.end()) continue;
            Stav& s = it->second;
            s.prijem += q.field(2).AsCurrency();
            s.kprijem += q.field(3).AsCurrency();
            s.pnprijem += q.field(4).AsCurrency();
            s.nprijem += q.field(5).AsCurrency();
            s.vydej += q.field(6).AsCurrency();
            s.kvydej += q.field(7).AsCurrency();
            s.pnvydej += q.field(8).AsCurrency();
            s.nvydej += q.field(9).AsCurrency();
            if (!q.field(10).isNull()) s.datpoh = q.field(10).AsDate();
        }
    }

    // 3. the issue turnover over the days before the date
    if (z.dnyObratu > 0) {
        krok(tr_("Výpočet - obrat"));
        QStringList podm = radkovePodminky;
        podm << QStringLiteral("(DATUM >= :OD)") << QStringLiteral("(DATUM <= :KEDNI)") << QStringLiteral("(BS = 'N')")
             << QStringLiteral("(DRUHDP >= 2)") << QStringLiteral("(DRUHDP <= 3)") << QStringLiteral("(DRUH < '5')")
             << QStringLiteral("(TYPDP <> 'PV')");
        db::Query q(tr, QStringLiteral("SELECT SKLAD, CISLO, SUM(MNOZ),\n"
                                       "  SUM(CASE WHEN BZ = 'A' THEN KC + PORIZNAK"
                                       " ELSE CAST(ROUND(CENA * MNOZ, 2) AS NUMERIC(18,4)) END)\n"
                                       "  FROM S022\n")
                            + spoj(podm) + QStringLiteral(" GROUP BY SKLAD, CISLO"));
        nastavParametry(q, p.par);
        q.ParamByName(QStringLiteral("OD")).setDate(z.keDni.addDays(-z.dnyObratu));
        q.ParamByName(QStringLiteral("KEDNI")).setDate(z.keDni);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            auto it = stavy.find({q.field(0).AsInteger(), q.field(1).AsString()});
            if (it == stavy.end()) continue;
            it->second.obratMJ += q.field(2).AsCurrency();
            it->second.obratKc += q.field(3).AsCurrency();
        }
    }

    // 4. the rows' states, the selections and the markups
    krok(tr_("Výpočet - stav ke dni"));
    const Currency sdl = Zaokrouhli(-2, Currency::fromDouble(z.sazbaSDL)), sdv = Zaokrouhli(-2, Currency::fromDouble(z.sazbaSDV));
    const QDate rok1990(1990, 1, 1);
    a11.First();
    while (!a11.Eof()) {
        const auto it = stavy.find({a11.FieldByName(QStringLiteral("SKLAD")).AsInteger(),
                                    a11.FieldByName(QStringLiteral("CISLO")).AsString()});
        if (it == stavy.end()) {
            a11.Next();
            continue;
        }
        const Stav& s = it->second;
        const Currency zust = s.mnoz + s.prijem - s.vydej, kzust = s.kmnoz + s.kprijem - s.kvydej,
                       pnzust = s.pnmnoz + s.pnprijem - s.pnvydej, skut = zust + s.nprijem - s.nvydej;
        bool smazat = false;
        if (z.jenNenulove && zust == Currency() && kzust == Currency() && pnzust == Currency() && skut == Currency()) smazat = true;
        if (z.jenMinusove && !(zust < Currency() || kzust < Currency() || skut < Currency())) smazat = true;
        if (z.pohybDo.isValid() && z.pohybDo > rok1990 && s.datpoh.isValid() && s.datpoh > z.pohybDo) smazat = true;
        if (z.pohybOd.isValid() && z.pohybOd > rok1990 && (!s.datpoh.isValid() || s.datpoh < z.pohybOd)) smazat = true;
        if (smazat) {
            a11.Delete();
            continue;
        }
        a11.Edit();
        const struct { const char* pole; Currency hodnota; } hodnoty[] = {
            {"PRIJEM", s.prijem}, {"KPRIJEM", s.kprijem}, {"PNPRIJEM", s.pnprijem}, {"NPRIJEM", s.nprijem},
            {"VYDEJ", s.vydej},   {"KVYDEJ", s.kvydej},   {"PNVYDEJ", s.pnvydej},   {"NVYDEJ", s.nvydej},
            {"ZUST", zust},       {"KZUST", kzust},       {"PNZUST", pnzust},       {"ZUSTSKUT", skut},
            {"OBRATMJ", s.obratMJ}, {"OBRATKC", s.obratKc}, {"SAZBASDL", sdl},      {"SAZBASDV", sdv}};
        for (const auto& h : hodnoty) a11.FieldByName(QString::fromLatin1(h.pole)).setAsCurrency(h.hodnota);
        if (s.datpoh.isValid()) a11.FieldByName(QStringLiteral("DATPOH")).setAsDate(s.datpoh);
        const QString typD = a11.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
        const double sazba = typD == QLatin1String("2") ? z.dph2 : typD == QLatin1String("1") ? z.dph1
                           : typD == QLatin1String("8") ? z.dph3 : 0;
        a11.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(Currency::fromDouble(sazba));
        const QString stat2 = a11.FieldByName(QStringLiteral("STAT2")).AsString().trimmed().toUpper();
        const Currency sazbaSD = stat2 == QLatin1String("LIH") ? sdl : stat2 == QLatin1String("VIN") ? sdv : Currency();
        a11.FieldByName(QStringLiteral("KCSD"))
            .setAsCurrency(Zaokrouhli(-2, zust * a11.FieldByName(QStringLiteral("KOEFSD")).AsCurrency() * sazbaSD));
        if (z.prirazka) {
            const Currency cena = a11.FieldByName(QStringLiteral("CENA")).AsCurrency();
            const Currency pcena = a11.FieldByName(QStringLiteral("PCENA")).AsCurrency();
            Currency prumer = zust != Currency() ? (kzust + pnzust) / zust : Currency();
            if (prumer == Currency()) prumer = cena;
            const Currency sto = Currency::fromInt(100);
            a11.FieldByName(QStringLiteral("PROCPRIR"))
                .setAsCurrency(prumer != Currency() ? Zaokrouhli(-2, pcena / prumer * sto - sto) : Currency());
            a11.FieldByName(QStringLiteral("PROCPRIRCN"))
                .setAsCurrency(cena != Currency() ? Zaokrouhli(-2, pcena / cena * sto - sto) : Currency());
        }
        a11.Post();
        a11.Next();
    }
    a11.First();
    krok(tr_("Hotovo !"));
    return {};
}

// ============================================================================ the period entries of the transcripts

QDate PrvniDenObdobi(const QString& text, int obdobiSkladu)
{
    const QString t = text.trimmed();
    if (t.size() != 6) return {};
    bool ok = false;
    int obdobi = t.toInt(&ok);
    if (!ok) obdobi = obdobiSkladu;
    int rok = obdobi / 100, mesic = obdobi % 100;
    if (mesic > 12) {
        rok += 1;
        mesic %= 12;
    }
    return mesic >= 1 ? QDate(rok, mesic, 1) : QDate();
}

QDate PosledniDenObdobi(const QString& text, int obdobiSkladu)
{
    const QDate d = PrvniDenObdobi(text, obdobiSkladu);
    return d.isValid() ? d.addMonths(1).addDays(-1) : QDate();
}

// ============================================================================ free stock summed over warehouses

ZadaniVyberuSouctu ZadaniVyberuSouctu::Vychozi(int uzel)
{
    ZadaniVyberuSouctu z;
    // A firm on one site (no site number) is the first site.
    if (uzel > 1) {
        z.sklad1 = 4;
        z.sklad2 = 5;
    }
    return z;
}

QString PripravDotaz(const ZadaniVyberuSouctu& z, QVariantMap& par)
{
    QStringList s{QStringLiteral("SELECT MIN(S011.SKLAD) AS SKLAD, S011.CISLO"), QStringLiteral("  FROM S011 LEFT OUTER JOIN S010"),
                  QStringLiteral("    ON S010.CISLO = S011.CISLO"),
                  QStringLiteral("  WHERE (S011.SKLAD >= :SKLAD1) AND (S011.SKLAD <= :SKLAD2)")};
    par.insert(QStringLiteral("SKLAD1"), z.sklad1);
    par.insert(QStringLiteral("SKLAD2"), z.sklad2);
    if (!z.nazev.isEmpty()) {
        s << QStringLiteral("    AND (S011.NAZEV = :NAZEV)");
        par.insert(QStringLiteral("NAZEV"), z.nazev);
    }
    const auto skupina = [&](const QString& hodnota, const QString& jmeno) {
        par.insert(jmeno, hodnota);
        return hodnota.size() == 1 ? QStringLiteral("SUBSTRING(S010.STAT1 FROM 1 FOR 1) = :") + jmeno
                                   : QStringLiteral("S010.STAT1 = :") + jmeno;
    };
    const QString nic = QStringLiteral("***");
    if (z.stat1a != nic) {
        const QString a = skupina(z.stat1a, QStringLiteral("STAT1A"));
        if (z.stat1b != nic) s << QStringLiteral("    AND ((") + a + QStringLiteral(") OR (") + skupina(z.stat1b, QStringLiteral("STAT1B")) + QStringLiteral("))");
        else s << QStringLiteral("    AND (") + a + QLatin1Char(')');
    }
    if (!z.sIndex.isEmpty()) {
        s << QStringLiteral("    AND (SUBSTRING(S010.STAT3 FROM 1 FOR 1) = :SINDEX)");
        par.insert(QStringLiteral("SINDEX"), z.sIndex);
    }
    s << QStringLiteral("  GROUP BY S011.CISLO") << QStringLiteral("  HAVING SUM(S011.ZUST - S011.MNOZREZ) >= :MINZUST");
    par.insert(QStringLiteral("MINZUST"), z.minZust);
    return s.join(QLatin1Char('\n'));
}

QStringList VyberPodleSouctu(db::Transaction& tr, const ZadaniVyberuSouctu& z)
{
    QVariantMap par;
    db::Query q(tr, PripravDotaz(z, par));
    nastavParametry(q, par);
    QStringList out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) out << KlicKarty(q.field(0).AsInteger(), q.field(1).AsString());
    return out;
}

}   // namespace stock
