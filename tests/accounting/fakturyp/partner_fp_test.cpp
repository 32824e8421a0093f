// A partner firm's issued invoice taken into a received invoice: Alt+F2
// during entry reads its head file "FV1_*.dat" into the head and its VAT
// recapitulation into lines; the write deletes the partner's files.
#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include "accounting/fakturyp/partnerfp.h"
#include "fakturyptest.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"
#include "support/fixtures.h"
#include "platform/programtime.h"

namespace partnerfp {

using namespace fakturyptest;

// The head file as the partner's export writes it: one row of its issued invoice.
void ulozHlavuPF(const QString& cesta, const QDate& datum, Currency zaklad2, Currency dph2, Currency zaklad1 = {})
{
    // Built in memory with a single row and then saved whole, so a test gets its partner file from
    // nothing but a date and a few amounts.
    MemTable t(QStringLiteral("PF"));
    using T = MemFieldType;
    t.addField(QStringLiteral("Faktura"), T::LargeInt);
    for (const char* d : {"DatVyst", "DatSplat"}) t.addField(QLatin1String(d), T::Date);
    for (const char* s : {"KSym", "CisloObj", "Mena", "FormaUhr"}) t.addField(QLatin1String(s), T::String, 20);
    // KcND, KcBD11 to KcBD14 and the third rate's fields get no value below, yet they stay
    // declared, because the reader turns down a file that lacks a field it needs.
    for (const char* c : {"Kurz", "KoefKurzu", "KcND", "KcBD11", "KcBD12", "KcBD13", "KcBD14", "KcBD1", "KcDPH1", "KcBD2",
                          "KcDPH2", "KcBD3", "KcDPH3", "KcCelC", "FaktCelk", "DPH1", "DPH2", "DPH3"})
        t.addField(QLatin1String(c), T::Currency);
    t.Open();
    t.Append();
    // This number comes back as the variable symbol of the received invoice, so changing it breaks
    // the VARSYM checks of the first test.
    t.FieldByName(QStringLiteral("Faktura")).setValue(QVariant::fromValue<qlonglong>(20260007));
    t.FieldByName(QStringLiteral("DatVyst")).setAsDate(datum);
    t.FieldByName(QStringLiteral("DatSplat")).setAsDate(datum.addDays(14));
    t.FieldByName(QStringLiteral("Mena")).setAsString(QStringLiteral("CZK"));
    t.FieldByName(QStringLiteral("FormaUhr")).setAsString(QStringLiteral("P"));
    t.FieldByName(QStringLiteral("CisloObj")).setAsString(QStringLiteral("OBJ-9"));
    for (const char* c : {"Kurz", "KoefKurzu"}) t.FieldByName(QLatin1String(c)).setAsCurrency(Currency::fromInt(1));
    t.FieldByName(QStringLiteral("KcBD1")).setAsCurrency(zaklad1);
    // The reduced base carries no VAT here, whatever zaklad1 is. It therefore adds only itself to
    // the totals: 500 + 105 + 200 gives 805.
    t.FieldByName(QStringLiteral("KcDPH1")).setAsCurrency(Currency());
    t.FieldByName(QStringLiteral("KcBD2")).setAsCurrency(zaklad2);
    t.FieldByName(QStringLiteral("KcDPH2")).setAsCurrency(dph2);
    t.FieldByName(QStringLiteral("KcCelC")).setAsCurrency(zaklad2 + dph2 + zaklad1);
    t.FieldByName(QStringLiteral("FaktCelk")).setAsCurrency(zaklad2 + dph2 + zaklad1);
    t.FieldByName(QStringLiteral("DPH1")).setAsCurrency(Currency::fromInt(12));
    t.FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromInt(21));
    t.Post();
    // A fatal assertion leaves only this helper, which must return void for it. The calling test
    // is marked failed but runs on without a usable file.
    ASSERT_TRUE(t.saveToFile(cesta));
}

class PartnerFPTest : public FakturyPTest {
protected:
    // Each test gets its own fixture object and so its own empty folder, removed with its files
    // when the fixture is destroyed.
    QTemporaryDir dir;
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        // Questions for which a test queues no answer are answered Yes, so a write is not held up
        // by them.
        program->odpovedi().fallback = ui::Yes;
    }
};

