// Advice lines of a statement line (see avizo.h).
#include "accounting/banky/avizo.h"
#include "accounting/banky/parovani.h"
#include <QRegularExpression>
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/text/texts.h"

namespace avizo {

namespace {

// The neutral rate: kurzRadku returns it where a line has no rate, and jeDomaciKurz compares
// against it.
const Currency kJedna = Currency::fromInt(1);

Currency abs(Currency c) { return c < Currency() ? -c : c; }

// Zero stands for a rate that was not given and counts as the home rate just like 1, so Zacni can
// replace either with the statement's rate.
bool jeDomaciKurz(Currency k) { return k.isZero() || k == kJedna; }

// The columns of the invoice list; the computed ones are ordered by their
// alias, the others by the table's column.
const QStringList& sloupceSeznamu()
{
    static const QStringList s = {QStringLiteral("FAKTURA"), QStringLiteral("VARSYM"),  QStringLiteral("NAZEV"),
                                  QStringLiteral("FAKTCELK"), QStringLiteral("MENA"),    QStringLiteral("KURZ"),
                                  QStringLiteral("CMZAPL"),  QStringLiteral("DATVYST"), QStringLiteral("DATSPLAT"),
                                  QStringLiteral("UCETUC")};
    return s;
}
// These names exist only as aliases in the SELECT, not as columns of H021 or H023. They are
// therefore valid in an ORDER BY only without a table prefix, and both razeniPlatne and
// RazeniPoKliku keep to that.
const QStringList& vypocteneSloupce()
{
    static const QStringList s = {QStringLiteral("CMNEZAPL"), QStringLiteral("KCNEZAPL")};
    return s;
}

// An order list made only of the list's own columns (optionally prefixed by
// the list's table); anything else is refused, so that no text from outside
// reaches the statement.
bool razeniPlatne(const QString& razeni, const QString& tabulka)
{
    // Empty items stay in the split list and are refused below, because no column has an empty
    // name. An item must match a column name as a whole, so "NAZEV DESC" is refused too, and one
    // bad item refuses the entire order.
    const QStringList casti = razeni.split(QLatin1Char(','));
    if (casti.isEmpty()) return false;
    for (const QString& c : casti) {
        QString s = c.trimmed().toUpper();
        // With tabulka H021, "h021.faktura" is reduced to FAKTURA and passes, while
        // "H021.KCNEZAPL" fails because a computed alias cannot carry the table prefix. A prefix
        // of another table is not stripped, so that item matches nothing.
        if (s.startsWith(tabulka + QLatin1Char('.'))) {
            s = s.mid(tabulka.size() + 1);
            if (!sloupceSeznamu().contains(s)) return false;
        } else if (!sloupceSeznamu().contains(s) && !vypocteneSloupce().contains(s)) {
            return false;
        }
    }
    return true;
}

// The open amount in CZK by the rule pairing and the payment writer count by.
const QString kSloupce = QStringLiteral(
    "SELECT FAKTURA,VARSYM,NAZEV,FAKTCELK,MENA,KURZ,CMZAPL,(FAKTCELK-CMZAPL) as CMNEZAPL,DATVYST,DATSPLAT,"
    "%1 as KCNEZAPL,UCETUC").arg(bv::SqlNezaplacenoKc());
// Issued invoices are paid under their number: the list shows it as their symbol.
const QString kSloupceVydanych = QStringLiteral(
    "SELECT FAKTURA,FAKTURA as VARSYM,NAZEV,FAKTCELK,MENA,KURZ,CMZAPL,(FAKTCELK-CMZAPL) as CMNEZAPL,DATVYST,DATSPLAT,"
    "%1 as KCNEZAPL,UCETUC").arg(bv::SqlNezaplacenoKc());

// Runs the query itself, so the caller must have bound its parameters beforehand. It reads by
// column name, which means both column lists above have to keep the same set of names and aliases.
// No rows give an empty vector.
std::vector<FakturaAviza> nactiSeznam(db::Query& q)
{
    std::vector<FakturaAviza> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        FakturaAviza f;
        f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        f.varsym = q.FieldByName(QStringLiteral("VARSYM")).AsInt64();
        f.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString();
        f.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
        f.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
        f.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
        f.cmZapl = q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency();
        f.cmNezapl = q.FieldByName(QStringLiteral("CMNEZAPL")).AsCurrency();
        f.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
        f.datSplat = q.FieldByName(QStringLiteral("DATSPLAT")).AsDate();
        f.kcNezapl = q.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency();
        f.ucetUc = q.FieldByName(QStringLiteral("UCETUC")).AsString();
        v.push_back(std::move(f));
    }
    return v;
}

// An empty optional is stored as NULL, whereas a zero is stored as 0; the two stay distinct in the
// database.
void nastavCislo(db::Param& p, const std::optional<int64_t>& v)
{
    if (v) p.setInt64(*v);
    else p.setNull();
}

} // namespace

