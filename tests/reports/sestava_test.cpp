// The report component: naming and storage of its template, readiness, data
// items, print variables, the evaluator's provider, master and detail, pictures.
#include <QPainter>
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "platform/ui.h"
#include "reports/navrhar.h"
#include "reports/nastavenistrany.h"
#include "reports/ptssoubor.h"
#include "reports/tpicture.h"
#include "reports/tsestava.h"
#include "support/soubory.h"

namespace {

// Rows held in memory: a closed source opens on request, or refuses to.
class Radky : public ReportRowSource {
public:
    // The order matters: fieldType() keeps its type table in the same order. Each row must hold
    // one value per name, because value() checks the column against the names and then indexes the
    // row directly.
    QStringList names{"CISLO", "CENA", "PLATNE", "DATUM", "POZN", "POCET"};
    std::vector<std::vector<QVariant>> rows;
    bool active = false, canOpen = true;
    int cur = 0;
    int opened = 0, closed = 0;
    bool isActive() const override { return active; }
    // A refusal throws before anything is changed, so the source stays closed and the counter
    // untouched.
    void open() override
    {
        if (!canOpen) throw std::runtime_error("nelze");
        active = true;
        ++opened;
        cur = 0;
    }
    void close() override
    {
        active = false;
        ++closed;
    }
    int fieldCount() const override { return int(names.size()); }
    QString fieldName(int i) const override { return names.at(i); }
    QString displayLabel(int i) const override { return "Popis " + names.at(i); }
    TFieldTypeS fieldType(int i) const override
    {
        // The table has six entries, one for each default name, so the bound is the constant 6 and
        // not fieldCount(). A test that adds names must add types here too.
        static const TFieldTypeS t[] = {ftsString, ftsCurrency, ftsBoolean, ftsDate, ftsMemo, ftsLargeint};
        if (i < 0 || i >= 6) throw RowSourceIndexError("index");
        return t[i];
    }
    void first() override { cur = 0; }
    void prior() override { cur = std::max(0, cur - 1); }
    // The position may go one past the last record, which is the state eof() tests. With two rows
    // it runs 0, 1, 2 and then stays at 2.
    void next() override { cur = std::min(int(rows.size()), cur + 1); }
    void last() override { cur = int(rows.size()) - 1; }
    // Without rows both marks hold at once, since the position is 0 and the size is 0.
    // SteppingWithoutRows relies on this.
    bool bof() const override { return cur == 0; }
    bool eof() const override { return cur >= int(rows.size()); }
    QVariant bookmark() const override { return cur; }
    void gotoBookmark(const QVariant& b) override { cur = b.toInt(); }
    // The column is checked before the position, so a bad index throws even past the end. A valid
    // column past the end gives an invalid QVariant, the same as a null value in a row.
    QVariant value(int i) const override
    {
        if (i < 0 || i >= fieldCount()) throw RowSourceIndexError("index");
        return eof() ? QVariant() : rows[size_t(cur)][size_t(i)];
    }
};

// A fixture that collects the messages shown to the user, plays back queued answers to questions
// and file dialogs, and gives each test its own temporary folder.
struct Sestava : ::testing::Test {
    ui::Responder r;
    QTemporaryDir dir;
    // Copied from the global page settings when the fixture is built and put back in TearDown, so
    // a test that changes them does not affect the next one.
    TNastaveniStrany strana = NastaveniStrany;
    void TearDown() override { NastaveniStrany = strana; }
    QString path(const QString& name) const { return dir.filePath(name); }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void write(const QString& name, const QByteArray& bytes) { ASSERT_TRUE(testsupport::zapisSoubor(path(name), bytes)); }
    QByteArray read(const QString& name) { return testsupport::obsahSouboru(path(name)); }
    // A report whose template file lies in the test's folder.
    void vSlozce(TSestava& s, const QString& name)
    {
        // With the flag at its default of true the file name would be built from the program's
        // folder, and ReportDir would have no effect.
        s.FReportDirIgnore = false;
        s.setReportDir(dir.path());
        s.setReportName(name);
    }
};

} // namespace

TEST_F(Sestava, NewReportDefaults)
{
    TSestava s;
    EXPECT_EQ(s.Popis(), "Tisková úloha VELOR");
    EXPECT_EQ(s.IniFileName(), "SestDLL.ini");
    EXPECT_EQ(s.FNumCopies, 1);
    EXPECT_EQ(s.FStartPage, 1);
    EXPECT_EQ(s.FEndPage, 9999);
    EXPECT_TRUE(s.FReportDirIgnore);
    EXPECT_EQ(s.ReportDir(), "./");
    EXPECT_EQ(s.FVerze, 15);
    EXPECT_EQ(s.FiktPocetSloup, 1);
    EXPECT_EQ(s.Oddily.Count(), 5);
    // Only a lower bound, so adding further formats does not break the test.
    EXPECT_GE(s.Formaty.Count(), 17);
    EXPECT_EQ(s.Version(), VratVerziGeneratoru());
    EXPECT_FALSE(s.Version().isEmpty());
    EXPECT_EQ(dataProvider(), &s) << "a new report takes the evaluator's slot";
}

