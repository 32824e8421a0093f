// The VAT types a firm works with: those the program's first start loads into
// a new firm, and those the upgrade gives a firm made from the earlier
// templates. Issued invoice lines, posting and the VAT bands name the types by
// code, so each code must mean the supply the program takes it for.
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include "documents/obchod/dphradku.h"
#include "documents/ts003.h"
#include "platform/currency.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

db::Database& data() { return DataModule1->pFIBDBData; }

QString radek(const char* typ)
{
    return testsupport::hodnota(data(), QStringLiteral("select substring(DRUH from 1 for 1) || '|' || S_1 || '|' || "
                                                       "coalesce(UCETDPH, '') || '|' || coalesce(R2, '') from HC06 "
                                                       "where TYPDPH = :P1"),
                                {QString::fromLatin1(typ)});
}

QStringList cele() { return testsupport::orezaneRadky(data(), QStringLiteral("select * from HC06 order by TYPDPH")); }

// The list the templates of 2013 to 2023 gave a new firm (sales 100/110/115,
// received supplies 2xx), as firms made from them still hold it.
const char* const kStaryVzor2015[] = {
    "('000', 'Mimo DPH', 'N', '0', 'S0', NULL)",
    "('100', 'Uskutečněné plnění - základní sazba', 'N', '2', 'P1', '343021')",
    "('110', 'Uskutečněné plnění - snížená sazba', 'N', '1', 'P1', '343015')",
    "('115', 'Uskutečněné plnění - druhá snížená sazba', 'N', '3', 'P1', '343010')",
    "('120', 'Uskutečněné plnění - osvobozené', 'N', '0', 'P2', NULL)",
    "('200', 'Přijaté plnění - základní sazba, plný nárok', 'A', '2', 'N1', '343021')",
    "('210', 'Přijaté plnění - snížená sazba, plný nárok', 'A', '1', 'N1', '343015')",
    "('215', 'Přijaté plnění - druhá snížená sazba, plný nárok', 'A', '3', 'N1', '343010')",
    "('220', 'Přijaté plnění - základní sazba, bez nároku', 'N', '2', 'X1', '343021')",
    "('230', 'Přijaté plnění - snížená sazba, bez nároku', 'N', '1', 'X1', '343015')",
    "('300', 'Přenesená daňová povinnost - dodavatel', 'N', '0', 'P3', NULL)",
    "('310', 'Přenesená daňová povinnost - odběratel, základní', 'A', '2', 'N3', '343021')",
    "('320', 'Pořízení zboží z jiného členského státu, základní', 'A', '2', 'N4', '343021')",
    "('330', 'Přijetí služby z jiného členského státu, základní', 'A', '2', 'N4', '343021')",
    "('400', 'Dodání zboží do jiného členského státu', 'N', '0', 'P4', NULL)",
    "('410', 'Poskytnutí služby do jiného členského státu', 'N', '0', 'P4', NULL)",
    "('500', 'Vývoz zboží', 'N', '0', 'P5', NULL)",
    "('510', 'Dovoz zboží, základní sazba', 'A', '2', 'N5', '343021')",
};

void staryVzor()
{
    testsupport::proved(data(), QStringLiteral("delete from HC06"));
    for (const char* r : kStaryVzor2015)
        testsupport::proved(data(), QStringLiteral("insert into HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) values ")
                                        + QString::fromUtf8(r));
}

void upgrade(UzivatelskyProgram& p)
{
    const QString dir = p.instalace().programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(dir);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(dir, 'd', 537));
    testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 537"));
    p.instalace().h02().UpgradeDatDB();
    EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
}

} // namespace

