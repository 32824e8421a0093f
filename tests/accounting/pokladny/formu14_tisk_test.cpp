// The print of cash documents: F6 "Pokladní doklady" in the cash book, the
// range asked for, the receipts printed by their template into a PDF read
// back with their amounts in words; a range with nothing in it says so; the
// marked documents are taken by their whole key; amounts in words.
#include "accounting/pokladny/formu14_okno.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include "accounting/formu11.h"
#include "accounting/pokladny/formud7.h"
#include "accounting/pokladny/tiskpokladny.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "reports/nahled.h"
#include "shared/dialogs/formhdl.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "shared/records/tu001.h"
#include <QScopeGuard>

namespace formu14_test {

namespace {

Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// The preview saved as a PDF through "Uložit do PDF", then closed.
testsupport::ModalniSkript::Krok ulozNahled(const QString& slozka, const QString& jmeno)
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

TEST(CastkaSlovy, WholeCrownsInCzechWords)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"0", "nula="},
        {"1", "jedna="},
        {"120.90", "stodvacet="},
        {"1210", "jedentisícdvěstědeset="},
        {"2000", "dvatisíce="},
        {"5017", "pěttisícsedmnáct="},
        {"22345", "dvacetdvatisíce" "třistačtyřicetpět="},
        {"1000000", "jedenmilion="},
        {"3400000", "třimilionyčtyřistatisíc="},
        {"-45", "minusčtyřicetpět="},
    };
    for (const auto& [castka, slovy] : pripady)
        EXPECT_EQ(pokl::CastkaSlovy(kc(castka)), QString::fromUtf8(slovy)) << castka;
}

class TiskPokladny : public OknoPokladny {
protected:
    void prijem(const char* castka)
    {
        nova();
        k->ComboBox106->setFocus();
        QTest::keyClicks(k->ComboBox106, QStringLiteral("p"));
        zpracuj();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        bunka(QStringLiteral("POPIS"), u("Tržba hotově"));
        bunka(QStringLiteral("KCBD"), QString::fromLatin1(castka));
        p.odpovedi().fallback = ui::No;
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
    }
    // F6, "Pokladní doklady" to the preview, the range typed into the print
    // dialog; `nahled` the step that takes the preview (none: no preview expected).
    void tiskni(const QString& od, const QString& do_, testsupport::ModalniSkript::Krok nahled)
    {
        k->PageControl1->setCurrentWidget(k->TabList1);
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TKNPOK01")));
        s.pak([=](QWidget* w) {
            auto* d = qobject_cast<TFormUD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Tisk pokladních dokladů"));
            EXPECT_EQ(d->DBEdit3->text(), QStringLiteral("1"));
            EXPECT_FALSE(d->CheckBoxOzn->isChecked());
            d->DBEdit4->setText(QStringLiteral("P"));
            d->DBEdit5->setText(od);
            d->DBEdit6->setText(do_);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        if (nahled) s.pak(nahled);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
};

TEST_F(TiskPokladny, ReceiptsOfARangePrintWithTheirAmountsInWords)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    prijem("50");
    prijem("120");
    prijem("1210");
    ASSERT_EQ(radky(u("select DOKLAD, CASTKA from H025 where ZNAK = 'P' order by DOKLAD")),
              (QStringList{u("1|50"), u("2|120"), u("3|1210")}))
        << zpravy().toStdString();
    QTemporaryDir vystup;
    p.odpovedi().clear();
    tiskni(QStringLiteral("2"), QStringLiteral("3"), ulozNahled(vystup.path(), QStringLiteral("pokladna")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("pokladna.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Příjmový pokladní doklad"), u("P-1-2"), u("P-1-3"), u("Tržba hotově"), u("Slovy"),
                              u("stodvacet="), u("jedentisícdvěstědeset=")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("P-1-1"))) << "the receipt before the range stays out";
    EXPECT_FALSE(text.contains(u("padesát="))) << text.toStdString();

    // A range without documents: said, nothing printed.
    p.odpovedi().clear();
    tiskni(QStringLiteral("8"), QStringLiteral("9"), {});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vybrané doklady nenalezeny !")});
}

TEST_F(TiskPokladny, MarkedDocumentsAreTakenByTheirWholeKey)
{
    prijem("50");
    // An expenditure of the same number in the book of two series.
    nova();
    k->ComboBox106->setFocus();
    QTest::keyClicks(k->ComboBox106, QStringLiteral("v"));
    zpracuj();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("30"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    ASSERT_EQ(radky(u("select ZNAK, DOKLAD from H025 order by ZNAK")), (QStringList{u("P|1"), u("V|1")}));
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    pokl::RozsahTisku r;
    r.dok1 = 0;
    r.dat1 = QDate(1900, 1, 1);
    r.dat2 = QDate(2999, 12, 31);
    r.oznacene = {QStringLiteral("1++P++1")};
    MemTable t(QStringLiteral("DatTisk"));
    pokl::NactiTiskDokladu(tr, r, t);
    QStringList vytisteno;
    for (t.First(); !t.Eof(); t.Next())
        vytisteno << t.FieldByName(QStringLiteral("EVCISDOK")).AsString() + QLatin1Char('|') + t.FieldByName(QStringLiteral("SLOVY")).AsString();
    EXPECT_EQ(vytisteno, QStringList{u("P-1-1|padesát=")});
    // Nothing marked: nothing.
    r.oznacene.clear();
    pokl::NactiTiskDokladu(tr, r, t);
    EXPECT_TRUE(t.IsEmpty());
}

TEST(TisknoutPoZapisu, TheSettingOfTheSignAndAFormThatCanPrint)
{
    const struct {
        char znak;
        const char *poP, *poV, *formaP, *formaV, *zapisPol;
        bool tisk;
    } pripady[] = {
        {'P', "A", "N", "2", "2", "0", true},
        {'P', "N", "A", "2", "2", "0", false},
        {'V', "N", "A", "2", "1", "0", true},
        {'V', "A", "N", "2", "2", "0", false},
        // The form with the postings prints at the write only when the write posts.
        {'P', "A", "A", "3", "2", "0", false},
        {'P', "A", "A", "3", "2", "1", true},
        {'V', "A", "A", "2", "3", "2", false},
        {'V', "A", "A", "2", "3", "1", true},
        {'X', "A", "A", "2", "2", "0", false},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(pokl::TisknoutPoZapisu(QLatin1Char(c.znak), QLatin1String(c.poP), QLatin1String(c.poV), QLatin1String(c.formaP),
                                         QLatin1String(c.formaV), QLatin1String(c.zapisPol)),
                  c.tisk)
            << c.znak << c.poP << c.poV << c.formaP << c.formaV << c.zapisPol;
}

// A fresh firm prints a receipt right after "Zapsat": the preview of the new
// document with its amount in words; a firm that does not print after the
// write shows nothing.
TEST_F(TiskPokladny, AReceiptPrintsRightAfterItsWrite)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    ASSERT_EQ(TU001.PKTiskPDPo.str(), QStringLiteral("A"));
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("po_zapisu")));
        prijem("120");
    }
    EXPECT_EQ(radky(u("select ZNAK, DOKLAD, CASTKA from H025")), QStringList{u("P|1|120")}) << zpravy().toStdString();
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("po_zapisu.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Příjmový pokladní doklad"), u("P-1-1"), u("Tržba hotově"), u("stodvacet=")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();

