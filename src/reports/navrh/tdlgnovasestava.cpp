/*
 * Lets the user move item names from SrcList to DstList and choose a layout and options. Items are
 * moved and never copied, so a name stands in one list at a time, and presun is the one path for
 * the buttons and double clicks. The caller fills the lists with NaplnPolozky, runs the dialog
 * and, after acceptance, reads the choices through Volby. Of the ways out, "&Navrhnout" alone
 * passes the check in accept.
 */
#include "reports/navrh/tdlgnovasestava.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include "platform/ui.h"

TDlgNovaSestava::TDlgNovaSestava(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgNovaSestava"));
    setWindowTitle(QStringLiteral("Návrh nové předlohy"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Dostupné položky:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Vybrané položky:"), this), 0, 2);
    SrcList = new QListWidget(this);
    DstList = new QListWidget(this);
    for (QListWidget* l : {SrcList, DstList}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // the chosen items are put in order by dragging
    DstList->setDragDropMode(QAbstractItemView::InternalMove);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    DstList->setObjectName(QStringLiteral("DstList"));
    g->addWidget(SrcList, 1, 0, 4, 1);
    g->addWidget(DstList, 1, 2, 4, 1);
    // The buttons are built from a name and a caption in UTF-8; "&" in the caption marks the
    // keyboard shortcut.
    auto tlacitko = [this](const char* jmeno, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        return b;
    };
    IncludeBtn = tlacitko("IncludeBtn", ">");
    IncAllBtn = tlacitko("IncAllBtn", ">>");
    ExcludeBtn = tlacitko("ExcludeBtn", "<");
    ExAllBtn = tlacitko("ExAllBtn", "<<");
    int r = 1;
    // The four buttons take rows 1 to 4 of the middle column, the same rows that both lists span.
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) g->addWidget(b, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Styl předlohy:"), this), 5, 0);
    SBSloupec = new QToolButton(this);
    SBSloupec->setText(QStringLiteral("Sloupce"));
    SBRadek = new QToolButton(this);
    SBRadek->setText(QStringLiteral("Řádky"));
    // A button group is exclusive by default, so with one button checked below, exactly one style
    // is chosen at any time.
    auto* styl = new QButtonGroup(this);
    for (QToolButton* b : {SBSloupec, SBRadek}) {
        b->setCheckable(true);
        styl->addButton(b);
    }
    SBSloupec->setChecked(true);
    g->addWidget(SBSloupec, 6, 0);
    g->addWidget(SBRadek, 7, 0);
    CBPopisyPolozek = new QCheckBox(QStringLiteral("Popisy položek"), this);
    CBPopisyTextem = new QCheckBox(QStringLiteral("Popisy textem"), this);
    CBSledovatPodle = new QCheckBox(QStringLiteral("Pol. podle názvu"), this);
    g->addWidget(CBPopisyPolozek, 5, 2);
    g->addWidget(CBPopisyTextem, 6, 2);
    g->addWidget(CBSledovatPodle, 7, 2);
    BitBtn1 = tlacitko("BitBtn1", "&Formát papíru");
    OKBtn = tlacitko("OKBtn", "&Navrhnout");
    RucneBtn = tlacitko("RucneBtn", "&Ručně");
    // This button carries the caption "Storno" and is connected to reject, whatever its name says.
    HelpBtn = tlacitko("HelpBtn", "Storno");
    auto* spodek = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, OKBtn, RucneBtn, HelpBtn}) spodek->addWidget(b);
    g->addLayout(spodek, 8, 0, 1, 3);
    OKBtn->setDefault(true);

    connect(IncludeBtn, &QPushButton::clicked, this, [this] { presun(SrcList, DstList, false); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { presun(SrcList, DstList, true); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { presun(DstList, SrcList, false); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { presun(DstList, SrcList, true); });
    connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { presun(SrcList, DstList, false); });
    connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { presun(DstList, SrcList, false); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so the button does nothing until the owner
        // assigns a handler.
        if (OnFormatPapiru) OnFormatPapiru();
    });
    connect(OKBtn, &QPushButton::clicked, this, &TDlgNovaSestava::accept);
    // Ends through done and not accept, so an empty selection is no obstacle on this path.
    connect(RucneBtn, &QPushButton::clicked, this, [this] { done(Rucne); });
    connect(HelpBtn, &QPushButton::clicked, this, &QDialog::reject);
    obnovTlacitka();
}

// Empties both lists, so an earlier selection is lost and everything is on offer again.
void TDlgNovaSestava::NaplnPolozky(const QStringList& nazvy)
{
    SrcList->clear();
    DstList->clear();
    SrcList->addItems(nazvy);
    obnovTlacitka();
}

// Takes items out one at a time, keeping the index still after a removal because the next item
// slides into its place. With rows 1 and 3 of five selected, prvni is 1 and three items remain.
void TDlgNovaSestava::presun(QListWidget* z, QListWidget* kam, bool vse)
{
    int prvni = -1;
    // in the order of the list, so that items chosen together keep their order
    for (int i = 0; i < z->count();) {
        if (vse || z->item(i)->isSelected()) {
            if (prvni < 0) prvni = i;
            // takeItem hands over ownership and addItem gives it to the other list, so the item is
            // neither copied nor leaked.
            QListWidgetItem* it = z->takeItem(i);
            it->setSelected(false);
            kam->addItem(it);
        } else {
            ++i;
        }
    }
    z->setFocus();
    z->clearSelection();
    // Puts the cursor where the first moved item was, so a repeated click continues from there.
    // After moving the last of five rows, prvni is 4 and is limited to 3. An emptied list is
    // skipped, as the upper limit would be -1.
    if (z->count() > 0) z->setCurrentRow(std::clamp(prvni < 0 ? 0 : prvni, 0, z->count() - 1));
    obnovTlacitka();
}

void TDlgNovaSestava::obnovTlacitka()
{
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

// The names come out in the current order of DstList, including any dragging. The row layout needs
// no flag of its own: it is simply sloupce being false.
VolbyNoveSestavy TDlgNovaSestava::Volby() const
{
    VolbyNoveSestavy v;
    for (int i = 0; i < DstList->count(); ++i) v.polozky << DstList->item(i)->text();
    v.sloupce = SBSloupec->isChecked();
    v.popisy = CBPopisyPolozek->isChecked();
    v.popisyTextem = CBPopisyTextem->isChecked();
    v.podleNazvu = CBSledovatPodle->isChecked();
    return v;
}

// Returning without the base call keeps the dialog open with its lists untouched.
void TDlgNovaSestava::accept()
{
    if (DstList->count() == 0) {
        ui::ShowMessage(QStringLiteral("Nebyly vybrány žádné položky. Návrh nemůže být proveden!"));
        return;
    }
    QDialog::accept();
}
