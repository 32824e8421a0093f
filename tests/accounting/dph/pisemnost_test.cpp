// The filings of the VAT return without a window: the envelope and its
// lines, the text forms of amounts, dates, coefficients and VAT numbers, the
// escaping of the firm's data (read back by the XML parser), the form of the
// return, the records of both layouts against their reference files, the
// file written whole or not at all, the program both VAT filings name, and
// the firm's folder the save dialog proposes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "accounting/dph/kontrolnihlaseni.h"
#include "accounting/dph/priznanixml.h"
#include "shared/context/th002.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "support/castky.h"

namespace {

using testsupport::kc;

QString vzor(const char* jmeno)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("vzory/") + QString::fromLatin1(jmeno));
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The envelope's line of this program in the version running.
QByteArray obalkaProgramu()
{
    return QByteArray("<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"") + VerzeProgramu + "\">";
}
// A filing as its reference file holds it: the version of the file's making.
QByteArray jakoVzor(QByteArray b)
{
    return b.replace(obalkaProgramu(), "<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"2.1.60.9\">");
}

// A return record of a monthly filer, a legal person, with lines filled.
struct Priznani {
    MemTable u{QStringLiteral("U004")};
    dph::ZdrojPisemnosti z;
    Priznani()
    {
        dph::VytvorU004(u);
        const std::pair<const char*, const char*> texty[] = {
            {"ZOmesic", "3"}, {"ZOctvrtleti", "--"}, {"ZOrok", "2021"}, {"P1", "X"}, {"A1", "X"},
            {"KodFU", "451"}, {"KodUzPrac", "2001"}, {"DIC", "CZ12345678"}, {"NazevPO1", "Novák & \"Syn\" s.r.o."},
            {"NazevPO2", "druhý řádek"}, {"Misto", "Plzeň"}, {"Ulice", "Dlouhá"}, {"CPop", "12"}, {"COri", "3a"},
            {"PSC", "30100"}, {"Email", "info@novak.cz"}, {"Telefon1", "377123456"}, {"JmenoPO", "Jan"},
            {"PrijmPO", "Novák"}, {"Postaveni", "jednatel"}, {"Sest_Jmeno", "Eva"}, {"Sest_Prijm", "Malá"},
            {"Telefon2", "377654321"}};
        for (const auto& [pole, h] : texty) u.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
        u.NastavPole(QStringLiteral("ObdobiDPH"), 202103);
        const std::pair<const char*, const char*> radky[] = {
            {"R210Z", "100000"}, {"R210D", "21000"}, {"R215Z", "1234.5"}, {"R215D", "185"}, {"R260D", "777"},
            {"R310Z", "50000"}, {"R310D", "10500"}, {"R310DK", "8967"}, {"R420Z", "3000"}, {"R550K", "85.4"},
            {"R47D", "10500"}, {"R47DK", "8967"}, {"R63D", "21185"}, {"R64D", "8967"}, {"R65D", "12218"}};
        for (const auto& [pole, h] : radky) u.FieldByName(QString::fromLatin1(pole)).setAsCurrency(kc(h));
        z.u004 = &u;
        z.firma.okec = QStringLiteral("620000");
        z.mesicne = true;
        z.dnes = QDate(2021, 4, 20);
    }
    void nastav(const char* pole, const QVariant& v) { u.NastavPole(QString::fromLatin1(pole), v); }
};

// The attributes of a record of the written file, read back by the parser.
struct Precteno {
    xml::Document d;
    explicit Precteno(const QByteArray& b)
    {
        QString chyba;
        d = xml::parse(b, &chyba);
        EXPECT_FALSE(d.isNull()) << chyba.toStdString();
    }
    _xmlNode* veta(const char* nazev) const
    {
        if (d.isNull()) return nullptr;
        _xmlNode* dok = xml::children(d.root()).empty() ? nullptr : xml::children(d.root()).front();
        return dok ? xml::child(dok, nazev) : nullptr;
    }
    QString a(const char* vetaNazev, const char* atribut) const
    {
        _xmlNode* v = veta(vetaNazev);
        return v ? xml::attribute(v, atribut) : QStringLiteral("<chybí věta>");
    }
    bool ma(const char* vetaNazev, const char* atribut) const
    {
        _xmlNode* v = veta(vetaNazev);
        return v && xml::hasAttribute(v, atribut);
    }
};

TEST(Pisemnost, TextoveTvaryCastekDatKoeficientuADIC)
{
    const struct {
        QVariant hodnota;
        const char* text;
    } castky[] = {{QVariant::fromValue(kc("1234.5")), "1234.5"}, {QVariant::fromValue(kc("1000")), "1000"},
                  {QVariant::fromValue(kc("-0.25")), "-0.25"},   {QVariant::fromValue(kc("0")), "0"},
                  {QVariant(), ""},                              {QVariant::fromValue(kc("12.0001")), "12.0001"}};
    for (const auto& c : castky) EXPECT_EQ(pisemnost::Castka(c.hodnota), QString::fromLatin1(c.text)) << c.text;

    const struct {
        const char* procenta;
        int desetinna;
        const char* text;
    } koef[] = {{"85.4", 0, "85"}, {"85.4", 2, "85.40"}, {"85.5", 0, "86"}, {"84.5", 0, "85"}, {"100", 0, "100"}};
    for (const auto& k : koef)
        EXPECT_EQ(pisemnost::Koeficient(kc(k.procenta), k.desetinna), QString::fromLatin1(k.text)) << k.procenta;

    EXPECT_EQ(pisemnost::Datum(QDate(2021, 3, 5)), QStringLiteral("05.03.2021"));
    EXPECT_EQ(pisemnost::Datum(QDate()), QString());

    const struct {
        const char *dic, *stat, *cislo, *bezStatu;
    } dic[] = {{"CZ12345678", "CZ", "12345678", "12345678"},
               {"CZ 12345678", "CZ", "12345678", "12345678"},
               {"DE123456789", "DE", "123456789", "123456789"},
               {"CZ1234567890123", "CZ", "1234567890123", "1234567890"},
               {"", "", "", ""}};
    for (const auto& d : dic) {
        const auto [stat, cislo] = pisemnost::RozdelDIC(QString::fromLatin1(d.dic));
        EXPECT_EQ(stat, QString::fromLatin1(d.stat)) << d.dic;
        EXPECT_EQ(cislo, QString::fromLatin1(d.cislo)) << d.dic;
        EXPECT_EQ(pisemnost::DicBezStatu(QString::fromLatin1(d.dic)), QString::fromLatin1(d.bezStatu)) << d.dic;
    }
}

TEST(Pisemnost, PriznaniRoku2021OdpovidaVzoruBajtZaBajtem)
{
    Priznani p;
    const QByteArray b = dph::ZapisDPHDP3(p.z).bajty();
    EXPECT_EQ(jakoVzor(b), obsah(vzor("DPHDP3_202103.XML")));
    EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(b.endsWith("</Pisemnost>\r\n"));
    EXPECT_FALSE(QByteArray(b).replace("\r\n", "").contains('\n'));
}

TEST(Pisemnost, PriznaniAKontrolniHlaseniJmenujiTentyzProgram)
{
    // Both VAT filings of a firm name this program and the version running,
    // never the tax administration's form software or an older release.
    Priznani p;
    dph::ZdrojKH kh;
    kh.u004 = &p.u;
    kh.obdobi = 202103;
    kh.dnes = p.z.dnes;
    for (const auto& [nazev, b] : {std::pair{"DPHDP3", dph::ZapisDPHDP3(p.z).bajty()},
                                   std::pair{"DPHDP2", dph::ZapisDPHDP2(p.z).bajty()},
                                   std::pair{"DPHKH1", dph::ZapisDPHKH1(kh).bajty()}}) {
        const Precteno x(b);
        ASSERT_FALSE(x.d.isNull()) << nazev;
        EXPECT_EQ(xml::attribute(x.d.root(), "nazevSW"), QStringLiteral("Korvantis")) << nazev;
        EXPECT_EQ(xml::attribute(x.d.root(), "verzeSW"), QString::fromLatin1(VerzeProgramu)) << nazev;
        EXPECT_EQ(b.split('\n').value(1).trimmed(), obalkaProgramu()) << nazev;
    }
    EXPECT_EQ(pisemnost::NazevSW(), QStringLiteral("Korvantis"));
    EXPECT_EQ(pisemnost::VerzeSW(), QString::fromLatin1(VerzeProgramu));
}

TEST(Pisemnost, SlozkaPodaniFirmyVPracovniSlozce)
{
    QTemporaryDir tmp;
    const QString prac = tmp.path() + QStringLiteral("/work/");
    // Named by the firm's number and plain name; made on demand.
    const QString s = pisemnost::SlozkaPodaniFirmy(prac, 3, QStringLiteral("Korvan Test s.r.o."));
    EXPECT_EQ(s, tmp.path() + QStringLiteral("/work/FU/3_Korvan_Test_s_r_o/"));
    EXPECT_TRUE(QFileInfo(s).isDir());
    // Nothing of the name can lead out of the folder.
    const struct {
        const char *nazev, *slozka;
    } nazvy[] = {{"../../etc", "7_etc"}, {"Žluťoučký kůň", "7_Zlutoucky_kun"}, {"", "7"}, {"  /\\:*?  ", "7"},
                 {"C:\\FU\\x", "7_C_FU_x"}};
    for (const auto& n : nazvy)
        EXPECT_EQ(pisemnost::SlozkaPodaniFirmy(prac, 7, QString::fromUtf8(n.nazev), false),
                  tmp.path() + QStringLiteral("/work/FU/") + QLatin1String(n.slozka) + QLatin1Char('/'))
            << n.nazev;
    EXPECT_TRUE(pisemnost::SlozkaPodaniFirmy(QString(), 3, QStringLiteral("Firma")).isEmpty());

    // The dialog's proposal: the firm's folder unless the last file was
    // saved to a folder of this system that is no other firm's.
    const QString firma = s;
    const QString jina = pisemnost::SlozkaPodaniFirmy(prac, 4, QStringLiteral("Jiná"));
    const struct {
        QString posledni, cekam;
    } navrhy[] = {
        {QString(), firma + QStringLiteral("DPHKH1_202612.XML")},
        {QStringLiteral("C:\\FU\\DPHKH1_202611.XML"), firma + QStringLiteral("DPHKH1_202612.XML")},
        {QStringLiteral("c:/FU/DPHKH1_202611.XML"), firma + QStringLiteral("DPHKH1_202612.XML")},
        {jina + QStringLiteral("DPHKH1_202611.XML"), firma + QStringLiteral("DPHKH1_202612.XML")},
        {firma + QStringLiteral("DPHKH1_202611.XML"), firma + QStringLiteral("DPHKH1_202612.XML")},
        {tmp.path() + QStringLiteral("/jinde/DPHKH1_202611.XML"), tmp.path() + QStringLiteral("/jinde/DPHKH1_202612.XML")},
    };
    for (const auto& n : navrhy) {
        const QString navrh = pisemnost::NavrhCestyPodani(n.posledni, firma, QStringLiteral("DPHKH1_202612.XML"));
        EXPECT_EQ(QDir::cleanPath(navrh), QDir::cleanPath(n.cekam)) << n.posledni.toStdString();
        EXPECT_FALSE(navrh.contains(QLatin1String("C:")) || navrh.contains(QLatin1Char('\\'))) << navrh.toStdString();
    }
}

TEST(Pisemnost, PriznaniRoku2010JeStarsiDokument)
{
    Priznani p;
    p.nastav("ZOrok", QStringLiteral("2010"));
    p.nastav("P3", QStringLiteral("X"));
    p.nastav("P1", QString());
    p.u.FieldByName(QStringLiteral("R550K")).setAsCurrency(kc("85.4"));
    const QByteArray b = dph::ZapisDPHDP2(p.z).bajty();
    EXPECT_EQ(jakoVzor(b), obsah(vzor("DPHDP2_201003.XML")));
    const Precteno x(b);
    EXPECT_EQ(xml::name(xml::children(x.d.root()).front()), QStringLiteral("DPHDP2"));
    EXPECT_EQ(x.a("Veta5", "koef_p20_nov"), QStringLiteral("85.40"));
    EXPECT_EQ(x.a("Veta1", "zlato"), QStringLiteral("0"));
    EXPECT_EQ(x.a("Veta1", "dan_zlato"), QStringLiteral("777"));
    EXPECT_EQ(x.a("VetaP", "dodobchjm"), QStringLiteral("druhý řádek"));
    EXPECT_FALSE(x.ma("VetaP", "c_pracufo"));
}

// A firm without a local office, a house number or an activity code: the
// return leaves those attributes out (the portal refused the empty texts as
// no numbers); given, they are written as typed.
TEST(Pisemnost, PrazdnaVolitelnaCislaSeNepisou)
{
    for (const bool dany : {false, true}) {
        SCOPED_TRACE(dany);
        Priznani p;
        p.nastav("KodUzPrac", dany ? QStringLiteral("2001") : QStringLiteral(" "));
        p.nastav("CPop", dany ? QStringLiteral("12") : QString());
        p.z.firma.okec = dany ? QStringLiteral("620000") : QString();
        const Precteno x(dph::ZapisDPHDP3(p.z).bajty());
        EXPECT_EQ(x.ma("VetaP", "c_pracufo"), dany);
        EXPECT_EQ(x.ma("VetaP", "c_pop"), dany);
        EXPECT_EQ(x.ma("VetaD", "c_okec"), dany);
        if (dany) {
            EXPECT_EQ(x.a("VetaP", "c_pracufo"), QStringLiteral("2001"));
            EXPECT_EQ(x.a("VetaP", "c_pop"), QStringLiteral("12"));
            EXPECT_EQ(x.a("VetaD", "c_okec"), QStringLiteral("620000"));
        }
        // the filled text attributes beside them stay
        EXPECT_TRUE(x.ma("VetaP", "c_orient"));
        EXPECT_TRUE(x.ma("VetaP", "ulice"));
    }
}

TEST(Pisemnost, FormaPriznaniPodleZnacek)
{
    // The marks of a corrective or supplementary return reach the portal as
    // its own codes, in both layouts.
    const struct {
        const char *p2, *p3, *forma;
    } pripady[] = {{"", "", "B"}, {"X", "", "O"}, {"", "X", "D"}, {"X", "X", "E"}};
    for (const auto& c : pripady) {
        Priznani p;
        p.nastav("P2", QString::fromLatin1(c.p2));
        p.nastav("P3", QString::fromLatin1(c.p3));
        p.nastav("DatDuvodu", QDate(2021, 4, 2));
        const Precteno dp3(dph::ZapisDPHDP3(p.z).bajty());
        EXPECT_EQ(dp3.a("VetaD", "dapdph_forma"), QString::fromLatin1(c.forma)) << c.p2 << c.p3;
        EXPECT_EQ(dp3.ma("VetaD", "d_zjist"), QByteArray(c.p3) == "X") << c.p2 << c.p3;
        const Precteno dp2(dph::ZapisDPHDP2(p.z).bajty());
        EXPECT_EQ(dp2.a("VetaD", "dapdph_forma"), QString::fromLatin1(c.forma)) << c.p2 << c.p3;
    }
}

TEST(Pisemnost, ZavislostiVetDPHDP3)
{
    const struct {
        const char* popis;
        std::function<void(Priznani&)> zmena;
        std::function<void(const Precteno&)> kontrola;
    } pripady[] = {
        {"čtvrtletní plátce",
         [](Priznani& p) {
             p.z.mesicne = false;
             p.nastav("ZOctvrtleti", QStringLiteral("1"));
             p.nastav("ZOmesic", QStringLiteral("--"));
         },
         [](const Precteno& x) {
             EXPECT_EQ(x.a("VetaD", "ctvrt"), QStringLiteral("1"));
             EXPECT_FALSE(x.ma("VetaD", "mesic"));
         }},
        {"fyzická osoba",
         [](Priznani& p) {
             p.nastav("NazevPO1", QString());
             p.nastav("PrijmFO", QStringLiteral("Nováková"));
         },
         [](const Precteno& x) {
             EXPECT_EQ(x.a("VetaP", "typ_ds"), QStringLiteral("F"));
             // a field left blank is left out, never written empty
             EXPECT_FALSE(x.ma("VetaP", "zkrobchjm"));
             EXPECT_EQ(x.a("VetaP", "prijmeni"), QStringLiteral("Nováková"));
         }},
        {"zástupce bez názvu, IČ a data narození",
         [](Priznani& p) {
             p.z.firma.zastTyp = QStringLiteral("F");
             p.z.firma.zastKod = QStringLiteral("1");
             p.z.firma.zastPrijmeni = QStringLiteral("Poradce");
         },
         [](const Precteno& x) {
             EXPECT_EQ(x.a("VetaP", "zast_typ"), QStringLiteral("F"));
             EXPECT_EQ(x.a("VetaP", "zast_prijmeni"), QStringLiteral("Poradce"));
             for (const char* a : {"zast_nazev", "zast_ic", "zast_dat_nar", "zast_ev_cislo", "zast_jmeno"})
                 EXPECT_FALSE(x.ma("VetaP", a)) << a;
         }},
        {"přenesení daňové povinnosti a vypořádání",
         [](Priznani& p) {
             p.u.FieldByName(QStringLiteral("R265Z")).setAsCurrency(kc("2000"));
             p.u.FieldByName(QStringLiteral("R265D")).setAsCurrency(kc("300"));
             p.u.FieldByName(QStringLiteral("R560K")).setAsCurrency(kc("84.456"));
             p.u.FieldByName(QStringLiteral("R560D")).setAsCurrency(kc("-12"));
             p.u.FieldByName(QStringLiteral("R840Z")).setAsCurrency(kc("50"));
             p.nastav("A2", QStringLiteral("X"));
             p.nastav("A6", QStringLiteral(" Q "));
         },
         [](const Precteno& x) {
             EXPECT_FALSE(x.ma("Veta1", "rez_pren23"));
             EXPECT_EQ(x.a("Veta1", "rez_pren5"), QStringLiteral("2000"));
             EXPECT_EQ(x.a("Veta1", "dan_rpren5"), QStringLiteral("300"));
             EXPECT_EQ(x.a("Veta5", "koef_p20_vypor"), QStringLiteral("84.46"));
             EXPECT_EQ(x.a("Veta5", "vypor_odp"), QStringLiteral("-12"));
             EXPECT_EQ(x.a("Veta3", "opr_dluz"), QStringLiteral("50"));
             EXPECT_FALSE(x.ma("Veta3", "opr_verit"));
             EXPECT_EQ(x.a("VetaD", "typ_platce"), QStringLiteral("I"));
             EXPECT_EQ(x.a("VetaD", "kod_zo"), QStringLiteral("Q"));
         }},
        {"dodatečné s důvody",
         [](Priznani& p) {
             p.nastav("P1", QString());
             p.nastav("P3", QStringLiteral("X"));
             p.nastav("DatDuvodu", QDate(2021, 4, 2));
             p.nastav("Duvod", QStringLiteral("opravený doklad <12>\r\nnový řádek"));
         },
         [](const Precteno& x) {
             EXPECT_EQ(x.a("VetaD", "d_zjist"), QStringLiteral("02.04.2021"));
             // each line of the reasons a record of its own, in order
             EXPECT_EQ(x.a("VetaR", "t_prilohy"), QStringLiteral("opravený doklad <12>"));
             EXPECT_EQ(x.a("VetaR", "poradi"), QStringLiteral("1"));
             const auto vetyR = xml::children(xml::children(x.d.root()).front(), "VetaR");
             ASSERT_EQ(vetyR.size(), 2u);
             EXPECT_EQ(xml::attribute(vetyR[1], "t_prilohy"), QStringLiteral("nový řádek"));
             EXPECT_EQ(xml::attribute(vetyR[1], "poradi"), QStringLiteral("2"));
         }},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        Priznani p;
        c.zmena(p);
        c.kontrola(Precteno(dph::ZapisDPHDP3(p.z).bajty()));
    }
}

TEST(Pisemnost, UdajeFirmySeZapisiBezPoskozeniSouboru)
{
    // Specials, apostrophes, a long name and characters windows-1250 has no
    // byte for: the file stays well-formed and reads back as typed.
    const QString nazvy[] = {QStringLiteral("A&B \"C\" <D> 'E'"), QString(200, QLatin1Char('x')) + QStringLiteral("ž"),
                             QStringLiteral("Firma → 漢字 😀 Ω"), QStringLiteral("Řeřicha & spol.")};
    for (const QString& n : nazvy) {
        Priznani p;
        p.nastav("NazevPO1", n);
        // The record field holds 40 characters; the writer reads what it holds.
        const QString ulozeno = p.u.FieldByName(QStringLiteral("NazevPO1")).AsString();
        p.nastav("Ulice", n);
        const QByteArray b = dph::ZapisDPHDP3(p.z).bajty();
        const Precteno x(b);
        EXPECT_EQ(x.a("VetaP", "zkrobchjm"), ulozeno) << n.toStdString();
        EXPECT_EQ(x.a("VetaP", "ulice"), p.u.FieldByName(QStringLiteral("Ulice")).AsString()) << n.toStdString();
    }
}

TEST(Pisemnost, SouborVznikneCelyNeboVubec)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("DPHDP3.XML"));
    ASSERT_TRUE(pisemnost::ZapisSoubor("stary", cesta));
    QString chyba;
    EXPECT_TRUE(pisemnost::ZapisSoubor("novy", cesta, &chyba)) << chyba.toStdString();
    EXPECT_EQ(obsah(cesta), QByteArray("novy"));

    // A folder that cannot be made (a file stands in its place): false with
    // the reason and nothing written.
    QFile blok(tmp.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    chyba.clear();
    EXPECT_FALSE(pisemnost::ZapisSoubor("novy", tmp.filePath(QStringLiteral("soubor/a.xml")), &chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_FALSE(pisemnost::ZapisSoubor("novy", tmp.filePath(QStringLiteral("neni/a.xml"))));
    // A target the finished file cannot replace (a folder holding a file):
    // false, the folder as it was, and no temporary copy left beside it.
    QDir(tmp.path()).mkpath(QStringLiteral("cil.xml/uvnitr"));
    EXPECT_FALSE(pisemnost::ZapisSoubor("novy", tmp.filePath(QStringLiteral("cil.xml")), &chyba));
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("cil.xml/uvnitr"))).isDir());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), (QStringList{QStringLiteral("DPHDP3.XML"), QStringLiteral("soubor")}));
}

} // namespace
