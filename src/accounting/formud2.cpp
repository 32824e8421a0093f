// The selection dialog of the accounting prints: the parameter row, the
// controls of each mode, the defaults shown, and the rules run when a field is
// left or a check box is ticked.
#include "accounting/formud2.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "accounting/hlavnikniha.h"
#include "accounting/sluzbadeniku.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/text/texts.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

const MemFieldSpec PolePar[] = {
    {"Zdroj", MemFieldType::String, 2},       {"Doklad1", MemFieldType::LargeInt, 0},
    {"Doklad2", MemFieldType::LargeInt, 0},   {"Obdobi1", MemFieldType::Integer, 0},
    {"Obdobi2", MemFieldType::Integer, 0},    {"Datum1", MemFieldType::Date, 0},
    {"Datum2", MemFieldType::Date, 0},        {"Ucet1", MemFieldType::String, 200},
    {"Ucet2", MemFieldType::String, 6},       {"Faktura1", MemFieldType::LargeInt, 0},
    {"Faktura2", MemFieldType::LargeInt, 0},  {"Stred1", MemFieldType::String, 4},
    {"Stred2", MemFieldType::String, 4},      {"Anal1", MemFieldType::String, 4},
    {"Anal2", MemFieldType::String, 4},       {"Vykon1", MemFieldType::String, 4},
    {"Vykon2", MemFieldType::String, 4},      {"Zakazka1", MemFieldType::LargeInt, 0},
    {"Zakazka2", MemFieldType::LargeInt, 0},  {"DP1", MemFieldType::String, 2},
    {"DP2", MemFieldType::String, 2},         {"Text1", MemFieldType::String, 50},
    {"DatumInv", MemFieldType::Date, 0},      {"DatumTisk", MemFieldType::Date, 0},
    {"Kod1", MemFieldType::SmallInt, 0},      {"Kod2", MemFieldType::SmallInt, 0},
    {"Jazyk", MemFieldType::String, 2},       {"Kurz", MemFieldType::Currency, 0},
};

const QString BarvaVstupu = QStringLiteral("background-color: #A6CAF0;");   // sky blue

// The first and last day of a period yyyymm; a period that gives no date gives today.
QDate prvniDenObdobi(int obdobi)
{
    const QDate d(obdobi / 100, obdobi % 100, 1);
    return d.isValid() ? d : programtime::today();
}

QDate posledniDenObdobi(int obdobi)
{
    const QDate d(obdobi / 100, obdobi % 100, 1);
    return d.isValid() ? QDate(d.year(), d.month(), d.daysInMonth()) : programtime::today();
}

bool maRadky(const char* ciselnik)
{
    return VratPocetCis(QLatin1String(ciselnik)) > 0;
}

// Whether the firm database has the table (a name of our own, bound as a value).
bool maTabulku(const QString& tabulka)
{
    if (!DataModule1) return false;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        return db::tableExists(t, tabulka);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return false;
    }
}

bool jeCiselne(MemFieldType t)
{
    return t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt
           || t == MemFieldType::Currency || t == MemFieldType::Float;
}

} // namespace

QString TFormUD2::KlicObdobi2(int typ, int rok)
{
    return (typ == ZadaniPenezniDenik ? QStringLiteral("PD") : QStringLiteral("HK")) + QString::number(rok)
           + QStringLiteral("OBD2");
}

