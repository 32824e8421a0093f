// The bank file of a payment order as its user makes it on a fresh first
// start: the firm's account typed in "Číselníky → Bankovní účty" with the
// order files "ABO - KPC" into a folder, an order typed in "Účetnictví →
// Příkazy" paying a received invoice, "Příkaz č. ..." and the file read back;
// the same order again after a question, and a cancelled one refused.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <memory>
#include "accounting/prikazy/formu17.h"
#include "admin/formh06.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "books/formc01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

QString uX(const char* s) { return QString::fromUtf8(s); }

// Pairs the grid of the order's rows with its model so that cesta::napisDoBunky can take both
// through one pointer. It owns neither: both belong to the open form, which must stay alive during
// the call.
struct MrizkaRadkuExportu {
    QTableView* DBGridA2;
    MemTableModel* DataSourceA2;
};

// Gives each test its own running program and an empty folder for the bank files. Tests act
// through menus, keys and clicks, then check the collected messages, the database and the folder.
class UzivatelExportu : public ::testing::Test {
protected:
    // Held by pointer so that TearDown can end the program at a chosen moment, before the shared
    // TH002 is put back.
    std::unique_ptr<UzivatelskyProgram> program;
    // Removed with its contents when the fixture is destroyed, after TearDown has already ended
    // the program.
    QTemporaryDir banka;
    TH002Rec th002;

