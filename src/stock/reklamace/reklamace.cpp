// The complaints' data: reading, the picker's statement, the checks and the writes.
#include "stock/reklamace/reklamace.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/ts002.h"

namespace stock::reklamace {

namespace {

// Reads a text column without its edge blanks, matching textNeboNull, which trims on the way in.
// The three memo texts of the head are read without this helper, so their edge blanks and line
// breaks survive a load and a save.
QString text(db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); }
Currency castka(db::Query& q, const char* p) { return q.FieldByName(QLatin1String(p)).AsCurrency(); }

// Binds the text trimmed and a blank one as NULL: " Brno " goes in as "Brno", "   " as NULL. The
// parameter is set on both paths, so a statement run again for the next line takes nothing over
// from the line before.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.trimmed().isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s.trimmed());
}

// An unset moment has to go in as NULL, because the overview finds unsettled complaints by DATPRED
// IS NULL.
void casNeboNull(db::Query& q, const char* p, const QDateTime& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(p)).setDateTime(d);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// The same rule for a plain day: an invalid QDate is written as NULL, never as a substitute date.
void datumNeboNull(db::Query& q, const char* p, const QDate& d)
{
    if (d.isValid()) q.ParamByName(QLatin1String(p)).setDate(d);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// Zero and negative numbers stand for "no document" and are stored as NULL, so only a real number
// reaches the column.
void cisloNeboNull(db::Query& q, const char* p, int64_t n)
{
    if (n > 0) q.ParamByName(QLatin1String(p)).setInt64(n);
    else q.ParamByName(QLatin1String(p)).setNull();
}

// The local warehouses as the SQL may take them: whole numbers only.
QString mistni(const QString& nastaveni)
{
    // Each part is parsed and printed back from the number, so no typed character gets into the
    // statement: "1, 2,x,03" gives "1,2,3". A part that is not a whole number is dropped without a
    // message.
    QStringList cisla;
    for (const QString& s : nastaveni.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        if (ok) cisla << QString::number(n);
    }
    return cisla.join(QLatin1Char(','));
}

// Inserts the head under h.doklad as it stands. UkonZapisu must have set the number and deleted
// any earlier row with it before this runs. A new column has to be added in the column list, in
// the values and among the bindings below.
void zapisHlavu(TTransakceKnihy& t, const HlavaReklamace& h)
{
    db::Query s(t.rok, QStringLiteral(
        "INSERT INTO S025 (DOKLAD,DATUM,TYP,NAZEV,NAZEV1,NAZEV2,ULICE,MISTO,PSC,TELEFON,MOBIL,EMAIL, DATPROD,DOKLADPROD,"
        "ZPUSVYR,CISLOREKL,NAZEVSERV,TELSERVIS,TEXT,POZNAMKA,ZPUSVYRTEXT,DOKLADS,DOKLADN,DATPRED,UZEL,CU)\n"
        "  VALUES (:DOKLAD,:DATUM,:TYP,:NAZEV,:NAZEV1,:NAZEV2,:ULICE,:MISTO,:PSC,:TELEFON,:MOBIL,:EMAIL, :DATPROD,:DOKLADPROD,"
        ":ZPUSVYR,:CISLOREKL,:NAZEVSERV,:TELSERVIS,:TEXT,:POZNAMKA,:ZPUSVYRTEXT,:DOKLADS,:DOKLADN,:DATPRED,:UZEL,:CU)"));
    s.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
    casNeboNull(s, "DATUM", h.datum);
    // No NULL fallback is needed here, as KontrolaReklamace has let through only a single letter
    // of kTypy.
    s.ParamByName(QStringLiteral("TYP")).setString(h.typ);
    // Each parameter name stands beside the field it takes. The pointers lead into `h` and are
    // used only during this call.
    const std::pair<const char*, const QString*> texty[] = {
        {"NAZEV", &h.nazev},         {"NAZEV1", &h.nazev1},     {"NAZEV2", &h.nazev2},       {"ULICE", &h.ulice},
        {"MISTO", &h.misto},         {"PSC", &h.psc},           {"TELEFON", &h.telefon},     {"MOBIL", &h.mobil},
        {"EMAIL", &h.email},         {"DOKLADPROD", &h.dokladProd}, {"ZPUSVYR", &h.zpusVyr}, {"CISLOREKL", &h.cisloRekl},
        {"NAZEVSERV", &h.nazevServ}, {"TELSERVIS", &h.telServis}};
    for (const auto& [p, v] : texty) textNeboNull(s, p, *v);
    // The memos are stored untrimmed and become NULL only when they are quite empty; a text of
    // blanks alone is kept as typed.
    const std::pair<const char*, const QString*> memo[] = {{"TEXT", &h.text}, {"POZNAMKA", &h.poznamka}, {"ZPUSVYRTEXT", &h.zpusVyrText}};
    for (const auto& [p, v] : memo) {
        if (v->isEmpty()) s.ParamByName(QLatin1String(p)).setNull();
        else s.ParamByName(QLatin1String(p)).setString(*v);
    }
    datumNeboNull(s, "DATPROD", h.datProd);
    cisloNeboNull(s, "DOKLADS", h.dokladS);
    cisloNeboNull(s, "DOKLADN", h.dokladN);
    casNeboNull(s, "DATPRED", h.datPred);
    s.ParamByName(QStringLiteral("UZEL")).setInteger(h.uzel);
    s.ParamByName(QStringLiteral("CU")).setInteger(h.cu);
    t.Proved(s);
}

// The lines with a description, numbered in their order. A line that cannot
// be inserted stops the write with its number: nothing of the complaint is kept.
void zapisRadky(TTransakceKnihy& t, const Reklamace& r)
{
    // One statement serves all the lines, so every pass of the loop binds every parameter anew. A
    // column added to the statement needs its binding inside the loop.
    db::Query s(t.rok, QStringLiteral(
        "INSERT INTO S026 (DOKLAD,RADEK,SKLAD,CISLO,NAZEV,POPIS,MJ,EVCISLO,DATZAR,MNOZ,CENA,KC,PORIZNAK,PCENAD)\n"
        "  VALUES (:DOKLAD,:RADEK,:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:EVCISLO,:DATZAR,:MNOZ,:CENA,:KC,:PORIZNAK,:PCENAD)"));
    int n = 0;
    for (const RadekReklamace& x : r.radky) {
        // The skip comes before the number is raised, so the stored numbers have no gaps: the
        // lines "Pumpa", blank, "Hadice" are stored as 1 and 2.
        if (x.popis.trimmed().isEmpty()) continue;
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(r.hlava.doklad);
        s.ParamByName(QStringLiteral("RADEK")).setInteger(++n);
        s.ParamByName(QStringLiteral("SKLAD")).setInteger(x.sklad);
        textNeboNull(s, "CISLO", x.cislo);
        textNeboNull(s, "NAZEV", x.nazev);
        textNeboNull(s, "POPIS", x.popis);
        textNeboNull(s, "MJ", x.mj);
        textNeboNull(s, "EVCISLO", x.evCislo);
        datumNeboNull(s, "DATZAR", x.datZar);
        s.ParamByName(QStringLiteral("MNOZ")).setCurrency(x.mnoz);
        s.ParamByName(QStringLiteral("CENA")).setCurrency(x.cena);
        s.ParamByName(QStringLiteral("KC")).setCurrency(x.kc);
        s.ParamByName(QStringLiteral("PORIZNAK")).setCurrency(x.porizNak);
        s.ParamByName(QStringLiteral("PCENAD")).setCurrency(x.pcenaD);
        try {
            t.Proved(s);
        } catch (const std::exception& e) {
            // The user reads which line failed, and the database's own message goes along as the
            // detail. The exception leaves the work at once, so no further line is tried.
            throw TChybaKnihy(QStringLiteral("Řádek %1 reklamace se nepodařilo zapsat !").arg(n), QString::fromUtf8(e.what()));
        }
    }
}

} // namespace

