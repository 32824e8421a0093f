// "Účetnictví → DPH" as a user works it from a fresh first start: the period
// typed and refused, the return computed with F8, lines typed into the boxes
// and the derived lines on the screen and in the return record, a correction
// kept through the next computation, the supplementary return; then the same
// window over a firm with documents of every source against the service, and
// a document that cannot be converted.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/vypocetdph.h"
#include "dokladydph.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/castky.h"
#include <libxml/tree.h>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/xml.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "support/schemata.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "platform/programtime.h"

namespace {

using testsupport::kc;
using testsupport::UzivatelskyProgram;

class UzivatelDPH : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    TFormU51* w = nullptr;

    // The tax office the filings go to and the firm's economic activity,
    // typed as the bookkeeper sets them before the first return; the portal
    // takes no filing without the office, the return names the activity.
    virtual bool sKodemUradu() const { return true; }
    virtual bool sCinnosti() const { return true; }

    void SetUp() override
    {
        if (sKodemUradu() && sCinnosti()) {
            ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}, {"OKEC", "620000"}}));
        } else if (sKodemUradu()) {
            ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}}));
        }
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({QStringLiteral("Účetnictví"), QStringLiteral("DPH")}));
        UzivatelskyProgram::zpracujUdalosti();
        w = p.okno<TFormU51>();
        ASSERT_TRUE(w);
    }
    Currency u004(const char* pole) const { return w->U004.FieldByName(QString::fromLatin1(pole)).AsCurrency(); }
    QString text(const char* pole) const { return w->U004.FieldByName(QString::fromLatin1(pole)).AsString(); }
    QString naObrazovce(const char* pole) const
    {
        QLineEdit* e = w->box(QString::fromLatin1(pole));
        EXPECT_TRUE(e) << pole;
        return e ? e->text() : QString();
    }
    static QString zobrazeno(const char* castka) { return format::formatCurrency(QStringLiteral("#,##0"), kc(castka)); }
    // A value typed into a box and the box left with Tab.
    void napis(QLineEdit* e, const QString& t)
    {
        testsupport::prepis(e, t);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    }
    void napisRadek(const char* pole, const char* t)
    {
        QLineEdit* e = w->box(QString::fromLatin1(pole));
        ASSERT_TRUE(e) << pole;
        // The box of a line lies on the lines page of the year's layout.
        w->PageControl11->setCurrentWidget(w->PageControl11->widget(w->PageControl11->indexOf(
            qobject_cast<QWidget*>(e->parentWidget()->parentWidget()->parentWidget()))));
        napis(e, QString::fromLatin1(t));
    }
    QChar platce() const { return TH002.PlatceDPH.str().isEmpty() ? QChar(u'M') : TH002.PlatceDPH.str().at(0); }
};