TFormUD2::TFormUD2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD2"));
    setWindowTitle(QStringLiteral("Výběr účetních dat"));
    auto* hlavni = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* mrizka = new QVBoxLayout(panel);
    mrizka->setContentsMargins(0, 0, 0, 0);
    hlavni->addWidget(panel);

    postavRadkyZadani(panel, mrizka);

    RadioGroupHK = new TRadioGroup(QStringLiteral("Hlavní kniha"), panel);
    RadioGroupHK->setObjectName(QStringLiteral("RadioGroupHK"));
    RadioGroupHK->setItems({QStringLiteral("Za podnik"), QStringLiteral("Podle středisek"), QStringLiteral("Podle zakázek"),
                            QStringLiteral("Podle výkonů")});
    RadioGroupHK->setItemIndex(0);
    mrizka->addWidget(RadioGroupHK);

    auto zaskrt = [&](QCheckBox*& c, const QString& text, const char* jmeno) {
        c = new QCheckBox(text, panel);
        c->setObjectName(QLatin1String(jmeno));
        mrizka->addWidget(c);
    };
    zaskrt(CheckBoxExcel, QStringLiteral("Uložit do Excelu"), "CheckBoxExcel");
    zaskrt(CheckBoxMesice, QStringLiteral("Rozbor po měsících"), "CheckBoxMesice");
    zaskrt(CheckBoxTisice, QStringLiteral("Rozbor v tisících Kč"), "CheckBoxTisice");
    zaskrt(CheckBoxInventura, QStringLiteral("Inventura účtů"), "CheckBoxInventura");
    zaskrt(CheckBoxOznacene, QStringLiteral("Označené položky"), "CheckBoxOznacene");
    zaskrt(CheckBoxKomplex, QStringLiteral("Komplexní rozbor"), "CheckBoxKomplex");
    connect(CheckBoxExcel, &QCheckBox::toggled, this, [this] { CheckBoxExcelClick(); });
    connect(CheckBoxMesice, &QCheckBox::toggled, this, [this] { CheckBoxMesiceClick(); });
    connect(CheckBoxInventura, &QCheckBox::toggled, this, [this] { CheckBoxInventuraClick(); });
    connect(CheckBoxKomplex, &QCheckBox::toggled, this, [this] { CheckBoxKomplexClick(); });

    postavTlacitkaZadani(hlavni);

    // The parameter row.
    Par.addFields(PolePar);
    Par.Close();
    Par.Open();
    NastavFormatyPoli(Par);
    Par.Append();
    Par.Post();
    typZadani = 0;

    CheckBoxMesice->setVisible(false);
    CheckBoxTisice->setVisible(false);
    CheckBoxInventura->setVisible(false);
    CheckBoxInventura->setEnabled(true);
    CheckBoxInventura->setChecked(false);
    CheckBoxOznacene->setVisible(false);
    CheckBoxKomplex->setVisible(false);
    ukazRadek(QStringLiteral("JAZYK"), false);
    ZaradKliceDoPoradi(DBEditStred1, DBEditStred2, DBEditAnal1, DBEditAnal2, DBEditVykon1, DBEditVykon2, DBEditZakazka1,
                       DBEditZakazka2);
    nastavZdroje({QString(), QStringLiteral("BV"), QStringLiteral("FP"), QStringLiteral("FV"), QStringLiteral("PP"),
                  QStringLiteral("PV"), QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"),
                  QStringLiteral("SK"), QStringLiteral("MZ"), QStringLiteral("IM"), QStringLiteral("DM")});
    ObnovEdity();
}

TFormUD2::~TFormUD2() = default;