// Head and lines are read in the transaction handed in. UkonPredani uses this to look at the
// complaint within the same transaction that then stamps it.
Reklamace NactiReklamaci(db::Transaction& tr, int64_t doklad)
{
    Reklamace r;
    db::Query q(tr, QStringLiteral("SELECT * FROM S025 WHERE DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    // A missing complaint is no exception: the head returned still has doklad 0, and the caller
    // has to test for that.
    if (q.Eof()) return r;
    HlavaReklamace& h = r.hlava;
    h.doklad = doklad;
    h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime();
    h.typ = text(q, "TYP");
    h.nazev = text(q, "NAZEV");
    h.nazev1 = text(q, "NAZEV1");
    h.nazev2 = text(q, "NAZEV2");
    h.ulice = text(q, "ULICE");
    h.misto = text(q, "MISTO");
    h.psc = text(q, "PSC");
    h.telefon = text(q, "TELEFON");
    h.mobil = text(q, "MOBIL");
    h.email = text(q, "EMAIL");
    // The column is read as a moment and only its day is kept.
    h.datProd = q.FieldByName(QStringLiteral("DATPROD")).AsDateTime().date();
    h.dokladProd = text(q, "DOKLADPROD");
    h.cisloRekl = text(q, "CISLOREKL");
    h.nazevServ = text(q, "NAZEVSERV");
    h.telServis = text(q, "TELSERVIS");
    h.zpusVyr = text(q, "ZPUSVYR");
    h.text = q.FieldByName(QStringLiteral("TEXT")).AsString();
    h.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    h.zpusVyrText = q.FieldByName(QStringLiteral("ZPUSVYRTEXT")).AsString();
    h.dokladS = q.FieldByName(QStringLiteral("DOKLADS")).AsInt64();
    h.dokladN = q.FieldByName(QStringLiteral("DOKLADN")).AsInt64();
    h.datPred = q.FieldByName(QStringLiteral("DATPRED")).AsDateTime();
    h.uzel = q.FieldByName(QStringLiteral("UZEL")).AsInteger();
    h.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
    q.Close();
    // The order matters beyond display: it makes the first element of `radky` the line with the
    // lowest number, which is the one KontrolaPrevodu judges by.
    db::Query l(tr, QStringLiteral("SELECT * FROM S026 WHERE DOKLAD = :DOKLAD ORDER BY RADEK"));
    l.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (l.ExecQuery(); !l.Eof(); l.Next()) {
        RadekReklamace x;
        x.sklad = l.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        x.cislo = text(l, "CISLO");
        x.nazev = text(l, "NAZEV");
        x.popis = text(l, "POPIS");
        x.mj = text(l, "MJ");
        x.evCislo = text(l, "EVCISLO");
        x.datZar = l.FieldByName(QStringLiteral("DATZAR")).AsDateTime().date();
        x.mnoz = castka(l, "MNOZ");
        x.cena = castka(l, "CENA");
        x.kc = castka(l, "KC");
        x.porizNak = castka(l, "PORIZNAK");
        x.pcenaD = castka(l, "PCENAD");
        r.radky.push_back(x);
    }
    return r;
}

// Gives a number for display only. UkonZapisu draws its own at the moment of writing, so the
// number stored may differ from the one shown here.
int64_t NavrhCislaReklamace(db::Transaction& tr)
{
    db::Query q(tr);
    // A negative answer is shown as 0. The explicit template type lets the literal 0 and the
    // 64-bit result be compared.
    return std::max<int64_t>(0, DalsiCislo(QStringLiteral("RE"), TS002.KnihaRekl, false, q));
}

QStringList ZpusobyVyrizeni(const QString& nastaveni)
{
    QStringList z;
    // SkipEmptyParts drops only parts of zero length, so a part made of blanks needs the trimmed
    // test as well: "Oprava, ,Výměna" gives "Oprava" and "Výměna".
    for (const QString& s : nastaveni.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) z << s.trimmed();
    return z;
}

// Only builds the statement and its parameters; running it is left to the caller. Every value
// typed by the user travels in `parametry`, while the text of the statement is put together from
// fixed words and checked numbers.
std::optional<DotazVyberu> DotazPolozky(const QString& sloupec, const QString& text, int sklad, const QString& mistniSklady)
{
    // the column comes from the grid, never into the statement but by this list
    static const char* const povolene[] = {"CISLO", "NAZEV", "POPIS"};
    const QString s = sloupec.trimmed().toUpper();
    // Points into the list above, so the name placed in the statement is the list's own literal
    // and not the caller's text. " nazev " is accepted and becomes NAZEV.
    const char* jmeno = nullptr;
    for (const char* p : povolene)
        if (s == QLatin1String(p)) jmeno = p;
    if (!jmeno) return std::nullopt;
    QString t = text.trimmed().toUpper();
    DotazVyberu d;
    // In NAZEV, "hadice" searches names starting with HADICE and "*hadice" names containing it. In
    // POPIS both forms give the same containing search.
    d.obsahuje = t.startsWith(QLatin1Char('*')) || s == QLatin1String("POPIS");
    // The asterisk is cut only after the line above has tested for it. Just the first one goes:
    // "**A" searches for "*A".
    if (t.startsWith(QLatin1Char('*'))) t = t.mid(1).trimmed();
    d.hledany = t;
    // The column is upper-cased under a Czech collation so that accented letters meet the text
    // upper-cased above. Both marks are filled in one arg call, so neither replacement is scanned
    // for marks again.
    d.dotaz = QStringLiteral("SELECT SKLAD,CISLO,NAZEV,POPIS,MJ,PCENAD,ZUSTSKUT FROM S11B WHERE (UPPER(%1 COLLATE PXW_CSY) %2 :HLEDANY)")
                  .arg(QLatin1String(jmeno), d.obsahuje ? QStringLiteral("CONTAINING") : QStringLiteral("STARTING"));
    d.parametry.insert(QStringLiteral("HLEDANY"), t);
    // A line without a warehouse, 0, searches without this limit.
    if (sklad > 0) {
        d.dotaz += QStringLiteral(" AND (SKLAD = :SKLAD)");
        d.parametry.insert(QStringLiteral("SKLAD"), sklad);
    }
    const QString m = mistni(mistniSklady);
    // Both warehouse conditions are joined by AND, so a card has to satisfy each one present. An
    // empty list adds nothing, because IN () with no value is not valid SQL.
    if (!m.isEmpty()) d.dotaz += QStringLiteral(" AND (SKLAD IN (") + m + QStringLiteral("))");
    if (s == QLatin1String("NAZEV")) d.dotaz += QStringLiteral(" order by Nazev,Popis");
    else if (s == QLatin1String("POPIS")) d.dotaz += QStringLiteral(" order by Popis");
    else d.dotaz += QStringLiteral(" order by Cislo");
    return d;
}

// Overwrites the goods part of a line in place. Besides the serial number and the warranty date,
// cena, kc and porizNak also keep what the line had.
void NaplnRadek(RadekReklamace& r, const QVariantMap& k)
{
    // A key missing from the card reads as an empty text, which makes the warehouse 0 and the
    // other fields empty.
    const auto pole = [&k](const char* n) { return k.value(QLatin1String(n)).toString().trimmed(); };
    r.sklad = pole("SKLAD").toInt();
    r.cislo = pole("CISLO");
    r.nazev = pole("NAZEV");
    r.popis = pole("POPIS");
    r.mj = pole("MJ");
    r.mnoz = Currency::fromInt(1);
    const QVariant c = k.value(QStringLiteral("PCENAD"));
    // A price that already is a Currency is taken exactly as it is. Any other type is read through
    // its text, and a text that cannot be parsed gives a price of zero.
    r.pcenaD = c.metaType() == QMetaType::fromType<Currency>() ? c.value<Currency>()
                                                                : Currency::parse(c.toString()).value_or(Currency());
}

Stari StariReklamace(const QDateTime& datum, const QDateTime& datPred, const QDate& dnes)
{
    if (!datum.isValid()) return Stari::Bezne;
    // The same test as HlavaReklamace::vyrizena, so a complaint that counts as handed over is
    // never coloured, however old it is.
    if (datPred.isValid() && datPred.date() >= QDate(1900, 1, 1)) return Stari::Bezne;
    // Whole days between the dates, the times of day left out. Received on 1 March, a complaint is
    // plain on 20 March (19 days), yellow from 21 March (20) and red from 26 March (25). The
    // higher limit is tested first, otherwise red would never be reached.
    const qint64 dnu = datum.date().daysTo(dnes);
    if (dnu > 24) return Stari::Cervene;
    if (dnu > 19) return Stari::Zlute;
    return Stari::Bezne;
}

// The tests must stay in this order: the last one reads the first line, which exists only once the
// empty list has been turned away.
QString KontrolaPrevodu(const Reklamace& r, int skladRekl)
{
    if (skladRekl <= 0) return QStringLiteral("Není nastaven sklad pro předprodejní reklamace !");
    if (r.radky.empty()) return QStringLiteral("Reklamace nemá žádné zboží k převodu !");
    // Only the first line is compared; the warehouses of the further lines play no part in the
    // answer.
    if (r.radky.front().sklad == skladRekl)
        return QStringLiteral("Sklad reklamované položky je stejný\rjako sklad pro předprodejní reklamace !");
    return {};
}

QStringList NajdiPodleZbozi(db::Transaction& tr, const QString& nazev)
{
    // DISTINCT lists a complaint once even when several of its lines match. One parameter serves
    // both conditions, and both sides are upper-cased so that case does not matter.
    db::Query q(tr, QStringLiteral("SELECT DISTINCT DOKLAD FROM S026 WHERE (UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :NAZEV) OR "
                                   "(UPPER(POPIS COLLATE PXW_CSY) CONTAINING :NAZEV)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev.trimmed().toUpper());
    QStringList d;
    for (q.ExecQuery(); !q.Eof(); q.Next()) d << QString::number(q.field(0).AsInt64());
    return d;
}

// Stops at the first fault and returns its message, so the user corrects one thing at a time. It
// changes nothing in the complaint.
QString KontrolaReklamace(const Reklamace& r)
{
    const HlavaReklamace& h = r.hlava;
    if (!h.datum.isValid()) return QStringLiteral("Chybně zadané datum přijetí reklamace !");
    // The length has to be tested too: contains() is also true for an empty text and for a run of
    // letters such as "ZP".
    if (!QString::fromLatin1(kTypy).contains(h.typ) || h.typ.size() != 1) return QStringLiteral("Chybně zadaný typ reklamace !");
    // The greatest length of each head text, measured after trimming because textNeboNull stores
    // it trimmed. "60200 " therefore passes as a PSC of 5 characters. The three memos are not
    // limited here.
    const std::pair<const QString*, int> delky[] = {{&h.nazev, 40},     {&h.nazev1, 50},    {&h.nazev2, 50},    {&h.ulice, 30},
                                                    {&h.misto, 40},     {&h.psc, 5},        {&h.telefon, 20},   {&h.mobil, 20},
                                                    {&h.email, 50},     {&h.dokladProd, 20}, {&h.cisloRekl, 20}, {&h.nazevServ, 40},
                                                    {&h.telServis, 20}, {&h.zpusVyr, 40}};
    for (const auto& [t, n] : delky)
        if (t->trimmed().size() > n) return QStringLiteral("Text \"%1\" je delší než %2 znaků !").arg(t->trimmed(), QString::number(n));
    // Quantity and sales price may reach ten thousand million in either direction, the limit
    // itself included.
    const Currency mez = Currency::fromInt(10000000000LL);
    int n = 0;
    for (const RadekReklamace& x : r.radky) {
        ++n;
        if (x.popis.trimmed().isEmpty()) continue;
        if (x.mnoz < -mez || x.mnoz > mez || x.pcenaD < -mez || x.pcenaD > mez)
            return QStringLiteral("Chybná částka na řádku %1 reklamace !").arg(n);
        if (x.cislo.size() > 15 || x.nazev.size() > 50 || x.popis.size() > 100 || x.mj.size() > 3 || x.evCislo.size() > 20)
            return QStringLiteral("Text na řádku %1 reklamace je příliš dlouhý !").arg(n);
    }
    return {};
}

// Describes the write for the runner; nothing is written until the runner calls `prace`. The work
// shares ownership of `z`, so the entry lives as long as it is needed, and the caller finds the
// assigned number in it afterwards.
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisReklamace> z)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS42.ZapisData");
    u.tabulkaChyby = QStringLiteral("S025");
    u.zprava = QStringLiteral("Reklamaci se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha reklamací");
    u.zmena = z->nova ? QStringLiteral("Nová reklamace") : QStringLiteral("Oprava reklamace");
    // A function and not a ready text, because a new complaint gets its number only while `prace`
    // runs.
    u.klicePoPraci = [z] { return QString::number(z->reklamace.hlava.doklad); };
    u.prace = [z](TTransakceKnihy& t) {
        HlavaReklamace& h = z->reklamace.hlava;
        // Checked before a number is drawn, so an entry refused here uses up none of the series.
        const QString chyba = KontrolaReklamace(z->reklamace);
        if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        if (z->nova) {
            db::Query q(t.rok);
            h.doklad = DalsiNepouziteCislo(QStringLiteral("RE"), z->kniha, q, QStringLiteral("S025"), QStringLiteral("DOKLAD"));
            // Refused before anything is deleted or inserted. A complaint stored under 0 could not
            // be told from a missing one, since NactiReklamaci reports that by doklad 0.
            if (h.doklad <= 0)
                throw TOdmitnutiUkonu(QStringLiteral("Číselná řada reklamací (RE %1) nedává další číslo !").arg(z->kniha), false);
        }
        // A node already on the complaint is kept through corrections and only an empty one is
        // filled in, while `cu` is replaced at each write.
        if (h.uzel == 0) h.uzel = z->uzel;
        h.cu = z->cu;
        // A correction is a deletion and a new insertion under the same number. Lines the user
        // removed disappear this way, and the renumbered lines cannot meet their old selves. Both
        // deletions must come before the inserts below.
        for (const char* tab : {"S025", "S026"}) {
            db::Query d(t.rok, QStringLiteral("DELETE FROM %1 WHERE DOKLAD = :DOKLAD").arg(QLatin1String(tab)));
            d.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
            t.Proved(d);
        }
        zapisHlavu(t, h);
        zapisRadky(t, z->reklamace);
    };
    return u;
}

QString ZpravaVyrizene(const HlavaReklamace& h)
{
    return QStringLiteral("Reklamace již byla vyřízena ") + TextCasu(h.datPred) + QStringLiteral(" !");
}

// The number and the moment are copied into the work, so it does not depend on the caller's
// variables when it runs. The complaint's number is known beforehand, so `klice` is filled at
// once.
TUkonKnihy UkonPredani(int64_t doklad, const QDateTime& kdy)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS42.btnPredatReklam");
    u.tabulkaChyby = QStringLiteral("S025");
    u.zprava = QStringLiteral("Předání reklamace se nepodařilo zapsat !");
    u.popis = QStringLiteral("Kniha reklamací");
    u.zmena = QStringLiteral("Předání reklamace");
    u.klice = QString::number(doklad);
    u.prace = [doklad, kdy](TTransakceKnihy& t) {
        // another workstation may have handed it over since it was shown
        const Reklamace r = NactiReklamaci(t.rok, doklad);
        if (r.hlava.doklad == 0) throw TOdmitnutiUkonu(QStringLiteral("Reklamace %1 neexistuje !").arg(doklad), false);
        // Thrown ahead of the update, so the first hand-over stamp is never overwritten by a later
        // one.
        if (r.hlava.vyrizena()) throw TOdmitnutiUkonu(ZpravaVyrizene(r.hlava), false);
        db::Query q(t.rok, QStringLiteral("UPDATE S025 SET DATPRED = :DATPRED WHERE DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DATPRED")).setDateTime(kdy);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        t.Proved(q);
    };
    return u;
}

// An unset date gives an empty text, so the callers need no test of their own.
QString TextData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString TextCasu(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString(); }

// Has three answers: an invalid QDate for an empty field, a valid one for a readable date, and
// nullopt for text that is no date. Callers have to tell the first from the last.
std::optional<QDate> CtiDatumReklamace(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return QDate();
    // Commas pass for dots, so "5,3,2024" reads as 5 March 2024.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // The dot after the month is required and the year has four digits or is left out: "5.3." and
    // "5.3.2024 10:30" pass, "5.3" and "5.3.24" do not. A time is accepted and then ignored.
    static const QRegularExpression vzor(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})?(?:\s+\d{1,2}:\d{2})?$)"));
    const QRegularExpressionMatch m = vzor.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const int rok = m.captured(3).isEmpty() ? programtime::today().year() : m.captured(3).toInt();
    const QDate d(rok, m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern looks only at the shape, so a day such as 31.2.2024 is caught here.
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Any other value of `druh` gets the general title, just as the default branch of SestavPrehled
// handles it.
QString NadpisPrehledu(const ZadaniPrehledu& z)
{
    switch (z.druh) {
    case ZadaniPrehledu::Nevyrizene: return QStringLiteral("Přehled nevyřízených reklamací");
    case ZadaniPrehledu::NevyrizeneZaruky: return QStringLiteral("Přehled nevyřízených záruk (do %1 dnů)").arg(z.dny);
    default: return QStringLiteral("Přehled reklamací");
    }
}

// Each condition is added together with its parameter, so the keys of `parametry` match the marks
// in the statement. NactiPrehled binds every key it finds and relies on that.
DotazPrehledu SestavPrehled(const ZadaniPrehledu& z)
{
    DotazPrehledu d;
    QString& q = d.dotaz;
    // The rows start from the goods, so a complaint without lines does not appear. A line without
    // a head falls out as well, since a comparison with a NULL date is not true.
    q = QStringLiteral(
        "SELECT S025.DOKLAD, S025.DATUM, S025.TYP, S025.NAZEV AS NAZEVDO, S025.ULICE, S025.MISTO, S025.PSC, S025.TELEFON,"
        " S025.MOBIL, S025.EMAIL, S025.DATPROD, S025.DOKLADPROD, S025.CISLOREKL, S025.TEXT, S025.POZNAMKA, S025.NAZEVSERV,"
        " S025.TELSERVIS, S025.DOKLADS, S025.DOKLADN, S025.DATPRED, S026.RADEK, S026.SKLAD, S026.CISLO, S026.NAZEV,"
        " S026.POPIS, S026.MJ, S026.MNOZ, S026.CENA, S026.PCENAD, S026.EVCISLO, S026.DATZAR"
        " FROM S026 LEFT OUTER JOIN S025 ON S025.DOKLAD = S026.DOKLAD"
        " WHERE (S025.DATUM >= :DATUM1) AND (S025.DATUM < :DATUM2)");
    // the times of day count: the last day is taken whole
    d.parametry.insert(QStringLiteral("DATUM1"), QDateTime(z.datum1, QTime(0, 0)));
    // With 31 March as the last day the limit is DATUM < 1 April 0:00, so a complaint received on
    // 31 March at 17:45 is included.
    d.parametry.insert(QStringLiteral("DATUM2"), QDateTime(z.datum2.addDays(1), QTime(0, 0)));
    switch (z.druh) {
    case ZadaniPrehledu::Nevyrizene: q += QStringLiteral("   AND (S025.DATPRED IS NULL)"); break;
    case ZadaniPrehledu::NevyrizeneZaruky:
        // today is the program's day, not the server's
        q += QStringLiteral("   AND (S025.DATPRED IS NULL) AND ((S025.DATUM + 30 - CAST(:DNY AS INTEGER)) >= :DNES)");
        d.parametry.insert(QStringLiteral("DNY"), z.dny);
        d.parametry.insert(QStringLiteral("DNES"), QDateTime(z.dnes, QTime(0, 0)));
        break;
    default:
        // Either limit may be missing. Once one is set, complaints without a hand-over drop out,
        // because NULL satisfies no comparison.
        if (z.predano1.isValid()) {
            q += QStringLiteral("   AND (S025.DATPRED >= :DATDPH1)");
            d.parametry.insert(QStringLiteral("DATDPH1"), QDateTime(z.predano1, QTime(0, 0)));
        }
        if (z.predano2.isValid()) {
            q += QStringLiteral("   AND (S025.DATPRED < :DATDPH2)");
            d.parametry.insert(QStringLiteral("DATDPH2"), QDateTime(z.predano2.addDays(1), QTime(0, 0)));
        }
    }
    // Both number limits are inclusive and 0 means no limit; entering 120 in both gives complaint
    // 120 alone.
    if (z.doklad1 > 0) {
        q += QStringLiteral("   AND (S025.DOKLAD >= :DOKLAD1)");
        // int64_t is `long` on some platforms, for which a QVariant cannot be built without
        // ambiguity; qint64 fits on all of them.
        d.parametry.insert(QStringLiteral("DOKLAD1"), qint64(z.doklad1));
    }
    if (z.doklad2 > 0) {
        q += QStringLiteral("   AND (S025.DOKLAD <= :DOKLAD2)");
        d.parametry.insert(QStringLiteral("DOKLAD2"), qint64(z.doklad2));
    }
    if (!z.zakaznik.trimmed().isEmpty()) {
        q += QStringLiteral("   AND (UPPER(S025.NAZEV COLLATE PXW_CSY) CONTAINING :NAZEVDO)");
        d.parametry.insert(QStringLiteral("NAZEVDO"), z.zakaznik.trimmed().toUpper());
    }
    if (!z.servis.trimmed().isEmpty()) {
        q += QStringLiteral("   AND (UPPER(S025.NAZEVSERV COLLATE PXW_CSY) CONTAINING :NAZEVSERV)");
        d.parametry.insert(QStringLiteral("NAZEVSERV"), z.servis.trimmed().toUpper());
    }
    // The position in this list is the value of Trideni, so the two must keep the same order.
    static const char* const poradi[] = {" ORDER BY S025.DOKLAD", " ORDER BY S025.DATUM", " ORDER BY S025.NAZEV",
                                         " ORDER BY S025.NAZEVSERV", " ORDER BY S026.NAZEV,S026.POPIS"};
    // A value out of range is pulled to the nearest end: -1 sorts by number, 9 by goods. The upper
    // bound has to grow with the list.
    q += QLatin1String(poradi[qBound(0, z.trideni, 4)]);
    return d;
}

// Lays out the table anew on each call, so one filled by an earlier print can be passed in again.
void NactiPrehled(db::Transaction& tr, const ZadaniPrehledu& z, MemTable& tab)
{
    static const char* const texty[] = {"DOKLAD", "DATUM", "TYP", "NAZEVDO", "TELEFON", "DOKLADPROD", "CISLOREKL", "NAZEVSERV",
                                        "DATPRED", "CISLO", "NAZEV", "POPIS", "EVCISLO", "DATZAR", "MNOZ", "MJ"};
    tab.Close();
    tab.clearFields();
    // Every column is text, dates included. The order therefore has to come from the statement: as
    // texts, "02.01.2025" would stand before "31.12.2024".
    for (const char* p : texty) tab.addField(QLatin1String(p), MemFieldType::String, 100);
    tab.Open();
    const DotazPrehledu d = SestavPrehled(z);
    db::Query q(tr, d.dotaz);
    for (auto i = d.parametry.cbegin(); i != d.parametry.cend(); ++i) q.ParamByName(i.key()).setValue(i.value());
    // A date before 1900 is printed as blank, by the same limit that vyrizena uses for "not handed
    // over".
    const auto den = [&q](const char* p) {
        const QDateTime t = q.FieldByName(QLatin1String(p)).AsDateTime();
        return t.isValid() && t.date() >= QDate(1900, 1, 1) ? t.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        tab.Append();
        for (const char* p : {"DOKLAD", "TYP", "NAZEVDO", "TELEFON", "DOKLADPROD", "CISLOREKL", "NAZEVSERV", "CISLO", "NAZEV",
                              "POPIS", "EVCISLO", "MJ"})
            tab.NastavPole(QLatin1String(p), text(q, p));
        for (const char* p : {"DATUM", "DATPRED", "DATZAR"}) tab.NastavPole(QLatin1String(p), den(p));
        // Four decimals with a comma, then the needless tail is cut: "1,5000" becomes "1,5" and
        // "10,0000" becomes "10". Cutting stops once the comma is gone, so the zeros of a whole
        // number stay.
        QString m = castka(q, "MNOZ").toString(4, QLatin1Char(','));
        while (m.contains(QLatin1Char(',')) && (m.endsWith(QLatin1Char('0')) || m.endsWith(QLatin1Char(',')))) m.chop(1);
        tab.NastavPole(QStringLiteral("MNOZ"), m);
        tab.Post();
    }
    // Leaves the table on its first row, ready to be read from the start.
    tab.First();
}

} // namespace stock::reklamace
