// The month's pension contributions of one pension company written as the
// company's import file from a real firm database: the header and the lines
// byte for byte against a stored file, the company filter, the employer's
// code from the installation's setting, amounts to hellers, values that would
// break the format, and a folder that cannot take the file.
#include <QSaveFile>
#include "payroll/souborcsob.h"
#include "shared/firmatest.h"
#include "shared/records/parametry.h"

namespace {

QByteArray obsahSouboru(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<chybí " + cesta.toUtf8() + ">");
    return f.readAll();
}

QString vzor(const char* jmeno)
{
    return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QString::fromLatin1(jmeno));
}

struct SouborCsob : firmatest::FirmaTest {
    SouborCsob() { sSystemem = true; }
    QTemporaryDir slozka;

    db::Database& data() { return dm.pFIBDBData; }
    // An employee insured with `pojistovna` under contract `smlouva`, his own
    // contribution deducted in slot `slot`.
    void pracovnik(int cislo, const char* prijmeni, const char* jmeno, const char* rc, const char* pojistovna, int slot,
                   const char* smlouva = "")
    {
        testsupport::vloz(data(), "M020", {{"CPRACOV", cislo}, {"PRIJMENI", QString::fromUtf8(prijmeni)},
                                           {"JMENO", QString::fromUtf8(jmeno)}, {"RODCIS", QString::fromLatin1(rc)},
                                           {"PRISPPOJ", QString::fromLatin1(pojistovna)}, {"SRAZKAPRISP", slot},
                                           {"CSMLOUVY", QString::fromUtf8(smlouva)}});
    }
    // The wage record of a month: the amounts of slots 1 and 2 and the employer's contribution.
    void mzda(int cislo, int obdobi, const char* srazka1, const char* srazka2, const char* prispZam)
    {
        testsupport::vloz(data(), "M030", {{"CPRACOV", cislo}, {"OBDOBI", obdobi}, {"SRAZKA1", QString::fromLatin1(srazka1)},
                                           {"SRAZKA2", QString::fromLatin1(srazka2)}, {"PRISPZAM", QString::fromLatin1(prispZam)}});
    }
    souborcsob::Obsah sestav(int obdobi, const char* pojistovna)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return souborcsob::Sestav(tr, obdobi, QString::fromLatin1(pojistovna), {TH002.ICO, TH002.Nazev},
                                  souborcsob::KodZamestnavatele());
    }
};

} // namespace

// One employee paying 500 with 300 from the employer, one with both 0, one of
// another pension company and a month before: the file equals the stored one
// (Windows-1250, CR LF), with the employer's code of the setting and the
// employee's contract number on both of his lines.
TEST_F(SouborCsob, TheMonthOfOneCompanyEqualsTheStoredFile)
{
    pracovnik(1, "Žáková", "Věra", "8556120001", "CSOB", 2, "PP-2201");
    pracovnik(2, "Dvořák", "Jan", "7803120040", "CSOB", 1);
    pracovnik(3, "Kovář", "Jiří", "0522150003", "KB", 1);
    mzda(1, 202601, "100", "500", "300");   // slot 1 is another deduction
    mzda(2, 202601, "0", "0", "0");
    mzda(3, 202601, "1000", "0", "200");
    mzda(1, 202512, "0", "700", "300");
    ZapisParam(VlastnikInstalace, QLatin1String(souborcsob::KodParametru), QStringLiteral("4711"));

    const souborcsob::Obsah o = sestav(202601, "CSOB");
    EXPECT_EQ(o.pocetRadku, 2);
    EXPECT_EQ(o.celkem, Currency::fromInt(800));
    const QString cesta = slozka.filePath(souborcsob::VychoziNazev(202601));
    EXPECT_EQ(souborcsob::VychoziNazev(202601), QStringLiteral("CSOB_202601.TXT"));
    ASSERT_EQ(souborcsob::Zapis(cesta, o), QString());
    EXPECT_EQ(obsahSouboru(cesta), obsahSouboru(vzor("CSOB_202601.TXT")));

    // the other company's month holds only its own employee
    const souborcsob::Obsah kb = sestav(202601, "KB");
    ASSERT_EQ(kb.radky.size(), 3);
    EXPECT_TRUE(kb.radky[0].contains(QStringLiteral(";1200.00;4711;"))) << kb.radky[0].toStdString();
    EXPECT_TRUE(kb.radky[1].startsWith(QString::fromUtf8("U;;0522150003;Kovář;Jiří;1000.00;;")));
    EXPECT_TRUE(kb.radky[2].startsWith(QString::fromUtf8("Z;;0522150003;Kovář;Jiří;200.00;;")));

    // a month without contributions: the header alone, count 0
    const souborcsob::Obsah prazdny = sestav(202602, "CSOB");
    EXPECT_EQ(prazdny.radky, QStringList{QString::fromUtf8("S;12345678;;Stavební huť Žďár s.r.o.;61859265;CSOBPFS;0.00;4711;12345678;;202602;1;0")});
}