// The rows of the edits: the document's source, then the ranges.
void TFormUD2::postavRadkyZadani(QWidget* panel, QVBoxLayout* mrizka)
{
    // One row: a label and one or two edits bound to fields of Par.
    auto radek = [&](QLabel*& popis, const QString& text, std::initializer_list<std::pair<QLineEdit**, const char*>> edity) {
        auto* w = new QWidget(panel);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        popis = new QLabel(text, w);
        popis->setMinimumWidth(150);
        l->addWidget(popis);
        QString prvni;
        for (const auto& [edit, pole] : edity) {
            *edit = new QLineEdit(w);
            (*edit)->setObjectName(QStringLiteral("DBEdit") + QLatin1String(pole));
            navaz(*edit, QLatin1String(pole));
            l->addWidget(*edit);
            if (prvni.isEmpty()) prvni = QString::fromLatin1(pole).toUpper();
        }
        l->addStretch(1);
        radky_.insert(prvni, w);
        mrizka->addWidget(w);
        return w;
    };

    {
        auto* w = new QWidget(panel);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        LabelZdroj = new QLabel(QStringLiteral("Zdroj dokladu"), w);
        LabelZdroj->setMinimumWidth(150);
        ComboBoxZdroj = new QComboBox(w);
        ComboBoxZdroj->setObjectName(QStringLiteral("ComboBoxZdroj"));
        ComboBoxZdroj->installEventFilter(this);
        l->addWidget(LabelZdroj);
        l->addWidget(ComboBoxZdroj);
        l->addStretch(1);
        radky_.insert(QStringLiteral("ZDROJ"), w);
        mrizka->addWidget(w);
    }
    radek(LabelDoklad, QStringLiteral("Doklad od-do"), {{&DBEditDoklad1, "Doklad1"}, {&DBEditDoklad2, "Doklad2"}});
    radek(LabelObdobi, QStringLiteral("Období od - do"), {{&DBEditObdobi1, "Obdobi1"}, {&DBEditObdobi2, "Obdobi2"}});
    radek(LabelDatum, QStringLiteral("Datum od - do"), {{&DBEditDatum1, "Datum1"}, {&DBEditDatum2, "Datum2"}});
    radek(LabelUcet, QStringLiteral("Účet od-do"), {{&DBEditUcet1, "Ucet1"}, {&DBEditUcet2, "Ucet2"}});
    radek(LabelFaktura, QStringLiteral("Faktura od-do"), {{&DBEditFaktura1, "Faktura1"}, {&DBEditFaktura2, "Faktura2"}});
    radek(LabelStred, QStringLiteral("Středisko od-do"), {{&DBEditStred1, "Stred1"}, {&DBEditStred2, "Stred2"}});
    radek(LabelAnal, QStringLiteral("Analytika od-do"), {{&DBEditAnal1, "Anal1"}, {&DBEditAnal2, "Anal2"}});
    radek(LabelVykon, QStringLiteral("Výkon od-do"), {{&DBEditVykon1, "Vykon1"}, {&DBEditVykon2, "Vykon2"}});
    radek(LabelZakazka, QStringLiteral("Zakázka od-do"), {{&DBEditZakazka1, "Zakazka1"}, {&DBEditZakazka2, "Zakazka2"}});
    radek(LabelText, QStringLiteral("Text zaúčtování"), {{&DBEditText1, "Text1"}});
    radek(LabelDatumInv, QStringLiteral("Datum inventury/tisku"), {{&DBEditDatumInv, "DatumInv"}, {&DBEditDatumTisk, "DatumTisk"}});
    radek(LabelJazyk, QStringLiteral("Jazyk rozboru"), {{&DBEditJazyk, "Jazyk"}});
    radek(LabelKurz, QStringLiteral("Kurz EUR"), {{&DBEditKurz, "Kurz"}});
    DBEditText1->setMaxLength(50);
    DBEditJazyk->setMaxLength(2);
}

// "Pokračovat ..." and "Konec ( Esc )" under the panel.
void TFormUD2::postavTlacitkaZadani(QVBoxLayout* hlavni)
{
    auto* spodni = new QWidget(this);
    spodni->setObjectName(QStringLiteral("Panel2"));
    auto* sl = new QHBoxLayout(spodni);
    btnOK = new QPushButton(QStringLiteral("Pokračovat ..."), spodni);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QStringLiteral("Konec ( Esc )"), spodni);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnOK, btnKonec}) {
        b->setAutoDefault(false);
        sl->addWidget(b);
    }
    hlavni->addWidget(spodni);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBoxZdroj, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxZdrojChange(); });
}

void TFormUD2::navaz(QLineEdit* e, const QString& pole)
{
    e->setProperty("pole", pole.toUpper());
    if (!edity_.contains(e)) {
        edity_ << e;
        e->installEventFilter(this);
    }
}

