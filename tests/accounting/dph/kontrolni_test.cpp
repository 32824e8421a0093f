// The VAT control statement on a firm database from the template: the
// threshold and the marks of supplies and purchases, the header's totals for
// a document of one group, the rates of cash expenditures, an empty period,
// two workstations computing at once, the statement's filing against its
// reference file, and the VAT documents of the period it leaves out named.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include "accounting/dph/kontrolnihlaseni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "support/castky.h"
#include "support/fixtures.h"

namespace {

using testsupport::kc;

const dph::SazbyObdobi sazbyKH2024{kc("12"), kc("21"), kc("12")};

// A row of any table, its columns by name.
void vloz(db::Database& d, const char* tabulka, const QList<std::pair<const char*, QVariant>>& sloupce)
{
    QStringList jmena, parametry;
    for (const auto& [n, v] : sloupce) {
        jmena << QString::fromLatin1(n);
        parametry << QLatin1Char(':') + QString::fromLatin1(n);
    }
    db::Transaction tr(d);
    tr.start();
    db::Query q(tr, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(tabulka), jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    for (const auto& [n, v] : sloupce) q.ParamByName(QString::fromLatin1(n)).setValue(v);
    q.ExecQuery();
    tr.commit();
}
QVariant k(const char* c) { return QVariant::fromValue(kc(c)); }

// An issued invoice of one line at the basic rate, its total as given.
void vystavena(db::Database& d, int64_t f, int obdobi, const char* dic, const char* zaklad, const char* dan,
               const char* celkem, int khRadek = 0, const char* typ = "210", int kodPP = 0)
{
    vloz(d, "H023", {{"FAKTURA", qlonglong(f)}, {"DATVYST", QDate(2024, 5, 3)}, {"DATDPH", QDate(2024, 5, 3)},
                     {"OBDOBIKH", obdobi}, {"DIC", QString::fromLatin1(dic)}, {"NAZEV", QStringLiteral("Odběratel")},
                     {"KCBD2", k(zaklad)}, {"KCDPH2", k(dan)}, {"KCCELC", k(celkem)}, {"KHRADEK", khRadek}});
    vloz(d, "H024", {{"FAKTURA", qlonglong(f)}, {"RADEK", 1}, {"TYPDPH", QString::fromLatin1(typ)}, {"KCBD", k(zaklad)},
                     {"SAZBADPH", k("21")}, {"KODPP", kodPP}});
}

struct RadekFP {
    const char* typ;
    const char *zaklad, *dan;
    int kodPP = 0;
};
void prijata(db::Database& d, int64_t f, int obdobi, const char* dic, const std::vector<RadekFP>& radky,
             const QList<std::pair<const char*, QVariant>>& hlava = {})
{
    QList<std::pair<const char*, QVariant>> h = {
        {"FAKTURA", qlonglong(f)}, {"DATVYST", QDate(2024, 5, 6)}, {"DATDPH", QDate(2024, 5, 6)}, {"OBDOBIKH", obdobi},
        {"DIC", QString::fromLatin1(dic)}, {"PUVDOKLAD", QStringLiteral("D-%1").arg(f)}, {"DPH1", k("12")},
        {"DPH2", k("21")}, {"DPH3", k("12")}, {"NAZEV", QStringLiteral("Dodavatel")}};
    for (const auto& [n, v] : hlava) {
        h.removeIf([&](const auto& p) { return QByteArray(p.first) == n; });
        h << std::pair{n, v};
    }
    vloz(d, "H021", h);
    int i = 0;
    for (const RadekFP& r : radky)
        vloz(d, "H022", {{"FAKTURA", qlonglong(f)}, {"RADEK", ++i}, {"TYPDPH", QString::fromLatin1(r.typ)},
                         {"KCBD", k(r.zaklad)}, {"KCDPH", k(r.dan)}, {"KODPP", r.kodPP}});
}

class KontrolniHlaseni : public firmatest::FirmaTest {
protected:
    db::Database& d() { return dm.pFIBDBData; }
    dph::VysledekKH vypocet(int obdobi, int cu = 1)
    {
        dph::TKontrolniHlaseni kh(d(), cu);
        const dph::VysledekKH v = kh.Vypocet(obdobi, sazbyKH2024);
        EXPECT_TRUE(v.ok) << v.zprava.toStdString();
        return v;
    }
    std::vector<dph::PolozkaKH> polozky(int cu = 1) { return dph::TKontrolniHlaseni(d(), cu).Polozky(QString()); }
};

TEST_F(KontrolniHlaseni, PrahAZnackyVystavenychAPrijatychFaktur)
{
    // Each case its own period: the section and the mark of its one row.
    const struct {
        const char* popis;
        std::function<void(db::Database&, int)> doklad;
        const char *veta, *vyjimka;
    } pripady[] = {
        {"10 000,00 s DIČ CZ", [](db::Database& d, int o) { vystavena(d, 1, o, "CZ12345678", "8264.46", "1735.54", "10000"); },
         "A5", ""},
        {"10 000,01 s DIČ CZ", [](db::Database& d, int o) { vystavena(d, 2, o, "CZ12345678", "8264.47", "1735.54", "10000.01"); },
         "A4", ""},
        {"dobropis -10 000,01", [](db::Database& d, int o) { vystavena(d, 3, o, "CZ12345678", "-8264.47", "-1735.54", "-10000.01"); },
         "A4", ""},
        {"nad prahem bez DIČ", [](db::Database& d, int o) { vystavena(d, 4, o, "", "10000", "2100", "12100"); }, "A5", "!"},
        {"nad prahem cizí DIČ", [](db::Database& d, int o) { vystavena(d, 5, o, "SK2020123456", "10000", "2100", "12100"); },
         "A5", "?"},
        {"pod prahem označená", [](db::Database& d, int o) { vystavena(d, 6, o, "CZ12345678", "100", "21", "121", 1); },
         "A4", "*"},
        {"přijatá nad prahem bez DIČ", [](db::Database& d, int o) { prijata(d, 7, o, "", {{"310", "10000", "2100"}}); },
         "B3", "!"},
        {"přijatá nad prahem cizí DIČ", [](db::Database& d, int o) { prijata(d, 8, o, "DE123456789", {{"310", "10000", "2100"}}); },
         "B2", "?"},
        {"přijatá pod prahem s DIČ", [](db::Database& d, int o) { prijata(d, 9, o, "CZ12345678", {{"310", "1000", "210"}}); },
         "B3", ""},
    };
    int obdobi = 202401;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        c.doklad(d(), obdobi);
        vypocet(obdobi);
        const auto p = polozky();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].veta, QString::fromLatin1(c.veta));
        EXPECT_EQ(p[0].vyjimka, QString::fromLatin1(c.vyjimka));
        ++obdobi;
    }
}

