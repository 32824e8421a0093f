/*
 * Reads a ";"-separated product list, looks its products up in the database and writes the list
 * back with the document's invoice number and dates. NactiSeznamVyrobku must come first: it finds
 * the KORVAN column, and that position later tells PrestavenyRadek where to cut each row.
 * CisloVyrobku cleans the number a row carries, NactiVyrobek reads the item, card and production
 * order for a number, and VarSymZPopisuVyroby takes a symbol out of an order's description.
 * PrestavenySeznam and UlozSeznamVyrobku then produce the saved file. File failures are reported
 * by a false result and a text in `chyba`.
 */
#include "stock/pohyb/seznamvyrobku.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>
#include <QStringDecoder>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::pohyb {

namespace {

// The file is read into memory in one piece, so its size is checked against this 16 MiB limit
// before it is opened.
constexpr qint64 kNejvetsiSeznam = 16 * 1024 * 1024;

// Gives the word after the first occurrence of the marker, up to the next blank. The marker must
// be passed in capitals, because only the text is raised. "Zak. vevo 4711 sever" with "VEVO" gives
// "4711"; a marker with nothing after it gives an empty string.
QString slovoZa(const QString& text, const QString& znacka)
{
    const int i = text.toUpper().indexOf(znacka);
    if (i < 0) return {};
    const QString zbytek = text.mid(i + znacka.size()).trimmed();
    const int mezera = zbytek.indexOf(QLatin1Char(' '));
    return mezera < 0 ? zbytek : zbytek.left(mezera);
}

} // namespace