TEST_F(Sestava, ReportNameDirAndAlias)
{
    TSestava s;
    struct Pripad {
        const char* zadano;
        const char* ulozeno;
    };
    // The extension is cut at the last dot and replaced by ".pts", so "x.y.z" becomes "x.y.pts". A
    // dot in a folder name does not count: "a.b/c" has no extension and only gains one. An empty
    // name becomes the bare ".pts".
    for (const Pripad p : {Pripad{"faktura", "faktura.pts"}, Pripad{"faktura.txt", "faktura.pts"}, Pripad{"", ".pts"},
                           Pripad{".pts", ".pts"}, Pripad{"a.b/c", "a.b/c.pts"}, Pripad{"x.y.z", "x.y.pts"}}) {
        s.setReportName(p.zadano);
        EXPECT_EQ(s.ReportName(), p.ulozeno) << p.zadano;
    }
    // Alias and folder exclude each other. A non-empty ReportDir clears the alias, and a non-empty
    // alias empties ReportDir. Setting an empty ReportDir leaves the alias alone, which is why
    // "TISK" survives at the end. The folder also gains its closing slash on the way in.
    s.setReportAlias("ALIAS");
    s.setReportDir("/srv/tisk");
    EXPECT_EQ(s.ReportDir(), "/srv/tisk/");
    EXPECT_EQ(s.ReportAlias(), "");
    s.setReportAlias("TISK");
    EXPECT_EQ(s.ReportDir(), "");
    s.setReportDir("");
    EXPECT_EQ(s.ReportAlias(), "TISK");

    // the program's folder while ReportDirIgnore is set, ReportDir otherwise
    s.setReportAlias("");
    // Clearing the alias does not bring the former folder back, so it has to be set again before
    // the names are built.
    s.setReportDir("/srv/tisk");
    s.setReportName("faktura");
    EXPECT_EQ(s.NazevSouboru(), reportProgramFolder() + "faktura.pts");
    s.FReportDirIgnore = false;
    EXPECT_EQ(s.NazevSouboru(), "/srv/tisk/faktura.pts");
    EXPECT_EQ(s.CestaSouboru(), "/srv/tisk/faktura.pts");
    EXPECT_TRUE(r.messages().empty());
    // an alias needs rows of a database with aliases: ours have none, so the folder rule applies
    s.setReportAlias("TISK");
    // Setting the alias has emptied ReportDir, so the folder rule has no folder to put in front
    // and the bare name is left. The warning does not stop the name from being returned.
    EXPECT_EQ(s.NazevSouboru(), "faktura.pts");
    EXPECT_EQ(r.texts(), QStringList{"Nelze použít alias, protože není definován zdroj dat nebo není typu TDBDataSet"});
    EXPECT_EQ(r.messages().back().caption, "Varování");
}

TEST_F(Sestava, SavingKeepsTheOldFileAsBackup)
{
    TSestava s;
    vSlozce(s, "faktura.txt");
    EXPECT_EQ(s.ReportName(), "faktura.pts");
    // The "I,0" line carries the description that Popis() returns once the template has been read.
    // It differs in each save below, so the contents tell which version lies in which file.
    s.setPredloha({"I,0,\"První\"", "T,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"Dobrý den\",0,0,0,\"\",0,\"\""});
    ASSERT_EQ(s.UlozPredlohuSestavy(), seOK);
    // The first save has no earlier file to keep, so no backup appears.
    EXPECT_FALSE(QFile::exists(path("faktura.BAK")));
    const QByteArray first = read("faktura.pts");
    // Bytes are compared, not decoded text: the accented letters must be stored in the same
    // encoding as this source. Lines end in CR LF, the last one included.
    EXPECT_TRUE(first.startsWith("I,0,\"První\"\r\n"));
    EXPECT_TRUE(first.endsWith("\r\n"));

    s.setPredloha({"I,0,\"Druhá\""});
    ASSERT_EQ(s.UlozPredlohuSestavy(), seOK);
    // The backup is one generation deep. After the second save it holds the first version, and
    // after the third it holds the second, so the first is gone.
    EXPECT_EQ(read("faktura.BAK"), first);
    s.setPredloha({"I,0,\"Třetí\""});
    ASSERT_EQ(s.UlozPredlohuSestavy(), seOK);
    EXPECT_EQ(read("faktura.BAK"), "I,0,\"Druhá\"\r\n") << "an older backup is replaced";
    EXPECT_EQ(read("faktura.pts"), "I,0,\"Třetí\"\r\n");
    // The two files are faktura.pts and faktura.BAK.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

    // read back from the file
    TSestava t;
    vSlozce(t, "faktura");
    EXPECT_EQ(t.NactiPredlohuSestavy(false), seOK);
    EXPECT_EQ(t.Popis(), "Třetí");
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Sestava, SavingIntoAFolderThatCannotBeWritten)
{
    TSestava s;
    s.FReportDirIgnore = false;
    // This folder is never created, so the file cannot be written there.
    s.setReportDir(path("chybi"));
    s.setReportName("a");
    s.setPredloha({"I,0,\"x\""});
    EXPECT_EQ(s.UlozPredlohuSestavy(), seUkladaniPredlohy);
    EXPECT_EQ(r.texts(), QStringList{"Soubor s předlohou se nepodařilo uložit."});
    r.clear();
    std::vector<TSestError> chyby;
    // The handler changes who tells the user, not the result: the same error code is returned, but
    // no message is shown.
    s.OnError = [&](TSestava&, TSestError e) {
        chyby.push_back(e);
        return true;
    };
    EXPECT_EQ(s.UlozPredlohuSestavy(), seUkladaniPredlohy);
    EXPECT_TRUE(r.messages().empty()) << "with OnError the owner reports";
    EXPECT_EQ(chyby, std::vector<TSestError>{seUkladaniPredlohy});
}

