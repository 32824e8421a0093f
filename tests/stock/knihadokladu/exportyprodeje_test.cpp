// The partners' files of the sales overview byte for byte: the manufacturer's
// rows under its English names ("Kč" as "CZK", a country the code list lacks
// as "CZ", the warehouse bound given alone), the order statistics with each
// line's share of the order's transport and its margin, and the customers'
// sales by quarter.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/exporty.h"
#include "stock/knihadokladu/exportyprodeje.h"
#include "stock/knihadokladu/firmadokladu.h"

namespace exportyprodeje_test {

namespace ep = stock::exportyprodeje;

// Returns the expected export as raw bytes from the source tree. EXPECT_TRUE is used because
// ASSERT macros need a function returning void. When the file can't be opened, the failure is
// recorded with its name and an empty array comes back, so the caller's comparison normally fails
// too.
QByteArray vzor(const char* jmeno)
{
    QFile f(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/knihadokladu/soubory/") + QLatin1String(jmeno));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
    return f.readAll();
}

// The literals hold Czech letters in UTF-8, which a Latin-1 conversion would garble. A null
// pointer gives a null QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// Writes heads to S021 and lines to S022 by plain SQL, without the document window, so nothing
// derives or checks a value between the two. A test must itself give a line the document number,
// date and type of its head.
struct ExportyProdeje : knihadokladutest::FirmaDokladu {
    // The typ must not be null, because its first letter is read to choose the movement type. The
    // datum must be an ISO date. The other texts may be null and are then stored as SQL NULL.
    struct Hlava {
        int64_t doklad;
        const char *typ, *datum, *nazevDO, *misto, *zeme, *mena, *kurz, *faktura, *cisloObj, *ico, *dodMisto;
    };
    // Inserts one uncancelled head. A typ beginning with N gets movement type 10, any other 52.
    // The tax date is set two days after the document date, so an export that confused the two
    // columns would show a different day.
    void hlava(const Hlava& h)
    {
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, DATDPH, NAZEVDO, ULICE, MISTO, PSC, ZEME, MENA, KURZ, FAKTURA,"
                 " DODLIST, CISLOOBJ, ICO, DODMISTO, BS) values (:DOKLAD, :DP, :TYPDP, :DATUM, :DATDPH, :NAZEVDO, 'Hlavní 1',"
                 " :MISTO, '60200', :ZEME, :MENA, :KURZ, :FAKTURA, :DODLIST, :CISLOOBJ, :ICO, :DODMISTO, 'N')"),
               [&](db::Query& q) {
                   // Keeps NULL apart from an empty text: a null pointer is bound as an invalid
                   // QVariant, "" as a string. The customers' test needs both kinds of missing
                   // company ID. The parameter h hides the head h inside this lambda.
                   auto t = [&](const char* n, const char* h) {
                       if (h) q.ParamByName(u(n)).setString(u(h));
                       else q.ParamByName(u(n)).setValue(QVariant());
                   };
                   q.ParamByName(u("DOKLAD")).setInt64(h.doklad);
                   t("DP", h.typ[0] == 'N' ? "10" : "52");
                   t("TYPDP", h.typ);
                   const QDate d = QDate::fromString(u(h.datum), Qt::ISODate);
                   q.ParamByName(u("DATUM")).setDate(d);
                   q.ParamByName(u("DATDPH")).setDate(d.addDays(2));
                   t("NAZEVDO", h.nazevDO);
                   t("MISTO", h.misto);
                   t("ZEME", h.zeme);
                   t("MENA", h.mena);
                   t("KURZ", h.kurz);
                   t("FAKTURA", h.faktura);
                   // The last three digits make the number without leading zeros: 250101 gives
                   // DL101, 250001 gives DL1. The temporary byte array lives until the end of the
                   // full expression, so the pointer stays valid throughout the call.
                   t("DODLIST", (QByteArray("DL") + QByteArray::number(h.doklad % 1000)).constData());
                   t("CISLOOBJ", h.cisloObj);
                   t("ICO", h.ico);
                   t("DODMISTO", h.dodMisto);
               });
    }
    // Amounts are texts with a decimal point, left to the database to convert. A null varSym is
    // stored as an empty text and a null bs as "N", not cancelled. As in the head, typ must not be
    // null.
    struct Radek {
        int64_t doklad;
        int radek, sklad;
        const char *datum, *typ, *cislo, *nazev, *popis, *druh, *mj, *mnoz, *cena, *kc, *poriz, *pcena, *varSym, *bs;
    };
    // Writes the stock item first and then the line. The item is matched by CISLO alone, so a
    // later line with the same number overwrites the item's name, unit and kind, while lines
    // already written keep their own.
    void radek(const Radek& r)
    {
        // The line's item, as the stock keeps it.
        proved(u("update or insert into S010 (CISLO, NAZEV, MJ, DRUH) values (:CISLO, :NAZEV, :MJ, :DRUH) matching (CISLO)"),
               [&](db::Query& q) {
                   q.ParamByName(u("CISLO")).setString(u(r.cislo));
                   q.ParamByName(u("NAZEV")).setString(u(r.nazev));
                   q.ParamByName(u("MJ")).setString(u(r.mj));
                   q.ParamByName(u("DRUH")).setString(u(r.druh));
               });
        // PCENA and PCENAD both take the one parameter :PCENA, so the two prices are equal on
        // every line written here.
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, POPIS, MJ, DRUH,"
                 " MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, SAZBADPH, VARSYMOBJ) values (:DOKLAD, :RADEK, :DATUM, :DP, :TYPDP,"
                 " :DRUHDP, 'A', :BS, :SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :DRUH, :MNOZ, :CENA, :KC, :PORIZNAK, :PCENA,"
                 " :PCENA, 21, :VARSYMOBJ)"),
               [&](db::Query& q) {
                   auto t = [&](const char* n, const char* h) { q.ParamByName(u(n)).setString(u(h)); };
                   q.ParamByName(u("DOKLAD")).setInt64(r.doklad);
                   q.ParamByName(u("RADEK")).setInt64(r.radek);
                   q.ParamByName(u("SKLAD")).setInt64(r.sklad);
                   q.ParamByName(u("DATUM")).setDate(QDate::fromString(u(r.datum), Qt::ISODate));
                   t("DP", r.typ[0] == 'N' ? "10" : "52");
                   t("TYPDP", r.typ);
                   q.ParamByName(u("DRUHDP")).setInt64(r.typ[0] == 'N' ? 1 : 2);
                   t("BS", r.bs ? r.bs : "N");
                   t("CISLO", r.cislo);
                   t("NAZEV", r.nazev);
                   t("POPIS", r.popis);
                   t("MJ", r.mj);
                   t("DRUH", r.druh);
                   t("MNOZ", r.mnoz);
                   t("CENA", r.cena);
                   t("KC", r.kc);
                   t("PORIZNAK", r.poriz);
                   t("PCENA", r.pcena);
                   t("VARSYMOBJ", r.varSym ? r.varSym : "");
               });
    }
    // Selects the whole year 2026 and leaves the other criteria at their defaults. Each call
    // returns a fresh object, so a case can set its own bounds without affecting the next.
    static ep::VyberExportu vyber()
    {
        ep::VyberExportu v;
        v.datum1 = QDate(2026, 1, 1);
        v.datum2 = QDate(2026, 12, 31);
        return v;
    }
    // Runs a loader in its own transaction and rolls it back, so a load leaves nothing in the
    // database. The tests read the table after that, which means the rows must already be in
    // memory when f returns.
    template <typename F>
    void nacti(MemTable& t, F f)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        f(tr, t);
        tr.rollbackQuietly();
    }
};

