// Two sites of one firm and their intermediate database on the tests'
// Firebird server: what one site writes reaches the other through the
// online transfer program's output and input cycles, under the transfer
// account, and a received row the receiving site does not take is held back
// alone, protocolled and mailed.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/net.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "platform/netservers.h"
#include "transfer/paket.h"
#include "transfer/podpisdavky.h"
#include "transfer/prenosonline.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace prenos_test {

class PrenosDvouUzlu : public ::testing::Test {
protected:
    testsupport::ServerFirebirdu server;
    QTemporaryDir slozka;
    QString cesta1, cesta2, cestaQX;
    db::Database d1, d2, qx;   // as the program's account, for the test's own rows and checks
    QStringList log1, log2;
    std::unique_ptr<TPrenosOnLine> p1, p2;

    static QString kopie(const QString& sablona, const QString& cil)
    {
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(testsupport::templatePath(sablona), cil);
        QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner);
        return cil;
    }

    std::unique_ptr<TPrenosOnLine> program(int uzel, const QString& cesta, QStringList& log)
    {
        auto p = std::make_unique<TPrenosOnLine>(QFileInfo(cesta).absolutePath());
        TNastaveniQx& n = p->nastaveni;
        n.VanqIPaddr = n.VystIPaddr = n.PrijIPaddr = server.adresa;
        n.VanqDBname = cesta;
        n.VystDBname = n.PrijDBname = cestaQX;
        n.VanqDBuser = n.VystDBuser = n.PrijDBuser = QStringLiteral("PRENOS");
        n.VanqDBpass = n.VystDBpass = n.PrijDBpass = QStringLiteral("tWaKiL38");
        n.MistniUzel = uzel;
        // the keys of both sites, set up with the network
        n.KlicUzlu = {{1, QStringLiteral("klic-centraly-0123456789")}, {2, QStringLiteral("klic-pobocky-0123456789")}};
        n.SoubehRoku = 0;   // the year of the file name: 2026
        n.odvod();
        p->log = [&log](const QString& t) { log << t; };
        return p;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
        db::addUser({server.adresa, QStringLiteral("SYSDBA"), server.sysdbaHeslo}, QStringLiteral("PRENOS"),
                    QStringLiteral("tWaKiL38"), QStringLiteral("pro"), QStringLiteral("prenos"), QStringLiteral("dat"));
        cesta1 = kopie(QStringLiteral("DATA.FDB"), slozka.filePath(QStringLiteral("uzel1/data2026.fdb")));
        cesta2 = kopie(QStringLiteral("DATA.FDB"), slozka.filePath(QStringLiteral("uzel2/data2026.fdb")));
        cestaQX = kopie(QStringLiteral("PRENOS.FDB"), slozka.filePath(QStringLiteral("prenosy/prenx.fdb")));
        d1.connect(server.adresa, cesta1, testsupport::dbUser(), testsupport::dbPassword());
        d2.connect(server.adresa, cesta2, testsupport::dbUser(), testsupport::dbPassword());
        qx.connect(server.adresa, cestaQX, testsupport::dbUser(), testsupport::dbPassword());
        // The sites of the firm's network: a fresh firm is none until it is set up.
        proved(d2, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (2, 'Pobočka', 'A')"));
        proved(d1, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (1, 'Centrála', 'A')"));
        // each knows the other
        proved(d2, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (1, 'Centrála', 'N')"));
        proved(d1, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (2, 'Pobočka', 'N')"));
        for (db::Database* d : {&d1, &d2}) {
            proved(*d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S021', 2, '2')"));
            proved(*d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S021', 3, '2')"));
            proved(*d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
        }
        p1 = program(1, cesta1, log1);
        p2 = program(2, cesta2, log2);
    }
    void TearDown() override
    {
        p1.reset();
        p2.reset();
        d1.disconnect();
        d2.disconnect();
        qx.disconnect();
    }

    // The batch's rows signed again for its targets under `klic`, as a
    // sender that wrote them so would have.
    void podepisZnovu(qint64 davka, const QString& klic)
    {
        TDavkaPodpisu d;
        d.davka = davka;
        db::Transaction tr(qx, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query r(tr, QStringLiteral("select DRUH, TABULKA, KLICE, DATA, PROTOKOL from QX02 where DAVKA = :D order by ID"));
        r.ParamByName(QStringLiteral("D")).setInt64(davka);
        for (r.ExecQuery(); !r.Eof(); r.Next())
            d.radky.push_back({r.field(0).AsString(), r.field(1).AsString(), r.field(2).AsString(), r.field(3).AsBytes(),
                               r.field(4).isNull() ? std::nullopt : std::optional<QString>(r.field(4).AsString())});
        db::Query q(tr, QStringLiteral("select ID, PROUZEL, ROK, ODUZEL, ZMENA from QX01 where DAVKA = :D"));
        q.ParamByName(QStringLiteral("D")).setInt64(davka);
        QList<QVariantList> podpisy;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            d.proUzel = q.field(1).AsInteger();
            d.rok = q.field(2).AsInteger();
            d.odUzel = q.field(3).AsInteger();
            d.zmena = q.field(4).AsInt64();
            podpisy << QVariantList{QString::fromLatin1(PodpisDavky(klic, d)), qlonglong(q.field(0).AsInt64())};
        }
        g.commit();
        for (const QVariantList& v : podpisy) proved(qx, QStringLiteral("update QX01 set PODPIS = :P1 where ID = :P2"), v);
    }

    // A stock document of two lines written at site 1 (the lines service
    // items, which no stock card counts).
    void dokladNaUzlu1(qint64 doklad)
    {
        proved(d1, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, NAZEVDO, BH, BP) "
                                  "values (:P1, 'PR', 'PR', '2026-03-02', 202603, 'Dodavatel a.s.', 'N', 'N')"),
               {doklad});
        for (int r = 1; r <= 2; ++r)
            proved(d1, QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BS, SKLAD, CISLO, NAZEV, "
                                      "DRUH, MNOZ, CENA, KC) values (:P1, :P2, '2026-03-02', 'PR', 'PR', 1, 'A', 1, :P3, :P4, "
                                      "'5', 2, 150.5, 301)"),
                   {doklad, r, QStringLiteral("SLUZBA%1").arg(r), QStringLiteral("Montáž %1").arg(r)});
    }
};

// A document written at site 1 goes to sites 2 and 3 in one batch with its
// lines; site 2 takes it with its journal row and queues nothing back; a
// change no site takes is closed with its message.
TEST_F(PrenosDvouUzlu, AStockDocumentOfSite1ReachesSite2WithItsLinesAndJournal)
{
    proved(d1, QStringLiteral("insert into H023 (FAKTURA, NAZEV) values (500, 'Odběratel')"));
    dokladNaUzlu1(101);
    proved(d1, QStringLiteral("update H023 set NAZEV = 'Odběratel s.r.o.' where FAKTURA = 500"));
    // The queue as the database wrote it, the stock document with the protocol
    // its batch carries.
    EXPECT_EQ(orezaneRadky(d1, QStringLiteral("select DRUH, TABULKA, KLICE, HODNOTA1, coalesce(PROUZEL, -1) from HP01 order by ID")),
              (QStringList{QStringLiteral("I|H023|FAKTURA|500|-1"), QStringLiteral("I|S021|DOKLAD|101|-1"),
                           QStringLiteral("U|H023|FAKTURA|500|-1")}));
    proved(d1, QStringLiteral("update HP01 set PROTOKOL = 'Doklad 101 - 2 řádky' where TABULKA = 'S021'"));

    p1->Tik(true);

    EXPECT_EQ(pocet(d1, QStringLiteral("select count(*) from HP01 where DATZPRAC is null")), 0);
    EXPECT_TRUE(log1.contains(QStringLiteral("Pro změnu U H023 nebyl nalezen žádný cílový uzel !"))) << log1.join('\n').toStdString();
    EXPECT_EQ(orezaneRadky(qx, QStringLiteral("select PROUZEL, ROK, iif(DATZPRAC is null, 'otevřená', 'zavřená') from QX01 order by PROUZEL")),
              (QStringList{QStringLiteral("2|2026|otevřená"), QStringLiteral("3|2026|otevřená")}));
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(distinct DAVKA) from QX01")), 1);
    EXPECT_EQ(orezaneRadky(qx, QStringLiteral("select DRUH, TABULKA, KLICE, coalesce(PROTOKOL, '-') from QX02 order by ID")),
              (QStringList{QStringLiteral("I|S021|DOKLAD|Doklad 101 - 2 řádky"), QStringLiteral("I|S022|DOKLAD,RADEK|-")}));

    p2->Tik(true);

    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select DOKLAD, NAZEVDO, BP, BH from S021")),
              QStringList{QStringLiteral("101|Dodavatel a.s.|A|N")}) << log2.join('\n').toStdString();
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select DOKLAD, NAZEVDO, BP, BH from S021")),
              QStringList{QStringLiteral("101|Dodavatel a.s.|A|N")});
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select RADEK, CISLO, NAZEV, MNOZ, KC from S022 order by RADEK")),
              (QStringList{QStringLiteral("1|SLUZBA1|Montáž 1|2|301"), QStringLiteral("2|SLUZBA2|Montáž 2|2|301")}));
    const QString davka = hodnota(qx, QStringLiteral("select first 1 DAVKA from QX01"));
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select CISLOFIRMY, DRUH, DAVKA, PROUZEL, STAV, POZNAMKA from H081")),
              QStringList{QStringLiteral("999|SD|%1|2|P|Doklad 101 - 2 řádky").arg(davka)});
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from HP01")), 0) << "a received change is not sent back";
    EXPECT_EQ(orezaneRadky(qx, QStringLiteral("select PROUZEL, iif(DATZPRAC is null, 'otevřená', 'zavřená') from QX01 order by PROUZEL")),
              (QStringList{QStringLiteral("2|zavřená"), QStringLiteral("3|otevřená")}));
    EXPECT_TRUE(log2.contains(QStringLiteral("Bylo zpracováno 1 dávek dat !"))) << log2.join('\n').toStdString();
}

