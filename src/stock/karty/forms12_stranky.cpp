// The pages of the stock-card book whose grids correct the cards: selling
// prices, limits with the movements of the current card, and locations. Each
// page reads its own rows of the cards; an edit keeps what is typed in the
// page's rows until "Zapsat" writes it through the book's write routine or
// "Zrušit" reads the rows afresh.
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/sluzbas11.h"

namespace {

stock::StrankaKaret druhStranky(int s)
{
    return s == TFormS12::StrCeny ? stock::StrankaKaret::Ceny
           : s == TFormS12::StrLimity ? stock::StrankaKaret::Limity
                                      : stock::StrankaKaret::Poloha;
}

int indexStranky(int s)
{
    return s - TFormS12::StrCeny;
}

QString klicKartyRadku(const MemTable& t)
{
    return stock::KlicKarty(t.FieldByName(QStringLiteral("SKLAD")).AsInteger(), t.FieldByName(QStringLiteral("CISLO")).AsString());
}

}   // namespace

stock::TMrizkaOprav* TFormS12::mrizkaStranky(int stranka) const
{
    switch (stranka) {
    case StrCeny: return DBGridPCeny;
    case StrLimity: return DBGridLimity;
    case StrPoloha: return DBGridPoloha;
    default: return nullptr;
    }
}

MemTable* TFormS12::dataStranky(int stranka)
{
    switch (stranka) {
    case StrCeny: return &DatPCeny;
    case StrLimity: return &DatLimity;
    case StrPoloha: return &DatPoloha;
    default: return nullptr;
    }
}

stock::TMrizkaOprav* TFormS12::novaMrizka(QWidget* rodic, MemTable& data, const char* jmeno)
{
    auto* g = new stock::TMrizkaOprav(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* m = new MemTableModel(&data, g);
    m->setReadOnly(true);
    g->setModel(m);
    const int stranka = &data == &DatPCeny ? StrCeny : &data == &DatLimity ? StrLimity : StrPoloha;
    g->naEnter = [this, stranka] { enterVMrizce(stranka); };
    g->naKlavesu = [this, g, stranka](QKeyEvent* e) {
        // Space in the limits grid marks the card of the row and moves on.
        if (stranka == StrLimity && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && !bF9) {
            MemTable& d = DatLimity;
            if (d.IsEmpty()) return true;
            if (pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"),
                                     {QString::number(d.FieldByName(QStringLiteral("SKLAD")).AsInteger()),
                                      d.FieldByName(QStringLiteral("CISLO")).AsString()}))
                OznacVetu();
            const QModelIndex i = g->currentIndex();
            if (i.row() + 1 < g->model()->rowCount()) g->setCurrentIndex(g->model()->index(i.row() + 1, qMax(0, i.column())));
            g->viewport()->update();
            return true;
        }
        if (e->key() == Qt::Key_Return && e->modifiers() == Qt::NoModifier && !bF9) {
            const QModelIndex i = g->currentIndex();
            int sloupec = qMax(0, i.column());
            if (stranka == StrPoloha) sloupec = qMax(0, static_cast<MemTableModel*>(g->model())->columnOf(QStringLiteral("POLOHA")));
            if (i.row() + 1 < g->model()->rowCount()) g->setCurrentIndex(g->model()->index(i.row() + 1, sloupec));
            return true;
        }
        if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::ShiftModifier) {
            btnSF8->click();
            return true;
        }
        if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::ShiftModifier) {
            btnSF9Click();
            return true;
        }
        return KlavesaKnihy(e->key(), e->modifiers());
    };
    connect(m, &QAbstractItemModel::dataChanged, this,
            [this, stranka](const QModelIndex& i, const QModelIndex&) { poZmeneBunky(stranka, i); });
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g, m](int c) {
        const QString pole = m->fieldName(c).toUpper();
        // Ctrl+click during an edit adds the column to the tab stops or takes it out.
        if ((QApplication::keyboardModifiers() & Qt::ControlModifier) && bF9) {
            if (tabelator.contains(pole)) tabelator.removeAll(pole);
            else tabelator << pole;
            tabelator.sort();
            m->setHeaderData(c, Qt::Horizontal, tabelator.contains(pole) ? QColor(Qt::red) : QVariant(), Qt::BackgroundRole);
            g->setFocus();
            return;
        }
        if (bF9 || !JeIdentifikator(pole)) return;
        // A click sorts the list and the pages by the column.
        Q1order = pole;
        UlozKlice();
        OpenDS1();
        NastKlice();
        NactiStranku(PageControl1->currentIndex());
    });
    return g;
}

