// The prints of a cash book as a whole from F6 of the cash books: the book of
// a period with its balance at the start and its running balances, the
// overviews of documents, the inventory to a day with the count of notes and
// coins, and the journal rows of a posted document; each read back from its PDF.
#include "accounting/pokladny/formu14_okno.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include "accounting/formu11.h"
#include "accounting/pokladny/formud7.h"
#include "accounting/pokladny/knihapokladny.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "reports/nahled.h"
#include "shared/dialogs/formhdl.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include <QScopeGuard>
#include "platform/programtime.h"

namespace formu14_test {

namespace {

// The preview saved as a PDF through "Uložit do PDF", then closed.
testsupport::ModalniSkript::Krok ulozNahledKnihy(const QString& slozka, const QString& jmeno)
{
    return [=](QWidget* w) {
        auto* n = qobject_cast<TFormSestP*>(w);
        ASSERT_TRUE(n) << "not the preview: " << w->metaObject()->className();
        QAction* ulozit = nullptr;
        for (QAction* a : n->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == u("Uložit do PDF")) ulozit = a;
        ASSERT_TRUE(ulozit && ulozit->isEnabled());
        testsupport::ModalniSkript ulozeni;
        ulozeni.pak([=](QWidget* d) {
            auto* s = qobject_cast<TFormHDL*>(d);
            ASSERT_TRUE(s) << d->metaObject()->className();
            s->Edit1->setText(jmeno);
            s->Edit2->setText(slozka);
            QTest::mouseClick(s->btnOK, Qt::LeftButton);
        });
        ulozit->trigger();
        n->reject();
    };
}

} // namespace

TEST(SablonyKnihy, TheTemplateOfEachKindAndCurrency)
{
    using pokl::DruhKnihy;
    EXPECT_EQ(pokl::SablonaKnihy(u("TKNPOK02"), DruhKnihy::Kniha, false), u("TKNPOK02"));
    EXPECT_EQ(pokl::SablonaKnihy(u("TKNPOK02"), DruhKnihy::Kniha, true), u("TKNPOK05"));
    EXPECT_EQ(pokl::SablonaKnihy(u("TKNPOK12"), DruhKnihy::Kniha, true), u("TKNPOK15"));
    for (bool zust : {false, true}) {
        EXPECT_EQ(pokl::SablonaKnihy(u("TKNPOK12"), DruhKnihy::PrehledDokladu, zust), u("TKNPOK21"));
        EXPECT_EQ(pokl::SablonaKnihy(u("TKNPOK02"), DruhKnihy::PrehledDPH, zust), u("TKNPOK31"));
    }
    EXPECT_EQ(pokl::SablonaInventury(u("TKNPOK03"), u("Kč"), false), u("TKNPOK03"));
    EXPECT_EQ(pokl::SablonaInventury(u("TKNPOK03"), QString(), true), u("TKNPOK13"));
    EXPECT_EQ(pokl::SablonaInventury(u("TKNPOK03"), u(" eur"), false), u("TKNPOK04"));
    EXPECT_EQ(pokl::SablonaInventury(u("TKNPOK03"), u("EUR"), true), u("TKNPOK14"));
    EXPECT_EQ(pokl::MenaKnihy(u(" kc ")), u("CZK"));
    EXPECT_EQ(pokl::KlicZauctovani({3, QLatin1Char('P'), 25}), u("PP3000025"));
    EXPECT_EQ(pokl::KlicZauctovani({1, QLatin1Char('V'), 1234567}), u("PV11234567"));
}

class TiskKnihyPokladny : public OknoPokladny {
protected:
    int rok = 0;
    void SetUp() override
    {
        OknoPokladny::SetUp();
        rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    }
    QString datum(int mes, int den) const { return QDate(rok, mes, den).toString(QStringLiteral("dd.MM.yyyy")); }