// Without a stored code the default one is written; an employee without a
// contract number has the field empty; the month's name is offered in the
// folder of the last file written.
TEST_F(SouborCsob, DefaultCodeAMissingContractNumberAndTheOfferedPath)
{
    EXPECT_EQ(souborcsob::NavrhovanaCesta(202601), QStringLiteral("CSOB_202601.TXT"));
    ZapisParam(VlastnikInstalace, QLatin1String(souborcsob::ParametrCesty), QStringLiteral("/data/csob/CSOB_202512.TXT"));
    EXPECT_EQ(souborcsob::NavrhovanaCesta(202601), QStringLiteral("/data/csob/CSOB_202601.TXT"));

    pracovnik(1, "Žáková", "Věra", "8556120001", "CSOB", 2);
    mzda(1, 202601, "0", "500", "0");
    EXPECT_EQ(souborcsob::KodZamestnavatele(), QString::fromLatin1(souborcsob::VychoziKodZamestnavatele));
    const souborcsob::Obsah o = sestav(202601, "CSOB");
    ASSERT_EQ(o.radky.size(), 2);
    EXPECT_TRUE(o.radky[0].contains(QStringLiteral(";500.00;0000;12345678;"))) << o.radky[0].toStdString();
    EXPECT_EQ(o.radky[1], QString::fromUtf8("U;;8556120001;Žáková;Věra;500.00;;"));
}

// Amounts to hellers once (halves away from zero) and the header's total the
// sum of the lines; a returned contribution is no line and no part of the
// total; a separator or a line end inside a name cannot split a field.
TEST_F(SouborCsob, AmountsNegativeReturnsAndValuesBreakingTheFormat)
{
    struct Pripad {
        const char* prijmeni;
        const char* vlastni;
        const char* zamestnavatel;
        QStringList radky;   // detail lines
        const char* celkem;
    };
    const Pripad pripady[] = {
        {"Malá", "100.005", "0.004", {"U;;8556120001;Malá;Věra;100.01;;"}, "100.01"},
        {"Malá", "250", "-300", {"U;;8556120001;Malá;Věra;250.00;;"}, "250.00"},
        {"Malá", "-50", "0.5", {"Z;;8556120001;Malá;Věra;0.50;;"}, "0.50"},
        {"Malá;Nová\r\nX", "10", "20",
         {"U;;8556120001;Malá Nová  X;Věra;10.00;;", "Z;;8556120001;Malá Nová  X;Věra;20.00;;"}, "30.00"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prijmeni);
        proved(QStringLiteral("delete from M030"));
        proved(QStringLiteral("delete from M020"));
        pracovnik(1, p.prijmeni, "Věra", "8556120001", "CSOB", 2);
        mzda(1, 202601, "0", p.vlastni, p.zamestnavatel);
        const souborcsob::Obsah o = sestav(202601, "CSOB");
        const QStringList& ocekavane = p.radky;
        EXPECT_EQ(o.radky.mid(1), ocekavane);
        EXPECT_EQ(o.radky[0].section(QLatin1Char(';'), 6, 6), QString::fromLatin1(p.celkem));
        EXPECT_EQ(o.radky[0].section(QLatin1Char(';'), 12, 12), QString::number(ocekavane.size()));
    }
}

// A folder that cannot take the file: the reason comes back, no file and no
// part of one is left, and an earlier file there stays as it was; a good
// folder replaces an existing file whole.
TEST_F(SouborCsob, AnUnwritableFolderLeavesNothingAndAnExistingFileIsReplaced)
{
    pracovnik(1, "Žáková", "Věra", "8556120001", "CSOB", 2);
    mzda(1, 202601, "0", "500", "300");
    const souborcsob::Obsah o = sestav(202601, "CSOB");

    // a file where the folder should be: no user, not even the administrator, writes under it
    const QString neslozka = slozka.filePath(QStringLiteral("neslozka"));
    {
        QFile f(neslozka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("puvodni");
    }
    const QString chyba = souborcsob::Zapis(neslozka + QStringLiteral("/CSOB_202601.TXT"), o);
    EXPECT_TRUE(chyba.contains(neslozka)) << chyba.toStdString();
    EXPECT_EQ(obsahSouboru(neslozka), QByteArray("puvodni"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"neslozka"});

    const QString cesta = slozka.filePath(QStringLiteral("CSOB_202601.TXT"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    ASSERT_EQ(souborcsob::Zapis(cesta, o), QString());
    const QByteArray zapsano = obsahSouboru(cesta);
    EXPECT_TRUE(zapsano.startsWith("S;12345678;")) << zapsano.left(40).toStdString();
    EXPECT_TRUE(zapsano.endsWith("300.00;;\r\n"));
    EXPECT_EQ(zapsano.count("\r\n"), 3);
    EXPECT_FALSE(zapsano.contains('x'));
}
