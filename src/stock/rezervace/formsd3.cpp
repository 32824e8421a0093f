/*
 * Shows the reservations of one stock item in a grid with entry fields below, and lets the user
 * add, correct or cancel one or pass it on to a sale. The dialog is either browsing or in an
 * entry, as vZadani_ tells; within an entry, id_ is 0 for a new reservation and the row's ID for a
 * correction. After construction Otevri loads the list, and Volba is read once the dialog has
 * closed. Writes go through ZapisRezervaci and ZrusRezervaci, while obnov reads the list again
 * through a new read-only transaction.
 */
#include "stock/rezervace/formsd3.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "documents/formhd9.h"
#include "documents/obchod/hlavickadokladu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/rezervace/rezervacezbozi.h"
#include "platform/programtime.h"

using namespace stock::rezervace;

namespace {

QString t8(const char* t) { return QString::fromUtf8(t); }

QPushButton* tlacitko(const char* jmeno, const char* text, QHBoxLayout* l)
{
    auto* b = new QPushButton(t8(text));
    b->setObjectName(QLatin1String(jmeno));
    // Without this, a plain Enter in an entry field could press one of the buttons, as QDialog
    // clicks an auto-default button on Enter.
    b->setAutoDefault(false);
    // A click leaves the focus in the entry field, so the field does not report that its editing
    // has finished. Zapsat makes up for this by checking the customer itself.
    b->setFocusPolicy(Qt::NoFocus);
    l->addWidget(b);
    return b;
}

} // namespace