TEST_F(UzivatelDPH, ObdobiVypocetRadkyADodatecne)
{
    // The proposed period: the month (or quarter) before today in the open year.
    const dph::VychoziObdobi v = dph::VychoziObdobiDPH(programtime::today(), w->rokDPH, platce());
    EXPECT_EQ(w->DBEdit1->text(), QString::number(v.obdobiDPH));
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("DatDPH1")).AsDate(), v.datDPH1);
    // Every tab is offered; the filing not before a computation, the print
    // at once (it offers the computation a report lacks).
    for (int i = 1; i < w->PageControl1->count(); ++i) EXPECT_TRUE(w->PageControl1->isTabEnabled(i)) << i;
    EXPECT_FALSE(w->btnVystup->isEnabled());
    EXPECT_TRUE(w->btnTisk->isEnabled());
    EXPECT_FALSE(w->btnVypVyporKoef->isEnabled());

    // A period that is no month is refused and the old one stays.
    UzivatelskyProgram::klikni(w->DBEdit1);
    const QString rok = QString::number(w->rokDPH);
    for (const QString& spatne : {rok + QStringLiteral("13"), QStringLiteral("abcdef")}) {
        p.odpovedi().clear();
        napis(w->DBEdit1, spatne);
        EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Chybně zadané období DPH !"))) << spatne.toStdString();
        EXPECT_EQ(w->DBEdit1->text(), QString::number(v.obdobiDPH));
        EXPECT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), v.obdobiDPH);
    }
    // December of a monthly payer (the last quarter of a quarterly one).
    const QString posledni = rok + (platce() == u'Q' ? QStringLiteral("04") : QStringLiteral("12"));
    p.odpovedi().clear();
    napis(w->DBEdit1, posledni);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), posledni.toInt());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DPH za období - ") + posledni);
    EXPECT_EQ(text("ZOrok"), rok);
    EXPECT_EQ(text("P1"), QStringLiteral("X"));
    EXPECT_TRUE(w->btnObdobi->isEnabled());

    // F8 on a firm without documents: every line 0, the period locked.
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(w->vypPriznani);
    EXPECT_TRUE(w->DBEdit1->isReadOnly());
    for (const QString& pole : dph::PoleRadku())
        if (pole != QLatin1String("R550K")) EXPECT_EQ(w->U004.FieldByName(pole).AsCurrency(), Currency()) << pole.toStdString();
    EXPECT_EQ(naObrazovce("R65D"), zobrazeno("0"));
    // The firm's code of the next year's period, taken from its filing frequency.
    EXPECT_EQ(text("A6"), TU001.KodZdObd.str());

    // Output 10 000 and deduction 4 000 typed in: the own tax liability follows.
    napisRadek("R210D", "10000");
    napisRadek("R310D", "4000");
    EXPECT_EQ(u004("R63D"), kc("10000"));
    EXPECT_EQ(u004("R64D"), kc("4000"));
    EXPECT_EQ(u004("R65D"), kc("6000"));
    EXPECT_EQ(naObrazovce("R65D"), zobrazeno("6000"));
    EXPECT_EQ(naObrazovce("R66D"), zobrazeno("0"));
    // A derived box takes no typing: leaving it recomputes it.
    napisRadek("R65D", "1");
    EXPECT_EQ(u004("R65D"), kc("6000"));
    // Twenty digits are no amount: refused with a message, the line keeps its value.
    p.odpovedi().clear();
    napisRadek("R310D", "12345678901234567890");
    EXPECT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_EQ(u004("R310D"), kc("4000"));
    // Letters in a mark box are taken upper-cased; in a date box they are no date.
    napisRadek("R201X", "x");
    EXPECT_EQ(text("R201X"), QStringLiteral("X"));
    EXPECT_EQ(naObrazovce("R310D"), zobrazeno("4000"));

    // A correction of deductions entered by hand survives the next computation.
    napisRadek("R370D", "10500");
    EXPECT_EQ(u004("R66D"), kc("4500"));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(u004("R210D"), Currency());
    EXPECT_EQ(u004("R370D"), kc("10500"));
    EXPECT_EQ(u004("R66D"), kc("10500"));
    EXPECT_EQ(naObrazovce("R66D"), zobrazeno("10500"));

    // The supplementary return: the computed lines empty, the difference in line 66.
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(w->CheckBoxDodatecne);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Doplňte do prázdné tabulky hodnoty se změnami !")));
    EXPECT_EQ(text("P3"), QStringLiteral("X"));
    EXPECT_EQ(text("P1"), QString());
    EXPECT_EQ(u004("R66D"), Currency());
    EXPECT_EQ(u004("R710D"), kc("-10500"));
    EXPECT_EQ(naObrazovce("R710D"), zobrazeno("-10500"));

    // The kind boxes of the header: the second marks a supplementary return
    // and shows its reasons, the first takes them away again.
    ASSERT_GE(w->rokDPH, 2011);
    w->PageControl11->setCurrentIndex(7);
    QLineEdit* p1 = w->box(QStringLiteral("P1"));
    QLineEdit* p3 = w->box(QStringLiteral("P3"));
    QLineEdit* datDuvodu = w->box(QStringLiteral("DatDuvodu"));
    ASSERT_TRUE(p1 && p3 && datDuvodu);
    napis(p1, QString());
    p.odpovedi().clear();
    napis(p3, QStringLiteral("x"));
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Na konci této strany vyplňte důvody\rpro dodatečné daňové přiznání.")));
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("DatDuvodu")).AsDate(), programtime::today());
    EXPECT_TRUE(datDuvodu->isVisible());
    napis(p1, QStringLiteral("x"));
    EXPECT_EQ(text("P1"), QStringLiteral("X"));
    EXPECT_EQ(text("P3"), QString());
    EXPECT_TRUE(w->U004.FieldByName(QStringLiteral("DatDuvodu")).isNull());
    EXPECT_FALSE(datDuvodu->isVisible());

    // "Změnit období" opens the period again.
    UzivatelskyProgram::klikni(w->btnObdobi);
    EXPECT_FALSE(w->DBEdit1->isReadOnly());
    EXPECT_FALSE(w->CheckBoxDodatecne->isChecked());

    // Each period takes the rates in force on its first day, and its year's layout.
    napis(w->DBEdit1, QStringLiteral("202312"));
    EXPECT_EQ(w->S003.dph1, kc("15"));
    EXPECT_EQ(w->S003.dph3, kc("10"));
    napis(w->DBEdit1, QStringLiteral("202401"));
    EXPECT_EQ(w->S003.dph1, kc("12"));
    EXPECT_EQ(w->S003.dph2, kc("21"));
    EXPECT_EQ(w->S003.dph3, kc("12"));
    napis(w->DBEdit1, QStringLiteral("200805"));
    EXPECT_EQ(w->rokDPH, 2008);
    EXPECT_EQ(w->S003.dph2, kc("19"));
    EXPECT_EQ(w->PageControl11->currentIndex(), 0);
    EXPECT_TRUE(w->PageControl11->isTabVisible(1));
    EXPECT_FALSE(w->PageControl11->isTabVisible(7));
}

