// The carriers' parcel files from "Účetnictví → Faktury vystavené" as a user
// makes them: the action menu's "Export pro zásilky PPL" finds the carrier's
// invoices of the last ten days not sent yet, asks, writes the file in PPL's
// layout (the golden lines below, field by field as PPL's import reads them),
// stamps the invoices and gives each a history line; No, a cancelled file, an
// unknown country or a folder that cannot be written leave everything as it
// was. "Export pro Zásilkovnu" writes the carrier's version 6 file.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "platform/codepage.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "support/fakturytest.h"
#include "support/prostredi.h"
#include "support/soubory.h"

namespace uzivatel_zasilky_test {

class Zasilky : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        FakturyTest::SetUp();
        const QDate dnes = programtime::today();
        vlozFakturu({301, {{"NAZEV1", "Novák; syn \"a\" spol"}, {"ULICE", "Dlouhá 5"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                           {"ZEME", ""}, {"ZPUSDOPR", "PPL CZ"}, {"FORMAUHR", "D"}, {"FAKTCELK", 1250.5}, {"DRUHDOD", "3"},
                           {"JMENO1", "Jan Novák"}, {"TEL1", "602 123 456"}}});
        vlozFakturu({302, {{"NAZEV1", "Kmet s.r.o."}, {"ZEME", "Slovensko"}, {"DODNAZEV1", "Sklad Morava"}, {"DODULICE", "Skladová 3"},
                           {"DODMISTO", "Ostrava"}, {"DODPSC", "70030"}, {"DODZEME", " "}, {"ZPUSDOPR", "PPL CZ"},
                           {"FAKTCELK", 500}, {"DATVYST", dnes.addDays(-2)}}});
        // too old, sent already, another carrier's
        vlozFakturu({303, {{"ZPUSDOPR", "PPL CZ"}, {"DATVYST", dnes.addDays(-12)}}});
        vlozFakturu({304, {{"ZPUSDOPR", "PPL CZ"}, {"DRUHDOD", "PPL 12.12.2026 09:30"}}});
        vlozFakturu({305, {{"ZPUSDOPR", "DPD CZ"}}});
    }

    QAction* polozka(const char* jmeno)
    {
        kniha()->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        EXPECT_TRUE(kniha()->MenuF8->isVisible()) << "the action menu did not open";
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String(jmeno)) a = x;
        kniha()->MenuF8->close();
        zpracuj();
        return a;
    }
    void spust(const char* jmeno)
    {
        QAction* a = polozka(jmeno);
        ASSERT_TRUE(a && a->isEnabled()) << jmeno;
        a->trigger();
        zpracuj();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    QString razitko(const char* znacka) const
    {
        return (QString::fromLatin1(znacka) + QLatin1Char(' ') + programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm"))).left(20);
    }
};

TEST_F(Zasilky, ThePplFileTakesTheCarriersUnsentInvoicesAndStampsThem)
{
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("ppl.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_41");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (2) pro dopravu PPL\rVytvořit export dat pro tvorbu zásilek PPL ?"),
                                     QStringLiteral("Export dat pro PPL"), QStringLiteral("Byl zapsán soubor exportu dat pro PPL:\r") + soubor}))
        << "the question, the file dialog's title, the file";
    const QByteArray bajty = testsupport::obsahSouboru(soubor);
    EXPECT_EQ(codepage::decode(bajty, "windows-1250"),
              QStringLiteral("\"Novák, syn 'a' spol\";\"Dlouhá 5\";\"\";\"Brno\";\"60200\";\"CZ\";\"2\";\"\";\"3\";\"1250,5\";\"CZK\";\"301\";"
                             "\"Jan Novák\";\"602 123 456\";\"\";\"\";;;\"\";\"301\";\"\";\"1\";\r\n"
                             "\"Sklad Morava\";\"Skladová 3\";\"\";\"Ostrava\";\"70030\";\"SK\";\"1\";\"\";\"1\";\"0\";\"CZK\";\"302\";"
                             "\".\";\"\";\"\";\"\";;;\"\";\"302\";\"\";\"1\";\r\n"));
    EXPECT_FALSE(QFile::exists(soubor + QStringLiteral(".tmp")));
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (301, 302, 303, 304) order by FAKTURA")),
              (QStringList{"301|" + razitko("PPL"), "302|" + razitko("PPL"), "303|", "304|PPL 12.12.2026 09:30"}));
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, TEXT from H074 order by FAKTURA")),
              (QStringList{QStringLiteral("301|Export dat pro přepravu PPL - počet balíků: 3"),
                           QStringLiteral("302|Export dat pro přepravu PPL - počet balíků: 1")}));

    // stamped: the next run finds nothing of them, and offers the last file again
    kniha()->OznacKlice({});
    program->odpovedi().clear();
    spust("mnuF8_41");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Není označena (vybrána) žádná faktura pro přepravu PPL !")});
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H074")), QStringList{"2"});
}

