// The document commands of the stock document book's action menu, run as the
// book runs them (the piece-of-work runner over the firm database): the cash
// or card payment of a sale with its statement's takings, the closed statement
// that only the administrator may change, the invoiced flag of a delivery
// note, the note and the transfer mark of any number of marks, and the
// unblocking of a transfer receipt.
#include <QDate>
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "stock/knihadokladu/akce.h"

using namespace stock::knihadokladu;

namespace akce_test {

using knihadokladutest::K;

struct AkceDokladu : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        TS002.KnihaSDok = 3;
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
    }

    // A document as the stock-movement window writes it: movement type `dp`
    // of kind `typ` ("PR" a sale), one line, paid by `formaUhr` with the
    // representative `kodOZ` (901 a card), total `celkem`, on statement `vypis`.
    void doklad(int64_t cislo, const char* dp, const char* typ, const char* danDokl, const char* celkem,
                const char* formaUhr = "H", int kodOZ = 0, int64_t vypis = 12)
    {
        TS003Rec s003;
        s003.Typ = typ;
        s003.DanDokl = danDokl;
        s003.TypDPH = "415";
        s003.Vypis = vypis;
        s003.DPH2 = 21;
        stock::doklady::OknoDokladu okno;
        okno.zmena1 = "Zápis";
        db::Transaction tr(dm.pFIBDBData);
        stock::doklady::PametDokladu p;
        stock::doklady::DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(cislo);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 15));
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Hotovostní prodej"));
        p.S091.FieldByName("FAKTCELK").setAsCurrency(K(celkem));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        p.S091.FieldByName("FORMAUHR").setAsString(formaUhr);
        p.S091.FieldByName("KODOZ").setAsInteger(kodOZ);
        p.S091.Post();
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString("A100");
        p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub"));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
        p.S092.FieldByName("CENA").setAsCurrency(K(celkem));
        p.S092.FieldByName("PCENA").setAsCurrency(K(celkem));
        p.S092.FieldByName("PCENAD").setAsCurrency(K(celkem));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.FieldByName("TYP2").setAsString("1");
        p.S092.Post();
        stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
        tr.commit();
    }
    // The takings row "PR" of a sale in its statement, as the sale's write
    // leaves it in the cash journal (cash in TRZBY, card in TRZBYK).
    void trzba(int64_t cislo, int64_t vypis, const char* castka, bool karta)
    {
        proved(QStringLiteral("insert into S017 (VYPIS, TYP, DATUM, DOKLAD, KNIHA, UZEL, CU, ")
                   + (karta ? QStringLiteral("TRZBYK") : QStringLiteral("TRZBY")) + QStringLiteral(") values (:V, 'PR', :D, :DOK, 1, 1, 5, :K)"),
               [&](db::Query& q) {
                   q.ParamByName("V").setInt64(vypis);
                   q.ParamByName("D").setDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
                   q.ParamByName("DOK").setInt64(cislo);
                   q.ParamByName("K").setCurrency(K(castka));
               });
    }
    // The closing row of a statement.
    void uzavri(int64_t vypis)
    {
        proved("insert into S017 (VYPIS, TYP, DATUM, DATUMUZ, KNIHA, UZEL, CU) values (:V, 'OT', :D, :D, 1, 1, 5)",
               [&](db::Query& q) {
                   q.ParamByName("V").setInt64(vypis);
                   q.ParamByName("D").setDateTime(QDateTime(QDate(2024, 3, 15), QTime(18, 0)));
               });
    }

    TVysledekUkonu proved(const TUkonKnihy& u)
    {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu provadec(tr);
        return provadec.Proved(u, QStringLiteral("S021"), {});
    }
    using FirmaTest::proved;
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    QStringList hlava(int64_t cislo)
    {
        return radky(QStringLiteral("select DP, FORMAUHR, KODOZ, BH from S021 where DOKLAD = %1").arg(cislo));
    }
    QStringList trzby(int64_t cislo)
    {
        return radky(QStringLiteral("select TRZBY, TRZBYK from S017 where TYP = 'PR' and DOKLAD = %1").arg(cislo));
    }
    QStringList denik()
    {
        return radky("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where ZMENA = 'Oprava typu úhrady' order by POPISZMENY");
    }

    const NastaveniUhrady pokladna{QStringLiteral("56"), QStringLiteral("56"), QStringLiteral("K")};
};

} // namespace akce_test