TEST_F(KontrolniHlaseni, HlavickaFakturySJednouSkupinouASazbaPokladny)
{
    // All lines in B2: the header's rate-class totals stand. Lines in B1 and
    // B2: two groups, each keeps its line sums.
    prijata(d(), 1, 202405, "CZ11111111", {{"310", "10000", "2100"}, {"310", "5000", "1050"}},
            {{"KCBD2", k("15000.40")}, {"KCDPH2", k("3150.10")}});
    prijata(d(), 2, 202405, "CZ22222222", {{"310", "20000", "4200"}, {"360", "3000", "0", 4}},
            {{"KCBD2", k("99999")}, {"KCDPH2", k("99999")}});
    // A cash expenditure of the reduced type 325: its tax from the rate of the
    // period's first day, not from the document.
    vloz(d(), "H025", {{"KNIHA", 1}, {"ZNAK", QStringLiteral("V")}, {"DOKLAD", 7}, {"OBDOBIKH", 202405},
                       {"DIC", QStringLiteral("CZ33333333")}, {"DATDPH", QDate(2024, 5, 9)}});
    vloz(d(), "H026", {{"KNIHA", 1}, {"ZNAK", QStringLiteral("V")}, {"DOKLAD", 7}, {"RADEK", 1},
                       {"TYPDPH", QStringLiteral("325")}, {"KCBD", k("1000")}, {"KCDPH", k("150")}});
    const dph::VysledekKH v = vypocet(202405);
    std::map<QString, dph::PolozkaKH> r;
    for (const auto& p : polozky()) r[QString::number(p.doklad) + p.veta] = p;
    auto rr = [&](const char* k) { return r[QString::fromLatin1(k)]; };
    ASSERT_TRUE(r.count(QStringLiteral("1B2")));
    EXPECT_EQ(rr("1B2").radek, 1);
    EXPECT_EQ(rr("1B2").kcBD2, kc("15000.40"));
    EXPECT_EQ(rr("1B2").kcDPH2, kc("3150.10"));
    ASSERT_TRUE(r.count(QStringLiteral("2B2")) && r.count(QStringLiteral("2B1")));
    EXPECT_EQ(rr("2B2").radek, 2);
    EXPECT_EQ(rr("2B2").kcBD2, kc("20000"));
    EXPECT_EQ(rr("2B1").kcBD2, kc("3000"));
    EXPECT_EQ(rr("2B1").kodPP, 4);
    ASSERT_TRUE(r.count(QStringLiteral("1000007A2")));
    EXPECT_EQ(rr("1000007A2").kcBD1, kc("1000"));
    EXPECT_EQ(rr("1000007A2").kcDPH1, kc("120"));
    EXPECT_EQ(rr("1000007A2").typDPH, QStringLiteral("225"));
    // The control lines from the rows.
    EXPECT_EQ(v.kontrolni.KcR40, kc("35000.40"));
    EXPECT_EQ(v.kontrolni.KcR10, kc("3000"));
    EXPECT_EQ(v.kontrolni.KcR03, kc("1000"));
    EXPECT_TRUE(v.neuplne.isEmpty());
}

