// Detail variants and attached documents of the sample book: the tabs of
// HCQ2 after "-x-", a variant following the list's row, a text variant,
// attaching a document to the current or the marked rows, removing a link
// (only what was there is reported), and which files open.
#include <gtest/gtest.h>
#include <QFile>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include "kniha.h"
#include "books/dokumenty.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "support/modalni.h"

namespace {

struct DokumentyTest : KnihaTest {
    void SetUp() override
    {
        KnihaTest::SetUp();
        auto& d = inst.dm().pFIBDBData;
        proved(d, "create table KT35 (CISLO integer not null, DOKID integer not null, DATZAPIS timestamp, CU integer)");
        auto& s = inst.dm().pFIBDBSys;
        // The book keyed by its number alone, as the books with documents are.
        proved(s, "update HCQ1 set KLIC1A = 'CISLO', KLIC1B = '' where TABULKA = 'KT01'");
        proved(s, "insert into HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA, DOTAZ, TRIDENI) values ('KT01', 1, 'Dokumenty',"
                  " 'KT35', '1', 'select L.CISLO, L.DOKID, D.NAZEVDOK, D.POPISDOK, D.CESTADOK, L.CU from KT35 L"
                  " join H017 D on D.ID = L.DOKID where L.CISLO = :CISLO', 'DOKID')");
        proved(s, "insert into HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA, DOTAZ, TRIDENI) values ('KT01', 2, 'Název',"
                  " 'KT01', 'T', 'select NAZEV from KT01 where CISLO = :CISLO', '')");
        proved(s, "insert into HCQ2 (TABULKA, PORADI, POPIS, TABLENAME, VARIANTA, DOTAZ, TRIDENI) values ('KT01', 0, 'Skrytá',"
                  " 'KT01', '1', 'select * from KT01', '')");
        // The document store as the stock module keeps it: one stored document, a link per key.
        PripojDokument1 = [this](const QString& tDok, const QString&, const QString& fn1, const QString&, const QString& fraze,
                                 const QStringList& klice, const QString&, db::Query& aQry1) {
            frazePripojeni = fraze;
            db::Query q(aQry1.transaction(), "insert into H017 (NAZEVDOK, POPISDOK, CESTADOK, DATZAPIS, CU)"
                                             " values ('smlouva.PDF', 'Smlouva', '/tmp/smlouva.PDF', current_timestamp, 3) returning ID");
            q.ExecQuery();
            const int id = q.field(0).AsInteger();
            db::Query l(aQry1.transaction(), "insert into " + tDok + " (" + fn1 + ", DOKID, DATZAPIS, CU) values (:K, :D, current_timestamp, 3)");
            for (const QString& k : klice) {
                l.ParamByName("K").setString(k);
                l.ParamByName("D").setInteger(id);
                l.ExecQuery();
            }
        };
    }
    void TearDown() override
    {
        PripojDokument1 = nullptr;
        OtevriSouborPlochou = nullptr;
        KnihaTest::TearDown();
    }
    int radku(const QString& sql) { return testsupport::pocet(datDb(), sql); }
    void pripoj(TFormKT01* k)
    {
        db::Transaction t(inst.dm().pFIBDBData);
        db::Query q(t);
        k->PripojDokument("KT35", "CISLO", "číslům", "číslu", q);
    }
    QString frazePripojeni;
};

TEST_F(DokumentyTest, VariantsShowTheirTabsAfterTheEmptyOneAndFollowTheRow)
{
    TFormKT01* k = otevri();
    ASSERT_EQ(k->TabControlH1->count(), 3);
    EXPECT_EQ(k->TabControlH1->tabText(0), "-x-");
    EXPECT_EQ(k->TabControlH1->tabText(1), "Dokumenty");
    EXPECT_EQ(k->TabControlH1->tabText(2), "Název");
    EXPECT_EQ(k->PocTbl2, 2);
    EXPECT_EQ(k->TabControlH1->currentIndex(), 1);
    EXPECT_EQ(k->TableQ2[2].Varianta, "T");

    // The text variant shows the first column of its row in the memo.
    k->pFIBDataSet1->Locate("CISLO", {"7"});
    k->TabControlH1->setCurrentIndex(2);
    EXPECT_EQ(k->DBMemo2->toPlainText(), "Položka 14");
    EXPECT_TRUE(k->DBMemo2->isVisibleTo(k));
    EXPECT_FALSE(k->DBGrid2->isVisibleTo(k));
    // "-x-" hides both.
    k->TabControlH1->setCurrentIndex(0);
    EXPECT_FALSE(k->DBMemo2->isVisibleTo(k));
    EXPECT_FALSE(k->DBGrid2->isVisibleTo(k));

    // A book without variants shows only "-x-".
    proved(inst.dm().pFIBDBSys, "delete from HCQ2 where TABULKA = 'KT01'");
    delete k;
    k = otevri();
    EXPECT_EQ(k->TabControlH1->count(), 1);
    EXPECT_FALSE(k->PanelH1->isVisibleTo(k));
}

TEST_F(DokumentyTest, AttachingToMarkedRowsStoresOneDocumentAndLinksEachRow)
{
    TFormKT01* k = otevri();
    ui::Responder r;
    k->f5key = {"2", "4", "6"};
    pripoj(k);
    EXPECT_EQ(radku("select count(*) from H017"), 1);
    EXPECT_EQ(radku("select count(*) from KT35"), 3);
    EXPECT_EQ(radku("select count(*) from KT35 where CISLO in (2, 4, 6)"), 3);
    EXPECT_EQ(frazePripojeni, "označeným číslům (3)");
    // Without marks: the current row.
    k->f5key.clear();
    k->pFIBDataSet1->Locate("CISLO", {"9"});
    pripoj(k);
    EXPECT_EQ(frazePripojeni, "číslu 9");
    EXPECT_EQ(radku("select count(*) from KT35 where CISLO = 9"), 1);
    // The variant shows the row's document.
    k->OtevriVariantu();
    EXPECT_EQ(k->pFIBDataSet2->RecordCount(), 1);
    EXPECT_EQ(k->pFIBDataSet2->FieldText("NAZEVDOK"), "smlouva.PDF");
    // A store that fails rolls everything back and says so.
    PripojDokument1 = [](const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QStringList&, const QString&, db::Query& q) {
        db::Query x(q.transaction(), "insert into H017 (NAZEVDOK) values ('pryč.pdf')");
        x.ExecQuery();
        throw std::runtime_error("disk je plný");
    };
    pripoj(k);
    EXPECT_TRUE(r.saw("Chyba během připojení dokumentu !"));
    EXPECT_EQ(radku("select count(*) from H017"), 2);
    EXPECT_FALSE(denik().filter("TFormH90.PripojDokument").isEmpty());
    // Without the right to edit nothing is attached.
    odepri("F9");
    pripoj(k);
    EXPECT_TRUE(r.saw("Nemáte oprávnění k opravám údajů !"));
}

TEST_F(DokumentyTest, RemovingALinkAsksAndReportsOnlyWhatWasRemoved)
{
    TFormKT01* k = otevri();
    ui::Responder r;
    k->f5key = {"2", "4", "6"};
    pripoj(k);
    k->f5key.clear();
    k->pFIBDataSet1->Locate("CISLO", {"4"});
    k->OtevriVariantu();
    ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 1);

