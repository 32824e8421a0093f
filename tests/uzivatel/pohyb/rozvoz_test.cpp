// A parcel from the first start: a sale on invoice in "Sklady → Pohyb zásob"
// asks "Způsob dopravy" and waits for "PPL CZ"; "Sklady → Kniha rozvozu" (F2,
// "Nevytištěné štítky") spreads its tyres over parcels of two, F7 into
// another invoice's parcel is refused, "Zápis" writes them with the numbers
// of the carrier's series and prints their ZPL labels into the labels'
// folder; "Prův.sezn.bal." closes the list, queues the invoice's notice and
// its consignment numbers and leaves the list as a PDF naming the parcels.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include "platform/settings.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formse4.h"
#include "books/seznamknihy.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include "stock/rozvoz/forms41.h"
#include "admin/formhc1.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_rozvoz_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Seeds the goods that every sale here is made of: a tyre weighing 10 and a valve weighing 0, each
// with 100 pieces in store 1. It must run before prodej(), which looks both up by their codes.
void polozky()
{
    // The name 205/55 R16 is also the text sought in the PDFs: a full parcel list must contain it
    // and a short one must not, so renaming the item breaks those checks.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, VAHA)"
             " values ('P2055516', '205/55 R16', 'Letní', 'ks', '1', '30', '1', '2', 1500, 2000, 2420, 10)"));
    // The zero weight matters: the valves' row in the dispatch entry must still read 0 after the
    // refused weights, before 0.25 is stored.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, VAHA)"
             " values ('VENTIL', 'VENTIL', 'Ventilek', 'ks', '1', '30', '1', '2', 10, 20, 24.2, 0)"));
    // The stock card copies names and prices from the item card, so both inserts above must come
    // first. The codes are plain ASCII, which is why QLatin1String is enough for them.
    for (const char* c : {"P2055516", "VENTIL"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
}

// Adds one line to the open sale. The ASSERT inside leaves only this helper and not the calling
// test, so prodej() counts the lines afterwards.
void radek(TFormS21* o, const char* hledat, const char* mnoz)
{
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
    // Picking the item can leave the line in edit state. It is posted here so that the next line
    // starts from a browsing table and RecordCount() counts this one.
    if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
}

// The carrier dialog: the carrier chosen and "Poslat balík" (or the closing's button).
testsupport::ModalniSkript::Krok zvol(const QString& dopravce, QStringList* nabidka = nullptr)
{
    // The step runs later, inside the dialog's own event loop, so the carrier's name is captured
    // by value. The list is captured as a pointer and has to outlive the script that holds the
    // step.
    return [dopravce, nabidka](QWidget* w) {
        auto* d = qobject_cast<TFormSE4*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // The offered carriers are appended without clearing the list first, so the caller has to
        // pass an empty one to compare it exactly.
        if (nabidka)
            for (int i = 0; i < d->ListBox1->count(); ++i) *nabidka << d->ListBox1->item(i)->text();
        // The match is on the whole text, so a carrier whose name merely contains the wanted one
        // is not taken. The check below keeps first() from being called on an empty result.
        const auto it = d->ListBox1->findItems(dopravce, Qt::MatchExactly);
        ASSERT_FALSE(it.isEmpty());
        d->ListBox1->setCurrentItem(it.first());
        QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
    };
}

// A sale of `pocet` tyres and four valves for `zakaznik`, sent with PPL CZ
// (or with `dopravce`, the carriers offered given back in `offered`).
void prodej(UzivatelskyProgram& p, const char* zakaznik, const char* pocet, const char* dopravce = "PPL CZ",
            QStringList* nabizeno = nullptr)
{
    // The ASSERTs here end only prodej(). The tests therefore query S021 after it, and that is
    // where a sale that was not written shows up.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    // The typed movement has to have set DanDokl by now. The tests go on to read the document's
    // FAKTURA number, so a movement of another kind should stop here and not in a later query.
    ASSERT_EQ(o->stav.S003.DanDokl.str(), u("1"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u(zakaznik));
    radek(o, "P2055516", pocet);
    radek(o, "VENTIL", "4");
    // Exactly the tyres and the valves: this also catches a radek() that gave up early, whose
    // ASSERT could not stop this function.
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    // The record of messages is emptied and the answer queued before the key is pressed, because
    // the question comes up while the key is still being handled.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    QStringList nabidka;
    {
        // The script has to exist before Ctrl+Enter, since the carrier dialog is modal and control
        // does not come back until it is closed. The block ends the script as soon as the write is
        // over.
        testsupport::ModalniSkript s;
        s.pak(zvol(u(dopravce), &nabidka));
        // the invoice's print preview after the write is not looked at here
        s.jinak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        // The key is sent without naming a widget, so it goes where the focus is. Without this
        // line Ctrl+Enter could land in the last edited field.
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    }
    // The caller's list is replaced, not extended, so one list can serve two sales in a row and
    // hold just the latest offer. A caller that passes no list gets the offer checked against the
    // two default carriers instead.
    if (nabizeno) *nabizeno = nabidka;
    else EXPECT_EQ(nabidka, (QStringList{u("POST CZ"), u("PPL CZ")})) << "the Czech carriers of a fresh firm";
}

// One long pass in which each section builds on the rows left by the one before. The sales of four
// and two tyres give three parcels, two for the first invoice and one for the second, and those
// counts return in the labels, lists, archive, barcode sheet and batch.
TEST(UzivatelPohybRozvoz, ASaleWaitsForItsCarrierAndTheDispatchBookWritesAndClosesItsParcels)
{
    UzivatelskyProgram p;
    QTemporaryDir stitky;
    // The labels' folder has to be set before the parcels are written, because STITKY1.ZPL is read
    // back from it.
    settings::write(u("\\Software\\Korvantis\\Rozvoz"), u("SlozkaStitku"), stitky.path());
    polozky();
    prodej(p, "Pneuservis Novák", "4");
    prodej(p, "Autodílna Malý", "2");
    // BF 3 marks a document waiting for its parcels. It turns to 0 when the parcels are written
    // and back to 3 when the batch is released again.
    EXPECT_EQ(radky(u("select BF, ZPUSDOPR from S021 order by DOKLAD")), (QStringList{u("3|PPL CZ"), u("3|PPL CZ")}))
        << zpravy(p).toStdString();
    // Ordered by DOKLAD, so faktury[0] belongs to the sale of four tyres and faktury[1] to the
    // sale of two. The expectations below rely on that order.
    const QStringList faktury = radky(u("select FAKTURA from S021 order by DOKLAD"));
    ASSERT_EQ(faktury.size(), 2);

    // ---- the dispatch book: F2 and "Nevytištěné štítky"
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    // The window is activated and its grid focused first, because F2 is delivered to the focused
    // widget.
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2) << "F2 starts the entry";
    ASSERT_EQ(k->PageControl1->currentIndex(), 1);
    // The carriers' radio buttons are found by object name, which is ZD_ followed by the carrier's
    // ZPUSDOPR with its spaces kept.
    auto* ppl = k->findChild<QRadioButton*>(u("ZD_PPL CZ"));
    ASSERT_TRUE(ppl);
    EXPECT_TRUE(ppl->isChecked()) << "the first carrier by its order";
    ASSERT_TRUE(k->btnNove->isEnabled());
    klikni(k->btnNove);
    zpracuj();
    // The work rows are numbered within the workstation: station 3 would have 3000010, 3000020 and
    // so on. The product is taken in 64 bits, since an int would overflow from station 2148 up.
    const int ws = TH002.LanCisloPC;
    const auto id = [ws](int n) { return QString::number(qint64(ws) * 1000000 + n); };
    // Four tyres become four rows of one piece, two to a parcel: 1010 and 1020. The four valves
    // stay a single row and join the invoice's last parcel. The second invoice opens 1030 although
    // it too has only two tyres. The codes are provisional and give way to numbers of the series
    // at the write.
    EXPECT_EQ(radky(u("select ID, CKOD, MNOZ from S294 where UZEL = %1 order by ID").arg(ws)),
              (QStringList{id(10) + u("|1010|1"), id(20) + u("|1010|1"), id(30) + u("|1020|1"), id(40) + u("|1020|1"),
                           id(50) + u("|1020|4"), id(60) + u("|1030|1"), id(70) + u("|1030|1"), id(80) + u("|1030|4")}))
        << zpravy(p).toStdString();
    ASSERT_EQ(k->DBGridD21->rowCount(), 8);
    // Parcels are counted here, not rows: eight rows carry three different codes.
    EXPECT_EQ(k->EditPocBal->text(), u("3"));
    EXPECT_FALSE(k->btnNove->isEnabled());
    EXPECT_TRUE(k->btnBalik->isEnabled()) << "a parcel typed by hand may join the sales' parcels";

    // F7 on the second invoice's first row: its previous parcel is the first invoice's
    p.odpovedi().clear();
    // Rows count from zero and the first invoice fills five of them, so row 5 is id 60, the first
    // tyre of parcel 1030. It must be selected and the grid focused before F7.
    k->DBGridD21->selectRow(5);
    k->DBGridD21->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F7);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Nelze přesunout do balíku z jiné faktury !"))) << zpravy(p).toStdString();
    // The refusal must also leave the row where it was, so the stored parcel is read back and not
    // only the message.
    EXPECT_EQ(radky(u("select CKOD from S294 where ID = %1").arg(id(60))), QStringList{u("1030")});

    // The unit weight of a row, typed after a double click: letters and an
    // absurd number are refused and change nothing, a weight is stored.
    auto vaha = [&](const QString& text) {
        // Each call sets up its own script before the double click, because the weight dialog
        // blocks until it is answered.
        testsupport::ModalniSkript s;
        s.pak([text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Zadání váhy balíku"));
            d->setTextValue(text);
            d->accept();
        });
        // Row 4 is id 50, the first invoice's valves. The queries after the calls read the weight
        // of that same id, so the two must be changed together.
        k->DBGridD21->selectRow(4);
        // The rectangle is in the coordinates of the viewport, hence the clicks go to the viewport
        // and not to the table itself.
        const QRect r = k->DBGridD21->visualItemRect(k->DBGridD21->item(4, 5));
        QTest::mouseClick(k->DBGridD21->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(k->DBGridD21->viewport(), Qt::LeftButton, {}, r.center());
        zpracuj();
    };
    p.odpovedi().clear();
    // Three kinds of bad weight: text, a number far too large and a negative one. Each has to give
    // exactly one message, which the count of three below checks.
    for (const QString& spatne : {u("deset"), u("10000000000000"), u("-1")}) vaha(spatne);
    EXPECT_EQ(p.odpovedi().texts().size(), 3) << zpravy(p).toStdString();
    EXPECT_TRUE(zpravy(p).contains(u("Chybně zadaná váha (deset) !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select VAHA from S294 where ID = %1").arg(id(50))), QStringList{u("0")});
    // Typed with the decimal comma and read back from the database with a point, 0,25 becoming
    // 0.25.
    vaha(u("0,25"));
    EXPECT_EQ(radky(u("select VAHA from S294 where ID = %1").arg(id(50))), QStringList{u("0.25")});

    // ---- "Zápis", and the labels
    p.odpovedi().clear();
    // The answer is queued before the click because the question about labels belongs to the same
    // write.
    p.odpovedi().answer(ui::Yes);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // The eight work rows shrink to three parcels with numbers of the series. PORADIBAL and
    // POCETBAL count within an invoice, not within the write: 1 of 2 and 2 of 2 for the first, 1
    // of 1 for the second.
    EXPECT_EQ(radky(u("select CKOD, FAKTURA, DRUH, PORADIBAL, POCETBAL from S254 order by CKOD")),
              (QStringList{u("01100000001|") + faktury[0] + u("|B|1|2"), u("01100000002|") + faktury[0] + u("|B|2|2"),
                           u("01100000003|") + faktury[1] + u("|B|1|1")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select BF, BH from S021")), (QStringList{u("0|A"), u("0|A")}));
    // One queue row for each document and not for each parcel: three parcels were written, but
    // only two invoices changed.
    EXPECT_EQ(radky(u("select count(*) from HP11 where TABULKA = 'S021'")), QStringList{u("2")});
    QFile zpl(QDir(stitky.path()).filePath(u("STITKY1.ZPL")));
    ASSERT_TRUE(zpl.open(QIODevice::ReadOnly)) << zpravy(p).toStdString();
    const QString obsah = QString::fromLatin1(zpl.readAll());
    // In ZPL a label starts with ^XA, so counting the marks counts the labels. The data of a field
    // stands between ^FD and ^FS, which is how the next check finds a whole parcel number.
    EXPECT_EQ(obsah.count(u("^XA")), 3);
    EXPECT_TRUE(obsah.contains(u("^FD01100000003^FS")));
    EXPECT_TRUE(zpravy(p).contains(u("Tisk štítků PPL CZ (3) je hotov !"))) << zpravy(p).toStdString();

    // ---- closing the list of ordinary parcels
    QTemporaryDir seznamy;
    // With a folder set for the carrier, the closing stores its list there as a PDF. Where none is
    // set, as in the carrier desk test, a preview opens instead and needs a step of its own in the
    // script.
    proved(u("update HC12 set TISKUZAVPS = '%1' where ZPUSDOPR = 'PPL CZ'").arg(seznamy.path()));
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    p.odpovedi().clear();
    // Queued in the order in which the closing asks: first whether to close, then whether the list
    // should be short. The No gives the full list, so the tyre's name is expected in the PDF.
    p.odpovedi().answer(ui::Yes);   // "Opravdu uzavřít průvodní seznam PPL CZ ?"
    p.odpovedi().answer(ui::No);    // "Tisknout zkrácený seznam zásilek ?"
    {
        testsupport::ModalniSkript s;
        s.pak(zvol(u("PPL CZ")));
        klikni(k->btnSeznamB);
        zpracuj();
    }
    // The notice has one row for each invoice, while H084 below has one for each parcel: two
    // against three.
    EXPECT_EQ(radky(u("select FAKTURA, DRUH, STAV, ZPUSDOPR from H083 order by FAKTURA")),
              (QStringList{faktury[0] + u("|2|1|PPL CZ"), faktury[1] + u("|2|1|PPL CZ")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ZASILKA from H084 order by ID")),
              (QStringList{u("01100000001"), u("01100000002"), u("01100000003")}));
    // No parcel may be left without DATTISKPS. This stamp marks it as closed in a list, and the
    // archive, the cancelling and the double click all depend on it.
    EXPECT_EQ(radky(u("select count(*) from S254 where DATTISKPS is null")), QStringList{u("0")});
    // The folder was new and empty, so exactly one match proves a single list was stored. The
    // wildcard covers the part of the name that differs between runs.
    const QStringList pdf = QDir(seznamy.path()).entryList({u("PPLCZ_B_*.pdf")});
    ASSERT_EQ(pdf.size(), 1) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(QDir(seznamy.path()).filePath(pdf.first()));
    for (const QString& co : {u("Průvodní seznam balíků"), u("01100000001"), u("01100000003"), u("Počet balíků: 3"),
                              u("Pneuservis Novák"), u("205/55 R16")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(zpravy(p).contains(u("Průvodní seznam PPL CZ (3) je uložen v souboru "))) << zpravy(p).toStdString();

    // ---- "Archiv PS bal.": the closing among the last ones, printed again by Enter;
    // "Archiv PS dob." has none, Esc closes it
    const QString razitko = radky(u("select distinct DATTISKPS from S254")).value(0);
    // The stamp was read before the archive is opened so that the reprint can be shown to leave it
    // alone.
    klikni(k->btnArchPSB);
    zpracuj();
    ASSERT_TRUE(k->ListBox1->isVisible());
    ASSERT_EQ(k->ListBox1->count(), 1);
    // A closing is shown with its first and last parcel number, so the three parcels appear as one
    // entry.
    EXPECT_TRUE(k->ListBox1->item(0)->text().endsWith(u(" ... 01100000001 - 01100000003"))) << k->ListBox1->item(0)->text().toStdString();
    EXPECT_TRUE(k->ListBox1->hasFocus());
    EXPECT_EQ(k->ListBox1->width(), 400);
    {
        QTemporaryDir vystup;
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);   // "Tisknout zkrácený seznam zásilek ?"
        {
            testsupport::ModalniSkript s;
            // The reprint goes to the preview and not to the carrier's folder, and the step saves
            // it as archiv.pdf. It must be in place before Enter, which the focused list box
            // receives.
            s.pak(ulozNahled(vystup.path(), u("archiv")));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
        }
        EXPECT_FALSE(k->ListBox1->isVisible());
        const QString soubor = vystup.filePath(u("archiv.pdf"));
        ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy(p).toStdString();
        const QString znovu = testsupport::textPdf(soubor);
        // The short list still names each parcel and their count. What it lacks are the lines of
        // goods, which the missing tyre name confirms.
        for (const QString& co : {u("01100000001"), u("01100000002"), u("01100000003"), u("PPL CZ"), u("Počet balíků: 3")})
            EXPECT_TRUE(znovu.contains(co)) << co.toStdString() << "\n" << znovu.toStdString();
        EXPECT_FALSE(znovu.contains(u("205/55 R16"))) << "the short list " << znovu.toStdString();
    }
    EXPECT_EQ(radky(u("select distinct DATTISKPS from S254")), QStringList{razitko}) << "a reprint stamps nothing";
    // Still the two notices of the closing itself: printing from the archive must not announce the
    // invoices a second time.
    EXPECT_EQ(radky(u("select count(*) from H083")), QStringList{u("2")});
    klikni(k->btnArchPSD);
    zpracuj();
    ASSERT_TRUE(k->ListBox1->isVisible());
    // The closed parcels were all of kind B, so the other archive opens with no entry. The empty
    // box must still appear and close on Esc without taking the window with it.
    EXPECT_EQ(k->ListBox1->count(), 0);
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_FALSE(k->ListBox1->isVisible());
    EXPECT_TRUE(k->isVisible()) << "Esc closed the list box only";

    // ---- F6 on the list: the closed list again through the report, in full
    // with the parcels' lines and short without them, and the write's items
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    // Prints through F6 and returns the text of the resulting PDF, or an empty string when no file
    // came out. Callers check for the empty string first, so a failed print is told apart from a
    // list with the wrong content.
    auto f6 = [&](const QString& sestava, const QString& jmeno) {
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            // Two dialogs follow each other: the first step takes the wanted report to the
            // preview, the second saves that preview under the given name. Swapping them would
            // hand each step the wrong window.
            s.pak(testsupport::nahledSestavy(sestava));
            s.pak(ulozNahled(vystup.path(), jmeno));
            klikni(k->btnF6);
            zpracuj();
        }
        const QString soubor = vystup.filePath(jmeno + u(".pdf"));
        // The text is extracted before returning because the temporary folder, and the PDF in it,
        // is deleted when the lambda ends.
        return QFileInfo::exists(soubor) ? testsupport::textPdf(soubor) : QString();
    };
    p.odpovedi().clear();
    // Queued outside f6(), since only the parcel list asks this question. The summary of goods
    // further down is printed with no answer prepared.
    p.odpovedi().answer(ui::No);   // "Tisknout zkrácený seznam zásilek ?"
    const QString plny = f6(u("TSKPPL01"), u("plny"));
    EXPECT_TRUE(p.odpovedi().saw(u("Tisknout zkrácený seznam zásilek ?"))) << zpravy(p).toStdString();
    ASSERT_FALSE(plny.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    for (const QString& co : {u("Průvodní seznam balíků"), u("PPL CZ"), u("01100000001"), u("01100000002"), u("01100000003"),
                              u("Pneuservis Novák"), u("205/55 R16")})
        EXPECT_TRUE(plny.contains(co)) << co.toStdString() << "\n" << plny.toStdString()
                                       << radky(u("select CKOD, NAZEV from S255")).join(u("; ")).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    const QString kratky = f6(u("TSKPPL01"), u("kratky"));
    ASSERT_FALSE(kratky.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    EXPECT_TRUE(kratky.contains(u("01100000003"))) << kratky.toStdString();
    EXPECT_FALSE(kratky.contains(u("205/55 R16"))) << kratky.toStdString();
    p.odpovedi().clear();
    const QString souhrn = f6(u("TSKROZ41"), u("souhrn"));
    ASSERT_FALSE(souhrn.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    EXPECT_TRUE(souhrn.contains(u("Souhrn zboží k rozvozu"))) << souhrn.toStdString();
    // The summary adds up the goods over the whole write: six tyres in three parcels of two
    // invoices take a single line.
    EXPECT_EQ(souhrn.count(u("205/55 R16")), 1) << souhrn.toStdString();

    // The barcode sheet of the current parcel's write: every code of the write
    p.odpovedi().clear();
    klikni(k->btnKodyPosta);
    zpracuj();
    const QString zprava = zpravy(p);
    // The file's path is known only from the message, so it is cut out of it. The second search
    // starts at the first hit, so an earlier .pdf cannot be taken for the end.
    const qsizetype od = zprava.indexOf(u("v souboru ")), po = zprava.indexOf(u(".pdf"), od);
    ASSERT_TRUE(od >= 0 && po > od) << zprava.toStdString();
    // The words before the path are 10 characters long and the ending is 4. With od 20 and po 50
    // the path starts at 30 and is 24 characters long, the ending included.
    const QString arch = zprava.mid(od + 10, po + 4 - od - 10);
    EXPECT_TRUE(zprava.contains(u("Čárové kódy (3)"))) << zprava.toStdString();
    const QString kody = testsupport::textPdf(arch);
    for (const QString& co : {u("01100000001"), u("01100000002"), u("01100000003")})
        EXPECT_TRUE(kody.contains(co)) << co.toStdString() << "\n" << kody.toStdString();
    // The sheet's location was not chosen by the test, so the file is deleted here once its text
    // has been read.
    QFile::remove(arch);

    // ---- F9 on a parcel: its recipient; a post code of six digits is refused
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    // The parcel is followed by its ID from here on, because the correction changes the
    // recipient's fields.
    const QString id3 = radky(u("select ID from S254 where CKOD = '01100000003'")).value(0);
    ASSERT_FALSE(id3.isEmpty());
    // Walks down as a user would until the wanted parcel is current. When Down no longer moves the
    // row, the list has ended and the check stops the test, which would otherwise loop for ever.
    while (k->pFIBDataSet1->FieldValue(u("CKOD")).toString().trimmed() != u("01100000003")) {
        const int pred = k->pFIBDataSet1->current();
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        zpracuj();
        ASSERT_NE(k->pFIBDataSet1->current(), pred) << "no parcel 01100000003 in the list";
    }
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    // Correcting a recipient shows the address fields in place of the parcel rows, so both are
    // checked. The name must already be that of the chosen parcel before anything is typed over
    // it.
    ASSERT_TRUE(k->EditNazev1->isVisible());
    EXPECT_FALSE(k->DBGridD21->isVisible());
    EXPECT_EQ(k->EditNazev1->text(), radky(u("select NAZEV1 from S254 where ID = %1").arg(id3)).value(0));
    // A valid new name is typed together with the bad post code on purpose: if the refused write
    // stored even part of the form, the name would show it.
    napis(k->EditNazev1, u("Autodílna Malý a syn"));
    napis(k->EditPSC, u("602001"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Chybně zadané PSČ (602001) !"))) << zpravy(p).toStdString();
    EXPECT_NE(radky(u("select NAZEV1 from S254 where ID = %1").arg(id3)).value(0), u("Autodílna Malý a syn"));
    ASSERT_TRUE(k->bF9) << "the correction stays open";
    // A post code with its space is accepted and stored as typed. The name is not typed again, so
    // it also has to have survived the refusal in the form.
    napis(k->EditPSC, u("602 00"));
    napis(k->EditTelefon, u("+420 777 123 456"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select NAZEV1, PSC, TELEFON from S254 where ID = %1").arg(id3)),
              QStringList{u("Autodílna Malý a syn|602 00|+420 777 123 456")})
        << zpravy(p).toStdString();
    // The correction concerns this parcel alone, so the new name must occur exactly once among the
    // three.
    EXPECT_EQ(radky(u("select count(*) from S254 where NAZEV1 = 'Autodílna Malý a syn'")), QStringList{u("1")});

    // ---- "Zpracované dávky": the write as one batch; its invoices wait for new parcels again
    k->PageControl1->setCurrentWidget(k->StrankaDavek);
    zpracuj();
    // The three parcels were written in one go and so form one batch. Its row gives the carrier,
    // the kind, the number of parcels and the first and last parcel number.
    ASSERT_EQ(k->GridDavky->rowCount(), 1);
    EXPECT_EQ(k->GridDavky->item(0, 1)->text(), u("PPL CZ"));
    EXPECT_EQ(k->GridDavky->item(0, 2)->text(), u("B"));
    EXPECT_EQ(k->GridDavky->item(0, 3)->text(), u("3"));
    EXPECT_EQ(k->GridDavky->item(0, 4)->text(), u("01100000001"));
    EXPECT_EQ(k->GridDavky->item(0, 5)->text(), u("01100000003"));
    // "Zapsat faktury na FTP": the batch's two documents, once each although one went in two parcels;
    // a firm without an upload server is told so and nothing is queued
    ASSERT_TRUE(k->btnFakturyFTP->isEnabled());
    // The queue's size is taken first because earlier sections have already put rows in it. Only a
    // comparison can show that nothing was added.
    const QString fronta = radky(u("select count(*) from HP11")).value(0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnFakturyFTP);
    zpracuj();
    // The question counts documents, two, and not the three parcels. The whole list of texts is
    // compared, so any further message would fail the test as well.
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu zapsat faktury (2) na FTP ?"), u("Není nastaven FTP server pro zápis faktur !")}));
    EXPECT_EQ(radky(u("select count(*) from HP11")).value(0), fronta);
    const QString zmeny = radky(u("select count(*) from HP11 where TABULKA = 'S021'")).value(0);
    p.odpovedi().clear();
    // With No the documents must stay out of dispatch at BF 0. The number of queue rows was taken
    // just before, so the check after the Yes covers both clicks.
    p.odpovedi().answer(ui::No);
    klikni(k->btnNastavitFaktury);
    zpracuj();
    EXPECT_EQ(radky(u("select BF from S021")), (QStringList{u("0"), u("0")}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnNastavitFaktury);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Požadované faktury (2) byly nastaveny pro zápis nových štítků !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select BF, BH from S021")), (QStringList{u("3|A"), u("3|A")}));
    // The release is queued once for each document: a count of 2 before would have to be 4 now.
    EXPECT_EQ(radky(u("select count(*) from HP11 where TABULKA = 'S021'")).value(0).toInt(), zmeny.toInt() + 2);

    // ---- a double click on a parcel printed in its list: its print stamp
    // cleared after "Vynulovat datum tisku ?" (No leaves it), set again after
    // "Nastavit datum tisku ?"; the other parcels keep theirs
    k->PageControl1->setCurrentIndex(0);
    // The list is reloaded so that its rows carry the present stamps, because the double click
    // decides by the stamp which question to ask.
    k->btnObnovitClick(nullptr);
    zpracuj();
    // The row is searched for by parcel number, as the order of the list is not taken for granted.
    // It stays -1 when the parcel is missing, and that is caught before the index is used.
    int rTri = -1;
    for (int r = 0; r < k->DataSource1->rowCount(); ++r)
        if (k->klicRadku(r).trimmed() == u("01100000003")) rTri = r;
    ASSERT_GE(rTri, 0);
    // Works on the row found above and sends its clicks to the grid's viewport. It is used three
    // times, so the answer has to be queued anew before each call.
    auto dvojklik = [&] {
        const QRect r = k->DBGrid1->visualRect(k->DataSource1->index(rTri, 0));
        QTest::mouseClick(k->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(k->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        zpracuj();
    };
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    dvojklik();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vynulovat datum tisku ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select distinct DATTISKPS from S254")), QStringList{razitko});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    dvojklik();
    EXPECT_EQ(radky(u("select CKOD from S254 where DATTISKPS is null")), QStringList{u("01100000003")}) << zpravy(p).toStdString();
    // min() passes over the empty stamp, so this counts the parcels that share the earliest one:
    // the two that were not clicked.
    EXPECT_EQ(radky(u("select count(*) from S254 where DATTISKPS = (select min(DATTISKPS) from S254)")), QStringList{u("2")});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    // The same gesture now asks the opposite question, because the parcel no longer has a stamp.
    dvojklik();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nastavit datum tisku ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S254 where DATTISKPS is null")), QStringList{u("0")});
}

// A series with no number left: "Zápis" says which series to set, writes
// nothing and keeps the entry with its work parcels for the next try.
TEST(UzivatelPohybRozvoz, AnExhaustedSeriesKeepsTheEntryAndWritesNothing)
{
    UzivatelskyProgram p;
    polozky();
    prodej(p, "Pneuservis Novák", "2");
    // A highest number one below the lowest makes the range empty: from 1 to 0, for example, there
    // is nothing to give out. It is done after the sale, which needs no parcel number.
    proved(u("update H015 set MAXCISLO = MINCISLO - 1 where TYPKNIHY = 'RB' and KOD = 11"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    p.odpovedi().clear();
    // Loading the sales still works with the empty series and only warns. It is the write below
    // that refuses.
    klikni(k->btnNove);
    ASSERT_EQ(k->DBGridD21->rowCount(), 3) << zpravy(p).toStdString();   // two tyres and the valves
    EXPECT_TRUE(zpravy(p).contains(u("Byla překročena číselná řada balíků !"))) << "warned before the write";
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(zpravy(p).contains(u("Překročena číselná řada balíků PPL CZ Private"))) << zpravy(p).toStdString();
    EXPECT_TRUE(k->bF2) << "the entry stays open";
    // Everything is as before the attempt: the work rows are there, no parcel and no RB row in
    // H016 exists, and the document still waits with BF 3. After the series is corrected, the same
    // entry can be written.
    EXPECT_EQ(k->DBGridD21->rowCount(), 3);
    EXPECT_EQ(radky(u("select count(*) from S254")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H016 where TYP = 'RB'")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select BF from S021")), QStringList{u("3")});
}

// The carrier desk: under the list the open parcels of each carrier it
// serves; a parcel is cancelled by marking it, once, and a parcel closed in a
// dispatch list not at all.
TEST(UzivatelPohybRozvoz, TheCarrierDeskCountsOpenParcelsAndCancelsThemByMarking)
{
    UzivatelskyProgram p;
    QTemporaryDir stitky;
    settings::write(u("\\Software\\Korvantis\\Rozvoz"), u("SlozkaStitku"), stitky.path());
    // The desk is switched on before the dispatch book opens, and the panel with the counts is
    // expected as soon as the window is there.
    settings::write(u("\\Software\\Korvantis\\Rozvoz"), u("Prepazka"), true);
    polozky();
    prodej(p, "Pneuservis Novák", "4");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    // The pointer is tested before it is used, so a window without the panel fails the check
    // instead of crashing the test.
    ASSERT_TRUE(k->PanelPocty && k->PanelPocty->isVisible());
    const QStringList dopravci = {u("DPD CZ"), u("GLS CZ"), u("GLS SK"), u("PPL CZ"), u("POST CZ"), u("123 KURYR"), u("WE|DO")};
    // Each carrier has to have its label. The later checks dereference the entries of this map
    // directly and rely on it.
    for (const QString& d : dopravci) ASSERT_TRUE(k->pocty.value(d)) << d.toStdString();
    // A carrier with no open parcel shows an empty label and not a zero.
    EXPECT_EQ(k->pocty.value(u("PPL CZ"))->text(), QString()) << "no open parcel yet";

    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    klikni(k->btnNove);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // Four tyres at two to a parcel give two parcels, so one can be cancelled and the other
    // closed.
    ASSERT_EQ(radky(u("select CKOD, DRUH from S254 order by CKOD")), (QStringList{u("01100000001|B"), u("01100000002|B")}))
        << zpravy(p).toStdString();
    k->PageControl1->setCurrentIndex(0);
    // The counts are compared after a reload of the list, so they include the parcels just
    // written.
    k->btnObnovitClick(nullptr);
    zpracuj();
    EXPECT_EQ(k->pocty.value(u("PPL CZ"))->text(), u("2"));
    for (const QString& d : dopravci)
        if (d != u("PPL CZ")) EXPECT_EQ(k->pocty.value(d)->text(), QString()) << d.toStdString();

    // the first parcel cancelled: marked, kept, its change recorded
    auto naBalik = [&](const QString& ckod) {
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        // The search only goes downwards, so it has to start at the top. Otherwise a parcel above
        // the current row would never be reached.
        UzivatelskyProgram::klavesa(Qt::Key_Home);
        zpracuj();
        while (k->pFIBDataSet1->FieldValue(u("CKOD")).toString().trimmed() != ckod) {
            const int pred = k->pFIBDataSet1->current();
            UzivatelskyProgram::klavesa(Qt::Key_Down);
            zpracuj();
            ASSERT_NE(k->pFIBDataSet1->current(), pred) << "no parcel " << ckod.toStdString();
        }
    };
    naBalik(u("01100000001"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Opravdu zrušit balík ?"
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit balík ?"))) << zpravy(p).toStdString();
    // No has to leave the parcel as an ordinary one of kind B.
    EXPECT_EQ(radky(u("select DRUH from S254 where CKOD = '01100000001'")), QStringList{u("B")});
    // The parcel is looked up again before every attempt, so the result does not depend on where
    // the previous one left the current row.
    naBalik(u("01100000001"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    // Cancelling keeps the row but changes its kind to a dash, puts a mark in place of the
    // recipient and empties the address. The coalesce makes a null and an empty address read the
    // same.
    EXPECT_EQ(radky(u("select DRUH, NAZEVDO, coalesce(ULICE, ''), coalesce(MISTO, '') from S254 where CKOD = '01100000001'")),
              QStringList{u("-|* ZRUŠENO *||")})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S255 where CKOD = '01100000001'")).value(0).toInt() > 0, true) << "its lines stay";
    const QString faktura = radky(u("select FAKTURA from S254 where CKOD = '01100000001'")).value(0);
    // radky() joins the columns of a row with a bar, so the text holds three columns: the parcel's
    // number, its carrier and its invoice.
    EXPECT_EQ(radky(u("select KLICE, POPISZMENY, SEZNAMZMEN from H005 where ZMENA = '* Zrušeno *'")),
              QStringList{u("01100000001|PPL CZ|Faktura: ") + faktura});
    // Down from 2 to 1: a cancelled parcel no longer counts as open.
    EXPECT_EQ(k->pocty.value(u("PPL CZ"))->text(), u("1"));
    naBalik(u("01100000001"));
    p.odpovedi().clear();
    // No answer is queued here, because the second attempt must be turned down before the question
    // is asked. The last check confirms that it was not.
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Balík už je zrušen !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(p.odpovedi().saw(u("Opravdu zrušit balík ?")));

    // closing takes the open parcel only; a closed parcel is not cancelled
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu uzavřít průvodní seznam PPL CZ ?"
    p.odpovedi().answer(ui::No);    // "Tisknout zkrácený seznam zásilek ?"
    QTemporaryDir vystup;
    {
        // without the carrier's folder the list is shown
        testsupport::ModalniSkript s;
        // Two steps are needed, the choice of the carrier and then the preview, which is saved so
        // that the list's text can be read.
        s.pak(zvol(u("PPL CZ")));
        s.pak(ulozNahled(vystup.path(), u("seznam")));
        klikni(k->btnSeznamB);
        zpracuj();
    }
    // Only the second parcel is announced, and the printed list counts one. The cancelled parcel
    // must appear in neither.
    EXPECT_EQ(radky(u("select ZASILKA from H084")), QStringList{u("01100000002")}) << zpravy(p).toStdString();
    const QString seznam = testsupport::textPdf(vystup.filePath(u("seznam.pdf")));
    EXPECT_TRUE(seznam.contains(u("01100000002"))) << seznam.toStdString();
    EXPECT_FALSE(seznam.contains(u("01100000001"))) << "the cancelled parcel " << seznam.toStdString();
    EXPECT_TRUE(seznam.contains(u("Počet balíků: 1"))) << seznam.toStdString();
    EXPECT_EQ(k->pocty.value(u("PPL CZ"))->text(), QString());
    naBalik(u("01100000002"));
    p.odpovedi().clear();
    // For a closed parcel the refusal has a different reason and wording than for a cancelled one,
    // and its kind must remain B.
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Balík už byl vytištěn v průvodním seznamu !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DRUH from S254 where CKOD = '01100000002'")), QStringList{u("B")});
}

// A carrier's folder for the closed lists that cannot be written: the
// closing stands (queued, stamped) and the user is told the list was not stored.
TEST(UzivatelPohybRozvoz, AClosedListThatCannotBeStoredIsSaidAndTheClosingStands)
{
    UzivatelskyProgram p;
    QTemporaryDir stitky;
    settings::write(u("\\Software\\Korvantis\\Rozvoz"), u("SlozkaStitku"), stitky.path());
    polozky();
    prodej(p, "Pneuservis Novák", "2");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    klikni(k->btnNove);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    ASSERT_EQ(radky(u("select count(*) from S254")), QStringList{u("1")}) << zpravy(p).toStdString();
    // On Linux no folder can be created under /proc, whatever rights the test runs with, so
    // storing the list is certain to fail.
    proved(u("update HC12 set TISKUZAVPS = '/proc/nelze/seznamy' where ZPUSDOPR = 'PPL CZ'"));
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu uzavřít průvodní seznam PPL CZ ?"
    p.odpovedi().answer(ui::No);    // "Tisknout zkrácený seznam zásilek ?"
    {
        testsupport::ModalniSkript s;
        // The choice of the carrier is the only step: a folder is set, so the closing tries to
        // store the list and does not show it.
        s.pak(zvol(u("PPL CZ")));
        klikni(k->btnSeznamB);
        zpracuj();
    }
    // The parcel is both queued and stamped although its list has no file. A closing undone by the
    // failed write would leave H084 empty and DATTISKPS null.
    EXPECT_EQ(radky(u("select ZASILKA from H084")), QStringList{u("01100000001")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S254 where DATTISKPS is null")), QStringList{u("0")});
    // The message is compared only as far as the fixed start of the file's name, since the rest
    // differs between runs.
    EXPECT_TRUE(zpravy(p).contains(u("Průvodní seznam PPL CZ se nepodařilo uložit do souboru /proc/nelze/seznamy/PPLCZ_B_")))
        << zpravy(p).toStdString();
}

// The carrier desk's depot: a sale from its warehouse is offered only the
// carriers of the depot's towns, compared without letter case; a town with
// an apostrophe is a name, not part of the query. Another warehouse, or
// without the option, every carrier.
TEST(UzivatelPohybRozvoz, AtTheDepotTheCarrierDialogOffersTheCarriersOfItsTowns)
{
    UzivatelskyProgram p;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("Prepazka"), true);
    // Store 1 is where polozky() puts the goods, so the first sale leaves from the depot's
    // warehouse.
    settings::write(klic, u("SkladDepa"), 1);
    // The towns are separated by semicolons, as a name may itself contain a comma. Pasted into a
    // query as it stands, the second one would end the quoted text and make the condition true for
    // every carrier, so the single carrier offered below also proves that it is compared as a
    // name.
    settings::write(klic, u("MestaDepa"), u("česká pošta, s.p.;x') or ('1'='1"));
    polozky();
    QStringList nabidka;
    prodej(p, "Pneuservis Novák", "2", "POST CZ", &nabidka);
    EXPECT_EQ(nabidka, QStringList{u("POST CZ")});
    EXPECT_EQ(radky(u("select BF, ZPUSDOPR from S021")), QStringList{u("3|POST CZ")}) << zpravy(p).toStdString();
    // The goods still leave from store 1, so moving the depot to store 2 is enough to bring back
    // the full offer.
    settings::write(klic, u("SkladDepa"), 2);
    prodej(p, "Autodílna Malý", "2", "PPL CZ", &nabidka);
    EXPECT_EQ(nabidka, (QStringList{u("POST CZ"), u("PPL CZ")})) << "not the depot's warehouse";
}

// "Změnit způsob dopravy" of the stock document book: a waiting document is
// taken out of dispatch ("Vyřadit z rozvozu") and put back for another carrier.
TEST(UzivatelPohybRozvoz, TheDocumentBookChangesTheCarrierOfAWaitingDocument)
{
    UzivatelskyProgram p;
    polozky();
    prodej(p, "Pneuservis Novák", "2");
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    ASSERT_FALSE(doklad.isEmpty());
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    ASSERT_TRUE(kniha);
    // The change applies to the current document, so the book is moved to the waiting one first.
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {doklad}));
    // Opens the menu with Ctrl+F8 and runs its carrier command, with the given step working the
    // dialog. The step is moved into the script, so each call needs a new one.
    auto akce = [&](testsupport::ModalniSkript::Krok krok) {
        testsupport::ModalniSkript s;
        s.pak(std::move(krok));
        kniha->activateWindow();
        kniha->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(kniha->MenuF8->isVisible());
        QAction* a = kniha->MenuF8->findChild<QAction*>(u("mnuCF8_1"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        // The menu is closed before its action is triggered, because an open popup grabs the mouse
        // and keyboard that the dialog needs.
        kniha->MenuF8->close();
        a->trigger();
        zpracuj();
    };
    akce([](QWidget* w) {
        auto* d = qobject_cast<TFormSE4*>(w);
        ASSERT_TRUE(d);
        // The sale's carrier dialog serves here too, with other captions: the panel names the
        // present carrier and the button offers to write the change.
        EXPECT_EQ(d->Panel1->text(), u("Připraveno pro PPL CZ"));
        EXPECT_EQ(d->btnPoslat->text(), u("Zapsat změnu"));
        const auto it = d->ListBox1->findItems(u("Vyřadit z rozvozu"), Qt::MatchExactly);
        ASSERT_FALSE(it.isEmpty());
        d->ListBox1->setCurrentItem(it.first());
        QTest::mouseClick(d->btnPoslat, Qt::LeftButton);
    });
    // Taken out of dispatch, the document no longer waits and has lost its carrier, whether that
    // is stored as null or as an empty text.
    EXPECT_EQ(radky(u("select BF, coalesce(ZPUSDOPR, '') from S021")), QStringList{u("0|")}) << zpravy(p).toStdString();
    // This starts from the document just taken out, so it shows that the command also works on one
    // without a carrier.
    akce(zvol(u("POST CZ")));
    EXPECT_EQ(radky(u("select BF, ZPUSDOPR, BH from S021")), QStringList{u("3|POST CZ|A")}) << zpravy(p).toStdString();
}

// 123 Kurýr from the first start: the courier typed into "Způsob dopravy" of
// "Číselníky → Společné číselníky" (its parcel series come with it), its
// account set for the dispatch book, a sale sent with it, and "Sklady →
// Kniha rozvozu" writing the parcel: the invoice is ordered from the courier
// (a server of the test on 127.0.0.1) and the parcel carries its order number.
TEST(UzivatelPohybRozvoz, A123KuryrParcelIsOrderedFromTheCourierAtItsWrite)
{
    netservers::Certificates certs;
    // The test's server has a certificate of the test's own authority, so the program must be told
    // to accept that authority before the first request.
    net::setCaFile(certs.ca());
    // The authority's file is a setting of the whole process. A destructor takes it back on every
    // way out, a failed ASSERT included, so later tests do not inherit it.
    struct Zpet {
        ~Zpet() { net::setCaFile(QString()); }
    } zpet;
    netservers::Server web(QStringLiteral("https"), {"--cert", certs.cert(), "--key", certs.key()});
    {
        // The prepared reply is JSON despite the file's ending. The block closes the file, so the
        // reply is complete on disk before the parcel is ordered.
        QFile f(web.file(QStringLiteral("answer.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"orderNumbers":["K123-000481"]})");
    }
    UzivatelskyProgram p;
    QTemporaryDir stitky;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("SlozkaStitku"), stitky.path());
    // The port is taken from the running server. The path here is only the base, to which the
    // program adds the rest, so the request is later expected at /soap/atol-api/order.
    settings::write(klic, u("K123_host"), QStringLiteral("https://127.0.0.1:%1/soap/").arg(web.port()));
    settings::write(klic, u("K123_user"), u("truhlarna"));
    settings::write(klic, u("K123_pasw"), u("Heslo-123"));
    settings::write(klic, u("K123_cust"), u("4711"));
    polozky();

    // ---- the courier in the shared code lists
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Společné číselníky")}));
    auto* c = p.okno<TFormHC1>();
    ASSERT_TRUE(c);
    klikni(c->findChild<QPushButton*>(u("btn17")));
    ASSERT_EQ(c->Tabulka, u("HC12"));
    klikni(c->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    // The values go in the order of the table's columns, with Enter leaving each. An empty one is
    // passed by Enter alone. The 5 ends up in KOD, and 31 and 32 in KNIHAB and KNIHAD, as the
    // query below shows.
    for (const QString& h : {u("123 KURYR"), u("123 Kurýr"), u("5"), u("0"), QString(), u("31"), u("32"), u("1"), u("10"), u("100")}) {
        if (!h.isEmpty()) UzivatelskyProgram::pis(h);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    klikni(c->btnUloz);
    EXPECT_EQ(radky(u("select ZPUSDOPR, NAZEVDO, KOD, KNIHAB, KNIHAD from HC12 where ZPUSDOPR = '123 KURYR'")),
              QStringList{u("123 KURYR|123 Kurýr|5|31|32")}) << zpravy(p).toStdString();
    // Nobody entered these two series: saving the carrier has to create them under the numbers
    // given in its row.
    EXPECT_EQ(radky(u("select KOD from H015 where TYPKNIHY = 'RB' and KOD in (31, 32) order by KOD")),
              (QStringList{u("31"), u("32")})) << "the courier's parcel series";
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    delete c;

    // ---- a sale sent with the courier
    QStringList nabidka;
    // The list is passed on purpose. Without it prodej() would insist on the two default carriers
    // and fail, as the courier is now offered too.
    prodej(p, "Pneuservis Novák", "2", "123 KURYR", &nabidka);
    EXPECT_TRUE(nabidka.contains(u("123 KURYR"))) << nabidka.join(u(", ")).toStdString();
    const QStringList faktura = radky(u("select FAKTURA from S021 where ZPUSDOPR = '123 KURYR'"));
    ASSERT_EQ(faktura.size(), 1) << zpravy(p).toStdString();

    // ---- the dispatch book: F2, the courier, "Nevytištěné štítky", "Zápis"
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    auto* kuryr = k->findChild<QRadioButton*>(u("ZD_123 KURYR"));
    ASSERT_TRUE(kuryr) << "the courier among the carriers of the entry";
    // The entry opens with its first carrier chosen, so the courier has to be picked before the
    // waiting sales are loaded.
    klikni(kuryr);
    klikni(k->btnNove);
    zpracuj();
    ASSERT_GT(k->DBGridD21->rowCount(), 0) << zpravy(p).toStdString();
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // The order number from the reply is kept in SORTCODE. The single distinct row means that all
    // the parcels of the invoice share it.
    EXPECT_EQ(radky(u("select distinct FAKTURA, SORTCODE from S254 where ZPUSDOPR = '123 KURYR'")),
              QStringList{faktura[0] + u("|K123-000481")}) << zpravy(p).toStdString();
    const QByteArray h = netservers::Server::read(web.file(QStringLiteral("request_1.hdr")));
    // The line break belongs to the check: it proves that the path ends there, with nothing after
    // it.
    EXPECT_TRUE(h.contains("Path: /soap/atol-api/order\n")) << h.toStdString();
    const QByteArray poslano = netservers::Server::read(web.file(QStringLiteral("request_1.xml")));
    // The body must contain one order for the invoice, however many parcels it has, identified by
    // the invoice's number.
    const QJsonArray objednavky = QJsonDocument::fromJson(poslano).object().value(u("orders")).toArray();
    ASSERT_EQ(objednavky.size(), 1) << poslano.toStdString();
    EXPECT_EQ(objednavky[0].toObject().value(u("cashOnDeliveryVarSymbol")).toString(), faktura[0]) << "one order, the invoice's";
    // The password must not travel in the body of the order.
    EXPECT_FALSE(poslano.contains("Heslo-123"));
}

// WE|DO from the first start: the carrier added in the shared code lists
// cannot be chosen in the dispatch book until its program is set. A program
// that ends with an error writes nothing although it answered, the entry
// stays; the working program's codes and sort codes are the parcels' and
// their labels'.
TEST(UzivatelPohybRozvoz, WedosCodesComeFromItsProgramOnlyWhenItEndsWell)
{
    UzivatelskyProgram p;
    QTemporaryDir stitky, prg;
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("SlozkaStitku"), stitky.path());
    polozky();
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Společné číselníky")}));
    auto* c = p.okno<TFormHC1>();
    ASSERT_TRUE(c);
    klikni(c->findChild<QPushButton*>(u("btn17")));
    ASSERT_EQ(c->Tabulka, u("HC12"));
    klikni(c->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::klavesa(Qt::Key_Insert);
    for (const QString& h : {u("WE|DO"), u("WE|DO"), u("6"), u("0"), QString(), u("61"), u("62"), u("6"), u("1"), u("100")}) {
        if (!h.isEmpty()) UzivatelskyProgram::pis(h);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    klikni(c->btnUloz);
    // The bar inside WE|DO is part of the carrier's name, and only the last one separates the
    // columns.
    ASSERT_EQ(radky(u("select ZPUSDOPR, TISKSTITKU from HC12 where ZPUSDOPR = 'WE|DO'")), QStringList{u("WE|DO|6")})
        << zpravy(p).toStdString();
    delete c;
    QStringList nabidka;
    prodej(p, "Pneuservis Novák", "2", "WE|DO", &nabidka);
    EXPECT_TRUE(nabidka.contains(u("WE|DO"))) << nabidka.join(u(", ")).toStdString();
    const QStringList faktura = radky(u("select FAKTURA from S021 where ZPUSDOPR = 'WE|DO' and BF = '3'"));
    ASSERT_EQ(faktura.size(), 1) << zpravy(p).toStdString();

    // Opens the dispatch book with its entry started, or returns null. GoogleTest's ASSERT works
    // only in functions returning void, so the callers check the pointer.
    auto kniha = [&]() -> TFormS41* {
        if (!p.menu({u("Sklady"), u("Kniha rozvozu")})) return nullptr;
        auto* k = p.okno<TFormS41>();
        if (!k) return nullptr;
        k->activateWindow();
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        return k->bF2 ? k : nullptr;
    };
    TFormS41* k = kniha();
    ASSERT_TRUE(k);
    auto* wedo = k->findChild<QRadioButton*>(u("ZD_WE|DO"));
    ASSERT_TRUE(wedo);
    EXPECT_FALSE(wedo->isEnabled()) << "no program of the carrier set";
    // The tooltip has to name the setting that is missing, so the user can see why the carrier is
    // greyed out.
    EXPECT_TRUE(wedo->toolTip().contains(u("ProgramWedo"))) << wedo->toolTip().toStdString();
    // The window is deleted so that the next kniha() builds a new one after the program is set.
    // Both k and wedo are assigned again before they are used.
    delete k;

    // the carrier's program: codes for the invoice it is given, then the exit code of the file beside it
    const QString program = QDir(prg.path()).filePath(u("intime.sh"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script checks that its input starts with 1, leaves the answer beside that input and
        // only then ends with the code read from the file kod. So even a failing run leaves a
        // complete answer, and only the exit code tells the two runs apart.
        f.write(QStringLiteral("#!/bin/sh\n"
                               "test \"$(head -c 1 \"$1\")\" = 1 || exit 3\n"
                               "d=$(dirname \"$1\")\n"
                               "printf 'REFERENCE_NUMBER=%1\\r\\nSORTING_CODE=BRN-07\\r\\n"
                               "BARCODE=0001AAAAAAAA-BBB\\r\\nBARCODE=0002CCCCCCCC-DDD\\r\\nBARCODE=0003EEEEEEEE-FFF\\r\\n' > \"$d/STITKY3.TXT\"\n"
                               "exit $(cat '%2')\n")
                    .arg(faktura[0], QDir(prg.path()).filePath(u("kod")))
                    .toLatin1());
        // Closing flushes the script and must come before it is run: Linux refuses to execute a
        // file that is still open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Sets the exit code of the script's next run. The file is closed when the lambda ends, so the
    // script reads the new value.
    auto konec = [&](const char* kod) {
        QFile f(QDir(prg.path()).filePath(u("kod")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kod);
    };
    settings::write(klic, u("ProgramWedo"), program);
    k = kniha();
    ASSERT_TRUE(k);
    wedo = k->findChild<QRadioButton*>(u("ZD_WE|DO"));
    ASSERT_TRUE(wedo && wedo->isEnabled());
    // The click goes near the left edge, onto the button's circle, because the widget may be wider
    // than its text and its middle may not react.
    UzivatelskyProgram::klikni(wedo, QPoint(6, wedo->height() / 2));
    ASSERT_TRUE(wedo->isChecked());
    klikni(k->btnNove);
    zpracuj();
    // The number of parcels is taken from the work rows and the later checks are built on it. It
    // may not exceed three, as the script supplies three barcodes.
    const int parcels = radky(u("select count(distinct CKOD) from S294 where UZEL = %1").arg(TH002.LanCisloPC)).value(0).toInt();
    ASSERT_GE(parcels, 1) << zpravy(p).toStdString();
    ASSERT_LE(parcels, 3);

    konec("1");
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    const QString chyba = faktura[0] + u(" - na faktuře je chyba - nebyly přiděleny štítky !");
    // The invoice is reported once, not once for each of its parcels.
    EXPECT_EQ(zpravy(p).count(chyba), 1) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S254")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select BF from S021 where FAKTURA = %1").arg(faktura[0])), QStringList{u("3")});
    EXPECT_FALSE(QFile::exists(QDir(stitky.path()).filePath(u("STITKY1.ZPL"))));
    ASSERT_TRUE(k->bF2) << "the entry stays for another try";

    // The same entry is written again without being loaded anew; only the program's exit code has
    // changed.
    konec("0");
    // Clearing drops the recorded messages, but the Yes set as fallback before the first try still
    // holds: the labels are printed in this run and read below.
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    // The parcel's code is put together from the carrier's barcode: 0001AAAAAAAA-BBB loses its
    // leading number and dash, and the 1 goes to the end, giving AAAAAAAABBB1.
    const QStringList kody = {u("AAAAAAAABBB1"), u("CCCCCCCCDDD2"), u("EEEEEEEEFFF3")};
    QStringList cekane;
    // Only as many codes as there are parcels are expected. With two parcels the third barcode of
    // the answer stays unused.
    for (int i = 0; i < parcels; ++i) cekane << kody[i] + u("|BRN-07|") + faktura[0];
    EXPECT_EQ(radky(u("select CKOD, SORTCODE, FAKTURA from S254 order by PORADIBAL")), cekane) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select BF from S021 where FAKTURA = %1").arg(faktura[0])), QStringList{u("0")});
    QFile zpl(QDir(stitky.path()).filePath(u("STITKY1.ZPL")));
    ASSERT_TRUE(zpl.open(QIODevice::ReadOnly)) << zpravy(p).toStdString();
    const QString obsah = QString::fromLatin1(zpl.readAll());
    EXPECT_EQ(obsah.count(u("^XA")), parcels);
    // the carrier's barcode, consignment and sort code on the label
    EXPECT_TRUE(obsah.contains(u("^FD>:1AAAAAAAA*BBB"))) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains(u("^FDAAAAAAAA^FS"))) << obsah.toStdString();
    // The sort code is printed in two fields, so BRN-07 is looked for as BRN and as -07.
    EXPECT_TRUE(obsah.contains(u("^FDBRN^FS")) && obsah.contains(u("^FD-07^FS"))) << obsah.toStdString();
    // The number of parcels is padded to three digits: with two parcels the first label reads 001
    // z 002.
    EXPECT_TRUE(obsah.contains(u("^FD001 z %1^FS").arg(parcels, 3, 10, QLatin1Char('0')))) << obsah.toStdString();
}

// "Odeslaná data zásilek": the barcode sheet of a sent batch of the post,
// read back from its PDF; the mail to the post is offered with No preselected
// and goes only on Yes.
TEST(UzivatelPohybRozvoz, ASentPostBatchGivesItsBarcodeSheetAndOffersItByMail)
{
    UzivatelskyProgram p;
    QTemporaryDir slozka, obrazky;
    netservers::Server smtp(QStringLiteral("smtp"));
    // The mail settings lead to the test's own server, so each mail sent can be counted and read.
    TH002.SMTP_host = QStringLiteral("127.0.0.1");
    TH002.SMTP_port = QString::number(smtp.port());
    TH002.SMTP_mail = QStringLiteral("sklad@firma.cz");
    const QString klic = u("\\Software\\Korvantis\\Rozvoz");
    settings::write(klic, u("SlozkaStitku"), slozka.path());
    settings::write(klic, u("KodPostCZ"), u("B1234"));
    settings::write(klic, u("EmailPOSTCZ"), u("posta@example.cz"));
    settings::write(klic, u("SlozkaPosta"), slozka.path());
    polozky();
    prodej(p, "Pneuservis Novák", "4", "POST CZ");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    auto* posta = k->findChild<QRadioButton*>(u("ZD_POST CZ"));
    ASSERT_TRUE(posta);
    UzivatelskyProgram::klikni(posta, QPoint(6, posta->height() / 2));
    klikni(k->btnNove);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // "Tisknout štítky ?"
    klikni(k->btnZapsat);
    zpracuj();
    // Ordered by code, because the codes read back from the PDF are sorted too and the two lists
    // are compared item by item.
    const QStringList ckody = radky(u("select CKOD from S254 order by CKOD"));
    ASSERT_FALSE(ckody.isEmpty()) << zpravy(p).toStdString();
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(zvol(u("POST CZ")));
        klikni(k->btnPoslatData);
        zpracuj();
    }
    ASSERT_EQ(radky(u("select count(*) from S254 where DATEMAIL is null")), QStringList{u("0")}) << zpravy(p).toStdString();
    // Sending the data already took one mail. The later counts build on it: 1 after No, 2 after
    // Yes and still 2 without an address.
    ASSERT_EQ(smtp.mails().size(), 1);

    k->PageControl1->setCurrentWidget(k->StrankaOdeslanych);
    zpracuj();
    ASSERT_EQ(k->GridOdeslane->rowCount(), 1);
    k->GridOdeslane->selectRow(0);
    ASSERT_TRUE(k->btnCarKodPostCZ->isVisible());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnCarKodPostCZ);
    zpracuj();
    const QStringList t = p.odpovedi().texts();
    // Two texts are expected, the question about the mail and then the report naming the file. The
    // sheet is therefore made even when the mail is declined.
    ASSERT_EQ(t.size(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(t[0], u("Poslat PDF soubor mailem na českou poštu ?"));
    const qsizetype od = t[1].indexOf(u("v souboru ")), po = t[1].indexOf(u(".pdf"));
    ASSERT_TRUE(t[1].startsWith(u("Čárové kódy (%1)").arg(ckody.size())) && od > 0 && po > od) << t[1].toStdString();
    const QString pdf = t[1].mid(od + 10, po + 4 - od - 10);
    EXPECT_TRUE(pdf.endsWith(u("carkody_POSTCZ.pdf"))) << pdf.toStdString();
    EXPECT_EQ(smtp.mails().size(), 1) << "No sends nothing";
    QStringList prectene;
    // Each line read from the PDF has the kind of barcode before the first colon and its content
    // after it. Only the content is kept.
    for (const QString& r : testsupport::carovyKodPdf(pdf, obrazky.filePath(u("kody"))).split(u("\n"), Qt::SkipEmptyParts))
        prectene << r.section(QLatin1Char(':'), 1);
    // The reader's order on the page need not be that of the codes, so the contents are sorted
    // before the comparison.
    prectene.sort();
    ASSERT_EQ(prectene.size(), ckody.size()) << prectene.join(u("; ")).toStdString();
    for (int i = 0; i < ckody.size(); ++i) {
        EXPECT_TRUE(prectene[i].startsWith(u("DR"))) << prectene[i].toStdString();
        // The eight characters after the two-letter prefix are compared: for DR12345678 that is
        // 12345678. What follows them is left out of the comparison.
        EXPECT_EQ(prectene[i].mid(2, 8), ckody[i].mid(2, 8)) << ckody[i].toStdString();
    }
    EXPECT_TRUE(testsupport::textPdf(pdf).contains(TH002.Nazev.str().trimmed()));

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnCarKodPostCZ);
    zpracuj();
    ASSERT_EQ(smtp.mails().size(), 2) << zpravy(p).toStdString();
    const QByteArray mail = netservers::Server::read(smtp.mails()[1]);
    EXPECT_TRUE(mail.contains("posta@example.cz"));
    EXPECT_TRUE(mail.contains("carkody_POSTCZ.pdf")) << mail.left(2000).toStdString();
    QString predmet;   // the subject's encoded words, decoded
    // Goes through the encoded words of the mail's header. The opening mark is 10 characters long,
    // so a word found at 100 has its Base64 text from 110 up to the closing mark. The empty line
    // that ends the header also ends the loop, so names of attachments further on are not mixed
    // in.
    for (qsizetype i = mail.indexOf("=?utf-8?B?"); i >= 0 && i < mail.indexOf("\r\n\r\n"); i = mail.indexOf("=?utf-8?B?", i + 1)) {
        const qsizetype z = i + 10, e = mail.indexOf("?=", z);
        predmet += QString::fromUtf8(QByteArray::fromBase64(mail.mid(z, e - z)));
    }
    EXPECT_EQ(predmet, TH002.Nazev.str().trimmed() + u(" - carove kody zasilek")) << mail.left(2000).toStdString();

    // without the post's address the sheet is made and no mail offered
    settings::write(klic, u("EmailPOSTCZ"), QString());
    p.odpovedi().clear();
    klikni(k->btnCarKodPostCZ);
    zpracuj();
    // The report of the finished sheet is the only text, so no question was asked about a mail
    // that has nowhere to go.
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Čárové kódy (")));
    EXPECT_EQ(smtp.mails().size(), 2);
}

} // namespace uzivatel_pohyb_rozvoz_test
