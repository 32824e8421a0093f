/*
 * Carries attendance from a text file to the wage basis. CtiSoubor and CtiData turn the file into
 * named columns and equally long rows, Importuj stores them as hours in M121, and VytvorPodklady
 * computes the month's basis in M123 from them. NactiPodklady, PrepocetPole and ZapisPodklady then
 * serve the editing of one cost centre, and the statistics and check queries read the same tables.
 * The writing functions work in the transaction they are given and replace whole sets of rows, so
 * repeating a step does not double them. The last part opens a direct connection to the attendance
 * database from stored settings.
 */
#include "payroll/dochazkasluzba.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include "books/sluzbaknihy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace {

QString Td(const char* t) { return QString::fromUtf8(t); }

// Pole stops after this many fields of a line, which bounds the work on a broken file.
constexpr int MaxPoli = 200;
constexpr int DelkaPole = 200;

const QString kChybaImportu = QStringLiteral("Při importu dat docházky došlo k chybě !");

// The personal numbers of the attendance program that are no employees
// (visitors, service cards): skipped without a row when not found.
const QString kVynechane = QStringLiteral(",902,910,5001,5002,8585,9001,9002,9003,9050,9051,9052,9053,9054,");

// File column → M121 column of the time values (minutes in the file).
struct CasovySloupec {
    // soubor is compared with the names made by NazevSloupce, so it has to be in capitals, without
    // accents, spaces or dots.
    const char* soubor;
    const char* tabulka;
    // A missing compulsory column stops the import; a missing optional one is stored as zero
    // hours.
    bool povinny;
};
constexpr CasovySloupec kCasy[] = {
    {"FPD", "FONDPD", true},        {"CELKEM", "CELKEM", true},    {"ODPRAC", "ODPRAC", true},
    {"SALDO", "SALDO", true},       {"DOR", "DOVR", true},         {"LEKAR", "LEKAR", true},
    {"NEMOC", "NEMOC", true},       {"SKOL", "SLUZ", true},        {"NEZAM", "NEZAM", true},
    {"NAHV", "NAHRV", true},        {"ABS", "ACKO", true},         {"POHREB", "POHREB", true},
    {"NEMOCHOD", "NEMOCHOD", true}, {"PROSTREDI", "PROSTREDI", true}, {"NOCNI", "NOCNI", true},
    {"PRES25", "PRESC25", true},    {"PRES50", "PRESC50", true},   {"SV100", "SVAT100", false},
};

// The cleaning of one field: its enclosing quotes, "%", doubled quotes, "#CR".
QString upravPole(QString s)
{
    // The outer quotes go first, as the doubled ones are only halved afterwards: "a ""b"" c" in
    // the file becomes a "b" c. In the other order a quote belonging to the text could be taken
    // for the enclosing one.
    if (s.size() > 1 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
    s.remove(QLatin1Char('%'));
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    s.replace(QStringLiteral("#CR"), QStringLiteral("\r\n"));
    return s;
}

QString orez(const QString& s)
{
    // Control characters are cut from both ends together with blanks, but those inside the text
    // stay.
    int a = 0, b = s.size();
    while (a < b && (s[a].isSpace() || s[a].category() == QChar::Other_Control)) ++a;
    while (b > a && (s[b - 1].isSpace() || s[b - 1].category() == QChar::Other_Control)) --b;
    return s.mid(a, b - a);
}

// A number as the file writes it: blanks and "Kč" dropped, "." as the decimal comma.
std::optional<Currency> cislo(const QString& text)
{
    // Gives nullopt both for an empty text and for one that is no number; MinutyNaHodiny treats
    // the two alike.
    QString s = text;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    s.remove(Td("KČ"), Qt::CaseInsensitive);
    s = s.trimmed();
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    if (s.isEmpty()) return std::nullopt;
    if (auto c = Currency::parse(s)) return c;
    bool ok = false;
    // A spelling Currency::parse refuses gets a second try as a floating number, which needs the
    // point back. The limit of 1e12 keeps the converted value well inside what an amount can hold.
    const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || std::abs(d) > 1e12) return std::nullopt;
    return Currency::fromDouble(d);
}

void nastavText(db::Query& q, const QString& p, const QString& v)
{
    // An empty text is stored as null, which is why the queries below wrap such columns in
    // coalesce before comparing them.
    if (v.isEmpty()) q.ParamByName(p).setNull();
    else q.ParamByName(p).setString(v);
}

const QStringList& sloupceM121()
{
    // Built once, from the fixed columns and the targets in kCasy. The insert statement and the
    // clearing of its parameters both use this list, so a time column added to kCasy needs no
    // other change here.
    static const QStringList s = [] {
        QStringList v{QStringLiteral("OBDOBI"), QStringLiteral("CISOSOBY"), QStringLiteral("CPRACOV"),
                      QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"), QStringLiteral("DATNAST"),
                      QStringLiteral("DATUKON"), QStringLiteral("DRPRACPOM"), QStringLiteral("STRED"),
                      QStringLiteral("ANAL"), QStringLiteral("UVAZEK"), QStringLiteral("DOVPUL"),
                      QStringLiteral("LEKHOD"), QStringLiteral("NAHRVHOD"), QStringLiteral("POHREBHOD")};
        for (const CasovySloupec& c : kCasy) v << QLatin1String(c.tabulka);
        return v;
    }();
    return s;
}

QString insertDo(const QString& tabulka, const QStringList& sloupce)
{
    // Each parameter bears the name of its column: OBDOBI and CPRACOV give "(OBDOBI,CPRACOV)
    // values (:OBDOBI,:CPRACOV)". The names go into the statement as text, so they must come from
    // the constant lists and not from a file or the user.
    QStringList par;
    for (const QString& s : sloupce) par << QLatin1Char(':') + s;
    return QStringLiteral("insert into %1 (%2)\n  values (%3)").arg(tabulka, sloupce.join(QLatin1Char(',')), par.join(QLatin1Char(',')));
}

const QStringList& textySloupcuM123()
{
    static const QStringList s{QStringLiteral("OBDOBI"),   QStringLiteral("CPRACOV"), QStringLiteral("CISOSOBY"),
                               QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"),   QStringLiteral("STRED"),
                               QStringLiteral("ANAL"),     QStringLiteral("TRIDA")};
    return s;
}