// Builds the widgets and reads the item's data, but leaves the list empty and the buttons in no
// particular state; Otevri completes both. `dotazy` is passed on to the writes and used for the
// questions and notices.
TFormSD3::TFormSD3(const stock::ZadaniRezervaceZbozi& zadani, TDotazyUkonu& dotazy, QWidget* parent)
    : QDialog(parent), zadani_(zadani), dotazy_(dotazy)
{
    setObjectName(QStringLiteral("FormSD3"));
    const stock::PolozkaRezervace& p = zadani_.polozka;
    setWindowTitle(t8("Rezervace zboží - ") + p.Cislo + QLatin1Char(' ') + p.Nazev + QLatin1Char(' ') + p.Popis);
    setModal(true);
    resize(900, 520);
    auto* v = new QVBoxLayout(this);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model is given the grid as its parent and works directly over Seznam, which decides the
    // order of destruction in the destructor.
    Model = new MemTableModel(&Seznam, DBGrid1);
    Model->setReadOnly(true);
    DBGrid1->setModel(Model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    memtable::bindGridCursor(DBGrid1, Model);
    v->addWidget(DBGrid1, 1);
    // Moving in the grid refills the fields below. During an entry ukazRadek leaves the fields
    // alone, so what is being typed is not lost.
    connect(Model, &MemTableModel::currentRowChanged, this, [this] { ukazRadek(); });

    auto* souhrn = new QHBoxLayout;
    LabelCelkem = new QLabel;
    LabelCelkem->setObjectName(QStringLiteral("LabelCelkem"));
    LabelVolnych = new QLabel;
    LabelVolnych->setObjectName(QStringLiteral("LabelVolnych"));
    LabelEvid = new QLabel;
    LabelEvid->setObjectName(QStringLiteral("LabelEvid"));
    LabelRez1 = new QLabel;
    LabelRez1->setObjectName(QStringLiteral("LabelRez1"));
    LabelRez4 = new QLabel;
    LabelRez4->setObjectName(QStringLiteral("LabelRez4"));
    for (QLabel* l : {LabelRez1, LabelRez4, LabelCelkem, LabelVolnych, LabelEvid}) souhrn->addWidget(l);
    // the reserved counts of the two tyre stores are the tyre trade's
    LabelRez1->setVisible(Volby.ObchodPneu);
    LabelRez4->setVisible(Volby.ObchodPneu);
    souhrn->addStretch();
    v->addLayout(souhrn);

    auto* f = new QGridLayout;
    // Makes a labelled field on its own grid row. A field not wanted is hidden together with its
    // label but still exists, so the rest of the code can fill and read it without asking about
    // the settings.
    const auto pole = [&](const char* jmeno, const char* popis, int radek, int delka, bool viditelne = true) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        auto* l = new QLabel(t8(popis));
        f->addWidget(l, radek, 0);
        f->addWidget(e, radek, 1);
        l->setVisible(viditelne);
        e->setVisible(viditelne);
        return e;
    };
    EditSklad = pole("EditSklad", "Sklad", 0, 5);
    EditMnoz = pole("EditMnoz", "Množství", 1, 20);
    EditZakaznik = pole("EditZakaznik", "Zákazník", 2, 50);
    EditPoznamka3 = pole("EditPoznamka3", "Poznámka", 3, 50);
    EditText = pole("EditText", "Text", 4, 250);
    // Even while hidden the price takes part: Nova fills it from the item and Zapsat writes what
    // it holds.
    EditPCenaD = pole("EditPCenaD", "Cena s DPH", 5, 20, Volby.ObchodPneu);
    // jobs are entered only where the firm orders internally
    EditZakazka = pole("EditZakazka", "Zakázka", 6, 18, TS001.ObjPVnitro == 9);
    v->addLayout(f);
    connect(EditZakaznik, &QLineEdit::editingFinished, this, &TFormSD3::KontrolaZakaznika);
    connect(EditSklad, &QLineEdit::editingFinished, this, &TFormSD3::KontrolaSkladu);
    connect(EditZakaznik, &QLineEdit::textChanged, this, [this] { nastavInfo(); });

    auto* tl = new QHBoxLayout;
    btnNova = tlacitko("btnNova", "Nová            (F2)", tl);
    btnOpravit = tlacitko("btnOpravit", "Opravit         (F9)", tl);
    btnZapsat = tlacitko("btnZapsat", "Zapsat   (Ctrl-Enter)", tl);
    btnZrusit = tlacitko("btnZrusit", "Zrušit   (Ctrl-Del)", tl);
    btnInfo = tlacitko("btnInfo", "Zákazník     (F7)", tl);
    btnTisk = tlacitko("btnTisk", "Tisk              (F6)", tl);
    btnProdej = tlacitko("btnProdej", "Prodej         (F8)", tl);
    btnPrevzitNazev = tlacitko("btnPrevzitNazev", "Převzít firmu (F4)", tl);
    btnKonec = tlacitko("btnKonec", "Konec        (Esc)", tl);
    v->addLayout(tl);
    btnTisk->setEnabled(false);
    btnTisk->setToolTip(t8("Tisk rezervací zatím není určen"));
    connect(btnInfo, &QPushButton::clicked, this, &TFormSD3::Zakaznik);
    connect(btnNova, &QPushButton::clicked, this, &TFormSD3::Nova);
    connect(btnOpravit, &QPushButton::clicked, this, &TFormSD3::Opravit);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormSD3::Zapsat);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormSD3::Zrusit);
    connect(btnProdej, &QPushButton::clicked, this, &TFormSD3::Prodej);
    // setText does not raise editingFinished, so the firm's name taken over is not looked up at
    // this point; Zapsat checks it at the latest.
    connect(btnPrevzitNazev, &QPushButton::clicked, this, [this] { EditZakaznik->setText(zadani_.nazevJmeno.trimmed()); });
    connect(btnKonec, &QPushButton::clicked, this, &TFormSD3::reject);
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // The item's prices are read once for the life of the dialog; obnov does not read them again.
    udaje_ = NactiPolozkuRezervace(*tr_, p.Cislo);
}

// The grid takes the model with it while Seznam still exists. Left to the base class, the children
// would be deleted only after the members, and the model would outlive the table it points to.
TFormSD3::~TFormSD3() { delete DBGrid1; }