TEST_F(Sestava, LoadingAMissingOrDamagedFile)
{
    TSestava s;
    vSlozce(s, "chybi");
    std::vector<TSestError> chyby;
    s.OnError = [&](TSestava&, TSestError e) {
        chyby.push_back(e);
        return true;
    };
    // Gives the report one element before the failing load, so the checks below show that the load
    // cleared it and did not just find nothing there.
    s.setPredloha({"T,1,0,0,0,10,10"});
    EXPECT_EQ(s.NactiPredlohuSestavy(false), seCteniPredlohy);
    // Unlike a failed save, a failed load shows its message even with OnError set, and the handler
    // is called as well.
    EXPECT_EQ(r.texts(), QStringList{"Nebyl nalezen soubor s předlohou tiskové sestavy \"" + path("chybi.pts") + "\""});
    EXPECT_TRUE(s.Predloha().isEmpty()) << "an empty template";
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 0);

    // for editing the user is asked; No leaves it missing, Yes makes an empty file
    r.clear();
    // The argument true stands for editing and turns the plain message into a question. No still
    // ends in an error, so OnError is called a second time.
    r.answer(ui::No);
    EXPECT_EQ(s.NactiPredlohuSestavy(true), seCteniPredlohy);
    EXPECT_EQ(r.texts(),
              QStringList{"Nebyl nalezen soubor s předlohou tiskové sestavy \"" + path("chybi.pts") + "\". Založit nový?"});
    EXPECT_FALSE(QFile::exists(path("chybi.pts")));
    r.answer(ui::Yes);
    EXPECT_EQ(s.NactiPredlohuSestavy(true), seOK);
    EXPECT_TRUE(QFile::exists(path("chybi.pts")));
    // Two errors from three loads: the one answered with Yes succeeded and did not reach the
    // handler.
    EXPECT_EQ(chyby, (std::vector<TSestError>{seCteniPredlohy, seCteniPredlohy}));

    // a damaged file names its line and is neither read nor offered to be made anew
    r.clear();
    // The first two lines are valid and the third starts with the unknown letter Q. Lines are
    // counted from 1, hence "řádek 3" in the message.
    write("chybi.pts", "I,1,15,62,0\r\nT,1,0,0,0,10,10\r\nQ,1,0\r\n");
    EXPECT_EQ(s.NactiPredlohuSestavy(true), seCteniPredlohy);
    // Exactly one message, so the question about a new file was not asked although the argument is
    // true. A Yes there would have put the existing contents at risk.
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].kind, ui::Kind::Error);
    EXPECT_EQ(r.texts()[0], "Chybná předloha tiskové sestavy \"" + path("chybi.pts") +
                                "\", řádek 3: neznámý druh řádku \"Q\" !");
    EXPECT_EQ(read("chybi.pts"), "I,1,15,62,0\r\nT,1,0,0,0,10,10\r\nQ,1,0\r\n");
    // The valid T line before the bad one is not kept either: a damaged template is rejected as a
    // whole.
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 0);

    // a folder where the file should be cannot be made
    r.clear();
    // The name is taken by a folder, so something exists at the path but cannot be read as a
    // template.
    QDir(dir.path()).mkdir("slozka.pts");
    vSlozce(s, "slozka");
    EXPECT_EQ(s.NactiPredlohuSestavy(false), seCteniPredlohy);
    EXPECT_EQ(r.texts().size(), 1);
}

