#include "stock/rezervace/formsd3.h"
#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "stock/rezervace/rezervacezbozi.h"

using namespace stock::rezervace;

namespace {

QString t8(const char* t) { return QString::fromUtf8(t); }

QPushButton* tlacitko(const char* jmeno, const char* text, QHBoxLayout* l)
{
    auto* b = new QPushButton(t8(text));
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    l->addWidget(b);
    return b;
}

} // namespace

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
    Model = new MemTableModel(&Seznam, DBGrid1);
    Model->setReadOnly(true);
    DBGrid1->setModel(Model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    memtable::bindGridCursor(DBGrid1, Model);
    v->addWidget(DBGrid1, 1);
    connect(Model, &MemTableModel::currentRowChanged, this, [this] { ukazRadek(); });

    auto* souhrn = new QHBoxLayout;
    LabelCelkem = new QLabel;
    LabelCelkem->setObjectName(QStringLiteral("LabelCelkem"));
    LabelVolnych = new QLabel;
    LabelVolnych->setObjectName(QStringLiteral("LabelVolnych"));
    LabelEvid = new QLabel;
    LabelEvid->setObjectName(QStringLiteral("LabelEvid"));
    for (QLabel* l : {LabelCelkem, LabelVolnych, LabelEvid}) souhrn->addWidget(l);
    souhrn->addStretch();
    v->addLayout(souhrn);

    auto* f = new QGridLayout;
    const auto pole = [&](const char* jmeno, const char* popis, int radek) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(jmeno));
        f->addWidget(new QLabel(t8(popis)), radek, 0);
        f->addWidget(e, radek, 1);
        return e;
    };
    EditSklad = pole("EditSklad", "Sklad", 0);
    EditMnoz = pole("EditMnoz", "Množství", 1);
    EditZakaznik = pole("EditZakaznik", "Zákazník", 2);
    EditPoznamka3 = pole("EditPoznamka3", "Poznámka", 3);
    v->addLayout(f);

    auto* tl = new QHBoxLayout;
    btnNova = tlacitko("btnNova", "Nová            (F2)", tl);
    btnOpravit = tlacitko("btnOpravit", "Opravit         (F9)", tl);
    btnZapsat = tlacitko("btnZapsat", "Zapsat   (Ctrl-Enter)", tl);
    btnZrusit = tlacitko("btnZrusit", "Zrušit   (Ctrl-Del)", tl);
    btnInfo = tlacitko("btnInfo", "Zákazník     (F7)", tl);
    btnProdej = tlacitko("btnProdej", "Prodej         (F8)", tl);
    btnPrevzitNazev = tlacitko("btnPrevzitNazev", "Převzít firmu (F4)", tl);
    btnKonec = tlacitko("btnKonec", "Konec        (Esc)", tl);
    v->addLayout(tl);
    // the customer's card comes with the address book's card dialog
    btnInfo->setEnabled(false);
    connect(btnNova, &QPushButton::clicked, this, &TFormSD3::Nova);
    connect(btnOpravit, &QPushButton::clicked, this, &TFormSD3::Opravit);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormSD3::Zapsat);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormSD3::Zrusit);
    connect(btnProdej, &QPushButton::clicked, this, &TFormSD3::Prodej);
    connect(btnPrevzitNazev, &QPushButton::clicked, this, [this] { EditZakaznik->setText(zadani_.nazevJmeno.trimmed()); });
    connect(btnKonec, &QPushButton::clicked, this, &TFormSD3::reject);
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
}

TFormSD3::~TFormSD3() { delete DBGrid1; }

void TFormSD3::obnov()
{
    // a fresh read of what the writes left
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    NactiRezervacePolozky(*tr_, zadani_.polozka.Cislo, Seznam);
    NastavFormatyPoli(Seznam);
    for (const char* f : {"ID", "CISLO", "VAHA", "KOEFMJ", "CU", "POZNAMKA2", "TEXT", "EVIDMJ"}) {
        const int i = Seznam.fieldIndex(QLatin1String(f));
        if (i >= 0) Seznam.fieldDef(i).visible = false;
    }
    Model->setColumns({});
    const SouctyRezervaci s = SpoctiRezervace(*tr_, zadani_.polozka.Cislo);
    LabelCelkem->setText(t8("Celkem: ") + format::formatCurrency(QStringLiteral("#,##0.00"), s.rezC));
    LabelVolnych->setText(t8("Volných: ") + format::formatCurrency(QStringLiteral("#,##0.00"), s.stav));
    ukazRadek();
}

