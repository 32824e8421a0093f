/*
 * Shows and edits the book of complaints as a list with a detail page, and starts the printing and
 * goods transfers that belong to a complaint. The member r_ holds the complaint in hand: nacti
 * fills it from the database, ukaz spreads it over the widgets, and prectiHlavu and prectiRadky
 * bring the typed values back. Saving needs that order, because KontrolaPredZap reads the widgets
 * into r_ and PripravZapis then copies r_ for the write. While zobrazuji_ is set, the code is
 * filling widgets itself and the handlers for typed changes stay quiet.
 */
#include "books/bunkytabulky.h"
#include "stock/reklamace/forms42.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/kresleniseznamu.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/vratky.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/pronajem/najem.h"
#include "stock/reklamace/formsdh.h"
#include "stock/tisk/protokoly.h"
#include "stock/tisk/tiskdokl.h"

using namespace stock::reklamace;

namespace {

// Shows a quantity without needless decimals: "2,5000" becomes "2,5" and "3,0000" becomes "3".
QString mnoz42(Currency c)
{
    // Four decimals are always produced, so the comma stops the removal of zeros: "10,0000"
    // shrinks to "10," and then to "10", never to "1".
    QString t = c.toString(4, QLatin1Char(','));
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}
// Zero means that there is no such document, and it is shown as an empty field.
QString cislo42(int64_t n) { return n > 0 ? QString::number(n) : QString(); }

db::Database& firma42() { return DataModule1->pFIBDBData; }

// The list's received date yellow, then red, while the complaint waits.
class KresleniReklamaci : public TKresleniSeznamu {
public:
    using TKresleniSeznamu::TKresleniSeznamu;
    // Colours only the DATUM cell, by the age StariReklamace gives for today. The rest of the row
    // keeps the look of the base class.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base class goes first: it fills the option, and the colours set below have to be the
        // last word.
        TKresleniSeznamu::initStyleOption(o, i);
        if (pole(i) != QLatin1String("DATUM")) return;
        // Only the first ten characters are read, which cuts off a time after the date. A text
        // that does not parse gives an invalid date.
        const auto den = [this, &i](const char* p) {
            const QString t = text(i.row(), p).left(10);
            return QDateTime(QDate::fromString(t, QStringLiteral("dd.MM.yyyy")), QTime(0, 0));
        };
        // An empty hand-over date is passed on as an invalid QDateTime, which stands for a
        // complaint not yet handed over.
        const QDateTime pred = text(i.row(), "DATPRED").isEmpty() ? QDateTime() : den("DATPRED");
        switch (StariReklamace(den("DATUM"), pred, programtime::today())) {
        case Stari::Zlute:
            o->backgroundBrush = QColor(Qt::yellow);
            o->palette.setColor(QPalette::Text, Qt::black);
            break;
        case Stari::Cervene:
            o->backgroundBrush = QColor(Qt::red);
            o->palette.setColor(QPalette::Text, Qt::white);
            break;
        case Stari::Bezne: break;
        }
    }
};

} // namespace

// Builds the window once. The detail is read on two occasions, when the row changes while the
// detail is open and when the detail page is opened, so moving through the list alone causes no
// reading of complaints.
TFormS42::TFormS42(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS42"));
    Tabulka = "S025";
    postavDetail();
    postavPanel();
    nastavKresleni();
    // the detail follows the list's row while nothing is being typed
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        // Without the test of upravy() a move in the list would load another complaint over the
        // text being typed.
        if (PageControl1->currentIndex() == 1 && !upravy()) {
            nacti(dokladSeznamu());
            ukaz();
        }
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !upravy()) {
            nacti(dokladSeznamu());
            ukaz();
        }
    });
}

TFormS42::~TFormS42() = default;

void TFormS42::nastavKresleni()
{
    // A Qt view does not take ownership of its delegate, so the window is made the parent that
    // deletes it.
    DBGrid1->setItemDelegate(new KresleniReklamaci(this));
}

void TFormS42::postavPanel()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    btnPredatReklam = ui::Tlacitko(Panel2, p2, QStringLiteral("btnPredatReklam"), QStringLiteral("Předat reklam."));
    connect(btnPredatReklam, &QPushButton::clicked, this, [this] { btnPredatReklamClick(); });
    btnVyhledat = ui::Tlacitko(Panel2, p2, QStringLiteral("btnVyhledat"), QStringLiteral("Vyhledat"));
    connect(btnVyhledat, &QPushButton::clicked, this, [this] { btnVyhledatClick(); });
    RadioGroupUzel = PridejFiltrSeznamu(RadioGroupUzelBox, "RadioGroupUzel", "Podle původu", {"Všechny", "Jen místní"});
    // the preset choice is the basic filter's already (the book's rules); a change reopens the list
    RadioGroupUzel->button(TS001.S021_Mistni == 1 ? 1 : 0)->setChecked(true);
    // idClicked reports a click by the user only, so the preset made above by setChecked does not
    // reopen the list.
    connect(RadioGroupUzel, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupUzelClick(id); });
    QAction* pripoj = MenuF8->addAction(QStringLiteral("Připojit dokument"), this, [this] {
        if (!upravy()) mnuF8_A1Click();
    });
    pripoj->setObjectName(QStringLiteral("mnuF8_A1"));
}

