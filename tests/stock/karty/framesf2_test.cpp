// The stock card frame on its own: the header of a card with receipts and
// issues (balances, average price and markup, supplier, alternative-unit
// price, EU label), the movements of this or all warehouses, the filters
// (a partner's name with a quote stays a value), the tabs of tables the firm
// lacks, the price-difference book left out, and the tyre-trade fee.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "platform/format.h"
#include "stock/forms01.h"
#include "stock/karty/framesf2.h"
#include "stock/sluzby/ceny.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// A firm with the item A1 (cards in warehouses 1 and 2) bought from "Dodavatel
// s.r.o." and sold to "Pekárna U Nováků" and to "O'Brien Ltd.", and the item
// B2 whose card has never moved.
struct KartaSF2 : ::testing::Test {
    UzivatelskyProgram program;
    std::unique_ptr<TFrameSF2> f;
    void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

    void SetUp() override
    {
        for (const char* s :
             {"insert into H031 (CISLO, NAZEV) values (7, 'Dodavatel s.r.o.')",
              "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, CENA, PCENA, PCENAD, CISDOD, VAHA, KOEFALTMJ, ALTMJ,"
              " INFO8, STAT1, PCENA1)"
              " values ('A1', 'Hřebík', 'Hřebík 80 mm', 'ks', '1', 8, 12.5, 15.13, 7, 8.5, 2.5, 'bal', 'CBA71dB', 'OU', 11)",
              "insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA, PCENA, KOEFALTMJ) values ('B2', 'Šroub', 'ks', '1', 3, 4, 0)",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ, PCENA, PCENAD, POLOHA) values (1, 'A1', 'Hřebík', 'ks', 12.5, 15.13, 'R1-P2')",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (2, 'A1', 'Hřebík', 'ks')",
              "insert into S011 (SKLAD, CISLO, NAZEV, MJ, PCENA) values (1, 'B2', 'Šroub', 'ks', 4)",
              "insert into S013 (CISLO, CISDOD, KATALOG, CENA1) values ('A1', 7, 'H-80', 7.9)"})
            proved(QString::fromUtf8(s));
        doklad(101, "01", "NA", "Dodavatel s.r.o.", {{1, "10", "8"}});
        doklad(102, "51", "PR", "Pekárna U Nováků", {{1, "3", "8"}});
        doklad(103, "51", "PR", "O'Brien Ltd.", {{1, "1", "8"}});
        doklad(104, "02", "NA", "Dodavatel s.r.o.", {{2, "4", "8"}});
        program.odpovedi().clear();
        f = std::make_unique<TFrameSF2>();
        f->resize(1000, 700);
    }
    void TearDown() override { f.reset(); }

    struct Radek {
        int sklad;
        const char* mnoz;
        const char* cena;
    };
    // A document head and its lines of item A1 (the card triggers post them).
    void doklad(int cislo, const char* dp, const char* typDp, const char* firma, std::initializer_list<Radek> radky)
    {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (%1, '%2', '%3', '%4', '%5')")
                   .arg(cislo)
                   .arg(QLatin1String(dp), QLatin1String(typDp), TS001.Datum0101.addDays(cislo - 100).toString(Qt::ISODate),
                        QString::fromUtf8(firma).replace(QLatin1String("'"), QLatin1String("''"))));
        int r = 0;
        for (const Radek& x : radky)
            proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH,"
                                  " MNOZ, CENA, KC, PCENA, PCENAD)"
                                  " values (%1, %2, '%3', '%4', '%5', %9, 'A', 'N', %6, 'A1', '1', %7, %8, %7 * %8, 12.5, 15.13)")
                       .arg(cislo)
                       .arg(++r)
                       .arg(TS001.Datum0101.addDays(cislo - 100).toString(Qt::ISODate), QLatin1String(dp),
                            QLatin1String(typDp))
                       .arg(x.sklad)
                       .arg(QLatin1String(x.mnoz), QLatin1String(x.cena))
                       .arg(QLatin1String(typDp) == QLatin1String("PR") ? 2 : 1));
    }
    QString pole(const char* n) const
    {
        QLineEdit* e = f->pole(QLatin1String(n));
        return e ? e->text() : QStringLiteral("<none>");
    }
    // The documents the movements grid shows, in its order.
    QStringList doklady(MemTable& t) const
    {
        QStringList s;
        for (t.First(); !t.Eof(); t.Next()) s << t.FieldByName(QStringLiteral("DOKLAD")).AsString();
        return s;
    }
};

