// Rights: the template of the system database with the user's own rows of
// each firm laid over it, the main-menu rights, column rights, firm access and
// the copy of the users into the firm databases.
#include <gtest/gtest.h>
#include <QAction>
#include <QDateTime>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include "support/prostredi.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/prava.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace testsupport;

namespace {

class Prava : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a template of our own in place of the delivered one
        proved(p.sysDb(), QStringLiteral("delete from H012 where CU = 0"));
        for (const char* radek : {"S021,F2,A", "S021,F6,N", "S021,f9,a", "CISL,47,N", "CISL,48,N", "H023,F2,A"}) {
            const QStringList v = QString::fromLatin1(radek).split(QLatin1Char(','));
            proved(p.sysDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (0, :P1, :P2, :P3)"),
                   {v[0], v[1], v[2]});
        }
        // user 4 in firm 0: refused new entries of S021, and a pair the template lacks
        proved(p.datDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (4, 'S021', 'F2', 'N')"));
        proved(p.datDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (4, 'S099', 'F2', 'N')"));
        // another user's refusal in firm 0 touches nobody else
        proved(p.datDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (9, 'H023', 'F2', 'N')"));
        TH002.CU = 4;
    }
    void nacti()
    {
        FormH02->NactiVzorPrav();
        FormH02->NactiPravaUziv();
    }
    Prostredi p;
    ui::Responder r;
};

} // namespace

TEST_F(Prava, TemplateAndTheFirmsOwnRowsDecideEachCheck)
{
    struct Pripad {
        const char* tab;
        const char* kod;
        bool firma0, firma1;
    };
    const std::vector<Pripad> pripady = {
        {"S021", "F2", false, true},   // the firm's own refusal, only in that firm
        {"s021", "f2", false, true},   // letter case ignored
        {"S021", "F6", false, false},  // the template refuses for users without a row
        {"S021", "F9", false, false},  // a lower-case "a" is no allowance
        {"S099", "F2", true, true},    // no template row: the user row is ignored
        {"H023", "F2", true, true},    // another user's refusal
        {"XXXX", "99", true, true},    // no row at all
        {"CISL", "47", true, true},    // real-estate lists without the real-estate database
        {"CISL", "48", true, true},    // never in the template
    };
    nacti();
    for (const Pripad& c : pripady)
        EXPECT_EQ(FormH02->PravoTab(QString::fromLatin1(c.tab), QString::fromLatin1(c.kod)), c.firma0)
            << c.tab << " " << c.kod << " firm 0";
    p.prepniFirmu(1);
    nacti();
    for (const Pripad& c : pripady)
        EXPECT_EQ(FormH02->PravoTab(QString::fromLatin1(c.tab), QString::fromLatin1(c.kod)), c.firma1)
            << c.tab << " " << c.kod << " firm 1";

    TH002.QXRealOpen = 1;
    nacti();
    EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("CISL"), QStringLiteral("47")));
    EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("CISL"), QStringLiteral("48")));
}

TEST_F(Prava, EmptyTemplateAllowsEverything)
{
    proved(p.sysDb(), QStringLiteral("delete from H012"));
    nacti();
    EXPECT_TRUE(FormH02->Prava->IsEmpty());
    EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F2")));
}

