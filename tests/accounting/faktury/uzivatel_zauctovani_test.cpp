// An issued invoice posted into the journal as a user meets it on a fresh
// installation: after "Zapsat" the book asks "Zaúčtovat fakturu ?", the
// journal opens with the invoice's counter-lines, "Zapsat" there writes the
// journal rows and marks the invoice posted, and the invoice book comes back
// to the front. A request while the journal is busy with another document is
// refused.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/formu11.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "platform/ui.h"
#include "shared/context/seznamoken.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;

namespace uzivatelzauctovani {

class UzivatelZauctovaniTest : public fakturytest::FakturyTest {
protected:
    // The journal's rows of the invoice, "MD|DAL|KC" in their order.
    QStringList radkyDeniku(const QString& faktura)
    {
        QStringList r;
        db::Transaction t(data(), db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select UCETM, UCETD, KC from H052 where ZDROJ = 'FV' and DOKLAD = :D order by RADEK"));
        q.ParamByName(QStringLiteral("D")).setInt64(faktura.toLongLong());
        for (q.ExecQuery(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("UCETM")).AsString().trimmed() + QLatin1Char('|')
                     + q.FieldByName(QStringLiteral("UCETD")).AsString().trimmed() + QLatin1Char('|')
                     + q.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2);
        return r;
    }
    // The invoice of the issue written straight into the book's tables: 3 × 10,00
    // at 21 % and 2,5 × 5,00 at 12 %, total 50,30 to pay 50,00.
    QString vlozFakturuVydanou()
    {
        const QDate dnes = programtime::today();
        vlozFakturu({240001,
                     {{"NAZEV", QStringLiteral("Delta s.r.o.")}, {"DATVYST", dnes}, {"DATDPH", dnes},
                      {"KCBD2", QStringLiteral("30")}, {"KCDPH2", QStringLiteral("6.30")}, {"KCBD1", QStringLiteral("12.50")},
                      {"KCDPH1", QStringLiteral("1.50")}, {"FAKTCELK", QStringLiteral("50")}, {"KCCELC", QStringLiteral("50")}}},
                    {{{"POPIS", QStringLiteral("Montáž")}, {"MNOZ", QStringLiteral("3")}, {"PCENA", QStringLiteral("10")},
                      {"KCBD", QStringLiteral("30")}, {"TYPDPH", QStringLiteral("210")}, {"SAZBADPH", QStringLiteral("21")}},
                     {{"POPIS", QStringLiteral("Materiál")}, {"MNOZ", QStringLiteral("2.5")}, {"PCENA", QStringLiteral("5")},
                      {"KCBD", QStringLiteral("12.50")}, {"TYPDPH", QStringLiteral("215")}, {"SAZBADPH", QStringLiteral("12")}}});
        return QStringLiteral("240001");
    }
    // What the book does after "Zaúčtovat fakturu ?" is answered Yes.
    TFormU11* zauctuj(const QString& faktura)
    {
        ZauctujDoklad(QStringLiteral("FV"), faktura.toLongLong());
        zpracuj();
        return program->okno<TFormU11>();
    }
};

TEST_F(UzivatelZauctovaniTest, RequestedInvoicePostsToJournalAndBookReturns)
{
    const QString n = vlozFakturuVydanou();
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    TFormU11* d = zauctuj(n);
    ASSERT_TRUE(d) << zpravy().join('\n').toStdString();
    ASSERT_TRUE(d->bF2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(d->typDok, 27);
    EXPECT_EQ(d->U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64(), n.toLongLong());
    EXPECT_EQ(d->U051.FieldByName(QStringLiteral("UCETD")).AsString().trimmed().toStdString(), "311000");
    // The lines on screen: VAT at the reduced and basic rate, the bases to the sales of services, the rounding.
    QStringList radky;
    for (d->U052.First(); !d->U052.Eof(); d->U052.Next())
        radky << d->U052.FieldByName(QStringLiteral("UCETM")).AsString().trimmed() + QLatin1Char('|')
                     + d->U052.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2);
    ASSERT_EQ(radky.size(), 4) << radky.join('\n').toStdString();
    EXPECT_TRUE(radky.at(0).startsWith(QLatin1String("343")) && radky.at(0).endsWith(QLatin1String("|1.50"))) << radky.at(0).toStdString();
    EXPECT_TRUE(radky.at(1).startsWith(QLatin1String("343")) && radky.at(1).endsWith(QLatin1String("|6.30"))) << radky.at(1).toStdString();
    EXPECT_EQ(radky.at(2).toStdString(), "602000|42.50");
    EXPECT_EQ(radky.at(3).toStdString(), "648000|-0.30");
    EXPECT_EQ(d->celkMD, d->celkDAL);
    // On screen: the invoice tab with the invoice's number and account, the lines in its grid.
    EXPECT_EQ(d->PageControl2->currentIndex(), 5);
    ASSERT_TRUE(d->editHlavicky(5, QStringLiteral("FAKTURAD")));
    EXPECT_EQ(d->editHlavicky(5, QStringLiteral("FAKTURAD"))->text(), n);
    EXPECT_EQ(d->editHlavicky(5, QStringLiteral("UCETD"))->text().toStdString(), "311000");
    EXPECT_EQ(d->DBGridU052[5]->model()->rowCount(), 4);

    // Posting again over the lines asks first: No keeps them, Yes puts the same lines anew.
    program->odpovedi().clear();
    d->U052.Last();
    d->U052.Edit();
    d->U052.FieldByName(QStringLiteral("POZNAMKA")).setAsString(QStringLiteral("upraveno"));
    d->U052.Post();
    program->odpovedi().answer(ui::No);
    d->ZauctujFakturu();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Účetní doklad není prázdný !\rPřepsat zaúčtování ?")));
    d->U052.Last();
    EXPECT_EQ(d->U052.FieldByName(QStringLiteral("POZNAMKA")).AsString().toStdString(), "upraveno");
    program->odpovedi().answer(ui::Yes);
    d->ZauctujFakturu();
    EXPECT_EQ(d->U052.RecordCount(), 4);
    d->U052.Last();
    EXPECT_NE(d->U052.FieldByName(QStringLiteral("POZNAMKA")).AsString().toStdString(), "upraveno");

    program->odpovedi().clear();
    klikni(d->btnZapsat);
    zpracuj();
    const QStringList h052 = radkyDeniku(n);
    ASSERT_EQ(h052.size(), 4) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(h052.at(0).startsWith(QLatin1String("311000|343"))) << h052.at(0).toStdString();
    EXPECT_TRUE(h052.at(1).startsWith(QLatin1String("311000|343"))) << h052.at(1).toStdString();
    EXPECT_EQ(h052.at(2).toStdString(), "311000|602000|42.50");
    EXPECT_EQ(h052.at(3).toStdString(), "311000|648000|-0.30");
    EXPECT_EQ(hodnota(data(), "select ZAUCT from H023 where FAKTURA = " + n).toStdString(), "A");
    EXPECT_EQ(hodnota(data(), "select count(*) from H074 where FAKTURA = " + n).toStdString(), "1");
    // Back to browsing in the journal, and the invoice book in front again.
    EXPECT_FALSE(d->bF2);
    EXPECT_EQ(PoziceOkna(k), PoziceHornihoOkna());
}

TEST_F(UzivatelZauctovaniTest, RequestWhileJournalIsBusyIsRefused)
{
    const QString n = vlozFakturuVydanou();
    ASSERT_TRUE(program->menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    zpracuj();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d);
    // A general document begun: F2 and "Obecné zúčtování 2" in the type dialog.
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(QStringLiteral("btnU2"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        d->DBGrid1->setFocus();
        klavesa(Qt::Key_F2);
        zpracuj();
    }
    ASSERT_TRUE(d->bF2);
    program->odpovedi().clear();
    EXPECT_EQ(zauctuj(n), d);
    EXPECT_TRUE(program->odpovedi().saw(
        QStringLiteral("V účetním deníku se právě zapisuje doklad !\rNení možno pokračovat v zápisu dokladu !")))
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(d->typDok, 22);
    EXPECT_EQ(hodnota(data(), "select ZAUCT from H023 where FAKTURA = " + n).toStdString(), "N");
}

// A request left by "Zrušit zápis" is over: correcting a written document
// afterwards keeps the journal in front.
TEST_F(UzivatelZauctovaniTest, CancelledRequestDoesNotReturnAfterALaterCorrection)
{
    const QString n = vlozFakturuVydanou();
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    TFormU11* d = zauctuj(n);
    ASSERT_TRUE(d && d->bF2);
    klikni(d->btnZapsat);
    zpracuj();
    ASSERT_EQ(radkyDeniku(n).size(), 4) << zpravy().join('\n').toStdString();
    // The same invoice asked for again, and the entry left.
    d = zauctuj(n);
    ASSERT_TRUE(d && d->bF2);
    program->odpovedi().answer(ui::Yes);
    klikni(d->btnZrusit);
    zpracuj();
    ASSERT_FALSE(d->bF2);
    // F9 on the written document, "Zapsat".
    d->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(d->pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {QStringLiteral("FV"), n}));
    d->DBGrid1->setFocus();
    klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(d->bF9) << zpravy().join('\n').toStdString();
    klikni(d->btnZapsat);
    zpracuj();
    EXPECT_FALSE(d->bF9) << zpravy().join('\n').toStdString();
    EXPECT_EQ(PoziceOkna(d), PoziceHornihoOkna());
}

// A received invoice: its lines on the debit side against the supplier account.
TEST_F(UzivatelZauctovaniTest, RequestedReceivedInvoicePostsItsLinesOnTheDebitSide)
{
    const QDate dnes = programtime::today();
    testsupport::proved(data(), "insert into H021 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, KCBD2, KCDPH2, KCCELC, FAKTCELK)"
                                " values (:P1, 1, 'Dodavatel a.s.', :P2, :P2, 100, 21, 121, 121)",
                        {240007, dnes});
    testsupport::proved(data(), "insert into H022 (ID, FAKTURA, RADEK, TYPDPH, SAZBADPH, KCBD, UCET, POPIS)"
                                " values (1, 240007, 1, '310', 21, 100, '501000', 'Materiál')");
    ZauctujDoklad(QStringLiteral("FP"), 240007);
    zpracuj();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(d->typDok, 26);
    program->odpovedi().clear();
    klikni(d->btnZapsat);
    zpracuj();
    QStringList r;
    db::Transaction t(data(), db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select UCETM, UCETD, KC from H052 where ZDROJ = 'FP' and DOKLAD = 240007 order by RADEK"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("UCETM")).AsString().trimmed() + QLatin1Char('|')
                 + q.FieldByName(QStringLiteral("UCETD")).AsString().trimmed() + QLatin1Char('|')
                 + q.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2);
    ASSERT_EQ(r.size(), 2) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(r.at(0).startsWith(QLatin1String("343")) && r.at(0).endsWith(QLatin1String("|21.00"))) << r.at(0).toStdString();
    EXPECT_TRUE(r.at(1).startsWith(QLatin1String("501000|")) && r.at(1).endsWith(QLatin1String("|100.00"))) << r.at(1).toStdString();
    EXPECT_EQ(r.at(0).section(QLatin1Char('|'), 1, 1), r.at(1).section(QLatin1Char('|'), 1, 1));
    EXPECT_EQ(hodnota(data(), "select ZAUCT from H021 where FAKTURA = 240007").toStdString(), "A");
}

// A cash document that is not there: the cash entry opens on the cash tab, says so and takes nothing.
TEST_F(UzivatelZauctovaniTest, MissingCashDocumentLeavesTheCashEntryEmpty)
{
    ZauctujDoklad(QStringLiteral("PV"), 1000001);
    zpracuj();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->bF2);
    EXPECT_EQ(d->typDok, 25);
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Nebyl nalezen žádný nezaúčtovaný pokladní(V) doklad")))
        << zpravy().join('\n').toStdString();
    EXPECT_TRUE(d->U052.IsEmpty());
    EXPECT_TRUE(d->DBGrid52->rowCount() == 0);
}

TEST_F(UzivatelZauctovaniTest, MissingInvoiceLeavesTheEntryEmpty)
{
    TFormU11* d = zauctuj(QStringLiteral("999999"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Nebyla nalezena žádná nezaúčtovaná faktura !")))
        << zpravy().join('\n').toStdString();
    EXPECT_TRUE(d->U052.IsEmpty());
}

// The book's own road: a typed invoice written, the question answered Yes,
// and the journal in front with the invoice's entry for the user to check.
// The line is typed without a VAT type: choosing the output types by keys
// comes with the fixes of the VAT-type list.
TEST_F(UzivatelZauctovaniTest, TypedInvoiceAnsweredYesOpensItsPosting)
{
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    pridejRadek(QStringLiteral("Montáž"), QStringLiteral("3"), QStringLiteral("10"), QString());
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    zapsat();
    program->odpovedi().fallback = ui::No;
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?"))) << zpravy().join('\n').toStdString();
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Zaúčtování faktury zatím není k dispozici.")));
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d) << zpravy().join('\n').toStdString();
    EXPECT_EQ(PoziceOkna(d), PoziceHornihoOkna());
    EXPECT_TRUE(d->bF2);
    EXPECT_EQ(d->typDok, 27);
    EXPECT_EQ(d->U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64(), n.toLongLong());
    EXPECT_EQ(d->U051.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2).toStdString(), "30.00");
    EXPECT_FALSE(d->U052.IsEmpty());
    EXPECT_EQ(d->celkMD, d->celkDAL);
}

// The posting declined after "Zapsat" is done later from the book: its
// "Zaúčtovat" opens the posting dialog on the current invoice, whose
// "Zaúčtovat" writes the journal rows the journal's entry would and marks the
// invoice posted; a posted invoice is found no more and the dialog stays open.
TEST_F(UzivatelZauctovaniTest, DeclinedPostingIsDoneLaterFromTheBook)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Odběratel s.r.o."));
    pridejRadek(QStringLiteral("Montáž"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("210"));
    // Every question answered No, "Zaúčtovat fakturu ?" among them.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::No;
    zapsat();
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    ASSERT_TRUE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?"))) << zpravy().join('\n').toStdString();
    ASSERT_EQ(hodnota(data(), "select KCBD2 || '|' || KCDPH2 || '|' || ZAUCT from H023 where FAKTURA = " + n).toStdString(),
              "1000.0000|210.0000|N");
    EXPECT_FALSE(program->okno<TFormU11>());
    // The next invoice the book began is left empty.
    if (k->bF2) {
        klikni(k->btnZrusit);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2 || k->bF9);
    // One command posts: there is no second one for the marked invoices.
    for (QPushButton* b : k->findChildren<QPushButton*>())
        EXPECT_NE(b->text().remove(QLatin1Char('&')).trimmed(), QStringLiteral("Zaúčtovat označené"));

    ASSERT_TRUE(naFakturu(n.toLongLong()));
    QPushButton* zauctovat = tlacitko(QStringLiteral("Zaúčtovat"));
    ASSERT_TRUE(zauctovat);
    ASSERT_TRUE(zauctovat->isEnabled());
    // The dialog on the current invoice, "Zaúčtovat" in it.
    const auto vDialogu = [&](const std::function<void(TFormUD5*)>& krok) {
        bool bylo = false;
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormUD5*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            bylo = true;
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Zaúčtování vystavených faktur (označeny faktury: 0)"));
            EXPECT_EQ(dlg->FAKTURA1->text(), n);
            EXPECT_EQ(dlg->FAKTURA2->text(), n);
            EXPECT_FALSE(dlg->CheckBox1->isChecked());
            krok(dlg);
        });
        program->odpovedi().clear();
        klikni(zauctovat);
        zpracuj();
        EXPECT_TRUE(bylo) << "\"Zaúčtovat\" opened no posting dialog";
    };
    vDialogu([&](TFormUD5* dlg) {
        klikni(dlg->btnZauct);
        EXPECT_FALSE(dlg->isVisible());
    });
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Bylo zaúčtováno 1 faktur !"))) << zpravy().join('\n').toStdString();
    EXPECT_FALSE(program->okno<TFormU11>() && program->okno<TFormU11>()->bF2);
    EXPECT_EQ(radkyDeniku(n), (QStringList{QStringLiteral("311000|343021|210.00"), QStringLiteral("311000|602000|1000.00")}))
        << zpravy().join('\n').toStdString();
    // Every account of the posting is one of the fresh chart's.
    EXPECT_EQ(hodnota(data(), "select count(*) from H052 where ZDROJ = 'FV' and DOKLAD = " + n
                                  + " and (UCETM not in (select UCET from HC01) or UCETD not in (select UCET from HC01))")
                  .toStdString(),
              "0");
    EXPECT_EQ(hodnota(data(), "select ZAUCT from H023 where FAKTURA = " + n).toStdString(), "A");
    // The list was read again: its row shows the invoice posted.
    ASSERT_TRUE(naFakturu(n.toLongLong()));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZAUCT")).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(PoziceOkna(k), PoziceHornihoOkna());

    // Posted now: nothing found, the dialog stays open, nothing more written.
    vDialogu([&](TFormUD5* dlg) {
        klikni(dlg->btnZauct);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Nebyla nalezena žádná faktura k zaúčtování")))
            << zpravy().join('\n').toStdString();
        klikni(dlg->btnZrusit);
    });
    EXPECT_EQ(radkyDeniku(n).size(), 2);
    EXPECT_EQ(hodnota(data(), "select count(*) from H079 where ZDROJ = 'FV' and DOKLAD = " + n).toStdString(), "1");
}