void TFormS12::postavMrizky()
{
    auto* ceny = new QWidget;
    auto* cl = new QVBoxLayout(ceny);
    LabelTabelator = new QLabel(QStringLiteral("Ctrl + levé tl.myši na záhlaví sloupce nastaví tabelátor"), ceny);
    LabelTabelator->setObjectName(QStringLiteral("LabelTabelator"));
    LabelTabelator->hide();
    cl->addWidget(LabelTabelator);
    DBGridPCeny = novaMrizka(ceny, DatPCeny, "DBGridPCeny");
    cl->addWidget(DBGridPCeny);
    PageControl1->addTab(ceny, QStringLiteral("Prodejní ceny"));

    auto* limity = new QWidget;
    auto* ll = new QVBoxLayout(limity);
    auto* panel = new QHBoxLayout;
    btnVypocetLimitu = new QPushButton(QStringLiteral("Výpočet limitů"), limity);
    btnVypocetLimitu->setObjectName(QStringLiteral("btnVypocetLimitu"));
    btnSmazatLimity = new QPushButton(QStringLiteral("Smazat limity"), limity);
    btnSmazatLimity->setObjectName(QStringLiteral("btnSmazatLimity"));
    for (QPushButton* b : {btnVypocetLimitu, btnSmazatLimity}) {
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
        panel->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { prikazPozdeji(b->text()); });
    }
    panel->addStretch();
    ll->addLayout(panel);
    DBGridLimity = novaMrizka(limity, DatLimity, "DBGridLimity");
    ll->addWidget(DBGridLimity, 3);
    DBGridA42 = new QTableView(limity);
    DBGridA42->setObjectName(QStringLiteral("DBGridA42"));
    DBGridA42->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridA42->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* pm = new MemTableModel(&DatA42, DBGridA42);
    pm->setReadOnly(true);
    DBGridA42->setModel(pm);
    ll->addWidget(DBGridA42, 1);
    PageControl1->addTab(limity, QStringLiteral("Limity"));
    connect(DBGridLimity->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nactiPohyby(); });

    auto* poloha = new QWidget;
    auto* pl = new QVBoxLayout(poloha);
    DBGridPoloha = novaMrizka(poloha, DatPoloha, "DBGridPoloha");
    pl->addWidget(DBGridPoloha);
    PageControl1->addTab(poloha, QStringLiteral("Poloha ve skladě"));
}

void TFormS12::NactiStranku(int stranka)
{
    MemTable* d = dataStranky(stranka);
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    if (!d || !g) return;
    // The list's current card, to stand on it again.
    QStringList klic;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        klic = {pFIBDataSet1->FieldText(QStringLiteral("SKLAD")), pFIBDataSet1->FieldText(QStringLiteral("CISLO"))};
    QVariantMap parametry;
    const QString sklady = podminkaSkladu(parametry, true);
    auto& puvodni = puvodni_[indexStranky(stranka)];
    puvodni.clear();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiStranku(tr, druhStranky(stranka), sklady, parametry, Q1uzivp, Q1order, *d);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze otevřít karty - ") + PageControl1->tabText(stranka));
        return;
    }
    const QStringList opravovane = stock::SloupceOprav(druhStranky(stranka));
    for (d->First(); !d->Eof(); d->Next()) {
        QHash<QString, QVariant>& r = puvodni[klicKartyRadku(*d)];
        for (const QString& c : opravovane) r.insert(c, d->FieldByName(c).AsVariant());
    }
    auto* m = static_cast<MemTableModel*>(g->model());
    TSloupce s;
    if (stranka == StrCeny) ColumnsInit(s, Tabulka, QStringLiteral("S011"), QStringLiteral("C"), 2, Q1order);
    else if (stranka == StrLimity) ColumnsInit(s, Tabulka, QStringLiteral("S011"), QStringLiteral("L"), 2, Q1order);
    else ColumnsInit(s, Tabulka, QStringLiteral("POLO"), QStringLiteral("A"), 2, Q1order);
    QStringList pole;
    for (const auto& c : s) {
        const int f = d->fieldIndex(c.field);
        if (f < 0) continue;
        pole << c.field.toUpper();
        if (!c.title.isEmpty()) d->fieldDef(f).displayLabel = c.title;
    }
    // "Zobrazit": only the marked or the found cards.
    const int z = zobrazit();
    if (z == 1 || z == 2) {
        const QStringList klice = z == 1 ? f5key : fxkey;
        d->setFilter([klice](const MemTable& t) { return klice.contains(klicKartyRadku(t), Qt::CaseInsensitive); });
        d->setFiltered(true);
    } else {
        d->clearFilter();
    }
    for (int f = 0; f < d->fieldCount(); ++f) {
        // A typed text is kept whole: a value too long for the card is refused with a message, never cut.
        if (d->fieldDef(f).type == MemFieldType::String) d->fieldDef(f).size = 0;
        d->fieldDef(f).readOnly = true;
        if (d->fieldDef(f).type == MemFieldType::Currency) d->fieldDef(f).displayFormat = QStringLiteral("#,##0.00");
    }
    m->setColumns(pole);
    m->setReadOnly(true);
    for (int c = 0; c < int(s.size()); ++c)
        if (s[size_t(c)].width > 0) g->setColumnWidth(c, s[size_t(c)].width);
    ObarviTitulky(*m, Q1order);
    if (klic.size() == 2) d->Locate(QStringLiteral("SKLAD;CISLO"), QVariantList{klic[0].toInt(), klic[1]});
    else d->First();
    const int r = d->IsEmpty() ? -1 : d->RecNo() - 1;
    if (r >= 0) g->setCurrentIndex(m->index(r, 0));
    if (stranka == StrLimity) nactiPohyby();
}