TEST_F(Sestava, StoredLinesAndTheOwnersHooks)
{
    TSestava s;
    vSlozce(s, "nikdy");
    // With FIsStored the lines held by the report are the template. Loading parses them again, and
    // saving succeeds without writing a file.
    s.FIsStored = true;
    s.setPredloha({"T,1,0,0,0,10,10"});
    // Empties the parsed section but not the stored lines, so the count of 1 after loading can
    // only come from parsing them again.
    s.Oddily.Oddil(2)->VyprazdniOddil();
    EXPECT_EQ(s.NactiPredlohuSestavy(true), seOK);
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 1) << "the stored lines are read again";
    EXPECT_EQ(s.UlozPredlohuSestavy(), seOK);
    EXPECT_FALSE(QFile::exists(path("nikdy.pts")));

    int nacteno = 0, nastaveno = 0;
    s.OnNactiPredlohu = [&](TSestava&) {
        ++nacteno;
        return false;
    };
    s.OnSetPredloha = [&](TSestava&) { ++nastaveno; };
    EXPECT_EQ(s.NactiPredlohuSestavy(false), seOK) << "the hook's answer does not matter";
    EXPECT_EQ(nacteno, 1);
    s.setPredloha({});
    EXPECT_EQ(nastaveno, 1);
    // Here the answer does count, unlike that of OnNactiPredlohu above: false turns the save into
    // an error, which goes to OnError without a message.
    s.OnUlozPredlohu = [](TSestava&) { return false; };
    std::vector<TSestError> chyby;
    s.OnError = [&](TSestava&, TSestError e) {
        chyby.push_back(e);
        return true;
    };
    EXPECT_EQ(s.UlozPredlohuSestavy(), seUkladaniPredlohy);
    EXPECT_EQ(chyby, std::vector<TSestError>{seUkladaniPredlohy});
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Sestava, SavingUnderANewName)
{
    TSestava s;
    s.setPredloha({"I,0,\"Jako\""});
    // inside ReportDir the name is kept relative to it
    QDir(dir.path()).mkdir("sub");
    s.FReportDirIgnore = false;
    s.setReportDir(dir.path());
    s.setReportName("a");
    // Queues the path that the file dialog will return. The extension is brought to the usual
    // ".pts", so "Nova.PTS" is stored and written as "Nova.pts".
    r.answerFile(path("sub/Nova.PTS"));
    EXPECT_EQ(s.UlozPredlohuSestavyJako(), seOK);
    EXPECT_EQ(s.ReportName(), "sub/Nova.pts");
    EXPECT_EQ(read("sub/Nova.pts"), "I,0,\"Jako\"\r\n");
    // outside it the whole path, ReportDir emptied
    QTemporaryDir jinde;
    r.answerFile(jinde.filePath("b.pts"));
    EXPECT_EQ(s.UlozPredlohuSestavyJako(), seOK);
    EXPECT_EQ(s.ReportName(), jinde.filePath("b.pts"));
    EXPECT_EQ(s.ReportDir(), "");
    EXPECT_FALSE(s.FReportDirIgnore);
    EXPECT_TRUE(QFile::exists(jinde.filePath("b.pts")));
    // cancelled: nothing written
    EXPECT_EQ(s.UlozPredlohuSestavyJako(), seUkladaniPredlohy);
    // the owner's hook names the file
    s.OnUlozPredlohuJako = [](TSestava&, QString& soubor) {
        soubor = "jine.txt";
        return true;
    };
    EXPECT_EQ(s.UlozPredlohuSestavyJako(), seOK);
    EXPECT_EQ(s.ReportName(), "jine.pts");
}