// A plain F8 is taken only on the detail page; with a modifier, or on the list, the key goes to
// the base class.
void TFormS42::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // F8 on the detail goes to the fault description
    if (e->key() == Qt::Key_F8 && m == Qt::NoModifier && PageControl1->currentIndex() == 1) {
        MemoText->setFocus();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// Attaches a document to the marked complaints or, when none is marked, to the current row.
void TFormS42::mnuF8_A1Click()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9")))
        return ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
    QStringList klice;
    // Keys are passed through a number, which drops blanks, texts that are no number and zero, and
    // gives the rest one form: " 0012 " becomes "12".
    for (const QString& k : f5key)
        if (k.trimmed().toLongLong() > 0) klice << QString::number(k.trimmed().toLongLong());
    // Decided before the current row is added, because the question to the user is worded
    // differently for marked complaints. Marks without a usable key count as none.
    const bool oznacene = !klice.isEmpty();
    if (!oznacene && dokladSeznamu() > 0) klice << QString::number(dokladSeznamu());
    if (klice.isEmpty()) return;
    const QString komu = oznacene ? QStringLiteral("označeným reklamacím (%1)").arg(klice.size())
                                  : QStringLiteral("reklamaci číslo ") + klice.front();
    stock::polozky::PripojDokumentZaznamum(this, QStringLiteral("S036"), QStringLiteral("DOKLAD"), klice, komu,
                                           QStringLiteral("reklamacím"), Tabulka);
}

// Builds the detail row by row. Qt's Tab order follows the order in which widgets are created, so
// moving a line here also changes the way through the form.
void TFormS42::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    // Both helpers below capture this counter by reference and place their widget in the current
    // row, so ++radek is what starts the next one.
    int radek = 0;
    auto edit = [&](const char* jmeno, int sloupec) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, sloupec);
        return e;
    };
    auto popisek = [&](const char* text, int sloupec) { g->addWidget(new QLabel(QString::fromUtf8(text), TabList2), radek, sloupec); };
    popisek("Číslo reklamace", 0);
    EditDoklad = edit("DBEditDoklad", 1);
    popisek("Datum přijetí reklamace", 2);
    EditDatum = edit("DBEditDatum", 3);
    popisek("Typ", 4);
    ComboTyp = new QComboBox(TabList2);
    ComboTyp->setObjectName(QStringLiteral("ComboTyp"));
    // The position in this list is the position of the type's letter in kTypy. ukaz and
    // prectiHlavu translate between the two by index, so both orders have to change together.
    ComboTyp->addItems({QStringLiteral("Záruční"), QStringLiteral("Předprodejní"), QStringLiteral("Servis")});
    g->addWidget(ComboTyp, radek, 5);
    ++radek;
    popisek("Jméno - firma", 0);
    EditNazev = edit("DBEditNazev", 1);
    popisek("Datum prodeje / doklad", 2);
    EditDatProd = edit("DBEditDatProd", 3);
    EditDokladProd = edit("DBEditDokladProd", 4);
    ++radek;
    popisek("Adresa - ulice č.p.", 0);
    EditUlice = edit("DBEditUlice", 1);
    popisek("Dodav.číslo reklamace", 2);
    EditCisloRekl = edit("DBEditCisloRekl", 3);
    ++radek;
    popisek("Místo / PSČ", 0);
    EditMisto = edit("DBEditMisto", 1);
    EditPSC = edit("DBEditPSC", 2);
    popisek("Servisní firma - název", 3);
    EditNazevServ = edit("DBEditNazevServ", 4);
    ++radek;
    popisek("Telefon", 0);
    EditTelefon = edit("DBEditTelefon", 1);
    popisek("Servisní firma - telefon", 3);
    EditTelServis = edit("DBEditTelServis", 4);
    ++radek;
    popisek("Mobil", 0);
    EditMobil = edit("DBEditMobil", 1);
    popisek("Reklamaci přijal", 3);
    EditUzivatel = edit("DBEditUzivatel", 4);
    ++radek;
    popisek("Email", 0);
    EditEmail = edit("DBEditEmail", 1);
    popisek("Způsob vyřízení reklamace", 3);
    ComboZpusVyr = new QComboBox(TabList2);
    ComboZpusVyr->setObjectName(QStringLiteral("ComboZpusVyr"));
    // The choices come from the settings. ukaz may add a further one when a stored complaint holds
    // a value that is not among them.
    ComboZpusVyr->addItems(ZpusobyVyrizeni(TS001.ReklZpusVyr));
    g->addWidget(ComboZpusVyr, radek, 4);
    // Tab skips these two, but a click still enters them, for instance to copy the text.
    for (QLineEdit* e : {EditDoklad, EditUzivatel}) e->setFocusPolicy(Qt::ClickFocus);
    // the customer's column takes the room, the labels what they need
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(4, 2);
    for (QLineEdit* e : {EditNazev, EditUlice, EditMisto, EditTelefon, EditMobil, EditEmail}) e->setMinimumWidth(180);
    // editingFinished comes both on Enter and on loss of focus, so firmaZadana has to bear being
    // called again for the same name.
    connect(EditNazev, &QLineEdit::editingFinished, this, [this] { firmaZadana(false); });
    connect(EditNazevServ, &QLineEdit::editingFinished, this, [this] { firmaZadana(true); });

    // The headings follow the column constants (sSklad, sCislo and so on), as does the array of
    // field names in vyberPolozky. A new column has to be added in all these places at the same
    // position.
    CRDBGridA21 = new QTableWidget(0, PocetSloupcu, TabList2);
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    CRDBGridA21->setHorizontalHeaderLabels({QStringLiteral("Sklad"), QStringLiteral("Číslo položky"), QStringLiteral("Název"),
                                            QStringLiteral("Popis"), QStringLiteral("MJ"), QStringLiteral("Množství"),
                                            QStringLiteral("Výrobní číslo"), QStringLiteral("Záruka do"), QStringLiteral("Cena s DPH")});
    CRDBGridA21->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(CRDBGridA21, 1);
    // cellChanged also fires when the code fills a cell, which is why bunkaZmenena tests
    // zobrazuji_ first.
    connect(CRDBGridA21, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    postavSpodek(obal);
}

