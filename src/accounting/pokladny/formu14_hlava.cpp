// The head of a cash document: its edits, the book and its balance, the
// sign, the dates and the rates in force, the partner, the rate and the
// standard texts.
#include <QApplication>
#include <QChildEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "accounting/formu01.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "documents/obchod/hlavickadokladu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace {

QString txtU14h(const char* t) { return QString::fromUtf8(t); }
const QString kModraU14 = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

Currency sazbaProcent(double d) { return Currency::fromDouble(d); }

} // namespace

// Builds the head's widgets into the grid layout and registers each edit in pole under its field
// name, which is how the other methods find it. The field names double as buffer field names: an
// edit whose name is a field of U025 is filled from it and written back to it, so a renamed edit
// loses its data without an error.
void TFormU14::postavHlavu(QGridLayout* g)
{
    // Places a label at column c and its edit at c + 1, so NAZEVDO at column 0 with a span of 3
    // fills columns 1 to 3 and DIC, given column 4, lands in column 5. Without a label text,
    // column c stays free.
    const auto edit = [this, g](const char* n, int r, int c, const char* popis, bool jenCteni = false, int span = 1) {
        auto* e = new QLineEdit;
        const QString nazev = QLatin1String(n);
        e->setObjectName(nazev);
        // The event filter recognises a head edit by this property and reads the field name from
        // it.
        e->setProperty("polePokladny", nazev);
        e->setProperty("jenCteni", jenCteni);
        // Every edit starts read-only, whatever jenCteni says; that flag is only stored as a
        // property here. CASTKA is later opened and closed directly by NastavCastkuHlavy.
        e->setReadOnly(true);
        // Typing is limited to the width of the buffer field; a size of zero sets no limit.
        if (U025.hasField(nazev) && U025.FieldByName(nazev).def().size > 0) e->setMaxLength(U025.FieldByName(nazev).def().size);
        if (popis) {
            auto* l = new QLabel(txtU14h(popis));
            l->setBuddy(e);
            g->addWidget(l, r, c);
            if (nazev == QLatin1String("ZUSTATEK")) LabelZustatek = l;
        }
        g->addWidget(e, r, c + 1, 1, span);
        e->installEventFilter(this);
        // textEdited comes from the user's typing, not from setText, so filling the edits in
        // ZobrazHlavu does not write them back to the buffer.
        connect(e, &QLineEdit::textEdited, this, [this, nazev](const QString& t) { PrevezmiZHlavy(nazev, t); });
        pole.insert(nazev, e);
        return e;
    };
    edit("KNIHA", 0, 0, "Pokladna");
    edit("NAZEVKNIHY", 0, 2, nullptr, true);
    edit("ZUSTATEK", 0, 4, "Zůstatek", true);
    g->addWidget(new QLabel(txtU14h("Znak (P,V)")), 1, 0);
    ComboBox106 = new QComboBox;
    ComboBox106->setObjectName(QStringLiteral("ComboBox106"));
    ComboBox106->addItems({QStringLiteral("P"), QStringLiteral("V")});
    ComboBox106->installEventFilter(this);
    g->addWidget(ComboBox106, 1, 1);
    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that changes
    // the sign itself has to call ComboBox106Change as well, as the key handling in eventFilter
    // does.
    connect(ComboBox106, &QComboBox::activated, this, [this] { ComboBox106Change(); });
    Label3 = new QLabel(txtU14h("Příjmový doklad"));
    Label3->setObjectName(QStringLiteral("Label3"));
    g->addWidget(Label3, 1, 2);
    edit("DOKLAD", 1, 2, nullptr, true);
    g->addWidget(Label3, 1, 2);
    edit("DATUM", 2, 0, "Datum");
    edit("OBDOBI", 2, 2, "Období");
    edit("POPIS", 3, 0, "Popis pokladní operace", false, 3);
    edit("DATDPH", 4, 0, "Dat.DPH / období / KH");
    edit("OBDOBIDPH", 4, 2, nullptr);
    edit("OBDOBIKH", 4, 4, nullptr);
    edit("NAZEVDO", 5, 0, "Název firmy - Jméno / DIČ", false, 3);
    edit("DIC", 5, 4, nullptr);
    edit("MENA", 6, 0, "Měna", true);
    edit("KURZ", 6, 2, "Kurz");
    edit("PUVDOKLAD", 7, 0, "Původní doklad");
    edit("CASTKA", 7, 2, "Částka", true);
    CheckBoxCM = new QCheckBox(txtU14h("Cizí měna"));
    CheckBoxZaok = new QCheckBox(txtU14h("Zaokrouhlit na koruny"));
    CheckBoxEET = new QCheckBox(txtU14h("Odeslat do EET"));
    CheckBoxKH = new QCheckBox(txtU14h("Zahrnout do B2/A4"));
    CheckBoxPomer = new QCheckBox(txtU14h("Použít poměr"));
    LabelKH = new QLabel(txtU14h("Specifikace KH"));
    int c = 0;
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxCM), static_cast<QWidget*>(CheckBoxZaok),
                       static_cast<QWidget*>(CheckBoxEET), static_cast<QWidget*>(LabelKH),
                       static_cast<QWidget*>(CheckBoxKH), static_cast<QWidget*>(CheckBoxPomer)})
        g->addWidget(w, 8, c++);
    CheckBoxCM->setObjectName(QStringLiteral("CheckBoxCM"));
    CheckBoxZaok->setObjectName(QStringLiteral("CheckBoxZaok"));
    CheckBoxEET->setObjectName(QStringLiteral("CheckBoxEET"));
    CheckBoxKH->setObjectName(QStringLiteral("CheckBoxKH"));
    CheckBoxPomer->setObjectName(QStringLiteral("CheckBoxPomer"));
    // Ticked and enabled when an entry starts, by the workstation's EET settings.
    CheckBoxEET->setEnabled(false);
    LabelEET1 = new QLabel(QStringLiteral("EET"));
    LabelEET2 = new QLabel;
    LabelEET1->setObjectName(QStringLiteral("LabelEET1"));
    LabelEET2->setObjectName(QStringLiteral("LabelEET2"));
    g->addWidget(LabelEET1, 9, 0);
    g->addWidget(LabelEET2, 9, 1);
    ZmenaParametru();
    // toggled is emitted for setChecked too, so ticking the box from code also rearranges the
    // columns. NastavSloupce uses the lines grid, its model and btnNactiKurz, which must exist
    // before the box first changes.
    connect(CheckBoxCM, &QCheckBox::toggled, this, [this] { NastavSloupce(); });
}

