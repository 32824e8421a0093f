// The writer of the invoice import: the prepared heads and lines into a book.
#include "accounting/importfa/zapisimportu.h"
#include <memory>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"
#include "accounting/importfa/mapovanifa_p.h"

namespace importfa {

// The one test of where an invoice's lines come from. ZapisFaktury calls radkyTabulky after the
// heads when it is true, and hlava calls radkyPasem for each head when it is false. Both must ask
// this function, or an invoice would get two sets of lines or none.
bool MaTabulkuRadek(int format)
{
    return format == 0 || format == 6 || format == 7 || format == 12 || format == 13;
}

// Works from the work table alone; odstranStarou looks at the stored invoice again at the moment
// of writing. Rows are read by index, so the table's current record does not move. An inactive
// table gives an empty list.
QStringList ZauctovaneNeboUhrazene(const MemTable& a2)
{
    QStringList v;
    const auto i = [&](const char* j) { return a2.fieldIndex(QLatin1String(j)); };
    for (int r = 0; a2.isActive() && r < a2.RecordCount(); ++r) {
        if (a2.valueAt(r, i("DRUHZAPISU")).toInt() != 2) continue;
        const bool zauct = a2.valueAt(r, i("ZAUCT")).toString() == QLatin1String("A");
        const QVariant kc = a2.valueAt(r, i("KCZAPL"));
        // Either sign is enough. Without a date, KCZAPL 500 counts as paid, while KCZAPL 0 or no
        // value does not.
        const bool uhr = !a2.valueAt(r, i("DATZAPL")).isNull() || (kc.isValid() && !kc.value<Currency>().isZero());
        if (!zauct && !uhr) continue;
        // An invoice both posted and paid is listed once, as posted.
        v << QStringLiteral("Faktura ") + a2.valueAt(r, i("FAKTURA")).toString()
                 + (zauct ? QStringLiteral(" (zaúčtovaná)") : QStringLiteral(" (uhrazená)"));
    }
    return v;
}

namespace {

// The statements of one run, prepared once.
struct Prikazy {
    Prikazy(db::Transaction& tr, const ParametryZapisu& p);
    QString hlava, radky, historie;   // the book's tables
    std::unique_ptr<db::Query> vlozHlavu, vlozRadek, vlozHistorii, smazHlavu, smazRadky, stav, cislo;
};

// Builds the insert from the table's column list, less the columns in vynechat. Columns A, B and
// ID without ID give (A,B) and (:A,:B). Each parameter bears its column's name, which is what lets
// the later steps set values by column.
std::unique_ptr<db::Query> Vloz(db::Transaction& tr, const QString& tabulka, const QStringList& vynechat)
{
    QStringList pole, param;
    for (const QString& s : SloupceZapisuTab(tr, tabulka)) {
        if (vynechat.contains(s)) continue;
        pole << s;
        param << QLatin1Char(':') + s;
    }
    auto q = std::make_unique<db::Query>(tr, QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole.join(QLatin1Char(','))
                                                 + QStringLiteral(")  values (") + param.join(QLatin1Char(',')) + QLatin1Char(')'));
    q->prepare();
    return q;
}

// Picks the tables by typFa and sets the values that are the same for the whole run. The code
// relies on a parameter keeping its value between executions, so a value set here holds until a
// later step sets the same name.
Prikazy::Prikazy(db::Transaction& tr, const ParametryZapisu& p)
{
    const bool fp = p.typFa == 1;
    hlava = fp ? QStringLiteral("H021") : QStringLiteral("H023");
    radky = fp ? QStringLiteral("H022") : QStringLiteral("H024");
    historie = fp ? QStringLiteral("H072") : QStringLiteral("H074");
    vlozHlavu = Vloz(tr, hlava, {QStringLiteral("HISTORIE"), QStringLiteral("DATZAPIS")});
    vlozRadek = Vloz(tr, radky, {QStringLiteral("ID")});
    vlozHistorii = std::make_unique<db::Query>(tr, QStringLiteral("insert into ") + historie
                                                       + QStringLiteral(" (Faktura,Text,CU)  values (:Faktura,:Text,:CU)"));
    smazHlavu = std::make_unique<db::Query>(tr, QStringLiteral("delete from ") + hlava + QStringLiteral(" where Faktura = :Faktura"));
    smazRadky = std::make_unique<db::Query>(tr, QStringLiteral("delete from ") + radky + QStringLiteral(" where Faktura = :Faktura"));
    // The lock keeps the row from being changed by others between the check in odstranStarou and
    // the delete that follows it.
    stav = std::make_unique<db::Query>(tr, QStringLiteral("select Zauct, DatZapl, KcZapl from ") + hlava
                                               + QStringLiteral(" where Faktura = :Faktura with lock"));
    // Has no text yet; it is handed to DalsiNepouziteCislo when a number is needed.
    cislo = std::make_unique<db::Query>(tr);
    vlozHistorii->ParamByName(QStringLiteral("Text")).setString(textHistorieImportu);
    vlozHistorii->ParamByName(QStringLiteral("CU")).setInteger(p.cu);
    // what every line of a band carries
    db::Query& r = *vlozRadek;
    r.ParamByName(QStringLiteral("CISLO")).setString(QString());
    r.ParamByName(QStringLiteral("NAZEV")).setString(QString());
    r.ParamByName(QStringLiteral("MJ")).setString(QStringLiteral("ks"));
    // With a quantity of one, the unit price of a band line equals its amount, so radkyPasem can
    // put the same value into both.
    r.ParamByName(QStringLiteral("MNOZ")).setCurrency(Currency::fromInt(1));
    r.ParamByName(QStringLiteral("UCET")).setString(QStringLiteral("000000"));
    r.ParamByName(QStringLiteral("DP")).setString(QString());
    if (fp) {
        // the received book's own columns that no import fills
        db::Query& h = *vlozHlavu;
        h.ParamByName(QStringLiteral("KCND1")).setCurrency(Currency());
        h.ParamByName(QStringLiteral("KCPP")).setCurrency(Currency());
        h.ParamByName(QStringLiteral("UCETUROKY")).setString(QStringLiteral("562000"));
        h.ParamByName(QStringLiteral("UCETPOJISTNE")).setString(QStringLiteral("548000"));
    } else {
        // These columns are set for the issued book only; the line insert of the received book is
        // not given them.
        r.ParamByName(QStringLiteral("DRUH")).setString(QStringLiteral("0"));
        r.ParamByName(QStringLiteral("KOEFMJ")).setCurrency(Currency::fromInt(1));
        r.ParamByName(QStringLiteral("SKONTO")).setString(QStringLiteral("N"));
        r.ParamByName(QStringLiteral("POZNAMKA2")).setString(QString());
        r.ParamByName(QStringLiteral("TISKPARAM")).setString(QStringLiteral("0000000000"));
    }
}

Currency Kc(const MemTable& a, const char* pole)
{
    return a.FieldByName(QLatin1String(pole)).AsCurrency();
}

// One line of a VAT band.
struct Pasmo {
    QString popis, typ;
    // The tax amount is filled for received invoices only. For issued ones it stays zero and
    // radkyPasem works out the price with tax from the rate.
    Currency sazba, castka, dph;
};

// The deposit is split off the untaxed amount so that the two lines together still give KCND: KCND
// 1000 with KCZAL 200 gives lines of 200 and 800. When VYVOZ_TYP is "71", the three rated bands
// take the second type code of their pair. Bands of zero are returned too and dropped by the
// caller.
std::vector<Pasmo> PasmaVydane(const MemTable& a2)
{
    const bool vyvoz = a2.FieldByName(QStringLiteral("VYVOZ_TYP")).AsString() == QLatin1String("71");
    const auto t = [&](const char* tuz, const char* exp) { return QLatin1String(vyvoz ? exp : tuz); };
    const Currency zal = Kc(a2, "KCZAL");
    return {{QStringLiteral("Uhrazena záloha"), QStringLiteral("009"), {}, zal, {}},
            {QStringLiteral("UZP bez DPH"), QStringLiteral("009"), {}, Kc(a2, "KCND") - zal, {}},
            {QStringLiteral("UZP snížená sazba DPH"), t("215", "715"), Kc(a2, "DPH1"), Kc(a2, "KCBD1"), {}},
            {QStringLiteral("UZP základní sazba DPH"), t("210", "710"), Kc(a2, "DPH2"), Kc(a2, "KCBD2"), {}},
            {QStringLiteral("UZP druhá snížená sazba DPH"), t("218", "718"), Kc(a2, "DPH3"), Kc(a2, "KCBD3"), {}},
            {QStringLiteral("Dodání zboží do EU"), QStringLiteral("410"), {}, Kc(a2, "KCBD11"), {}},
            {QStringLiteral("Dodání služeb do EU"), QStringLiteral("415"), {}, Kc(a2, "KCBD12"), {}},
            {QStringLiteral("Poštovné"), QStringLiteral("530"), {}, Kc(a2, "KCBD10"), {}}};
}

// As for issued invoices, but the rated bands bring the tax amount from the head instead of
// leaving it to be computed, and the deposit comes last. The order of this list is the order in
// which the lines are numbered.
std::vector<Pasmo> PasmaPrijate(const MemTable& a2)
{
    const bool vyvoz = a2.FieldByName(QStringLiteral("VYVOZ_TYP")).AsString() == QLatin1String("71");
    const auto t = [&](const char* tuz, const char* exp) { return QLatin1String(vyvoz ? exp : tuz); };
    const QString text = a2.FieldByName(QStringLiteral("TEXT1")).AsString().left(300);
    const Currency zal = Kc(a2, "KCZAL");
    return {{text, t("315", "725"), Kc(a2, "DPH1"), Kc(a2, "KCBD1"), Kc(a2, "KCDPH1")},
            {text, t("310", "720"), Kc(a2, "DPH2"), Kc(a2, "KCBD2"), Kc(a2, "KCDPH2")},
            {text, t("318", "728"), Kc(a2, "DPH3"), Kc(a2, "KCBD3"), Kc(a2, "KCDPH3")},
            {text, QStringLiteral("320"), {}, Kc(a2, "KCBD0"), {}},
            {text, QStringLiteral("009"), {}, Kc(a2, "KCND") - zal, {}},
            {QStringLiteral("Uhrazena záloha"), QStringLiteral("009"), {}, zal, {}}};
}

// The state of one run. It keeps references to the transactions, both work tables and the
// parameters, so all of them must outlive it. hlava works on the current record of the head table
// and is called once for each head; radkyTabulky comes after the last of them. The results gather
// in v.
class Zapis {
public:
    Zapis(TTransakceKnihy& t, MemTable& a2, MemTable& a4, const ParametryZapisu& p) : t_(t), a2_(a2), a4_(a4), p_(p), q_(t.rok, p) {}
    void hlava();
    void radkyTabulky();
    VysledekZapisu v;

private:
    int64_t cislo();
    void odstranStarou(int64_t c);
    void radkyPasem(int64_t c);
    void novaFirma();
    TTransakceKnihy& t_;
    std::unique_ptr<db::Query> firma_, vlozFirmu_;
    MemTable& a2_;
    MemTable& a4_;
    const ParametryZapisu& p_;
    Prikazy q_;
};

// Gives the number the current head is stored under: its own FAKTURA, or the next free one of its
// KNIHA when the book does the numbering.
int64_t Zapis::cislo()
{
    if (p_.cislovani != Cislovani::PodleKnihy) return a2_.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    const int kniha = a2_.FieldByName(QStringLiteral("KNIHA")).AsInteger();
    // a number the book holds already is passed over: a written invoice is never replaced by numbering
    const int64_t c = DalsiNepouziteCislo(p_.typFa == 1 ? QStringLiteral("FP") : QStringLiteral("FV"), kniha, *q_.cislo,
                                          q_.hlava, QStringLiteral("FAKTURA"));
    if (c <= 0)
        throw TOdmitnutiUkonu(QStringLiteral("Číselná řada knihy ") + QString::number(kniha)
                              + QStringLiteral(" nedává další číslo !\rŽádná faktura nebyla zapsána."));
    // The new number goes into FAKTURA2 and FAKTURA keeps the file's number, because the lines in
    // the line table still refer to their head by it. radkyTabulky reads the pair to translate one
    // into the other.
    a2_.Edit();
    a2_.FieldByName(QStringLiteral("FAKTURA2")).setAsInteger(c);
    a2_.Post();
    return c;
}

// Clears the place for a head that keeps its number. A stored invoice may be replaced only if the
// preparation marked the head with DRUHZAPISU 2 and, when it is posted or paid, only if the user
// agreed. It must run before the new head is inserted under that number.
void Zapis::odstranStarou(int64_t c)
{
    db::Query& s = *q_.stav;
    s.ParamByName(QStringLiteral("Faktura")).setInteger(c);
    s.ExecQuery();
    if (!s.Eof()) {
        // Both answers are taken before the query is closed, since the checks below still need
        // them.
        const bool zauct = s.field(0).AsString() == QLatin1String("A");
        const bool uhr = !s.field(1).isNull() || !s.field(2).AsCurrency().isZero();
        s.Close();
        // what the preparation did not see, or the user did not agree to, is not replaced
        if (a2_.FieldByName(QStringLiteral("DRUHZAPISU")).AsInteger() != 2)
            throw TOdmitnutiUkonu(QStringLiteral("Faktura ") + QString::number(c)
                                  + QStringLiteral(" byla mezitím zapsána jinde.\rPřipravte data znovu."));
        if ((zauct || uhr) && !p_.nahraditZauctovane)
            throw TOdmitnutiUkonu(QStringLiteral("Faktura ") + QString::number(c)
                                  + QStringLiteral(" je zaúčtovaná nebo uhrazená, nebyla nahrazena.\rŽádná faktura nebyla zapsána."));
    } else {
        s.Close();
    }
    // Lines go before their head. The deletes run even when no head was found, so lines left under
    // the number cannot mix with the new ones.
    for (db::Query* q : {q_.smazRadky.get(), q_.smazHlavu.get()}) {
        q->ParamByName(QStringLiteral("Faktura")).setInteger(c);
        t_.Proved(*q);
    }
}

// Writes the current head in a fixed order: number, removal of the old invoice, head, band lines,
// history row. An exception at any step leaves the earlier statements in the open transaction, so
// the caller must roll back for the run to count as not written.
void Zapis::hlava()
{
    const int64_t c = cislo();
    v.prvniFa = std::min(v.prvniFa, c);
    if (p_.cislovani != Cislovani::PodleKnihy) odstranStarou(c);
    db::Query& h = *q_.vlozHlavu;
    // The record is loaded first and the corrections follow; in the reverse order the values of
    // the work table would overwrite them.
    NastavParamDotazu(a2_, h);
    // Needed when the book does the numbering, as the record's FAKTURA is then still the number
    // from the file.
    h.ParamByName(QStringLiteral("FAKTURA")).setInteger(c);
    // An invoice without a variable symbol gets its own final number as one.
    if (a2_.FieldByName(QStringLiteral("VARSYM")).AsInt64() == 0) h.ParamByName(QStringLiteral("VARSYM")).setInteger(c);
    if (!p_.stred.isEmpty()) h.ParamByName(QStringLiteral("STRED")).setString(p_.stred);
    const int obdobiDPH = a2_.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger();
    // Fills the control statement period only when the file gave none, for a VAT payer and a VAT
    // period after 201600. Thus 201605 with OBDOBIKH 0 gives 201605, or the period derived from
    // DATDPH when khPodleDataDPH is set; 201512 leaves the column as it was loaded.
    if (obdobiDPH > 201600 && p_.platceDPH && a2_.FieldByName(QStringLiteral("OBDOBIKH")).AsInteger() == 0)
        h.ParamByName(QStringLiteral("OBDOBIKH"))
            .setInteger(p_.khPodleDataDPH ? VratObdobiKH(a2_.FieldByName(QStringLiteral("DATDPH")).AsDate()) : obdobiDPH);
    if (p_.typFa == 1) {
        h.ParamByName(QStringLiteral("HLASITFU")).setString(QStringLiteral("N"));
        h.ParamByName(QStringLiteral("TEXTFA")).setString(a2_.FieldByName(QStringLiteral("TEXT1")).AsString().left(300));
    }
    t_.Proved(h);
    v.cisla << c;
    ++v.pocet;
    if (!MaTabulkuRadek(p_.format)) radkyPasem(c);
    q_.vlozHistorii->ParamByName(QStringLiteral("Faktura")).setInteger(c);
    t_.Proved(*q_.vlozHistorii);
    if (p_.format == FormatPOH04 && p_.typFa != 1) novaFirma();
}

// The POH04 list's customer, by the source program's number kept in
// CisloObj, into the address book once: a number the book knows, or none,
// makes no firm. The book's names are unique: a customer without a name, or
// of a name the book has, makes none either, rather than failing the import.
void Zapis::novaFirma()
{
    // A customer number that cannot be read, is zero or is negative counts as none.
    const std::optional<int64_t> n = PrectiCislo(a2_.FieldByName(QStringLiteral("CISLOOBJ")).AsString());
    const QString nazev = a2_.FieldByName(QStringLiteral("NAZEV")).AsString();
    if (!n || *n <= 0 || nazev.trimmed().isEmpty()) return;
    db::Transaction& tr = t_.rok;
    // Both statements are prepared at the first customer that needs them and reused for the rest
    // of the run, with the fixed values set only once.
    if (!firma_) {
        firma_ = std::make_unique<db::Query>(tr, QStringLiteral("select count(*) as Pocet from H031 where KartaFirmy = :IDklienta or Nazev = :Nazev"));
        vlozFirmu_ = std::make_unique<db::Query>(
            tr, QStringLiteral("insert into H031 (KARTAFIRMY,TYP,NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,KODZEME,ZEME,ICO,DIC,MENA,"
                               "DATUMZAP,VZTAH,UCETDOD,UCETODB,NAZEVASCII,CU)  values (:KARTAFIRMY,:TYP,:NAZEV,:NAZEV1,:NAZEV2,"
                               ":ULICE,:MISTO,:PSC,:KODZEME,:ZEME,:ICO,:DIC,:MENA,:DATUMZAP,:VZTAH,:UCETDOD,:UCETODB,:NAZEVASCII,:CU)"));
        const std::pair<const char*, QString> pevne[] = {{"TYP", QStringLiteral("1")},       {"KODZEME", QStringLiteral("CZ")},
                                                         {"ZEME", QStringLiteral("Česká Republika")}, {"MENA", QStringLiteral("CZK")},
                                                         {"VZTAH", QStringLiteral("INT")},   {"UCETDOD", QStringLiteral("000000")},
                                                         {"UCETODB", QStringLiteral("000000")}};
        for (const auto& [j, h] : pevne) vlozFirmu_->ParamByName(QLatin1String(j)).setString(h);
        vlozFirmu_->ParamByName(QStringLiteral("CU")).setInteger(p_.cu);
    }
    // The search and the insert use the same text form of the parsed number, so a customer added
    // for one head is found again for a later head of the run.
    firma_->ParamByName(QStringLiteral("IDklienta")).setString(QString::number(*n));
    firma_->ParamByName(QStringLiteral("Nazev")).setString(nazev);
    firma_->ExecQuery();
    const bool je = !firma_->Eof() && firma_->field(0).AsInteger() > 0;
    firma_->Close();
    if (je) return;
    db::Query& q = *vlozFirmu_;
    q.ParamByName(QStringLiteral("KARTAFIRMY")).setString(QString::number(*n));
    for (const char* f : {"NAZEV", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ICO", "DIC"})
        q.ParamByName(QLatin1String(f)).setString(a2_.FieldByName(QLatin1String(f)).AsString());
    q.ParamByName(QStringLiteral("NAZEVASCII")).setString(OdstranDiakritiku(nazev).toUpper());
    q.ParamByName(QStringLiteral("DATUMZAP")).setDateTime(programtime::now());
    q.ExecQuery();
}

// Writes the lines of a format that gives only totals, one for each band that is not zero. The
// head must be the current record, as the amounts are read from it.
void Zapis::radkyPasem(int64_t c)
{
    db::Query& r = *q_.vlozRadek;
    r.ParamByName(QStringLiteral("FAKTURA")).setInteger(c);
    // The centre chosen by the user wins over the one in the head, as it does for the head itself.
    const QString stred = p_.stred.isEmpty() ? a2_.FieldByName(QStringLiteral("STRED")).AsString() : p_.stred;
    r.ParamByName(QStringLiteral("STRED")).setString(stred);
    r.ParamByName(QStringLiteral("ANAL")).setString(a2_.FieldByName(QStringLiteral("ANAL")).AsString());
    r.ParamByName(QStringLiteral("VYKON")).setString(QString());
    r.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(a2_.FieldByName(QStringLiteral("ZAKAZKA")).AsInt64());
    int radek = 0;
    const bool fp = p_.typFa == 1;
    for (const Pasmo& b : fp ? PasmaPrijate(a2_) : PasmaVydane(a2_)) {
        if (b.castka.isZero()) continue;
        r.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
        r.ParamByName(QStringLiteral("POPIS")).setString(b.popis);
        r.ParamByName(QStringLiteral("TYPDPH")).setString(b.typ);
        r.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(b.sazba);
        r.ParamByName(QStringLiteral("KCBD")).setCurrency(b.castka);
        if (fp) {
            r.ParamByName(QStringLiteral("CENA")).setCurrency(b.castka);
            r.ParamByName(QStringLiteral("KCDPH")).setCurrency(b.dph);
        } else {
            // An empty result means the price with tax cannot be expressed. The whole import is
            // then refused, although the head is already inserted.
            const std::optional<Currency> sd = doklad::CenaSDani(b.castka, b.sazba);
            if (!sd) throw TOdmitnutiUkonu(QStringLiteral("Částka faktury ") + QString::number(c) + QStringLiteral(" je mimo rozsah !"));
            r.ParamByName(QStringLiteral("PCENA")).setCurrency(b.castka);
            r.ParamByName(QStringLiteral("PCENAD")).setCurrency(*sd);
            r.ParamByName(QStringLiteral("PCENAP")).setCurrency(b.castka);
            r.ParamByName(QStringLiteral("PCENAPD")).setCurrency(*sd);
        }
        t_.Proved(r);
    }
}

// Writes the lines of all invoices in one pass, with the target number worked out only when
// FAKTURA changes. The lines of an invoice must therefore stand together: if 5 came back after 7,
// the delete for the second group would remove the lines of 5 already written.
void Zapis::radkyTabulky()
{
    db::Query& r = *q_.vlozRadek;
    int64_t predchozi = 0, cil = 0;
    for (a4_.First(); !a4_.Eof(); a4_.Next()) {
        const int64_t f = a4_.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        // The record number test covers a first line whose FAKTURA is 0, which would otherwise
        // equal the starting value and skip this step.
        if (f != predchozi || a4_.RecNo() == 1) {
            cil = f;
            // This moves the current record of the head table, which is why the lines cannot be
            // written inside the loop over heads. A number with no head keeps the value from the
            // file.
            if (p_.cislovani == Cislovani::PodleKnihy && a2_.Locate(QStringLiteral("FAKTURA"), QVariant::fromValue<qlonglong>(f)))
                cil = a2_.FieldByName(QStringLiteral("FAKTURA2")).AsInt64();
            q_.smazRadky->ParamByName(QStringLiteral("Faktura")).setInteger(cil);
            t_.Proved(*q_.smazRadky);
            predchozi = f;
        }
        NastavParamDotazu(a4_, r);
        r.ParamByName(QStringLiteral("FAKTURA")).setInteger(cil);
        if (!p_.stred.isEmpty()) r.ParamByName(QStringLiteral("STRED")).setString(p_.stred);
        if (p_.typFa == 1) {
            // a received invoice's line carries its own VAT
            const Currency zaklad = Kc(a4_, "KCBD");
            Currency dph = Kc(a4_, "KCDPH");
            // A tax amount from the file is kept as it is, even if it differs from the computed
            // one by rounding; only zero is replaced by the tax worked out from the base and the
            // rate.
            if (dph.isZero()) dph = doklad::DPHZakladu(zaklad, Kc(a4_, "SAZBADPH"));
            r.ParamByName(QStringLiteral("CENA")).setCurrency(zaklad);
            r.ParamByName(QStringLiteral("KCDPH")).setCurrency(dph);
        }
        t_.Proved(r);
    }
}

} // namespace

// All checks on the prepared data come before the first statement is prepared. Then all heads are
// written, and after them the lines of the table formats, which need the numbers given to the
// heads.
VysledekZapisu ZapisFaktury(TTransakceKnihy& t, MemTable& a2, MemTable& a4, const ParametryZapisu& p)
{
    // With a filter left on, hidden heads would be neither checked nor written.
    a2.clearFilter();
    const QStringList vadne = VadnePolozky(a2, a4);
    if (!vadne.isEmpty())
        throw TOdmitnutiUkonu(QStringLiteral("Faktury s chybou nelze zapsat, opravte soubor:\r")
                                  + QStringList(vadne.mid(0, 20)).join(QLatin1Char('\r')),
                              false);
    if (a2.IsEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Nejsou připraveny žádné faktury k zápisu !"), false);
    Zapis z(t, a2, a4, p);
    for (a2.First(); !a2.Eof(); a2.Next()) z.hlava();
    if (MaTabulkuRadek(p.format)) z.radkyTabulky();
    return z.v;
}

} // namespace importfa
