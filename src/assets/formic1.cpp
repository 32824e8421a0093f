// The asset code-list window: its list buttons.
#include "assets/formic1.h"
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The lists by button: object name, table, caption of the button, title of the
// list and the key columns the list is sorted and searched by.
struct SeznamMajetku {
    const char* jmeno;
    const char* tabulka;
    const char* tlacitko;
    const char* nazev;
    const char* trideni;
};

const SeznamMajetku kSeznamy[] = {
    {"btn11", "IC01", "Účetní druhy IM", "Účetní druhy IM", "DRUH"},
    {"btn12", "IC02", "Druhy pohybu IM", "Druhy pohybu IM", "DP"},
    {"btn13", "IC03", "Účtování pohybu IM", "Účtování pohybu IM", "DP;DRUH"},
    {"btn14", "IC04", "Odpisové skupiny", "Odpisové skupiny IM", "ROK;ODPSKUP"},
    {"btn15", "IC05", "Číselník SKP", "Číselník SKP", "ODPSKUP;PORCISLO"},
    {"btn21", "DC01", "Účetní druhy DM", "Účetní druhy DM", "DRUH"},
    {"btn22", "DC02", "Seznamy DM", "Seznamy DM", "SEZNAM"},
};

} // namespace

// Module number 7: the code-list window of the assets.
TFormIC1::TFormIC1(QWidget* parent) : TFormHC0(7, parent)
{
    setObjectName(QStringLiteral("FormIC1"));
    setWindowTitle(QStringLiteral("Číselníky IM"));
    btn11->setText(QString::fromUtf8(kSeznamy[0].tlacitko));
    int poradi = panelSeznamu->indexOf(btn11) + 1;
    for (const SeznamMajetku& s : kSeznamy) {
        if (&s == &kSeznamy[0]) continue;
        tlacitkoSeznamu(poradi, QLatin1String(s.jmeno), QString::fromUtf8(s.tlacitko), [this, s] {
            PrepniCis(QLatin1String(s.tabulka), QString::fromUtf8(s.nazev), QLatin1String(s.trideni));
        });
    }
    // The description of a classification item is long text: it has its page under the grid.
    TabSKP = new QGroupBox(QStringLiteral("SKP"), this);
    TabSKP->setObjectName(QStringLiteral("TabSKP"));
    auto* l = new QVBoxLayout(TabSKP);
    DBMemo1 = new QPlainTextEdit(TabSKP);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    l->addWidget(DBMemo1);
    TabSKP->hide();
    if (auto* levy = qobject_cast<QVBoxLayout*>(CRDBGrid1->parentWidget()->layout())) levy->addWidget(TabSKP);
    connect(model, &MemTableModel::currentRowChanged, this, [this](int) { ukazPopis(); });
    // In edit mode the description is typed into the current row like any of its cells.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        if (ukazuji_) return;
        // Outside edit mode the description is only shown: what was typed goes back.
        if (!RezimOprav() || Tabulka != QLatin1String("IC05") || !DatCis.isActive() || DatCis.IsEmpty()) return ukazPopis();
        if (DatCis.state() == MemTable::State::Browse) DatCis.Edit();
        DatCis.FieldByName(QStringLiteral("POPIS")).setAsString(DBMemo1->toPlainText());
    });
}

void TFormIC1::NastavDetail(const QString& tab)
{
    TabSKP->setVisible(tab == QLatin1String("IC05"));
    ukazPopis();
}

void TFormIC1::ukazPopis()
{
    ukazuji_ = true;
    const bool skp = Tabulka == QLatin1String("IC05") && DatCis.isActive() && !DatCis.IsEmpty() && DatCis.hasField(QStringLiteral("POPIS"));
    DBMemo1->setPlainText(skp ? DatCis.FieldByName(QStringLiteral("POPIS")).AsString() : QString());
    ukazuji_ = false;
}

void TFormIC1::btn11Click()
{
    if (FrmClosing) return;
    PrepniCis(QLatin1String(kSeznamy[0].tabulka), QString::fromUtf8(kSeznamy[0].nazev), QLatin1String(kSeznamy[0].trideni));
}