TEST(PravaMenu, MenuRightsEnableAndDisableTheirItems)
{
    // the main window's contract: each action carries its right in the property "pravo"
    QMainWindow okno;
    QMenu* soubor = okno.menuBar()->addMenu(QStringLiteral("Soubor"));
    QMenu* mzdy = okno.menuBar()->addMenu(QStringLiteral("Mzdy"));
    std::map<QString, QAction*> akce;
    for (const char* kod : {"SOUB11", "SOUB12", "SOUB13", "SOUB43", "UCTO11", "UCTO12", "SKLA11", "MZDY11", "MZDY13",
                            "VYRO99"}) {
        QMenu* m = QByteArray(kod).startsWith("MZDY") ? mzdy : soubor;
        QAction* a = m->addAction(QString::fromLatin1(kod));
        // the file menu carries the items' tags, the others the codes as text
        if (QByteArray(kod).startsWith("SOUB")) a->setProperty(VlastnostPrava, 100 + QByteArray(kod).mid(4).toInt());
        else a->setProperty(VlastnostPrava, QString::fromLatin1(kod));
        akce[QString::fromLatin1(kod)] = a;
    }
    QAction* bezPrava = soubor->addAction(QStringLiteral("Konec"));
    // the payroll module's rule, as its form registers it at start-up
    RegistrujPravaMezd();

    TFormH02 f(QStringLiteral("/tmp/"), QString());
    f.Prava = std::make_shared<MemTable>();
    PripravTabulkuPrav(*f.Prava);
    for (const char* radek : {"SOUB,11,N", "SOUB,12,N", "SOUB,13,N", "SOUB,43,A", "UCTO,11,N", "UCTO,12,A",
                              "MZDY,11,A", "MZDY,13,A", "UCTO,1x,N", "VYRO,99,N"}) {
        const QStringList v = QString::fromLatin1(radek).split(QLatin1Char(','));
        f.Prava->Append();
        for (int i = 0; i < 3; ++i) f.Prava->field(i).setAsString(v[i]);
        f.Prava->Post();
    }

    struct Pripad {
        int cu;
        int spravceMzdy;
        const char* vypVyk;
        std::map<QString, bool> povoleno;
    };
    const std::vector<Pripad> pripady = {
        {5, 0, "A", {{"SOUB11", false}, {"SOUB12", true}, {"SOUB13", false}, {"UCTO11", false},
                     {"UCTO12", true}, {"SKLA11", true}, {"MZDY11", true}, {"MZDY13", true}, {"VYRO99", true}}},
        {0, 0, "N", {{"SOUB11", true}, {"SOUB12", true}, {"UCTO11", false}, {"MZDY11", true},
                     {"MZDY13", false}}},
        {0, 1, "A", {{"SOUB11", true}, {"MZDY11", false}, {"MZDY13", false}}},
        {5, 1, "A", {{"MZDY11", true}, {"MZDY13", true}}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.cu * 10 + c.spravceMzdy);
        for (auto& [k, a] : akce) a->setEnabled(true);
        TH002.CU = int16_t(c.cu);
        TM001.SpravceMzdy = c.spravceMzdy;
        TM001.VypVyk = QString::fromLatin1(c.vypVyk);
        f.NastavPravaMenu(&okno);
        for (const auto& [k, ma] : c.povoleno) EXPECT_EQ(akce[k]->isEnabled(), ma) << k.toStdString();
        // the database maintenance shows to the administrator alone, whatever the rights say
        EXPECT_EQ(akce["SOUB43"]->isVisible(), c.cu == 0);
        EXPECT_EQ(akce["SOUB43"]->isEnabled(), c.cu == 0);
        EXPECT_TRUE(bezPrava->isEnabled());
    }
    // an item without a right keeps the state the main window gave it
    akce["SKLA11"]->setEnabled(false);
    f.NastavPravaMenu(&okno);
    EXPECT_FALSE(akce["SKLA11"]->isEnabled());
    TM001 = TM001Rec();
    TH002 = TH002Rec();
}

TEST(PravaMenu, RightsCodesOfActions)
{
    struct Pripad {
        QVariant pravo;
        bool ok;
        const char* skupina;
        int polozka;
    };
    const std::vector<Pripad> pripady = {
        {111, true, "SOUB", 11},          {QStringLiteral("643"), true, "MZDY", 43}, {891, true, "KANC", 91},
        {QStringLiteral("SOUB11"), true, "SOUB", 11}, {QStringLiteral("soub;12"), true, "SOUB", 12},
        {QStringLiteral("MZDY 91"), true, "MZDY", 91}, {QStringLiteral("SOUB"), false, "", 0},
        {QStringLiteral("SOUBxx"), false, "", 0},     {QVariant(), false, "", 0},
        {911, false, "", 0},              {42, false, "", 0},                        {300, false, "", 0},
    };
    for (const Pripad& c : pripady) {
        QString s;
        int n = 0;
        EXPECT_EQ(RozlozKodPrava(c.pravo, s, n), c.ok) << c.pravo.toString().toStdString();
        if (c.ok) {
            EXPECT_EQ(s, QString::fromLatin1(c.skupina));
            EXPECT_EQ(n, c.polozka);
        }
    }
}

TEST_F(Prava, ColumnRightsGoToTheirLists)
{
    for (const char* radek : {"4,H031,Nazev,1", "4,H031,ico,2", "4,H031,Mesto,3", "4,H032,Ucet,2", "5,H031,Dic,2"}) {
        const QStringList v = QString::fromLatin1(radek).split(QLatin1Char(','));
        proved(p.datDb(), QStringLiteral("insert into H009 (CU, Tabulka, Atribut, Pravo) values (:P1, :P2, :P3, :P4)"),
               {v[0].toInt(), v[1], v[2], v[3].toInt()});
    }
    QStringList zak{QStringLiteral("PUVODNI")}, pov;
    FormH02->NactiPravaAtr(4, QStringLiteral("H031"), zak, pov);
    EXPECT_EQ(zak, (QStringList{QStringLiteral("PUVODNI"), QStringLiteral("ICO")}));
    EXPECT_EQ(pov, QStringList{QStringLiteral("NAZEV")});
}

