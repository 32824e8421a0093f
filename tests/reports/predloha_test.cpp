// The template line format: reading into the model and writing back.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "reports/nastavenistrany.h"
#include "reports/tpicture.h"
#include "reports/tposuvy.h"
#include "reports/tsestava.h"

namespace {

// A template in the form the writer gives it: every setting, two functions,
// elements of every section, a group's head and foot and a detail's lines.
const QStringList kUplna = {
    R"~(I,0,"Faktura")~",
    R"~(I,1,15,62,0)~",
    R"~(I,2,3,1169,826,40,45,60,65,2,10)~",
    R"~(I,3,0,1,100,1)~",
    R"~(I,3,1,1,80,3)~",
    R"~(I,3,2,1,25,0)~",
    R"~(I,3,3,1,60,3)~",
    R"~(I,3,4,0,40,2)~",
    R"~(I,4,0,"#CISLO",1,30,0,20,1)~",
    R"~(I,5,1)~",
    R"~(I,6,0,8,8,0,1,1,0)~",
    R"~(I,7,1,0,1,10,20,300,400,pozadi.png)~",
    R"~(F,0,Soucet,"Součet cen",0,"0",0,"#CENA * 1,21 + LENGTH('""')",2,15,2,2)~",
    R"~(F,1,Pocet,"Počet",0,"0",2,"1",1,10,0,0)~",
    R"~(Z,1,0,10,10,300,30,Arial,14,0,1,2,15,238,"Faktura č. ""A""",0,0,0,"",0,"")~",
    R"~(H,3,CISLO,10,10,100,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
    R"~(T,2,CISLO,10,0,100,20,Arial,10,0,1,16,0,238,"",0,0,0,"#CENA > 0",1,"cislo")~",
    R"~(T,2,CENA,120,0,100,20,Courier New,10,9,2,1,0,238,"",0,0,0,"",0,"")~",
    R"~(T,7,0,0,22,500,0,,1,9,2,0,15,0,,,,,"",0,"")~",
    R"~(T,15,0,10,50,500,100)~",
    R"~(K,6,Soucet,10,10,100,20,Arial,10,0,1,65,0,238,"",0,0,0,"",0,"")~",
    R"~(K,12,0,10,40,200,50,,1,0,0,0,15,0,"#CISLO",3,90,0,"",0,"")~",
    R"~(P,5,3,10,10,100,20,Arial,8,0,2,2,0,238,"Strana %d",0,0,0,"",0,"")~",
    R"~(P,11,0,400,0,100,50,,1,0,0,48,15,0,"logo.png",,,,"",0,"")~",
    R"~(S0,2,CISLO,10,0,100,20,Arial,10,0,1,0,0,238,"",0,0,0,"",0,"")~",
    R"~(U0,6,Pocet,10,0,100,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
    R"~(D0,I,0,"Položky")~",
    R"~(D0,I,1,15,62,0)~",
    R"~(D0,I,2,3,1169,826,40,45,60,65,1,0)~",
    R"~(D0,I,3,0,1,0,0)~",
    R"~(D0,I,3,1,1,0,0)~",
    R"~(D0,I,3,2,1,20,0)~",
    R"~(D0,I,3,3,1,0,0)~",
    R"~(D0,I,3,4,1,0,0)~",
    R"~(D0,I,5,0)~",
    R"~(D0,I,6,0,8,8,0,0,0,0)~",
    R"~(D0,I,7,0,0,0,0,0,1169,826,)~",
    R"~(D0,T,2,POPIS,0,0,200,20,Arial,9,0,0,16,0,238,"",0,0,0,"",0,"")~",
};

// Holds a report with the items CISLO (index 0) and CENA (index 1) and a detail attached to it as
// number 0. Page settings live in the global NastaveniStrany, which reading a template overwrites,
// so a copy is taken when the fixture is built and put back in TearDown; otherwise paper and
// margins would leak into the next test. d is declared after s and so destroyed before the master
// it was attached to.
struct Predloha : ::testing::Test {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    TSestDetail d;
    void SetUp() override
    {
        s.NastavNazvyPolozek({"CISLO", "CENA"});
        d.NastavNazvyPolozek({"POPIS"});
        d.setMasterSestava(&s);
    }
    void TearDown() override { NastaveniStrany = puvodni; }
};

} // namespace

TEST_F(Predloha, FullTemplateIsReadAndWrittenBackCanonically)
{
    // kUplna must stay in the form the writer produces, with the same order and the same number of
    // fields, because the comparison is by whole lines. The second pass shows that reading over an
    // already filled report replaces its groups, functions and elements and adds nothing twice.
    s.setPredloha(kUplna);
    EXPECT_EQ(s.writeTemplate(), kUplna);
    // and again from what was written
    s.setPredloha(s.writeTemplate());
    EXPECT_EQ(s.writeTemplate(), kUplna);

    EXPECT_EQ(s.Popis(), "Faktura");
    EXPECT_EQ(d.Popis(), "Položky");
    // Five fixed sections, Z, H, T, K and P as 0 to 4, come first; the group adds its head as 5
    // and its foot as 6.
    ASSERT_EQ(s.Oddily.Count(), 5 + 2);
    ASSERT_EQ(s.Skupiny.Count(), 1);
    EXPECT_EQ(s.Skupiny.Strings(0), "Skupina 1");
    EXPECT_EQ(s.Skupiny.Skupiny(0)->IdPolT, "#CISLO");
    EXPECT_EQ(s.Skupiny.Skupiny(0)->OddS->FIndexOdd, 5);
    EXPECT_EQ(s.Skupiny.Skupiny(0)->OddU->FIndexOdd, 6);
    EXPECT_EQ(s.Skupiny.Skupiny(0)->OddS->OWidth, 50);
    EXPECT_TRUE(s.Skupiny.Skupiny(0)->NsNs);
    EXPECT_FALSE(s.Skupiny.Skupiny(0)->OddU->OVisible);
    EXPECT_EQ(s.Funkce.Count(), 2);
    // Inside a quoted field a quote is doubled, so '""' in the line is read as one quote character
    // between apostrophes.
    EXPECT_EQ(s.Funkce.Funkce(0)->Vyraz(), "#CENA * 1,21 + LENGTH('\"')");
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 4);
    EXPECT_EQ(s.Oddily.Oddil(1)->PocetPrvku(), 1);
    EXPECT_EQ(d.Oddily.Oddil(2)->PocetPrvku(), 1);
    EXPECT_EQ(s.FiktPocetSloup, 2);
    EXPECT_EQ(s.Oddily.Oddil(2)->OPocetSloup, 2) << "setting 3 copies the columns read before it";
    // The last number of each setting 3 line is a set of bits. The values 1, 3, 0, 3 and 2 have
    // six bits set, matching the six flags that are true here; 2 on section 4 turns on
    // PouzePrvniPata and leaves NePosledniPata off.
    EXPECT_TRUE(s.NovaStrZacatek && s.NePrvniHlava && s.NePosledniHlava && s.NovaStrKonec && s.KonecKPate);
    EXPECT_TRUE(s.PouzePrvniPata && !s.NePosledniPata && !s.NoveTeloNovaStr);
    EXPECT_FALSE(s.Oddily.Oddil(4)->OVisible);
    // The line gives section 4 a height of 40, but a hidden section reports 0.
    EXPECT_EQ(s.Oddily.Oddil(4)->VyskaOddilu(), 0);
    // Code 3 is 1 for Orientace plus 2 for ZmenaOrientace.
    EXPECT_EQ(NastaveniStrany.Orientace, 1);
    EXPECT_TRUE(NastaveniStrany.ZmenaOrientace);
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, 1169);
    EXPECT_EQ(NastaveniStrany.OkrajDolni, 65);
    EXPECT_EQ(s.FBackground, "pozadi.png");
    EXPECT_TRUE(s.FShowBackground && s.FStretchBackground && !s.FPrintBackground);

    const TSiReportElement* cislo = s.Oddily.Oddil(2)->PrvekOddilu(0);
    EXPECT_EQ(cislo->Index, 0);
    EXPECT_EQ(cislo->FPrintCondition, "#CENA > 0");
    EXPECT_EQ(cislo->FPrintHandler, 1);
    // The alignment number also carries flags: 16 is word wrap, and 65 on Soucet below is 64 for
    // variable height plus 1 for right alignment.
    EXPECT_TRUE(cislo->WordWrap());
    const TSiReportElement* cena = s.Oddily.Oddil(2)->PrvekOddilu(1);
    EXPECT_EQ(cena->Index, 1);
    EXPECT_EQ(cena->FAlignment, taRightJustify);
    EXPECT_EQ(cena->OFnt.color, VratBarvu(9));
    EXPECT_TRUE(cena->OFnt.font.italic());
    // A type 6 element names a function, so Index is the position in Funkce, not among the data
    // items.
    const TSiReportElement* soucet = s.Oddily.Oddil(3)->PrvekOddilu(0);
    EXPECT_EQ(soucet->Ident(), "Soucet");
    EXPECT_EQ(soucet->Index, 0);
    EXPECT_TRUE(soucet->VariableHeight());
    EXPECT_EQ(s.Oddily.Oddil(0)->PrvekOddilu(0)->Text(), "Faktura č. \"A\"");
}

TEST_F(Predloha, EmptyTemplateAndUnknownLines)
{
    s.setPredloha(kUplna);
    s.setPredloha({});
    EXPECT_EQ(s.Oddily.Count(), 5);
    EXPECT_EQ(s.Skupiny.Count(), 0);
    EXPECT_EQ(s.Funkce.Count(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Oddily.Oddil(i)->PocetPrvku(), 0);
    EXPECT_EQ(s.FVerze, 15) << "without a setting 1 line the version stays";

    // unknown kinds, settings above 7, sections of groups and details that do not exist: all dropped
    TSestava bez;
    // The bare T is the one line that adds an element. S3 and U0 name groups that were never
    // defined, and D0 finds nothing because bez has no detail attached.
    bez.setPredloha({"X,1,2", "I,9,1", "S3,1,0", "U0,1,0", "D0,T,1,0", "", "I", "T"});
    EXPECT_EQ(bez.Oddily.Count(), 5);
    EXPECT_EQ(bez.Oddily.Oddil(2)->PocetPrvku(), 1) << "a section code standing alone makes an empty element";
    EXPECT_EQ(bez.Oddily.Oddil(2)->PrvekOddilu(0)->Typ, 0);
    EXPECT_EQ(bez.writeTemplate().filter(QRegularExpression("^(X|S|U|D)")).size(), 0);
}

TEST_F(Predloha, GroupsBecomeReferencesAndSectionsPerGroup)
{
    struct Pripad {
        const char* vyraz;
        const char* odkaz;
    };
    // A bare number counts items from zero and turns into a reference counted from one, 3 into #4,
    // though the report knows just two items. A plain name gets a # in front, and an expression
    // stays as written.
    for (const Pripad p : {Pripad{"3", "#4"}, Pripad{"CENA", "#CENA"}, Pripad{"#2 + 1", "#2 + 1"}}) {
        SCOPED_TRACE(p.vyraz);
        s.setPredloha({QString("I,4,0,\"%1\",1,30,1,20,0").arg(p.vyraz), "I,4,1,\"0\",1,10,1,10,0",
                       "S1,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"x\",0,0,0,\"\",0,\"\""});
        ASSERT_EQ(s.Oddily.Count(), 9);
        EXPECT_EQ(s.Skupiny.Strings(0), "Skupina 1");
        EXPECT_EQ(s.Skupiny.Skupiny(0)->IdPolT, p.odkaz);
        EXPECT_EQ(s.Skupiny.Strings(1), "Skupina 2");
        EXPECT_EQ(s.Skupiny.Skupiny(1)->OddS->PocetPrvku(), 1);
        EXPECT_EQ(s.Skupiny.Skupiny(0)->OddS->PocetPrvku(), 0);
    }
    EXPECT_EQ(s.Skupiny.Skupiny(5), nullptr);
    // Removing a group takes its two sections along, 9 - 2 = 7, and the remaining group keeps the
    // name it was given by its own number.
    s.ZrusSkupinu(0);
    EXPECT_EQ(s.Oddily.Count(), 7);
    EXPECT_EQ(s.Skupiny.Strings(0), "Skupina 2");
}

TEST_F(Predloha, PageSettingsOfTheOrientationCode)
{
    struct Pripad {
        int kod;
        int orientace;
        bool zmena;
        int zapsano;
    };
    // The code is Orientace + 2 * ZmenaOrientace, and -1 is read as 0. Index 2 of the written
    // lines is the setting 2 line, after settings 0 and 1; the missing column fields come back as
    // 1 column and gap 0.
    for (const Pripad p : {Pripad{3, 1, true, 3}, Pripad{-1, 0, false, 0}, Pripad{1, 1, false, 1},
                           Pripad{2, 0, true, 2}}) {
        SCOPED_TRACE(p.kod);
        s.setPredloha({QString("I,2,%1,826,1169,50,50,70,70").arg(p.kod)});
        EXPECT_EQ(NastaveniStrany.Orientace, p.orientace);
        EXPECT_EQ(NastaveniStrany.ZmenaOrientace, p.zmena);
        EXPECT_EQ(s.writeTemplate()[2], QString("I,2,%1,826,1169,50,50,70,70,1,0").arg(p.zapsano));
    }
    // a template of version 0 has no paper size; a detail reads no paper at all
    NastaveniStrany.SirkaPapiru = 826;
    // With version 0 the margins follow the orientation at once: 10, 20, 30, 40, then 3 columns.
    // Setting 1 has to stand before setting 2, since the version read so far decides how the
    // fields are laid out.
    s.setPredloha({"I,1,0,0,0", "I,2,0,10,20,30,40,3,5"});
    EXPECT_EQ(NastaveniStrany.SirkaPapiru, 826);
    EXPECT_EQ(NastaveniStrany.OkrajLevy, 10);
    EXPECT_EQ(NastaveniStrany.OkrajDolni, 40);
    EXPECT_EQ(s.FiktPocetSloup, 3);
    d.setPredloha({"I,2,1,1,2,3,4,5,6,4,7,9"});
    EXPECT_EQ(NastaveniStrany.Orientace, 0) << "a detail leaves the page setup alone";
    EXPECT_EQ(d.FiktPocetSloup, 4);
    EXPECT_EQ(d.FiktMeziSloupci, 7);
    EXPECT_EQ(d.FiktMeziRadky, 9);
    // the version read last stays with the report until a template names another
    s.setPredloha({"I,2,0,826,1169,50,50,70,70,0"});
    // Version 0 is still in force, so 826, 1169, 50 and 50 are taken as margins and the first 70
    // as the column count.
    EXPECT_EQ(s.FiktPocetSloup, 70);
    s.setPredloha({"I,1,15,62,0", "I,2,0,826,1169,50,50,70,70,0"});
    EXPECT_EQ(s.FiktPocetSloup, 1) << "at least one column";
    // setting 3 before setting 2 takes the columns there were before
    s.setPredloha({"I,2,0,826,1169,50,50,70,70,3", "I,3,2,1,25,0"});
    // The call before leaves 3 columns in the report. Here setting 3 copies that 3 into section 2
    // before setting 2 raises the count to 5.
    s.setPredloha({"I,3,2,1,25,0", "I,2,0,826,1169,50,50,70,70,5"});
    EXPECT_EQ(s.Oddily.Oddil(2)->OPocetSloup, 3);
    EXPECT_EQ(s.FiktPocetSloup, 5);
}

TEST_F(Predloha, CharacterGridAndBackground)
{
    struct Pripad {
        const char* radek;
        int x, y;
        float gx, gy;
    };
    // Grid type 1 ignores the given 8, 8 and takes its steps from the last two codes, in
    // hundredths of an inch: 1, 1 gives 100 / 12 = 8.33 by 100 / 4 = 25. The integer steps drop
    // the fraction, 33.33 becoming 33. With type 0 the given steps count, a step that is not
    // positive becomes 8, and the unknown type 7 is read as 0.
    for (const Pripad p : {Pripad{"I,6,1,8,8,1,1", 8, 25, 8.333333f, 25.0f}, Pripad{"I,6,1,8,8,2,2", 6, 33, 6.0f, 33.333332f},
                           Pripad{"I,6,1,8,8,0,0", 10, 16, 10.0f, 16.666666f}, Pripad{"I,6,0,-3,0,1,1", 8, 8, 0, 0},
                           Pripad{"I,6,7,12,16", 12, 16, 0, 0}}) {
        SCOPED_TRACE(p.radek);
        s.setPredloha({p.radek});
        EXPECT_EQ(s.FRastrX, p.x);
        EXPECT_EQ(s.FRastrY, p.y);
        EXPECT_FLOAT_EQ(s.FGRastrX, p.gx);
        EXPECT_FLOAT_EQ(s.FGRastrY, p.gy);
    }
    EXPECT_EQ(s.FTypRastru, 0);
    NastaveniStrany.SirkaPapiru = 826;
    NastaveniStrany.VyskaPapiru = 1169;
    // Width and height of 0 stand for the paper size, which is why the paper is set beforehand.
    s.setPredloha({"I,7,1,1,0,0,0,0,0,a.bmp"});
    EXPECT_EQ(s.FBackgroundW, 826);
    EXPECT_EQ(s.FBackgroundH, 1169);
    EXPECT_TRUE(s.TisknoutPozadi());
}

TEST_F(Predloha, ElementFieldsAsRead)
{
    s.setPredloha({
        // a data item by name: bold, black, left, charset 238
        "T,2,CISLO,0,0,100,20,Arial,10,0,1,0,0,238,\"fmt\",0,0,0,\"\",0,\"\"",
        "T,2,NENI,0,0,100,20,Arial,10,0,1,0,0,238,\"\",0,0,0,\"\",0,\"\"",
        "T,2,7,0,0,100,20,Arial,10,0,1,0,0,238,\"\",0,0,0,\"\",0,\"\"",
        "T,7,0,0,0,100,0,,3,0,2,0,15,0",     // a wide line is solid
        "T,7,0,0,0,100,0,,-4,0,2,0,15,0",    // a negative width becomes 1
        "T,9,0,0,0,100,50,,1,0,0,0,15,0",    // a rounded frame numbers itself by its type
        "T,13,0,0,0,100,50,,1,0,0,0,15,9",   // a drawing area's factor is clamped
        "T,4,-5,0,0,100,20,Arial,-100,0,0,0,0,238",
    });
    const TOddilSestavy& t = *s.Oddily.Oddil(2);
    const TSiReportElement* e = t.PrvekOddilu(0);
    EXPECT_EQ(e->Index, 0);
    EXPECT_EQ(e->Ident(), "CISLO");
    EXPECT_TRUE(e->OFnt.font.bold());
    EXPECT_EQ(e->OFnt.color, 0u);
    EXPECT_EQ(e->OFnt.charset, 238);
    EXPECT_EQ(e->FAlignment, taLeftJustify);
    EXPECT_EQ(e->Format(), "") << "a data item keeps no format";
    // An unknown name falls back to item 0 but keeps its own Ident, so the name is not lost.
    EXPECT_EQ(t.PrvekOddilu(1)->Index, 0);
    EXPECT_EQ(t.PrvekOddilu(1)->Ident(), "NENI");
    EXPECT_EQ(t.PrvekOddilu(2)->Index, 0) << "an item number past the items";
    EXPECT_EQ(t.PrvekOddilu(3)->SirkaCary(), 3);
    EXPECT_EQ(t.PrvekOddilu(3)->StylCary(), 0);
    EXPECT_EQ(t.PrvekOddilu(4)->SirkaCary(), 1);
    EXPECT_EQ(t.PrvekOddilu(4)->StylCary(), 2);
    EXPECT_EQ(t.PrvekOddilu(5)->Index, 9);
    EXPECT_EQ(t.PrvekOddilu(6)->FStylVypl, 6);
    EXPECT_EQ(t.PrvekOddilu(7)->Index, 0) << "an identification that is no number and no name";
    // A negative size is a height and not points: -100 becomes 100 * 0.72 = 72 points.
    EXPECT_EQ(t.PrvekOddilu(7)->OFnt.font.pointSize(), 72);
    TSiReportElement* line = t.PrvekOddilu(3);
    line->setStylCary(3);
    EXPECT_EQ(line->StylCary(), 0);
}

TEST_F(Predloha, PrintVariablesOfOldTemplatesAndTheirTexts)
{
    // The last number of setting 1 decides here: with 2, print variable 4 is moved to 5 and 3
    // stays put; with 3, as below, 4 stays 4.
    s.setPredloha({"I,1,1,0,2", "T,5,4,0,0,10,10,Arial,10,0,0,0,0,238,\"\"", "T,5,3,0,0,10,10,Arial,10,0,0,0,0,238"});
    EXPECT_EQ(s.Oddily.Oddil(2)->PrvekOddilu(0)->Index, 5) << "the row number within the group";
    EXPECT_EQ(s.Oddily.Oddil(2)->PrvekOddilu(1)->Index, 3);
    s.setPredloha({"I,1,1,0,3", "T,5,4,0,0,10,10,Arial,10,0,0,0,0,238,\"\""});
    EXPECT_EQ(s.Oddily.Oddil(2)->PrvekOddilu(0)->Index, 4);

    TSiReportElement e(&s);
    e.Typ = 5;
    e.Index = 3;
    e.Hodnota.N = 12.9;
    e.Hodnota.S = "12";
    struct Pripad {
        const char* format;
        const char* text;
    };
    for (const Pripad p : {Pripad{"", "12"}, Pripad{"Strana %d", "Strana 12"}, Pripad{"%5d|", "   12|"},
                           Pripad{"%-4d|%%", "12  |%"}, Pripad{"%.3d", "012"}, Pripad{"%x", "C"},
                           Pripad{"%s", "????"}, Pripad{"%d %d", "????"}, Pripad{"%", "????"}}) {
        SCOPED_TRACE(p.format);
        e.setFormat(p.format);
        EXPECT_EQ(e.Text(), p.text);
    }
    e.Index = 0;
    e.Hodnota.N = 45000.75;   // 15.3.2023 18:00
    e.setFormat("d.m.yyyy hh:nn");
    EXPECT_EQ(e.Text(), "15.3.2023 18:00");
    e.Hodnota.N = 1e300;
    EXPECT_EQ(e.Text(), "????");
}

TEST_F(Predloha, QuotesSurviveTextsButNotPicturesAndBarcodes)
{
    TSiReportElement text(&s);
    text.SetPTS("T,1,0,0,0,10,10,Arial,10,0,0,0,0,238,\"Řekl \"\"ano\"\", ne\",0,0,0,\"\",0,\"\"");
    EXPECT_EQ(text.Format(), "Řekl \"ano\", ne");
    TSiReportElement back(&s);
    back.SetPTS(text.GetPTS("T"));
    EXPECT_EQ(back.Format(), text.Format());

    TSiReportElement code(&s);
    code.setBarCodeExpresion("'A\"B'");
    code.Typ = 12;
    TSiReportElement codeBack(&s);
    codeBack.SetPTS(code.GetPTS("T"));
    EXPECT_NE(codeBack.Format(), code.Format());

    // a picture's folder is not written: only the file name
    TSiReportElement pic(&s);
    pic.SetPTS("T,11,0,0,0,10,10,,1,0,0,0,15,0,\"/srv/obrazky/logo.png\",,,,\"\",0,\"\"");
    EXPECT_EQ(pic.Format(), "/srv/obrazky/logo.png");
    EXPECT_TRUE(pic.GetPTS("T").contains(",\"logo.png\","));
    pic.setFormat("C:\\obrazky\\logo.bmp");
    EXPECT_TRUE(pic.GetPTS("T").contains(",\"logo.bmp\","));
}

TEST_F(Predloha, DetailLinesGoToExistingDetailsOnly)
{
    TSestava master;
    TSestDetail d0, d1;
    d0.setMasterSestava(&master);
    d1.setMasterSestava(&master);
    // Details are numbered in the order they were attached, d0 as 0 and d1 as 1, so the D5 line
    // has no receiver and is dropped. The prefix is cut off before the rest reaches the detail, as
    // d0.Predloha() shows.
    master.setPredloha({"D0,T,1,0,0,0,10,10", "D1,T,1,0,0,0,10,10", "D1,H,1,0,0,0,10,10", "D5,T,1,0,0,0,10,10"});
    EXPECT_EQ(d0.Predloha(), QStringList{"T,1,0,0,0,10,10"});
    EXPECT_EQ(d1.Oddily.Oddil(2)->PocetPrvku(), 1);
    EXPECT_EQ(d1.Oddily.Oddil(1)->PocetPrvku(), 0) << "a detail has no page head";
    EXPECT_EQ(master.Oddily.Oddil(2)->PocetPrvku(), 0);
    const QStringList written = master.writeTemplate();
    EXPECT_EQ(written.filter(QRegularExpression("^D0,T,")).size(), 1);
    EXPECT_EQ(written.filter(QRegularExpression("^D1,T,")).size(), 1);
}

TEST(Posuvy, ShiftsSplitASectionIntoBands)
{
    TSestava s;
    TSiReportElement a(&s), b(&s), c(&s), d(&s), e(&s);
    TPosuvy p(200);
    p.PridejPosuv(&a, 50, 80);
    p.PridejPosuv(&b, 10, 30);    // before the first: inserted in front
    p.PridejPosuv(&c, 50, 90);    // the same upper edge: joins it, the lower edge grows
    p.PridejPosuv(&d, 60, 70);    // inside the last shift: nothing added
    p.PridejPosuv(&e, 120, 150);  // below the last: appended
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Posuv(0).HU, 10);
    EXPECT_EQ(p.Posuv(1).DU, 90);
    EXPECT_EQ(p.Posuv(1).Prvky.size(), 2u);
    EXPECT_EQ(p.Posuv(2).HU, 120);
    // bands 0..3: heights and tops
    EXPECT_EQ(p.VyskaSkupiny(0), 30);
    // Band limits are the lower edges 30, 90 and 150 and the section height 200, so the heights
    // are 30, 90 - 30, 150 - 90 and 200 - 150.
    EXPECT_EQ(p.VyskaSkupiny(1), 60);
    EXPECT_EQ(p.VyskaSkupiny(2), 60);
    EXPECT_EQ(p.VyskaSkupiny(3), 50);
    EXPECT_EQ(p.HoSkupiny(0), 0);
    EXPECT_EQ(p.HoSkupiny(2), 90);
    // an element belongs to the band of the first shift whose lower edge lies below its top, unless it starts that shift
    TSiReportElement x(&s);
    x.OTop = 40;
    EXPECT_TRUE(p.JeVeSkupine(&x, 1));
    EXPECT_FALSE(p.JeVeSkupine(&x, 0));
    a.OTop = 50;
    EXPECT_FALSE(p.JeVeSkupine(&a, 1)) << "an element that starts the shift";
    c.OTop = 55;
    EXPECT_FALSE(p.JeVeSkupine(&c, 1));
    // No shift ends below 150, so the element goes to the last band.
    x.OTop = 150;
    EXPECT_TRUE(p.JeVeSkupine(&x, 3));
    p.PridejPatu(2);
    EXPECT_TRUE(p.JePata(2));
    EXPECT_FALSE(p.JePata(1));
}
