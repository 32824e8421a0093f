#include "support/fakturytest.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <cstring>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/formu01.h"
#include "reports/nahledpdf.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace fakturytest {

NahledyPdf::NahledyPdf(bool zkusebniPredloha) : stroj_(std::make_unique<SpoustecTisku>())
{
    if (zkusebniPredloha)
        stroj_->NactiPredlohu = [this](TSestava& s) {
            predlohy << s.Parametry().value(0);
            s.setPredloha({"I,3,2,1,20,0",
                           R"~(T,2,FAKTURA,0,0,150,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~",
                           R"~(T,2,NAZEV,160,0,300,20,Arial,10,0,0,0,0,238,"",0,0,0,"",0,"")~"});
            return true;
        };
    stroj_->Nahled = [this](TSestava& s) {
        QString f = dir.filePath(QStringLiteral("nahled%1.pdf").arg(pdf.size()));
        WritePDF1(s.Vystup(), false, f, false);
        pdf << f;
    };
    EXPECT_TRUE(FormU01);
    if (!FormU01) return;
    puvodni_ = FormU01->strojSestav();
    FormU01->NastavStrojSestav(stroj_.get());
}

NahledyPdf::~NahledyPdf()
{
    if (FormU01 && puvodni_) FormU01->NastavStrojSestav(puvodni_);
}

namespace {

// The columns given override the defaults of the same name.
testsupport::SloupceRadku spoj(const Sloupce& vychozi, const Sloupce& dane)
{
    testsupport::SloupceRadku r;
    for (const auto& [n, v] : vychozi) {
        bool dano = false;
        for (const auto& [m, w] : dane) dano = dano || qstricmp(n, m) == 0;
        if (!dano) r.emplace_back(n, v);
    }
    for (const auto& p : dane) r.push_back(p);
    return r;
}

} // namespace

struct FakturyTest::Nastaveni {
    TH002Rec th002 = TH002;
    TS001Rec ts001 = TS001;
    TU001Rec tu001 = TU001;
    TU002Rec tu002 = TU002;
};

void FakturyTest::SetUp()
{
    nastaveni_ = std::make_shared<Nastaveni>();
    program = std::make_unique<testsupport::UzivatelskyProgram>();
    program->odpovedi().clear();
}

void FakturyTest::TearDown()
{
    kniha_ = nullptr;
    program.reset();
    if (nastaveni_) {
        TH002 = nastaveni_->th002;
        TS001 = nastaveni_->ts001;
        TU001 = nastaveni_->tu001;
        TU002 = nastaveni_->tu002;
    }
}

void FakturyTest::bezTiskuAZauctovani()
{
    TU002.FVTiskFa = 0;
    TU001.FVUctPoZap = 0;
}

db::Database& FakturyTest::data() { return DataModule1->pFIBDBData; }

void FakturyTest::vlozFakturu(const Faktura& f, const std::vector<Sloupce>& radky)
{
    const QDate dnes = programtime::today();
    const Sloupce hlava = {
        {"FAKTURA", f.cislo},       {"KNIHA", 1},          {"DRUH", "B"},           {"PUVOD", "F"},
        {"NAZEV", "ALFA"},          {"NAZEV1", "ALFA s.r.o."}, {"DATVYST", dnes},   {"DATDPH", dnes},
        {"DATSPLAT", dnes.addDays(14)}, {"MENA", "CZK"},   {"KURZ", 1},             {"KOEFKURZU", 1},
        {"DPH1", 12},               {"DPH2", 21},          {"DPH3", 12},            {"FAKTCELK", 0},
        {"KCCELC", 0},              {"KRCM", 0},           {"KCZAPL", 0},           {"CMZAPL", 0},
        {"FORMAUHR", "P"},          {"PP", "N"},           {"OPRAVNYDD", "N"},      {"ZAUCT", "N"},
    };
    testsupport::vloz(data(), "H023", spoj(hlava, f.sloupce));
    int radek = 0;
    for (const Sloupce& r : radky) {
        ++radek;
        testsupport::vloz(data(), "H024", spoj({{"FAKTURA", f.cislo}, {"RADEK", radek}, {"DRUH", "B"}}, r));
    }
}

TFormU13* FakturyTest::otevriKnihu()
{
    program->odpovedi().clear();
    EXPECT_TRUE(program->menu({QStringLiteral("Účetnictví"), QStringLiteral("Faktury vystavené")}));
    zpracuj();
    kniha_ = program->okno<TFormU13>();
    EXPECT_TRUE(kniha_) << "the book did not open";
    return kniha_;
}

TFrameUF3* FakturyTest::ramec() const { return kniha_ ? kniha_->FrameUF3 : nullptr; }

