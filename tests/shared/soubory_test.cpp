// Temporary files, folders, copies and backups, outside programs and the PDF
// signing program, the address-book e-mail lookup and the print run on a list
// of reports: real files, real processes (small scripts of the test's own).
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "shared/printing/soubory.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "support/modalni.h"
#include "support/zaznamtisku.h"
#include "sysdb_support.h"
#include "support/soubory.h"

using namespace sysdbtest;

namespace {

// A file's bytes; a mark when there is no such file.
QByteArray obsah(const QString& cesta)
{
    // The mark keeps a missing file from comparing equal to an empty one.
    return QFile::exists(cesta) ? testsupport::obsahSouboru(cesta) : QByteArray("<chybí>");
}

// A shell script of the test, made executable.
QString skript(const QString& cesta, const QByteArray& telo)
{
    EXPECT_TRUE(testsupport::zapisSoubor(cesta, "#!/bin/sh\n" + telo));
    // The file must exist before its permissions can change. The shell has to read the script as
    // well as start it, so both owner bits are added to those already set.
    QFile::setPermissions(cesta, QFile::permissions(cesta) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    return cesta;
}

struct Soubory : ::testing::Test {
    Instalace ins;
    QTemporaryDir tmp;
    QString cesta(const QString& jmeno) const { return tmp.filePath(jmeno); }
    // Same result as cesta(), for a test where a local variable called cesta hides that method.
    QString cesta_(const QString& jmeno) const { return tmp.filePath(jmeno); }
    // Both records are global. Without the reset, a signing program or workstation number set by
    // one test would still be there in the next.
    void TearDown() override
    {
        TS001 = TS001Rec{};
        TH002 = TH002Rec{};
    }
};

} // namespace

TEST_F(Soubory, TemporaryNamesCycleButNeverTakeANameInUse)
{
    const QString prvni = VratDocasnySoubor("email", "rtf", 1);
    ASSERT_FALSE(prvni.isEmpty());
    // The last argument chooses the form of the result: 1 gives the full path, 0 the bare file
    // name. The folder is therefore taken from the first call.
    const QString slozka = QFileInfo(prvni).path();
    EXPECT_EQ(QFileInfo(prvni).fileName(), "$email1.rtf");
    EXPECT_TRUE(QFileInfo::exists(prvni)) << "the name is reserved";
    EXPECT_EQ(VratDocasnySoubor("email", "rtf", 0), "$email2.rtf");
    // Names given back are removed by their users; after 99 the numbers start at 1 again.
    QFile::remove(prvni);
    QFile::remove(slozka + "/$email2.rtf");
    QString posledni;
    // Each file is removed as soon as its name is handed out, yet the numbers go on: 3 follows 2
    // although 1 and 2 are free again. The next number thus comes from a remembered position, not
    // from the first gap in the folder.
    for (int i = 3; i <= 99; ++i) {
        posledni = VratDocasnySoubor("email", "rtf", 0);
        QFile::remove(slozka + "/" + posledni);
    }
    EXPECT_EQ(posledni, "$email99.rtf");
    EXPECT_EQ(VratDocasnySoubor("email", "rtf", 0), "$email1.rtf");
    // $email2 is still in use (by this or another program): it is skipped.
    EXPECT_TRUE(testsupport::zapisSoubor(slozka + "/$email2.rtf", "otevřený dokument"));
    // Number 1 was just reserved by the call above and 2 is occupied, so 3 is next.
    EXPECT_EQ(VratDocasnySoubor("email", "rtf", 0), "$email3.rtf");
    EXPECT_EQ(obsah(slozka + "/$email2.rtf"), "otevřený dokument");
}

TEST_F(Soubory, FolderCheckChecksCreatesOrAsks)
{
    struct Pripad { const char* co; QString cesta; int rezim; int odpoved; bool vysledek; bool vznikla; };
    const QString a = cesta("a"), b = cesta("b"), c = cesta("c"), d = cesta("d/e");
    // Mode 0 checks, 1 creates, 2 asks first. The part of the path after the last separator is
    // taken as a file name and need not exist. Order matters: the check of folder a must run
    // before the row that creates it.
    const Pripad pripady[] = {
        {"existuje", cesta("soubor.txt"), 0, 0, true, true},
        {"jen kontrola", a + "/x.csv", 0, 0, false, false},
        {"vytvořit", a + "/x.csv", 1, 0, true, true},
        {"dotaz ne", b + "/", 2, ui::No, false, false},
        {"dotaz ano, zpětné lomítko", c + "\\x.csv", 2, ui::Yes, true, true},
        {"jen poslední úroveň", d + "/x.csv", 1, 0, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        ui::Responder r;
        if (p.odpoved) r.answer(ui::Answer(p.odpoved));
        EXPECT_EQ(KontrolaSlozky(p.cesta, p.rezim), p.vysledek);
        // A row with answer 0 must not ask at all; the others ask exactly once.
        EXPECT_EQ(r.messages().size(), p.odpoved ? 1u : 0u);
        if (p.odpoved) EXPECT_EQ(r.texts()[0], "Složka pro export neexistuje ! Chcete ji vytvořit ?");
    }
    EXPECT_TRUE(QFileInfo(a).isDir());
    EXPECT_FALSE(QFileInfo::exists(b));
    // Creating d/e would need two new levels, so it is refused and d is not left behind either.
    EXPECT_FALSE(QFileInfo::exists(cesta("d")));
    EXPECT_TRUE(QFileInfo(c).isDir());
}

TEST_F(Soubory, CopyIsWholeOrNothingAndBackupTakesTheBakName)
{
    QByteArray velky;
    // The pattern repeats after 251 bytes, which does not divide a power of two, so a block copied
    // to the wrong place shows: offset 4096 holds 80, not 0.
    for (int i = 0; i < 10000; ++i) velky.append(char(i % 251));
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("zdroj.dat"), velky));
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("cil.dat"), "staré"));
    KopirujSoubor(cesta("zdroj.dat"), cesta("cil.dat"));
    EXPECT_EQ(obsah(cesta("cil.dat")), velky);
    EXPECT_THROW(KopirujSoubor(cesta("chybí.dat"), cesta("cil.dat")), std::runtime_error);
    EXPECT_EQ(obsah(cesta("cil.dat")), velky) << "the target stays";
    // The two are zdroj.dat and cil.dat, so this count has to come before the files created below.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 2) << "no temporary copy left";

    EXPECT_TRUE(testsupport::zapisSoubor(cesta("kniha.csv"), "nová"));
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("kniha.bak"), "stará záloha"));
    // The backup is a move: the original name disappears and an older .bak is replaced. A name
    // without an extension, like README below, gets .bak appended.
    ZalohujSoubor(cesta("kniha.csv"));
    EXPECT_FALSE(QFileInfo::exists(cesta("kniha.csv")));
    EXPECT_EQ(obsah(cesta("kniha.bak")), "nová");
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("README"), "bez přípony"));
    ZalohujSoubor(cesta("README"));
    EXPECT_EQ(obsah(cesta("README.bak")), "bez přípony");
    ZalohujSoubor(cesta("nic.txt"));   // nothing there: nothing happens
    EXPECT_FALSE(QFileInfo::exists(cesta("nic.bak")));
}

