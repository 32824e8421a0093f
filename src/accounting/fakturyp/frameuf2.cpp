#include "accounting/fakturyp/frameuf2.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/text/dates.h"
#include "documents/ts003.h"
#include "documents/pravidladph.h"
#include "accounting/fakturyp/kontrolafp.h"
#include <QVBoxLayout>

// The frame as laid out: the head in three columns on PanelA1, the lines with
// the totals box under them, then the pages of the schedule, the approvers
// and the notes. Every head edit names its head field by its property "pole"
// and gets the frame's enter, exit and key handlers; displays name it by "zobraz".
namespace {

const QColor kInfoBk(255, 255, 225);
const QStringList kDatumy = {QStringLiteral("DATVYST"), QStringLiteral("DATDPH"), QStringLiteral("DATSPLAT")};
// Amounts shown as stored, not as money.
const QStringList kCisla = {QStringLiteral("KURZ"), QStringLiteral("KOEFKURZU"), QStringLiteral("DPH1"),
                            QStringLiteral("DPH2"), QStringLiteral("DPH3")};
const QStringList kCastky = {QStringLiteral("KCBD0"), QStringLiteral("KCND"), QStringLiteral("KCBD1"),
                             QStringLiteral("KCBD2"), QStringLiteral("KCBD3"), QStringLiteral("KCDPH1"),
                             QStringLiteral("KCDPH2"), QStringLiteral("KCDPH3")};

// The state of an approval step chosen from its three texts.
class VolbaStavuKroku : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* c = new QComboBox(rodic);
        c->setObjectName(QStringLiteral("VolbaStavuKroku"));
        c->addItems(TFrameUF2::StavyKroku());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = static_cast<QComboBox*>(editor);
        const int i = c->findText(index.data(Qt::EditRole).toString().trimmed());
        c->setCurrentIndex(i < 0 ? 0 : i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

bool maRadek(const MemTable* t)
{
    return t && t->isActive() && (!t->IsEmpty() || t->state() != MemTable::State::Browse);
}

QString penize(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }
QString sazba(Currency c) { return QStringLiteral("%1").arg(format::formatCurrency(QStringLiteral("0"), c), 2); }

} // namespace

TFrameUF2::TFrameUF2(QWidget* parent) : TFrameSF0(parent)
{
    setObjectName(QStringLiteral("FrameUF2"));
    vytvorHlavu();
    PageControlA1->removeTab(PageControlA1->indexOf(TabSheetA21));
    vytvorSoucty();
    vytvorStranky();
    StatusPanel(3)->setFixedWidth(190);
    // The supplier's terms and the frame's commands of a received invoice:
    // no reservations, no stock card; a template can be read, not stored.
    for (QPushButton* b : {btnB1, btnB2, btnB3, btnB4, btnB6, btnB7, btnB8, btnB22}) b->setVisible(false);
    btnB5->disconnect();
    btnB5->setVisible(false);
    btnB21->setText(QStringLiteral("Načíst šablonu"));
    btnB21->setVisible(true);
    // Reading a template comes with the templates of received invoices.
    btnB21->setEnabled(false);
    if (RadioGroupABox) RadioGroupABox->setTitle(QStringLiteral("Výběr položek"));
    // The entry commands of an invoice from outside: the document reading and
    // the cost allocation come with their own parts of the book and stand
    // disabled until then.
    auto* l = static_cast<QVBoxLayout*>(PanelB2->layout());
    const std::pair<QPushButton**, const char*> prikazy[] = {
        {&btnPrepocetDPH, "Přepočet DPH (F5)"}, {&btnKurz, "Načíst kurz"}, {&btnStatus, "Status"},
        {&btnIsdoc, "Načíst ISDOC"}, {&btnNaklady, "Náklady ..."}, {&btnAres, "ARES"}};
    for (const auto& [b, text] : prikazy) {
        *b = new QPushButton(QString::fromUtf8(text), PanelB2);
        (*b)->setFocusPolicy(Qt::NoFocus);
        l->addWidget(*b);
    }
    btnPrepocetDPH->setObjectName(QStringLiteral("btnPrepocetDPH"));
    btnKurz->setObjectName(QStringLiteral("btnKurz"));
    btnStatus->setObjectName(QStringLiteral("btnStatus"));
    btnIsdoc->setEnabled(false);
    btnIsdoc->setToolTip(QStringLiteral("Načtení faktury ze souboru ISDOC přijde s elektronickými doklady"));
    btnAres->setObjectName(QStringLiteral("btnAres"));
    btnNaklady->setEnabled(false);
    btnNaklady->setToolTip(QStringLiteral("Rozúčtování nákladů přijde s rozúčtováním"));
    btnNaklady->setVisible(false);
}

TFrameUF2::~TFrameUF2()
{
    if (DBGridA2) DBGridA2->setModel(nullptr);
}

QLineEdit* TFrameUF2::registruj(QLineEdit* e, const char* pole)
{
    const QString p = QString::fromLatin1(pole).toUpper();
    if (!editPole_.contains(p)) editPole_.insert(p, e);
    zobrazeni_.append(e);
    return e;
}

QLineEdit* TFrameUF2::edit(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setProperty("pole", QString::fromLatin1(pole).toUpper());
    e->setGeometry(x, y, sirka, 22);
    NavazEditHlavicky(e);
    upravy_.append(e);
    return registruj(e, pole);
}

QLineEdit* TFrameUF2::zobraz(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setProperty("zobraz", QString::fromLatin1(pole).toUpper());
    e->setGeometry(x, y, sirka, 22);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kInfoBk);
    e->setPalette(p);
    return registruj(e, pole);
}