// An invoice the transfer window sends to site 2 (rule "1") arrives with its
// history note, without the column site 2 keeps for itself; a stock card
// arrives with no quantities.
TEST_F(PrenosDvouUzlu, AnInvoiceArrivesWithItsNoteAndWithoutTheColumnsTheSiteKeeps)
{
    proved(d2, QStringLiteral("insert into HP04 (TABULKA, UDAJ, ZPUSOB) values ('H023', 'DIC', 1)"));
    for (db::Database* d : {&d1, &d2}) {
        proved(*d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S011', 2, '2')"));
        proved(*d, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ) values ('A1', 'Šroub M8', 'ks')"));
    }
    proved(d1, QStringLiteral("insert into H023 (FAKTURA, NAZEV, DIC) values (600, 'Odběratel', 'CZ12345678')"));
    proved(d1, QStringLiteral("insert into HP01 (DRUH, PROUZEL, TABULKA, KLICE, HODNOTY, TEXT, PROTOKOL) "
                              "values ('I', 2, 'H023', 'FAKTURA', :P1, 'Dávka vystavených faktur', 'Faktura 600')"),
           {QStringLiteral("600#\r\n")});
    proved(d1, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PRIJEM, POLOHA) values (1, 'A1', 'Šroub M8', 'ks', 5, 5, 'R1')"));

    p1->Tik(true);
    p2->Tik(true);

    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select FAKTURA, NAZEV, coalesce(DIC, '-'), BP from H023")),
              QStringList{QStringLiteral("600|Odběratel|-|A")});
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select FAKTURA, TEXT, CU from H074")),
              QStringList{QStringLiteral("600|Přenos dat - nový doklad|1")});
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select SKLAD, CISLO, MNOZ, PRIJEM, POLOHA from S011")),
              QStringList{QStringLiteral("1|A1|0|0|")}) << "the storage place stays home with the columns after ZUST";
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from HP01")), 0);
}

