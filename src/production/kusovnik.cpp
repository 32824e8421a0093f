// The bill-of-materials explosion: the reads of TDataVyroby, the level loop by
// item and group and by production step, the operation runs and the costing
// rows with their energy.
#include "production/kusovnik.h"
#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"

// ---------------------------------------------------------------------------
// Reads

struct TDataVyroby::Dotazy {
    // Every statement is bound to the one transaction passed in and is reused from key to key: a
    // reader sets the parameter, executes, reads and closes. In the first statement the joins
    // depend on TYP_PN, so an operation that shares its number with an item never picks up the
    // item's card. The by-step statement joins S010 and VC05 by number alone, which is why
    // RadkyPoradi sorts out the names and prices afterwards.
    explicit Dotazy(db::Transaction& tr)
        : radky(tr, QStringLiteral(
                        "SELECT A.POLVYS, A.TYP_PN, A.POLNIZ AS CISLO, A.MNOZ, A.MJ, A.ZTRATY, A.KOEF, A.SKUP, A.PORADI,"
                        "       A.SKLAD, A.VYRPOSTUP,"
                        "       CASE A.TYP_PN WHEN '2' THEN 'operace' WHEN '3' THEN E.NAZEV ELSE B.NAZEV END AS NAZEV,"
                        "       CASE A.TYP_PN WHEN '2' THEN D.NAZEV WHEN '3' THEN E.POPIS ELSE B.POPIS END AS POPIS,"
                        "       CASE A.TYP_PN WHEN '2' THEN D.CELMZDA WHEN '3' THEN E.CENA ELSE B.CENA END AS CENA,"
                        "       CASE WHEN A.TYP_PN = '1' THEN COALESCE(B.TYP1, '1') ELSE '1' END AS TYP1,"
                        "       CASE WHEN A.TYP_PN = '2' THEN COALESCE(D.VYRKOEF, 0) ELSE 0 END AS VYRKOEF,"
                        "       B.DRUH, B.TYPD, B.PCENA, B.PCENAD, B.CISLO AS S010_CISLO, B.INFOA"
                        "  FROM V023 A"
                        "  LEFT JOIN S010 B ON (A.TYP_PN = '1') AND (B.CISLO = A.POLNIZ)"
                        "  LEFT JOIN V024 D ON (A.TYP_PN = '2') AND (D.CISOPER = A.POLNIZ)"
                        "  LEFT JOIN VC05 E ON (A.TYP_PN = '3') AND (E.CISLO = A.POLNIZ)"
                        " WHERE A.POLVYS = :POLVYS"
                        " ORDER BY A.TYP_PN, A.PORADI, A.POLNIZ")),
          poradi(tr, QStringLiteral(
                         "SELECT A.POLVYS, A.TYP_PN, A.POLNIZ AS CISLO, A.MNOZ, A.MJ, A.ZTRATY, A.KOEF, A.SKUP, A.PORADI,"
                         "       A.SKLAD, A.VYRPOSTUP, B.NAZEV, B.POPIS, B.DRUH, B.TYP1, B.TYPD, B.CENA, B.PCENA, B.PCENAD,"
                         "       E.NAZEV AS VC05_NAZEV, E.POPIS AS VC05_POPIS, E.CENA AS VC05_CENA"
                         "  FROM V023 A"
                         "  LEFT JOIN S010 B ON B.CISLO = A.POLNIZ"
                         "  LEFT JOIN VC05 E ON E.CISLO = A.POLNIZ"
                         " WHERE A.POLVYS = :POLVYS"
                         " ORDER BY A.PORADI, A.POLNIZ")),
          energie(tr, QStringLiteral("SELECT D.TCAS, COALESCE(Z.PRIKON, 0) AS PRIKON, COALESCE(T.CENA, 0) AS CENA"
                                     "  FROM V024 D"
                                     "  LEFT JOIN VC01 Z ON Z.ZARIZ = D.ZARIZ"
                                     "  LEFT JOIN VC07 T ON T.TE = Z.TE"
                                     " WHERE D.CISOPER = :CISOPER")),
          pocet(tr, QStringLiteral("select count(*) as Pocet from V023 where PolVys = :Cislo")),
          vzorecP(tr, QStringLiteral("SELECT CISKV FROM S010 WHERE CISLO = :CISLO")),
          skupina(tr, QStringLiteral("SELECT STAT2 FROM S010 WHERE CISLO = :CISLO")),
          vzorecO(tr, QStringLiteral("SELECT CISKV FROM V024 WHERE CISOPER = :CISLO")),
          vzorecZ(tr, QStringLiteral("SELECT CISKV FROM V021 WHERE ZAKAZKA = :ZAKAZKA")),
          vzorec(tr, QStringLiteral("select A.KPZ, A.KPO, A.PROC, A.KC, B.TypKP as TypKPZ"
                                    "  from VC04 A left join VC02 B on B.CisKP = A.KPZ"
                                    " where A.CisKV = :CisKV"
                                    " order by A.KPZ, A.KPO, A.ID")),
          polozka(tr, QStringLiteral("select TypKP,Nazev,Zkratka from VC02 where CisKP = :CisKP"))
    {
    }
    db::Query radky, poradi, energie, pocet, vzorecP, skupina, vzorecO, vzorecZ, vzorec, polozka;
};