// Reloads rows, column settings and totals, and finishes by showing the current row. The buttons
// are not touched, so a caller whose change may have emptied the list calls nastavStav afterwards.
void TFormSD3::obnov()
{
    // a fresh read of what the writes left
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    NactiRezervacePolozky(*tr_, zadani_.polozka.Cislo, Seznam);
    NastavFormatyPoli(Seznam);
    // These columns are hidden but stay in the table, because other methods read them: ID for
    // writing, TEXT for the entry field, VAHA, KOEFMJ and EVIDMJ for the converted quantity.
    for (const char* f : {"ID", "CISLO", "VAHA", "KOEFMJ", "CU", "POZNAMKA2", "TEXT", "EVIDMJ"}) {
        const int i = Seznam.fieldIndex(QLatin1String(f));
        if (i >= 0) Seznam.fieldDef(i).visible = false;
    }
    static const std::pair<const char*, const char*> kTitulky[] = {
        {"EVIDCIS", "Objednávka"}, {"RADEK", "Řádek"},        {"SKLAD", "Sklad"},     {"ZAKAZNIK", "Zákazník"},
        {"DATUMREZ", "Rezervováno"}, {"MNOZOBJ", "Objednáno"}, {"MNOZDOD", "Dodáno"}, {"MNOZREZ", "Rezervace"},
        {"PCENA", "Cena"},          {"PCENAD", "Cena s DPH"},  {"POZNAMKA3", "Poznámka"}, {"ZAKAZKA", "Zakázka"},
        {"MJ", "MJ"},               {"UZIVATEL", "Uživatel"}};
    for (const auto& [pole, titulek] : kTitulky) {
        const int i = Seznam.fieldIndex(QLatin1String(pole));
        // A column the list does not contain is passed over and does not stop the setup.
        if (i < 0) continue;
        MemFieldDef& d = Seznam.fieldDef(i);
        d.displayLabel = t8(titulek);
        if (d.type == MemFieldType::Currency) d.displayFormat = QStringLiteral("#,##0.00");
    }
    const int datum = Seznam.fieldIndex(QStringLiteral("DATUMREZ"));
    if (datum >= 0) Seznam.fieldDef(datum).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    Model->setColumns({});
    // a layout the user keeps for the list goes over the columns above
    RozvrhniMrizku(DBGrid1, Model, Seznam, QStringLiteral("S011"), QStringLiteral("S42B"), QStringLiteral("A"));
    const SouctyRezervaci s = SpoctiRezervace(*tr_, zadani_.polozka.Cislo);
    // tyres are counted in whole pieces
    const QString fmt = Volby.ObchodPneu ? QStringLiteral("#0.") : QStringLiteral("#,##0.00");
    LabelRez1->setText(t8("Sklad 1: ") + format::formatCurrency(fmt, s.rez1));
    LabelRez4->setText(t8("Sklad 4: ") + format::formatCurrency(fmt, s.rez4));
    LabelCelkem->setText(t8("Celkem: ") + format::formatCurrency(fmt, s.rezC));
    LabelVolnych->setText(t8("Volných: ") + format::formatCurrency(fmt, s.stav));
    ukazRadek();
}

// To be called once after construction. An item without reservations goes straight into a new
// entry; otherwise the user starts in the list.
void TFormSD3::Otevri()
{
    obnov();
    nastavStav(false);
    if (Seznam.IsEmpty()) Nova();
    else DBGrid1->setFocus();
}

