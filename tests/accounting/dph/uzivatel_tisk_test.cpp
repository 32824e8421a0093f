// "Účetnictví → DPH", button "Tisk", as a user prints from a fresh first
// start: the EU summary report by its page (a page beyond the count told),
// read back from the PDF; the records printed after the computation the
// print offered, and the documents of one cost centre through the
// per-centre dialog; the return's official form filled as an XDP package in
// the user's data folder, told where it is while no reader is set up and
// handed to the one set up on the workstation; the settlement coefficient's
// print from its dialog.
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include "accounting/dph/formu51.h"
#include "accounting/dph/formudt.h"
#include "accounting/dph/formude.h"
#include "accounting/dph/formularpdf.h"
#include "platform/xml.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/dialogs/tprintbutton.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_tisk {
namespace {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;
using Krok = testsupport::ModalniSkript::Krok;

void fakturaVydana(int64_t cislo, const char* dic, const char* typ, const char* zaklad, const char* dph, const char* stred)
{
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, DIC, MENA, FAKTCELK, KCBD2, KCDPH2, KURZ, KOEFKURZU) "
                    "values (%1, '2026-12-07', '2026-12-07', 202612, 'Kunde GmbH', '%2', 'CZK', %3, %3, %4, 1, 1)")
                      .arg(cislo)
                      .arg(u(dic), QLatin1String(zaklad), QLatin1String(dph)));
    cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, STRED) values (%1, 1, '%2', %3, '%4')")
                      .arg(cislo)
                      .arg(QLatin1String(typ), QLatin1String(zaklad), QLatin1String(stred)));
}

// The print dialog: the report preselected is `vybrana`, then `nazev` is previewed.
Krok nahledPoKontrole(const QString& vybrana, const QString& nazev, QString* popis = nullptr)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("DPH"));
        // no addressee of another book's print
        EXPECT_TRUE(d->Edit2->text().isEmpty() && d->Edit3->text().isEmpty()) << d->Edit2->text().toStdString();
        EXPECT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, vybrana)) << vybrana.toStdString();
        const int i = testsupport::radekSestavy(d, nazev);
        ASSERT_GE(i, 0) << nazev.toStdString();
        if (popis) *popis = d->ListBox1->item(i)->text();
        testsupport::nahledSestavy(nazev)(w);
    };
}

Krok odpovez(const QString& text)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->setTextValue(text);
        d->accept();
    };
}

class UzivatelTiskDPH : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    TFormU51* w = nullptr;
    QTemporaryDir vystup;

    void SetUp() override
    {
        // the form data go to a data folder of the test's own
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}, {"OKEC", "620000"}}));
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
        zpracuj();
        w = p.okno<TFormU51>();
        ASSERT_TRUE(w);
        UzivatelskyProgram::klikni(w->DBEdit1);
        testsupport::prepis(w->DBEdit1, QStringLiteral("202612"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
        ASSERT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612) << cesta::zpravy(p).toStdString();
        // as an invoice's print before leaves them
        TS002.MailAdr = QStringLiteral("odberatel@example.cz");
        TS002.Predmet = QStringLiteral("Faktura 202600001");
    }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
    void zalozka(int i)
    {
        QTabBar* tb = w->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(i).center());
        zpracuj();
        ASSERT_EQ(w->PageControl1->currentIndex(), i);
    }
    // "Tisk" with the dialogs answered by `kroky`, the preview saved; its PDF text.
    QString tisk(const std::vector<Krok>& kroky, const char* jmeno, bool nahled = true)
    {
        {
            testsupport::ModalniSkript s;
            for (const Krok& k : kroky) s.pak(k);
            if (nahled) s.pak(cesta::ulozNahled(vystup.path(), QLatin1String(jmeno)));
            cesta::klikni(w->btnTisk);
        }
        const QString pdf = vystup.filePath(QLatin1String(jmeno) + QStringLiteral(".pdf"));
        // amounts in Czech format, their thousands apart
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf, true).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
    }
};

