// The OSS overview on a firm database from the template: one row per
// invoice and band, the country from its Czech name, the amount not subject
// to VAT taken off, a currency by its unit, EUR at the invoice's rate or the
// day's; the sums per country, currency and rate with each invoice's total
// once; the correction of a country code and its change-log row.
#include <gtest/gtest.h>
#include "accounting/dph/prehledoss.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace oss_test {
namespace {

using testsupport::kc;

// Wraps the amount as a QVariant because the query parameters are filled through setValue.
QVariant m(const char* t) { return QVariant::fromValue(kc(t)); }

class PrehledOSS : public firmatest::FirmaTest {
protected:
    // Both tables are filled by VypocetOSS: u081 with the rows per invoice and band, u082 with the
    // sums. They belong to the fixture, so each test starts with new ones.
    MemTable u081{QStringLiteral("U081")}, u082{QStringLiteral("U082")};
    db::Database& d() { return dm.pFIBDBData; }

    // Filled by position, so the order of the members matters. Amounts are in the invoice's own
    // currency, and celkem includes nd: invoice 2 below has 1000 + 190 + 100 = 1290. The last two
    // members have defaults and may be left out.
    struct Faktura {
        int64_t cislo;
        const char *kodZeme, *zeme, *mena, *kurz, *koef;
        const char *bd1, *dph1, *bd2, *dph2;
        const char* celkem;
        const char* nd = "0";
        int64_t doklad = 0;
    };
    // The rates are fixed in the insert, 10 for the first band and 19 for the second, whatever VAT
    // is passed. That is why the Polish invoice with 230 on 1000 is still expected at 19. The
    // transaction is committed here so that the calculation's own transaction sees the invoice.
    void vystav(const Faktura& f)
    {
        db::Transaction tr(d());
        tr.start();
        db::Query q(tr, QStringLiteral(
                            "insert into H023 (FAKTURA, DOKLAD, NAZEV, KODZEME, ZEME, DATVYST, DATDPH, OBDOBIDPH, MENA, "
                            "KURZ, KOEFKURZU, KCBD1, KCDPH1, DPH1, KCBD2, KCDPH2, DPH2, FAKTCELK, KCND, VYVOZ_TYP) values "
                            "(:F, :DOK, 'Kunde', :KZ, :Z, '2026-12-08', '2026-12-08', 202612, :MENA, :KURZ, :KOEF, :BD1, "
                            ":D1, 10, :BD2, :D2, 19, :CELK, :ND, '91')"));
        q.ParamByName(QStringLiteral("F")).setInteger(f.cislo);
        q.ParamByName(QStringLiteral("DOK")).setInteger(f.doklad);
        q.ParamByName(QStringLiteral("KZ")).setString(QString::fromUtf8(f.kodZeme));
        q.ParamByName(QStringLiteral("Z")).setString(QString::fromUtf8(f.zeme));
        q.ParamByName(QStringLiteral("MENA")).setString(QString::fromUtf8(f.mena));
        for (const auto& [p, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"KURZ", f.kurz}, {"KOEF", f.koef}, {"BD1", f.bd1}, {"D1", f.dph1}, {"BD2", f.bd2}, {"D2", f.dph2},
                 {"CELK", f.celkem}, {"ND", f.nd}})
            q.ParamByName(QLatin1String(p)).setValue(m(v));
        q.ExecQuery();
        tr.commit();
    }
    QStringList spocti()
    {
        dph::VolbyOSS v;
        v.obdobi1 = v.obdobi2 = 202612;
        // Only the invoices' own date has a rate. Asking for another day would give zero and show
        // up as zero EUR amounts.
        v.kurzEUR = [](const QDate& den) { return den == QDate(2026, 12, 8) ? kc("25") : Currency(); };
        db::Transaction tr(d(), db::Transaction::ReadOnly);
        tr.start();
        return dph::VypocetOSS(tr, v, u081, u082);
    }
    // Flattens the chosen fields into text, one line per record in the table's order, so a wrong
    // order fails the comparison too. Amounts are given two decimals; the table's cursor is left
    // at the end.
    static std::string radky(MemTable& t, std::initializer_list<const char*> pole)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList s;
            for (const char* p : pole) {
                const MemField f = t.FieldByName(QLatin1String(p));
                s << (f.type() == MemFieldType::Currency ? f.AsCurrency().toString(2) : f.AsString());
            }
            r << s.join(u'|');
        }
        return r.join(u'\n').toStdString();
    }
};

TEST(KodZemeOSS, ZNazvuZeme)
{
    // A code given wins over the name, as in AT with Německo. Codes and names are trimmed and
    // compared regardless of case. A name without a known code comes back whole in capitals, and
    // two empty texts give an empty one.
    const std::tuple<const char*, const char*, const char*> pripady[] = {
        {"de ", "", "DE"},           {"", "Německo", "DE"},         {"", " rakousko ", "AT"},   {"", "Slovensko", "SK"},
        {"", "Polsko", "PL"},        {"", "Francie", "FR"},         {"", "Španělsko", "ES"},    {"AT", "Německo", "AT"},
        {"", "Švýcarsko", "ŠVÝCARSKO"}, {"", "", ""},
    };
    for (const auto& [kod, zeme, vysledek] : pripady)
        EXPECT_EQ(dph::KodZemeOSS(QString::fromUtf8(kod), QString::fromUtf8(zeme)).toStdString(), vysledek) << zeme;
    // Only two letters, after trimming, make a code. Anything shorter, longer or with a digit
    // gives an empty text.
    const std::pair<const char*, const char*> kody[] = {{"at", "AT"}, {" De ", "DE"}, {"D", ""}, {"DEU", ""}, {"1A", ""}, {"", ""}};
    for (const auto& [t, k] : kody) EXPECT_EQ(dph::PlatnyKodZeme(QLatin1String(t)).toStdString(), k) << t;
}

