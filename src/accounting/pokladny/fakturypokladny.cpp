// The invoices a cash document pays (see fakturypokladny.h).
#include "accounting/pokladny/fakturypokladny.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace pokl {

namespace {

// A null column reads as a zero amount, so later code cannot tell an empty amount from a real
// zero; VyplnRadekFakturou counts on this when it takes a zero rate for none.
Currency castka(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

// A null date becomes an invalid QDate, which FakturyDoTabulky leaves unset in the table, so an
// empty date stays empty up to the grid.
QDate datum(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}

// Trimming matters to VyplnRadekFakturou, which compares the origin with a bare "U" or "S" and
// tests the longer name for being empty; padding would defeat both.
QString text(db::Query& q, const char* pole)
{
    const auto f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// A whole number as typed, when it is one and fits a 64-bit column.
std::optional<int64_t> celeCislo(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace

// Builds one select in steps: the mode gives a condition and its value, the other filters add
// theirs, all are joined with "and", and only then are the parameters bound. A parameter is in the
// text only when its condition was added, so the tests guarding the binding must stay equal to
// those that added the conditions. A text that cannot be searched for returns with chyba set
// before any query runs.
SeznamFaktur NactiFaktury(db::Transaction& tr, bool vydane, const HledaniFaktur& h)
{
    SeznamFaktur v;
    const QString t = h.text.trimmed().toUpper();
    QString podminka;
    QVariant hodnota;
    switch (h.rezim) {
    case 1:
    case 2: {
        // A line's cell asks by its own value, not by a searched text.
        if (h.jenOtevrene && t.isEmpty()) break;
        // An empty text is no number either, so outside a line's cell an empty search in modes 1
        // and 2 ends with the message instead of listing everything. From a cell, the break above
        // leaves the mode without a condition and the filter on open invoices does the work.
        const auto n = celeCislo(t);
        if (!n) {
            v.chyba = h.rezim == 1 ? QStringLiteral("Číslo faktury musí být celé číslo !")
                                   : QStringLiteral("Variabilní symbol musí být celé číslo !");
            return v;
        }
        podminka = h.rezim == 1 ? QStringLiteral("(FAKTURA = :HODNOTA)")
                                : vydane ? QStringLiteral("(coalesce(VarSym,Faktura) = :HODNOTA)")
                                         : QStringLiteral("(VARSYM = :HODNOTA)");
        hodnota = qlonglong(*n);
        break;
    }
    case 3:
        if (t.isEmpty()) return v;
        // One or two letters match only the start of a name, three or more match anywhere in it:
        // "NO" does not find JANOTA, while "NOT" does.
        podminka = h.presne ? QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) = :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) = :HODNOTA))")
                   : t.size() < 3
                       ? QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) STARTING :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) STARTING :HODNOTA))")
                       : QStringLiteral("((UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :HODNOTA) or (UPPER(NAZEV1 COLLATE PXW_CSY) CONTAINING :HODNOTA))");
        hodnota = t.left(40);
        break;
    case 4: {
        QString c = t;
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        const auto k = Currency::parse(c);
        if (!k) {
            v.chyba = QStringLiteral("Částka musí být číslo !");
            return v;
        }
        podminka = QStringLiteral("((KCCELC + KRCM - KCZAPL) = :HODNOTA)");
        hodnota = QVariant::fromValue(*k);
        break;
    }
    default:
        break;
    }
    // Both selects give the same column names, so one loop reads either table; received invoices
    // get an empty constant as Puvod. KCNEZAPL is KCCELC + KRCM - KCZAPL: 1000.00 + 0.40 - 400.00
    // leaves 600.40.
    QString sql = vydane
                      ? QStringLiteral("select coalesce(VarSym,Faktura) as VarSym,FAKTURA,NAZEV,Nazev1,DATVYST,DATSPLAT,DATDPH,"
                                       "FORMAUHR,Puvod,\n       FAKTCELK,KCCELC,KRCM,(KCCELC + KRCM) as KCCELK,MENA,KURZ,"
                                       "KOEFKURZU,KCZAPL,DATZAPL,CMZAPL,(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC,"
                                       "(KCDPH1+KCDPH2+coalesce(KCDPH3,0)) AS KCDPH\n  from H023")
                      : QStringLiteral("SELECT VARSYM,FAKTURA,NAZEV,Nazev1,DATVYST,DATSPLAT,DATDPH,FORMAUHR,'' as Puvod,"
                                       "FAKTCELK,KCCELC,KRCM,(KCCELC + KRCM) as KCCELK,MENA,KURZ,KOEFKURZU,KCZAPL,DATZAPL,"
                                       "CMZAPL,(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC,"
                                       "(KCDPH1+KCDPH2+coalesce(KCDPH3,0)) AS KCDPH FROM H021");
    QStringList podminky;
    if (!podminka.isEmpty()) podminky << podminka;
    // From a line's cell: what is still open, and the invoice typed there.
    if (h.jenOtevrene) {
        // The alternative must compare the column the typed value belongs to: the invoice number
        // in mode 1, otherwise the symbol, with the same fallback to the number for issued
        // invoices as the search has. It lets a fully paid invoice appear when `nebo` names it.
        const QString pole = h.rezim == 1 ? QStringLiteral("FAKTURA")
                             : vydane    ? QStringLiteral("coalesce(VarSym,Faktura)")
                                         : QStringLiteral("VARSYM");
        podminky << (h.nebo ? QStringLiteral("(((KCCELC + KRCM) <> KCZAPL) or (") + pole + QStringLiteral(" = :NEBO))")
                            : QStringLiteral("((KCCELC + KRCM) <> KCZAPL)"));
    }
    const QString nazev = h.nazevObsahuje.trimmed().toUpper().left(40);
    if (!nazev.isEmpty()) podminky << QStringLiteral("(UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :NAZEVOBS)");
    const bool smlouva = vydane && !h.smlouva.trimmed().isEmpty();
    if (smlouva)
        podminky << QStringLiteral("((select first 1 Smlouva from H031 where H031.Nazev = H023.Nazev) = :SMLOUVA)");
    if (!podminky.isEmpty()) sql += QStringLiteral("\n  WHERE ") + podminky.join(QStringLiteral(" and "));
    // PoziceFaktury depends on this order: it takes the first row not below the wanted value,
    // which is the nearest one only in an ascending list.
    sql += QStringLiteral("\n  ORDER BY ") + (h.rezim == 1 ? QStringLiteral("FAKTURA") : QStringLiteral("VARSYM"));
    db::Query q(tr, sql);
    if (!podminka.isEmpty()) {
        db::Param& p = q.ParamByName(QStringLiteral("HODNOTA"));
        // The type bound follows what the switch stored in hodnota: a Currency in mode 4, a string
        // in mode 3, otherwise a whole number. A new mode has to be added in both places.
        if (h.rezim == 4) p.setCurrency(hodnota.value<Currency>());
        else if (h.rezim == 3) p.setString(hodnota.toString());
        else p.setInt64(hodnota.toLongLong());
    }
    if (smlouva) q.ParamByName(QStringLiteral("SMLOUVA")).setString(h.smlouva.trimmed().left(20));
    if (h.jenOtevrene && h.nebo) q.ParamByName(QStringLiteral("NEBO")).setInt64(*h.nebo);
    if (!nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEVOBS")).setString(nazev);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        FakturaKUhrade f;
        f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        f.varSym = q.FieldByName(QStringLiteral("VARSYM")).isNull() ? 0 : q.FieldByName(QStringLiteral("VARSYM")).AsInt64();
        f.nazev = text(q, "NAZEV");
        f.nazev1 = text(q, "NAZEV1");
        f.datVyst = datum(q, "DATVYST");
        f.datSplat = datum(q, "DATSPLAT");
        f.datDPH = datum(q, "DATDPH");
        f.datZapl = datum(q, "DATZAPL");
        f.formaUhr = text(q, "FORMAUHR");
        f.puvod = text(q, "PUVOD");
        f.faktCelk = castka(q, "FAKTCELK");
        f.kcCelC = castka(q, "KCCELC");
        f.krcm = castka(q, "KRCM");
        f.kcCelk = castka(q, "KCCELK");
        f.kurz = castka(q, "KURZ");
        f.koefKurzu = castka(q, "KOEFKURZU");
        f.kcZapl = castka(q, "KCZAPL");
        f.cmZapl = castka(q, "CMZAPL");
        f.kcNezapl = castka(q, "KCNEZAPL");
        f.kcDPH = castka(q, "KCDPH");
        f.mena = text(q, "MENA");
        f.ucetUc = text(q, "UCETUC");
        v.faktury.push_back(f);
    }
    return v;
}

