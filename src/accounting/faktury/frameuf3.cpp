#include "accounting/faktury/frameuf3.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"

// The frame as the designer laid it out: the invoice head in three columns on
// PanelA1, and the pages "Položky" (lines and totals), "Další údaje",
// "Poštovní adresa" and the texts. Every head edit names its head field by
// its property "pole" and gets the frame's enter, exit and key handlers;
// read-only displays name it by "zobraz".
namespace {

const QColor kInfoBk(255, 255, 225);

} // namespace

TFrameUF3::TFrameUF3(QWidget* parent) : TFrameSF0(parent)
{
    setObjectName(QStringLiteral("FrameUF3"));
    vytvorHlavu();
    // The base's text page moves behind the invoice's own pages.
    PageControlA1->removeTab(PageControlA1->indexOf(TabSheetA21));
    vytvorSoucty();
    vytvorDalsiUdaje();
    vytvorAdresu();
    vytvorTexty();
    vytvorTlacitka();
    // "CELKEM" and the invoice total, wider than the base's "Celkem Kč:".
    StatusPanel(4)->setFixedWidth(190);
    StatusPanel(4)->setText(QStringLiteral("CELKEM "));
    connect(CheckBoxDDPP, &QCheckBox::clicked, this, [this] { CheckBoxDDPPClick(); });
    connect(CheckBoxDDPP, &QCheckBox::toggled, this, [this] { UkazBarvyDatumu(); });
}

TFrameUF3::~TFrameUF3()
{
    // A cell still open in the lines grid is committed when the grid lets its
    // model go, and the owner's recomputation then shows the head on this
    // frame: that has to happen while the frame is still whole.
    if (DBGridA2) DBGridA2->setModel(nullptr);
    delete DataSourceA1;
    DataSourceA1 = nullptr;
}

QLineEdit* TFrameUF3::registruj(QLineEdit* e, const char* pole)
{
    const QString p = QString::fromLatin1(pole).toUpper();
    if (!editPole_.contains(p)) editPole_.insert(p, e);
    zobrazeni_.append({e, p});
    return e;
}

QLineEdit* TFrameUF3::edit(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setProperty("pole", QString::fromLatin1(pole).toUpper());
    e->setGeometry(x, y, sirka, 22);
    NavazEditHlavicky(e);
    return registruj(e, pole);
}

QLineEdit* TFrameUF3::zobraz(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    if (pole) e->setProperty("zobraz", QString::fromLatin1(pole).toUpper());
    e->setGeometry(x, y, sirka, 22);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kInfoBk);
    e->setPalette(p);
    return pole ? registruj(e, pole) : e;
}

void TFrameUF3::popisek(QWidget* rodic, const QString& text, int x, int y, int sirka)
{
    auto* l = new QLabel(text, rodic);
    l->setGeometry(x, y + 2, sirka, 20);
}

