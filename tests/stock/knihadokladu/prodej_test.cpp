// The sales overview's evaluations as the statements give them: the
// documents with their totals and VAT, the revenues per customer and with
// their lines, the sales reps, the customers, the assortment (its row limit
// by sold quantity), the statistical groups and the orders; the archived
// documents add to the same totals and each connection keeps its own work rows.
#include <gtest/gtest.h>
#include <functional>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "stock/knihadokladu/sestavyknihy.h"

namespace prodej_test {

namespace sk = stock::sestavyknihy;

struct PrehledProdeje : knihadokladutest::FirmaDokladu {
    // A head of a sale (or purchase) of 2026 in crowns.
    void hlava(int64_t doklad, const char* partner, const char* typ = "PR", const char* dp = "52", int kodOZ = 0,
               const char* tabulka = "S021")
    {
        proved(QStringLiteral("insert into %6 (DOKLAD, DP, TYPDP, DATUM, DATDPH, NAZEVDO, BS, KURZ, MENA, FAKTURA, KODOZ) "
                              "values (%1, '%3', '%4', '2026-03-15', '2026-03-15', '%2', 'N', 1, 'Kč', %1, %5)")
                   .arg(doklad)
                   .arg(QString::fromUtf8(partner), QLatin1String(dp), QLatin1String(typ))
                   .arg(kodOZ)
                   .arg(QLatin1String(tabulka)));
    }
    // A line: quantity, purchase value and selling price without and with VAT.
    void radek(int64_t doklad, int radek, const char* cislo, const char* mnoz, const char* kc, const char* pcena,
               const char* pcenad, const char* typ = "PR", const char* druh = "1", const char* tabulka = "S022")
    {
        proved(QStringLiteral("insert into %9 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, "
                              "DRUH, MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, SAZBADPH) "
                              "select %1, %2, '2026-03-15', '52', '%7', 1, 'A', 'N', 1, CISLO, NAZEV, MJ, '%8', %3, 1, %4, 0, "
                              "%5, %6, 21 from S010 where CISLO = '%10'")
                   .arg(doklad)
                   .arg(radek)
                   .arg(QLatin1String(mnoz), QLatin1String(kc), QLatin1String(pcena), QLatin1String(pcenad),
                        QLatin1String(typ), QLatin1String(druh), QLatin1String(tabulka))
                   .arg(QLatin1String(cislo)));
    }
    void polozka(const char* cislo, const char* nazev, const char* stat1 = "")
    {
        proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH, STAT1) values ('%1', '%2', 'ks', '1', '%3')")
                   .arg(QLatin1String(cislo), QString::fromUtf8(nazev), QLatin1String(stat1)));
    }
    static sk::VyberProdeje vyber(int vyhodnoceni, int trideni = 0)
    {
        sk::VyberProdeje v;
        v.vyhodnoceni = vyhodnoceni;
        v.trideni = trideni;
        v.datum1 = QDate(2026, 1, 1);
        v.datum2 = QDate(2026, 12, 31);
        return v;
    }
    void nacti(const sk::VyberProdeje& v, MemTable& t)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        sk::NactiPrehledProdeje(tr, v, t);
        tr.rollbackQuietly();
    }
    static QStringList sloupce(MemTable& t, const QStringList& pole)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList b;
            for (const QString& p : pole) b << t.FieldByName(p).AsString().trimmed();
            r << b.join(QLatin1Char('|'));
        }
        return r;
    }
};