// What the user declines or what cannot be written changes nothing.
TEST_F(Zasilky, NoACancelledFileAnUnknownCountryOrAFolderThatIsNoneWriteNothing)
{
    ASSERT_TRUE(otevriKnihu());
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    spust("mnuF8_41");
    EXPECT_EQ(kniha()->f5key, (QStringList{"301", "302"})) << "the invoices found stay marked";
    program->odpovedi().clear();
    program->odpovedi().answerFile(QString());
    spust("mnuF8_41");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Export dat pro PPL"), QStringLiteral("Export dat pro PPL nebyl dokončen !")}));
    program->odpovedi().clear();
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("neni/ppl.csv")));
    spust("mnuF8_41");
    ASSERT_EQ(zpravy().size(), 2);
    EXPECT_TRUE(zpravy()[1].contains(QStringLiteral("nelze zapsat"))) << zpravy()[1].toStdString();
    testsupport::proved(data(), QStringLiteral("update H023 set ZEME = 'Atlantida' where FAKTURA = 301"));
    program->odpovedi().clear();
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("ppl.csv")));
    spust("mnuF8_41");
    ASSERT_EQ(zpravy().size(), 2);
    EXPECT_TRUE(zpravy()[1].contains(QStringLiteral("Faktura 301: země \"Atlantida\""))) << zpravy()[1].toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ppl.csv"))));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H023 where DRUHDOD starting with 'PPL 1'")), QStringList{"1"}) << "only the one sent before";
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H074")), QStringList{"0"});
}

// Zásilkovna's version 6 file: its two heading lines, the phone in the
// international form, the amounts with a point, a pick-up point's parcel
// without the address, the delivery note's weight and its order's name.
TEST_F(Zasilky, TheZasilkovnaFileFollowsItsVersion6Layout)
{
    const QDate dnes = programtime::today();
    vlozFakturu({401, {{"NAZEV1", "Alfa s.r.o."}, {"CISLOOBJ", "E-77"}, {"ZPUSDOPR", "ZASILKOVNA"}, {"FORMAUHR", "H"},
                       {"FAKTCELK", 1250.5}, {"TEL1", "602 123 456"}, {"DODULICE", "Hlavní 1"}, {"DODMISTO", "Brno"},
                       {"DODPSC", "60200"}}});
    vlozFakturu({402, {{"NAZEV1", "Eva Malá"}, {"CISLOOBJ", "E-78"}, {"ZPUSDOPR", "ZASILKOVNA"}, {"FAKTCELK", 300},
                       {"TEL1", "00420 602 123 456"}, {"DOKLAD", 5001}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5001}, {"OBJEDNAVKA", "7001"}, {"POZNAMKA", " pozn eva2@x.cz "}});
    testsupport::vloz(data(), "S022", {{"DOKLAD", 5001}, {"RADEK", 1}, {"DATUM", dnes}, {"MNOZ", 1}, {"CENA", 0}, {"VAHA", 2.345}});
    testsupport::vloz(data(), "S041", {{"EVIDCIS", 7001}, {"JMENO", "Eva Malá"}, {"EMAIL", ""}, {"ZPUSODBERU", "1234"}});
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("zasilkovna.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_46");
    ASSERT_EQ(zpravy().size(), 3) << zpravy().join('|').toStdString();
    const QByteArray bajty = testsupport::obsahSouboru(soubor);
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bajty.mid(3)),
              QStringLiteral("version 6;;;;;;;;;;;;;\r\n"
                             "Nevybráno;Číslo objednávky;Celé jméno;Firma;E-mail;Telefon;Dobírka;Měna;Hodnota;Hmotnost;"
                             "ID výdejního místa (106);Ulice a č.p.;Město;PSČ\r\n"
                             ";E-77;;Alfa s.r.o.;;+420602123456;1250.5;CZK;1250.5;1;106;Hlavní 1;Brno;60200\r\n"
                             ";E-78;Eva Malá;;pozn eva2@x.cz;;0;CZK;300;2.345;1234;;;\r\n"));
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (401, 402) order by FAKTURA")),
              (QStringList{"401|" + razitko("ZAS"), "402|" + razitko("ZAS")}));
    EXPECT_EQ(radky(QStringLiteral("select TEXT from H074 where FAKTURA = 401")),
              QStringList{QStringLiteral("Export dat pro přepravu ZASILKOVNA - počet balíků: 1")});
}