// The rest is tried as a contract, and also as either symbol when it is a nonzero number. Zero is
// left out, so "+0" does not pick a partner whose symbol merely holds zero. The query sets no
// order, so when several partners match, the database decides which one is returned.
QString FirmaPodleSmlouvy(db::Transaction& tr, const QString& zbytek)
{
    const QString t = zbytek.trimmed();
    if (t.isEmpty()) return {};
    const auto n = celeCislo(t);
    const bool symbol = n && *n != 0;
    db::Query q(tr, QStringLiteral("select Nazev from H031\n where (Smlouva = :Smlouva)")
                        + (symbol ? QStringLiteral("\n    or (VarSym = :VarSym) or (SpecSym = :VarSym)") : QString()));
    q.ParamByName(QStringLiteral("Smlouva")).setString(t.left(20));
    if (symbol) q.ParamByName(QStringLiteral("VarSym")).setString(t.left(10));
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

// With numbers 5, 8 and 12, a wanted 8 gives index 1, a wanted 9 gives index 2 (the 12), and a
// wanted 20 falls back to the last row, also index 2.
int PoziceFaktury(const std::vector<FakturaKUhrade>& faktury, int rezim, int64_t hodnota)
{
    if (faktury.empty()) return -1;
    for (size_t i = 0; i < faktury.size(); ++i)
        if ((rezim == 1 ? faktury[i].faktura : faktury[i].varSym) >= hodnota) return int(i);
    return int(faktury.size()) - 1;
}

QString ChybaVarSymRadku(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('+'))) return {};
    bool cislice = t.size() <= 10;
    // The limit of 128 is needed because QChar::isDigit also accepts the digits of other scripts.
    for (const QChar c : t) cislice = cislice && c.isDigit() && c.unicode() < 128;
    return cislice ? QString() : QStringLiteral("Variabilní symbol musí být celé číslo !");
}