TEST_F(Sestava, ReadinessMessagesAndTheDesignerStub)
{
    TSestava s;
    std::vector<TSestError> chyby;
    int pred = 0, po = 0;
    s.OnError = [&](TSestava&, TSestError e) {
        chyby.push_back(e);
        return true;
    };
    s.BeforeEdit = [&](TSestava&) { ++pred; };
    s.AfterEdit = [&](TSestava&) { ++po; };
    // Without a data source Edit stops at the readiness check. BeforeEdit and AfterEdit still run
    // once each, so an owner can rely on them as a pair.
    EXPECT_EQ(s.Edit(), seJina);
    EXPECT_EQ(r.texts(), QStringList{"Není definován zdroj dat."});
    EXPECT_EQ(r.messages()[0].caption, "Chyba");
    EXPECT_EQ(chyby, std::vector<TSestError>{seJina});
    EXPECT_EQ(pred, 1);
    EXPECT_EQ(po, 1);

    r.clear();
    ReportDataSource ds;
    s.setDataSource(&ds);
    // The checks go step by step: first a data source, then a dataset behind it, then whether that
    // dataset is open. Each stage has its own message.
    EXPECT_FALSE(s.KontrolaAktivity());
    EXPECT_EQ(r.texts(), QStringList{"Ke zdroji dat není připojena žádná tabulka."});

    // a closed dataset: No leaves it closed, Yes opens it and Deaktivuj closes it again
    Radky rows;
    ds.setDataSet(&rows);
    r.clear();
    r.answer(ui::No);
    EXPECT_FALSE(s.KontrolaAktivity());
    EXPECT_FALSE(rows.active);
    EXPECT_EQ(r.texts(), QStringList{"Připojená tabulka není aktivní. Zkusit otevřít?"});
    r.answer(ui::Yes);
    s.setPredloha({"I,0,\"x\""});
    // The report remembers that it opened the dataset itself, and that is what makes Deaktivuj
    // close it again.
    EXPECT_TRUE(s.KontrolaAktivity());
    EXPECT_TRUE(rows.active);
    s.Deaktivuj();
    EXPECT_FALSE(rows.active);
    // Now open() throws. The exception does not leave KontrolaAktivity but becomes a message,
    // which comes after the question, so the last text is compared.
    rows.canOpen = false;
    r.clear();
    r.answer(ui::Yes);
    EXPECT_FALSE(s.KontrolaAktivity());
    EXPECT_EQ(r.texts().last(), "Připojenou tabulku se nepodařilo otevřít.");
    rows.canOpen = true;
    // Opened here and not by the report, so no question is needed and Deaktivuj must leave it
    // alone.
    rows.active = true;
    EXPECT_TRUE(s.KontrolaAktivity());
    s.Deaktivuj();
    EXPECT_TRUE(rows.active) << "a dataset that was open stays open";

    // no template lines and no file name
    TSestava bez;
    bez.setDataSource(&ds);
    bez.OnGetData = [](TSestavaD&) {};
    r.clear();
    EXPECT_TRUE(bez.KontrolaAktivity()) << "the program's folder and \".pts\" still name a file";

    // a detail without data makes the master not ready
    TSestDetail d;
    // The master's check includes its details. The master itself is ready, so the message below
    // comes from the detail, which has no data source.
    d.setMasterSestava(&s);
    r.clear();
    EXPECT_FALSE(s.KontrolaAktivity());
    EXPECT_EQ(r.texts(), QStringList{"Není definován zdroj dat."});
    // Unlinked again, otherwise the detail would make the Edit calls below fail at the readiness
    // check.
    d.setMasterSestava(nullptr);

    // the designer is not built yet: opening it answers "cancelled"
    chyby.clear();
    // The template now comes from the lines set above, so Edit needs no file on disk.
    s.FIsStored = true;
    EXPECT_EQ(s.Edit(), sePreruseno);
    EXPECT_EQ(chyby, std::vector<TSestError>{sePreruseno});
    EXPECT_EQ(s.EditDesign(), sePreruseno);
    EXPECT_TRUE(s.FDesign);
    // an installed designer that confirms gives seOK, and the report takes the provider slot back
    bool design = false;
    // Emptying the slot here stands for a designer that uses the evaluator for itself. The report
    // has to register again after the hook returns, or later expressions would find no provider.
    setDesignerHook([&](TSestavaTyp&, bool, bool d) {
        design = d;
        setDataProvider(nullptr);
        return int(ui::Ok);
    });
    EXPECT_EQ(s.Edit(), seOK);
    EXPECT_TRUE(design) << "EditDesign leaves the design mode on";
    EXPECT_EQ(dataProvider(), &s);
    // The hook is global and its lambda holds a reference to the local variable design, so it must
    // be removed before this test ends.
    setDesignerHook({});
}

