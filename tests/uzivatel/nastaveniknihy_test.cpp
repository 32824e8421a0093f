// "Nastavení" of a book as a user works it from a fresh first start: the
// stock documents' book opened from its menu command, its settings dialog
// filled and saved, the rows in H006 under their owners, the book taking the
// settings when the dialog closes and reopened at the start in its place; bad
// input refused with a message and nothing written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "books/formhd6.h"
#include "books/nastaveniknihy.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/objednavky/forms31.h"
#include "shared/records/ts002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/knihadokladu.h"

namespace nastaveniknihy_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

QStringList radkyH006()
{
    return testsupport::radky(DataModule1->pFIBDBSys,
                              u("select CU, KOD, TEXT from H006 where KOD starting with 'S021' order by KOD, CU"));
}

// The dialog's step: the values typed and clicked in, then "Uložit nastavení" and "Konec".
testsupport::ModalniSkript::Krok vyplnAUloz(const QString& poradi, bool otevrit, bool bezObnovy, int pismo,
                                            QStringList* hlaseni = nullptr, ui::Responder* odpovedi = nullptr)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormHD6*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Nastavení knihy"));
        if (d->CheckBox101->isChecked() != otevrit) QTest::mouseClick(d->CheckBox101, Qt::LeftButton);
        testsupport::prepis(d->EditPor, poradi);
        if (d->CheckBox102->isChecked() != bezObnovy) QTest::mouseClick(d->CheckBox102, Qt::LeftButton);
        testsupport::prepis(d->SpinEdit201, QString::number(pismo));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        if (hlaseni && odpovedi) *hlaseni = odpovedi->texts();
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    };
}


// Place 3, no refresh, font 12: the workstation's AOPEN "A03" and FSIZE1 "12",
// the installation's NOREFR "A"; the book takes them on closing, and the
// start's reopening opens it again. Saved with "Pořadí:" empty, AOPEN is "A".
TEST(UzivatelNastaveniKnihy, TheSettingsLandInH006AndTheBookTakesThem)
{
    UzivatelskyProgram p;
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnCF10->isEnabled());
    const int pc = TH002.LanCisloPC;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(vyplnAUloz(u("3"), true, true, 12));
        p.klikni(k->btnCF10);
    }
    QApplication::processEvents();
    const QStringList h = radkyH006();
    EXPECT_TRUE(h.contains(QStringLiteral("%1|S021AOPEN|A03").arg(pc))) << h.join(' ').toStdString();
    EXPECT_TRUE(h.contains(u("0|S021NOREFR|A"))) << h.join(' ').toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("%1|S021FSIZE1|12").arg(pc))) << h.join(' ').toStdString();
    EXPECT_TRUE(h.contains(u("0|S021F3A|N")));
    EXPECT_EQ(h.filter(u("NOREFR")).size(), 1) << "one owner of the refresh switch";
    EXPECT_TRUE(k->vypniObnov);
    EXPECT_EQ(k->fontSize1, 12);
    EXPECT_EQ(k->DBGrid1->font().pointSize(), 12);
    EXPECT_EQ(TFormH01::PoradiKnihy(u("A03")), 3);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();

    // Closed, the book comes back with the start's reopening of the workstation's books.
    delete k;
    ASSERT_FALSE(p.okno<TFormS13>());
    p.h01().OtevriKnihy();
    k = p.okno<TFormS13>();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->vypniObnov);
    EXPECT_EQ(k->fontSize1, 12);

    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD6*>(w);
            ASSERT_TRUE(d);
            // The dialog shows what is stored.
            EXPECT_TRUE(d->CheckBox101->isChecked());
            EXPECT_EQ(d->EditPor->text(), u("3"));
            EXPECT_TRUE(d->CheckBox102->isChecked());
            EXPECT_EQ(d->SpinEdit201->value(), 12);
            EXPECT_TRUE(d->CheckBox901->isHidden());
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        s.pak(vyplnAUloz(QString(), true, false, 10));
        p.klikni(k->btnCF10);
        p.klikni(k->btnCF10);
    }
    QApplication::processEvents();
    EXPECT_TRUE(radkyH006().contains(QStringLiteral("%1|S021AOPEN|A").arg(pc)));
    EXPECT_TRUE(radkyH006().contains(u("0|S021NOREFR|N")));
    EXPECT_FALSE(k->vypniObnov);
}