namespace {

struct PoleSeznamu {
    const char* nazev;
    MemFieldType typ;
    int delka;
};
// The names here are the ones FakturyDoTabulky writes and FakturaZTabulky reads, so a renamed or
// removed column must change in all three. The text lengths equal the cuts made when a row is
// written, for example 40 for NAZEV and 100 for NAZEV1. LzeRaditPodle accepts exactly these
// columns.
const PoleSeznamu kPoleSeznamu[] = {
    {"VARSYM", MemFieldType::LargeInt, 0},  {"FAKTURA", MemFieldType::LargeInt, 0}, {"NAZEV", MemFieldType::String, 40},
    {"NAZEV1", MemFieldType::String, 100},  {"DATVYST", MemFieldType::Date, 0},     {"DATSPLAT", MemFieldType::Date, 0},
    {"DATDPH", MemFieldType::Date, 0},      {"FORMAUHR", MemFieldType::String, 20}, {"PUVOD", MemFieldType::String, 1},
    {"FAKTCELK", MemFieldType::Currency, 0}, {"KCCELC", MemFieldType::Currency, 0}, {"KRCM", MemFieldType::Currency, 0},
    {"KCCELK", MemFieldType::Currency, 0},  {"MENA", MemFieldType::String, 3},      {"KURZ", MemFieldType::Currency, 0},
    {"KOEFKURZU", MemFieldType::Currency, 0}, {"KCZAPL", MemFieldType::Currency, 0}, {"DATZAPL", MemFieldType::Date, 0},
    {"CMZAPL", MemFieldType::Currency, 0},  {"KCNEZAPL", MemFieldType::Currency, 0}, {"UCETUC", MemFieldType::String, 6},
    {"KCDPH", MemFieldType::Currency, 0},
};

} // namespace

