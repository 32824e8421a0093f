// The installed output module: a print job's preview mode run through the
// program's runner lays the report out and opens the preview window over its
// pages; every output slot is set; a page file written through the slots
// reads back into another output and into the preview; the layout run refuses
// an output that is not the report's own; the preview window's exports write
// whole files or report the failure.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "reports/nahled.h"
#include "reports/nastavenistrany.h"
#include "reports/reportrowsource.h"
#include "reports/sestvystup.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "reports/vystupy.h"
#include "reports/vystupy_instalace.h"
#include "shared/context/seznamoken.h"
#include "shared/printing/tisk.h"
#include "support/modalni.h"

namespace {

// One text line a row, 20 units high: 120 rows fill more than one A4 page.
const QStringList predloha{"I,3,2,1,20,0", R"~(T,2,NAZEV,0,0,300,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~"};

class InstalovaneVystupy : public ::testing::Test {
protected:
    void SetUp() override
    {
        puvodniStrana = NastaveniStrany;
        NastaveniStrany = TNastaveniStrany{};   // A4 portrait with the usual margins
        puvodniSpoustec = VratSpoustecSestav();
        InstalujSpoustecTisku();
        InstalujVystupySestavy();
        t.addField("NAZEV", MemFieldType::String, 30);
        t.Open();
        for (int i = 1; i <= 120; ++i) {
            t.Append();
            t.FieldByName("NAZEV").setAsString(QStringLiteral("Řádek %1").arg(i));
            t.Post();
        }
        t.First();
    }
    void TearDown() override
    {
        VystupySestavy() = TVystupySestavy{};
        VystupyNahledu() = TVystupyNahledu{};
        spoustecTisku().Nahled = nullptr;
        spoustecTisku().NactiPredlohu = nullptr;
        NastavSpoustecSestav(puvodniSpoustec);
        NastaveniStrany = puvodniStrana;
    }
    // The rows of the memory table as a print job hands them to the layout run.
    std::unique_ptr<ReportRowSource> radkyUlohy()
    {
        TiskovaUloha u;
        u.radky = &t;
        return zdrojRadkuUlohy(u);
    }
    // A report over the rows laid out through the installed layout run.
    void rozvrhni(TSestava& s, ReportDataSource& zdroj)
    {
        s.setDataSource(&zdroj);
        s.NastavSestavu();
        s.setPredloha(predloha);
        s.setPopis(QStringLiteral("Přehled řádků"));
        ASSERT_EQ(VystupySestavy().PripravPreview(s, s.Vystup()), seOK);
    }
    static QStringList textyStrany(const TSestVystup& v, int strana)
    {
        QStringList texty;
        for (int i = 0; i < v.GetStrana(strana)->PocetPrvku(); ++i) texty << v.GetStrana(strana)->GetPrvek(i)->Text();
        return texty;
    }

    TNastaveniStrany puvodniStrana;
    SpoustecSestav* puvodniSpoustec = nullptr;
    MemTable t{"RADKY"};
    ui::Responder odpovedi;   // a message box never waits
};

} // namespace

TEST_F(InstalovaneVystupy, EverySlotIsSet)
{
    const TVystupySestavy& w = VystupySestavy();
    EXPECT_TRUE(w.PripravPreview && w.Print && w.PrintGeneric && w.Text && w.Emf && w.Wmf && w.Spl && w.NactiSpl && w.Html);
    const TVystupyNahledu& n = VystupyNahledu();
    EXPECT_TRUE(n.Tisk && n.Text && n.Metafile && n.Spl && n.Html);
    EXPECT_TRUE(bool(spoustecTisku().Nahled));
    EXPECT_EQ(VratSpoustecSestav(), &spoustecTisku());
}

TEST_F(InstalovaneVystupy, PreviewJobLaysOutAndOpensThePreview)
{
    QStringList predlohy;
    spoustecTisku().NactiPredlohu = [&](TSestava& s) {
        predlohy << s.Parametry().value(0);
        s.setPredloha(predloha);
        return true;
    };
    int otevreno = 0, stran = 0;
    QStringList prvni, posledni;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* nahled = qobject_cast<TFormSestP*>(w);
            ASSERT_NE(nahled, nullptr);
            ++otevreno;
            ASSERT_NE(nahled->FVystup, nullptr);
            stran = nahled->FVystup->PocetStran();
            if (stran < 2) return nahled->reject();
            prvni = textyStrany(*nahled->FVystup, 0);
            posledni = textyStrany(*nahled->FVystup, stran - 1);
            // The installed outputs leave the window's exports and print enabled.
            EXPECT_TRUE(nahled->ActionPrint->isEnabled());
            for (QAction* a : nahled->ActionExport) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
            nahled->reject();
        });
        TiskovaUloha u;
        u.nazev = QStringLiteral("RADKY");
        u.radky = &t;
        EXPECT_TRUE(SpustSestavu(u, TiskNahled));
    }
    EXPECT_EQ(predlohy, QStringList{"RADKY"});
    EXPECT_EQ(otevreno, 1);
    ASSERT_GE(stran, 2) << "120 rows fill more than one page";
    EXPECT_TRUE(prvni.contains(QStringLiteral("Řádek 1")));
    EXPECT_TRUE(posledni.contains(QStringLiteral("Řádek 120")));
    EXPECT_FALSE(prvni.contains(QStringLiteral("Řádek 120")));
    EXPECT_FALSE(NahledOtevren);
}