QLineEdit* TFormUD2::editPole(const QString& pole) const
{
    const QString p = pole.toUpper();
    for (QLineEdit* e : edity_)
        if (e->property("pole").toString() == p) return e;
    return nullptr;
}

QString TFormUD2::poleEditu(const QLineEdit* e) const
{
    return e ? e->property("pole").toString() : QString();
}

void TFormUD2::ukazRadek(const QString& pole, bool ukazat)
{
    if (QWidget* w = radky_.value(pole.toUpper())) w->setVisible(ukazat);
}

void TFormUD2::nastavZdroje(const QStringList& polozky)
{
    const QSignalBlocker b(ComboBoxZdroj);
    ComboBoxZdroj->clear();
    ComboBoxZdroj->addItems(polozky);
}

QString TFormUD2::text(const QString& pole) const
{
    const MemField f = Par.FieldByName(pole);
    if (f.isNull()) return {};
    switch (f.type()) {
    case MemFieldType::Date: return f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    case MemFieldType::Currency: return f.DisplayText();
    default: return f.AsString().trimmed();
    }
}

void TFormUD2::ObnovEdity()
{
    for (QLineEdit* e : edity_) {
        const QString p = poleEditu(e);
        if (Par.hasField(p)) e->setText(text(p));
    }
    const QString z = Par.FieldByName(QStringLiteral("Zdroj")).AsString().trimmed();
    const QSignalBlocker b(ComboBoxZdroj);
    int i = ComboBoxZdroj->findText(z);
    if (i < 0 && z.isEmpty()) i = 0;
    if (i >= 0) ComboBoxZdroj->setCurrentIndex(i);
}

// ---------------------------------------------------------------- showing