// A received row for a table outside site 2's rules (its users), in a batch
// its sender signed so, holds the whole batch back: nothing of it is applied;
// the protocol's entry goes by mail; the batch stays open for the next try,
// after which it is set aside and closed.
TEST_F(PrenosDvouUzlu, ARowOutsideTheSitesRulesHoldsTheWholeBatchBackProtocolledAndMailed)
{
    netservers::Server smtp(QStringLiteral("smtp"));
    p2->nastaveni.SMTP_host = QStringLiteral("127.0.0.1");
    p2->nastaveni.SMTP_port = smtp.port();
    p2->nastaveni.SMTP_mail = QStringLiteral("qxonline@firma.test");
    p2->nastaveni.SMTP_prijemce = QStringLiteral("spravce@firma.test");
    net::setTimeouts(10, 10);
    dokladNaUzlu1(102);
    p1->Tik(true);
    // Into the same batch the sender puts a row for the users' table.
    TPaketDat vetrelec;
    vetrelec.sloupce = {{QStringLiteral("CU"), db::Query::Type::Integer, 0, 0},
                        {QStringLiteral("UZIVATEL"), db::Query::Type::VarChar, 30, 0}};
    vetrelec.radky = {{QByteArray("77"), QByteArray("VETRELEC")}};
    const QString davka = hodnota(qx, QStringLiteral("select first 1 DAVKA from QX01"));
    proved(qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA, KLICE, DATA) values (:P1, 'I', 'H011', 'CU', :P2)"),
           {davka.toLongLong(), vetrelec.zapis()});
    podepisZnovu(davka.toLongLong(), p1->nastaveni.KlicUzlu.value(1));
    const int uzivatelu = pocet(d2, QStringLiteral("select count(*) from H011"));

    p2->Tik(true);

    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S021 where DOKLAD = 102")), 0) << "nothing of the batch is applied";
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S022 where DOKLAD = 102")), 0);
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from H011")), uzivatelu);
    EXPECT_EQ(hodnota(qx, QStringLiteral("select iif(DATZPRAC is null, 'otevřená', 'zavřená') from QX01 where PROUZEL = 2")),
              QStringLiteral("otevřená"));
    ASSERT_EQ(smtp.mails().size(), 1);
    const QByteArray mail = netservers::Server::read(smtp.mails().first());
    EXPECT_TRUE(mail.contains("QxOnLine - prenx - chybovy protokol")) << mail.toStdString();
    EXPECT_TRUE(mail.contains("protchyb.txt"));
    EXPECT_TRUE(mail.contains("spravce@firma.test"));
    EXPECT_FALSE(QFile::exists(p2->souborProtokolu())) << "a protocol sent is deleted";
    const QString kontext = QStringLiteral("Nepovedl se příjem dat I-H011 (dávka %1)").arg(davka);
    EXPECT_TRUE(log2.contains(kontext)) << log2.join('\n').toStdString();
    EXPECT_TRUE(log2.contains(QStringLiteral("Odeslán chybový protokol na mail spravce@firma.test"))) << log2.join('\n').toStdString();
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select TABULKA, STAV, POKUSY from HP07 where TABULKA = 'H011'")),
              QStringList{QStringLiteral("H011|C|1")});

    // The next try: still nothing applied, the batch is set aside.
    p2->Tik(true);
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S021 where DOKLAD = 102")), 0);
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S022 where DOKLAD = 102")), 0);
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select TABULKA, STAV, POKUSY, iif(DATA is null, 'bez dat', 'data') from HP07 "
                                              "where TABULKA = 'H011'")),
              QStringList{QStringLiteral("H011|K|2|data")});
    EXPECT_EQ(hodnota(qx, QStringLiteral("select iif(DATZPRAC is null, 'otevřená', 'zavřená') from QX01 where PROUZEL = 2")),
              QStringLiteral("zavřená"));
    EXPECT_EQ(smtp.mails().size(), 2);
}