void TFrameUF2::popisek(QWidget* rodic, const QString& text, int x, int y, int sirka)
{
    auto* l = new QLabel(text, rodic);
    l->setGeometry(x, y + 2, sirka, 20);
}

// Supplier on the left, payment in the middle, texts, VAT date and account on the right.
void TFrameUF2::vytvorHlavu()
{
    const int x1 = 8, e1 = 120, x2 = 430, e2 = 540, x3 = 810, e3 = 920, r = 26;
    LabelA01->setText(QStringLiteral("Kniha / číslo fa"));
    LabelA01->setGeometry(x1, 10, 110, 20);
    DBEditA01->move(e1, 8);
    DBEditA01B->setProperty("pole", QStringLiteral("FAKTURA"));
    DBEditA01B->setGeometry(e1 + 45, 8, 100, 22);
    registruj(DBEditA01, "KNIHA");
    registruj(DBEditA01B, "FAKTURA");
    // The number is typed only for an invoice of the opening balance; what is typed then goes into the head.
    NavazEditHlavicky(DBEditA01B);
    auto* datum = new QLabel(QStringLiteral("Datum\nvystavení"), PanelA1);
    datum->setGeometry(e1 + 150, 2, 70, 30);
    edit(PanelA1, "DBEditA01C", "DATVYST", e1 + 220, 8, 85);
    popisek(PanelA1, QStringLiteral("Dodavatel"), x1, 8 + r);
    edit(PanelA1, "DBEditA02", "NAZEV", e1, 8 + r, 305);
    popisek(PanelA1, QStringLiteral("Název"), x1, 8 + 2 * r);
    edit(PanelA1, "DBEditA03", "NAZEV1", e1, 8 + 2 * r, 305);
    popisek(PanelA1, QStringLiteral("Ulice, č.p. "), x1, 8 + 3 * r);
    edit(PanelA1, "DBEditA04", "ULICE", e1, 8 + 3 * r, 305);
    popisek(PanelA1, QStringLiteral("Obec / PSČ"), x1, 8 + 4 * r);
    edit(PanelA1, "DBEditA05", "MISTO", e1, 8 + 4 * r, 230);
    edit(PanelA1, "DBEditA05B", "PSC", e1 + 235, 8 + 4 * r, 70);
    popisek(PanelA1, QStringLiteral("IČ / DIČ"), x1, 8 + 5 * r);
    edit(PanelA1, "DBEditA07", "ICO", e1, 8 + 5 * r, 100);
    edit(PanelA1, "DBEditA07B", "DIC", e1 + 105, 8 + 5 * r, 130);

    popisek(PanelA1, QStringLiteral("Číslo účtu / kód"), x2, 8, 110);
    edit(PanelA1, "DBEditA09", "CISLOUCTU", e2, 8, 170);
    edit(PanelA1, "DBEditA09B", "SMER", e2 + 175, 8, 50);
    popisek(PanelA1, QStringLiteral("Var. symbol"), x2, 8 + r, 110);
    edit(PanelA1, "DBEditA10", "VARSYM", e2, 8 + r, 130);
    popisek(PanelA1, QStringLiteral("Konst. / spec."), x2, 8 + 2 * r, 110);
    edit(PanelA1, "DBEditA11", "KSYM", e2, 8 + 2 * r, 50);
    zobraz(PanelA1, "DBEditA11B", "NAZEVKSYM", e2 + 55, 8 + 2 * r, 80);
    edit(PanelA1, "DBEditA11C", "SPECSYM", e2 + 140, 8 + 2 * r, 85);
    popisek(PanelA1, QStringLiteral("Forma úhrady"), x2, 8 + 3 * r, 110);
    edit(PanelA1, "DBEditA08", "FORMAUHR", e2, 8 + 3 * r, 30);
    zobraz(PanelA1, "DBEditA08B", "NAZEVFUHR", e2 + 35, 8 + 3 * r, 190);
    popisek(PanelA1, QStringLiteral("Měna / kurz"), x2, 8 + 4 * r, 110);
    edit(PanelA1, "DBEditA14", "MENA", e2, 8 + 4 * r, 50);
    edit(PanelA1, "DBEditA15", "KURZ", e2 + 55, 8 + 4 * r, 90);
    zobraz(PanelA1, "DBEditA15B", "KOEFKURZU", e2 + 150, 8 + 4 * r, 75);
    popisek(PanelA1, QStringLiteral("Doklad dodav."), x2, 8 + 5 * r, 110);
    edit(PanelA1, "DBEditA16", "PUVDOKLAD", e2, 8 + 5 * r, 225);

    popisek(PanelA1, QStringLiteral("Objednávka/Znak"), x3, 8, 110);
    edit(PanelA1, "DBEditA17", "CISLOOBJ", e3, 8, 130);
    edit(PanelA1, "DBEditA17B", "ZNAK", e3 + 135, 8, 40);
    popisek(PanelA1, QStringLiteral("Druh dodávky"), x3, 8 + r, 110);
    edit(PanelA1, "DBEditA18", "DRUHDOD", e3, 8 + r, 175);
    popisek(PanelA1, QStringLiteral("Dat.DPH/Období/KH"), x3, 8 + 2 * r, 110);
    edit(PanelA1, "DBEditA19", "DATDPH", e3, 8 + 2 * r, 85);
    edit(PanelA1, "DBEditA19B", "OBDOBIDPH", e3 + 90, 8 + 2 * r, 60);
    edit(PanelA1, "DBEditA19C", "OBDOBIKH", e3 + 155, 8 + 2 * r, 60);
    LabelUcet = new QLabel(QStringLiteral("Splatnost / Účet"), PanelA1);
    LabelUcet->setObjectName(QStringLiteral("LabelUcet"));
    LabelUcet->setGeometry(x3, 10 + 3 * r, 110, 20);
    edit(PanelA1, "DBEditA20", "DATSPLAT", e3, 8 + 3 * r, 85);
    DBEditUcetUc = edit(PanelA1, "DBEditA20B", "UCETUC", e3 + 90, 8 + 3 * r, 70);
    popisek(PanelA1, QStringLiteral("Text faktury"), x3, 8 + 4 * r, 110);
    edit(PanelA1, "DBEditA21", "TEXTFA", e3, 8 + 4 * r, 215);
    CheckBoxB2 = new QCheckBox(QStringLiteral("Zahrnout do B2"), PanelA1);
    CheckBoxB2->setObjectName(QStringLiteral("CheckBoxB2"));
    CheckBoxB2->setGeometry(x3, 8 + 5 * r, 120, 22);
    CheckBoxPomer = new QCheckBox(QStringLiteral("Použít poměr"), PanelA1);
    CheckBoxPomer->setObjectName(QStringLiteral("CheckBoxPomer"));
    CheckBoxPomer->setGeometry(x3 + 125, 8 + 5 * r, 110, 22);
    panelA1min = 40;
    panelA1max = 8 + 6 * r + 6;
    PanelA1->setFixedHeight(panelA1max);
    // Enter and Tab go through the head fields in the order they were laid out.
    QWidget* pred = DBEditA01;
    for (QLineEdit* e : PanelA1->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (e == DBEditA01 || !(e->focusPolicy() & Qt::TabFocus)) continue;
        QWidget::setTabOrder(pred, e);
        pred = e;
    }
}

