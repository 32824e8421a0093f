// The issued invoice of a written stock document, composed from the edited
// document in memory and inserted in the writer's transaction (and, for an
// archive year, the same rows in the next year's).
#include "stock/pohyb/fakturadokladu.h"
#include <QDate>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "stock/doklady/odvozeni.h"
#include "stock/doklady/prikaz.h"
#include "stock/pohyb/pokladnizapisy.h"

namespace stock::pohyb {

namespace fakturadokladu_p {

// An absent column, a null and a blank value all come back as an empty text, so callers can test
// for "not given" with isEmpty() alone and need no check that the table has the column.
QString text(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? QString() : t.field(i).AsString().trimmed();
}

// Zero stands for an absent column or a null as well, so the tests `> Currency()` further down
// read "given and positive".
Currency castka(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

// Unlike text() and castka() this keeps "no value" apart from an empty text or zero: an absent
// column or a null gives an invalid QVariant, which zapisHlavu writes as NULL.
QVariant hodnota(const MemTable& t, const QString& pole)
{
    const int i = t.fieldIndex(pole);
    return i < 0 || t.field(i).isNull() ? QVariant() : t.field(i).AsVariant();
}

// A text of a whole number, 0 when it is none (a job order, a number typed in).
int64_t cislo(const QString& t)
{
    // The whole text must be a number: " 42 " gives 42, while "42A", "4.5", an empty text or one
    // beyond 64 bits gives 0.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The same statement with the same values in the next year's database.
void vDalsimRoce(KontextZapisu& k, bool dalsiRok, db::Query& q)
{
    // Without a next year to write, or with no connection to it, this quietly does nothing, so
    // callers call it after each insert without asking first.
    if (!dalsiRok || !k.dalsi) return;
    db::Query d(*k.dalsi, q.sql());
    // Values are carried over by parameter name from what `q` holds at this moment. The call
    // therefore has to follow the statement it repeats, before `q` is filled for another row.
    for (const QString& n : d.paramNames())
        if (q.hasParam(n)) d.ParamByName(n) = q.ParamByName(n);
    d.ExecQuery();
}

// Found in a comma list as the old screens tested it: any non-empty part of the text.
bool vSeznamu(const QString& hodnota, const QString& seznam) { return !hodnota.isEmpty() && seznam.contains(hodnota); }

// How each analytic column of the invoice is filled (SC02 of the movement
// type): 1 the head, 2 the line, 3 the line's warehouse, else nothing.
struct Rezimy {
    // The defaults take every column from the head; they stay in force when the movement type has
    // no row in SC02.
    int stred = 1, anal = 1, vykon = 1, zakazka = 1;
};

// Reads the four modes of movement type `dp`. No row leaves the defaults, and a null or
// non-numeric entry counts as 1 (the head). A number outside 1 to 3 is kept, and analytika() then
// gives no value for it.
Rezimy rezimy(db::Transaction& tr, const QString& dp)
{
    Rezimy r;
    db::Query q(tr, QStringLiteral("select STRED, ANAL, VYKON, ZAKAZKA from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ExecQuery();
    if (q.Eof()) return r;
    // Fields are read by position, so the indexes 0 to 3 below must follow the order of the select
    // list.
    auto rezim = [&](int i) {
        bool ok = false;
        const int n = q.field(i).AsString().trimmed().toInt(&ok);
        return ok ? n : 1;
    };
    r.stred = rezim(0);
    r.anal = rezim(1);
    r.vykon = rezim(2);
    r.zakazka = rezim(3);
    return r;
}

// The warehouse's own analytic value (SC04) of column `pole`.
QVariant zeSkladu(db::Transaction& tr, const QString& sklad, const char* pole)
{
    // Only STRED, ANAL and VYKON can be asked for here. A job order has no warehouse value, which
    // is why zapisRadky picks ZAKAZKA itself instead of going through analytika(). A warehouse
    // text that is no number is looked up as 0.
    db::Query q(tr, QStringLiteral("select STRED, ANAL, VYKON from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(int(cislo(sklad)));
    q.ExecQuery();
    if (q.Eof()) return {};
    const QVariant v = q.FieldByName(QLatin1String(pole)).AsVariant();
    return v.isNull() ? QVariant() : v;
}

// Resolves one analytic column by its mode. The caller must have `radek` standing on the wanted
// line, since modes 2 and 3 read the current row; mode 3 also runs a query at each call.
QVariant analytika(db::Transaction& tr, int rezim, const MemTable& hlava, const MemTable& radek, const char* pole)
{
    switch (rezim) {
    case 1: return hodnota(hlava, QLatin1String(pole));
    case 2: return hodnota(radek, QLatin1String(pole));
    case 3: return zeSkladu(tr, text(radek, "SKLAD"), pole);
    default: return {};
    }
}

// Shifts only the letters a to z, whose capitals lie 32 lower in the code table: "cz123" becomes
// "CZ123". Accented letters and all other characters stay as typed.
QString dicVelkymi(const QString& dic)
{
    QString d = dic;
    for (QChar& c : d)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return d;
}

// The list serves twice in zapisHlavu: it names the columns copied from the document's head under
// the same name, and it fixes which columns may enter the insert and in what order. A value put in
// the map under a name missing here would never be written.
const QStringList kHlavaFaktury = {
    QStringLiteral("FAKTURA"),   QStringLiteral("KNIHA"),      QStringLiteral("DRUH"),      QStringLiteral("PUVOD"),
    QStringLiteral("DOKLAD"),    QStringLiteral("DODLIST"),    QStringLiteral("NAZEV"),     QStringLiteral("NAZEV1"),
    QStringLiteral("NAZEV2"),    QStringLiteral("ULICE"),      QStringLiteral("MISTO"),     QStringLiteral("PSC"),
    QStringLiteral("ZEME"),      QStringLiteral("ICO"),        QStringLiteral("DIC"),       QStringLiteral("DODNAZEV1"),
    QStringLiteral("DODNAZEV2"), QStringLiteral("DODULICE"),   QStringLiteral("DODMISTO"),  QStringLiteral("DODPSC"),
    QStringLiteral("DODZEME"),   QStringLiteral("ZPUSDOPR"),   QStringLiteral("JMENO1"),    QStringLiteral("TEL1"),
    QStringLiteral("EMAIL"),     QStringLiteral("KU1"),        QStringLiteral("VARSYM"),    QStringLiteral("SPECSYM"),
    QStringLiteral("KSYM"),      QStringLiteral("DRUHDOD"),    QStringLiteral("CISLOOBJ"),  QStringLiteral("ADRNAZEV1"),
    QStringLiteral("ADRNAZEV2"), QStringLiteral("ADRULICE"),   QStringLiteral("ADRMISTO"),  QStringLiteral("ADRPSC"),
    QStringLiteral("ADRZEME"),   QStringLiteral("VIES_DIC"),   QStringLiteral("VIES_DATUM"), QStringLiteral("VIES_IDENT"),
    QStringLiteral("VIES_NAZEV"), QStringLiteral("KODOZ"),     QStringLiteral("STRED"),     QStringLiteral("ANAL"),
    QStringLiteral("ZAKAZKA"),   QStringLiteral("DATDPH"),     QStringLiteral("DATVYST"),   QStringLiteral("DATSPLAT"),
    QStringLiteral("FORMAUHR"),  QStringLiteral("KCND"),       QStringLiteral("KCBD10"),    QStringLiteral("KCBD1"),
    QStringLiteral("KCBD2"),     QStringLiteral("KCBD3"),      QStringLiteral("KCDPH1"),    QStringLiteral("KCDPH2"),
    QStringLiteral("KCDPH3"),    QStringLiteral("FAKTCELK"),   QStringLiteral("KCCELC"),    QStringLiteral("UHRADA_KC"),
    QStringLiteral("DPH1"),      QStringLiteral("DPH2"),       QStringLiteral("DPH3"),      QStringLiteral("OBDOBIDPH"),
    QStringLiteral("OBDOBIKH"),  QStringLiteral("OBDOBI"),     QStringLiteral("HLASENIDPH"), QStringLiteral("UCETUC"),
    QStringLiteral("ZAUCT"),     QStringLiteral("DATZAPL"),    QStringLiteral("KCZAPL"),    QStringLiteral("KCZAL"),
    QStringLiteral("CMZAPL"),    QStringLiteral("VYVOZ_ZV"),   QStringLiteral("VYVOZ_TYP"), QStringLiteral("OPRAVNYDD"),
    QStringLiteral("STAV"),      QStringLiteral("BP2"),        QStringLiteral("TEXT1"),     QStringLiteral("TEXT2"),
    QStringLiteral("ZNAK"),      QStringLiteral("KCBD11"),     QStringLiteral("KCBD12"),    QStringLiteral("KCBD13"),
    QStringLiteral("KCBD14"),    QStringLiteral("BP"),         QStringLiteral("TYPCEN"),    QStringLiteral("CU"),
    QStringLiteral("UPOMINKA"),  QStringLiteral("MENA"),       QStringLiteral("KURZ"),      QStringLiteral("KOEFKURZU"),
    QStringLiteral("SKONTO"),    QStringLiteral("SKONPROC"),   QStringLiteral("SKONFAKT"),  QStringLiteral("KORZAOK"),
};

// The invoice's columns the table has (an older firm may lack some).
QStringList sloupceTabulky(db::Transaction& tr, const QString& tabulka)
{
    // VratSeznamPoliTab returns the columns as one comma-separated text; its two other results are
    // not needed here.
    QString pole, parametry, vynechat;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
    QStringList s;
    // The names are later compared case-sensitively with the upper-case ones in kHlavaFaktury, so
    // blanks or lower case left in them would drop the column from the insert.
    for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) s.append(p.trimmed().toUpper());
    return s;
}

// Expects the trimmed text that text() gives and matches the capital letter exactly.
// ZapisFakturyH023 uses it to decide on writing a payment, and zapisHlavu to decide on DATZAPL and
// KCZAL.
bool hotove(const QString& formaUhr) { return formaUhr == u"H" || formaUhr == u"D"; }

// Builds the H023 row in layers: like-named columns copied from the head, then fixed and computed
// values laid over them, then the result cut down to the columns the table has. It moves the line
// table to its first row.
void zapisHlavu(KontextZapisu& k, bool dalsiRok, int64_t faktura, Currency kcCelC, const Rezimy& rez)
{
    const MemTable& h = k.p.S091;
    MemTable& r = k.p.S092;
    const StavPohybu& s = k.s;
    QHash<QString, QVariant> v;
    // A column the head lacks gets no entry, so unless it is set below it stays out of the insert
    // altogether instead of being written as NULL.
    for (const QString& c : kHlavaFaktury)
        if (h.fieldIndex(c) >= 0) v.insert(c, hodnota(h, c));

    // From here on the assignments replace what the loop copied, so they must stay after it.
    v[QStringLiteral("FAKTURA")] = qlonglong(faktura);
    v[QStringLiteral("KNIHA")] = hodnota(h, QStringLiteral("KNIHAFA"));
    v[QStringLiteral("DIC")] = dicVelkymi(text(h, "DIC"));
    // A missing, non-numeric, zero or negative variable symbol falls back to the invoice number:
    // "2024A" on invoice 1205 gives 1205. As the value passes through a number, "0012" is written
    // as 12.
    const int64_t varSym = cislo(text(h, "VARSYM"));
    v[QStringLiteral("VARSYM")] = qlonglong(varSym > 0 ? varSym : faktura);
    v[QStringLiteral("DRUH")] = QStringLiteral("B");
    v[QStringLiteral("PUVOD")] = QStringLiteral("S");
    v[QStringLiteral("NAZEV")] = text(h, "NAZEVDO");
    // The invoice head has one value per analytic column, so in modes 2 and 3 the first line
    // supplies it for the whole invoice; a document without lines gives none.
    r.First();
    const bool radek = !r.Eof();
    auto hlavni = [&](int rezim, const char* pole) -> QVariant {
        if (rezim == 1) return hodnota(h, QLatin1String(pole));
        if (!radek) return {};
        return analytika(k.tr, rezim, h, r, pole);
    };
    v[QStringLiteral("STRED")] = hlavni(rez.stred, "STRED");
    v[QStringLiteral("ANAL")] = hlavni(rez.anal, "ANAL");
    // The head's job order comes from the document's head whatever mode SC02 sets; that mode
    // applies to the lines only.
    v[QStringLiteral("ZAKAZKA")] = qlonglong(cislo(text(h, "ZAKAZKA")));
    const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
    v[QStringLiteral("DATVYST")] = datum;
    v[QStringLiteral("KCCELC")] = QVariant::fromValue(kcCelC);
    v[QStringLiteral("UHRADA_KC")] = s.uhradaKc ? QVariant(QStringLiteral("A")) : QVariant();
    v[QStringLiteral("DPH1")] = QVariant::fromValue(Currency::fromDouble(s.S003.DPH1));
    v[QStringLiteral("DPH2")] = QVariant::fromValue(Currency::fromDouble(s.S003.DPH2));
    v[QStringLiteral("DPH3")] = QVariant::fromValue(Currency::fromDouble(s.S003.DPH3));
    v[QStringLiteral("OBDOBI")] = VratObdobiUc(datum);
    // OBDOBIKH follows the DATDPH date when the head has a valid one and the document's date
    // otherwise, while OBDOBI above goes by the document's date alone.
    const QDate datDPH = h.fieldIndex(QStringLiteral("DATDPH")) >= 0 ? h.FieldByName(QStringLiteral("DATDPH")).AsDate() : QDate();
    v[QStringLiteral("OBDOBIKH")] = VratObdobiKH(datDPH.isValid() ? datDPH : datum);
    v[QStringLiteral("HLASENIDPH")] = QStringLiteral("N");
    // `ucet` keeps the empty text after "000000" is stored in its place, so the ZAUCT test below
    // still sees that no account was given and forces "N", even when the head carries another
    // value.
    const QString ucet = text(h, "UCETUC");
    v[QStringLiteral("UCETUC")] = ucet.isEmpty() ? QStringLiteral("000000") : ucet;
    const QString zauct = text(h, "ZAUCT");
    v[QStringLiteral("ZAUCT")] = ucet.isEmpty() || zauct.isEmpty() ? QStringLiteral("N") : zauct;

    // the payments the invoice has (this year's database only)
    {
        // A sum without grouping returns one row even when the invoice has no payment, so there is
        // no Eof test; the sums are then null and become zero, and the date stays empty. The query
        // runs in the writer's transaction, so payments added earlier in it are counted.
        db::Query q(k.tr, QStringLiteral("SELECT SUM(KC) AS KCZAPL, SUM(CM) AS CMZAPL, MAX(DATUM) AS DATZAPL FROM H073\n"
                                         "  WHERE FAKTURA = :FAKTURA"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ExecQuery();
        v[QStringLiteral("KCZAPL")] = QVariant::fromValue(q.field(0).isNull() ? Currency() : q.field(0).AsCurrency());
        v[QStringLiteral("CMZAPL")] = QVariant::fromValue(q.field(1).isNull() ? Currency() : q.field(1).AsCurrency());
        v[QStringLiteral("DATZAPL")] = q.field(2).isNull() ? QVariant() : QVariant(q.field(2).AsDate());
    }
    v[QStringLiteral("KCZAL")] = QVariant::fromValue(Currency());
    // What the setting does to an invoice paid in form H or D: 1 sets the payment date, 3 sets the
    // date and KCZAL, 4 sets KCZAL only, and 2 changes neither. The date also needs FVUhradaH to
    // be 0, and it then replaces the latest date found in H073.
    const int uhrada = TS001.UhradaFVH;
    if (s.S003.DanDokl.str() == u"1" && hotove(text(h, "FORMAUHR")) && uhrada > 0) {
        if ((uhrada == 1 || uhrada == 3) && TU001.FVUhradaH == 0) v[QStringLiteral("DATZAPL")] = datum;
        if (uhrada == 3 || uhrada == 4) v[QStringLiteral("KCZAL")] = QVariant::fromValue(kcCelC);
    }
    v[QStringLiteral("VYVOZ_ZV")] = QStringLiteral("N");
    // The export type is judged by the VAT type of the document's terms, not by the types of the
    // single lines.
    v[QStringLiteral("VYVOZ_TYP")] = VyvozTypFaktury(s.S003.TypDPH.str().trimmed(), s.faktPar92);
    // Any one of the three signs is enough to mark the invoice as a corrective tax document.
    v[QStringLiteral("OPRAVNYDD")] =
        s.DruhZap == RezimOpravnyDD || s.f2opravnyDD || s.zapisDokladu.opravnyDD ? QStringLiteral("A") : QStringLiteral("N");
    // STAV and UPOMINKA are emptied on purpose: the copy above may have brought values from the
    // head, and a new invoice starts without them.
    v[QStringLiteral("STAV")] = QVariant();
    v[QStringLiteral("UPOMINKA")] = QVariant();
    for (const char* p : {"BP2", "BP", "SKONTO"}) v[QLatin1String(p)] = QStringLiteral("N");
    // An address typed in the document's note is where the invoice is mailed.
    if (Volby.EmailZPoznamky && text(h, "POZNAMKA").contains(QLatin1Char('@'))) v[QStringLiteral("EMAIL")] = text(h, "POZNAMKA");
    v[QStringLiteral("TEXT1")] = s.zapisDokladu.Memo1;
    v[QStringLiteral("TEXT2")] = s.zapisDokladu.Memo2;
    v[QStringLiteral("TYPCEN")] = QStringLiteral("0");
    v[QStringLiteral("CU")] = int(TH002.CU);
    const Currency kurz = castka(h, "KURZ");
    // A missing, zero or negative rate is stored as 1, the same fallback ZapisFakturyH023 uses for
    // the total, so KURZ and KCCELC in one row agree.
    v[QStringLiteral("KURZ")] = QVariant::fromValue(kurz > Currency() ? kurz : Currency::fromInt(1));
    v[QStringLiteral("KOEFKURZU")] = 1;
    for (const char* p : {"SKONPROC", "SKONFAKT", "KORZAOK"}) v[QLatin1String(p)] = QVariant::fromValue(Currency());

    // Column and parameter names are gathered in one pass, so they pair up in the insert and no
    // column is named that this firm's table lacks.
    const QStringList tabulka = sloupceTabulky(k.tr, QStringLiteral("H023"));
    QStringList sloupce, parametry;
    for (const QString& c : kHlavaFaktury)
        if (v.contains(c) && tabulka.contains(c)) {
            sloupce.append(c);
            parametry.append(QLatin1Char(':') + c);
        }
    db::Query q(k.tr, QStringLiteral("insert into H023 (") + sloupce.join(QLatin1Char(',')) + QStringLiteral(")\n  values (")
                          + parametry.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (const QString& c : sloupce) {
        const QVariant& x = v[c];
        // Values without content need an explicit null; this is where the invalid variants from
        // hodnota() and analytika() end up.
        if (!x.isValid() || x.isNull()) q.ParamByName(c).setNull();
        else q.ParamByName(c).setValue(x);
    }
    q.ExecQuery();
    vDalsimRoce(k, dalsiRok, q);
}

// The fee row after a goods row: the fee item's texts, the fee per unit and
// its rate; the other columns as the goods row left them.
void zapisPoplatek(KontextZapisu& k, bool dalsiRok, doklady::VkladRadku& q, int& radek, const QString& polozka,
                   Currency mnoz, Currency poplatek)
{
    const TS003Rec& t = k.s.S003;
    // The fee item is read from the item master for its texts and its VAT class. Should it be
    // absent, the row gets empty texts, rate 0 and type 009; ChybaFaktury is the check that
    // reports such an item beforehand.
    db::Query s(k.tr, QStringLiteral("select Cislo,Nazev,Popis,MJ,SK,Druh,TypD,PCena,PCenaD\n  from S010\n where Cislo = :Cislo"));
    s.ParamByName(QStringLiteral("Cislo")).setString(polozka);
    s.ExecQuery();
    const QString typD = s.Eof() ? QString() : s.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
    for (const char* p : {"CISLO", "NAZEV", "POPIS", "MJ"})
        q.nastav(QLatin1String(p), s.Eof() ? QVariant() : s.FieldByName(QLatin1String(p)).AsVariant());
    s.Close();
    // The VAT class of the fee item, not of the goods, sets both rate and type: 1, 2 and 8 take
    // the three rates of the document's terms, and any other class goes untaxed as 009.
    Currency sazba;
    QString typ = QStringLiteral("009");
    if (typD == u"1") sazba = Currency::fromDouble(t.DPH1), typ = QStringLiteral("215");
    else if (typD == u"2") sazba = Currency::fromDouble(t.DPH2), typ = QStringLiteral("210");
    else if (typD == u"8") sazba = Currency::fromDouble(t.DPH3), typ = QStringLiteral("218");
    const std::optional<Currency> sDani = doklad::CenaSDani(poplatek, sazba);
    const std::optional<Currency> kcbd = doklad::ZakladRadku(mnoz, poplatek, QString());
    // Either amount is empty when it can't be represented; the exception leaves before this fee
    // row is inserted.
    if (!sDani || !kcbd) throw std::range_error("fee amount out of range");
    // The counter is shared with zapisRadky by reference, so rows stay numbered without gaps:
    // goods 1, its two fees 2 and 3, the next goods 4.
    q.nastav(QStringLiteral("RADEK"), ++radek);
    q.nastav(QStringLiteral("MNOZ"), QVariant::fromValue(mnoz));
    q.nastav(QStringLiteral("PCENA"), QVariant::fromValue(poplatek));
    q.nastav(QStringLiteral("PCENAP"), QVariant::fromValue(poplatek));
    q.nastav(QStringLiteral("PCENAD"), QVariant::fromValue(*sDani));
    q.nastav(QStringLiteral("PCENAPD"), QVariant::fromValue(*sDani));
    q.nastav(QStringLiteral("KCBD"), QVariant::fromValue(*kcbd));
    q.nastav(QStringLiteral("SAZBADPH"), QVariant::fromValue(sazba));
    q.nastav(QStringLiteral("TYPDPH"), typ);
    // `q` still holds the goods row's TISKPARAM, which must not pass to the fee.
    q.nastav(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
    q.proved();
    vDalsimRoce(k, dalsiRok, q.dotaz());
}

// Writes the H024 rows through one insert reused for the whole document: each line is loaded, its
// differing columns are replaced, the row is inserted and then repeated for the next year. Fee
// rows follow their goods row, and a paid deposit closes the invoice.
void zapisRadky(KontextZapisu& k, bool dalsiRok, int64_t faktura, const Rezimy& rez)
{
    MemTable& h = k.p.S091;
    MemTable& r = k.p.S092;
    const StavPohybu& s = k.s;
    doklady::VkladRadku q(k.tr, QStringLiteral("H024"));
    int radek = 0;
    // With TH002.JU set, all goods and fee rows carry one movement type from the settings instead
    // of the document's own; the analytic modes were still looked up by the document's type.
    const QString dp = TH002.JU ? TU001.JUDPuhrFVS.str().trimmed() : text(h, "DP");
    const QString typDPHPodminek = s.S003.TypDPH.str().trimmed();
    for (r.First(); !r.Eof(); r.Next()) {
        // Loading the line comes first; done after the calls below, it could overwrite the columns
        // they set.
        q.zRadku(r);
        q.nastav(QStringLiteral("FAKTURA"), qlonglong(faktura));
        q.nastav(QStringLiteral("RADEK"), ++radek);
        const QString tiskParam = text(r, "TISKPARAM");
        // The fourth character of TISKPARAM decides: "000A000000" gives A. A text shorter than
        // four characters yields an empty part and so 0.
        q.nastav(QStringLiteral("DRUH"), tiskParam.mid(3, 1) == u"A" ? QStringLiteral("A") : QStringLiteral("0"));
        q.nastav(QStringLiteral("KOEFMJ"), 0);
        const QString typDPH = TypDPHFaktury(text(r, "TYPD"), text(r, "TYPDPH"), typDPHPodminek);
        q.nastav(QStringLiteral("TYPDPH"), typDPH);
        q.nastav(QStringLiteral("PCENAP"), hodnota(r, QStringLiteral("MPCENA")));
        q.nastav(QStringLiteral("PCENAPD"), hodnota(r, QStringLiteral("MPCENAD")));
        const std::optional<Currency> kcbd = doklad::ZakladRadku(castka(r, "MNOZ"), castka(r, "PCENA"), text(r, "MJ"));
        // An amount that can't be represented stops the whole write by an exception instead of
        // storing a wrong base.
        if (!kcbd) throw std::range_error("line amount out of range");
        q.nastav(QStringLiteral("KCBD"), QVariant::fromValue(*kcbd));
        q.nastav(QStringLiteral("STRED"), analytika(k.tr, rez.stred, h, r, "STRED"));
        q.nastav(QStringLiteral("ANAL"), analytika(k.tr, rez.anal, h, r, "ANAL"));
        q.nastav(QStringLiteral("VYKON"), analytika(k.tr, rez.vykon, h, r, "VYKON"));
        // Mode 1 takes the head's job order and every other mode the line's, because the warehouse
        // table has no such column. A text that is no number is stored as 0.
        q.nastav(QStringLiteral("ZAKAZKA"), qlonglong(cislo(rez.zakazka == 1 ? text(h, "ZAKAZKA") : text(r, "ZAKAZKA"))));
        q.nastav(QStringLiteral("UCET"), hodnota(r, QStringLiteral("UCETPOL")));
        q.nastav(QStringLiteral("DP"), dp);
        q.nastav(QStringLiteral("SKONTO"), QStringLiteral("0"));
        // The firm's default code is filled in only for types 420 and 425 and only when the line
        // has none of its own; a code given on the line stays.
        if (vSeznamu(typDPH, QStringLiteral("420,425")) && TS001.KodPP > 0 && cislo(text(r, "KODPP")) == 0)
            q.nastav(QStringLiteral("KODPP"), int(TS001.KodPP));
        q.proved();
        vDalsimRoce(k, dalsiRok, q.dotaz());
        // Setting 111 is what turns fee rows on, and ChybaFaktury tests the same value. The calls
        // come after the goods row is inserted, because the fee overwrites columns in the shared
        // `q`; the fee is charged for the goods' quantity.
        if (TS001.ZpusRecPri == 111) {
            const Currency mnoz = castka(r, "MNOZ");
            if (castka(r, "RECPRI") > Currency())
                zapisPoplatek(k, dalsiRok, q, radek, TS001.PolRecPri.trimmed(), mnoz, castka(r, "RECPRI"));
            if (castka(r, "AUTPRI") > Currency())
                zapisPoplatek(k, dalsiRok, q, radek, TS001.PolAutPri.trimmed(), mnoz, castka(r, "AUTPRI"));
        }
    }
    // The deposit is taken off as a line of negative quantity: 500 paid gives MNOZ -1, the prices
    // 500 and KCBD -500. Columns such as DRUH and TISKPARAM are set again because `q` still holds
    // the values of the row before.
    if (!s.zalohaDL.isZero()) {
        q.nastav(QStringLiteral("FAKTURA"), qlonglong(faktura));
        q.nastav(QStringLiteral("RADEK"), ++radek);
        q.nastav(QStringLiteral("CISLO"), QStringLiteral("9990000000"));
        q.nastav(QStringLiteral("NAZEV"), QString());
        q.nastav(QStringLiteral("POPIS"), QStringLiteral("Uhrazena záloha hotově"));
        q.nastav(QStringLiteral("MJ"), QStringLiteral("Kč"));
        q.nastav(QStringLiteral("KOEFMJ"), 0);
        q.nastav(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        q.nastav(QStringLiteral("SAZBADPH"), 0);
        q.nastav(QStringLiteral("MNOZ"), -1);
        for (const char* p : {"PCENA", "PCENAD", "PCENAP", "PCENAPD"}) q.nastav(QLatin1String(p), QVariant::fromValue(s.zalohaDL));
        q.nastav(QStringLiteral("KCBD"), QVariant::fromValue(Currency() - s.zalohaDL));
        q.nastav(QStringLiteral("UCET"), QStringLiteral("324000"));
        q.nastav(QStringLiteral("DP"), text(h, "DP"));
        q.nastav(QStringLiteral("SKONTO"), QStringLiteral("0"));
        q.nastav(QStringLiteral("TISKPARAM"), QStringLiteral("0000000000"));
        q.nastav(QStringLiteral("DRUH"), QStringLiteral("0"));
        q.proved();
        vDalsimRoce(k, dalsiRok, q.dotaz());
    }
}

} // namespace fakturadokladu_p

namespace fd = fakturadokladu_p;

// Turns the item's VAT class into the invoice's type code. Only classes 1 and 2 look at the line's
// own type and at the terms: class 2 with own type 210 under terms 710 gives 710, and class 1 with
// own type 425 keeps 425.
QString TypDPHFaktury(const QString& typD, const QString& typDPHRadku, const QString& typDPHPodminek)
{
    // Class 9 is the fallback for an empty or unreadable class and ends in 009. The letter A gets
    // the number 11 so that the switch can handle it.
    int trida = 9;
    const QString t = typD.trimmed();
    if (t == u"A") trida = 11;
    else {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) trida = n;
    }
    const QString vlastni = typDPHRadku.trimmed();
    // The codes are compared as texts, which for three digits gives the numeric order: 910 is
    // above 900, 900 itself is not. An empty type is never above.
    const bool nad900 = QString::compare(vlastni, QStringLiteral("900")) > 0;
    switch (trida) {
    case 0: return QStringLiteral("510");
    case 1:
        if (fd::vSeznamu(vlastni, QStringLiteral("216,425")) || nad900) return vlastni;
        return typDPHPodminek == u"710" ? QStringLiteral("715") : QStringLiteral("215");
    case 2:
        if (fd::vSeznamu(vlastni, QStringLiteral("211,420")) || nad900) return vlastni;
        return typDPHPodminek == u"710" ? QStringLiteral("710") : QStringLiteral("210");
    case 4: return QStringLiteral("410");
    case 5: return QStringLiteral("430");
    case 6: return QStringLiteral("440");
    case 7: return QStringLiteral("530");
    case 8: return QStringLiteral("218");
    case 11: return QStringLiteral("415");
    default: return QStringLiteral("009");
    }
}

QString TextHistorieFaktury(int druhZap)
{
    // A mode without a wording of its own still leaves its number in the history, as in
    // "způsob=7)".
    switch (druhZap) {
    case RezimZapis: return QStringLiteral("Zápis faktury (sklad - pohyb zásob)");
    case RezimOprava: return QStringLiteral("Oprava faktury (sklad - pohyb zásob)");
    case RezimFakturaceObjednavky: return QStringLiteral("Zápis faktury (sklad - fakturace objednávky)");
    case RezimOpravnyDD: return QStringLiteral("Zápis faktury (sklad - opravný daňový doklad)");
    default: return QStringLiteral("Zápis faktury (sklad - způsob=") + QString::number(druhZap) + QLatin1Char(')');
    }
}

QString VyvozTypFaktury(const QString& typDPH, bool faktPar92)
{
    // The order matters: types above 900 and the four exact types win over the flag, so 710 gives
    // 71 even with `faktPar92` set. The flag only decides what is left: 210 gives 02 with it and
    // 00 without.
    if (QString::compare(typDPH, QStringLiteral("900")) > 0) return QStringLiteral("91");
    if (typDPH == u"710") return QStringLiteral("71");
    if (typDPH == u"415") return QStringLiteral("05");
    if (typDPH == u"440") return QStringLiteral("04");
    if (typDPH == u"420") return QStringLiteral("02");
    return faktPar92 ? QStringLiteral("02") : QStringLiteral("00");
}

// Returns the message that stops the write, or an empty text when nothing is wrong. It changes no
// data but moves both tables: the head to its first row and, when fees are checked, the lines to
// their end.
QString ChybaFaktury(KontextZapisu& k)
{
    MemTable& h = k.p.S091;
    h.First();
    const QString faktura = fd::text(h, "FAKTURA");
    bool ok = false;
    // Parsed here instead of by cislo() to the same effect: an empty text, letters or a number
    // that isn't positive are refused, so the write never meets the 0 that cislo() would give.
    const qlonglong n = faktura.toLongLong(&ok);
    if (!ok || n <= 0)
        return QStringLiteral("Číslo faktury ") + faktura + QStringLiteral(" není platné - doklad nelze zapsat !");
    if (TS001.ZpusRecPri != 111) return {};
    MemTable& r = k.p.S092;
    // The lines are scanned first only to learn which fees occur, so each fee item is looked up at
    // most once however many lines carry it.
    bool rec = false, aut = false;
    for (r.First(); !r.Eof(); r.Next()) {
        rec = rec || fd::castka(r, "RECPRI") > Currency();
        aut = aut || fd::castka(r, "AUTPRI") > Currency();
    }
    // The item codes are trimmed just as zapisRadky trims them, so the code checked is the code
    // later read. A fee no line has is skipped, and its item may then be missing.
    for (const auto& [je, polozka] : {std::pair{rec, TS001.PolRecPri.trimmed()}, std::pair{aut, TS001.PolAutPri.trimmed()}}) {
        if (!je) continue;
        db::Query q(k.tr, QStringLiteral("select count(*) from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(polozka);
        q.ExecQuery();
        if (q.field(0).AsInteger() == 0)
            return QStringLiteral("Poplatková položka \"") + polozka
                   + QStringLiteral("\" není v seznamu položek - doklad nelze zapsat !");
    }
    return {};
}

// Writes the whole invoice in a fixed order: the crown total, the payment, the head, the lines,
// the history entry. ChybaFaktury should have passed before, as an unreadable invoice number would
// turn into 0 here.
void ZapisFakturyH023(KontextZapisu& k, bool dalsiRok)
{
    MemTable& h = k.p.S091;
    StavPohybu& s = k.s;
    h.First();
    const int64_t faktura = fd::cislo(fd::text(h, "FAKTURA"));
    const Currency kurz = fd::castka(h, "KURZ") > Currency() ? fd::castka(h, "KURZ") : Currency::fromInt(1);
    // The total is computed once and handed to zapisHlavu, so the document's head, the invoice row
    // and KCZAL share one figure.
    const Currency kcCelC =
        doklady::KcCelC(fd::castka(h, "FAKTCELK"), kurz, s.uhradaKc, QStringLiteral("PR"), TS001.ZaFaCelKC);
    // the payment records the invoice's CZK total as the head carries it
    if (h.fieldIndex(QStringLiteral("KCCELC")) >= 0 && fd::castka(h, "KCCELC") != kcCelC) {
        // Edit is called only from the browsing state; a head already being edited is left in that
        // state, and Post then stores the change together with the pending ones.
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(kcCelC);
        h.Post();
    }
    // The payment has to come before zapisHlavu, which sums the payments in H073 for the invoice
    // row. The condition is the same one zapisHlavu applies to DATZAPL and KCZAL, so the two must
    // be changed together.
    if (s.S003.DanDokl.str() == u"1" && fd::hotove(fd::text(h, "FORMAUHR")) && TS001.UhradaFVH > 0)
        ZapisUhraduFaktury(k, dalsiRok);
    const fd::Rezimy rez = fd::rezimy(k.tr, fd::text(h, "DP"));
    fd::zapisHlavu(k, dalsiRok, faktura, kcCelC, rez);
    fd::zapisRadky(k, dalsiRok, faktura, rez);
    // The history entry shares the transaction with the invoice, so neither is stored without the
    // other.
    db::Query q(k.tr, QStringLiteral("INSERT INTO H074 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(TextHistorieFaktury(s.DruhZap));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    fd::vDalsimRoce(k, dalsiRok, q);
}

} // namespace stock::pohyb
