/*
 * Recomputes selected price columns of S010 or S011 from other columns of the same rows, driven by
 * settings loaded from and turned into a small text file. Data passes from the settings as typed,
 * through ZadaniTvorby, which checks them and turns level codes into column names, to
 * UkonTvorbyCen, which packs the database work into a function run later. That function reads the
 * rows into memory first and only then updates them, one row at a time. ZadaniTvorby leaves the
 * rates, the row selection and doPolozek at their defaults, so these must be filled in before
 * UkonTvorbyCen copies the run.
 */
#include "stock/ceniky/tvorbacen.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <span>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"
#include "stock/doklady/odvozeni.h"

namespace stock::ceniky {

// The price tools' own helpers (a named namespace: the build joins files).
namespace tvorbacen_p {

struct Kod {
    const char* kod;
    const char* sloupec;   // the column the level writes, or the base column it names
};
// The levels of the item dialog and the columns of S010 they stand for.
constexpr Kod kPolozky[] = {{"C0", "PCENA"},   {"C1", "PCENA1"}, {"C2", "PCENA2"},    {"C3", "PCENA3"},   {"C4", "PCENA4"},
                            {"C5", "PCENA5"},  {"C8", "PCENAD"}, {"CP", "PRUMCENA1"}, {"CQ", "PRUMCENA2"}};
// The levels of the card dialog and the columns of S011 they write.
constexpr Kod kKarty[] = {{"CA", "PCENA"}, {"C9", "PCENAD"}};

// A price of a run beyond this is refused: no item costs a trillion.
const Currency kMezCeny = Currency::fromInt(int64_t(1000000000000));

// The column of the rows read that a base code names; empty for "CN".
QString sloupecZakladu(const QString& kod, bool karty)
{
    if (kod == u"CN") return {};
    // A card run reads S011 and S010 together and both have PCENA and PCENAD, so the card's own
    // columns go by the S011 aliases given in prectiRadky. The two must stay in step.
    if (karty && kod == u"C9") return QStringLiteral("S011PCENAD");
    if (karty && kod == u"CA") return QStringLiteral("S011PCENA");
    for (const Kod& k : kPolozky)
        if (kod == QLatin1String(k.kod)) return QLatin1String(k.sloupec);
    // An unknown or empty code is not refused but falls back to the CENA column of the table being
    // recomputed.
    return karty ? QStringLiteral("S011CENA") : QStringLiteral("CENA");
}

// Takes a decimal point as well as a comma and drops inner spaces, so "1 000.5" is parsed as
// "1000,5". Zero is refused, and a coefficient has the same upper bound as a price.
std::optional<Currency> kladneCislo(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || *c <= Currency() || *c > kMezCeny) return std::nullopt;
    return c;
}

// Unlike kladneCislo, zero passes and a decimal point is not converted here; ZadaniTvorby does
// that before the call.
std::optional<Currency> nezaporneCislo(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || *c < Currency() || *c > kMezCeny) return std::nullopt;
    return c;
}

// One row as read: its key, its VAT kind and the values of the columns read.
struct Radek {
    int sklad = 0;
    QString cislo, typD;
    // Holds the columns from the fourth on in the order of the select; `mista` gives the index for
    // each level.
    std::vector<Currency> hodnoty;
};

