// "Načíst avízo" worked as a user does on a fresh first start: a CZK
// statement line imported, F8, the command, the source chosen in its list,
// a GoPay report picked in the file dialog; the advice lines shown and
// written; a second import asks before it overwrites; a malformed report is
// refused with a message and builds nothing.
#include <QDir>
#include <QListWidget>
#include "shared/dialogs/formse4.h"
#include "accounting/banky/formu15_okno.h"
#include "platform/settings.h"

namespace formu15_test {

namespace {

const QDate kDenGp(2026, 3, 16);

class NacteniAvizaOknem : public OknoVypisu {
protected:
    QString report;

    void SetUp() override
    {
        OknoVypisu::SetUp();
        // A firm that ships with none of the template's carriers: each test names its own.
        testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("delete from HC12"));
        ucet(3, QStringLiteral("2900145399"), QStringLiteral("CZK"));
        vydana(5001, 5001, u("Alfa s.r.o."), QStringLiteral("CZK"), "1", "100.50", "100.50");
        vydana(5002, 5002, u("Beta s.r.o."), QStringLiteral("CZK"), "1", "200", "200");
        // GoPay paid out 294.50: 300.50 of two orders less 6.00 of fees.
        const QString f = souborVypisu(slozka, QStringLiteral("czk.gpc"),
                                       {zaznam074(QStringLiteral("2900145399"), 0, 29450, 1, kDenGp),
                                        zaznam075(QStringLiteral("2900145399"), QStringLiteral("1234567"), 29450, 0,
                                                  u("GoPay s.r.o."), kDenGp)});
        const bv::VysledekImportu v = importuj(3, {f});
        ASSERT_EQ(v.pocetVypisu, 1) << v.zpravy.join(QStringLiteral(" / ")).toStdString();
        report = slozka.filePath(QStringLiteral("gopay.xml"));
        QFile x(report);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>\n <paymentChannel totalFee=\"1.00\"/>\n"
                " <movement dateperformed=\"2026-03-14\" amount=\"100.50\" orderId=\"5001\" fee=\"2.50\"/>\n"
                " <movement dateperformed=\"2026-03-15\" amount=\"200\" orderId=\"5002\" fee=\"2.50\"/>\n</report>\n");
        x.close();
        otevri();
        detail();
        ASSERT_EQ(k->CRDBGrid21->model()->rowCount(), 1);
    }

    // "Načíst avízo", the source `zdroj` taken from the list by the arrow keys, file `cesta`.
    void nactiAvizo(const QString& zdroj, const QString& cesta, testsupport::ModalniSkript::Krok dalsi = {})
    {
        ASSERT_TRUE(k->btnNactiAvizo->isEnabled());
        if (!cesta.isEmpty()) p.odpovedi().answerFile(cesta);
        testsupport::ModalniSkript s;
        s.pak([zdroj](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->btnPoslat->text(), u("Načíst avízo"));
            EXPECT_EQ(d->btnKonec->text(), u("Konec (Esc)"));
            QListWidget* l = d->ListBox1;
            for (int i = 0; i < l->count() && l->currentItem() && l->currentItem()->text() != zdroj; ++i)
                QTest::keyClick(l, Qt::Key_Down);
            ASSERT_TRUE(l->currentItem());
            ASSERT_EQ(l->currentItem()->text(), zdroj);
            QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
        });
        if (dalsi) s.pak(dalsi);
        QTest::mouseClick(k->btnNactiAvizo, Qt::LeftButton);
        zpracuj();
    }
    QStringList mrizka(const QStringList& pole)
    {
        QStringList t;
        for (int r = 0; r < k->CRDBGrid22->model()->rowCount(); ++r) {
            QStringList b;
            for (const QString& n : pole) b << bunka(k->CRDBGrid22, r, n.toLatin1().constData());
            t << b.join(QLatin1Char('|'));
        }
        return t;
    }
};

} // namespace