// ============================================================================ buffer and edits

void TFormU14::ZobrazHlavu()
{
    // Fills every edit from the current record of U025; with the buffer closed or empty, or for a
    // name that is no field of it, the edit is blanked. While zobrazuji_ is set, PrevezmiZHlavy
    // ignores changes.
    zobrazuji_ = true;
    const bool prazdna = !U025.isActive() || U025.IsEmpty();
    for (auto i = pole.cbegin(); i != pole.cend(); ++i) {
        QString t;
        if (!prazdna && U025.hasField(i.key())) t = memtable::editText(U025.FieldByName(i.key()));
        // An equal text is left alone because setText would move the cursor to the end and drop
        // the undo history of the edit being typed in.
        if (i.value()->text() != t) i.value()->setText(t);
    }
    zobrazuji_ = false;
}

// Carries each typed change into the buffer at once, so the rules in DBEditExit read the field
// rather than the edit. Nothing is taken while the head is being filled, outside editing, or
// without a record.
void TFormU14::PrevezmiZHlavy(const QString& n, const QString& t)
{
    if (!upravy() || zobrazuji_ || U025.IsEmpty() || !U025.hasField(n)) return;
    // A record in Browse has to be put into edit before a field is written; the same step precedes
    // the buffer writes in the other head methods.
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    memtable::setFromEditText(U025.FieldByName(n), t);
}

