/*
 * Reads job data from the database into in-memory tables and turns those into printed reports or
 * PDFs mailed to the people responsible for the jobs. The print functions load their rows in a
 * short read-only transaction, stop when there are none, and hand the table to the print service.
 * The mail-out first collects the addresses of the period, then loads, renders and optionally
 * mails one address at a time, writing one protocol row for each. Both ways share the same
 * consumption query, so a mailed PDF and a printed report select lines by the same conditions.
 */
#include "production/rozesilani.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"
#include "shared/transfer/posta.h"

namespace rozesilani {

namespace {

// An invalid date gives an empty string here, so it would show as a gap in the subject, text or
// report heading.
QString d(const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); }

// The statement passed in must name all four parameters. The consumption query and both address
// queries do, which keeps their period and job limits, inclusive at both ends, the same.
void obdobi(db::Query& q, const Obdobi& o)
{
    q.ParamByName(QStringLiteral("DATUM1")).setDate(o.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(o.datum2);
    q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(o.zakazka1);
    q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(o.zakazka2);
}

// Works on row sets with different columns: a name the table does not have gives a negative index
// and is skipped. It has to run after the table is filled, because the fields come from the query.
void formaty(MemTable& t)
{
    for (const char* p : {"KC", "PORIZNAK", "PCENA", "PCENAD", "CENA"})
        if (const int i = t.fieldIndex(QLatin1String(p)); i >= 0) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    // Decimals of a quantity are shown only where it has them, unlike the amounts above with their
    // fixed two places.
    if (const int i = t.fieldIndex(QStringLiteral("MNOZ")); i >= 0) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.##");
}

// the consumption lines of the stock issues, the jobs of the range in the period
const QString kSpotreba = QStringLiteral(
    "SELECT S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST, S022.RADEK, S022.CISLO,"
    " S022.NAZEV, S022.POPIS, S022.MJ, S022.MNOZ, S022.KC, S022.PORIZNAK, S022.PCENA, S022.STRED, S022.ZAKAZKA,"
    " Z.NAZEV as NAZEVDOZAK, Z.NAZEVZAK, HC51.NAZEV as NAZEVSTRED, Z.POZNAMKA as POZNAMKAZAK, Z.EMAIL, Z.TECHNIK"
    " FROM S022 join S021 on S021.DOKLAD = S022.DOKLAD"
    " left join V021 Z on Z.ZAKAZKA = S022.ZAKAZKA left join HC51 on HC51.STRED = S022.STRED"
    " WHERE (S022.TYPDP = 'SP') and (S022.BS = 'N')"
    "   and ((S022.DRUH < '4') or ((S022.DRUH = '9') and (S022.KC >= 0)))"
    "   and (S022.ZAKAZKA >= :ZAKAZKA1) and (S022.ZAKAZKA <= :ZAKAZKA2)"
    "   and (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2)");

} // namespace

// For a Wednesday the 15th the day of the week is 3, so the end is Sunday the 12th and the start
// Monday the 6th. On a Sunday 7 days are taken off, so the week ending that day is not yet
// counted.
Obdobi MinulyTyden(const QDate& dnes)
{
    Obdobi o;
    o.datum2 = dnes.addDays(-dnes.dayOfWeek());
    o.datum1 = o.datum2.addDays(-6);
    o.zakazka1 = 1;
    o.zakazka2 = 9999999999LL;
    return o;
}

// The two case expressions test the same conditions in the same order and must be changed
// together, or rows would stand under a heading of another section. Section 9 takes both the "PP"
// documents and the unlisted sources; sorting by ZDROJ next keeps the "PP" rows together. The
// source test sits in the join conditions, not in the where clause, so that rows of other sources
// stay in the result with empty invoice columns and zero stock values.
void NactiVyhodnoceni(db::Transaction& tr, int64_t zakazka, const Obdobi& o, MemTable& radky)
{
    // the kinds 5 and 6 decide before the source
    db::Query q(tr, QStringLiteral(
        "select case when R.TYPPOL = '5' then 5 when R.TYPPOL = '6' then 6 when R.ZDROJ = 'SD' then 0"
        " when R.ZDROJ = 'FP' then 1 when R.ZDROJ = 'FV' then 2 when R.ZDROJ = 'BV' and R.TYPPOL = '7' then 7"
        " when R.ZDROJ = 'BV' and R.TYPPOL = '8' then 8 when R.ZDROJ = 'PP' then 9 when R.ZDROJ = 'PV' then 10 else 9 end as ODDIL,"
        " case when R.TYPPOL = '5' then 'Úhrady přijatých faktur' when R.TYPPOL = '6' then 'Úhrady vystavených faktur'"
        " when R.ZDROJ = 'SD' then 'Přehled skladových dokladů' when R.ZDROJ = 'FP' then 'Přehled přijatých faktur'"
        " when R.ZDROJ = 'FV' then 'Přehled vystavených faktur'"
        " when R.ZDROJ = 'BV' and R.TYPPOL = '7' then 'Přehled plateb z bank.účtu'"
        " when R.ZDROJ = 'BV' and R.TYPPOL = '8' then 'Přehled plateb na bank.účet'"
        " when R.ZDROJ = 'PP' then 'Přehled příjmových dokladů' when R.ZDROJ = 'PV' then 'Přehled výdajových dokladů'"
        " else 'Přehled ostatních dokladů' end as NADPISODDILU,"
        " Z.NAZEV as NAZEVDO, Z.NAZEVZAK, Z.DATPRI, Z.DATPRE, Z.POZNAMKA, R.ZAKAZKA, R.ZDROJ, R.TYPPOL, R.DOKLAD,"
        " R.RADEK, R.DATUM, R.CISLO, R.NAZEV, R.POPIS, R.MJ, R.MNOZ, R.PCENA, R.PCENAD,"
        " coalesce(FP.DATDPH, FV.DATDPH) as DATDPH, FP.TEXTFA, coalesce(S.CENA, 0) as CENA, coalesce(S.KC, 0) as KC,"
        " coalesce(S.PORIZNAK, 0) as PORIZNAK"
        " from V022 R join V021 Z on Z.ZAKAZKA = R.ZAKAZKA"
        " left join H021 FP on R.ZDROJ = 'FP' and FP.FAKTURA = R.DOKLAD"
        " left join H023 FV on R.ZDROJ = 'FV' and FV.FAKTURA = R.DOKLAD"
        " left join S022 S on R.ZDROJ = 'SD' and S.DOKLAD = R.DOKLAD and S.RADEK = R.RADEK"
        " where (R.ZAKAZKA = :ZAKAZKA) and (R.DATUM >= :DATUM1) and (R.DATUM <= :DATUM2)"
        " order by 1, R.ZDROJ, R.CISLO, R.DOKLAD, R.DATUM"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ParamByName(QStringLiteral("DATUM1")).setDate(o.datum1);
    q.ParamByName(QStringLiteral("DATUM2")).setDate(o.datum2);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    formaty(radky);
    radky.First();
}

// A null `email` means no restriction by address, while a pointer to an empty string selects the
// jobs without one. The two must not be confused: the full print passes null, the mail-out a real
// address.
void NactiSpotrebu(db::Transaction& tr, const Obdobi& o, const QString* email, MemTable& radky)
{
    QString sql = kSpotreba;
    // The clause and its parameter go together: the value is bound below under the same condition,
    // since the parameter exists only when this text was added.
    if (email) sql += QStringLiteral("   and (coalesce(Z.Email,'') = :Email)");
    sql += QStringLiteral(" ORDER BY S022.Zakazka, S022.DATUM, S022.DOKLAD, S022.RADEK");
    db::Query q(tr, sql);
    obdobi(q, o);
    if (email) q.ParamByName(QStringLiteral("Email")).setString(*email);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    formaty(radky);
    radky.First();
}

// The conditions are wider than those of the consumption lines, as the item kind is not tested. An
// address can therefore be listed although it has no line to print, and the mail-out has to handle
// that case. A missing address and an empty one fall into one group.
std::vector<Adresa> AdresySpotreby(db::Transaction& tr, const Obdobi& o)
{
    std::vector<Adresa> out;
    {
        db::Query q(tr, QStringLiteral("select coalesce(Z.Email, '') as EMAIL, max(Z.Technik) as TECHNIK"
                                       " FROM S022 left join V021 Z on Z.ZAKAZKA = S022.ZAKAZKA"
                                       " WHERE (S022.TYPDP = 'SP') and (S022.BS = 'N')"
                                       "   and (S022.ZAKAZKA >= :ZAKAZKA1) and (S022.ZAKAZKA <= :ZAKAZKA2)"
                                       "   and (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2)"
                                       " group by 1"));
        obdobi(q, o);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            out.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), {}, {}});
    }
    // Prepared once and run again for each address; it is closed after each pass before new values
    // are bound.
    db::Query z(tr, QStringLiteral("select distinct S022.ZAKAZKA FROM S022 left join V021 Z on Z.ZAKAZKA = S022.ZAKAZKA"
                                   " WHERE (S022.TYPDP = 'SP') and (S022.BS = 'N')"
                                   "   and (S022.ZAKAZKA >= :ZAKAZKA1) and (S022.ZAKAZKA <= :ZAKAZKA2)"
                                   "   and (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2)"
                                   "   and (coalesce(Z.Email, '') = :Email) order by 1"));
    for (Adresa& a : out) {
        obdobi(z, o);
        z.ParamByName(QStringLiteral("Email")).setString(a.email);
        for (z.ExecQuery(); !z.Eof(); z.Next()) a.zakazky << z.field(0).AsString().trimmed();
        z.Close();
    }
    return out;
}

