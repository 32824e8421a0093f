// The rows of the printed line table: each line of the documents with its
// print code, excise, packages and translated texts, and the rows around it
// (order header, customer catalogue number, note, serial numbers); or the
// receipt printer's text rows.
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "documents/pravidladph.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/polozky.h"
#include "stock/tisk/xpol_plnic.h"

namespace stock::xpol {

namespace {

// Turns each record of the line query into rows of an in-memory table, either full rows for a
// printed form or plain text rows for a receipt. The table is defined first, then the query's
// columns are mapped to it, and serial numbers are loaded before the lines that look them up. For
// each line, radek copies the values into v_, where the rules read and change them, and then hands
// over to the full or the receipt path; serial numbers follow in both. Totals for the whole print
// gather in pole_ along the way, and lookups of translations, catalogue numbers and jobs are
// remembered between lines.
const char* const kJmenaSloupcu[PocetSloupcu] = {
    "DOKLAD",   "RADEK",     "CISLO",     "NAZEV",     "POPIS",      "MJ",         "MNOZ",       "PCENA",
    "PCENAD",   "PCENAP",    "PCENAPD",   "PROC",      "SAZBADPH",   "DRUH",       "ZAKAZKA",    "CISLOOBJ",
    "VARSYMOBJ", "POZNAMKA1", "POZNAMKA2", "TISKPARAM", "RECPRI",     "AUTPRI",     "VAHA",       "OBJEM",
    "RADEVCIS", "STAT1",     "STAT2",     "KOEFSD",    "KOEFMJ",     "KOEFMJ2",    "INFO8",      "KOD_EN",
    "KOD_DE",   "MNSD",      "KCSD",      "OZNACENI",  "NAZEVSTAT1", "NAZEVSTAT2", "NAZEVSTAT3"};

// Indexed by Pridane, as the names above are indexed by Sloupec: a new entry must stand at the
// same place in the enum and in its table, or values land in the wrong field.
const MemFieldSpec kPridanaPole[PocetPridanych] = {
    {"POCETBALENI", MemFieldType::Currency, 0},    {"POCETPALET", MemFieldType::Currency, 0},
    {"TISKBEZCEN", MemFieldType::String, 1},       {"TRIDAUSPORYPALIVA", MemFieldType::String, 1},
    {"TRIDAPRILNAVOSTI", MemFieldType::String, 1}, {"UROVENHLUKU", MemFieldType::String, 1},
    {"UROVENHLUKUDB", MemFieldType::String, 2},    {"NAZEVDOZAK", MemFieldType::String, 40},
    {"NAZEVZAK", MemFieldType::String, 80},        {"RECPOPLPNEU", MemFieldType::Currency, 0},
    {"KCBD", MemFieldType::Currency, 0}};

// Display formats of the numeric fields by name; the rest "#,##0.00".
QString formatPole(const QString& jmeno, const ZadaniXpol& z)
{
    // The names are compared in capitals, so the caller passes the field name through toUpper
    // first.
    static const QStringList mnozstvi = {"MNOZ", "PRIJEM", "VYDEJ", "ZUST", "NPRIJEM", "NVYDEJ", "ZUSTSKUT"};
    static const QStringList ceny = {"PCENA", "PCENAD", "SPCENA", "SPCENAD", "PCENA1",
                                     "PCENA2", "PCENA3", "PCENA4", "PCENA5"};
    static const QStringList kurzy = {"KURZ", "KURZ1", "KURZ2", "KOEFKURZU", "CENACM"};
    if (mnozstvi.contains(jmeno)) return z.formatMnoz;
    if (jmeno == QLatin1String("CENA") || jmeno == QLatin1String("POSLPRUMC")) return z.formatCena;
    if (ceny.contains(jmeno)) return z.formatPCena;
    if (jmeno == QLatin1String("SAZBADPH")) return QStringLiteral("#0.");
    if (kurzy.contains(jmeno)) return QStringLiteral("#,##0.0000");
    if (jmeno == QLatin1String("MNSD")) return QStringLiteral("#,##0.000");
    return QStringLiteral("#,##0.00");
}

// Marks the rows that accompany a line: customer number, note and serial numbers.
const QString kKodDoplnku = QStringLiteral("2100000000");

} // namespace

// Reads a column of the current line as a number. A column the query lacks and a null both count
// as zero, so the rules need no tests of their own; a value that is not Currency is taken as a
// whole number.
Currency Plnic::k(Sloupec s) const
{
    if (ix_[s] < 0) return {};
    const QVariant& v = v_[size_t(ix_[s])];
    if (v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    return Currency::fromInt(v.toLongLong());
}

// A column the query lacks reads as empty text, just like a blank one.
QString Plnic::t(Sloupec s) const
{
    return ix_[s] < 0 ? QString() : v_[size_t(ix_[s])].toString().trimmed();
}

void Plnic::definujCds(const db::Query& q)
{
    // The receipt table has a single text field and none of the query's columns, so fText_ is set
    // only in this branch.
    if (zadani_.paragon) {
        fText_ = cds_.addField(QStringLiteral("TEXT"), MemFieldType::String, 40);
        cds_.Open();
        return;
    }
    KopirujFieldDefs(cds_, q);
    // These fields also receive texts that do not come from their own column, such as the
    // customer's code in CISLO or a serial number in POPIS. The sizes have to be set before Open.
    for (const auto& [jm, delka] : {std::pair{"CISLO", 30}, std::pair{"NAZEV", 30}, std::pair{"POPIS", 100}}) {
        const int i = cds_.fieldIndex(QString::fromLatin1(jm));
        if (i >= 0 && cds_.fieldDef(i).type == MemFieldType::String) cds_.fieldDef(i).size = delka;
    }
    // The positions are kept because zapisRadek writes the added fields by index.
    for (int p = 0; p < PocetPridanych; ++p)
        pridane_[p] = cds_.addField(QString::fromLatin1(kPridanaPole[p].name), kPridanaPole[p].type, kPridanaPole[p].size);
    // Runs after the added fields are in place, so that their amounts get a format too.
    for (int i = 0; i < cds_.fieldCount(); ++i) {
        MemFieldDef& d = cds_.fieldDef(i);
        if (d.type == MemFieldType::Currency || d.type == MemFieldType::Float) d.displayFormat = formatPole(d.name.toUpper(), zadani_);
    }
    cds_.Open();
}

// Where each column of the query is read and written. A name the query has
// twice (the line's stored CENACM and the one computed from the head's rate)
// fills its field from the later column.
void Plnic::sloupce(const db::Query& q)
{
    // Searching from the last column down finds the later of two equal names; -1 marks a column
    // the query does not have, which k, t and nastav all check.
    for (int s = 0; s < PocetSloupcu; ++s) {
        ix_[s] = -1;
        for (int j = q.fieldCount() - 1; j >= 0 && ix_[s] < 0; --j)
            if (q.fieldName(j).compare(QLatin1String(kJmenaSloupcu[s]), Qt::CaseInsensitive) == 0) ix_[s] = j;
    }
    cil_.assign(size_t(q.fieldCount()), -1);
    // The target fields are looked up by name, so definujCds must have run before. For a receipt
    // every target stays -1.
    if (!zadani_.paragon)
        for (int j = 0; j < q.fieldCount(); ++j) cil_[size_t(j)] = cds_.fieldIndex(q.fieldName(j));
    v_.assign(size_t(q.fieldCount()), QVariant());
}

// Loads the serial numbers of all the documents at once with the line query's own condition and
// parameters, so that no line needs a query. They are grouped by document and line number, and
// within a group the PORADI order is kept.
void Plnic::nactiSeriova(const DotazRadkuXpol& dotaz)
{
    seriova_.clear();
    db::Query s(tr_, QStringLiteral("select A.DOKLAD, A.RADEK, A.DATZAR, A.EVCISLO, A.MNOZ, C.Typ2"
                                    "  from S023 A left join S010 C on C.Cislo = A.Cislo") +
                         dotaz.podminkaDokladu + QStringLiteral(" order by A.DOKLAD, A.RADEK, A.PORADI"));
    for (const QString& p : s.paramNames()) s.ParamByName(p).setValue(dotaz.parametry.value(p));
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        Seriove r;
        r.doklad = s.field(0).AsInt64();
        r.radek = s.field(1).AsInteger();
        // A null date leaves datZar invalid, which seriovaCisla takes as no warranty date.
        if (!s.field(2).isNull()) r.datZar = s.field(2).AsDate();
        r.evCislo = s.field(3).AsString();
        r.mnoz = s.field(4).AsCurrency();
        r.typ2 = s.field(5).AsString().trimmed();
        seriova_[{r.doklad, r.radek}].push_back(r);
    }
}

// Shared by both paths, so the form and the receipt charge the fee on the same lines.
bool Plnic::pneuRecyklace() const
{
    return TS001.SazbaRPneuKg > Currency() && JeSkupinaPneu(t(STAT1));
}

void Plnic::radek(const db::Query& q)
{
    // v_ is a working copy, filled anew for each record; the rules change it through nastav and
    // leave the query alone.
    for (size_t j = 0; j < v_.size(); ++j) {
        const db::Field f = q.field(int(j));
        v_[j] = f.isNull() ? QVariant() : f.AsVariant();
    }
    // The excise comes before the branch below because both kinds of print add to the same sum,
    // and the full row carries the two results as fields.
    const SpotrebniDan sd = spotrebniDan(t(STAT2), k(MNOZ), k(OBJEM), k(VAHA), k(KOEFSD), k(KOEFMJ));
    if (sd.skupina) pole_.sumKcSD += sd.kcSD;
    nastav(MNSD, QVariant::fromValue(sd.mnSD));
    nastav(KCSD, QVariant::fromValue(sd.kcSD));
    QString tridy[4];
    // Taken untrimmed, because the classes are found by position: "CB271" splits into "C", "B",
    // "2" and "71".
    const QString info8 = ix_[INFO8] >= 0 ? v_[size_t(ix_[INFO8])].toString() : QString();
    if (Volby.StitekPneuZInfo8 && t(NAZEV) != QLatin1String("DISK") && !info8.trimmed().isEmpty()) {
        tridy[0] = info8.mid(0, 1);
        tridy[1] = info8.mid(1, 1);
        tridy[2] = info8.mid(2, 1);
        tridy[3] = info8.mid(3, 2);
    }
    // The test for an empty setting is needed, since every text starts with an empty one and all
    // lines would then count as this payment.
    if (!TS001.PolUhradaSek.isEmpty() && t(CISLO).startsWith(TS001.PolUhradaSek))
        pole_.odpocty.uhrada_sekem += k(MNOZ) * k(PCENAD);
    if (zadani_.paragon) paragonRadek(tridy);
    else plnyRadek(tridy);
    seriovaCisla();
}

void Plnic::hlavickaObjednavky()
{
    if (hlava_.text(QStringLiteral("OBJEDNAVKA")).isEmpty()) return;
    const qlonglong obj = ix_[CISLOOBJ] >= 0 ? v_[size_t(ix_[CISLOOBJ])].toLongLong() : 0;
    // A header is written when the order number differs from the last one printed. Lines without
    // an order are passed over and do not reset it, so orders 7, none, 7 give one header, while 7,
    // 8, 7 give three.
    if (obj <= 0 || obj == posledniObj_) return;
    posledniObj_ = obj;
    QString kod = QStringLiteral("3100000000");
    // The third character carries the BeznaPCena setting, as it does in the codes of the lines.
    kod[2] = TS001.BeznaPCena == 1 ? QLatin1Char('1') : QLatin1Char('0');
    cds_.Append();
    // DOKLAD and RADEK must be in the line query: they are read directly, without the
    // missing-column answer that k and t give.
    cds_.FieldByName(QStringLiteral("DOKLAD")).setValue(v_[size_t(ix_[DOKLAD])]);
    cds_.FieldByName(QStringLiteral("RADEK")).setValue(v_[size_t(ix_[RADEK])]);
    // DATUM and DP are optional in the table and are filled from the document head only where the
    // field exists.
    if (cds_.hasField(QStringLiteral("DATUM")))
        cds_.FieldByName(QStringLiteral("DATUM")).setValue(hlava_.hodnota(QStringLiteral("DATUM")));
    if (cds_.hasField(QStringLiteral("DP"))) cds_.FieldByName(QStringLiteral("DP")).setAsString(hlava_.text(QStringLiteral("DP")));
    cds_.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("** ") + slovoObj_);
    cds_.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::number(obj));
    cds_.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("(") + slovoCisla_ + QStringLiteral(": ") + t(VARSYMOBJ) +
                                                          QStringLiteral(" )"));
    cds_.FieldByName(QStringLiteral("TISKPARAM")).setAsString(kod);
    cds_.field(pridane_[TISKBEZCEN]).setAsString(pole_.tiskBezCen == 1 ? QStringLiteral("A") : QStringLiteral("N"));
    cds_.Post();
}