    void SetUp() override
    {
        ASSERT_TRUE(banka.isValid());
        program = std::make_unique<UzivatelskyProgram>();
        // Drops what the start itself reported, so later checks see the messages of the test's own
        // steps.
        program->odpovedi().clear();
        // Copied after the start, so TearDown returns TH002 to the state the start left, not to
        // the one before it.
        th002 = TH002;
    }
    void TearDown() override
    {
        // The program goes first: anything its shutdown writes into TH002 is then overwritten by
        // the saved copy.
        program.reset();
        TH002 = th002;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    // Holds the texts gathered since the last clear() of odpovedi. A test that compares the whole
    // list must clear it before the click it examines.
    QStringList zpravy() const { return program->odpovedi().texts(); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    static void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }
    static void klavesa(Qt::Key k) { UzivatelskyProgram::klavesa(k); }

    // A click into the field, its text typed over, Enter to the next one.
    void napisDoUctu(TFormH06* k, const char* nazev, const QString& text)
    {
        // Fields are looked up by object name, which here is the column name, such as CISLOUCTU.
        auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
        // A failed ASSERT leaves this helper alone; the calling test runs on and fails at a later
        // check.
        ASSERT_TRUE(e) << nazev;
        QTest::mouseClick(e, Qt::LeftButton);
        zpracuj();
        // Typing below names no widget and goes to whatever has the focus, so the focus is forced
        // if the click did not bring it.
        if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
        // With the old text selected, the typed text replaces it instead of being added to it.
        e->selectAll();
        UzivatelskyProgram::pis(text);
        klavesa(Qt::Key_Return);
        zpracuj();
    }
    // Unlike napisDoUctu, it types straight into the given widget and leaves with Tab, so the
    // field loses the focus and its value is taken over before the next step.
    void napis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        zpracuj();
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
};

TEST_F(UzivatelExportu, AnOrderTypedOnAFreshStartGoesToTheAboFileAndIsMarkedSent)
{
    // The account and where its order files go.
    ASSERT_TRUE(program->menu({uX("Číselníky"), uX("Bankovní účty")}));
    zpracuj();
    TFormH06* ucty = program->okno<TFormH06>();
    ASSERT_TRUE(ucty);
    // klavesa names no target, so the grid must have the focus before F2 can start a new record.
    ucty->DBGrid1->setFocus();
    zpracuj();
    klavesa(Qt::Key_F2);
    ASSERT_TRUE(ucty->bF2);
    // Typed without a click: after F2 the cursor already stands in the first field, the account's
    // name.
    UzivatelskyProgram::pis(uX("Běžný účet"));
    klavesa(Qt::Key_Return);
    napisDoUctu(ucty, "CISLOUCTU", uX("19-2000145399"));
    napisDoUctu(ucty, "SMER", uX("0800"));
    napisDoUctu(ucty, "MENA", uX("CZK"));
    napisDoUctu(ucty, "UCET", uX("221000"));
    napisDoUctu(ucty, "ZPUSSO", uX("2"));
    // Folder, name and extension typed here come back in the expected path of the order file:
    // banka, PRIK and KPC.
    napisDoUctu(ucty, "ADRESO", banka.path());
    napisDoUctu(ucty, "JMENSO", uX("PRIK"));
    napisDoUctu(ucty, "PRIPSO", uX("KPC"));
    QTest::mouseClick(ucty->btnZapsat, Qt::LeftButton);
    zpracuj();
    // bF2 falling back to false shows that the record was saved and editing ended; the messages
    // are printed if it was not.
    ASSERT_FALSE(ucty->bF2) << vse();
    // KOD was never typed, so the 1 was assigned on saving. The order below refers to the account
    // by it.
    ASSERT_EQ(testsupport::orezaneRadky(data(), uX("select KOD, ZPUSSO, ADRESO, JMENSO, PRIPSO from HC03")),
              QStringList{uX("1|2|") + banka.path() + uX("|PRIK|KPC")})
        << vse();
    ucty->close();
    zpracuj();

    // What the firm owes.
    const QDate dnes = programtime::today();
    // Nothing is paid yet, so the whole 1234.50 is offered for payment. Account, bank code and
    // symbol are chosen to be recognisable in the file's payment line.
    testsupport::vloz(data(), "H021",
                      {{"FAKTURA", qlonglong(2026001)}, {"NAZEV", uX("Dodavatel Alfa")}, {"NAZEV1", uX("Dodavatel Alfa")},
                       {"KCCELC", uX("1234.5")}, {"FAKTCELK", uX("1234.5")}, {"KRCM", uX("0")}, {"KCPP", uX("0")},
                       {"MENA", uX("CZK")}, {"FORMAUHR", uX("P")}, {"DATVYST", dnes}, {"DATSPLAT", dnes.addDays(14)},
                       {"CISLOUCTU", uX("2400123456")}, {"SMER", uX("2010")}, {"VARSYM", uX("2026001")}});

    // The order typed and written.
    program->odpovedi().clear();
    ASSERT_TRUE(program->menu({uX("Účetnictví"), uX("Příkazy")}));
    zpracuj();
    TFormU17* kniha = program->okno<TFormU17>();
    ASSERT_TRUE(kniha);
    for (QPushButton* b : {kniha->btnNeodeslane, kniha->btnOznacene, kniha->btnPrikazC}) EXPECT_TRUE(b->isEnabled());
    // Keys reach the focused widget of the active window, and the accounts form was open before
    // this one.
    kniha->window()->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(kniha->bF2) << vse();
    napis(kniha->EditKod, uX("1"));
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    // The grid and model come from the open form, so the number is entered through the same cells
    // a user would edit.
    MrizkaRadkuExportu m{kniha->DBGrid21, kniha->ModelP056};
    cesta::napisDoBunky(&m, kniha->P056, QLatin1String("FAKTURA"), uX("2026001"));
    // The focus moves on to CRDBGrid31 after the number is entered. The next Return relies on
    // that, since it goes to the focused widget.
    ASSERT_EQ(QApplication::focusWidget(), kniha->CRDBGrid31) << vse();
    klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_TRUE(kniha->btnZapsat->isEnabled());
    UzivatelskyProgram::klikni(kniha->btnZapsat);
    zpracuj();
    ASSERT_TRUE(zpravy().contains(uX("Byl zapsán příkaz k úhradě 1 !"))) << vse();
    EXPECT_TRUE(kniha->GroupExport->isVisible());

    // "Příkaz č. ...": the file and the mark.
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(kniha->btnPrikazC);
    zpracuj();
    // On 5 March the name is 0503PRIK1.KPC: day and month, the account's JMENSO, a running digit
    // and PRIPSO.
    const QString soubor = banka.filePath(dnes.toString(uX("ddMM")) + uX("PRIK1.KPC"));
    EXPECT_EQ(zpravy(), QStringList{uX("Byl zapsán příkaz k úhradě do: \r") + soubor});
    // The mark is checked twice: in the table, and next in the form's own dataset, which would
    // still show the old value if the export did not refresh it.
    EXPECT_EQ(testsupport::hodnota(data(), uX("select BP from H055")), uX("A"));
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(uX("BP")), uX("A"));   // the list shows the mark
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines end in CR LF. Splitting at LF leaves the CR on each line, hence the \r in the expected
    // texts.
    const QList<QByteArray> radky = f.readAll().split('\n');
    ASSERT_GE(radky.size(), 6);
    EXPECT_TRUE(radky[0].startsWith("UHL1" + dnes.toString(uX("ddMMyy")).toLatin1()));
    EXPECT_EQ(radky[1], QByteArray("1 1501 000001 0800\r"));
    // The prefix 19 is padded to six digits, and 1234.50 is written in hundredths over twelve:
    // 000000123450.
    EXPECT_TRUE(radky[2].startsWith("2 000019-2000145399 000000123450 ")) << radky[2].toStdString();
    // The invoice's symbol 2026001 is padded to ten digits as 0002026001, and its bank code 2010
    // opens the eight-digit 20100000.
    EXPECT_EQ(radky[3], QByteArray("2400123456 000000123450 0002026001 20100000 0000000000\r"));
    EXPECT_EQ(radky[4], QByteArray("3 +\r"));
    EXPECT_EQ(radky[5], QByteArray("5 +\r"));