// Only unaccented letters, digits and "._-" survive, so a local part "výroba-1" gives "vroba-1"
// after the date and underscore. Leading dots are dropped as well.
QString SouborPrehledu(const QString& slozka, const QDate& datum1, const QString& email)
{
    QString jmeno = email.section(QLatin1Char('@'), 0, 0);
    QString cisty;
    for (const QChar c : jmeno)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            cisty += c;
    while (cisty.startsWith(QLatin1Char('.'))) cisty.remove(0, 1);
    // A local part made up only of removed characters would leave no name, so a fixed one stands
    // in.
    if (cisty.isEmpty()) cisty = QStringLiteral("prehled");
    return QDir(slozka).filePath(datum1.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') + cisty + QStringLiteral(".pdf"));
}

// The limit of 50 equals the width of the EMAIL column in the protocol, so an accepted address is
// never cut there.
bool PlatnaAdresa(const QString& email)
{
    // The domain needs at least one dot, and its last part may not contain or be followed by one.
    // Quotes and angle brackets are refused too, so a form with a display name does not pass.
    const QRegularExpression adresa(QStringLiteral("^[^@\\s;,<>\"]+@[^@\\s;,<>\"]+\\.[^@\\s;,<>\".]+$"));
    return email.size() <= 50 && adresa.match(email).hasMatch();
}

QString PredmetPrehledu(const Obdobi& o)
{
    return QStringLiteral("Spotřeba materiálu na zakázky za ") + d(o.datum1) + QStringLiteral(" - ") + d(o.datum2);
}

// Escaping lets characters such as "&" or "<" in the closing appear as text. Its line feeds stay
// as they are; the mail-out turns them into breaks afterwards.
QString TextPrehledu(const Obdobi& o, const QString& podpis)
{
    return QStringLiteral("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\r") + QStringLiteral("Posílám přehled spotřeby materiálu na zakázky za období ")
           + d(o.datum1) + QStringLiteral(" - ") + d(o.datum2) + QStringLiteral("<BR><BR>\r\n\r\n") + podpis.toHtmlEscaped()
           + QStringLiteral("</BODY>\r</HTML>");
}

// A failure at one address is recorded as its state and the loop goes on with the next. With
// `posilat` false the result is 0, even when files were created, because it counts sent mails
// only.
int RozesliPrehledy(const Obdobi& o, bool posilat, MemTable& protokol)
{
    static const MemFieldSpec pole[] = {{"EMAIL", MemFieldType::String, 50}, {"TECHNIK", MemFieldType::String, 40},
                                        {"ZAKAZKY", MemFieldType::String, 300}, {"STAV", MemFieldType::String, 40}};
    // The old fields are removed before the new ones are added, so the same table can be passed in
    // for another run.
    protokol.Close();
    protokol.clearFields();
    protokol.addFields(pole);
    protokol.Open();
    const QString slozka = VratPracovniSlozku() + QStringLiteral("zakazky");
    QDir().mkpath(slozka);
    // the closing: the user, the firm and how to reach it
    QString podpis;
    for (const QString& s : {TH002.Uzivatel.str().trimmed(), TH002.Nazev.str().trimmed(), TH002.Telefon1.str().trimmed(),
                             TH002.AdresaEmail.str().trimmed()})
        if (!s.isEmpty()) podpis += s + QLatin1Char('\n');
    // The replacement must follow the escaping, otherwise the inserted <BR> tags would be escaped
    // too and show up as text.
    const QString text = TextPrehledu(o, podpis).replace(QStringLiteral("\n"), QStringLiteral("<BR>\n"));
    int odeslano = 0;
    std::vector<Adresa> adresy;
    {
        // This transaction lives only in its block, so it does not span the rendering and mailing
        // of the whole list.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        adresy = AdresySpotreby(tr, o);
    }
    for (Adresa& a : adresy) {
        MemTable radky(QStringLiteral("DatTisk"));
        // An address left empty stands for the jobs without one. It still gets a protocol row,
        // which shows whose jobs lack an address.
        if (a.email.isEmpty()) {
            a.stav = QStringLiteral("Není zadán email");
        } else {
            {
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                tr.start();
                NactiSpotrebu(tr, o, &a.email, radky);
            }
            // Tested before the address is checked, so an invalid address without lines is
            // reported as having no issues. Neither case produces a PDF.
            if (radky.IsEmpty()) {
                a.stav = QStringLiteral("V zadaném období není žádná výdejka");
            } else if (!PlatnaAdresa(a.email)) {
                a.stav = QStringLiteral("Neplatná adresa, neodesláno");
            } else {
                const QString soubor = SouborPrehledu(slozka, o.datum1, a.email);
                // A file left from an earlier run would otherwise pass the existence test below
                // and be mailed as the new one.
                QFile::remove(soubor);
                TiskovaUloha uloha;
                uloha.nazev = QStringLiteral("TZAKVYH2");
                uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), d(o.datum1), d(o.datum2),
                                              QString::number(o.zakazka1), QString::number(o.zakazka2)};
                // The job holds only a pointer, so the table has to outlive the run of the report.
                uloha.radky = &radky;
                uloha.mailPredmet = QLatin1Char('#') + soubor;
                SpustSestavu(uloha, 42);
                // Success is judged by the file itself; the return value of the report run is not
                // used.
                if (!QFileInfo::exists(soubor)) {
                    a.stav = QStringLiteral("Přehled se nepodařilo vytvořit");
                } else if (!posilat) {
                    a.stav = QStringLiteral("Vytvořen soubor");
                } else {
                    const StavMailu s = OdesliMail(a.email, QString(), QString(), PredmetPrehledu(o),
                                                   QLatin1Char('"') + soubor + QLatin1Char('"'), text, TH002.CU, QStringLiteral("CZ"));
                    a.stav = s == StavMailu::Odeslano      ? QStringLiteral("Odesláno")
                             : s == StavMailu::Nepripojeno ? QStringLiteral("Nepodařilo se spojit se serverem")
                             : s == StavMailu::ChybiPriloha ? QStringLiteral("Chybí příloha")
                                                            : QStringLiteral("Neodesláno");
                    if (s == StavMailu::Odeslano) ++odeslano;
                }
            }
        }
        // Reached on every path through the branches above, so each address has exactly one row.
        // The texts are cut to the column widths declared at the top.
        protokol.Append();
        protokol.NastavPole(QStringLiteral("EMAIL"), a.email.left(50));
        protokol.NastavPole(QStringLiteral("TECHNIK"), a.technik.left(40));
        protokol.NastavPole(QStringLiteral("ZAKAZKY"), a.zakazky.join(QStringLiteral(", ")).left(300));
        protokol.NastavPole(QStringLiteral("STAV"), a.stav.left(40));
        protokol.Post();
    }
    protokol.First();
    return odeslano;
}