// Builds the texts and the box of the settlement under the grid. It is called from postavDetail,
// after the grid, and adds its layout to the same column.
void TFormS42::postavSpodek(QVBoxLayout* obal)
{
    auto* s = new QGridLayout;
    obal->addLayout(s);
    s->addWidget(new QLabel(QStringLiteral("Popis závady (F8)"), TabList2), 0, 0);
    s->addWidget(new QLabel(QStringLiteral("Poznámka"), TabList2), 0, 1);
    auto* vyrizeni = new QGroupBox(QStringLiteral("Vyřízení reklamace"), TabList2);
    auto* v = new QGridLayout(vyrizeni);
    MemoText = new QPlainTextEdit(TabList2);
    MemoText->setObjectName(QStringLiteral("DBMemoText"));
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    MemoZpusVyrText = new QPlainTextEdit(vyrizeni);
    MemoZpusVyrText->setObjectName(QStringLiteral("DBMemoZpusVyrText"));
    for (QPlainTextEdit* m : {MemoText, MemoPoznamka, MemoZpusVyrText}) {
        m->setMaximumHeight(70);
        // Tab leaves the text instead of being typed into it, so the form can be passed by
        // keyboard.
        m->setTabChangesFocus(true);
    }
    s->addWidget(MemoText, 1, 0);
    s->addWidget(MemoPoznamka, 1, 1);
    s->addWidget(vyrizeni, 0, 2, 2, 1);
    s->setRowStretch(1, 1);
    // These fields are read-only for good: their values come from the hand-over and the transfer
    // documents, never from typing.
    auto pole = [&](const char* text, const char* jmeno, int r) {
        v->addWidget(new QLabel(QString::fromUtf8(text), vyrizeni), r, 0);
        auto* e = new QLineEdit(vyrizeni);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        v->addWidget(e, r, 1);
        return e;
    };
    EditDatPred = pole("Datum předání", "DBEditDatPred", 0);
    EditDokladS = pole("Převodka", "DBEditDokladS", 1);
    EditDokladN = pole("Návratka", "DBEditDokladN", 2);
    v->addWidget(new QLabel(QStringLiteral("Způsob vyřízení"), vyrizeni), 3, 0);
    v->addWidget(MemoZpusVyrText, 3, 1);
}

// Returns 0 when the list is closed, empty or without a current row. The callers take 0 as "no
// complaint".
int64_t TFormS42::dokladSeznamu() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

// Replaces r_ as a whole, so anything not yet saved in it is lost. Without a connection r_ becomes
// empty, which the callers recognise by hlava.doklad being 0.
void TFormS42::nacti(int64_t doklad)
{
    if (!firma42().connected()) {
        r_ = {};
        return;
    }
    db::Transaction tr(firma42(), db::Transaction::ReadOnly);
    tr.start();
    r_ = NactiReklamaci(tr, doklad);
}

