// A document written for a partner firm: the stock document's head, lines
// and items files, an invoice's head with the own bank account and its lines
// (read back by the received-invoice book's reader as the partner would), the
// partners and books that get nothing, the folder created on request, folder
// settings that are refused and a file that cannot be written, which leaves
// none of the document's files behind.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "accounting/fakturyp/partnerfp.h"
#include "books/provadecukonu.h"
#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "stock/sluzby/vystuppf.h"
#include "support/prostredi.h"

namespace vystuppf_test {

QString u(const char* s) { return QString::fromUtf8(s); }

// Answers each question as told and keeps the texts.
struct Odpovedi : TDotazyUkonu {
    bool ano = true;
    QStringList texty;
    bool Otazka(const QString& text, bool) override
    {
        texty << text;
        return ano;
    }
    void Oznameni(const QString& text) override { texty << text; }
};

// The rows of a saved exchange file, the named fields joined by "|" (a null as "-").
QStringList obsah(const QString& soubor, const QStringList& pole)
{
    MemTable t(QStringLiteral("PF"));
    if (!t.loadFromFile(soubor)) return {u("neni: ") + soubor};
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList v;
        for (const QString& p : pole) {
            if (!t.hasField(p)) {
                v << u("?") + p;
                continue;
            }
            const MemField f = t.FieldByName(p);
            v << (f.isNull() ? u("-") : f.AsString().trimmed());
        }
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

QStringList poleSouboru(const QString& soubor)
{
    MemTable t(QStringLiteral("PF"));
    if (!t.loadFromFile(soubor)) return {};
    QStringList r;
    for (int i = 0; i < t.fieldCount(); ++i) r << t.fieldDef(i).name.toUpper();
    return r;
}

class VystupPFTest : public firmatest::FirmaTest {
protected:
    QTemporaryDir dir;
    Odpovedi dotazy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        for (const char* s : {
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, CENA) values ('A1', 'Hřebík', 'Ocelový 40 mm', 'ks', '1', '30', 1)",
                 "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, CENA) values ('B2', 'Šroub', 'ks', '1', '30', 2)",
                 "insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, FAKTURA, FAKTCELK, KCBD2, FORMAUHR)"
                 " values (4711, '51', 'PR', '2024-04-15', 'Partner Omega', 20240007, 1210, 1000, 'P')",
                 // the lines stored out of their order; one item the firm no longer keeps
                 "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, NAZEV, MNOZ, CENA) values (4711, 2, '2024-04-15', '51', 'PR', 1, 'B2', 'Šroub', 20, 30)",
                 "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, NAZEV, MNOZ, CENA) values (4711, 1, '2024-04-15', '51', 'PR', 1, 'A1', 'Hřebík', 100, 4)",
                 "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, SKLAD, CISLO, NAZEV, MNOZ, CENA) values (4711, 3, '2024-04-15', '51', 'PR', 1, 'ZRUSENA', 'Stará', 1, 0)",
                 "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, IBAN, SWIFTCODE) values (2, 'Běžný', '123456789', '0100', 'CZ6501000000000123456789', 'KOMBCZPP')",
                 "insert into H023 (FAKTURA, DRUH, PUVOD, DOKLAD, NAZEV, KU1, VARSYM, DATVYST, DATSPLAT, DATDPH, MENA, KURZ, KOEFKURZU,"
                 " FORMAUHR, KCND, KCBD1, KCDPH1, KCBD2, KCDPH2, KCBD3, KCDPH3, DPH1, DPH2, DPH3, KCCELC, FAKTCELK, CISLOOBJ)"
                 " values (20240007, 'B', 'S', 4711, 'Partner Omega', 2, 20240007, '2024-04-15', '2024-04-29', '2024-04-15', 'CZK', 1, 1,"
                 " 'P', 0, 0, 0, 1000, 210, 0, 0, 12, 21, 0, 1210, 1210, 'OBJ-77')",
                 "insert into H024 (FAKTURA, RADEK, CISLO, POPIS, MNOZ, PCENA, KCBD, TYPDPH) values (20240007, 2, 'B2', 'Šroub', 20, 30, 600, '210')",
                 "insert into H024 (FAKTURA, RADEK, CISLO, POPIS, MNOZ, PCENA, KCBD, TYPDPH) values (20240007, 1, 'A1', 'Hřebík', 100, 4, 400, '210')",
             })
            testsupport::proved(dm.pFIBDBData, u(s));
        partner(u("Partner Omega"), u("SD"), 1, dir.path());
        partner(u("Partner Omega"), u("FV"), 1, dir.path());
    }
    void partner(const QString& nazev, const QString& kniha, int zpusob, const QString& slozka)
    {
        testsupport::proved(dm.pFIBDBData, u("insert into HP05 (NAZEVDO, TYPKNIHY, VYSTUPZPUSOB, VYSTUPSLOZKA) values (:P1, :P2, :P3, :P4)"),
                            {nazev, kniha, zpusob, slozka});
    }
    stock::VystupPartnera vystup(const QString& nazev, const QString& kniha, qint64 cislo)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return stock::VystupPF(tr, nazev, kniha, cislo, dotazy, inst.programDir());
    }
    QStringList soubory(const QString& slozka = {}) const
    {
        return QDir(slozka.isEmpty() ? dir.path() : slozka).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString f(const char* jmeno) const { return dir.filePath(QString::fromLatin1(jmeno)); }
};