// Sets the shared rates in S003 to those in force on the given date. The line calculations read
// them through nastaveniRadku and SazbaTypu, so a changed VAT date has to pass through here before
// lines are calculated.
void TFormU14::NastavSazby(const QDate& datDPH)
{
    // An invalid or empty date takes today's rates, so S003 is filled even before a date is typed.
    const QDate d = datDPH.isValid() ? datDPH : programtime::today();
    S003.dph2 = sazbaProcent(VratSazbuDPH1(d));
    S003.dph1 = sazbaProcent(VratSazbuDPH2(d));
    S003.dph3 = sazbaProcent(VratSazbuDPH3(d));
}

// ============================================================================ leaving a head field

QString TFormU14::ChybaTextuHlavy(const QString& n) const
{
    // An empty result means the text is acceptable. Read-only edits and names that are not in the
    // buffer are passed without a check, as is an empty date.
    QLineEdit* e = pole.value(n);
    if (!e || e->isReadOnly() || !U025.isActive() || !U025.hasField(n)) return {};
    const MemFieldType typ = U025.FieldByName(n).type();
    if (typ == MemFieldType::Date || typ == MemFieldType::DateTime) {
        const QString t = e->text().trimmed();
        if (t.isEmpty()) return {};
        // The date is completed first, so a partly typed one passes if its completed form is a
        // real day. 31.2.2025 matches the pattern but no calendar day, so it gives the message.
        return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy")).isValid() ? QString() : ChybaDatumu();
    }
    // Every type other than a date is left to ChybaCisla, which is given the type to judge the
    // text by.
    return ChybaCisla(e->text(), typ);
}

