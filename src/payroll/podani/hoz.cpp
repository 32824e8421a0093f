/*
 * Builds the lines of the employer's notice to the health insurers and writes one insurer's lines
 * as XML. Vypocet runs up to three selections over the employees and appends their rows to the
 * edit table, each with a change code, a date and a period. For output, Vystup2026 reads a
 * document's stored lines and passes them to Vystup2026Radku, which checks and writes them in one
 * pass. Faults are gathered as texts beside the finished bytes and do not stop the writing.
 */
#include "payroll/podani/hoz.h"
#include <QRegularExpression>
#include <algorithm>
#include "payroll/podani/zapisovac.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace hoz {

namespace {

// The literals with Czech letters are read as UTF-8, so this source file has to stay saved in that
// encoding.
QString th(const char* s) { return QString::fromUtf8(s); }

// The code is the first character, followed by a space and a hyphen. Vystup2026Radku looks a code
// up by that very sequence, so a new entry must keep the form "P - ".
const char* const kKody[] = {
    "P - Nový zaměstnanec",
    "A - Nástup do zaměstnání občana EU pojištěného v ČR",
    "E - První přihlášení zaměstnance - občana EU pojištěného v ČR",
    "C - První přihlášení zaměstnance - cizince ze zemí mimo EU, který nemá trvalý pobyt na území ČR",
    "O - Ukončení zaměstnání (pro kódy P,A,E,C)",
    "Q - Jednodenní zaměstnání",
    "M -  Nástup na mateřskou / rodičovskou dovolenou",
    "U - Ukončení mateřské nebo rodičovské dovolené",
    "D - Přiznání důchodu nebo nástup důchodce do zaměstnání",
    "H - odejmutí důchodu",
    "I - Nástup uchazeče o zaměstnání do zaměstnání",
    "J - Ukončení evidence uchazeče o zaměstnání",
    "G - Nástup nezaopatřeného dítěte do zaměstnání v průběhu studia",
    "F - Ukončení nezaopatřenosti dítěte",
    "L - Začátek nároku pro osobu bez příjmu, pečující o dítě",
    "T - Ztráta nároku na zařazení do kategorie L",
    "N - Výplata dávek nemocenského pojištění po ukončení zaměstnání",
    "K - Ukončení výplaty dávek nemocenského pojištění (vypláceny po ukončení zaměstnání)",
    "V - Nástup na vojenské cvičení",
    "W - Ukončení vojenského cvičení",
    "X - Oprava v položce číslo pojištěnce",
    "Y - Oprava v položce datum přihlášení",
    "Z - Oprava v položce datum odhlášení",
    "S - Zahájení vyplácení penze z doplňkového penzijního spoření",
    "R - Ukončení vyplácení penze z doplňkového penzijního spoření",
};

// The left join keeps an employee whose insurer is not in MC03, only without the name. The text
// has no condition and no trailing space; callers add " where" themselves.
const QString kVyber = QStringLiteral(
    "select A.*, C.Nazev as NazevZdravPoj"
    "  from M020 A left join MC03 C on C.ZdravPoj = A.ZdravPoj");
// an employee without an insurer has nobody to be notified to
const QString kSPojistovnou = QStringLiteral(" coalesce(trim(A.ZdravPoj), '') not in ('', '0')");

// The caller binds the parameters beforehand; the query is run and closed here. `datum` serves
// only codes other than P and O, which take the employee's own start or end date, also when such a
// code was chosen by hand for the last selection.
void pridej(db::Query& q, MemTable& t, QChar kod, const QDate& datum, VysledekVypoctu& v)
{
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        t.Append();
        KopirujZDotazu(t, q);
        t.FieldByName(QStringLiteral("JMENPRAC")).setAsString(q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed() +
                                                              QLatin1Char(' ') + q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed());
        // These fields are set after the row is copied from the query, so the copy cannot
        // overwrite them.
        t.FieldByName(QStringLiteral("KOD")).setAsString(QString(kod));
        QDate d = datum;
        if (kod == QLatin1Char('P')) d = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
        if (kod == QLatin1Char('O')) d = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
        t.FieldByName(QStringLiteral("DATZMENY")).setAsDate(d);
        // The period follows from the date of the change: 15 March 2026 gives 2026 * 100 + 3 =
        // 202603.
        t.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(d.year() * 100 + d.month());
        // A row the table refuses raises an exception at Post. Cancel then drops the half-made row
        // so the next Append starts afresh, and the run goes on with the refusal counted.
        try {
            t.Post();
            ++v.pridano;
        } catch (...) {
            t.Cancel();
            ++v.odmitnuto;
        }
    }
    q.Close();
}

QString hodnota(const MemTable& t, const char* pole)
{
    if (!t.hasField(QLatin1String(pole))) return {};
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

// The value is escaped here, after any shortening by the caller, so a limit such as 60 counts
// characters of the text and an entity is never cut in half.
void prvek(QStringList& r, int odsazeni, const char* nazev, const QString& hodnota)
{
    r << QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + QLatin1String(nazev) + QLatin1Char('>') + podani::Unik(hodnota) +
             QStringLiteral("</") + QLatin1String(nazev) + QLatin1Char('>');
}

// The match may lie anywhere in the text, so a pattern that is to cover the whole value needs its
// own ^ and $.
bool vzor(const QString& s, const char* re) { return QRegularExpression(QLatin1String(re)).match(s).hasMatch(); }

} // namespace