// Names, descriptions and notes in the print language (the second text wins
// over nothing, the first over both), units in English or German.
void Plnic::prelozTexty()
{
    const QString jazyk = zadani_.jazykTisk;
    if (jazyk.isEmpty()) return;
    const QString cislo = t(CISLO);
    // The texts are kept by item number, an empty set included, so an item on many lines is
    // queried once. A language longer than two characters or a number longer than 15 is not looked
    // up.
    auto it = preklady_.find(cislo);
    if (it == preklady_.end()) {
        QHash<QString, QString> texty;
        if (jazyk.size() <= 2 && cislo.size() <= 15) {
            db::Query q(tr_, QStringLiteral("select upper(Nazev), Text1, Text2  from S037"
                                            " where (CISLO = :CISLO) and (Jazyk = :Jazyk)"));
            q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            q.ParamByName(QStringLiteral("Jazyk")).setString(jazyk);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                QString text;
                if (!q.field(2).AsString().isEmpty()) text = q.field(2).AsString();
                if (!q.field(1).AsString().isEmpty()) text = q.field(1).AsString();
                if (!text.isEmpty()) texty.insert(q.field(0).AsString().trimmed(), text);
            }
        }
        it = preklady_.insert(cislo, texty);
    }
    for (const auto& [s, jm] : {std::pair{NAZEV, "NAZEV"}, std::pair{POPIS, "POPIS"}, std::pair{POZNAMKA1, "POZNAMKA1"},
                                std::pair{POZNAMKA2, "POZNAMKA2"}}) {
        // Only texts that were found replace the line's own; the others stay in the original
        // language.
        const auto p = it->constFind(QString::fromLatin1(jm));
        if (p != it->constEnd()) nastav(s, *p);
    }
    // For other languages, or where the translated unit is blank, MJ stays as it was.
    const QString mj = jazyk == QLatin1String("EN") ? t(KOD_EN) : jazyk == QLatin1String("DE") ? t(KOD_DE) : QString();
    if (!mj.isEmpty()) nastav(MJ, mj);
}

