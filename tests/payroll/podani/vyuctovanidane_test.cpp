// The annual income-tax statements' files for the tax portal: the advances'
// statement of a 2024 year byte for byte against its stored file, the
// attributes the layout leaves out when zero left out, the withholding
// statement's totals always written, both read by the layouts' schemas
// written from the portal's published element lists.
#include <QFile>
#include <QFileInfo>
#include "accounting/dph/pisemnost.h"
#include "payroll/podani/vyuctovanidane.h"
#include "platform/codepage.h"
#include "support/schemata.h"

namespace vyuctovanidanetest {

QString vzor(const QString& jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(jmeno); }

QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<chybí " + cesta.toUtf8() + ">");
    return f.readAll();
}

// The program's version stands in the envelope; the stored file holds a mark.
QByteArray bezVerze(QByteArray b)
{
    return b.replace("verzeSW=\"" + pisemnost::VerzeSW().toLatin1() + "\"", "verzeSW=\"@\"");
}

podani::PlatceDane platce()
{
    podani::PlatceDane p;
    p.kodFU = QStringLiteral("451");
    p.kodUzPrac = QStringLiteral("2001");
    p.nazevPO = QStringLiteral("  Pekárna Řehoř & syn s.r.o. ");
    p.ulice = QStringLiteral("Nádražní");
    p.cisloPopisne = QStringLiteral("12");
    p.jmenoOpravnene = QStringLiteral("Jan");
    p.prijmeniOpravnene = QStringLiteral("Řehoř");
    p.postaveni = QStringLiteral("jednatel");
    p.dic = QStringLiteral("CZ12345678");
    p.obec = QStringLiteral("Tábor");
    p.psc = QStringLiteral("39001");
    return p;
}

// A 2024 statement: January with the advance 5 000 + 100 − 2 570 + 1 267,
// October's overpayment refunded, two employees in the first months only.
QVariantMap rok2024()
{
    QVariantMap m;
    m[QStringLiteral("OD")] = QDate(2024, 1, 1);
    m[QStringLiteral("do")] = QDate(2024, 12, 31);
    m[QStringLiteral("PZam_01")] = 2;
    m[QStringLiteral("PZam_02")] = 1;
    m[QStringLiteral("PZam_03")] = 0;
    m[QStringLiteral("SL1_01")] = 3797.0;
    m[QStringLiteral("SL2_01")] = 3797.0;
    m[QStringLiteral("SL5_01")] = 1267.0;
    m[QStringLiteral("SL8_01")] = 1267.0;
    m[QStringLiteral("SL9_01")] = 2530.0;
    m[QStringLiteral("SL11_01")] = 2530.0;
    m[QStringLiteral("SL4_10")] = 1500.5;
    m[QStringLiteral("SL8_10")] = 1500.5;
    m[QStringLiteral("SL9_10")] = -1500.5;
    m[QStringLiteral("SL1_13")] = 3797.0;
    m[QStringLiteral("SL2_13")] = 3797.0;
    m[QStringLiteral("SL4_13")] = 1500.5;
    m[QStringLiteral("SL5_13")] = 1267.0;
    m[QStringLiteral("SL8_13")] = 2767.5;
    m[QStringLiteral("SL9_13")] = 1029.5;
    m[QStringLiteral("SL11_13")] = 2530.0;
    m[QStringLiteral("UhrnPrepl")] = 1500.5;
    m[QStringLiteral("UhrnDopl")] = 0.0;
    m[QStringLiteral("UHRNPREPL_C1")] = 1500.5;
    m[QStringLiteral("Mesic_061")] = 202410;
    m[QStringLiteral("Uhrnprepl_C2")] = 0.0;
    m[QStringLiteral("Mesic_062")] = 202411;
    m[QStringLiteral("Kc_dpzii01")] = 3797.0;
    m[QStringLiteral("Kc_dpzii02")] = 1500.5;
    m[QStringLiteral("Kc_dpzii03a")] = 1267.0;
    m[QStringLiteral("Kc_dpzii08")] = 1029.5;
    m[QStringLiteral("Kc_dpzii09")] = 2530.0;
    m[QStringLiteral("Kc_dpzii10")] = 1500.5;
    m[QStringLiteral("sest_prijmeni")] = QStringLiteral("Nováková");
    m[QStringLiteral("sest_jmeno")] = QStringLiteral("Eva");
    m[QStringLiteral("sest_email")] = QStringLiteral("eva@pekarna.cz");
    m[QStringLiteral("sest_telef")] = QStringLiteral("381 000 111");
    return m;
}

QString text(const QByteArray& b) { return codepage::decode(b, "CP1250"); }