// The totals box by rate under the lines and the payment state beside it.
void TFrameUF2::vytvorSoucty()
{
    auto* pas = new QWidget(TabSheetA11);
    pas->setObjectName(QStringLiteral("PanelSoucty"));
    pas->setMinimumHeight(150);
    GroupSoucty = new QGroupBox(pas);
    GroupSoucty->setObjectName(QStringLiteral("GroupSoucty"));
    GroupSoucty->setGeometry(0, 0, 640, 148);
    const int sl[] = {150, 270, 390, 510}, r = 24;
    popisek(GroupSoucty, QStringLiteral("Základ"), sl[0], 4, 100);
    popisek(GroupSoucty, QStringLiteral("DPH"), sl[1], 4, 100);
    popisek(GroupSoucty, QStringLiteral("Celkem"), sl[2], 4, 100);
    lblSazba2_ = new QLabel(GroupSoucty);
    lblSazba2_->setGeometry(6, 26, 140, 20);
    lblSazba1_ = new QLabel(GroupSoucty);
    lblSazba1_->setGeometry(6, 26 + r, 140, 20);
    lblSazba3_ = new QLabel(GroupSoucty);
    lblSazba3_->setGeometry(6, 26 + 2 * r, 140, 20);
    edit(GroupSoucty, "DBEditS1", "KCBD2", sl[0], 24, 110);
    edit(GroupSoucty, "DBEditS2", "KCDPH2", sl[1], 24, 110);
    zobraz(GroupSoucty, "DBEditS3", "KCCEL2", sl[2], 24, 110);
    edit(GroupSoucty, "DBEditS4", "KCBD1", sl[0], 24 + r, 110);
    edit(GroupSoucty, "DBEditS5", "KCDPH1", sl[1], 24 + r, 110);
    zobraz(GroupSoucty, "DBEditS6", "KCCEL1", sl[2], 24 + r, 110);
    edit(GroupSoucty, "DBEditS7", "KCBD3", sl[0], 24 + 2 * r, 110);
    edit(GroupSoucty, "DBEditS8", "KCDPH3", sl[1], 24 + 2 * r, 110);
    zobraz(GroupSoucty, "DBEditS9", "KCCEL3", sl[2], 24 + 2 * r, 110);
    popisek(GroupSoucty, QStringLiteral("Celkem s DPH"), 6, 24 + 3 * r, 140);
    zobraz(GroupSoucty, "DBEditS10", "KCBD", sl[0], 24 + 3 * r, 110);
    zobraz(GroupSoucty, "DBEditS11", "KCDPH", sl[1], 24 + 3 * r, 110);
    zobraz(GroupSoucty, "DBEditS12", "KCDCEL", sl[2], 24 + 3 * r, 110);
    popisek(GroupSoucty, QStringLiteral("Osvob. / mimo DPH"), 6, 24 + 4 * r, 140);
    edit(GroupSoucty, "DBEditS13", "KCBD0", sl[0], 24 + 4 * r, 110);
    edit(GroupSoucty, "DBEditS14", "KCND", sl[1], 24 + 4 * r, 110);
    zobraz(GroupSoucty, "DBEditS15", "KCZAOK", sl[2], 24 + 4 * r, 110);
    LabelCelkem = new QLabel(QStringLiteral("Celková částka  [ CZK ]"), GroupSoucty);
    LabelCelkem->setObjectName(QStringLiteral("LabelCelkem"));
    LabelCelkem->setGeometry(sl[3], 4, 125, 20);
    // The invoice's total as the supplier states it may differ from its lines: it is typed.
    edit(GroupSoucty, "DBEditS16", "FAKTCELK", sl[3], 24, 120);
    popisek(GroupSoucty, QStringLiteral("v Kč"), sl[3], 24 + r, 120);
    zobraz(GroupSoucty, "DBEditS17", "KCCELC", sl[3], 24 + 2 * r, 120);

    GroupStavUhrad = new QGroupBox(QStringLiteral(" Stav úhrad: "), pas);
    GroupStavUhrad->setObjectName(QStringLiteral("GroupStavUhrad"));
    GroupStavUhrad->setGeometry(650, 0, 450, 148);
    popisek(GroupStavUhrad, QStringLiteral("Příkaz k úhradě"), 6, 20, 110);
    zobraz(GroupStavUhrad, "DBEditP1", "DATPP", 115, 20, 90);
    zobraz(GroupStavUhrad, "DBEditP2", "KCPP", 210, 20, 110);
    popisek(GroupStavUhrad, QStringLiteral("Uhrazeno Kč"), 6, 20 + r, 110);
    zobraz(GroupStavUhrad, "DBEditP3", "DATZAPL", 115, 20 + r, 90);
    zobraz(GroupStavUhrad, "DBEditP4", "KCZAPL", 210, 20 + r, 110);
    popisek(GroupStavUhrad, QStringLiteral("Uhrazeno v měně"), 6, 20 + 2 * r, 110);
    zobraz(GroupStavUhrad, "DBEditP5", "CMZAPL", 210, 20 + 2 * r, 110);
    popisek(GroupStavUhrad, QStringLiteral("Kurz. rozdíl / účet"), 6, 20 + 3 * r, 110);
    zobraz(GroupStavUhrad, "DBEditP6", "KRCM", 115, 20 + 3 * r, 90);
    zobraz(GroupStavUhrad, "DBEditP7", "UCETUC", 210, 20 + 3 * r, 110);
    btnOpravPP = new QPushButton(QStringLiteral("F9"), GroupStavUhrad);
    btnOpravPP->setObjectName(QStringLiteral("btnOpravPP"));
    btnOpravPP->setToolTip(QStringLiteral("Oprava údajů příkazu k úhradě"));
    btnOpravPP->setGeometry(6, 20 + 4 * r, 40, 22);
    // What remains: to pay in CZK, to pay in the invoice's currency, not yet in a payment order.
    popisek(GroupStavUhrad, QStringLiteral("Zbývá"), 330, 4, 110);
    for (int i = 0; i < 3; ++i) {
        ZbyvaUhradit[i] = new QLineEdit(GroupStavUhrad);
        ZbyvaUhradit[i]->setObjectName(QStringLiteral("EditZbyva%1").arg(i + 1));
        ZbyvaUhradit[i]->setGeometry(330, 20 + i * r, 110, 22);
        ZbyvaUhradit[i]->setReadOnly(true);
        ZbyvaUhradit[i]->setFocusPolicy(Qt::NoFocus);
        ZbyvaUhradit[i]->setAlignment(Qt::AlignRight);
    }
    ZbyvaUhradit[0]->setToolTip(QStringLiteral("Zbývá uhradit v Kč"));
    ZbyvaUhradit[1]->setToolTip(QStringLiteral("Zbývá uhradit v měně faktury"));
    ZbyvaUhradit[2]->setToolTip(QStringLiteral("Částka dosud nezařazená do příkazu k úhradě"));
    TabSheetA11->layout()->addWidget(pas);
}