void TFormUD2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormUD2::FormShow()
{
    if (Par.state() != MemTable::State::Browse) Par.Post();
    Par.First();
    Par.Edit();
    Par.FieldByName(QStringLiteral("Obdobi1")).setAsInteger(VratObdobiUc(TS001.Datum0101));
    Par.FieldByName(QStringLiteral("Obdobi2")).setAsInteger(TU001.Obdobi);
    Par.Post();
    CheckBoxExcel->setVisible(false);
    CheckBoxExcel->setEnabled(false);
    CheckBoxExcel->setChecked(false);

    // The last period the mode remembers for this user, when it is a number.
    auto ulozeneObdobi2 = [this] {
        QString h;
        try {
            VratParam(TH002.CU, KlicObdobi2(typZadani, TU001.Rok), h);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        bool ok = false;
        const int obd = h.trimmed().toInt(&ok);
        return ok ? obd : int(TU001.Obdobi);
    };

    static const char* const vsechnyRadky[] = {"ZDROJ", "DOKLAD1", "OBDOBI1", "DATUM1", "UCET1", "FAKTURA1", "STRED1",
                                               "ANAL1", "VYKON1", "ZAKAZKA1", "TEXT1", "DATUMINV", "JAZYK", "KURZ"};
    auto ukaz = [&](std::initializer_list<const char*> viditelne) {
        for (const char* r : vsechnyRadky) {
            bool v = false;
            for (const char* x : viditelne) v = v || qstrcmp(x, r) == 0;
            ukazRadek(QLatin1String(r), v);
        }
    };

    switch (typZadani) {
    case ZadaniDenik:
        ukaz({"ZDROJ", "DOKLAD1", "OBDOBI1", "DATUM1"});
        RadioGroupHK->setVisible(false);
        ComboBoxZdroj->setCurrentIndex(0);
        ComboBoxZdroj->setFocus();
        break;
    case ZadaniHlavniKniha:
        ukaz({"ZDROJ", "DOKLAD1", "OBDOBI1", "DATUM1", "UCET1", "FAKTURA1", "STRED1", "ANAL1", "VYKON1", "ZAKAZKA1",
              "TEXT1", "DATUMINV", "KURZ"});
        RadioGroupHK->setVisible(true);
        RadioGroupHK->setItemIndex(0);
        CheckBoxExcel->setVisible(true);
        CheckBoxExcel->setEnabled(true);
        CheckBoxInventura->setVisible(true);
        Par.Edit();
        Par.FieldByName(QStringLiteral("Obdobi2")).setAsInteger(ulozeneObdobi2());
        Par.Post();
        ComboBoxZdroj->setCurrentIndex(0);
        DBEditObdobi1->setFocus();
        break;
    case ZadaniPenezniDenik: {
        ukaz({"ZDROJ", "DOKLAD1", "OBDOBI1", "DATUM1", "UCET1", "FAKTURA1", "STRED1", "ANAL1", "VYKON1", "ZAKAZKA1",
              "TEXT1", "DATUMINV"});
        // The document type in place of the source; posting kinds in place of
        // the accounts, book codes in place of the inventory and print dates.
        nastavZdroje({QStringLiteral(" "), QStringLiteral("B"), QStringLiteral("P"), QStringLiteral("V"), QStringLiteral("O")});
        LabelUcet->setText(QStringLiteral("Druh zaúčtování"));
        navaz(DBEditUcet1, QStringLiteral("DP1"));
        navaz(DBEditUcet2, QStringLiteral("DP2"));
        LabelDatumInv->setText(QStringLiteral("Kód dokladu"));
        LabelDatumInv->setStyleSheet(QStringLiteral("color: black;"));
        navaz(DBEditDatumInv, QStringLiteral("Kod1"));
        navaz(DBEditDatumTisk, QStringLiteral("Kod2"));
        DBEditUcet1->setMaxLength(2);
        RadioGroupHK->setVisible(false);
        Par.Edit();
        const int obd2 = ulozeneObdobi2();
        Par.FieldByName(QStringLiteral("Obdobi2")).setAsInteger(obd2);
        Par.FieldByName(QStringLiteral("Datum1")).setAsDate(
            prvniDenObdobi(Par.FieldByName(QStringLiteral("Obdobi1")).AsInteger()));
        Par.FieldByName(QStringLiteral("Datum2")).setAsDate(posledniDenObdobi(obd2));
        Par.Post();
        ComboBoxZdroj->setCurrentIndex(0);
        DBEditObdobi1->setFocus();
        break;
    }
    default:
        ComboBoxZdroj->setCurrentIndex(0);
        break;
    }
    ComboBoxZdrojChange();
    ObnovEdity();
    adjustSize();
}

// ---------------------------------------------------------------- fields

void TFormUD2::zvyrazni(QLineEdit* e, bool aktivni)
{
    if (e) e->setStyleSheet(aktivni ? BarvaVstupu : QString());
}

void TFormUD2::DBEditEnter(const QString& pole)
{
    if (Par.state() == MemTable::State::Browse) Par.Edit();
    zvyrazni(editPole(pole), true);
    value1_ = Par.hasField(pole) ? text(pole) : QString();
    value1Prazdna_ = value1_.isEmpty();
}

void TFormUD2::zapisEditDoPole(QLineEdit* e)
{
    const QString pole = poleEditu(e);
    if (pole.isEmpty() || !Par.hasField(pole)) return;
    if (Par.state() == MemTable::State::Browse) Par.Edit();
    const MemField f = Par.FieldByName(pole);
    QString t = e->text().trimmed();
    if (jeCiselne(f.type())) t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    if (pole == QLatin1String("JAZYK")) t = t.toUpper();
    try {
        if (t.isEmpty()) f.Clear();
        else f.setAsString(t);
    } catch (const MemTableError&) {
        // A text that is no value of the field leaves the field as it was.
    }
}

void TFormUD2::DBEditExit(const QString& poleX)
{
    const QString pole = poleX.toUpper();
    QLineEdit* e = editPole(pole);
    if (e) zapisEditDoPole(e);
    if (Par.hasField(pole)) {
        if (Par.state() == MemTable::State::Browse) Par.Edit();
        const QString nyni = text(pole);
        if (value1Prazdna_ || nyni != value1_) {
            try {
                pravidlaPole(pole);
            } catch (const std::exception& ex) {
                ZapisLog(QString::fromUtf8(ex.what()));
            }
        }
        if (Par.state() != MemTable::State::Browse) Par.Post();
    }
    ObnovEdity();
    zvyrazni(e, false);
    value1_.clear();
    value1Prazdna_ = true;
}

void TFormUD2::pravidlaPole(const QString& pole)
{
    const bool knihy = typZadani == ZadaniDenik || typZadani == ZadaniHlavniKniha;
    uint8_t stav = 0;
    auto hodnota = [this](const QString& p) { return Par.FieldByName(p).AsString().trimmed(); };
    auto jeVCiselniku = [](const QString& cis, const QString& k1, const QString& k2, const QString& sloupec) {
        uint8_t s = 0;
        QString h;
        VratHodnotuCis(cis, k1, k2, sloupec, s, h);
        return s == 0;
    };

    if (pole == QLatin1String("OBDOBI1")) {
        if (knihy && !Par.FieldByName(pole).isNull())
            Par.FieldByName(QStringLiteral("Datum1")).setAsDate(prvniDenObdobi(Par.FieldByName(pole).AsInteger()));
    } else if (pole == QLatin1String("OBDOBI2")) {
        if (knihy && !Par.FieldByName(pole).isNull() && !Par.FieldByName(QStringLiteral("Datum2")).isNull())
            Par.FieldByName(QStringLiteral("Datum2")).setAsDate(posledniDenObdobi(Par.FieldByName(pole).AsInteger()));
    } else if (pole.startsWith(QLatin1String("UCET"))) {
        // Completed to six characters and checked in the chart of accounts; the
        // picker opens when it is not there, also for an emptied field.
        DoplnUcet(Par.FieldByName(pole));
        VyberZCiselniku(Par, pole, QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), true, stav);
    } else if (pole.startsWith(QLatin1String("DP"))) {
        const QString dp = hodnota(pole);
        // The posting kinds of single-entry books (UC11); a firm database made
        // before they were there has no such table, and nothing is looked up.
        if (dp != QLatin1String("00") && dp != QLatin1String("99") && maTabulku(QStringLiteral("UC11")))
            VyberZCiselniku(Par, pole, QStringLiteral("DP"), QStringLiteral("UC11"),
                            TSluzbaDeniku::DotazDruhuPohybu(), false, stav);
    } else if (pole.startsWith(QLatin1String("STRED"))) {
        // Stub: the centres, analytics, outputs and job orders (HC51, HC52, HC53,
        // V021) wait for their code lists; without cached rows nothing is looked up.
        if (maRadky("HC51") && !jeVCiselniku(QStringLiteral("HC51"), hodnota(pole), {}, QStringLiteral("STRED")))
            VyberZCiselniku(Par, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), false, stav);
    } else if (pole.startsWith(QLatin1String("ANAL"))) {
        const QString stred = hodnota(QStringLiteral("Stred1"));
        // The centre travels as a bound value, never as text of the statement.
        if (maRadky("HC52") && !jeVCiselniku(QStringLiteral("HC52"), stred, hodnota(pole), QStringLiteral("ANAL")))
            VyberZCiselniku(Par, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"),
                            TSluzbaDeniku::DotazAnalytikStrediska(), false, stav,
                            {{QStringLiteral("STRED"), stred}});
    } else if (pole.startsWith(QLatin1String("VYKON"))) {
        if (maRadky("HC53") && !jeVCiselniku(QStringLiteral("HC53"), hodnota(pole), {}, QStringLiteral("VYKON")))
            VyberZCiselniku(Par, pole, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), false, stav);
    } else if (pole.startsWith(QLatin1String("ZAKAZKA"))) {
        if (maRadky("V021"))
            VyberZCiselniku(Par, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), false, stav);
    }
}

