// The EET book's overview: the rows its entries choose (sources, ranges, the
// sums by day) and the print dialog opened from the book, cancelled or not.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/formu01.h"
#include "support/pdftext.h"
#include "accounting/eet/formu52.h"
#include "accounting/eet/formudq.h"
#include "accounting/eet/prehledeet.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

QString t8q(const char* t) { return QString::fromUtf8(t); }

// SetUp writes four sales to U161, and vyber turns a set of entries into short text rows, so a
// case can state the expected selection and its order as a plain list.
class PrehledEET : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    void SetUp() override
    {
        // Each string fills the first four columns, and all rows share premises 11 and till Pok1.
        // The daily sums used later follow from here: 100 + 50 = 150 on 1 March and 30 + 605 = 635
        // on 2 March.
        for (const char* r : {"'PP', 1000001, '2017-03-01 09:00', 100", "'PP', 1000002, '2017-03-01 10:00', 50",
                              "'PH', 77, '2017-03-02 11:00', 30", "'FV', 2017001, '2017-03-02 12:00', 605"})
            testsupport::proved(DataModule1->pFIBDBData,
                                t8q("insert into U161 (ZDROJ, DOKLAD, DATZAPIS, KCCELK, EET_IDPROV, EET_IDPOKL) values (") +
                                    QLatin1String(r) + t8q(", 11, 'Pok1')"),
                                [](db::Query&) {});
    }
    // Runs the overview's own SQL for the given entries in a read-only transaction and returns its
    // rows in the order of the query.
    QStringList vyber(const eetreg::VstupPrehledu& v)
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, eetreg::SqlPrehledu(v));
        // The values are bound from the same entries the SQL text was built from, and before
        // ExecQuery in the loop's head.
        eetreg::NavazPrehled(q, v);
        QStringList r;
        // Totals are read by position as day, count and sum without decimals, for example
        // 1.3|2|150. Other rows give source and document number, the source trimmed of padding.
        for (q.ExecQuery(); !q.Eof(); q.Next())
            r << (v.soucty ? q.field(0).AsDate().toString(QStringLiteral("d.M")) + QLatin1Char('|') + q.field(1).AsString() +
                                 QLatin1Char('|') + q.field(2).AsCurrency().toString(0)
                           : q.FieldByName(QStringLiteral("ZDROJ")).AsString().trimmed() + QLatin1Char('|') +
                                 q.FieldByName(QStringLiteral("DOKLAD")).AsString());
        q.Close();
        t.rollbackQuietly();
        return r;
    }
};

TEST_F(PrehledEET, VyberPodleZadani)
{
    eetreg::VstupPrehledu v;
    v.datum1 = QDate(2017, 1, 1);
    v.datum2 = QDate(2017, 12, 31);
    struct Pripad {
        const char* nazev;
        std::function<void(eetreg::VstupPrehledu&)> zadani;
        QStringList radky;
    };
    // One document number alone must match exactly; two form a range that includes its upper end,
    // so 1000000 to 1000001 finds 1000001. The amounts 40 to 100 include 100, and sorting 3 puts
    // 50 before 100, hence the reversed documents. The till case finds nothing because the rows
    // carry premises 11, not 12. A range of a single day still takes the sales at 11:00 and 12:00.
    const std::vector<Pripad> pripady = {
        {"vse", [](eetreg::VstupPrehledu&) {}, {"PP|1000001", "PP|1000002", "PH|77", "FV|2017001"}},
        {"PP,PH", [](eetreg::VstupPrehledu& x) { x.zdroj = QStringLiteral("PP,PH"); }, {"PP|1000001", "PP|1000002", "PH|77"}},
        {"PP", [](eetreg::VstupPrehledu& x) { x.zdroj = QStringLiteral("PP"); }, {"PP|1000001", "PP|1000002"}},
        {"doklad", [](eetreg::VstupPrehledu& x) { x.doklad1 = QStringLiteral("77"); }, {"PH|77"}},
        {"rozsah", [](eetreg::VstupPrehledu& x) { x.doklad1 = QStringLiteral("1000000"); x.doklad2 = QStringLiteral("1000001"); },
         {"PP|1000001"}},
        {"castky", [](eetreg::VstupPrehledu& x) { x.kc1 = QStringLiteral("40"); x.kc2 = QStringLiteral("100"); x.trideni = 3; },
         {"PP|1000002", "PP|1000001"}},
        {"pokladna", [](eetreg::VstupPrehledu& x) { x.pokladna = QStringLiteral("pok1"); x.provoz = QStringLiteral("12"); }, {}},
        {"den", [](eetreg::VstupPrehledu& x) { x.datum1 = QDate(2017, 3, 2); x.datum2 = QDate(2017, 3, 2); },
         {"PH|77", "FV|2017001"}},
    };
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        // Each case changes its own copy, so a filter from one case does not narrow the next.
        eetreg::VstupPrehledu x = v;
        pr.zadani(x);
        EXPECT_EQ(vyber(x), pr.radky);
    }
    v.soucty = true;
    EXPECT_EQ(vyber(v), (QStringList{QStringLiteral("1.3|2|150"), QStringLiteral("2.3|2|635")}));
    // With the totals switched on, the first parameter is no longer the plain TKNEET1 but
    // TKNEET12.
    EXPECT_EQ(eetreg::ParametryPrehledu(QStringLiteral("TKNEET1"), v).value(0), QStringLiteral("TKNEET12"));
}