TEST_F(KontrolniHlaseni, PrazdneObdobiAChybejiciUdaje)
{
    dph::VysledekKH v = vypocet(202405);
    const auto soucty = dph::TKontrolniHlaseni(d(), 1).Soucty();
    ASSERT_EQ(soucty.size(), 8u);
    for (size_t i = 0; i < soucty.size(); ++i) {
        EXPECT_EQ(soucty[i].veta, dph::SekceKH().at(int(i)));
        EXPECT_EQ(soucty[i].pocet, 0);
        EXPECT_EQ(soucty[i].kcBD2, Currency());
    }
    EXPECT_TRUE(polozky().empty());

    // A domestic reverse-charge supply without its code and a supply without
    // a VAT number under the threshold: the first counted, the second not.
    vystavena(d(), 1, 202406, "CZ12345678", "5000", "0", "5000", 0, "420", 0);
    vystavena(d(), 2, 202406, "", "100", "21", "121");
    v = vypocet(202406);
    EXPECT_EQ(v.neuplne.value(QStringLiteral("A1")), 1);
    EXPECT_EQ(v.neuplne.value(QStringLiteral("A5")), 0);
    for (const auto& p : polozky()) {
        EXPECT_EQ(dph::ChybiUdajKH(p, QStringLiteral("KODPP")), p.veta == QLatin1String("A1")) << p.veta.toStdString();
        EXPECT_FALSE(dph::ChybiUdajKH(p, QStringLiteral("DIC")) && p.veta == QLatin1String("A5"));
    }
}

TEST_F(KontrolniHlaseni, DveStaniceSoucasneMajiSveRadky)
{
    vystavena(d(), 1, 202405, "CZ12345678", "20000", "4200", "24200");
    prijata(d(), 2, 202406, "CZ87654321", {{"310", "30000", "6300"}});
    db::Database druha;
    druha.connect({}, d().path(), testsupport::dbUser(), testsupport::dbPassword());
    vypocet(202405, 1);
    dph::TKontrolniHlaseni kh2(druha, 2);
    ASSERT_TRUE(kh2.Vypocet(202406, sazbyKH2024).ok);
    // The first workstation's statement stands after the second computed.
    const auto p1 = polozky(1);
    ASSERT_EQ(p1.size(), 1u);
    EXPECT_EQ(p1[0].veta, QStringLiteral("A4"));
    const auto p2 = kh2.Polozky(QString());
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_EQ(p2[0].veta, QStringLiteral("B2"));
    // Its one-group invoice still took its header's totals, and its work
    // rows were not emptied by the other's computation.
    EXPECT_EQ(p1[0].radek, 1);
    EXPECT_EQ(p1[0].kcBD2, kc("20000"));
    db::Transaction t(d(), db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select count(*) from U144"));
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName(QStringLiteral("COUNT")).AsInteger(), 1);
    druha.disconnect();
}

