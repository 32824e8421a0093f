/*
 * Turns the rows of a filled overview table into the bytes of an Intrastat import file. The caller
 * reads the country codes from the database first and passes them in, so building the file itself
 * needs no database. Columns are checked before the first row, and a country that cannot be
 * resolved abandons the whole file: the result is then empty and the reason is in the error text.
 * The number helpers drop the sign, which survives only in the transaction code.
 */
#include "stock/knihadokladu/intrastatcsv.h"
#include <QLocale>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::intrastatcsv {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// Used for the names of the code list and for those of the rows, so both sides of the lookup are
// trimmed and upper-cased by the same Czech rules.
QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// Without thousands and trailing zeros, with the decimal comma.
QString obecne(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    // Characters are removed only while there is a comma: "12,5000" becomes "12,5", and "100,0000"
    // loses its zeros and then the comma, which ends the loop and keeps the zeros of "100".
    while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(','))))
        t.chop(1);
    return t;
}

Currency absolutne(Currency c) { return c < Currency() ? -c : c; }

// The goods whose quantity in supplementary units the declaration leaves out.
const QStringList kBezMnozstvi = {P("27101981"), P("30065000"), P("39232100"), P("74151000"), P("87087010"), P("87087050")};

} // namespace

QMap<QString, QString> KodyZemi(db::Transaction& tr)
{
    QMap<QString, QString> r;
    db::Query q(tr, P("select ZEME, KODZEME from HS09 where coalesce(KODZEME, '') <> ''"));
    q.ExecQuery();
    // Where two names are equal once upper-cased, the later row read replaces the earlier.
    for (; !q.Eof(); q.Next()) r.insert(velka(q.field(0).AsString()), q.field(1).AsString().trimmed().toUpper());
    return r;
}

QString Mnozstvi(const Currency& c)
{
    // The sign is dropped before the size is tested, so -5 is rounded as 5. From 1 up whole units
    // are kept, 1234.567 giving "1235"; below it thousandths, 0.4567 giving "0,457".
    const Currency a = absolutne(c);
    return obecne(a >= Currency::fromInt(1) ? Zaokrouhli(0, a) : Zaokrouhli(-3, a));
}

QByteArray SouborIntrastat(MemTable& radky, const QString& typDp, const QDate& datum1, const QString& dic,
                           const QMap<QString, QString>& kody, QString& chyba)
{
    // A caller that reuses its variable must not see an old message, since the text is what tells
    // failure from success.
    chyba.clear();
    const bool prijem = typDp.trimmed().toUpper() == QLatin1String("NA");
    // Purchases and sales keep their value in different columns. The check below asks for the one
    // this direction reads, so purchases pass without PKC.
    const QString hodnota = prijem ? P("KCCELK") : P("PKC");
    for (const QString& pole : {P("ZEME"), P("DIC"), P("NAZEVIS"), P("MNOZ"), P("CELKVAHA"), hodnota})
        if (!radky.hasField(pole)) {
            chyba = P("Export do CSV souboru je jen z vyhodnocení podle země, DIČ a skupin !");
            return {};
        }
    QStringList radkySouboru{P("mes;rok;dic;smer;dic_partnera;stat;kraj_puvodu;zeme_puvodu;transakce;druh_dopravy;"
                               "dodaci_podminky;typ_vety;kod_zbozi;stat_znak;nazev_zbozi;hmotnost;mnozstvi_mj;fakt_hodnota;"
                               "int_pozn1;int_pozn2;")};
    radky.DisableControls();
    // Restores the cursor and the controls on every way out, including the early return for an
    // unknown country.
    struct Konec {
        MemTable& t;
        ~Konec()
        {
            t.First();
            t.EnableControls();
        }
    } konec{radky};
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const QString zeme = velka(radky.FieldByName(P("ZEME")).AsString());
        // The name of the code list, or a code it knows.
        QString kod = kody.value(zeme);
        // A two-letter entry is accepted as a code only if the list contains it; the name has been
        // tried first.
        if (kod.isEmpty() && zeme.size() == 2 && kody.values().contains(zeme)) kod = zeme;
        if (kod.isEmpty()) {
            chyba = P("Země „") + radky.FieldByName(P("ZEME")).AsString().trimmed() + P("“ není v číselníku zemí, soubor nebyl zapsán !");
            return {};
        }
        const QString nazevIS = radky.FieldByName(P("NAZEVIS")).AsString();
        const qsizetype pomlcka = nazevIS.indexOf(QLatin1Char('-'));
        // The goods code is what stands before the first dash: "39232100-abc" gives "39232100".
        // Without a dash the whole text is taken.
        const QString zbozi = pomlcka < 0 ? nazevIS : nazevIS.left(pomlcka);
        const Currency mnoz = radky.FieldByName(P("MNOZ")).AsCurrency();
        // Twenty fields in the order of the heading above, the unused ones left as empty texts to
        // hold their places. A negative quantity changes the transaction code, while weight,
        // quantity and value are written without a sign.
        const QStringList pole = {
            QString::number(datum1.month()),
            QString::number(datum1.year()),
            dic,
            prijem ? P("1") : P("2"),
            radky.FieldByName(P("DIC")).AsString(),
            kod,
            QString(),
            P("QU"),
            mnoz < Currency() ? P("21") : P("11"),
            P("3"),
            P("K"),
            P("ST"),
            zbozi,
            QString(),
            QString(),
            Mnozstvi(radky.FieldByName(P("CELKVAHA")).AsCurrency()),
            kBezMnozstvi.contains(zbozi) ? QString() : Mnozstvi(mnoz),
            obecne(Zaokrouhli(0, absolutne(radky.FieldByName(hodnota).AsCurrency()))),
            QString(),
            QString(),
        };
        // Joining puts semicolons between the fields; the added one closes the last field, as in
        // the heading.
        radkySouboru << pole.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return QByteArray("\xEF\xBB\xBF") + (radkySouboru.join(P("\r\n")) + P("\r\n")).toUtf8();
}

} // namespace stock::intrastatcsv
