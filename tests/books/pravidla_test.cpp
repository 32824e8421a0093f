// The rules of the books' tables: those the modules register, applied by the
// book base exactly as it applied them when it kept them itself, and those a
// book of the tests registers for its own table.
#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include "kniha.h"
#include "addresses/knihy.h"
#include "books/pravidlaknih.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/context/th002.h"
#include "shell/knihymodulu.h"
#include "platform/programtime.h"


namespace {

// The basic filters and fixed conditions that the modules give their tables.
TEST_F(KnihaTest, BasicFiltersAndFixedConditionsOfTheModulesTables)
{
    RegistrujKnihyModulu();
    TFormKT01* k = otevri();
    proved(inst.dm().pFIBDBSys, "update or insert into H003 (CISLOFIRMY, ROK) values (0, '2024') matching (CISLOFIRMY)");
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
    const qint64 archiv = QDate(2024, 12, 31).daysTo(programtime::today());
    struct Pripad {
        const char* tabulka;
        std::function<void()> nastav;
        QString w1, w2, poradi, pocet;
    };
    const QString x = "X";
    const Pripad pripady[] = {
        {"KT01", {}, "", "", x, ""},
        {"H031", {}, "(not (coalesce(Dp,'') starting '9'))", "", x, ""},
        // A cancelled received invoice (no dates left) stays listed as well.
        {"H021", {}, "(((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - 30))) OR (DATVYST IS NULL))", "", x, ""},
        {"H023", {}, "", "", x, ""},
        // A cancelled issued invoice (no dates left) stays listed.
        {"H023", [] { TU001.FVPocDnu = 15; }, "(((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - 15))) OR (DATVYST IS NULL))", "", x, ""},
        {"H055", {}, "(DATVYST > (CURRENT_DATE - 90))", "", x, ""},
        {"H055", [] { TU001.Rok = 2023; }, QString("(DATVYST > (CURRENT_DATE - %1))").arg(archiv + 90), "", x, ""},
        {"U131", {}, "(Por > 0) and (Datum > (CURRENT_DATE - 185)) and ((DatVyriz is null) or (DatVyriz > (current_date - 7)))", "", x, ""},
        {"S010", {}, "(coalesce(KoefMJ,0) >= 0)", "", x, ""},
        {"S011", {}, "((coalesce(Skryta,'N') <> 'A') and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 1; Volby.ZaklFiltrJedenDen = true; },
         "((coalesce(KoefMJ,0) >= 0) and (coalesce(Skryta,'N') <> 'A') and (SKLAD IN (1,2)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 2; },
         "((coalesce(Skryta,'N') <> 'A') and (SKLAD IN (3,4)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
        {"S011", [] { TS001.S011_Mistni = 2; TS002.SeznamSkladu2 = "3) or (1=1"; },
         "((coalesce(Skryta,'N') <> 'A') and (SKLAD IN (-1)) and (not coalesce(Poloha,' ') starting '!'))", "", x, ""},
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

namespace {

// The sample book gives its table rules of its own, with no change of the book base.
TEST_F(KnihaTest, TheSampleBookRegistersItsOwnFilterAndRefreshStatement)
{
    const QString obnov = "SELECT * FROM KT01 WHERE (RADA = :OLD_RADA) AND (CISLO = :OLD_CISLO)";
    RegistrujKnihu("KT01", {
        .zakladniFiltr =
            [](TZakladniFiltr& f) {
                f.f5editW1 = "(CISLO > " + f.dnuZpet(10) + ")";
                f.f5editW2 = "(RADA = 'A')";
            },
        .obnov = obnov,
        .zapisNaStrance = true,
    });
    TFormKT01* k = otevri();
    EXPECT_EQ(k->Q1obnov, obnov);
    EXPECT_EQ(k->pFIBDataSet1->RefreshSQL, obnov);
    EXPECT_TRUE(k->CheckBoxF5zak->isEnabled());
    EXPECT_TRUE(k->CheckBoxF5zak->isChecked());
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 5);   // A 12 .. A 20
    EXPECT_EQ(k->klic1v(), "A++12");

    // "Základní ..." switches the basic filter off; the fixed condition stays.
    k->CheckBoxF5zak->setChecked(false);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 10);

    // A new entry started on a later page stays there.
    k->PageControl1->setCurrentIndex(2);
    k->btnNova->click();
    EXPECT_EQ(k->PageControl1->currentIndex(), 2);
    k->btnZrusit->click();

    // Without its rules the book has none of them, and a new entry moves to the detail page.
    delete k;
    ZrusKnihu("KT01");
    k = otevri();
    EXPECT_TRUE(k->Q1obnov.isEmpty());
    EXPECT_FALSE(k->CheckBoxF5zak->isEnabled());
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 20);
    k->PageControl1->setCurrentIndex(2);
    k->btnNova->click();
    EXPECT_EQ(k->PageControl1->currentIndex(), 1);
    k->btnZrusit->click();
}

// The definition of a book is read without any window.
TEST_F(KnihaTest, TheDefinitionOfABookIsReadWithoutAWindow)
{
    TDefiniceKnihy d;
    d.Tabulka = "KT01";
    d.NactiDefiniciKnihy();
    d.NactiPoleF3();
    d.nactiPoradi();
    d.NactiPodminkyF5();
    EXPECT_EQ(d.Q1dotaz, "select * from KT01");
    EXPECT_EQ(d.TabPohl.str(), "KT01");
    EXPECT_EQ(d.TabKeyF, "RADA;CISLO");
    EXPECT_EQ(d.pklic, 2);
    EXPECT_EQ(d.nazevKnihy2, "Testovací kniha");
    EXPECT_EQ(d.f3pocet, 1);
    EXPECT_EQ(d.f4pocet, 2);
    EXPECT_EQ(d.f4param[2].Nazev.str(), "NAZEV");
    EXPECT_EQ(d.f5poc, 1);
}

// A book over the address book: the basic filter and the firms hidden from the users,
// as the address module registers them.
class TFormAdresy : public TFormH90 {
public:
    TFormAdresy(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
    {
        setObjectName(QStringLiteral("FormAdresy"));
        Tabulka = "H031";
    }
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

TEST_F(KnihaTest, TheAddressBookHidesRestrictedFirmsFromUsers)
{
    RegistrujKnihyAdresare();
    proved(inst.dm().pFIBDBSys, "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, PODMINKA, TRIDENI, KLIC1A, POPIS, PORADI)"
                                " values ('H031', '', 'select * from H031', '', 'CISLO', 'CISLO', 'Adresář', 1)");
    proved(inst.dm().pFIBDBData, "delete from H031");
    proved(inst.dm().pFIBDBData, "insert into H031 (CISLO, NAZEV, DP, OMEZENIZPRAC) values (1, 'Běžná', null, 0)");
    proved(inst.dm().pFIBDBData, "insert into H031 (CISLO, NAZEV, DP, OMEZENIZPRAC) values (2, 'Skrytá', '91', 0)");
    proved(inst.dm().pFIBDBData, "insert into H031 (CISLO, NAZEV, DP, OMEZENIZPRAC) values (3, 'Omezená', null, 1)");
    struct Pripad { int uzivatel; bool zakladni; const char* cisla; };
    for (const Pripad& p : {Pripad{3, true, "1"}, Pripad{3, false, "1,2"}, Pripad{0, true, "1,3"}, Pripad{0, false, "1,2,3"}}) {
        SCOPED_TRACE(QString("user %1, basic filter %2").arg(p.uzivatel).arg(p.zakladni).toStdString());
        TH002.CU = p.uzivatel;
        TFormAdresy* k = OtevriKnihu<TFormAdresy>(QStringLiteral("Adresář"));
        EXPECT_EQ(k->Q1obnov, "SELECT * FROM H031 WHERE (CISLO = :OLD_CISLO)");
        k->CheckBoxF5zak->setChecked(p.zakladni);
        k->pFIBDataSet1->FetchAll();
        QStringList cisla;
        for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r) cisla << k->klicRadku(r);
        EXPECT_EQ(cisla.join(','), p.cisla);
        delete k;
    }
}

// The rules that act on their own: the received invoices of an approving user,
// the order of the stock cards.
TEST(PravidlaKnih, ApprovalOfReceivedInvoicesAndTheOrderOfStockCards)
{
    RegistrujKnihyModulu();
    const TPravidlaKnihy* faktury = PravidlaKnihy("H021");
    ASSERT_TRUE(faktury && faktury->podminkaUzivatele);
    struct Pripad { int schvaleni; const char* stupen; const char* vlastni; const char* vysledek; };
    const QString schvaluje = "(Faktura in (select distinct Faktura from H046 where CUS = 7))";
    for (const Pripad& p : {Pripad{1, "1", "", "S"}, Pripad{0, "1", "", ""}, Pripad{1, "2", "", ""},
                            Pripad{1, "1", "(CASTKA > 0)", "(CASTKA > 0)"}}) {
        SCOPED_TRACE(p.vlastni);
        TU001.FPSchvalZp = p.schvaleni;
        TH002.Stupen = p.stupen;
        TH002.CU = 7;
        QString podminka = p.vlastni;
        faktury->podminkaUzivatele(podminka);
        EXPECT_EQ(podminka, QString(p.vysledek) == "S" ? schvaluje : QString(p.vysledek));
    }
    TU001 = TU001Rec{};
    TH002 = TH002Rec{};

    const TPravidlaKnihy* karty = PravidlaKnihy("S011");
    ASSERT_TRUE(karty && karty->poradiSeznamu);
    EXPECT_EQ(karty->poradiSeznamu("SKLAD,CISLO"), "SKLAD,A.CISLO");
    EXPECT_EQ(karty->poradiSeznamu("NAZEV,MJ,PCENA"), "A.NAZEV,A.MJ,A.PCENA");
}

}   // namespace