namespace {

// The report name is also the first parameter and the firm the second; the caller's own values
// follow from the third. The mail-out builds its list in the same order for the same report.
bool tiskni(const QString& nazev, const QStringList& parametry, MemTable& radky, int zpus)
{
    TiskovaUloha uloha;
    uloha.nazev = nazev;
    uloha.parametry = QStringList{nazev, TH002.Nazev.str().trimmed()} + parametry;
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    return SpustSestavu(uloha, zpus);
}

} // namespace

// False can mean that no rows were found or that the report run itself returned false.
bool TiskVyhodnoceni(int64_t zakazka, const Obdobi& o, int zpus)
{
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        NactiVyhodnoceni(tr, zakazka, o, radky);
    }
    if (radky.IsEmpty()) return false;
    return tiskni(QStringLiteral("TZAKVYH1"), {d(o.datum1), d(o.datum2), QString::number(zakazka)}, radky, zpus);
}

bool TiskSpotreby(const Obdobi& o, int zpus)
{
    MemTable radky(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // Null takes the jobs of all addresses, including those without one.
        NactiSpotrebu(tr, o, nullptr, radky);
    }
    if (radky.IsEmpty()) return false;
    return tiskni(QStringLiteral("TZAKVYH2"), {d(o.datum1), d(o.datum2), QString::number(o.zakazka1), QString::number(o.zakazka2)},
                  radky, zpus);
}

// Expects the table filled by the mail-out. Unlike the other prints it neither tests for rows nor
// passes on the result.
void TiskProtokolu(MemTable& protokol, int zpus)
{
    tiskni(QStringLiteral("TZAKVYH2P"), {}, protokol, zpus);
}

} // namespace rozesilani
