// The purchase checks of the book of stock documents over receipts written by
// the composer and invoices and cash expenses as the accounting keeps them:
// the comparison by each pair of keys, with and without the purchase
// accounts, what the two check boxes leave out, the difference of a row, the
// sum of an invoice's receipts, the number-series runs, the lists of books
// and accounts refused when they are not numbers, and the corrections of
// receipts' numbers written through the runner.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/nakupy.h"
#include "support/prostredi.h"

using namespace stock::knihadokladu;
using namespace stock::doklady;

namespace nakupy_test {

using knihadokladutest::K;

struct NakupyTest : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        TS002.KnihaSDok = 3;
        proved("delete from SC02");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('21', 'Příjem', 'NA', '0')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('F900', 'Doprava', 'ks', '9', '10')");
    }
    // A receipt written by the composer: one goods line of `kc` and, when
    // given, an invoiced service line (kind 9, counted as quantity × price) of
    // `fakt`; its invoice and delivery note.
    void prijemka(int64_t cislo, const QDate& datum, const char* kc, qint64 faktura, const char* dodList,
                  const char* fakt = nullptr)
    {
        TS003Rec s003;
        s003.Typ = "NA";
        s003.DanDokl = "0";
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(cislo);
        p.S091.FieldByName("DP").setAsString("21");
        p.S091.FieldByName("DATUM").setAsDate(datum);
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Dodavatel a.s."));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        if (faktura) p.S091.FieldByName("FAKTURA").setAsInteger(faktura);
        p.S091.FieldByName("DODLIST").setAsString(dodList);
        p.S091.Post();
        auto radek = [&](const char* cisloPol, const char* druh, const char* castka) {
            p.S092.Append();
            p.S092.FieldByName("SKLAD").setAsInteger(1);
            p.S092.FieldByName("CISLO").setAsString(cisloPol);
            p.S092.FieldByName("MJ").setAsString("ks");
            p.S092.FieldByName("DRUH").setAsString(druh);
            p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
            p.S092.FieldByName("CENA").setAsCurrency(K(castka));
            p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
            p.S092.FieldByName("TYP2").setAsString("1");
            p.S092.Post();
        };
        radek("A100", "1", kc);
        if (fakt) radek("F900", "9", fakt);
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }
    // A received invoice with its base and its posting to account `ucet`.
    void faktura(qint64 cislo, qint64 varSym, const QDate& datum, const char* zaklad, const char* ucet,
                 const char* zauctovano, int kniha = 1)
    {
        testsupport::proved(dm.pFIBDBData,
                            "insert into H021 (FAKTURA, KNIHA, VARSYM, NAZEV, DATVYST, DATDPH, MENA, KURZ, KCBD2) "
                            "values (:P1, :P2, :P3, 'Dodavatel a.s.', :P4, :P4, 'CZK', 1, :P5)",
                            {cislo, kniha, varSym, datum, QString(zaklad)});
        if (zauctovano)
            testsupport::proved(dm.pFIBDBData,
                                "insert into H052 (ID, ZDROJ, DOKLAD, RADEK, DATUM, UCETM, UCETD, KC) "
                                "values (gen_id(H052_ID, 1), 'FP', :P1, 1, :P2, :P3, '321000', :P4)",
                                {cislo, datum, QString(ucet), QString(zauctovano)});
    }
    VyberNakupu brezen(int porovnani = 0)
    {
        VyberNakupu v;
        v.datum1 = QDate(2024, 3, 1);
        v.datum2 = QDate(2024, 3, 31);
        v.porovnani = porovnani;
        return v;
    }
    // DOKLAD|FAKTURA|DODLIST|FAKTCELK|VARSYM|KCBD|KCPZ|ZDROJ|ZNAK of every row.
    static QStringList obsah(MemTable& t)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList p;
            for (const char* f : {"DOKLAD", "FAKTURA", "DODLIST", "FAKTCELK", "VARSYM", "KCBD", "KCPZ", "ZDROJ", "ZNAK"})
                p << t.FieldByName(f).AsString();
            r << p.join('|');
        }
        return r;
    }
};


TEST(SeznamyNakupu, BooksAndAccountsAreNumbersOrAMessage)
{
    struct Pripad {
        const char *knihy, *su;
        bool chyba;
        int pocetKnih, pocetUctu;
    };
    for (const Pripad& p : {Pripad{"", "", false, 0, 0}, Pripad{"1, 2,3", "131,132", false, 3, 2},
                            Pripad{"1,a", "", true, 0, 0}, Pripad{"1) or (1=1", "", true, 0, 0},
                            Pripad{"", "13", true, 0, 0}, Pripad{"", "131','1", true, 0, 0},
                            Pripad{"4,,", " 131 ,", false, 1, 1}}) {
        const SeznamyNakupu s = RozeberSeznamy(p.knihy, p.su);
        EXPECT_EQ(!s.chyba.isEmpty(), p.chyba) << p.knihy << " / " << p.su;
        if (!p.chyba) {
            EXPECT_EQ(s.knihy.size(), p.pocetKnih) << p.knihy;
            EXPECT_EQ(s.ucty.size(), p.pocetUctu) << p.su;
        }
    }
}