TEST_F(KartaSF2, HeaderShowsTheCardItsItemAndTheComputedPrices)
{
    // a price named in the stock settings takes that name
    const QString text2 = TS001.TextPCena2;
    TS001.TextPCena2 = QStringLiteral("E-shop");
    f->DatInit();
    TS001.TextPCena2 = text2;
    EXPECT_EQ(f->popisek("PCENA1")->text(), QStringLiteral("Prodejní cena 1"));
    EXPECT_EQ(f->popisek("PCENA2")->text(), QStringLiteral("E-shop"));
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1"))) << f->errText.toStdString();
    EXPECT_EQ(f->Cislo(), QStringLiteral("A1"));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"CISLO", "A1"}, {"SKLAD", "1"}, {"NAZEV", "Hřebík"}, {"POPIS", "Hřebík 80 mm"}, {"PRIJEM", "10,00"},
        {"VYDEJ", "4,00"}, {"ZUST", "6,00"}, {"KZUST", "48,00"}, {"POLOHA", "R1-P2"},
        {"DODAVATEL", "Dodavatel s.r.o."}, {"VAHA", "8,5000"}, {"CELKVAHA", "51,00"},
        // 48 / 6 = 8; the warehouse price 12.50 is 56.25 % above it
        {"PRUMCENA", "8,00"}, {"PRIRAZKA", "56,25"}, {"SPCENA", "12,50"}, {"PCENA1", "11,00"},
        // 12.50 × 2.5 in the alternative unit; the EU label letters one space apart
        {"ALTMJ", "bal"}, {"PCENAAMJ", "31,25"}, {"STITEK", "C B A 71dB"}};
    for (const auto& [n, t] : ocekavane) EXPECT_EQ(pole(n), QString::fromUtf8(t)) << n;
    // the tyre fields and the supplier panel belong to the tyre trade only
    EXPECT_TRUE(f->pole("PCENAVO")->isHidden());
    EXPECT_TRUE(f->PanelDodavatele->isHidden());

    // margin on the selling price instead of markup on cost: (1 − 8 / 12.5) × 100
    TS001.ZpusPrir = 1;
    ASSERT_TRUE(f->Obnov());
    EXPECT_EQ(pole("PRIRAZKA"), QStringLiteral("36,00"));
    TS001.ZpusPrir = 0;

    // a card that never moved: average price 0 and markup 100; no alternative-unit price
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("B2")));
    EXPECT_EQ(pole("PRUMCENA"), QStringLiteral("0,00"));
    EXPECT_EQ(pole("PRIRAZKA"), QStringLiteral("100,00"));
    EXPECT_EQ(pole("PCENAAMJ"), QString());
    EXPECT_EQ(pole("DODAVATEL"), QString());

    // a card that does not exist leaves the frame empty
    EXPECT_FALSE(f->Otevri(3, QStringLiteral("A1")));
    EXPECT_FALSE(f->Otevrena());
    EXPECT_EQ(pole("CISLO"), QString());
}

TEST_F(KartaSF2, HiddenPurchasePricesForAUserWhoMayNotSeeThem)
{
    TH002.UkazCeny = 1;
    f->DatInit();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    for (const char* n : {"KZUST", "CENA", "POSLPRUMC", "PRUMCENA", "PRIRAZKA"}) EXPECT_TRUE(f->pole(n)->isHidden()) << n;
    EXPECT_FALSE(f->pole("ZUST")->isHidden());
    // the movements leave the purchase price out
    EXPECT_FALSE(f->DatS22A.hasField(QStringLiteral("CENA")));
    TH002.UkazCeny = 0;
}