using akce_test::AkceDokladu;
using akce_test::K;

// A cash sale on an open statement becomes a card sale: the head's payment
// form and representative, the whole total moved from the cash takings to
// the card takings, and one change-log row; and back again.
TEST_F(AkceDokladu, CashAndCardSwapTheTakingsOfAnOpenStatement)
{
    doklad(1001, "56", "PR", "2", "1210");
    trzba(1001, 12, "1210", false);
    TDotazyOknem dotazy;
    odpovedi.answer(ui::Yes);
    ASSERT_TRUE(proved(UkonOpravyUhrady(1001, pokladna, 1, dotazy)));
    EXPECT_EQ(odpovedi.texts(), QStringList{"Doklad je zapsán s úhradou za hotové !\rOpravdu chcete změnit typ úhrady na platební kartu ?"});
    EXPECT_EQ(hlava(1001), QStringList{"56|K|901|A"});
    EXPECT_EQ(trzby(1001), QStringList{"0|1210"});
    EXPECT_EQ(denik(), QStringList{"S021|1001|Oprava typu úhrady|Za hotové -> plat.karta"});

    odpovedi.clear();
    odpovedi.answer(ui::Yes);
    ASSERT_TRUE(proved(UkonOpravyUhrady(1001, pokladna, 1, dotazy)));
    EXPECT_EQ(odpovedi.texts(), QStringList{"Doklad je zapsán s úhradou platební kartou !\rOpravdu chcete změnit typ úhrady za hotové ?"})
        << "a whole-crown total asks nothing about its fraction";
    EXPECT_EQ(hlava(1001), QStringList{"56|H|0|A"});
    EXPECT_EQ(trzby(1001), QStringList{"1210|0"});
    EXPECT_EQ(denik(), (QStringList{"S021|1001|Oprava typu úhrady|Plat.karta -> za hotové",
                                    "S021|1001|Oprava typu úhrady|Za hotové -> plat.karta"}));
}

// A closed statement: every user but the administrator is refused; the
// administrator is asked first (No by default) and may go on.
TEST_F(AkceDokladu, AClosedStatementIsChangedOnlyByTheAdministrator)
{
    doklad(1002, "56", "PR", "2", "500", "H", 0, 14);
    trzba(1002, 14, "500", false);
    uzavri(14);
    TDotazyOknem dotazy;
    for (int kod : {1, 2, 5}) {
        odpovedi.clear();
        const TVysledekUkonu v = proved(UkonOpravyUhrady(1002, pokladna, kod, dotazy));
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << kod;
        EXPECT_EQ(v.zprava, "Doklad je v již uzavřeném pokladním výpisu !\rOpravu smí provést pouze správce systému !");
        EXPECT_TRUE(odpovedi.texts().isEmpty()) << "a refused user is asked nothing";
    }
    odpovedi.clear();
    odpovedi.answer(ui::No);
    EXPECT_FALSE(proved(UkonOpravyUhrady(1002, pokladna, 0, dotazy)));
    EXPECT_EQ(odpovedi.texts(), QStringList{"Doklad je v již uzavřeném pokladním výpisu !\rOpravdu provést změnu způsobu úhrady ?"});
    EXPECT_EQ(hlava(1002), QStringList{"56|H|0|N"});
    EXPECT_EQ(trzby(1002), QStringList{"500|0"});
    EXPECT_TRUE(denik().isEmpty());

    odpovedi.clear();
    odpovedi.answer(ui::Yes);
    odpovedi.answer(ui::Yes);
    ASSERT_TRUE(proved(UkonOpravyUhrady(1002, pokladna, 0, dotazy)));
    EXPECT_EQ(trzby(1002), QStringList{"0|500"});
    EXPECT_EQ(denik(), QStringList{"S021|1002|Oprava typu úhrady|Za hotové -> plat.karta"});
}

