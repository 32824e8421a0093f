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

} // namespace uzivatel_zasilky_test