// The rows of the run, with the place of each base column among the values.
std::vector<Radek> prectiRadky(db::Transaction& tr, const TZadaniTvorby& z, std::vector<int>& mista)
{
    // Both selects must begin with warehouse, number and TYPD, because these are read by position.
    // The left join keeps a card whose item is missing; its S010 prices then come as null.
    const QString sql = z.karty
        ? QStringLiteral("select A.Sklad, A.Cislo, B.TYPD, A.Cena as S011Cena, A.PCena as S011PCena, A.PCenaD as S011PCenaD,"
                         "       B.PCena, B.PCena1, B.PCena2, B.PCena3, B.PCena4, B.PCena5, B.PCenaD, B.PrumCena1, B.PrumCena2"
                         "  from S011 A left join S010 B on B.Cislo = A.Cislo"
                         " order by 1,2")
        : QStringLiteral("SELECT 0, CISLO, TYPD, CENA, PCENA, PCENA1, PCENA2, PCENA3, PCENA4, PCENA5, PCENAD, PRUMCENA1, PRUMCENA2"
                         " FROM S010  ORDER BY CISLO");
    db::Query q(tr, sql);
    q.ExecQuery();
    const int prvni = 3;
    mista.clear();
    // In an item run PCENA1 is field 5, so its place among the values is 5 - 3 = 2. A column that
    // is not found gives a negative place, which UkonTvorbyCen reads as a zero base.
    for (const TUrovenVypoctu& u : z.urovne) mista.push_back(q.fieldIndex(u.zaklad) - prvni);
    const QSet<QString> oznacene(z.oznacene.begin(), z.oznacene.end());
    std::vector<Radek> v;
    const int n = q.fieldCount();
    for (; !q.Eof(); q.Next()) {
        Radek r;
        r.sklad = q.field(0).AsInteger();
        r.cislo = q.field(1).AsString();
        if (!z.vsechny) {
            // Marks are compared with trimmed numbers, such as "3++A100" for item A100 in
            // warehouse 3, so the caller must supply them in that form. The row itself keeps the
            // number untrimmed for the update's condition.
            const QString klic = z.karty ? QString::number(r.sklad) + QStringLiteral("++") + r.cislo.trimmed() : r.cislo.trimmed();
            if (!oznacene.contains(klic)) continue;
        }
        r.typD = q.field(2).AsString().trimmed();
        r.hodnoty.reserve(n - prvni);
        for (int i = prvni; i < n; ++i) r.hodnoty.push_back(q.field(i).isNull() ? Currency() : q.field(i).AsCurrency());
        v.push_back(std::move(r));
    }
    q.Close();
    return v;
}

// Also serves the item update of a card run: PCENA and PCENAD, the only columns card levels write,
// are set in S010 as well. At least one level is required, otherwise the SET list would be empty;
// ZadaniTvorby guarantees that.
QString prikazZapisu(const TZadaniTvorby& z, bool polozka)
{
    QString sql = polozka ? QStringLiteral("UPDATE S010 SET") : QStringLiteral("update S011 set");
    QChar odd = QLatin1Char(' ');
    for (const TUrovenVypoctu& u : z.urovne) {
        sql += QStringLiteral("  ") + odd + u.sloupec + QStringLiteral(" = :") + u.parametr;
        odd = QLatin1Char(',');
    }
    return sql + (polozka && !z.karty ? QStringLiteral(" WHERE (CISLO = :CISLO)")
                  : polozka           ? QStringLiteral(" where (Cislo = :CISLO)")
                                      : QStringLiteral(" where (Cislo = :CISLO) and (Sklad = :SKLAD)"));
}

} // namespace tvorbacen_p

namespace tc = tvorbacen_p;

// The pointer leads into the vector `urovne` and is void once levels are added or removed. Null
// for a code the dialog does not have.
TUrovenTvorby* TNastaveniTvorby::uroven(const QString& kod)
{
    for (TUrovenTvorby& u : urovne)
        if (u.kod == kod) return &u;
    return nullptr;
}

TNastaveniTvorby NoveNastaveniTvorby(bool karty)
{
    TNastaveniTvorby n;
    if (karty)
        for (const tc::Kod& k : tc::kKarty) n.urovne.push_back({QLatin1String(k.kod), false, QStringLiteral("C0"), {}});
    else
        for (const tc::Kod& k : tc::kPolozky) n.urovne.push_back({QLatin1String(k.kod), false, QStringLiteral("C0"), {}});
    n.za0 = QStringLiteral("500,00");
    n.za1 = QStringLiteral("50,00");
    n.za2 = QStringLiteral("5,00");
    return n;
}

QString SouborTvorbyCen(const QString& slozka, bool karty)
{
    return QDir(slozka).filePath(karty ? QStringLiteral("datcen2.vtd") : QStringLiteral("datcen1.vtd"));
}

// Starts from the defaults, so a key the file lacks keeps its default, unknown keys are passed
// over and a repeated key takes its last value. At most 64 KB are read.
TNastaveniTvorby NactiNastaveniTvorby(const QString& soubor, bool karty)
{
    TNastaveniTvorby n = NoveNastaveniTvorby(karty);
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return n;
    const QStringList radky = QString::fromUtf8(f.read(64 * 1024)).split(QLatin1Char('\n'));
    for (const QString& r : radky) {
        const int rovno = r.indexOf(QLatin1Char('='));
        if (rovno < 2) continue;
        const QString klic = r.left(rovno).trimmed().toUpper();
        const QString hodnota = r.mid(rovno + 1).trimmed();
        if (klic == u"ZA0") n.za0 = hodnota;
        else if (klic == u"ZA1") n.za1 = hodnota;
        else if (klic == u"ZA2") n.za2 = hodnota;
        else if (klic.size() == 3)
            if (TUrovenTvorby* u = n.uroven(klic.left(2))) {
                // The third character selects the field: "C1Z" is the base of C1 and "C1K" its
                // coefficient. "C1B", which TextNastaveniTvorby writes, is deliberately not read
                // back, so every level stays unticked.
                if (klic.at(2) == u'Z') u->zaklad = hodnota.left(2).toUpper();
                else if (klic.at(2) == u'K') u->koeficient = hodnota.left(20);
            }
    }
    return n;
}