TEST_F(UzivatelDPH, OknoASluzbaDavajiStejneRadky)
{
    db::Database& d = DataModule1->pFIBDBData;
    const int obdobi = w->rokDPH * 100 + (platce() == u'Q' ? 2 : 5);
    // Fifty documents of each source, with types across the tables.
    const char* typyPrijate[] = {"310", "311", "315", "322", "326", "340", "362", "390", "600", "810"};
    const char* typyPokladny[] = {"210", "215", "321", "410", "440", "450", "530", "830", "835", "345"};
    for (int i = 1; i <= 50; ++i) {
        const Currency zaklad = Currency::fromInt(100 + 37 * i) + kc("0.37");
        dphtest::zapisPrijatou(d, {.faktura = i, .obdobi = obdobi,
                                   .kurz = i % 5 == 0 ? kc("25.125") : kc("1"),
                                   .radky = {{QString::fromLatin1(typyPrijate[i % 10]), zaklad, kc("21.21")}}});
        dphtest::zapisVystavenou(d, {.faktura = i, .obdobi = obdobi,
                                     .vyvozTyp = QString::number(i % 7),
                                     .kurz = i % 4 == 0 ? kc("24.5") : kc("1"),
                                     .kcbd1 = zaklad, .kcbd2 = zaklad + kc("1"), .kcdph1 = kc("12.12"),
                                     .kcdph2 = kc("21.21"), .kcbd12 = kc("3.3"), .kcbd14 = kc("1.49")});
        dphtest::zapisPokladni(d, {.doklad = i, .obdobi = obdobi,
                                   .radky = {{QString::fromLatin1(typyPokladny[i % 10]), zaklad, kc("5.55")}}});
        dphtest::zapisObecny(d, i, 1, obdobi, {QString::fromLatin1(typyPokladny[(i + 3) % 10]), zaklad, kc("7.77")});
    }
    UzivatelskyProgram::klikni(w->DBEdit1);
    napis(w->DBEdit1, QString::number(obdobi));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();

    dph::TVypocetPriznani sluzba(d);
    const dph::VysledekPriznani vys = sluzba.VypocetPriznani2009(obdobi, obdobi, w->rokDPH, w->S003);
    ASSERT_TRUE(vys.ok);
    dph::Radky ocekavane;
    for (const QString& pole : dph::PoleRadku()) ocekavane[pole] = Currency();
    ocekavane[QStringLiteral("R550K")] = w->U004.FieldByName(QStringLiteral("R550K")).AsCurrency();
    dph::ZapisRadkyPriznani(vys.soucty, ocekavane, w->rokDPH);
    dph::PrepocetPriznani2009(ocekavane, false);
    int nenulovych = 0;
    for (const QString& pole : dph::PoleRadku()) {
        EXPECT_EQ(w->U004.FieldByName(pole).AsCurrency(), ocekavane.value(pole)) << pole.toStdString();
        if (!ocekavane.value(pole).isZero()) ++nenulovych;
    }
    EXPECT_GT(nenulovych, 20);
    EXPECT_EQ(naObrazovce("R210Z"), format::formatCurrency(QStringLiteral("#,##0"), ocekavane.value(QStringLiteral("R210Z"))));

    // A document whose rate has no unit count: named, and the return stays as it was.
    const Currency r210 = u004("R210Z");
    dphtest::zapisPrijatou(d, {.faktura = 9001, .obdobi = obdobi, .koef = kc("0"), .radky = {{"310", kc("1"), kc("0")}}});
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts().front().contains(QStringLiteral("9001")));
    EXPECT_EQ(u004("R210Z"), r210);
}