    // Again: asked first, "No" ends; "Yes" writes the day's second file.
    program->odpovedi().clear();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    program->odpovedi().answer(ui::No);
    UzivatelskyProgram::klikni(kniha->btnPrikazC);
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{uX("Pozor ! Příkaz již byl exportován !\rPokračovat v exportu příkazu ?")});
    // Still one file: the refusal came before anything was written to the folder.
    EXPECT_EQ(QDir(banka.path()).entryList(QDir::Files).size(), 1);
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnPrikazC);
    zpracuj();
    // Looks for the message among others, as the question is in the list too. The digit is now 2
    // although the order is still number 1, so it counts files, not orders.
    EXPECT_TRUE(zpravy().contains(uX("Byl zapsán příkaz k úhradě do: \r")
                                  + banka.filePath(dnes.toString(uX("ddMM")) + uX("PRIK2.KPC"))))
        << vse();

    // A cancelled order is not exported.
    program->odpovedi().clear();
    // Cancelling asks for confirmation as well, so a Yes must be waiting before the click.
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    // Cancelling keeps the row and sets its total to zero. The refusal below depends on this
    // state.
    ASSERT_EQ(testsupport::hodnota(data(), uX("select CELKEM from H055")), uX("0")) << vse();
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(kniha->btnPrikazC);
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{uX("Příkaz nelze exportovat - byl vystornován !!")});
    // The two earlier files remain and no third one was added.
    EXPECT_EQ(QDir(banka.path()).entryList(QDir::Files).size(), 2);
}

