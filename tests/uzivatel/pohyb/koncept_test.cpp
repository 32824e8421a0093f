// The stock document's own commands in "Sklady → Pohyb zásob" of a program
// started for the first time: "Uložit doklad" under a typed name, "Zrušit
// doklad", "Načíst doklad" (its numbers given anew, an older date offered
// today's), closing with "Uložit rozpracovaný doklad ?", the copies the
// window keeps by itself, "Tisk sklad.dokladu", and what a damaged file or a
// name with a folder in it meets.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QTest>
#include "books/formc01.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/memtable/memtable.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formseu.h"
#include "stock/pohyb/otevreni.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace pohyb_koncept_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 10, 70, 7, 41.322, 50)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('MATICE', 'MATICE M6', 'Pozink', 'ks', '1', '30', '2', 2, 4.132, 5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'MATICE', 'MATICE M6', 'ks', 20, 40, 2, 4.132, 5)"));
}

QString hlava(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// Every line's item and quantity, and every serial number with its line, whatever the grids show.
QStringList radkyDokladu(TFormS21* o)
{
    QStringList r;
    MemTable& t = o->pamet.S092;
    if (t.state() != MemTable::State::Browse && t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed().isEmpty())
        t.Cancel();
    for (t.First(); !t.Eof(); t.Next())
        r << t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed() + u("|")
                 + QString::number(t.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toDouble());
    return r;
}

QStringList evidCisla(TFormS21* o)
{
    QStringList r;
    MemTable& e = o->pamet.S096;
    const bool f = e.filtered();
    e.setFiltered(false);
    for (e.First(); !e.Eof(); e.Next())
        r << e.FieldByName(QStringLiteral("RADEVCIS")).AsString().trimmed() + u("|")
                 + e.FieldByName(QStringLiteral("EVCISLO")).AsString().trimmed();
    e.setFiltered(f);
    r.sort();
    return r;
}

// The serial number `cislo` of the line `rad` (its RADEVCIS), as the serial grid adds it.
void pridejEvidCislo(TFormS21* o, int rad, const QString& cislo)
{
    MemTable& e = o->pamet.S096;
    e.Append();
    e.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(rad);
    e.FieldByName(QStringLiteral("EVCISLO")).setAsString(cislo);
    e.FieldByName(QStringLiteral("MNOZ")).setAsInteger(1);
    e.Post();
}

// The name dialog of "Uložit doklad" answered with `nazev`; `navrh` gets what it offered.
testsupport::ModalniSkript::Krok pojmenuj(const QString& nazev, QString* navrh = nullptr)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Uložení dokladu"));
        if (navrh) *navrh = d->textValue();
        d->setTextValue(nazev);
        d->accept();
    };
}

TFormS21* doklad(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), u("60"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, u("matice"), u("3"));
    return o;
}