TEST(VyuctovaniDaneProPortal, AdvancesStatementOf2024IsTheStoredFileAndTheLayoutReadsIt)
{
    const QByteArray b = podani::SouborDPZVD6(podani::HodnotyVyuctovani(rok2024()), platce());
    EXPECT_EQ(bezVerze(b).toStdString(), obsah(vzor(QStringLiteral("DPZVD6-2024.XML"))).toStdString());
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(vzor(QStringLiteral("dpzvd6.xsd")), b);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"));
    // Windows-1250 bytes of "Ř" and "á", no byte-order mark.
    EXPECT_TRUE(b.contains("\xd8" "eho\xf8"));
    const QString t = text(b);
    EXPECT_TRUE(t.contains(QStringLiteral("    dic=\"12345678\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("zkrobchjm=\"Pekárna Řehoř &amp; syn s.r.o.\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("poc_zam1=\"2\"")));
    EXPECT_FALSE(t.contains(QStringLiteral("poc_zam3")));
    EXPECT_FALSE(t.contains(QStringLiteral("uhrndopl")));
    EXPECT_EQ(t.count(QStringLiteral("<VetaO")), 12);
    EXPECT_EQ(t.count(QStringLiteral("<VetaG")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("uhrnprepl_c=\"1500.5\"\r\n    mesic_06=\"10\"")));
    EXPECT_EQ(podani::NazevSouboruVyuctovani(false, QDate(2024, 12, 31)), QStringLiteral("DPZVD6-2024.XML"));
}

// A year of zeros: the advances' statement keeps only its always-written
// difference and twelve bare months; the withholding statement writes its
// totals all the same. A natural person is "F" without a firm name.
TEST(VyuctovaniDaneProPortal, ZeroYearLeavesOutWhatTheLayoutOmitsAndKeepsWhatItAlwaysReads)
{
    QVariantMap m{{QStringLiteral("Od"), QDate(2025, 1, 1)}, {QStringLiteral("Do"), QDate(2025, 12, 31)}};
    podani::PlatceDane fo = platce();
    fo.nazevPO = QStringLiteral("   ");
    fo.jmenoFO = QStringLiteral("Petr");
    fo.prijmeniFO = QStringLiteral("Malý");
    const QByteArray zvd = podani::SouborDPZVD6(podani::HodnotyVyuctovani(m), fo);
    const QString t = text(zvd);
    EXPECT_EQ(t.count(QStringLiteral("mesic=")), 12);
    EXPECT_FALSE(t.contains(QStringLiteral("kc_dpzi0")) || t.contains(QStringLiteral("kc_dpzi11")));
    EXPECT_TRUE(t.contains(QStringLiteral("kc_dpzii10=\"\"")));
    EXPECT_FALSE(t.contains(QStringLiteral("VetaG")));
    EXPECT_TRUE(t.contains(QStringLiteral("<VetaS\r\n   />")));
    EXPECT_TRUE(t.contains(QStringLiteral("typ_ds=\"F\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("zkrobchjm=\"\"")));
    EXPECT_EQ(testsupport::OverSchematem(vzor(QStringLiteral("dpzvd6.xsd")), zvd).kod, 0);

    m[QStringLiteral("SL1_03")] = 700.0;
    m[QStringLiteral("SL1_13")] = 700.0;
    m[QStringLiteral("Kc_dpzii01")] = 700.0;
    const QByteArray svd = podani::SouborDPSVD2(podani::HodnotyVyuctovani(m), fo);
    const QString s = text(svd);
    for (const char* a : {"kc_dpsii04=\"\"", "kc_dpsii05=\"\"", "kc_dpsii01=\"700\"", "s_kc_dpsi01=\"700\"",
                          "s_kc_dpsi02=\"\"", "s_kc_dpsi08a=\"\"", "s_kc_dpsi10=\"\"", "c_drp=\"772\"", "dokument=\"VD2\""})
        EXPECT_TRUE(s.contains(QLatin1String(a))) << a;
    EXPECT_EQ(s.count(QStringLiteral("kc_dpsi01=\"700\"")), 2);   // March and the total
    EXPECT_TRUE(s.contains(QStringLiteral(" <DPSVD2 verzePis=\"07.01\">")));
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(vzor(QStringLiteral("dpsvd2.xsd")), svd);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    EXPECT_EQ(podani::NazevSouboruVyuctovani(true, QDate(2025, 12, 31)), QStringLiteral("DPSVD2-2025.XML"));
}

Currency K(qint64 kc) { return Currency::fromInt(kc); }
Currency pole(const QVariantMap& r, const char* nazev) { return r.value(QLatin1String(nazev)).value<Currency>(); }