TEST_F(NacteniAvizaOknem, AGoPayReportSplitsTheLineAndIsWrittenWithTheStatement)
{
    // Outside the advice mode the command is not offered.
    EXPECT_FALSE(k->btnNactiAvizo->isEnabled());
    k->CRDBGrid21->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(k->opravaAviza);
    ASSERT_NO_FATAL_FAILURE(nactiAvizo(QStringLiteral("GOPAY XML"), report));
    // The file dialog was titled after the source; no question, no notice.
    ASSERT_FALSE(p.odpovedi().messages().empty());
    EXPECT_EQ(p.odpovedi().messages().front().caption, u("Import avíza GOPAY XML"));
    EXPECT_EQ(p.odpovedi().messages().size(), 1u) << zpravy().toStdString();
    const QStringList sloupce = {QStringLiteral("FAKTURA"), QStringLiteral("OBRAT"), QStringLiteral("UHRADA"),
                                 QStringLiteral("POPLATEKCM")};
    EXPECT_EQ(mrizka(sloupce), QStringList({u("5001|100,50|100,50|2,50"), u("5002|200,00|200,00|3,50")}));
    EXPECT_EQ(QApplication::focusWidget(), k->CRDBGrid22);
    // The folder is remembered for the next import of this source.
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Aviza"), QStringLiteral("GOPAYXML")).toString(),
              QFileInfo(report).absolutePath());

    // The statement written: its advice lines go to the database.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    EXPECT_FALSE(k->bF9) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select POR, TYPFAKT, FAKTURA, VARSYM, OBRAT, UHRADA, KURZROZDIL, POPLATEKCM, POPLATEK, UCET, "
                      "DATUMPLATBY from H045 order by POR")),
              QStringList({u("1|FV|5001|5001|100.5|100.5|0|2.5|2.5|311000|14.03.2026"),
                           u("2|FV|5002|5002|200|200|0|3.5|3.5|311000|15.03.2026")}));
    EXPECT_TRUE(QFile::exists(report));

    // Once more: the split lines are replaced only when the user says so.
    k->CRDBGrid21->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(k->opravaAviza);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    ASSERT_NO_FATAL_FAILURE(nactiAvizo(QStringLiteral("GOPAY XML"), QString()));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Avízo je již naplněno !\rChcete avízo přepsat ?")});
    EXPECT_EQ(mrizka(sloupce).size(), 2);

    // A malformed report: a message, the lines as they were, the file kept.
    const QString vadny = slozka.filePath(QStringLiteral("vadny.xml"));
    {
        QFile f(vadny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<report><movement amount=\"1\"></report>");
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(nactiAvizo(QStringLiteral("GOPAY XML"), vadny));
    const QStringList t = p.odpovedi().texts();
    ASSERT_EQ(t.size(), 3) << zpravy().toStdString();
    EXPECT_TRUE(t.at(2).startsWith(u("Soubor avíza není platný XML dokument"))) << t.at(2).toStdString();
    EXPECT_EQ(mrizka(sloupce), QStringList({u("5001|100,50|100,50|2,50"), u("5002|200,00|200,00|3,50")}));
    EXPECT_TRUE(QFile::exists(vadny));
}

// The tyre maker's advice is offered instead of the gateways' under the
// workstation's setting; "Konec (Esc)" ends the command before any file.
TEST_F(NacteniAvizaOknem, TheSettingOffersTheTyreMakerAndEscapeEndsTheCommand)
{
    settings::write(QStringLiteral("\\Software\\Korvantis\\Aviza"), QStringLiteral("AvizaMichelin"), true);
    k->CRDBGrid21->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(k->opravaAviza);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d);
            QStringList polozky;
            for (int i = 0; i < d->ListBox1->count(); ++i) polozky << d->ListBox1->item(i)->text();
            EXPECT_EQ(polozky, QStringList{QStringLiteral("MICHELIN")});
            QTest::keyClick(d->ListBox1, Qt::Key_Escape);
        });
        QTest::mouseClick(k->btnNactiAvizo, Qt::LeftButton);
        zpracuj();
    }
    settings::remove(QStringLiteral("\\Software\\Korvantis\\Aviza"), QStringLiteral("AvizaMichelin"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    EXPECT_TRUE(k->opravaAviza);
}

// Polish GLS on a line without a rate: the rate asked in its input box is
// written to the line with the currency amount at it, the carrier's
// difference lands on its own account, and all of it is written.
TEST_F(NacteniAvizaOknem, GlsPlWritesTheRateAskedForAndBalancesOnItsOwnAccount)
{
    const QString f = souborVypisu(slozka, QStringLiteral("gls.gpc"),
                                   {zaznam074(QStringLiteral("2900145399"), 29450, -38550, 2, kDenGp.addDays(1)),
                                    zaznam075(QStringLiteral("2900145399"), QStringLiteral("7654321"), -68000, 0,
                                              u("GLS Poland"), kDenGp.addDays(1))});
    const bv::VysledekImportu v = importuj(3, {f});
    ASSERT_EQ(v.pocetVypisu, 1) << v.zpravy.join(QStringLiteral(" / ")).toStdString();
    k->PageControl1->setCurrentWidget(k->TabList1);
    zpracuj();
    k->OpenDS1();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("KNIHA;VYPIS"), {QStringLiteral("3"), QStringLiteral("2")}));
    detail();
    ASSERT_EQ(radky(u("select OBRAT, OBRATCM, KURZ from H044 where VYPIS = 2")), QStringList{u("-680|0|0")});
    const QString gls = slozka.filePath(QStringLiteral("gls.csv"));
    {
        QFile x(gls);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("hlavicka\r\nsouhrn;;;-151.11;\r\n1;a;b;100.00;c; 5001/2026\r\n2;a;b;50.00;c;5002\r\n");
    }
    k->CRDBGrid21->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(k->opravaAviza);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(nactiAvizo(QStringLiteral("GLS PL"), gls, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u("Rozúčtování avíza"));
        auto* e = w->findChild<QLineEdit*>(QStringLiteral("EditZadani"));
        ASSERT_TRUE(e);
        e->setText(QStringLiteral("4.5"));
        QTest::keyClick(e, Qt::Key_Return);
    }));
    EXPECT_EQ(radky(u("select OBRAT, OBRATCM, KURZ from H044 where VYPIS = 2")), QStringList{u("-680|-151.11|4.5")})
        << zpravy().toStdString();
    const QStringList sloupce = {QStringLiteral("TYPFAKT"), QStringLiteral("FAKTURA"), QStringLiteral("OBRATCM"),
                                 QStringLiteral("OBRAT"), QStringLiteral("UCET")};
    EXPECT_EQ(mrizka(sloupce), QStringList({u("FV|5001|-100,00|-450,00|311000"), u("FV|5002|-50,00|-225,00|311000"),
                                            u("AA||0,00|5,00|568005")}))
        << zpravy().toStdString();
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    EXPECT_FALSE(k->bF9) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select TYPFAKT, FAKTURA, OBRATCM, OBRAT, UCET from H045 where VYPIS = 2 order by POR")),
              QStringList({u("FV|5001|-100|-450|311000"), u("FV|5002|-50|-225|311000"), u("AA||0|5|568005")}))
        << zpravy().toStdString();
    EXPECT_TRUE(QFile::exists(gls));
}