void TFrameUF2::vytvorStranky()
{
    TabSplatnost = new QWidget;
    TabSplatnost->setObjectName(QStringLiteral("TabSplatnost"));
    auto* typ = new QGroupBox(QStringLiteral("Typ"), TabSplatnost);
    typ->setGeometry(8, 4, 200, 70);
    RadioGroupSplat1 = new QButtonGroup(this);
    auto* r0 = new QRadioButton(QStringLiteral("Alternativní splatnosti"), typ);
    r0->setGeometry(8, 18, 185, 22);
    auto* r1 = new QRadioButton(QStringLiteral("Splátkový kalendář"), typ);
    r1->setGeometry(8, 42, 185, 22);
    RadioGroupSplat1->addButton(r0, 0);
    RadioGroupSplat1->addButton(r1, 1);
    connect(RadioGroupSplat1, &QButtonGroup::idClicked, this, [this](int) { RadioGroupSplat1Click(); });
    const std::pair<const char*, const char*> vstupy[] = {
        {"SP_CASTKA", "Částka splátky"}, {"SP_MENA", "Měna"},       {"SP_DATUM", "První splátka"},
        {"SP_POCET", "Počet splátek"},   {"SP_UROK", "Úrok"},       {"SP_POJISTNE", "Pojistné"},
        {"SP_TEXT", "Text"},             {"UCETJISTINA", "Účet jistiny"}, {"UCETUROKY", "Účet úroků"},
    };
    int y = 80;
    for (const auto& [pole, text] : vstupy) {
        popisek(TabSplatnost, QString::fromUtf8(text), 8, y, 110);
        vstupySplatek << edit(TabSplatnost, pole, pole, 120, y, 120);
        y += 24;
    }
    popisek(TabSplatnost, QStringLiteral("Účet pojistného"), 8, y, 110);
    edit(TabSplatnost, "UCETPOJISTNE", "UCETPOJISTNE", 120, y, 120);
    btnVytvorSplatky = new QPushButton(QStringLiteral("Vytvořit splátky"), TabSplatnost);
    btnVytvorSplatky->setObjectName(QStringLiteral("btnVytvorSplatky"));
    btnVytvorSplatky->setGeometry(8, y + 30, 150, 24);
    vstupySplatek << btnVytvorSplatky;
    DBGridSplatky = new QTableView(TabSplatnost);
    DBGridSplatky->setObjectName(QStringLiteral("DBGridSplatky"));
    DBGridSplatky->setGeometry(260, 4, 700, 300);
    auto* stav = new QStatusBar(TabSplatnost);
    stav->setObjectName(QStringLiteral("StatusBarSplatek"));
    stav->setSizeGripEnabled(false);
    stav->setGeometry(260, 308, 700, 22);
    for (int i = 0; i < 5; ++i) {
        PanelSplatek[i] = new QLabel(stav);
        PanelSplatek[i]->setObjectName(QStringLiteral("PanelSplatek%1").arg(i));
        stav->addWidget(PanelSplatek[i], i == 0 ? 0 : 1);
    }
    PageControlA1->addTab(TabSplatnost, QStringLiteral("Splatnost"));

    TabSchvalovatele = new QWidget;
    TabSchvalovatele->setObjectName(QStringLiteral("TabSchvalovatele"));
    DBGridSchval = new QTableView(TabSchvalovatele);
    DBGridSchval->setObjectName(QStringLiteral("DBGridSchval"));
    DBGridSchval->setGeometry(8, 34, 700, 260);
    btnPridejKontrola = new QPushButton(QStringLiteral("Přidej - zkontroloval"), TabSchvalovatele);
    btnPridejKontrola->setGeometry(8, 4, 160, 24);
    btnPridejVedouci = new QPushButton(QStringLiteral("Přidej - vedoucí"), TabSchvalovatele);
    btnPridejVedouci->setGeometry(175, 4, 160, 24);
    PageControlA1->addTab(TabSchvalovatele, QStringLiteral("Schvalovatelé"));

    TabPoznamky = new QWidget;
    TabPoznamky->setObjectName(QStringLiteral("TabPoznamky"));
    auto* l = new QVBoxLayout(TabPoznamky);
    DBMemoA1 = new QPlainTextEdit(TabPoznamky);
    DBMemoA1->setObjectName(QStringLiteral("DBMemoA1"));
    DBMemoA1->setProperty("pole", QStringLiteral("POZNAMKAFU"));
    DBMemoA1->installEventFilter(this);
    l->addWidget(DBMemoA1);
    PageControlA1->addTab(TabPoznamky, QStringLiteral("Poznámky"));
    RadioGroupSplat1Click();
}