TEST_F(VystupPFTest, AStockDocumentGivesItsHeadItsLinesInOrderAndTheirItems)
{
    const stock::VystupPartnera v = vystup(u("Partner Omega"), u("sd"), 4711);
    EXPECT_EQ(v.pocetDok, 1);
    EXPECT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
    EXPECT_EQ(soubory(), (QStringList{u("SD1_4711.DAT"), u("SD2_4711.DAT"), u("SD3_4711.DAT")}));
    EXPECT_EQ(v.soubory, (QStringList{f("SD1_4711.DAT"), f("SD2_4711.DAT"), f("SD3_4711.DAT")}));
    // the head: every column of the stock document's head, with its values
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const QStringList sloupce = db::tableColumns(tr, u("S021"));
    QStringList velke;
    for (const QString& s : sloupce) velke << s.trimmed().toUpper();
    EXPECT_EQ(poleSouboru(f("SD1_4711.DAT")), velke);
    EXPECT_EQ(obsah(f("SD1_4711.DAT"), {u("Doklad"), u("DP"), u("TypDp"), u("Datum"), u("NazevDO"), u("Faktura"), u("FaktCelk")}),
              QStringList{u("4711|51|PR|15.04.2024|Partner Omega|20240007|1210")});
    EXPECT_EQ(obsah(f("SD2_4711.DAT"), {u("Doklad"), u("Radek"), u("Cislo"), u("Nazev"), u("Mnoz")}),
              (QStringList{u("4711|1|A1|Hřebík|100"), u("4711|2|B2|Šroub|20"), u("4711|3|ZRUSENA|Stará|1")}));
    // the items: the item's own row beside its line; an item no longer kept gives its line alone
    EXPECT_EQ(obsah(f("SD3_4711.DAT"), {u("Doklad"), u("Radek"), u("Cislo"), u("Nazev"), u("Popis"), u("MJ")}),
              (QStringList{u("4711|1|A1|Hřebík|Ocelový 40 mm|ks"), u("4711|2|B2|Šroub|-|ks"), u("4711|3|-|-|-|-")}));
    EXPECT_TRUE(poleSouboru(f("SD3_4711.DAT")).contains(u("CENA")));
    EXPECT_TRUE(dotazy.texty.isEmpty());
}