TEST_F(Soubory, OutsideProgramsGetTheirArgumentsAsGivenAndTheirExitCode)
{
    // 99 reports a program that could not be started, whether or not the caller wants to wait.
    EXPECT_EQ(ExecAndWait(cesta("neni-tu"), {}, true), 99u);
    EXPECT_EQ(ExecAndWait(cesta("neni-tu"), {}, false), 99u);
    // Writes its arguments, each followed by a bar, to a file beside itself, so the test can see
    // where one argument ends and the next begins.
    const QString prg = skript(cesta("prg.sh"), "printf '%s|' \"$@\" > \"$(dirname \"$0\")/argumenty\"\nexit 7\n");
    // A text a shell would read as commands is one argument, nothing more.
    const QStringList arg = {"a b.pdf", "x\"; touch " + cesta("napadeno") + "; \"", "$(id)"};
    EXPECT_EQ(ExecAndWait(prg, arg, true), 7u);
    EXPECT_EQ(QString::fromUtf8(obsah(cesta("argumenty"))), arg.join('|') + "|");
    // This file would appear if a shell had interpreted the second argument.
    EXPECT_FALSE(QFileInfo::exists(cesta("napadeno")));
    // Without waiting, the result is 98 and the script's own 7 is not reported. This run rewrites
    // the argument file in the background, so the checks of that file must come first.
    EXPECT_EQ(ExecAndWait(prg, {}, false), 98u);
    EXPECT_EQ(ExecuteFile(cesta("neni-tu")), 2);
}