// The head: customer on the left, payment, dates and currency in the middle,
// the two kinds of tax document on the right.
void TFrameUF3::vytvorHlavu()
{
    const int x1 = 8, e1 = 120, x2 = 430, e2 = 560, x3 = 850, r = 26;
    LabelA01->setText(QStringLiteral("Kniha / číslo fa"));
    LabelA01->setGeometry(x1, 10, 110, 20);
    DBEditA01->move(e1, 8);
    DBEditA01B->setProperty("pole", QStringLiteral("FAKTURA"));
    DBEditA01B->setGeometry(e1 + 45, 8, 100, 22);
    registruj(DBEditA01, "KNIHA");
    registruj(DBEditA01B, "FAKTURA");
    // The number of an opening balance is typed here (read-only otherwise): a click reaches it and leaving it stores it.
    DBEditA01B->setFocusPolicy(Qt::ClickFocus);
    NavazEditHlavicky(DBEditA01B);
    auto* datum = new QLabel(QStringLiteral("Datum\nvystavení"), PanelA1);
    datum->setGeometry(e1 + 150, 2, 70, 30);
    DBEditA01C = edit(PanelA1, "DBEditA01C", "DATVYST", e1 + 220, 8, 85);
    popisek(PanelA1, QStringLiteral("Odběratel"), x1, 8 + r);
    edit(PanelA1, "DBEditA02", "NAZEV", e1, 8 + r, 305);
    popisek(PanelA1, QStringLiteral("Ulice, č.p. "), x1, 8 + 2 * r);
    edit(PanelA1, "DBEditA04", "ULICE", e1, 8 + 2 * r, 305);
    popisek(PanelA1, QStringLiteral("Obec / PSČ"), x1, 8 + 3 * r);
    edit(PanelA1, "DBEditA05", "MISTO", e1, 8 + 3 * r, 230);
    edit(PanelA1, "DBEditA05B", "PSC", e1 + 235, 8 + 3 * r, 70);
    popisek(PanelA1, QStringLiteral("Země / Kód"), x1, 8 + 4 * r);
    edit(PanelA1, "DBEditA06", "ZEME", e1, 8 + 4 * r, 250);
    edit(PanelA1, "DBEditA06B", "KODZEME", e1 + 255, 8 + 4 * r, 50);
    popisek(PanelA1, QStringLiteral("IČ / DIČ"), x1, 8 + 5 * r);
    edit(PanelA1, "DBEditA07", "ICO", e1, 8 + 5 * r, 100);
    edit(PanelA1, "DBEditA07B", "DIC", e1 + 105, 8 + 5 * r, 130);
    btnAres = new QPushButton(QStringLiteral("ARES"), PanelA1);
    btnAres->setObjectName(QStringLiteral("btnAres"));
    btnAres->setFocusPolicy(Qt::NoFocus);
    btnAres->setGeometry(e1 + 240, 8 + 5 * r, 65, 22);

    popisek(PanelA1, QStringLiteral("Forma úhrady"), x2, 8, 130);
    edit(PanelA1, "DBEditA08", "FORMAUHR", e2, 8, 30);
    zobraz(PanelA1, "DBEditA08B", "NAZEVFUHR", e2 + 35, 8, 190);
    popisek(PanelA1, QStringLiteral("Kód / číslo účtu"), x2, 8 + r, 130);
    edit(PanelA1, "DBEditA09", "KU1", e2, 8 + r, 30);
    zobraz(PanelA1, "DBEditA09B", "CISLOUCTU", e2 + 35, 8 + r, 140);
    zobraz(PanelA1, "DBEditA09C", "SMER", e2 + 180, 8 + r, 45);
    popisek(PanelA1, QStringLiteral("Druh dod. / KSym"), x2, 8 + 2 * r, 130);
    edit(PanelA1, "DBEditA10", "DRUHDOD", e2, 8 + 2 * r, 165);
    edit(PanelA1, "DBEditA10B", "KSYM", e2 + 170, 8 + 2 * r, 55);
    LabelA11 = new QLabel(QStringLiteral("Dat.DPH/Období/KH"), PanelA1);
    LabelA11->setObjectName(QStringLiteral("LabelA11"));
    LabelA11->setGeometry(x2, 10 + 3 * r, 130, 20);
    edit(PanelA1, "DBEditA11", "DATDPH", e2, 8 + 3 * r, 85);
    edit(PanelA1, "DBEditA11B", "OBDOBIDPH", e2 + 90, 8 + 3 * r, 65);
    edit(PanelA1, "DBEditA11C", "OBDOBIKH", e2 + 160, 8 + 3 * r, 65);
    LabelA12 = new QLabel(QStringLiteral("Datum splatn. / účet"), PanelA1);
    LabelA12->setObjectName(QStringLiteral("LabelA12"));
    LabelA12->setGeometry(x2, 10 + 4 * r, 130, 20);
    edit(PanelA1, "DBEditA12", "DATSPLAT", e2, 8 + 4 * r, 85);
    DBEditA12B = edit(PanelA1, "DBEditA12B", "UCETUC", e2 + 90, 8 + 4 * r, 70);
    popisek(PanelA1, QStringLiteral("Měna / Kurz"), x2, 8 + 5 * r, 130);
    edit(PanelA1, "DBEditA16", "MENA", e2, 8 + 5 * r, 50);
    DBEditA16B = edit(PanelA1, "DBEditA16B", "KURZ", e2 + 55, 8 + 5 * r, 90);

    CheckBoxOpravnyDD = new QCheckBox(QStringLiteral("Opravný DD"), PanelA1);
    CheckBoxOpravnyDD->setObjectName(QStringLiteral("CheckBoxOpravnyDD"));
    CheckBoxOpravnyDD->setGeometry(x3, 8, 120, 22);
    CheckBoxDDPP = new QCheckBox(QStringLiteral("Přij.platba"), PanelA1);
    CheckBoxDDPP->setObjectName(QStringLiteral("CheckBoxDDPP"));
    CheckBoxDDPP->setGeometry(x3, 8 + r, 120, 22);
    panelA1min = 40;
    panelA1max = 8 + 6 * r + 6;
    PanelA1->setFixedHeight(panelA1max);
    // Enter and Tab go from the book through the head fields in the order they
    // were laid out: made after the base frame's pages, they would otherwise
    // come after the pages and the lines grid in the focus chain, and Enter on
    // the book field of a new invoice would land on the pages' tab bar.
    QWidget* pred = DBEditA01;
    for (QLineEdit* e : PanelA1->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (e == DBEditA01 || !(e->focusPolicy() & Qt::TabFocus)) continue;
        QWidget::setTabOrder(pred, e);
        pred = e;
    }
}

