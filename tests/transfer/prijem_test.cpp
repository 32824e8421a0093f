// The input and output cycles on the embedded engine against what a peer or
// a broken queue may hand them: packets that do not read, columns of another
// type, values too long, a batch read twice, a change that keeps failing.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "transfer/paket.h"
#include "transfer/prenosonline.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace prijem_test {

class PrijemUzlu : public ::testing::Test {
protected:
    QTemporaryDir slozka;
    QString cesta, cestaQX;
    db::Database d, qx;
    QStringList log;
    std::unique_ptr<TPrenosOnLine> p;

    void SetUp() override
    {
        cesta = slozka.filePath(QStringLiteral("data2026.fdb"));
        cestaQX = slozka.filePath(QStringLiteral("prenx.fdb"));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cesta));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("PRENOS.FDB")), cestaQX));
        QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(cestaQX, QFile::ReadOwner | QFile::WriteOwner);
        d.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        qx.connect({}, cestaQX, testsupport::dbUser(), testsupport::dbPassword());
        proved(d, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (2, 'Pobočka', 'A')"));
        proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S021', 2, '2')"));
        proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('X998', 2, '2')"));
        p = std::make_unique<TPrenosOnLine>(slozka.path());
        TNastaveniQx& n = p->nastaveni;
        n.VanqIPaddr = n.VystIPaddr = n.PrijIPaddr = QString();
        n.VanqDBname = cesta;
        n.VystDBname = n.PrijDBname = cestaQX;
        n.VanqDBuser = n.VystDBuser = n.PrijDBuser = QStringLiteral("PRENOS");
        n.MistniUzel = 2;
        n.SoubehRoku = 0;
        n.odvod();
        p->log = [this](const QString& t) { log << t; };
    }
    void TearDown() override
    {
        p.reset();
        d.disconnect();
        qx.disconnect();
    }

    // A batch for site 2 of one row.
    qint64 davka(const QString& druh, const QString& tabulka, const QString& klice, const QByteArray& data)
    {
        const qint64 c = hodnota(qx, QStringLiteral("select gen_id(QX01_DAVKA, 1) from rdb$database")).toLongLong();
        proved(qx, QStringLiteral("insert into QX01 (DAVKA, PROUZEL, ROK) values (:P1, 2, 2026)"), {c});
        proved(qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA, KLICE, DATA) values (:P1, :P2, :P3, :P4, :P5)"),
               {c, druh, tabulka, klice, data});
        return c;
    }
    static TPaketDat hlavicka(qint64 doklad)
    {
        TPaketDat p;
        p.sloupce = {{QStringLiteral("DOKLAD"), db::Query::Type::BigInt, 0, 0},
                     {QStringLiteral("NAZEVDO"), db::Query::Type::VarChar, 60, 0},
                     {QStringLiteral("BH"), db::Query::Type::Char, 1, 0}};
        p.radky = {{QByteArray::number(doklad), QByteArray("Dodavatel"), QByteArray("A")}};
        return p;
    }
};