TEST_F(Sestava, DataItemsWithoutDatasetAndTheProvider)
{
    TSestava s;
    // Setting names alone also fills the contents with placeholders, numbered from 1 while the
    // index runs from 0. An index outside the list gives "Položka ?", and for names the number
    // itself as text.
    s.NastavNazvyPolozek({"A", "B", "C"});
    EXPECT_EQ(s.ObsahyPolozek(), (QStringList{"Položka 1", "Položka 2", "Položka 3"}));
    EXPECT_EQ(s.PolozkaAsString(-1), "Položka ?");
    EXPECT_EQ(s.PolozkaAsString(1), "Položka 2");
    EXPECT_EQ(s.NazevPolozky(7), "7");
    // The search by name ignores case, and a name that is not found gives -1.
    EXPECT_EQ(s.IndexPolozky("a"), 0);
    EXPECT_EQ(s.IndexPolozky("Z"), -1);
    EXPECT_EQ(s.LabelPolozky(0), "");
    EXPECT_EQ(s.DisplayWidthPolozky(0), 10);
    s.setParametry({"Firma=", "IDsestavy="});
    EXPECT_EQ(s.NazevParametru(0), "1: Firma=");
    EXPECT_EQ(s.LabelParametru(1), "2: IDsestavy=");
    EXPECT_EQ(s.NazevParametru(5), "5");

    struct Pripad {
        int kod;
        TValType t;
        double n;
        const char* text;
        int vraceno;
    };
    s.setObsahyPolozek({"12,5", "x", "3"});
    s.FRowNumber = 4;
    s.FPageNumber = 2;
    // The thousands choose the kind of data and the rest is an index from 0: 4000 is the first
    // item, 2001 the second parameter, 8002 and 8003 the row and page number. Code 4003 is one
    // past the three items and gives the placeholder. The text "12,5" also yields the number 12.5,
    // with the decimal comma understood.
    for (const Pripad p : {Pripad{4003, vtNeurc, 0, "Položka ?", 0}, Pripad{4000, vtNeurc, 12.5, "12,5", 0},
                           Pripad{2001, vtRetez, 0, "IDsestavy=", 0}, Pripad{8002, vtCislo, 4, "4", 0},
                           Pripad{8003, vtCislo, 2, "2", 0}, Pripad{8004, vtCislo, 0, "0", 0},
                           Pripad{8009, vtCislo, 0, "0", 0}}) {
        SCOPED_TRACE(p.kod);
        TCalcType v;
        EXPECT_EQ(s.PoskytniData(p.kod, v), p.vraceno);
        EXPECT_EQ(v.T, p.t);
        EXPECT_DOUBLE_EQ(v.N, p.n);
        EXPECT_EQ(v.S, p.text);
        EXPECT_FALSE(v.U);
    }
    TCalcType v;
    v.S = "b";
    // Code 2 is a search and not a read: it looks up the name held in v.S among the items and
    // returns its index. "b" matches item B at index 1. Codes 1 and 3 answer -1 for the same name.
    EXPECT_EQ(s.PoskytniData(2, v), 1);
    EXPECT_EQ(s.PoskytniData(1, v), -1);
    EXPECT_EQ(s.PoskytniData(3, v), -1);
    // a function number past the functions leaves the value as it was
    v.S = "beze změny";
    s.PoskytniData(6005, v);
    EXPECT_EQ(v.S, "beze změny");
    // the offset while group changes are tested gives the next record's number
    s.FVariableOffset = 1;
    // FRowNumber is 4, and the offset of 1 makes it 5.
    EXPECT_EQ(s.VariableAsCalc(2).S, "5");
    // the evaluator reads the report through the slot
    s.registerProvider();
    // "#B" reads the item named B, whose content is "x". "&2" counts parameters from 1, so it
    // reads the one that has code 2001 above.
    EXPECT_EQ(VyrazJakoText("#B + '!'"), "x!");
    EXPECT_EQ(VyrazJakoText("&2"), "IDsestavy=");

    // group counters: row within the group and group number
    s.setPredloha({"I,4,0,\"A\",1,10,1,10,0", "I,4,1,\"B\",1,10,1,10,0"});
    TPolSkup* vnejsi = s.Skupiny.Skupiny(0);
    TPolSkup* vnitrni = s.Skupiny.Skupiny(1);
    vnejsi->BylaZm = false;
    vnitrni->BylaZm = true;
    // A group that changed starts again at row 1 and raises its group number to 2. One that did
    // not change only counts another row, so the outer group goes from row 1 to 2.
    s.Skupiny.PosunSkupiny();
    EXPECT_EQ(vnitrni->GRowNumber, 1);
    EXPECT_EQ(vnitrni->GGroupNumber, 2);
    EXPECT_EQ(vnejsi->GRowNumber, 2);
    vnejsi->BylaZm = true;
    s.Skupiny.PosunSkupiny();
    EXPECT_EQ(vnejsi->GGroupNumber, 2);
    EXPECT_EQ(vnitrni->GGroupNumber, 1) << "a change of the outer group starts the inner counting again";
    s.FVariableOffset = 0;
    // Variables 5 and 6 are the outer group's row and group number, 1 and 2 after its change; 8 is
    // the inner group's number, back at 1.
    EXPECT_EQ(s.VariableAsCalc(5).S, "1");
    EXPECT_EQ(s.VariableAsCalc(6).S, "2");
    EXPECT_EQ(s.VariableAsCalc(8).S, "1");
}