// By invoice number: a receipt meets its invoice, an invoice without a
// receipt stands alone, a receipt without a counted line is not listed; with
// the accounts only invoices posted to them count and the posted amount is
// compared. A service line, written without acquisition costs, still counts
// in its receipt's value.
TEST_F(NakupyTest, ReceiptsMeetTheirInvoicesByTheChosenKeys)
{
    prijemka(240001, QDate(2024, 3, 5), "1000", 7001, "DL-1");
    prijemka(240002, QDate(2024, 3, 6), "500", 7002, "DL-2", "20");
    prijemka(240003, QDate(2024, 2, 6), "300", 7003, "DL-3");   // outside the period
    faktura(7001, 99001, QDate(2024, 3, 7), "1000", "131000", "1000");
    faktura(7002, 99002, QDate(2024, 3, 8), "520", "132000", "510");
    faktura(7009, 99009, QDate(2024, 3, 9), "80", "501000", "80");

    MemTable t;
    EXPECT_EQ(KontrolaPrijemek(dm.pFIBDBData, brezen(), t), QStringLiteral("KCBD"));
    EXPECT_EQ(obsah(t), (QStringList{"240001|7001|DL-1|1000|99001|1000|1000|FP|",
                                     "240002|7002|DL-2|520|99002|520|510|FP|*",
                                     "|7009|||99009|80|80|FP|"}));
    t.First();
    t.setRecNo(2);
    EXPECT_EQ(RozdilRadku(t, QStringLiteral("KCBD")), K("0"));
    EXPECT_EQ(RozdilRadku(t, QStringLiteral("KCPZ")), K("10"));

    // Only what was posted to the stock-purchase accounts.
    VyberNakupu v = brezen();
    v.su = QStringLiteral("131, 132");
    EXPECT_EQ(KontrolaPrijemek(dm.pFIBDBData, v, t), QStringLiteral("KCPZ"));
    EXPECT_EQ(t.RecordCount(), 2) << obsah(t).join('\n').toStdString();

    // Without the invoicing lines the receipt is worth its goods.
    v = brezen();
    v.bezFaktPol = true;
    KontrolaPrijemek(dm.pFIBDBData, v, t);
    ASSERT_TRUE(t.Locate("DOKLAD", 240002));
    EXPECT_EQ(t.FieldByName("FAKTCELK").AsCurrency(), K("500"));

    // By delivery note against variable symbol nothing meets: every invoice stands alone.
    KontrolaPrijemek(dm.pFIBDBData, brezen(3), t);
    EXPECT_EQ(t.RecordCount(), 5);

    // The receipts of one invoice summed.
    KontrolaPrijemek(dm.pFIBDBData, brezen(), t);
    EXPECT_EQ(SoucetPrijemekFaktury(t, 7002), K("520"));
    EXPECT_EQ(ZpravaSouctuFaktury(7002, K("520")).section('\n', 0, 0), QStringLiteral("Součet příjemek za fakturu 7002"));

    // A list of books that is no list is refused before anything is read.
    v = brezen();
    v.knihy = QStringLiteral("1) or (1=1");
    EXPECT_THROW(KontrolaPrijemek(dm.pFIBDBData, v, t), TChybaKnihy);
    v.knihy = QStringLiteral("2");
    KontrolaPrijemek(dm.pFIBDBData, v, t);
    EXPECT_EQ(t.RecordCount(), 2) << "no invoice of book 2";
}

// The runs of the stock documents' numbers, and the receipts list of a period.
TEST_F(NakupyTest, NumberRunsAndTheReceiptsOfAPeriod)
{
    for (int64_t c : {240001, 240002, 240003, 240007, 240009, 240010})
        prijemka(c, QDate(2024, c == 240009 ? 4 : 3, 5), "10", 0, "");
    MemTable r;
    KontrolaCiselnychRad(dm.pFIBDBData, r);
    QStringList runs;
    for (r.First(); !r.Eof(); r.Next())
        runs << r.FieldByName("OD").AsString() + "-" + r.FieldByName("DO").AsString() + ":" + r.FieldByName("POCET").AsString();
    EXPECT_EQ(runs, (QStringList{"240001-240003:3", "240007-240007:1", "240009-240010:2"}));

    MemTable p;
    NactiPrijemky(dm.pFIBDBData, 202403, p);
    EXPECT_EQ(p.RecordCount(), 5);
    NactiPrijemky(dm.pFIBDBData, 0, p);
    EXPECT_EQ(p.RecordCount(), 6);
}

// Corrected numbers go to the receipts with the transfer flag, through the
// runner; a failure leaves every receipt as it was.
TEST_F(NakupyTest, CorrectedNumbersAreWrittenThroughTheRunner)
{
    prijemka(240001, QDate(2024, 3, 5), "10", 7001, "DL-1");
    prijemka(240002, QDate(2024, 3, 6), "10", 7002, "DL-2");
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    TUkonKnihy u;
    const QList<OpravaPrijemky> opravy{{240001, 8001, QStringLiteral("X'1")}, {240002, 0, QString()}};
    u.prace = [&](TTransakceKnihy& tk) { ZapisOpravyPrijemek(tk, opravy); };
    u.zmena = QStringLiteral("Oprava položky");
    ASSERT_TRUE(provadec.Proved(u, QStringLiteral("S021"), QStringLiteral("Faktury")).hotovo());
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select DOKLAD, FAKTURA, DODLIST, BH from S021 order by 1"),
              (QStringList{"240001|8001|X'1|A", "240002|||A"}));

    const QList<OpravaPrijemky> spatne{{240001, 8002, QStringLiteral("OK")}, {240002, 1, QString(40, QLatin1Char('x'))}};
    u.prace = [&](TTransakceKnihy& tk) { ZapisOpravyPrijemek(tk, spatne); };
    EXPECT_FALSE(provadec.Proved(u, QStringLiteral("S021"), QStringLiteral("Faktury")).hotovo());
    EXPECT_EQ(testsupport::orezaneRadky(dm.pFIBDBData, "select DOKLAD, FAKTURA, DODLIST from S021 order by 1"),
              (QStringList{"240001|8001|X'1", "240002||"}));
}

} // namespace nakupy_test