TEST_F(UzivatelDPH, KontrolniHlaseniVypocetPorovnaniAVystup)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("DPHKH1.XML"));
    // The tab chosen by a click on its title.
    QTabBar* zalozky = w->PageControl1->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(5).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(w->PageControl1->currentIndex(), 5);
    EXPECT_FALSE(w->btnPorovKH->isEnabled());

    // Nothing computed: the filing is refused.
    p.odpovedi().answerFile(cesta);
    w->btnVystupClick();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Nejprve proveďte výpočet kontrolního hlášení !")));
    EXPECT_FALSE(QFile::exists(cesta));

    // F8 on a period without documents: eight sections, all zero, no message.
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(w->vypKH);
    ASSERT_EQ(w->DBGridKH1->rowCount(), 8);
    EXPECT_EQ(w->DBGridKH1->item(0, 0)->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->DBGridKH1->item(7, 0)->text(), QStringLiteral("B3"));
    EXPECT_EQ(w->DBGridKH1->item(3, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->CRDBGridKH2->rowCount(), 0);
    // the grids titled in words, not by the names of their columns
    const auto titulky = [](QTableWidget* g) {
        QStringList t;
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c)) t << g->horizontalHeaderItem(c)->text();
        return t.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(titulky(w->DBGridKH1), "Věta|Počet|Základ daně|Základ snížená|Základ základní|Základ 2. snížená|DPH snížená|"
                                     "DPH základní|DPH 2. snížená");
    EXPECT_EQ(titulky(w->CRDBGridKH2), "Věta|Zdroj|Doklad|DIČ|Evid. číslo dokladu|Datum DPH|Typ DPH|Kód PDP|Základ daně|Jméno");
    EXPECT_TRUE(w->btnPorovKH->isEnabled());
    EXPECT_TRUE(w->btnVystup->isEnabled());
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select count(*), sum(Pocet) from U141 where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        EXPECT_EQ(q.FieldByName(QStringLiteral("COUNT")).AsInteger(), 8);
        EXPECT_EQ(q.FieldByName(QStringLiteral("SUM")).AsInteger(), 0);
    }

    // "Porovnat s přiznáním k DPH" computes the return first, then shows its side.
    EXPECT_FALSE(w->vypPriznani);
    UzivatelskyProgram::klikni(w->btnPorovKH);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(w->vypPriznani);
    EXPECT_EQ(w->PageControl61->currentIndex(), 1);
    ASSERT_TRUE(w->boxKHC1(QStringLiteral("R210")));
    EXPECT_EQ(w->boxKHC1(QStringLiteral("R210"))->text(), format::formatCurrency(QStringLiteral("#,##0.00"), Currency()));
    EXPECT_EQ(w->boxKHC1(QStringLiteral("KcR01"))->text(), format::formatCurrency(QStringLiteral("#,##0.00"), Currency()));

    // "Výstup dat" on this tab: the statement's filing, proposed in the
    // firm's folder for filings (made for it), read back.
    p.odpovedi().clear();
    p.odpovedi().answerFile(cesta);
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    {
        const QString slozka = pisemnost::SlozkaPodaniFirmy(VratPracovniSlozku(), TH002.CisloFirmy, TH002.Nazev.str(), false);
        EXPECT_EQ(w->navrhUlozeni, slozka + QStringLiteral("DPHKH1_")
                                       + QString::number(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger())
                                       + QStringLiteral(".XML"));
        EXPECT_TRUE(QFileInfo(slozka).isDir()) << slozka.toStdString();
        EXPECT_FALSE(w->navrhUlozeni.contains(QLatin1String("C:")));
    }
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.odpovedi().texts().join('|').toStdString();
    const QByteArray b = f.readAll();
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPHKH1FILE")), cesta);
    // A firm with no local office of the tax office (and no house number):
    // the statement the portal's own schema takes, the empty fields left out.
    {
        const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("dphkh1_epo2.xsd"), b);
        EXPECT_EQ(o.kod, 0) << o.hlaseni;
        EXPECT_FALSE(b.contains("c_pracufo")) << b.toStdString();
        EXPECT_FALSE(b.contains("=\"\"")) << b.toStdString();
    }
    QString chyba;
    const xml::Document d = xml::parse(b, &chyba);
    ASSERT_FALSE(d.isNull()) << chyba.toStdString();
    _xmlNode* dok = xml::child(d.root(), "DPHKH1");
    ASSERT_TRUE(dok);
    EXPECT_EQ(xml::attribute(dok, "verzePis"), QStringLiteral("03.01"));
    EXPECT_EQ(xml::attribute(d.root(), "nazevSW"), QStringLiteral("Korvantis"));
    EXPECT_EQ(xml::attribute(d.root(), "verzeSW"), QString::fromLatin1(VerzeProgramu));
    const int obdobi = w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "rok"), QString::number(obdobi / 100));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "khdph_forma"), QStringLiteral("B"));
    _xmlNode* c = xml::child(dok, "VetaC");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->properties, nullptr);
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaA5"), "zakl_dane1"), QStringLiteral("0"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaB3"), "dan1"), QStringLiteral("0"));
    EXPECT_FALSE(xml::child(dok, "VetaA4"));

    // Another period closes the statement shown.
    UzivatelskyProgram::klikni(w->btnObdobi);
    EXPECT_FALSE(w->vypKH);
    EXPECT_EQ(w->DBGridKH1->rowCount(), 0);
}

