// The page "Podklady mezd" of a firm that keeps its cost centres: the centre
// chosen, one employee moved to another centre (the month's row only, and
// only as the grid read it), the person search and the archive, which is
// not corrected.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "payroll/formm15.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Ts(const char* t) { return QString::fromUtf8(t); }
db::Database& firmaS() { return DataModule1->pFIBDBData; }
QStringList radkyS(const QString& sql) { return testsupport::orezaneRadky(firmaS(), sql); }

QStringList jmena(TFormM15* f)
{
    QStringList v;
    for (const TRadekPodkladu& r : f->Podklady()) v << r.JmenPrac();
    return v;
}

// The transfer of the grid's current row through its context menu, to the centre item `kam`.
void prevod(UzivatelskyProgram& p, TFormM15* f, const QString& kam)
{
    testsupport::ModalniSkript s;
    s.pak([kam](QWidget* w) {
        auto* d = qobject_cast<TFormMDE*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        const auto polozky = d->ListBox1->findItems(kam, Qt::MatchExactly);
        ASSERT_EQ(polozky.size(), 1) << kam.toStdString();
        d->ListBox1->setCurrentItem(polozky.front());
        QTest::mouseClick(d->btnProvest, Qt::LeftButton);
    });
    QTableWidget* g = f->CRDBGridA31;
    emit g->customContextMenuRequested(g->visualItemRect(g->item(g->currentRow(), 0)).center());
    ASSERT_TRUE(f->mnuA31_1->isEnabled());
    f->mnuA31_1->trigger();
    f->PopupMenuA31->hide();
    UzivatelskyProgram::zpracujUdalosti();
    (void)p;
}

// The attendance shown for the test (an option of the installation), hidden again after it.
struct ZapnutaDochazka {
    explicit ZapnutaDochazka(UzivatelskyProgram& program)
    {
        Volby.ZobrazitDochazku = true;
        program.h01().NastavPolozkyInstalace();
    }
    ~ZapnutaDochazka() { Volby.ZobrazitDochazku = false; }
};

// "Mzdy → Docházka" opened on the page of the wage basis.
void otevriPodklady(UzivatelskyProgram& program, TFormM15*& f)
{
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Ts("Docházka")}));
    f = program.okno<TFormM15>();
    ASSERT_TRUE(f);
    f->PageControl1->setCurrentWidget(f->TabSheet1);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(PodkladyStrediska, TheCentreTheTransferThePersonSearchAndTheArchive)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const int obd = TM001.ObdobiMzdy;
    const int pred = QDate(obd / 100, obd % 100, 1).addMonths(-1).toString(QStringLiteral("yyyyMM")).toInt();
    // an established firm: its centres, two employees and their basis of this month and the last
    for (const char* sql : {"insert into HC52 (STRED, ANAL, NAZEV) values ('21', '0002', 'Dílna')",
                            "insert into HC52 (STRED, ANAL, NAZEV) values ('123', '0002', 'Sklad')",
                            "insert into HC52 (STRED, ANAL, NAZEV) values ('21', '0001', 'Režie')",
                            "insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, CISOSOBY, STRED, ANAL, HODSAZBA)"
                            " values (1, 'Nováková', 'Jana', '101', 8, 123, '21', '0002', 150)",
                            "insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, CISOSOBY, STRED, ANAL, HODSAZBA)"
                            " values (2, 'Dvořák', 'Petr', '101', 8, 124, '123', '0002', 120)"})
        testsupport::proved(firmaS(), Ts(sql));
    for (const auto& [c, o, s] : {std::tuple{1, obd, "21"}, std::tuple{1, pred, "21"}, std::tuple{2, obd, "123"}})
        testsupport::proved(firmaS(),
                            Ts("insert into M123 (OBDOBI, CPRACOV, CISOSOBY, PRIJMENI, JMENO, STRED, ANAL, HODSAZBA, CELKEMKC)"
                               " select :P1, CPRACOV, CISOSOBY, PRIJMENI, JMENO, :P2, '0002', HODSAZBA, 1000 from M020 where CPRACOV = :P3"),
                            {o, QString::fromLatin1(s), c});

    const ZapnutaDochazka volba(program);
    TFormM15* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(otevriPodklady(program, f));

    // the centres without the overhead analytic; the first is shown
    QStringList strediska;
    for (int i = 0; i < f->ComboBox1->count(); ++i) strediska << f->ComboBox1->itemText(i);
    EXPECT_EQ(strediska, (QStringList{Ts("123-0002  Sklad"), Ts("21-0002  Dílna")}));
    EXPECT_EQ(jmena(f), QStringList{Ts("Dvořák Petr")});
    f->ComboBox1->setCurrentIndex(1);
    emit f->ComboBox1->activated(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(jmena(f), QStringList{Ts("Nováková Jana")});
    EXPECT_EQ(f->LabelNazevStred->text(), Ts("Dílna"));

    // Nováková to the centre of three characters: this month's row only
    f->CRDBGridA31->setCurrentCell(0, 0);
    ASSERT_NO_FATAL_FAILURE(prevod(program, f, Ts("123-0002  Sklad")));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyS(QStringLiteral("select OBDOBI, CPRACOV, STRED, ANAL from M123 order by CPRACOV, OBDOBI")),
              (QStringList{QStringLiteral("%1|1|21|0002").arg(pred), QStringLiteral("%1|1|123|0002").arg(obd),
                           QStringLiteral("%1|2|123|0002").arg(obd)}));
    EXPECT_EQ(f->ComboBox1->currentText(), Ts("123-0002  Sklad"));
    EXPECT_EQ(jmena(f), (QStringList{Ts("Dvořák Petr"), Ts("Nováková Jana")}));

    // Dvořák's row changed by another workstation after the grid read it: refused, he stays
    testsupport::proved(firmaS(), QStringLiteral("update M123 set ODMENY = 500 where CPRACOV = 2"));
    f->CRDBGridA31->setCurrentCell(0, 0);
    program.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(prevod(program, f, Ts("21-0002  Dílna")));
    ASSERT_EQ(program.odpovedi().texts().size(), 1);
    EXPECT_EQ(radkyS(QStringLiteral("select STRED, ODMENY from M123 where CPRACOV = 2")), QStringList{QStringLiteral("123|500")});

    // the person search: a surname's beginning, Enter takes the person over with his centre
    program.odpovedi().clear();
    testsupport::prepis(f->DBEdit2, QStringLiteral("nov"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->GridPrac->isVisible());
    ASSERT_EQ(f->GridPrac->rowCount(), 1);
    EXPECT_EQ(f->GridPrac->item(0, 0)->text(), Ts("Nováková"));
    EXPECT_FALSE(f->btnOpravit->isEnabled());
    f->GridPrac->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->GridPrac->isVisible());
    EXPECT_TRUE(f->btnOpravit->isEnabled());
    // her centre is Sklad now; the grid stands on her
    EXPECT_EQ(f->ComboBox1->currentText(), Ts("123-0002  Sklad"));
    ASSERT_GE(f->CRDBGridA31->currentRow(), 0);
    EXPECT_EQ(f->Podklady()[size_t(f->CRDBGridA31->currentRow())].CPracov, 1);

    // the archive of the last month is shown, never corrected
    EXPECT_EQ(f->DBEdit3->text(), QString::number(pred));
    UzivatelskyProgram::klikni(f->CheckBox1);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->CheckBox1->isChecked());
    EXPECT_TRUE(jmena(f).isEmpty());   // nobody was in Sklad last month
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Ts("Prohlížení archivu, nelze provést opravu !")});
}

