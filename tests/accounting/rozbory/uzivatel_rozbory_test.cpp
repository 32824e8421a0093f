// The journal's analysis pages as a user works them from a fresh first start:
// opening balances typed after F9, the month turnovers computed and printed,
// open items that follow the typed documents, compared, marked, cleared into
// a new entry and rebuilt, and their summary and ageing printed into PDFs.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_rozbory.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

struct Denik {
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;

    template <class W = QWidget> W* najdi(const char* jmeno) const
    {
        W* w = okno ? okno->findChild<W*>(QLatin1String(jmeno)) : nullptr;
        if (!w) ADD_FAILURE() << "no widget " << jmeno;
        return w;
    }
    QPushButton* tlacitko(const QString& text) const
    {
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    bool otevri()
    {
        if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return false;
        okno = qobject_cast<TFormU11*>(program.h01().findChild<QWidget*>(QStringLiteral("FormU11")));
        program.odpovedi().clear();
        return okno != nullptr;
    }
    void stranka(const QString& titulek) { testsupport::zalozka(okno->PageControl1, titulek); }
    // A general document: the header's credit account and amount, one debit line per (account, amount, symbol).
    void doklad(const QString& ucetD, const QString& kc, const QString& symbolD,
                const std::vector<std::tuple<QString, QString, QString>>& radky)
    {
        stranka(QStringLiteral("Seznam"));
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton); });
            QTest::keyClick(okno, Qt::Key_F2);
            UzivatelskyProgram::zpracujUdalosti();
        }
        UzivatelskyProgram::klikni(najdi("DBEdit1_UCETD"));
        UzivatelskyProgram::pis(ucetD);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(kc);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        if (!symbolD.isEmpty()) testsupport::prepis(najdi("DBEdit1_FAKTURAD"), symbolD);
        auto* mrizka = najdi<QTableView>("DBGridU052_1");
        UzivatelskyProgram::klikni(mrizka->viewport(), QPoint(5, 5));
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        bool prvni = true;
        for (const auto& [ucet, castka, symbol] : radky) {
            if (!prvni) UzivatelskyProgram::klavesa(Qt::Key_Down);
            prvni = false;
            UzivatelskyProgram::pis(ucet);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(QStringLiteral("Řádek"));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(castka);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::pis(symbol);
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
        }
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zapsat")));
        UzivatelskyProgram::klikni(tlacitko(QStringLiteral("Zrušit zápis")));
    }
    // F6 on the page shown, report `sestava` previewed and saved as a PDF in
    // `slozka`; its text, or nothing when no PDF came.
    QString tiskni(const QString& sestava, const QString& slozka, const std::function<void(QWidget*)>& dialog = {})
    {
        {
            testsupport::ModalniSkript s;
            s.pak([sestava](QWidget* dlg) {
                auto* seznam = dlg->findChild<QListWidget*>();
                ASSERT_TRUE(seznam);
                const auto polozky = seznam->findItems(sestava, Qt::MatchExactly);
                ASSERT_FALSE(polozky.isEmpty()) << sestava.toStdString();
                seznam->setCurrentItem(polozky.first());
                for (QPushButton* b : dlg->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("Náhled"))) QTest::mouseClick(b, Qt::LeftButton);
            });
            if (dialog) s.pak(dialog);
            if (!slozka.isEmpty()) {
                s.pak([](QWidget* nahled) {
                    for (QAction* a : nahled->findChildren<QAction*>())
                        if (a->text() == QStringLiteral("Uložit do PDF")) a->trigger();
                    for (QAction* a : nahled->findChildren<QAction*>())
                        if (a->text() == QStringLiteral("Zavřít náhled")) a->trigger();
                });
                s.pak([slozka](QWidget* dlg) {
                    const auto pole = dlg->findChildren<QLineEdit*>();
                    ASSERT_GE(pole.size(), 2);
                    pole[0]->setText(QStringLiteral("rozbor"));
                    pole[1]->setText(slozka);
                    for (QPushButton* b : dlg->findChildren<QPushButton*>())
                        if (b->text() == QStringLiteral("Uložit do PDF")) QTest::mouseClick(b, Qt::LeftButton);
                });
            }
            QTest::keyClick(okno, Qt::Key_F6);
            UzivatelskyProgram::zpracujUdalosti();
        }
        if (slozka.isEmpty()) return {};
        const QStringList pdf = QDir(slozka).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdf.size() != 1) return {};
        const QString text = testsupport::textPdf(QDir(slozka).filePath(pdf.first()), true).replace(QChar(0x00A0), QLatin1Char(' '));
        for (const QString& f : pdf) QFile::remove(QDir(slozka).filePath(f));
        return text;
    }
};