void TFormS12::nactiPohyby()
{
    if (DatLimity.IsEmpty() || !DatLimity.isActive()) {
        DatA42.Close();
        return;
    }
    const QModelIndex i = DBGridLimity->currentIndex();
    if (i.isValid()) DatLimity.moveToShownRow(i.row());
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("SELECT * FROM S22A\n WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO)\n ORDER BY DATUM DESC"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(DatLimity.FieldByName(QStringLiteral("SKLAD")).AsInteger());
        q.ParamByName(QStringLiteral("CISLO")).setString(DatLimity.FieldByName(QStringLiteral("CISLO")).AsString());
        q.ExecQuery();
        NaplnZDotazu(DatA42, q);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    TSloupce s;
    ColumnsInit(s, Tabulka, QStringLiteral("S22A"), QStringLiteral("A"), 2, QString());
    QStringList pole;
    for (const auto& c : s)
        if (DatA42.fieldIndex(c.field) >= 0) {
            pole << c.field.toUpper();
            if (!c.title.isEmpty()) DatA42.fieldDef(DatA42.fieldIndex(c.field)).displayLabel = c.title;
        }
    static_cast<MemTableModel*>(DBGridA42->model())->setColumns(pole);
}

void TFormS12::rozvrhniMrizku(int stranka)
{
    MemTable* d = dataStranky(stranka);
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    auto* m = static_cast<MemTableModel*>(g->model());
    const QStringList opravovane = stock::SloupceOprav(druhStranky(stranka));
    for (int f = 0; f < d->fieldCount(); ++f) d->fieldDef(f).readOnly = !opravovane.contains(d->fieldDef(f).name.toUpper());
    m->setReadOnly(false);
    for (int c = 0; c < m->columnCount(); ++c)
        m->setHeaderData(c, Qt::Horizontal,
                         tabelator.contains(m->fieldName(c).toUpper()) ? QVariant(QColor(Qt::red)) : QVariant(),
                         Qt::BackgroundRole);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    const int r = qMax(0, g->currentIndex().row());
    const int c = m->columnOf(opravovane.first());
    if (m->rowCount() > 0 && c >= 0) g->setCurrentIndex(m->index(r, c));
    g->setFocus();
}

void TFormS12::enterVMrizce(int stranka)
{
    stock::TMrizkaOprav* g = mrizkaStranky(stranka);
    auto* m = static_cast<MemTableModel*>(g->model());
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return;
    if (!bF9) {
        if (i.row() + 1 < m->rowCount()) g->setCurrentIndex(m->index(i.row() + 1, i.column()));
        return;
    }
    // The next tab stop to the right; past the last, the first of the next row.
    QList<int> zastavky;
    for (int c = 0; c < m->columnCount(); ++c)
        if (tabelator.contains(m->fieldName(c).toUpper()) && !g->isColumnHidden(c)) zastavky << c;
    if (zastavky.isEmpty()) return;
    for (int c : zastavky)
        if (c > i.column()) {
            g->setCurrentIndex(m->index(i.row(), c));
            return;
        }
    const int r = i.row() + 1 < m->rowCount() ? i.row() + 1 : i.row();
    g->setCurrentIndex(m->index(r, zastavky.first()));
}

QString TFormS12::typD(const QString& cislo)
{
    auto it = typyD_.constFind(cislo);
    if (it != typyD_.cend()) return *it;
    QString t;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select TYPD from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        if (!q.Eof()) t = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    typyD_.insert(cislo, t);
    return t;
}

void TFormS12::poZmeneBunky(int stranka, const QModelIndex& i)
{
    // A price typed on the prices page gives the other one by the item's VAT rate.
    if (stranka != StrCeny || !bF9 || prepocitavam_ || !i.isValid()) return;
    auto* m = static_cast<MemTableModel*>(DBGridPCeny->model());
    // The row is announced whole: the column typed into is the grid's current one.
    const int typovany = DBGridPCeny->currentIndex().isValid() ? DBGridPCeny->currentIndex().column() : i.column();
    const QString pole = m->fieldName(typovany).toUpper();
    if (pole != QLatin1String("PCENA") && pole != QLatin1String("PCENAD")) return;
    DatPCeny.moveToShownRow(i.row());
    const Currency c = DatPCeny.FieldByName(pole).AsCurrency();
    const QString druhe = pole == QLatin1String("PCENA") ? QStringLiteral("PCENAD") : QStringLiteral("PCENA");
    const Currency v = stock::DruhaCena(pole, c, typD(DatPCeny.FieldByName(QStringLiteral("CISLO")).AsString()));
    prepocitavam_ = true;
    const int sloupec = m->columnOf(druhe);
    if (sloupec >= 0) {
        m->setData(m->index(i.row(), sloupec), QVariant::fromValue(v), Qt::EditRole);
    } else {
        DatPCeny.fieldDef(DatPCeny.fieldIndex(druhe)).readOnly = false;
        DatPCeny.Edit();
        DatPCeny.FieldByName(druhe).setValue(QVariant::fromValue(v));
        DatPCeny.Post();
    }
    prepocitavam_ = false;
}

std::vector<stock::OpravaKarty> TFormS12::opravy(int stranka) const
{
    std::vector<stock::OpravaKarty> v;
    const MemTable* d = stranka == StrCeny ? &DatPCeny : stranka == StrLimity ? &DatLimity : &DatPoloha;
    const auto& puvodni = puvodni_[indexStranky(stranka)];
    const QStringList opravovane = stock::SloupceOprav(druhStranky(stranka));
    for (int r = 0; r < d->RecordCount(); ++r) {
        stock::OpravaKarty o;
        o.sklad = d->valueAt(r, d->fieldIndex(QStringLiteral("SKLAD"))).toInt();
        o.cislo = d->valueAt(r, d->fieldIndex(QStringLiteral("CISLO"))).toString();
        const auto p = puvodni.value(stock::KlicKarty(o.sklad, o.cislo));
        for (const QString& c : opravovane) {
            const QVariant nova = d->valueAt(r, d->fieldIndex(c));
            if (nova != p.value(c)) o.hodnoty.insert(c, nova);
        }
        if (!o.hodnoty.isEmpty()) v.push_back(o);
    }
    return v;
}

QStringList TFormS12::radkyZmenCen(const std::vector<stock::OpravaKarty>& o) const
{
    QStringList r;
    const auto& puvodni = puvodni_[indexStranky(StrCeny)];
    for (const stock::OpravaKarty& k : o)
        for (const QString& c : {QStringLiteral("PCENA"), QStringLiteral("PCENAD")}) {
            if (!k.hodnoty.contains(c)) continue;
            const QVariant stara = puvodni.value(stock::KlicKarty(k.sklad, k.cislo)).value(c);
            r << stock::RadekZmenyCeny(k.cislo, stara.value<Currency>(), k.hodnoty.value(c).value<Currency>(), c);
        }
    return r;
}

void TFormS12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    const int s = PageControl1->currentIndex();
    stock::TMrizkaOprav* g = mrizkaStranky(s);
    if (!g || !bF9) return;
    g->dokonciEditaci();
    if (MemTable* d = dataStranky(s); d && (d->state() == MemTable::State::Edit || d->state() == MemTable::State::Insert)) d->Post();
    // A value the card cannot keep is refused before anything is written.
    const QString chyba = stock::KontrolaOprav(druhStranky(s), opravy(s));
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        chybaZap = true;
    }
}

void TFormS12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.rutina = QStringLiteral("TFormS12.ZapisData");
    u.zprava = QStringLiteral("Chyba při zápisu změn !");
    const int s = PageControl1->currentIndex();
    if (s < StrCeny || s > StrPoloha) {
        u.prace = [&dokoncit](TTransakceKnihy&) { dokoncit = true; };
        return;
    }
    const auto o = opravy(s);
    if (s == StrCeny) seznamZmen = radkyZmenCen(o);
    if (MemTable* d = dataStranky(s); d && !d->IsEmpty()) klic1 = d->FieldByName(QStringLiteral("SKLAD")).AsString(),
                                                         klic2 = d->FieldByName(QStringLiteral("CISLO")).AsString();
    u.popis = popisZmeny;
    u.seznam = seznamZmen.join(QLatin1Char('\n'));
    const stock::StrankaKaret st = druhStranky(s);
    u.prace = [o, st, &dokoncit](TTransakceKnihy& t) {
        stock::ZapisOpravyKaret(t.rok, st, o, TS001.Sync, TH002.CU);
        dokoncit = true;
    };
}