// Puts r_ on the screen and ends by setting what may be edited. Handlers are silenced while the
// widgets are filled, otherwise each filled cell could open the item picker.
void TFormS42::ukaz()
{
    zobrazuji_ = true;
    const HlavaReklamace& h = r_.hlava;
    EditDoklad->setText(cislo42(h.doklad));
    EditDatum->setText(TextData(h.datum.date()));
    // A letter not in kTypy gives -1, which qMax turns into 0, so the first type is shown.
    ComboTyp->setCurrentIndex(qMax(0, int(QString::fromLatin1(kTypy).indexOf(h.typ.left(1)))));
    EditNazev->setText(h.nazev);
    EditUlice->setText(h.ulice);
    EditMisto->setText(h.misto);
    EditPSC->setText(h.psc);
    EditTelefon->setText(h.telefon);
    EditMobil->setText(h.mobil);
    EditEmail->setText(h.email);
    EditDatProd->setText(TextData(h.datProd));
    EditDokladProd->setText(h.dokladProd);
    EditCisloRekl->setText(h.cisloRekl);
    EditNazevServ->setText(h.nazevServ);
    EditTelServis->setText(h.telServis);
    // The user's name appears for a stored complaint or a new one being entered. An empty detail
    // or a negative user number leaves the field blank.
    EditUzivatel->setText(FormH02 && (h.doklad > 0 || bF2) && h.cu >= 0 ? FormH02->VratUdajUzivatele(h.cu, 1).trimmed() : QString());
    const int z = ComboZpusVyr->findText(h.zpusVyr);
    // A stored value no longer offered by the settings is added to the list. prectiHlavu saves the
    // current text of the box, so without this the old value would be lost at the next save.
    if (z < 0 && !h.zpusVyr.isEmpty()) ComboZpusVyr->addItem(h.zpusVyr);
    // For a new complaint an empty value selects the first choice; for a stored one it selects
    // nothing, so that looking at it or repairing it does not fill the value in.
    ComboZpusVyr->setCurrentIndex(h.zpusVyr.isEmpty() ? (bF2 ? 0 : -1) : ComboZpusVyr->findText(h.zpusVyr));
    MemoText->setPlainText(h.text);
    MemoPoznamka->setPlainText(h.poznamka);
    MemoZpusVyrText->setPlainText(h.zpusVyrText);
    EditDatPred->setText(h.vyrizena() ? stock::reklamace::TextCasu(h.datPred) : QString());
    EditDokladS->setText(cislo42(h.dokladS));
    EditDokladN->setText(cislo42(h.dokladN));
    // Setting the exact count also removes the blank line left from an earlier edit.
    CRDBGridA21->setRowCount(int(r_.radky.size()));
    for (int r = 0; r < int(r_.radky.size()); ++r) {
        const RadekReklamace& x = r_.radky[size_t(r)];
        NastavTextBunky(CRDBGridA21, r, sSklad, x.sklad > 0 ? QString::number(x.sklad) : QString());
        NastavTextBunky(CRDBGridA21, r, sCislo, x.cislo);
        NastavTextBunky(CRDBGridA21, r, sNazev, x.nazev);
        NastavTextBunky(CRDBGridA21, r, sPopis, x.popis);
        NastavTextBunky(CRDBGridA21, r, sMJ, x.mj);
        NastavTextBunky(CRDBGridA21, r, sMnoz, mnoz42(x.mnoz));
        NastavTextBunky(CRDBGridA21, r, sEvCislo, x.evCislo);
        NastavTextBunky(CRDBGridA21, r, sDatZar, TextData(x.datZar));
        NastavTextBunky(CRDBGridA21, r, sPCenaD, stock::najem::TextKc(x.pcenaD));
    }
    zobrazuji_ = false;
    // The blank line for typing is added only while editing, after the stored lines.
    if (upravy()) pridejPrazdny();
    nastavPristup();
}

// Adds the line the user types the next item into. Its preset warehouse and quantity do no harm
// when it stays unused, because prectiRadky drops lines without a description.
void TFormS42::pridejPrazdny()
{
    // The flag's earlier value is kept and put back, so a call made while the flag is already set
    // does not clear it too soon.
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const int r = CRDBGridA21->rowCount();
    CRDBGridA21->setRowCount(r + 1);
    for (int c = 0; c < PocetSloupcu; ++c) NastavTextBunky(CRDBGridA21, r, c, {});
    // a new line's goods lie in the user's sales warehouse
    if (TS002.ProdSklad > 0) NastavTextBunky(CRDBGridA21, r, sSklad, QString::number(TS002.ProdSklad));
    NastavTextBunky(CRDBGridA21, r, sMnoz, QStringLiteral("1"));
    zobrazuji_ = z;
}

// Derives the state of all the fields from upravy() in one place. ukaz calls it last, so a change
// between viewing and editing takes effect with the next ukaz.
void TFormS42::nastavPristup()
{
    const bool u = upravy();
    for (QLineEdit* e : {EditDatum, EditNazev, EditUlice, EditMisto, EditPSC, EditTelefon, EditMobil, EditEmail, EditDatProd,
                         EditDokladProd, EditCisloRekl, EditNazevServ, EditTelServis})
        e->setReadOnly(!u);
    for (QLineEdit* e : {EditDoklad, EditUzivatel, EditDatPred, EditDokladS, EditDokladN}) e->setReadOnly(true);
    ComboTyp->setEnabled(u);
    ComboZpusVyr->setEnabled(u);
    for (QPlainTextEdit* m : {MemoText, MemoPoznamka, MemoZpusVyrText}) m->setReadOnly(!u);
    CRDBGridA21->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    CRDBGridA21->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // Both actions work with stored complaints and would reload the detail or move the list, so
    // they are blocked while something is being typed.
    btnPredatReklam->setEnabled(!u);
    btnVyhledat->setEnabled(!u);
}