TEST_F(PartnerFPTest, APartnersInvoiceAtTheStandardRateGivesOneLineAndItsFilesGoWithTheWrite)
{
    // The two names differ only in the digit after FV. The shared rest, "_0007.dat", is what pairs
    // a lines file with its head file.
    const QString fv1 = dir.filePath(u("FV1_0007.dat")), fv2 = dir.filePath(u("FV2_0007.dat"));
    ulozHlavuPF(fv1, programtime::today(), Currency::fromInt(1000), Currency::fromInt(210));
    {
        // Opening for writing is enough to create the file, and it stays empty. The block closes
        // it before the program has to delete it.
        QFile f(fv2);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // the partner sends its invoices into `dir`
    testsupport::proved(data(), u("insert into HP05 (NAZEVDO, TYPKNIHY, PRIJEMZPUSOB, PRIJEMSLOZKA) values ('Partner Omega', 'FV', 1, :P1)"),
                        {dir.path()});
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Partner Omega"));
    // Queued before the key is pressed, because the file is asked for while Alt+F2 is still being
    // handled.
    program->odpovedi().answerFile(fv1);
    ramec()->DBGridA2->setFocus();
    klavesa(Qt::Key_F2, Qt::AltModifier);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(u("Doklady partnerské firmy - Partner Omega"))) << vse();
    EXPECT_EQ(kniha->slozkaPF, dir.path());
    // the head file counts, its lines file does not
    EXPECT_EQ(TextPanelu(2), u("Nalezeny doklady (1) !"));
    // Both names are held by the window from the load on. The write at the end of the test is what
    // makes the two files disappear.
    EXPECT_EQ(kniha->fnamePF1, fv1);
    EXPECT_EQ(kniha->fnamePF2, fv2);
    // Only the standard base is not zero (1000 with VAT 210), so the recapitulation yields one
    // line. The zero reduced base adds none.
    ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    kniha->U222.First();
    EXPECT_EQ(kniha->U222.TextPole(u("RADEK")).trimmed(), u("1"));
    EXPECT_EQ(kniha->U222.TextPole(u("POPIS")).trimmed(), u("nákup zboží"));
    EXPECT_EQ(kniha->U222.TextPole(u("TYPDPH")).trimmed(), u("310"));
    EXPECT_EQ(naObrazovce("VARSYM"), u("20260007"));
    zapsat();
    // Joined into one string so that a single comparison covers the head: the total is 1000 + 210
    // = 1210, and the order number comes from the file's CisloObj.
    EXPECT_EQ(hodnota(u("select VARSYM || '|' || KCBD2 || '|' || KCDPH2 || '|' || FAKTCELK || '|' || CISLOOBJ from H021")),
              u("20260007|1000.0000|210.0000|1210.0000|OBJ-9"))
        << vse();
    EXPECT_EQ(radky(u("select RADEK || '|' || TYPDPH || '|' || POPIS from H022")), QStringList{u("1|310|nákup zboží")});
    // The history row names the head file without its folder.
    EXPECT_EQ(hodnota(u("select TEXT from H072")), u("Zápis faktury FV1_0007.dat"));
    EXPECT_FALSE(QFile::exists(fv1));
    EXPECT_FALSE(QFile::exists(fv2));
}