TEST_F(UzivatelDPH, VystupPriznaniProPortal)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath(QStringLiteral("DPHDP3_vystup.XML"));
    auto obsah = [](const QString& soubor) {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString pred = VratParam(VlastnikInstalace, QStringLiteral("DPHDP3FILE"));

    // Before a computation there is nothing to file: the button is not
    // offered and the output itself refuses.
    EXPECT_FALSE(w->btnVystup->isEnabled());
    p.odpovedi().answerFile(cesta);
    w->btnVystupClick();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Nejprve proveďte výpočet přiznání k DPH !")));
    EXPECT_FALSE(QFile::exists(cesta));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPHDP3FILE")), pred);

    // Computed, a line typed, then "Výstup dat": the file chosen, written, named.
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    napisRadek("R210D", "10000");
    ASSERT_TRUE(w->btnVystup->isEnabled());
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    // The first filing is proposed in the firm's folder for filings.
    const QString slozkaFirmy = pisemnost::SlozkaPodaniFirmy(VratPracovniSlozku(), TH002.CisloFirmy, TH002.Nazev.str(), false);
    EXPECT_TRUE(slozkaFirmy.startsWith(VratPracovniSlozku() + QStringLiteral("FU/"))) << slozkaFirmy.toStdString();
    EXPECT_EQ(w->navrhUlozeni, slozkaFirmy + QStringLiteral("DPHDP3_")
                                   + QString::number(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger())
                                   + QStringLiteral(".XML"));
    EXPECT_FALSE(w->navrhUlozeni.contains(QLatin1String("C:")) || w->navrhUlozeni.contains(QLatin1Char('\\')));
    const QByteArray prvni = obsah(cesta);
    ASSERT_FALSE(prvni.isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(QStringLiteral("Byl zapsán soubor ") + cesta));
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(QStringLiteral("Otevřít portál adisepo v prohlížeči ?")));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPHDP3FILE")), cesta);
    {
        QString chyba;
        const xml::Document d = xml::parse(prvni, &chyba);
        ASSERT_FALSE(d.isNull()) << chyba.toStdString();
        EXPECT_EQ(xml::name(d.root()), QStringLiteral("Pisemnost"));
        // The program that wrote it, not the tax administration's form software.
        EXPECT_EQ(xml::attribute(d.root(), "nazevSW"), QStringLiteral("Korvantis"));
        EXPECT_EQ(xml::attribute(d.root(), "verzeSW"), QString::fromLatin1(VerzeProgramu));
        _xmlNode* dok = xml::child(d.root(), "DPHDP3");
        ASSERT_TRUE(dok);
        EXPECT_EQ(xml::attribute(dok, "verzePis"), QStringLiteral("03.01"));
        _xmlNode* vetaD = xml::child(dok, "VetaD");
        ASSERT_TRUE(vetaD);
        const QString obdobi = QString::number(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger());
        EXPECT_EQ(xml::attribute(vetaD, "rok"), obdobi.left(4));
        const char* druh = platce() == u'M' ? "mesic" : "ctvrt";
        EXPECT_EQ(xml::attribute(vetaD, druh), QString::number(obdobi.mid(4).toInt()));
        EXPECT_FALSE(xml::hasAttribute(vetaD, platce() == u'M' ? "ctvrt" : "mesic"));
        EXPECT_EQ(xml::attribute(vetaD, "dapdph_forma"), QStringLiteral("B"));
        EXPECT_EQ(xml::attribute(vetaD, "d_poddp"), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(xml::attribute(xml::child(dok, "Veta1"), "dan23"), QStringLiteral("10000"));
        EXPECT_EQ(xml::attribute(xml::child(dok, "Veta6"), "dano_da"), QStringLiteral("10000"));
        EXPECT_EQ(xml::attribute(xml::child(dok, "VetaP"), "stat"), QStringLiteral("ČESKÁ REPUBLIKA"));
        const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("dphdp3_epo2.xsd"), prvni);
        EXPECT_EQ(o.kod, 0) << o.hlaseni;
    }

    // The same file again: the user is asked, and "No" leaves it as it was.
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("puvodni");
    f.close();
    p.odpovedi().clear();
    p.odpovedi().answerFile(cesta);
    p.odpovedi().answer(ui::No);
    UzivatelskyProgram::klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(QStringLiteral("již existuje")));
    EXPECT_EQ(obsah(cesta), QByteArray("puvodni"));
    // "Yes" writes it over.
    p.odpovedi().answerFile(cesta);
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    UzivatelskyProgram::klikni(w->btnVystup);
    EXPECT_EQ(obsah(cesta), prvni);

    // A folder that cannot be written: told so, nothing written, and the
    // last good path stays remembered.
    QFile blok(tmp.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    const QString spatna = tmp.filePath(QStringLiteral("soubor/DPHDP3.XML"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(spatna);
    UzivatelskyProgram::klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(QStringLiteral("nelze zapsat")));
    EXPECT_FALSE(p.odpovedi().texts().join('|').contains(QStringLiteral("Byl zapsán soubor")));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPHDP3FILE")), cesta);

    // A cancelled dialog writes nothing and keeps the path.
    p.odpovedi().clear();
    p.odpovedi().answerFile(QString());
    UzivatelskyProgram::klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().texts().join('|').isEmpty() ||
                !p.odpovedi().texts().join('|').contains(QStringLiteral("Byl zapsán")));
    EXPECT_EQ(VratParam(VlastnikInstalace, QStringLiteral("DPHDP3FILE")), cesta);
}