TEST_F(KartaSF2, MovementsOfThisOrAllWarehousesAndTheirFilters)
{
    f->DatInit();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    EXPECT_TRUE(f->JenSklad());
    EXPECT_EQ(doklady(f->DatS22A), QStringList({"103", "102", "101"}));
    f->PrepniPohyby();
    EXPECT_EQ(doklady(f->DatS22A), QStringList({"104", "103", "102", "101"}));
    f->PrepniPohyby();
    EXPECT_EQ(doklady(f->DatS22A), QStringList({"103", "102", "101"}));

    const struct {
        const char* typ;
        const char* firma;
        QStringList vysledek;
    } pripady[] = {{"NA", nullptr, {"101"}},
                   {"PR", nullptr, {"103", "102"}},
                   {"NA,VY,PP", nullptr, {"101"}},
                   {"PR,SP,SM,PV", nullptr, {"103", "102"}},
                   {"", "O'Brien Ltd.", {"103"}},
                   {"", "x' or '1'='1", {}},
                   {"", nullptr, {"103", "102", "101"}}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.typ) + (c.firma ? c.firma : ""));
        f->FiltrPohybu(QLatin1String(c.typ), c.firma ? QString::fromUtf8(c.firma) : QString());
        EXPECT_EQ(doklady(f->DatS22A), c.vysledek);
    }
}

TEST_F(KartaSF2, OnlyTheShownTabIsReadAndMissingTablesLeaveItEmpty)
{
    f->DatInit();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    EXPECT_TRUE(f->DatS22A.isActive());
    EXPECT_FALSE(f->DatS13A.isActive());
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalDodCeny);
    EXPECT_FALSE(f->DatS22A.isActive());
    ASSERT_EQ(f->DatS13A.RecordCount(), 1);
    EXPECT_EQ(f->DatS13A.FieldByName(QStringLiteral("NAZEVDO")).AsString(), QStringLiteral("Dodavatel s.r.o."));
    EXPECT_EQ(TFrameSF2::posledniZalozka, int(TFrameSF2::ZalDodCeny));
    // the archive and the orders of a firm that has none of their tables
    for (int z : {TFrameSF2::ZalArchiv, TFrameSF2::ZalObjP, TFrameSF2::ZalObjV}) {
        f->PageControlSF21->setCurrentIndex(z);
        EXPECT_TRUE(f->AktivniMrizka()->model()->rowCount() == 0) << z;
    }
    EXPECT_TRUE(f->errText.isEmpty()) << f->errText.toStdString();
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalPohyby);
}

TEST_F(KartaSF2, PriceDifferenceDocumentsAreLeftOut)
{
    doklad(105, "CR", "NA", "Dodavatel s.r.o.", {{1, "0", "0.5"}});
    const QString puvodni = TS001.CenRozDp2;
    TS001.CenRozDp2 = QStringLiteral("CR");
    f->DatInit();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    EXPECT_EQ(doklady(f->DatS22A), QStringList({"103", "102", "101"}));
    TS001.CenRozDp2 = puvodni;
    ASSERT_TRUE(f->Obnov());
    EXPECT_EQ(doklady(f->DatS22A), QStringList({"105", "103", "102", "101"}));
}

TEST_F(KartaSF2, TyreTradeShowsTheStockSummaryAndTheRecyclingFeeByWeight)
{
    Volby.ObchodPneu = true;
    const Currency sazba = TS001.SazbaRPneuKg;
    TS001.SazbaRPneuKg = Currency::fromInt(2);
    f->DatInit(1);
    f->show();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    EXPECT_FALSE(f->PanelDodavatele->isHidden());
    EXPECT_FALSE(f->poleMnoz(1)->isHidden());
    EXPECT_TRUE(f->pole("ALTMJ")->isHidden());
    // no supplier offers yet: the panel says so
    EXPECT_EQ(f->PanelDodavatele->findChild<QLabel*>(QStringLiteral("LabelDod1_2"))->text(),
              QStringLiteral("Dostupnost u dodavatelů zatím není k dispozici."));
    // 8.5 kg × 2.00 for a tyre of group OU; nothing for group XX
    EXPECT_EQ(pole("RECPOPL"), QStringLiteral("17,00"));
    // stock over all warehouses 10, nothing reserved or ordered, sold today −30 and −365 days: none today
    EXPECT_EQ(pole("STAVPOL").left(10), QStringLiteral("   10    0"));
    // a display currency at 25: the wholesale and retail prices are divided by the rate
    const auto cena = [this](const char* n) { return f->Ceny.FieldByName(QLatin1String(n)).AsCurrency(); };
    const Currency vo = cena("PCENAVO"), mo = cena("PCENAMO");
    ASSERT_FALSE(vo.isZero());
    const Currency kurz = stock::menaPolozek().SklPolKurz;
    stock::menaPolozek().SklPolKurz = Currency::fromInt(25);
    ASSERT_TRUE(f->Obnov());
    stock::menaPolozek().SklPolKurz = kurz;
    EXPECT_EQ(cena("PCENAVO"), Zaokrouhli(-2, vo / Currency::fromInt(25)));
    EXPECT_EQ(cena("PCENAMO"), Zaokrouhli(-2, mo / Currency::fromInt(25)));
    EXPECT_EQ(pole("PCENAVO"), format::formatCurrency(QStringLiteral("#,##0.00"), cena("PCENAVO")));
    proved(QStringLiteral("update S010 set STAT1 = 'XX' where CISLO = 'A1'"));
    ASSERT_TRUE(f->Obnov());
    EXPECT_EQ(pole("RECPOPL"), QStringLiteral("0,00"));
    Volby.ObchodPneu = false;
    TS001.SazbaRPneuKg = sazba;
}