TEST_F(Soubory, DocumentsThatWouldRunAreRefused)
{
    skript(cesta("dok_1.pdf"), "exit 0\n");   // executable, whatever its name says
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("dok_2.sh"), "rm -rf /\n"));
    for (const char* jmeno : {"dok_1.pdf", "dok_2.sh"}) {
        SCOPED_TRACE(jmeno);
        ui::Responder r;
        EXPECT_FALSE(SpustDokum(cesta(jmeno)));
        EXPECT_EQ(r.texts(), QStringList{"Soubor " + cesta(jmeno) + " nelze otevřít !"});
    }
}

TEST_F(Soubory, PdfSigningTakesTheSignedFileWhenThereIsOne)
{
    EXPECT_TRUE(testsupport::zapisSoubor(cesta("faktura.pdf"), "%PDF"));
    QString f = cesta("faktura.pdf");
    // No signing program: the message names the configured path.
    TS001.PodpisPrg = cesta("podpis");
    {
        ui::Responder r;
        EXPECT_EQ(PodepisPDF(f), 99);
        EXPECT_EQ(r.texts(), QStringList{"Aplikace pro podepisování PDF dokumentů nebyla nalezena !\r" + cesta("podpis")});
    }
    // A program that writes no "_signed" file leaves the name as it is.
    TS001.PodpisPrg = skript(cesta("podpis"), "exit 0\n");
    TS001.PodpisNaz = 1;
    // Has to run before the program that writes faktura_signed.pdf, because that file stays in the
    // folder afterwards.
    EXPECT_EQ(PodepisPDF(f), 0);
    EXPECT_EQ(f, cesta("faktura.pdf"));
    // One that writes it: the caller gets the signed file.
    TS001.PodpisPrg = skript(cesta("podpis2"), "cp \"$1\" \"${1%.pdf}_signed.pdf\"\nexit 3\n");
    // The signed file is taken over even though the program ends with 3; the code is just passed
    // on to the caller.
    EXPECT_EQ(PodepisPDF(f), 3);
    EXPECT_EQ(f, cesta("faktura_signed.pdf"));
    TS001.PodpisNaz = 0;
    // The signed file still exists from the run before, so the unchanged name below comes from
    // PodpisNaz being 0.
    f = cesta("faktura.pdf");
    EXPECT_EQ(PodepisPDF(f), 3);
    EXPECT_EQ(f, cesta("faktura.pdf"));
}

TEST_F(Soubory, MailAddressByShortNameThenByRegisteredName)
{
    proved(ins.datDb(), {
        "insert into H031 (CISLO, NAZEV, NAZEV1, ADRESAEMAIL) values (1, 'ALFA', 'Alfa s.r.o.', 'alfa@example.cz')",
        "insert into H031 (CISLO, NAZEV, NAZEV1, ADRESAEMAIL) values (2, 'BETA', 'Beta a.s.', '')",
        "insert into H031 (CISLO, NAZEV, NAZEV1, ADRESAEMAIL) values (3, 'BETA2', 'BETA', 'beta@example.cz')",
    });
    EXPECT_EQ(NajdiMailAdr("ALFA"), "alfa@example.cz");
    EXPECT_EQ(NajdiMailAdr("Alfa s.r.o."), "alfa@example.cz");
    // BETA is the short name of row 2 and the registered name of row 3, and the address comes from
    // row 3.
    EXPECT_EQ(NajdiMailAdr("BETA"), "beta@example.cz");
    EXPECT_EQ(NajdiMailAdr("GAMA"), "");
}