// DPD's classic file and its 2021 layout (the check item, or the carrier's
// batch number 2021): the national digits of a phone, the country of the
// delivery address in any letter case, cash on delivery with its currency, a
// pick-up point's code and name with the delivery street split, the parcels
// of the delivery note and the multi-parcel flag closing the line bare.
TEST_F(Zasilky, TheDpdFileFollowsItsClassicAnd2021Layouts)
{
    vlozFakturu({501, {{"NAZEV1", "Novák s.r.o."}, {"DODNAZEV1", "Sklad; Morava"}, {"DODULICE", "Skladová 3"}, {"DODMISTO", "Ostrava"},
                       {"DODPSC", "70030"}, {"DODZEME", "slovensko"}, {"ZPUSDOPR", "DPD"}, {"FORMAUHR", "D"}, {"FAKTCELK", 1250.5},
                       {"DRUHDOD", "3"}, {"JMENO1", "Jan Novák"}, {"TEL1", "+420 602 123 456"}, {"EMAIL", " jan@novak.cz "}}});
    vlozFakturu({502, {{"NAZEV1", "Eva Malá"}, {"ULICE", "Polní 7"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                       {"DODNAZEV1", "Pickup Alza ABC1234"}, {"DODULICE", "Dlouhá 12a"}, {"DODMISTO", "Praha"}, {"DODPSC", "11000"},
                       {"ZPUSDOPR", "DPD"}, {"JMENO1", "Eva Malá"}, {"TEL1", "420602123456"}, {"DOKLAD", 5002}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5002}, {"OBJEDNAVKA", "7002"}, {"DRUHDOD", "2"}});
    testsupport::vloz(data(), "S041", {{"EVIDCIS", 7002}, {"ZPUSDOPR", "DPD osobní odběr"}, {"EMAIL", "eva@x.cz"}});
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("dpd.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_44");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (3) pro dopravu DPD\rVytvořit export dat pro tvorbu zásilek DPD ?"),
                                     QStringLiteral("Export dat pro DPD"), QStringLiteral("Byl zapsán soubor exportu dat pro DPD:\r") + soubor}));
    //                name          street     town  psc  ctry svc   phone  contact COD   cur 0 invoice phone email
    //                pick-up code, name, street, number, town, psc; phone; empty; parcels[; flag]
    EXPECT_EQ(codepage::decode(testsupport::obsahSouboru(soubor), "windows-1250"),
              QStringLiteral("ALFA s.r.o.;;;;CZ;1;;.;;;0;305;;;;;;;;;;;1;\r\n"
                             "Sklad, Morava;Skladová 3;Ostrava;70030;SK;1;602123456;Jan Novák;1250,5;CZK;0;501;602123456;jan@novak.cz;"
                             ";;;;;;602123456;;3;1\r\n"
                             "Eva Malá;Polní 7;Brno;60200;CZ;50101;602123456;.;;;0;502;602123456;eva@x.cz;"
                             "ABC1234;Pickup Alza;Dlouhá;12a;Praha;11000;602123456;;2;1\r\n"));
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (305, 501, 502) order by FAKTURA")),
              (QStringList{"305|" + razitko("DPD"), "501|" + razitko("DPD"), "502|" + razitko("DPD")}));
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, TEXT from H074 order by FAKTURA")),
              (QStringList{QStringLiteral("305|Export dat pro přepravu DPD - počet balíků: 1"),
                           QStringLiteral("501|Export dat pro přepravu DPD - počet balíků: 3"),
                           QStringLiteral("502|Export dat pro přepravu DPD - počet balíků: 2")}));

    // the marked invoices again, in the 2021 layout: no currency, parcels or pick-up name
    const QString soubor2021 = dir.filePath(QStringLiteral("dpd2021.csv"));
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor2021);
    spust("mnuF8_44a");
    EXPECT_TRUE(polozka("mnuF8_44a")->isChecked()) << "the item ticks at its click";
    //                name, name again, street, town, psc, ctry, svc, phone, email, contact; 11-15 empty;
    //                COD, 0, invoice, phone, email, pick-up code, empty
    const QString radky2021 = QStringLiteral(
        "ALFA s.r.o.;ALFA s.r.o.;;;;CZ;1;;;.;;;;;;;0;305;;;;;\r\n"
        "Sklad, Morava;Sklad, Morava;Skladová 3;Ostrava;70030;SK;1;602123456;jan@novak.cz;Jan Novák;;;;;;1250,5;0;501;602123456;jan@novak.cz;;;\r\n"
        "Eva Malá;Eva Malá;Polní 7;Brno;60200;CZ;50101;602123456;eva@x.cz;.;;;;;;;0;502;602123456;eva@x.cz;ABC1234;;\r\n");
    EXPECT_EQ(codepage::decode(testsupport::obsahSouboru(soubor2021), "windows-1250"), radky2021);

    // the carrier's batch number 2021 makes the plain item write the 2021 layout too
    testsupport::vloz(data(), "HC12", {{"ZPUSDOPR", "DPD CZ"}, {"NAZEVDO", "DPD CZ s.r.o."}, {"KOD", 3}, {"CISDAVKY", 2021}});
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor2021);
    spust("mnuF8_44");
    EXPECT_EQ(codepage::decode(testsupport::obsahSouboru(soubor2021), "windows-1250"), radky2021);
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H074")), QStringList{"9"});

    // a phone of letters is refused naming the invoice: no file, no stamp
    testsupport::proved(data(), QStringLiteral("update H023 set TEL1 = 'volat večer' where FAKTURA = 502"));
    kniha()->OznacKlice({QStringLiteral("502")});
    const QString spatny = dir.filePath(QStringLiteral("spatny.csv"));
    program->odpovedi().clear();
    program->odpovedi().answerFile(spatny);
    spust("mnuF8_44");
    ASSERT_EQ(zpravy().size(), 2);
    EXPECT_TRUE(zpravy()[1].contains(QStringLiteral("Faktura 502: telefon \"volat večer\""))) << zpravy()[1].toStdString();
    EXPECT_FALSE(QFile::exists(spatny));
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H074")), QStringList{"9"});
}

