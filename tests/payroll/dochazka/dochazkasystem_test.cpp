// The attendance program's own tables over a real database (Firebird, as the
// installation's settings may name it): nothing is connected without the
// settings; the catalogue's tables are offered and read, a name that is none
// of them is refused; a table kept in its file is read back without the
// connection; the field list; and an employee written into its persons once.
#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "dochazkasystem.h"
#include "payroll/dochazkasystem.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"

namespace ds = DochazkaSystem;

namespace {

struct SystemDochazky : ::testing::Test {
    QTemporaryDir dir;
    QString predtim, cesta;
    const QString spojeni = QStringLiteral("dochazka-system-test");
    bool logOtevren = false;

    void SetUp() override
    {
        predtim = settings::location();
        settings::setLocation(dir.path());
        if (!LogOtevren()) {
            OtevriLog(dir.path());
            logOtevren = true;
        }
        cesta = dir.filePath(QStringLiteral("dochazka.fdb"));
        dochazkatest::zalozDatabazi(cesta);
    }
    void TearDown() override
    {
        ds::Odpoj(spojeni);
        if (logOtevren) UzavriLog();
        settings::setLocation(predtim);
    }
    void pripoj()
    {
        dochazkatest::nastav(cesta);
        QString chyba;
        ASSERT_TRUE(DochazkaSluzba::PripojDochazku(spojeni, chyba)) << chyba.toStdString();
    }
    static QStringList sloupec(MemTable& t, const char* pole)
    {
        QStringList s;
        for (t.First(); !t.Eof(); t.Next()) s << t.FieldByName(QLatin1String(pole)).AsString().trimmed();
        return s;
    }
};

}   // namespace

TEST_F(SystemDochazky, NothingIsConnectedWithoutTheSettings)
{
    QString chyba;
    EXPECT_FALSE(DochazkaSluzba::PripojDochazku(spojeni, chyba));
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("není nastaveno"))) << chyba.toStdString();
    EXPECT_TRUE(ds::Tabulky(spojeni).isEmpty());
    MemTable t(QStringLiteral("T"));
    EXPECT_FALSE(ds::NactiTabulku(spojeni, QStringLiteral("osoby"), t, chyba));
    EXPECT_EQ(chyba, QString::fromUtf8("Není připojeno k SQL docházky !"));
}