// The installation option is read here once. PoradiZInfoA() may still override it, but lines
// already cached by Radky keep the numbering they were read with.
TDataVyroby::TDataVyroby(db::Transaction& tr)
    : tr_(tr), poradiZInfoA_(Volby.PoradiZInfoA), q_(std::make_unique<Dotazy>(tr))
{
}
// Defined here because the unique_ptr can destroy Dotazy only where that type is complete.
TDataVyroby::~TDataVyroby() = default;

namespace {

QString text(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); }
Currency castka(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsCurrency(); }
// Null counts as 0. For PORADI this means a line without a step of its own, which the by-step
// explosion places at the step of its parent.
int cele(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInteger();
}

// Shared by the two line statements, so both must give their columns the same aliases. Ztraty and
// Koef are taken as stored; the explosion applies them.
RadekKusovniku radekZDotazu(const db::Query& q)
{
    RadekKusovniku r;
    r.PolVys = text(q, "POLVYS");
    r.Typ_PN = text(q, "TYP_PN");
    r.Cislo = text(q, "CISLO");
    r.MJ = text(q, "MJ");
    r.Skup = text(q, "SKUP");
    r.VyrPostup = text(q, "VYRPOSTUP");
    r.Mnoz = castka(q, "MNOZ");
    r.Koef = castka(q, "KOEF");
    r.Ztraty = castka(q, "ZTRATY");
    r.Poradi = cele(q, "PORADI");
    r.Sklad = cele(q, "SKLAD");
    r.Nazev = text(q, "NAZEV");
    r.Popis = text(q, "POPIS");
    r.Druh = text(q, "DRUH");
    r.Typ1 = text(q, "TYP1");
    r.TypD = text(q, "TYPD");
    r.Cena = castka(q, "CENA");
    r.PCena = castka(q, "PCENA");
    r.PCenaD = castka(q, "PCENAD");
    // Only the statement behind Radky selects VYRKOEF. In lines read by step the field stays zero.
    if (q.fieldIndex(QStringLiteral("VYRKOEF")) >= 0) r.VyrKoef = castka(q, "VYRKOEF");
    return r;
}

// The caller sets the parameter first. No row and a null CISKV both give 0, and the query is
// closed so that the next key can be run.
int vzorecZDotazu(db::Query& q)
{
    q.ExecQuery();
    const int v = q.Eof() ? 0 : cele(q, "CISKV");
    q.Close();
    return v;
}

} // namespace