// DHL's 86 columns under their names: the firm and the user as sender, the
// delivery name taken even without its town, the entities of a name, the
// country upper-cased before it is mapped, cash on delivery in columns 33 to
// 35 and the value of the shipment in 57 and 58 in any case.
TEST_F(Zasilky, TheDhlFileHasItsNamedColumnsAndTheFirmAsSender)
{
    vlozFakturu({601, {{"NAZEV1", "Novák & syn"}, {"NAZEV2", "<sklad>"}, {"ULICE", "Hlavní 1"}, {"MISTO", "Bratislava"},
                       {"PSC", "81101"}, {"ZEME", "Slovensko"}, {"ZPUSDOPR", "dhl"}, {"FORMAUHR", "D"}, {"FAKTCELK", 1250.5},
                       {"JMENO1", "Jan Novák"}, {"TEL1", "602 123 456"}, {"EMAIL", "jan@novak.cz"}, {"CISLOOBJ", "OBJ-1"}}});
    vlozFakturu({602, {{"NAZEV1", "Beta a.s."}, {"ULICE", "Polní 2"}, {"MISTO", "Brno"}, {"DODNAZEV1", "Sklad Jih"},
                       {"DODNAZEV2", "Hala; \"B\""}, {"DODULICE", "Jižní 1"}, {"DODPSC", "37001"}, {"ZPUSDOPR", "DHL"},
                       {"FAKTCELK", 300}, {"CISLOOBJ", "OBJ-2"}, {"DOKLAD", 5003}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5003}, {"OBJEDNAVKA", "7003"}});
    testsupport::vloz(data(), "S041", {{"EVIDCIS", 7003}, {"CISLOOBJ", "E-99"}});
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("dhl.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_41D");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (2) pro dopravu DHL\rVytvořit export dat pro tvorbu zásilek DHL ?"),
                                     QStringLiteral("Export dat pro DHL"), QStringLiteral("Byl zapsán soubor exportu dat pro DHL: \r") + soubor}));
    const QStringList l = codepage::decode(testsupport::obsahSouboru(soubor), "windows-1250").split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 4) << "the names, two invoices, the closing line break";
    const QStringList jmena = l[0].split(QLatin1Char(';'));
    ASSERT_EQ(jmena.size(), 86) << "no ';' after the last name";
    EXPECT_EQ(jmena[0], QStringLiteral("produkt"));
    EXPECT_EQ(jmena[12], QStringLiteral("odesiltel_email"));
    EXPECT_EQ(jmena[32], QStringLiteral("dobirka_castka"));
    EXPECT_EQ(jmena.mid(49, 5), QStringList(5, QStringLiteral("nepouzito")));
    EXPECT_EQ(jmena[56], QStringLiteral("hodnota_zasilky"));
    EXPECT_EQ(jmena[85], QStringLiteral("adr_celkova_vaha"));
    //  1 product, 2 reference; 3-13 the sender; 14-24 the recipient; 25-32 pieces; 33-35 COD; 36-56 services; 57-58 value; 59-86
    // the first start's firm; its user has no phone of his own, so the firm's stands
    const QString odesilatel = QStringLiteral("!!! Zkušební data !!!;;UliceUlice;;;MistoMisto;11111;CZ;správce;777 555 444;;");
    EXPECT_EQ(l[1], QStringLiteral("ECD_B2C;OBJ-1;") + odesilatel
                            + QStringLiteral("Novák &amp; syn;&lt;sklad&gt;;Hlavní 1;;;Bratislava;81101;SK;Jan Novák;602 123 456;jan@novak.cz;")
                            + QString(8, QLatin1Char(';')) + QStringLiteral("1250,5;CZK;601;") + QString(21, QLatin1Char(';'))
                            + QStringLiteral("1250,5;CZK;") + QString(28, QLatin1Char(';')));
    EXPECT_EQ(l[2], QStringLiteral("ECD_B2C;E-99;") + odesilatel
                            + QStringLiteral("Sklad Jih;Hala, 'B';Jižní 1;;;;37001;CZ;;;;") + QString(8, QLatin1Char(';'))
                            + QString(3, QLatin1Char(';')) + QString(21, QLatin1Char(';')) + QStringLiteral("300;CZK;")
                            + QString(28, QLatin1Char(';')));
    EXPECT_EQ(l[1].count(QLatin1Char(';')), 86 + 3) << "86 values, each closed, and the three entities' own";
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (601, 602) order by FAKTURA")),
              (QStringList{"601|" + razitko("DHL"), "602|" + razitko("DHL")}));
    EXPECT_EQ(radky(QStringLiteral("select TEXT from H074 where FAKTURA = 602")),
              QStringList{QStringLiteral("Export dat pro přepravu DHL - počet balíků: 1")});
}