// A fresh firm that has not set its tax office: the return and the control
// statement are computed, but "Výstup dat" writes neither file — the message
// names the field the portal requires.
class UzivatelDPHBezUradu : public UzivatelDPH {
protected:
    bool sKodemUradu() const override { return false; }
};

TEST_F(UzivatelDPHBezUradu, PodaniBezKoduUraduOdmitnuto)
{
    QTemporaryDir tmp;
    const QString dp3 = tmp.filePath(QStringLiteral("DPHDP3.XML"));
    const QString kh1 = tmp.filePath(QStringLiteral("DPHKH1.XML"));
    const QString zprava = QStringLiteral("„Kód finančního úřadu“ (VetaP c_ufo) není vyplněn, portál ho vyžaduje !");
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(w->vypPriznani);
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Písemnost DPHDP3 nelze zapsat: ") + zprava))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(dp3));

    QTabBar* zalozky = w->PageControl1->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(5).center());
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(w->vypKH);
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Písemnost DPHKH1 nelze zapsat: ") + zprava))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(kh1));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

// A firm with its tax office but without its economic activity: the return
// is computed, "Výstup dat" names the setting to fill and writes no file.
class UzivatelDPHBezCinnosti : public UzivatelDPH {
protected:
    bool sCinnosti() const override { return false; }
};