TEST_F(Sestava, DataItemsFromRows)
{
    Radky rows;
    rows.active = true;
    // The raw currency value has four implied decimals, so 125000 is 12.5. The second row has
    // nulls and a text that looks like a number, for the conversions after the step.
    rows.rows = {{QString("F-1"), QVariant::fromValue(Currency::fromRaw(125000)), true, QDate(2023, 3, 15),
                  QString("Dlouhý text poznámky"), qint64(12345678901)},
                 {QString("12,5"), QVariant(), false, QVariant(), QVariant(), qint64(1)}};
    ReportDataSource ds(&rows);
    TSestava s;
    s.setDataSource(&ds);
    // Takes the item names over from the dataset, so it has to run before items are read by index.
    ASSERT_TRUE(s.NastavSestavu());
    EXPECT_EQ(s.NazvyPolozek(), rows.names);
    EXPECT_EQ(s.LabelPolozky(1), "Popis CENA");
    EXPECT_EQ(s.DataTypePolozky(1), ftsCurrency);
    EXPECT_EQ(s.DataTypePolozky(9), ftsUnknown);
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(1), 12.5);
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(2), 1);
    // Dates count in days from 30 December 1899, which makes 15 March 2023 day 45000.
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(3), 45000);
    // Larger than 32 bits can hold, but still exact in a double.
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(5), 12345678901.0);
    EXPECT_EQ(s.PolozkaAsCalc(4).S, "Dlouhý text poznámky") << "a memo prints its whole text";
    struct Pripad {
        int item;
        TValType t;
    };
    // Only the text and the currency item reach the evaluator with a definite type. The date and
    // the large integer arrive as vtNeurc, though their number is filled in.
    for (const Pripad p : {Pripad{0, vtRetez}, Pripad{1, vtCislo}, Pripad{3, vtNeurc}, Pripad{5, vtNeurc}}) {
        TCalcType v;
        s.PoskytniData(4000 + p.item, v);
        EXPECT_EQ(v.T, p.t) << p.item;
    }
    TCalcType datum;
    s.PoskytniData(4003, datum);
    EXPECT_DOUBLE_EQ(datum.N, 45000) << "a date reaches the evaluator as its day number";
    EXPECT_EQ(s.ZmenaDat(sdNext), srOK);
    // Now on the second row: the text "12,5" converts to 12.5, the null price reports itself as
    // null and false counts as 0.
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(0), 12.5);
    EXPECT_TRUE(s.PolozkaIsNull(1));
    EXPECT_DOUBLE_EQ(s.PolozkaAsFloat(2), 0);
    EXPECT_EQ(s.ZmenaDat(sdNext), srEof);
    int typy = 0;
    // The handler can override the type given by the dataset: CENA was ftsCurrency above and is
    // ftsString now.
    s.OnGetDataType = [&](TSestavaD&, int, TFieldTypeS& t) {
        ++typy;
        t = ftsString;
    };
    EXPECT_EQ(s.DataTypePolozky(1), ftsString);
    EXPECT_EQ(typy, 1);
    // the owner's own data: values from the lists, steps through its handler
    int kroky = 0, data = 0;
    s.OnGetData = [&](TSestavaD&) { ++data; };
    s.OnStepData = [&](TSestavaD&, TStepDir) {
        ++kroky;
        return srBoth;
    };
    // The dataset is still connected, but with OnGetData set the items come from the report's own
    // lists, so the placeholder appears and not a field value.
    s.NastavNazvyPolozek({"X"});
    EXPECT_EQ(s.PolozkaAsString(0), "Položka 1");
    // The handler's answer is returned unchanged, although the dataset has rows and would not
    // report both marks.
    EXPECT_EQ(s.ZmenaDat(sdFirst), srBoth);
    EXPECT_EQ(kroky, 1);
    EXPECT_EQ(data, 1);
    EXPECT_EQ(s.PolozkaAsGraphic(0), nullptr);
}

TEST_F(Sestava, MasterAndDetailLinks)
{
    auto m = std::make_unique<TSestava>();
    TSestDetail d;
    d.setMasterSestava(m.get());
    // Linking to the same master twice must not list the detail twice.
    d.setMasterSestava(m.get());
    EXPECT_EQ(m->Detaily().Count(), 1);
    EXPECT_TRUE(m->MaDetail());
    d.setMasterSestava(nullptr);
    EXPECT_EQ(m->Detaily().Count(), 0);
    d.setMasterSestava(m.get());
    // a report cannot become a detail of its own detail
    m->setMasterSestava(&d);
    // The link is refused without an error and the master pointer stays null. A circle would make
    // walks from master to details endless.
    EXPECT_EQ(m->MasterSestava(), nullptr);
    // Either side may be destroyed first. A dying master clears the pointer in its details, and a
    // dying detail leaves its master's list, so neither keeps a dangling pointer.
    m.reset();
    EXPECT_EQ(d.MasterSestava(), nullptr);
    {
        TSestava m2;
        auto d2 = std::make_unique<TSestDetail>();
        d2->setMasterSestava(&m2);
        d2.reset();
        EXPECT_EQ(m2.Detaily().Count(), 0);
    }
}