// Fills the fields from the current row. It does nothing to them during an entry, so Opravit has
// to call it before switching the state, and Zapsat and Zrusit after switching back.
void TFormSD3::ukazRadek()
{
    if (vZadani_ || !Seznam.isActive() || Seznam.IsEmpty() || Seznam.Eof()) {
        LabelEvid->clear();
        return;
    }
    EditSklad->setText(Seznam.TextPole(QStringLiteral("SKLAD")).trimmed());
    const Currency mnoz = Seznam.CastkaPole(QStringLiteral("MNOZREZ"));
    EditMnoz->setText(format::currToStr(mnoz));
    EditZakaznik->setText(Seznam.TextPole(QStringLiteral("ZAKAZNIK")).trimmed());
    EditPoznamka3->setText(Seznam.TextPole(QStringLiteral("POZNAMKA3")).trimmed());
    EditText->setText(Seznam.TextPole(QStringLiteral("TEXT")).trimmed());
    EditPCenaD->setText(format::currToStr(Seznam.CastkaPole(QStringLiteral("PCENAD"))));
    const QString zakazka = Seznam.TextPole(QStringLiteral("ZAKAZKA")).trimmed();
    // No job is stored as 0 and shown as blank; Zapsat turns the blank back into 0.
    EditZakazka->setText(zakazka == u"0" ? QString() : zakazka);
    // The name from the row counts as checked already, so a correction that leaves it alone causes
    // no lookup in the address book.
    overenyZakaznik_ = EditZakaznik->text();
    // a line in another unit than the item's shows the item's quantity beside
    const QString mj = Seznam.TextPole(QStringLiteral("MJ")).trimmed().toUpper();
    const QString evidMj = Seznam.TextPole(QStringLiteral("EVIDMJ")).trimmed().toUpper();
    Currency evid;
    // Pieces are converted by the figure kept on the row: 3 pieces with VAHA 2.5 show as 7.50 KG.
    // For M2 the factor is KOEFMJ. Units are compared upper-cased, so "kg" and "KG" count as the
    // same and show nothing.
    if (mj != evidMj && evidMj == u"KG") evid = mnoz * Seznam.CastkaPole(QStringLiteral("VAHA"));
    else if (mj != evidMj && evidMj == u"M2") evid = mnoz * Seznam.CastkaPole(QStringLiteral("KOEFMJ"));
    if (mj != evidMj && (evidMj == u"KG" || evidMj == u"M2"))
        LabelEvid->setText(format::formatCurrency(QStringLiteral("#,##0.00"), evid) + QLatin1Char(' ')
                           + Seznam.TextPole(QStringLiteral("EVIDMJ")).trimmed());
    else LabelEvid->clear();
}

// The one place that changes vZadani_ and with it the buttons and the fields. It looks at whether
// Seznam is empty, so the list should be up to date when it is called. btnZrusit is left enabled,
// since it serves both states.
void TFormSD3::nastavStav(bool zadani)
{
    vZadani_ = zadani;
    btnNova->setEnabled(!zadani);
    btnOpravit->setEnabled(!zadani && !Seznam.IsEmpty());
    btnZapsat->setEnabled(zadani);
    btnProdej->setEnabled(!zadani && zadani_.btnF8enable && !Seznam.IsEmpty());
    btnPrevzitNazev->setEnabled(zadani && !zadani_.nazevJmeno.trimmed().isEmpty());
    for (QLineEdit* e : {EditSklad, EditMnoz, EditZakaznik, EditPoznamka3, EditText, EditPCenaD, EditZakazka})
        e->setReadOnly(!zadani);
    nastavInfo();
}

// Runs on each change of the customer field as well as on a change of state, so F7 and the button
// follow the text just typed.
void TFormSD3::nastavInfo()
{
    btnInfo->setEnabled(!EditZakaznik->text().trimmed().isEmpty());
}

// Answers whether an entry may begin; Nova and Opravit ask before they change anything, so a
// refusal leaves the dialog as it was.
bool TFormSD3::prihlaseni()
{
    // a workstation where each entry is signed asks for the user again,
    // unless the seller's code signs the write
    if (TS002.Heslo_PZ != 1 || TS001.PPKodProd >= 1) return true;
    // With no login dialog installed, the user already held in TH002 decides.
    if (!FormH02 || !FormH02->prihlasovaciDialog) return TH002.CU >= 0;
    std::unique_ptr<QObject> dialog;
    return FormH02->prihlasovaciDialog(TH002.ZadaniHesla != 1, dialog) == TFormH02::Prihlaseni::Prihlasen;
}