TEST_F(KontrolniHlaseni, PodaniOdpovidaVzoru)
{
    vystavena(d(), 11, 202405, "CZ 12345678", "20000", "4200", "24200");
    vystavena(d(), 12, 202405, "CZ12345678", "1000", "210", "1210");
    // A domestic reverse-charge supply: its base among the header's bases outside the rates.
    vloz(d(), "H023", {{"FAKTURA", 13}, {"DATVYST", QDate(2024, 5, 3)}, {"DATDPH", QDate(2024, 5, 3)},
                       {"OBDOBIKH", 202405}, {"DIC", QStringLiteral("CZ12345678")}, {"KCBD12", k("7000")},
                       {"KCCELC", k("7000")}});
    vloz(d(), "H024", {{"FAKTURA", 13}, {"RADEK", 1}, {"TYPDPH", QStringLiteral("420")}, {"KCBD", k("7000")},
                       {"KODPP", 4}});
    prijata(d(), 14, 202405, "DE123456789", {{"320", "4000", "0"}}, {{"PUVDOKLAD", QStringLiteral("R&D <1>")}});
    prijata(d(), 15, 202405, "CZ87654321", {{"310", "30000", "6300"}}, {{"KCBD2", k("30000")}, {"KCDPH2", k("6300")}});
    const dph::VysledekKH v = vypocet(202405);
    MemTable u004{QStringLiteral("U004")};
    dph::VytvorU004(u004);
    u004.NastavPole(QStringLiteral("KodFU"), QStringLiteral("451"));
    u004.NastavPole(QStringLiteral("DIC"), QStringLiteral("CZ11223344"));
    u004.NastavPole(QStringLiteral("NazevPO1"), QStringLiteral("Stavební huť \"Žďár\" & syn"));
    dph::ZdrojKH z;
    z.u004 = &u004;
    z.firma.idds = QStringLiteral("abc1234");
    z.obdobi = 202405;
    z.dnes = QDate(2024, 6, 10);
    const dph::TKontrolniHlaseni kh(d(), 1);
    z.soucty = kh.Soucty();
    for (const auto& p : kh.Polozky(QString())) z.polozky[p.veta].push_back(p);
    z.kontrolni = v.kontrolni;
    const QByteArray b = dph::ZapisDPHKH1(z).bajty();
    QFile f(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("vzory/DPHKH1_202405.XML")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The envelope names this program in the version running; the reference
    // file holds the version of its making.
    const QByteArray sw = QByteArray("<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"") + VerzeProgramu + "\">";
    EXPECT_TRUE(b.contains(sw)) << b.left(120).toStdString();
    EXPECT_EQ(QByteArray(b).replace(sw, "<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"2.1.60.9\">"), f.readAll());

    // Read back: the VAT numbers split, the user's text escaped, the control lines.
    QString chyba;
    const xml::Document x = xml::parse(b, &chyba);
    ASSERT_FALSE(x.isNull()) << chyba.toStdString();
    _xmlNode* dok = xml::child(x.root(), "DPHKH1");
    ASSERT_TRUE(dok);
    EXPECT_EQ(xml::attribute(dok, "verzePis"), QStringLiteral("03.01"));
    // The data box is no field of the statement's structure, however the firm has one.
    EXPECT_FALSE(xml::hasAttribute(xml::child(dok, "VetaP"), "id_dats"));
    EXPECT_FALSE(xml::hasAttribute(xml::child(dok, "VetaP"), "stat"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA4"), "dic_odb"), QStringLiteral("12345678"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA2"), "k_stat"), QStringLiteral("DE"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA2"), "vatid_dod"), QStringLiteral("123456789"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA2"), "c_evid_dd"), QStringLiteral("R&D <1>"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA1"), "kod_pred_pl"), QStringLiteral("4"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaC"), "obrat23"), QStringLiteral("21000"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaC"), "pln23"), QStringLiteral("30000"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaC"), "pln_rez_pren"), QStringLiteral("7000"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaC"), "celk_zd_a2"), QStringLiteral("4000"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA2"), "dan1"), QStringLiteral("840"));
    EXPECT_FALSE(xml::hasAttribute(xml::child(dok, "VetaC"), "rez_pren5"));

    // An empty period: only the summary records, with zeros, and a bare VetaC.
    vypocet(202407);
    dph::ZdrojKH prazdne = z;
    prazdne.obdobi = 202407;
    prazdne.soucty = kh.Soucty();
    prazdne.polozky.clear();
    prazdne.kontrolni = {};
    const QStringList radky = dph::ZapisDPHKH1(prazdne).radky();
    EXPECT_TRUE(radky.contains(QStringLiteral("  <VetaC />")));
    EXPECT_TRUE(radky.contains(QStringLiteral(
        "  <VetaA5 zakl_dane1=\"0\" zakl_dane2=\"0\" zakl_dane3=\"0\" dan1=\"0\" dan2=\"0\" dan3=\"0\" />")));
    EXPECT_TRUE(radky.filter(QStringLiteral("<VetaB3 ")).size() == 1);
    EXPECT_TRUE(radky.filter(QStringLiteral("<VetaA4")).isEmpty());
}

