// Cancelling ("STORNO"), deleting (F8) and the posting flag of cash
// documents from the list of the cash book: a posted receipt cancelled loses
// its journal rows, a second cancel and a receipt in the EET book are
// refused, the delete and the flag follow the rights of the book's table and
// the flag follows the journal.
#include "accounting/pokladny/formu14_okno.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace formu14_test {

class StornoPokladny : public OknoPokladny {
protected:
    QString puvodni;
    void SetUp() override
    {
        OknoPokladny::SetUp();
        puvodni = TU001.PKZapisPol.str();
    }
    void TearDown() override { TU001.PKZapisPol = puvodni; }

    // A receipt of 1 000.00 + 210.00 VAT written and the list shown again;
    // `zauctovat`: posted at its write.
    void prijem(bool zauctovat)
    {
        TU001.PKZapisPol = zauctovat ? QStringLiteral("1") : QStringLiteral("0");
        nova();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
        bunka(QStringLiteral("POPIS"), u("Tržba"));
        bunka(QStringLiteral("KCBD"), QStringLiteral("1000"));
        // The account is asked for only where the write posts.
        if (zauctovat) bunka(QStringLiteral("UCET"), QStringLiteral("602000"));
        p.odpovedi().fallback = ui::No;
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
        ASSERT_FALSE(k->bF2);
        ASSERT_GE(k->pFIBDataSet1->current(), 0);
        p.odpovedi().clear();
    }
    QStringList storno(ui::Answer odpoved = ui::Yes)
    {
        p.odpovedi().clear();
        p.odpovedi().fallback = odpoved;
        EXPECT_TRUE(k->btnZrusit->isEnabled());
        EXPECT_EQ(k->btnZrusit->text(), QStringLiteral("STORNO"));
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
        p.odpovedi().fallback = ui::No;
        return p.odpovedi().texts();
    }
    // The F8 menu as it opens, and its item `jmeno` chosen.
    QStringList f8(const char* jmeno, ui::Answer odpoved = ui::Yes)
    {
        emit k->MenuF8->aboutToShow();
        QAction* a = k->MenuF8->findChild<QAction*>(QLatin1String(jmeno));
        EXPECT_TRUE(a);
        if (!a || !a->isVisible() || !a->isEnabled()) return {u("(not offered)")};
        p.odpovedi().clear();
        p.odpovedi().fallback = odpoved;
        a->trigger();
        zpracuj();
        p.odpovedi().fallback = ui::No;
        return p.odpovedi().texts();
    }
    QStringList hlava() { return radky(u("select ZNAK, DOKLAD, CASTKA, CASTKADPH, BP, DATUMUC, POPIS from H025")); }
};

TEST_F(StornoPokladny, APostedReceiptCancelledLosesItsPostingAndCannotBeCancelledTwice)
{
    prijem(true);
    ASSERT_EQ(radky(u("select count(*) from H052 where ZDROJ = 'PP'")), QStringList{u("2")});
    const QString dnes = radky(u("select DATUM from H025")).value(0);
    // Asked, but answered No: nothing changes.
    EXPECT_EQ(storno(ui::No), (QStringList{u("Pokladní doklad již byl zaúčtován !"),
                                           u("Opravdu chcete pokladní doklad 1-P-1 vystornovat ?")}));
    EXPECT_EQ(hlava(), QStringList{u("P|1|1210|210|N|%1|Tržba").arg(dnes)});
    EXPECT_EQ(storno(), (QStringList{u("Pokladní doklad již byl zaúčtován !"),
                                     u("Opravdu chcete pokladní doklad 1-P-1 vystornovat ?"),
                                     u("Pokladní doklad 1-P-1 byl vystornován !")}));
    EXPECT_EQ(hlava(), QStringList{u("P|1|0|0|A||*STORNO* Tržba")});
    EXPECT_EQ(radky(u("select RADEK, KCBD, KCDPH, POPIS from H026")), QStringList{u("1|0|0|*STORNO* Tržba")});
    EXPECT_EQ(radky(u("select count(*) from H052")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select TEXT from H079 order by ID")),
              (QStringList{u("zápis dokladu"), u("Storno zaúčtování při stornu pokladního dokladu")}));
    EXPECT_EQ(radky(u("select TEXT, CASTKA from H080 order by ID")),
              (QStringList{u("zápis dokladu|1210"), u("storno dokladu|1210")}));
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = :P1 and KLICE = '1-P-1'"), {u("STORNO pokladního dokladu")}),
              QStringList{u("1")});
    // The second time only the refusal.
    EXPECT_EQ(storno(), QStringList{u("Pokladní doklad 1-P-1 již byl vystornován !")});
    EXPECT_EQ(radky(u("select count(*) from H080")), QStringList{u("2")});
}

