// The cash desk's printouts run through the print hub into PDF files read
// back with pdftotext: the cash journal, the X/Z report, the cash receipt and
// expense documents, and the coin-count text in their heads.
#include <QFileInfo>
#include "stock/pokladna/pokladna_fixture.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"
#include "platform/format.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/tiskpokl.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "platform/programtime.h"

namespace {

using namespace pokladnatest;

class TiskPokladny : public PokladnaTest {
protected:
    const QDateTime den{QDate(2024, 3, 10), QTime(9, 30)};

    QString tiskPdf(const std::function<void()>& tisk)
    {
        u01->posledniPdf.clear();
        tisk();
        if (!QFileInfo::exists(pdf())) {
            ADD_FAILURE() << "no PDF; messages: " << zpravy().join('|').toStdString();
            return {};
        }
        return testsupport::textPdf(pdf());
    }
    void ocekavej(const QString& text, const QStringList& casti)
    {
        for (const QString& c : casti) EXPECT_TRUE(text.contains(c)) << c.toStdString() << " in " << text.toStdString();
    }
};

QString radekMincovky(int nominal, int64_t kusy)
{
    return QStringLiteral("%1 ").arg(nominal, 6) + QStringLiteral("%1").arg(kusy, 8) +
           QStringLiteral("%1").arg(format::currToStrF(Currency::fromInt(kusy * nominal), format::FloatFormat::Number, 18, 0), 12);
}

} // namespace

// Two 1000 notes and three 1-crown coins: the twelve lines, the rules and the
// total; the same count found by the statement's takeout rows or by the
// document; a count of nothing (or no count at all) gives no text.
TEST_F(TiskPokladny, CoinCountTextOfStatementsAndOfADocument)
{
    const int64_t m = mincovka({{"P1000", 2}, {"P1", 3}});
    radek(5, "OT", den, 501, "ODVODTRZEB", kc("2003"), QStringLiteral("Odvod tržby"), m);
    radek(5, "OV", den, 502, "OSTVYDAJE", kc("50"), QStringLiteral("Poštovné"), mincovka({}));
    QString text;
    stock::NaplnMincovku(text, 5, 5, QStringLiteral("OT"));
    const QStringList radky = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 19) << text.toStdString();
    EXPECT_EQ(radky[0], QString());
    EXPECT_EQ(radky[1], QStringLiteral("Hodnota   Počet   Celkem Kč"));
    EXPECT_EQ(radky[2], QString(30, QLatin1Char('-')));
    EXPECT_EQ(radky[3], radekMincovky(5000, 0));
    EXPECT_EQ(radky[5], radekMincovky(1000, 2));
    EXPECT_EQ(radky[5], QStringLiteral("  1000        2") + QStringLiteral("%1").arg(QStringLiteral("2") + QChar(0xA0) + QStringLiteral("000"), 12));
    EXPECT_EQ(radky[14], QStringLiteral("     1        3           3"));
    EXPECT_EQ(radky[15], QString(30, QLatin1Char('-')));
    EXPECT_EQ(radky[16], QStringLiteral("CELKEM         ") + QStringLiteral("%1").arg(QStringLiteral("2") + QChar(0xA0) + QStringLiteral("003"), 12));
    EXPECT_EQ(radky[17], QString());

    QString dokladu;
    stock::NaplnMincovku(dokladu, 501, 0, QString());
    EXPECT_EQ(dokladu, text);
    stock::NaplnMincovku(dokladu, 502, 0, QString());
    EXPECT_TRUE(dokladu.isEmpty());
    stock::NaplnMincovku(dokladu, 6, 9, QStringLiteral("OT"));
    EXPECT_TRUE(dokladu.isEmpty());
}

