// The book of orders received as its user meets it: opened once from the
// menu, a new order's defaults, the lines' auto-save and the recovery of an
// unfinished order, the print language of an order.
#include <gtest/gtest.h>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "documents/obchod/framesf5.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/porizeniobjednavky.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;
namespace objp = stock::objednavky;

namespace kniha_test {

db::Database& data() { return DataModule1->pFIBDBData; }
QString u(const char* t) { return QString::fromUtf8(t); }

TFormS31* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS31>();
}

// An order of a partner as the partner and order windows would write them.
void objednavka(int64_t cislo, const QString& partner, const QString& zeme, const QString& jazyk)
{
    static int cisloPartnera = 100;
    if (!partner.isEmpty() && testsupport::pocet(data(), QStringLiteral("select count(*) from H031 where NAZEV = :P1"), {partner}) == 0)
        testsupport::proved(data(), QStringLiteral("insert into H031 (CISLO, NAZEV, JAZYKDOK) values (:P1, :P2, :P3)"),
                            {++cisloPartnera, partner, jazyk.isEmpty() ? QVariant() : QVariant(jazyk)});
    testsupport::proved(data(), QStringLiteral("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, KODZEME) values "
                                               "(:P1, 1, current_date, :P2, :P3)"),
                        {QVariant::fromValue<qlonglong>(cislo), partner, zeme.isEmpty() ? QVariant() : QVariant(zeme)});
}

std::vector<QStringList> radkyPameti(const MemTable& t, std::initializer_list<const char*> pole)
{
    std::vector<QStringList> r;
    MemTable& m = const_cast<MemTable&>(t);
    const int poz = m.RecNo();
    for (m.First(); !m.Eof(); m.Next()) {
        QStringList radek;
        for (const char* p : pole) radek << m.TextPole(QLatin1String(p)).trimmed();
        r.push_back(radek);
    }
    if (poz > 0) m.setRecNo(poz);
    return r;
}

// The menu opens the book once and brings the open one back.
TEST(ObjednavkyKniha, TheMenuOpensTheBookOnce)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    EXPECT_EQ(kniha->windowTitle(), u("Přijaté objednávky"));
    EXPECT_EQ(kniha->Tabulka.str(), QStringLiteral("S041"));
    EXPECT_EQ(otevri(p), kniha);
    int okna = 0;
    for (QWidget* w : QApplication::allWidgets()) okna += qobject_cast<TFormS31*>(w) ? 1 : 0;
    EXPECT_EQ(okna, 1);
    EXPECT_TRUE(kniha->btnNova->isEnabled());
    EXPECT_FALSE(kniha->btnZapsat->isEnabled());
    // Invoicing, the advance invoice, the delivered quantities and the supplier order work.
    for (QPushButton* b : {kniha->btnF8, kniha->btnZalFa, kniha->btnMnozDod, kniha->btnVystObj}) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    }
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