// "Neodeslané" asks for the account and exports its unsent orders;
// "Označené" takes the marked orders of one account and refuses a mix.
TEST_F(UzivatelExportu, UnsentOrdersOfAPickedAccountAndMarkedOrdersGoToTheMultiCashFile)
{
    const auto sql = [this](const QString& s) { testsupport::proved(data(), s); };
    // The accounts differ in ZPUSSO, 15 here and 2 below, and so in the format and naming of their
    // files, though both write to the same folder.
    sql(uX("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, NAZKLIENTA, ADRESO, JMENSO, PRIPSO, ZPUSSO) "
           "values (1, 'Běžný účet', '19-2000145399', '0800', 'CZK', 'Firma', '") + banka.path() + uX("', 'PRIK', 'KPC', '15')"));
    sql(uX("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ADRESO, JMENSO, PRIPSO, ZPUSSO) "
           "values (2, 'Druhý účet', '2000145400', '0800', 'CZK', '") + banka.path() + uX("', 'DRUH', 'KPC', '2')"));
    // Each text holds KOD, CISLO and CELKEM, pasted as it stands into the first insert.
    for (const char* p : {"1, 1, 100", "1, 2, 200", "2, 1, 300"}) {
        sql(uX("insert into H055 (KOD, CISLO, CELKEM, DATVYST, DATSPLAT, MENA, BP) values (") + uX(p)
            + uX(", current_date, current_date, 'CZK', 'N')"));
        // For "1, 2, 200" the first two parts give KOD 1 and CISLO 2, and the rest gives CASTKA
        // 200, so the single row equals the order's total.
        sql(uX("insert into H056 (KOD, CISLO, RADEK, KNIHA, TEXT, CISLOUCTU, SMER, VARSYM, CASTKA) values (")
            + QString::fromLatin1(p).section(',', 0, 1) + uX(", 1, 'S', 'Platba', '2400123456', '2010', '11', ")
            + QString::fromLatin1(p).section(',', 2) + uX(")"));
    }
    // Opened after the inserts, so the list loads all three orders.
    ASSERT_TRUE(program->menu({uX("Účetnictví"), uX("Příkazy")}));
    zpracuj();
    TFormU17* kniha = program->okno<TFormU17>();
    ASSERT_TRUE(kniha);
    // For this account the date follows the name and there is no running digit: PRIK0503.KPC on 5
    // March, against 0503DRUH1.KPC for the second account.
    const QString soubor = banka.filePath(uX("PRIK") + programtime::today().toString(uX("ddMM")) + uX(".KPC"));
    const auto bp = [this] { return testsupport::orezaneRadky(data(), uX("select KOD, CISLO, BP from H055 order by KOD, CISLO")); };

    // the account picked in the list of accounts
    {
        // Must exist before the click: the account list is modal, so the click does not return
        // until the script has closed it.
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            // Ctrl+Home goes to the first row, account 1, whatever row was current; Return picks
            // it.
            QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        program->odpovedi().clear();
        UzivatelskyProgram::klikni(kniha->btnNeodeslane);
        zpracuj();
    }
    EXPECT_EQ(zpravy(), QStringList{uX("Byl zapsán příkaz k úhradě do: \r") + soubor});
    // Both orders of account 1 are marked by one export, while the unsent order of account 2 keeps
    // N.
    EXPECT_EQ(bp(), (QStringList{uX("1|1|A"), uX("1|2|A"), uX("2|1|N")}));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The closing records count 2 payments and total 100 + 200 = 300.00, written in hundredths as
    // 30000.
    EXPECT_TRUE(f.readAll().endsWith("S1:000000002 30000\r\nS3:000000000 000\x1A\r\n"));
    f.close();

    // marks over two accounts are refused, nothing changes
    const auto oznac = [&](const char* kod, const char* cislo) {
        // Finds the row by both key parts, since CISLO 1 occurs under both accounts.
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(uX("KOD;CISLO"), {uX(kod), uX(cislo)}));
        kniha->window()->activateWindow();
        kniha->DBGrid1->setFocus();
        zpracuj();
        // Space toggles the mark of the current row: a second call for the same order takes it off
        // again.
        klavesa(Qt::Key_Space);
        zpracuj();
    };
    oznac("1", "2");
    oznac("2", "1");
    ASSERT_EQ(kniha->f5key.size(), 2);
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(kniha->btnOznacene);
    zpracuj();
    // A single message: the mix is refused before any question about order 1/2, which was already
    // exported.
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy().first().startsWith(uX("Označené příkazy jsou z různých účtů"))) << vse();
    EXPECT_EQ(bp(), (QStringList{uX("1|1|A"), uX("1|2|A"), uX("2|1|N")}));

    // the second account's order alone
    oznac("1", "2");
    ASSERT_EQ(kniha->f5key.size(), 1);
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(kniha->btnOznacene);
    zpracuj();
    const QString druhy = banka.filePath(programtime::today().toString(uX("ddMM")) + uX("DRUH1.KPC"));
    EXPECT_EQ(zpravy(), QStringList{uX("Byl zapsán příkaz k úhradě do: \r") + druhy});
    EXPECT_EQ(bp(), (QStringList{uX("1|1|A"), uX("1|2|A"), uX("2|1|A")}));
}

} // namespace