// A firm that keeps an archive and order books: the archive of this card
// filtered like the movements, the open customer orders and the open supplier
// orders of the item (settled and fully delivered ones left out).
TEST_F(KartaSF2, ArchiveAndOpenOrdersOfAFirmThatHasThem)
{
    db::Database& d = DataModule1->pFIBDBData;
    d.releaseStatements();
    for (const char* s :
         {"create table S042T (CISLO varchar(15), SKLAD smallint, OBDOBI integer, DATUM date, DATVYRIZ date,"
          " MNOZOBJ numeric(18,4), MNOZDOD numeric(18,4), NAZEVDO varchar(40))",
          "create view S42A as select * from S042T"})
        testsupport::proved(d, QString::fromUtf8(s));
    for (const char* s :
         {"insert into SA21 (DOKLAD, NAZEVDO) values (11, 'Stará firma')", "insert into SA21 (DOKLAD, NAZEVDO) values (12, 'Pekárna U Nováků')",
          "insert into SA22 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, MNOZ, CENA, PCENA, PCENAD, CISLOOBJ, BS) values (11, 1, '2020-02-01', '01', 'NA', 1, 'A1', 5, 7, 10, 12, null, 'N')",
          "insert into SA22 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, MNOZ, CENA, PCENA, PCENAD, CISLOOBJ, BS) values (12, 1, '2020-03-01', '51', 'PR', 1, 'A1', 2, 7, 10, 12, null, 'N')",
          "insert into SA22 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, MNOZ, CENA, PCENA, PCENAD, CISLOOBJ, BS) values (13, 1, '2020-04-01', '51', 'PR', 2, 'A1', 1, 7, 10, 12, null, 'N')",
          "insert into SA22 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, MNOZ, CENA, PCENA, PCENAD, CISLOOBJ, BS) values (14, 1, '2020-05-01', '99', 'IN', 1, 'A1', 1, 7, 10, 12, null, 'N')",
          "insert into S042T values ('A1', 1, 202401, '2024-01-10', null, 5, 2, 'Pekárna U Nováků')",
          "insert into S042T values ('A1', 1, 202401, '2024-01-11', '2024-01-20', 5, 0, 'Vyřízená')",
          "insert into S042T values ('A1', 1, 202401, '2024-01-12', null, 3, 3, 'Dodaná')",
          "insert into S043 (EVIDCIS, DATUM, DATVYRIZ, NAZEVDO, STAV) values (501, '2024-02-01', null, 'Dodavatel s.r.o.', 'O')",
          "insert into S043 (EVIDCIS, DATUM, DATVYRIZ, NAZEVDO, STAV) values (502, '2024-02-02', '2024-02-10', 'Vyřízený', 'V')",
          "insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, CENA, CENACM) values (501, 1, 1, 'A1', 20, 5, 7.5, 7.5)",
          "insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, CENA, CENACM) values (502, 1, 1, 'A1', 9, 0, 7, 7)"})
        proved(QString::fromUtf8(s));
    f->DatInit();
    ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalArchiv);
    EXPECT_EQ(doklady(f->DatSA22), QStringList({"12", "11"}));
    f->FiltrPohybu(QStringLiteral("NA"));
    EXPECT_EQ(doklady(f->DatSA22), QStringList({"11"}));
    f->FiltrPohybu(QString(), QStringLiteral("Pekárna U Nováků"));
    EXPECT_EQ(doklady(f->DatSA22), QStringList({"12"}));
    f->FiltrPohybu(QString());
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalObjP);
    ASSERT_EQ(f->DatS42A.RecordCount(), 1);
    EXPECT_EQ(f->DatS42A.FieldByName(QStringLiteral("NAZEVDO")).AsString(), QStringLiteral("Pekárna U Nováků"));
    // the line of sums under the grid: every number but the warehouse and the period
    const auto* soucty = f->SoucetObjP->model();
    QStringList radek;
    for (int i = 0; i < soucty->columnCount(); ++i) radek << soucty->index(0, i).data().toString();
    EXPECT_EQ(radek.join(QLatin1Char('|')), QStringLiteral("|||||5,00|2,00|")) << radek.join('|').toStdString();
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalObjV);
    ASSERT_EQ(f->DatS44A.RecordCount(), 1);
    EXPECT_EQ(f->DatS44A.FieldByName(QStringLiteral("EVIDCIS")).AsInteger(), 501);
    EXPECT_EQ(f->DatS44A.FieldByName(QStringLiteral("MNOZPOZ")).AsCurrency(), Currency::fromInt(15));
    EXPECT_TRUE(f->errText.isEmpty()) << f->errText.toStdString();
}