TEST_F(StornoPokladny, AReceiptInTheEetBookIsNeitherCancelledNorDeleted)
{
    prijem(false);
    testsupport::proved(DataModule1->pFIBDBData, "insert into U161 (ID, ZDROJ, DOKLAD, KCCELK) values (1, 'PP', 1000001, 1210)");
    const QStringList pred = hlava();
    EXPECT_EQ(storno(), QStringList{u("Doklad byl zapsán do EET, storno nelze provést !")});
    EXPECT_EQ(f8("mnuF8A6"), QStringList{u("Doklad byl zapsán do EET, výmaz nelze provést !")});
    EXPECT_EQ(hlava(), pred);
    EXPECT_EQ(radky(u("select count(*) from H026")), QStringList{u("1")});
}

TEST_F(StornoPokladny, DeleteRemovesTheDocumentAndFollowsTheRightOfTheTable)
{
    prijem(false);
    const QString otazka = u("Opravdu chcete provést výmaz dokladu 1-P-1 ?\rTato akce je nevratná ! Zrušené doklady nelze obnovit !");
    EXPECT_EQ(f8("mnuF8A6", ui::No), QStringList{otazka});
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("1")});
    // A user without the right to delete in the table is not offered the item.
    ASSERT_TRUE(FormH02 && FormH02->Prava && FormH02->Prava->isActive());
    MemTable& prava = *FormH02->Prava;
    const bool vzor = prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{u("H025"), u("FX")}, MemTable::CaseInsensitive);
    if (vzor) {
        prava.Edit();
    } else {
        prava.Append();
        prava.FieldByName(QStringLiteral("Tabulka")).setAsString(QStringLiteral("H025"));
        prava.FieldByName(QStringLiteral("Kod")).setAsString(QStringLiteral("FX"));
    }
    prava.FieldByName(QStringLiteral("Pravo")).setAsString(QStringLiteral("N"));
    prava.Post();
    ASSERT_FALSE(FormH02->PravoTab(QStringLiteral("H025"), QStringLiteral("FX")));
    EXPECT_EQ(f8("mnuF8A6"), QStringList{u("(not offered)")});
    ASSERT_TRUE(prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{u("H025"), u("FX")}, MemTable::CaseInsensitive));
    if (vzor) {
        prava.Edit();
        prava.FieldByName(QStringLiteral("Pravo")).setAsString(QStringLiteral("A"));
        prava.Post();
    } else {
        prava.Delete();
    }
    EXPECT_EQ(f8("mnuF8A6"), (QStringList{otazka, u("Výmaz dokladu 1-P-1 byl proveden !")}));
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H026")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select POPISZMENY, SEZNAMZMEN from H005 where ZMENA = 'TFormU14.mnuF8A6Click'")),
              QStringList{u("Výmaz dokladů|1++P++1")});
}

TEST_F(StornoPokladny, ThePostingFlagFollowsTheJournal)
{
    prijem(false);
    const QString dnes = radky(u("select DATUM from H025")).value(0);
    const QString otazka = u("Opravdu změnit stav zaúčtování pokladního dokladu ?");
    // No journal rows: the document cannot be marked posted.
    emit k->MenuF8->aboutToShow();
    EXPECT_EQ(k->mnuF8_A9->text(), u("Nastavit \"zaúčtováno\""));
    const QStringList odmitnuti = f8("mnuF8_A9");
    ASSERT_EQ(odmitnuti.size(), 2);
    EXPECT_EQ(odmitnuti[0], otazka);
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("1")});
    // Its journal rows written (as the journal posts it): now it can.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, UCETD, KC) values ('PP', 1000001, 1, '211000', '602000', 1210)");
    EXPECT_EQ(f8("mnuF8_A9"), QStringList{otazka});
    EXPECT_EQ(radky(u("select DATUMUC from H025")), QStringList{dnes});
    EXPECT_EQ(radky(u("select TEXT from H080 order by ID")),
              (QStringList{u("zápis dokladu"), u("změna stavu zaúčtování dokladu -> A")}));
    emit k->MenuF8->aboutToShow();
    EXPECT_EQ(k->mnuF8_A9->text(), u("Nastavit \"nezaúčtováno\""));
    // Marked not posted while its rows stay in the journal: refused.
    EXPECT_EQ(f8("mnuF8_A9").size(), 2);
    EXPECT_EQ(radky(u("select DATUMUC from H025")), QStringList{dnes});
    testsupport::proved(DataModule1->pFIBDBData, "delete from H052");
    EXPECT_EQ(f8("mnuF8_A9"), QStringList{otazka});
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("1")});
}

} // namespace formu14_test