// Gives a line's share of the statement line, measured against the absolute amount that ZbyvaCM
// starts from. On a positive line FP and AA reduce the sum: FV 1200 and FP 200 settle a line of
// 1000. On a negative or zero line only FV reduces it: FP 600 and FV 100 settle a line of -500.
Currency ZnamenkovanaCastka(const RadekAviza& r, Currency obratCMRadku)
{
    const QString t = r.typFakt.trimmed().toUpper();
    bool zaporna;
    if (obratCMRadku > Currency()) zaporna = t == QLatin1String("FP") || t == QLatin1String("AA");
    else zaporna = t == QLatin1String("FV");
    return zaporna ? -r.obratCM : r.obratCM;
}

// ---- TAvizo

void TAvizo::Zacni(const RadekVypisu& r, std::vector<RadekAviza> ulozene)
{
    // The statement line must be in place before prepocti runs below, since the sign of its
    // obratCM decides how each advice line counts.
    radek_ = r;
    // A line without a foreign amount is judged by its home amount. Money coming in proposes
    // issued invoices (FV); money going out, and also a zero amount, proposes FP.
    const Currency castka = r.obratCM.isZero() ? r.obrat : r.obratCM;
    typFa_ = castka > Currency() ? QStringLiteral("FV") : QStringLiteral("FP");
    // A line the bank gave in the home rate on a foreign-currency statement
    // is computed at the statement's rate.
    if (jeDomaciKurz(radek_.kurz) && !jeDomaciKurz(radek_.kurzHlavy)) radek_.kurz = radek_.kurzHlavy;
    radky_ = std::move(ulozene);
    prepocti();
}

// A missing rate becomes 1, so multiplying by it leaves the amount as it is instead of turning it
// into zero.
Currency TAvizo::kurzRadku() const { return radek_.kurz.isZero() ? kJedna : radek_.kurz; }

// Above zero means part of the line is still unassigned, below zero means too much was assigned. A
// line of -1000 with one FP of 400 leaves 1000 - 400 = 600.
Currency TAvizo::ZbyvaCM() const { return abs(radek_.obratCM) - sumCM_; }

// The remainder always follows the lines as they stand, also when a posted
// line is edited again.
void TAvizo::prepocti()
{
    // The sum is built anew from zero rather than adjusted by differences, so every method that
    // changes radky_ has to end with this call or ZbyvaCM goes stale.
    sumCM_ = Currency();
    for (const RadekAviza& r : radky_) sumCM_ += ZnamenkovanaCastka(r, radek_.obratCM);
}

// The type comes from the sign found in Zacni, so Zacni must have run for the current statement
// line first.
RadekAviza TAvizo::NovyRadek() const
{
    RadekAviza r;
    r.typFakt = typFa_;
    return r;
}

