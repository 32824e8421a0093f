/*
 * Turns a spreadsheet listing a group's material into lines for a production order and supplies
 * the checks and questions around that import. Cells are first read into code and quantity pairs,
 * then each code is looked up in the database as a stock item or a wage item. Problems are added
 * to a list of messages while the remaining rows are still processed, so a caller has to look at
 * that list as well as at the result. Nothing here writes to the database.
 */
#include "production/rozpisskupiny.h"
#include <QRegularExpression>
#include "platform/db/query.h"
#include "platform/sesitcteni.h"
#include "production/sluzbakusovniku.h"

namespace rozpisskupiny {

namespace {

QString txtR(const char* t) { return QString::fromUtf8(t); }

// Blanks inside the text go too, not just those at the ends, so "12 34" becomes "1234".
QString bezMezer(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The list of a group's material is numbered from 1 to 3 column pairs of 100 rows.
constexpr int RadkuListu = 100;
// The quantity stands one column to the right of each code, in columns 3, 6 and 9.
constexpr int SloupceKodu[] = {2, 5, 8};

struct Nalez {
    QString nazev, popis, mj, info6;
};

// The statement must return four columns in the order of the struct and take :CISLO; only the
// first row is used.
std::optional<Nalez> najdi(db::Transaction& tr, const QString& sql, const QString& cislo)
{
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    return Nalez{q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                 q.field(3).AsString().trimmed()};
}

} // namespace

// The prefix is one character for "P" and "T" numbers and three for others, and blanks after it
// are dropped: "P 123" gives "P123.xlsx", "ABC 45/1" gives "ABC451.xlsx".
QString NavrhSouboru(const QString& cisloVP)
{
    const QString n = cisloVP;
    QString jmeno = (n.startsWith(QLatin1Char('P')) || n.startsWith(QLatin1Char('T')))
                        ? n.left(1) + n.mid(1, 10).trimmed()
                        : n.left(3) + n.mid(3, 10).trimmed();
    // an order number is typed text: nothing of it may lead out of the folder
    jmeno.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    jmeno.replace(QStringLiteral(".."), QStringLiteral("."));
    return jmeno + QStringLiteral(".xlsx");
}

// Goes down one column pair before starting the next, and the result keeps that order. A quantity
// that is zero or cannot be read skips the row without a message; a negative one is reported.
std::vector<BunkaRozpisu> BunkyRozpisu(const sesit::ListSesitu& list, QStringList& chyby)
{
    std::vector<BunkaRozpisu> v;
    for (const int sk : SloupceKodu) {
        for (int r = 1; r <= RadkuListu; ++r) {
            const QString mnozText = list.bunka(r, sk + 1).trimmed();
            const std::optional<Currency> m = kusovniky::MnozstviZTextu(mnozText);
            if (!m || m->isZero()) continue;
            if (*m < Currency()) {
                chyby << txtR("Řádek %1: záporné množství %2 !").arg(r).arg(mnozText);
                continue;
            }
            v.push_back(BunkaRozpisu{r, sk, bezMezer(list.bunka(r, sk)), *m});
        }
    }
    return v;
}

// The fourth character is replaced by zeros: "ABC-12345" becomes "ABC000012345", or "ABC00012345"
// when `kratsi` is set. The result is cut to 15 characters.
QString CisloPolozky(const QString& kod, bool kratsi)
{
    return (kod.left(3) + (kratsi ? QStringLiteral("000") : QStringLiteral("0000")) + kod.mid(4, 10)).left(15);
}

std::vector<RadekPrikazu> RadkyRozpisu(db::Transaction& tr, const std::vector<BunkaRozpisu>& bunky, const QString& skup,
                                       QStringList& chyby)
{
    static const QString polozka = QStringLiteral("select NAZEV, POPIS, MJ, INFO6 from S010 where CISLO = :CISLO");
    // The empty fourth column keeps the shape of the result equal to the stock item statement, so
    // one lookup serves both.
    static const QString mzdova = QStringLiteral("select NAZEV, POPIS, MJ, '' from VC05 where CISLO = :CISLO");
    std::vector<RadekPrikazu> radky;
    for (const BunkaRozpisu& b : bunky) {
        if (b.kod.isEmpty()) continue;
        RadekPrikazu r;
        r.mnoz = b.mnoz;
        r.skup = skup;
        std::optional<Nalez> n;
        // The length decides the kind: more than four characters is a stock item, tried with four
        // zeros and then three; anything shorter is a wage item and goes to group 9.
        if (b.kod.size() > 4) {
            r.cislo = CisloPolozky(b.kod, false);
            n = najdi(tr, polozka, r.cislo);
            if (!n) {
                r.cislo = CisloPolozky(b.kod, true);
                n = najdi(tr, polozka, r.cislo);
            }
            // Such an item goes to group 1 whatever group was asked for.
            if (n && n->info6 == QLatin1String("11")) r.skup = QStringLiteral("1");
        } else {
            r.cislo = b.kod;
            r.skup = QStringLiteral("9");
            n = najdi(tr, mzdova, r.cislo);
        }
        if (!n) {
            chyby << txtR("Položka %1 %2 nenalezena !").arg(r.cislo, kusovniky::TextMnozstvi(b.mnoz));
            continue;
        }
        r.nazev = n->nazev;
        r.popis = n->popis;
        r.mj = n->mj;
        radky.push_back(r);
    }
    return radky;
}

// An empty string means the group may be changed. The count always yields one row, so no end test
// is needed.
QString KontrolaVydeje(db::Transaction& tr, const QString& cisloVP, const QString& skup)
{
    db::Query q(tr, QStringLiteral("select count(*) from V047 where CISLOVP = :CISLOVP and SKUP = :SKUP"
                                   " and coalesce(MNOZVYD, 0) <> 0"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ParamByName(QStringLiteral("SKUP")).setString(skup);
    q.ExecQuery();
    if (q.field(0).AsInteger() == 0) return {};
    return txtR("Materiál skupiny %1 u položky %2 již byl vydán !\rNelze provést opravu rozpisu položek skupiny %1 !")
        .arg(skup, cisloVP);
}

// Relies on the log text beginning with the upper-case path, as TextNacteni builds it; at most its
// first 100 characters are compared.
std::optional<QDateTime> PosledniNacteni(db::Transaction& tr, const QString& cisloVP, const QString& soubor)
{
    // the path is compared as text, never spliced into the statement
    db::Query q(tr, QStringLiteral("select max(DATUM) from V049 where CISLOVP = :CISLOVP"
                                   " and upper(TEXT) starting with :CESTA"));
    q.ParamByName(QStringLiteral("CISLOVP")).setString(cisloVP);
    q.ParamByName(QStringLiteral("CESTA")).setString(soubor.toUpper().left(100));
    q.ExecQuery();
    // The maximum over no rows is still one row, holding null, so the null test is what detects a
    // first import.
    if (q.Eof() || q.field(0).isNull()) return std::nullopt;
    return q.field(0).AsDateTime();
}

QString TextNacteni(const QString& soubor, const QString& skup)
{
    return soubor.toUpper() + txtR(" - načtení rozpisu položek ze souboru - ") + skup;
}

// The three values are filled in by a single call, so a "%1" within a file name is not replaced in
// turn.
QString OtazkaOpakovani(const QString& skup, const QString& soubor, const QDateTime& kdy)
{
    return txtR("Rozpis materiálu skupiny %1 ze souboru %2\rbyl již načten dne %3\rPokračovat ve zpracování ?")
        .arg(skup, soubor, kdy.toString(QStringLiteral("d.M.yyyy h:mm")));
}

QString OtazkaZadaneSkupiny(const QString& skup)
{
    return txtR("Výrobek již má zadán rozpis skupiny %1 !\rPokračovat zápisem rozpisu položek ?").arg(skup);
}

} // namespace rozpisskupiny