    // Without printing after the write: no dialog at all (the script has no step).
    TU001.PKTiskPDPo = QStringLiteral("N");
    const auto zpet = qScopeGuard([] { TU001.PKTiskPDPo = QStringLiteral("A"); });
    {
        testsupport::ModalniSkript s;
        prijem("50");
    }
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("2")});
}

// The form with the postings waits for the journal: the cash document posted
// through the journal's cash tab is printed with its postings when the
// journal writes it, while the cash book is open.
TEST_F(TiskPokladny, TheJournalPrintsACashDocumentWithItsPostingsWhenItWritesIt)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    const QString forma = TU001.PKTiskPD.str();
    TU001.PKTiskPD = QStringLiteral("3");
    const auto zpet = qScopeGuard([forma] { TU001.PKTiskPD = forma; });
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("1000"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        // Posted through the journal: nothing printed at the cash book's write.
        testsupport::ModalniSkript s;
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
    TFormU11* d = p.okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << zpravy().toStdString();
    napisProtiucet(d->DBGridU052[4], 1, u("602000"), u("1000"));
    ASSERT_EQ(d->celkMD, d->celkDAL) << zpravy().toStdString();
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("z_deniku")));
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
    EXPECT_FALSE(d->bF2) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is not null")), QStringList{u("1")});
    const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("z_deniku.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy().toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Příjmový pokladní doklad"), u("P-1-1"), u("602000"), u("jedentisícdvěstědeset=")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// The print dialog keeps the entries of its last print: "Načti zadání" brings
// them back the next time, over what the dialog proposed from the list.
TEST_F(TiskPokladny, ThePrintDialogKeepsItsEntriesBetweenUses)
{
    prijem("50");
    prijem("120");
    p.odpovedi().clear();
    const auto otevri = [this](testsupport::ModalniSkript::Krok krok, testsupport::ModalniSkript::Krok dalsi = {}) {
        k->PageControl1->setCurrentWidget(k->TabList1);
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == QLatin1String("TKNPOK01")) d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(krok);
        if (dalsi) s.pak(dalsi);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    };
    // The first print: a range, a sign and the overview kind typed.
    otevri(
        [](QWidget* w) {
            auto* d = qobject_cast<TFormUD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->DBEdit5->setFocus();
            d->DBEdit5->selectAll();
            testsupport::pis(d->DBEdit5, QStringLiteral("1"));
            d->DBEdit6->setFocus();
            testsupport::pis(d->DBEdit6, QStringLiteral("2"));
            d->DBEdit4->setFocus();
            d->DBEdit4->selectAll();
            testsupport::pis(d->DBEdit4, QStringLiteral("p"));
            // Leaving the sign checks it against no code list: no dialog comes.
            d->DBEdit5->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(d->DBEdit4->text(), QStringLiteral("P"));
            d->RadioGroup1->setItemIndex(1);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        },
        [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // The next time: proposed from the list, then the last entries loaded.
    otevri([](QWidget* w) {
        auto* d = qobject_cast<TFormUD7*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_TRUE(d->DBEdit6->text().isEmpty());
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 0);
        QTest::mouseClick(d->btnNacti, Qt::LeftButton);
        EXPECT_EQ(d->DBEdit5->text(), QStringLiteral("1"));
        EXPECT_EQ(d->DBEdit6->text(), QStringLiteral("2"));
        EXPECT_EQ(d->DBEdit4->text(), QStringLiteral("P"));
        EXPECT_EQ(d->RadioGroup1->itemIndex(), 1);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().toStdString();
}

} // namespace formu14_test