// A card sale with hellers asks about them before it can become a cash sale;
// settings or documents that are no cash sale are refused with nothing written.
TEST_F(AkceDokladu, FractionsAndWhatIsNoCashSale)
{
    doklad(1003, "56", "PR", "2", "100.5", "K", 901);
    trzba(1003, 12, "100.5", true);
    doklad(1004, "51", "PR", "1", "300", "F");
    TDotazyOknem dotazy;
    odpovedi.answer(ui::No);
    EXPECT_FALSE(proved(UkonOpravyUhrady(1003, pokladna, 0, dotazy)));
    EXPECT_EQ(odpovedi.texts(), QStringList{"Celková částka dokladu není zaokrouhlená na koruny !\rPokračovat ve změně úhrady na platbu za hotové ?"});
    EXPECT_EQ(trzby(1003), QStringList{"0|100.5"});

    struct Pripad {
        int64_t doklad;
        const char* kartou;
        const char* zprava;
    };
    for (const Pripad& p : {Pripad{1003, "51", "Pro prodej na kartu je nastaveno vystavení faktury !\rNení možné provést opravu úhrady !"},
                            Pripad{1004, "56", "Doklad není prodej za hotové ani na platební kartu !"},
                            Pripad{999999, "56", "Doklad není prodej za hotové ani na platební kartu !"}}) {
        const NastaveniUhrady n{QStringLiteral("56"), QString::fromLatin1(p.kartou), QStringLiteral("K")};
        const TVysledekUkonu v = proved(UkonOpravyUhrady(p.doklad, n, 0, dotazy));
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << p.doklad;
        EXPECT_EQ(v.zprava, QString::fromUtf8(p.zprava)) << p.doklad;
    }
    EXPECT_EQ(hlava(1004), QStringList{"51|F|0|N"});
    EXPECT_TRUE(denik().isEmpty());
}

// Marks are document numbers: letters, blanks, zero and repeats name none.
TEST(AkceKlicu, MarksThatAreNoDocumentNumberAreLeftOut)
{
    EXPECT_EQ(CislaDokladu({"12", " 7 ", "12", "abc", "1' or '1'='1", "", "0", "-5", "3x"}), (QList<qint64>{12, 7}));
}

// The note and the transfer mark of 5 000 marks reach exactly the marked
// documents that exist, quotes and all; a note longer than its column is cut.
TEST_F(AkceDokladu, NoteAndTransferMarkOfFiveThousandMarks)
{
    doklad(2001, "56", "PR", "2", "100");
    doklad(2002, "56", "PR", "2", "100");
    doklad(2003, "56", "PR", "2", "100");
    proved("update S021 set BH = 'A', BP = 'A'");
    QStringList znacky;
    for (int i = 0; i < 5000; ++i) znacky << QString::number(500000 + i);
    znacky << "2001" << "2003" << "x";
    const QList<qint64> doklady = CislaDokladu(znacky);
    ASSERT_EQ(doklady.size(), 5002);

    const QString poznamka = QStringLiteral("Jen \"pro\" Nováka'; drop table S021; --");
    ASSERT_TRUE(proved(UkonPoznamky(doklady, poznamka)));
    ASSERT_TRUE(proved(UkonPrenosu(doklady)));
    EXPECT_EQ(radky("select DOKLAD, POZNAMKA, BH, BP from S021 order by DOKLAD"),
              (QStringList{"2001|" + poznamka + "|N|N", "2002||A|A", "2003|" + poznamka + "|N|N"}));

    ASSERT_TRUE(proved(UkonPoznamky({2002}, QString(200, QLatin1Char('x')))));
    EXPECT_EQ(radky("select char_length(POZNAMKA) from S021 where DOKLAD = 2002"), QStringList{"80"});
}