// Twelve items sold, each in a larger quantity: by sold quantity with a
// count of 10 the ten best-sold reach the print, largest first; by item
// number every one, and the purchases never count as sales.
TEST_F(PrehledProdeje, TheAssortmentBySoldQuantityKeepsItsCount)
{
    hlava(240001, "Novák");
    hlava(240002, "Ocel Vítkovice", "NA", "10");
    for (int i = 1; i <= 12; ++i) {
        const QByteArray c = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        polozka(c.constData(), "Zboží");
        radek(240001, i, c.constData(), QByteArray::number(i).constData(), "1", "10", "12.1");
    }
    radek(240002, 1, "P01", "500", "500", "0", "0", "NA");
    struct {
        int trideni, pocet;
        int radku;
        QString prvni, posledni;
    } pripady[] = {
        {2, 10, 10, "P12|12", "P03|3"},
        {2, 0, 12, "P12|12", "P01|1"},
        {0, 10, 12, "P01|1", "P12|12"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.trideni * 100 + c.pocet);
        sk::VyberProdeje v = vyber(5, c.trideni);
        v.pocet = c.pocet;
        MemTable t;
        nacti(v, t);
        const QStringList r = sloupce(t, {"CISLO", "MNOZ"});
        ASSERT_EQ(r.size(), c.radku) << r.join(' ').toStdString();
        EXPECT_EQ(r.first(), c.prvni);
        EXPECT_EQ(r.last(), c.posledni);
        // The fields of the current stock are there for the print, zero until completed.
        EXPECT_TRUE(t.hasField(QStringLiteral("ZUSTSKUT")) && t.hasField(QStringLiteral("AKCE")));
        t.First();
        EXPECT_EQ(t.FieldByName(QStringLiteral("PKC")).AsString(), QString::number(10 * r.first().section('|', 1).toInt()));
    }
    EXPECT_EQ(sk::SablonaProdeje(vyber(5, 2)), QStringLiteral("TSKPPRO6"));
    EXPECT_EQ(sk::SablonaProdeje(vyber(5, 3)), QStringLiteral("TSKPPRO6E"));
}

// A VAT payer's document total leaves out the part without tax; a
// non-payer's keeps it. The VAT recap and the sales reps' sums take the same total.
TEST_F(PrehledProdeje, AVatPayersTotalLeavesOutThePartWithoutTax)
{
    polozka("SROUB", "Šroub");
    hlava(240001, "Novák", "PR", "52", 3);
    radek(240001, 1, "SROUB", "10", "40", "10", "12.1");
    proved("update S021 set KCCELC = 150, KCND = 29, KCBD2 = 100, KCDPH2 = 21 where DOKLAD = 240001");
    proved("insert into SC08 (KOD, NAZEV) values (3, 'Karel Zástupce')");
    for (const auto& [vyhodnoceni, volba, platce, cekane] :
         {std::tuple{0, false, true, "121|29"}, {0, false, false, "150|29"}, {2, false, true, "121|29"},
          {3, true, true, "121|29"}, {3, true, false, "150|29"}}) {
        SCOPED_TRACE(vyhodnoceni * 10 + platce);
        sk::VyberProdeje v = vyber(vyhodnoceni);
        v.volba = volba;
        v.platceDph = platce;
        MemTable t;
        nacti(v, t);
        EXPECT_EQ(sloupce(t, {"KCCELC", "KCND"}), QStringList{QString::fromLatin1(cekane)});
        if (vyhodnoceni == 3) {
            EXPECT_EQ(sloupce(t, {"NAZEVOZ", "NAZEVDO"}), QStringList{QString::fromUtf8("Karel Zástupce|Novák")});
        }
    }
}

