// What every mapper of the invoice import shares: reading dates, amounts and
// numbers, the work tables, a head's defaults, the check against the book.
#include "accounting/importfa/mapovanifa.h"
#include <QFileInfo>
#include <QDir>
#include "accounting/importfa/mapovanifa_p.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace importfa {

// Returns nothing for a text that is no date, so the caller decides between a recorded fault and a
// default. With `iso` set, "2024-03-02T10:15" is rearranged to "02.03.2024" before parsing; only
// the ten leading characters count, which also drops the time after the "T".
std::optional<QDate> PrectiDatum(const QString& text, bool iso)
{
    QString t = text.trimmed();
    const qsizetype mezera = t.indexOf(QLatin1Char(' '));
    if (mezera >= 0) t.truncate(mezera);   // a time after the date goes
    if (iso && t.size() >= 8 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-'))
        t = t.mid(8, 2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
    const QDate d = CtiZadaneDatum(t);
    if (!d.isValid()) return std::nullopt;
    return d;
}

// An unreadable or empty date silently becomes today. Where the user should learn of it,
// BehPripravy::datum makes the same substitution but records a fault.
QDate CtiDatum(const QString& text)
{
    return PrectiDatum(text, true).value_or(programtime::today());
}

// Differs from CtiDatum only in not rearranging a year-first text, which goes to the parser as it
// stands.
QDate CtiDatumMistni(const QString& text)
{
    return PrectiDatum(text, false).value_or(programtime::today());
}

// Brings an amount to one form before parsing: "1 234.50 Kč" becomes "1234,50". Plain and
// non-breaking spaces both go, since either may separate thousands.
std::optional<Currency> PrectiCastku(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    // Upper case comes first so that one removal covers "Kč", "KČ" and "kč".
    t = t.toUpper();
    t.remove(QStringLiteral("KČ"));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // one decimal comma at most: "1.234,50" is no amount of a file
    if (t.count(QLatin1Char(',')) > 1) return std::nullopt;
    return Currency::parse(t);
}

// Unreadable text counts as zero without a trace; BehPripravy::castka is the variant that reports
// it.
Currency CtiCastku(const QString& text)
{
    return PrectiCastku(text).value_or(Currency());
}

// True for an optional minus followed by digits alone; empty text and a lone "-" are not numbers.
// The length is not limited, which lets BehPripravy::cislo tell a number too long for 64 bits from
// ordinary text.
bool JeCislice(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i >= t.size()) return false;
    for (; i < t.size(); ++i)
        if (!t.at(i).isDigit()) return false;
    return true;
}

// Empty text is a valid zero, while text that is no number, or does not fit 64 bits, gives
// nothing. Callers rely on that difference to decide whether to record a fault.
std::optional<int64_t> PrectiCislo(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return int64_t(0);
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return int64_t(n);
}

// The heads take the columns of H023 and add working ones. DRUHZAPISU is 1 for a new invoice and 2
// for a correction, and VADA holds the faults found, empty when there are none.
void DefinujHlavy(db::Transaction& tr, MemTable& a2)
{
    static constexpr MemFieldSpec navic[] = {{"DRUHZAPISU", MemFieldType::Integer, 0},
                                            {"FAKTURA2", MemFieldType::LargeInt, 0},
                                            {"KCBD0", MemFieldType::Currency, 0},
                                            {"VADA", MemFieldType::String, 500}};
    DefinujPodleTabulky(tr, a2, QStringLiteral("H023"), navic);
    a2.Open();
}

// The lines get a VADA of their own, so a fault can be reported with its line number.
void DefinujRadky(db::Transaction& tr, MemTable& a4)
{
    static constexpr MemFieldSpec navic[] = {{"KCDPH", MemFieldType::Currency, 0}, {"VADA", MemFieldType::String, 500}};
    DefinujPodleTabulky(tr, a4, QStringLiteral("H024"), navic);
    a4.Open();
}

// Empty text means that the book has no row in H015 or no account in it; the caller has to handle
// both alike.
QString UcetKnihyFV(db::Transaction& tr, int kniha)
{
    db::Query q(tr, QStringLiteral("select Ucet from H015 where (TypKnihy = 'FV') and (Kod = :Kod)"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kniha);
    q.ExecQuery();
    const QString u = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    return u;
}

// Derives the name of the lines file from that of the heads: "faktury1.csv" gives "faktury2.csv"
// in the same folder. A name that does not end its stem with 1 comes back unchanged, so an equal
// result means there is no separate lines file.
QString SouborRadek(const QString& souborHlav)
{
    const QFileInfo fi(souborHlav);
    QString jmeno = fi.fileName();
    const qsizetype i = jmeno.lastIndexOf(QLatin1String("1.csv"), -1, Qt::CaseInsensitive);
    if (i < 0) return souborHlav;
    jmeno[i] = QLatin1Char('2');
    return fi.dir().filePath(jmeno);
}

// Gathers the faults stored in the VADA fields, heads first and then lines. It reads by row index
// and so does not move the cursor of either table. btnZapisClick refuses the whole import unless
// the list is empty.
QStringList VadnePolozky(const MemTable& a2, const MemTable& a4)
{
    QStringList v;
    const int fh = a2.fieldIndex(QStringLiteral("FAKTURA")), vh = a2.fieldIndex(QStringLiteral("VADA"));
    // A table that is not open contributes nothing.
    for (int r = 0; a2.isActive() && r < a2.RecordCount(); ++r) {
        const QString vada = a2.valueAt(r, vh).toString();
        if (!vada.isEmpty()) v << QStringLiteral("Faktura ") + a2.valueAt(r, fh).toString() + QStringLiteral(": ") + vada;
    }
    const int fr = a4.fieldIndex(QStringLiteral("FAKTURA")), rr = a4.fieldIndex(QStringLiteral("RADEK")),
              vr = a4.fieldIndex(QStringLiteral("VADA"));
    for (int r = 0; a4.isActive() && r < a4.RecordCount(); ++r) {
        const QString vada = a4.valueAt(r, vr).toString();
        if (!vada.isEmpty())
            v << QStringLiteral("Faktura ") + a4.valueAt(r, fr).toString() + QStringLiteral(", řádek ")
                     + a4.valueAt(r, rr).toString() + QStringLiteral(": ") + vada;
    }
    return v;
}

// ---- a raw row

bool SurovyRadek::ma(const char* jmeno) const
{
    return a_.hasField(QLatin1String(jmeno));
}

// For columns the format cannot do without: a missing one throws ChybiSloupec, which
// PripravIDokladCSV turns into a message naming the column. An empty value in an existing column
// is no error.
QString SurovyRadek::text(const char* jmeno) const
{
    const int i = a_.fieldIndex(QLatin1String(jmeno));
    if (i < 0) throw ChybiSloupec(QString::fromLatin1(jmeno));
    return a_.field(i).AsString();
}

// For optional columns: `jinak` stands in only when the column itself is missing, while an empty
// cell comes back empty.
QString SurovyRadek::nebo(const char* jmeno, const QString& jinak) const
{
    const int i = a_.fieldIndex(QLatin1String(jmeno));
    return i < 0 ? jinak : a_.field(i).AsString();
}

// ---- one run

BehPripravy::BehPripravy(db::Transaction& tr, const ParametryPripravy& p_, MemTable& a2_, MemTable& a4_)
    : a2(a2_), a4(a4_), p(p_)
{
    // An invoice is corrected in the book it goes into.
    const QString tabulka = p.typFa == 1 ? QStringLiteral("H021") : QStringLiteral("H023");
    // The order of the columns matters, because kontrolaAUlozeni reads the result by position.
    existuje_ = std::make_unique<db::Query>(
        tr, QStringLiteral("select UcetUc,Zauct,DatZapl,KcZapl,CMZapl from ") + tabulka + QStringLiteral(" where (Faktura = :Faktura)"));
    // Prepared once for the run and executed again for each head.
    existuje_->prepare();
    a2.setIndexFieldNames(QString());   // the heads in the file's order unless a reader sorts them
    a2.EmptyTable();
    a4.EmptyTable();
}

// Opens a new head that stays unposted until kontrolaAUlozeni. In between, the field methods write
// into it and collect faults in vady_, so exactly one head can be in progress.
void BehPripravy::novaHlava(const QString& vadaCteni)
{
    vady_.clear();
    // A fault from reading the raw row is carried into the head, so the invoice stays blocked even
    // if all its fields map well.
    if (!vadaCteni.isEmpty()) vady_ << vadaCteni;
    a2.Append();
    a2.FieldByName(QStringLiteral("KU1")).setAsInteger(1);
    a2.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    a2.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
    a2.FieldByName(QStringLiteral("KOEFKURZU")).setAsCurrency(Currency::fromInt(1));
    // These are the rates given for the run; sazbyDleData replaces them where the date of supply
    // decides.
    a2.FieldByName(QStringLiteral("DPH1")).setAsCurrency(p.dph1);
    a2.FieldByName(QStringLiteral("DPH2")).setAsCurrency(p.dph2);
    a2.FieldByName(QStringLiteral("DPH3")).setAsCurrency(p.dph3);
    a2.FieldByName(QStringLiteral("KHRADEK")).setAsInteger(0);
    a2.FieldByName(QStringLiteral("KHPOMER")).setAsInteger(0);
    // A band the source does not mention is thus stored as zero and not as null.
    for (const char* f : {"KCND", "KCBD0", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3",
                          "KCDPH1", "KCDPH2", "KCDPH3", "KCCELC", "FAKTCELK", "KRCM", "KCZAPL", "CMZAPL", "KCZAL"})
        a2.FieldByName(QLatin1String(f)).setAsCurrency(Currency());
}

// Text too long for its field is cut and also recorded as a fault, so the shortened value can be
// seen in the review but not written. A field of size 0 has no limit.
void BehPripravy::text(const char* pole, const QString& hodnota)
{
    const MemField f = a2.FieldByName(QLatin1String(pole));
    const int delka = f.def().size;
    if (delka > 0 && hodnota.size() > delka) {
        vady_ << QStringLiteral("text %1 je delší než %2 znaků").arg(QLatin1String(pole)).arg(delka);
        f.setAsString(hodnota.left(delka));
        return;
    }
    f.setAsString(hodnota);
}

// The spaces go before the length is checked, so "123 45 678" counts as eight characters.
void BehPripravy::bezMezer(const char* pole, const QString& hodnota)
{
    QString t = hodnota;
    t.remove(QLatin1Char(' '));
    text(pole, t);
}

// Stores the number and returns it, with 0 for what cannot be read. In a field other than FAKTURA,
// "OBJ-12" gives 0 without a fault, whereas a string of 25 digits is reported.
int64_t BehPripravy::cislo(const char* pole, const QString& hodnota)
{
    const std::optional<int64_t> n = PrectiCislo(hodnota);
    // the invoice's own number must read; another document number of the
    // source program may be a text (it is then 0), but not a number too long
    if (!n && (QLatin1String(pole) == QLatin1String("FAKTURA") || JeCislice(hodnota)))
        vady_ << QStringLiteral("číslo %1 „%2“ nelze přečíst").arg(QLatin1String(pole), hodnota.left(40));
    const MemField f = a2.FieldByName(QLatin1String(pole));
    // A text field receives the number written anew, so "0012" is stored as "12".
    if (f.type() == MemFieldType::String) text(pole, QString::number(n.value_or(0)));
    else f.setAsInteger(n.value_or(0));
    return n.value_or(0);
}

// Empty text takes `jinak` without a fault; unreadable text takes it with one.
int BehPripravy::cele(const char* pole, const QString& hodnota, int jinak)
{
    const std::optional<int64_t> n = hodnota.trimmed().isEmpty() ? std::optional<int64_t>(jinak) : PrectiCislo(hodnota);
    int v = jinak;
    // The limits lie just inside the range of a 32-bit int, so the cast below cannot overflow:
    // 3000000000 is reported and not wrapped.
    if (!n || *n > 2000000000LL || *n < -2000000000LL)
        vady_ << QStringLiteral("číslo %1 „%2“ nelze přečíst").arg(QLatin1String(pole), hodnota.left(40));
    else
        v = int(*n);
    a2.FieldByName(QLatin1String(pole)).setAsInteger(v);
    return v;
}

// An empty cell is zero and no fault. The value is read back from the field, so the caller goes on
// calculating with what was really stored, which is zero for an amount out of range.
Currency BehPripravy::castka(const char* pole, const QString& hodnota)
{
    Currency c;
    if (!hodnota.trimmed().isEmpty()) {
        const std::optional<Currency> r = PrectiCastku(hodnota);
        if (!r) vady_ << QStringLiteral("částku %1 „%2“ nelze přečíst").arg(QLatin1String(pole), hodnota.left(40));
        else c = *r;
    }
    nastavCastku(pole, c);
    return a2.FieldByName(QLatin1String(pole)).AsCurrency();
}

// An amount equal to the limit still passes. One beyond it is stored as zero, and the recorded
// fault keeps the invoice from being written with it.
void BehPripravy::nastavCastku(const char* pole, Currency c)
{
    if (c > Currency::fromInt(MezCastkyImportu) || c < Currency::fromInt(-MezCastkyImportu)) {
        vady_ << QStringLiteral("částka %1 je mimo rozsah faktury").arg(QLatin1String(pole));
        c = Currency();
    }
    a2.FieldByName(QLatin1String(pole)).setAsCurrency(c);
}

// An unreadable date is recorded as a fault and replaced by today, so that the periods derived
// from it later still have a valid date to work with.
QDate BehPripravy::datum(const char* pole, const QString& hodnota)
{
    const std::optional<QDate> d = PrectiDatum(hodnota);
    if (!d) vady_ << QStringLiteral("datum %1 „%2“ nelze přečíst").arg(QLatin1String(pole), hodnota.left(40));
    const QDate v = d.value_or(programtime::today());
    a2.FieldByName(QLatin1String(pole)).setAsDate(v);
    return v;
}

void BehPripravy::datumHodnota(const char* pole, const QDate& d)
{
    a2.FieldByName(QLatin1String(pole)).setAsDate(d);
}

// Fills the fields that an import file rarely carries. DATDPH must be set before the call, because
// the periods are computed from it, and payment data must come after it, because the call clears
// them.
void BehPripravy::vychoziBlok(bool obdobiVlastni)
{
    const auto t = [&](const char* f, const char* h) { a2.FieldByName(QLatin1String(f)).setAsString(QLatin1String(h)); };
    // A posting mark "A" set earlier by the mapper survives; any other value becomes "N".
    if (a2.FieldByName(QStringLiteral("ZAUCT")).AsString() != QLatin1String("A")) t("ZAUCT", "N");
    t("UHRADA_KC", "N");
    a2.FieldByName(QStringLiteral("DATZAPL")).Clear();
    a2.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(Currency());
    a2.FieldByName(QStringLiteral("CMZAPL")).setAsCurrency(Currency());
    t("VYVOZ_ZV", "N");
    t("VYVOZ_TYP", "0");
    t("PP", "N");
    t("HLASENIDPH", "N");
    t("STAV", "");
    t("BP", "N");
    t("BP2", "N");
    a2.FieldByName(QStringLiteral("CU")).setAsInteger(p.cu);
    t("SKONTO", "N");
    a2.FieldByName(QStringLiteral("SKONPROC")).setAsCurrency(Currency());
    a2.FieldByName(QStringLiteral("SKONFAKT")).setAsCurrency(Currency());
    a2.FieldByName(QStringLiteral("KORZAOK")).setAsCurrency(Currency());
    t("OPRAVNYDD", "N");
    a2.FieldByName(QStringLiteral("KODOZ")).setAsInteger(0);
    const QDate dph = a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
    // With `obdobiVlastni` the mapper has set OBDOBIDPH itself and it is kept. OBDOBIKH follows
    // the date in either case.
    if (!obdobiVlastni) a2.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(VratObdobiDPH(dph));
    a2.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(VratObdobiKH(dph));
}

// Needs DATDPH as well, and must run before amounts are sorted into bands, since PasmaIDokladu
// compares DPH3 with DPH1. Field and function numbers cross: DPH2, the band used there for ratios
// of 20 and more, is filled from VratSazbuDPH1.
void BehPripravy::sazbyDleData()
{
    const QDate d = a2.FieldByName(QStringLiteral("DATDPH")).AsDate();
    a2.FieldByName(QStringLiteral("DPH1")).setAsCurrency(Currency::fromDouble(VratSazbuDPH2(d)));
    a2.FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromDouble(VratSazbuDPH1(d)));
    a2.FieldByName(QStringLiteral("DPH3")).setAsCurrency(Currency::fromDouble(VratSazbuDPH3(d)));
}

// Ends the head begun by novaHlava: looks its number up in the book, marks it as new or a
// correction, stores the faults and posts it. Faulty heads are counted and posted too, so that
// they appear in the review.
void BehPripravy::kontrolaAUlozeni()
{
    const int64_t faktura = a2.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    // With numbering by the book a missing number is let through here.
    if (faktura <= 0 && p.cislovani != Cislovani::PodleKnihy) vady_ << QStringLiteral("faktura nemá číslo");
    existuje_->ParamByName(QStringLiteral("Faktura")).setInteger(faktura);
    existuje_->ExecQuery();
    if (existuje_->Eof()) {
        a2.FieldByName(QStringLiteral("DRUHZAPISU")).setAsInteger(1);
        ++v.nove;
    } else {
        // a re-imported invoice keeps its posting and its payment
        a2.FieldByName(QStringLiteral("UCETUC")).setAsString(existuje_->field(0).AsString());
        a2.FieldByName(QStringLiteral("ZAUCT")).setAsString(existuje_->field(1).AsString());
        // An unpaid invoice has no payment date, and that null has to stay a null.
        if (existuje_->field(2).isNull()) a2.FieldByName(QStringLiteral("DATZAPL")).Clear();
        else a2.FieldByName(QStringLiteral("DATZAPL")).setAsDate(existuje_->field(2).AsDate());
        a2.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(existuje_->field(3).AsCurrency());
        a2.FieldByName(QStringLiteral("CMZAPL")).setAsCurrency(existuje_->field(4).AsCurrency());
        a2.FieldByName(QStringLiteral("DRUHZAPISU")).setAsInteger(2);
        ++v.opravy;
    }
    existuje_->Close();
    // Cut to 500 characters, the size DefinujHlavy gives the field.
    a2.FieldByName(QStringLiteral("VADA")).setAsString(vady_.join(QStringLiteral("; ")).left(500));
    a2.Post();
}

} // namespace importfa