// Runs the rules of the head field being left and then shows the buffer again. False is returned
// only for a refused text; the event filter then restores the edit from the buffer.
bool TFormU14::DBEditExit(const QString& n)
{
    if (!upravy() || U025.IsEmpty()) return true;
    QLineEdit* e = pole.value(n);
    // A text the field cannot hold (31.2.2025, letters in the rate) is refused
    // with a message; the field's rules do not run on it.
    if (const QString chyba = ChybaTextuHlavy(n); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    const QString ted = e ? e->text() : QString();
    // value1 holds the text the edit had when it got the focus. Without such a text the field
    // counts as changed. Only NAZEVDO and CASTKA depend on this; the other branches run on every
    // leave.
    const bool zmena = !value1.isValid() || value1.toString() != ted;
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    const auto datum = [this](const char* p) { return U025.FieldByName(QLatin1String(p)).AsDate(); };
    if (n == QLatin1String("KNIHA")) {
        // The book is chosen only while bF2 is set; otherwise leaving KNIHA changes nothing here.
        if (bF2) ZvolKnihu();
    } else if (n == QLatin1String("DATUM")) {
        // A partly typed date completed from today.
        if (e && !QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy")).isValid()) {
            const QString d = DoplnDatum(e->text().trimmed());
            const QDate q = QDate::fromString(d, QStringLiteral("d.M.yyyy"));
            if (q.isValid()) U025.FieldByName(QStringLiteral("DATUM")).setAsDate(q);
        }
        const QDate d = datum("DATUM");
        if (d.isValid()) {
            const int obd = VratObdobiUc(d);
            // A period carries its year above the last two digits: 202503 / 100 is 2025, which is
            // compared with the year in TU001. A mismatch only warns, and the date is kept.
            if (obd / 100 != TU001.Rok)
                ui::ShowMessage(txtU14h("POZOR ! Chybně zadané datum - nesouhlasí rok (") + QString::number(obd / 100)
                                + txtU14h(") s aktuálním obdobím !"));
            // With PKUcObdobi at zero the accounting period does not follow the date and keeps
            // what was in it.
            if (TU001.PKUcObdobi > 0) U025.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(obd);
            // The document date also overwrites the VAT date and both VAT periods, so a differing
            // VAT date has to be typed after DATUM. The rates are then set for the same day.
            U025.FieldByName(QStringLiteral("DATDPH")).setAsDate(d);
            U025.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(VratObdobiDPH(d));
            U025.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(VratObdobiKH(d));
            NastavSazby(d);
            // This tests the period stored in OBDOBI, not the date. The two can differ, since
            // OBDOBI follows the date only under PKUcObdobi above zero.
            if (U025.FieldByName(QStringLiteral("OBDOBI")).AsInteger() / 100 != TU001.Rok)
                ui::ShowMessage(txtU14h("POZOR ! Zadaný datum neodpovídá účetnímu období (") + QString::number(TU001.Rok)
                                + QStringLiteral(") !"));
        }
    } else if (n == QLatin1String("DATDPH")) {
        const QDate d = datum("DATDPH");
        if (d.isValid()) {
            U025.FieldByName(QStringLiteral("OBDOBIDPH")).setAsInteger(VratObdobiDPH(d));
            U025.FieldByName(QStringLiteral("OBDOBIKH")).setAsInteger(VratObdobiKH(d));
            const int rok = VratObdobiUc(d) / 100;
            // With 2025 in TU001.Rok, a VAT date in 2024 asks for a check, while 2023 or 2026 is
            // reported as wrong. In both cases the date stays.
            if (rok == TU001.Rok - 1)
                ui::ShowMessage(txtU14h("POZOR ! Zkontrolujte datum DPH - nesouhlasí rok (") + QString::number(rok)
                                + txtU14h(") s aktuálním obdobím !"));
            else if (rok != TU001.Rok)
                ui::ShowMessage(txtU14h("POZOR ! Chybně zadané datum - nesouhlasí rok (") + QString::number(rok)
                                + txtU14h(") s aktuálním obdobím !"));
            // Under setting 2 the accounting period follows the VAT date, replacing the one DATUM
            // may have set.
            if (TU001.PKUcObdobi == 2) U025.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobiUc(d));
            NastavSazby(d);
        }
    } else if (n == QLatin1String("NAZEVDO") && zmena) {
        const QString t = U025.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        if (!t.trimmed().isEmpty()) {
            U025.FieldByName(QStringLiteral("NAZEVDO")).setAsString(t.toUpper());
            const QString hledany = obchod::HledanyTextFirmy(QStringLiteral("NAZEVDO"), t.toUpper(), false);
            // Starting at 9 makes a lookup that throws count as nothing chosen: the test below
            // needs a value under 2.
            uint8_t stav = 9;
            try {
                VyberZCiselniku(U025, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany,
                                false, stav);
            } catch (const std::exception& ex) {
                ui::ErrorBox(QString::fromUtf8(ex.what()));
            }
            // The chosen record is read from the data set of FormC01, which is shared by the
            // lookups, so it is used before another lookup can replace it.
            MemTable& f = FormC01().pFIBDataSetC;
            if (stav < 2 && f.isActive() && !f.IsEmpty() && f.hasField(QStringLiteral("NAZEV"))) {
                if (U025.state() == MemTable::State::Browse) U025.Edit();
                // The name from the list replaces the upper-case text written before the search.
                // Without a choice the upper-case text remains.
                U025.FieldByName(QStringLiteral("NAZEVDO")).setAsString(f.FieldByName(QStringLiteral("NAZEV")).AsString());
                if (f.hasField(QStringLiteral("DIC")))
                    U025.FieldByName(QStringLiteral("DIC")).setAsString(f.FieldByName(QStringLiteral("DIC")).AsString());
            }
        }
    } else if (n == QLatin1String("DIC")) {
        const QString d = U025.FieldByName(QStringLiteral("DIC")).AsString().trimmed();
        // Only numbers beginning with CZ, in either case, are checked; an empty or foreign one is
        // accepted as typed.
        if (d.toUpper().startsWith(QLatin1String("CZ"))) KontrolaDIC(d);
    } else if (n == QLatin1String("PUVDOKLAD")) {
        const QString p = U025.FieldByName(QStringLiteral("PUVDOKLAD")).AsString().trimmed();
        if (!p.isEmpty()) {
            // The check of the original document only reads, and its message is a warning: the
            // typed number stays in the field.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            const QString w = pokl::KontrolaPuvDokladu(tr, znak, U025.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), p);
            if (!w.isEmpty()) ui::WarningBox(w);
        }
    } else if (n == QLatin1String("MENA")) {
        NastavSloupce();
        // shiftKey comes from the last key pressed in the edit. The event filter clears it only
        // after this method has run, so Shift with Enter is still visible here.
        if (shiftKey) NactiKurzDokladu();
    } else if (n == QLatin1String("CASTKA") && zmena) {
        CastkaZHlavy();
    }
    // The branches write to the buffer, so the edits are refilled once at the end, after the last
    // rule.
    ZobrazHlavu();
    return true;
}