// Answers are kept by item number alone, so partner_ must be set before the first call and must
// not change afterwards. An item without a record gives two empty texts, and that answer is kept
// as well.
std::pair<QString, QString> Plnic::katalog(const QString& cislo)
{
    auto it = katalogy_.constFind(cislo);
    if (it != katalogy_.constEnd()) return *it;
    std::pair<QString, QString> r;
    if (cislo.size() <= 15) {
        db::Query q(tr_, QStringLiteral("select Katalog,TypOzn from S013 where (CISLO = :CISLO) and (CISDOD = :CISDOD)"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ParamByName(QStringLiteral("CISDOD")).setInteger(partner_);
        q.ExecQuery();
        if (!q.Eof()) r = {q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed()};
    }
    katalogy_.insert(cislo, r);
    return r;
}

// An advance deducted on the document counts by its rate, when the head has rates.
void Plnic::odectiZalohu(const QString& kod)
{
    if (znakKodu(kod, 4) != QLatin1Char('A') || !hlava_.ma(QStringLiteral("DPH2"))) return;
    // PCENAD includes VAT and PCENA does not, so their difference is the tax: one piece at 1210
    // and 1000 gives a base of 1000 and a tax of 210.
    const Currency sazba = k(SAZBADPH), zaklad = k(MNOZ) * k(PCENA), dph = k(MNOZ) * (k(PCENAD) - k(PCENA));
    // -1 means that the rate matches none of the head's; such an advance is added nowhere. The
    // head's rates are tried before zero, so a head rate of zero claims a zero-rated line for its
    // own band.
    int pasmo = -1;
    if (sazba == hlava_.castka(QStringLiteral("DPH2"))) pasmo = 2;
    else if (sazba == hlava_.castka(QStringLiteral("DPH1"))) pasmo = 1;
    else if (sazba == hlava_.castka(QStringLiteral("DPH3"))) pasmo = 3;
    else if (sazba.isZero()) pasmo = 0;
    if (pasmo == 0) pole_.odpocty.odecet_KcND += zaklad;
    if (pasmo > 0) {
        pole_.odpocty.odecet_KcBD[pasmo] += zaklad;
        pole_.odpocty.odecet_KcDPH[pasmo] += dph;
    }
}

// Decides only whether the line gets its row in the full table. The answer depends on the print
// code, the settings and the form: for example, an advance marked A or Z is dropped when
// TiskPolZal is 0.
bool Plnic::ponechat(const QString& kod) const
{
    const bool nasePredlohy = sablona7_ == QLatin1String("TSKLDOD") || sablona7_ == QLatin1String("TSKLFAK") ||
                              sablona7_ == QLatin1String("TSKLPRO");
    if (znakKodu(kod, 5) == QLatin1Char('1') && nasePredlohy) return false;
    if (znakKodu(kod, 9) == QLatin1Char('9') && TS001.TiskAltP12 == 3 && sablona7_ == QLatin1String("TSKLFAK"))
        return false;
    const QChar zal = znakKodu(kod, 4);
    if ((zal == QLatin1Char('A') || zal == QLatin1Char('Z')) && TS001.TiskPolZal == 0) return false;
    if (sablona7_ == QLatin1String("TSKLDOD") && pole_.tiskBezCen == 1) {
        const QString c = t(CISLO);
        // The empty check keeps a line without an item number from matching a setting that is
        // blank.
        if (!c.isEmpty() && (c == TS001.PolRecPri.trimmed() || c == TS001.PolAutPri.trimmed())) return false;
    }
    return true;
}

// Adds a row that belongs to the current line and carries its DOKLAD and RADEK. Only the fields
// set here get a value; the rest of the row stays unset.
void Plnic::pridejRadek(const QString& cislo, const QString& nazev, const QString& popis, const QString& kod)
{
    cds_.Append();
    cds_.FieldByName(QStringLiteral("DOKLAD")).setValue(v_[size_t(ix_[DOKLAD])]);
    cds_.FieldByName(QStringLiteral("RADEK")).setValue(v_[size_t(ix_[RADEK])]);
    cds_.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
    cds_.FieldByName(QStringLiteral("NAZEV")).setAsString(nazev);
    cds_.FieldByName(QStringLiteral("POPIS")).setAsString(popis);
    cds_.FieldByName(QStringLiteral("TISKPARAM")).setAsString(kod);
    cds_.Post();
}

void Plnic::zapisRadek(const QVariant (&pridane)[PocetPridanych])
{
    cds_.Append();
    // Columns without a target and nulls are skipped, so a null in the query remains an unset
    // field.
    for (size_t j = 0; j < v_.size(); ++j)
        if (cil_[j] >= 0 && !v_[j].isNull()) cds_.field(cil_[j]).setValue(v_[j]);
    // An added value that plnyRadek did not assign is invalid and leaves its field unset.
    for (int p = 0; p < PocetPridanych; ++p)
        if (pridane[p].isValid()) cds_.field(pridane_[p]).setValue(pridane[p]);
    cds_.Post();
}

// Builds one full row in a fixed order: order header, print code, prices and discount,
// translation, fees, quantities, item number, then the row itself and the rows under it. The steps
// change v_ in place, so each one sees what the earlier ones have set, and moving a step can
// change the result.
void Plnic::plnyRadek(const QString (&tridy)[4])
{
    hlavickaObjednavky();
    QVariant pridane[PocetPridanych];
    // The print code; a code of another length than ten is taken as it is.
    QString kod = ix_[TISKPARAM] >= 0 ? v_[size_t(ix_[TISKPARAM])].toString() : QString();
    if (kod.trimmed().isEmpty()) kod = kPrazdnyKod;
    // Single characters are changed only in a code of ten, where each position has its meaning.
    const bool deset = kod.size() == 10;
    // Only a 0 is replaced, so any other mark in the second place is kept.
    if (pole_.tiskBezCen == 1 && deset && kod[1] == QLatin1Char('0')) kod[1] = QLatin1Char('1');
    pridane[TISKBEZCEN] = pole_.tiskBezCen == 1 ? QStringLiteral("A") : QStringLiteral("N");
    if (deset) {
        // The A in the third place has to be read before the next statement overwrites it. From
        // ten zeros, with DRUH A, BeznaPCena 1 and printing without prices, the code becomes
        // "011A000000".
        if (kod[2] == QLatin1Char('A') || t(DRUH) == QLatin1String("A")) kod[3] = QLatin1Char('A');
        kod[2] = TS001.BeznaPCena == 1 ? QLatin1Char('1') : QLatin1Char('0');
    }
    nastav(TISKPARAM, kod);
    // Price before the discount.
    if (hlava_.ma(QStringLiteral("MENA")) && hlava_.text(QStringLiteral("MENA")) == QLatin1String("EUR")) {
        const Currency proc = k(PROC), sto = Currency::fromInt(100);
        // A discount of 100 per cent is left out, as no earlier price can be worked back from it.
        // A price of 90 after 10 per cent gives 100.
        const bool sleva = proc > Currency() && proc < sto;
        // to four decimals as a unit price; a price the rule refuses stays as it is
        nastav(PCENAP, QVariant::fromValue(sleva ? doklad::CenaPredSlevou(k(PCENA), proc, doklad::NaDesetinna(4)).value_or(k(PCENA))
                                                 : k(PCENA)));
    }
    // Works on the PCENAP that the step above may have just set. A price of 80 against 100 before
    // gives a discount of 20.
    if (Volby.SlevaZPuvodniCeny && k(PCENA) < k(PCENAP) && !k(PCENAP).isZero())
        if (const std::optional<Currency> proc = doklad::ProcentoSlevy(k(PCENA), k(PCENAP))) nastav(PROC, QVariant::fromValue(*proc));
    // The receipt prints these two fees only for settings 3 and 4; here the lower settings clear
    // them.
    if (TS001.ZpusRecPri < 3) {
        nastav(RECPRI, QVariant::fromValue(Currency()));
        nastav(AUTPRI, QVariant::fromValue(Currency()));
    }
    // Has to come before CISLO may be replaced by the customer's code further down, because the
    // texts are found by our own item number.
    prelozTexty();
    if (!tridy[0].isEmpty()) {
        pridane[TRIDAUSPORYPALIVA] = tridy[0];
        pridane[TRIDAPRILNAVOSTI] = tridy[1];
        pridane[UROVENHLUKU] = tridy[2];
        pridane[UROVENHLUKUDB] = tridy[3];
    }
    if (pneuRecyklace()) {
        Currency popl = Zaokrouhli(-2, k(VAHA) * k(MNOZ) * TS001.SazbaRPneuKg);
        // The fee is stored without its sign: a weight of 10, a quantity of -4 and a rate of 3
        // give 120.
        pridane[RECPOPLPNEU] = QVariant::fromValue(popl < Currency() ? -popl : popl);
    }
    // Comes after the discount may have been recomputed, so a line with no discount shows the same
    // price before and after it.
    if (k(PROC) <= Currency()) {
        nastav(PCENAP, QVariant::fromValue(k(PCENA)));
        nastav(PCENAPD, QVariant::fromValue(k(PCENAD)));
    }
    odectiZalohu(kod);
    // The line's amount without VAT as the invoice holds it: a line in per
    // cent ("%") is a hundredth of quantity times price.
    pridane[KCBD] = QVariant::fromValue(doklad::ZakladRadku(k(MNOZ), k(PCENA), t(MJ)).value_or(Currency()));
    // Packages and pallets.
    const Currency koefMJ = k(KOEFMJ).isZero() ? Currency::fromInt(1) : k(KOEFMJ);
    // A KOEFMJ of zero counts as one, which keeps the division valid. 48 pieces at 12 to a package
    // make 4 packages.
    const Currency baleni = k(MNOZ) / koefMJ;
    pridane[POCETBALENI] = QVariant::fromValue(baleni);
    // Continuing that example, a KOEFMJ2 of 8 gives 4 / 8 = 0.5 of a pallet. Without a positive
    // KOEFMJ2 the field stays unset.
    if (k(KOEFMJ2) > Currency())
        pridane[POCETPALET] =
            QVariant::fromValue(Zaokrouhli(-2, (koefMJ == Currency::fromInt(1) ? k(MNOZ) : baleni) / k(KOEFMJ2)));
    // Keeps the item number for the catalogue lookup further down, since the next step may replace
    // CISLO.
    const QString cisloPolozky = t(CISLO);
    if (TS001.ObjPOdbCis == 3 && (sablona_ == QLatin1String("TSKLDOD1") || sablona_ == QLatin1String("TSKLFAK1"))) {
        const QString typOzn = katalog(cisloPolozky).second;
        if (!typOzn.isEmpty()) nastav(CISLO, typOzn);
    }
    const qlonglong zakazka = ix_[ZAKAZKA] >= 0 ? v_[size_t(ix_[ZAKAZKA])].toLongLong() : 0;
    if (zakazka > 0) {
        // Whether the table V021 exists is asked once, at the first line with a job; -1 means not
        // asked yet.
        if (maV021_ < 0) maV021_ = db::tableExists(tr_, QStringLiteral("V021")) ? 1 : 0;
        if (maV021_ == 1 && zakazka != posledniZakazka_) {
            posledniZakazka_ = zakazka;
            // Cleared before the query, so that a job without a record does not take over the
            // names of the previous one.
            zakazkaNazev_.clear();
            zakazkaNazevZak_.clear();
            db::Query q(tr_, QStringLiteral("select Nazev,NazevZak from V021 where (Zakazka = :Zakazka)"));
            q.ParamByName(QStringLiteral("Zakazka")).setInteger(zakazka);
            q.ExecQuery();
            if (!q.Eof()) zakazkaNazev_ = q.field(0).AsString(), zakazkaNazevZak_ = q.field(1).AsString();
        }
        pridane[NAZEVDOZAK] = zakazkaNazev_;
        pridane[NAZEVZAK] = zakazkaNazevZak_;
    }
    if (znakKodu(kod, 4) == QLatin1Char('Z')) pole_.uhrada_zaloh += k(PCENAD);
    // Only the row itself depends on ponechat. The advance totals above, and the goods list and
    // the bases by rate below, count a line that is not printed too.
    if (ponechat(kod)) zapisRadek(pridane);
    // Names and units are escaped because the list is HTML, where an ampersand or an angle bracket
    // in an item name would break the table.
    pole_.seznamZbozi += QStringLiteral("    <TR><TD>") + (t(NAZEV) + QLatin1Char(' ') + t(POPIS)).toHtmlEscaped() +
                         QStringLiteral("</TD>\r        <TD><B>") + (strucne(k(MNOZ)) + QLatin1Char(' ') + t(MJ)).toHtmlEscaped() +
                         QStringLiteral("</B></TD></TR>\r");
    if (sp_) {
        const Currency zaklad = doklad::ZakladRadku(k(MNOZ), k(PCENA), t(MJ)).value_or(Currency()),
                       sazba = k(SAZBADPH);
        // The rates in sazbaDatP1_ must be known before the first line. A rate that is neither one
        // of the three nor zero is added to no base.
        if (sazba == sazbaDatP1_[1]) zakladSP_[1] += zaklad;
        else if (sazba == sazbaDatP1_[2]) zakladSP_[2] += zaklad;
        else if (sazba == sazbaDatP1_[3]) zakladSP_[3] += zaklad;
        else if (sazba.isZero()) zakladSP_[0] += zaklad;
    }
    // Setting 1 adds the customer's number under the line on TSKLDOD1 only, setting 2 on every
    // form; setting 3 has replaced CISLO above instead.
    if ((TS001.ObjPOdbCis == 1 && sablona_ == QLatin1String("TSKLDOD1")) || TS001.ObjPOdbCis == 2) {
        const QString kat = katalog(cisloPolozky).first;
        if (!kat.isEmpty()) pridejRadek(QString(), QStringLiteral("zák.číslo pol.:"), kat, kKodDoplnku);
    }
    const int tpp = TS001.TiskPoznPolD;
    const bool prodej = typDp_ == QLatin1String("PR");
    // 1 prints the note on all documents, 2 only where typDp_ is PR, 3 only on the others; the
    // Volby switches that follow can still turn it off.
    bool poznamka = tpp == 1 || (tpp == 2 && prodej) || (tpp == 3 && !prodej);
    if (Volby.BezPoznamkyPolozky || (Volby.PoznamkaPolozkyMimoSP && sp_) || (Volby.PoznamkaPolozkyMimoProdej && prodej))
        poznamka = false;
    if (poznamka && !t(POZNAMKA2).isEmpty())
        pridejRadek(QString(), QStringLiteral("Poznámka:"), t(POZNAMKA2).left(40), kKodDoplnku);
}

// Usable only for a receipt, since fText_ is set only when the table is defined for one.
void Plnic::pridejText(const QString& text)
{
    cds_.Append();
    cds_.field(fText_).setAsString(text);
    cds_.Post();
}

void Plnic::paragonRadek(const QString (&tridy)[4])
{
    QString kod = ix_[TISKPARAM] >= 0 ? v_[size_t(ix_[TISKPARAM])].toString() : QString();
    // Unlike the full row, a code that does not have ten characters is replaced by the blank one
    // here.
    if (kod.size() != 10) kod = kPrazdnyKod;
    if (znakKodu(kod, 2) == QLatin1Char('2') || znakKodu(kod, 5) == QLatin1Char('1')) return;
    RadekParagonu r;
    r.cislo = t(CISLO), r.nazev = t(NAZEV), r.popis = t(POPIS), r.mj = t(MJ), r.oznaceni = t(OZNACENI);
    r.nazevStat[0] = t(NAZEVSTAT1), r.nazevStat[1] = t(NAZEVSTAT2), r.nazevStat[2] = t(NAZEVSTAT3);
    r.mnoz = k(MNOZ), r.pcenaD = k(PCENAD), r.pcenaPD = k(PCENAPD), r.sazba = k(SAZBADPH), r.proc = k(PROC);
    r.recPri = k(RECPRI), r.autPri = k(AUTPRI), r.vaha = k(VAHA);
    r.pneuRecyklace = pneuRecyklace();
    for (int i = 0; i < 4; ++i) r.tridy[i] = tridy[i];
    // The rows come from the line's values as read: prices, texts and item number go through none
    // of the full row's changes.
    for (const QString& text : textyParagonu(r)) pridejText(text);
    // Assigned anew by each printed line, so the last one decides the text.
    pole_.ppText = !t(POZNAMKA2).isEmpty() ? t(POZNAMKA2) : t(POZNAMKA1) + TS002.PPTEXT1;
}

// The line's serial numbers: a row each with its warranty date, when it has
// a meaningful one.
void Plnic::seriovaCisla()
{
    const qlonglong doklad = ix_[DOKLAD] >= 0 ? v_[size_t(ix_[DOKLAD])].toLongLong() : 0;
    // The link to the serial numbers is RADEVCIS, not the line's RADEK; it is matched with the
    // RADEK stored in S023.
    const int tag = ix_[RADEVCIS] >= 0 ? v_[size_t(ix_[RADEVCIS])].toInt() : 0;
    const auto it = seriova_.find({doklad, tag});
    if (it == seriova_.end()) return;
    for (const Seriove& s : it->second) {
        if (zadani_.paragon) {
            // Cut to 40 characters, the size of the TEXT field.
            pridejText((QStringLiteral("** evidenční číslo: ") + s.evCislo).left(40));
            continue;
        }
        // Without a usable date the row is still written, with an empty NAZEV. Dates before 1990
        // and items with Typ2 "3" count as having none.
        const bool datum = s.datZar.isValid() && s.datZar >= QDate(1990, 1, 1) && s.typ2 != QLatin1String("3");
        cds_.Append();
        cds_.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(s.doklad);
        cds_.FieldByName(QStringLiteral("RADEK")).setAsInteger(s.radek);
        cds_.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("**"));
        cds_.FieldByName(QStringLiteral("NAZEV")).setAsString(datum ? s.datZar.toString(QStringLiteral("dd.MM.yyyy")) : QString());
        cds_.FieldByName(QStringLiteral("POPIS")).setAsString(s.evCislo);
        cds_.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(s.mnoz);
        cds_.FieldByName(QStringLiteral("TISKPARAM")).setAsString(kKodDoplnku);
        cds_.Post();
    }
}

} // namespace stock::xpol