bool NactiSeznamVyrobku(const QString& soubor, SeznamVyrobku& s, QString& chyba)
{
    // The result is cleared first, so a failed read never leaves rows of an earlier list behind.
    s = SeznamVyrobku{};
    const QFileInfo i(soubor);
    QFile f(soubor);
    if (!i.isFile() || i.size() > kNejvetsiSeznam || !f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze načíst !");
        return false;
    }
    const QByteArray data = f.readAll();
    // Plain text in UTF-8 or CP1250 holds no zero byte, so one marks a binary file or a UTF-16
    // text.
    if (data.contains('\0')) {
        chyba = QStringLiteral("Soubor ") + soubor + QStringLiteral(" není seznamem výrobků !");
        return false;
    }
    // UTF-8 where the bytes are that, else the Windows code page of the older files.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The byte order mark is cut off, otherwise it would stick to the first column title.
    QString text = utf8(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
    if (utf8.hasError()) text = codepage::decode(data, "CP1250");
    QStringList radky = text.split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    if (radky.isEmpty()) {
        chyba = QStringLiteral("Soubor ") + soubor + QStringLiteral(" je prázdný !");
        return false;
    }
    const QStringList titulky = radky.first().split(QLatin1Char(';'));
    // The loop does not stop at a match, so the last KORVAN column wins. Titles are compared
    // trimmed and regardless of case.
    for (int k = 0; k < titulky.size(); ++k)
        if (titulky[k].trimmed().toUpper() == QLatin1String("KORVAN")) s.korvan = k;
    if (s.korvan < 0) {
        chyba = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nemá sloupec KORVAN s číslem položky !");
        return false;
    }
    // "Kod;Faktura;KORVAN;Cena" gives korvan 2 and the title "Kod;Faktura". When KORVAN is the
    // first column there is no ";KORVAN" to find and the title is empty.
    const int konec = radky.first().toUpper().indexOf(QStringLiteral(";KORVAN"));
    s.titulek = konec < 0 ? QString() : radky.first().left(konec);
    for (int n = 1; n < radky.size(); ++n) {
        if (radky[n].trimmed().isEmpty()) continue;
        // Rows are not padded to the number of titles, so a row may be shorter than korvan and its
        // size must be checked before indexing.
        QStringList pole = radky[n].split(QLatin1Char(';'));
        for (QString& p : pole) {
            p = p.trimmed();
            // One outer pair of quotes is removed; the length test keeps a lone quote from
            // counting as both ends.
            if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"'))) p = p.mid(1, p.size() - 2);
        }
        s.radky << pole;
    }
    return true;
}

// "P 12 34" becomes "P1234", while "K 12 34" keeps its inner blanks. The test is for a capital P
// only.
QString CisloVyrobku(const QString& hodnota)
{
    QString c = hodnota.trimmed();
    if (c.startsWith(QLatin1Char('P'))) c.remove(QLatin1Char(' '));
    return c;
}

// The presence of VEVO decides, not the word found: "BS 22 VEVO" gives an empty string and does
// not fall back to 22.
QString VarSymZPopisuVyroby(const QString& popisVyr)
{
    const QString vevo = slovoZa(popisVyr, QStringLiteral("VEVO"));
    if (popisVyr.toUpper().contains(QStringLiteral("VEVO"))) return vevo;
    return slovoZa(popisVyr, QStringLiteral("BS"));
}

QString PopisVyrobku(const QString& cislo)
{
    if (cislo.startsWith(QLatin1Char('K'))) return QStringLiteral("obytný kontejner");
    if (cislo.startsWith(QLatin1Char('P'))) return QStringLiteral("příslušenství");
    return {};
}

// Positions count from 0 and the replacements apply only where they lie before korvan. An invalid
// date leaves an empty field, so the later columns keep their places. Commas are replaced after
// the substitution, so "1,5" becomes "1.5" and the invoice text is treated alike.
QString PrestavenyRadek(const QStringList& pole, int korvan, const QString& faktura, const QDate& datum,
                        const QDate& datSplat)
{
    QStringList r;
    for (int i = 0; i < korvan && i < pole.size(); ++i) {
        QString v = pole[i];
        if (i == 1) v = faktura;
        else if (i == 3) v = datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        else if (i == 13) v = datSplat.isValid() ? datSplat.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        v.replace(QLatin1Char(','), QLatin1Char('.'));
        r << v;
    }
    return r.join(QLatin1Char(';'));
}

QStringList PrestavenySeznam(const SeznamVyrobku& s, const QString& faktura, const QDate& datum, const QDate& datSplat)
{
    QStringList r{s.titulek};
    for (const QStringList& pole : s.radky) r << PrestavenyRadek(pole, s.korvan, faktura, datum, datSplat);
    return r;
}

bool UlozSeznamVyrobku(const QString& slozka, const QString& cislo, const QStringList& radky, QString& soubor,
                       QString& chyba)
{
    bool cislem = false;
    cislo.toLongLong(&cislem);
    // The number becomes part of the file name, so text that is not a whole number is refused
    // before the folder is created or a path is built.
    if (!cislem || slozka.isEmpty() || !QDir().mkpath(slozka)) {
        chyba = QStringLiteral("Seznam výrobků dokladu ") + cislo + QStringLiteral(" se nepodařilo uložit !");
        return false;
    }
    soubor = QDir(slozka).filePath(QStringLiteral("SV_") + cislo + QStringLiteral(".csv"));
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves an earlier list of the same name intact.
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write((radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) < 0
        || !f.commit()) {
        chyba = QStringLiteral("Soubor ") + soubor + QStringLiteral(" se nepodařilo zapsat !");
        return false;
    }
    return true;
}

Vyrobek NactiVyrobek(db::Transaction& tr, int sklad, const QString& cislo)
{
    Vyrobek v;
    {
        // The left join keeps an item without a card apart from an unknown item: no row means that
        // S010 lacks it, while a row with a null B.CISLO means that only the card is missing.
        db::Query q(tr, QStringLiteral("select B.ZUST, B.CISLO from S010 A left join S011 B on B.CISLO = A.CISLO and B.SKLAD = :SKLAD"
                                       " where A.CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        if (q.Eof()) return v;
        v.nalezen = true;
        v.karta = !q.field(1).isNull();
        v.zust = q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
    }
    db::Query q(tr, QStringLiteral("select ZAKAZKA, POPIS from V046 where CISLOVP = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    // Only the first order row is used. Without one, zakazka stays an invalid QVariant and
    // popisVyr empty, which is not an error.
    if (!q.Eof()) {
        v.zakazka = q.field(0).isNull() ? QVariant() : q.field(0).AsVariant();
        v.popisVyr = q.field(1).AsString().trimmed();
    }
    return v;
}

} // namespace stock::pohyb