// A ticked C1 based on C0 gives the lines "C1B=A", "C1Z=C0" and "C1K=1,25", the keys that
// NactiNastaveniTvorby takes apart.
QByteArray TextNastaveniTvorby(const TNastaveniTvorby& n)
{
    QString t;
    for (const TUrovenTvorby& u : n.urovne)
        t += u.kod + QStringLiteral("B=") + QLatin1Char(u.pocitat ? 'A' : 'N') + QLatin1Char('\n') + u.kod + QStringLiteral("Z=") + u.zaklad
             + QLatin1Char('\n') + u.kod + QStringLiteral("K=") + u.koeficient + QLatin1Char('\n');
    t += QStringLiteral("ZA0=") + n.za0 + QStringLiteral("\nZA1=") + n.za1 + QStringLiteral("\nZA2=") + n.za2 + QLatin1Char('\n');
    return t.toUtf8();
}

// `karty` must be the value the settings were created with; a level of the other dialog would find
// no column to write. `chyba` is set only when nothing is returned.
std::optional<TZadaniTvorby> ZadaniTvorby(const TNastaveniTvorby& n, bool karty, QString& chyba)
{
    TZadaniTvorby z;
    z.karty = karty;
    // Zero is a valid limit. Limits are checked before the levels, so a bad one is reported even
    // when no level is ticked.
    const std::optional<Currency> za0 = tc::nezaporneCislo(QString(n.za0).replace(QLatin1Char('.'), QLatin1Char(',')));
    const std::optional<Currency> za1 = tc::nezaporneCislo(QString(n.za1).replace(QLatin1Char('.'), QLatin1Char(',')));
    const std::optional<Currency> za2 = tc::nezaporneCislo(QString(n.za2).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (!za0 || !za1 || !za2) {
        chyba = QStringLiteral("Chybně zadané meze pro zaokrouhlení ceny !");
        return std::nullopt;
    }
    z.meze = {*za0, *za1, *za2};
    for (const TUrovenTvorby& u : n.urovne) {
        // Levels left out here are not checked further, so a wrong coefficient in an unticked row
        // does not block the run.
        if (!u.pocitat || u.koeficient.trimmed().isEmpty() || u.zaklad.trimmed().toUpper() == u"CN") continue;
        const std::optional<Currency> k = tc::kladneCislo(u.koeficient);
        if (!k) {
            chyba = QStringLiteral("Chybně zadaný koeficient \"") + u.koeficient.trimmed() + QStringLiteral("\" u ceny ") + u.kod
                    + QStringLiteral(" !");
            return std::nullopt;
        }
        TUrovenVypoctu v;
        v.kod = u.kod;
        v.koeficient = *k;
        const QString zaklad = u.zaklad.trimmed().toUpper();
        v.zaklad = tc::sloupecZakladu(zaklad, karty);
        // PCENAD is the only column treated as a price with VAT, in either table; C8 and C9 are
        // the levels that write it.
        v.zakladHruby = v.zaklad == u"PCENAD" || v.zaklad == u"S011PCENAD";
        v.hruba = u.kod == u"C8" || u.kod == u"C9";
        for (const tc::Kod& c : karty ? std::span<const tc::Kod>(tc::kKarty) : std::span<const tc::Kod>(tc::kPolozky))
            if (u.kod == QLatin1String(c.kod)) v.sloupec = QLatin1String(c.sloupec);
        v.parametr = QStringLiteral("P") + u.kod;
        z.urovne.push_back(v);
    }
    if (z.urovne.empty()) {
        chyba = QStringLiteral("Špatné zadání pro změnu cen !");
        return std::nullopt;
    }
    return z;
}

// VAT is applied only when exactly one of base and result includes it; otherwise the product is
// just rounded. With limits 500, 50 and 5, a base of 98 times 1,27 gives 124,46, which lies
// between 50 and 500 and is rounded to tenths, 124,5. An overflowing product gives nothing, and
// the range is checked on both sides because a stored base may be negative.
std::optional<Currency> CenaUrovne(const TUrovenVypoctu& u, Currency zaklad, Currency sazba, const doklad::StupneCen& meze)
{
    const std::optional<Currency> x = Currency::checkedMul(zaklad, u.koeficient);
    if (!x) return std::nullopt;
    std::optional<Currency> c;
    if (u.hruba && !u.zakladHruby) c = doklad::CenaSDani(*x, sazba, doklad::PoStupnichCen(meze));
    else if (!u.hruba && u.zakladHruby) c = doklad::CenaBezDane(*x, sazba, doklad::PoStupnichCen(meze));
    else c = ZaokrouhliCenu(*x, meze.t0, meze.t1, meze.t2);
    if (!c || *c > tc::kMezCeny || *c < -tc::kMezCeny) return std::nullopt;
    return c;
}

TUkonKnihy UkonTvorbyCen(const TZadaniTvorby& z, std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = z.karty ? QStringLiteral("TFormSDU.btnVypocet") : QStringLiteral("TFormSDI.btnVypocet");
    u.zprava = z.karty ? QStringLiteral("Chyba při přepočtu cen skladových karet !") : QStringLiteral("Chyba při přepočtu cen položek !");
    u.tabulkaChyby = z.karty ? QStringLiteral("S011") : QStringLiteral("S010");
    u.kliceChyby = [] { return QString(); };
    u.zmena = z.karty ? QStringLiteral("Tvorba cen skladových karet") : QStringLiteral("Tvorba cen položek");
    QStringList seznam;
    for (const TUrovenVypoctu& v : z.urovne) seznam << v.kod + QStringLiteral(" = ") + v.zaklad + QStringLiteral(" x ") + v.koeficient.toString(4);
    u.seznam = seznam.join(QLatin1Char('\n'));
    u.popis = z.vsechny ? QStringLiteral("Všechny položky") : QStringLiteral("Označené položky (") + QString::number(z.oznacene.size()) + QLatin1Char(')');
    // The run is captured by value and the counter is shared, so the work stays valid after the
    // caller's own objects are gone.
    u.prace = [z, pocet](TTransakceKnihy& t) {
        std::vector<int> mista;
        // Every base is read before the first update. If C0 and C1 are both recomputed from C0, C1
        // is therefore computed from the old C0, whatever the order of the levels.
        const std::vector<tc::Radek> radky = tc::prectiRadky(t.rok, z, mista);
        db::Query zapis(t.rok, tc::prikazZapisu(z, !z.karty));
        std::unique_ptr<db::Query> polozka;
        // An item with cards in several warehouses is updated once for each card processed. Rows
        // come ordered by warehouse, so the item ends with the prices of its card in the highest
        // one.
        if (z.karty && z.doPolozek) polozka = std::make_unique<db::Query>(t.rok, tc::prikazZapisu(z, true));
        int hotovo = 0;
        for (const tc::Radek& r : radky) {
            const Currency sazba = stock::doklady::SazbaPodleTypD(r.typD, z.dph1, z.dph2, z.dph3);
            for (size_t i = 0; i < z.urovne.size(); ++i) {
                const TUrovenVypoctu& v = z.urovne[i];
                const Currency zaklad = mista[i] >= 0 ? r.hodnoty[size_t(mista[i])] : Currency();
                const std::optional<Currency> c = CenaUrovne(v, zaklad, sazba, z.meze);
                // Rows already updated belong to the same transaction, so this exception has to
                // leave the function for the message's promise of unchanged prices to hold.
                // Catching it here would let a partial run count as finished.
                if (!c)
                    throw TOdmitnutiUkonu(QStringLiteral("Cena ") + v.kod + QStringLiteral(" položky ") + r.cislo.trimmed()
                                          + QStringLiteral(" vychází mimo rozsah cen !\nCeny nebyly změněny."));
                zapis.ParamByName(v.parametr).setCurrency(*c);
                if (polozka) polozka->ParamByName(v.parametr).setCurrency(*c);
            }
            zapis.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            if (z.karty) zapis.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
            // Runs only after all levels of the row are computed, so a row is never written with
            // some of its levels missing.
            zapis.ExecQuery();
            if (polozka) {
                polozka->ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                polozka->ExecQuery();
            }
            ++hotovo;
        }
        // Set only after the last row, so a refused run leaves the caller's value as it was. It
        // counts rows of the main table, not the extra item updates; a null pointer is accepted.
        if (pocet) *pocet = hotovo;
    };
    return u;
}

} // namespace stock::ceniky