void TFormUD2::ComboBoxZdrojChange()
{
    if (!Par.isActive()) return;
    const bool bylo = Par.state() == MemTable::State::Browse;
    if (bylo) Par.Edit();
    Par.FieldByName(QStringLiteral("Zdroj")).setAsString(ComboBoxZdroj->currentText().trimmed());
    if (bylo) Par.Post();
}

// ---------------------------------------------------------------- check boxes

void TFormUD2::CheckBoxExcelClick()
{
    CheckBoxKomplex->setEnabled(CheckBoxExcel->isChecked());
    if (!CheckBoxExcel->isChecked()) CheckBoxKomplex->setChecked(false);
}

void TFormUD2::CheckBoxMesiceClick()
{
    if (CheckBoxMesice->isChecked()) CheckBoxTisice->setChecked(true);
}

void TFormUD2::CheckBoxInventuraClick()
{
    if (!CheckBoxInventura->isChecked() || typZadani != ZadaniHlavniKniha) return;
    const bool bylo = Par.state() == MemTable::State::Browse;
    if (bylo) Par.Edit();
    if (Par.FieldByName(QStringLiteral("DatumInv")).isNull())
        Par.FieldByName(QStringLiteral("DatumInv"))
            .setAsDate(posledniDenObdobi(Par.FieldByName(QStringLiteral("Obdobi2")).AsInteger()));
    if (Par.FieldByName(QStringLiteral("DatumTisk")).isNull())
        Par.FieldByName(QStringLiteral("DatumTisk")).setAsDate(programtime::today());
    if (bylo) Par.Post();
    ObnovEdity();
}