// Four sales and a purchase: goods in crowns to a Czech firm of the address
// book, in euros to Austria, to a country the code list does not know, in
// "kč" typed by hand; a service line, a cancelled line and the purchase stay
// out. The warehouse bound given alone selects that warehouse.
TEST_F(ExportyProdeje, TheManufacturersRowsCarryItsNamesAndCodes)
{
    // Only the first sale's customer has an address book row, under the same NAZEV as in the head.
    // The other customers are known by their heads alone.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (4711, 'Železářství Novák', 'Železářství Novák s.r.o.', 'Brno')"));
    hlava({250001, "PR", "2026-02-10", "Železářství Novák", "Brno", "Česká republika", "Kč", "1", "2600001", nullptr, nullptr, nullptr});
    hlava({250002, "PR", "2026-02-11", "Wiener Handel", "Wien", "Rakousko", "EUR", "25", "2600002", nullptr, nullptr, nullptr});
    // The currency has a leading blank and a small k, so a plain comparison with "Kč" would miss
    // it.
    hlava({250003, "PR", "2026-02-12", "Poseidon", "Atlantis", "Atlantida", " kč", "1", "2600003", nullptr, nullptr, nullptr});
    hlava({250004, "NA", "2026-02-13", "Dodavatel", "Ostrava", "Česká republika", "Kč", "1", "0", nullptr, nullptr, nullptr});
    radek({250001, 1, 1, "2026-02-10", "PR", "NB-T14", "NOTEBOOK", "T14 Gen 5", "1", "ks", "2", "15000", "30000", "0", "21000", "OBJ-77", nullptr});
    radek({250001, 2, 1, "2026-02-10", "PR", "SERVIS", "INSTALACE", "", "9", "hod", "1", "0", "0", "0", "500", nullptr, nullptr});
    // The trailing "A" marks the line cancelled in place of the default "N".
    radek({250001, 3, 1, "2026-02-10", "PR", "MYS", "MYS", "", "1", "ks", "5", "100", "500", "0", "150", nullptr, "A"});
    // The only line from warehouse 2, which is what tells the warehouse cases below apart.
    radek({250002, 1, 2, "2026-02-11", "PR", "DOCK", "DOCK", "USB-C", "2", "ks", "1", "3000", "3000", "0", "200", nullptr, nullptr});
    radek({250003, 1, 1, "2026-02-12", "PR", "NB-T14", "NOTEBOOK", "T14 Gen 5", "1", "ks", "1", "15000", "15000", "0", "20500.5", nullptr, nullptr});
    radek({250004, 1, 1, "2026-02-13", "NA", "NB-T14", "NOTEBOOK", "T14 Gen 5", "1", "ks", "10", "15000", "150000", "0", "0", nullptr, nullptr});

    MemTable t;
    nacti(t, [&](db::Transaction& tr, MemTable& m) { ep::NactiProdejVyrobci(tr, vyber(), u("D-0042"), m); });
    // Stops here on a wrong count, since the field at index 4 is read next.
    ASSERT_EQ(t.fieldCount(), 24);
    EXPECT_EQ(t.fieldDef(4).name, u("Resseler_Branch_ID"));
    QTemporaryDir tmp;
    const QString soubor = tmp.filePath(u("vyrobce.csv"));
    // Goes through a real file, unlike the other two exports, which are compared from the bytes of
    // SouborExportu.
    ASSERT_TRUE(ZapisCSV(t, t.fieldNames(), soubor));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Decoding both sides lets a mismatch print readable Czech text instead of CP1250 bytes.
    EXPECT_EQ(codepage::decode(f.readAll(), codepage::CP1250), codepage::decode(vzor("vyrobce.csv"), codepage::CP1250));

    // The ranges: a bound alone is that value, two bounds a range.
    const struct {
        // Zero and null mean that the bound is not given. All three sales have movement type 52,
        // so "53" alone finds nothing, and "50" to "52" finds them only if the upper bound is
        // included.
        int sklad1, sklad2;
        const char *dp1, *dp2;
        QStringList doklady;
    } pripady[] = {
        {2, 0, nullptr, nullptr, {u("2600002")}},
        {1, 0, nullptr, nullptr, {u("2600001"), u("2600003")}},
        {1, 2, nullptr, nullptr, {u("2600001"), u("2600002"), u("2600003")}},
        {0, 0, "52", nullptr, {u("2600001"), u("2600002"), u("2600003")}},
        {0, 0, "53", nullptr, {}},
        {0, 0, "50", "52", {u("2600001"), u("2600002"), u("2600003")}},
        {99999, 0, nullptr, nullptr, {}},   // no such warehouse, and no overflow of the statement
    };
    // Warehouse 1 alone must give 2600001 and 2600003. Taken as an open lower bound it would also
    // bring in 2600002 from warehouse 2.
    for (const auto& c : pripady) {
        // Joins the two warehouses into one number for the failure message: 1 and 2 show as 12, 2
        // alone as 20.
        SCOPED_TRACE(c.sklad1 * 10 + c.sklad2);
        ep::VyberExportu v = vyber();
        v.sklad1 = c.sklad1;
        v.sklad2 = c.sklad2;
        v.dp1 = c.dp1 ? u(c.dp1) : QString();
        v.dp2 = c.dp2 ? u(c.dp2) : QString();
        MemTable m;
        nacti(m, [&](db::Transaction& tr, MemTable& x) { ep::NactiProdejVyrobci(tr, v, QString(), x); });
        QStringList faktury;
        // Collects one entry per exported row, in the table's order. Invoice 2600001 appears once
        // although its document has three lines, because the service and the cancelled line are
        // left out.
        for (m.First(); !m.Eof(); m.Next()) faktury << m.FieldByName(u("Invoice_Number")).AsString();
        EXPECT_EQ(faktury, c.doklady);
    }
}

