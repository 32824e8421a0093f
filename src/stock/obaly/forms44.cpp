/*
 * Lists the rows of S051 in a window inherited from TFormH90 and adds a purchase and sale filter,
 * a rebuild of the table and two balance reports. A filter click puts its condition into f5editW2
 * and reopens the dataset. The rebuild runs the piece of work built in stock::obaly and then
 * refreshes the list. A report takes partner and item from the current row, loads their sums into
 * tisk_ and passes that table to the report run.
 */
#include "stock/obaly/forms44.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"
#include "stock/obaly/obaly.h"

TFormS44::TFormS44(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS44"));
    Tabulka = "S051";
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    RadioGroupNP = PridejFiltrSeznamu(RadioGroupNPBox, "RadioGroupNP", "Nákup-prodej", {"Všechno", "Nákup", "Prodej"});
    RadioGroupNP->button(0)->setChecked(true);
    connect(RadioGroupNP, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupNPClick(id); });
    btnVytvorSaldo = ui::Tlacitko(Panel2, p2, QStringLiteral("btnVytvorSaldo"), QStringLiteral("Vytvořit saldo"));
    connect(btnVytvorSaldo, &QPushButton::clicked, this, [this] { btnVytvorSaldoClick(); });
    // rebuilding the balance is for who has the right to it
    btnVytvorSaldo->setVisible(!FormH02 || FormH02->PravoTab(QStringLiteral("S051"), QStringLiteral("F2")));
    btnNova->setEnabled(false);
    btnOpravit->setEnabled(false);
}

TFormS44::~TFormS44() = default;

void TFormS44::StartProhlizeni()
{
    // the movements come from the stock documents, never typed
    btnNova->setEnabled(false);
    // The constructor disables these two buttons as well; repeating it here keeps them off
    // whenever browsing starts.
    btnOpravit->setEnabled(false);
}

void TFormS44::TestZrusit(bool& zrusit) { zrusit = false; }

void TFormS44::RadioGroupNPClick(int volba)
{
    if (!pFIBDataSet1->Active()) return;
    // Two conditions cover the whole table, because the rebuild stores DRUHDP as 1 or 2 only: a
    // document line with DRUHDP 5 was written as 2 and is listed under "Prodej". Choice 0 leaves
    // the condition empty.
    f5editW2 = volba == 1 ? QStringLiteral("(DRUHDP = 1)") : volba == 2 ? QStringLiteral("(DRUHDP = 2)") : QString();
    // Partner and item are remembered before OpenDS1 replaces the rows, so that Locate can return
    // to them. The pair is not the key of one movement, so the cursor may land on another movement
    // of the same partner and item.
    const QString nazev = pFIBDataSet1->IsEmpty() ? QString() : pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO"));
    const QString cislo = pFIBDataSet1->IsEmpty() ? QString() : pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    OpenDS1();
    pFIBDataSet1->FetchAll();
    if (!cislo.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("NAZEVDO;CISLO"), {nazev, cislo});
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

void TFormS44::btnVytvorSaldoClick()
{
    // The right is tested here as well as in the constructor, because hiding the button does not
    // stop a direct call of this public method. Without FormH02 both places let the user through.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S051"), QStringLiteral("F2")))
        return ui::ShowMessage(QStringLiteral("Nemáte oprávnění k vytvoření salda vratných obalů !"));
    if (!ui::Question(QStringLiteral("Saldokonto vratných obalů bude vyprázdněno\ra znovu vytvořeno ze skladových dokladů\r"
                                     "Chcete spustit vytvoření saldokonta obalů ?")))
        return;
    if (!ProvedUkon(stock::obaly::UkonVytvoreniSalda())) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Saldokonto vratných obalů bylo naplněno !"));
}

void TFormS44::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString r = rname.trimmed().toUpper();
    if (r != QLatin1String("TSKOBAL1") && r != QLatin1String("TSKOBAL2")) return;
    // Set before the checks for an empty list, so these two reports count as handled here even
    // when there is nothing to print. For other report names it stays as the caller left it.
    konecTisk = true;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->IsEmpty()) return ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
    const QString nazev = pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed();
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
    // Created at the first print and reused afterwards. It has to be a member or otherwise outlive
    // the job, since uloha.radky takes only a raw pointer to it.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        // The block ends the read transaction before the report starts; by then the rows are
        // copied into tisk_.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The last character of the name picks the selection: TSKOBAL1 sums the current item over
        // its partners, TSKOBAL2 the current partner over its items.
        stock::obaly::NactiSaldo(tr, r.endsWith(QLatin1Char('1')), nazev, cislo, *tisk_);
    }
    if (tisk_->IsEmpty()) return ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // the lines of the templates the stock documents' overview shares: the
    // firm, the period (none here), the kind of movement, the partner or item
    QStringList par(18);
    par[0] = uloha.nazev;
    par[1] = TH002.Nazev.str();
    const int np = RadioGroupNP->checkedId();
    par[4] = np == 1 ? QStringLiteral("Nákup") : np == 2 ? QStringLiteral("Prodej") : QStringLiteral("Všechno");
    par[17] = r.endsWith(QLatin1Char('1')) ? cislo : nazev;
    uloha.parametry = par;
    uloha.radky = tisk_.get();
    uloha.kopie = qMax(1, ulohaTisku.kopie);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void RegistrujKnihuObalu()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS44"),
        .tabulka = QStringLiteral("S051"),
        .prikaz = QStringLiteral("mnuVrObaly"),
        .titulek = QStringLiteral("Vratné obaly"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS44>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
