// The search trees of the items book: the tree panel beside the list with the
// item trees, the list narrowed to the chosen node, the tree edited by hand or
// built from the items' key columns, and the marked items added to a node,
// taken out of it or made its index item.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/stromy.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/karty/sluzbas12.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/stromypolozek.h"
#include "stock/sluzby/stromyokno.h"

namespace {

QString Ts(const char* s) { return QString::fromUtf8(s); }
// Passed to the tree service when nodes are added, read and written, so these calls all work over
// the same nodes.
const QString uzlyStromu = QStringLiteral("SC15");

// The node's depth, counted by its parents: a top-level node has 0, its child 1, a grandchild 2.
int urovenUzlu(const QTreeWidgetItem* i)
{
    int u = 0;
    for (const QTreeWidgetItem* p = i->parent(); p; p = p->parent()) ++u;
    return u;
}

// The node's path from the top level down to it.
QList<stock::polozky::UzelStromu> cestaUzlu(QTreeWidgetItem* i)
{
    QList<stock::polozky::UzelStromu> c;
    // Climbing goes from the node upwards, so each step is put in front: for C under B under A the
    // list is A (0), B (1), C (2).
    for (QTreeWidgetItem* x = i; x; x = x->parent()) c.prepend({x->data(0, stock::UzelRole).toInt(), urovenUzlu(x), x->text(0)});
    return c;
}

} // namespace