// A parent without lines is cached too, as an empty vector, so leaves are not asked for again. The
// reference points into the hash, and reading another parent may move the entries: finish with it
// before the next call, as the explosion and the cycle search do.
const std::vector<RadekKusovniku>& TDataVyroby::Radky(const QString& polVys)
{
    auto it = radky_.find(polVys);
    if (it != radky_.end()) return *it;
    std::vector<RadekKusovniku> v;
    q_->radky.ParamByName(QStringLiteral("POLVYS")).setString(polVys);
    for (q_->radky.ExecQuery(); !q_->radky.Eof(); q_->radky.Next()) {
        RadekKusovniku r = radekZDotazu(q_->radky);
        if (poradiZInfoA_) {
            bool cislo = false;
            const int p = text(q_->radky, "INFOA").trimmed().toInt(&cislo);
            // S010 is joined for item lines alone, so operations, wage items and items without a
            // card all get 0. An InfoA of " 12 " gives 12, "12a" gives 0. The vector still follows
            // the stored PORADI, because the statement did the sorting before this value was
            // replaced.
            r.Poradi = cislo && !q_->radky.FieldByName(QStringLiteral("S010_CISLO")).isNull() ? p : 0;
        }
        v.push_back(std::move(r));
    }
    q_->radky.Close();
    return *radky_.insert(polVys, std::move(v));
}

// Reads the database on each call; NaplnKusovnikPor keeps the results itself for the length of one
// explosion.
std::vector<RadekKusovniku> TDataVyroby::RadkyPoradi(const QString& polVys, const QString& postup)
{
    std::vector<RadekKusovniku> v;
    db::Query& q = q_->poradi;
    q.ParamByName(QStringLiteral("POLVYS")).setString(polVys);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekKusovniku r = radekZDotazu(q);
        // A line without a routing belongs to every routing. The line's value is trimmed but
        // `postup` is compared as it comes, so the caller must pass it trimmed.
        if (!postup.isEmpty() && !r.VyrPostup.trimmed().isEmpty() && r.VyrPostup.trimmed() != postup) continue;
        // An S010 card that happens to have the wage item's number may have been joined, so name,
        // description and price are replaced by those of VC05.
        if (r.Typ_PN == QLatin1String("3")) {
            r.Nazev = text(q, "VC05_NAZEV");
            r.Popis = text(q, "VC05_POPIS");
            r.Cena = castka(q, "VC05_CENA");
            r.PCena = Currency();
        } else if (r.Typ_PN == QLatin1String("2")) {
            // Likewise an operation must not carry the name or the prices of an item with the same
            // number.
            r.Nazev.clear();
            r.Popis.clear();
            r.Cena = r.PCena = r.PCenaD = Currency();
        }
        v.push_back(std::move(r));
    }
    q.Close();
    return v;
}

// An unknown operation is cached as an empty optional and is not looked up twice. An operation
// whose device or tariff is missing does give a value, with power input or price 0, and so adds no
// energy cost.
std::optional<EnergieOperace> TDataVyroby::Energie(const QString& cisOper)
{
    auto it = energie_.find(cisOper);
    if (it != energie_.end()) return *it;
    std::optional<EnergieOperace> e;
    db::Query& q = q_->energie;
    q.ParamByName(QStringLiteral("CISOPER")).setString(cisOper);
    q.ExecQuery();
    if (!q.Eof()) e = EnergieOperace{castka(q, "TCAS"), castka(q, "PRIKON"), castka(q, "CENA")};
    q.Close();
    energie_.insert(cisOper, e);
    return e;
}

// Not cached, so it sees lines changed in the transaction since the last call. A count without
// grouping returns exactly one row, hence no test of Eof.
int TDataVyroby::PocetRadku(const QString& polVys)
{
    q_->pocet.ParamByName(QStringLiteral("Cislo")).setString(polVys);
    q_->pocet.ExecQuery();
    const int n = q_->pocet.field(0).AsInteger();
    q_->pocet.Close();
    return n;
}