// Two workstations print the assortment at once: each one's work rows stay
// its own while the other empties and fills the table.
TEST_F(PrehledProdeje, TwoSessionsKeepTheirOwnWorkRows)
{
    polozka("SROUB", "Šroub");
    polozka("HREBIK", "Hřebík");
    hlava(240001, "Novák");
    radek(240001, 1, "SROUB", "3", "3", "10", "12.1");
    radek(240001, 2, "HREBIK", "5", "5", "2", "2.42");
    db::Database druha;
    druha.connect(dm.pFIBDBData.server(), dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t1(dm.pFIBDBData), t2(druha);
    t1.start();
    t2.start();
    sk::VyberProdeje prvni = vyber(5);
    prvni.cislo1 = QStringLiteral("SROUB");
    sk::VyberProdeje druhy = vyber(5);
    druhy.cislo1 = QStringLiteral("HREBIK");
    MemTable a, b;
    sk::NactiPrehledProdeje(t1, prvni, a);
    sk::NactiPrehledProdeje(t2, druhy, b);
    const auto radky = [](db::Transaction& tr) {
        QStringList r;
        db::Query q(tr, QStringLiteral("select CISLO, MNOZ from S395 order by 1"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) r << q.field(0).AsString() + QLatin1Char('|') + q.field(1).AsString();
        return r;
    };
    EXPECT_EQ(radky(t1), QStringList{QStringLiteral("SROUB|3")});
    EXPECT_EQ(radky(t2), QStringList{QStringLiteral("HREBIK|5")});
    EXPECT_EQ(sloupce(a, {"CISLO"}), QStringList{QStringLiteral("SROUB")});
    EXPECT_EQ(sloupce(b, {"CISLO"}), QStringList{QStringLiteral("HREBIK")});
    t1.rollback();
    t2.rollback();
}

// Each evaluation over the same sales: two customers, a purchase for an
// order, a document in the archive, statistical groups and sales reps.
TEST_F(PrehledProdeje, EachEvaluationSumsItsOwnRows)
{
    proved("insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'SPO', 'Spojovací materiál')");
    proved("insert into SC08 (KOD, NAZEV) values (3, 'Karel Zástupce')");
    polozka("SROUB", "Šroub", "SPO");
    polozka("HREBIK", "Hřebík", "SPO");
    polozka("LAK", "Lak");
    polozka("DOPRAVA", "Doprava");
    hlava(240001, "Novák", "PR", "52", 3);
    radek(240001, 1, "SROUB", "10", "40", "10", "12.1");
    radek(240001, 2, "LAK", "1", "50", "100", "121");
    hlava(240002, "Říha", "PR", "52", 0);
    radek(240002, 1, "HREBIK", "4", "4", "2", "2.42");
    hlava(240003, "Ocel Vítkovice", "NA", "10");
    radek(240003, 1, "SROUB", "20", "80", "0", "0", "NA");
    radek(240003, 2, "DOPRAVA", "1", "0", "0", "0", "NA", "9");
    proved("update S022 set CENA = 15 where DOKLAD = 240003 and RADEK = 2");
    for (int64_t d : {240001, 240003}) proved(QStringLiteral("update S021 set OBJEDNAVKA = 'Z-1' where DOKLAD = %1").arg(d));
    // A sale of a closed year in the archive.
    hlava(190001, "Novák", "PR", "52", 3, "SA21");
    radek(190001, 1, "SROUB", "1", "4", "10", "12.1", "PR", "1", "SA22");

    struct Pripad {
        const char* nazev;
        int vyhodnoceni, trideni;
        bool volba, polozky, archiv;
        QStringList pole, radky;
        const char* sablona;
    };
    const Pripad pripady[] = {
        {"documents by invoice", 0, 0, false, false, false, {"DOKLAD", "NAZEVDO", "PKC"},
         {"240001|Novák|200", "240002|Říha|8"}, "TSKPPRO1"},
        {"the archive adds its document", 0, 1, false, false, true, {"DOKLAD", "PKC"},
         {"190001|10", "240001|200", "240002|8"}, "TSKPPRO1"},
        {"revenues per customer", 1, 4, true, false, true, {"NAZEVDO", "KC", "PKC"}, {"Novák|94|210", "Říha|4|8"},
         "TSKPPRO21"},
        {"revenues with the lines", 1, 0, false, true, false, {"DOKLAD", "CISLO", "MNOZ", "PKC"},
         {"240001|LAK|1|100", "240001|SROUB|10|100", "240002|HREBIK|4|8"}, "TSKPPRO22"},
        {"sales reps first", 3, 4, false, false, false, {"KODOZ", "NAZEVDO"}, {"0|Říha", "3|Novák"}, "TSKPPRO4"},
        {"customers by rep", 4, 6, true, false, false, {"NAZEVDO", "NAZEVOZ", "CELKKCBD"},
         {"Říha||8", "Novák|Karel Zástupce|200"}, "TSKPPRO5"},
        {"customers by total", 4, 5, false, false, true, {"NAZEVDO", "CELKKCBD"}, {"Novák|210", "Říha|8"}, "TSKPPRO5"},
        {"groups", 6, 0, false, false, false, {"STAT", "NAZEVSTAT1", "MNOZ", "PKC"},
         {"||1|100", "SPO|Spojovací materiál|14|108"}, "TSKPPRO71"},
        {"orders", 7, 0, false, false, false, {"OBJEDNAVKA", "NAZEVDO", "NAKUPZBOZI", "NAKUPSLUZEB", "PKC"},
         {"|Říha|0|0|8", "Z-1|Novák|80|15|200"}, "TSKPPRO8"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        sk::VyberProdeje v = vyber(c.vyhodnoceni, c.trideni);
        v.volba = c.volba;
        v.polozky = c.polozky;
        v.archiv = c.archiv;
        // The services bought for the order are invoice-only lines.
        v.bezFakturacnich = c.vyhodnoceni != 7;
        MemTable t;
        nacti(v, t);
        EXPECT_EQ(sloupce(t, c.pole), c.radky);
        EXPECT_EQ(sk::SablonaProdeje(v), QString::fromLatin1(c.sablona));
    }
}

// The customer's entry: "*x" contains, "x*" starts, a lone "*" is a name of its own.
TEST_F(PrehledProdeje, TheCustomersWildcards)
{
    polozka("SROUB", "Šroub");
    int64_t d = 240001;
    for (const char* n : {"Železářství Novák", "Novák a syn", "*"}) {
        hlava(d, n);
        radek(d, 1, "SROUB", "1", "1", "10", "12.1");
        ++d;
    }
    for (const auto& [zadani, cekane] : {std::pair{"*novák", QStringList{"240001", "240002"}},
                                        {"novák*", QStringList{"240002"}},
                                        {"*", QStringList{"240003"}},
                                        {"NOVÁK", QStringList{}}}) {
        SCOPED_TRACE(zadani);
        sk::VyberProdeje v = vyber(0, 1);
        v.nazevDO = QString::fromUtf8(zadani);
        MemTable t;
        nacti(v, t);
        EXPECT_EQ(sloupce(t, {"DOKLAD"}), cekane);
    }
}

// The dialog's further selections, each alone: the lines' accounting group
// (one, or a range), the customer's abbreviation in the address book, the
// supplier's items (by the number picked, or by the name), the items bought
// from the supplier since a day, the book's condition (its tables and its
// bare DP meaning the overview's heads and lines), the address book's marked
// firms in any case of letters (none marked: nothing); the lines of an
// accounting group of payments are no sales.
TEST_F(PrehledProdeje, TheFurtherSelectionsOfTheDialog)
{
    proved(QStringLiteral("insert into H031 (CISLO, NAZEV, ZKRATKA) values (7, 'Ocel Vítkovice', 'OCV')"));
    proved(QString::fromUtf8("insert into H031 (CISLO, NAZEV, ZKRATKA) values (8, 'Železářství Novák', 'nov')"));
    polozka("SROUB", "Šroub");
    polozka("HREBIK", "Hřebík");
    proved(QStringLiteral("update S010 set CISDOD = 7 where CISLO = 'SROUB'"));
    hlava(240001, "Železářství Novák", "PR", "52", 3);
    radek(240001, 1, "SROUB", "1", "1", "10", "12.1");
    hlava(240002, "Vinotéka Říha", "PR", "53", 4);
    radek(240002, 1, "HREBIK", "1", "1", "10", "12.1");
    hlava(240003, "Vinotéka Říha", "PR", "52", 4);
    radek(240003, 1, "SROUB", "1", "1", "10", "12.1");
    proved(QStringLiteral("update S022 set SK = '30' where DOKLAD = 240001"));
    proved(QStringLiteral("update S022 set SK = '31' where DOKLAD = 240002"));
    proved(QStringLiteral("update S022 set SK = '32' where DOKLAD = 240003"));
    // The nails bought from the supplier on 15.3.2026.
    hlava(240004, "Ocel Vítkovice", "NA", "10");
    radek(240004, 1, "HREBIK", "5", "5", "0", "0", "NA");
    const struct {
        const char* pripad;
        std::function<void(sk::VyberProdeje&)> zadej;
        QStringList doklady;
    } pripady[] = {
        {"SK1", [](sk::VyberProdeje& v) { v.sk1 = QStringLiteral("31"); }, {"240002"}},
        {"SK1-SK2", [](sk::VyberProdeje& v) { v.sk1 = QStringLiteral("31"); v.sk2 = QStringLiteral("32"); }, {"240002", "240003"}},
        {"Zkratka", [](sk::VyberProdeje& v) { v.zkratka = QStringLiteral("NOV"); }, {"240001"}},
        {"CisloDod", [](sk::VyberProdeje& v) { v.nazevDod = QStringLiteral("x"); v.cisloDod = 7; }, {"240001", "240003"}},
        {"NazevDod", [](sk::VyberProdeje& v) { v.nazevDod = QString::fromUtf8("Ocel Vítkovice"); }, {"240001", "240003"}},
        {"NakupOd", [](sk::VyberProdeje& v) { v.nazevDod = QString::fromUtf8("Ocel Vítkovice"); v.datSplat1 = QDate(2026, 3, 1); },
         {"240002"}},
        {"NakupPozdeji", [](sk::VyberProdeje& v) { v.nazevDod = QString::fromUtf8("Ocel Vítkovice"); v.datSplat1 = QDate(2026, 4, 1); },
         {}},
        {"PodminkaKnihy", [](sk::VyberProdeje& v) { v.podminkaKnihy = sk::PodminkaKnihyProdeje(QStringLiteral("S021.KODOZ = 4 and S021.DP = '52' and DP = '52'")); },
         {"240003"}},
        {"PodminkaVypnuta", [](sk::VyberProdeje& v) { v.podminkaKnihy = sk::PodminkaKnihyProdeje(QStringLiteral("#KODOZ = 9")); },
         {"240001", "240002", "240003"}},
        {"OznaceneFirmy", [](sk::VyberProdeje& v) { v.jenOznaceneFirmy = true; v.oznaceneFirmy = {QString::fromUtf8("vinotéka říha")}; },
         {"240002", "240003"}},
        {"ZadnaFirma", [](sk::VyberProdeje& v) { v.jenOznaceneFirmy = true; }, {}},
        {"BezPlateb", [](sk::VyberProdeje&) {}, {"240001", "240003"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // The last case: the group of the wine's line turns out to be a payment.
        if (QLatin1String(c.pripad) == QLatin1String("BezPlateb"))
            proved(QString::fromUtf8("insert into SC01 (SK, NAZEV, PLATBY) values ('31', 'Úhrady', 1)"));
        sk::VyberProdeje v = vyber(0, 1);
        c.zadej(v);
        MemTable t;
        nacti(v, t);
        EXPECT_EQ(sloupce(t, {"DOKLAD"}), c.doklady);
    }
    EXPECT_EQ(sk::PodminkaKnihyProdeje(QStringLiteral("S022.SK = 'S021.X' and s021.DP > '5'")),
              QStringLiteral("R.SK = 'S021.X' and H.DP > '5'"));
}

} // namespace prodej_test
