// Writing firms where two databases or two workstations meet: the archive
// year's mirroring into the next year's database (one two-phase commit), and
// two workstations storing the same new name at once.
#include <QPushButton>
#include <QTemporaryDir>
#include "adresar.h"
#include "platform/secrets.h"
#include "books/seznamknihy.h"
#include "shared/context/th002.h"

namespace {

// The next year's firm database is the installation's second firm database.
testsupport::VolbyInstalace sDalsimRokem()
{
    testsupport::VolbyInstalace v;
    v.druhaFirmaSoubor = QStringLiteral("dalsi.fdb");
    return v;
}

struct DalsiRokTest : AdresarTest {
    DalsiRokTest() : AdresarTest(sDalsimRokem()) {}
    db::Database& d2() { return inst.dm().DBDalsiRok; }

    void SetUp() override
    {
        AdresarTest::SetUp();
        d2().connect({}, druhaFirma->path(), testsupport::dbUser(), testsupport::dbPassword());
        // The open year 2023 is an archive year: the firm's current year is 2024.
        TH002.Rok = "2023";
        // The next year has numbered more firms already.
        proved(d2(), "set generator H031_ID to 40");
        // The next year's database refuses at commit any transaction that wrote the firm "ODMITNOUT".
        proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                     "IF (EXISTS (SELECT 1 FROM H031 WHERE NAZEV = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    }
    void TearDown() override
    {
        d2().disconnect();
        AdresarTest::TearDown();
    }
    void novaFirma(TFormH32* k, const QString& nazev)
    {
        k->btnNova->click();
        ASSERT_TRUE(k->bF2);
        napis(k, "NAZEV", nazev);
        ASSERT_TRUE(pridej(k->firma.H033, {{"JMENO", "Jana"}}));
        ASSERT_TRUE(pridej(k->firma.H034, {{"DATUM", QDate(2023, 12, 1)}, {"TEXT", QString::fromUtf8("Nabídka")}}));
    }
};

TEST_F(DalsiRokTest, TheFirmGetsTheSameNumberInBothYearsOrIsInNeither)
{
    TFormH32* k = otevri();
    novaFirma(k, QStringLiteral("Kappa"));
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    }
    EXPECT_EQ(hodnota("select CISLO from H031 where NAZEV = 'Kappa'"), "41");
    EXPECT_EQ(hodnota("select CISLO from H031 where NAZEV = 'Kappa'", &d2()), "41");
    EXPECT_EQ(radky("select CKP, JMENO from H033 where CISLO = 41"), QStringList{"1|Jana"});
    EXPECT_EQ(radky("select CKP, JMENO from H033 where CISLO = 41", &d2()), QStringList{"1|Jana"});
    // Events stay in the year they belong to; the history goes into both.
    EXPECT_EQ(hodnota("select count(*) from H034 where CISLO = 41"), "1");
    EXPECT_EQ(hodnota("select count(*) from H034", &d2()), "0");
    EXPECT_EQ(radky("select ZMENA from H076 where CISLO = 41 order by ZMENA"), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(radky("select ZMENA from H076 where CISLO = 41 order by ZMENA", &d2()), (QStringList{"1", "3", "4"}));
    // This year's numbers follow the next year's.
    EXPECT_EQ(hodnota("select gen_id(H031_ID, 0) from RDB$DATABASE"), "40");
    EXPECT_FALSE(inst.dm().TransDalsiRok.active());
    EXPECT_FALSE(k->pFIBTransactionU1->active());

    // The next year's database refuses: neither database keeps the firm.
    novaFirma(k, QStringLiteral("ODMITNOUT"));
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8("Chyba při zápisu změn")});
    }
    EXPECT_EQ(hodnota("select count(*) from H031 where NAZEV = 'ODMITNOUT'"), "0");
    EXPECT_EQ(hodnota("select count(*) from H031 where NAZEV = 'ODMITNOUT'", &d2()), "0");
    EXPECT_EQ(hodnota("select count(*) from H033"), "1");
    EXPECT_EQ(hodnota("select count(*) from H033", &d2()), "1");
    EXPECT_FALSE(inst.dm().TransDalsiRok.active());
    EXPECT_FALSE(k->pFIBTransactionU1->active());
    // The refused firm stays typed in, to mend or to cancel.
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    k->btnZrusit->click();
    ASSERT_FALSE(k->bF2);

    // An edit is repeated in the next year too.
    k->pFIBDataSet1->setCurrent(0);
    k->btnOpravit->click();
    ASSERT_TRUE(k->bF9);
    napis(k, "TELEFON1", QStringLiteral("567 000 111"));
    k->btnZapsat->click();
    EXPECT_EQ(hodnota("select TELEFON1 from H031 where CISLO = 41"), "567 000 111");
    EXPECT_EQ(hodnota("select TELEFON1 from H031 where CISLO = 41", &d2()), "567 000 111");
}