// "Nová (F2)": the user's book, the entry date, crowns, the user's payment
// form with its name; the book's terms of received orders; a new line takes
// its number, the default warehouse and zero amounts; a line with nothing on
// it goes without a word and gives its number back.
TEST(ObjednavkyKniha, ANewOrderStartsWithTheDefaults)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    kniha->btnNova->click();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(kniha->bF2);
    MemTable& h = kniha->pamet.S241;
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.FieldByName("KNIHA").AsInteger(), TS002.KnihaPObj);
    EXPECT_EQ(h.FieldByName("DATUM").AsDate(), TH002.DatumZapis);
    EXPECT_EQ(h.TextPole("MENA").trimmed(), "CZK");
    EXPECT_EQ(h.TextPole("FORMAUHR").trimmed(), TS002.ForUhrF.str().trimmed());
    EXPECT_EQ(h.TextPole("NAZEVFUHR").trimmed(),
              testsupport::hodnota(data(), QStringLiteral("select NAZEV from HC07 where FORMAUHR = :P1"), {TS002.ForUhrF.str()}));
    EXPECT_EQ(kniha->stav.S003.Typ.str(), "PR");
    EXPECT_EQ(kniha->stav.S003.TypDPH.str(), "000");
    EXPECT_TRUE(kniha->btnZapsat->isEnabled());

    MemTable& r = kniha->pamet.S242;
    EXPECT_EQ(r.RecordCount(), 0);
    r.Append();
    EXPECT_EQ(r.FieldByName("RADEK").AsInteger(), 1);
    EXPECT_EQ(r.FieldByName("SKLAD").AsInteger(), kniha->skladNovePolozky);
    EXPECT_EQ(r.TextPole("VYB"), "N");
    EXPECT_TRUE(r.FieldByName("MNOZ").AsCurrency().isZero());
    // Nothing typed: the line goes, the next one takes its number.
    EXPECT_FALSE(r.Post());
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_EQ(kniha->stav.rad2, 0);
    r.Append();
    EXPECT_EQ(r.FieldByName("RADEK").AsInteger(), 1);
    r.FieldByName("POZNAMKA2").setAsString(u("Jen poznámka"));
    r.FieldByName("MNOZ").setAsCurrency(Currency::fromInt(3));
    r.FieldByName("PCENA").setAsCurrency(Currency::fromDouble(10.005));
    r.FieldByName("PCENAD").setAsCurrency(Currency::fromDouble(12.105));
    EXPECT_TRUE(r.Post());
    EXPECT_EQ(r.RecordCount(), 1);
    // The line total in the prices the firm enters, to the heller, halves away from zero.
    EXPECT_EQ(r.CastkaPole("CENACELK"),
              Currency::fromDouble(TS001.ObjPPCena == 1 ? 36.32 : 30.02));
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

// The lines of an order being typed are saved after every change; the next
// new order offers them: Yes loads them, No keeps the file, Abort deletes it;
// a cancelled entry takes its file with it.
TEST(ObjednavkyKniha, AnUnfinishedOrderIsOfferedAtTheNextNewOrder)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    const QString soubor = kniha->autoSaveFName;
    EXPECT_TRUE(soubor.endsWith(QStringLiteral("/S041_as1.dat"))) << soubor.toStdString();
    EXPECT_EQ(QFileInfo(soubor).absolutePath(), QFileInfo(objp::SouborAutoUlozeni(QFileInfo(soubor).path())).absolutePath());

    // Two lines typed, then the program ends as if killed: the file holds them.
    kniha->btnNova->click();
    MemTable& r = kniha->pamet.S242;
    for (const char* nazev : {"Šroub M8", "O'NEIL matice"}) {
        r.Append();
        r.FieldByName("NAZEV").setAsString(u(nazev));
        r.FieldByName("MNOZ").setAsCurrency(Currency::fromInt(2));
        ASSERT_TRUE(r.Post());
    }
    ASSERT_TRUE(QFile::exists(soubor));
    MemTable ulozene;
    ASSERT_TRUE(ulozene.loadFromFile(soubor));
    EXPECT_EQ(ulozene.RecordCount(), 2);
    const QByteArray obsah = [&] {
        QFile f(soubor);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Given up in the window, the entry deletes it; put back as a crash leaves it.
    kniha->btnZrusit->click();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_FALSE(kniha->bF2);
    p.odpovedi().clear();

    const struct {
        const char* nazev;
        ui::Answer odpoved;
        int radku;
        bool souborZustane;
    } pripady[] = {
        {"Yes loads the lines", ui::Yes, 2, true},
        {"No keeps the file and starts empty", ui::No, 0, true},
        {"Abort deletes the file", ui::Cancel, 0, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(obsah);
        }
        p.odpovedi().clear();
        p.odpovedi().answer(c.odpoved);
        kniha->btnNova->click();
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(p.odpovedi().saw(objp::textNedokoncenyDoklad)) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(p.odpovedi().messages().size(), 1u);
        EXPECT_EQ(r.RecordCount(), c.radku);
        if (c.radku) {
            EXPECT_EQ(radkyPameti(r, {"RADEK", "NAZEV", "MNOZ"}),
                      (std::vector<QStringList>{{"1", u("Šroub M8"), "2"}, {"2", u("O'NEIL matice"), "2"}}));
            EXPECT_EQ(kniha->stav.rad2, 2);
        }
        EXPECT_EQ(QFile::exists(soubor), c.souborZustane);
        // Leave the entry without the cancel deleting the file the next case writes anew.
        kniha->autoSavePol = false;
        kniha->bF2 = false;
        kniha->bF9 = true;
        kniha->btnZrusit->click();
        UzivatelskyProgram::zpracujUdalosti();
    }

    // Without a file nothing is asked.
    QFile::remove(soubor);
    p.odpovedi().clear();
    kniha->btnNova->click();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();

    // After a successful write the file is kept as ".bak"; an older one goes.
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    const QString bak = QFileInfo(soubor).path() + QStringLiteral("/S041_as1.bak");
    {
        QFile f(bak);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    objp::OdlozPoZapisu(soubor);
    EXPECT_FALSE(QFile::exists(soubor));
    QFile b(bak);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), obsah);
}

