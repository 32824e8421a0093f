/*
 * Answers from a table's code alone where its lines and its history are kept and which kind of
 * journal entry it has, and decides which names may go into a statement. The functions are
 * independent lookups and text checks that share no state. The lookups upper-case their argument,
 * but the two pattern checks take the text as it is, so it must be trimmed and upper-cased before
 * them. An unlisted table gives an empty answer, except for the journal kind, which is then "XX".
 */
#include "transfer/tabulkyprenosu.h"
#include <QHash>
#include <QRegularExpression>

QString TabulkaRadku(const QString& h)
{
    static const QHash<QString, QString> radky{
        {QStringLiteral("H021"), QStringLiteral("H022")}, {QStringLiteral("H023"), QStringLiteral("H024")},
        {QStringLiteral("H025"), QStringLiteral("H026")}, {QStringLiteral("H043"), QStringLiteral("H044")},
        {QStringLiteral("H055"), QStringLiteral("H056")}, {QStringLiteral("S021"), QStringLiteral("S022")},
        {QStringLiteral("S025"), QStringLiteral("S026")}, {QStringLiteral("S027"), QStringLiteral("S028")},
        {QStringLiteral("S041"), QStringLiteral("S042")}, {QStringLiteral("S043"), QStringLiteral("S044")},
        {QStringLiteral("S045"), QStringLiteral("S046")}, {QStringLiteral("S047"), QStringLiteral("S048")},
        {QStringLiteral("S371"), QStringLiteral("S372")}};
    return radky.value(h.toUpper());
}

QString DruhDenikuH081(const QString& t)
{
    static const QHash<QString, QString> druhy{
        {QStringLiteral("S021"), QStringLiteral("SD")}, {QStringLiteral("S025"), QStringLiteral("RE")},
        {QStringLiteral("S027"), QStringLiteral("NS")}, {QStringLiteral("S041"), QStringLiteral("OP")},
        {QStringLiteral("S043"), QStringLiteral("OV")}, {QStringLiteral("S045"), QStringLiteral("CN")},
        {QStringLiteral("S047"), QStringLiteral("CP")}, {QStringLiteral("S371"), QStringLiteral("IS")},
        {QStringLiteral("H021"), QStringLiteral("FP")}, {QStringLiteral("H023"), QStringLiteral("FV")},
        {QStringLiteral("H025"), QStringLiteral("PP")}, {QStringLiteral("H043"), QStringLiteral("BV")},
        {QStringLiteral("H055"), QStringLiteral("PU")}};
    return druhy.value(t.toUpper(), QStringLiteral("XX"));
}

THistoriePrenosu HistoriePrenosu(const QString& t)
{
    const QString u = t.toUpper();
    if (u == QLatin1String("H021")) return {QStringLiteral("H072"), QStringLiteral("FAKTURA")};
    if (u == QLatin1String("H023")) return {QStringLiteral("H074"), QStringLiteral("FAKTURA")};
    if (u == QLatin1String("S041")) return {QStringLiteral("S072"), QStringLiteral("EVIDCIS")};
    if (u == QLatin1String("S043")) return {QStringLiteral("S074"), QStringLiteral("EVIDCIS")};
    return {};
}

bool JeKodTabulky(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9]{3}$"));
    return re.match(t).hasMatch();
}

bool JeJmenoSloupce(const QString& j)
{
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_$]{0,30}$"));
    return re.match(j).hasMatch();
}

QString Uvozovky(const QString& j)
{
    // A quote inside the name is doubled, so it cannot end the name early: A"B becomes "A""B".
    // Firebird matches quoted names by exact case, so callers pass them in upper case.
    QString q = j;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QStringList RozeberKlice(const QString& klice)
{
    // Empty parts are dropped, so "SKLAD,,CISLO" gives two keys. From more than four, the first
    // three stay and the rest become one: "A,B,C,D,E" gives A, B, C and "D,E". JeJmenoSloupce then
    // refuses that last name, so no key is lost unnoticed.
    QStringList casti = klice.split(QLatin1Char(','));
    for (QString& c : casti) c = c.trimmed().toUpper();
    casti.removeAll(QString());
    if (casti.size() > 4) {
        const QString zbytek = casti.mid(3).join(QLatin1Char(','));
        casti = casti.mid(0, 3);
        casti << zbytek;
    }
    return casti;
}

QString PrvniNeposilanySloupec(const QString& t)
{
    const QString u = t.toUpper();
    if (u == QLatin1String("H021") || u == QLatin1String("H023")) return QStringLiteral("KCCEL1");
    if (u == QLatin1String("S011")) return QStringLiteral("ZUST");
    return {};
}