// One journal row prints on the single-document template with its coin
// count, a range on the range template without one, and the narrow receipt
// setting sends both to the narrow template and a print to the receipt printer.
TEST_F(TiskPokladny, CashDocumentsOfOneRowOrARange)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    radek(7, "OP", den, 701, "OSTPRIJMY", kc("1500"), QStringLiteral("Vklad hotovosti"), mincovka({{"P500", 3}}));
    radek(7, "OV", den, 702, "OSTVYDAJE", kc("250.50"), QStringLiteral("Nákup kancelářských potřeb"));
    radek(7, "PR", den, 703, "TRZBY", kc("99"), QStringLiteral("Prodej"));

    const QString jeden = tiskPdf([] { stock::TiskPVdoklad(701, 701, 44); });
    EXPECT_EQ(predlohy.value(0), QStringLiteral("TSKPOKD2"));
    ocekavej(jeden, {QStringLiteral("701"), QStringLiteral("Vklad hotovosti"), QStringLiteral("CELKEM"),
                     PrevedNaSlova(kc("1500")), QStringLiteral("Stavební huť Žďár s.r.o.")});

    const QString rozsah = tiskPdf([] { stock::TiskPVdoklad(701, 703, 44); });
    EXPECT_EQ(predlohy.value(1), QStringLiteral("TSKPOKD3"));
    ocekavej(rozsah, {QStringLiteral("Vklad hotovosti"), QStringLiteral("Nákup kancelářských potřeb")});
    EXPECT_FALSE(rozsah.contains(QStringLiteral("CELKEM"))) << rozsah.toStdString();
    // the sale's own row is the sale's receipt, never a cash document
    EXPECT_FALSE(rozsah.contains(QStringLiteral("Prodej"))) << rozsah.toStdString();

    TS001.TiskPVdok = 1;
    int naUzkou = 0;
    s01->Ramec().TiskParagon = [&](stock::RamecTisku& r) {
        ++naUzkou;
        predlohy << r.Sestava.parametry.value(0);
    };
    stock::TiskPVdoklad(701, 701, 22);
    stock::TiskPVdoklad(701, 703, 22);
    EXPECT_EQ(naUzkou, 2);
    EXPECT_EQ(predlohy.mid(2), (QStringList{"TSKPOKD9", "TSKPOKD9"}));

    stock::TiskPVdoklad(801, 900, 44);
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Doklady v zadaném rozsahu nenalezeny !")));
}

// The receipt of an invoice: one document per payment row, or the invoice
// alone dated by its issue; the expense document of a refund carries the
// refund's own foreign amount, so its words are those of the amount paid back;
// copies that an earlier printout of the form left are not taken over.
TEST_F(TiskPokladny, InvoiceReceiptsAndRefundExpenseDocuments)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    proved("insert into H023 (FAKTURA, NAZEV, NAZEV1, ULICE, MISTO, PSC, KCCELC, FAKTCELK, MENA, KURZ, DATVYST)"
           " values (2024001, 'Stavebniny Jihlava', 'Stavebniny Jihlava s.r.o.', 'Hlavní 5', 'Jihlava', '58601', 1210, 1210,"
           " 'CZK', 1, '2024-03-01')");
    proved("insert into H023 (FAKTURA, NAZEV, NAZEV1, KCCELC, FAKTCELK, MENA, KURZ, DATVYST)"
           " values (2024002, 'Truhlářství Hora', '', 605, 605, 'CZK', 1, '2024-03-02')");
    radek(8, "OP", den, 801, "OSTPRIJMY", kc("1000"), QStringLiteral("Úhrada FV 2024001"), 0, 2024001);
    radek(8, "OK", den, 802, "OSTKARTOU", kc("210"), QStringLiteral("Úhrada FV 2024001 kartou"), 0, 2024001);

    s01->Ramec().Sestava.kopie = 4;
    const QString uhrada = tiskPdf([] { stock::TiskPVdoklad(2024001, 0, 44); });
    EXPECT_EQ(predlohy.value(0), QStringLiteral("TSKPOKD2"));
    EXPECT_EQ(kopie.value(0), 0);
    ocekavej(uhrada, {QStringLiteral("801"), QStringLiteral("802"), QStringLiteral("Úhrada FV 2024001 kartou")});
    EXPECT_EQ(s01->Ramec().pFIBDataSet1.RecordCount(), 2);

    const QString bezPlatby = tiskPdf([] { stock::TiskPVdoklad(2024002, 0, 44); });
    ocekavej(bezPlatby, {QStringLiteral("Úhrada faktury 2024002 -"), QStringLiteral("02.03.2024")});
    EXPECT_EQ(s01->Ramec().pFIBDataSet1.FieldByName(QStringLiteral("PRIJEMCE")).AsString().trimmed(), QStringLiteral("Truhlářství Hora"));
    EXPECT_TRUE(s01->Ramec().pFIBDataSet1.FieldByName(QStringLiteral("EVCISDOK")).AsString().isEmpty());

    prodej(9001, 555, 8, den, kc("-100"), false, QStringLiteral("Jan Vrátil"));
    proved("update S021 set MENA = 'EUR', KURZ = 25, FAKTCELK = -4.84 where DOKLAD = 9001");
    const QString vraceni = tiskPdf([] { stock::TiskPVdoklad(555, -1, 44); });
    ocekavej(vraceni, {QStringLiteral("Vrácení platby 555 - Jan Vrátil"), QStringLiteral("121")});
    stock::RamecTisku& r = s01->Ramec();
    ASSERT_TRUE(r.pFIBDataSet1.hasField(QStringLiteral("CASTKACM")));
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("CASTKACM")).AsCurrency(), kc("4.84"));
    EXPECT_EQ(r.parametr(10), PrevedNaSlova(kc("4.84")));
}