// A file that is no saved table, or lines the table cannot take, load nothing
// and leave the lines as they are.
TEST(ObjednavkyKniha, ARecoveryFileThatIsNoTableLoadsNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    objp::PametObjednavky m;
    objp::PripravPamet(m);
    m.S242.Open();
    const QString soubor = QDir(p.instalace().pracovniDir()).filePath(QStringLiteral("S041_as1.dat"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to není tabulka");
    }
    EXPECT_EQ(objp::ObnovPolozky(m.S242, soubor, objp::Obnova::Nacist), 0);
    EXPECT_EQ(m.S242.RecordCount(), 0);
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(objp::ObnovPolozky(m.S242, soubor, objp::Obnova::Smazat), 0);
    EXPECT_FALSE(QFile::exists(soubor));
}

// The language proposal: the partner's document language, else the order's
// country; Czech without asking when neither says otherwise; the list of
// variants never names a language twice; keys that are no numbers ask nothing.
TEST(ObjednavkyKniha, ThePrintLanguageFollowsThePartnerThenTheCountry)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const struct {
        int64_t cislo;
        const char* partner;
        const char* zeme;
        const char* jazyk;
        bool ptat;
        const char* navrh;
        const char* varianty;
    } pripady[] = {
        {1001, "Müller GmbH", "CZ", "DE", true, "DE", "CZ,EN,DE"},
        {1002, "Novák s.r.o.", "", "", false, "", ""},
        {1003, "Novák s.r.o.", "  ", "", false, "", ""},
        {1004, "Slovák a.s.", "SK", "", true, "SK", "CZ,EN,SK"},
        {1005, "Smith Ltd", "GB", "EN", true, "EN", "CZ,EN"},
        {1006, "", "AT", "", true, "AT", "CZ,EN,AT"},
        {1007, "O'NEIL", "CZ", "", false, "", ""},
    };
    for (const auto& c : pripady) objednavka(c.cislo, u(c.partner), u(c.zeme), u(c.jazyk));
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.cislo);
        const objp::NabidkaJazyka n = objp::NabidkaJazykaTisku(QString::number(c.cislo), false);
        EXPECT_EQ(n.ptat, c.ptat);
        EXPECT_EQ(n.navrh, u(c.navrh));
        EXPECT_EQ(n.varianty, u(c.varianty));
        // Whole pieces print without a language.
        EXPECT_FALSE(objp::NabidkaJazykaTisku(QString::number(c.cislo), true).ptat);
    }
    // A list of orders is asked about as its first order.
    EXPECT_TRUE(objp::NabidkaJazykaTisku(QStringLiteral("1001,1002"), false).ptat);
    for (const char* klice : {"", "1001;drop table S041", "1001,x", "99999999999999999999", "0"})
        EXPECT_FALSE(objp::NabidkaJazykaTisku(QLatin1String(klice), false).ptat) << klice;
    EXPECT_EQ(objp::JazykZVolby(QStringLiteral("CZ"), false), "?");
    EXPECT_EQ(objp::JazykZVolby(QStringLiteral("DE"), true), "?");
    EXPECT_EQ(objp::JazykZVolby(QStringLiteral("DE"), false), "DE");
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