// A correction of an invoice whose posting was declined offers it again after
// its write; once posted, a correction offers it no more.
TEST_F(UzivatelZauctovaniTest, CorrectionOfAnUnpostedInvoiceOffersThePostingAgain)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Odběratel s.r.o."));
    pridejRadek(QStringLiteral("Montáž"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("210"));
    program->odpovedi().fallback = ui::No;   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    if (k->bF2) {
        klikni(k->btnZrusit);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2 || k->bF9);

    const auto opravit = [&](const QString& ulice, const QString& pole = QStringLiteral("ULICE")) {
        // F9 on the invoice's row of the list.
        k->PageControl1->setCurrentIndex(0);
        zpracuj();
        ASSERT_TRUE(naFakturu(n.toLongLong()));
        // The row clicked, then F9.
        const QModelIndex radek = k->DBGrid1->currentIndex();
        ASSERT_TRUE(radek.isValid());
        klikni(k->DBGrid1->viewport(), k->DBGrid1->visualRect(radek).center());
        ASSERT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), n);
        klavesa(Qt::Key_F9);
        zpracuj();
        ASSERT_TRUE(k->bF9) << zpravy().join('\n').toStdString();
        napisDoHlavy(pole, ulice);
        zapsat();
        ASSERT_FALSE(k->bF9) << zpravy().join('\n').toStdString();
        ASSERT_EQ(hodnota(data(), "select " + pole + " from H023 where FAKTURA = " + n), ulice);
    };
    // Declined again: nothing posted.
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(opravit(QStringLiteral("Dlouhá 1")));
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?"))) << zpravy().join('\n').toStdString();
    EXPECT_FALSE(program->okno<TFormU11>());
    // Accepted: the journal's entry of the invoice, written.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;   // "Zaúčtovat fakturu ?"
    ASSERT_NO_FATAL_FAILURE(opravit(QStringLiteral("Dlouhá 2")));
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?"))) << zpravy().join('\n').toStdString();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(d->U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64(), n.toLongLong());
    klikni(d->btnZapsat);
    zpracuj();
    EXPECT_EQ(radkyDeniku(n).size(), 2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hodnota(data(), "select ZAUCT from H023 where FAKTURA = " + n).toStdString(), "A");

    // Posted: the correction warns that it is posted and offers no posting.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;   // "Faktura je již zaúčtována ! …", and any other
    ASSERT_NO_FATAL_FAILURE(opravit(QStringLiteral("Dlouhá 3")));
    program->odpovedi().fallback = ui::No;
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Faktura je již zaúčtována !\rOpravdu chcete fakturu opravit ?")))
        << zpravy().join('\n').toStdString();
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?"))) << zpravy().join('\n').toStdString();
    EXPECT_FALSE(d->bF2);

    // The posted invoice's customer corrected: its journal texts name the new customer.
    const auto texty = [&] {
        return testsupport::orezaneRadky(data(), "select POZNAMKA from H052 where ZDROJ = 'FV' and DOKLAD = " + n + " order by RADEK")
            .join(QLatin1Char('|'));
    };
    ASSERT_TRUE(texty().contains(QStringLiteral("Odběratel s.r.o."))) << texty().toStdString();
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    ASSERT_NO_FATAL_FAILURE(opravit(QStringLiteral("Odběratel Nový s.r.o."), QStringLiteral("NAZEV")));
    program->odpovedi().fallback = ui::No;
    EXPECT_FALSE(texty().contains(QStringLiteral("Odběratel s.r.o."))) << texty().toStdString();
    EXPECT_TRUE(texty().contains(QStringLiteral("Odběratel Nový s.r.o."))) << texty().toStdString();
    EXPECT_EQ(radkyDeniku(n).size(), 2) << zpravy().join('\n').toStdString();
}

} // namespace uzivatelzauctovani