// Geis's three layouts from the same invoices: the 47 columns by default, the
// carrier row's label kind 11 whatever the option says (and the marks cleared
// after it), the short layout with the option on. The phone from the address
// book when the invoice has none, the delivery note's weight with the decimal
// comma, the invoice's own parcels, a pick-up point only for the exact "GEP".
TEST_F(Zasilky, TheGeisFileFollowsItsThreeLayouts)
{
    testsupport::vloz(data(), "H031", {{"CISLO", 9001}, {"NAZEV", "ALFA"}, {"TELEFON1", "+420 777 111 222"}, {"ADRESAEMAIL", "alfa@x.cz"}});
    vlozFakturu({701, {{"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"}, {"PSC", "60200"}, {"ZPUSDOPR", "GEIS"}, {"FORMAUHR", "D"},
                       {"FAKTCELK", 1250.5}, {"DRUHDOD", "2"}, {"JMENO1", "Jan"}, {"DOKLAD", 5004}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5004}, {"DRUHDOD", "5"}});
    testsupport::vloz(data(), "S022", {{"DOKLAD", 5004}, {"RADEK", 1}, {"DATUM", programtime::today()}, {"MNOZ", 2}, {"CENA", 0}, {"VAHA", 1.25}});
    vlozFakturu({702, {{"NAZEV", "GAMA"}, {"DODNAZEV1", "Sklad"}, {"DODMISTO", "Ostrava"}, {"ZPUSDOPR", "gep"},
                       {"TEL1", "+420 602 123 456"}}});
    vlozFakturu({703, {{"NAZEV", "GAMA"}, {"NAZEV1", "Gama"}, {"MISTO", "Plzeň"}, {"ZPUSDOPR", "GEP"}, {"DOKLAD", 5005}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5005}, {"OBJEDNAVKA", "7005"}});
    testsupport::vloz(data(), "S041", {{"EVIDCIS", 7005}, {"ZPUSODBERU", "CZ1234"}});
    ASSERT_TRUE(otevriKnihu());
    const QString den = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QString soubor = dir.filePath(QStringLiteral("geis.csv"));
    auto obsah = [&] { return codepage::decode(testsupport::obsahSouboru(soubor), "windows-1250").split(QStringLiteral("\r\n")); };
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    // the mark carries the minute of the export: on a slow machine the test's clock may have passed 10:00
    const QString minutaPred = programtime::now().toString(QStringLiteral("hhmm"));
    spust("mnuF8_42");
    const QString minutaPo = programtime::now().toString(QStringLiteral("hhmm"));
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (3) pro dopravu GEIS\rVytvořit export dat pro tvorbu zásilek GEIS ?"),
                                     QStringLiteral("Export dat pro GEIS"), QStringLiteral("Byl zapsán soubor exportu dat pro GEIS:\r") + soubor}));
    QStringList l = obsah();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("CisloDokladu;PrijemceJmeno;PrijemceStat;PrijemceMesto;PrijemceUlice;PrijemcePSC;PrijemceKontakt;"
                                   "PrijemceEmail;PrijemceTelefon;DatumNakladky;Reference;exw;Dobirka;HodnotaDobirky;VariabilniSymbol;"
                                   "Hmotnost;Objem;Pocet;PopisZbozi;TypObalu;TypZakazky;A22;A23;A24;A25;A26;A27;A28;A29;A30;A31;A32;"
                                   "A33;A34;A35;A36;A37;A38;A39;A40;A41;A42;A43;A44;A45;A46;VydejniMisto"));
    EXPECT_EQ(l[0].split(QLatin1Char(';')).size(), 47);
    // number, name, country, town, street, psc, contact, e-mail, phone, loading day, reference, exw, COD flag and amount,
    // symbol, weight, volume, parcels, description, packaging, order kind; 22-46 empty; pick-up point
    const QString a22a46 = QString(25, QLatin1Char(';'));
    EXPECT_EQ(l[1], "701;ALFA s.r.o.;CZ;Brno;Dlouhá 1;60200;Jan;alfa@x.cz;+420777111222;" + den + ";701;0;1;1250,5;701;2,5;0;2;;KT;1;" + a22a46 + ";");
    EXPECT_EQ(l[2], "702;Sklad;CZ;Ostrava;;;;;+420602123456;" + den + ";702;0;0;0;702;1;0;1;;KT;1;" + a22a46 + ";");
    EXPECT_EQ(l[3], "703;Gama;CZ;Plzeň;;;;;;" + den + ";703;0;0;0;703;1;0;1;;KT;1;" + a22a46 + "CZ1234;");
    const QStringList znacky = radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (701, 702, 703) order by FAKTURA"));
    auto oznaceni = [&](const QString& minuta) {
        return QStringList{"701|GEIS " + den + " " + minuta, "702|GEIS " + den + " " + minuta, "703|GEIS " + den + " " + minuta};
    };
    EXPECT_TRUE(znacky == oznaceni(minutaPred) || znacky == oznaceni(minutaPo)) << znacky.join(" / ").toStdString();
    EXPECT_EQ(radky(QStringLiteral("select TEXT from H074 where FAKTURA = 701")),
              QStringList{QStringLiteral("Export dat pro přepravu GEIS - počet balíků: 2")});

    // the carrier row's label kind 11: the national digits, B2C, the second name; the marks go
    struct Vypni {
        ~Vypni() { Volby.GeisKratkyFormat = false; }
    } vypni;
    Volby.GeisKratkyFormat = true;
    testsupport::vloz(data(), "HC12", {{"ZPUSDOPR", "GEIS"}, {"NAZEVDO", "Geis CZ s.r.o."}, {"KOD", 4}, {"TISKSTITKU", 11}});
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_42");
    l = obsah();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("číslo dokladu;typ zásilky;název příjemce;ulice;město;PSČ;země;hmotnost;počet ks;datum svozu;B2C;"
                                   "dobirka;hodnota dobirky;vs;prijemce kontakt tel.;email příjemci;příjemce kontaktní mail;geispoint;"
                                   "příjemce kontaktní mail;"));
    EXPECT_EQ(l[1], "701;1;ALFA s.r.o.;Dlouhá 1;Brno;60200;CZ;1;1;" + den + ";1;1;1250,5;701;777111222;1;alfa@x.cz;;ALFA s.r.o.;");
    EXPECT_EQ(l[2], "702;1;Sklad;;Ostrava;;CZ;1;1;" + den + ";1;0;0;702;602123456;1;;;Sklad;");
    EXPECT_EQ(l[3], "703;1;Gama;;Plzeň;;CZ;1;1;" + den + ";0;0;0;703;;1;;CZ1234;Gama;");
    EXPECT_TRUE(kniha()->f5key.isEmpty()) << "layout 11 clears the marks";

    // no label kind on the row and the option on: the short layout
    testsupport::proved(data(), QStringLiteral("update HC12 set TISKSTITKU = 0 where ZPUSDOPR = 'GEIS'"));
    testsupport::proved(data(), QStringLiteral("update H023 set DRUHDOD = '2' where FAKTURA = 701"));
    kniha()->OznacKlice({QStringLiteral("701")});
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_42");
    l = obsah();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("CisloDokladu;PrijemceJmeno;PrijemceStat;PrijemceMesto;PrijemceUlice;PrijemcePSC;PrijemceKontakt;"
                                   "PrijemceEmail;PrijemceTelefon;DatumNakladky;Reference;exw;Dobirka;HodnotaDobirky;Variabilni symbol;"
                                   "Hmotnost;Pocet;TypZakazky;EmailPrijemci;b2csoukroma adresa"));
    EXPECT_EQ(l[1], "701;ALFA s.r.o.;CZ;Brno;Dlouhá 1;60200;Jan;alfa@x.cz;+420777111222;" + den + ";701;0;1;1250,5;701;2,5;2;1;1;1;");
    EXPECT_EQ(radky(QStringLiteral("select count(*) from H074")), QStringList{"7"});
}

