// Writing an issued invoice: its lines, the job-order rows and the delivery
// notes the invoice bills (see zapisfv.h).
#include <QDate>
#include <optional>
#include <stdexcept>
#include "accounting/faktury/zapisfv_p.h"
#include "accounting/faktury/radkyfaktury.h"
#include "books/provadecukonu.h"
#include "documents/doklad.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace fv::zapis {

namespace {

// Shared by the head's band rows and the line rows. Parameter names match the column names, which
// lets ZapisRadky copy SKLAD, CISLO, NAZEV and POPIS from the line buffer by name alone.
const QString kVlozV022 = QStringLiteral(
    "insert into V022 (ZAKAZKA,TYPPOL,SKLAD,CISLO,NAZEV,POPIS,MJ,MNOZ,PCENA,PCENAD,TYPD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
    "  values (:ZAKAZKA,:TYPPOL,:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:MNOZ,:PCENA,:PCENAD,:TYPD,:ZDROJ,:DOKLAD,:RADEK,:DATUM)");

// Parameters such as NAZEV, MJ or UCET get no explicit value in ZapisRadky. They depend on
// NastavParamDotazu and on the line buffer's field names, so a column added here needs a field of
// that name or its own binding after that call.
const QString kVlozRadek = QStringLiteral(
    "INSERT INTO H024 ( FAKTURA, RADEK, DRUH, CISLO, NAZEV, POPIS, MJ, TYPDPH, SAZBADPH, KodPP, MNOZ, PROC, PCENA, "
    "PCENAD, PCENAP, PCENAPD, KCBD, STRED, ANAL, VYKON, ZAKAZKA, UCET, DP, POZNAMKA2, TISKPARAM)\n"
    "          VALUES (:FAKTURA,:RADEK,:DRUH,:CISLO,:NAZEV,:POPIS,:MJ,:TYPDPH,:SAZBADPH,:KodPP,:MNOZ,:PROC,:PCENA,"
    ":PCENAD,:PCENAP,:PCENAPD,:KCBD,:STRED,:ANAL,:VYKON,:ZAKAZKA,:UCET,:DP,:POZNAMKA2,:TISKPARAM)");

// The V022 statement with what every row of the invoice shares.
void pripravV022(db::Query& q, int64_t zakazka, const Hlava& h)
{
    // Clearing first matters when the query is reused from line to line: ZapisRadky binds some
    // text parameters just when the field is not null, and a leftover would put the previous
    // line's text into this row.
    q.clearParams();
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ParamByName(QStringLiteral("TYPPOL")).setString(QStringLiteral("4"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(QStringLiteral("FV"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.faktura);
    q.ParamByName(QStringLiteral("DATUM")).setDate(h.datVyst);
    // Quantity is fixed at 1 in "Kč", so PCENA and PCENAD of a job-order row carry whole amounts
    // and not unit prices.
    q.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
    q.ParamByName(QStringLiteral("MJ")).setString(QStringLiteral("Kč"));
}

// The line buffer's fields the write reads at every line, found once per
// write of the lines (-1 where the buffer has none: an empty value).
struct PoleRadku {
    // Must stay the first member. Members are initialised in the order of declaration, and
    // najdi(), which fills the indexes below, already reads t.
    const MemTable& t;
    const int sazba, pcena, pcenad, pcenap, pcenapd, dcena, mnoz, kcbd, druh, mj, tiskParam, cislo, poznamka2, zakazka;
    explicit PoleRadku(const MemTable& u224)
        : t(u224), sazba(najdi("SAZBADPH")), pcena(najdi("PCENA")), pcenad(najdi("PCENAD")), pcenap(najdi("PCENAP")),
          pcenapd(najdi("PCENAPD")), dcena(najdi("DCENA")), mnoz(najdi("MNOZ")), kcbd(najdi("KCBD")), druh(najdi("DRUH")),
          mj(najdi("MJ")), tiskParam(najdi("TISKPARAM")), cislo(najdi("CISLO")), poznamka2(najdi("POZNAMKA2")),
          zakazka(najdi("ZAKAZKA"))
    {
    }
    int najdi(const char* n) const { return t.fieldIndex(QLatin1String(n)); }
    // A missing column reads as zero here and as an empty string in text(), so the pricing rules
    // treat "no such field" like "not filled in".
    Currency castka(int i) const { return i < 0 ? Currency() : t.field(i).AsCurrency(); }
    QString text(int i) const { return i < 0 ? QString() : t.field(i).AsString(); }
};

// A delivery note's number from the line's marker "##<number>", when it is one.
std::optional<int64_t> cisloDodaku(const PoleRadku& f)
{
    // Both marks are required: CISLO beginning with "DL" and POZNAMKA2 beginning with "##". An
    // ordinary item that has just one of them is not taken for a delivery note.
    if (!f.text(f.cislo).startsWith(QLatin1String("DL"))) return std::nullopt;
    const QString p = f.text(f.poznamka2);
    if (!p.startsWith(QLatin1String("##"))) return std::nullopt;
    bool ok = false;
    // At most ten characters after "##" are read, then trimmed. "##1234" gives 1234, while "##12a"
    // fails the conversion and "##0" the range check, and both lines are then written as ordinary
    // ones.
    const qlonglong n = p.mid(2, 10).trimmed().toLongLong(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return n;
}

// The bands of a delivery note move into its outside-VAT base once its invoice bills them.
void pasmaDodaku(TTransakceKnihy& t, int64_t doklad)
{
    // Total and base both become KcBD2 + KcBD1: with bands 100 and 1000 and Kurz 1, FaktCelk,
    // KcBD11 and KcCelC are all 1100. At another rate KcCelC is the sum times Kurz, cut to two
    // decimals by the cast. The right-hand sides mean the row's values before the update, so
    // zeroing the bands in the same statement does not disturb the sums.
    db::Query q(t.rok, QStringLiteral(
                           "UPDATE S021 SET\n"
                           "  FaktCelk = KcBD2 + KcBD1,\n"
                           "  KcBD11 = KcBD2 + KcBD1,\n"
                           "  KcCelC = case when Kurz <> 1 then cast((KcBD2 + KcBD1)* Kurz as numeric(15,2)) else KcBD2 + KcBD1 end,\n"
                           "  KcBD3 = 0,\n"
                           "  KcBD2 = 0,\n"
                           "  KcBD1 = 0,\n"
                           "  KcDPH3 = 0,\n"
                           "  KcDPH2 = 0,\n"
                           "  KcDPH1 = 0\n"
                           " WHERE DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    t.Proved(q);
}

// Whether the pending note's bands are to move now (its KcBD11 0, its KcBD2 not).
bool pasmaCekaji(db::Transaction& tr, int64_t doklad)
{
    db::Query q(tr, QStringLiteral("select KcBD11, KcBD1, KcBD2 from S021\n where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    // A note with no row in S021 has nothing to move. After pasmaDodaku has run, KcBD2 is 0, so
    // asking again for the same note answers false and the sums are not overwritten with zeros.
    if (q.Eof()) return false;
    return q.field(0).AsCurrency() == Currency() && q.field(2).AsCurrency() != Currency();
}

// The delivery note billed by a heading line: its head (and with a movement
// kind its lines) marked invoiced, and its log row.
void oznacDodak(TTransakceKnihy& t, int64_t doklad, const Hlava& h, const ParametryZapisu& p)
{
    // A note another workstation invoiced since it was taken into this
    // invoice is not invoiced twice: the write is refused, the entry stays.
    {
        db::Query s(t.rok, QStringLiteral("select BF, coalesce(FAKTURA, 0), DODLIST from S021\n where DOKLAD = :DOKLAD"));
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        s.ExecQuery();
        // BF "1" marks a note still open to invoicing; the update below sets it to "0". The
        // comparison with h.faktura lets a correction pass over the notes it already bills, since
        // they carry its own number. The test stands before the updates because they overwrite
        // both values it reads.
        if (!s.Eof() && s.field(0).AsString().trimmed() != QLatin1String("1") && s.field(1).AsInt64() != h.faktura) {
            const QString dodList = s.field(2).AsString().trimmed();
            // Zero when the note is closed without an invoice number; the message then leaves out
            // the "fakturou" part.
            const int64_t jina = s.field(1).AsInt64();
            throw TOdmitnutiUkonu(QStringLiteral("Dodací list ") + (dodList.isEmpty() ? QString::number(doklad) : dodList)
                                  + QStringLiteral(" již byl vyfakturován")
                                  + (jina > 0 ? QStringLiteral(" fakturou ") + QString::number(jina) : QString())
                                  + QStringLiteral(" !\rOdeberte jeho řádky z faktury."));
        }
    }
    // Lines of the note change just when the configured movement kind is valid. Otherwise S022
    // keeps its kinds and the head is told apart by BH, 'A' instead of 'N'.
    if (p.dpOK) {
        db::Query r(t.rok, QStringLiteral("UPDATE S022 SET\n  DruhDp = 3,\n  DP = :DP\n WHERE DOKLAD = :DOKLAD"));
        r.ParamByName(QStringLiteral("DP")).setString(p.faktDLDP);
        r.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        t.Proved(r);
    }
    QString sql = QStringLiteral("UPDATE S021 SET\n  FAKTURA = :FAKTURA,\n");
    // The :DP parameter exists in the text in one of the two variants, so the binding below has to
    // test the same p.dpOK.
    sql += p.dpOK ? QStringLiteral("  DP = :DP,\n  BH = 'N',\n") : QStringLiteral("  BH = 'A',\n");
    sql += QStringLiteral("  BF = :BF,\n  BP = 'N'\n WHERE DOKLAD = :DOKLAD");
    db::Query q(t.rok, sql);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(h.faktura);
    if (p.dpOK) q.ParamByName(QStringLiteral("DP")).setString(p.faktDLDP);
    q.ParamByName(QStringLiteral("BF")).setString(QStringLiteral("0"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    t.Proved(q);
    // The amount logged is the total of the whole invoice, not the note's share. With several
    // notes on one invoice, each log row repeats the same FaktCelk.
    db::Query l(t.rok, QStringLiteral("insert into S071 (Doklad,Text,Datum,Dp,NazevDO,FaktCelk,CU)\n"
                                      "  values (:Doklad,:Text,:Datum,:Dp,:NazevDO,:FaktCelk,:CU)"));
    l.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    l.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Fakturace dod.listu - faktura č. ") + QString::number(h.faktura));
    l.ParamByName(QStringLiteral("Datum")).setDate(h.datVyst);
    if (p.dpOK) l.ParamByName(QStringLiteral("Dp")).setString(p.faktDLDP);
    else l.ParamByName(QStringLiteral("Dp")).setNull();
    l.ParamByName(QStringLiteral("NazevDO")).setString(h.nazev.left(40));
    l.ParamByName(QStringLiteral("FaktCelk")).setCurrency(h.faktCelk);
    l.ParamByName(QStringLiteral("CU")).setInteger(h.cu);
    t.Proved(l);
}

// The VAT-rate class of a VAT type (HC06.S_1), "0" when it has none.
QString tridaSazby(db::Transaction& tr, const QString& typDph)
{
    db::Query q(tr, QStringLiteral("select S_1 from HC06 where TYPDPH = :TYPDPH"));
    q.ParamByName(QStringLiteral("TYPDPH")).setString(typDph.trimmed());
    q.ExecQuery();
    const QString s = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    // One character is kept, to match the one-digit TYPD that ZakazkaHlavy writes for the head's
    // bands.
    return s.isEmpty() ? QStringLiteral("0") : s.left(1);
}

// Holds the results apart from the line buffer, whose own prices stay as entered; ZapisRadky binds
// these over the buffer's values.
struct CenyRadku {
    QString druh;
    Currency pcena, pcenad, pcenap, pcenapd, kcbd;
};

// Sub-steps 1 to 7 of a line: the kind, prices and base as written.
CenyRadku cenyRadku(const PoleRadku& f, const ParametryZapisu& p, bool poDodaku)
{
    const auto c = [&f](int i) { return f.castka(i); };
    const Currency sazba = c(f.sazba);
    CenyRadku r;
    r.druh = f.text(f.druh).trimmed();
    if (r.druh.isEmpty()) r.druh = QStringLiteral("0");
    r.pcena = c(f.pcena);
    r.pcenad = c(f.pcenad);
    // A price with VAT that was entered is kept; it is derived from PCENA and the rate just when
    // it is zero.
    if (r.pcenad == Currency()) r.pcenad = sDani(r.pcena, sazba);
    // Saved before kind "A" may replace r.pcenad, because a line under a delivery note falls back
    // on the line's own price with VAT.
    const Currency pcenad2 = r.pcenad;
    // Kind "A" with a list price is written at that list price: PCENA 80 with PCENAP 100 goes out
    // as 100. The base further down still uses the buffer's 80.
    if (r.druh == QLatin1String("A") && c(f.pcenap) != Currency()) {
        r.pcena = c(f.pcenap);
        r.pcenad = c(f.pcenapd);
    }
    // Has to follow the test for "A". Renamed earlier, a "B" line would also take the list price;
    // here it keeps its PCENA, gets a fresh price with VAT and is then stored as "A".
    if (r.druh == QLatin1String("B")) {
        r.pcenad = sDani(r.pcena, sazba);
        r.druh = QStringLiteral("A");
    }
    // This choice survives in the first branch below; the other two assign PCENAP again. With
    // DCENA 120 and PCENA 100 the list price is 120, with DCENA 0 it is 100.
    r.pcenap = c(f.dcena) != Currency() ? c(f.dcena) : c(f.pcena);
    if (p.zapisSlevy == 1) {
        r.pcenapd = sDani(r.pcenap, sazba);
    } else if (poDodaku) {
        // Lines after a delivery note's heading keep the list prices they came with, each replaced
        // by the line's own price when zero. Other lines get the prices just settled above.
        r.pcenap = c(f.pcenap) != Currency() ? c(f.pcenap) : c(f.pcena);
        r.pcenapd = c(f.pcenapd) != Currency() ? c(f.pcenapd) : pcenad2;
    } else {
        r.pcenap = r.pcena;
        r.pcenapd = r.pcenad;
    }
    if (p.zapisCelk) {
        r.kcbd = c(f.kcbd);
    } else {
        // The base of quantity × price, except on a line split from its amount
        // with VAT: that keeps the base of the split, as the head's bands have it.
        doklad::RadekDokladu radek;
        // Filled from the buffer, not from r: the base must follow the quantity and price as
        // entered, even where the written price was swapped for the list price.
        radek.mnoz = c(f.mnoz);
        radek.pcena = c(f.pcena);
        radek.pcenad = c(f.pcenad);
        radek.mj = f.text(f.mj);
        radek.sazbaDPH = sazba;
        radek.kcbd = c(f.kcbd);
        if (doklad::CastkaSDaniRadku(radek)) {
            r.kcbd = radek.kcbd;
        } else {
            const std::optional<Currency> z = doklad::ZakladRadku(radek.mnoz, radek.pcena, radek.mj);
            // An unrepresentable base stops the write by exception instead of storing a wrong
            // amount.
            if (!z) throw std::range_error("line base out of range");
            r.kcbd = *z;
        }
    }
    return r;
}

} // namespace

// The delete comes before the test of the setting, so rows from an earlier write go away even if
// job orders are now booked by line or not at all. ZapisRadky inserts into V022 without deleting,
// which is why this step must run first: called later, it would remove the line rows.
void ZakazkaHlavy(TTransakceKnihy& t, const MemTable& u223, const MemTable& u224, const Hlava& h,
                  const ParametryZapisu& p)
{
    db::Query d(t.rok, QStringLiteral("delete from V022\n where (Zdroj = 'FV')\n   and (Doklad = :Doklad)"));
    d.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.faktura);
    t.Proved(d);
    const MemField z = u223.FieldByName(QStringLiteral("ZAKAZKA"));
    const int64_t zakazka = z.isNull() ? 0 : z.AsInt64();
    if (p.zakazky != QLatin1String("1") || zakazka <= 0) return;
    db::Query q(t.rok, kVlozV022);
    pripravV022(q, zakazka, h);
    // One description serves all the band rows: that of the row the line buffer stands on at this
    // moment, or empty when there are no lines.
    q.ParamByName(QStringLiteral("POPIS")).setString(u224.IsEmpty() ? QString() : u224.TextPole(QStringLiteral("POPIS")));
    const auto c = [&u223](const char* n) { return u223.CastkaPole(QLatin1String(n)); };
    // Five bases are booked together as a single row without VAT, so its two prices are equal.
    const Currency ostatni = c("KCBD10") + c("KCBD11") + c("KCBD12") + c("KCBD13") + c("KCBD14");
    // Outside VAT the whole KCND: the head has no other amount of it.
    const struct { Currency zaklad, celkem; const char* typ; } pasma[] = {
        {c("KCND"), c("KCND"), "0"},
        {ostatni, ostatni, "0"},
        {c("KCBD1"), c("KCBD1") + c("KCDPH1"), "1"},
        {c("KCBD2"), c("KCBD2") + c("KCDPH2"), "2"},
        {c("KCBD3"), c("KCBD3") + c("KCDPH3"), "3"},
    };
    int radek = 0;
    for (const auto& b : pasma) {
        // Rows are numbered as they are written, without gaps. With KCND 50, KCBD2 1000 and KCDPH2
        // 210 alone, the result is row 1 at 50/50 of type "0" and row 2 at 1000/1210 of type "2".
        // Negative bases are written too.
        if (b.zaklad == Currency()) continue;
        q.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(b.zaklad);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(b.celkem);
        q.ParamByName(QStringLiteral("TYPD")).setString(QLatin1String(b.typ));
        t.Proved(q);
    }
}

// Old lines are deleted and all are inserted again, numbered from 1 in buffer order, so a
// correction with fewer lines leaves no remains. An exception in the middle leaves the delete and
// part of the inserts in the transaction, and the caller must roll back.
void ZapisRadky(TTransakceKnihy& t, MemTable& u224, const Hlava& h, const ParametryZapisu& p)
{
    db::Query d(t.rok, QStringLiteral("DELETE FROM H024 WHERE FAKTURA=:FAKTURA"));
    d.ParamByName(QStringLiteral("FAKTURA")).setInt64(h.faktura);
    t.Proved(d);
    db::Query q(t.rok, kVlozRadek);
    db::Query v(t.rok, kVlozV022);
    const int pozice = u224.RecNo();
    u224.DisableControls();
    // The destructor puts the cursor back and enables the controls on an exception as well, such
    // as a refused delivery note. The range check covers an empty buffer, which has no position to
    // return to.
    struct Povolit {
        MemTable& t;
        int pozice;
        ~Povolit()
        {
            if (pozice > 0 && pozice <= t.RecordCount()) t.setRecNo(pozice);
            t.EnableControls();
        }
    } povolit{u224, pozice};
    const PoleRadku f(u224);
    // Set at a note's heading line and looked at when a later line begins. It stays set while
    // pasmaCekaji says no, until another note takes its place.
    int64_t cekajiciDodak = 0;   // a billed delivery note whose bands wait to move (0 none)
    // A note billed by a line per VAT band is marked and logged once.
    QList<int64_t> oznacene;
    // Turned on after the first note line has been written and left on to the end, so that first
    // heading is priced as an ordinary line and all later lines by the delivery-note rule.
    bool poDodaku = false;
    int radek = 0;
    for (u224.First(); !u224.Eof(); u224.Next()) {
        ++radek;
        const CenyRadku r = cenyRadku(f, p, poDodaku);
        // Runs before this line's own marker is read; a second note would otherwise overwrite the
        // number of the one still waiting. The cheap tests come first, so S021 is not queried for
        // an invoice with no KcBD11.
        if (cekajiciDodak > 0 && h.kcbd11 != Currency() && pasmaCekaji(t.rok, cekajiciDodak)) {
            pasmaDodaku(t, cekajiciDodak);
            cekajiciDodak = 0;
        }
        QString tiskParam = f.text(f.tiskParam);
        const std::optional<int64_t> dodak = cisloDodaku(f);
        if (dodak) {
            cekajiciDodak = *dodak;
            if (!oznacene.contains(*dodak)) {
                oznacene << *dodak;
                oznacDodak(t, *dodak, h, p);
            }
            if (f.castka(f.mnoz) == Currency()) {
                // Position 1 must exist before it is set. An empty value is padded to "0000000000"
                // and becomes "0100000000"; one of two or more characters keeps the rest of its
                // content.
                if (tiskParam.size() < 2) tiskParam = tiskParam.leftJustified(10, QLatin1Char('0'));
                tiskParam[1] = QLatin1Char('1');
            }
        }
        q.clearParams();
        // Goes before the explicit bindings, so that the number, the new line order and the
        // computed prices replace what the buffer holds under the same names.
        NastavParamDotazu(u224, q);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(h.faktura);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        q.ParamByName(QStringLiteral("DRUH")).setString(r.druh);
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(r.pcena);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(r.pcenad);
        q.ParamByName(QStringLiteral("PCENAP")).setCurrency(r.pcenap);
        q.ParamByName(QStringLiteral("PCENAPD")).setCurrency(r.pcenapd);
        q.ParamByName(QStringLiteral("KCBD")).setCurrency(r.kcbd);
        q.ParamByName(QStringLiteral("TISKPARAM")).setString(tiskParam);
        t.Proved(q);
        if (dodak) poDodaku = true;
        // A buffer without the field fails as before (FieldByName).
        const MemField z = f.zakazka >= 0 ? u224.field(f.zakazka) : u224.FieldByName(QStringLiteral("ZAKAZKA"));
        const int64_t zakazka = z.isNull() ? 0 : z.AsInt64();
        if (p.zakazky == QLatin1String("2") && zakazka > 0) {
            // Called again for each line, since the loop below skips null fields and relies on the
            // cleared parameters.
            pripravV022(v, zakazka, h);
            for (const char* n : {"SKLAD", "CISLO", "NAZEV", "POPIS"}) {
                const MemField f = u224.FieldByName(QLatin1String(n));
                if (!f.isNull()) v.ParamByName(QLatin1String(n)).setValue(f.AsVariant());
            }
            v.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
            // The row's price is the base of the whole line: 3 pieces at 100 give quantity 1 at
            // 300. RADEK is the invoice line's number, so lines without a job order leave gaps.
            v.ParamByName(QStringLiteral("PCENA")).setCurrency(r.kcbd);
            v.ParamByName(QStringLiteral("PCENAD")).setCurrency(sDani(r.kcbd, u224.CastkaPole(QStringLiteral("SAZBADPH"))));
            v.ParamByName(QStringLiteral("TYPD")).setString(tridaSazby(t.rok, u224.TextPole(QStringLiteral("TYPDPH"))));
            t.Proved(v);
        }
    }
}

} // namespace fv::zapis