TEST_F(PrehledEET, TiskZKnihy)
{
    // The menu entry is made visible first, because the next step reaches the book by walking the
    // menu.
    p.h01().polozkaMenu(t8q("mnuEET"))->setVisible(true);
    ASSERT_TRUE(p.menu({t8q("Účetnictví"), t8q("EET")}));
    auto* k = p.okno<TFormU52>();
    ASSERT_TRUE(k);
    // The cancelled round comes first, on the same open book, so the print that follows also shows
    // that a cancel leaves nothing behind that blocks it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        ModalniSkript skript;
        // The script is queued before the print starts: the dialog is modal and PripravDataTisk
        // does not return until a button closes it. The ASSERT inside leaves only this lambda, not
        // the test.
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUDQ*>(w);
            ASSERT_TRUE(d);
            d->Datum1->setText(QStringLiteral("01.03.2017"));
            d->Datum2->setText(QStringLiteral("31.03.2017"));
            // Entered in lower case, yet the sales stored under PP must be found.
            d->Zdroj->setText(QStringLiteral("pp"));
            QTest::mouseClick(ok ? d->btnOK : d->btnStorno, Qt::LeftButton);
        });
        bool konec = false;
        // The value -1 marks an untouched count. It stays after a cancel, and after OK it becomes
        // 2, the two PP sales of March.
        k->PocetTisku = -1;
        QTemporaryDir vystup;
        const QString pdf = vystup.filePath(QStringLiteral("eet.pdf"));
        // The path after the # is where the finished PDF is expected. The temporary folder lasts
        // for one round, so a file from one round cannot satisfy the other.
        FormU01->mailPredmet = QStringLiteral("#") + pdf;
        k->PripravDataTisk(44, QStringLiteral("TKNEET1"), konec);
        // The flag is raised both when the dialog is cancelled and when the print is done.
        EXPECT_TRUE(konec);
        EXPECT_EQ(k->PocetTisku, ok ? 2 : -1);
        EXPECT_EQ(QFileInfo::exists(pdf), ok) << p.odpovedi().texts().join('|').toStdString();
        // The contents are checked only where pdftotext is installed; the existence of the file is
        // checked in any case.
        if (ok && testsupport::maProgram(QStringLiteral("pdftotext"))) {
            const QString text = testsupport::textPdf(pdf);
            for (const char* co : {"Přehled EET", "1000001", "1000002", "01.03.2017"})
                EXPECT_TRUE(text.contains(t8q(co))) << co << " in\n" << text.toStdString();
            // The FV sale lies in the same month, so only the source entered in the dialog keeps
            // it out.
            EXPECT_FALSE(text.contains(QStringLiteral("2017001"))) << text.toStdString();
        }
    }
    // The workstation's EET settings from the book's action menu: the test
    // stops at the first missing setting, the usual settings ask first.
    p.odpovedi().clear();
    k->mnuTestNastaveni->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{t8q("Není nastaveno ID provozovny !")});
    p.odpovedi().clear();
    k->mnuBezneNastaveni->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{t8q("Opravdu provést běžné nastavení EET ?")});
    // The question was not confirmed, so the start date of the registration must still be empty.
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, t8q("select coalesce(EET_DatumOd, '') from U002 where CU = %1")
                                                                .arg(TH002.LanCisloPC)),
              QString());
}

} // namespace