// Česká pošta's file from the firm's own carrier row "POST CZ": the standard
// layout with its quoted texts, the post office parcels (the shipping method
// or a delivery note's "NP" line) with the street "Na poštu", the carrier's
// extra services after cash on delivery, the goods' weight or a kilogram;
// "CP" taken only as a whole code; the row's label kind 11 writes the other
// layout with the amount in points and clears the marks.
TEST_F(Zasilky, ThePostFileFollowsItsStandardLayoutAndLayout11)
{
    const QDate dnes = programtime::today();
    testsupport::proved(data(), QStringLiteral("update HC12 set SLUZBY = 'M' where ZPUSDOPR = 'POST CZ'"));
    vlozFakturu({801, {{"ULICE", "Dlouhá 5"}, {"MISTO", "Brno"}, {"PSC", "60200"}, {"ZPUSDOPR", "POST CZ"}, {"FORMAUHR", "D"},
                       {"FAKTCELK", 1250.5}, {"KCCELC", 1250.5}, {"JMENO1", "ALFA s.r.o."}, {"TEL1", "602 123 456"}, {"DOKLAD", 5006}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5006}});
    testsupport::vloz(data(), "S022", {{"DOKLAD", 5006}, {"RADEK", 1}, {"DATUM", dnes}, {"MNOZ", 2}, {"CENA", 0}, {"VAHA", 1.25}, {"DRUH", "1"}});
    testsupport::vloz(data(), "S022", {{"DOKLAD", 5006}, {"RADEK", 2}, {"DATUM", dnes}, {"MNOZ", 1}, {"CENA", 0}, {"VAHA", 10}, {"DRUH", "5"}});
    vlozFakturu({802, {{"NAZEV1", "Beta"}, {"DODNAZEV1", "Sklad"}, {"DODULICE", "Hlavná 1"}, {"DODMISTO", "Košice"}, {"DODPSC", "04001"},
                       {"DODZEME", "Slovensko"}, {"ZPUSDOPR", "BALIK NA POSTU"}, {"KCCELC", 300}, {"JMENO1", "Eva"}, {"EMAIL", "b@x.cz"}}});
    vlozFakturu({803, {{"ZPUSDOPR", "CPL"}}});
    vlozFakturu({804, {{"ZPUSDOPR", "CP"}, {"DOKLAD", 5007}}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 5007}});
    testsupport::vloz(data(), "S022", {{"DOKLAD", 5007}, {"RADEK", 1}, {"DATUM", dnes}, {"MNOZ", 1}, {"CENA", 0}, {"VAHA", 0.004},
                                       {"DRUH", "1"}, {"CISLO", "NP-BOX"}});
    vlozFakturu({805, {{"ZPUSDOPR", "POST CZ"}, {"DRUHDOD", "na_postu"}}});
    ASSERT_TRUE(otevriKnihu());
    const QString den = dnes.toString(QStringLiteral("dd.MM.yyyy"));
    const QString soubor = dir.filePath(QStringLiteral("posta.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_43");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (3) pro dopravu Českou poštou\rVytvořit export dat pro tvorbu zásilek České pošty ?"),
                                     QStringLiteral("Export dat pro zásilky České pošty"),
                                     QStringLiteral("Byl zapsán soubor exportu dat pro Českou poštu:\r") + soubor}));
    // number, name, country, town, street, psc, contact, e-mail, phone, issued; 11-12 empty; COD, value; number, weight;
    // 17-20 empty; service, service list
    EXPECT_EQ(codepage::decode(testsupport::obsahSouboru(soubor), "windows-1250"),
              "\"801\";\"ALFA s.r.o.\";\"Česká republika\";\"Brno\";\"Dlouhá 5\";\"60200\";\"\";\"\";\"602 123 456\";\"" + den
                  + "\";;;1250,5;1250,5;\"801\";2,5;;;;;\"DR1\";\"7+41+M\";\r\n"
                    "\"802\";\"Sklad\";\"SLOVENSKO\";\"Košice\";\"Na poštu\";\"04001\";\"Eva\";\"b@x.cz\";\"\";\"" + den
                  + "\";;;0;300;\"802\";1;;;;;\"NP1\";\"7+M\";\r\n"
                    "\"804\";\"ALFA s.r.o.\";\"Česká republika\";\"\";\"Na poštu\";\"\";\"\";\"\";\"\";\"" + den
                  + "\";;;0;0;\"804\";1;;;;;\"NP1\";\"7+M\";\r\n");
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA between 801 and 805 order by FAKTURA")),
              (QStringList{"801|POST " + den + " 10:0", "802|POST " + den + " 10:0", "803|", "804|POST " + den + " 10:0", "805|na_postu"}));
    EXPECT_EQ(radky(QStringLiteral("select distinct TEXT from H074")), QStringList{QStringLiteral("Export dat pro přepravu Českou poštou")});

    // layout 11: the day, the amount with a point, the flags, the address
    testsupport::proved(data(), QStringLiteral("update HC12 set TISKSTITKU = 11 where ZPUSDOPR = 'POST CZ'"));
    kniha()->OznacKlice({QStringLiteral("801"), QStringLiteral("805")});
    program->odpovedi().clear();
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_43");
    const QString priznaky = QStringLiteral("0.9;DR;A;%1;0;308; ;N;N;N;N;N;N;N;N;A;A;N;N;N;N;N;N;N; ; ; ; ;");
    EXPECT_EQ(codepage::decode(testsupport::obsahSouboru(soubor), "windows-1250"),
              den + ";30000;1250.50;" + priznaky.arg(801) + "ALFA s.r.o.; ;Dlouhá 5;60200;Brno;602 123 456;;\r\n" + den + ";30000;0.00;"
                  + priznaky.arg(805) + "ALFA s.r.o.; ;;;;;;\r\n");
    EXPECT_TRUE(kniha()->f5key.isEmpty()) << "layout 11 clears the marks";
    program->odpovedi().clear();
    spust("mnuF8_43");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Není označena (vybrána) žádná faktura pro přepravu Českou poštou !")});
}