TEST_F(SystemDochazky, TheCataloguesTablesAreReadAndAnythingElseRefused)
{
    ASSERT_NO_FATAL_FAILURE(pripoj());
    EXPECT_EQ(ds::Tabulky(spojeni), (QStringList{QStringLiteral("EDIT_SKUPINY"), QStringLiteral("KARTY"), QStringLiteral("OSOBY"),
                                             QStringLiteral("STREDISKA")}));
    MemTable t(QStringLiteral("T"));
    QString chyba;
    ASSERT_TRUE(ds::NactiTabulku(spojeni, ds::TabulkaVolby(1), t, chyba)) << chyba.toStdString();
    EXPECT_EQ(sloupec(t, "K_CISLO"), (QStringList{QStringLiteral("K-001"), QStringLiteral("K-002")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("K_PLATNOST")).type(), MemFieldType::Date);
    // a table the database lacks, or a name made to run more than a read
    for (const char* nazev : {"pichy", "karty; delete from karty", "karty\" where 1=0 --"}) {
        chyba.clear();
        EXPECT_FALSE(ds::NactiTabulku(spojeni, QLatin1String(nazev), t, chyba)) << nazev;
        EXPECT_TRUE(chyba.contains(QString::fromUtf8("v databázi docházky není"))) << chyba.toStdString();
    }
    ASSERT_TRUE(ds::NactiTabulku(spojeni, QStringLiteral("KARTY"), t, chyba));
    EXPECT_EQ(t.RecordCount(), 2);
}

TEST_F(SystemDochazky, AKeptTableIsReadBackWithoutTheConnection)
{
    ASSERT_NO_FATAL_FAILURE(pripoj());
    MemTable t(QStringLiteral("T"));
    QString chyba;
    ASSERT_TRUE(ds::NactiTabulku(spojeni, QStringLiteral("strediska"), t, chyba));
    // one file per table, in the folder given
    const QString soubor = ds::SouborTabulky(dir.path(), QStringLiteral("STREDISKA"));
    EXPECT_EQ(soubor, dir.filePath(QStringLiteral("strediska.dat")));
    for (const char* zly : {"../osoby", "a/b", "", "osoby.dat"}) EXPECT_TRUE(ds::SouborTabulky(dir.path(), QLatin1String(zly)).isEmpty()) << zly;
    ASSERT_TRUE(ds::UlozTabulku(t, soubor, chyba)) << chyba.toStdString();
    ds::Odpoj(spojeni);
    MemTable zpet(QStringLiteral("Zpet"));
    ASSERT_TRUE(ds::NactiUlozenou(soubor, zpet, chyba)) << chyba.toStdString();
    EXPECT_EQ(sloupec(zpet, "S_POPIS"), (QStringList{QStringLiteral("12"), QStringLiteral("20")}));
    // a cut file is no table: the message, the table as it was
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    chyba.clear();
    EXPECT_FALSE(ds::NactiUlozenou(soubor, zpet, chyba));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_EQ(zpet.RecordCount(), 2);
    EXPECT_FALSE(ds::NactiUlozenou(dir.filePath(QStringLiteral("karty.dat")), zpet, chyba));
    // the field list: name, type, size, precision in their widths
    const QStringList pole = ds::DefinicePoli(zpet);
    ASSERT_EQ(pole.size(), 3);
    EXPECT_EQ(pole[0], QStringLiteral("S_ID_STREDISKA           Integer       0  0"));
    EXPECT_EQ(pole[2], QStringLiteral("S_POPIS                  String       40  0")) << pole[2].toStdString();
    const QString txt = dir.filePath(QStringLiteral("pole.txt"));
    ASSERT_TRUE(ds::ZapisDefinice(pole, txt, chyba));
    QFile p(txt);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll().count("\r\n"), 3);
}

TEST_F(SystemDochazky, AnEmployeeIsWrittenIntoThePersonsOnce)
{
    ASSERT_NO_FATAL_FAILURE(pripoj());
    ds::Osoba o;
    o.cPracov = 7;
    o.prijmeni = QString::fromUtf8("Dvořák");
    o.jmeno = QStringLiteral("Petr");
    o.telefon = QStringLiteral("603111222");
    o.stred = QStringLiteral("0012");
    o.datNast = QDate(2026, 1, 1);
    QString zprava;
    ASSERT_TRUE(ds::ZapisOsobu(spojeni, o, zprava)) << zprava.toStdString();
    QSqlQuery q(QSqlDatabase::database(spojeni));
    ASSERT_TRUE(q.exec(QStringLiteral("select o_prijmeni, o_id_strediska, o_edit_skupina, o_nastup_od, o_aktivni, o_prevod_mzdy,"
                                      " o_vip, char_length(o_id_osoby) from osoby where o_osobni_cislo = '7'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromUtf8("Dvořák"));
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 7);
    EXPECT_EQ(q.value(3).toDate(), QDate(2026, 1, 1));
    EXPECT_TRUE(q.value(4).toBool());
    EXPECT_TRUE(q.value(5).toBool());
    EXPECT_FALSE(q.value(6).toBool());
    EXPECT_EQ(q.value(7).toInt(), 32);
    // twice: refused, one person stays
    EXPECT_FALSE(ds::ZapisOsobu(spojeni, o, zprava));
    EXPECT_EQ(zprava, QString::fromUtf8("Pracovník č. 7 již v databázi docházky je !"));
    // a centre of another firm is no centre of this one
    o.cPracov = 8;
    o.stred = QStringLiteral("20");
    EXPECT_FALSE(ds::ZapisOsobu(spojeni, o, zprava));
    EXPECT_EQ(zprava, QString::fromUtf8("Středisko 20 nebylo nalezeno !"));
    ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from osoby")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}