// The state is switched first, so that a row change in the grid can no longer refill the fields
// cleared below. The checked name is cleared too, so the first name typed is looked up.
void TFormSD3::Nova()
{
    if (vZadani_) return;
    if (!prihlaseni()) return;
    id_ = 0;
    nastavStav(true);
    EditSklad->setText(QString::number(VychoziSklad(zadani_.polozka.Sklad)));
    EditMnoz->clear();
    EditZakaznik->clear();
    overenyZakaznik_.clear();
    EditPoznamka3->clear();
    EditText->clear();
    EditZakazka->clear();
    // The price starts from the item's PCenaMO; choosing a firm may replace it in
    // KontrolaZakaznika.
    EditPCenaD->setText(format::currToStr(udaje_.ceny.PCenaMO));
    LabelEvid->clear();
    EditMnoz->setFocus();
}

void TFormSD3::Opravit()
{
    if (vZadani_ || Seznam.IsEmpty() || Seznam.Eof()) return;
    // Only a free reservation, one not belonging to an order, is corrected here; the others are
    // refused before the login is asked for.
    if (Seznam.FieldByName(QStringLiteral("EVIDCIS")).AsInt64() != kVolneRezervace) {
        dotazy_.Oznameni(t8("Rezervaci objednávky lze opravit jen v knize objednávek !"));
        return;
    }
    if (!prihlaseni()) return;
    // Has to run before nastavStav(true), after which it would return without filling the fields.
    ukazRadek();
    id_ = Seznam.FieldByName(QStringLiteral("ID")).AsInt64();
    nastavStav(true);
    EditMnoz->setFocus();
}