// The window offers the variants in the report-variant dialog with the
// partner's language preselected; Czech chosen or the dialog cancelled prints
// in Czech; an order of a Czech partner asks nothing.
TEST(ObjednavkyKniha, TheBookAsksThePrintLanguageInTheVariantDialog)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    objednavka(2001, u("Müller GmbH"), QStringLiteral("CZ"), QStringLiteral("DE"));
    objednavka(2002, u("Novák s.r.o."), QString(), QString());
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    const struct {
        const char* nazev;
        int radek;       // the row chosen, -1 cancels
        const char* jazyk;
        bool zruseno;
    } pripady[] = {
        {"the proposal", -2, "DE", false},
        {"Czech", 0, "?", false},
        {"English", 1, "EN", false},
        {"cancelled", -1, "?", true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD3*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->ListBox1->count(), 3);
            EXPECT_EQ(d->ListBox1->item(2)->text(), "DE");
            EXPECT_EQ(d->ListBox1->currentRow(), 2);
            if (c.radek == -1) {
                d->BitBtn1->click();
                return;
            }
            if (c.radek >= 0) d->ListBox1->setCurrentRow(c.radek);
            d->btnTisk->click();
        });
        QString jazyk;
        bool zruseno = false;
        kniha->VratJazykTisku(QStringLiteral("2001"), jazyk, zruseno);
        EXPECT_EQ(jazyk, c.jazyk);
        EXPECT_EQ(zruseno, c.zruseno);
    }
    {
        testsupport::ModalniSkript s;   // no step: a dialog would fail the test
        QString jazyk;
        bool zruseno = true;
        kniha->VratJazykTisku(QStringLiteral("2002"), jazyk, zruseno);
        EXPECT_EQ(jazyk, "?");
        EXPECT_FALSE(zruseno);
    }
    // The printouts of the order itself print (their own tests follow them
    // into the PDF); the shortage list (its preview closed) and the dispatch
    // labels (their dialog given up) end the print.
    bool konec = false;
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) {
        if (auto* d = qobject_cast<TFormTD3*>(w)) d->BitBtn1->click();
        else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    });
    for (const char* r : {"TPROBJ81", "TEXPRUV1"}) {
        konec = false;
        kniha->PripravDataTisk(21, QLatin1String(r), konec);
        EXPECT_TRUE(konec) << r;
    }
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
    kniha->PripravDataTisk(21, QStringLiteral("TPROBJ71"), konec);
    EXPECT_TRUE(p.odpovedi().saw(u("Nejsou označeny žádné objednávky !")));
}

// "Opravit (F9)" loads the list's order with its lines; the line counter
// goes on after them and the book stays as written.
TEST(ObjednavkyKniha, ACorrectionLoadsTheOrderAndCountsOnAfterItsLines)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    objednavka(3001, u("Müller GmbH"), QStringLiteral("DE"), QStringLiteral("DE"));
    for (int radek : {1, 2, 3})
        testsupport::proved(data(), QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) "
                                                   "values (3001, :P1, 1, :P2, :P2, :P1, 0)"),
                            {radek, QStringLiteral("P%1").arg(radek)});
    TFormS31* kniha = otevri(p);
    ASSERT_TRUE(kniha);
    kniha->btnObnovit->click();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(kniha->klic1v(), "3001");
    kniha->btnOpravit->click();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(kniha->bF9);
    EXPECT_EQ(kniha->stav.evidCis, 3001);
    EXPECT_EQ(kniha->pamet.S241.TextPole("NAZEVDO").trimmed(), u("Müller GmbH"));
    EXPECT_EQ(radkyPameti(kniha->pamet.S242, {"RADEK", "CISLO", "MNOZ"}),
              (std::vector<QStringList>{{"1", "P1", "1"}, {"2", "P2", "2"}, {"3", "P3", "3"}}));
    EXPECT_EQ(kniha->stav.rad2, 3);
    EXPECT_TRUE(kniha->FrameSF5->DBEditA01->isReadOnly());
    kniha->pamet.S242.Append();
    EXPECT_EQ(kniha->pamet.S242.FieldByName("RADEK").AsInteger(), 4);
    kniha->pamet.S242.Cancel();
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

} // namespace kniha_test
