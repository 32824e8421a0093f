// The program's report runner: a job's rows held in memory laid out through
// the template the store gives and handed to the preview; modes it cannot
// serve are logged.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include "platform/memtable/memtable.h"
#include "reports/nastavenistrany.h"
#include "reports/sestvystup.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"

TEST(SpoustecTisku, RunsTheJobsRowsIntoThePreview)
{
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};   // A4 portrait with the usual margins
    MemTable t("X");
    t.addField("CISLO", MemFieldType::Integer);
    t.addField("NAZEV", MemFieldType::String, 30);
    t.Open();
    for (int i = 1; i <= 4; ++i) {
        t.Append();
        t.FieldByName("CISLO").setAsInteger(i);
        t.FieldByName("NAZEV").setAsString(QStringLiteral("Položka %1").arg(i));
        t.Post();
    }
    t.First();

    SpoustecTisku sp;
    QStringList nazvy, texty;
    int stran = 0;
    sp.NactiPredlohu = [&](TSestava& s) {
        nazvy << s.Parametry().value(0);
        s.setPredloha({"I,3,2,1,20,0", R"~(T,2,NAZEV,0,0,300,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~"});
        return true;
    };
    sp.Nahled = [&](TSestava& s) {
        stran = s.Vystup().PocetStran();
        for (int i = 0; i < s.Vystup().GetStrana(0)->PocetPrvku(); ++i) texty << s.Vystup().GetStrana(0)->GetPrvek(i)->Text();
    };
    TiskovaUloha u;
    u.nazev = "TEST";
    u.parametry = {"TEST", "Firma"};
    u.radky = &t;
    sp.TiskSestavy(u, TiskNahled);
    EXPECT_EQ(nazvy, QStringList{"TEST"});
    EXPECT_EQ(stran, 1);
    texty.sort();
    EXPECT_EQ(texty, (QStringList{"Položka 1", "Položka 2", "Položka 3", "Položka 4"}));
    EXPECT_EQ(t.RecNo(), 1) << "the owner's cursor stays";

    // one record only
    texty.clear();
    u.jedenZaznam = true;
    sp.TiskSestavy(u, TiskNahled);
    EXPECT_EQ(texty, QStringList{"Položka 1"});

    // the mail mode is not the runner's own: nothing reaches the preview
    stran = -1;
    sp.TiskSestavy(u, TiskEmail);
    EXPECT_EQ(stran, -1);
    NastaveniStrany = puvodni;
}
