/*
 * Computes average earnings for a span of months within one year, lists them in a read-only grid,
 * and from the same rows updates the stored averages or prints them. A calculation checks the
 * typed period, keeps it in obdobi1_ and obdobi2_, and fills radky_, which is then copied into
 * M076 for the grid and the print. Update and print use that kept period, so editing the boxes
 * afterwards does not change what they work on. The overtime choice takes another route: it runs
 * its own update straight away and leaves radky_ empty, which keeps both follow-up buttons
 * disabled.
 */
#include "payroll/formmd5.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace {

QString Tmd5(const char* t) { return QString::fromUtf8(t); }

}   // namespace

TFormMD5::TFormMD5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMD5"));
    setWindowTitle(Tmd5("Průměry"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    auto* f = new QFormLayout;
    const Prumery::Rozsah r = Prumery::VychoziRozsah(TM001.Mes, TM001.Rok);
    auto edit = [this](const char* jmeno, int hodnota) {
        auto* e = new QLineEdit(QString::number(hodnota), this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaximumWidth(60);
        return e;
    };
    Mes1 = edit("Mes1", r.mes1);
    Mes2 = edit("Mes2", r.mes2);
    Rok = edit("Rok", r.rok);
    auto* mesice = new QHBoxLayout;
    mesice->addWidget(Mes1);
    mesice->addWidget(Mes2);
    f->addRow(Tmd5("Měsíc od-do"), mesice);
    f->addRow(Tmd5("Rok"), Rok);
    horni->addLayout(f);
    auto* zpusob = new QGroupBox(Tmd5("Způsob výpočtu"), this);
    auto* zl = new QVBoxLayout(zpusob);
    rbPrumer = new QRadioButton(Tmd5("Pracovně právní průměr"), zpusob);
    rbPrumer->setObjectName(QStringLiteral("rbPrumer"));
    rbPrescas = new QRadioButton(Tmd5("Průměry - přesčasy měsíční mzdy"), zpusob);
    rbPrescas->setObjectName(QStringLiteral("rbPrescas"));
    rbPrumer->setChecked(true);
    zl->addWidget(rbPrumer);
    zl->addWidget(rbPrescas);
    horni->addWidget(zpusob);
    auto tlacitko = [this](const char* jmeno, const char* text) {
        auto* b = new QPushButton(Tmd5(text), this);
        b->setObjectName(QLatin1String(jmeno));
        return b;
    };
    btnVypocet = tlacitko("btnVypocet", "Výpočet");
    btnZapis = tlacitko("btnZapis", "Aktualizace průměrů");
    btnTisk = tlacitko("btnTisk", "Tisk");
    btnKonec = tlacitko("btnKonec", "Konec");
    for (QPushButton* b : {btnVypocet, btnZapis, btnTisk, btnKonec}) horni->addWidget(b);
    l->addLayout(horni);

    // The table goes through NaplnTabulku with no rows before the model is attached; the same
    // function refills it around each calculation, so grid and print get one layout.
    Prumery::NaplnTabulku({}, M076);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new MemTableModel(&M076, Grid);
    model_->setReadOnly(true);
    Grid->setModel(model_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    l->addWidget(Grid, 1);
    resize(1150, 520);

    // The lambdas drop the checked argument of clicked, which the handlers do not take.
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] { btnZapisClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    povolVysledky();
    Mes1->setFocus();
}

void TFormMD5::povolVysledky()
{
    // The state follows radky_, not the grid, so this has to run after each change of radky_.
    const bool jsou = !radky_.empty();
    btnZapis->setEnabled(jsou);
    btnTisk->setEnabled(jsou);
}

void TFormMD5::btnVypocetClick()
{
    // An empty text means the months passed. A complaint about the months wins over one about the
    // year, so one message is shown at a time.
    const QString chyba = Prumery::KontrolaRozsahu(Mes1->text(), Mes2->text());
    bool okRok = false;
    const int rok = Rok->text().trimmed().toInt(&okRok);
    if (!chyba.isEmpty() || !okRok || rok < 1900 || rok > 9999) {
        ui::ShowMessage(chyba.isEmpty() ? Tmd5("Chybně zadaný rok: ") + Rok->text().trimmed() + QStringLiteral(" !") : chyba);
        return;
    }
    // Periods are year * 100 + month: months 1 and 3 of 2024 give 202401 and 202403. Division and
    // remainder by 100 take them apart again. Both ends share one year, so a span cannot cross New
    // Year.
    obdobi1_ = rok * 100 + Mes1->text().trimmed().toInt();
    obdobi2_ = rok * 100 + Mes2->text().trimmed().toInt();
    // The old rows go before anything new is tried. If the calculation fails or the overtime
    // question is declined, the grid stays empty instead of showing old averages beside the new
    // period.
    radky_.clear();
    Prumery::NaplnTabulku(radky_, M076);
    if (rbPrescas->isChecked()) {
        VypocetPrumPrescas(obdobi1_);
    } else {
        try {
            // The transaction ends with the try block, also on an exception, so it is not held
            // open while the error box waits. radky_ is assigned only when Spocitej returns; after
            // a failure it is still empty and the refill below shows no rows.
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            radky_ = Prumery::Spocitej(t, obdobi1_, obdobi2_, Prumery::NastaveniParametru());
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
        Prumery::NaplnTabulku(radky_, M076);
    }
    povolVysledky();
    Grid->setFocus();
}

void TFormMD5::VypocetPrumPrescas(int obdobi1)
{
    if (!ui::Question(Tmd5("Program vypočítá průměr pro přesčasy u pracovníků s měsíční mzdou podle aktuálního kalendáře.  "
                           "Opravdu provést aktualizaci průměrů pro přesčas ?")))
        return;
    // The two day counts from TM001 are added: 21 and 1 are passed on as 22. Only the first month
    // of the typed span is used here.
    const TVysledekUkonu v =
        Prumery::PrumeryPrescasu(DataModule1->pFIBDBData, Currency::fromInt(TM001.PracDnuMes + TM001.SvatkuMes), obdobi1);
    if (v) ui::ShowMessage(Tmd5("Výpočet průměrů pro přesčas byl proveden !"));
    else ui::ErrorBox(v.zprava);
}

void TFormMD5::btnZapisClick()
{
    if (radky_.empty() || !ui::Question(Tmd5("Opravdu provést aktualizaci průměrů ?"))) return;
    const TVysledekUkonu v = Prumery::Aktualizuj(DataModule1->pFIBDBData, radky_, obdobi1_, obdobi2_,
                                                 TM001.Prum2.trimmed() == QLatin1String("A"), TH002.CU);
    // On failure radky_ and the period stay as they were, so the update can be tried again without
    // recalculating.
    if (!v) {
        ui::ErrorBox(v.zprava);
        return;
    }
    // the payroll month's flag of the averages and the changed records, read again
    if (FormM01) {
        FormM01->NactiM001(true);
        FormM01->NactiM002(true);
    }
    // For 202401 and 202403 the period reads 1-3/2024.
    ui::ShowMessage(Tmd5("Průměry za období ") + QString::number(obdobi1_ % 100) + QLatin1Char('-') + QString::number(obdobi2_ % 100) +
                    QLatin1Char('/') + QString::number(obdobi1_ / 100) + Tmd5(" jsou aktualizovány !"));
    Grid->setFocus();
}

void TFormMD5::btnTiskClick()
{
    if (radky_.empty()) return;
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZPRUM1");
    // The parameters are a plain list told apart by position, so the order matters: both whole
    // periods first, then the two months and the shared year, such as 202401, 202403, 1, 3, 2024.
    uloha.parametry = QStringList{uloha.nazev,
                                  TH002.Nazev.str().trimmed(),
                                  QString::number(obdobi1_),
                                  QString::number(obdobi2_),
                                  QString::number(obdobi1_ % 100),
                                  QString::number(obdobi2_ % 100),
                                  QString::number(obdobi1_ / 100)};
    // The job gets a pointer to the grid's own table, not a copy, hence the move back to the first
    // row after the print.
    uloha.radky = &M076;
    uloha.tiskarna = AktualniTiskarna();
    // the template designer for the administrator, the preview for everyone else
    SpustSestavu(uloha, TH002.CU == 0 ? 51 : 21);
    M076.First();
    Grid->setFocus();
}