// WE|DO's 72 fields in UTF-8: the company number or the name as external
// identifier, the national digits of a Czech phone (another prefix kept), a
// country name in any case, the total in nine characters with two decimals,
// one unit of one kilogram, cash on delivery only when paid so.
TEST_F(Zasilky, TheWedoFileHas72FieldsPerInvoice)
{
    vlozFakturu({901, {{"ICO", "12345678"}, {"NAZEV1", "Delta"}, {"ULICE", "Krátká 2"}, {"MISTO", "Praha"}, {"PSC", "11000"},
                       {"ZEME", "maďarsko"}, {"ZPUSDOPR", "WEDO Home"}, {"FORMAUHR", "D"}, {"FAKTCELK", 1250.5}, {"DRUHDOD", "4"},
                       {"JMENO1", "Petr"}, {"TEL1", "+420 602 123 456"}, {"EMAIL", "d@x.cz"}}});
    vlozFakturu({902, {{"NAZEV1", "Epsilon"}, {"ZPUSDOPR", "wedo"}, {"FAKTCELK", 999999.99}, {"TEL1", "+421 905 111 222"}}});
    ASSERT_TRUE(otevriKnihu());
    const QString soubor = dir.filePath(QStringLiteral("wedo.csv"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answerFile(soubor);
    spust("mnuF8_45");
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly nalezeny faktury (2) pro dopravu WEDO\rVytvořit export dat pro tvorbu zásilek WEDO ?"),
                                     QStringLiteral("Export dat pro WEDO"), QStringLiteral("Byl zapsán soubor exportu dat pro WEDO:\r") + soubor}));
    const QByteArray bajty = testsupport::obsahSouboru(soubor);
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    const QStringList l = QString::fromUtf8(bajty.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 3);
    // 1-6 identifier and address; 7-13 the person and phones; 14-19 reference, unit, weight, value, COD; 20-37 services;
    // 38-51 sender (empty); 52-55 e-mail confirmation, exchange; 56-72 the rest
    const QString zbytek = QString(14, QLatin1Char(';'));
    EXPECT_EQ(l[0], "12345678;Delta;Krátká 2;Praha;11000;HU;;Petr;d@x.cz;602123456;602123456;;;901;1;1;;  1250,50;  1250,50;"
                    "N;N;;N;;;A;602123456;N;N;N;;;;N;;N;N;" + zbytek + "A;d@x.cz;N;;;;;;;;N;;;;N;;;;N;;;");
    EXPECT_EQ(l[1], "Epsilon;Epsilon;;;;CZ;;;;+421905111222;+421905111222;;;902;1;1;;999999,99;;"
                    "N;N;;N;;;A;+421905111222;N;N;N;;;;N;;N;N;" + zbytek + "A;;N;;;;;;;;N;;;;N;;;;N;;;");
    EXPECT_EQ(l[0].count(QLatin1Char(';')), 72);
    EXPECT_EQ(radky(QStringLiteral("select FAKTURA, DRUHDOD from H023 where FAKTURA in (901, 902) order by FAKTURA")),
              (QStringList{"901|" + razitko("WEDO"), "902|" + razitko("WEDO")}));
    EXPECT_EQ(razitko("WEDO").size(), 20);
    EXPECT_EQ(radky(QStringLiteral("select TEXT from H074 where FAKTURA = 901")),
              QStringList{QStringLiteral("Export dat pro přepravu WEDO - počet balíků: 1")}) << "one unit per shipment";
}

} // namespace uzivatel_zasilky_test