TEST_F(Soubory, PrintRunOnAListPreparesTheJobAndTheMailFile)
{
    testsupport::ZaznamTisku z;
    // The recorder stands in for the report launcher, so the job is noted in z.behy for the checks
    // at the end.
    NastavSpoustecSestav(&z);
    TH002.Nazev = "Firma";
    TPoleTisku pole{};
    pole[0] = {"TA", "A"};
    pole[1] = {"TB", "B"};
    for (int tlacitko : {0, 1}) {
        // The actions must be queued before DalsiTiskStart, which does not return until its dialog
        // is closed.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = static_cast<TFormTD1*>(w);
            EXPECT_EQ(d->windowTitle(), "Sestavy");
            d->ListBox1->setCurrentRow(1);
            d->Edit2->setText("x@example.cz");
            (tlacitko ? d->btnEmail : d->btnKonec)->click();
        });
        // Neither button yields -1, so the call has to set the value itself.
        int zpus = -1;
        TiskovaUloha u;
        DalsiTiskStart(zpus, "Sestavy", 2, pole, nullptr, u);
        if (!tlacitko) {
            EXPECT_EQ(zpus, 0);
            continue;
        }
        EXPECT_EQ(zpus, TiskEmail);
        // Row 1 of the list is the second entry, TB; the firm name comes from the global record.
        EXPECT_EQ(u.parametry, QStringList({"TB", "Firma"}));
        DalsiTiskKonec(zpus, u);
    }
    // The launcher holds a pointer to the local z, so it is withdrawn before the ASSERT below can
    // leave the test early.
    NastavSpoustecSestav(nullptr);
    ASSERT_EQ(z.behy.size(), 1u);
    EXPECT_EQ(z.behy[0].first, TiskEmail);
    EXPECT_EQ(z.behy[0].second.mailAdresa, "x@example.cz");
    EXPECT_TRUE(QFileInfo(z.behy[0].second.soubor).fileName().startsWith("$email"));
    EXPECT_TRUE(QFileInfo::exists(z.behy[0].second.soubor));
}

TEST_F(Soubory, WordProcessorComesFromTheWorkstationsPathOrIsFoundAndRemembered)
{
    TH002.LanCisloPC = 4;
    const QByteArray cesta = qgetenv("PATH");
    QDir().mkpath(cesta_("bin"));
    // With the still empty bin as the whole search path, a word processor installed on the machine
    // cannot be found.
    qputenv("PATH", cesta_("bin").toLocal8Bit());
    // Nothing configured, nothing found: the message, nothing stored.
    ZapisParam(4, "CESTA_WORD", cesta_("zadny/lowriter"));
    {
        ui::Responder r;
        SpustWord(cesta_("dopis.odt"));
        EXPECT_EQ(r.texts(), QStringList{"Program \"" + cesta_("zadny/lowriter") + "\" nebyl nalezen !"});
    }
    // A word processor on the search path is found, remembered and started.
    skript(cesta_("bin/lowriter"), "exit 0\n");
    {
        ui::Responder r;
        SpustWord(cesta_("dopis.odt"));
        EXPECT_TRUE(r.messages().empty());
    }
    // The environment belongs to the whole process and TearDown does not restore it.
    qputenv("PATH", cesta);
    // The path found replaces the unusable one stored for workstation 4 at the start.
    EXPECT_EQ(VratParam(4, "CESTA_WORD"), cesta_("bin/lowriter"));
}
