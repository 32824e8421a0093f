// The Shoptet order export: a delimited file read into a table of its header's
// columns, then its rows turned into orders, consecutive rows of one "code"
// being one order.
#include <QFile>
#include <QFileInfo>
#include "shared/text/texts.h"
#include "shared/transfer/polecsv.h"
#include "stock/objednavky/importobjednavek.h"

namespace stock::objednavky {

namespace {

QString txtC(const char* t) { return QString::fromUtf8(t); }
constexpr int kNejvicSloupcu = 200;

// A field as the file holds it: surrounding quotes off, "%" removed, doubled
// quotes single, the joints of a record's lines back as line breaks.
QString vycistiCSV(QString s)
{
    if (s.size() > 1 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
    s.remove(QLatin1Char('%'));
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    s.replace(QStringLiteral("#CR"), QStringLiteral("\r\n"));
    return s;
}

QStringList poleZaznamuCSV(QString zaznam)
{
    QStringList r;
    while (!zaznam.isEmpty() && r.size() < kNejvicSloupcu) r << vycistiCSV(VezmiPoleCSV(zaznam));
    return r;
}

// The records of the file: a line inside an open quoted field continues the record before it.
QStringList zaznamyCSV(const QStringList& radky)
{
    const bool uvozovky = (!radky.isEmpty() && radky.at(0).startsWith(QLatin1Char('"')))
                          || (radky.size() > 1 && radky.at(1).startsWith(QLatin1Char('"')));
    QStringList out;
    QString drzeny;
    bool drzi = false;
    for (const QString& radek : radky) {
        // a quoted file looks at the line itself, another at the record held back with it
        const QString z = uvozovky || !drzi ? radek : drzeny + QStringLiteral("#CR") + radek;
        const qsizetype q1 = z.indexOf(QLatin1Char('"'));
        const qsizetype q2 = q1 < 0 ? -1 : z.indexOf(QLatin1Char('"'), q1 + 1);
        const qsizetype s = z.indexOf(QLatin1Char(';'));
        const bool otevrena = (q1 >= 0 && q2 >= 0 && q1 < s && s < q2) || (q1 >= 0 && q2 < 0);
        if (uvozovky) {
            const bool pokracuje = !out.isEmpty() && (otevrena || (q1 < 0 && s < 0));
            if (pokracuje) out.last() += QStringLiteral("#CR") + radek;
            else out << radek;
            continue;
        }
        drzeny = z;
        drzi = otevrena;
        if (!drzi) out << drzeny;
    }
    if (drzi) out << drzeny;
    return out;
}

}   // namespace

int TabulkaCSV::sloupec(const QString& jmeno) const
{
    for (int i = 0; i < sloupce.size(); ++i)
        if (sloupce.at(i).compare(jmeno, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TabulkaCSV::hodnota(int radek, const QString& jmeno) const
{
    const int i = sloupec(jmeno);
    if (i < 0 || radek < 0 || radek >= radky.size() || i >= radky.at(radek).size()) return {};
    return radky.at(radek).at(i);
}

TabulkaCSV NactiCSVDoTabulky(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaImportu(txtC("Soubor ") + soubor + txtC(" nelze otevřít !\r") + f.errorString());
    QString text = TextSouboruCSV(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList radky = text.split(QLatin1Char('\n'));
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    const QStringList z = zaznamyCSV(radky);
    if (z.isEmpty()) throw ChybaImportu(txtC("Soubor ") + QFileInfo(soubor).fileName() + txtC(" je prázdný !"));
    TabulkaCSV t;
    const QStringList hlavicka = poleZaznamuCSV(z.first());
    for (int i = 0; i < hlavicka.size(); ++i) {
        QString jmeno = OdstranDiakritiku(hlavicka.at(i));
        jmeno.remove(QLatin1Char(' '));
        if (jmeno.isEmpty()) jmeno = QStringLiteral("N") + QString::number(i);
        while (t.sloupec(jmeno) >= 0) jmeno += QLatin1Char('1');
        t.sloupce << jmeno;
    }
    for (int i = 1; i < z.size(); ++i) {
        if (z.at(i).trimmed().isEmpty()) continue;
        QStringList r = poleZaznamuCSV(z.at(i));
        for (QString& s : r) s = s.left(200);
        while (r.size() > t.sloupce.size()) r.removeLast();
        t.radky << r;
    }
    return t;
}

namespace {

QString hodnotaCSV(const TabulkaCSV& t, int i, const char* s) { return t.hodnota(i, QLatin1String(s)).trimmed(); }

// The head of the order of row `i`, as the export repeats it on each of its rows.
QVariantHash hlavaShoptet(const TabulkaCSV& t, int i, const NastaveniImportu& n)
{
    QVariantHash h;
    const auto nazvy = [&](const char* firma, const char* osoba, const char* p1, const char* p2, const char* kratky) {
        const QString f = hodnotaCSV(t, i, firma), o = hodnotaCSV(t, i, osoba);
        const QString nazev = f.isEmpty() ? o : f;
        if (kratky) h.insert(QLatin1String(kratky), nazev.left(40));
        h.insert(QLatin1String(p1), nazev.left(50));
        h.insert(QLatin1String(p2), o != nazev ? o.left(50) : QString());
    };
    const auto adresa = [&](const char* pre, const char* ulice, const char* misto, const char* psc, const char* zeme) {
        const QString p = QLatin1String(pre);
        QString u = t.hodnota(i, p + QStringLiteral("Street")).trimmed();
        const QString c = t.hodnota(i, p + QStringLiteral("HouseNumber")).trimmed();
        if (!c.isEmpty()) u += QLatin1Char(' ') + c;
        h.insert(QLatin1String(ulice), u.left(50));
        h.insert(QLatin1String(misto), t.hodnota(i, p + QStringLiteral("City")).trimmed().left(40));
        h.insert(QLatin1String(psc), t.hodnota(i, p + QStringLiteral("Zip")).trimmed().left(10));
        h.insert(QLatin1String(zeme), t.hodnota(i, p + QStringLiteral("CountryName")).trimmed().left(30));
    };
    h.insert(QStringLiteral("KNIHA"), n.knihaW);
    nazvy("billCompany", "billFullName", "NAZEV1", "NAZEV2", "NAZEVDO");
    adresa("bill", "ULICE", "MISTO", "PSC", "ZEME");
    h.insert(QStringLiteral("ICO"), hodnotaCSV(t, i, "companyID").left(10));
    h.insert(QStringLiteral("DIC"), hodnotaCSV(t, i, "vatID").left(15));
    nazvy("deliveryCompany", "deliveryFullName", "DODNAZEV1", "DODNAZEV2", nullptr);
    adresa("delivery", "DODULICE", "DODMISTO", "DODPSC", "DODZEME");
    h.insert(QStringLiteral("CISLOOBJ"), hodnotaCSV(t, i, "code").left(20));
    h.insert(QStringLiteral("MENA"), hodnotaCSV(t, i, "currency").left(3).toUpper());
    h.insert(QStringLiteral("EMAIL"), hodnotaCSV(t, i, "email"));
    h.insert(QStringLiteral("TELEFON"), hodnotaCSV(t, i, "phone"));
    h.insert(QStringLiteral("POZNAMKA"), t.hodnota(i, QStringLiteral("remark")));
    h.insert(QStringLiteral("POZNAMKAI"), t.hodnota(i, QStringLiteral("shopRemark")));
    for (const char* p : {"ZMENAPOL", "BP", "TISKEXP"}) h.insert(QLatin1String(p), QStringLiteral("N"));
    h.insert(QStringLiteral("KODOZ"), 99);
    h.insert(QStringLiteral("CU"), n.cu);
    h.insert(QStringLiteral("UZEL"), n.uzel);
    return h;
}

Currency cisloCSV(const TabulkaCSV& t, int i, const char* s, const QString& kod)
{
    const QString v = hodnotaCSV(t, i, s);
    const std::optional<Currency> c = CastkaImportu(v);
    if (!c)
        throw ChybaImportu(txtC("Objednávka ") + kod + txtC(": hodnota „") + v + txtC("“ ve sloupci ") + QLatin1String(s)
                           + txtC(" není číslo !\rObjednávky nebyly načteny."));
    return *c;
}

}   // namespace

QList<ObjednavkaImportu> NactiObjShoptet(const TabulkaCSV& t, const NastaveniImportu& n, const QString& soubor)
{
    const QString jmeno = QFileInfo(soubor).fileName();
    if (QFileInfo(soubor).suffix().toUpper() == u"XML" || t.sloupec(QStringLiteral("code")) < 0
        || t.sloupec(QStringLiteral("itemCode")) < 0)
        throw ChybaImportu(txtC("Soubor ") + jmeno
                           + txtC(" není export objednávek SHOPTET (chybí záhlaví se sloupci code a itemCode) !\r"
                                  "Objednávky nebyly načteny."));
    QList<ObjednavkaImportu> out;
    QString predchozi;
    for (int i = 0; i < t.radky.size(); ++i) {
        const QString kod = hodnotaCSV(t, i, "code");
        if (out.isEmpty() || kod != predchozi) {
            ObjednavkaImportu o;
            o.hlava = hlavaShoptet(t, i, n);
            const QString d = hodnotaCSV(t, i, "date");
            const std::optional<QDate> datum = DatumImportu(d);
            if (!datum)
                throw ChybaImportu(txtC("Soubor ") + jmeno + txtC(": objednávka ") + kod + txtC(": datum „") + d
                                   + txtC("“ není platné datum !\rObjednávky nebyly načteny."));
            o.hlava.insert(QStringLiteral("DATUM"), *datum);
            out << o;
            predchozi = kod;
        }
        ObjednavkaImportu& o = out.last();
        RadekImportu r;
        const QString polozka = hodnotaCSV(t, i, "itemCode");
        r.pole.insert(QStringLiteral("CISLO"), polozka);
        r.pole.insert(QStringLiteral("_NAZEVTEXT"), hodnotaCSV(t, i, "itemName"));
        r.pole.insert(QStringLiteral("MJ"), hodnotaCSV(t, i, "itemUnit").left(3));
        r.pole.insert(QStringLiteral("SKLAD"), n.sklad202 && polozka.startsWith(QLatin1Char('2')) ? 202 : n.prodSklad);
        try {
            const Currency mnoz = cisloCSV(t, i, "itemAmount", kod);
            r.pole.insert(QStringLiteral("MNOZOBJ"), QVariant::fromValue(mnoz));
            r.pole.insert(QStringLiteral("PCENA"), QVariant::fromValue(cisloCSV(t, i, "itemUnitPriceWithoutVat", kod)));
            r.pole.insert(QStringLiteral("PCENAD"), QVariant::fromValue(cisloCSV(t, i, "itemUnitPriceWithVat", kod)));
            r.pole.insert(QStringLiteral("SAZBADPH"), QVariant::fromValue(cisloCSV(t, i, "itemVatRate", kod)));
            const bool doprava = polozka.startsWith(QStringLiteral("SHIPPING"));
            const bool platba = polozka.startsWith(QStringLiteral("BILLING"));
            r.pole.insert(QStringLiteral("MNOZDOD"), QVariant::fromValue(doprava || platba ? mnoz : Currency()));
            const QString nazev = hodnotaCSV(t, i, "itemName").left(40);
            if (doprava) o.hlava.insert(QStringLiteral("ZPUSODBERU"), nazev);
            if (platba) {
                o.hlava.insert(QStringLiteral("ZPUSPLATBY"), nazev);
                o.hlava.insert(QStringLiteral("FORMAUHR"), nazev.left(1));
            }
        } catch (const ChybaImportu& e) {
            throw ChybaImportu(txtC("Soubor ") + jmeno + QStringLiteral(": ") + e.zprava);
        }
        o.radky << r;
    }
    return out;
}

} // namespace stock::objednavky