TEST_F(UzivatelTiskDPH, TheEuSummaryReportByItsPage)
{
    fakturaVydana(202600101, "DE123456789", "410", "25125", "0", "");
    ASSERT_NO_FATAL_FAILURE(zalozka(3));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypHlaseni) << cesta::zpravy(p).toStdString();
    ASSERT_EQ(w->pocetStranSH, 2);

    // a page beyond the count is told and nothing prints
    p.odpovedi().clear();
    EXPECT_TRUE(tisk({nahledPoKontrole(u("TDPHSH41"), u("TDPHSH41")), odpovez(u("3"))}, "sh3", false).isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Chybné zadání čísla strany !"))) << cesta::zpravy(p).toStdString();
    EXPECT_FALSE(w->U074.filtered());

    // the first page: its row, the taxpayer's period and office
    p.odpovedi().clear();
    const QString prvni = tisk({nahledPoKontrole(u("TDPHSH41"), u("TDPHSH41")), odpovez(u("1"))}, "sh1");
    ASSERT_FALSE(prvni.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(prvni.contains(u("Souhrnné hlášení"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(u("pokračování")));
    EXPECT_TRUE(prvni.contains(u("123456789"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(u("25 125"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(u("01.12.2026"))) << prvni.toStdString();
    // the whole report is shown again afterwards
    EXPECT_FALSE(w->U074.filtered());
    EXPECT_EQ(w->CRDBGrid41->model()->rowCount(), 40);

    // the second page on its own template, without the row of the first
    const QString druha = tisk({nahledPoKontrole(u("TDPHSH41"), u("TDPHSH41")), odpovez(u("2"))}, "sh2");
    ASSERT_FALSE(druha.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(druha.contains(u("Souhrnné hlášení - pokračování"))) << druha.toStdString();
    EXPECT_FALSE(druha.contains(u("123456789")));
}

TEST_F(UzivatelTiskDPH, RecordsComputedWhenAskedAndTheDocumentsOfOneCentre)
{
    fakturaVydana(202600201, "CZ26030110", "210", "1000", "210", "A");
    fakturaVydana(202600202, "CZ27082440", "210", "500", "105", "B");
    ASSERT_NO_FATAL_FAILURE(zalozka(1));
    ASSERT_FALSE(w->vypPrehledu);
    w->PageControl12->setCurrentIndex(1);

    // "No" to the computation prints nothing
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    EXPECT_TRUE(tisk({nahledPoKontrole(u("TDPHZP21"), u("TDPHZP21"))}, "zp0", false).isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl proveden výpočet ! Provést výpočet ?")));
    EXPECT_FALSE(w->vypPrehledu);

    // "Yes": the sales of the month printed
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    const QString prodeje = tisk({nahledPoKontrole(u("TDPHZP21"), u("TDPHZP21"))}, "zp21");
    ASSERT_TRUE(w->vypPrehledu) << cesta::zpravy(p).toStdString();
    ASSERT_FALSE(prodeje.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(prodeje.contains(u("Záznamní povinnost - přehled prodejů")));
    EXPECT_TRUE(prodeje.contains(u("202600201")) && prodeje.contains(u("202600202"))) << prodeje.toStdString();

    // the documents of centre A alone
    const Krok strediska = [](QWidget* d0) {
        auto* d = qobject_cast<TFormUDT*>(d0);
        ASSERT_TRUE(d) << d0->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Přehled DPH po střediskách"));
        UzivatelskyProgram::klikni(d->Stred1);
        UzivatelskyProgram::pis(u("A"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        for (QRadioButton* b : d->RadioGroup1->findChildren<QRadioButton*>())
            if (b->text() == u("Přehled dokladů")) UzivatelskyProgram::klikni(b, QPoint(6, b->height() / 2));
        ASSERT_EQ(d->volba(), 1);
        cesta::klikni(d->btnTisk);
    };
    // (the computation showed the purchases' page)
    p.odpovedi().clear();
    const QString doklady = tisk({nahledPoKontrole(u("TDPHZP11"), u("TDPHZP61")), strediska}, "zp62");
    ASSERT_FALSE(doklady.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(doklady.contains(u("Přehled DPH po střediskách - doklady"))) << doklady.toStdString();
    EXPECT_TRUE(doklady.contains(u("Prodej na fakturu")));
    EXPECT_TRUE(doklady.contains(u("202600201")));
    EXPECT_FALSE(doklady.contains(u("202600202"))) << doklady.toStdString();
    // the overview of the centres: the VAT each leaves to pay
    ASSERT_EQ(w->U078.RecordCount(), 2);
    EXPECT_EQ(w->U078.Lookup(QStringLiteral("Stred"), QStringLiteral("B"), QStringLiteral("KcOdvod")).value<Currency>(),
              Currency::fromInt(105));
}

TEST_F(UzivatelTiskDPH, TheSalesRecordsPagedByKindWhenAsked)
{
    fakturaVydana(202600211, "CZ26030110", "210", "1000", "210", "");
    // a cash sale of the month: a kind of its own
    cesta::proved(u("insert into H025 (KNIHA, ZNAK, DOKLAD, OBDOBIDPH, DATDPH, NAZEVDO, KURZ, KOEFKURZU) "
                    "values (1, 'P', 26000777, 202612, '2026-12-09', 'Hotovost', 1, 1)"));
    cesta::proved(u("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) values (1, 'P', 26000777, 1, '210', 500, 105)"));
    ASSERT_NO_FATAL_FAILURE(zalozka(1));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPrehledu) << cesta::zpravy(p).toStdString();
    w->PageControl12->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(w->U072.RecordCount(), 2);
    // the pages of the preview, each with the grid's head
    const auto strany = [](const QString& text) { return text.split(QChar(u'\f'), Qt::SkipEmptyParts).filter(u("Doklad")); };

    // unticked: both kinds on one page, each under its own head
    p.odpovedi().clear();
    const QString spolu = tisk({nahledPoKontrole(u("TDPHZP21"), u("TDPHZP21"))}, "zp21spolu");
    ASSERT_FALSE(spolu.isEmpty()) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(strany(spolu).size(), 1) << spolu.toStdString();
    EXPECT_EQ(spolu.count(u("Druh dokladu:")), 2) << spolu.toStdString();

    // "Stránkovat skupiny": the second kind starts a page of its own
    UzivatelskyProgram::klikni(w->CheckBox224, QPoint(6, w->CheckBox224->height() / 2));
    ASSERT_TRUE(w->CheckBox224->isChecked());
    const QString strankovane = tisk({nahledPoKontrole(u("TDPHZP21"), u("TDPHZP21"))}, "zp21strany");
    const QStringList s = strany(strankovane);
    ASSERT_EQ(s.size(), 2) << strankovane.toStdString();
    EXPECT_TRUE(s.at(0).contains(u("202600211")) && !s.at(0).contains(u("26000777"))) << s.at(0).toStdString();
    EXPECT_TRUE(s.at(1).contains(u("26000777")) && !s.at(1).contains(u("202600211"))) << s.at(1).toStdString();
}

TEST_F(UzivatelTiskDPH, TheReturnFillsTheOfficialFormOfItsYear)
{
    fakturaVydana(202600301, "CZ26030110", "210", "1000", "210", "");
    w->PageControl1->setCurrentIndex(0);
    w->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPriznani) << cesta::zpravy(p).toStdString();

    // no reader set up: the package is written and where it is told
    p.odpovedi().clear();
    QString popis;
    EXPECT_TRUE(tisk({nahledPoKontrole(u("TDPHPR09"), u("TDPHPR09"), &popis)}, "pr", false).isEmpty());
    EXPECT_EQ(popis, u("Přiznání k DPH - formulář PDF 22"));
    const QString balicek = QDir(dph::SlozkaDatFormularu()).filePath(u("DPHDP3-202612.XDP"));
    ASSERT_EQ(w->souborFormulare, balicek) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(dph::TextBezCtenare(balicek))) << cesta::zpravy(p).toStdString();
    QFile f(balicek);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    QString chyba;
    const xml::Document x = xml::parse(obsah, &chyba);
    ASSERT_FALSE(x.isNull()) << chyba.toStdString() << "\n" << obsah.toStdString();
    EXPECT_EQ(xml::name(x.root()), QStringLiteral("xdp"));
    EXPECT_TRUE(obsah.contains("U5401_22.pdf\"/>"));
    EXPECT_TRUE(obsah.contains("obrat23=\"1000\"")) << obsah.toStdString();

    // a folder in the package's place: the file cannot be written, it is told and nothing is started
    ASSERT_TRUE(QFile::remove(balicek));
    ASSERT_TRUE(QDir().mkpath(balicek));
    p.odpovedi().clear();
    w->souborFormulare.clear();
    EXPECT_TRUE(tisk({nahledPoKontrole(u("TDPHPR09"), u("TDPHPR09"))}, "pr1", false).isEmpty());
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().first().startsWith(u("Soubor ") + balicek + u(" nelze zapsat"))) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(w->souborFormulare.isEmpty());
    ASSERT_TRUE(QDir(balicek).removeRecursively());

    // a reader set up on the workstation gets the package's path as one argument
    const QString skript = vystup.filePath(QStringLiteral("ctenar.sh"));
    const QString argumenty = vystup.filePath(QStringLiteral("argumenty.txt"));
    {
        QFile s(skript);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(argumenty).toUtf8());
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ZapisParam(TH002.LanCisloPC, QLatin1String(dph::kCtenarProgram), skript);
    p.odpovedi().clear();
    EXPECT_TRUE(tisk({nahledPoKontrole(u("TDPHPR09"), u("TDPHPR09"))}, "pr2", false).isEmpty());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    QDeadlineTimer konec(10000);
    while (!QFile::exists(argumenty) && !konec.hasExpired()) QThread::msleep(20);
    QThread::msleep(100);
    QFile a(argumenty);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(a.readAll()), balicek + QLatin1Char('\n'));
}

TEST_F(UzivatelTiskDPH, TheSettlementCoefficientPrintsFromItsDialog)
{
    fakturaVydana(202600401, "CZ26030110", "210", "1000", "210", "");
    w->PageControl1->setCurrentIndex(0);
    w->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->btnVypVyporKoef->isEnabled()) << cesta::zpravy(p).toStdString();
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* d0) {
        auto* d = dynamic_cast<TFormUDE*>(d0);
        ASSERT_TRUE(d) << d0->metaObject()->className();
        cesta::klikni(d->btnVypocet);
        auto* tisk = static_cast<tPrintButton*>(d->btnTisk);
        // a right click turns the button to the preview
        QTest::mouseClick(tisk, Qt::RightButton);
        ASSERT_EQ(tisk->State(), bsPreview);
        {
            testsupport::ModalniSkript n;
            n.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("vvk")));
            cesta::klikni(tisk);
        }
        cesta::klikni(d->btnKonec);
    });
    cesta::klikni(w->btnVypVyporKoef);
    const QString pdf = vystup.filePath(QStringLiteral("vvk.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << cesta::zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf, true);
    EXPECT_TRUE(text.contains(u("Výpočet vypořádacího koeficientu"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("2026"))) << text.toStdString();
}

} // namespace
} // namespace uzivatel_tisk
