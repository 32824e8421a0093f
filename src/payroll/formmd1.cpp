#include "payroll/formmd1.h"
#include <QStyledItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Enter that ends the typing of a cell stores it at once and moves on as
// Enter in the grid does.
class DelegatMD1 : public QStyledItemDelegate {
public:
    DelegatMD1(TFormMD1* dialog, QObject* parent) : QStyledItemDelegate(parent), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            auto* editor = qobject_cast<QWidget*>(o);
            if (editor && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                dialog_->dalsiBunka();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TFormMD1* dialog_;
};

} // namespace

TFormMD1::TFormMD1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMD1"));
    auto* v = new QVBoxLayout(this);
    LabelNadpis = new QLabel(this);
    LabelNadpis->setObjectName(QStringLiteral("LabelNadpis"));
    v->addWidget(LabelNadpis);
    CRDBGrid1 = new QTableWidget(this);
    CRDBGrid1->setItemDelegate(new DelegatMD1(this, CRDBGrid1));
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    // Not on moving: Enter moves on without opening the next cell, typing opens it.
    CRDBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    CRDBGrid1->installEventFilter(this);
    v->addWidget(CRDBGrid1);
    auto* tl = new QHBoxLayout;
    btnUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btnUlozit->setObjectName(QStringLiteral("btnUlozit"));
    btnNeukladat = new QPushButton(QStringLiteral("Neukládat"), this);
    btnNeukladat->setObjectName(QStringLiteral("btnNeukladat"));
    btnUlozit->setAutoDefault(false);
    btnNeukladat->setAutoDefault(false);
    tl->addStretch();
    tl->addWidget(btnUlozit);
    tl->addWidget(btnNeukladat);
    v->addLayout(tl);
    connect(btnUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNeukladat, &QPushButton::clicked, this, &QDialog::reject);
    connect(CRDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (plni_ || !poZmene || it->column() >= int(sloupce_.size())) return;
        plni_ = true;
        poZmene(it->row(), sloupce_[size_t(it->column())].nazev);
        plni_ = false;
    });
    resize(720, 320);
}

void TFormMD1::Priprav(const QString& titulek, const QString& nadpis, const std::vector<Sloupec>& sloupce,
                       const std::vector<QStringList>& radky)
{
    plni_ = true;
    setWindowTitle(titulek);
    LabelNadpis->setText(nadpis);
    sloupce_ = sloupce;
    CRDBGrid1->clear();
    CRDBGrid1->setColumnCount(int(sloupce.size()));
    QStringList hl;
    for (const Sloupec& s : sloupce) hl << s.titulek;
    CRDBGrid1->setHorizontalHeaderLabels(hl);
    CRDBGrid1->setRowCount(0);
    std::vector<QStringList> r = radky;
    if (r.empty()) r.emplace_back();
    for (const QStringList& radek : r) {
        const int i = CRDBGrid1->rowCount();
        CRDBGrid1->insertRow(i);
        for (int c = 0; c < int(sloupce.size()); ++c) {
            auto* it = new QTableWidgetItem(c < radek.size() ? radek[c] : QString());
            if (sloupce[size_t(c)].jenCteni) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            CRDBGrid1->setItem(i, c, it);
        }
    }
    // The first column that can be written.
    int prvni = 0;
    while (prvni < int(sloupce.size()) && sloupce[size_t(prvni)].jenCteni) ++prvni;
    CRDBGrid1->setCurrentCell(0, prvni < int(sloupce.size()) ? prvni : 0);
    CRDBGrid1->setFocus();
    plni_ = false;
}

std::vector<QStringList> TFormMD1::Radky() const
{
    std::vector<QStringList> out;
    for (int r = 0; r < CRDBGrid1->rowCount(); ++r) {
        QStringList radek;
        bool neprazdny = false;
        for (int c = 0; c < CRDBGrid1->columnCount(); ++c) {
            auto* it = CRDBGrid1->item(r, c);
            const QString t = it ? it->text().trimmed() : QString();
            // a credit the dialog computed alone is no row typed
            if (!t.isEmpty() && !sloupce_[size_t(c)].jenCteni) neprazdny = true;
            radek << t;
        }
        if (neprazdny) out.push_back(radek);
    }
    return out;
}

int TFormMD1::sloupec(const QString& nazev) const
{
    for (size_t i = 0; i < sloupce_.size(); ++i)
        if (sloupce_[i].nazev == nazev) return int(i);
    return -1;
}

QString TFormMD1::text(int radek, const QString& nazev) const
{
    const int c = sloupec(nazev);
    auto* it = c >= 0 ? CRDBGrid1->item(radek, c) : nullptr;
    return it ? it->text().trimmed() : QString();
}

void TFormMD1::nastav(int radek, const QString& nazev, const QString& text)
{
    const int c = sloupec(nazev);
    if (c < 0 || radek < 0 || radek >= CRDBGrid1->rowCount()) return;
    const bool byl = plni_;
    plni_ = true;
    auto* it = CRDBGrid1->item(radek, c);
    if (!it) {
        it = new QTableWidgetItem;
        if (sloupce_[size_t(c)].jenCteni) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        CRDBGrid1->setItem(radek, c, it);
    }
    it->setText(text);
    plni_ = byl;
}

void TFormMD1::dalsiBunka()
{
    int r = CRDBGrid1->currentRow(), c = CRDBGrid1->currentColumn();
    if (r < 0) r = 0;
    const int n = int(sloupce_.size());
    for (int k = c + 1; k < n; ++k) {
        if (!sloupce_[size_t(k)].jenCteni) {
            CRDBGrid1->setCurrentCell(r, k);
            return;
        }
    }
    if (r + 1 >= CRDBGrid1->rowCount()) {
        plni_ = true;
        CRDBGrid1->insertRow(r + 1);
        for (int k = 0; k < n; ++k) {
            auto* it = new QTableWidgetItem;
            if (sloupce_[size_t(k)].jenCteni) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            CRDBGrid1->setItem(r + 1, k, it);
        }
        plni_ = false;
    }
    int prvni = 0;
    while (prvni < n && sloupce_[size_t(prvni)].jenCteni) ++prvni;
    CRDBGrid1->setCurrentCell(r + 1, prvni < n ? prvni : 0);
}

bool TFormMD1::eventFilter(QObject* o, QEvent* e)
{
    if (o == CRDBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            dalsiBunka();
            return true;
        }
        // Ctrl+Delete drops the current row.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier) && CRDBGrid1->currentRow() >= 0) {
            CRDBGrid1->removeRow(CRDBGrid1->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