// Returns the index at which the line was really inserted, or -1 when it names no invoice (missing
// or zero) and nothing was changed.
int TAvizo::Pridej(RadekAviza r, int pozice)
{
    if (!r.faktura || *r.faktura == 0) return -1;
    // A line without a payment amount takes its own amount in the statement line's currency.
    // Amount and currency are filled in together so that they belong to each other; an amount
    // already given, even zero, keeps its own currency.
    if (!r.cmPlatby) {
        r.cmPlatby = r.obratCM;
        r.menaPlatby = radek_.mena;
    }
    // A position outside 0..size means the end of the list. The size itself is allowed, as
    // inserting there is appending.
    if (pozice < 0 || pozice > int(radky_.size())) pozice = int(radky_.size());
    radky_.insert(radky_.begin() + pozice, std::move(r));
    prepocti();
    return pozice;
}

bool TAvizo::Uloz(int i, RadekAviza r)
{
    // An index that points at no line turns the save into an addition, so a new line and an edited
    // one can go the same way. False means the invoice was missing and the stored line stayed as
    // it was.
    if (i < 0 || i >= int(radky_.size())) return Pridej(std::move(r)) >= 0;
    if (!r.faktura || *r.faktura == 0) return false;
    if (!r.cmPlatby) {
        r.cmPlatby = r.obratCM;
        r.menaPlatby = radek_.mena;
    }
    radky_[size_t(i)] = std::move(r);
    prepocti();
    return true;
}

// An index out of range is ignored. The por values of the remaining lines are left with a gap
// here; ZapisAvizo numbers the lines afresh when it stores them.
void TAvizo::Smaz(int i)
{
    if (i < 0 || i >= int(radky_.size())) return;
    radky_.erase(radky_.begin() + i);
    prepocti();
}

// Fills the line at i, or a new one when i points at no line, from the chosen invoice. The work is
// done on a copy, which reaches the list only through Uloz or Pridej, so their check and the
// recomputed sum apply here as well.
TAvizo::Dalsi TAvizo::PrevezmiFakturu(int i, const FakturaAviza& f, int* index)
{
    const QString menaVypisu = UpravMenu(radek_.menaHlavy);
    const QString menaFaktury = UpravMenu(f.mena);
    RadekAviza r = (i >= 0 && i < int(radky_.size())) ? radky_[size_t(i)] : NovyRadek();
    r.faktura = f.faktura;
    r.varsym = f.varsym;
    // The payment is set to the invoice's open amount in the invoice's own currency. Because
    // cmPlatby now has a value, Uloz and Pridej do not overwrite it with the statement line's
    // amount and currency.
    r.cmPlatby = f.cmNezapl;
    r.menaPlatby = f.mena;
    // An invoice in another currency than the statement's: the whole line is
    // offered for the user to reduce.
    const bool celyRadek = menaFaktury != menaVypisu && menaVypisu != QLatin1String("CZK");
    // On a EUR statement line of -1000, an invoice with 24000 CZK open gets obratCM 1000 while
    // cmPlatby stays 24000. If the invoice is in EUR with 300 open, obratCM is 300. The absolute
    // value is used because ZnamenkovanaCastka adds the sign later.
    r.obratCM = celyRadek ? abs(radek_.obratCM) : f.cmNezapl;
    const Currency kurz = kurzRadku();
    r.obrat = r.obratCM * kurz;
    r.uhrada = f.kcNezapl;
    // A positive difference is a gain on either side. With obratCM 100 at rate 25, obrat is 2500;
    // against 2450 still open in CZK, an issued invoice gives 2500 - 2450 = 50, and an FP one
    // gives 2450 - 2500 = -50, as more was paid than was owed.
    if (kurz != kJedna)
        r.kurzRozdil = r.typFakt.trimmed().toUpper() == QLatin1String("FP") ? r.uhrada - r.obrat : r.obrat - r.uhrada;
    r.ucet = f.ucetUc;
    int kam;
    if (i >= 0 && i < int(radky_.size())) {
        Uloz(i, r);
        kam = i;
    } else {
        kam = Pridej(r);
    }
    // The caller may pass null when it does not need the position of the line.
    if (index) *index = kam;
    // Tells the caller what comes next: ObratCM when the whole line was offered and its amount has
    // to be reduced, NovyRadek when the amount already matches the invoice.
    return celyRadek ? Dalsi::ObratCM : Dalsi::NovyRadek;
}