TEST_F(InstalovaneVystupy, PageFileWrittenThroughTheSlotReadsBack)
{
    const std::unique_ptr<ReportRowSource> radky = radkyUlohy();
    ReportDataSource zdroj(radky.get());
    TSestava s;
    rozvrhni(s, zdroj);
    const int stran = s.Vystup().PocetStran();
    ASSERT_GE(stran, 2);

    // Into a stream and back into another output.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(VystupySestavy().Spl(s.Vystup(), b, QStringLiteral("Přehled řádků")));
    b.close();
    ASSERT_GT(b.size(), 0);
    TSestVystup nactene;
    b.open(QIODevice::ReadOnly);
    ASSERT_TRUE(VystupySestavy().NactiSpl(nactene, b));
    EXPECT_TRUE(nactene.IsSpl());
    EXPECT_EQ(nactene.PocetStran(), stran);
    EXPECT_EQ(nactene.Popis(), QStringLiteral("Přehled řádků"));

    // Into a file, shown by the preview of a page file.
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("radky.spl"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(VystupySestavy().Spl(s.Vystup(), f, s.Popis()));
    }
    int zobrazeno = -1;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* nahled = qobject_cast<TFormSestP*>(w);
            ASSERT_NE(nahled, nullptr);
            zobrazeno = nahled->FVystup ? nahled->FVystup->PocetStran() : -1;
            nahled->reject();
        });
        TSestava prohlizec;
        TSestVystup v;
        EXPECT_EQ(PreviewFromSpl(prohlizec, v, soubor), seOK);
    }
    EXPECT_EQ(zobrazeno, stran);

    // A damaged page file does not read.
    QByteArray poskozeny = b.data().left(b.data().size() / 2);
    QBuffer p(&poskozeny);
    p.open(QIODevice::ReadOnly);
    TSestVystup v2;
    EXPECT_FALSE(VystupySestavy().NactiSpl(v2, p));
}

TEST_F(InstalovaneVystupy, PageWritersThroughTheSlots)
{
    const std::unique_ptr<ReportRowSource> radky = radkyUlohy();
    ReportDataSource zdroj(radky.get());
    TSestava s;
    rozvrhni(s, zdroj);
    QTemporaryDir dir;
    // HTML: a whole document a page.
    QBuffer h;
    h.open(QIODevice::WriteOnly);
    ASSERT_TRUE(VystupySestavy().Html(s.Vystup(), 0, h, dir.path(), QStringLiteral("obr.bmp")));
    EXPECT_TRUE(h.data().startsWith("<HTML>"));
    EXPECT_TRUE(h.data().contains("dek 1"));
    EXPECT_TRUE(h.data().endsWith("</HTML>\n"));
    // Text: every page's lines.
    QBuffer txt;
    txt.open(QIODevice::WriteOnly);
    ASSERT_TRUE(VystupySestavy().Text(s.Vystup(), txt));
    EXPECT_TRUE(txt.data().contains("120"));
    // A page picture of each kind.
    for (bool enhanced : {true, false}) {
        QBuffer m;
        m.open(QIODevice::WriteOnly);
        const bool ok = enhanced ? VystupySestavy().Emf(s.Vystup(), 0, m, false, false)
                                 : VystupySestavy().Wmf(s.Vystup(), 0, m, false);
        EXPECT_TRUE(ok) << enhanced;
        EXPECT_GT(m.size(), 0) << enhanced;
    }

    // The preview window's exports write whole files; a file that cannot be written is reported.
    const TVystupyNahledu& n = VystupyNahledu();
    const QString spl = dir.filePath(QStringLiteral("nahled.spl"));
    n.Spl(s.Vystup(), spl);
    QFile f(spl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TSestVystup nactene;
    EXPECT_TRUE(VystupySestavy().NactiSpl(nactene, f));
    EXPECT_EQ(nactene.PocetStran(), s.Vystup().PocetStran());
    n.Html(s.Vystup(), 1, dir.filePath(QStringLiteral("strana.html")), dir.path(), QStringLiteral("strana"));
    QFile html(dir.filePath(QStringLiteral("strana.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().endsWith("</HTML>\n"));
    for (const char* jmeno : {"strana.emf", "strana.wmf", "strana.txt"}) {
        const QString cesta = dir.filePath(QString::fromLatin1(jmeno));
        if (QByteArray(jmeno).endsWith("txt")) n.Text(s.Vystup(), cesta);
        else n.Metafile(s.Vystup(), 0, cesta);
        EXPECT_GT(QFileInfo(cesta).size(), 0) << jmeno;
    }
    const QString nelze = dir.filePath(QStringLiteral("neni/x"));
    EXPECT_THROW(n.Spl(s.Vystup(), nelze + ".spl"), std::exception);
    EXPECT_THROW(n.Html(s.Vystup(), 0, nelze + ".html", dir.path(), QStringLiteral("x")), std::exception);
    EXPECT_THROW(n.Metafile(s.Vystup(), 0, nelze + ".emf"), std::exception);
    EXPECT_THROW(n.Text(s.Vystup(), nelze + ".txt"), std::exception);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("neni"))));
}

TEST_F(InstalovaneVystupy, LayoutRunRefusesAnOutputNotTheReportsOwn)
{
    const std::unique_ptr<ReportRowSource> radky = radkyUlohy();
    ReportDataSource zdroj(radky.get());
    TSestava s;
    s.setDataSource(&zdroj);
    s.NastavSestavu();
    s.setPredloha(predloha);
    TSestVystup cizi;
    EXPECT_EQ(VystupySestavy().PripravPreview(s, cizi), seJina);
    EXPECT_EQ(cizi.PocetStran(), 0);
    EXPECT_EQ(VystupySestavy().PripravPreview(s, s.Vystup()), seOK);
    EXPECT_GE(s.Vystup().PocetStran(), 2);
}
