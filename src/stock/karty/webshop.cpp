/*
 * Loads, checks and stores the web shop settings and builds the stock file from the database.
 * Ordinary settings share one key of the settings store, while the password goes through the
 * secrets store and is not part of NastaveniWebShopu. Neither saving nor exporting checks the
 * settings, so KontrolaNastaveniWebShopu has to be called before them. ExportWebShop returns the
 * encoded bytes, and SouborWebShopu gives the path they belong to.
 */
#include "stock/karty/webshop.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "shared/context/th002.h"

namespace stock {

namespace {

// One key for reading and writing; changing it would cut off the settings already stored.
const QString& klicWebShopu()
{
    static const QString k = QStringLiteral("\\Software\\Korvantis\\WebShop");
    return k;
}
const char* const jmenoHesla = "WebShop_ftp_heslo";
// The warehouse every line names: the distributor keeps one stock for the shop.
const char* const skladDistributora = "CZ01";

QString ctiWebShop(const char* n) { return settings::read(klicWebShopu(), QLatin1String(n)).toString(); }

QString uvozWebShop(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

// A number as the database gives it: plain, the regional decimal separator, no trailing zeros.
QString cisloWebShop(Currency c)
{
    const QChar des = format::settings().decimalSeparator;
    // Four decimals first, then the zeros go: "12,5000" becomes "12,5". For "100,0000" the loop
    // stops at the separator, which is dropped next, so the zeros of 100 survive.
    QString t = c.toString(4, des);
    while (t.contains(des) && t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(des)) t.chop(1);
    return t;
}

}   // namespace

NastaveniWebShopu NactiNastaveniWebShopu()
{
    NastaveniWebShopu n;
    n.obchod = ctiWebShop("Obchod");
    n.ucet = ctiWebShop("Ucet");
    n.adresar = ctiWebShop("Adresar");
    n.ftpAdresa = ctiWebShop("FtpAdresa");
    n.ftpJmeno = ctiWebShop("FtpJmeno");
    // The defaults 0 and 999 match those of the struct and take in the whole range that the check
    // allows.
    n.skladOd = settings::read(klicWebShopu(), QStringLiteral("SkladOd"), 0).toInt();
    n.skladDo = settings::read(klicWebShopu(), QStringLiteral("SkladDo"), 999).toInt();
    n.skupina = ctiWebShop("Skupina");
    return n;
}

void UlozNastaveniWebShopu(const NastaveniWebShopu& n, const QString& heslo, bool smazatHeslo)
{
    settings::write(klicWebShopu(), QStringLiteral("Obchod"), n.obchod);
    settings::write(klicWebShopu(), QStringLiteral("Ucet"), n.ucet);
    settings::write(klicWebShopu(), QStringLiteral("Adresar"), n.adresar);
    settings::write(klicWebShopu(), QStringLiteral("FtpAdresa"), n.ftpAdresa);
    settings::write(klicWebShopu(), QStringLiteral("FtpJmeno"), n.ftpJmeno);
    settings::write(klicWebShopu(), QStringLiteral("SkladOd"), n.skladOd);
    settings::write(klicWebShopu(), QStringLiteral("SkladDo"), n.skladDo);
    settings::write(klicWebShopu(), QStringLiteral("Skupina"), n.skupina);
    settings::sync();
    // Deleting wins over a new password given at the same time. An empty `heslo` without the flag
    // leaves the kept password alone, so the other settings can be saved without typing it again.
    if (smazatHeslo) secrets::remove(QLatin1String(jmenoHesla));
    else if (!heslo.isEmpty()) secrets::setValue(QLatin1String(jmenoHesla), heslo);
}

QString HesloWebShopu() { return secrets::value(QLatin1String(jmenoHesla)); }

// Stops at the first fault, so the order of the tests decides which message the user sees.
QString KontrolaNastaveniWebShopu(const NastaveniWebShopu& n)
{
    // The account becomes the file's name and a quoted column, so slashes, dots, quotes and
    // semicolons are not among its characters.
    static const QRegularExpression ucet(QStringLiteral("^[A-Za-z0-9_-]{1,30}$"));
    static const QRegularExpression server(QStringLiteral("^(ftps?://)?[A-Za-z0-9.-]{1,253}(:[0-9]{1,5})?/?$"));
    // Zero characters are allowed because an empty group means no filter.
    static const QRegularExpression skupina(QStringLiteral("^[A-Za-z0-9]{0,2}$"));
    if (!ucet.match(n.ucet).hasMatch())
        return QStringLiteral("Číslo účtu distributora (") + n.ucet
               + QStringLiteral(") musí mít 1 až 30 písmen, číslic, \"-\" nebo \"_\" !");
    // The path has to be absolute, otherwise the folder would depend on the program's working
    // directory.
    if (n.adresar.trimmed().isEmpty() || !QDir::isAbsolutePath(n.adresar) || !QFileInfo(n.adresar).isDir())
        return QStringLiteral("Složka pro soubor web-shopu (") + n.adresar + QStringLiteral(") neexistuje !");
    if (!n.ftpAdresa.isEmpty() && !server.match(n.ftpAdresa).hasMatch())
        return QStringLiteral("Adresa ftp serveru (") + n.ftpAdresa + QStringLiteral(") není platná !");
    if (n.ftpJmeno.size() > 100 || n.ftpJmeno.contains(QRegularExpression(QStringLiteral("[\\s\\x00-\\x1f]"))))
        return QStringLiteral("Jméno pro ftp server není platné !");
    // Together the three tests keep both ends within 0 to 999. Equal ends are valid and export a
    // single warehouse.
    if (n.skladOd < 0 || n.skladDo > 999 || n.skladOd > n.skladDo)
        return QStringLiteral("Rozsah skladů ") + QString::number(n.skladOd) + QStringLiteral(" - ") + QString::number(n.skladDo)
               + QStringLiteral(" není platný (0 až 999, od nejvýše do) !");
    if (!skupina.match(n.skupina).hasMatch())
        return QStringLiteral("Účetní skupina (") + n.skupina + QStringLiteral(") není platná !");
    return {};
}

// For example "0-000123-0045-0" loses both affixes to give "000123-0045", then the leading zeros
// to give "123-0045", then the zeros after the dash to give "123-45".
QString CisloDiluWebShopu(const QString& cisloPolozky)
{
    QString t = cisloPolozky;
    t.remove(QLatin1Char('"'));
    t.remove(QLatin1Char(','));
    // In "0-0" the two affixes share the dash; the length test leaves such a text to the next
    // step.
    if (t.startsWith(QLatin1String("0-")) && t.endsWith(QLatin1String("-0")) && t.size() >= 4) t = t.mid(2, t.size() - 4);
    // Takes a prefix that has no matching suffix, and also a second one: "0-0-AB-0" is "0-AB" by
    // now and ends as "AB".
    if (t.startsWith(QLatin1String("0-"))) t = t.mid(2);
    // "000123-0007" has "-000" at position 6 and keeps all its zeros. A shorter text cannot match,
    // so it is stripped.
    if (t.mid(6, 4) != QLatin1String("-000")) {
        int i = 0;
        while (i < t.size() && t[i] == QLatin1Char('0')) ++i;
        t = t.mid(i);
        const int pomlcka = t.indexOf(QLatin1Char('-'));
        // A dash in first place is not treated as a divider: "00-05" becomes "-05" and stays so.
        if (pomlcka > 0) {
            int k = pomlcka + 1;
            while (k < t.size() && t[k] == QLatin1Char('0')) ++k;
            t.remove(pomlcka + 1, k - pomlcka - 1);
        }
    }
    return t;
}

QString SouborWebShopu(const NastaveniWebShopu& n) { return QDir(n.adresar).filePath(n.ucet + QStringLiteral(".csv")); }

QByteArray ExportWebShop(db::Transaction& tr, const NastaveniWebShopu& n, const QDate& dnes, int& radku)
{
    // Each S011 row gives its own line, so an item held in two warehouses appears twice. The left
    // joins keep a card whose item, supplier or unit row is missing.
    QString sql = QStringLiteral("select A.Cislo, A.Nazev, A.Popis, A.MJ, B.Zust, B.PCena, C.Nazev1, D.Kod_EN as KodMJ\n"
                                 "  from S011 B left join S010 A on A.Cislo = B.Cislo\n"
                                 "              left join H031 C on C.Cislo = A.CisDod\n"
                                 "              left join HC05 D on D.MJ = A.MJ\n"
                                 " where (B.Zust >= 1)\n"
                                 "   and (B.Sklad between :SkladOd and :SkladDo)\n");
    // The condition and its parameter further down depend on the same test and must change
    // together. With a group set, cards without an S010 row drop out, as a null SK equals nothing.
    if (!n.skupina.isEmpty()) sql += QStringLiteral("   and (A.SK = :SK)\n");
    sql += QStringLiteral(" order by A.Cislo, B.Sklad");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("SkladOd")).setInteger(n.skladOd);
    q.ParamByName(QStringLiteral("SkladDo")).setInteger(n.skladDo);
    if (!n.skupina.isEmpty()) q.ParamByName(QStringLiteral("SK")).setString(n.skupina);
    QString text = QStringLiteral(
        "Distributor Name (Partner)/ID;Part Number;Distributor Part Number;Quantity on hand;Quantity available to sell;Distributor "
        "Unit Cost;Unit of Measure;Slow Moving Indicator;Country;Inventory Date;Warehouse ID;Warehouse Location;Address1;Address2;City;"
        "State;PostalCode;Currency Code;URL\r\n");
    // The header is counted already, so a result of 1 means that no card qualified.
    radku = 1;
    const QString den = dnes.toString(QStringLiteral("yyyy-MM-dd"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString c = q.FieldByName(QStringLiteral("CISLO")).AsString();
        const QString zust = cisloWebShop(q.FieldByName(QStringLiteral("ZUST")).AsCurrency());
        // Nineteen values in the order of the header's columns; texts are quoted, the quantities
        // and the price are not. The one stock figure serves as both on hand and available.
        const QStringList p{uvozWebShop(n.ucet),
                            uvozWebShop(CisloDiluWebShopu(c)),
                            uvozWebShop(c),
                            zust,
                            zust,
                            cisloWebShop(q.FieldByName(QStringLiteral("PCENA")).AsCurrency()),
                            uvozWebShop(q.FieldByName(QStringLiteral("KODMJ")).AsString().trimmed()),
                            uvozWebShop(QStringLiteral("0")),
                            uvozWebShop(QStringLiteral("CZ")),
                            uvozWebShop(den),
                            uvozWebShop(QLatin1String(skladDistributora)),
                            uvozWebShop(TH002.Nazev.str().trimmed()),
                            uvozWebShop(TH002.Ulice.str().trimmed()),
                            uvozWebShop(QString()),
                            uvozWebShop(TH002.Misto.str().trimmed()),
                            uvozWebShop(QString()),
                            uvozWebShop(TH002.PSC.str().trimmed()),
                            uvozWebShop(QStringLiteral("CZK")),
                            uvozWebShop(QString())};
        // Data lines end with a semicolon after the last value, the header does not.
        text += p.join(QLatin1Char(';')) + QStringLiteral(";\r\n");
        ++radku;
    }
    return codepage::encode(text, QByteArrayLiteral("CP1250"));
}

}   // namespace stock