// The months' sums become the statement: a month's advance less its credit
// and with its bonus; a negative month carried into the next one; a fourth
// overpayment month taking the third slot with a warning; a negative
// remainder after December warned; the withholding statement of its tax.
TEST(VyuctovaniDaneProPortal, MonthsSumsBecomeTheStatementsColumnsAndTotals)
{
    std::vector<podani::MesicDane> m(12);
    for (int i = 0; i < 12; ++i) m[i].obdobi = 202401 + i;
    m[0].zalohaDan = K(5000); m[0].korDP = K(100); m[0].slevaDan = K(2570); m[0].bonus = K(1267); m[0].pocetZalDan = 2;
    m[2].vyrDan = K(-1000);                         // March: an overpayment of 1 000, nothing withheld
    m[3].zalohaDan = K(3000);
    for (int i : {4, 5, 6}) m[i].vyrDan = K(-100 * i);
    m[6].vyrDanBo = K(-300);                        // July's bonus top-up lowers its overpayment
    const podani::VypocetVyuctovani v = podani::SpoctiVyuctovani(m, false, QStringLiteral("Eva Nováková Ing."),
                                                                 QStringLiteral("eva@pekarna.cz"), QStringLiteral("381"));
    const QVariantMap& r = v.radek;
    EXPECT_EQ(pole(r, "SL1_01"), K(3797));
    EXPECT_EQ(pole(r, "SL5_01"), K(1267));
    EXPECT_EQ(pole(r, "SL11_01"), K(2530));
    EXPECT_EQ(r.value(QStringLiteral("PZam_01")).toInt(), 2);
    EXPECT_EQ(pole(r, "SL4_03"), K(1000));
    EXPECT_EQ(pole(r, "SL9_03"), K(-1000));
    EXPECT_EQ(pole(r, "SL11_03"), K(0));
    EXPECT_EQ(pole(r, "SL11_04"), K(2000));         // April's 3 000 less March's 1 000
    EXPECT_EQ(r.value(QStringLiteral("Mesic_061")).toInt(), 202403);
    EXPECT_EQ(r.value(QStringLiteral("Mesic_063")).toInt(), 202407);
    EXPECT_EQ(pole(r, "Uhrnprepl_C3"), K(300));
    EXPECT_EQ(pole(r, "UhrnDopl"), K(300));
    EXPECT_EQ(pole(r, "UhrnPrepl"), K(1000 + 400 + 500 + 300));
    EXPECT_EQ(pole(r, "SL1_13"), K(6797));
    EXPECT_EQ(pole(r, "Kc_dpzii08"), K(6797 - 2200 - 1567));
    EXPECT_EQ(pole(r, "Kc_dpzii10"), pole(r, "SL11_13") - pole(r, "Kc_dpzii08"));
    EXPECT_EQ(r.value(QStringLiteral("sest_jmeno")).toString(), QStringLiteral("Eva"));
    EXPECT_EQ(r.value(QStringLiteral("sest_prijmeni")).toString(), QStringLiteral("Nováková"));
    EXPECT_EQ(r.value(QStringLiteral("sest_titul")).toString(), QStringLiteral("Ing."));
    EXPECT_EQ(r.value(QStringLiteral("Do")).toDate(), QDate(2024, 12, 31));
    ASSERT_EQ(v.upozorneni.size(), 2) << v.upozorneni.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(v.upozorneni[0].contains(QStringLiteral("202407")) && v.upozorneni[0].contains(QStringLiteral("202406")));
    EXPECT_TRUE(v.upozorneni[1].contains(QStringLiteral("-1500")));
    EXPECT_EQ(pole(r, "SL11_08"), K(0));

    QVariantMap opraveny = r;                       // row 3 typed by the user
    opraveny[QStringLiteral("Kc_dpzii03")] = QVariant::fromValue(K(50));
    podani::SpoctiSouhrn(opraveny);
    EXPECT_EQ(pole(opraveny, "Kc_dpzii08"), pole(r, "Kc_dpzii08") + K(50));

    std::vector<podani::MesicDane> s(1);
    s[0].obdobi = 202405; s[0].srazDan = K(1500); s[0].korDP = K(-15);
    const podani::VypocetVyuctovani w = podani::SpoctiVyuctovani(s, true, QStringLiteral("Novák"), {}, {});
    EXPECT_EQ(pole(w.radek, "SL11_05"), K(1485));
    EXPECT_EQ(pole(w.radek, "Kc_dpzii09"), K(1485));
    EXPECT_EQ(w.radek.value(QStringLiteral("sest_prijmeni")).toString(), QStringLiteral("Novák"));
    EXPECT_EQ(w.radek.value(QStringLiteral("sest_jmeno")).toString(), QString());
    EXPECT_TRUE(text(podani::SouborDPSVD2(podani::HodnotyVyuctovani(w.radek), platce())).contains(QStringLiteral("kc_dpsii01=\"1485\"")));
}

}   // namespace vyuctovanidanetest