// ============================================================================ the total typed in the head

std::vector<doklad::RadekPokladny> TFormU14::zobrazeneRadky() const
{
    // Collects the lines as the grid shows them, reading by row number so that the current record
    // of U026 is not moved. Only the fields needed for judging the head's total are filled.
    std::vector<doklad::RadekPokladny> v;
    if (!U026.isActive()) return v;
    const auto hodnota = [this](int r, const char* p) { return U026.shownValueAt(r, U026.fieldIndex(QLatin1String(p))); };
    const auto castka = [&](int r, const char* p) {
        const QVariant x = hodnota(r, p);
        // A value that cannot be read as an amount, such as an amount not yet typed, counts as
        // zero.
        return x.canConvert<Currency>() ? x.value<Currency>() : Currency();
    };
    for (int r = 0; r < U026.shownRowCount(); ++r) {
        doklad::RadekPokladny x;
        x.typDPH = hodnota(r, "TYPDPH").toString();
        x.kcbd = castka(r, "KCBD");
        x.kcdph = castka(r, "KCDPH");
        x.valuty = castka(r, "VALUTY");
        x.typFakt = hodnota(r, "TYPFAKT").toString();
        const QVariant fa = hodnota(r, "FAKTURA");
        // An empty invoice leaves faktura at its initial value, rather than being turned into a
        // number.
        if (fa.isValid() && !fa.isNull()) x.faktura = fa.toLongLong();
        v.push_back(std::move(x));
    }
    return v;
}

// Opens CASTKA for typing only while the document is being edited and CastkaHlavyJeRadkem allows
// its total to stand for the line. Soucty calls this after each recalculation, so adding a second
// line can close the field again.
void TFormU14::NastavCastkuHlavy()
{
    QLineEdit* e = pole.value(QStringLiteral("CASTKA"));
    if (!e) return;
    const bool lze = upravy() && U025.isActive() && !U025.IsEmpty() && U026.isActive()
                     && doklad::CastkaHlavyJeRadkem(pokl::HlavaZBufferu(U025), zobrazeneRadky(), nastaveniRadku());
    e->setReadOnly(!lze);
}

// Turns a total typed in the head into the document's line: an empty document gets a new line, an
// existing first line is rewritten, and a line that comes to zero is deleted. Where the total may
// not be typed, Soucty puts the sum of the lines back.
void TFormU14::CastkaZHlavy()
{
    if (!upravy() || !U026.isActive() || U025.IsEmpty()) return;
    // A line being typed is stored (or dropped) first, as leaving it would.
    if (U026.state() != MemTable::State::Browse) {
        try {
            // Post can fail by returning false or by throwing; both ways the unfinished line is
            // dropped so that U026 is back in Browse.
            if (!U026.Post()) U026.Cancel();
        } catch (const std::exception&) {
            U026.Cancel();
        }
    }
    const doklad::HlavaPokladny h = pokl::HlavaZBufferu(U025);
    if (!doklad::CastkaHlavyJeRadkem(h, zobrazeneRadky(), nastaveniRadku())) {
        Soucty();   // the total stays the lines' sum
        return;
    }
    doklad::RadekPokladny r;
    if (U026.IsEmpty()) {
        // A total that is zero once cut to hellers creates no line, because BeforePost would not
        // store a line of zero.
        if (doklad::OrizniNaHalere(h.castka).isZero()) {
            Soucty();
            return;
        }
        U026.Append();   // the defaults of a new line (the type without VAT among them)
        r = pokl::RadekZBufferu(U026);
    } else {
        U026.First();
        r = pokl::RadekZBufferu(U026);
        // The amount is first tried on the copy r, before the record is put into edit. If the line
        // would come to zero it is deleted, as a zero amount cannot be posted.
        doklad::CastkaHlavyDoRadku(r, h.castka);
        if (r.kcbd.isZero()) {
            U026.Delete();   // the totals follow the delete
            return;
        }
        U026.Edit();
    }
    doklad::CastkaHlavyDoRadku(r, h.castka);
    pokl::RadekDoBufferu(r, U026);
    try {
        if (!U026.Post()) U026.Cancel();
    } catch (const std::exception&) {
        U026.Cancel();
    }
    Soucty();
}