// A header changed with its lines valued (BH "A") travels alone and site 2
// keeps its lines; a deleted document goes at site 2 with its lines.
TEST_F(PrenosDvouUzlu, AValuedHeaderTravelsAloneAndADeleteTakesTheLinesWithIt)
{
    dokladNaUzlu1(103);
    p1->Tik(true);
    p2->Tik(true);
    ASSERT_EQ(pocet(d2, QStringLiteral("select count(*) from S022 where DOKLAD = 103")), 2) << log2.join('\n').toStdString();
    proved(d1, QStringLiteral("update S021 set BH = 'A', NAZEVDO = 'Dodavatel s.r.o.' where DOKLAD = 103"));
    proved(d1, QStringLiteral("delete from S022 where DOKLAD = 103 and RADEK = 2"));
    p1->Tik(true);
    EXPECT_EQ(orezaneRadky(qx, QStringLiteral("select DRUH, TABULKA from QX02 where DAVKA = (select max(DAVKA) from QX01) order by ID")),
              QStringList{QStringLiteral("U|S021")});
    p2->Tik(true);
    EXPECT_EQ(orezaneRadky(d2, QStringLiteral("select NAZEVDO, BH, BP from S021 where DOKLAD = 103")),
              QStringList{QStringLiteral("Dodavatel s.r.o.|A|A")}) << log2.join('\n').toStdString();
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S022 where DOKLAD = 103")), 2) << "site 2 keeps its own lines";

    proved(d1, QStringLiteral("delete from S022 where DOKLAD = 103"));
    proved(d1, QStringLiteral("delete from S021 where DOKLAD = 103"));
    p1->Tik(true);
    EXPECT_EQ(orezaneRadky(qx, QStringLiteral("select DRUH, TABULKA, KLICE from QX02 where DAVKA = (select max(DAVKA) from QX01) order by ID")),
              QStringList{QStringLiteral("D|S021|DOKLAD")});
    p2->Tik(true);
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S021 where DOKLAD = 103")), 0) << log2.join('\n').toStdString();
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from S022 where DOKLAD = 103")), 0);
    EXPECT_EQ(pocet(d2, QStringLiteral("select count(*) from HP01")), 0);
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where PROUZEL = 2 and DATZPRAC is null")), 0);
}

} // namespace prenos_test