    // No: nothing is removed, the current row is marked. Yes: its link goes, the row stays marked.
    r.answer(ui::No);
    k->OdstranDokument("KT35", "CISLO", "čísel", "čísla");
    EXPECT_EQ(radku("select count(*) from KT35"), 3);
    EXPECT_TRUE(r.saw("Opravdu chcete odstranit dokument u čísla 4 ?"));
    EXPECT_EQ(k->f5key, QStringList({"4"}));
    k->f5key.clear();
    r.answer(ui::Yes);
    k->OdstranDokument("KT35", "CISLO", "čísel", "čísla");
    EXPECT_EQ(radku("select count(*) from KT35"), 2);
    EXPECT_EQ(radku("select count(*) from KT35 where CISLO = 4"), 0);
    EXPECT_TRUE(r.saw("Dokument \"smlouva.PDF\"\rbyl odstraněn u čísla 4 !")) << r.texts().join("|").toStdString();
    EXPECT_EQ(k->f5key, QStringList({"4"}));
    EXPECT_EQ(radku("select count(*) from H017"), 1);   // the stored document stays

    // Marks whose rows have no such link: nothing removed, and the message says so.
    k->pFIBDataSet1->Locate("CISLO", {"2"});
    k->OtevriVariantu();
    ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 1);
    k->f5key = {"7", "8"};
    r.answer(ui::Yes);
    k->OdstranDokument("KT35", "CISLO", "čísel", "čísla");
    EXPECT_TRUE(r.saw("Dokument \"smlouva.PDF\"\rnebyl u označených čísel (2) připojen !"));
    EXPECT_EQ(radku("select count(*) from KT35"), 2);
    // Marks with the link: each of them loses it.
    k->f5key = {"2", "6", "8"};
    r.answer(ui::Yes);
    k->OdstranDokument("KT35", "CISLO", "čísel", "čísla");
    EXPECT_EQ(radku("select count(*) from KT35"), 0);
    EXPECT_TRUE(r.saw("Dokument \"smlouva.PDF\"\rbyl odstraněn u označených čísel (3) !"));

    // Ctrl+Shift+Del is no Ctrl+Del; and without the right nothing is asked.
    EXPECT_FALSE(k->DBGrid1KeyUp(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(k->DBGrid1KeyUp(Qt::Key_Delete, Qt::ControlModifier));
    odepri("FX");
    r.clear();
    k->OdstranDokument("KT35", "CISLO", "čísel", "čísla");
    EXPECT_EQ(r.texts(), QStringList({"Nemáte oprávnění pro zrušení (storno) !"}));
}

TEST_F(DokumentyTest, TheCodeOfAnItemsDocumentForOneOrAllItems)
{
    auto& d = inst.dm().pFIBDBData;
    // The item documents' link table of the firm, with a code column of the test's own, shown as the first variant.
    proved(d, "alter table S035 add KOD varchar(40)");
    proved(d, "insert into H017 (ID, NAZEVDOK, POPISDOK) values (50, 'list.pdf', 'Bezpečnostní list')");
    for (const char* c : {"3", "4", "5"})
        proved(d, QStringLiteral("insert into S035 (CISLO, DOKID, KOD) values (%1, 50, 'A')").arg(QLatin1String(c)));
    proved(inst.dm().pFIBDBSys, "update HCQ2 set TABLENAME = 'S035', DOTAZ = 'select L.CISLO, L.DOKID, L.KOD, D.NAZEVDOK, D.POPISDOK,"
                                " D.CESTADOK from S035 L join H017 D on D.ID = L.DOKID where L.CISLO = :CISLO' where PORADI = 1");
    TFormKT01* k = otevri();
    k->pFIBDataSet1->Locate("CISLO", {"3"});
    k->OtevriVariantu();
    ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 1);
    ui::Responder r;
    testsupport::ModalniSkript s;
    auto zadej = [&](const QString& kod) {
        s.pak([kod](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), "Nastavení kódu dokumentu");
            d->setTextValue(kod);
            d->accept();
        });
    };
    auto kody = [&] {
        db::Transaction t(d);
        db::Query q(t, "select list(KOD, ',') from (select KOD from S035 order by CISLO)");
        q.ExecQuery();
        return q.field(0).AsString();
    };
    // No: only the current item; a code of 45 characters keeps its first 40.
    zadej(QString(45, QLatin1Char('K')));
    r.answer(ui::No);
    k->NastavKodDok();
    EXPECT_EQ(kody(), QString(40, QLatin1Char('K')) + ",A,A");
    EXPECT_TRUE(r.saw("Změnit kód dokumentu Bezpečnostní list\ru všech položek (ke kterým se dokument vztahuje) ?"));
    EXPECT_TRUE(r.saw("Kód dokumentu \"Bezpečnostní list\"\rbyl nastaven u položky 3 !"));
    // Yes: every item that has the document.
    zadej("B");
    r.answer(ui::Yes);
    k->NastavKodDok();
    EXPECT_EQ(kody(), "B,B,B");
    // Cancel: nothing.
    zadej("C");
    r.answer(ui::Cancel);
    k->NastavKodDok();
    EXPECT_EQ(kody(), "B,B,B");
    // With marks: the marked items only, without asking.
    k->f5key = {"4", "5"};
    zadej("D");
    r.clear();
    k->NastavKodDok();
    EXPECT_EQ(kody(), "B,D,D");
    EXPECT_EQ(r.texts(), QStringList({"Kód dokumentu \"Bezpečnostní list\"\rbyl nastaven u označených položek (2) !"}));
}