void vazRadekPodkladu(db::Query& q, const TRadekPodkladu& r, int obdobi)
{
    // Binds every parameter anew for each row, so a reused insert carries nothing over from the
    // row before. Only the columns of SloupcePodkladu are stored; figures such as ROZDIL or
    // MINMESPRUM live in the row in memory and are computed again on reading. The row's ID is not
    // written either.
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("CPRACOV")).setInteger(r.CPracov);
    q.ParamByName(QStringLiteral("CISOSOBY")).setInteger(r.CisOsoby);
    nastavText(q, QStringLiteral("PRIJMENI"), r.Prijmeni);
    nastavText(q, QStringLiteral("JMENO"), r.Jmeno);
    // a firm without cost centres keeps its basis under the empty centre, which the page can show
    q.ParamByName(QStringLiteral("STRED")).setString(r.Stred.trimmed());
    q.ParamByName(QStringLiteral("ANAL")).setString(r.Anal.trimmed());
    nastavText(q, QStringLiteral("TRIDA"), r.Trida);
    // A name added to SloupcePodkladu must also be a column of M123, as the same list builds the
    // insert.
    for (const QString& s : DochazkaSluzba::SloupcePodkladu()) q.ParamByName(s).setCurrency(r[s]);
}

Currency c(int64_t n) { return Currency::fromInt(n); }

// The cap of one part of the personal evaluation.
int stropCasti(int cast) { return cast == 1 ? 15 : cast == 2 ? 10 : 5; }

QString zpravaStropu(int strop) { return Td("Max.sazba = %1% -> provedena korekce !").arg(strop); }

}   // namespace

QString TStredisko::text() const
{
    // The first hyphen and the blank after Anal are what RozdelStredisko looks for when it takes
    // the text apart, so this layout must change together with it.
    return Stred.trimmed() + QLatin1Char('-') + Anal + QStringLiteral("  ") + Nazev;
}

namespace DochazkaSluzba {

const QStringList& SloupcePodkladu()
{
    // The list has two uses: it names the amount columns for the insert into M123, and
    // NactiPodklady reads the same ones back.
    static const QStringList s{
        QStringLiteral("UVAZEK"),     QStringLiteral("HODSAZBA"),   QStringLiteral("HODSAZBA2"),  QStringLiteral("HODSAZBA1"),
        QStringLiteral("HODPRUMER"),  QStringLiteral("ODPRAC_HOD"), QStringLiteral("ODPRACKC"),   QStringLiteral("OSOBNI11PR"),
        QStringLiteral("OSOBNI12PR"), QStringLiteral("OSOBNI13PR"), QStringLiteral("OSOBNI11KC"), QStringLiteral("OSOBNI12KC"),
        QStringLiteral("OSOBNI13KC"), QStringLiteral("OSOBNI1"),    QStringLiteral("OSOBNI1PROC"), QStringLiteral("NEMOCDNY"),
        QStringLiteral("NEMOCKOR"),   QStringLiteral("ODMENY"),     QStringLiteral("KOREKCE"),    QStringLiteral("CELKEMKC")};
    return s;
}

QString NazevSloupce(const QString& pole)
{
    // The header "Osobní číslo" becomes OSOBNICISLO. Importuj looks its columns up by such names,
    // so small differences in the spelling of a header do not matter.
    QString s = OdstranDiakritiku(upravPole(orez(pole))).toUpper();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('.'));
    return s;
}

QChar Oddelovac(const QString& hlavicka)
{
    // The order decides when several characters occur: a header with both semicolons and commas is
    // split at the semicolons. The comma is the fallback, and a header with no separator at all
    // becomes a single column.
    for (QChar z : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char('|')})
        if (hlavicka.contains(z)) return z;
    return QLatin1Char(',');
}

QStringList Pole(const QString& radek, QChar oddelovac)
{
    QStringList out;
    int i = 0;
    const int n = radek.size();
    // i may equal n, so that a separator at the end of the line still yields its empty last field:
    // "a;" gives "a" and an empty text.
    while (i <= n && out.size() < MaxPoli) {
        int konec;
        // leading blanks do not hide an opening quote
        int z = i;
        while (z < n && radek[z] == QLatin1Char(' ')) ++z;
        if (z < n && radek[z] == QLatin1Char('"')) {
            // A quoted field ends at a quote directly followed by the separator, so separators
            // inside the quotes stay in the text. When no such pair follows, the field takes the
            // rest of the line.
            const int q = radek.indexOf(QString(QLatin1Char('"')) + oddelovac, z + 1);
            konec = q < 0 ? n : q + 1;
        } else {
            const int q = radek.indexOf(oddelovac, i);
            konec = q < 0 ? n : q;
        }
        out << upravPole(orez(radek.mid(i, konec - i)));
        if (konec >= n) break;
        // Steps over the separator itself; konec is one past the field in both branches.
        i = konec + 1;
    }
    return out;
}

Currency MinutyNaHodiny(const QString& text)
{
    const std::optional<Currency> m = cislo(text);
    // A blank or unreadable time counts as zero hours and raises no error; 450 minutes give 7.5
    // hours.
    if (!m) return {};
    return *m / c(60);
}

QString CtiSoubor(const QString& cesta, TSouborDochazky& s)
{
    const QFileInfo fi(cesta);
    if (!fi.isFile()) return Td("Soubor %1 nebyl nalezen !").arg(cesta);
    // The size is tested before the file is read, so an oversized file is never loaded into
    // memory. A refusal in this function leaves s as it was, while CtiData clears it first.
    if (fi.size() > MaxVelikostSouboru)
        return Td("Soubor %1 je příliš velký (%2 kB) - nejde o soubor docházky !").arg(cesta).arg(fi.size() / 1024);
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return Td("Soubor %1 nelze otevřít !").arg(cesta);
    return CtiData(f.readAll(), s, cesta);
}

QString CtiData(const QByteArray& data, TSouborDochazky& s, const QString& cesta)
{
    s = TSouborDochazky{};
    s.cesta = cesta;
    // Tested here as well, because CtiData can be called with bytes that did not come through
    // CtiSoubor.
    if (data.size() > MaxVelikostSouboru) return Td("Soubor %1 je příliš velký - nejde o soubor docházky !").arg(cesta);
    // a text export holds no control characters but the line ends and tabs
    for (char b : data)
        if ((b >= 0 && b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7f)
            return Td("Soubor %1 není textový soubor docházky !").arg(cesta);
    QByteArray bajty = data;
    // Should the text fall back to CP1250 below, the three bytes of the mark would turn into
    // letters at the start of the first column's name.
    if (bajty.startsWith("\xEF\xBB\xBF")) bajty.remove(0, 3);
    // UTF-8 when it is valid, else the Windows code page of the older exports
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bajty);
    // One invalid sequence makes the whole file be read again in the code page, so the two
    // encodings are never mixed in one text.
    if (utf8.hasError()) text = codepage::decode(bajty, codepage::CP1250);
    // The pairs go before the lone returns; in the other order each Windows line end would turn
    // into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList radky = text.split(QLatin1Char('\n'));
    int prvni = 0;
    while (prvni < radky.size() && radky[prvni].trimmed().isEmpty()) ++prvni;
    if (prvni >= radky.size()) return Td("Soubor %1 neobsahuje hlavičku dat docházky !").arg(cesta);
    // the separator from the header, once: a field's text does not change it
    s.oddelovac = Oddelovac(radky[prvni]);
    const QStringList hlavicka = Pole(radky[prvni], s.oddelovac);
    for (int i = 0; i < hlavicka.size(); ++i) {
        QString n = NazevSloupce(hlavicka[i]);
        // A nameless column is called N and its position counted from 0, so the third one is N2. A
        // repeated name gets a 1 added until it is unique: DATUM, DATUM1, DATUM11.
        if (n.isEmpty()) n = QStringLiteral("N%1").arg(i);
        while (s.sloupce.contains(n)) n += QLatin1Char('1');
        s.sloupce << n;
    }
    for (int r = prvni + 1; r < radky.size(); ++r) {
        if (radky[r].trimmed().isEmpty()) continue;
        // Longer rows are cut and shorter ones filled with empty texts, so that each stored row
        // has exactly one field per column.
        QStringList p = Pole(radky[r], s.oddelovac);
        while (p.size() > s.sloupce.size()) p.removeLast();
        for (QString& x : p) x.truncate(DelkaPole);
        while (p.size() < s.sloupce.size()) p << QString();
        s.radky.push_back(p);
    }
    return {};
}