// A write the database refuses: the message, the centre's rows as they were,
// and the correction still open with what the clerk typed.
TEST(PodkladyStrediska, AFailedWriteKeepsTheCorrectionOpen)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const int obd = TM001.ObdobiMzdy;
    testsupport::proved(firmaS(), Ts("insert into HC52 (STRED, ANAL, NAZEV) values ('21', '0002', 'Dílna')"));
    testsupport::proved(firmaS(), Ts("insert into M123 (OBDOBI, CPRACOV, CISOSOBY, PRIJMENI, JMENO, STRED, ANAL, HODSAZBA, ODPRAC_HOD,"
                                     " ODMENY) values (:P1, 1, 123, 'Nováková', 'Jana', '21', '0002', 150, 160, 0)"),
                        {obd});
    // what the database does to a row it cannot take
    testsupport::proved(firmaS(), QStringLiteral("create exception E_ODMENY 'odmena mimo rozsah'"));
    testsupport::proved(firmaS(), QStringLiteral("create trigger M123_TEST for M123 before insert as begin"
                                                 " if (new.ODMENY > 100000) then exception E_ODMENY; end"));
    const ZapnutaDochazka volba(program);
    TFormM15* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(otevriPodklady(program, f));
    ASSERT_EQ(jmena(f), QStringList{Ts("Nováková Jana")});

    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    QTableWidget* g = f->CRDBGridA31;
    const int c = f->sloupec(QStringLiteral("ODMENY"));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(0, c)).center());
    UzivatelskyProgram::pis(QStringLiteral("200000"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Ts("Při zápisu dat docházky došlo k chybě !")});
    EXPECT_TRUE(f->bF9);
    EXPECT_EQ(f->Podklady().at(0)["ODMENY"], Currency::fromInt(200000));
    EXPECT_EQ(radkyS(QStringLiteral("select CPRACOV, ODMENY from M123")), QStringList{QStringLiteral("1|0")});

    // mended, it goes in
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(0, c)).center());
    UzivatelskyProgram::pis(QStringLiteral("2000"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(radkyS(QStringLiteral("select CPRACOV, ODMENY from M123")), QStringList{QStringLiteral("1|2000")});
}