// Lets the user choose a cash book and takes its name, currency and balance into the head. A
// cancelled or failed choice returns before anything but the edit state has changed.
void TFormU14::ZvolKnihu()
{
    if (U025.IsEmpty()) return;
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    uint8_t stav = 9;
    try {
        VyberZCiselniku(U025, QStringLiteral("KNIHA"), QStringLiteral("KOD"), QStringLiteral("H015PP"), QString(), true, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (stav >= 2) return;
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    kniha = U025.FieldByName(QStringLiteral("KNIHA")).AsInteger();
    pokl::KnihaPokladny k;
    pokl::Zustatek z;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        k = pokl::CtiKnihu(tr, kniha);
        z = pokl::StavPokladny(tr, kniha);
    }
    U025.FieldByName(QStringLiteral("NAZEVKNIHY")).setAsString(k.nazev);
    U025.FieldByName(QStringLiteral("MENA")).setAsString(k.mena.toUpper());
    U025.FieldByName(QStringLiteral("ZUSTATEK")).setAsCurrency(pokl::ZustatekKnihy(k, z));
    // A crown document has a rate of 1; for another currency KURZ is left as it was.
    if (UpravMenu(k.mena) == QLatin1String("CZK")) U025.FieldByName(QStringLiteral("KURZ")).setAsCurrency(Currency::fromInt(1));
    // The number is determined after kniha has changed, and NastavSloupce runs after MENA is
    // written because it reads the currency from the buffer.
    UrciCisloDokladu();
    NastavSloupce();
    ZobrazHlavu();
}

// ============================================================================ sign and rate

void TFormU14::ComboBox106Change()
{
    // Runs when the sign changes between receipt and expenditure. The steps below read znak, so
    // they must stay after UrciCisloDokladu.
    UrciCisloDokladu();
    const bool vydaj = znak == QLatin1Char('V');
    // An expenditure always loses the EET tick. A receipt gets it from the workstation's settings
    // only while bF2 is set, otherwise the tick stays as it was.
    if (vydaj) CheckBoxEET->setChecked(false);
    else if (bF2) CheckBoxEET->setChecked(eetZapnuto() && TU002.EET_ZapisPP == 1);
    if (bF2) CheckBoxEET->setEnabled(eetZapnuto() && !vydaj);
    NastavDruhFaktur();
    if (!U025.IsEmpty()) {
        if (U025.state() == MemTable::State::Browse) U025.Edit();
        U025.FieldByName(QStringLiteral("ZNAK")).setAsString(QString(znak));
    }
    NastavSloupce();
    // A line being typed is stored first. If that fails the error is swallowed here and the sign
    // change goes on.
    if (U026.isActive() && U026.state() != MemTable::State::Browse) {
        try {
            U026.Post();
        } catch (const std::exception&) {
        }
    }
    // The lines keep their VAT types when the sign changes, so the user is told to check them. The
    // message is skipped during loading, under f2shift, without lines and for a firm that is no
    // VAT payer.
    if (!nacitam_ && !f2shift && U026.isActive() && !U026.IsEmpty() && TH002.PlatceDPH.str() != QLatin1String("N"))
        ui::ShowMessage(txtU14h("Došlo ke změně typu pokladního dokladu (P-V) !\rZkontrolujte typ DPH na řádcích dokladu !"));
    ZobrazHlavu();
}

// Loads the rate for the currency and date of the document, with today standing in for an empty
// date. The red text marks a loaded rate; it is removed first so that a failed load does not leave
// an old mark.
void TFormU14::NactiKurzDokladu()
{
    QLineEdit* e = pole.value(QStringLiteral("KURZ"));
    e->setStyleSheet(QString());
    if (U025.IsEmpty() || !FormU01) return;
    QDate d = U025.FieldByName(QStringLiteral("DATUM")).isNull() ? programtime::today()
                                                                  : U025.FieldByName(QStringLiteral("DATUM")).AsDate();
    Currency kurz;
    try {
        FormU01->NactiKurz(d, U025.FieldByName(QStringLiteral("MENA")).AsString(), kurz);
    } catch (const std::exception& ex) {
        ui::ErrorBox(QString::fromUtf8(ex.what()));
        return;
    }
    // A rate of zero or less counts as not found, and the one in the field is kept.
    if (kurz > Currency()) {
        if (U025.state() == MemTable::State::Browse) U025.Edit();
        U025.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
        e->setStyleSheet(QStringLiteral("QLineEdit { color: red; }"));
        ZobrazHlavu();
    }
}

// ============================================================================ keys

void TFormU14::vyberTextu(QLineEdit* e)
{
    // Offers the standard texts for the current sign and writes the chosen one into the field the
    // edit stands for.
    const QString n = e->property("polePokladny").toString();
    if (U025.state() == MemTable::State::Browse) U025.Edit();
    uint8_t stav = 9;
    try {
        VyberZCiselniku(U025, n, QStringLiteral("TEXT"), QStringLiteral("UC23"), pokl::DotazTextuPokladny(), true, stav,
                        QVariantMap{{QStringLiteral("ZNAK"), QString(znak)}});
    } catch (const std::exception& ex) {
        ui::ErrorBox(QString::fromUtf8(ex.what()));
        return;
    }
    MemTable& f = FormC01().pFIBDataSetC;
    if (stav == 1 && f.isActive() && !f.IsEmpty() && f.hasField(QStringLiteral("TEXT"))) {
        if (U025.state() == MemTable::State::Browse) U025.Edit();
        // The space after the text and the cursor set to the end let the user go on typing
        // straight away.
        const QString t = f.FieldByName(QStringLiteral("TEXT")).AsString().trimmed() + QLatin1Char(' ');
        U025.FieldByName(n).setAsString(t);
    }
    ZobrazHlavu();
    e->end(false);
}

// Handles a key in a head edit; true means it is used up and the edit does not see it.
bool TFormU14::klavesaHlavy(QLineEdit* e, QKeyEvent* k)
{
    shiftKey = k->modifiers() & Qt::ShiftModifier;
    const QString n = e->property("polePokladny").toString();
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // A text the field cannot take keeps the focus, with a message.
        if (upravy() && !e->isReadOnly()) {
            // The text is tested before the focus moves, so a refused one stays in the edit as
            // typed. An accepted one moves the focus, and the FocusOut that follows runs
            // DBEditExit.
            if (const QString chyba = ChybaTextuHlavy(n); !chyba.isEmpty()) {
                ui::ShowMessage(chyba);
                return true;
            }
        }
        focusNextChild();
        return true;
    }
    // Escape in the book field cancels the entry only while the document has no lines; with lines
    // the key goes on.
    if (k->key() == Qt::Key_Escape && n == QLatin1String("KNIHA") && bF2 && (!U026.isActive() || U026.IsEmpty())) {
        btnZrusitClick(nullptr);
        return true;
    }
    if (!upravy() || e->isReadOnly()) return false;
    // A plus opens the texts only in an empty or wholly selected field. After "Nákup " it is typed
    // as an ordinary character.
    if (k->text() == QLatin1String("+") && U025.hasField(n) && U025.FieldByName(n).type() == MemFieldType::String
        && (e->text().isEmpty() || e->selectedText() == e->text())
        && (n == QLatin1String("POPIS") || n == QLatin1String("NAZEVDO") || n == QLatin1String("PUVDOKLAD"))) {
        vyberTextu(e);
        return true;
    }
    // Single characters pass the filter for the field's type. Both the typed and the filtered
    // character are handed on, and the key is used up only if VlozFiltrovanyZnak reports it
    // handled.
    if (k->text().size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && U025.hasField(n)) {
        QChar c = k->text().at(0);
        const QChar puvodni = c;
        FiltrujPodleTypu(e, U025.FieldByName(n).type(), c);
        if (VlozFiltrovanyZnak(e, puvodni, c)) return true;
    }
    return false;
}