TEST_F(PrehledOSS, RadkyPoPasmechASouctyPoZemi)
{
    // EUR, two bands: two rows, two summary rows at the two rates, the total once
    vystav({1, "", "Německo", "EUR", "25", "1", "100", "10", "200", "38", "348"});
    // CZK with an amount not subject to VAT: EUR at the day's rate
    vystav({2, "DE", "", "CZK", "1", "1", "0", "0", "1000", "190", "1290", "100"});
    // a currency quoted per 100 units
    vystav({3, "PL", "Polsko", "PLN", "580", "100", "0", "0", "1000", "230", "1230"});
    // a country of no member state keeps its whole name
    vystav({4, "", "Švýcarsko", "EUR", "25", "1", "0", "0", "10", "0", "10"});
    // not a distance sale
    {
        db::Transaction tr(d());
        tr.start();
        // The period and the base would qualify, so only VYVOZ_TYP keeps this invoice out.
        db::Query q(tr, QStringLiteral("insert into H023 (FAKTURA, OBDOBIDPH, KCBD2, VYVOZ_TYP) values (5, 202612, 50, '10')"));
        q.ExecQuery();
        tr.commit();
    }
    // Four invoices give three countries: the two German ones, one known by its name and one by
    // its code, meet under DE.
    EXPECT_EQ(spocti(), (QStringList{"DE", "PL", QString::fromUtf8("ŠVÝCARSKO")}));
    // Invoice 2 shows 1290 − 100 = 1190, and its 1000 CZK at the day's 25 are 40 EUR. For invoice
    // 3, 580 per 100 units makes 1000 PLN 5800 CZK, then 5800 / 25 = 232 EUR, and the VAT 230 ×
    // 5.8 = 1334 CZK, or 53.36 EUR. A band with a zero base gives no row, but a base with zero VAT
    // does, as invoice 4 shows.
    EXPECT_EQ(radky(u081, {"KodZeme", "Faktura", "FaktCelk", "SazbaDPH", "CastkaBD", "KcBD", "KcDPH", "KurzEUR", "EurBD", "EurDPH"}),
              "DE|1|348.00|19.00|200.00|5000.00|950.00|25.00|200.00|38.00\n"
              "DE|1|348.00|10.00|100.00|2500.00|250.00|25.00|100.00|10.00\n"
              "DE|2|1190.00|19.00|1000.00|1000.00|190.00|25.00|40.00|7.60\n"
              "PL|3|1230.00|19.00|1000.00|5800.00|1334.00|25.00|232.00|53.36\n"
              "ŠVÝCARSKO|4|10.00|19.00|10.00|250.00|0.00|25.00|10.00|0.00");
    // Invoice 1 has rows at two rates, but its total of 348 stands only at 19 and the row at 10
    // shows 0.00, so adding up the column counts it once. The CZK and EUR invoices of Germany stay
    // apart.
    EXPECT_EQ(radky(u082, {"KodZeme", "Mena", "SazbaDPH", "FaktCelk", "CastkaBD", "KcBD", "EurBD"}),
              "DE|CZK|19.00|1190.00|1000.00|1000.00|40.00\n"
              "DE|EUR|10.00|0.00|100.00|2500.00|100.00\n"
              "DE|EUR|19.00|348.00|200.00|5000.00|200.00\n"
              "PL|PLN|19.00|1230.00|1000.00|5800.00|232.00\n"
              "ŠVÝCARSKO|EUR|19.00|10.00|10.00|250.00|10.00");
}

TEST_F(PrehledOSS, BezKurzuEURNulaAJmenovana)
{
    // A CZK invoice has no EUR rate of its own, so it depends on kurzEUR, which gives zero here.
    vystav({1, "DE", "", "CZK", "1", "1", "0", "0", "1000", "190", "1190"});
    dph::VolbyOSS v;
    v.obdobi1 = v.obdobi2 = 202612;
    v.kurzEUR = [](const QDate&) { return Currency(); };
    db::Transaction tr(d(), db::Transaction::ReadOnly);
    tr.start();
    QStringList bez;
    // The optional last argument collects the numbers of invoices left without a EUR rate. Their
    // rows stay in the overview with zero EUR amounts instead of being dropped or divided by zero.
    dph::VypocetOSS(tr, v, u081, u082, &bez);
    EXPECT_EQ(bez, QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky(u081, {"EurBD", "EurDPH"}), "0.00|0.00");
}

TEST_F(PrehledOSS, OpravaKoduZemeSeZapisujeSDenikem)
{
    // The stored code is empty and only the name leads to DE.
    vystav({7, "", "Německo", "EUR", "25", "1", "0", "0", "100", "19", "119", "0", 0});
    // The old code passed is the one the overview shows, DE, not the empty one in H023. The
    // correction still has to go through, and the log names the change as DE -> AT.
    const TVysledekUkonu v = dph::OpravKodZeme(d(), 7, 0, QStringLiteral("DE"), QStringLiteral("AT"));
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    EXPECT_EQ(testsupport::radky(d(), QStringLiteral("select KODZEME from H023 where FAKTURA = 7")), QStringList{"AT"});
    // The change-log row is looked up by table, and its key has to be the invoice number alone.
    EXPECT_EQ(testsupport::radky(d(), QStringLiteral("select TABULKA, KLICE, cast(SEZNAMZMEN as varchar(100)) from H005 "
                                                     "where TABULKA = 'H023'")),
              QStringList{QStringLiteral("H023|7|KodZeme: DE -> AT")});
}

} // namespace
} // namespace oss_test