// The first start: the types of the issued invoice's VAT bands are output
// types of their rate class, those of the received invoice input types, each
// with the account of its rate; every type the program derives for issued
// lines is offered by the issued lines' picker (DRUH 'P..' or 'S0').
TEST(TypyDPH, TheFirstStartGivesTheTypesTheInvoicesAndPostingName)
{
    UzivatelskyProgram p{UzivatelskyProgram::VlastniPrvniStart{}};
    const struct {
        const char* typ;
        const char* radek;    // DRUH group | rate class | VAT account | counter suffix
    } pripady[] = {
        {"210", "P|2|343021|"}, {"215", "P|1|343015|"}, {"218", "P|3|343010|"},
        {"310", "N|2|343021|"}, {"315", "N|1|343015|"}, {"318", "N|3|343010|"},
        {"009", "S|0||"},       {"360", "N|2|343021|321"}, {"365", "N|1|343015|315"},
        {"320", "N|2|343021|421"}, {"420", "P|2||"}, {"425", "P|1||"},
    };
    for (const auto& c : pripady) EXPECT_EQ(radek(c.typ), QString::fromLatin1(c.radek)) << c.typ;

    // Every code the issued lines and the posting give a line, by class or by band.
    QStringList vystup;
    for (int trida : {0, 1, 2, 3, 4, 5, 8}) vystup << obchod::TypDPHVystupuPodleTridy(trida);
    vystup << "910" << "915" << "710" << "715" << "718" << "440" << "415" << "211" << "213" << "216" << "219";
    for (const QString& t : vystup)
        EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from HC06 where TYPDPH = :P1 and "
                                                            "(DRUH = 'S0' or DRUH starting 'P')"),
                                     {t}),
                  1)
            << t.toStdString();
    for (const char* t : {"311", "316", "319", "362", "367", "390"})
        EXPECT_EQ(radek(t).left(1), QStringLiteral("N")) << t;
    EXPECT_TRUE(p.odpovedi().texts().filter(QStringLiteral("vzorov")).isEmpty())
        << p.odpovedi().texts().join(" | ").toStdString();
}

// The line's rate comes from its type's class: a 210 line is a 21 % line, a
// 215 line a 12 % line (the rates in force in 2026; the second reduced class
// takes the reduced rate since 2024).
TEST(TypyDPH, TheRateOfALineFollowsTheClassOfItsTypeInTheShippedList)
{
    UzivatelskyProgram p;
    ObnovCis(QStringLiteral("HC06"));
    const QDate den(2026, 3, 10);
    TS003Rec s003;
    s003.DPH1 = float(VratSazbuDPH2(den));
    s003.DPH2 = float(VratSazbuDPH1(den));
    s003.DPH3 = float(VratSazbuDPH3(den));
    const struct {
        const char* typ;
        int sazba;
    } pripady[] = {{"210", 21}, {"215", 12}, {"218", 12}, {"310", 21}, {"315", 12}, {"009", 0}, {"410", 0}, {"211", 20}};
    for (const auto& c : pripady) {
        const QString typ = QString::fromLatin1(c.typ);
        EXPECT_EQ(obchod::SazbaTypuDPH(typ, obchod::TridaTypuDPH(typ), s003), Currency::fromInt(c.sazba)) << c.typ;
    }
}

// The upgrade of a firm made from the earlier template: a list still as it
// was shipped becomes the new list whole; a list the firm changed keeps its
// rows and gets the codes it lacks. The stock group 30 and the payment forms
// come where they are missing.
TEST(TypyDPH, TheUpgradeBringsAnOldTemplateFirmToTheShippedList)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList novy = cele();
    ASSERT_GT(novy.size(), 60);

    staryVzor();
    testsupport::proved(data(), QStringLiteral("delete from SC01"));
    testsupport::proved(data(), QStringLiteral("delete from HC07 where FORMAUHR in ('F', 'H')"));
    upgrade(p);
    EXPECT_EQ(cele(), novy);
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select NAZEV from SC01 where SK = '30'")), QStringLiteral("Zboží"));
    EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from HC07 where FORMAUHR in ('F', 'H')")), 2);

    // A list the firm has corrected by hand: its own rows stay as they are.
    staryVzor();
    testsupport::proved(data(), QStringLiteral("update HC06 set POPIS = 'Tržby - základní' where TYPDPH = '100'"));
    upgrade(p);
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select POPIS from HC06 where TYPDPH = '100'")),
              QStringLiteral("Tržby - základní"));
    EXPECT_EQ(radek("210"), QStringLiteral("N|1|343015|")) << "the firm's own 210 is not overwritten";
    EXPECT_EQ(radek("218"), QStringLiteral("P|3|343010|"));
    EXPECT_EQ(radek("310"), QStringLiteral("N|2|343021|")) << "the firm's own 310 stays";
    EXPECT_EQ(radek("009"), QStringLiteral("S|0||"));
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}
