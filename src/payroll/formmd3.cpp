/*
 * Collects payment-order lines from payroll and hands them over to the payment order. The source,
 * either the firm database or last year's archive, is wrapped in prikaz_, and each group button
 * lets it make lines that prevezmi then copies into the memory table M056 behind the grid. Lines
 * in M056 only accumulate, also across a change of source, while prevzato_ and posun_ keep track
 * of what was copied and how to number it. RadkyPrikazu turns the table into the order's own
 * records, and RegistrujPrikazZMezd registers the function that runs the whole dialog.
 */
#include "payroll/formmd3.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>
#include "payroll/cislamezd.h"
#include "payroll/prikazzmezd.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace {

QString Tmd3(const char* t) { return QString::fromUtf8(t); }

// The columns of a payment-order line that payroll fills, with their grid titles.
struct SloupecM056 {
    const char* pole;
    MemFieldType typ;
    // Greatest length of a text; the numeric columns have 0.
    int delka;
    const char* titulek;   // null: not shown in the grid
};
// The one definition of the table's structure and of the order of the grid columns. A new column
// must also be filled in prevezmi and read in RadkyPrikazu, otherwise it stays empty or gets lost
// on the way to the order.
const SloupecM056 kSloupce[] = {
    {"RADEK", MemFieldType::Integer, 0, "Řádek"},
    {"KNIHA", MemFieldType::String, 1, nullptr},
    {"TYP", MemFieldType::Integer, 0, "Typ"},
    {"FAKTURA", MemFieldType::String, 20, "Faktura"},
    {"CASTKA", MemFieldType::Currency, 0, "Částka"},
    {"CISLOUCTU", MemFieldType::String, 34, "Číslo účtu"},
    {"SMER", MemFieldType::String, 4, "Banka"},
    {"VARSYM", MemFieldType::String, 10, "VS"},
    {"KSYM", MemFieldType::String, 4, "KS"},
    {"SPECSYM", MemFieldType::String, 10, "SS"},
    {"TEXT", MemFieldType::String, 60, "Text"},
    {"IBAN", MemFieldType::String, 34, nullptr},
    {"BIC", MemFieldType::String, 11, nullptr},
    {"KODZEME", MemFieldType::String, 2, nullptr},
    {"PRINAZEV", MemFieldType::String, 60, nullptr},
    {"BANNAZEV", MemFieldType::String, 60, nullptr},
    {"BANULICE", MemFieldType::String, 60, nullptr},
    {"BANMISTO", MemFieldType::String, 60, nullptr},
    {"PLATTITUL", MemFieldType::String, 3, nullptr},
    {"ZUCTPOPL", MemFieldType::String, 1, nullptr},
    {"UCELPLAT1", MemFieldType::String, 60, nullptr},
};

}   // namespace