// An installation that shows its GLS depot under its own label: the label
// stands in the list where GLS CZ would, and the file chosen under it is read
// as GLS CZ's. A label that names another source is not taken.
TEST_F(NacteniAvizaOknem, TheGlsDepotLabelStandsForGlsCzInTheSources)
{
    // The carriers' list has no window of its own yet: the firm's carrier as the dispatch module stores it.
    proved(u("insert into HC12 (ZPUSDOPR, CISDAVKY) values ('GLS CZ', 0)"));
    const QString skupina = QStringLiteral("\\Software\\Korvantis\\Doprava");
    settings::write(skupina, QStringLiteral("DepoGLS"), u("GLS Ostrava"));
    const QString gls = slozka.filePath(QStringLiteral("glscz.csv"));
    {
        QFile x(gls);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("datum;x;cislo;y;dobirka\r\n1;a;5001;b;100,50\r\n2;a;5002;b;194,00\r\n");
    }
    k->CRDBGrid21->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(k->opravaAviza);
    const auto polozky = [this] {
        QStringList v;
        testsupport::ModalniSkript s;
        s.pak([&v](QWidget* w) {
            auto* d = qobject_cast<TFormSE4*>(w);
            ASSERT_TRUE(d);
            for (int i = 0; i < d->ListBox1->count(); ++i) v << d->ListBox1->item(i)->text();
            QTest::keyClick(d->ListBox1, Qt::Key_Escape);
        });
        QTest::mouseClick(k->btnNactiAvizo, Qt::LeftButton);
        zpracuj();
        return v;
    };
    const QStringList brany = {QStringLiteral("GOPAY CSV"), QStringLiteral("GOPAY XML"), QStringLiteral("ZASILKOVNA"),
                               QStringLiteral("ZASILKOVNA 2"), QStringLiteral("COMGATE CSV"), QStringLiteral("GLS PL")};
    EXPECT_EQ(polozky(), QStringList{u("GLS Ostrava")} + brany);
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(nactiAvizo(u("GLS Ostrava"), gls));
    ASSERT_FALSE(p.odpovedi().messages().empty());
    EXPECT_EQ(p.odpovedi().messages().front().caption, u("Import avíza GLS CZ"));
    EXPECT_EQ(p.odpovedi().messages().size(), 1u) << zpravy().toStdString();
    EXPECT_EQ(mrizka({QStringLiteral("FAKTURA"), QStringLiteral("OBRAT")}), QStringList({u("5001|100,50"), u("5002|194,00")}));
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Aviza"), QStringLiteral("GLSCZ")).toString(),
              QFileInfo(gls).absolutePath());
    // A label that is another source's name would take that source's place: the carrier keeps its own name.
    settings::write(skupina, QStringLiteral("DepoGLS"), QStringLiteral("GOPAY XML"));
    EXPECT_EQ(polozky(), QStringList{QStringLiteral("GLS CZ")} + brany);
    settings::remove(skupina, QStringLiteral("DepoGLS"));
    EXPECT_EQ(polozky(), QStringList{QStringLiteral("GLS CZ")} + brany);
}

} // namespace formu15_test