TEST_F(VystupPFTest, AnInvoiceGivesItsHeadWithTheOwnBankAccountAndItsLinesAndReadsBackAsAReceivedInvoice)
{
    const stock::VystupPartnera v = vystup(u("PARTNER omega"), u("FV"), 20240007);
    EXPECT_EQ(v.pocetDok, 1);
    EXPECT_EQ(soubory(), (QStringList{u("FV1_20240007.DAT"), u("FV2_20240007.DAT")}));
    EXPECT_EQ(obsah(f("FV1_20240007.DAT"), {u("Faktura"), u("VarSym"), u("FaktCelk"), u("CisloUctu"), u("Smer"), u("IBAN"), u("BIC")}),
              QStringList{u("20240007|20240007|1210|123456789|0100|CZ6501000000000123456789|KOMBCZPP")});
    EXPECT_EQ(obsah(f("FV2_20240007.DAT"), {u("Radek"), u("Cislo"), u("KcBD")}), (QStringList{u("1|A1|400"), u("2|B2|600")}));

    // The partner's received-invoice book takes the head file as it came.
    MemTable u221(u("U221")), u222(u("U222"));
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        DefinujPodleTabulky(tr, u221, u("H021"));
        DefinujPodleTabulky(tr, u222, u("H022"));
    }
    u221.Open();
    u222.Open();
    u221.Append();
    u221.Post();
    fp::SouboryPF s;
    QString chyba;
    ASSERT_TRUE(fp::NactiFakturuPF(f("FV1_20240007.DAT"), u221, u222, s, chyba)) << chyba.toStdString();
    EXPECT_EQ(s.radky, f("FV2_20240007.DAT"));
    QStringList hlava;
    for (const char* p : {"VARSYM", "DATVYST", "DATSPLAT", "CISLOOBJ", "MENA", "KCBD2", "KCDPH2", "FAKTCELK"})
        hlava << u221.FieldByName(QLatin1String(p)).AsString().trimmed();
    EXPECT_EQ(hlava.join(u("|")), u("20240007|15.04.2024|29.04.2024|OBJ-77|CZK|1000|210|1210"));
    ASSERT_EQ(u222.RecordCount(), 1);
    u222.First();
    EXPECT_EQ(u222.FieldByName(u("TYPDPH")).AsString().trimmed(), u("310"));
    EXPECT_EQ(u222.FieldByName(u("KCBD")).AsString().trimmed(), u("1000"));
}

// Partners and books that get no files: no error, nothing written.
TEST_F(VystupPFTest, WhoSendsNothingGetsNoFile)
{
    partner(u("Bez odesílání"), u("SD"), 0, dir.path());
    partner(u("Bez odesílání"), u("XY"), 1, dir.path());
    const struct {
        const char *partner, *kniha;
        qint64 cislo;
    } pripady[] = {
        {"Bez odesílání", "SD", 4711},   // sending switched off
        {"Neznámý", "SD", 4711},         // no partner row
        {"Bez odesílání", "XY", 4711},   // no such book
        {"Partner Omega", "SD", 999},    // no such document
        {"Partner Omega", "FV", 999},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.partner) + " " + p.kniha + " " + std::to_string(p.cislo));
        const stock::VystupPartnera v = vystup(u(p.partner), u(p.kniha), p.cislo);
        EXPECT_EQ(v.pocetDok, 0);
        EXPECT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
        EXPECT_TRUE(soubory().isEmpty()) << soubory().join(u(" ")).toStdString();
    }
}

TEST_F(VystupPFTest, AMissingFolderIsCreatedOnlyWhenTheUserWants)
{
    const QString slozka = dir.filePath(u("vymena/omega"));
    testsupport::proved(dm.pFIBDBData, u("update HP05 set VYSTUPSLOZKA = :P1"), {slozka + u("/")});
    dotazy.ano = false;
    EXPECT_EQ(vystup(u("Partner Omega"), u("SD"), 4711).pocetDok, 0);
    EXPECT_EQ(dotazy.texty, QStringList{u("Složka ") + slozka + u(" není vytvořena !\rPřejete si složku vytvořit ?")});
    EXPECT_FALSE(QFileInfo::exists(slozka));
    dotazy.ano = true;
    EXPECT_EQ(vystup(u("Partner Omega"), u("SD"), 4711).pocetDok, 1);
    EXPECT_EQ(soubory(slozka), (QStringList{u("SD1_4711.DAT"), u("SD2_4711.DAT"), u("SD3_4711.DAT")}));
}