QStringList PolozkyKodu()
{
    QStringList r;
    for (const char* k : kKody) r << th(k);
    return r;
}

// The table is emptied at the start, so lines from an earlier run or typed by hand are lost. It
// has to be open before it can be emptied.
VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, MemTable& m059)
{
    VysledekVypoctu v;
    if (!m059.isActive()) m059.Open();
    m059.EmptyTable();
    // Arrivals and departures are selected separately, with both end dates included. Someone who
    // started and left within the period gets two lines, one P and one O.
    for (const QChar kod : {QLatin1Char('P'), QLatin1Char('O')}) {
        const QString sloupec = kod == QLatin1Char('P') ? QStringLiteral("A.DatNast") : QStringLiteral("A.DatUkon");
        db::Query q(tr, kVyber + QStringLiteral(" where ") + sloupec + QStringLiteral(" >= :Datum1 and ") + sloupec +
                            QStringLiteral(" <= :Datum2 and") + kSPojistovnou);
        q.ParamByName(QStringLiteral("Datum1")).setDate(z.datum1);
        q.ParamByName(QStringLiteral("Datum2")).setDate(z.datum2);
        pridej(q, m059, kod, {}, v);
    }
    // Without marked employees or a chosen one, the third selection would have no condition on the
    // employee, so the work ends here.
    if (!z.oznaceni && z.cpracov <= 0) return v;
    // the marked employees and the one chosen, each only with an insurer
    QString kdo;
    if (z.oznaceni) {
        QStringList cisla;
        for (int c : z.oznaceniPracovnici) cisla << QString::number(c);
        // An empty "in ()" is not valid SQL. The number -1 keeps the statement valid and is meant
        // to match nobody when marking is on but no one is marked.
        if (cisla.isEmpty()) cisla << QStringLiteral("-1");
        kdo = QStringLiteral("A.CPracov in (") + cisla.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Both choices can apply at once, as in "in (3,7) or A.CPracov = :CPracov". Being one query,
    // it gives an employee who is both marked and chosen a single line.
    if (z.cpracov > 0) kdo = kdo.isEmpty() ? QStringLiteral("A.CPracov = :CPracov") : kdo + QStringLiteral(" or A.CPracov = :CPracov");
    // The brackets around `kdo` are needed because "and" binds tighter than "or"; without them the
    // chosen employee would slip past the insurer condition.
    db::Query q(tr, kVyber + QStringLiteral(" where") + kSPojistovnou + QStringLiteral(" and (") + kdo + QLatin1Char(')'));
    if (z.cpracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(z.cpracov);
    pridej(q, m059, z.kod.toUpper(), z.datumZmeny, v);
    m059.First();
    return v;
}

// `radky` may hold lines of several insurers; only those whose code equals the trimmed `zdravPoj`
// are written and counted.
Soubor Vystup2026Radku(const MemTable& radky, const QString& zdravPoj, const Zamestnavatel& z)
{
    Soubor s;
    const QString ico = z.ico.trimmed();
    // the insurer's number of the payer: the company number and the unit "00"
    const QString platce = QString(8 - std::min<int>(8, int(ico.size())), QLatin1Char('0')) + ico + QStringLiteral("00");
    // A company number of seven digits, 1234567, was padded to 01234567 and became 0123456700,
    // which passes. One longer than eight gets no padding and fails here on its length.
    if (!vzor(platce, "^\\d{10}$")) s.chyby << th("IČ zaměstnavatele ") + ico;
    if (!vzor(z.psc.trimmed(), "^\\d{5}$")) s.chyby << th("PSČ zaměstnavatele");
    if (z.obec.trimmed().isEmpty()) s.chyby << th("obec zaměstnavatele");
    QStringList r{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                  QStringLiteral("<hromadneOznameniZamestnavatele xmlns=\"") + QLatin1String(kJmennyProstor) + QStringLiteral("\">")};
    prvek(r, 2, "identifikacePredmetuPodaniText", th("Hromadné oznámení zaměstnavatele 2026+"));
    prvek(r, 2, "identifikacePredmetuPodaniKod", QStringLiteral("882b97d9-3a41-4552-887b-3942ae92c3ea"));
    prvek(r, 2, "kodZdravotniPojistovny", zdravPoj.trimmed());
    r << QStringLiteral("  <identifikaceZamestnavatele>");
    prvek(r, 4, "identifikacniCisloPlatce", platce);
    prvek(r, 4, "nazevPlatce", z.nazev.trimmed().left(80));
    prvek(r, 4, "adresaPlatceUlice", z.ulice.trimmed().left(60));
    prvek(r, 4, "adresaPlatceCisloPopisneOrientacni", z.cislo.trimmed().left(60));
    prvek(r, 4, "adresaPlatcePsc", z.psc.trimmed());
    prvek(r, 4, "adresaPlatceObec", z.obec.trimmed().left(60));
    // Only the digits are kept, so "+420 123 456 789" becomes 420123456789. A number without
    // digits leaves the element out instead of writing it empty.
    const QString telefon = QString(z.telefon).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (!telefon.isEmpty()) prvek(r, 4, "adresaPlatceTelefon", telefon.left(30));
    r << QStringLiteral("  </identifikaceZamestnavatele>");
    r << QStringLiteral("  <seznamZmenZamestnancu>");
    // The cast is needed to move through the rows. No field is changed, but the cursor of the
    // caller's table is moved and stands past the last row afterwards.
    MemTable& t = const_cast<MemTable&>(radky);
    for (t.First(); !t.Eof(); t.Next()) {
        if (hodnota(t, "ZDRAVPOJ") != zdravPoj.trimmed()) continue;
        const QString kdo = hodnota(t, "CPRACOV") + QLatin1Char(' ') + hodnota(t, "PRIJMENI") + QLatin1Char(' ') + hodnota(t, "JMENO");
        const QString rc = hodnota(t, "RODCIS").remove(QLatin1Char('/'));
        const QString kod = hodnota(t, "KOD");
        const QDate d = t.FieldByName(QStringLiteral("DATZMENY")).isNull() ? QDate() : t.FieldByName(QStringLiteral("DATZMENY")).AsDate();
        // Accepted are nine or ten digits, or the letter M or Z with eight digits. The slash was
        // removed above, so "800101/1234" passes.
        if (!vzor(rc, "^(\\d{9}|\\d{10}|[MZ]\\d{8})$")) s.chyby << kdo + th(": číslo pojištěnce ") + rc;
        if (!d.isValid()) s.chyby << kdo + th(": datum změny");
        // The length test comes first, so an empty or longer code is named without the search. A
        // code P is then found as "P -" in the joined list.
        if (kod.size() != 1 || !PolozkyKodu().join(QString()).contains(kod + QStringLiteral(" -"))) s.chyby << kdo + th(": kód změny");
        r << QStringLiteral("    <zmenaZamestance>");
        prvek(r, 6, "kodzmeny", kod);
        // An invalid date gives an empty text, so the element is present but empty and the line is
        // already named in `chyby`.
        prvek(r, 6, "datumZmeny", d.toString(QStringLiteral("yyyy-MM-dd")));
        prvek(r, 6, "cisloPojistence", rc);
        prvek(r, 6, "jmeno", hodnota(t, "JMENO").left(60));
        prvek(r, 6, "prijmeni", hodnota(t, "PRIJMENI").left(60));
        const QString ulice = (hodnota(t, "ULICE") + QLatin1Char(' ') + hodnota(t, "CP")).trimmed();
        const QString psc = hodnota(t, "PSC").remove(QLatin1Char(' '));
        // The address is written only when the street, town or postcode has some text, and each
        // part only when it has a value. The postcode loses its spaces first, "110 00" becoming
        // 11000, and is left out when it is not five digits.
        if (!ulice.isEmpty() || !hodnota(t, "MESTO").isEmpty() || !psc.isEmpty()) {
            r << QStringLiteral("      <adresa>");
            if (!ulice.isEmpty()) prvek(r, 8, "ulice", ulice.left(60));
            if (!hodnota(t, "MESTO").isEmpty()) prvek(r, 8, "obec", hodnota(t, "MESTO").left(60));
            if (vzor(psc, "^\\d{5}$")) prvek(r, 8, "psc", psc);
            r << QStringLiteral("      </adresa>");
        }
        r << QStringLiteral("    </zmenaZamestance>");
        ++s.pocet;
    }
    r << QStringLiteral("  </seznamZmenZamestnancu>");
    r << QStringLiteral("</hromadneOznameniZamestnavatele>");
    if (s.pocet == 0) s.chyby << th("Doklad nemá žádné řádky pro pojišťovnu ") + zdravPoj + QStringLiteral(" !");
    s.bajty = r.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return s;
}

// Codes that differ only in padding are merged by the trim. The result is sorted by code and read
// by position, as the expression has no column name of its own.
QStringList PojistovnyDokladu(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select distinct trim(ZdravPoj) from M059 where Doklad = :Doklad order by 1"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString();
    return r;
}

// The lines are ordered by change code and then by name, and appear in the notice in that order;
// Vystup2026Radku does no sorting.
Soubor Vystup2026(db::Transaction& tr, qint64 doklad, const QString& zdravPoj, const Zamestnavatel& z)
{
    db::Query q(tr, QStringLiteral("select * from M059 where Doklad = :Doklad and ZdravPoj = :ZP order by Kod, Prijmeni, Jmeno"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    q.ParamByName(QStringLiteral("ZP")).setString(zdravPoj.trimmed());
    q.ExecQuery();
    MemTable t(QStringLiteral("M059"));
    NaplnZDotazu(t, q);
    return Vystup2026Radku(t, zdravPoj, z);
}

} // namespace hoz