// A question of an item among many: Yes, No, No to all, Yes to all.
stock::polozky::Odpoved stock::OtazkaProVsechny(QWidget* rodic, const QString& text)
{
    using stock::polozky::Odpoved;
    if (ui::currentResponder()) {
        // A scripted run answers Yes or No; Cancel stands for "No to all", Retry for "Yes to all".
        switch (ui::currentResponder()->next(ui::Kind::Question, text, Ts("Upozornění"))) {
        case ui::Yes: return Odpoved::Ano;
        case ui::Retry: return Odpoved::AnoVsem;
        case ui::Cancel: return Odpoved::NeVsem;
        default: return Odpoved::Ne;
        }
    }
    QMessageBox m(QMessageBox::Warning, Ts("Upozornění"), ui::displayText(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::YesToAll, rodic);
    m.setDefaultButton(QMessageBox::No);
    // The answers to all are only passed back here; the asking code must remember them and stop
    // asking, as skryt does.
    switch (SpustDialog(m)) {
    case QMessageBox::Yes: return Odpoved::Ano;
    case QMessageBox::YesToAll: return Odpoved::AnoVsem;
    case QMessageBox::NoToAll: return Odpoved::NeVsem;
    default: return Odpoved::Ne;
    }
}

void TFormS11::postavStromPolozek()
{
    if (!btnUkazStrom) return;
    // The button shows the items' trees wherever a search way is set.
    btnUkazStrom->setVisible(TS001.StromZpusob > 0 && TH002.Tablet != 1);
    // The click toggles the panel, so a second connection would open and close it at once; earlier
    // ones to this book are dropped first.
    disconnect(btnUkazStrom, &QPushButton::clicked, this, nullptr);
    connect(btnUkazStrom, &QPushButton::clicked, this, [this] { btnUkazStromClick(); });
    // The tree entries of the action menu, shown by the node chosen.
    if (MenuF8) {
        mnuF8Strom = MenuF8->addSeparator();
        mnuF8A01 = MenuF8->addAction(Ts("Přidat označené k uzlu"));
        mnuF8A01->setObjectName(QStringLiteral("mnuF8A01"));
        mnuF8A02 = MenuF8->addAction(Ts("Odebrat označené z uzlu"));
        mnuF8A02->setObjectName(QStringLiteral("mnuF8A02"));
        mnuF8A03 = MenuF8->addAction(Ts("Nastavit index položku uzlu"));
        mnuF8A03->setObjectName(QStringLiteral("mnuF8A03"));
        connect(mnuF8A01, &QAction::triggered, this, [this] { PridatKUzlu(); });
        connect(mnuF8A02, &QAction::triggered, this, [this] { OdebratZUzlu(); });
        connect(mnuF8A03, &QAction::triggered, this, [this] { NastavitIndexPolozku(); });
        connect(MenuF8, &QMenu::aboutToShow, this, [this] { menuF8Stromu(); });
        menuF8Stromu();
    }
}

void TFormS11::btnUkazStromClick()
{
    if (PanelH32 && PanelH32->isVisible()) {
        SkryjStrom();
        // With the panel hidden vybranyUzel gives no node, so the refresh takes the tree entries
        // out of the menu.
        menuF8Stromu();
        return;
    }
    OtevriStrom();
}

void TFormS11::OtevriStrom()
{
    SluzbyStromu* sluzby = VratSluzbyStromu();
    if (!sluzby) return;
    // Noted before PripravStrom runs, since afterwards TreeView1 exists; the connections below
    // must be made once, or each opening would add another set and one click would act several
    // times.
    const bool poprve = !TreeView1;
    PripravStrom();
    if (poprve) {
        connect(btnNovyUzel, &QPushButton::clicked, this, [this] {
            if (auto* s = VratSluzbyStromu()) s->NovyUzel(uzlyStromu, TreeView1);
            // The enabled save button is the sign by which ulozNeulozenyStrom knows of unsaved
            // edits, so a command that changes the tree has to enable it.
            btnUlozStrom->setEnabled(true);
            TreeView1->setFocus();
        });
        connect(btnNovaPolU, &QPushButton::clicked, this, [this] {
            if (auto* s = VratSluzbyStromu()) s->NovaPolU(uzlyStromu, TreeView1);
            btnUlozStrom->setEnabled(true);
            TreeView1->setFocus();
        });
        connect(btnZrusPolU, &QPushButton::clicked, this, [this] {
            if (auto* s = VratSluzbyStromu()) s->ZrusPolU(TreeView1);
            btnUlozStrom->setEnabled(true);
            TreeView1->setFocus();
        });
        connect(btnUlozStrom, &QPushButton::clicked, this, [this] { UlozStrom(0); });
        // Pending edits are saved before an option changes what the list shows.
        for (QCheckBox* c : {CheckBoxVyhledavat, CheckBoxVyhledUzel, CheckBoxNezarazene})
            connect(c, &QCheckBox::pressed, this, [this] { ulozNeulozenyStrom(); });
        // The other tree: opened as the first one was.
        disconnect(ComboBoxStrom, &QComboBox::currentIndexChanged, this, nullptr);
        // activated comes only from the user's choice, not from filling the box in code.
        // ComboBoxStromChange goes first, because OtevriStrom then loads the tree by stromID.
        connect(ComboBoxStrom, &QComboBox::activated, this, [this] {
            ComboBoxStromChange();
            OtevriStrom();
        });
        if (QAction* a = mnuTV1->findChild<QAction*>(QStringLiteral("mnuTV1_2")))
            connect(a, &QAction::triggered, this, [this] { VytvorStromPodleNastaveni(); });
        mnuTV1_23 = mnuTV1->addAction(Ts("Uložit strom pro způsob 3"));
        mnuTV1_23->setObjectName(QStringLiteral("mnuTV1_23"));
        connect(mnuTV1_23, &QAction::triggered, this, [this] { PrevodStromuProZpusob3(); });
        connect(mnuTV1, &QMenu::aboutToShow, this, [this] {
            // Building and converting are the administrator's, in the search way of key columns.
            const bool lze = TH002.Kod == 0 && TS001.StromZpusob == 2;
            for (QAction* a : mnuTV1->actions())
                if (a->objectName() == QLatin1String("mnuTV1_2") || a == mnuTV1_23) a->setVisible(lze);
        });
        TreeView1Change = [this](QTreeWidgetItem* u) { TreeView1Zmena(u); };
    }
    // Zero means that no tree has been chosen yet; later openings skip the filling and stay on the
    // tree last chosen.
    if (stromID == 0) {
        // Filling the box would send change signals along the way, so they are held back and
        // ComboBoxStromChange is called once when the box is complete.
        ComboBoxStrom->blockSignals(true);
        ComboBoxStrom->clear();
        try {
            ComboBoxStrom->addItems(VCteniFirmy([](db::Transaction& tr) { return stock::NactiStromyPolozek(tr); }));
        } catch (const std::exception& e) {
            // A failed read is only logged; the box stays empty and the opening ends below with
            // the message that no tree is defined.
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (ComboBoxStrom->count() > 0) ComboBoxStrom->setCurrentIndex(0);
        ComboBoxStrom->blockSignals(false);
        if (ComboBoxStrom->count() == 0) {
            ui::ShowMessage(Ts("Pro položky není definován žádný strom !"));
            SetFocus1();
            return;
        }
        ComboBoxStromChange();
    }
    UkazStrom();
    // Read anew at every opening, because TreeView1Zmena builds its condition from klicV and the
    // parameters may have changed meanwhile.
    klicV = stock::polozky::KlicoveUdaje(TS001.StromUdaje.str());
    iMaxV = stock::polozky::PosledniKlic(klicV);
    sluzby->NactiStrom(uzlyStromu, TreeView1, stromID);
    NastavStrom();
    if (PageControl1->currentIndex() == StrSeznam) TreeView1->setFocus();
    const bool maUzly = TreeView1->topLevelItemCount() > 0;
    // Searching by node needs nodes: for an empty tree the box is unticked, and TreeView1Zmena
    // then does nothing.
    CheckBoxVyhledavat->setEnabled(maUzly);
    CheckBoxVyhledavat->setChecked(maUzly);
    // An empty tree goes straight into editing for whoever may correct the items.
    if (!maUzly && (!FormH02 || FormH02->PravoTab(Tabulka, QStringLiteral("F9")))) OpravyStromu();
    menuF8Stromu();
}

// Takes over the two codes belonging to the tree stromID, sets the item frame by them and reads
// the list again; one non-empty code is enough for P010Init. When the read fails both are empty,
// so TS002 does not keep those of the tree shown before.
void TFormS11::NastavStrom()
{
    QString kodNaz, kodCen;
    try {
        const auto k = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::KodyStromu(tr, stromID); });
        kodNaz = k.first;
        kodCen = k.second;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    TS002.KodNaz = kodNaz;
    TS002.KodCen = kodCen;
    if (FrameSF1) {
        if (!kodNaz.isEmpty() || !kodCen.isEmpty()) FrameSF1->P010Init();
        else FrameSF1->TextInfoInit();
    }
    OpenDS1();
}

// A node counts as chosen only while the panel is visible, so a tree left hidden with a current
// node does not affect the menu or the commands.
QTreeWidgetItem* TFormS11::vybranyUzel() const
{
    return TreeView1 && PanelH32 && PanelH32->isVisible() ? TreeView1->currentItem() : nullptr;
}

// Narrows the list to the chosen node: PodminkaStromu makes a condition from the node numbers and
// the path, the condition goes to f5editW3 and its values to parametryW1, and only then does
// OpenDS1 read the list.
void TFormS11::TreeView1Zmena(QTreeWidgetItem* uzel)
{
    if (!uzel || !CheckBoxVyhledavat || !CheckBoxVyhledavat->isChecked()) return;
    const int zpusob = TS001.StromZpusob;
    QList<int> seznam;
    if (zpusob == 1) {
        // SeznamUzlu gives the numbers as a text split by commas; for "12,15," the empty last part
        // is skipped and 12 and 15 remain.
        for (const QString& s : stock::SeznamUzlu(TreeView1).split(QLatin1Char(','), Qt::SkipEmptyParts)) seznam << s.toInt();
    } else {
        // The memberships hold every ancestor of a node: the node itself finds them all.
        seznam << uzel->data(0, stock::UzelRole).toInt();
    }
    std::vector<stock::UzelCesty> cesta;
    // Unlike cestaUzlu, this path runs from the node up to the top: for C under B under A it is C
    // (2), B (1), A (0).
    for (QTreeWidgetItem* i = uzel; i; i = i->parent()) cesta.push_back({urovenUzlu(i), i->text(0)});
    QVariantMap p;
    QString podm;
    try {
        podm = VCteniFirmy([&](db::Transaction& tr) {
            return stock::PodminkaStromu(zpusob, seznam, cesta, klicV, stromID, stock::SloupcePolozek(tr), p,
                                         QStringLiteral("S010.Cislo"));
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // An empty condition, also the result of a failed read, leaves the list and the earlier
    // f5editW3 as they are. Way 0 goes on: f5editW3 is not touched, but the list is read again.
    if (zpusob != 0 && podm.isEmpty()) return;
    if (zpusob != 0) f5editW3 = podm;
    for (auto it = p.cbegin(); it != p.cend(); ++it) parametryW1.insert(it.key(), it.value());
    OpenDS1();
    menuF8Stromu();
}

// Writes the tree and ends the editing only if that succeeded; after a failure the nodes keep
// their flags and the caller gets false, as it does without the service or the tree.
bool TFormS11::UlozStrom(int zPor)
{
    SluzbyStromu* sluzby = VratSluzbyStromu();
    if (!sluzby || !TreeView1) return false;
    const bool ok = sluzby->ZapisStrom(uzlyStromu, TreeView1, stromID, zPor);
    if (ok) {
        // Back to browsing the tree as written.
        ZrusOpravyStromu();
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) (*it)->setFlags((*it)->flags() & ~Qt::ItemIsEditable);
    }
    TreeView1->setFocus();
    return ok;
}

// True when nothing was waiting or the write succeeded. PridatKUzlu and OdebratZUzlu stop on
// false, so they do not work with a node of a tree that could not be saved.
bool TFormS11::ulozNeulozenyStrom()
{
    if (!btnUlozStrom || !btnUlozStrom->isEnabled()) return true;
    return UlozStrom(0);
}

void TFormS11::menuF8Stromu()
{
    if (!mnuF8A01) return;
    QTreeWidgetItem* u = vybranyUzel();
    const int zpusob = TS001.StromZpusob;
    const QString nazev = u ? QStringLiteral("\"") + u->text(0) + QStringLiteral("\"") : QString();
    const bool oznacene = !f5key.isEmpty();
    mnuF8A01->setText(Ts("Přidat označené k uzlu ") + nazev);
    mnuF8A02->setText(Ts("Odebrat označené z uzlu ") + nazev);
    mnuF8A03->setText(Ts("Nastavit index položku uzlu ") + nazev);
    // Each entry needs a chosen node: with marked items way 2 offers adding, and way 3 adding and
    // removing; without marks way 3 offers the index item; other ways offer nothing.
    mnuF8A01->setVisible(u && oznacene && (zpusob == 2 || zpusob == 3));
    mnuF8A02->setVisible(u && oznacene && zpusob == 3);
    mnuF8A03->setVisible(u && !oznacene && zpusob == 3);
    mnuF8Strom->setVisible(mnuF8A01->isVisible() || mnuF8A02->isVisible() || mnuF8A03->isVisible());
}

void TFormS11::VytvorStromPodleNastaveni()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(Ts("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (TS001.StromZpusob == 0) {
        ui::ShowMessage(Ts("Není nastaven způsob vyhledávání \rProveďte nastavení parametrů !\rSklady - Nastavení parametrů - položky ..."));
        return;
    }
    const QStringList klice = stock::polozky::KlicoveUdaje(TS001.StromUdaje.str());
    // A list whose first key is empty counts as not set, whatever follows it.
    if (klice.isEmpty() || klice.first().isEmpty()) {
        ui::ShowMessage(Ts("Nejsou nastaveny klíčové údaje pro vyhledávání \rProveďte nastavení parametrů !\r"
                          "Sklady - Nastavení parametrů - položky ..."));
        return;
    }
    if (TreeView1->topLevelItemCount() > 0
        && !ui::QuestionDefaultNo(Ts("Stávající strom bude smazán a nahrazen nově vytvořeným !\r"
                                    "Opravdu chcete přepsat vyhledávací strom ?")))
        return;
    // Taken over only after every check and the question, so a refusal leaves klicV and iMaxV
    // unchanged.
    klicV = klice;
    iMaxV = stock::polozky::PosledniKlic(klicV);
    auto pocet = std::make_shared<int>(0);
    ProvedUkon(stock::polozky::UkonVytvorStrom(stromID, klicV, pocet));
    // Read back whether or not the work succeeded, so the panel shows the tree as stored.
    if (auto* s = VratSluzbyStromu()) s->NactiStrom(uzlyStromu, TreeView1, stromID);
    ZrusOpravyStromu();
}

void TFormS11::PrevodStromuProZpusob3()
{
    if (!ui::QuestionDefaultNo(Ts("Opravdu chcete převést aktuální strom ") + ComboBoxStrom->currentText() + Ts(" pro způsob 3 ?")))
        return;
    QList<QList<stock::polozky::UzelStromu>> cesty;
    // One path for each node, not only for the leaves: A with the children B and C gives A, then
    // A-B, then A-C.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) cesty << cestaUzlu(*it);
    auto pocet = std::make_shared<int>(0);
    ProvedUkon(stock::polozky::UkonPrevodNaClenstvi(stromID, klicV, cesty, pocet));
}

void TFormS11::PridatKUzlu()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(Ts("Nemáte oprávnění pro opravy !"));
        return;
    }
    // Must come before the node is read, so that its number and path are taken from the tree as
    // written.
    if (!ulozNeulozenyStrom()) return;
    QTreeWidgetItem* u = vybranyUzel();
    if (!u) return;
    stock::polozky::PridaniKUzlu p;
    p.strom = stromID;
    p.zpusob = TS001.StromZpusob;
    p.cesta = cestaUzlu(u);
    p.polozky = f5key;
    p.klicV = klicV;
    p.zeptej = [this](const QString& text) { return stock::OtazkaProVsechny(this, text); };
    if (!ProvedUkon(stock::polozky::UkonPridejKUzlu(p))) return;
    if (ui::Question(Ts("Zrušit označení vybraných položek ?"))) {
        f5key.clear();
        NastavPocetVet1();
    }
    OpenDS1();
    menuF8Stromu();
}

void TFormS11::OdebratZUzlu()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(Ts("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!ulozNeulozenyStrom()) return;
    QTreeWidgetItem* u = vybranyUzel();
    if (!u) return;
    if (!ProvedUkon(stock::polozky::UkonOdeberZUzlu(stromID, u->data(0, stock::UzelRole).toInt(), f5key))) return;
    if (ui::Question(Ts("Zrušit označení odebraných položek ?"))) {
        f5key.clear();
        NastavPocetVet1();
    }
    OpenDS1();
    menuF8Stromu();
}

void TFormS11::NastavitIndexPolozku()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(Ts("Nemáte oprávnění pro opravy !"));
        return;
    }
    QTreeWidgetItem* u = vybranyUzel();
    // Works on the current row of the list and not on the marks; menuF8Stromu offers the command
    // only when nothing is marked.
    if (!u || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    ProvedUkon(stock::polozky::UkonIndexPolozky(stromID, u->data(0, stock::UzelRole).toInt(), urovenUzlu(u),
                                                pFIBDataSet1->FieldText(QStringLiteral("CISLO"))));
    OpenDS1();
}