TEST(UzivatelKonceptPohybu, ASavedDocumentComesBackWithAllItsSerialsAndTodaysNumbers)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = doklad(p);
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->btnUlozit->isEnabled() && o->btnNacist->isEnabled() && o->btnZrusit->isEnabled());
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
    r.First();
    const int rad1 = r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger();
    r.Last();
    const int rad2 = r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger();
    ASSERT_NE(rad1, rad2);
    pridejEvidCislo(o, rad1, u("SN-1"));
    pridejEvidCislo(o, rad1, u("SN-2"));
    pridejEvidCislo(o, rad2, u("SN-3"));
    // The grid shows the serials of the current (last) line only; a new line is begun and left empty.
    o->pamet.S096.setFilter([rad2](const MemTable& t) { return t.FieldByName(QStringLiteral("RADEVCIS")).AsInteger() == rad2; });
    o->pamet.S096.setFiltered(true);
    radkypohybu::novyRadek(o);
    const QStringList radkyPred = radkyDokladu(o);
    ASSERT_EQ(radkyPred, (QStringList{u("SROUB|2"), u("MATICE|3")}));
    radkypohybu::novyRadek(o);
    const QString cislo = hlava(o, "DOKLAD");

    // "Uložit doklad" as "test": the three files in the user's folder.
    QString navrh;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(pojmenuj(u("test"), &navrh));
        klikni(o->btnUlozit);
    }
    EXPECT_EQ(navrh, u("doklad-") + cislo);
    const QString slozka = o->SlozkaDokladu();
    ASSERT_FALSE(slozka.isEmpty());
    for (const char* f : {"test.091", "test.092", "test.096"}) EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u(f)))) << f;
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // "Zrušit doklad": asked, the document gone, a new one started, nothing written.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(o->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zrušit doklad ?")});
    EXPECT_TRUE(radkyDokladu(o).isEmpty());
    EXPECT_TRUE(evidCisla(o).isEmpty());
    EXPECT_FALSE(o->uvolneno());
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});

    // Another document written takes the number the saved one had.
    napis(o->pole.value(QStringLiteral("DP")), u("60"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("1"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    ASSERT_EQ(radky(u("select DOKLAD from S021")), QStringList{cislo}) << zpravy(p).toStdString();
    const QString dalsi = hlava(o, "DOKLAD");
    ASSERT_NE(dalsi, cislo);

    // "Načíst doklad": the lines, every serial, the number this workstation gives now; today's date asks nothing.
    p.odpovedi().clear();
    p.odpovedi().answerFile(QDir(slozka).filePath(u("test.091")));
    klikni(o->btnNacist);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Načíst doklad ze souboru")}) << "the file asked, nothing else";
    EXPECT_EQ(radkyDokladu(o), radkyPred);
    EXPECT_EQ(evidCisla(o), (QStringList{QString::number(rad1) + u("|SN-1"), QString::number(rad1) + u("|SN-2"),
                                         QString::number(rad2) + u("|SN-3")}));
    EXPECT_EQ(hlava(o, "DOKLAD"), dalsi) << "the saved number was taken meanwhile";
    EXPECT_EQ(hlava(o, "DP"), u("60"));
    EXPECT_EQ(o->pole.value(QStringLiteral("DP"))->text().trimmed(), u("60"));

    // One saved yesterday offers today's date.
    const QDate vcera = programtime::today().addDays(-1);
    if (o->pamet.S091.state() == MemTable::State::Browse) o->pamet.S091.Edit();
    o->pamet.S091.FieldByName(QStringLiteral("DATUM")).setAsDate(vcera);
    {
        testsupport::ModalniSkript s;
        s.pak(pojmenuj(u("vcera")));
        klikni(o->btnUlozit);
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(QDir(slozka).filePath(u("vcera.091")));
    klikni(o->btnNacist);
    ASSERT_EQ(p.odpovedi().texts().size(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts().last(), u("POZOR ! Načtený doklad je staršího data (")
                                                + vcera.toString(QStringLiteral("dd.MM.yyyy"))
                                                + u(") !\rNastavit v dokladu aktuální datum ?"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), programtime::today());

    // The copy kept when the window loses the focus, and the one kept when it goes.
    QEvent ztrata(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(o, &ztrata);
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u("doklad8.091"))));
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u("doklad8.092"))));
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u("doklad1.091")))) << "the copy before the write";
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu ukončit pohyb zásob ?"
    p.odpovedi().answer(ui::No);    // "Uložit rozpracovaný doklad ?"
    QPointer<TFormS21> zavrene(o);
    klikni(o->btnZavrit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu ukončit pohyb zásob ?"), u("Uložit rozpracovaný doklad ?")}));
    EXPECT_TRUE(!zavrene || zavrene->uvolneno());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zpracuj();
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u("doklad9.091"))));
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << "closing writes nothing";
}

TEST(UzivatelKonceptPohybu, ClosingWithLinesSavesThemUnderTheTypedNameOrStays)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = doklad(p);
    ASSERT_TRUE(o);
    const QString slozka = o->SlozkaDokladu();

    // "No" to the first question and "Storno" to the second keep the window and its lines.
    for (const std::vector<ui::Answer>& odpovedi : {std::vector<ui::Answer>{ui::No},
                                                    std::vector<ui::Answer>{ui::Yes, ui::Cancel}}) {
        p.odpovedi().clear();
        for (ui::Answer a : odpovedi) p.odpovedi().answer(a);
        klikni(o->btnZavrit);
        ASSERT_EQ(p.okno<TFormS21>(), o);
        EXPECT_FALSE(o->uvolneno());
        EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|2"), u("MATICE|3")}));
    }

    // A name with a folder in it is refused: nothing written, the window stays.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(pojmenuj(u("../venku")));
        klikni(o->btnZavrit);
    }
    EXPECT_FALSE(o->uvolneno());
    EXPECT_FALSE(QFile::exists(QDir(slozka).filePath(u("../venku.091"))));
    ASSERT_EQ(p.odpovedi().texts().size(), 3) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().last().contains(u("nelze použít"))) << zpravy(p).toStdString();

    // "Yes" and a name: the document saved, the window gone, nothing written.
    QPointer<TFormS21> zavrene(o);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(pojmenuj(u("konec")));
        klikni(o->btnZavrit);
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu ukončit pohyb zásob ?"), u("Uložit rozpracovaný doklad ?")}));
    EXPECT_TRUE(!zavrene || zavrene->uvolneno());
    EXPECT_TRUE(QFile::exists(QDir(slozka).filePath(u("konec.092"))));
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
}