QString TextChybnehoAviza()
{
    return QStringLiteral("POZOR !! Chybně rozúčtované avízo !\rOpravdu chcete avízo zapsat ?");
}

// A remainder does not forbid the write, it only makes the user confirm it. Lines without a
// foreign amount pass unasked: their obratCM is zero, so ZbyvaCM would merely return the negated
// sum of the advice lines.
bool TAvizo::KontrolaPredZap(TDotazyUkonu& dotazy) const
{
    if (ZbyvaCM().isZero() || radek_.obratCM.isZero()) return true;
    return dotazy.Otazka(TextChybnehoAviza(), false);
}

// ---- invoice lists

QString TabulkaFaktur(const QString& typFakt)
{
    // Only FP leads to H021; every other type, AA and an empty one included, leads to H023.
    return typFakt.trimmed().toUpper() == QLatin1String("FP") ? QStringLiteral("H021") : QStringLiteral("H023");
}

// Looks the invoice up by its number or its symbol without testing the open amount, so fully paid
// invoices are found too.
std::vector<FakturaAviza> HledejFakturu(db::Transaction& tr, const QString& typFakt, Hledani rezim, int64_t hodnota,
                                        const QString& razeni)
{
    const QString tabulka = TabulkaFaktur(typFakt);
    QString poradi = rezim == Hledani::Cislo ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM");
    // The order becomes part of the SQL text and cannot be bound as a parameter, so it is used
    // only after razeniPlatne accepts it. A refused order silently falls back to the default.
    if (!razeni.isEmpty() && razeniPlatne(razeni, tabulka)) poradi = razeni;
    db::Query q(tr, kSloupce + QStringLiteral("  FROM ") + tabulka +
                        (rezim == Hledani::Cislo ? QStringLiteral(" WHERE (FAKTURA = :FAKTURA)")
                                                 : QStringLiteral(" WHERE (VARSYM = :FAKTURA)")) +
                        QStringLiteral(" ORDER BY ") + poradi);
    // Both search modes name their parameter FAKTURA, even the one that compares VARSYM, so a
    // single binding serves either statement.
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(hodnota);
    return nactiSeznam(q);
}

std::vector<FakturaAviza> OtevreneFaktury(db::Transaction& tr, const QString& typFakt, bool jenCizi,
                                          const QString& razeni)
{
    const QString tabulka = TabulkaFaktur(typFakt);
    // The default starts with the name because PoziceVSeznamu searches by name and needs that
    // order to land near the right partner.
    QString poradi = QStringLiteral("NAZEV,FAKTURA");
    if (!razeni.isEmpty() && razeniPlatne(razeni, tabulka)) poradi = razeni;
    // The condition is "different from zero" rather than "above zero", so an invoice whose open
    // amount is negative is listed as well.
    QString sql = (tabulka == QLatin1String("H021") ? kSloupce : kSloupceVydanych) + QStringLiteral(" FROM ") +
                  tabulka + QStringLiteral(" WHERE (") + bv::SqlNezaplacenoKc() + QStringLiteral(" <> 0)");
    // Besides home-currency invoices this drops those whose KURZ is NULL, since comparing NULL
    // with 1 is not true in SQL.
    if (jenCizi) sql += QStringLiteral("   AND (KURZ<>1)");
    sql += QStringLiteral(" ORDER BY ") + poradi;
    db::Query q(tr, sql);
    return nactiSeznam(q);
}

std::vector<FakturaAviza> FakturyProRadek(db::Transaction& tr, const RadekVypisu& r, const QString& razeni)
{
    // The same choice of amount and sign as in TAvizo::Zacni; the two must agree, or the list
    // would offer invoices of another type than the new advice line has. A line with a foreign
    // amount is offered foreign-currency invoices only.
    const Currency castka = r.obratCM.isZero() ? r.obrat : r.obratCM;
    return OtevreneFaktury(tr, castka > Currency() ? QStringLiteral("FV") : QStringLiteral("FP"), !r.obratCM.isZero(),
                           razeni);
}

