/*
 * Writes stock cards out as two byte arrays: a semicolon-separated list in CP1250 and an
 * availability XML in UTF-8. Each export runs one query over S011 joined to S010, turns the rows
 * into text lines and encodes the whole at the end, with CR LF after each line. The bytes are
 * returned, the number of exported rows goes back through a reference, and storing the result is
 * left to the caller.
 */
#include "stock/karty/exportykaret.h"
#include <QStringList>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "stock/karty/sluzbas12.h"
#include "stock/polozky/sluzbas11.h"

namespace stock {

namespace {

// A text in double quotes, a double quote inside doubled.
QString vUvozovkach(const QString& t)
{
    QString v = t;
    // Quotes are doubled before the outer pair is added, so the outer pair stays single.
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// A number as its plain text: the regional decimal separator, no grouping, no trailing zeros.
QString cisloExportu(Currency c)
{
    // Four places are written first and then cut: 12.5000 becomes 12.5 and 3.0000 becomes 3. The
    // loop stops at the separator, so the zeros of 100 survive.
    QString t = c.toString(4, format::settings().decimalSeparator);
    while (t.contains(format::settings().decimalSeparator) && (t.endsWith(QLatin1Char('0')))) t.chop(1);
    if (t.endsWith(format::settings().decimalSeparator)) t.chop(1);
    return t;
}

}   // namespace

QByteArray ExportSkladCSV(db::Transaction& tr, const QSet<QString>& oznacene, bool bezCen, int& radku)
{
    // The left joins keep a card that has no S010 or S015 row. A card with three alternate codes
    // in S015 comes out as three rows, and radku counts each of them.
    QString sql = QStringLiteral("select B.Sklad, B.Cislo, B.Nazev, B.Popis, A.Oznaceni, A.CarKod, C.CarKod as AltCarKod,\n"
                                 "       B.Zust, B.MJ, B.Cena, B.PCena, B.PCenaD, A.TypD, B.Poloha, A.NazevFoto\n"
                                 "  from S011 B left join S010 A on A.Cislo = B.Cislo\n"
                                 "              left join S015 C on C.Cislo = A.Cislo\n");
    if (bezCen) sql += QStringLiteral(" where Sklad = 1\n");
    sql += QStringLiteral(" order by B.Cislo, B.Sklad, C.CarKod");
    db::Query q(tr, sql);
    QStringList radky;
    if (bezCen) radky << QStringLiteral("\"CISLO\";\"NAZEV\";\"POPIS\";\"NAZEVFOTO\";\"POLOHA\";");
    else
        radky << QStringLiteral("\"CISLO\";\"NAZEV\";\"POPIS\";\"OZNACENI\";\"CARKOD\";\"ALTCARKOD\";\"STAV\";\"MJ\";\"PCENA\";\"PCENAD\";\"SAZBADPH\"");
    radku = 0;
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    const auto c = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    const QChar des = format::settings().decimalSeparator;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // An empty selection means no filtering; otherwise the row's key, built by KlicKarty, has
        // to be in the set.
        if (!oznacene.isEmpty() && !oznacene.contains(KlicKarty(q.FieldByName(QStringLiteral("SKLAD")).AsInteger(), t("CISLO"))))
            continue;
        QStringList p;
        if (bezCen) {
            for (const char* n : {"CISLO", "NAZEV", "POPIS", "NAZEVFOTO", "POLOHA"}) p << vUvozovkach(t(n)) + QLatin1Char(';');
            radky << p.join(QString());
        } else {
            // Quantity and rate lose their trailing zeros, while both prices keep two places.
            p << vUvozovkach(t("CISLO")) << vUvozovkach(t("NAZEV")) << vUvozovkach(t("POPIS")) << vUvozovkach(t("OZNACENI"))
              << vUvozovkach(t("CARKOD")) << vUvozovkach(t("ALTCARKOD")) << cisloExportu(c("ZUST")) << vUvozovkach(t("MJ"))
              << c("PCENA").toString(2, des) << c("PCENAD").toString(2, des)
              << cisloExportu(Currency::fromDouble(SazbaTypuD(t("TYPD"))));
            radky << p.join(QLatin1Char(';')) + QLatin1Char(';');
        }
        ++radku;
    }
    QString text;
    for (const QString& r : radky) text += r + QStringLiteral("\r\n");
    return codepage::encode(text, QByteArrayLiteral("CP1250"));
}

QByteArray ExportDostupnostXML(db::Transaction& tr, int sklad, int& polozek)
{
    db::Query q(tr, QStringLiteral("select B.Sklad, B.Cislo, B.Nazev, B.Popis, A.Oznaceni, A.JK, A.CarKod,\n"
                                   "       B.ZustSkut, B.MJ, B.Cena, B.PCena, B.PCenaD, A.TypDPH\n"
                                   "  from S011 B left join S010 A on A.Cislo = B.Cislo\n"
                                   " where B.Sklad = :Sklad\n"
                                   " order by B.Cislo"));
    q.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    QStringList r{QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), QStringLiteral("<SHOP>")};
    polozek = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString jk = q.FieldByName(QStringLiteral("JK")).AsString();
        // A card with an empty or blank JK has nothing to put in CODE, so it is left out and not
        // counted.
        if (jk.trimmed().isEmpty()) continue;
        Currency zust = q.FieldByName(QStringLiteral("ZUSTSKUT")).AsCurrency();
        // A negative balance is sent as 0, so a card at -2 reads "Vyprodáno" with amount 0.
        if (zust < Currency()) zust = Currency();
        // The shop reads the texts as they stand: a "]]>" inside would end the section early.
        const auto cdata = [](QString t) { return QStringLiteral("<![CDATA[") + t.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>")) + QStringLiteral("]]>"); };
        // The availability word and the amount both come from the same clipped value, so they have
        // to be kept in step.
        r << QStringLiteral("  <SHOPITEM>") << QStringLiteral("    <CODE>") << QStringLiteral("      ") + cdata(jk)
          << QStringLiteral("    </CODE>") << QStringLiteral("    <AVAILABILITY>")
          << QStringLiteral("      ") + cdata(zust > Currency() ? QStringLiteral("Skladem") : QStringLiteral("Vyprodáno"))
          << QStringLiteral("    </AVAILABILITY>") << QStringLiteral("    <STOCK>") << QStringLiteral("      <AMOUNT>")
          << QStringLiteral("        ") + cdata(cisloExportu(zust)) << QStringLiteral("      </AMOUNT>")
          << QStringLiteral("    </STOCK>") << QStringLiteral("  </SHOPITEM>");
        ++polozek;
    }
    r << QStringLiteral("</SHOP>");
    QString text;
    for (const QString& s : r) text += s + QStringLiteral("\r\n");
    // The three bytes are the UTF-8 byte order mark; they go in front of the encoded text and
    // agree with the encoding named in the XML declaration.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}   // namespace stock
