// The rules of the books' tables: those the modules register, applied by the
// book base exactly as it applied them when it kept them itself, and those a
// book of the tests registers for its own table.
#include <QCheckBox>
#include <QDate>
#include <QTabWidget>
#include <functional>
#include "kniha.h"
#include "addresses/knihy.h"
#include "books/pravidlaknih.h"
#include "payroll/tm001.h"
#include "shared/datamodule1.h"
#include "shared/params.h"
#include "shared/th002.h"
#include "shell/knihymodulu.h"


namespace {

// The basic filters and fixed conditions that the modules give their tables.
TEST_F(KnihaTest, BasicFiltersAndFixedConditionsOfTheModulesTables)
{
    RegistrujKnihyModulu();
    TFormKT01* k = otevri();
    exec(inst.dm().pFIBDBSys, "update or insert into H003 (CISLOFIRMY, ROK) values (0, '2024') matching (CISLOFIRMY)");
    const auto vychozi = [] {
        TH002.CisloFirmy = 0;
        TH002.Uzel = 4;
        TH002.CU = 3;
        TU001.Rok = 2024;
        TU001.FPPocDnu = 30;
        TU001.FVPocDnu = 0;
        TS001.Rok = 2024;
        TS001.S021_PocDnu = 10;
        TS001.S021_Mistni = 1;
        TS001.S011_Mistni = 0;
        TS001.ObjVDnypo = 60;
        TS001.ObjPMistni = 1;
        TS001.MistniSklady = "1, 2";
        TS002.SeznamSkladu2 = "3,4";
        TS002.KnihaSPok = 5;
        TS002.KnihaSDok = 6;
        TM001.Rok = 2024;
        TM001.Mes = 3;
        TM001.ZpusVyr = 2;
        TM002.StrediskaDoch = "10,20";
        TM002.ObdobiP = 202402;
        TM002.Trideni = 1;
        Volby.ZaklFiltrJedenDen = false;
    };
    // Days from the end of 2024 to today: the windows of an archive year reach back from there.
    const qint64 archiv = QDate(2024, 12, 31).daysTo(QDate::currentDate());
    struct Pripad {
        const char* tabulka;
        std::function<void()> nastav;
        QString w1, w2, poradi, pocet;
    };
    const QString x = "X";
    const Pripad pripady[] = {
        {"KT01", {}, "", "", x, ""},
        {"H031", {}, "(not (coalesce(Dp,'') starting '9'))", "", x, ""},
        {"H021", {}, "((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - 30)))", "", x, ""},
        {"H023", {}, "", "", x, ""},
        {"H023", [] { TU001.FVPocDnu = 15; }, "((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - 15)))", "", x, ""},
        {"H055", {}, "(DATVYST > (CURRENT_DATE - 90))", "", x, ""},
        {"H055", [] { TU001.Rok = 2023; }, QString("(DATVYST > (CURRENT_DATE - %1))").arg(archiv + 90), "", x, ""},
        {"U131", {}, "(Por > 0) and (Datum > (CURRENT_DATE - 185)) and ((DatVyriz is null) or (DatVyriz > (current_date - 7)))", "", x, ""},
        {"S010", {}, "(coalesce(KoefMJ,0) >= 0)", "", x, ""},
        {"S011", {}, "((coalesce(Max_1,0) >= 0) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 1; Volby.ZaklFiltrJedenDen = true; },
         "((coalesce(KoefMJ,0) >= 0) and (coalesce(Max_1,0) >= 0) and (SKLAD IN (1, 2)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 2; },
         "((coalesce(Max_1,0) >= 0) and (SKLAD IN (3,4)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 2; TS002.SeznamSkladu2 = "3) or (1=1"; },
         "((coalesce(Max_1,0) >= 0) and (SKLAD IN (-1)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S017", {}, "", "(A.UZEL = 4)", x, ""},
        {"S017", [] { TS001.S021_Mistni = 2; }, "", "(A.Kniha = 5)", x, ""},
        {"S021", {}, "(DATUM > (CURRENT_DATE - 10))", "((UZEL = 4) or (TypDP='PP'))", x, ""},
        {"S021", [] { TS001.S021_Mistni = 2; TS001.S021_PocDnu = 0; }, "", "(Kniha = 6)", x, ""},
        {"S025", {}, "((DATUM > (CURRENT_DATE - 60)) OR (DATPRED IS NULL))", "(UZEL = 4)", x, ""},
        {"S025", [] { TS001.S021_Mistni = 2; }, "((DATUM > (CURRENT_DATE - 60)) OR (DATPRED IS NULL))", "", x, ""},
        {"S041", {}, "((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - 60)) or (coalesce(TiskObj,0) > 4)))", "(UZEL = 4)", x, ""},
        {"S041", [] { Volby.ZaklFiltrJedenDen = true; TS001.ObjPMistni = 0; },
         "((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - 1)) or (coalesce(TiskObj,0) > 4)))", "", x, ""},
        {"S043", {}, "((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - 60))))", "", x, ""},
        {"S045", {}, "((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - 60))))", "", x, ""},
        {"S047", [] { Volby.ZaklFiltrJedenDen = true; }, "((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - 60))))", "", x, ""},
        {"S254", {}, "(cast(DATUM as DATE) > (CURRENT_DATE - 5))", "", x, ""},
        {"V021", {}, "((DATPRE IS NULL) OR (DATPRE > (CURRENT_DATE - 60)))", "", x, ""},
        {"V021", [] { Volby.ZaklFiltrJedenDen = true; }, "((DATPRE IS NULL) OR (DATPRE > (CURRENT_DATE - 1)))", "", x, ""},
        {"V046", {}, "((DATUMUKON IS NULL) OR (DATUMUKON > (CURRENT_DATE - 30)) or (coalesce(STAV,'-') <> 'V'))", "", x, ""},
        {"M020", {}, "", "((DatUkon is null) or (DatUkon >= '01.02.2024'))", "Prijmeni, Jmeno", ""},
        {"M020", [] { TM001.Rok = 0; TM002.Trideni = 0; }, "", "((DatUkon is null) or (DatUkon >= '01.01.1900'))", "CPracov", ""},
        {"M030", {}, "", "(((DatUkon is null) or (DatUkon >= '01.01.2024') or (A.Vykon = '9999')) and (A.DrPracPom < '950'))",
         "Prijmeni, Jmeno", "select count(*) from M020"},
        {"M121", {}, "(A.Stred in ('10','20'))", "(Obdobi = 202403)", "Prijmeni, Jmeno", ""},
        {"M121", [] { TM002.StrediskaDoch.clear(); TM002.Trideni = 2; }, "", "(Obdobi = 202403)", "CPracov", ""},
        {"M140", {}, "", "(Obdobi = 202402)", x, ""},
        {"M061", {}, "", "(Obdobi >= 202403)", x, ""},
        {"M161", {}, "", "(Obdobi = 202403)", x, ""},
        {"K031", {}, "", "(CU = 3)", x, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        vychozi();
        if (p.nastav) p.nastav();
        k->Tabulka = p.tabulka;
        k->Q1order = x;
        k->QryRecordCount->setSql({});
        k->NastavZakladniFiltr();
        EXPECT_EQ(k->f5editW1, p.w1);
        EXPECT_EQ(k->f5editW2, p.w2);
        EXPECT_EQ(k->Q1order, p.poradi);
        EXPECT_EQ(k->QryRecordCount->sql(), p.pocet);
    }
    k->Tabulka = "KT01";
    TU001 = TU001Rec{};
    TS001 = TS001Rec{};
    TS002 = TS002Rec{};
    TM001 = TM001Rec{};
    TM002 = TM002Rec{};
    Volby = InstallOptions{};
}

}   // namespace