bool LzeRaditPodle(const QString& sloupec)
{
    for (const PoleSeznamu& p : kPoleSeznamu)
        if (sloupec.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void FakturyDoTabulky(const std::vector<FakturaKUhrade>& faktury, MemTable& datF)
{
    // Columns are added only to a table that has none, so the same table can be filled again after
    // another search; its old rows are dropped first.
    if (datF.fieldCount() == 0)
        for (const PoleSeznamu& p : kPoleSeznamu) datF.addField(QLatin1String(p.nazev), p.typ, p.delka);
    if (!datF.isActive()) datF.Open();
    datF.EmptyTable();
    for (const FakturaKUhrade& f : faktury) {
        datF.Append();
        const auto pole = [&datF](const char* n) { return datF.FieldByName(QLatin1String(n)); };
        const auto den = [&pole](const char* n, const QDate& d) {
            if (d.isValid()) pole(n).setAsDate(d);
        };
        pole("VARSYM").setAsInteger(f.varSym);
        pole("FAKTURA").setAsInteger(f.faktura);
        pole("NAZEV").setAsString(f.nazev.left(40));
        pole("NAZEV1").setAsString(f.nazev1.left(100));
        den("DATVYST", f.datVyst);
        den("DATSPLAT", f.datSplat);
        den("DATDPH", f.datDPH);
        den("DATZAPL", f.datZapl);
        pole("FORMAUHR").setAsString(f.formaUhr.left(20));
        pole("PUVOD").setAsString(f.puvod.left(1));
        const std::pair<const char*, Currency> castky[] = {
            {"FAKTCELK", f.faktCelk}, {"KCCELC", f.kcCelC}, {"KRCM", f.krcm},     {"KCCELK", f.kcCelk},
            {"KURZ", f.kurz},         {"KOEFKURZU", f.koefKurzu}, {"KCZAPL", f.kcZapl}, {"CMZAPL", f.cmZapl},
            {"KCNEZAPL", f.kcNezapl}, {"KCDPH", f.kcDPH}};
        for (const auto& [n, c] : castky) pole(n).setAsCurrency(c);
        pole("MENA").setAsString(f.mena.left(3));
        pole("UCETUC").setAsString(f.ucetUc.left(6));
        datF.Post();
    }
    if (!datF.IsEmpty()) datF.First();
}

// Reads the table's current row, so the chosen row must be current before the call. Texts come
// back at the lengths they were cut to when written.
FakturaKUhrade FakturaZTabulky(const MemTable& datF)
{
    FakturaKUhrade f;
    const auto pole = [&datF](const char* n) { return datF.FieldByName(QLatin1String(n)); };
    const auto den = [&pole](const char* n) { return pole(n).isNull() ? QDate() : pole(n).AsDate(); };
    const auto kc = [&pole](const char* n) { return pole(n).isNull() ? Currency() : pole(n).AsCurrency(); };
    f.varSym = pole("VARSYM").isNull() ? 0 : pole("VARSYM").AsInt64();
    f.faktura = pole("FAKTURA").AsInt64();
    f.nazev = pole("NAZEV").AsString().trimmed();
    f.nazev1 = pole("NAZEV1").AsString().trimmed();
    f.datVyst = den("DATVYST");
    f.datSplat = den("DATSPLAT");
    f.datDPH = den("DATDPH");
    f.datZapl = den("DATZAPL");
    f.formaUhr = pole("FORMAUHR").AsString().trimmed();
    f.puvod = pole("PUVOD").AsString().trimmed();
    f.faktCelk = kc("FAKTCELK");
    f.kcCelC = kc("KCCELC");
    f.krcm = kc("KRCM");
    f.kcCelk = kc("KCCELK");
    f.kurz = kc("KURZ");
    f.koefKurzu = kc("KOEFKURZU");
    f.kcZapl = kc("KCZAPL");
    f.cmZapl = kc("CMZAPL");
    f.kcNezapl = kc("KCNEZAPL");
    f.kcDPH = kc("KCDPH");
    f.mena = pole("MENA").AsString().trimmed();
    f.ucetUc = pole("UCETUC").AsString().trimmed();
    return f;
}

void VyplnRadekFakturou(doklad::RadekPokladny& r, const FakturaKUhrade& f, bool vydane, QChar znak, bool castky,
                        bool novy, const UhradaNastaveni& n)
{
    const bool jenNazev = n.jenNazev;
    r.typFakt = vydane ? QStringLiteral("FV") : QStringLiteral("FP");
    r.varSym = QString::number(f.varSym);
    r.faktura = f.faktura;
    const QString firma = f.nazev1.isEmpty() ? f.nazev : f.nazev1;
    // The cut to 40 applies to the whole text, so the number takes room from the name: "1205 "
    // leaves 35 characters for it.
    r.popis = ((jenNazev ? QString() : QString::number(f.faktura) + QLatin1Char(' ')) + firma).left(40);
    r.ucet = f.ucetUc;
    r.typDPH = QStringLiteral("009");
    r.sazbaDPH = Currency();
    // A receipt paying a received invoice, an expenditure paying an issued one: a refund.
    const bool vratka = (znak == QLatin1Char('P')) != vydane;
    if (castky) {
        // A receipt for an issued invoice with 600 open gets 600, since both sides of the vratka
        // test are then true; an expenditure for the same invoice gets -600.
        r.kcbd = vratka ? -f.kcNezapl : f.kcNezapl;
        if (n.jednoduche) {
            // The VAT of the invoice counts in the tax records with its first payment only.
            r.kcdphpd = !f.kcZapl.isZero() ? Currency()
                                           : doklad::KcZValut(f.kcDPH, vydane ? f.kurz : Currency::fromInt(1));
            if (vydane && f.puvod == QLatin1String("U") && !n.dpU.trimmed().isEmpty()) r.dp = n.dpU.trimmed();
            if (vydane && f.puvod == QLatin1String("S") && !n.dpS.trimmed().isEmpty()) r.dp = n.dpS.trimmed();
            r.novyRadek = false;
        }
    }
    // A zero rate, which is also how a null one was read, and a rate of 1 give no currency amount.
    // Otherwise 500 invoiced and 200 already paid leave 300, or -300 for a refund.
    if (novy && f.kurz != Currency::fromInt(1) && !f.kurz.isZero()) {
        const Currency cm = f.faktCelk - f.cmZapl;
        r.valuty = vratka ? -cm : cm;
    }
    // The line's own VAT is cleared whether or not the amounts were taken, in keeping with the
    // zero rate set above.
    r.kcdph = Currency();
}

} // namespace pokl