// Not cached either. The text is trimmed before its first character is taken, so " b2" gives "B".
QString TDataVyroby::SkupinaKarty(const QString& cislo)
{
    q_->skupina.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q_->skupina.ExecQuery();
    const QString s = q_->skupina.Eof() ? QString() : q_->skupina.field(0).AsString().trimmed().left(1).toUpper();
    q_->skupina.Close();
    return s;
}

// A 0 is cached like any other number, so an item without a formula is asked for once. The
// operation and job variants work the same way, each with its own cache, because the same key may
// occur in several lists.
int TDataVyroby::VzorecPolozky(const QString& cislo)
{
    if (auto it = vzorceP_.find(cislo); it != vzorceP_.end()) return *it;
    q_->vzorecP.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    return *vzorceP_.insert(cislo, vzorecZDotazu(q_->vzorecP));
}

int TDataVyroby::VzorecOperace(const QString& cisOper)
{
    if (auto it = vzorceO_.find(cisOper); it != vzorceO_.end()) return *it;
    q_->vzorecO.ParamByName(QStringLiteral("CISLO")).setString(cisOper);
    return *vzorceO_.insert(cisOper, vzorecZDotazu(q_->vzorecO));
}

int TDataVyroby::VzorecZakazky(int64_t zakazka)
{
    if (auto it = vzorceZ_.find(zakazka); it != vzorceZ_.end()) return *it;
    q_->vzorecZ.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(zakazka);
    return *vzorceZ_.insert(zakazka, vzorecZDotazu(q_->vzorecZ));
}

// The formula's lines are cached whole, and a formula without usable lines as an empty vector. The
// reference obeys the same rule as that of Radky: it may not outlive the next read of another
// formula.
const std::vector<RadekVzorce>& TDataVyroby::Vzorec(int cisKV)
{
    if (auto it = vzorce_.find(cisKV); it != vzorce_.end()) return *it;
    std::vector<RadekVzorce> v;
    db::Query& q = q_->vzorec;
    q.ParamByName(QStringLiteral("CisKV")).setInteger(cisKV);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        bool ok1 = false, ok2 = false;
        RadekVzorce r;
        r.KPZ = text(q, "KPZ").trimmed().toInt(&ok1);
        r.KPO = text(q, "KPO").trimmed().toInt(&ok2);
        if (!ok1 || !ok2) continue;   // a line of no numbers names no costing item
        r.Proc = castka(q, "PROC");
        r.Kc = castka(q, "KC");
        r.TypKPZ = text(q, "TYPKPZ").trimmed();
        v.push_back(r);
    }
    q.Close();
    return *vzorce_.insert(cisKV, std::move(v));
}

// A missing costing item is remembered as an empty optional, so it costs one query however often
// formulas refer to it.
std::optional<KalkulacniPolozka> TDataVyroby::Polozka(int cisKP)
{
    if (auto it = polozky_.find(cisKP); it != polozky_.end()) return *it;
    std::optional<KalkulacniPolozka> p;
    db::Query& q = q_->polozka;
    q.ParamByName(QStringLiteral("CisKP")).setInteger(cisKP);
    q.ExecQuery();
    if (!q.Eof()) p = KalkulacniPolozka{text(q, "TYPKP"), text(q, "NAZEV")};
    q.Close();
    polozky_.insert(cisKP, p);
    return p;
}

// ---------------------------------------------------------------------------
// The explosion