void TFormSD3::Otevri()
{
    obnov();
    nastavStav(false);
    if (Seznam.IsEmpty()) Nova();
    else DBGrid1->setFocus();
}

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
    // a line in another unit than the item's shows the item's quantity beside
    const QString mj = Seznam.TextPole(QStringLiteral("MJ")).trimmed().toUpper();
    const QString evidMj = Seznam.TextPole(QStringLiteral("EVIDMJ")).trimmed().toUpper();
    Currency evid;
    if (mj != evidMj && evidMj == u"KG") evid = mnoz * Seznam.CastkaPole(QStringLiteral("VAHA"));
    else if (mj != evidMj && evidMj == u"M2") evid = mnoz * Seznam.CastkaPole(QStringLiteral("KOEFMJ"));
    if (mj != evidMj && (evidMj == u"KG" || evidMj == u"M2"))
        LabelEvid->setText(format::formatCurrency(QStringLiteral("#,##0.00"), evid) + QLatin1Char(' ')
                           + Seznam.TextPole(QStringLiteral("EVIDMJ")).trimmed());
    else LabelEvid->clear();
}

void TFormSD3::nastavStav(bool zadani)
{
    vZadani_ = zadani;
    btnNova->setEnabled(!zadani);
    btnOpravit->setEnabled(!zadani && !Seznam.IsEmpty());
    btnZapsat->setEnabled(zadani);
    btnProdej->setEnabled(!zadani && zadani_.btnF8enable && !Seznam.IsEmpty());
    btnPrevzitNazev->setEnabled(zadani && !zadani_.nazevJmeno.trimmed().isEmpty());
    for (QLineEdit* e : {EditSklad, EditMnoz, EditZakaznik, EditPoznamka3}) e->setReadOnly(!zadani);
}

void TFormSD3::Nova()
{
    if (vZadani_) return;
    id_ = 0;
    nastavStav(true);
    EditSklad->setText(QString::number(zadani_.polozka.Sklad > 0 ? zadani_.polozka.Sklad : 1));
    EditMnoz->clear();
    EditZakaznik->clear();
    EditPoznamka3->clear();
    LabelEvid->clear();
    EditMnoz->setFocus();
}

void TFormSD3::Opravit()
{
    if (vZadani_ || Seznam.IsEmpty() || Seznam.Eof()) return;
    if (Seznam.FieldByName(QStringLiteral("EVIDCIS")).AsInt64() != kVolneRezervace) {
        dotazy_.Oznameni(t8("Rezervaci objednávky lze opravit jen v knize objednávek !"));
        return;
    }
    ukazRadek();
    id_ = Seznam.FieldByName(QStringLiteral("ID")).AsInt64();
    nastavStav(true);
    EditMnoz->setFocus();
}

void TFormSD3::Zapsat()
{
    if (!vZadani_) return;
    const std::optional<Currency> mnoz = Currency::parse(EditMnoz->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    if (!mnoz || *mnoz <= Currency()) {
        dotazy_.Oznameni(t8("Zadejte rezervované množství !"));
        EditMnoz->setFocus();
        return;
    }
    Rezervace r;
    r.id = id_;
    r.sklad = EditSklad->text().trimmed().toInt();
    r.cislo = zadani_.polozka.Cislo;
    r.nazev = zadani_.polozka.Nazev;
    r.popis = zadani_.polozka.Popis;
    r.mj = zadani_.polozka.MJ;
    r.mnoz = *mnoz;
    r.datRez = QDateTime::currentDateTime();
    r.zakaznik = EditZakaznik->text().trimmed();
    r.poznamka3 = EditPoznamka3->text().trimmed();
    r.cu = TH002.CU;
    const bool nova = id_ == 0;
    const QString chyba = ZapisRezervaci(r, dotazy_);
    if (!chyba.isEmpty()) dotazy_.Oznameni(chyba);
    nastavStav(false);
    if (nova) {
        // a new reservation not written is no reservation to go on with
        if (chyba.isEmpty()) accept();
        else QDialog::reject();
        return;
    }
    obnov();
}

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
    obnov();
    nastavStav(false);
}

void TFormSD3::Prodej()
{
    if (!btnProdej->isEnabled() || Seznam.IsEmpty() || Seznam.Eof()) return;
    vybrana_.Poznamka2 = Seznam.TextPole(QStringLiteral("ZAKAZNIK")).trimmed().left(40);
    vybrana_.EVIDCIS = Seznam.TextPole(QStringLiteral("EVIDCIS")).trimmed();
    vybrana_.ID = Seznam.TextPole(QStringLiteral("ID")).trimmed();
    vybrana_.MnozRez = Seznam.CastkaPole(QStringLiteral("MNOZREZ"));
    done(stock::kRezervaceKProdeji);
}

stock::VolbaRezervaceZbozi TFormSD3::Volba() const
{
    stock::VolbaRezervaceZbozi v;
    v.eb = result();
    v.S003 = zadani_.S003;
    v.rezervace = vybrana_;
    return v;
}

void TFormSD3::reject()
{
    if (vZadani_ && !EditMnoz->text().trimmed().isEmpty() && EditMnoz->text().trimmed() != u"0"
        && !dotazy_.Otazka(t8("Přerušit zápis rezervace ?"), false))
        return;
    QDialog::reject();
}

void TFormSD3::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_F2: Nova(); return;
    case Qt::Key_F9: Opravit(); return;
    case Qt::Key_F8: Prodej(); return;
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
            if (vZadani_ && dotazy_.Otazka(t8("Opravdu zapsat rezervaci ?"), true)) Zapsat();
            return;
        }
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}