void TFrameUF2::RadioGroupSplat1Click()
{
    const bool kalendar = RadioGroupSplat1->checkedId() == 1;
    for (QWidget* w : std::as_const(vstupySplatek)) w->setEnabled(kalendar);
    btnVytvorSplatky->setEnabled(kalendar && (bF2a || bF9a));
}

void TFrameUF2::NastavZdroje()
{
    TFrameSF0::NastavZdroje();
    // A text edit takes no more than its head column holds.
    if (DSA1)
        for (QLineEdit* e : std::as_const(upravy_)) {
            const int i = DSA1->fieldIndex(e->property("pole").toString());
            if (i >= 0 && DSA1->fieldDef(i).type == MemFieldType::String && DSA1->fieldDef(i).size > 0)
                e->setMaxLength(DSA1->fieldDef(i).size);
        }
    UkazHlavicku();
}

QStringList TFrameUF2::StavyKroku()
{
    return {QStringLiteral("Čeká na schválení"), QStringLiteral("Schváleno"), QStringLiteral("Zamítnuto")};
}

void TFrameUF2::NastavSloupceSchvaleni(bool nabidka, bool prohlizeni)
{
    auto* m = qobject_cast<MemTableModel*>(DBGridSchval->model());
    if (!m) return;
    const int stav = m->columnOf(QStringLiteral("STAVTEXT"));
    if (nabidka && stav >= 0) DBGridSchval->setItemDelegateForColumn(stav, new VolbaStavuKroku(DBGridSchval));
    const int por = m->columnOf(QStringLiteral("POR"));
    if (por >= 0) DBGridSchval->setColumnHidden(por, !prohlizeni);
}