// Order Z-100: transport 300 (its unit price, bought twice) shared by the
// notebook (1 000 of 1 300 sold) and the mice (300); order Z-200 sold for
// nothing carries its whole transport of 50 on its only line; a sale without
// an order has no transport; a sale not invoiced, a pallet and a cancelled
// line stay out.
TEST_F(ExportyProdeje, TheOrderStatisticsShareTheTransportByTheSales)
{
    hlava({250100, "NA", "2026-02-05", "Lenovo Distribuce", "Praha", nullptr, "Kč", "1", "0", "Z-100", nullptr, nullptr});
    // Two pieces at 300 make 600, so a share computed from the line total instead of the unit
    // price would come out double. The name is in mixed case here and in capitals on the transport
    // line of Z-200.
    radek({250100, 1, 1, "2026-02-05", "NA", "DOPR", "Doprava", "", "9", "ks", "2", "300", "600", "0", "0", nullptr, nullptr});
    radek({250100, 2, 1, "2026-02-05", "NA", "NB", "NOTEBOOK", "Lenovo T14", "1", "ks", "1", "600", "600", "0", "0", nullptr, nullptr});
    hlava({250101, "PR", "2026-02-10", "Železářství Novák", "Brno", nullptr, "Kč", "1", "2600010", "Z-100", nullptr, nullptr});
    // The only line with a PORIZNAK other than zero, so the only one where that column can affect
    // the result.
    radek({250101, 1, 1, "2026-02-10", "PR", "NB", "NOTEBOOK", "Lenovo T14", "1", "ks", "1", "600", "600", "50", "1000", nullptr, nullptr});
    radek({250101, 2, 1, "2026-02-10", "PR", "MYS", "MYS", "", "1", "ks", "3", "50", "150", "0", "100", nullptr, nullptr});
    // The pallet would add 400 to the order's sales, and the cancelled line below 9 x 100 = 900.
    radek({250101, 3, 1, "2026-02-10", "PR", "PAL", "paleta", "", "1", "ks", "1", "100", "100", "0", "400", nullptr, nullptr});
    radek({250101, 4, 1, "2026-02-10", "PR", "MYS", "MYS", "", "1", "ks", "9", "50", "450", "0", "100", nullptr, "A"});
    // Only this invoice gets a row in H023. The sales invoiced as 2600011 and 2600012 have to be
    // exported without one.
    proved(u("insert into H023 (FAKTURA, DATVYST) values (2600010, '2026-02-15')"));
    proved(u("insert into S043 (EVIDCIS, DATUM, NAZEVDO, CISLOOBJ) values (77, '2026-01-20', 'Lenovo Distribuce', 'Z-100')"));
    // The order row belongs to number 77 above and names the notebook only, so the mice of the
    // same order have no order line of their own.
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, NAZEV) values (1, 77, 1, 1, 'NB', 'NOTEBOOK')"));
    hlava({250105, "NA", "2026-03-01", "Spedice", "Praha", nullptr, "Kč", "1", "0", "Z-200", nullptr, nullptr});
    radek({250105, 1, 1, "2026-03-01", "NA", "DOPR", "DOPRAVA", "", "9", "ks", "1", "50", "50", "0", "0", nullptr, nullptr});
    // The only head with a DODMISTO, and it differs from the customer's town, so the two can't be
    // mistaken for each other.
    hlava({250102, "PR", "2026-03-02", "Vinotéka Říha", "Znojmo", nullptr, "Kč", "1", "2600011", "Z-200", nullptr, "Praha"});
    // A price of zero makes the order's sales zero, where sharing in proportion would divide by
    // zero.
    radek({250102, 1, 1, "2026-03-02", "PR", "VZ", "VZOREK", "", "1", "ks", "1", "10", "10", "0", "0", nullptr, nullptr});
    hlava({250103, "PR", "2026-03-05", "Železářství Novák", "Brno", nullptr, "EUR", "25", "2600012", nullptr, nullptr, nullptr});
    radek({250103, 1, 1, "2026-03-05", "PR", "KAB", "KABEL", "", "1", "ks", "2", "5", "10", "0", "0.5", nullptr, nullptr});
    // Invoice "0" means not invoiced. The line adds 1000 to the 1000 + 3 x 100 = 1300 of document
    // 250101, which makes the 2300 of the order.
    hlava({250104, "PR", "2026-03-06", "Železářství Novák", "Brno", nullptr, "Kč", "1", "0", "Z-100", nullptr, nullptr});
    radek({250104, 1, 1, "2026-03-06", "PR", "NB", "NOTEBOOK", "Lenovo T14", "1", "ks", "1", "600", "600", "0", "1000", nullptr, nullptr});

    MemTable t;
    nacti(t, [&](db::Transaction& tr, MemTable& m) { ep::NactiStatistikuZakazek(tr, vyber(), m); });
    const QString s = codepage::decode(ep::SouborExportu(t), codepage::CP1250);
    // The uninvoiced sale of Z-100 still counts in the order's sales: 2 300 in all.
    EXPECT_EQ(s, codepage::decode(vzor("statistika_zakazek.csv"), codepage::CP1250));
}

