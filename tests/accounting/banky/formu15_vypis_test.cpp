// A statement imported from a statement file shown in the book: its head,
// its lines paired with invoices, the split panel, the line kept when the
// user comes back to the detail; and the delete of a whole statement, which
// a posted or paid statement refuses.
#include "accounting/banky/formu15_okno.h"
#include <QGroupBox>

namespace formu15_test {

namespace {
const QDate kDen(2026, 3, 16);
}

TEST_F(OknoVypisu, AnImportedStatementShowsItsHeadItsPairedLinesAndTheAmountToSplit)
{
    ucet(1, QStringLiteral("2000145399"), QStringLiteral("CZK"));
    vydana(2024001, 2024001, u("Delta s.r.o."), QStringLiteral("CZK"), "1", "1210", "1210");
    const QString f = souborVypisu(slozka, QStringLiteral("vypis.gpc"),
                                   {zaznam074(QStringLiteral("2000145399"), 1000000, 1071000, 5, kDen),
                                    zaznam075(QStringLiteral("2000145399"), QStringLiteral("1234567"), 121000, 2024001,
                                              u("Delta s.r.o."), kDen),
                                    zaznam075(QStringLiteral("2000145399"), QStringLiteral("7654321"), -50000, 0,
                                              u("Najem kancelare"), kDen)});
    const bv::VysledekImportu v = importuj(1, {f});
    ASSERT_EQ(v.pocetVypisu, 1) << v.zpravy.join(QStringLiteral(" / ")).toStdString();
    otevri();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    detail();
    EXPECT_EQ(hlava("KNIHA"), QStringLiteral("1"));
    EXPECT_EQ(hlava("VYPIS"), QStringLiteral("5"));
    EXPECT_EQ(hlava("POL"), QStringLiteral("2"));
    EXPECT_EQ(hlava("DOKLADUC"), QStringLiteral("10005"));
    EXPECT_EQ(hlava("MENA"), QStringLiteral("CZK"));
    EXPECT_TRUE(hlava("DATUMUC").isEmpty());
    QTableView* g = k->CRDBGrid21;
    ASSERT_EQ(g->model()->rowCount(), 2);
    // The receipt is paired with the issued invoice of its amount.
    EXPECT_EQ(bunka(g, 0, "FAKTURA"), QStringLiteral("2024001"));
    EXPECT_EQ(bunka(g, 0, "TYP"), QStringLiteral("2"));
    EXPECT_TRUE(bunka(g, 1, "FAKTURA").isEmpty());
    // A statement without a rate hides the currency amounts; the panel shows the CZK amount.
    const int cm = qobject_cast<MemTableModel*>(g->model())->columnOf(QStringLiteral("OBRATCM"));
    ASSERT_GE(cm, 0);
    EXPECT_TRUE(g->isColumnHidden(cm));
    EXPECT_EQ(k->LabelCastka->text(), bunka(g, 0, "OBRAT"));
    EXPECT_FALSE(k->LabelCastka->text().isEmpty());
    EXPECT_EQ(k->LabelNazevPuctu->text(), bunka(g, 0, "NAZEVPUCTU"));

    // Down to the second line: the panel follows it.
    g->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    EXPECT_EQ(k->H044.RecNo(), 2);
    EXPECT_EQ(k->LabelCastka->text(), bunka(g, 1, "OBRAT"));
    // Back from the list, the detail keeps that line.
    k->PageControl1->setCurrentWidget(k->TabList1);
    zpracuj();
    detail();
    EXPECT_EQ(k->H044.RecNo(), 2);
    EXPECT_EQ(g->currentIndex().row(), 1);

    // The advice import comes with later work and is not offered; the line
    // filter is; "Zápis úhrad" waits for its parameter.
    EXPECT_FALSE(k->btnNactiAvizo->isEnabled());
    EXPECT_TRUE(k->RadioGroupUhrady->isEnabled());
    EXPECT_FALSE(k->btnKontrolaUhrad->isVisible());
    EXPECT_FALSE(k->btnZapisUhrad->isEnabled());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
}

TEST_F(OknoVypisu, APostedOrPaidStatementIsKeptAndAnOpenOneIsDeletedWithItsLinesAndAdvice)
{
    ucet(1, QStringLiteral("2000145399"), QStringLiteral("CZK"));
    QStringList zaznamy;
    for (int vypis : {5, 6, 7, 8}) {
        zaznamy << zaznam074(QStringLiteral("2000145399"), 0, 10000, vypis, kDen.addDays(vypis))
                << zaznam075(QStringLiteral("2000145399"), QStringLiteral("1234567"), 10000, 0, u("Platba"),
                             kDen.addDays(vypis));
    }
    ASSERT_EQ(importuj(1, {souborVypisu(slozka, QStringLiteral("tri.gpc"), zaznamy)}).pocetVypisu, 4);
    // Statement 5 was posted by the journal, statement 6 paid an invoice, 7 carries the mark of
    // its written payments (advice lines that paid nothing); 8 has an advice line.
    proved(u("update H043 set DATUMUC = current_date where VYPIS = 5"));
    proved(u("update H043 set DATUMUHR = current_date where VYPIS = 7"));
    proved(u("insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, KURZ, KOEFKURZU, CU) "
             "values (1, 'BV', 10006, 1, current_date, 100, 0, 1, 1, 1)"));
    proved(u("insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, FAKTURA, OBRAT) values (gen_id(H045_ID, 1), 1, 8, 1, 1, "
             "'FV', 1, 100)"));
    otevri();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 4);
    struct Pripad {
        int radek;
        const char* zprava;
    };
    for (const Pripad& c : {Pripad{0, "Výpis č.1-5 je zaúčtován - nelze jej vymazat !"},
                            Pripad{1, "Z výpisu č.1-6 byly zapsány úhrady faktur - nelze jej vymazat !"},
                            Pripad{2, "Z výpisu č.1-7 byly zapsány úhrady faktur - nelze jej vymazat !"}}) {
        SCOPED_TRACE(c.radek);
        k->pFIBDataSet1->setCurrent(c.radek);
        p.odpovedi().clear();
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
        // Refused before the question, nothing deleted.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(c.zprava)});
        EXPECT_EQ(radky(u("select count(*) from H043")), QStringList{u("4")});
        EXPECT_EQ(radky(u("select count(*) from H044")), QStringList{u("4")});
    }
    // "No" keeps the open statement.
    k->pFIBDataSet1->setCurrent(3);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu vymazat výpis č.1-8 ?")});
    EXPECT_EQ(radky(u("select count(*) from H043")), QStringList{u("4")});
    // "Yes" deletes its head, lines and advice lines together, logged, and the list moves on.
    k->pFIBDataSet1->setCurrent(3);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu vymazat výpis č.1-8 ?")});
    EXPECT_EQ(radky(u("select VYPIS from H043 order by VYPIS")), QStringList({u("5"), u("6"), u("7")}));
    EXPECT_EQ(radky(u("select distinct VYPIS from H044 order by VYPIS")), QStringList({u("5"), u("6"), u("7")}));
    EXPECT_EQ(radky(u("select count(*) from H045")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H005 where TABULKA = 'H043' and ZMENA = :P1"), {u("Výmaz položky")}),
              QStringList{u("1")});
    // The last statement gone, the list stands on the one before it.
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    EXPECT_EQ(k->pFIBDataSet1->FieldValue(QStringLiteral("VYPIS")).toInt(), 7);
}

} // namespace formu15_test