namespace {

const QString Jedna = QStringLiteral("1");
const QString Dva = QStringLiteral("2");
// Divisor for losses, which bills of materials give in percent.
const Currency StoProcent = Currency::fromInt(100);

// The merge table of one level: rows in the order they came, found by their key.
class Slouceni {
public:
    // The level loops move this vector out into V072 after each pass. The index then still holds
    // the old positions, so clear() must come before the next use.
    std::vector<RadekRozpisu> radky;
    // The pointer returned holds only until the next pridej, which may reallocate the vector. The
    // index stores positions instead of pointers for the same reason.
    RadekRozpisu* najdi(const QString& klic)
    {
        auto it = index_.find(klic);
        return it == index_.end() ? nullptr : &radky[size_t(*it)];
    }
    RadekRozpisu& pridej(const QString& klic, RadekRozpisu r)
    {
        // The position is taken before the push, when the size is still the index of the new row.
        index_.insert(klic, int(radky.size()));
        radky.push_back(std::move(r));
        return radky.back();
    }
    void clear()
    {
        radky.clear();
        index_.clear();
    }

private:
    QHash<QString, int> index_;
};

// The separator keeps the parts apart: without it "AB" with "C" and "A" with "BC" would be one key
// and their quantities would be added together.
QString klic(const QString& a, const QString& b) { return a + QChar(u'\x1f') + b; }

// A row of texts longer than the work table's fields cannot be kept.
bool ulozitelny(const RadekRozpisu& r)
{
    // The limits are inclusive: an item number of 15 characters passes, one of 16 is refused.
    return r.Cislo.size() <= 15 && r.PolVys.size() <= 15 && r.Skup.size() <= 1 && r.MJ.size() <= 3
           && r.Nazev.size() <= 15 && r.Popis.size() <= 40 && r.CisZak.size() <= 10 && r.Typ_PN.size() <= 1;
}

// Mnoz and CenaKal are left at zero on purpose: the level loops add the quantity through the merge
// table and value the row at the end of the pass. CisZak stays empty, so rows that come from a
// bill carry no job.
RadekRozpisu zRadkuKusovniku(const RadekKusovniku& l)
{
    RadekRozpisu r;
    r.PolVys = l.PolVys;
    r.Typ_PN = l.Typ_PN;
    r.Cislo = l.Cislo;
    r.Nazev = l.Nazev;
    r.Popis = l.Popis;
    r.MJ = l.MJ;
    r.Druh = l.Druh;
    r.Typ1 = l.Typ1;
    r.TypD = l.TypD;
    r.Poradi = l.Poradi;
    r.Skup = l.Skup;
    r.Cena = l.Cena;
    r.PCena = l.PCena;
    r.PCenaD = l.PCenaD;
    r.VyrKoef = l.VyrKoef;
    r.Sklad = l.Sklad;
    r.VyrPostup = l.VyrPostup;
    return r;
}

Currency cenaKal(const RadekRozpisu& r) { return Zaokrouhli(-2, r.Cena * r.Mnoz); }

// The one test of what gets exploded. Rows that a caller put into V072 are judged by it too, so
// they need Typ_PN and Typ1 filled in.
bool vyrabena(const RadekRozpisu& r) { return r.Typ_PN == Jedna && r.Typ1 == Dva; }

// The texts are cut to 20 characters, which keeps the message short yet still shows that a number
// exceeded its 15. A non-empty message makes hotovo() false.
VysledekRozpisu neulozitelny(const RadekRozpisu& r)
{
    return {QStringLiteral("Řádek rozpisu kusovníku položky %1 (%2) nelze uložit !\nVýpočet nebyl proveden.")
                .arg(r.PolVys.left(20), r.Cislo.left(20)),
            {}};
}

} // namespace