// A delivery note is set not invoiced (BF 1, no invoice) and back; a cancelled
// one and a document of a tax movement type are refused.
TEST_F(AkceDokladu, TheInvoicedFlagOfADeliveryNote)
{
    doklad(3001, "52", "PR", "0", "100", "F");
    doklad(3002, "52", "PR", "0", "100", "F");
    doklad(3003, "51", "PR", "1", "100", "F");
    proved("update S021 set BF = '0', FAKTURA = 77");
    proved("update S021 set BS = 'A' where DOKLAD = 3002");
    TDotazyOknem dotazy;
    bool nevyfakturovany = false;
    odpovedi.answer(ui::Yes);
    ASSERT_TRUE(proved(UkonFakturaceDL(3001, {}, dotazy, nevyfakturovany)));
    EXPECT_TRUE(nevyfakturovany);
    EXPECT_EQ(odpovedi.texts(), QStringList{"Opravdu chcete doklad 3001 označit jako nevyfakturovaný ?"});
    EXPECT_EQ(radky("select BF, BH, DP, coalesce(FAKTURA, 0) from S021 where DOKLAD = 3001"), QStringList{"1|A|52|0"});
    odpovedi.answer(ui::Yes);
    ASSERT_TRUE(proved(UkonFakturaceDL(3001, {}, dotazy, nevyfakturovany)));
    EXPECT_FALSE(nevyfakturovany);
    EXPECT_EQ(radky("select BF from S021 where DOKLAD = 3001"), QStringList{"0"});

    EXPECT_EQ(proved(UkonFakturaceDL(3002, {}, dotazy, nevyfakturovany)).zprava, "Doklad je vystornovaný !");
    EXPECT_EQ(proved(UkonFakturaceDL(3003, {}, dotazy, nevyfakturovany)).zprava, "Doklad není typ \"Dodací list\" !");
    EXPECT_EQ(radky("select DOKLAD, BF from S021 where DOKLAD > 3001 order by 1"), (QStringList{"3002|0", "3003|0"}));
}

// Unblocking a transfer receipt turns every line of kind 7 into kind 1; the
// blocked receipts are found by their lines.
TEST_F(AkceDokladu, UnblockingATransferReceipt)
{
    doklad(4001, "41", "PP", "0", "100");
    doklad(4002, "41", "PP", "0", "100");
    proved("update S022 set DRUHDP = 7, TYPDP = 'PP' where DOKLAD in (4001, 4002)");
    {
        db::Transaction tr(dm.pFIBDBData);
        EXPECT_EQ(BlokovanePrevodky(tr), (QStringList{"4001", "4002"}));
        EXPECT_TRUE(JePrevodPrijem(tr, 4001));
    }
    ASSERT_TRUE(proved(UkonOdblokovani(4001)));
    EXPECT_EQ(radky("select DOKLAD, DRUHDP from S022 order by DOKLAD"), (QStringList{"4001|1", "4002|7"}));
    db::Transaction tr(dm.pFIBDBData);
    EXPECT_EQ(BlokovanePrevodky(tr), QStringList{"4002"});
}

