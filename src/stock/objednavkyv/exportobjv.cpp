/*
 * Turns one order into a CSV text or a two-column workbook and gives both a common name. The CSV
 * is composed in memory on the caller's transaction and returned as encoded bytes; a separate
 * writer opens the read, then hands the bytes to a replacing file write. The workbook is instead
 * filled cell by cell while its rows are read, and is saved at the end. Both take the order's
 * lines in the order of Radek.
 */
#include "stock/objednavkyv/exportobjv.h"
#include <QStringList>
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/sesitzapis.h"
#include "shared/context/cteni.h"
#include "shared/text/polecsv.h"

namespace stock::objednavkyv {

namespace {

QString LE(const char* s) { return QString::fromUtf8(s); }

// The column the supplier knows the item by, after the order's print kind.
enum class PrvniSloupecEX { Cislo, Katalog, JK, TypOzn, EAN };
// Unreadable text and numbers without a case of their own fall back to the item number: " 3 "
// gives JK, while "", "0", "2" and "9" give Cislo.
PrvniSloupecEX prvniSloupecEX(const QString& druhTisku)
{
    bool ok = false;
    const int d = druhTisku.trimmed().toInt(&ok);
    switch (ok ? d : 0) {
    case 1: return PrvniSloupecEX::Katalog;
    case 3: return PrvniSloupecEX::JK;
    case 4: return PrvniSloupecEX::TypOzn;
    case 5: return PrvniSloupecEX::EAN;
    default: return PrvniSloupecEX::Cislo;
    }
}

} // namespace

QString NazevSouboruObjednavkyV(int64_t evidCis, const QString& pripona)
{
    return LE("Objednavka_") + QString::number(evidCis) + pripona;
}

QByteArray CsvObjednavkyV(db::Transaction& tr, int64_t evidCis)
{
    // The left joins keep a line whose item has no card or no supplier record; its fields then
    // come out empty. The supplier is matched by name, from NazevDO to H031. Radek is among the
    // columns, so distinct does not merge two lines of the same item.
    db::Query q(tr, LE("select distinct B.Cislo, B.Nazev, B.Popis, B.MnozObj, C.JK, C.CarKod, A.DruhTisku, E.Katalog,"
                      " E.TypOzn, B.Radek from S044 B left join S043 A on A.EvidCis = B.EvidCis"
                      " left join S010 C on C.Cislo = B.Cislo left join H031 D on D.Nazev = A.NazevDO"
                      " left join S013 E on E.Cislo = B.Cislo and E.CisDod = D.Cislo"
                      " where B.EvidCis = :EvidCis order by B.Radek"));
    q.ParamByName(LE("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    const auto t = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString(); };
    // An order without lines still has its print kind.
    QString druh;
    // Only peeks at the first row; the loop below starts from that same row.
    if (!q.Eof()) druh = t("DRUHTISKU");
    else {
        db::Query h(tr, LE("select DruhTisku from S043 where EvidCis = :EvidCis"));
        h.ParamByName(LE("EvidCis")).setInt64(evidCis);
        h.ExecQuery();
        if (!h.Eof()) druh = h.FieldByName(LE("DRUHTISKU")).AsString();
    }
    const PrvniSloupecEX prvni = prvniSloupecEX(druh);
    // Both arrays are indexed by the enum's value, so their order must follow PrvniSloupecEX. Kind
    // "1" gives the header "Katalog;Nazev;Popis;Pocet;EAN".
    static const char* const nazvy[] = {"Cislo", "Katalog", "JK", "TypOzn", "EAN"};
    static const char* const pole[] = {"CISLO", "KATALOG", "JK", "TYPOZN", "CARKOD"};
    // With the bar code already in front, the closing EAN column is dropped from header and rows
    // alike, leaving four columns instead of five.
    const bool ean = prvni == PrvniSloupecEX::EAN;
    const QChar od = QLatin1Char(';');
    QStringList radky;
    radky << QString::fromLatin1(nazvy[int(prvni)]) + LE(";Nazev;Popis;Pocet") + (ean ? QString() : LE(";EAN"));
    for (; !q.Eof(); q.Next()) {
        const db::Field m = q.FieldByName(LE("MNOZOBJ"));
        QString r = PoleCsv(t(pole[int(prvni)]).trimmed(), od) + od + PoleCsv(t("NAZEV"), od) + od + PoleCsv(t("POPIS"), od)
                    + od + (m.isNull() ? QString() : format::currToStr(m.AsCurrency()));
        if (!ean) r += od + PoleCsv(t("CARKOD").trimmed(), od);
        radky << r;
    }
    return codepage::encode(radky.join(LE("\r\n")) + LE("\r\n"), "windows-1250");
}

bool ZapisCsvObjednavkyV(int64_t evidCis, const QString& soubor, QString* chyba)
{
    // A database exception passes through here before the file is touched; only write errors are
    // reported in chyba.
    const QByteArray csv = VCteniFirmy([&](db::Transaction& tr) { return CsvObjednavkyV(tr, evidCis); });
    return safefile::writeReplace(csv, soubor, chyba);
}

bool ZapisXlsObjednavkyV(int64_t evidCis, const QString& soubor, QString* chyba)
{
    sesit::ZapisSesitu s(soubor);
    if (!s.otevren()) {
        if (chyba) *chyba = LE("Složka souboru neexistuje !");
        return false;
    }
    s.pridejList(NazevSouboruObjednavkyV(evidCis, {}));
    s.text(1, 1, LE("kod"));
    s.text(1, 2, LE("ks"));
    s.sirkaSloupce(1, 25);
    s.sirkaSloupce(2, 14);
    VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, LE("select B.Cislo, B.MnozObj, C.JK from S044 B left join S010 C on C.Cislo = B.Cislo"
                          " where B.EvidCis = :EvidCis order by B.Radek"));
        q.ParamByName(LE("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        // Row 1 holds the headings, so the order's third line lands in row 4.
        for (int r = 2; !q.Eof(); q.Next(), ++r) {
            s.text(r, 1, q.FieldByName(LE("JK")).AsString().trimmed());
            const db::Field m = q.FieldByName(LE("MNOZOBJ"));
            // A missing quantity becomes 0 here, whereas the CSV leaves the field empty.
            s.cislo(r, 2, m.isNull() ? 0.0 : m.AsCurrency().toDouble());
        }
    });
    return s.uloz(chyba);
}

} // namespace stock::objednavkyv