TEST_F(UzivatelDPHBezCinnosti, PriznaniBezKoduCinnostiOdmitnuto)
{
    QTemporaryDir tmp;
    const QString dp3 = tmp.filePath(QStringLiteral("DPHDP3.XML"));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(w->vypPriznani);
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Není zadán kód ekonomické činnosti (OKEC) - vyplňte ho v Nastavení "
                                                "parametrů účetnictví, záložka DPH, „Kód ekonomické činnosti“ !")))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(dp3));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}


// A natural person paying VAT quarterly files its control statement for the
// quarter of its return (§ 101e (1)): the statement's period is the return's,
// not to be changed, and the filing names the quarter and the person.
TEST(UzivatelDPHFyzickaOsoba, ANaturalPersonPayingQuarterlyFilesItsStatementForTheQuarter)
{
    if (!testsupport::maProgram(QStringLiteral("xmllint"))) GTEST_SKIP() << "no xmllint";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(cesta::identitaFirmy(p, {{"PLATCEDPH", "Q"}}));
    ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(
        p, {{"KODFU", "451"}, {"OKEC", "620000"}, {"PRIJMFO", "Novák"}, {"JMENOFO", "Jan"}}));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Účetnictví"), QStringLiteral("DPH")}));
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w->DBEdit1);
    testsupport::prepis(w->DBEdit1, QStringLiteral("202603"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202603);
    QTabBar* zalozky = w->PageControl1->tabBar();
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(5).center());
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(w->EditObdobiKH);
    EXPECT_EQ(w->EditObdobiKH->text(), QStringLiteral("202603"));
    EXPECT_TRUE(w->EditObdobiKH->isReadOnly());
    w->DBGridKH1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(w->vypKH) << p.odpovedi().texts().join('|').toStdString();
    QTemporaryDir tmp;
    const QString kh1 = tmp.filePath(QStringLiteral("DPHKH1.XML"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    UzivatelskyProgram::klikni(w->btnVystup);
    UzivatelskyProgram::zpracujUdalosti();
    QFile f(kh1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.odpovedi().texts().join('|').toStdString();
    const QByteArray b = f.readAll();
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("dphkh1_epo2.xsd"), b);
    EXPECT_EQ(o.kod, 0) << o.hlaseni;
    QString chyba;
    const xml::Document d = xml::parse(b, &chyba);
    ASSERT_FALSE(d.isNull()) << chyba.toStdString();
    _xmlNode* dok = xml::child(d.root(), "DPHKH1");
    ASSERT_TRUE(dok);
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "ctvrt"), QStringLiteral("3"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "mesic"), QString());
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "rok"), QStringLiteral("2026"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaP"), "typ_ds"), QStringLiteral("F"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaP"), "prijmeni"), QStringLiteral("Novák"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaP"), "jmeno"), QStringLiteral("Jan"));
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaP"), "zkrobchjm"), QString());
}

} // namespace