// A folder written the other system's way ("\" and a trailing one) is the
// same folder; one that climbs out, a relative one or a file is refused.
TEST_F(VystupPFTest, TheFolderSettingIsCheckedBeforeAnythingIsWritten)
{
    QFile soubor(f("soubor.txt"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    QDir().mkpath(dir.filePath(u("a")));
    const struct {
        QString slozka;
        int pocet;
        const char* chyba;
    } pripady[] = {
        {dir.path().replace(u("/"), u("\\")) + u("\\"), 1, ""},
        {dir.filePath(u("a/../../jinam")), 0, "pro výstup dokladů partnerské firmy není platná !"},
        {u("vymena"), 0, "pro výstup dokladů partnerské firmy není platná !"},
        {f("soubor.txt"), 0, "není složkou !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.slozka.toStdString());
        QDir(dir.path()).remove(u("SD1_4711.DAT"));
        QDir(dir.path()).remove(u("SD2_4711.DAT"));
        QDir(dir.path()).remove(u("SD3_4711.DAT"));
        testsupport::proved(dm.pFIBDBData, u("update HP05 set VYSTUPSLOZKA = :P1"), {p.slozka});
        const stock::VystupPartnera v = vystup(u("Partner Omega"), u("SD"), 4711);
        EXPECT_EQ(v.pocetDok, p.pocet);
        if (*p.chyba) EXPECT_TRUE(v.chyba.endsWith(u(p.chyba))) << v.chyba.toStdString();
        else EXPECT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
        EXPECT_EQ(QFileInfo::exists(f("SD1_4711.DAT")), p.pocet > 0);
        EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(u(" ")).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u("jinam"))));
    EXPECT_FALSE(QFileInfo::exists(inst.programDir() + u("vymena")));
}

// A partner without a sending folder gets its files in the program's work folder.
TEST_F(VystupPFTest, WithoutAFolderTheFilesGoToTheProgramsWorkFolder)
{
    testsupport::proved(dm.pFIBDBData, u("update HP05 set VYSTUPSLOZKA = null"));
    const QString prace = QDir(inst.programDir()).filePath(u("work"));
    const stock::VystupPartnera v = vystup(u("Partner Omega"), u("SD"), 4711);
    EXPECT_EQ(v.pocetDok, 1);
    EXPECT_EQ(v.slozka, prace);
    EXPECT_EQ(soubory(prace), (QStringList{u("SD1_4711.DAT"), u("SD2_4711.DAT"), u("SD3_4711.DAT")}));
    EXPECT_TRUE(soubory().isEmpty());
}

// An earlier send of the same document is replaced; a head that cannot be
// written takes the document's lines and items files with it, so that the
// partner never lists a document that is not whole.
TEST_F(VystupPFTest, AnEarlierSendIsReplacedAndAFailedOneLeavesNoFile)
{
    {
        QFile stary(f("SD2_4711.DAT"));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stará verze");
    }
    EXPECT_EQ(vystup(u("Partner Omega"), u("SD"), 4711).pocetDok, 1);
    EXPECT_EQ(obsah(f("SD2_4711.DAT"), {u("Radek")}), (QStringList{u("1"), u("2"), u("3")}));

    for (const char* s : {"SD1_4711.DAT", "SD2_4711.DAT", "SD3_4711.DAT"}) QFile::remove(f(s));
    ASSERT_TRUE(QDir().mkpath(f("SD1_4711.DAT")));   // a folder where the head should go
    const stock::VystupPartnera v = vystup(u("Partner Omega"), u("SD"), 4711);
    EXPECT_EQ(v.pocetDok, 0);
    EXPECT_EQ(v.chyba, u("Soubor ") + f("SD1_4711.DAT") + u(" se nepodařilo zapsat !"));
    EXPECT_EQ(soubory(), QStringList{u("SD1_4711.DAT")});
    EXPECT_TRUE(v.soubory.isEmpty());
}

} // namespace vystuppf_test