// Walks with its own stack instead of recursion, so a deep bill cannot exhaust the call stack. It
// reads through Radky, which fills the cache that NaplnKusovnik then uses. Lines of every routing
// are followed, also when the by-step explosion is restricted to one. An empty result means no
// cycle.
VysledekRozpisu TRozpisKusovniku::najdiCyklus(TDataVyroby& data, const std::vector<QString>& koreny)
{
    // Depth-first through the produced items: an item met again on its own path closes a cycle.
    enum Stav : uint8_t { Na_ceste = 1, Hotovo = 2 };
    QHash<QString, uint8_t> stav;
    struct Uzel {
        QString cislo;
        size_t dalsi = 0;
    };
    for (const QString& koren : koreny) {
        // A root that an earlier root already reached has been walked to the end.
        if (stav.value(koren) == Hotovo) continue;
        std::vector<Uzel> cesta{{koren, 0}};
        stav.insert(koren, Na_ceste);
        while (!cesta.empty()) {
            Uzel& u = cesta.back();
            const std::vector<RadekKusovniku>& radky = data.Radky(u.cislo);
            if (u.dalsi >= radky.size()) {
                // Nothing beneath this item leads back to itself, so a semi-product used in many
                // places is walked once. The state is stored before the pop, since `u` refers to
                // the element being removed.
                stav.insert(u.cislo, Hotovo);
                cesta.pop_back();
                continue;
            }
            // The position moves on before the descent, so that the walk resumes at the next line
            // when it returns to this item.
            const RadekKusovniku& l = radky[u.dalsi++];
            if (l.Typ_PN != Jedna || l.Typ1 != Dva) continue;
            const uint8_t s = stav.value(l.Cislo);
            if (s == Hotovo) continue;
            if (s == Na_ceste) {
                // The path may have led to the cycle through items outside it, and these are left
                // out. With the path A, B, C and a line of C naming B, the result is B, C, B.
                QStringList cyklus;
                bool v = false;
                for (const Uzel& c : cesta) {
                    if (c.cislo == l.Cislo) v = true;
                    if (v) cyklus << c.cislo;
                }
                cyklus << l.Cislo;
                return {QStringLiteral("Kusovník obsahuje sám sebe: %1 !\nVýpočet nebyl proveden.")
                            .arg(cyklus.join(QStringLiteral(" → "))),
                        cyklus};
            }
            stav.insert(l.Cislo, Na_ceste);
            cesta.push_back({l.Cislo, 0});
        }
    }
    return {};
}