namespace {

// What a program killed between the commit of an export's marks and its file
// under its name left: the export's row, the file under its temporary name.
// The next start names the file and says so.
TEST(UzivatelExportuPoPadu, TheNextStartFinishesAnExportItsProgramDidNotAndSaysSo)
{
    QTemporaryDir banka;
    ASSERT_TRUE(banka.isValid());
    const QString cil = banka.filePath(uX("0503PRIK1.KPC"));
    QString docasny;
    {
        // a process that has ended: its number names the temporary file
        QProcess skoncil;
        // The command true ends at once, which gives a process number that was real but no longer
        // runs.
        skoncil.start(uX("true"), {});
        ASSERT_TRUE(skoncil.waitForStarted(30000));
        // Read before waiting for the end, because QProcess reports 0 once the process has
        // finished.
        const qint64 pid = skoncil.processId();
        ASSERT_TRUE(skoncil.waitForFinished(30000));
        docasny = banka.filePath(uX(".0503PRIK1.KPC.%1-abc.tmp").arg(pid));
    }
    // Far shorter than a real order file, so finding exactly these bytes later shows that the
    // waiting file was renamed, not generated again.
    const QByteArray obsah("UHL1050326\r\n");
    // where the first start puts the firm's database in the program folder
    QString mistoFirmy;
    {
        // Runs only to learn the database's place relative to the program folder, and ends with
        // this block, before the second program starts.
        UzivatelskyProgram prvni;
        mistoFirmy = DataModule1->pFIBDBData.path().mid(prvni.instalace().programDir().size());
    }
    QString databaze;
    // The callback runs on the prepared installation before the program starts, so the start meets
    // the interrupted state.
    UzivatelskyProgram p([&](testsupport::ZkusebniInstalace& i) {
        databaze = i.programDir() + mistoFirmy;
        // A connection of its own, closed again below, before the program opens the same database.
        db::Database d;
        d.connect({}, databaze, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d, uX("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ADRESO) "
                                  "values (1, 'Běžný účet', '2000145399', '0800', 'CZK', :P1)"),
                            {banka.path()});
        // The order already has mark A, as the marks were committed before the break.
        testsupport::vloz(d, "H055", {{"KOD", 1}, {"CISLO", 7}, {"DATVYST", programtime::today()},
                                      {"DATSPLAT", programtime::today()}, {"MENA", uX("CZK")}, {"CELKEM", 100}, {"BP", uX("A")}});
        // The row ties the final name to the temporary one and names order 7 and this machine; the
        // message below repeats the final name and the order number.
        testsupport::vloz(d, "H059", {{"KOD", 1}, {"SOUBOR", cil}, {"DOCASNY", docasny}, {"PRIKAZY", uX("7")},
                                      {"STANICE", QSysInfo::machineHostName()}, {"DATZAPIS", programtime::now()}, {"CU", 0}});
        d.disconnect();
        // Goes out of scope with the callback, which closes the file and writes its bytes to disk
        // before the start looks for it.
        QFile f(docasny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    });
    // Guards the setup: had the program opened another database, the rows above would have gone
    // unseen.
    ASSERT_EQ(DataModule1->pFIBDBData.path(), databaze);
    EXPECT_TRUE(p.odpovedi().saw(uX("Export příkazů k úhradě přerušený při minulém běhu programu byl dokončen:\rsoubor ") + cil
                                 + uX(" (příkazy č. 7).")))
        << p.odpovedi().texts().join('\n').toStdString();
    QFile f(cil);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), obsah);
    // The temporary name is gone, so the file was moved to its final name and no copy stays
    // behind.
    EXPECT_FALSE(QFileInfo::exists(docasny));
    // With its row deleted, the export is settled and a further start has nothing to finish; the
    // order keeps its mark.
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, uX("select count(*) from H059")), uX("0"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, uX("select BP from H055")), uX("A"));
}

} // namespace