// Offers the address book for a typed customer (servis false) or service firm (servis true), and
// copies the chosen firm's data into the form.
void TFormS42::firmaZadana(bool servis)
{
    if (!upravy() || zobrazuji_) return;
    QLineEdit* e = servis ? EditNazevServ : EditNazev;
    const QString t = e->text().trimmed();
    // r_.hlava keeps the name last dealt with. An unchanged name ends here, so merely passing
    // through the field does not open the picker again.
    const QString bylo = servis ? r_.hlava.nazevServ : r_.hlava.nazev;
    if (t.isEmpty() || t == bylo) return;
    // "ab" offers the firms by their code, "abc" those containing it, "+" as typed
    const TVybranaHodnota v = VyberHodnotu(t.toUpper(), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           stock::pohyb::HledanyOdberatel(t), false);
    if (!v.prijato) {
        // a name the address book does not know stays as typed
        (servis ? r_.hlava.nazevServ : r_.hlava.nazev) = t;
        return;
    }
    const QVariantMap& r = v.radek;
    const auto pole = [&r](const char* sloupec) { return r.value(QLatin1String(sloupec)).toString().trimmed(); };
    // The chosen row's NAZEV is preferred; when it is empty, the value returned by the picker is
    // used. Either is cut to forty characters.
    const QString nazev = (pole("NAZEV").isEmpty() ? v.hodnota.trimmed() : pole("NAZEV")).left(40);
    zobrazuji_ = true;
    if (servis) {
        r_.hlava.nazevServ = nazev;
        EditNazevServ->setText(nazev);
        EditTelServis->setText(pole("TELEFON1"));
        zobrazuji_ = false;
        CRDBGridA21->setFocus();
        return;
    }
    // Stored before the focus moves at the end: leaving EditNazev may call this method again, and
    // the equal name then stops it. nazev1 and nazev2 have no field on the form, so r_ is the only
    // place that carries them to the save.
    r_.hlava.nazev = nazev;
    r_.hlava.nazev1 = pole("NAZEV1");
    r_.hlava.nazev2 = pole("NAZEV2");
    EditNazev->setText(nazev);
    const std::pair<QLineEdit*, const char*> adresa[] = {{EditUlice, "ULICE"},       {EditMisto, "MISTO"},
                                                          {EditPSC, "PSC"},           {EditTelefon, "TELEFON1"},
                                                          {EditMobil, "TELEFON2"},    {EditEmail, "ADRESAEMAIL"}};
    for (const auto& [ed, sloupec] : adresa) ed->setText(pole(sloupec));
    zobrazuji_ = false;
    EditDatProd->setFocus();
}

// Reacts to a typed cell in two steps, the item picker and the next blank line, both put off until
// control returns to the event loop.
void TFormS42::bunkaZmenena(int r, int c)
{
    if (zobrazuji_ || !upravy()) return;
    // the picker opens once the cell's editor has closed
    if (c == sCislo || c == sNazev || c == sPopis) QTimer::singleShot(0, this, [this, r, c] { vyberPolozky(r, c); });
    if (r == CRDBGridA21->rowCount() - 1 && !TextBunky(CRDBGridA21, r, sPopis).isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Tested again when the timer fires, because vyberPolozky may have added the blank
            // line in the meantime. Without the second test there could be two.
            if (upravy() && !TextBunky(CRDBGridA21, CRDBGridA21->rowCount() - 1, sPopis).isEmpty()) pridejPrazdny();
        });
}

