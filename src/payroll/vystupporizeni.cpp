/*
 * Turns the M140 rows of one period into the bytes of a text file and stores them. Obsah reads the
 * rows, sends most codes through BezNul and the amounts through Cislo, and encodes the joined text
 * once at the end. The functions share no state: the caller carries the bytes from Obsah to Zapis
 * and can use the row count to decide whether to write.
 */
#include "payroll/vystupporizeni.h"
#include <QStringList>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"

namespace VystupPorizeni {

QString NazevSouboru(int obdobi)
{
    // Skipping two digits drops the century, so the period must have six digits, year before
    // month.
    return QStringLiteral("M140") + QString::number(obdobi).mid(2, 4) + QStringLiteral(".TXT");
}

QString BezNul(const QString& kod)
{
    QString k = kod.trimmed();
    int i = 0;
    while (i < k.size() && k.at(i) == QLatin1Char('0')) ++i;
    return k.mid(i);
}

QString Cislo(Currency c)
{
    QString s = c.toString();   // four decimals with "."
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QByteArray Obsah(db::Transaction& t, int obdobi, int& pocet)
{
    db::Query q(t, QStringLiteral("select *\n  from M140\n where Obdobi = :Obdobi\n order by ID"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    QString text;
    pocet = 0;
    auto s = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    auto c = [&q](const char* n) { return Cislo(q.FieldByName(QLatin1String(n)).AsCurrency()); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QDate datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        // An invalid date gives an empty field, so the later columns keep their positions.
        const QStringList pole{QString::number(q.FieldByName(QStringLiteral("CPRACOV")).AsInteger()),
                               BezNul(s("STREDA")), BezNul(s("ANALA")),
                               datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                               QString::number(q.FieldByName(QStringLiteral("OBDOBI")).AsInteger()),
                               BezNul(s("STREDB")), BezNul(s("ANALB")), BezNul(s("ZAKAZKA")), BezNul(s("VYKON")),
                               s("DRUHMZD"), c("SAZBAMZD"), c("DNYVP"), c("HODVP"), c("MNOZPR"), c("KCVNITROPOD"), c("KCMZDY"), c("PHM"),
                               BezNul(s("PRACE")), s("ZUCT")};
        text += pole.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        ++pocet;
    }
    return codepage::encode(text, codepage::CP1250);
}

bool Zapis(const QByteArray& obsah, const QString& soubor, QString& chyba)
{
    return safefile::writeReplace(obsah, soubor, &chyba);
}

}   // namespace VystupPorizeni