TEST_F(DokumentyTest, OnlyDocumentsOpenAndAMissingFileIsNamed)
{
    QTemporaryDir dir;
    QStringList otevrene;
    OtevriSouborPlochou = [&](const QString& s) { otevrene << QFileInfo(s).fileName(); return true; };
    auto soubor = [&](const QString& jmeno, const QByteArray& obsah, bool spustitelny = false) {
        QFile f(dir.filePath(jmeno));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.close();
        if (spustitelny) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return f.fileName();
    };
    struct Pripad { QString soubor; bool otevrit; const char* chyba; };
    const Pripad pripady[] = {
        {soubor("dok_120.PDF", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"), true, ""},
        {soubor("dok_121.jpg", "\xFF\xD8\xFF\xE0"), true, ""},
        {soubor("dok_122.sh", "#!/bin/sh\necho x\n"), false, "Soubor není dokument a nebude otevřen: "},
        {soubor("dok_123.desktop", "[Desktop Entry]\nExec=xterm\n"), false, "Soubor není dokument a nebude otevřen: "},
        {soubor("dok_124.pdf", "\x7F" "ELF\x02\x01\x01"), false, "Soubor není dokument a nebude otevřen: "},
        {soubor("dok_125.pdf", "%PDF-1.4\n", true), false, "Soubor není dokument a nebude otevřen: "},
        {dir.filePath("dok_126.pdf"), false, "Soubor dokumentu nebyl nalezen: "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor.toStdString());
        QString chyba;
        EXPECT_EQ(SpustDokum(p.soubor, &chyba), p.otevrit);
        EXPECT_EQ(chyba, p.otevrit ? QString() : QString::fromUtf8(p.chyba) + p.soubor);
    }
    EXPECT_EQ(otevrene, QStringList({"dok_120.PDF", "dok_121.jpg"}));

    // From the documents variant: the documents folder, "dok_", the number and the name's extension.
    TFormKT01* k = otevri();
    TS001.CestaDok = dir.path();
    ui::Responder r;
    k->f5key.clear();
    k->pFIBDataSet1->Locate("CISLO", {"3"});
    pripoj(k);
    k->OtevriVariantu();
    const QString id = k->pFIBDataSet2->FieldText("DOKID");
    otevrene.clear();
    k->OtevriDokumentVarianty();
    EXPECT_TRUE(r.saw("Soubor dokumentu nebyl nalezen: " + dir.path() + "/dok_" + id + ".PDF"));
    soubor("dok_" + id + ".PDF", "%PDF-1.4\n");
    k->OtevriDokumentVarianty();
    EXPECT_EQ(otevrene, QStringList({"dok_" + id + ".PDF"}));
    TS001.CestaDok.clear();
}

}   // namespace
