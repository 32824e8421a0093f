// The posting prints in the running program: the document, the recap, the
// error protocol and the cost lines of a computed posting, previewed through
// the program's report engine and read back from the saved PDF.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "payroll/tm001.h"
#include "payroll/zauctovanimezd.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

// The expected texts hold Czech letters, so they are decoded as UTF-8 explicitly.
QString Tt(const char* t) { return QString::fromUtf8(t); }

}   // namespace

TEST(TiskZauctovani, TheFourPostingPrintsShowTheirRows)
{
    // Constructed before DataModule1 is used below, and kept alive until the end of the test,
    // since the previews run inside it.
    UzivatelskyProgram program;
    // Emptied here so that the check on the last line sees only messages raised from this point
    // on.
    program.odpovedi().clear();
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::vloz(d, "M020", {{"CPRACOV", 1}, {"PRIJMENI", Tt("Nováková")}, {"JMENO", QStringLiteral("Jana")},
                                  {"DRPRACPOM", QStringLiteral("101")}});
    // The amounts agree with each other: 30000 - 2130 - 1930 = 25940 to pay out.
    testsupport::vloz(d, "M030", {{"CPRACOV", 1}, {"OBDOBI", 202601}, {"PRIJMENI", Tt("Nováková")}, {"ODPRACKC", 30000},
                                  {"POJSOC", 2130}, {"ZALOHADAN", 1930}, {"DOPLATEK", 25940}});
    TM001Rec p;
    p.UcetMzdy = QStringLiteral("521000");
    p.UcetPrac = QStringLiteral("331000");
    p.ucet2 = QStringLiteral("000000");   // not set: one error line
    p.ucet7 = QStringLiteral("331000");
    zauctovanimezd::ZadaniZauctovani z;
    z.obdobi = 202601;
    z.datum = QDate(2026, 1, 31);
    z.pracoviste = 1;
    // Only the address is stored, so p has to stay alive while the posting is computed.
    z.parametry = &p;
    const zauctovanimezd::VysledekZauctovani v = zauctovanimezd::ZauctovaniMezd(d, z);
    ASSERT_TRUE(v.spocitano) << v.chyba.toStdString();

    // For each print index, ma lists texts the PDF must contain and nema those it must not. The
    // recap's 34 060,00 equals 30000 + 2130 + 1930; the cost print must show the wage but not the
    // 2130.
    const struct {
        int index;
        QStringList ma, nema;
    } pripady[] = {
        {0, {Tt("Zaúčtování mezd - doklad"), Tt("MZ:Nákladové mzdy"), QStringLiteral("30 000,00"), QStringLiteral("2 130,00"),
             QStringLiteral("000000")}, {}},
        {1, {Tt("Zaúčtování mezd - rekapitulace"), QStringLiteral("521000"), QStringLiteral("34 060,00")}, {}},
        {2, {Tt("Zaúčtování mezd - chybový protokol"), Tt("Účet 000000 není v účtové osnově")}, {}},
        {3, {Tt("Zaúčtování mezd - náklady na střediska"), QStringLiteral("30 000,00")}, {QStringLiteral("2 130,00")}},
    };
    // Removed with its contents at the end of the test; the index in the file name keeps the four
    // PDFs apart.
    QTemporaryDir vystup;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.index);
        MemTable radky;
        TiskovaUloha uloha;
        ASSERT_TRUE(zauctovanimezd::PripravTiskZauctovani(v, c.index, TH002.Nazev.str().trimmed(), TH002.ICO.str().trimmed(), radky, uloha));
        const QString jmeno = QStringLiteral("zauct%1").arg(c.index);
        {
            // The script is set up before the report starts, because a modal preview holds control
            // until it is closed.
            testsupport::ModalniSkript s;
            s.pak(cesta::ulozNahled(vystup.path(), jmeno));
            EXPECT_TRUE(SpustSestavu(uloha, 21));
            UzivatelskyProgram::zpracujUdalosti();
        }
        // No-break spaces become plain ones, otherwise an amount such as 30 000,00 might not
        // match.
        const QString text = testsupport::textPdf(vystup.path() + QLatin1Char('/') + jmeno + QStringLiteral(".pdf")).replace(QChar(0xA0), QLatin1Char(' '));
        for (const QString& t : c.ma) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        for (const QString& t : c.nema) EXPECT_FALSE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("202601"))) << text.toStdString();
    }
    MemTable radky;
    TiskovaUloha uloha;
    // The valid indexes are 0 to 3, so 4 must be refused.
    EXPECT_FALSE(zauctovanimezd::PripravTiskZauctovani(v, 4, {}, {}, radky, uloha));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}