QString bunka(QTableWidget* g, int r, int s) { return g->item(r, s) ? g->item(r, s)->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString(); }

}  // namespace

TEST(UzivatelRozbory, OpeningBalancesTypedAfterF9OpenTheMonthTurnoversAndTheirPrint)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    QTemporaryDir cil;

    // Nothing computed yet: the turnovers print refuses.
    d.stranka(QStringLiteral("Obraty účtů"));
    d.tiskni(QStringLiteral("Obraty účtů"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Obraty dosud nebyly vypočteny !"))) << d.program.odpovedi().texts().join(" | ").toStdString();

    d.stranka(QStringLiteral("Počáteční stav"));
    auto* ps = d.najdi<QTableWidget>("CRDBGridH053");
    UzivatelskyProgram::klikni(ps->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::pis(QStringLiteral("311000"));
    for (int i = 0; i < 5; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("1000"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("300"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatPS"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select UCET || '/' || cast(PSMD as integer) || '/' || cast(PSDAL as integer) from H053")),
              QStringLiteral("311000/1000/300"))
        << d.program.odpovedi().texts().join(" | ").toStdString();
    const QString soucty = d.najdi<QLabel>("StatusBarPS")->text().replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(soucty.contains(QStringLiteral("1 000,00")) && soucty.contains(QStringLiteral("700,00"))) << soucty.toStdString();

    d.stranka(QStringLiteral("Obraty účtů"));
    testsupport::prepis(d.najdi("DBEditA71"), QStringLiteral("311000"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypObraty"));
    auto* mesice = d.najdi<QTableWidget>("CRDBGridA71");
    ASSERT_EQ(mesice->rowCount(), 12);
    EXPECT_EQ(bunka(mesice, 0, 0), QString::number(TU001.Rok * 100 + 1));
    EXPECT_EQ(bunka(mesice, 0, 5), QStringLiteral("700,00"));
    EXPECT_EQ(bunka(mesice, 0, 6), QStringLiteral("0,00"));
    EXPECT_EQ(bunka(mesice, 1, 1), QStringLiteral("700,00"));
    EXPECT_EQ(bunka(mesice, 1, 2), QStringLiteral("0,00"));
    // The range is this user's next time.
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("OBRATUCET1")), QStringLiteral("311000"));

    if (!pdf) GTEST_SKIP() << "no pdftotext";
    const QString text = d.tiskni(QStringLiteral("Obraty účtů"), cil.path());
    for (const QString& co : {QStringLiteral("Obraty účtů"), QStringLiteral("311000"), QString::number(TU001.Rok * 100 + 2),
                              QStringLiteral("1 000,00"), QStringLiteral("700,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

TEST(UzivatelRozbory, OpenItemsFollowTheTypedDocumentsAndAreClearedRebuiltAndPrinted)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    // Two invoices on symbols 77 and 78, then 77 paid.
    d.doklad(QStringLiteral("602000"), QStringLiteral("1500"), {},
             {{QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77")},
              {QStringLiteral("311000"), QStringLiteral("500"), QStringLiteral("78")}});
    d.doklad(QStringLiteral("311000"), QStringLiteral("1000"), QStringLiteral("77"),
             {{QStringLiteral("221000"), QStringLiteral("1000"), QString()}});
    db::Database& f = DataModule1->pFIBDBData;
    ASSERT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 3) << d.program.odpovedi().texts().join(" | ").toStdString();
    // The open items came with the documents, no rebuild asked.
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H054 where FAKTURA = 77")), 2);
    const int h054 = testsupport::pocet(f, QStringLiteral("select count(*) from H054"));

    // The marked journal lines: by lines only, and only marked ones.
    d.stranka(QStringLiteral("Seznam"));
    d.tiskni(QStringLiteral("Označené položky deníku"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Zvolte režim zobrazení položek !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    UzivatelskyProgram::klikni(d.okno->rbPolozky);
    d.program.odpovedi().clear();
    d.tiskni(QStringLiteral("Označené položky deníku"), {});
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Není označený žádný řádek !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    auto* seznamDeniku = d.najdi<QTableView>("DBGrid1");
    UzivatelskyProgram::klikni(seznamDeniku->viewport(), seznamDeniku->visualRect(seznamDeniku->model()->index(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    if (pdf) {
        QTemporaryDir cil;
        const QString text = d.tiskni(QStringLiteral("Označené položky deníku"), cil.path());
        for (const QString& co : {QStringLiteral("Označené položky účetního deníku"), QStringLiteral("311000")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("311000")), 1) << text.toStdString();
    }
    // The list shows the marked lines now; back to all documents.
    EXPECT_TRUE(d.okno->rbOznacene->isChecked());
    UzivatelskyProgram::klikni(d.okno->rbVsechny);
    UzivatelskyProgram::klikni(d.okno->rbDoklady);

    d.stranka(QStringLiteral("Saldokonto"));
    testsupport::prepis(d.najdi("DBEditA81"), QStringLiteral("311000"));
    testsupport::prepis(d.najdi("DBEditA83"), QString::number(TU001.Rok * 100 + 12));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypocet"));
    auto* seznam = d.najdi<QTableWidget>("CRDBGridA81");
    ASSERT_EQ(seznam->rowCount(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();   // the open 78 only
    EXPECT_EQ(bunka(seznam, 0, 1), QStringLiteral("78"));
    UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbSparovane);
    ASSERT_EQ(seznam->rowCount(), 1);
    EXPECT_EQ(bunka(seznam, 0, 1), QStringLiteral("77"));
    // The symbol's rows under it: the invoice and the payment; a double-click finds the row in the journal.
    auto* polozky = d.najdi<QTableWidget>("CRDBGridA82");
    ASSERT_EQ(polozky->rowCount(), 2);
    const QString zdroj = bunka(polozky, 1, 0), doklad = bunka(polozky, 1, 1);
    const QPoint kde = polozky->visualItemRect(polozky->item(1, 0)).center();
    UzivatelskyProgram::klikni(polozky->viewport(), kde);
    QTest::mouseDClick(polozky->viewport(), Qt::LeftButton, {}, kde);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(d.okno->PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.okno->pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), zdroj);
    EXPECT_EQ(d.okno->pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(), doklad);
    d.stranka(QStringLiteral("Saldokonto"));

    if (pdf) {
        QTemporaryDir cil;
        UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbVsechny);
        const QString text = d.tiskni(QStringLiteral("Saldokonto - přehled s položkami"), cil.path());
        for (const QString& co : {QStringLiteral("Saldokonto - přehled s položkami"), QStringLiteral("77"), QStringLiteral("78"),
                                  QStringLiteral("1 000,00"), QStringLiteral("500,00")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        const auto ok = [](QWidget* dlg) {
            auto* b = dlg->findChild<QPushButton*>(QStringLiteral("btnOK"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        const QString inventura = d.tiskni(QStringLiteral("Inventura účtů"), cil.path(), ok);
        for (const QString& co : {QStringLiteral("Inventura účtů - podle faktur"), QStringLiteral("78"), QStringLiteral("500,00")})
            EXPECT_TRUE(inventura.contains(co)) << co.toStdString() << " in\n" << inventura.toStdString();
        EXPECT_FALSE(inventura.contains(QRegularExpression(QStringLiteral("\\b77\\b")))) << inventura.toStdString();   // paired
        const QString rozbor = d.tiskni(QStringLiteral("Rozbor salda podle splatnosti"), cil.path());
        for (const QString& co : {QStringLiteral("Rozbor salda podle splatnosti"), QStringLiteral("Saldokonto - rozbor pohledávek"),
                                  QStringLiteral("78"), QStringLiteral("500,00")})
            EXPECT_TRUE(rozbor.contains(co)) << co.toStdString() << " in\n" << rozbor.toStdString();
    }

    // Marked with Space and posted: a new entry with the clearing lines, nothing written yet.
    UzivatelskyProgram::klikni(d.okno->StrankaSalda->rbNesparovane);
    UzivatelskyProgram::klikni(seznam->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZauctSaldo"));
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H052")), 3);
    ASSERT_EQ(d.okno->U052.RecordCount(), 2) << d.program.odpovedi().texts().join(" | ").toStdString();
    d.okno->U052.First();
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("UCETM")).AsString(), QStringLiteral("311000"));
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("KCDAL")).AsCurrency(), Currency::fromInt(500));
    d.okno->U052.Next();
    EXPECT_EQ(d.okno->U052.FieldByName(QStringLiteral("KCMD")).AsCurrency(), Currency::fromInt(500));
    d.program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(d.tlacitko(QStringLiteral("Zrušit zápis")));

    // The rebuild from the grid's menu: asked, done, the same rows again.
    d.stranka(QStringLiteral("Saldokonto"));
    d.program.odpovedi().clear();
    d.program.odpovedi().answer(ui::Yes);
    d.okno->StrankaSalda->mnuA81_11->trigger();
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Saldokonto za aktuální rok bylo obnoveno !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::pocet(f, QStringLiteral("select count(*) from H054")), h054);

    // A 20-digit symbol: told, nothing computed.
    d.program.odpovedi().clear();
    testsupport::prepis(d.najdi("DBEditA84"), QStringLiteral("12345678901234567890"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnVypocet"));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Párovací symbol má nejvýše 18 číslic !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
}

TEST(UzivatelRozbory, ABudgetIsNumberedByItsYearRefusesACoefficientOfLettersAndPrintsItsDrawdown)
{
    const bool pdf = testsupport::maProgram(QStringLiteral("pdftotext"));
    Denik d;
    ASSERT_TRUE(d.otevri());
    d.stranka(QStringLiteral("Rozpočet"));
    testsupport::prepis(d.najdi("EditNazevRozpoctu"), QStringLiteral("Rezie"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnNovyRozpocet"));
    auto* hlavicky = d.najdi<QTableWidget>("CRDBGridU171");
    ASSERT_EQ(hlavicky->rowCount(), 1) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(bunka(hlavicky, 0, 0), QString::number(TU001.Rok * 1000 + 1));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select NAZEV from U171")), QStringLiteral("Rezie"));

    // A coefficient of letters: told, nothing written.
    d.program.odpovedi().clear();
    testsupport::prepis(d.najdi("DBEditU1703"), QStringLiteral("abc"));
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnTvorbaRozpoctu"));
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Chybně zadaný koeficient - zadejte číslo !"))) << d.program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from U172")), 0);

    // F9: a line typed and written.
    UzivatelskyProgram::klikni(hlavicky->viewport(), hlavicky->visualItemRect(hlavicky->item(0, 0)).center());
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(d.okno->StrankaRozpoctu->opravuje());
    UzivatelskyProgram::pis(QStringLiteral("501000"));
    for (int i = 0; i < 5; ++i) UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::pis(QStringLiteral("2500"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::klikni(d.najdi<QPushButton>("btnZapsatU172"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select list(UCET || '=' || cast(ROZPOCETS as integer)) from U172")),
              QStringLiteral("501000=2500"))
        << d.program.odpovedi().texts().join(" | ").toStdString();

    // No bank statement yet: the payments overview says so and prints nothing.
    d.program.odpovedi().clear();
    d.tiskni(QStringLiteral("Přehled plateb z účtu"), {}, [](QWidget* dlg) {
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    EXPECT_TRUE(d.program.odpovedi().saw(QStringLiteral("Podle zadání nebyly vybrány žádné platby !"))) << d.program.odpovedi().texts().join(" | ").toStdString();

    if (!pdf) GTEST_SKIP() << "no pdftotext";
    QTemporaryDir cil;
    const QString text = d.tiskni(QStringLiteral("Čerpání rozpočtu"), cil.path(), [](QWidget* dlg) {
        auto* ok = dlg->findChild<QPushButton*>(QStringLiteral("btnOK"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    for (const QString& co : {QStringLiteral("Čerpání rozpočtu za podnik"), QString::number(TU001.Rok * 1000 + 1), QStringLiteral("Rezie"),
                              QStringLiteral("501000"), QStringLiteral("2 500,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}