// Looks the typed text up as an item by the column it was typed in and fills the line from the
// chosen one. An empty text or a lone "*" starts no search, and a cancelled choice leaves the line
// as typed.
void TFormS42::vyberPolozky(int r, int c)
{
    static const char* const sloupce[PocetSloupcu] = {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZ", "EVCISLO", "DATZAR", "PCENAD"};
    const QString text = TextBunky(CRDBGridA21, r, c);
    if (text.isEmpty() || text == QLatin1String("*")) return;
    bool ok = false;
    const int sklad = TextBunky(CRDBGridA21, r, sSklad).toInt(&ok);
    // A warehouse cell that is empty or not a number passes 0 to the search.
    const auto d = DotazPolozky(QLatin1String(sloupce[c]), text, ok ? sklad : 0, TS001.MistniSklady);
    if (!d || d->hledany.isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(d->hledany, QLatin1String(sloupce[c]), QStringLiteral("S11B"), d->dotaz, false, d->parametry);
    if (!v.prijato) return;
    RadekReklamace x;
    x.evCislo = TextBunky(CRDBGridA21, r, sEvCislo);
    NaplnRadek(x, v.radek);
    // The cells below are written by the code; without the flag the new number, name and
    // description would each open the picker again.
    zobrazuji_ = true;
    NastavTextBunky(CRDBGridA21, r, sSklad, QString::number(x.sklad));
    NastavTextBunky(CRDBGridA21, r, sCislo, x.cislo);
    NastavTextBunky(CRDBGridA21, r, sNazev, x.nazev);
    NastavTextBunky(CRDBGridA21, r, sPopis, x.popis);
    NastavTextBunky(CRDBGridA21, r, sMJ, x.mj);
    // The quantity goes back to 1 with each chosen item, even if another was typed before. The
    // serial number and the warranty date stay as they were.
    NastavTextBunky(CRDBGridA21, r, sMnoz, QStringLiteral("1"));
    NastavTextBunky(CRDBGridA21, r, sPCenaD, stock::najem::TextKc(x.pcenaD));
    zobrazuji_ = false;
    // Filling the line did not trigger bunkaZmenena, so the next blank line has to be added here.
    if (r == CRDBGridA21->rowCount() - 1) pridejPrazdny();
    CRDBGridA21->setCurrentCell(r, sMJ);
}

// Moves the heading's fields into r_.hlava. On a bad date it returns false with the message in
// chyba, and the fields after that date are not taken over. Values without a field on the form,
// such as nazev1, keep what r_ already held.
bool TFormS42::prectiHlavu(QString& chyba)
{
    HlavaReklamace& h = r_.hlava;
    // The date of receipt must be there and be valid. The sale date further down is refused only
    // when it cannot be read at all, so an invalid but present result passes.
    const auto datum = CtiDatumReklamace(EditDatum->text());
    if (!datum || !datum->isValid()) {
        chyba = QStringLiteral("Chybně zadané datum přijetí reklamace !");
        return false;
    }
    // The field shows the day alone, so the stored time is kept and joined to it; without one,
    // midnight is used.
    h.datum = QDateTime(*datum, h.datum.isValid() ? h.datum.time() : QTime(0, 0));
    const auto prodej = CtiDatumReklamace(EditDatProd->text());
    if (!prodej) {
        chyba = QStringLiteral("Chybně zadané datum prodeje !");
        return false;
    }
    h.datProd = *prodej;
    // With nothing selected the index is -1, which qBound raises to 0, so the letter is always one
    // of the first three of kTypy.
    h.typ = QString(QLatin1Char(kTypy[qBound(0, ComboTyp->currentIndex(), 2)]));
    h.nazev = EditNazev->text().trimmed();
    h.ulice = EditUlice->text().trimmed();
    h.misto = EditMisto->text().trimmed();
    h.psc = EditPSC->text().trimmed();
    h.telefon = EditTelefon->text().trimmed();
    h.mobil = EditMobil->text().trimmed();
    h.email = EditEmail->text().trimmed();
    h.dokladProd = EditDokladProd->text().trimmed();
    h.cisloRekl = EditCisloRekl->text().trimmed();
    h.nazevServ = EditNazevServ->text().trimmed();
    h.telServis = EditTelServis->text().trimmed();
    h.zpusVyr = ComboZpusVyr->currentText().trimmed();
    h.text = MemoText->toPlainText();
    h.poznamka = MemoPoznamka->toPlainText();
    h.zpusVyrText = MemoZpusVyrText->toPlainText();
    return true;
}

// Reads the grid into a list of its own and replaces r_.radky only when all lines are good. On a
// failure radek and sloupec point at the faulty cell, so the caller can put the cursor there.
bool TFormS42::prectiRadky(QString& chyba, int& radek, int& sloupec)
{
    std::vector<RadekReklamace> radky;
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r) {
        RadekReklamace x;
        x.popis = TextBunky(CRDBGridA21, r, sPopis);
        // a line without its description is dropped
        if (x.popis.isEmpty()) continue;
        // Returns false itself, so a check can end the method in one statement.
        const auto fail = [&](const char* zprava, int c) {
            chyba = QString::fromUtf8(zprava);
            radek = r;
            sloupec = c;
            return false;
        };
        bool ok = true;
        const QString sk = TextBunky(CRDBGridA21, r, sSklad);
        // An empty cell is taken as warehouse 0. Otherwise the number must be whole and between 0
        // and 32767, the largest signed 16-bit value; 32768 is refused.
        x.sklad = sk.isEmpty() ? 0 : sk.toInt(&ok);
        if (!ok || x.sklad < 0 || x.sklad > 32767) return fail("Chybně zadaný sklad !", sSklad);
        x.cislo = TextBunky(CRDBGridA21, r, sCislo).toUpper();
        x.nazev = TextBunky(CRDBGridA21, r, sNazev);
        x.mj = TextBunky(CRDBGridA21, r, sMJ);
        x.evCislo = TextBunky(CRDBGridA21, r, sEvCislo);
        const auto m = stock::najem::CtiCastku(TextBunky(CRDBGridA21, r, sMnoz));
        // Zero passes as a quantity; only an unreadable text and a negative number are refused.
        if (!m || *m < Currency()) return fail("Chybně zadané množství !", sMnoz);
        x.mnoz = *m;
        const auto c = stock::najem::CtiCastku(TextBunky(CRDBGridA21, r, sPCenaD));
        if (!c) return fail("Chybně zadaná částka !", sPCenaD);
        x.pcenaD = *c;
        const auto z = CtiDatumReklamace(TextBunky(CRDBGridA21, r, sDatZar));
        if (!z) return fail("Chybně zadané datum záruky !", sDatZar);
        x.datZar = *z;
        radky.push_back(x);
    }
    r_.radky = radky;
    return true;
}

void TFormS42::DetailSetFocus() {}

void TFormS42::StartProhlizeni()
{
    nacti(dokladSeznamu());
    ukaz();
}

// Opens the detail for typing: bF2 means a new complaint, otherwise the current one is read afresh
// for repair.
void TFormS42::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    if (bF2) {
        r_ = {};
        r_.hlava.datum = QDateTime(programtime::today(), QTime(0, 0));
        r_.hlava.uzel = int(TH002.Uzel);
        r_.hlava.cu = TH002.CU;
        db::Transaction tr(firma42(), db::Transaction::ReadOnly);
        tr.start();
        // The number is a proposal for display. After the save, the number held by the written
        // record counts, which PripravZapis takes over into klic1 and zapsana_.
        r_.hlava.doklad = NavrhCislaReklamace(tr);
    } else {
        nacti(dokladSeznamu());
    }
    ukaz();
    if (bF2) {
        ComboTyp->setCurrentIndex(0);
        if (ComboZpusVyr->count() > 0) ComboZpusVyr->setCurrentIndex(0);
        ComboTyp->setFocus();
    } else {
        EditNazev->setFocus();
    }
}