TEST_F(Prava, FirmAccessRefusedByAnyRefusingRow)
{
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (4, 1, 'A')"));
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (4, 1, 'N')"));
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (4, 2, 'A')"));
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (4, 3, 'n')"));
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (6, 0, 'N')"));
    for (auto [firma, ma] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}, {3, false}, {7, true}}) {
        bool pravo = false;
        FormH02->PravoFirmy(firma, pravo);
        EXPECT_EQ(pravo, ma) << "firm " << firma;
    }
    EXPECT_FALSE(FormH02->TransS3->active());
}

TEST_F(Prava, UsersAreCopiedIntoTheFirmWithoutPasswordsOnlyWhenChanged)
{
    p.pridejUzivatele(0, QStringLiteral("správce"), QStringLiteral("0123456789012345678901234567890123456789"), 0);
    p.pridejUzivatele(2, QStringLiteral("Dvořák"), QStringLiteral("tajne"), 1);
    FormH02->NactiUzivatele();
    ASSERT_EQ(FormH02->H011->RecordCount(), 2);
    EXPECT_EQ(FormH02->H011->Lookup(QStringLiteral("CU"), 2, QStringLiteral("uzivatel")).toString(),
              QStringLiteral("Dvořák"));

    auto kopie = [&] {
        return pocet(p.datDb(), QStringLiteral("select count(*) from H011"));
    };
    // never copied into this firm: the first call copies
    FormH02->AktualizaceH011();
    EXPECT_EQ(kopie(), 2);
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H011 where HESLO is not null or HESLOF9 is not null")), 0);
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select ROLEU from H011 where CU = 2")), QStringLiteral("skupina"));
    EXPECT_FALSE(hodnota(p.sysDb(), QStringLiteral("select TEXT from H006 where CU = 0 and KOD = 'H011DAT0'")).isEmpty());

    // the users were written in the user management since: copied again once
    proved(p.sysDb(), QStringLiteral("insert into H006 (CU, KOD, TEXT) values (0, 'H011SYS', :P1)"),
           {CasLogu(programtime::now().addSecs(-5))});
    proved(p.datDb(), QStringLiteral("delete from H011 where CU = 2"));
    FormH02->AktualizaceH011();
    EXPECT_EQ(kopie(), 1);   // not later than the firm's stamp: nothing copied
    proved(p.sysDb(), QStringLiteral("update H006 set TEXT = :P1 where KOD = 'H011SYS'"),
           {CasLogu(programtime::now().addSecs(5))});
    FormH02->AktualizaceH011();
    EXPECT_EQ(kopie(), 2);
    // the other firm has its own stamp
    p.prepniFirmu(1);
    FormH02->AktualizaceH011();
    EXPECT_EQ(kopie(), 2);
    EXPECT_TRUE(r.texts().isEmpty());
}

TEST_F(Prava, FailedCopyKeepsTheFirmsUsersAndTheStamp)
{
    p.pridejUzivatele(0, QStringLiteral("správce"), QStringLiteral("x"), 0);
    p.pridejUzivatele(2, QStringLiteral("Dvořák"), QStringLiteral("y"), 1);
    proved(p.datDb(), QStringLiteral("insert into H011 (CU, UZIVATEL) values (1, 'původní')"));
    // the firm database refuses the second row of the copy
    proved(p.datDb(), QStringLiteral("create exception E_TEST_KOPIE 'kopie odmítnuta'"));
    proved(p.datDb(), QStringLiteral("create trigger T_TEST_KOPIE for H011 before insert as\n"
                                     "begin\n  if (new.CU = 2) then exception E_TEST_KOPIE;\nend"));
    FormH02->NactiUzivatele();
    FormH02->AktualizaceH011();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nepovedlo se aktualizovat tabulku uživatelů !")});
    EXPECT_EQ(hodnota(p.datDb(), QStringLiteral("select list(UZIVATEL) from H011")), QStringLiteral("původní"));
    EXPECT_TRUE(hodnota(p.sysDb(), QStringLiteral("select TEXT from H006 where KOD = 'H011DAT0'")).isEmpty());
    EXPECT_EQ(pocet(p.datDb(), QStringLiteral("select count(*) from H005 where ZMENA = 'AktualizaceH011'")), 1);
    EXPECT_TRUE(LogRadky().join("\n").contains("kopie odmítnuta"));
}

// The delivered template lists the access cards: a user refused the card
// book's F9 can no longer assign or release a card.
TEST(PravaSablony, TheAccessCardsCanBeRefused)
{
    Prostredi p;
    ui::Responder r;
    proved(p.datDb(), QStringLiteral("insert into H012 (CU, Tabulka, Kod, Pravo) values (4, 'H010', 'F9', 'N')"));
    TH002.CU = 4;
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    EXPECT_FALSE(FormH02->PravoTab(QStringLiteral("H010"), QStringLiteral("F9")));
    EXPECT_TRUE(FormH02->PravoTab(QStringLiteral("H010"), QStringLiteral("F2")));
}