QLineEdit* TFrameUF2::EditPole(const QString& pole) const { return editPole_.value(pole.toUpper(), nullptr); }

void TFrameUF2::textPole(QLineEdit* e, const QString& pole)
{
    QString t;
    if (DSA1 && maRadek(DSA1) && DSA1->hasField(pole)) {
        const MemField f = DSA1->FieldByName(pole);
        if (!f.isNull()) {
            if (f.type() == MemFieldType::Currency && !kCisla.contains(pole)) t = penize(f.AsCurrency());
            else if (f.type() == MemFieldType::String) t = f.AsString().trimmed();
            else t = f.AsString();
        }
    }
    if (e->text() != t) e->setText(t);
}

void TFrameUF2::UkazHlavicku()
{
    for (QLineEdit* e : std::as_const(zobrazeni_)) {
        // What the user is typing stays until the edit is left.
        if (e->hasFocus() && !e->isReadOnly()) continue;
        QString pole = e->property("pole").toString();
        if (pole.isEmpty()) pole = e->property("zobraz").toString();
        if (e == DBEditA01) pole = QStringLiteral("KNIHA");
        textPole(e, pole.toUpper());
    }
    if (DBMemoA1 && !DBMemoA1->hasFocus()) {
        const QString t = DSA1 && maRadek(DSA1) && DSA1->hasField(QStringLiteral("POZNAMKAFU"))
                              ? DSA1->TextPole(QStringLiteral("POZNAMKAFU")) : QString();
        if (DBMemoA1->toPlainText() != t) DBMemoA1->setPlainText(t);
    }
    NastavPopiskySazeb();
    const QString mena = DSA1 && maRadek(DSA1) ? DSA1->TextPole(QStringLiteral("MENA")).trimmed() : QString();
    LabelCelkem->setText(QStringLiteral("Celková částka  [ ") + mena + QStringLiteral(" ]"));
    const Currency celkem = DSA1 && maRadek(DSA1) ? DSA1->CastkaPole(QStringLiteral("FAKTCELK")) : Currency();
    StatusPanel(3)->setText(QStringLiteral("CELKEM ") + format::formatN(celkem, 12));
}