// Shared by the sign box, the head edits, the lines grid with its cell editors, and the invoice
// grid. What no branch uses up goes to the base class.
bool TFormU14::eventFilter(QObject* o, QEvent* e)
{
    if ((o == DBGrid31 || (o && o->property("rezimFaktur").isValid())) && e->type() == QEvent::KeyPress)
        if (klavesaFaktur(o, static_cast<QKeyEvent*>(e))) return true;
    if (o == ComboBox106 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text().toUpper();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        if (t == QLatin1String("P") || t == QLatin1String("V")) {
            ComboBox106->setCurrentIndex(t == QLatin1String("V") ? 1 : 0);
            // Called by hand because setCurrentIndex does not emit activated. It runs even if the
            // same sign was typed again.
            ComboBox106Change();
            focusNextChild();
        }
        return true;   // every other key is dropped
    }
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && edit->property("polePokladny").isValid()) {
        const QString n = edit->property("polePokladny").toString();
        if (e->type() == QEvent::FocusIn) {
            if (upravy() && !edit->isReadOnly()) {
                if (!U025.IsEmpty() && U025.state() == MemTable::State::Browse) U025.Edit();
                edit->setStyleSheet(kModraU14);
                // The rate of a CZK document is not typed.
                if (n == QLatin1String("KURZ") && UpravMenu(U025.TextPole(QStringLiteral("MENA"))) == QLatin1String("CZK")) {
                    // The move is queued because the focus is just arriving here; it takes place
                    // once this event has been dealt with.
                    QMetaObject::invokeMethod(this, [this] { focusNextChild(); }, Qt::QueuedConnection);
                }
            }
            value1 = edit->text();
            shiftKey = false;
        } else if (e->type() == QEvent::FocusOut) {
            // A field is left when the focus moves on inside the window, not
            // when another window (a message, a list) comes in front of it.
            const Qt::FocusReason proc = static_cast<QFocusEvent*>(e)->reason();
            if (proc == Qt::ActiveWindowFocusReason || proc == Qt::PopupFocusReason) return TFormH90::eventFilter(o, e);
            // A refused text gives the field its value back.
            if (upravy() && !edit->isReadOnly() && !DBEditExit(n)) ZobrazHlavu();
            // Removes the blue of the focused edit. On KURZ only the blue is removed while
            // editing, so the red of a rate loaded in the meantime stays.
            if (!n.startsWith(QLatin1String("KURZ")) || !upravy()) edit->setStyleSheet(QString());
            else if (edit->styleSheet() == kModraU14) edit->setStyleSheet(QString());
            value1.clear();
            shiftKey = false;
        } else if (e->type() == QEvent::KeyPress) {
            if (klavesaHlavy(edit, static_cast<QKeyEvent*>(e))) return true;
        }
    }
    if (DBGrid21) {
        // A cell editor of the lines grid gets the grid's keys too.
        if (e->type() == QEvent::ChildAdded && o == DBGrid21->viewport()) {
            // The viewport's new children include the cell editors, which have to be given this
            // filter, or their keys would not reach klavesaGridu.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
            return false;
        }
        const auto* w = o->isWidgetType() ? static_cast<QWidget*>(o) : nullptr;
        const bool vGridu = o == DBGrid21 || (w && w->parentWidget() == DBGrid21->viewport());
        if (vGridu && e->type() == QEvent::FocusIn && o == DBGrid21 && upravy() && U026.isActive() && U026.IsEmpty()
            && U026.state() == MemTable::State::Browse) {
            // Entering the empty lines of a document starts its first line.
            U026.Append();
            DBGrid21->setCurrentIndex(ModelU026->index(0, 0));
        }
        if (vGridu && e->type() == QEvent::KeyPress) {
            try {
                // An aborted operation ends silently, another table error is shown. Either way the
                // key is used up, so the grid does not act on it as well.
                if (klavesaGridu(static_cast<QKeyEvent*>(e))) return true;
            } catch (const MemTableAbort&) {
                return true;
            } catch (const MemTableError& x) {
                ui::WarningBox(QString::fromUtf8(x.what()));
                return true;
            }
        }
    }
    return TFormH90::eventFilter(o, e);
}