// Stops the save by setting chybaZap. The heading and the lines are read first, because
// KontrolaReklamace judges the filled r_; when all passes, r_ holds exactly what PripravZapis will
// copy.
void TFormS42::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    QString chyba;
    int r = 0, c = 0;
    if (!prectiHlavu(chyba)) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        return;
    }
    if (!prectiRadky(chyba, r, c)) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        CRDBGridA21->setCurrentCell(r, c);
        return;
    }
    const QString k = KontrolaReklamace(r_);
    if (!k.isEmpty()) {
        ui::ShowMessage(k);
        chybaZap = true;
    }
}

// Replaces the prepared action by the one that writes the complaint. It works on a copy of r_ held
// by a shared pointer, so the lambda keeps it alive until the work runs.
void TFormS42::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    zapsana_ = 0;
    auto z = std::make_shared<ZapisReklamace>();
    z->reklamace = r_;
    z->nova = bF2;
    z->kniha = TS002.KnihaRekl;
    // A seller identified by code in btnZapsatClick takes precedence; -1 means that none was, and
    // TH002.CU is used.
    z->cu = cuProdejce_ >= 0 ? cuProdejce_ : TH002.CU;
    z->uzel = int(TH002.Uzel);
    TUkonKnihy zapis = UkonZapisu(z);
    // UkonZapisu builds a new description, so the list set by the caller has to be carried over
    // before u is overwritten.
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    // The key and the success flag are set only after the inner work has returned; an exception
    // leaves zapsana_ at 0 and dokoncit false. dokoncit is held by reference, so the caller's
    // variable must outlive the run.
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->reklamace.hlava.doklad);
        zapsana_ = z->reklamace.hlava.doklad;
        dokoncit = true;
    };
}

// Wraps the save: asks for the seller's code when the settings want it, lets the base class save,
// then prints the protocol and, for a new complaint of type P, opens the transfer of its goods.
void TFormS42::btnZapsatClick(QObject* sender)
{
    cuProdejce_ = -1;
    if (upravy() && TS001.PPKodProd > 0) {
        int kod = 0;
        QString jmeno = TH002.Uzivatel.str().trimmed();
        if (FormS01) FormS01->ZadaniProd(kod, jmeno);
        if (kod < 1) return ui::ShowMessage(QStringLiteral("Byl zadán neplatný kód prodávajícího !"));
        // with user codes the seller is the one who wrote it
        if (TS001.PPKodProd == 1) cuProdejce_ = kod;
    }
    zapsana_ = 0;
    // Remembered beforehand, because bF2 describes the edit that the base class is about to end.
    const bool nova = bF2;
    TFormH90::btnZapsatClick(sender);
    // A save that was refused or failed leaves the form in editing or zapsana_ at 0, and then
    // nothing is printed or transferred.
    if (upravy() || zapsana_ <= 0) return;
    const int64_t doklad = zapsana_;
    zapsana_ = 0;
    nacti(doklad);
    ukaz();
    // the protocol goes to the customer at once, two copies
    if (FormS01) stock::TiskRekl(FormS01->Ramec(), QString::number(doklad), 21, 2);
    // The type and the transfer number come from the complaint just read back from the database,
    // not from the widgets.
    if (nova && r_.hlava.typ == QLatin1String("P")) PrevodReklamace(false, r_.hlava.dokladS);
}

void TFormS42::TestZrusit(bool& zrusit)
{
    // complaints are never deleted
    zrusit = false;
}

// Opens the transfer of the complaint's goods, or their return when navratka is true. It works on
// r_, so the complaint must be loaded first. doklad is the number of the document already recorded
// for it, or 0 when there is none.
void TFormS42::PrevodReklamace(bool navratka, int64_t doklad)
{
    if (r_.hlava.doklad == 0) return;
    const QString chyba = KontrolaPrevodu(r_, TS001.SkladRekl);
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    stock::pohyb::ZadaniPrevodkyReklamace z;
    z.reklamace = r_.hlava.doklad;
    z.navratka = navratka;
    z.oprDoklad = doklad;
    z.skladRekl = TS001.SkladRekl;
    // Lines typed by description alone have no item number and are left out of the transfer.
    for (const RadekReklamace& x : r_.radky)
        if (!x.cislo.isEmpty()) z.radky.push_back({x.sklad, x.cislo, x.mnoz});
    TDotazyOknem dotazy;
    stock::pohyb::OtevriPrevodkuReklamace(z, dotazy);
}