TEST_F(KontrolniHlaseni, DokladObdobiDPHMimoKontrolniHlaseniJePojmenovan)
{
    // Received invoice 31 of the period in both; 32 of the VAT period but
    // without a statement period (as the book once wrote them); 33 of the
    // VAT period with another statement period; 34 only outside VAT; and a
    // cash expenditure and a general VAT document without a statement period.
    prijata(d(), 31, 202405, "CZ26030110", {{"310", "10000", "2100"}}, {{"OBDOBIDPH", 202405}});
    prijata(d(), 32, 0, "CZ26030110", {{"310", "20000", "4200"}, {"315", "100", "12"}}, {{"OBDOBIDPH", 202405}});
    prijata(d(), 33, 202406, "CZ26030110", {{"310", "300", "63"}}, {{"OBDOBIDPH", 202405}});
    prijata(d(), 34, 0, "", {{"009", "500", "0"}}, {{"OBDOBIDPH", 202405}});
    vloz(d(), "H025", {{"KNIHA", 2}, {"ZNAK", QStringLiteral("V")}, {"DOKLAD", qlonglong(7)}, {"DATUM", QDate(2024, 5, 9)},
                       {"DATDPH", QDate(2024, 5, 9)}, {"OBDOBIDPH", 202405}, {"OBDOBIKH", 0}});
    vloz(d(), "H026", {{"KNIHA", 2}, {"ZNAK", QStringLiteral("V")}, {"DOKLAD", qlonglong(7)}, {"RADEK", 1},
                       {"TYPDPH", QStringLiteral("310")}, {"KCBD", k("100")}, {"KCDPH", k("21")}});
    vloz(d(), "H027", {{"DOKLAD", qlonglong(5)}, {"RADEK", 1}, {"TYPDPH", QStringLiteral("210")}, {"OBDOBIDPH", 202405},
                       {"KCBD", k("100")}, {"KCDPH", k("21")}});
    const dph::VysledekKH v = vypocet(202405);
    std::vector<std::string> vynechane;
    for (const dph::VynechanyDokladKH& x : v.vynechane)
        vynechane.push_back(QStringLiteral("%1 %2 %3").arg(x.zdroj, x.doklad).arg(x.obdobiKH).toStdString());
    EXPECT_EQ(vynechane, (std::vector<std::string>{"FP 32 0", "FP 33 202406", "PV 2/7 0", "OD 5 0"}));
    // The statement itself holds only invoice 31.
    const auto p = polozky();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p.front().doklad, 31);
    const QString z = dph::ZpravaVynechanych(202405, v.vynechane);
    EXPECT_TRUE(z.startsWith(QStringLiteral("Doklady s obdobím DPH 202405, které nejsou v kontrolním hlášení"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("\rFP 32 - období KH nezadáno"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("\rFP 33 - období KH 202406"))) << z.toStdString();
    EXPECT_TRUE(dph::ZpravaVynechanych(202405, {}).isEmpty());
    // Twenty are named, the rest counted.
    const std::vector<dph::VynechanyDokladKH> mnoho(23, {QStringLiteral("FP"), QStringLiteral("1"), 0});
    const QString dlouha = dph::ZpravaVynechanych(202405, mnoho);
    EXPECT_EQ(dlouha.count(QStringLiteral("\rFP 1 ")), 20);
    EXPECT_TRUE(dlouha.endsWith(QStringLiteral("... a další (3)"))) << dlouha.toStdString();
}

TEST(KontrolniHlaseniSloupce, SloupceAChybejiciUdajePodleSekce)
{
    const struct {
        const char *pole, *viditelne;
    } pripady[] = {{"VYJIMKA", "A4 A5 B2 B3"}, {"RADEK", ""},         {"KCBD", "A1 A3"},
                   {"KCBD2", "A2 A4 A5 B1 B2 B3"}, {"KODPP", "A1 A4 B1"}, {"DATNAR", "A3"},
                   {"KHRADEK", "A4 B2"},           {"KHPOMER", "B2"},      {"DIC", "A1 A2 A3 A4 A5 B1 B2 B3"}};
    for (const auto& c : pripady) {
        QStringList vid;
        for (const QString& s : dph::SekceKH())
            if (dph::SloupecKH(QString::fromLatin1(c.pole), s)) vid << s;
        EXPECT_EQ(vid.join(QLatin1Char(' ')), QString::fromLatin1(c.viditelne)) << c.pole;
    }
}

} // namespace