// Builds the widgets, the table and the connections first and reads the payroll last, because the
// reading writes into the labels, fields and buttons.
TFormMD3::TFormMD3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMD3"));
    setWindowTitle(Tmd3("Příkaz k úhradě z mezd"));
    auto* l = new QVBoxLayout(this);

    auto* horni = new QGridLayout;
    horni->addWidget(new QLabel(Tmd3("Aktuální období výpočtu mezd"), this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    horni->addWidget(Edit1, 0, 1);
    CheckBox1 = new QCheckBox(Tmd3("Příkaz z archivu mezd"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    horni->addWidget(CheckBox1, 0, 2);
    CheckBox2 = new QCheckBox(Tmd3("zahraniční platby"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    horni->addWidget(CheckBox2, 0, 3);
    LabelZal1 = new QLabel(this);
    LabelDop1 = new QLabel(this);
    LabelSra1 = new QLabel(this);
    LabelZal1->setObjectName(QStringLiteral("LabelZal1"));
    LabelDop1->setObjectName(QStringLiteral("LabelDop1"));
    LabelSra1->setObjectName(QStringLiteral("LabelSra1"));
    horni->addWidget(LabelZal1, 1, 0);
    horni->addWidget(LabelDop1, 1, 1);
    horni->addWidget(LabelSra1, 1, 2);
    l->addLayout(horni);

    auto* tlacitka = new QGridLayout;
    // Takes the button by reference to the member pointer, so the member is set along with its
    // place in the grid.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text, int r, int c) {
        b = new QPushButton(Tmd3(text), this);
        b->setObjectName(QLatin1String(jmeno));
        tlacitka->addWidget(b, r, c);
    };
    tlacitko(btnZalohy, "btnZalohy", "Naplnit zálohy", 0, 0);
    tlacitko(btnDoplatky, "btnDoplatky", "Naplnit doplatky", 0, 1);
    tlacitko(btnSrazky, "btnSrazky", "Naplnit srážky", 0, 2);
    tlacitko(btnSocPoj, "btnSocPoj", "Sociální pojištění", 0, 3);
    tlacitko(btnDan, "btnDan", "Daň z příjmu", 1, 0);
    tlacitko(btnZdrav, "btnZdrav", "Zdravotní pojištění", 1, 1);
    tlacitko(btnPripoj, "btnPripoj", "Naplnit připoj.", 1, 2);
    tlacitko(btnZakPoj, "btnZakPoj", "Naplnit zák.poj.", 1, 3);
    auto* ctvrtleti = new QHBoxLayout;
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    ctvrtleti->addWidget(new QLabel(Tmd3("Čtvrtletí:"), this));
    ctvrtleti->addWidget(Edit2);
    ctvrtleti->addWidget(new QLabel(Tmd3("Rok:"), this));
    ctvrtleti->addWidget(Edit3);
    tlacitka->addLayout(ctvrtleti, 2, 3);
    l->addLayout(tlacitka);

    // the lines: empty at the start, they only accumulate
    for (const SloupecM056& s : kSloupce) {
        const int i = M056.addField(QLatin1String(s.pole), s.typ, s.delka);
        M056.fieldDef(i).displayLabel = s.titulek ? Tmd3(s.titulek) : QString();
    }
    M056.Open();
    NastavFormatyPoli(M056);
    CRDBGrid1 = new QTableView(this);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    model_ = new MemTableModel(&M056, CRDBGrid1);
    // The lines come only from prevezmi; the user cannot change them in the grid.
    model_->setReadOnly(true);
    QStringList sloupce;
    for (const SloupecM056& s : kSloupce)
        if (s.titulek) sloupce << QLatin1String(s.pole);
    model_->setColumns(sloupce);
    CRDBGrid1->setModel(model_);
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid1->verticalHeader()->hide();
    l->addWidget(CRDBGrid1, 1);

    auto* dole = new QHBoxLayout;
    btnZapsat = new QPushButton(Tmd3("Zapsat do příkazu"), this);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    // Offered once there are lines to hand over.
    btnZapsat->setEnabled(false);
    btnKonec = new QPushButton(Tmd3("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    dole->addStretch();
    dole->addWidget(btnZapsat);
    dole->addWidget(btnKonec);
    l->addLayout(dole);
    resize(900, 520);

    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through btnZapsatClick rather than straight to accept, so that lines without an account
    // are reported first.
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    // clicked, not toggled: where the code sets the box itself, the handler does not run.
    // TestArchivu therefore calls it explicitly, and CheckBox1Click can take the tick back without
    // calling itself again.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(btnZalohy, &QPushButton::clicked, this, [this] { btnZalohyClick(); });
    connect(btnDoplatky, &QPushButton::clicked, this, [this] { btnDoplatkyClick(); });
    connect(btnSrazky, &QPushButton::clicked, this, [this] { btnSrazkyClick(); });
    connect(btnSocPoj, &QPushButton::clicked, this, [this] { btnSocPojClick(); });
    connect(btnDan, &QPushButton::clicked, this, [this] { btnDanClick(); });
    connect(btnZdrav, &QPushButton::clicked, this, [this] { btnZdravClick(); });
    connect(btnPripoj, &QPushButton::clicked, this, [this] { btnPripojClick(); });
    connect(btnZakPoj, &QPushButton::clicked, this, [this] { btnZakPojClick(); });

    try {
        TestArchivu();
        // When TestArchivu ticked the box, CheckBox1Click has already dealt with the archive and
        // the firm database must not replace it as the source.
        if (!CheckBox1->isChecked()) {
            zdroj(DataModule1->pFIBDBData);
            NactiObdobi();
            NactiPocty();
        }
    } catch (const std::exception& e) {
        // the payroll could not be read: no group can be filled
        prikaz_.reset();
        povolSkupiny(false);
        // povolSkupiny leaves this button out, so it is disabled separately.
        btnDoplatky->setEnabled(false);
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// Defaulted here, where the type held by prikaz_ is complete, as its deletion needs.
TFormMD3::~TFormMD3() = default;

void TFormMD3::TestArchivu()
{
    // Stays off until NactiPocty finds some advances.
    btnZalohy->setEnabled(false);
    if (prikazmezd::BezZamestnancu(DataModule1->pFIBDBData)) {
        // a firm database of a new year before its first employee: the
        // payments of last year's payroll are made from its archive
        CheckBox1->setChecked(true);
        // Has to come before CheckBox1Click: a disabled box tells it that there is no firm payroll
        // to fall back on if the archive does not open.
        CheckBox1->setEnabled(false);
        CheckBox1Click();
    }
}

void TFormMD3::zdroj(db::Database& data)
{
    prikaz_ = std::make_unique<prikazmezd::TPrikazZMezd>(data);
    prevzato_ = 0;
    posun_ = M056.RecordCount();
}

// Needs a source set by zdroj. The quarter and year are only offered: the user may overwrite them,
// btnZakPojClick reads them from the fields, and a change of source fills them in anew.
void TFormMD3::NactiObdobi()
{
    prikaz_->NactiObdobi();
    Edit1->setText(QStringLiteral("%1 / %2").arg(prikaz_->mes()).arg(prikaz_->rok()));
    Edit2->setText(QString::number(prikaz_->ctvrtleti()));
    Edit3->setText(QString::number(prikaz_->rok()));
}

// Sets the three counted buttons both ways, so a group already filled from the earlier source is
// offered again if the new one has something in it.
void TFormMD3::NactiPocty()
{
    const prikazmezd::Pocty p = prikaz_->NactiPocty();
    LabelZal1->setText(Tmd3("Počet záloh: %1").arg(p.zalohy));
    LabelDop1->setText(Tmd3("Doplatky: %1").arg(p.doplatky));
    LabelSra1->setText(Tmd3("Srážky: %1").arg(p.srazky));
    btnZalohy->setEnabled(p.zalohy > 0);
    btnDoplatky->setEnabled(p.doplatky > 0);
    btnSrazky->setEnabled(p.srazky > 0);
}

// Switches the source between the archive and the firm database. The archive is that of the year
// before TM001.Rok, for 2025 that of 2024, and is opened only when not yet connected.
void TFormMD3::CheckBox1Click()
{
    try {
        if (CheckBox1->isChecked()) {
            db::Database& archiv = DataModule1->DBArchiv;
            if (!archiv.connected()) DataModule1->OtevriArchiv(TM001.Rok - 1);
            if (!archiv.connected()) {
                ui::ErrorBox(Tmd3("Archiv mezd roku %1 nelze otevřít.").arg(TM001.Rok - 1));
                // An enabled box means the user ticked it by hand. zdroj has not run yet, so
                // prikaz_ and the buttons still belong to the source used before.
                if (CheckBox1->isEnabled()) {
                    CheckBox1->setChecked(false);   // the firm database stays the source
                } else {
                    // nothing to make the lines from
                    povolSkupiny(false);
                    btnDoplatky->setEnabled(false);
                }
                return;
            }
            zdroj(archiv);
            NactiObdobi();
            if (prikaz_->mes() == 0) {
                // an archive made anew holds no payroll: nothing to pay from it
                povolSkupiny(false);
                btnDoplatky->setEnabled(false);
                // Without a source naplnit and CheckBox2Click return at once, so nothing can
                // enable the groups again until the box is switched.
                prikaz_.reset();
                ui::ShowMessage(Tmd3("Archiv mezd roku %1 neobsahuje žádné mzdy !").arg(TM001.Rok - 1));
                return;
            }
        } else {
            zdroj(DataModule1->pFIBDBData);
            NactiObdobi();
        }
        povolSkupiny(!CheckBox2->isChecked());
        // Comes after povolSkupiny, so the counts have the last word on advances, top-ups and
        // deductions: a group with 0 ends up disabled.
        NactiPocty();
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

// The top-ups are missing on purpose: they remain available for payments abroad, and whoever has
// to shut all groups disables btnDoplatky as well.
void TFormMD3::povolSkupiny(bool povolit)
{
    for (QPushButton* b : {btnZalohy, btnSrazky, btnSocPoj, btnDan, btnZdrav, btnPripoj, btnZakPoj}) b->setEnabled(povolit);
}

void TFormMD3::CheckBox2Click()
{
    if (!prikaz_) return;   // no payroll to pay from (an empty archive): nothing to enable
    // abroad only the top-ups are paid; back home every group may be filled
    // again, also one already filled (its lines are added once more)
    povolSkupiny(!CheckBox2->isChecked());
}

// Copies the lines made since the last call. prevzato_ is a member and moves on with the loop:
// with 3 lines copied and 5 in the list, only those at index 3 and 4 are added.
void TFormMD3::prevezmi()
{
    const std::vector<prikazmezd::RadekPrikazu>& r = prikaz_->radky();
    for (; prevzato_ < int(r.size()); ++prevzato_) {
        const prikazmezd::RadekPrikazu& x = r[size_t(prevzato_)];
        M056.Append();
        // posun_ is the number of lines M056 held when this source was set.
        M056.FieldByName(QStringLiteral("RADEK")).setAsInteger(x.Radek + posun_);
        M056.FieldByName(QStringLiteral("KNIHA")).setAsString(x.Kniha);
        M056.FieldByName(QStringLiteral("TYP")).setAsInteger(x.Typ);
        M056.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(x.Castka);
        const std::pair<const char*, const QString*> texty[] = {
            {"FAKTURA", &x.Faktura},     {"CISLOUCTU", &x.CisloUctu}, {"SMER", &x.Smer},
            {"VARSYM", &x.VarSym},       {"KSYM", &x.KSym},           {"SPECSYM", &x.SpecSym},
            {"TEXT", &x.Text},           {"IBAN", &x.IBAN},           {"BIC", &x.BIC},
            {"KODZEME", &x.KodZeme},     {"PRINAZEV", &x.PriNazev},   {"BANNAZEV", &x.BanNazev},
            {"BANULICE", &x.BanUlice},   {"BANMISTO", &x.BanMisto},   {"PLATTITUL", &x.PlatTitul},
            {"ZUCTPOPL", &x.ZuctPopl},   {"UCELPLAT1", &x.UcelPlat1},
        };
        // An empty text is not written, so its field stays as Append left it.
        for (const auto& [pole, text] : texty)
            if (!text->isEmpty()) M056.FieldByName(QLatin1String(pole)).setAsString(*text);
        M056.Post();
        // One entry for each posted line, in the same order: btnZapsatClick looks up the payee by
        // the index of the line. A line without a payee is named by its text.
        prijemci_.push_back(x.Prijemce.isEmpty() ? x.Text : x.Prijemce);
    }
    btnZapsat->setEnabled(!M056.IsEmpty());
    // the last line becomes the current one
    if (!M056.IsEmpty()) {
        M056.Last();
        // RecNo counts from 1 and the grid rows from 0, so the last of 5 lines is row 4.
        CRDBGrid1->selectRow(M056.RecNo() - 1);
    }
}

// The common course of all group buttons. The button is disabled before the filling, so a second
// click cannot add the same lines again; the fill function may enable it again. The text it
// returns is shown only after the lines are in the grid, an empty one not at all.
template <class Fill>
void TFormMD3::naplnit(QPushButton* b, Fill fill)
{
    if (!prikaz_) return;
    b->setEnabled(false);
    QString zprava;
    try {
        zprava = fill();
    } catch (const std::exception& e) {
        // Lines made before the failure are already in the source's list and are taken over too;
        // otherwise the next group would bring them in unannounced.
        prevezmi();
        CRDBGrid1->setFocus();
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    prevezmi();
    CRDBGrid1->setFocus();
    if (!zprava.isEmpty()) ui::ShowMessage(zprava);
}

void TFormMD3::btnZalohyClick()
{
    naplnit(btnZalohy, [this] { prikaz_->NaplnZalohy(); return QString(); });
}

void TFormMD3::btnDoplatkyClick()
{
    // The foreign payments box is read at the moment of the click and decides which top-ups are
    // asked for.
    naplnit(btnDoplatky, [this] { prikaz_->NaplnDoplatky(CheckBox2->isChecked()); return QString(); });
}

void TFormMD3::btnSrazkyClick()
{
    naplnit(btnSrazky, [this] { prikaz_->NaplnSrazky(); return QString(); });
}

void TFormMD3::btnSocPojClick()
{
    naplnit(btnSocPoj, [this] { prikaz_->NaplnSocialniPojisteni(); return QString(); });
}

void TFormMD3::btnDanClick()
{
    // The only group besides the statutory insurance that passes a message on to the user.
    naplnit(btnDan, [this] { return prikaz_->NaplnDan(); });
}

void TFormMD3::btnZdravClick()
{
    naplnit(btnZdrav, [this] { prikaz_->NaplnZdravotniPojisteni(); return QString(); });
}

void TFormMD3::btnPripojClick()
{
    naplnit(btnPripoj, [this] { prikaz_->NaplnPripojisteni(); return QString(); });
}

void TFormMD3::btnZakPojClick()
{
    // The comparison works because prevezmi runs only after this function, so prevzato_ still
    // holds the count from before. With 4 lines copied, a list still at 4 means nothing was made
    // and the button comes back; at 5 it stays disabled.
    naplnit(btnZakPoj, [this] {
        const QString zprava = prikaz_->NaplnZakonnePojisteni(Edit2->text(), Edit3->text());
        // a quarter or year refused made no line: the user corrects it and fills again
        if (!zprava.isEmpty() && prikaz_->radky().size() == size_t(prevzato_)) btnZakPoj->setEnabled(true);
        return zprava;
    });
}

// Sorts the lines into those the order can take and those it cannot, and names the latter with
// payee, amount and the place where the account is entered. With 5 lines of which 2 fail, the user
// is told and the dialog closes as accepted; when all 5 fail, it stays open.
void TFormMD3::btnZapsatClick()
{
    const std::vector<prikaz::Radek> radky = RadkyPrikazu();
    // where the account of a payee of each kind of line is typed
    const auto kde = [](int typ) {
        switch (typ) {
        case prikazmezd::Doplatek:
        case prikazmezd::Zaloha: return Tmd3("účet pracovníka v Personalistice");
        case prikazmezd::Srazka: return Tmd3("účet srážky v Personalistice");
        case prikazmezd::ZdravotniPojisteni:
        case prikazmezd::PenzijniPripojisteni:
        case prikazmezd::ZivotniPojisteni: return Tmd3("Číselníky - mzdy, Zdravotní pojišťovny");
        // All remaining kinds of line are sent to the payroll parameters, so a new kind with its
        // account elsewhere needs its own case.
        default: return Tmd3("Mzdy, Nastavení parametrů");
        }
    };
    QStringList bezUctu;
    size_t platnych = 0;
    for (size_t i = 0; i < radky.size(); ++i) {
        if (prikaz::RadekPlatny(radky[i])) {
            ++platnych;
            continue;
        }
        // prijemci_ runs parallel to the lines; the text of the line stands in if there is no
        // entry for it.
        const QString kdo = i < prijemci_.size() ? prijemci_[i] : radky[i].text;
        bezUctu << kdo + Tmd3(": ") + TextCastkyMezd(radky[i].castka.value_or(Currency()), 2) + Tmd3(" Kč (účet: ")
                       + kde(radky[i].typ) + Tmd3(")");
    }
    if (!bezUctu.isEmpty()) {
        const QString text = Tmd3("Tyto platby nemají zadaný účet příjemce a do příkazu je nelze zařadit:\r")
                             + bezUctu.join(QLatin1Char('\r'));
        if (platnych == 0) {
            ui::ShowMessage(text + Tmd3("\rDo příkazu není co zapsat !"));
            CRDBGrid1->setFocus();
            return;
        }
        ui::ShowMessage(text);
    }
    accept();
}

// Reads the table from the first line to the last and leaves it at the end. It is called twice,
// for the check before closing and by the registered function afterwards, and changes no line, so
// both calls give the same list.
std::vector<prikaz::Radek> TFormMD3::RadkyPrikazu()
{
    std::vector<prikaz::Radek> out;
    // A record still being edited is posted first, as moving through the table starts from stored
    // lines.
    if (M056.state() != MemTable::State::Browse) M056.Post();
    for (M056.First(); !M056.Eof(); M056.Next()) {
        prikaz::Radek r;
        // Set from the constant; the KNIHA column of the table is not read back.
        r.kniha = prikaz::KnihaMzdy;
        r.typ = M056.TextPole(QStringLiteral("TYP")).toInt();
        // A text that is empty or not a whole number gives 0.
        r.faktura = M056.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
        // A missing amount stays without a value, which differs from an amount of zero.
        if (!M056.FieldByName(QStringLiteral("CASTKA")).isNull()) r.castka = M056.CastkaPole(QStringLiteral("CASTKA"));
        const auto t = [this](const char* p) { return M056.TextPole(QLatin1String(p)).trimmed(); };
        r.cisloUctu = t("CISLOUCTU");
        r.smer = t("SMER");
        r.varSym = t("VARSYM");
        r.kSym = t("KSYM");
        r.specSym = t("SPECSYM");
        r.text = t("TEXT");
        r.iban = t("IBAN");
        r.bic = t("BIC");
        r.kodZeme = t("KODZEME");
        r.priNazev = t("PRINAZEV");
        r.banNazev = t("BANNAZEV");
        r.banUlice = t("BANULICE");
        r.banMisto = t("BANMISTO");
        r.platTitul = t("PLATTITUL");
        r.zuctPopl = t("ZUCTPOPL");
        r.ucelPlat[0] = t("UCELPLAT1");
        out.push_back(r);
    }
    return out;
}

// Must run before the payment order first asks for payroll lines. Every request opens a new
// dialog, so no lines are carried over from the previous one.
void RegistrujPrikazZMezd()
{
    prikaz::RegistrujRadkyZMezd([]() -> std::optional<prikaz::RadkyZMezd> {
        TFormMD3 d(QApplication::activeWindow());
        // Leaving without handing over gives no value at all, which the receiver can tell from an
        // empty list.
        if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
        prikaz::RadkyZMezd m;
        // The dialog object outlives its closing, so its table and boxes can still be read here.
        m.radky = d.RadkyPrikazu();
        // One flag for the whole batch, taken from the box as it stood when the dialog closed.
        m.zahranicni = d.CheckBox2->isChecked();
        return m;
    });
}