// Each pass replaces V072 by the next level: produced rows give way to their lines, the other rows
// are carried over, and equal keys are merged. The loop ends with a pass that met no row to
// explode or at the level limit, where produced items simply stay as rows. Afterwards operations
// are turned into runs, the rows valued and V075 built, in that order.
VysledekRozpisu TRozpisKusovniku::NaplnKusovnik(TDataVyroby& data, const QString& cis1, Currency mnoz, int iMax,
                                                int typVyp)
{
    if (cis1 != QLatin1String("#")) {
        V072.clear();
        RadekRozpisu r;
        r.Cislo = cis1;
        r.Mnoz = mnoz;
        r.Typ_PN = Jedna;
        // Marks the start item as produced without reading its card. If it has no lines, it stays
        // as the single row of the result.
        r.Typ1 = Dva;
        V072.push_back(r);
    }
    V075.clear();
    for (const RadekRozpisu& r : V072)
        if (!ulozitelny(r)) {
            V072.clear();
            return neulozitelny(r);
        }
    std::vector<QString> koreny;
    for (const RadekRozpisu& r : V072)
        if (vyrabena(r)) koreny.push_back(r.Cislo);
    // Done before any quantity is computed: the level limit would also stop a circular bill, but
    // with quantities that mean nothing.
    if (VysledekRozpisu c = najdiCyklus(data, koreny); !c.hotovo()) {
        V072.clear();
        return c;
    }

    // An `iMax` of 25 gives 10 levels; 0 or less still gives one, through the test for i == 1 in
    // the loop.
    const int limit = std::min(iMax, 10);
    Slouceni s;
    bool dalsi = true;
    for (int i = 1; dalsi && (i == 1 || i <= limit); ++i) {
        dalsi = false;
        s.clear();
        for (const RadekRozpisu& r : V072) {
            // The pointer into the cache stays good for this row, because nothing in the loop
            // below reads another parent.
            const std::vector<RadekKusovniku>* radky = vyrabena(r) ? &data.Radky(r.Cislo) : nullptr;
            if (!radky || radky->empty()) {
                // a leaf: added to the row of its item and group
                if (RadekRozpisu* t = s.najdi(klic(r.Cislo, r.Skup))) t->Mnoz += r.Mnoz;
                else s.pridej(klic(r.Cislo, r.Skup), r);
                continue;
            }
            dalsi = true;
            for (const RadekKusovniku& l : *radky) {
                // With a quantity of 10 and losses of 5, typVyp 2 gives 10 + 5 * 10 / 100 = 10.5.
                // For 4 pieces of the parent and a Koef of 2, the line then adds 4 * 2 * 10.5 =
                // 84.
                Currency q = l.Mnoz;
                if (typVyp == 2) q = l.Mnoz + l.Ztraty * l.Mnoz / StoProcent;
                const Currency pridat = r.Mnoz * l.Koef * q;
                // The first line of a key gives the row its parent, name and price; later ones add
                // quantity only.
                RadekRozpisu* t = s.najdi(klic(l.Cislo, l.Skup));
                if (!t) {
                    RadekRozpisu n = zRadkuKusovniku(l);
                    if (!ulozitelny(n)) {
                        V072.clear();
                        return neulozitelny(n);
                    }
                    t = &s.pridej(klic(l.Cislo, l.Skup), std::move(n));
                }
                t->Mnoz += pridat;
            }
        }
        // Only now may V072 be replaced, as the loop above was still reading the previous level
        // from it.
        V072 = std::move(s.radky);
        for (RadekRozpisu& r : V072) r.CenaKal = cenaKal(r);
    }

    // Operations count whole runs: a fraction of a run is one more run.
    for (RadekRozpisu& r : V072) {
        // Mnoz becomes the number of runs, with VyrKoef as the quantity of one run: 100 at 40 is
        // 2.5, plus 0.5 is 3 runs. An operation whose VyrKoef is not positive keeps its quantity,
        // which also avoids dividing by zero.
        if (r.Typ_PN == Dva && r.VyrKoef > Currency()) {
            const Currency q = r.Mnoz / r.VyrKoef;
            // A quotient that is whole to three decimals is taken as it is. So 120 at 40 stays 3,
            // where adding a half would make it 4, and a division residue such as 3.0003 does not
            // cost another run.
            const Currency q3 = Zaokrouhli(-3, q);
            if (r.Mnoz >= Currency::fromInt(1) && q3 == Zaokrouhli(0, q3)) r.Mnoz = q3;
            else r.Mnoz = Zaokrouhli(0, q + Currency::fromRaw(5000));
        }
        // Valued again because the quantity of operations has just changed to runs. Rows without a
        // positive price count as zero.
        r.CenaKal = r.Cena > Currency() ? cenaKal(r) : Currency();
    }
    // Comes last, as it sums the final quantities and values.
    NaplnV075KP04(data);
    return {};
}

// Rebuilds V075 from V072 alone, in two steps: merge the rows, then copy them and add up the
// energy of the operations. A merged row keeps the number and name of the first row that fell into
// it.
void TRozpisKusovniku::NaplnV075KP04(TDataVyroby& data)
{
    V075.clear();
    Slouceni agregace;
    for (const RadekRozpisu& r : V072) {
        const QString k = r.Typ_PN == Dva ? klic(klic(r.PolVys, r.Typ_PN), r.Cislo) : klic(r.PolVys, r.Typ_PN);
        if (RadekRozpisu* t = agregace.najdi(k)) {
            t->Mnoz += r.Mnoz;
            t->CenaKal += r.CenaKal;
        } else
            agregace.pridej(k, r);
    }
    QHash<QString, size_t> energie;   // the energy rows' places in V075 by job and parent
    for (const RadekRozpisu& r : agregace.radky) {
        V075.push_back(r);
        // The energy row is created at the first operation of its job and parent and stands right
        // after it; later operations add to that row.
        if (r.Typ_PN != Dva) continue;
        const QString k = klic(r.CisZak, r.PolVys);
        auto it = energie.find(k);
        if (it == energie.end()) {
            // A copy of the operation's row, so that job and parent match; its own value must be
            // cleared before energy is summed into it.
            RadekRozpisu n = r;
            n.Typ_PN = QStringLiteral("4");
            n.CenaKal = Currency();
            V075.push_back(n);
            it = energie.insert(k, V075.size() - 1);
        }
        // An index, since V075 grows and may move. The cost is time * quantity * input * price /
        // 60: time 30, quantity 2, input 5 and price 4 add 1200 / 60 = 20. An operation that
        // Energie does not know adds nothing.
        const size_t radek = *it;
        if (const std::optional<EnergieOperace> e = data.Energie(r.Cislo))
            V075[radek].CenaKal += e->TCas * r.Mnoz * e->Prikon * e->CenaEnergie / Currency::fromInt(60);
    }
}