void TFrameUF2::NastavPopiskySazeb()
{
    Currency dph1, dph2, dph3;
    if (DSA1 && maRadek(DSA1)) {
        dph1 = DSA1->CastkaPole(QStringLiteral("DPH1"));
        dph2 = DSA1->CastkaPole(QStringLiteral("DPH2"));
        dph3 = DSA1->CastkaPole(QStringLiteral("DPH3"));
    }
    lblSazba2_->setText(QStringLiteral("Základní sazba ") + sazba(dph2) + QStringLiteral("%"));
    lblSazba1_->setText(QStringLiteral("Snížená sazba ") + sazba(dph1) + QStringLiteral("%"));
    lblSazba3_->setText(QStringLiteral("2.snížená sazba ") + sazba(dph3) + QStringLiteral("%"));
    // The second reduced row only where the VAT date has a second reduced
    // rate of its own (from 2015 to 2023); an invoice whose band holds
    // amounts shows them whatever its date.
    const bool pasmo3 = DSA1 && maRadek(DSA1)
                        && (!DSA1->CastkaPole(QStringLiteral("KCBD3")).isZero() || !DSA1->CastkaPole(QStringLiteral("KCDPH3")).isZero());
    const bool ukazat = doklad::MaDruhouSnizenouSazbu(dph1, dph3) || pasmo3;
    lblSazba3_->setVisible(ukazat);
    for (const char* p : {"KCBD3", "KCDPH3", "KCCEL3"})
        if (QLineEdit* e = EditPole(QLatin1String(p))) e->setVisible(ukazat);
}

void TFrameUF2::ZamkniPolozky(bool zamknout)
{
    for (QLineEdit* e : std::as_const(upravy_)) e->setReadOnly(zamknout);
    // The totals box's displays stay read-only in either state.
    if (DBMemoA1) DBMemoA1->setReadOnly(zamknout);
}

// A date, rate or amount the head cannot take is refused before the frame's
// exit sees it: the user is told and the edit shows the head's value again.
bool TFrameUF2::kontrolaVstupu(QLineEdit* e, const QString& pole)
{
    const QString t = e->text().trimmed();
    QString zprava;
    if (kDatumy.contains(pole)) {
        if (!t.isEmpty() && !format::strToDate(t)) zprava = QStringLiteral("Chybné datum \"") + t + QStringLiteral("\" !");
    } else if (pole == QLatin1String("VARSYM")) {
        if (fp::PosudVarSym(t) == fp::StavVarSym::Chybny) zprava = fp::TextChybnyVarSym(t);
    } else if (pole == QLatin1String("KURZ")) {
        const std::optional<Currency> c = Currency::parse(t);
        if (!t.isEmpty() && (!c || *c <= Currency{})) zprava = QStringLiteral("Kurz musí být kladné číslo !");
    } else if (kCastky.contains(pole) && !t.isEmpty()) {
        const std::optional<Currency> c = Currency::parse(t);
        if (!c || c->raw() >= doklad::MezCastky || c->raw() <= -doklad::MezCastky)
            zprava = QStringLiteral("Chybná částka \"") + t + QStringLiteral("\" !");
    }
    if (zprava.isEmpty()) return true;
    ui::ShowMessage(zprava);
    textPole(e, pole);
    return false;
}

