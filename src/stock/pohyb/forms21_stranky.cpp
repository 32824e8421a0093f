// The stock-movement window: what changing the page brings up to date. The
// sale-price page spreads the acquisition costs over the goods lines first
// and shows only the lines that carry a sale price; the cost page shows the
// goods' value and the costs; each page gives the focus to its grid.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "shared/context/seznamoken.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/nakladydokladu.h"

namespace forms21_stranky_p {

constexpr int kStrankaPolozky = 0;
constexpr int kStrankaNaklady = 1;
constexpr int kStrankaCeny = 2;
constexpr int kStrankaFaktura = 3;
constexpr int kStrankaText = 5;
// The picker below the pages that show no lines to fill keeps this height.
constexpr int kNizkyVyber = 50;

} // namespace forms21_stranky_p

void TFormS21::PostavStranky()
{
    if (!PageControl1) return;
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int stranka) { PageControl1Change(stranka); });
}

void TFormS21::PageControl1Change(int stranka)
{
    using namespace forms21_stranky_p;
    MemTable& r = pamet.S092;
    // Every page but the sale prices shows all the lines.
    if (CheckBoxFaktPol) CheckBoxFaktPol->setChecked(true);
    if (r.isActive()) {
        try {
            CheckBoxFPolClick();
        } catch (const MemTableError&) {
        }
    }
    // The picker has its room on the lines page; the price and invoice pages
    // want theirs.
    if (Panel6) Panel6->setMaximumHeight(stranka == kStrankaCeny || stranka == kStrankaFaktura ? kNizkyVyber : QWIDGETSIZE_MAX);
    if (stranka == kStrankaFaktura) {
        VypocetSouctu(0);
        PageControl1->widget(stranka)->setFocus();
    } else if (stranka == kStrankaText) {
        if (Memo1) Memo1->setFocus();
    }
    if (stranka == kStrankaPolozky) {
        UkazSouctyNakladu();
    } else if (stranka == kStrankaNaklady) {
        UkazSouctyNakladu();
        if (DBGridNaklady) DBGridNaklady->setFocus();
    } else if (stranka == kStrankaCeny) {
        RozpocitejNaklady();
        UkazSouctyNakladu();
        if (r.isActive() && r.RecNo() > 1) r.First();
        if (CheckBoxFaktPol) CheckBoxFaktPol->setChecked(false);
        if (r.isActive()) {
            try {
                CheckBoxFPolClick();
            } catch (const MemTableError&) {
            }
        }
        if (DBGridCeny) DBGridCeny->setFocus();
    }
}

void TFormS21::RozpocitejNaklady()
{
    stock::pohyb::SazbyRozpoctu s;
    s.snizena = stav.S003.DPH1;
    s.zakladni = stav.S003.DPH2;
    s.druhaSnizena = stav.S003.DPH3;
    const QString zprava = stock::pohyb::RozpocitejNakladyDokladu(pamet.S092, pamet.S093, stav.S003.Typ.str(), s);
    if (!zprava.isEmpty()) UkazInfo1(2, zprava);
}