QWidget* FakturyTest::najdi(const QString& jmeno) const
{
    QWidget* w = kniha_ ? kniha_->findChild<QWidget*>(jmeno) : nullptr;
    if (!w) ADD_FAILURE() << "no widget " << jmeno.toStdString();
    return w;
}

QPushButton* FakturyTest::tlacitko(const QString& text) const
{
    if (!kniha_) return nullptr;
    for (QPushButton* b : kniha_->findChildren<QPushButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

bool FakturyTest::naFakturu(qint64 cislo)
{
    if (!kniha_) return false;
    const bool ok = kniha_->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(cislo)});
    zpracuj();
    return ok;
}

int FakturyTest::radkuSeznamu() const
{
    if (!kniha_) return 0;
    kniha_->pFIBDataSet1->FetchAll();
    return kniha_->pFIBDataSet1->RecordCount();
}

QList<qint64> FakturyTest::cislaSeznamu() const
{
    QList<qint64> c;
    if (!kniha_) return c;
    TSeznamKnihy* s = kniha_->pFIBDataSet1;
    s->FetchAll();
    const int f = s->fieldIndex(QStringLiteral("FAKTURA"));
    for (int r = 0; f >= 0 && r < s->RecordCount(); ++r) c << s->text(r, f).toLongLong();
    std::sort(c.begin(), c.end());
    return c;
}

QStringList FakturyTest::zpravy() const { return program->odpovedi().texts(); }

TFormU13* FakturyTest::zacniNovou()
{
    TFormU13* k = kniha_ ? kniha_ : otevriKnihu();
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2) << "F2 began no entry";
    return k->bF2 ? k : nullptr;
}

void FakturyTest::napisDoHlavy(const QString& pole, const QString& text)
{
    QLineEdit* e = ramec() ? ramec()->EditPole(pole) : nullptr;
    ASSERT_TRUE(e) << "no head edit " << pole.toStdString();
    e->setFocus();
    zpracuj();
    e->selectAll();
    testsupport::pis(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
    zpracuj();
}

void napisDoBunky(TFormU13* kniha, const QString& pole, const QString& text)
{
    ASSERT_TRUE(kniha);
    QTableView* grid = kniha->FrameUF3->DBGridA2;
    MemTable& t = kniha->U224;
    const int c = kniha->FrameUF3->DataSourceA2->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    grid->setColumnHidden(c, false);
    grid->setFocus();
    grid->setCurrentIndex(kniha->FrameUF3->DataSourceA2->index(std::max(0, t.shownCurrentRow()), c));
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    const auto editor = [grid] {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && e->parentWidget() == grid->viewport() ? e : nullptr;
    };
    // A cell editor opened on entering the cell keeps the cell's text: the
    // user selects it first; where none opened, F2 opens it.
    if (!editor()) {
        QTest::keyClick(grid, Qt::Key_F2);
        testsupport::UzivatelskyProgram::zpracujUdalosti();
    }
    if (QLineEdit* e = editor()) {
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    }
    for (const QChar ch : text) testsupport::pis(QApplication::focusWidget() ? QApplication::focusWidget() : grid, QString(ch));
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Return);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

void pridejRadek(TFormU13* kniha, const QString& popis, const QString& mnoz, const QString& cena, const QString& typ)
{
    ASSERT_TRUE(kniha);
    QTableView* grid = kniha->FrameUF3->DBGridA2;
    MemTable& t = kniha->U224;
    grid->setFocus();
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    if (t.state() == MemTable::State::Browse) t.Append();
    for (const auto& [pole, text] : {std::pair{QStringLiteral("POPIS"), popis}, {QStringLiteral("MNOZ"), mnoz},
                                     {QStringLiteral("PCENA"), cena}, {QStringLiteral("TYPDPH"), typ}}) {
        if (text.isEmpty()) continue;
        napisDoBunky(kniha, pole, text);
        if (::testing::Test::HasFatalFailure()) return;
    }
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    if (t.state() != MemTable::State::Browse) t.Post();
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

void FakturyTest::napisDoBunky(const QString& pole, const QString& text) { fakturytest::napisDoBunky(kniha_, pole, text); }

void FakturyTest::pridejRadek(const QString& popis, const QString& mnoz, const QString& cena, const QString& typ)
{
    fakturytest::pridejRadek(kniha_, popis, mnoz, cena, typ);
}

void FakturyTest::zapsat()
{
    ASSERT_TRUE(kniha_);
    QPushButton* b = kniha_->btnZapsat;
    ASSERT_TRUE(b && b->isEnabled()) << "\"Zapsat\" is not enabled";
    klikni(b);
    zpracuj();
}

} // namespace fakturytest