void TFormUD2::CheckBoxKomplexClick()
{
    if (!CheckBoxKomplex->isChecked()) {
        RadioGroupHK->setEnabled(true);
        return;
    }
    RadioGroupHK->setItemIndex(0);
    RadioGroupHK->setEnabled(false);
    // The analysis in German with the euro rate of the first day of the last period.
    QDate den = prvniDenObdobi(Par.FieldByName(QStringLiteral("Obdobi2")).AsInteger());
    Currency kurz;
    if (FormU01) FormU01->NactiKurz(den, QStringLiteral("EUR"), kurz);
    const bool bylo = Par.state() == MemTable::State::Browse;
    if (bylo) Par.Edit();
    Par.FieldByName(QStringLiteral("Jazyk")).setAsString(QStringLiteral("DE"));
    Par.FieldByName(QStringLiteral("Kurz")).setAsCurrency(kurz);
    if (bylo) Par.Post();
    ObnovEdity();
}

// ---------------------------------------------------------------- keys and closing

void TFormUD2::done(int r)
{
    // A field being typed in counts, whichever way the dialog closes.
    if (QLineEdit* e = qobject_cast<QLineEdit*>(focusWidget()); e && edity_.contains(e)) zapisEditDoPole(e);
    if (Par.state() != MemTable::State::Browse) Par.Post();
    QDialog::done(r);
}

void TFormUD2::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFormUD2::eventFilter(QObject* o, QEvent* e)
{
    if (o == ComboBoxZdroj && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit || !edity_.contains(edit)) return QDialog::eventFilter(o, e);
    const QString pole = poleEditu(edit);
    switch (e->type()) {
    case QEvent::FocusIn:
        DBEditEnter(pole);
        break;
    case QEvent::FocusOut:
        if (isVisible()) DBEditExit(pole);
        break;
    case QEvent::KeyPress: {
        const KlavesaEditu v = ZpracujKlavesu(edit, static_cast<QKeyEvent*>(e), [&](QChar& c) {
            // a date is completed first, and Enter moves on only when it is one
            if (Par.hasField(pole) && Par.FieldByName(pole).type() == MemFieldType::Date) FiltrujDatum(edit, c);
        });
        if (v == KlavesaEditu::Dalsi) focusNextChild();
        if (v != KlavesaEditu::Nezpracovana) return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}