// The same level loop as in NaplnKusovnik, but merged by item and step, so an item used at two
// steps gives two rows. Losses are not applied, operations are not turned into runs and V075 is
// left empty.
VysledekRozpisu TRozpisKusovniku::NaplnKusovnikPor(TDataVyroby& data, const QString& cis1, const QString& naz1,
                                                   const QString& pop1, const QString& vyrP, Currency mnoz, int porx,
                                                   int iMax, bool postupy)
{
    V072.clear();
    V075.clear();
    RadekRozpisu prvni;
    prvni.Cislo = cis1;
    prvni.Nazev = naz1;
    prvni.Popis = pop1;
    prvni.Poradi = porx;
    prvni.Mnoz = mnoz;
    prvni.Typ_PN = Jedna;
    prvni.Typ1 = Dva;
    if (!ulozitelny(prvni)) return neulozitelny(prvni);
    V072.push_back(prvni);
    if (VysledekRozpisu c = najdiCyklus(data, {cis1}); !c.hotovo()) {
        V072.clear();
        return c;
    }
    // Empty means no restriction, so `postupy` with a blank routing also takes all lines.
    const QString postup = postupy ? vyrP.trimmed() : QString();
    // Keyed by item alone, which suffices because the routing does not change during one
    // explosion.
    QHash<QString, std::vector<RadekKusovniku>> radkyPolozek;
    const int limit = std::min(iMax, 10);
    Slouceni s;
    bool dalsi = true;
    for (int i = 1; dalsi && (i == 1 || i <= limit); ++i) {
        dalsi = false;
        s.clear();
        for (const RadekRozpisu& r : V072) {
            const std::vector<RadekKusovniku>* radky = nullptr;
            if (vyrabena(r)) {
                auto it = radkyPolozek.find(r.Cislo);
                if (it == radkyPolozek.end()) it = radkyPolozek.insert(r.Cislo, data.RadkyPoradi(r.Cislo, postup));
                radky = &*it;
            }
            if (!radky || radky->empty()) {
                const QString k = klic(r.Cislo, QString::number(r.Poradi));
                if (RadekRozpisu* t = s.najdi(k)) t->Mnoz += r.Mnoz;
                else s.pridej(k, r);
                continue;
            }
            dalsi = true;
            for (const RadekKusovniku& l : *radky) {
                // the components of a semi-product stay at the step where it is used
                const int poradi = l.Poradi != 0 ? l.Poradi : r.Poradi;
                // For a semi-product used at step 3, a line with PORADI 0 goes to step 3 and a
                // line with PORADI 5 to step 5.
                const QString k = klic(l.Cislo, QString::number(poradi));
                RadekRozpisu* t = s.najdi(k);
                if (!t) {
                    RadekRozpisu n = zRadkuKusovniku(l);
                    // The row must carry the step it is keyed by, because the next level inherits
                    // it from here.
                    n.Poradi = poradi;
                    if (l.Typ_PN == Dva) n.Typ1 = Jedna;   // operations are not exploded further
                    if (!ulozitelny(n)) {
                        V072.clear();
                        return neulozitelny(n);
                    }
                    t = &s.pridej(k, std::move(n));
                }
                t->Mnoz += r.Mnoz * l.Koef * l.Mnoz;
            }
        }
        V072 = std::move(s.radky);
        for (RadekRozpisu& r : V072) r.CenaKal = cenaKal(r);
    }
    return {};
}