TEST_F(Sestava, PicturesAreImageFilesOnly)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path("logo.png")));
    // Has the extension of a picture but plain text inside, so the name alone must not decide.
    write("heslo.png", "toto není obrázek");
    write("tajne.txt", "tajemství");
    QDir(dir.path()).mkdir("slozka.png");

    TSestava s;
    vSlozce(s, "sablona");
    TPicture p;
    EXPECT_TRUE(s.NactiObrazSestavy("logo.png", p));
    EXPECT_EQ(p.Bitmap.size(), QSize(4, 3));
    // the name itself as a path: still only a picture
    QTemporaryDir jinde;
    ASSERT_TRUE(img.save(jinde.filePath("jiny.bmp"), "BMP"));
    EXPECT_TRUE(s.NactiObrazSestavy(jinde.filePath("jiny.bmp"), p));
    // The picture p still holds the bitmap loaded above, so the isEmpty() check shows that a
    // refused load also clears what was there before.
    for (const QString& name : {QString("tajne.txt"), QString("heslo.png"), QString("slozka.png"), QString("/dev/zero"),
                                QString("/etc/passwd"), QString("../../../../../../etc/passwd"), QString("chybi.png")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(s.NactiObrazSestavy(name, p));
        EXPECT_TRUE(p.isEmpty());
    }
    QStringList seznam;
    s.NactiSeznamObrazu(seznam);
    EXPECT_TRUE(seznam.contains("logo.png"));
    EXPECT_FALSE(seznam.contains("tajne.txt"));
    EXPECT_FALSE(seznam.contains("slozka.png"));

    // a picture element takes the first name that loads
    s.setPredloha({"T,11,0,0,0,10,10,,1,0,0,0,15,0,\"chybi.png,logo.png\",,,,\"\",0,\"\""});
    const TSiReportElement* e = s.Oddily.Oddil(2)->PrvekOddilu(0);
    ASSERT_NE(e->Picture(), nullptr);
    EXPECT_EQ(e->ObrazFile(), "logo.png");
    s.setPredloha({"T,11,0,0,0,10,10,,1,0,0,0,15,0,\"tajne.txt\",,,,\"\",0,\"\""});
    EXPECT_EQ(s.Oddily.Oddil(2)->PrvekOddilu(0)->Picture(), nullptr);
    // a detail asks its master; the owner's hook replaces the loading
    TSestDetail d;
    // The detail has no folder of its own set, so "logo.png" can only be found through the master.
    d.setMasterSestava(&s);
    EXPECT_TRUE(d.NactiObrazSestavy("logo.png", p));
    s.OnNactiObraz = [](TSestava&, const QString& n, TPicture&) { return n == "z-hooku"; };
    EXPECT_TRUE(d.NactiObrazSestavy("z-hooku", p));
    // The hook's answer is final: the file exists and loaded before, but the hook refuses the name
    // and no file is tried.
    EXPECT_FALSE(s.NactiObrazSestavy("logo.png", p));
    s.OnNactiObraz = nullptr;

    // the background: the template's own picture, else the component's (printed only with the template's settings)
    s.setBackground("logo.png");
    s.NactiPozadi();
    ASSERT_TRUE(s.FBackgroundPicture);
    EXPECT_FALSE(s.FBackgroundPicture->isEmpty());
    s.setPrintBackground(true);
    EXPECT_FALSE(s.TisknoutPozadi());
    // This line gives the template its own background settings. Its picture cannot be loaded, and
    // the component's logo.png does not step in, so the picture is empty while printing the
    // background is now on.
    s.setPredloha({"I,7,1,0,0,0,0,0,0,chybi.png"});
    s.NactiPozadi();
    EXPECT_TRUE(s.FBackgroundPicture->isEmpty());
    EXPECT_TRUE(s.TisknoutPozadi());
    // Pictures that cannot be loaded are reported by the return value only, not to the user.
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Sestava, DrawingAreaAsksTheOwner)
{
    TSestava s;
    int w = 0, h = 0, index = -1;
    s.OnPaintBox = [&](TSestavaD&, int i, int aw, int ah, QPainter& p) {
        index = i;
        w = aw;
        h = ah;
        p.drawLine(0, 0, aw, ah);
    };
    // Type 13 is a drawing area. The 4 after it is the index passed to the handler, and 100 by 50
    // is its size.
    s.setPredloha({"T,13,4,0,0,100,50,,1,0,0,0,15,2"});
    TSiReportElement* e = s.Oddily.Oddil(2)->PrvekOddilu(0);
    e->DoPaintBox();
    EXPECT_EQ(index, 4);
    // The handler draws on an area twice the element's size in each direction, 200 by 100, and the
    // result is kept as a metafile.
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    ASSERT_NE(e->Picture(), nullptr);
    EXPECT_TRUE(e->Picture()->JeMetafile);
    // only the sized hook: called once with position and next 0
    s.OnPaintBox = nullptr;
    // Starts at -1 so that a hook that was not called can be told from one called with position 0
    // and next 0.
    int pos = -1;
    s.OnPaintBoxSize = [&](TSestavaD&, int, int, int, int& ap, int& an, QPainter&) {
        pos = ap + an;
    };
    e->DoPaintBox();
    EXPECT_EQ(pos, 0);
}

TEST_F(Sestava, SteppingWithoutRows)
{
    TSestava s;
    // With nothing to step through the answer is both marks at once, so a loop that waits for
    // either end stops immediately.
    EXPECT_EQ(s.ZmenaDat(sdFirst), srBoth);
    ReportDataSource ds;
    s.setDataSource(&ds);
    EXPECT_EQ(s.ZmenaDat(sdNext), srBoth) << "a data source without rows";
    EXPECT_EQ(dataProvider(), &s) << "every step ends with the report in the provider slot";
    Radky rows;
    rows.active = true;
    ds.setDataSet(&rows);
    EXPECT_EQ(s.ZmenaDat(sdFirst), srBoth) << "no records: both marks";
}