void TFormS42::btnPredatReklamClick()
{
    if (upravy()) return;
    // Read again so that the test for an already settled complaint uses the stored state, not what
    // the detail last showed.
    nacti(dokladSeznamu());
    const HlavaReklamace& h = r_.hlava;
    if (h.doklad == 0) return;
    if (h.vyrizena()) return ui::ShowMessage(ZpravaVyrizene(h));
    if (!ui::Question(QStringLiteral("Opravdu předat reklamaci ?"))) return;
    // Copied by value, because h refers into r_, which nacti replaces further down.
    const int64_t doklad = h.doklad;
    if (!ProvedUkon(UkonPredani(doklad, programtime::now()))) return;
    klic1 = QString::number(doklad);
    // When the written complaint cannot be shown in the list as it stands, the list is refreshed.
    if (!UkazZapsany()) btnObnovitClick(nullptr);
    nacti(doklad);
    ukaz();
    if (r_.hlava.typ == QLatin1String("P")) PrevodReklamace(true, r_.hlava.dokladN);
}

// Finds complaints by the name of their goods. An empty entry skips the query and ends with the
// same message as a search without a result.
void TFormS42::btnVyhledatClick()
{
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZadaniPredmetu"));
    d.setWindowTitle(QStringLiteral("Zadání názvu hledaného předmětu"));
    d.setLabelText(QStringLiteral("Název: "));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString t = d.textValue().trimmed();
    QStringList klice;
    if (!t.isEmpty()) {
        db::Transaction tr(firma42(), db::Transaction::ReadOnly);
        tr.start();
        klice = NajdiPodleZbozi(tr, t);
    }
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Dle zadání nebyla nalezena žádná reklamace"));
        return SetFocus1();
    }
    // The found keys are marked first, and only then is RadioGroup1Click called, so it already
    // works with the new marks.
    OznacKlice(klice);
    RadioGroup1Click(1);
    SetFocus1();
}

// Reopens the list with or without the condition on UZEL and returns to the complaint that was
// current.
void TFormS42::RadioGroupUzelClick(int volba)
{
    if (!pFIBDataSet1->Active()) return;
    // The condition and its parameter belong together, so the old parameter is removed first and
    // added back only along with the text that uses it.
    parametryW1.remove(QStringLiteral("S42_UZEL"));
    if (volba == 1) {
        f5editW2 = QStringLiteral("(UZEL = :S42_UZEL)");
        parametryW1.insert(QStringLiteral("S42_UZEL"), int(TH002.Uzel));
    } else {
        f5editW2.clear();
    }
    const QString doklad = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD"));
    OpenDS1();
    // All rows are fetched before the search, so that a complaint far down the list can be found
    // as well.
    pFIBDataSet1->FetchAll();
    if (!doklad.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {doklad});
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

// Takes over the reports this book prints in its own way and sets konecTisk for them. Other names
// leave konecTisk as the caller set it.
void TFormS42::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString r = rname.trimmed().toUpper();
    // At least one copy is printed, even when the task holds 0.
    const int kopie = qMax(1, ulohaTisku.kopie);
    if (r == QLatin1String("TSKREKL1")) {
        konecTisk = true;
        const int64_t d = dokladSeznamu();
        if (d > 0 && FormS01) stock::TiskRekl(FormS01->Ramec(), QString::number(d), zpus, kopie);
        return;
    }
    if (r == QLatin1String("TSKREKL2")) {
        konecTisk = true;
        return TiskPrehleduReklamaci(zpus, rname);
    }
    if (r == QLatin1String("TSKREK21") || r == QLatin1String("TSKREK22")) {
        konecTisk = true;
        nacti(dokladSeznamu());
        const bool prevodka = r == QLatin1String("TSKREK21");
        // TSKREK21 prints the transfer and TSKREK22 the return. A number of 0 means the document
        // does not exist yet, and the user is told so instead of getting an empty print.
        const int64_t d = prevodka ? r_.hlava.dokladS : r_.hlava.dokladN;
        if (d <= 0)
            return ui::ShowMessage(prevodka ? QStringLiteral("Převodka k reklamaci ještě nebyla vytvořena !")
                                            : QStringLiteral("Návratka k reklamaci ještě nebyla vytvořena !"));
        if (FormS01) stock::TiskDokl(FormS01->Ramec(), QString::number(d), QString::number(d), 21, kopie, false, r);
    }
}

// Asks for the range of the overview, loads its rows into a table in memory and prints from there.
// An empty result ends with a message.
void TFormS42::TiskPrehleduReklamaci(int zpus, const QString& rname)
{
    TFormSDH d(this);
    d.NastavDnes(programtime::today());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const ZadaniPrehledu z = d.zadani();
    // The table is created at the first print and kept in the window. The print task gets only a
    // pointer to it, so it has to live on while the report runs.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        // The block limits the reading transaction to the load, so it is not held open while the
        // report is shown.
        db::Transaction tr(firma42(), db::Transaction::ReadOnly);
        tr.start();
        NactiPrehled(tr, z, *tisk_);
    }
    if (tisk_->IsEmpty()) return ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // The order matters, since the values carry no names: report, firm, heading, and then the
    // texts of the entered range.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), NadpisPrehledu(z)} + d.textyZadani();
    uloha.radky = tisk_.get();
    uloha.kopie = qMax(1, ulohaTisku.kopie);
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Makes the book known under its command and table name. Nothing is opened here; the window is
// created when the registered otevri function is called.
void RegistrujKnihuReklamaci()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS42"),
        .tabulka = QStringLiteral("S025"),
        .prikaz = QStringLiteral("mnuKnihaRekl"),
        .titulek = QStringLiteral("Kniha reklamací"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS42>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
