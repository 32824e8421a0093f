#include "faktury/fakturytest.h"
#include <QPushButton>
#include <QTableView>
#include <cstring>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"

namespace fakturytest {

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

void FakturyTest::SetUp()
{
    program = std::make_unique<testsupport::UzivatelskyProgram>();
    program->odpovedi().clear();
}

void FakturyTest::TearDown()
{
    kniha_ = nullptr;
    program.reset();
}

db::Database& FakturyTest::data() { return DataModule1->pFIBDBData; }

void FakturyTest::vlozFakturu(const Faktura& f, const std::vector<Sloupce>& radky)
{
    const QDate dnes = QDate::currentDate();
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

} // namespace fakturytest