    void doklad(bool vydaj, const char* castka, const QString& dne)
    {
        nova();
        k->ComboBox106->setFocus();
        QTest::keyClicks(k->ComboBox106, vydaj ? QStringLiteral("v") : QStringLiteral("p"));
        zpracuj();
        p.odpovedi().fallback = ui::Yes;
        napis(pole("DATUM"), dne);
        napis(pole("POPIS"), vydaj ? u("Nákup materiálu") : u("Tržba hotově"));
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        bunka(QStringLiteral("POPIS"), vydaj ? u("Nákup materiálu") : u("Tržba hotově"));
        bunka(QStringLiteral("KCBD"), QString::fromLatin1(castka));
        p.odpovedi().fallback = ui::No;
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
    }

    // F6 from the list, report `sestava` to the preview, `dialog` answering its dialog.
    void tiskni(const QString& sestava, testsupport::ModalniSkript::Krok dialog, testsupport::ModalniSkript::Krok nahled)
    {
        k->PageControl1->setCurrentWidget(k->TabList1);
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sestava));
        if (dialog) s.pak(dialog);
        if (nahled) s.pak(nahled);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }

    // The cash book of March (or of `od` to `do_`) printed to `jmeno`.pdf, its text.
    QString kniha(const QString& od, const QString& do_, int druh, bool zustatky, const QString& jmeno, bool* zaskrtnuto = nullptr)
    {
        QTemporaryDir vystup;
        vystup.setAutoRemove(true);
        tiskni(
            u("TKNPOK02"),
            [=](QWidget* w) {
                auto* d = qobject_cast<TFormUD7*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                if (zaskrtnuto) *zaskrtnuto = d->CheckBox1->isChecked();
                EXPECT_EQ(d->CheckBox1->text(), u("Tisknout průběžné zůstatky"));
                EXPECT_FALSE(d->CheckBoxOzn->isVisible()) << "nothing is marked";
                d->DBEdit1->setFocus();
                d->DBEdit1->selectAll();
                testsupport::pis(d->DBEdit1, od);
                d->DBEdit2->setFocus();
                d->DBEdit2->selectAll();
                testsupport::pis(d->DBEdit2, do_);
                d->DBEdit3->setFocus();
                QApplication::processEvents();
                d->RadioGroup1->setItemIndex(druh);
                d->CheckBox1->setChecked(zustatky);
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            },
            ulozNahledKnihy(vystup.path(), jmeno));
        const QString pdf = QDir(vystup.path()).filePath(jmeno + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
    }
};