// What the menu offers follows the document's kind, payment form, movement
// type, invoiced flag and the user's code.
TEST_F(AkceDokladu, TheMenuOffersWhatTheDocumentAllows)
{
    doklad(5001, "52", "PR", "0", "100", "D");
    doklad(5002, "56", "PR", "2", "100", "X");
    doklad(5003, "51", "PR", "1", "100", "F");
    doklad(5004, "10", "NA", "0", "100", "D");
    proved("update S021 set BF = '0'");
    proved("update S021 set ZPUSDOPR = 'PPL' where DOKLAD = 5001");
    struct Pripad {
        int64_t doklad;
        int kod;
        const char* faktDLDP;
        bool doprava, fakturace, opravny, eet;
    };
    db::Transaction tr(dm.pFIBDBData);
    for (const Pripad& p : {Pripad{5001, 1, "", true, true, true, true}, Pripad{5001, 2, "", true, true, true, false},
                            Pripad{5002, 0, "", false, false, true, true}, Pripad{5003, 0, "", true, false, true, true},
                            Pripad{5003, 0, "51", true, true, true, true}, Pripad{5004, 0, "", false, false, false, false},
                            Pripad{999999, 0, "", false, false, false, false}}) {
        const NabidkaAkci n = StavNabidky(tr, RadekDokladu{p.doklad, true, QStringLiteral("PPL")}, p.kod,
                                          QString::fromLatin1(p.faktDLDP));
        EXPECT_EQ(n.zmenaDopravy, p.doprava) << p.doklad << " " << p.faktDLDP;
        EXPECT_EQ(n.fakturace, p.fakturace) << p.doklad << " " << p.faktDLDP;
        EXPECT_EQ(n.opravnyDoklad, p.opravny) << p.doklad;
        EXPECT_EQ(n.eet, p.eet) << p.doklad << " " << p.kod;
    }
    const NabidkaAkci n = StavNabidky(tr, RadekDokladu{5001, true, QStringLiteral("PPL")}, 0, {});
    EXPECT_EQ(n.textZmenyDopravy, "Změnit způsob dopravy (PPL)");
    EXPECT_EQ(n.textFakturace, "Nastavit dodací list jako nevyfakturovaný");
    EXPECT_FALSE(JePrevodPrijem(tr, 5004)) << "a receipt of goods is no transfer receipt";
}

// Only a cash sale dated from the start of the EET duty goes to EET afterwards.
TEST_F(AkceDokladu, WhatMayBeSentToEetAfterwards)
{
    doklad(6001, "56", "PR", "2", "100");
    doklad(6002, "51", "PR", "1", "100", "F");
    doklad(6003, "10", "NA", "0", "100", "F");
    struct Pripad {
        int64_t doklad;
        QDate od;
        const char* zprava;
    };
    db::Transaction tr(dm.pFIBDBData);
    for (const Pripad& p : {Pripad{6001, QDate(2016, 12, 1), ""}, Pripad{6001, QDate(2024, 3, 15), ""},
                            Pripad{6001, QDate(2024, 3, 16), "Doklad je z období před započetím povinnosti\rodesílat doklady do EET !"},
                            Pripad{6002, QDate(2016, 12, 1), "Nejedná se o daňový doklad - prodejka !"},
                            Pripad{6003, QDate(2016, 12, 1), "Nejedná se o prodejní doklad !"},
                            Pripad{999999, QDate(2016, 12, 1), "Nejedná se o prodejní doklad !"}})
        EXPECT_EQ(KontrolaEET(tr, p.doklad, p.od), QString::fromUtf8(p.zprava)) << p.doklad << " " << p.od.toString().toStdString();
}

// The statement's takings row held by another workstation's open write: the
// correction fails with its message and the head written before it goes back
// too, so the document and its takings never disagree.
TEST_F(AkceDokladu, ALockedTakingsRowLeavesTheWholeDocumentAsItWas)
{
    doklad(7001, "56", "PR", "2", "1210");
    trzba(7001, 12, "1210", false);
    db::Transaction jinde(dm.pFIBDBData);
    db::Query zamek(jinde, "update S017 set POZNAMKA = 'jinde' where DOKLAD = 7001");
    zamek.ExecQuery();
    TDotazyOknem dotazy;
    odpovedi.answer(ui::Yes);
    const TVysledekUkonu v = proved(UkonOpravyUhrady(7001, pokladna, 0, dotazy));
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, "Nepovedlo se opravit typ úhrady dokladu !");
    jinde.rollback();
    EXPECT_EQ(hlava(7001), QStringList{"56|H|0|N"});
    EXPECT_EQ(trzby(7001), QStringList{"1210|0"});
    EXPECT_TRUE(denik().isEmpty());
}