TEST(UzivatelKonceptPohybu, ADamagedFileLeavesTheDocumentAsItWas)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = doklad(p);
    ASSERT_TRUE(o);
    const QString slozka = o->SlozkaDokladu();
    {
        testsupport::ModalniSkript s;
        s.pak(pojmenuj(u("dobry")));
        klikni(o->btnUlozit);
    }
    const QStringList pred = radkyDokladu(o);
    const QString cislo = hlava(o, "DOKLAD");
    // The head file cut short, and a file that is no saved document at all.
    QFile dobry(QDir(slozka).filePath(u("dobry.091")));
    ASSERT_TRUE(dobry.open(QIODevice::ReadOnly));
    const QByteArray obsah = dobry.readAll();
    dobry.close();
    for (const auto& [jmeno, data] : {std::pair{u("kratky.091"), obsah.left(obsah.size() / 2)},
                                      std::pair{u("cizi.091"), QByteArray("Faktura;Kod;Mnozstvi\n1;X;abc\n")}}) {
        SCOPED_TRACE(jmeno.toStdString());
        QFile f(QDir(slozka).filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        QFile::copy(QDir(slozka).filePath(u("dobry.092")), QDir(slozka).filePath(QString(jmeno).replace(u(".091"), u(".092"))));
        p.odpovedi().clear();
        p.odpovedi().answerFile(f.fileName());
        klikni(o->btnNacist);
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Načíst doklad ze souboru"), u("Chyba při načítání souboru: ") + f.fileName()}))
            << zpravy(p).toStdString();
        EXPECT_EQ(radkyDokladu(o), pred);
        EXPECT_EQ(hlava(o, "DOKLAD"), cislo);
    }
}

// "Tisk sklad.dokladu" proposes the document just written and prints it.
TEST(UzivatelKonceptPohybu, ThePrintOfTheStockDocumentOffersTheOneJustWritten)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = doklad(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    const QString cislo = radky(u("select DOKLAD from S021")).value(0);
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(p).toStdString();
    QTemporaryDir vystup;
    QString navrh;
    {
        testsupport::ModalniSkript s;
        s.pak([&navrh](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Tisk skladového dokladu"));
            navrh = d->textValue();
            d->accept();
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("doklad")));
        klikni(o->btnTisk);
    }
    EXPECT_EQ(navrh, cislo);
    const QString text = testsupport::textPdf(QDir(vystup.path()).filePath(QStringLiteral("doklad.pdf")));
    EXPECT_TRUE(text.contains(u("SROUB")) || text.contains(u("ŠROUB"))) << text.toStdString();
    EXPECT_TRUE(text.contains(cislo)) << text.toStdString();
}

// "Převzít firmu": the firm chosen among those the phone link found becomes
// the customer, with the rules of the customer's edit (the address book's firm).
TEST(UzivatelKonceptPohybu, TheFirmChosenInThePhoneLinksListBecomesTheCustomer)
{
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ICO, MISTO, ULICE, PSC, ZEME)"
             " values (1, 'Volající pobočka', 'Volající pobočka s.r.o.', '25596641', 'Brno', 'Hlavní 1', '60200', 'Česko')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    TH002.TelU_Tel1 = "603123456";
    TH002.TelU_Nazev = u("Volající s.r.o.");
    TH002.TelU_Nazvy = u("Volající s.r.o.\r\nVolající pobočka\r\n");
    QCoreApplication::postEvent(o, new ZpravaOkna(ZpravaVolajici));
    zpracuj();
    auto* firmy = o->findChild<QListWidget*>(QStringLiteral("ListBoxTelU"));
    auto* prevzit = o->findChild<QPushButton*>(QStringLiteral("btnPrevzitFirmu"));
    ASSERT_TRUE(firmy && prevzit);
    ASSERT_EQ(firmy->count(), 2);
    firmy->setCurrentRow(1);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01) << w->metaObject()->className();
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        prevzit->click();
        zpracuj();
    }
    TH002.TelU_Nazvy.clear();
    EXPECT_EQ(hlava(o, "NAZEVDO"), u("Volající pobočka"));
    EXPECT_EQ(hlava(o, "ICO"), u("25596641")) << "the customer's rules ran";
}

// Cancelling a correction asks only whether the written document stays; at
// the desk the print button is the cash deposit and withdrawal.
TEST(UzivatelKonceptPohybu, ACancelledCorrectionLeavesTheWrittenDocumentAndTheDesksPrintButtonIsTheDeposit)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = doklad(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    const QStringList doklad = radky(u("select DOKLAD from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();
    QPointer<TFormS21> oprava = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad[0].toLongLong());
    ASSERT_TRUE(oprava);
    zpracuj();
    EXPECT_EQ(oprava->btnZrusit->text(), u("Ponechat doklad"));
    // "No": the correction goes on
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(oprava->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Ponechat původní doklad ?")});
    ASSERT_TRUE(oprava);
    EXPECT_FALSE(oprava->uvolneno());
    // "Yes": the window goes, the written document as it was
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(oprava->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Ponechat původní doklad ?")});
    EXPECT_TRUE(!oprava || oprava->uvolneno());
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by RADEK")), (QStringList{u("SROUB|2"), u("MATICE|3")}));

    // the cash sale: "Vklad-výběr (Ctrl-P)" opens the deposit and withdrawal
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* pp = p.okno<TFormS22>();
    ASSERT_TRUE(pp);
    bool vklad = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&vklad](QWidget* w) {
            vklad = dynamic_cast<TFormSEU*>(w) != nullptr;
            EXPECT_TRUE(vklad) << w->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        klikni(pp->btnTisk);
    }
    EXPECT_TRUE(vklad);
}

} // namespace pohyb_koncept_uzivatel_test