TEST_F(AdresarTest, TwoWorkstationsStoreTheSameNewNameAtOnce)
{
    // The other workstation has written "Omega" with its contact and not committed yet.
    db::Database druha;
    druha.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t2(druha);
    FirmaAdresare jina;
    ASSERT_TRUE(jina.Definuj());
    jina.Nova(4, QStringLiteral("Druhý"));
    jina.H031.FieldByName("NAZEV").setAsString("Omega");
    ASSERT_TRUE(pridej(jina.H033, {{"JMENO", "Jejich osoba"}, {"CKP", 1}}));
    ZmenyFirmy zmeny;
    zmeny.H031 = zmeny.H033 = true;
    const int cislo = ZapisFirmu(t2, nullptr, jina, zmeny, true, false, 4);

    TFormH32* k = otevri();
    k->btnNova->click();
    {
        ui::Responder r;
        napis(k, "NAZEV", QStringLiteral("Omega"));   // not visible yet: no message
        ASSERT_TRUE(pridej(k->firma.H033, {{"JMENO", "Moje osoba"}}));
        EXPECT_TRUE(r.texts().isEmpty());
        k->btnZapsat->click();
        ASSERT_EQ(r.texts().size(), 2) << r.texts().join(" / ").toStdString();
        EXPECT_TRUE(r.texts()[0].startsWith(QString::fromUtf8("Firma se zadaným názvem Omega\rjiž je v adresáři zapsána:")));
        EXPECT_EQ(r.texts()[1], QString::fromUtf8("Nelze provést zápis do adresáře !"));
    }
    t2.commit();
    EXPECT_EQ(radky("select CISLO from H031"), QStringList{QString::number(cislo)});
    EXPECT_EQ(radky("select CISLO, JMENO from H033"), QStringList{QString::number(cislo) + "|Jejich osoba"});
    EXPECT_EQ(radky("select distinct CISLO from H076"), QStringList{QString::number(cislo)});
}

// The firm's PDF password is stored sealed under the installation's key and
// opens again; without a usable key nothing is stored in clear.
TEST_F(AdresarTest, ThePdfPasswordIsStoredSealed)
{
    QTemporaryDir klice;
    secrets::setSharedKeyFile(klice.filePath("secrets.key"));
    FirmaAdresare f;
    ASSERT_TRUE(f.Definuj());
    f.Nova(4, QStringLiteral("Druhý"));
    f.H031.FieldByName("NAZEV").setAsString("Heslová");
    f.H031.FieldByName("HESLOPDF").setAsString("Tajné-PDF");
    ZmenyFirmy zmeny;
    zmeny.H031 = true;
    {
        db::Transaction t(inst.dm().pFIBDBData);
        ZapisFirmu(t, nullptr, f, zmeny, true, false, 4);
        t.commit();
    }
    const QString ulozene = hodnota("select HESLOPDF from H031 where NAZEV = 'Heslová'");
    EXPECT_TRUE(secrets::isSealed(ulozene)) << ulozene.toStdString();
    EXPECT_FALSE(ulozene.contains("Tajné"));
    bool ok = false;
    EXPECT_EQ(secrets::open(ulozene, &ok), "Tajné-PDF");
    EXPECT_TRUE(ok);

    // the key's folder is gone: the write is refused, nothing in clear
    FirmaAdresare g;
    ASSERT_TRUE(g.Definuj());
    g.Nova(4, QStringLiteral("Druhý"));
    g.H031.FieldByName("NAZEV").setAsString("Bez klíče");
    g.H031.FieldByName("HESLOPDF").setAsString("Jiné-heslo");
    secrets::setSharedKeyFile(klice.filePath("chybi/secrets.key"));
    {
        db::Transaction t(inst.dm().pFIBDBData);
        EXPECT_THROW(ZapisFirmu(t, nullptr, g, zmeny, true, false, 4), secrets::KeyError);
        t.rollbackQuietly();
    }
    EXPECT_EQ(hodnota("select count(*) from H031 where HESLOPDF containing 'Jiné'"), "0");
    secrets::setSharedKeyFile({});
}

} // namespace

namespace {

// The current year writes into its own database only, even with the next
// year's database connected.
TEST_F(DalsiRokTest, TheCurrentYearIsNotMirrored)
{
    TH002.Rok = "2024";
    TFormH32* k = otevri();
    novaFirma(k, QStringLiteral("Ný"));
    ui::Responder r;
    k->btnZapsat->click();
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(" / ").toStdString();
    EXPECT_EQ(hodnota("select CISLO from H031 where NAZEV = 'Ný'"), "1");
    EXPECT_EQ(hodnota("select count(*) from H031", &d2()), "0");
    EXPECT_EQ(hodnota("select count(*) from H076", &d2()), "0");
}

} // namespace
