// GLS in Poland: the consignment files its own program takes (one a run of
// one invoice's parcels) and the read-back of the numbers it gave, from its
// SAVE or CORR folder, into the parcels and their contents, the stock
// document queued; a consignment without its result waits.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "stock/rozvoz/glspl.h"
#include "support/prostredi.h"

namespace glspl_test {

namespace bl = stock::baliky;

// Checks both halves of the exchange with the GLS program: text files built from parcels in
// memory, and result files read back into the database. The first test passes values from this
// helper straight to SouboryGLSPL and compares the text. The second uses the CislaGlsPL fixture,
// which inserts parcels and writes result files to a temporary folder before NajdiCislaGLSPL runs
// inside a TProvadecUkonu operation. The halves meet in the file key, the parcel code without its
// first three and last two characters: 000AB123401 gives AB1234.
bl::BalikStitku balik(const char* ckod, int64_t faktura, const char* vaha)
{
    bl::BalikStitku b;
    b.ckod = QString::fromLatin1(ckod);
    b.faktura = faktura;
    b.druh = QStringLiteral("D");
    b.pkcd = *Currency::parse(QStringLiteral("1250.5"));
    b.vahaCelk = *Currency::parse(QString::fromLatin1(vaha));
    b.nazev1 = QStringLiteral("Lukáš Žlutý");
    b.ulice = QStringLiteral("Dlouhá 5");
    b.misto = QStringLiteral("Kraków");
    b.psc = QStringLiteral("30-001");
    b.telefon = QStringLiteral("+48 600 100 200 300");
    return b;
}

TEST(GlsPL, AConsignmentFileARunOfOneInvoice)
{
    // The three parcels of this run hold 1250.5 apiece, yet the consignment states the amount
    // once: giCOD=1250.5, not 3751.5.
    bl::BalikStitku a = balik("000AB123401", 250001, "2.5");
    // The third value is the warehouse; 2 puts "#" after the quantity, hence "2# Opona 205/55
    // R16".
    a.radky << bl::RadekStitku{QStringLiteral("Opona 205/55 R16"), *Currency::parse(QStringLiteral("2")), 2, {}, {}};
    bl::BalikStitku b = balik("000AB123402", 250001, "1");
    b.radky << bl::RadekStitku{QStringLiteral("Ventil"), *Currency::parse(QStringLiteral("4")), 1, {}, {}};
    const bl::BalikStitku c = balik("000AB123403", 250001, "0.75");
    bl::BalikStitku jina = balik("000CD567801", 250002, "1");
    // Kind B must leave giCOD empty although the helper set an amount: the kind decides, not the
    // value.
    jina.druh = QStringLiteral("B");
    // the invoices alternate: four runs, four files
    const QList<bl::SouborGLSPL> f = bl::SouboryGLSPL({a, b, c, jina, balik("000EF000101", 250001, "1"), balik("000GH000101", 250002, "1")});
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0].nazev, QStringLiteral("TAB1234.TXT"));
    EXPECT_EQ(f[1].nazev, QStringLiteral("TCD5678.TXT"));
    EXPECT_EQ(f[2].nazev, QStringLiteral("TEF0001.TXT"));
    const QStringList l = f[0].text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A reference is the invoice, "/ " and the last five characters of the parcel code. References
    // and weights keep the parcel order, joined by "|". The name is padded to 30 characters and
    // the phone number loses its last group.
    EXPECT_EQ(l, (QStringList{"[1]", "giUserID=AB1234", "giKlient=2# Opona 205/55 R16", "giFaktura=4 Ventil",
                              "giNazwa=" + QStringLiteral("Lukas Zluty").leftJustified(30), "giSMS=4 Ventil", "giKontakt=Tel. +48 600 100 200",
                              "giUlica=Dlouha 5", "giKraj=PL", "giKod=30-001", "giMiasto=Krakow",
                              "giReferencje=250001/ 23401|250001/ 23402|250001/ 23403", "giWagi=2.5|1|0.75", "giCON=3", "giCOD=1250.5"}))
        << f[0].text.toStdString();
    const QStringList m = f[1].text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(m.contains(QStringLiteral("giSMS="))) << "fewer than two contents lines";
    EXPECT_TRUE(m.contains(QStringLiteral("giCOD=")));
    EXPECT_FALSE(f[1].text.contains(QStringLiteral("giKlient=")));
}

struct CislaGlsPL : firmatest::FirmaTest {
    QTemporaryDir slozka;
    void balik(const char* ckod, int64_t doklad)
    {
        // The day of DATUM must match the folder 20260305 that vysledek() creates.
        proved(QStringLiteral("insert into S254 (CKOD, ZPUSDOPR, TYP, DRUH, FAKTURA, DOKLAD, DATUM) values ('%1', 'GLS PL', 'B', 'B', 250001, %2,"
                              " '2026-03-05 10:00:00')")
                   .arg(QString::fromLatin1(ckod))
                   .arg(doklad));
        proved(QStringLiteral("insert into S255 (CKOD, CISLO, NAZEV, MNOZ) values ('%1', 'C1', 'Opona', 1)").arg(QString::fromLatin1(ckod)));
    }
    void vysledek(const QString& podslozka, const QString& klic, const QByteArray& obsah)
    {
        const QString d = QDir(slozka.path()).filePath(QStringLiteral("20260305/") + podslozka);
        QDir().mkpath(d);
        // The file closes when f goes out of scope, so the text is on disk before the search
        // starts.
        QFile f(QDir(d).filePath(QStringLiteral("T") + klic + QStringLiteral(".TXT.fil.(p).txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

TEST_F(CislaGlsPL, TheNumbersOfGlsProgramReplaceTheProvisionalOnes)
{
    for (const char* c : {"000AB123401", "000AB123402", "000AB123403"}) balik(c, 7001);
    for (const char* c : {"000CD567801", "000CD567802"}) balik(c, 7002);
    balik("000EF000101", 7003);
    // the first in SAVE with an empty second line, the second only in CORR, the third none
    vysledek(QStringLiteral("SAVE"), QStringLiteral("AB1234"), "1|60000000011|x\r\n   \r\n1|60000000013\r\n1|60000000099\r\n");
    // This consignment has a SAVE file too, which wins, so 99999999999 must appear nowhere.
    vysledek(QStringLiteral("CORR"), QStringLiteral("AB1234"), "1|99999999999\r\n");
    vysledek(QStringLiteral("CORR"), QStringLiteral("CD5678"), "1|60000000021\r\n1|60000000022\r\n");
    db::Transaction tr(dm.pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    int pocet = 0;
    u.prace = [&](TTransakceKnihy& t) { pocet = bl::NajdiCislaGLSPL(t.rok, slozka.path()); };
    ASSERT_TRUE(p.Proved(u, QStringLiteral("S254")).hotovo());
    EXPECT_EQ(pocet, 4);
    EXPECT_EQ(radky("select CKOD from S254 order by CKOD"),
              (QStringList{"000AB123402", "000EF000101", "60000000011", "60000000013", "60000000021", "60000000022"}));
    // With one contents row per parcel, the lists agree only if S255 was renumbered together with
    // S254.
    EXPECT_EQ(radky("select CKOD from S255 order by CKOD"), radky("select CKOD from S254 order by CKOD"));
    // One entry per document, though several of its parcels changed; 7003 got no number and is not
    // queued.
    EXPECT_EQ(radky("select TABULKA, TYPZM, IDKOD1 from HP11 where TABULKA = 'S021' order by IDKOD1"),
              (QStringList{"S021|B|7001", "S021|B|7002"}));
}

} // namespace glspl_test