int PocetDochazky(db::Transaction& t, int obdobi)
{
    // Counts every row of the month, including those of persons Importuj did not find among the
    // employees.
    db::Query q(t, QStringLiteral("select count(*) as Pocet from M121 where Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

int PocetPodkladu(db::Transaction& t, int obdobi)
{
    db::Query q(t, QStringLiteral("select count(*) as Pocet from M123 where Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

int Importuj(TTransakceKnihy& t, const TSouborDochazky& s, int obdobi, bool druhaSada)
{
    // chybi does not return. The file's columns are tested before the delete below, so a file of
    // another kind is refused before any row of the month is touched.
    const auto chybi = [&](const QString& sloupec) {
        throw TChybaKnihy(kChybaImportu, Td("V souboru chybí sloupec %1").arg(sloupec));
    };
    const int iOsC = s.sloupec(QStringLiteral("OSOBNICISLO"));
    if (iOsC < 0) chybi(QStringLiteral("OsobniCislo"));
    std::vector<int> iCasu;
    for (const CasovySloupec& c : kCasy) {
        const int i = s.sloupec(QLatin1String(c.soubor));
        if (i < 0 && c.povinny) chybi(QLatin1String(c.soubor));
        // An absent optional column is kept as -1, so that iCasu stays in step with kCasy; the
        // loop over both relies on equal positions.
        iCasu.push_back(i);
    }
    // These two may be missing as long as every person is found in M020 or skipped; the first
    // unknown one makes them necessary.
    const int iPrijmeni = s.sloupec(QStringLiteral("PRIJMENI")), iJmeno = s.sloupec(QStringLiteral("JMENO"));

    // The whole month is replaced, so importing a corrected file again leaves no rows of the
    // earlier import.
    db::Query smaz(t.rok, QStringLiteral("delete from M121 where Obdobi = :Obdobi"));
    smaz.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    t.Proved(smaz);
    // One person may have several employment records, and only the first row is used. The order
    // puts a running employment before an ended one, then the latest end date, then the lowest
    // DrPracPom: with one record ended and one without an end date, the latter wins.
    db::Query hledej(t.rok, QStringLiteral(
        "select case when DatUkon is null then 0 else 1 end as Ukonceno, DatUkon, DrPracPom, CisOsoby, CPracov,"
        " Prijmeni, Jmeno, DatNast, Stred, Anal, Uvazek\n  from M020\n where CisOsoby = :CisOsoby\n order by 1, 2 desc, 3"));
    db::Query vloz(t.rok, insertDo(QStringLiteral("M121"), sloupceM121()));
    // radek starts at the header and grows with each row CtiData kept; it serves the message about
    // a bad personal number.
    int pocet = 0, radek = 1;
    for (const QStringList& p : s.radky) {
        ++radek;
        const QString osc = p.value(iOsC).trimmed();
        int cisOsoby = 0;
        if (!osc.isEmpty()) {
            bool ok = false;
            // Read as 64 bits so that a number too large for an int is recognised and not wrapped
            // into another person's.
            const qint64 n = osc.toLongLong(&ok);
            // a number the employee records cannot hold is a broken file, not a person
            if (!ok || n < 0 || n > 2147483647)
                throw TChybaKnihy(Td("Osobní číslo \"%1\" na řádku %2 souboru není platné !").arg(osc.left(30)).arg(radek),
                                  Td("Neplatné osobní číslo %1").arg(osc.left(30)));
            cisOsoby = int(n);
        }
        // The insert is reused for each row. DATNAST and DATUKON are bound only when present, so
        // without this reset an employee could inherit the dates of the one before.
        for (const QString& sl : sloupceM121()) vloz.ParamByName(sl).setNull();
        hledej.ParamByName(QStringLiteral("CisOsoby")).setInteger(cisOsoby);
        hledej.ExecQuery();
        const bool nalezen = !hledej.Eof();
        if (nalezen) {
            vloz.ParamByName(QStringLiteral("CPRACOV")).setInteger(hledej.FieldByName(QStringLiteral("CPRACOV")).isNull()
                                                                       ? 999999
                                                                       : hledej.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
            for (const char* x : {"PRIJMENI", "JMENO", "DRPRACPOM", "STRED", "ANAL"})
                nastavText(vloz, QLatin1String(x), hledej.FieldByName(QLatin1String(x)).AsString());
            for (const char* x : {"DATNAST", "DATUKON"}) {
                const db::Field f = hledej.FieldByName(QLatin1String(x));
                if (!f.isNull()) vloz.ParamByName(QLatin1String(x)).setDate(f.AsDate());
            }
            vloz.ParamByName(QStringLiteral("UVAZEK")).setCurrency(hledej.FieldByName(QStringLiteral("UVAZEK")).AsCurrency());
            // For the second set a blank Anal becomes 0002, in place of the null nastavText has
            // just bound.
            if (druhaSada && hledej.FieldByName(QStringLiteral("ANAL")).AsString().trimmed().isEmpty())
                vloz.ParamByName(QStringLiteral("ANAL")).setString(QStringLiteral("0002"));
        } else {
            hledej.Close();
            // The commas on both sides make only whole numbers match: 902 is skipped, but 90 or
            // 9021 is not. The skip comes before the insert is run, so nothing is stored.
            if (kVynechane.contains(QLatin1Char(',') + QString::number(cisOsoby) + QLatin1Char(','))) continue;
            if (iPrijmeni < 0) chybi(QStringLiteral("Prijmeni"));
            if (iJmeno < 0) chybi(QStringLiteral("Jmeno"));
            // An unknown person is still stored, under the number 99999 and a fixed centre, with
            // the name taken from the file. NactiKontrolu lists these rows by that number once the
            // basis is made.
            vloz.ParamByName(QStringLiteral("CPRACOV")).setInteger(99999);
            vloz.ParamByName(QStringLiteral("STRED")).setString(QStringLiteral("29"));
            vloz.ParamByName(QStringLiteral("ANAL")).setString(QStringLiteral("0002"));
            nastavText(vloz, QStringLiteral("PRIJMENI"), p.value(iPrijmeni).left(40));
            nastavText(vloz, QStringLiteral("JMENO"), p.value(iJmeno).left(30));
        }
        hledej.Close();
        vloz.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        vloz.ParamByName(QStringLiteral("CISOSOBY")).setInteger(cisOsoby);
        // The loop above left these columns null; here they become zero, as the file has no source
        // for them.
        for (const char* x : {"DOVPUL", "LEKHOD", "NAHRVHOD", "POHREBHOD"}) vloz.ParamByName(QLatin1String(x)).setCurrency({});
        for (size_t k = 0; k < std::size(kCasy); ++k)
            vloz.ParamByName(QLatin1String(kCasy[k].tabulka))
                .setCurrency(iCasu[k] < 0 ? Currency() : MinutyNaHodiny(p.value(iCasu[k])));
        t.Proved(vloz);
        // Only rows matched to an employee are counted, so both the result and the number in the
        // journal can be lower than the number of rows in M121.
        if (nalezen) ++pocet;
    }
    // The journal row is prepared on the same transaction as the data.
    db::Query denik(t.rok, QString::fromLatin1(SqlZapisDeniku));
    ZapisDenikQry(&denik, QStringLiteral("M121"), QString::number(obdobi), Td("import dat docházky"),
                  Td("Počet vět: %1").arg(pocet), s.cesta);
    return pocet;
}

int VytvorPodklady(TTransakceKnihy& t, int obdobi)
{
    // Clears the basis of all centres of the month, including figures edited and saved through
    // ZapisPodklady; the rows are computed afresh from M121.
    db::Query smaz(t.rok, QStringLiteral("delete from M123 where Obdobi = :Obdobi"));
    smaz.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    t.Proved(smaz);
    // The left join keeps attendance rows whose number is not in M020. Their rates are null and
    // read as 0, so they enter the basis with hours but no pay. M020's Osobni1 serves as the
    // hourly personal rate HODSAZBA2.
    db::Query zdroj(t.rok, QStringLiteral("select B.*, A.Trida, A.HodSazba, A.Osobni1 as HodSazba2\n"
                                          "  from M121 B left join M020 A on A.CPracov = B.CPracov\n"
                                          " where B.Obdobi = :Obdobi\n order by A.CPracov, B.CisOsoby"));
    zdroj.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    QStringList sloupce = textySloupcuM123();
    sloupce += SloupcePodkladu();
    db::Query vloz(t.rok, insertDo(QStringLiteral("M123"), sloupce));
    int pocet = 0;
    for (zdroj.ExecQuery(); !zdroj.Eof(); zdroj.Next()) {
        TRadekPodkladu r;
        const auto cur = [&](const char* n) { return zdroj.FieldByName(QLatin1String(n)).AsCurrency(); };
        r.CPracov = zdroj.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        r.CisOsoby = zdroj.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        r.Prijmeni = zdroj.FieldByName(QStringLiteral("PRIJMENI")).AsString();
        r.Jmeno = zdroj.FieldByName(QStringLiteral("JMENO")).AsString();
        r.Stred = zdroj.FieldByName(QStringLiteral("STRED")).AsString();
        r.Anal = zdroj.FieldByName(QStringLiteral("ANAL")).AsString();
        r.Trida = zdroj.FieldByName(QStringLiteral("TRIDA")).AsString();
        r["UVAZEK"] = cur("UVAZEK");
        r["HODSAZBA"] = cur("HODSAZBA");
        r["HODSAZBA2"] = cur("HODSAZBA2");
        // HODSAZBA1 is the full hourly rate, the sum of the base rate and the personal one;
        // PrepocetSazeb later splits it again.
        r["HODSAZBA1"] = r["HODSAZBA"] + r["HODSAZBA2"];
        r["OSOBNI11PR"] = c(15);
        r["OSOBNI12PR"] = c(10);
        r["OSOBNI13PR"] = c(5);
        // Divides the personal rate by the shares 15, 10 and 5 of 30: a HODSAZBA2 of 60 gives 30,
        // 20 and 10 crowns an hour.
        for (int k = 1; k <= 3; ++k)
            r[QStringLiteral("OSOBNI1%1KC").arg(k)] = mzdy::Zaokrouhli(r["HODSAZBA2"] * c(stropCasti(k)) / c(30), 2);
        // ODPRAC is already in hours, as Importuj converted the minutes.
        const Currency odprac = cur("ODPRAC");
        r["ODPRAC_HOD"] = odprac;
        r["ODPRACKC"] = mzdy::NahoruOdSetiny(odprac * r["HODSAZBA"]);
        r["OSOBNI1"] = mzdy::NahoruOdSetiny(odprac * r["HODSAZBA2"]);
        r["OSOBNI1PROC"] = c(30);
        // a row without daily hours counts its sick days with eight hours a day
        const Currency u = cur("UVAZEK").isZero() ? c(8) : cur("UVAZEK");
        // NEMOC holds hours, so 40 of them at 8 hours a day make 5 days. The replacement of a zero
        // UVAZEK also prevents a division by zero.
        r["NEMOCDNY"] = mzdy::Zaokrouhli(cur("NEMOC") / u, 2);
        // Each sick day takes off 300 crowns, but never more than was earned: 5 days make 1500,
        // while earnings of 1200 limit the deduction to 1200.
        r["NEMOCKOR"] = std::min(r["NEMOCDNY"] * c(300), r["ODPRACKC"] + r["OSOBNI1"]);
        r["CELKEMKC"] = std::max(Currency(), r["ODPRACKC"] + r["OSOBNI1"] - r["NEMOCKOR"]);
        r["HODPRUMER"] = r["HODSAZBA1"];
        r["ODMENY"] = Currency();
        r["KOREKCE"] = Currency();
        vazRadekPodkladu(vloz, r, obdobi);
        t.Proved(vloz);
        ++pocet;
    }
    db::Query denik(t.rok, QString::fromLatin1(SqlZapisDeniku));
    // Here pocet covers every row written, also those without an employee.
    ZapisDenikQry(&denik, QStringLiteral("M123"), QString::number(obdobi), Td("tvorba podkladů mezd z docházky"),
                  Td("Počet vět: %1").arg(pocet), QString());
    return pocet;
}

std::vector<TRadekPodkladu> NactiPodklady(db::Transaction& t, int obdobi, const QString& stred, const QString& anal)
{
    std::vector<TRadekPodkladu> out;
    // Shows the employee's present name from M020 and falls back to the one stored with the basis;
    // the order uses the same choice, so the list is sorted by what is displayed.
    db::Query q(t, QStringLiteral("select A.*, B.Prijmeni as PrijmeniPrac, B.Jmeno as JmenoPrac\n"
                                  "  from M123 A left join M020 B on B.CPracov = A.CPracov\n"
                                  " where A.Obdobi = :Obdobi\n   and A.Stred = :Stred\n   and A.Anal = :Anal\n"
                                  " order by coalesce(B.Prijmeni, A.Prijmeni), coalesce(B.Jmeno, A.Jmeno), A.CisOsoby"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("Stred")).setString(stred);
    q.ParamByName(QStringLiteral("Anal")).setString(anal);
    // the previous month of the payroll
    const QDate prvni(obdobi / 100, std::clamp(obdobi % 100, 1, 12), 1);
    // Going one day back from the first of the month handles the turn of the year: 202401 gives
    // 202312, where subtracting 1 would give 202400.
    const int pred = prvni.isValid() ? prvni.addDays(-1).year() * 100 + prvni.addDays(-1).month() : obdobi - 1;
    // Prepared once and run for each row with another employee; it is closed after every pass
    // before it is run again.
    db::Query m(t, QStringLiteral("select A.Odprac_hod, A.OdpracKc, A.Presc_hod, A.PrescKc, A.Osobni\n"
                                  "  from M030 A\n where A.Obdobi = :Obdobi\n   and A.CPracov = :CPracov"));
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        TRadekPodkladu r;
        // PrevedNaStredisko needs this identity to move a single row.
        r.ID = q.FieldByName(QStringLiteral("ID")).AsInt64();
        r.Obdobi = obdobi;
        r.Radek = ++n;
        r.CPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        r.CisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        // The joined surname tells whether an employee was found, and it decides the source of
        // both names, so that the surname and first name come from the same record.
        const bool zam = !q.FieldByName(QStringLiteral("PRIJMENIPRAC")).isNull();
        r.Prijmeni = q.FieldByName(zam ? QStringLiteral("PRIJMENIPRAC") : QStringLiteral("PRIJMENI")).AsString();
        r.Jmeno = q.FieldByName(zam ? QStringLiteral("JMENOPRAC") : QStringLiteral("JMENO")).AsString();
        r.Stred = q.FieldByName(QStringLiteral("STRED")).AsString();
        r.Anal = q.FieldByName(QStringLiteral("ANAL")).AsString();
        r.Trida = q.FieldByName(QStringLiteral("TRIDA")).AsString();
        for (const QString& s : SloupcePodkladu()) r[s] = q.FieldByName(s).AsCurrency();   // a null reads as 0
        Currency hod, kc;
        m.ParamByName(QStringLiteral("Obdobi")).setInteger(pred);
        m.ParamByName(QStringLiteral("CPracov")).setInteger(r.CPracov);
        m.ExecQuery();
        // An employee without a wage record in the previous month gets zero hours, pay and
        // average. Otherwise the hours are worked plus overtime, and the pay also includes the
        // personal part.
        if (!m.Eof()) {
            hod = m.field(0).AsCurrency() + m.field(2).AsCurrency();
            kc = m.field(1).AsCurrency() + m.field(3).AsCurrency() + m.field(4).AsCurrency();
        }
        m.Close();
        r["MINMESHOD"] = hod;
        r["MINMESKC"] = kc;
        // Without hours there is no average; the test avoids the division by zero.
        r["MINMESPRUM"] = hod.isZero() ? Currency() : mzdy::Zaokrouhli(kc / hod, 2);
        // What this month's hours would bring at last month's average: 160 hours at 210.50 give
        // 33680, for comparison with CELKEMKC.
        r["MINMESCELK"] = mzdy::Zaokrouhli(r["ODPRAC_HOD"] * r["MINMESPRUM"], 0);
        if (r["CELKEMKC"] < Currency()) r["CELKEMKC"] = Currency();
        // The pay with the full personal rate less the actual total, so it shows how much the
        // sickness deduction and lowered shares took away. It uses the same formula as
        // PrepocetCelkem and must follow the correction of a negative CELKEMKC.
        r["ROZDIL"] = mzdy::Zaokrouhli(r["ODPRAC_HOD"] * r["HODSAZBA2"], 0) + r["ODPRACKC"] - r["CELKEMKC"];
        out.push_back(r);
    }
    return out;
}

bool StrediskoPracovnika(db::Transaction& t, int obdobi, int cpracov, QString& stred, QString& anal)
{
    db::Query q(t, QStringLiteral("select A.Stred, A.Anal from M123 A where A.Obdobi = :Obdobi and A.CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    // stred and anal stay untouched when the employee has no basis in the month; otherwise they
    // come from the first row found.
    if (q.Eof()) return false;
    stred = q.field(0).AsString();
    anal = q.field(1).AsString();
    return true;
}

void ZapisPodklady(TTransakceKnihy& t, int obdobi, const QString& stred, const QString& anal,
                   const std::vector<TRadekPodkladu>& radky)
{
    // Replaces the rows of a single centre, so radky must hold all of them: a row left out of the
    // list is lost.
    db::Query smaz(t.rok, QStringLiteral("delete from M123\n where Obdobi = :Obdobi\n   and Stred = :Stred\n   and Anal = :Anal"));
    smaz.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    smaz.ParamByName(QStringLiteral("Stred")).setString(stred);
    smaz.ParamByName(QStringLiteral("Anal")).setString(anal);
    t.Proved(smaz);
    QStringList sloupce = textySloupcuM123();
    sloupce += SloupcePodkladu();
    db::Query vloz(t.rok, insertDo(QStringLiteral("M123"), sloupce));
    for (const TRadekPodkladu& r : radky) {
        // The centre written is the one in the row, not the arguments used for the delete, so each
        // row should carry the same stred and anal. As the insert does not carry the old ID, read
        // the rows again before passing an ID to PrevedNaStredisko.
        vazRadekPodkladu(vloz, r, obdobi);
        t.Proved(vloz);
    }
}

void PrevedNaStredisko(TTransakceKnihy& t, qint64 id, const QString& stred, const QString& anal)
{
    // Only the assignment to a centre changes; the computed figures stay as they are.
    db::Query q(t.rok, QStringLiteral("update M123 set\n  Stred = :Stred,\n  Anal = :Anal\n where ID = :ID"));
    q.ParamByName(QStringLiteral("Stred")).setString(stred);
    q.ParamByName(QStringLiteral("Anal")).setString(anal);
    q.ParamByName(QStringLiteral("ID")).setInteger(id);
    t.Proved(q);
}

bool RozdelStredisko(const QString& polozka, QString& stred, QString& anal)
{
    const int p = polozka.indexOf(QLatin1Char('-'));
    // A text with no hyphen, or with one at its very start, names no centre.
    if (p <= 0) return false;
    stred = polozka.left(p).trimmed();
    const QString zbytek = polozka.mid(p + 1);
    // Anal ends at the first blank, so "29-0002  Sklad" gives 29 and 0002 and the name is dropped.
    // Anal may come out empty, which is still accepted.
    const int b = zbytek.indexOf(QLatin1Char(' '));
    anal = (b < 0 ? zbytek : zbytek.left(b)).trimmed();
    return !stred.isEmpty();
}

std::vector<TStredisko> Strediska(db::Transaction& t)
{
    std::vector<TStredisko> out;
    // Centres with Anal 0001 are left out here, as they are in the search for employees and in the
    // statistics.
    db::Query q(t, QStringLiteral("select Stred, Anal, Nazev from HC52 where Anal <> '0001' order by Stred, Anal"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        out.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()});
    return out;
}

std::vector<TNalezenyPracovnik> HledejPracovniky(db::Transaction& t, const QString& jmeno, const QDate& datum1,
                                                 const QString& strediskaDoch)
{
    // strediskaDoch is a comma-separated list of centres; an empty one means no restriction.
    const QStringList strediska = strediskaDoch.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QString sql = QStringLiteral("select A.CPracov, A.Prijmeni, A.Jmeno, A.CisOsoby, A.Stred, A.Anal, C.Nazev as NazevStrediska\n"
                                 "  from M020 A left join HC52 C on C.Stred = A.Stred and C.Anal = A.Anal\n"
                                 " where upper(A.Prijmeni) starting :JmenPrac\n"
                                 "   and ((A.DatUkon is null) or (A.DatUkon >= :Datum1))\n"
                                 "   and A.HodSazba > 0\n");
    if (!strediska.isEmpty()) {
        QStringList par;
        // Each centre gets a parameter of its own, S0, S1 and so on, so the list is passed as
        // values and never as part of the statement's text. The loop that binds them must run over
        // the same list.
        for (int i = 0; i < strediska.size(); ++i) par << QStringLiteral(":S%1").arg(i);
        sql += QStringLiteral("   and A.Stred in (%1)\n").arg(par.join(QLatin1Char(',')));
    }
    // coalesce keeps employees whose Anal is null; a plain comparison with 0001 would be unknown
    // for them and drop them.
    sql += QStringLiteral("   and coalesce(A.Anal, '') <> '0001'\n order by A.Prijmeni, A.Jmeno, A.CisOsoby");
    db::Query q(t, sql);
    // The database side compares upper(A.Prijmeni), so the typed beginning of the surname has to
    // be in capitals too.
    q.ParamByName(QStringLiteral("JmenPrac")).setString(jmeno.trimmed().toUpper());
    q.ParamByName(QStringLiteral("Datum1")).setDate(datum1);
    for (int i = 0; i < strediska.size(); ++i) q.ParamByName(QStringLiteral("S%1").arg(i)).setString(strediska[i].trimmed());
    std::vector<TNalezenyPracovnik> out;
    // The selected columns are taken out of order: CisOsoby is the fourth in the query but the
    // second value of the result, so a change to the select list must be followed here.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        out.push_back({q.field(0).AsInteger(), q.field(3).AsInteger(), q.field(1).AsString(), q.field(2).AsString(),
                       q.field(4).AsString().trimmed(), q.field(5).AsString().trimmed(), q.field(6).AsString().trimmed()});
    return out;
}

void PrepocetCelkem(TRadekPodkladu& r)
{
    // The last step of each recalculation: it expects HODSAZBA, the three crown shares, ODPRACKC
    // and NEMOCKOR to be up to date. With a rate of 140, shares of 30, 20 and 10, 160 hours,
    // ODPRACKC 22400 and NEMOCKOR 1500, HODPRUMER is 200, OSOBNI1 9600, CELKEMKC 30500 and ROZDIL
    // 1500.
    const Currency s = r["OSOBNI11KC"] + r["OSOBNI12KC"] + r["OSOBNI13KC"];
    r["HODPRUMER"] = r["HODSAZBA"] + s;
    // Uses the sum of the shares and not HODSAZBA2, so lowering one share lowers the personal
    // part.
    r["OSOBNI1"] = mzdy::Zaokrouhli(s * r["ODPRAC_HOD"], 0);
    // A deduction larger than the earnings brings the total to zero, not below it.
    r["CELKEMKC"] = std::max(Currency(), r["ODPRACKC"] + r["OSOBNI1"] - r["NEMOCKOR"]);
    r["ROZDIL"] = mzdy::Zaokrouhli(r["ODPRAC_HOD"] * r["HODSAZBA2"], 0) + r["ODPRACKC"] - r["CELKEMKC"];
}

void PrepocetSazeb(TRadekPodkladu& r)
{
    // Three tenths of the full rate are the personal part: 200 gives 60. The crown shares depend
    // on this value and the total depends on the shares, so the order of the steps matters.
    // HODSAZBA must already be set by the caller.
    r["HODSAZBA2"] = mzdy::Zaokrouhli(r["HODSAZBA1"] * Currency::fromRaw(3000), 1);
    // The percentages of the row are kept and only their crowns change: 12 per cent of a HODSAZBA2
    // of 60 is 60 * 12 / 30 = 24.
    for (int k = 1; k <= 3; ++k)
        r[QStringLiteral("OSOBNI1%1KC").arg(k)] =
            mzdy::Zaokrouhli(r["HODSAZBA2"] * r[QStringLiteral("OSOBNI1%1PR").arg(k)] / c(30), 2);
    r["ODPRACKC"] = mzdy::NahoruOdSetiny(r["ODPRAC_HOD"] * r["HODSAZBA"]);
    PrepocetCelkem(r);
}

QString PrepocetPole(TRadekPodkladu& r, const QString& pole, bool zmenaSazby)
{
    // Called for the field just edited: it updates whatever depends on that field and returns a
    // message only when a share was cut to its cap. A name it does not know changes nothing and
    // gives an empty text.
    QString zprava;
    if (pole == QLatin1String("NEMOCDNY")) {
        // The limit by earnings from VytvorPodklady is not applied here; the floor in
        // PrepocetCelkem keeps the total from going negative.
        r["NEMOCKOR"] = r["NEMOCDNY"] * c(300);
        PrepocetCelkem(r);
    } else if (pole == QLatin1String("NEMOCKOR")) {
        // A deduction typed by hand is kept as it is and NEMOCDNY does not follow it.
        PrepocetCelkem(r);
    } else if (pole == QLatin1String("HODSAZBA")) {
        // Without zmenaSazby the edited rate stays in the row and nothing is derived from it.
        if (!zmenaSazby) return {};
        // The base rate is seven tenths of the full one: 140 gives 200, from which PrepocetSazeb
        // takes 60 as the personal rate.
        r["HODSAZBA1"] = mzdy::Zaokrouhli(r["HODSAZBA"] / Currency::fromRaw(7000), 1);
        PrepocetSazeb(r);
    } else if (pole == QLatin1String("HODSAZBA1")) {
        if (!zmenaSazby) return {};
        // The reverse direction: a full rate of 200 gives a base rate of 140.
        r["HODSAZBA"] = mzdy::Zaokrouhli(r["HODSAZBA1"] * Currency::fromRaw(7000), 1);
        PrepocetSazeb(r);
    } else {
        // The first group is the part, 1 to 3, and the second tells percent from crowns. OSOBNI1
        // and OSOBNI1PROC do not match, so editing them triggers no recalculation.
        static const QRegularExpression re(QStringLiteral("^OSOBNI1([123])(PR|KC)$"));
        const QRegularExpressionMatch m = re.match(pole);
        if (!m.hasMatch()) return {};
        const int k = m.captured(1).toInt();
        const int strop = stropCasti(k);
        const QString pr = QStringLiteral("OSOBNI1%1PR").arg(k), kc = QStringLiteral("OSOBNI1%1KC").arg(k);
        // Typed crowns are first turned into a percentage, so that the cap is tested in one place:
        // 30 crowns of a HODSAZBA2 of 60 are 15 per cent. A zero rate would divide by zero and
        // gives 0 per cent instead.
        if (m.captured(2) == QLatin1String("KC"))
            r[pr] = r["HODSAZBA2"].isZero() ? Currency() : mzdy::Zaokrouhli(r[kc] / r["HODSAZBA2"] * c(30), 2);
        // For part 1 an entry of 20 becomes 15 and the message names the cap; exactly 15 passes
        // without one.
        if (r[pr] > c(strop)) {
            zprava = zpravaStropu(strop);
            r[pr] = c(strop);
        }
        // Crowns are computed from the percentage when the percentage was typed or the cap
        // applied. Otherwise the typed crowns stay, as converting them there and back could change
        // them by rounding.
        if (m.captured(2) == QLatin1String("PR") || !zprava.isEmpty())
            r[kc] = mzdy::Zaokrouhli(r["HODSAZBA2"] * r[pr] / c(30), 2);
        PrepocetCelkem(r);
    }
    return zprava;
}

void NactiStatistiku(db::Transaction& t, int varianta, int obdobi, const QString& stred1, const QString& stred2,
                     const QString& strediskaDoch, MemTable& radky)
{
    // The statement is put together from pieces: the columns of the variant, the common joins, the
    // optional filters and the order. Each optional filter has its own condition for binding
    // further down, and the two must agree, or a parameter would be missing or unknown.
    QString sql;
    // Variant 1 sums by centre, variant 2 lists employees by Pohlavi, and any other value gives
    // the detailed list by centre and name.
    if (varianta == 1)
        sql = QStringLiteral(
            "select A.Stred, A.Anal, sum(A.Odprac_Hod) as Odprac_Hod, sum(A.OdpracKc) as OdpracKc,\n"
            "  sum(A.Osobni1 + coalesce(A.Korekce,0)) as Osobni1, sum(A.CelkemKc) as CelkemKc, sum(A.Odmeny) as Odmeny,\n"
            "  sum(coalesce(A.Korekce,0)) as Korekce, sum(A.NemocDny) as NemocDny, sum(A.NemocKor) as NemocKor,\n"
            "  sum(A.OdpracKc + cast(A.Odprac_Hod * A.HodSazba2 as numeric(15,2))) as Celkem, max(C.Nazev) as NazevStrediska\n");
    else if (varianta == 2)
        sql = QStringLiteral("select B.Pohlavi, A.*, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac, C.Nazev as NazevStrediska\n");
    else
        sql = QStringLiteral(
            "select A.Obdobi, A.CPracov, A.CisOsoby, A.Stred, A.Anal, A.Trida, A.Uvazek, A.HodSazba, A.Odprac_Hod, A.OdpracKc,\n"
            "  A.Osobni1 + coalesce(A.Korekce,0) as Osobni1, A.Osobni1Proc, A.CelkemKc, A.HodPrumer, A.Odmeny,\n"
            "  coalesce(A.Korekce,0) as Korekce, A.NemocDny, A.NemocKor, A.HodSazba1, A.HodSazba2,\n"
            "  A.Osobni11Pr, A.Osobni12Pr, A.Osobni13Pr, A.Osobni11Kc, A.Osobni12Kc, A.Osobni13Kc,\n"
            "  A.Prijmeni, A.Jmeno, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac, C.Nazev as NazevStrediska\n");
    sql += QStringLiteral("  from M123 A left join M020 B on B.CPracov = A.CPracov\n"
                          "  left join HC52 C on C.Stred = A.Stred and C.Anal = A.Anal\n"
                          " where A.Obdobi = :Obdobi1\n");
    const QStringList strediska = strediskaDoch.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!strediska.isEmpty()) {
        QStringList par;
        for (int i = 0; i < strediska.size(); ++i) par << QStringLiteral(":S%1").arg(i);
        sql += QStringLiteral("   and A.Stred in (%1)\n").arg(par.join(QLatin1Char(',')));
    }
    // With only stred1 given the centre must match exactly, and with both it lies within the
    // range, bounds included. stred2 on its own has no effect.
    const QString s1 = stred1.trimmed(), s2 = stred2.trimmed();
    if (!s1.isEmpty()) sql += s2.isEmpty() ? QStringLiteral("   and A.Stred = :Stred1\n")
                                           : QStringLiteral("   and A.Stred >= :Stred1 and A.Stred <= :Stred2\n");
    // the workers (classification 1); an employee not classified yet counts as one
    sql += QStringLiteral("   and (coalesce(A.Anal,'') <> '0001')\n   and (coalesce(B.TridaISP,'') in ('', '1'))\n");
    // The grouping and order go by position, so Stred and Anal have to remain the first two
    // columns of variant 1.
    if (varianta == 1) sql += QStringLiteral(" group by 1,2\n order by 1,2");
    else if (varianta == 2) sql += QStringLiteral(" order by B.Pohlavi, A.Stred, A.Anal, A.Prijmeni, A.Jmeno");
    else sql += QStringLiteral(" order by A.Stred, A.Anal, A.Prijmeni, A.Jmeno");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi);
    for (int i = 0; i < strediska.size(); ++i) q.ParamByName(QStringLiteral("S%1").arg(i)).setString(strediska[i].trimmed());
    if (!s1.isEmpty()) q.ParamByName(QStringLiteral("Stred1")).setString(s1);
    if (!s1.isEmpty() && !s2.isEmpty()) q.ParamByName(QStringLiteral("Stred2")).setString(s2);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

void NactiKontrolu(db::Transaction& t, int druh, int poradi, int obdobi, MemTable& radky)
{
    // druh 1 checks the imported attendance in M121, any other value the computed basis in M123.
    // The table name put into the statement is one of these two constants.
    const QString tabulka = druh == 1 ? QStringLiteral("M121") : QStringLiteral("M123");
    QString sql = QStringLiteral("select A.*, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac,\n");
    if (druh == 1)
        sql += QStringLiteral("  (select PocetPracDnu + PocetSvatku from MC01 where Mesic = :Mesic) as PocetPracDnu,\n");
    sql += QStringLiteral("  C.Nazev as NazevStrediska\n  from %1 A left join M020 B on B.CPracov = A.CPracov\n"
                          "  left join HC52 C on C.Stred = A.Stred and C.Anal = A.Anal\n where A.Obdobi = :Obdobi1\n")
               .arg(tabulka);
    // Lists attendance whose fund per day differs from the employee's hours: 168 hours over 21
    // days make 8, so an Uvazek of 7.5 is shown. Holidays count among the days. The basis is
    // instead searched for unknown persons and for centres from 20 up without Anal.
    if (druh == 1)
        // a month without working days in the calendar has no fund to compare
        sql += QStringLiteral("   and (A.FondPD / nullif((select PocetPracDnu + PocetSvatku from MC01 where Mesic = :Mesic), 0))"
                              " <> A.Uvazek\n");
    else
        sql += QStringLiteral("   and ((A.CPracov = 99999) or\n        ((A.Stred >= '20') and (coalesce(A.Anal,'') = '')))\n");
    sql += poradi == 1 ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov, A.CisOsoby")
                       : QStringLiteral(" order by A.CPracov, A.CisOsoby, A.Prijmeni, A.Jmeno");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi);
    // Mesic is a parameter only for druh 1, where one binding by name serves both subqueries. The
    // calendar MC01 is asked by the month alone: 202405 gives 5.
    if (druh == 1) q.ParamByName(QStringLiteral("Mesic")).setInteger(obdobi % 100);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

namespace {

const QString kSkupinaDochazky = QStringLiteral("\\Software\\Korvantis\\Dochazka");

// An ODBC value in braces, a closing brace doubled: a ";" or "}" inside a
// password cannot end it and add options of its own.
QString hodnotaOdbc(const QString& v)
{
    // The inner braces are doubled before the outer ones are added: a;b}c becomes {a;b}}c}. Done
    // the other way round, the closing brace of the value itself would be doubled.
    QString t = v;
    t.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + t + QLatin1Char('}');
}

QString nastaveni(const char* jmeno, const QString& vychozi = {})
{
    return settings::read(kSkupinaDochazky, QLatin1String(jmeno), vychozi).toString().trimmed();
}

}   // namespace

TPripojeniDochazky NastaveniDochazky()
{
    // The password comes from the secrets store, while the other values are read from the
    // settings. Nothing is checked here; ChybiProPripojeni finds what is empty.
    TPripojeniDochazky p;
    p.typ = nastaveni("Typ", QStringLiteral("ODBC"));
    p.ovladac = nastaveni("Ovladac", QStringLiteral("ODBC Driver 18 for SQL Server"));
    p.server = nastaveni("Server");
    p.databaze = nastaveni("Databaze");
    p.uzivatel = nastaveni("Uzivatel");
    p.heslo = secrets::value(QLatin1String(kHesloDochazky));
    return p;
}

QString ChybiProPripojeni(const TPripojeniDochazky& p)
{
    QStringList chybi;
    // A Firebird connection may do without a server, since its database can be a local path. All
    // missing items are collected, so the user learns of them in one message.
    if (p.server.isEmpty() && !p.firebird()) chybi << Td("server");
    if (p.databaze.isEmpty()) chybi << Td("databáze");
    if (p.uzivatel.isEmpty()) chybi << Td("uživatel");
    if (p.heslo.isEmpty()) chybi << Td("heslo");
    if (chybi.isEmpty()) return {};
    return Td("Připojení k DB docházky není nastaveno (chybí: %1).").arg(chybi.join(QStringLiteral(", ")));
}

QString RetezecPripojeni(const TPripojeniDochazky& p)
{
    // The connection is encrypted and the server's certificate is verified, so a certificate this
    // computer does not trust makes the connection fail. Every value that comes from the settings
    // goes through hodnotaOdbc.
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;Encrypt=yes;TrustServerCertificate=no;APP=Korvantis")
        .arg(hodnotaOdbc(p.ovladac), hodnotaOdbc(p.server), hodnotaOdbc(p.databaze), hodnotaOdbc(p.uzivatel),
             hodnotaOdbc(p.heslo));
}

bool PripojDochazku(const QString& jmeno, QString& chyba)
{
    // On success the open connection stays registered under jmeno for the caller to fetch by that
    // name. On failure the name is free again and chyba holds the text for the user.
    const QString zprava = Td("Nepodařilo se připojit k DB docházky ");
    const TPripojeniDochazky p = NastaveniDochazky();
    // Tested before an existing connection is touched, so incomplete settings leave an earlier one
    // of this name in place.
    if (const QString c = ChybiProPripojeni(p); !c.isEmpty()) {
        chyba = zprava + QLatin1Char('\n') + c;
        ZapisLog(zprava + c);
        return false;
    }
    if (QSqlDatabase::contains(jmeno)) {
        // The argument false keeps Qt from opening the old connection again just to close it.
        // Removing it lets the new one start from the current settings.
        QSqlDatabase::database(jmeno, false).close();
        QSqlDatabase::removeDatabase(jmeno);
    }
    QString duvod;
    bool ok = false;
    {
        // The inner block ends the life of db before removeDatabase is called below; Qt requires
        // that no copy of a connection be in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(p.firebird() ? QStringLiteral("QIBASE") : QStringLiteral("QODBC"), jmeno);
        if (!db.isValid()) {
            duvod = Td("Ovladač databáze docházky není nainstalován.");
        } else if (p.firebird()) {
            db.setHostName(p.server);
            db.setDatabaseName(p.databaze);
            db.setUserName(p.uzivatel);
            db.setPassword(p.heslo);
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            ok = db.open();
        } else {
            // With QODBC the whole connection string stands in the place of the database name, so
            // server, user and password are not set separately.
            db.setDatabaseName(RetezecPripojeni(p));
            ok = db.open();
        }
        // The driver's text has to be read while db still exists, and it must not replace the
        // message about a driver that is not installed.
        if (!ok && duvod.isEmpty()) duvod = db.lastError().text();
    }
    if (ok) return true;
    QSqlDatabase::removeDatabase(jmeno);
    // a driver may quote what it was given: the password never leaves
    duvod = secrets::mask(duvod, {p.heslo, hodnotaOdbc(p.heslo)});
    // Both the user's message and the log get the reason after masking. The password is masked in
    // two forms because the ODBC string carries it in braces, with any closing brace doubled.
    chyba = zprava + QLatin1Char('\n') + duvod;
    ZapisLog(zprava + QStringLiteral("(%1, %2, %3): %4").arg(p.server, p.databaze, p.uzivatel, duvod));
    return false;
}

}   // namespace DochazkaSluzba