// The frame's commands of an issued invoice; the window gives them their actions.
void TFrameUF3::vytvorTlacitka()
{
    btnB1->setText(QStringLiteral("Kontrola VIES"));
    btnB2->setText(QStringLiteral("Fakturace DL (SF4)"));
    btnB3->setText(QStringLiteral("Odečet plateb (SF5)"));
    // "Načíst kurz" and "Odečet záloh" take the places of the supplier-order
    // history and of the reservations, which an invoice has no use for.
    btnB5->disconnect();
    btnB5->setText(QStringLiteral("Načíst kurz"));
    btnB5->setEnabled(true);
    btnB6->disconnect();
    btnB6->setText(QStringLiteral("Odečet záloh"));
    for (QPushButton* b : {btnB1, btnB2, btnB3, btnB5, btnB6}) b->setVisible(true);
    auto* l = static_cast<QVBoxLayout*>(PanelB2->layout());
    btnPrepocetDPH = new QPushButton(QStringLiteral("Přepočet DPH (F5)"), PanelB2);
    btnPrepocetDPH->setObjectName(QStringLiteral("btnPrepocetDPH"));
    btnPrepocetDPH->setFocusPolicy(Qt::NoFocus);
    l->insertWidget(l->indexOf(btnB5) + 1, btnPrepocetDPH);

    PopupMenuA2 = new QMenu(DBGridA2);
    PopupMenuA2->setObjectName(QStringLiteral("PopupMenuA2"));
    mnuOdecetZalohy = PopupMenuA2->addAction(QStringLiteral("Odečet zálohy, daň.dokladu k přijaté platbě"));
    mnuOdecetZalohy->setObjectName(QStringLiteral("mnuOdecetZalohy"));
    mnuU224_A2 = PopupMenuA2->addAction(QStringLiteral("Import položek faktury z CSV souboru"));
    mnuU224_A2->setObjectName(QStringLiteral("mnuU224_A2"));
    connect(PopupMenuA2, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : PopupMenuA2->actions()) a->setEnabled(bF2a || bF9a);
    });
    DBGridA2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridA2, &QWidget::customContextMenuRequested, PopupMenuA2,
            [this](const QPoint& p) { PopupMenuA2->popup(DBGridA2->viewport()->mapToGlobal(p)); });
}

void TFrameUF3::NastavZdroje()
{
    TFrameSF0::NastavZdroje();
    if (DSA1 && (!DataSourceA1 || DataSourceA1->table() != DSA1)) {
        delete DataSourceA1;
        DataSourceA1 = new MemTableModel(DSA1);
        auto zmena = [this] {
            naplanujObnovu();
            emit DataSourceA1DataChange();
        };
        connect(DataSourceA1, &QAbstractItemModel::dataChanged, this, zmena);
        connect(DataSourceA1, &QAbstractItemModel::modelReset, this, zmena);
        connect(DataSourceA1, &QAbstractItemModel::rowsInserted, this, zmena);
        connect(DataSourceA1, &QAbstractItemModel::rowsRemoved, this, zmena);
    }
    UkazHlavicku();
}

QLineEdit* TFrameUF3::EditPole(const QString& pole) const
{
    return editPole_.value(pole.toUpper(), nullptr);
}