// Opening 5 000, 1 000 received in February, 200 spent in March: the book of
// March starts at 6 000 and runs to 5 800; the running balances choose their
// template and are remembered; the overview prints its own; April is empty.
TEST_F(TiskKnihyPokladny, TheBookOfAPeriodStartsWithTheBalanceBeforeItAndRunsOn)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::proved(DataModule1->pFIBDBData, "update H015 set POCSTAV = 5000 where TYPKNIHY = 'PP' and KOD = 1");
    doklad(false, "1000", datum(2, 10));
    doklad(true, "200", datum(3, 15));
    ASSERT_EQ(radky(u("select ZNAK, CASTKA, extract(month from DATUM) from H025 order by DATUM")),
              (QStringList{u("P|1000|2"), u("V|200|3")}))
        << zpravy().toStdString();
    p.odpovedi().clear();
    bool zaskrtnuto = true;
    QString text = kniha(datum(3, 1), datum(3, 31), 0, true, QStringLiteral("brezen"), &zaskrtnuto);
    EXPECT_FALSE(zaskrtnuto) << "no choice remembered on a first start";
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    for (const QString& co : {u("Pokladní kniha"), u("Počáteční stav"), u("6 000,00"), u("200,00"), u("5 800,00"),
                              u("Nákup materiálu"), u("Zůstatek"), datum(3, 1), datum(3, 31)})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Tržba hotově"))) << "February stays out of March";
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("TISKPOKZUS")), u("A"));

    // The next print offers the running balances again; the overview of
    // documents prints its template whatever they say.
    text = kniha(datum(1, 1), datum(12, 31), 1, true, QStringLiteral("prehled"), &zaskrtnuto);
    EXPECT_TRUE(zaskrtnuto);
    for (const QString& co : {u("Přehled pokladních dokladů"), u("Tržba hotově"), u("Nákup materiálu"), u("1 000,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Zůstatek"))) << text.toStdString();

    // Without running balances: the plain book; April without documents prints
    // the single row at the balance it starts with.
    text = kniha(datum(4, 1), datum(4, 30), 0, false, QStringLiteral("duben"));
    for (const QString& co : {u("BEZ POHYBU"), u("5 800,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Zůstatek"))) << text.toStdString();
    EXPECT_EQ(VratParam(TH002.CU, QStringLiteral("TISKPOKZUS")), u("N"));

    // The VAT overview: the lines of the documents.
    text = kniha(datum(1, 1), datum(12, 31), 2, false, QStringLiteral("dph"));
    for (const QString& co : {u("Přehled dokladů - rozlišení DPH"), u("009"), u("Tržba hotově"), u("Nákup materiálu")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// The inventory to a day asks the day and the book alone; with the count of
// notes and coins it prints its sheet; the balance is that of the day.
TEST_F(TiskKnihyPokladny, TheInventoryCountsToItsDay)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::proved(DataModule1->pFIBDBData, "update H015 set POCSTAV = 5000 where TYPKNIHY = 'PP' and KOD = 1");
    doklad(false, "1000", datum(2, 10));
    doklad(true, "200", datum(3, 15));
    const auto inventura = [&](const QString& dne, bool vycetka, const QString& jmeno) {
        QTemporaryDir vystup;
        tiskni(
            u("TKNPOK03"),
            [=](QWidget* w) {
                auto* d = qobject_cast<TFormUD7*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->Label1->text(), u("Inventura ke dni"));
                EXPECT_EQ(d->DBEdit1->text(), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
                EXPECT_FALSE(d->DBEdit2->isVisible());
                EXPECT_FALSE(d->DBEdit5->isVisible());
                EXPECT_FALSE(d->RadioGroup1->isVisible());
                EXPECT_EQ(d->CheckBox1->text(), u("Tisk včetně výčetky platidel"));
                EXPECT_TRUE(d->CheckBox1->isChecked());
                d->DBEdit1->setFocus();
                d->DBEdit1->selectAll();
                testsupport::pis(d->DBEdit1, dne);
                d->DBEdit3->setFocus();
                QApplication::processEvents();
                d->CheckBox1->setChecked(vycetka);
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            },
            ulozNahledKnihy(vystup.path(), jmeno));
        const QString pdf = QDir(vystup.path()).filePath(jmeno + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
    };
    QString text = inventura(datum(3, 1), true, QStringLiteral("vycetka"));
    for (const QString& co : {u("Inventura pokladny"), u("Výčetka platidel"), u("6 000,00"), u("5 000,00"), datum(3, 1)})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    text = inventura(datum(3, 15), false, QStringLiteral("bez"));
    EXPECT_TRUE(text.contains(u("5 800,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("Výčetka platidel"))) << text.toStdString();
}

// The journal rows of a cash document posted through the journal: its source
// and number PP1000001; a document not posted has none to print.
TEST_F(TiskKnihyPokladny, ThePostingOverviewPrintsTheJournalRowsOfTheDocument)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    doklad(false, "300", datum(3, 2));
    p.odpovedi().clear();
    tiskni(u("TKNPOK51"), {}, {});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vybrané doklady nenalezeny !")});

    // Posted: a journal row of the document as the journal writes one.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H052 (ID, ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC, CU)"
                        " select 900001, 'PP', 1000001, 1, DATUM, OBDOBI, '211000', '602000', 'Tržba za služby', 300, CU"
                        " from H025 where KNIHA = 1 and ZNAK = 'P' and DOKLAD = 1");
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H052 (ID, ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, POZNAMKA, KC)"
                        " values (900002, 'PP', 2000001, 1, current_date, 202601, '211000', '604000', 'Jiná kniha', 77)");
    p.odpovedi().clear();
    QTemporaryDir vystup;
    tiskni(u("TKNPOK51"), {}, ulozNahledKnihy(vystup.path(), QStringLiteral("zauctovani")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("zauctovani.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Pokladní doklad"), u("1000001"), u("211000"), u("602000"), u("Tržba za služby"), u("300,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Jiná kniha"))) << "the same number of another book stays out";
}

} // namespace formu14_test