void TFrameUF2::OdchodZHlavicky(QWidget* edit)
{
    auto* e = qobject_cast<QLineEdit*>(edit);
    const QString pole = PoleEditu(edit);
    const bool vstup = (bF2a || bF9a) && e && !e->isReadOnly() && DSA1 && DSA1->isActive() && DSA1->hasField(pole);
    const Qt::FocusReason duvod = duvodOdchodu;
    const bool nahrada = duvod == Qt::ActiveWindowFocusReason || duvod == Qt::PopupFocusReason;
    if (vstup && !nahrada) kontrolaVstupu(e, pole);
    TFrameSF0::DBEditA01Exit(edit);
    if (nahrada) return;
    // The rates follow the VAT date during entry; the captions in any state.
    if ((pole == QLatin1String("DATVYST") || pole == QLatin1String("DATDPH")) && DSA1 && maRadek(DSA1)) {
        const QDate d = DSA1->FieldByName(QStringLiteral("DATDPH")).AsDate();
        if ((bF2a || bF9a) && d.isValid()) {
            const bool ulozit = DSA1->state() == MemTable::State::Browse;
            if (ulozit) DSA1->Edit();
            DSA1->FieldByName(QStringLiteral("DPH2")).setAsCurrency(Currency::fromDouble(VratSazbuDPH1(d)));
            DSA1->FieldByName(QStringLiteral("DPH1")).setAsCurrency(Currency::fromDouble(VratSazbuDPH2(d)));
            DSA1->FieldByName(QStringLiteral("DPH3")).setAsCurrency(Currency::fromDouble(VratSazbuDPH3(d)));
            if (ulozit) DSA1->Post();
            if (S003) {
                S003->DPH2 = float(VratSazbuDPH1(d));
                S003->DPH1 = float(VratSazbuDPH2(d));
                S003->DPH3 = float(VratSazbuDPH3(d));
            }
        }
    }
    // A supplier just taken from the address book: on to its document number,
    // or to its account when it has none.
    if (eb1 == 1 && DSA1 && maRadek(DSA1)) {
        QLineEdit* dalsi = DSA1->TextPole(QStringLiteral("CISLOUCTU")).trimmed().isEmpty() ? EditPole(QStringLiteral("CISLOUCTU"))
                                                                                            : EditPole(QStringLiteral("PUVDOKLAD"));
        if (dalsi) dalsi->setFocus();
    }
    if (PoOdchoduZHlavicky) PoOdchoduZHlavicky(pole);
    UkazHlavicku();
}

bool TFrameUF2::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == DBMemoA1) {
        // Escape in the notes is swallowed: the notes keep their text and the entry stays open.
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape) return true;
        if (ev->type() == QEvent::FocusOut && DSA1 && maRadek(DSA1) && (bF2a || bF9a) && !DBMemoA1->isReadOnly()) {
            const bool ulozit = DSA1->state() == MemTable::State::Browse;
            if (ulozit) DSA1->Edit();
            DSA1->FieldByName(QStringLiteral("POZNAMKAFU")).setAsString(DBMemoA1->toPlainText().left(300));
            if (ulozit) DSA1->Post();
        }
        return false;
    }
    if (ev->type() == QEvent::KeyPress && (bF2a || bF9a) && PredOdchodemKlavesou) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        auto* e = qobject_cast<QLineEdit*>(obj);
        const bool odchod = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return
                            || k->key() == Qt::Key_Enter;
        if (odchod && e && !e->isReadOnly() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString pole = e->property("pole").toString().toUpper();
            if (!pole.isEmpty() && !PredOdchodemKlavesou(pole, e->text())) return true;
        }
    }
    // Enter in the invoice text during entry goes on to the lines.
    if (ev->type() == QEvent::KeyPress && (bF2a || bF9a) && obj == EditPole(QStringLiteral("TEXTFA"))) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            OdchodZHlavicky(static_cast<QWidget*>(obj));
            PageControlA1->setCurrentIndex(0);
            DBGridA2->setFocus();
            return true;
        }
    }
    return TFrameSF0::eventFilter(obj, ev);
}