// "Pořadí:" -1 or letters: a message and nothing written; the dialog stays
// open with what was typed.
TEST(UzivatelNastaveniKnihy, ABadPlaceIsRefusedAndNothingIsWritten)
{
    UzivatelskyProgram p;
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    const QStringList pred = radkyH006();
    for (const char* spatne : {"-1", "abc", "100"}) {
        SCOPED_TRACE(spatne);
        p.odpovedi().clear();
        QStringList hlaseni;
        {
            testsupport::ModalniSkript s;
            s.pak(vyplnAUloz(u(spatne), true, true, 14, &hlaseni, &p.odpovedi()));
            p.klikni(k->btnCF10);
        }
        EXPECT_EQ(hlaseni, QStringList{u("Pořadí otevření knihy musí být celé číslo 1 až 99 !")});
        EXPECT_EQ(radkyH006(), pred);
    }
}

// The service refuses what the dialog's controls cannot give: a font size
// outside 8-16 or odd, a place outside 0-99, a colour that is no RGB value,
// a table code that is no code; nothing is written.
TEST(SluzbaNastaveniKnihy, BadValuesAreRefusedWithTheirMessage)
{
    UzivatelskyProgram p;
    const TSluzbaNastaveniKnihy s(DataModule1->pFIBDBSys, TH002.LanCisloPC);
    struct Pripad {
        const char* tabulka;
        int poradi, pismo1, pismo2, barva;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"S021", 0, 30, 10, 0, "Velikost písma musí být 8, 10, 12, 14 nebo 16 !"},
        {"S021", 0, 10, 9, 0, "Velikost písma musí být 8, 10, 12, 14 nebo 16 !"},
        {"S021", -1, 10, 10, 0, "Pořadí otevření knihy musí být celé číslo 1 až 99 !"},
        {"S021", 0, 10, 10, 0x1000000, "Neplatná barva pozadí !"},
        {"S021'; --", 0, 10, 10, 0, "Neplatný kód knihy: S021'; --"},
    };
    const QStringList pred = radkyH006();
    for (const Pripad& c : pripady) {
        TNastaveniKnihy n;
        n.poradi = c.poradi;
        n.pismo1 = c.pismo1;
        n.pismo2 = c.pismo2;
        n.barva = c.barva;
        const TVysledekUkonu v = s.Zapis(QLatin1String(c.tabulka), n);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << c.zprava;
        EXPECT_EQ(v.zprava, u(c.zprava));
    }
    EXPECT_EQ(radkyH006(), pred);
    // A value 30 written by hand counts as 10.
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into H006 (CU, KOD, TEXT) values (%1, 'S021FSIZE1', '30')").arg(TH002.LanCisloPC));
    EXPECT_EQ(s.Nacti(QStringLiteral("S021")).pismo1, 10);
    EXPECT_EQ(TextOtevreniKnihy(true, 3), u("A03"));
    EXPECT_EQ(TextOtevreniKnihy(false, 12), u("N12"));
    EXPECT_EQ(TextOtevreniKnihy(true, 0), u("A"));
}

// The received orders' book shows its own filter with the workstation's order
// book in the caption; the stock documents' book has none. "Uložit nastavení
// sloupců" keeps the list's layout for this workstation.
TEST(UzivatelNastaveniKnihy, TheBookFilterOfTheOrdersAndTheColumnLayout)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* o = p.okno<TFormS31>();
    ASSERT_TRUE(o);
    QString filtr;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD6*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->CheckBox901->isHidden());
            filtr = d->CheckBox901->text();
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        p.klikni(o->btnCF10);
    }
    EXPECT_EQ(filtr, QStringLiteral("Zobrazit pouze moje objednávky (Kniha %1)").arg(TS002.KnihaPObj));

    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    const int pc = TH002.LanCisloPC;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD6*>(w);
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->CheckBox901->isHidden());
            QTest::mouseClick(d->btnUlozSloupce, Qt::LeftButton);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        p.klikni(k->btnCF10);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nastavení tabulky bylo uloženo !")});
    EXPECT_GT(testsupport::radky(DataModule1->pFIBDBSys, QStringLiteral("select count(*) from HCD1 where TABULKA = 'S021' and CISLOPC = %1").arg(pc))
                  .value(0).toInt(), 0);
}

} // namespace nastaveniknihy_test