// Whatever of a received row does not fit is logged and protocolled, and
// nothing of it is written.
TEST_F(PrijemUzlu, ABadRowIsLoggedAndProtocolledAndNothingOfItApplied)
{
    TPaketDat jinyTyp = hlavicka(201);
    jinyTyp.sloupce[0].typ = db::Query::Type::Date;
    jinyTyp.radky[0][0] = QByteArray("2026-01-01");
    TPaketDat dlouhy = hlavicka(202);
    dlouhy.sloupce[1] = {QStringLiteral("POZNAMKA"), db::Query::Type::TextBlob, 0, 0};
    dlouhy.radky[0][1] = QByteArray(10 * 1024 * 1024, 'x');
    TPaketDat bezKlice = hlavicka(203);
    bezKlice.sloupce[0].jmeno = QStringLiteral("DOKLADX");
    TPaketDat cizi = hlavicka(204);
    cizi.sloupce[1].jmeno = QStringLiteral("NEZNAMY");   // a column the table lacks is left out, the rest applied
    const struct {
        const char* nazev;
        QString druh, tabulka, klice;
        QByteArray data;
        bool zapsano;
        const char* chyba;
    } pripady[] = {
        {"a packet that does not parse", "I", "S021", "DOKLAD", QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>"), false, "Chybný paket dat"},
        {"a packet cut short", "I", "S021", "DOKLAD", hlavicka(205).zapis().left(30), false, "Chybný paket dat"},
        {"a key of another type", "I", "S021", "DOKLAD", jinyTyp.zapis(), false, "typ DATE"},
        {"a 10 MB value", "I", "S021", "DOKLAD", dlouhy.zapis(), false, "bajtů"},
        {"a key the packet lacks", "I", "S021", "DOKLAD", bezKlice.zapis(), false, "klíčový sloupec DOKLAD"},
        {"a table name with a statement in it", "I", "S\"21", "DOKLAD", hlavicka(206).zapis(), false, "kód tabulky"},
        {"a key name with a statement in it", "I", "S021", "DOKLAD = 1 OR 1", hlavicka(207).zapis(), false, "jméno klíče"},
        {"a kind of change of no meaning", "X", "S021", "DOKLAD", hlavicka(208).zapis(), false, "druh změny"},
        {"a table of the rules this site lacks", "I", "X998", "DOKLAD", hlavicka(209).zapis(), false, "X998"},
        {"a table outside this site's rules", "I", "H011", "CU", hlavicka(210).zapis(), false, "není v pravidlech přenosu uzlu 2"},
        {"a column this site lacks", "I", "S021", "DOKLAD", cizi.zapis(), true, ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        log.clear();
        QFile::remove(p->souborProtokolu());
        const int predtim = pocet(d, QStringLiteral("select count(*) from S021"));
        const qint64 cislo = davka(c.druh, c.tabulka, c.klice, c.data);
        p->PrijemDat();
        EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from S021")), predtim + (c.zapsano ? 1 : 0));
        if (c.zapsano) {
            EXPECT_FALSE(QFile::exists(p->souborProtokolu()));
            continue;
        }
        const QString protokol = codepage::decode(testsupport::obsahSouboru(p->souborProtokolu()), "CP1250");
        const QStringList radky = protokol.split(QStringLiteral("\r\n"));
        ASSERT_GE(radky.size(), 4) << protokol.toStdString();
        EXPECT_TRUE(radky[0].contains(QStringLiteral(" - QX01.ID = "))) << radky[0].toStdString();
        EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Nepovedl se příjem dat"))) << radky[1].toStdString();
        EXPECT_TRUE(radky[1].endsWith(QStringLiteral("(dávka %1)").arg(cislo))) << radky[1].toStdString();
        EXPECT_TRUE(radky[2].contains(QString::fromUtf8(c.chyba))) << radky[2].toStdString();
        EXPECT_TRUE(radky[3].isEmpty());
        EXPECT_TRUE(log.contains(radky[1])) << log.join('\n').toStdString();
        EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 1) << "kept for the next try";
        // the next case on its own
        proved(qx, QStringLiteral("update QX01 set DATZPRAC = current_timestamp"));
    }
}

// A batch read again (its close did not reach the intermediate database)
// is not applied a second time.
TEST_F(PrijemUzlu, ABatchReadAgainIsNotAppliedTwice)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    TPaketDat f;
    f.sloupce = {{QStringLiteral("FAKTURA"), db::Query::Type::BigInt, 0, 0}, {QStringLiteral("NAZEV"), db::Query::Type::VarChar, 40, 0}};
    f.radky = {{QByteArray("700"), QByteArray("O'Brien & syn")}};
    davka(QStringLiteral("I"), QStringLiteral("H023"), QStringLiteral("FAKTURA"), f.zapis());
    p->PrijemDat();
    ASSERT_EQ(orezaneRadky(d, QStringLiteral("select FAKTURA, NAZEV from H023")), QStringList{QStringLiteral("700|O'Brien & syn")});
    proved(qx, QStringLiteral("update QX01 set DATZPRAC = null"));
    p->PrijemDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H074 where FAKTURA = 700")), 1);
    EXPECT_FALSE(QFile::exists(p->souborProtokolu()));
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0);
}

// A queued change that fails stops the cycle once, unsent and open; the
// second time it is closed, marked as set aside, and protocolled again.
TEST_F(PrijemUzlu, AChangeThatFailsTwiceIsSetAsideNotClosedAsSent)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('X999', 3, '2')"));
    proved(d, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('I', 'X999', 'ID', '1')"));
    proved(d, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('U', 'S021', 'DOKLAD', '5')"));
    p->VystupDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP01 where DATZPRAC is null")), 2) << "nothing closed in that cycle";
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01")), 0);
    EXPECT_TRUE(QFile::exists(p->souborProtokolu()));
    p->VystupDat();
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select TABULKA, iif(DATZPRAC is null, 'čeká', 'zavřená'), coalesce(KARANTENA, '-') "
                                             "from HP01 order by ID")),
              (QStringList{QStringLiteral("X999|zavřená|A"), QStringLiteral("S021|zavřená|-")}));
    const QString protokol = codepage::decode(testsupport::obsahSouboru(p->souborProtokolu()), "CP1250");
    EXPECT_EQ(protokol.count(QStringLiteral(" - HP01.ID = ")), 2) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(QStringLiteral("odložena do karantény"))) << protokol.toStdString();
}

} // namespace prijem_test