// The journal of a statement: its head, its cash rows and its sales (with the
// receipt prefix); the sales grouped by card and by tax receipts of VAT
// payers; a statement that is not there is said so.
TEST_F(TiskPokladny, CashJournalWithSalesGroupedByCardAndTaxReceipts)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    radek(3, "PS", den, 301, "POCSTAV", kc("1000"), QStringLiteral("Převod zůstatku po uzávěrce"));
    radek(3, "OV", den, 302, "OSTVYDAJE", kc("120"), QStringLiteral("Drobný nákup"));
    prodej(3001, 31, 3, den, kc("10000"), true, QStringLiteral("Stavby Polná"), QStringLiteral("CZ11223344"));
    prodej(3002, 32, 3, den, kc("8000"), true, QStringLiteral("Stavby Polná"), QStringLiteral("CZ11223344"));
    prodej(3003, 33, 3, den, kc("-10000"), false, QStringLiteral("Stavby Polná"), QStringLiteral("CZ11223344"));
    TS001.TiskPoklDD = 1;
    TS001.TiskPoklKa = 1;

    const QString text = tiskPdf([] { stock::TiskPoklDenik(3, 3, 44, QString(), QDate()); });
    EXPECT_EQ(predlohy.value(0), QStringLiteral("TSKPOKD1K"));
    ocekavej(text, {QStringLiteral("Pokladní deník - denní uzávěrka"), QStringLiteral("Prodejna Žďár"),
                    QStringLiteral("Drobný nákup"), QStringLiteral("PH31"), QStringLiteral("PH33")});
    MemTable& prodeje = s01->Ramec().pFIBDataSet3;
    QMap<QString, int> karta;
    for (prodeje.First(); !prodeje.Eof(); prodeje.Next())
        karta[prodeje.FieldByName(QStringLiteral("FAKTURA")).AsString().trimmed()] =
            prodeje.FieldByName(QStringLiteral("KARTA")).AsInteger();
    EXPECT_EQ(karta, (QMap<QString, int>{{"PH31", 11}, {"PH32", 1}, {"PH33", 10}})) << karta.keys().join('|').toStdString();

    TS001.TiskPoklDD = 0;
    TS001.TiskPoklKa = 0;
    stock::TiskPoklDenik(3, 3, 44, QString(), QDate());
    EXPECT_EQ(predlohy.value(1), QStringLiteral("TSKPOKD1"));

    stock::TiskPoklDenik(9, 9, 44, QString(), QDate());
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Výpis číslo 9 nenalezen !")));
    EXPECT_EQ(predlohy.size(), 2);
}

// The report of a statement not closed yet is an X report dated today; the
// coin count prints only where the firm prints it; a closing day leaves out
// the later rows; with cash-only sums the card sales stay out of the VAT sums
// but not out of the card payments of the head.
TEST_F(TiskPokladny, XAndZReportsOfAStatement)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    radek(4, "PS", den, 401, "POCSTAV", kc("500"), QStringLiteral("Převod zůstatku po uzávěrce"));
    prodej(4001, 41, 4, den, kc("1000"), false);
    prodej(4002, 42, 4, den, kc("500"), true);
    prodej(4003, 43, 4, den.addDays(1), kc("2000"), false);
    const QString mincovka = QStringLiteral("\r\nHodnota   Počet   Celkem Kč\r\nCELKEM   999\r\n");

    const QString x = tiskPdf([&] { stock::TiskZVypis(4, 4, 44, mincovka, QDate()); });
    EXPECT_EQ(predlohy.value(0), QStringLiteral("TSKZVYP1"));
    stock::RamecTisku& r = s01->Ramec();
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("ZX")).AsString(), QStringLiteral("X"));
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("DATUMUZ")).AsDate(), programtime::today());
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("PLATKARTY")).AsCurrency(), kc("605"));
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("ZUSTATEK")).AsCurrency(), kc("4130"));
    ocekavej(x, {QStringLiteral("výpis číslo"), QStringLiteral("Stavební huť Žďár s.r.o.")});
    EXPECT_FALSE(x.contains(QStringLiteral("999"))) << x.toStdString();

    TS001.PPMincovka = 1;
    TS001.TiskPoklKa = 2;
    proved("update S017 set DATUMUZ = '2024-03-10 18:00' where FAKTURA = 401");
    const QString z = tiskPdf([&] { stock::TiskZVypis(4, 4, 44, mincovka, QDate(2024, 3, 10)); });
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("ZX")).AsString(), QStringLiteral("Z"));
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("ZUSTATEK")).AsCurrency(), kc("1710"));
    EXPECT_EQ(r.pFIBDataSet1.FieldByName(QStringLiteral("PLATKARTY")).AsCurrency(), kc("605"));
    ocekavej(z, {QStringLiteral("999"), QStringLiteral("Celkem platby za hotové:")});
    EXPECT_FALSE(z.contains(QStringLiteral("Celkem platební karty:"))) << z.toStdString();
    EXPECT_EQ(r.pFIBDataSet3.RecordCount(), 1);
    EXPECT_EQ(r.pFIBDataSet3.FieldByName(QStringLiteral("KCCELC")).AsCurrency(), kc("1210"));
}