// Checks the fields one after another and, at the first wrong one, puts the focus there and stays
// in the entry. Only when all have passed is the seller's code asked for and the reservation
// written.
void TFormSD3::Zapsat()
{
    if (!vZadani_) return;
    // a customer typed just now is checked as on leaving the field
    KontrolaZakaznika();
    const auto cislo = [](const QLineEdit* e) {
        // Spaces are removed and a comma becomes a dot, so "1 234,5" is read as 1234.5.
        return Currency::parse(e->text().trimmed().remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')));
    };
    const std::optional<Currency> mnoz = cislo(EditMnoz);
    // An unreadable text, zero and a negative quantity are all refused with the same message.
    if (!mnoz || *mnoz <= Currency() || *mnoz > kNejvyssiMnozstvi) {
        dotazy_.Oznameni(t8("Zadejte rezervované množství !"));
        EditMnoz->setFocus();
        return;
    }
    // An empty price is zero, while an unreadable one gives no value and is refused below. The
    // same upper limit applies as for the quantity.
    const std::optional<Currency> pcenaD = EditPCenaD->text().trimmed().isEmpty() ? Currency() : cislo(EditPCenaD);
    if (!pcenaD || *pcenaD < Currency() || *pcenaD > kNejvyssiMnozstvi) {
        dotazy_.Oznameni(t8("Neplatná cena !"));
        EditPCenaD->setFocus();
        return;
    }
    bool zakazkaOk = true;
    const int64_t zakazka = EditZakazka->text().trimmed().isEmpty() ? 0 : EditZakazka->text().trimmed().toLongLong(&zakazkaOk);
    if (!zakazkaOk || zakazka < 0) {
        dotazy_.Oznameni(t8("Neplatné číslo zakázky !"));
        EditZakazka->setFocus();
        return;
    }
    // Text that is no number gives 0 and so fails the range test below. The upper limit is the
    // largest signed 16-bit number.
    const int sklad = EditSklad->text().trimmed().toInt();
    if (sklad < 1 || sklad > 32767) {
        dotazy_.Oznameni(t8("Neplatný sklad !"));
        EditSklad->setFocus();
        return;
    }
    int cu = TH002.CU;
    if (TS001.PPKodProd > 0) {
        // the seller signs the reservation with the code
        int kod = 0;
        QString jmeno;
        if (FormS01) FormS01->ZadaniProd(kod, jmeno);
        // The code stays 0 when FormS01 does not exist or leaves it unset, and the write is then
        // refused with the entry still open.
        if (kod < 1) {
            dotazy_.Oznameni(t8("Byl zadán neplatný kód prodávajícího !"));
            return;
        }
        cu = kod;
    }
    Rezervace r;
    r.id = id_;
    r.sklad = sklad;
    r.cislo = zadani_.polozka.Cislo;
    r.nazev = zadani_.polozka.Nazev;
    r.popis = zadani_.polozka.Popis;
    r.mj = zadani_.polozka.MJ;
    r.mnoz = *mnoz;
    r.datRez = programtime::now();
    r.zakaznik = EditZakaznik->text().trimmed();
    r.poznamka3 = EditPoznamka3->text().trimmed();
    r.text = EditText->text().trimmed();
    r.zakazka = zakazka;
    r.pcenaD = *pcenaD;
    r.cu = cu;
    // Remembered before the write, as it decides how the dialog goes on: a new reservation closes
    // it, a correction returns to the list.
    const bool nova = id_ == 0;
    const QString chyba = ZapisRezervaci(r, dotazy_);
    if (!chyba.isEmpty()) dotazy_.Oznameni(chyba);
    // Must come before obnov, whose ukazRadek would otherwise skip the fields. After a failed
    // correction the stored values come back this way in place of the typed ones.
    nastavStav(false);
    if (nova) {
        // a new reservation not written is no reservation to go on with
        if (chyba.isEmpty()) accept();
        else QDialog::reject();
        return;
    }
    obnov();
}

// Means two things by state: during an entry it drops the entry without asking, in the list it
// cancels the stored reservation after a question.
void TFormSD3::Zrusit()
{
    if (vZadani_) {
        // an entry is abandoned; a new one closes the dialog
        const bool nova = id_ == 0;
        nastavStav(false);
        if (nova) QDialog::reject();
        else ukazRadek();
        return;
    }
    if (Seznam.IsEmpty() || Seznam.Eof()) return;
    if (!dotazy_.Otazka(t8("Opravdu zrušit rezervaci ?"), false)) return;
    const QString chyba = ZrusRezervaci(Seznam.FieldByName(QStringLiteral("ID")).AsInt64(),
                                        Seznam.FieldByName(QStringLiteral("EVIDCIS")).AsInt64(), dotazy_);
    if (!chyba.isEmpty()) dotazy_.Oznameni(chyba);
    // The list is read first and the buttons set after it, because the cancelled reservation may
    // have been the last one.
    obnov();
    nastavStav(false);
}

void TFormSD3::Prodej()
{
    // F8 comes here without the button, so the button's state is tested; it carries the caller's
    // btnF8enable and the ban during an entry.
    if (!btnProdej->isEnabled() || Seznam.IsEmpty() || Seznam.Eof()) return;
    vybrana_.Poznamka2 = Seznam.TextPole(QStringLiteral("ZAKAZNIK")).trimmed().left(40);
    vybrana_.EVIDCIS = Seznam.TextPole(QStringLiteral("EVIDCIS")).trimmed();
    vybrana_.ID = Seznam.TextPole(QStringLiteral("ID")).trimmed();
    vybrana_.MnozRez = Seznam.CastkaPole(QStringLiteral("MNOZREZ"));
    // Closes with a result code of its own, by which the caller tells a sale from a plain close
    // when it reads Volba.
    done(stock::kRezervaceKProdeji);
}

void TFormSD3::Zakaznik()
{
    const QString nazev = EditZakaznik->text().trimmed();
    if (nazev.isEmpty()) return;
    // Works on a copy, so the name looked up does not get into the S003 that Volba returns to the
    // caller.
    TS003Rec s = zadani_.S003;
    s.NazevDO = nazev;
    // mode 0: the card is shown whatever the firm owes or has
    obchod::UkazInfoFirmyDokladu(s, 0);
    DBGrid1->setFocus();
}

// Looks a typed customer up in the address book and, when a firm is accepted, puts its stored name
// into the field. Called on leaving the field and again from Zapsat.
void TFormSD3::KontrolaZakaznika()
{
    if (!vZadani_) return;
    const QString napsano = EditZakaznik->text().trimmed();
    if (napsano == overenyZakaznik_.trimmed() || napsano.isEmpty()) return;
    // Noted before the lookup, so a second call with the same text returns at once and the user is
    // not asked twice, even when no firm was accepted.
    overenyZakaznik_ = napsano;
    // longer than the address book's names: a customer of no firm there
    if (napsano.size() > 40) return;
    const TVybranaHodnota v = VyberHodnotu(napsano, QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           QStringLiteral("#") + napsano.toUpper(), false);
    // a name not in the address book stays as typed
    if (!v.prijato || v.radek.value(QStringLiteral("NAZEV")).toString().trimmed().isEmpty()) return;
    const QString nazev = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed();
    overenyZakaznik_ = nazev;
    EditZakaznik->setText(nazev);
    // In the tyre trade the accepted firm also sets the price by its DEALER value, replacing what
    // the price field held.
    if (Volby.ObchodPneu)
        EditPCenaD->setText(format::currToStr(CenaRezervace(udaje_, v.radek.value(QStringLiteral("DEALER")).toString())));
}

// A warehouse that is not accepted leaves the text as typed; Zapsat then judges only its range.
void TFormSD3::KontrolaSkladu()
{
    if (!vZadani_ || EditSklad->text().trimmed().isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(EditSklad->text().trimmed(), QStringLiteral("SKLAD"), QStringLiteral("SC04"), QString(), false);
    if (v.prijato && !v.hodnota.trimmed().isEmpty()) EditSklad->setText(v.hodnota.trimmed());
}

// The result code is meaningful only after the dialog has closed. The reservation in it is filled
// by Prodej alone, so the caller should look at `eb` first.
stock::VolbaRezervaceZbozi TFormSD3::Volba() const
{
    stock::VolbaRezervaceZbozi v;
    v.eb = result();
    v.S003 = zadani_.S003;
    v.rezervace = vybrana_;
    return v;
}

// Escape and btnKonec both end here. The question comes only when an entry holds a quantity; one
// with the quantity blank or "0" closes without asking.
void TFormSD3::reject()
{
    if (vZadani_ && !EditMnoz->text().trimmed().isEmpty() && EditMnoz->text().trimmed() != u"0"
        && !dotazy_.Otazka(t8("Přerušit zápis rezervace ?"), false))
        return;
    QDialog::reject();
}

// The function keys work wherever the focus is, as long as the focused widget passes them on. F2,
// F8 and F9 call methods that test the state themselves, while F4 and F7 go by their buttons.
void TFormSD3::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_F2: Nova(); return;
    case Qt::Key_F9: Opravit(); return;
    case Qt::Key_F8: Prodej(); return;
    case Qt::Key_F7:
        if (btnInfo->isEnabled()) Zakaznik();
        return;
    case Qt::Key_F5:
        if (ctrl) {
            Kalkulacka(QApplication::focusWidget(), dotazy_);
            return;
        }
        break;
    case Qt::Key_F6:
        // the print is not settled: the key only goes back to the list
        DBGrid1->setFocus();
        return;
    case Qt::Key_F4:
        if (btnPrevzitNazev->isEnabled()) btnPrevzitNazev->click();
        return;
    case Qt::Key_Delete:
        if (ctrl) {
            Zrusit();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl) {
            // The question is asked only for the key; a click on btnZapsat writes without it.
            // Outside an entry Ctrl-Enter is swallowed.
            if (vZadani_ && dotazy_.Otazka(t8("Opravdu zapsat rezervaci ?"), true)) Zapsat();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}