// Picks the row to stand on: the invoice itself if listed, otherwise the first name not before the
// searched one, otherwise the last row. Among Alfa, Delta, Omega, the name Beta gives 1 and Zeta
// gives 2. An empty name gives the first row and an empty list -1. The name step presumes a list
// ordered by name.
int PoziceVSeznamu(const std::vector<FakturaAviza>& seznam, int64_t hledane, const QString& nazevPuctu)
{
    if (seznam.empty()) return -1;
    for (size_t i = 0; i < seznam.size(); ++i)
        if (seznam[i].faktura == hledane) return int(i);
    const QString n = nazevPuctu.trimmed().toUpper();
    for (size_t i = 0; i < seznam.size(); ++i)
        if (QString::localeAwareCompare(seznam[i].nazev.trimmed().toUpper(), n) >= 0) return int(i);
    return int(seznam.size()) - 1;
}

QString RazeniPoKliku(const QString& razeni, const QString& tabulka, const QString& sloupec, bool shift)
{
    const QString s = sloupec.trimmed().toUpper();
    QString novy;
    const QString polozka = vypocteneSloupce().contains(s) ? s : tabulka + QLatin1Char('.') + s;
    // A click on a column the list does not know leaves the order as it was, so no name gets in
    // that razeniPlatne would later refuse.
    if (!sloupceSeznamu().contains(s) && !vypocteneSloupce().contains(s)) return razeni;
    const QStringList uz = razeni.toUpper().split(QLatin1Char(','));
    bool obsahuje = false;
    // An item counts as the same column with or without its table prefix. The dot in the
    // comparison makes the whole name match, not just its ending.
    for (const QString& u : uz) {
        const QString t = u.trimmed();
        if (t == s || t.endsWith(QLatin1Char('.') + s)) obsahuje = true;
    }
    // From "H021.NAZEV", a shift-click on DATSPLAT gives "H021.NAZEV,H021.DATSPLAT". A plain
    // click, or a shift-click on a column already in the order, starts again with that column
    // alone.
    if (shift && !obsahuje && !razeni.isEmpty()) novy = razeni + QLatin1Char(',') + polozka;
    else novy = polozka;
    return novy;
}

// ---- stored advice lines