// Three customers' sales of screws over a year: one company ID gathers its
// months into quarters; the sales without a company ID share one row. The
// item name selects whole names in any case; the invoice-only lines stay out
// when asked.
TEST_F(ExportyProdeje, TheCustomersSalesGoIntoTheirQuarters)
{
    // For the first customer the screws of kind 1 fall into the first, second and fourth quarter
    // as 100, 200 and 50.5, with nothing in the third. Document 250208 lies one day before the
    // period. The null and the empty company ID together make 40 + 10 = 50.
    const struct {
        int64_t doklad;
        const char *datum, *odberatel, *ico, *nazev, *druh, *pcena;
    } prodeje[] = {
        {250201, "2026-02-10", "Železářství Novák", "12345678", "Šroub", "1", "100"},
        {250202, "2026-05-03", "Železářství Novák", "12345678", "ŠROUB", "1", "200"},
        {250203, "2026-11-30", "Železářství Novák", "12345678", "šroub", "1", "50.5"},
        {250204, "2026-02-11", "Železářství Novák", "12345678", "Hřebík", "1", "999"},
        {250205, "2026-02-12", "Železářství Novák", "12345678", "Šroub", "5", "7"},
        {250206, "2026-01-15", "Hotovost", nullptr, "Šroub", "1", "40"},
        {250207, "2026-01-16", "Anonym", "", "Šroub", "1", "10"},
        {250208, "2025-12-31", "Železářství Novák", "12345678", "Šroub", "1", "1000"},
    };
    for (const auto& p : prodeje) {
        hlava({p.doklad, "PR", p.datum, p.odberatel, "Brno", nullptr, "Kč", "1", "0", nullptr, p.ico, nullptr});
        // Every line uses item X, so S010 ends up with the name and kind of the last one. The
        // expected sums therefore depend on the name and kind stored in each line. With quantity 1
        // the amount equals the price.
        radek({p.doklad, 1, 1, p.datum, "PR", "X", p.nazev, "", p.druh, "ks", "1", "1", "1", "0", p.pcena, nullptr, nullptr});
    }
    ep::VyberExportu v = vyber();
    v.nazev = u("šroub");
    MemTable t;
    nacti(t, [&](db::Transaction& tr, MemTable& m) { ep::NactiProdejOdberatelu(tr, v, m); });
    EXPECT_EQ(codepage::decode(ep::SouborExportu(t), codepage::CP1250), codepage::decode(vzor("odberatele_ctvrtleti.csv"), codepage::CP1250));

    // Without a name every item counts; without the flag the invoice-only line too.
    const struct {
        const char* nazev;
        bool bezFakturacnich;
        const char* novak;
    } pripady[] = {{"", true, "1349,5"}, {"šroub", false, "357,5"}, {"", false, "1356,5"}, {"hřebík", true, "999"}};
    // For company 12345678 the screws make 100 + 200 + 50.5 = 350.5, the invoice-only line adds 7
    // and the nails 999. Hence 357.5 for screws with that line, 1349.5 for everything without it
    // and 1356.5 with it.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ep::VyberExportu w = vyber();
        w.nazev = u(c.nazev);
        w.bezFakturacnich = c.bezFakturacnich;
        MemTable m;
        nacti(m, [&](db::Transaction& tr, MemTable& x) { ep::NactiProdejOdberatelu(tr, w, x); });
        // Moves the table to the customer's row, which the next statement reads, so a missing row
        // has to end the test here.
        ASSERT_TRUE(m.Locate(u("ICO"), u("12345678")));
        // Four decimals are printed with a comma and the trailing zeros removed: 1349,5000 becomes
        // 1349,5 and 999,0000 becomes 999. Zeros before the comma stay, because the pattern must
        // reach the end of the text.
        EXPECT_EQ(m.FieldByName(u("ProdejC")).AsCurrency().toString(4, QLatin1Char(',')).remove(QRegularExpression(u(",?0+$"))),
                  u(c.novak));
    }
}

} // namespace exportyprodeje_test