// The item's picture on the card: from the database or from the pictures
// folder; a damaged picture, a name that leaves the folder, a missing file or
// the setting off show none.
TEST_F(KartaSF2, PictureFromTheDatabaseOrTheFolderAndBadOnesLeftOut)
{
    QTemporaryDir koren;
    QDir(koren.path()).mkdir(QStringLiteral("fotky"));
    QImage obr(40, 30, QImage::Format_RGB32);
    obr.fill(Qt::red);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        obr.save(&b, "PNG");
    }
    ASSERT_TRUE(obr.save(koren.filePath(QStringLiteral("fotky/a1.png"))));
    ASSERT_TRUE(obr.save(koren.filePath(QStringLiteral("tajne.png"))));
    const QString slozka = TS001.SlozkaFoto;
    const int16_t kartaFoto = TS001.KartaFoto;
    TS001.SlozkaFoto = koren.filePath(QStringLiteral("fotky")) + QLatin1Char('/');
    const struct {
        int kartaFoto;
        int zpusob;
        QByteArray data;
        const char* nazev;
        bool obrazek;
    } pripady[] = {{1, 1, png, nullptr, true},          {1, 1, "not a picture at all", nullptr, false},
                   {1, 3, {}, "a1.png", true},            {1, 3, {}, "../tajne.png", false},
                   {1, 3, {}, "chybi.png", false},        {0, 1, png, nullptr, false}};
    f->DatInit();
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(c.zpusob) + (c.nazev ? c.nazev : "") + std::to_string(c.kartaFoto));
        TS001.KartaFoto = int16_t(c.kartaFoto);
        testsupport::proved(DataModule1->pFIBDBData,
                            QStringLiteral("update S010 set ZPUSOBFOTO = :Z, NAZEVFOTO = :N, OBRAZEK = :O where CISLO = 'A1'"),
                            [&c](db::Query& q) {
                                q.ParamByName(QStringLiteral("Z")).setInteger(c.zpusob);
                                if (c.nazev) q.ParamByName(QStringLiteral("N")).setString(QString::fromUtf8(c.nazev));
                                else q.ParamByName(QStringLiteral("N")).setNull();
                                if (c.data.isEmpty()) q.ParamByName(QStringLiteral("O")).setNull();
                                else q.ParamByName(QStringLiteral("O")).setBytes(c.data);
                            });
        ASSERT_TRUE(f->Otevri(1, QStringLiteral("A1")));
        EXPECT_EQ(!f->Obrazek->pixmap().isNull(), c.obrazek);
    }
    TS001.SlozkaFoto = slozka;
    TS001.KartaFoto = kartaFoto;
}

}   // namespace