// A supplier without receiving set up, or whose folder holds no head file,
// gets no file dialog; a receiving folder that is not there is said.
TEST_F(PartnerFPTest, WithoutReceivingOrWithoutADocumentNoDialogOpensAndAMissingFolderIsSaid)
{
    {
        // The folder of "Prazdna slozka" is not quite empty: it holds a lines file, which must not
        // count as a document.
        QFile f(dir.filePath(u("FV2_0011.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString chybi = dir.filePath(u("neni"));
    // "Bez prijmu" points to an existing folder, so its receiving mode of 0 alone has to stop it.
    // "Neznamy partner", tried below, has no row here at all.
    for (const auto& [nazev, zpusob, slozka] : {std::tuple{u("Bez prijmu"), 0, dir.path()}, std::tuple{u("Prazdna slozka"), 1, dir.path()},
                                                std::tuple{u("Chybi slozka"), 1, chybi}})
        testsupport::proved(data(), u("insert into HP05 (NAZEVDO, TYPKNIHY, PRIJEMZPUSOB, PRIJEMSLOZKA) values (:P1, 'FV', :P2, :P3)"),
                            {nazev, zpusob, slozka});
    ASSERT_TRUE(zacni()) << vse();
    for (const char* nazev : {"Bez prijmu", "Prazdna slozka", "Neznamy partner", "Chybi slozka"}) {
        SCOPED_TRACE(nazev);
        program->odpovedi().clear();
        napis("NAZEV", u(nazev));
        // Cleared again after the name is typed, so that the exact list compared below holds only
        // what Alt+F2 said.
        program->odpovedi().clear();
        ramec()->DBGridA2->setFocus();
        klavesa(Qt::Key_F2, Qt::AltModifier);
        zpracuj();
        // A file dialog leaves its title among the recorded messages, so a missing title means
        // that no dialog opened.
        EXPECT_FALSE(zpravy().contains(u("Doklady partnerské firmy - ") + u(nazev))) << vse();
        EXPECT_EQ(kniha->U222.RecordCount(), 0);
        if (QLatin1String(nazev) == QLatin1String("Chybi slozka"))
            EXPECT_EQ(zpravy(), QStringList{u("Složka pro příjem dokladů ") + chybi + u(" neexistuje !")});
        else if (QLatin1String(nazev) == QLatin1String("Prazdna slozka"))
            EXPECT_EQ(TextPanelu(2), u("Nebyl nalezen žádný doklad"));
    }
}

// No supplier typed yet and two partners that send invoices: the user picks
// one, and its folder is offered.
TEST_F(PartnerFPTest, WithoutASupplierThePartnerIsPickedAmongThoseThatSendInvoices)
{
    // A second folder is needed to tell the partners apart: the path found at the end can only be
    // Sigma's.
    QTemporaryDir druha;
    ulozHlavuPF(druha.filePath(u("FV1_0012.dat")), programtime::today(), Currency::fromInt(100), Currency::fromInt(21));
    for (const auto& [nazev, slozka] : {std::pair{u("Partner Omega"), dir.path()}, std::pair{u("Partner Sigma"), druha.path()}})
        testsupport::proved(data(), u("insert into HP05 (NAZEVDO, TYPKNIHY, PRIJEMZPUSOB, PRIJEMSLOZKA) values (:P1, 'FV', 1, :P2)"),
                            {nazev, slozka});
    ASSERT_TRUE(zacni()) << vse();
    QStringList nabidka;
    {
        testsupport::ModalniSkript s;
        // The script must be in place before the key is pressed, since the modal picker holds up
        // the test until something answers it. A failed assertion inside leaves only the lambda.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            nabidka = d->comboBoxItems();
            d->setTextValue(u("Partner Sigma"));
            d->accept();
        });
        program->odpovedi().clear();
        ramec()->DBGridA2->setFocus();
        klavesa(Qt::Key_F2, Qt::AltModifier);
        zpracuj();
    }
    EXPECT_EQ(nabidka, (QStringList{u("Partner Omega"), u("Partner Sigma")}));
    EXPECT_TRUE(zpravy().contains(u("Doklady partnerské firmy - Partner Sigma"))) << vse();
    EXPECT_EQ(kniha->slozkaPF, druha.path());
}

// The service alone: the lines file is noted only when it exists; a file
// that is no saved table, or lacks a field, changes nothing.
TEST_F(PartnerFPTest, TheLinesFileIsNotedWhenPresentAndAFileThatIsNoPartnersInvoiceChangesNothing)
{
    const QString fv1 = dir.filePath(u("fv1_0008.dat"));
    ulozHlavuPF(fv1, QDate(2026, 3, 10), Currency::fromInt(500), Currency::fromInt(105), Currency::fromInt(200));
    // The name is derived without looking at the disk, as no such lines file exists. A lower-case
    // "fv1" still gives "FV2", and the folder and "_0008.dat" are kept.
    EXPECT_EQ(fp::SouborRadkuPF(fv1), dir.filePath(u("FV2_0008.dat")));
    ASSERT_TRUE(otevri());
    kniha->PripravDetail();
    MemTable& u221 = kniha->U221;
    MemTable& u222 = kniha->U222;
    // Both tables are emptied so that the counts below come from the load alone.
    u221.EmptyTable();
    u222.EmptyTable();
    u221.Append();
    // April on purpose, while the partner's invoice is dated March: a period taken from the wrong
    // date would be 202603 instead of 202604.
    u221.FieldByName(u("DATDPH")).setAsDate(QDate(2026, 4, 2));
    u221.Post();
    fp::SouboryPF s;
    QString chyba;
    ASSERT_TRUE(fp::NactiFakturuPF(fv1, u221, u222, s, chyba)) << chyba.toStdString();
    EXPECT_TRUE(s.radky.isEmpty());
    // Both bases are filled this time, 500 and 200, so each gives its own line.
    EXPECT_EQ(u222.RecordCount(), 2);
    u222.First();
    // Type and line number read together: "315" and "1", so the reduced rate comes first.
    EXPECT_EQ(u222.TextPole(u("TYPDPH")).trimmed() + u222.TextPole(u("RADEK")).trimmed(), u("3151"));
    // the VAT period of the head's own VAT date, not the partner's
    EXPECT_EQ(u221.FieldByName(u("OBDOBIDPH")).AsInteger(), 202604);

    const QString zly = dir.filePath(u("FV1_0009.dat"));
    {
        QFile f(zly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    EXPECT_FALSE(fp::NactiFakturuPF(zly, u221, u222, s, chyba));
    EXPECT_FALSE(chyba.isEmpty());
    // Still the two lines of the good file: a failed load neither adds to them nor clears them.
    EXPECT_EQ(u222.RecordCount(), 2);
    EXPECT_FALSE(fp::NactiFakturuPF(dir.filePath(u("FV1_chybi.dat")), u221, u222, s, chyba));
}

} // namespace partnerfp