std::optional<RadekVypisu> NactiRadekVypisu(db::Transaction& tr, int kniha, int64_t vypis, int radek)
{
    // B.* already brings the line's own KURZ and MENA, so the statement's values need aliases to
    // be told apart. The inner join means a line without its H043 header is not found; a missing
    // HC03 row only leaves H043_MENA NULL.
    db::Query q(tr, QStringLiteral("SELECT B.*, A.KURZ as H043_KURZ, HC03.MENA as H043_MENA"
                                   "  FROM H044 B join H043 A on A.KNIHA = B.KNIHA and A.VYPIS = B.VYPIS"
                                   "  left join HC03 on HC03.KOD = A.KNIHA"
                                   " WHERE (B.KNIHA = :KNIHA) and (B.VYPIS = :VYPIS) and (B.RADEK = :RADEK)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    RadekVypisu r;
    r.kniha = kniha;
    r.vypis = vypis;
    r.radek = radek;
    r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    r.obrat = q.FieldByName(QStringLiteral("OBRAT")).AsCurrency();
    r.obratCM = q.FieldByName(QStringLiteral("OBRATCM")).AsCurrency();
    r.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    r.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
    r.nazevPuctu = q.FieldByName(QStringLiteral("NAZEVPUCTU")).AsString();
    // Symbol and invoice are read as optionals, so a NULL stays different from a stored zero.
    r.varsym = q.FieldByName(QStringLiteral("VARSYM")).AsOptionalInt64();
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsOptionalInt64();
    r.menaHlavy = q.FieldByName(QStringLiteral("H043_MENA")).AsString();
    r.kurzHlavy = q.FieldByName(QStringLiteral("H043_KURZ")).AsCurrency();
    return r;
}

// Reading in POR order gives back the sequence in which ZapisAvizo stored the lines. No stored
// advice gives an empty vector, which can go straight to TAvizo::Zacni.
std::vector<RadekAviza> NactiAvizoRadku(db::Transaction& tr, int kniha, int64_t vypis, int radek)
{
    db::Query q(tr, QStringLiteral("SELECT * from H045"
                                   " WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) and (RADEK = :RADEK)"
                                   " ORDER BY POR"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    std::vector<RadekAviza> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekAviza r;
        r.por = q.FieldByName(QStringLiteral("POR")).AsInteger();
        r.typFakt = q.FieldByName(QStringLiteral("TYPFAKT")).AsString();
        r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsOptionalInt64();
        r.varsym = q.FieldByName(QStringLiteral("VARSYM")).AsOptionalInt64();
        r.obratCM = q.FieldByName(QStringLiteral("OBRATCM")).AsCurrency();
        r.obrat = q.FieldByName(QStringLiteral("OBRAT")).AsCurrency();
        r.uhrada = q.FieldByName(QStringLiteral("UHRADA")).AsCurrency();
        r.kurzRozdil = q.FieldByName(QStringLiteral("KURZROZDIL")).AsCurrency();
        r.poplatekCM = q.FieldByName(QStringLiteral("POPLATEKCM")).AsCurrency();
        r.poplatek = q.FieldByName(QStringLiteral("POPLATEK")).AsCurrency();
        // NULL must stay an empty optional and not become zero: only an empty cmPlatby makes
        // Pridej and Uloz fill in the line's own amount.
        const db::Field cm = q.FieldByName(QStringLiteral("CMPLATBY"));
        if (!cm.isNull()) r.cmPlatby = cm.AsCurrency();
        r.menaPlatby = q.FieldByName(QStringLiteral("MENAPLATBY")).AsString();
        r.datumPlatby = q.FieldByName(QStringLiteral("DATUMPLATBY")).AsDate();
        r.ucet = q.FieldByName(QStringLiteral("UCET")).AsString();
        v.push_back(std::move(r));
    }
    return v;
}

// Replaces the whole advice of one statement line. An empty list therefore just deletes it.
// Nothing is committed here, so the deletion and the inserts belong to the transaction the caller
// passed in.
void ZapisAvizo(TTransakceKnihy& t, int kniha, int64_t vypis, int radek, const std::vector<RadekAviza>& radky)
{
    {
        // The old rows go first because the new ones are numbered from 1 again and would otherwise
        // stand beside old rows with the same numbers.
        db::Query d(t.rok, QStringLiteral("DELETE FROM H045"
                                          " WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) and (RADEK = :RADEK)"));
        d.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        d.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        d.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        d.ExecQuery();
    }
    db::Query q(t.rok, QStringLiteral("INSERT INTO H045 (KNIHA,VYPIS,RADEK,POR,TYPFAKT,FAKTURA,VARSYM,OBRATCM,OBRAT,"
                                      "UHRADA,KURZROZDIL,POPLATEKCM,POPLATEK,CMPLATBY,MENAPLATBY,DATUMPLATBY,UCET)"
                                      "  VALUES (:KNIHA,:VYPIS,:RADEK,:POR,:TYPFAKT,:FAKTURA,:VARSYM,:OBRATCM,:OBRAT,"
                                      ":UHRADA,:KURZROZDIL,:POPLATEKCM,:POPLATEK,:CMPLATBY,:MENAPLATBY,:DATUMPLATBY,"
                                      ":UCET)"));
    // The order in the vector decides POR and the por held in each line is ignored: lines left
    // with 1 and 3 after a deletion are stored as 1 and 2.
    int por = 0;
    // One statement serves all the lines, so each pass sets every parameter, the NULL ones
    // explicitly, and no value is carried over from the previous line.
    for (const RadekAviza& r : radky) {
        q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        q.ParamByName(QStringLiteral("POR")).setInteger(++por);
        q.ParamByName(QStringLiteral("TYPFAKT")).setString(r.typFakt.trimmed().toUpper());
        nastavCislo(q.ParamByName(QStringLiteral("FAKTURA")), r.faktura);
        nastavCislo(q.ParamByName(QStringLiteral("VARSYM")), r.varsym);
        q.ParamByName(QStringLiteral("OBRATCM")).setCurrency(r.obratCM);
        q.ParamByName(QStringLiteral("OBRAT")).setCurrency(r.obrat);
        q.ParamByName(QStringLiteral("UHRADA")).setCurrency(r.uhrada);
        q.ParamByName(QStringLiteral("KURZROZDIL")).setCurrency(r.kurzRozdil);
        q.ParamByName(QStringLiteral("POPLATEKCM")).setCurrency(r.poplatekCM);
        q.ParamByName(QStringLiteral("POPLATEK")).setCurrency(r.poplatek);
        if (r.cmPlatby) q.ParamByName(QStringLiteral("CMPLATBY")).setCurrency(*r.cmPlatby);
        else q.ParamByName(QStringLiteral("CMPLATBY")).setNull();
        q.ParamByName(QStringLiteral("MENAPLATBY")).setString(r.menaPlatby.trimmed().left(3));
        if (r.datumPlatby.isValid()) q.ParamByName(QStringLiteral("DATUMPLATBY")).setDate(r.datumPlatby);
        else q.ParamByName(QStringLiteral("DATUMPLATBY")).setNull();
        // A blank account is stored as six zeros rather than as an empty text, and a longer one is
        // cut to its first six characters.
        const QString ucet = r.ucet.trimmed();
        q.ParamByName(QStringLiteral("UCET")).setString(ucet.isEmpty() ? QStringLiteral("000000") : ucet.left(6));
        q.ExecQuery();
    }
}

TUkonKnihy UkonZapisuAviza(const TAvizo& a)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Oprava položky");
    u.rutina = QStringLiteral("TFormU15.btnZapsatClick");
    u.zprava = QStringLiteral("Nelze zapsat změny !");
    // The advice is captured by reference and read only when prace runs. The TAvizo must therefore
    // outlive the returned object, and any change made to it before the run is written too.
    u.prace = [&a](TTransakceKnihy& t) {
        const RadekVypisu& r = a.radekVypisu();
        ZapisAvizo(t, r.kniha, r.vypis, r.radek, a.radky());
    };
    return u;
}

// ---- the window's in-memory table

namespace {

// Fields the table does not have are skipped, so a window may define just some of the columns.
void nastav(MemTable& m, const QString& pole, const std::function<void(const MemField&)>& f)
{
    if (m.hasField(pole)) f(m.FieldByName(pole));
}

} // namespace

void DoMemTable(const std::vector<RadekAviza>& radky, MemTable& m)
{
    if (!m.isActive()) m.Open();
    // Rows from an earlier fill are dropped, so the table ends up holding exactly the given lines.
    // Missing numbers, payment amounts and invalid dates are cleared to NULL below, which
    // ZMemTable turns back into empty values.
    m.EmptyTable();
    for (const RadekAviza& r : radky) {
        m.Append();
        nastav(m, QStringLiteral("POR"), [&](const MemField& f) { f.setAsInteger(r.por); });
        nastav(m, QStringLiteral("TYPFAKT"), [&](const MemField& f) { f.setAsString(r.typFakt); });
        nastav(m, QStringLiteral("FAKTURA"), [&](const MemField& f) { r.faktura ? f.setAsInteger(*r.faktura) : f.Clear(); });
        nastav(m, QStringLiteral("VARSYM"), [&](const MemField& f) { r.varsym ? f.setAsInteger(*r.varsym) : f.Clear(); });
        nastav(m, QStringLiteral("OBRATCM"), [&](const MemField& f) { f.setAsCurrency(r.obratCM); });
        nastav(m, QStringLiteral("OBRAT"), [&](const MemField& f) { f.setAsCurrency(r.obrat); });
        nastav(m, QStringLiteral("UHRADA"), [&](const MemField& f) { f.setAsCurrency(r.uhrada); });
        nastav(m, QStringLiteral("KURZROZDIL"), [&](const MemField& f) { f.setAsCurrency(r.kurzRozdil); });
        nastav(m, QStringLiteral("POPLATEKCM"), [&](const MemField& f) { f.setAsCurrency(r.poplatekCM); });
        nastav(m, QStringLiteral("POPLATEK"), [&](const MemField& f) { f.setAsCurrency(r.poplatek); });
        nastav(m, QStringLiteral("CMPLATBY"), [&](const MemField& f) { r.cmPlatby ? f.setAsCurrency(*r.cmPlatby) : f.Clear(); });
        nastav(m, QStringLiteral("MENAPLATBY"), [&](const MemField& f) { f.setAsString(r.menaPlatby); });
        nastav(m, QStringLiteral("DATUMPLATBY"), [&](const MemField& f) { r.datumPlatby.isValid() ? f.setAsDate(r.datumPlatby) : f.Clear(); });
        nastav(m, QStringLiteral("UCET"), [&](const MemField& f) { f.setAsString(r.ucet); });
        m.Post();
    }
    // Appending leaves the table on the last line added; this brings it back to the first.
    m.First();
}

// The counterpart of DoMemTable. It walks the table with the table's own cursor and leaves it at
// the end, so a caller that needs the current row must restore it. An inactive table gives the
// same empty result as one with no rows.
std::vector<RadekAviza> ZMemTable(MemTable& m)
{
    std::vector<RadekAviza> v;
    if (!m.isActive()) return v;
    const auto pole = [&](const QString& n) -> std::optional<MemField> {
        if (!m.hasField(n)) return std::nullopt;
        return m.FieldByName(n);
    };
    // A missing column and a NULL both read as zero here, which suits the plain amounts but not
    // cmPlatby.
    const auto castka = [&](const QString& n) {
        const auto f = pole(n);
        return f && !f->isNull() ? f->AsCurrency() : Currency();
    };
    const auto text = [&](const QString& n) {
        const auto f = pole(n);
        return f ? f->AsString() : QString();
    };
    const auto cislo = [&](const QString& n) -> std::optional<int64_t> {
        const auto f = pole(n);
        if (!f || f->isNull()) return std::nullopt;
        return f->AsInt64();
    };
    for (m.First(); !m.Eof(); m.Next()) {
        RadekAviza r;
        r.por = int(cislo(QStringLiteral("POR")).value_or(0));
        r.typFakt = text(QStringLiteral("TYPFAKT"));
        r.faktura = cislo(QStringLiteral("FAKTURA"));
        r.varsym = cislo(QStringLiteral("VARSYM"));
        r.obratCM = castka(QStringLiteral("OBRATCM"));
        r.obrat = castka(QStringLiteral("OBRAT"));
        r.uhrada = castka(QStringLiteral("UHRADA"));
        r.kurzRozdil = castka(QStringLiteral("KURZROZDIL"));
        r.poplatekCM = castka(QStringLiteral("POPLATEKCM"));
        r.poplatek = castka(QStringLiteral("POPLATEK"));
        // Read apart from the other amounts, because castka would turn a NULL into zero and the
        // later default for an empty payment amount would no longer apply.
        const auto cm = pole(QStringLiteral("CMPLATBY"));
        if (cm && !cm->isNull()) r.cmPlatby = cm->AsCurrency();
        r.menaPlatby = text(QStringLiteral("MENAPLATBY"));
        const auto d = pole(QStringLiteral("DATUMPLATBY"));
        // Without a value the date keeps its default, an invalid QDate, which ZapisAvizo stores as
        // NULL.
        if (d && !d->isNull()) r.datumPlatby = d->AsDate();
        r.ucet = text(QStringLiteral("UCET"));
        v.push_back(std::move(r));
    }
    return v;
}

} // namespace avizo
