// The invoice head at work: what leaving a head edit does beyond the trade
// document frame (VAT rates by the VAT date, the CZK total, the next field
// after a partner), the displays of the head, the date colours, the texts
// and the two kinds of tax document.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/porizenifv.h"
#include "documents/pravidladph.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/text/filtryklaves.h"
#include "documents/ts003.h"

namespace {

const QStringList kPasma = {QStringLiteral("KCBD1"),  QStringLiteral("KCBD2"),  QStringLiteral("KCBD3"),
                            QStringLiteral("KCDPH1"), QStringLiteral("KCDPH2"), QStringLiteral("KCDPH3"),
                            QStringLiteral("KCND"),   QStringLiteral("FAKTCELK")};
// The head's sums by field, as the write stores them.
const std::pair<const char*, Currency doklad::SouctyHlavy::*> kSoucty[] = {
    {"KCBD1", &doklad::SouctyHlavy::kcbd1},     {"KCBD2", &doklad::SouctyHlavy::kcbd2},
    {"KCBD3", &doklad::SouctyHlavy::kcbd3},     {"KCBD10", &doklad::SouctyHlavy::kcbd10},
    {"KCBD11", &doklad::SouctyHlavy::kcbd11},   {"KCBD12", &doklad::SouctyHlavy::kcbd12},
    {"KCBD13", &doklad::SouctyHlavy::kcbd13},   {"KCBD14", &doklad::SouctyHlavy::kcbd14},
    {"KCND", &doklad::SouctyHlavy::kcnd},       {"KCDPH1", &doklad::SouctyHlavy::kcdph1},
    {"KCDPH2", &doklad::SouctyHlavy::kcdph2},   {"KCDPH3", &doklad::SouctyHlavy::kcdph3},
    {"FAKTCELK", &doklad::SouctyHlavy::faktCelk}, {"KCCEL1", &doklad::SouctyHlavy::kccel1},
    {"KCCEL2", &doklad::SouctyHlavy::kccel2},   {"KCCEL3", &doklad::SouctyHlavy::kccel3},
    {"KCBD", &doklad::SouctyHlavy::kcbd},       {"KCDPH", &doklad::SouctyHlavy::kcdph},
    {"KCDCEL", &doklad::SouctyHlavy::kcdcel},   {"KCOSVOB", &doklad::SouctyHlavy::kcosvob},
    {"KCBDCEL", &doklad::SouctyHlavy::kcbdcel}, {"KCCEL", &doklad::SouctyHlavy::kccel},
    {"KCZAOK", &doklad::SouctyHlavy::kczaok},
};
const QStringList kDatumy = {QStringLiteral("DATVYST"), QStringLiteral("DATDPH"), QStringLiteral("DATSPLAT")};
// Amounts that are shown as they are stored, not as money.
const QStringList kCisla = {QStringLiteral("KURZ"), QStringLiteral("KOEFKURZU"), QStringLiteral("DPH1"),
                            QStringLiteral("DPH2"), QStringLiteral("DPH3")};

bool upravuje(const MemTable* t)
{
    return t && (t->state() == MemTable::State::Edit || t->state() == MemTable::State::Insert);
}

bool maRadek(const MemTable* t)
{
    return t && t->isActive() && (!t->IsEmpty() || upravuje(t));
}

Currency castka(const MemTable& h, const char* pole)
{
    return h.CastkaPole(QLatin1String(pole));
}

QString text(const MemTable& h, const char* pole)
{
    return h.TextPole(QLatin1String(pole)).trimmed();
}

// A field by its place, -1 for a field the head lacks: as castka and datum
// read it by name.
Currency castkaNa(const MemTable& h, int i)
{
    return i < 0 ? Currency() : h.field(i).AsCurrency();
}

QDate datumNa(const MemTable& h, int i)
{
    if (i < 0) return {};
    const MemField f = h.field(i);
    return f.isNull() ? QDate() : f.AsDate();
}

QDate datum(const MemTable& h, const char* pole)
{
    const QString p = QLatin1String(pole);
    return h.hasField(p) && !h.FieldByName(p).isNull() ? h.FieldByName(p).AsDate() : QDate();
}

// A memo's lines as the head keeps them: each ended by CR LF, as the
// printed texts are written (the editor itself knows only LF).
QString radkyMema(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString penize(Currency c)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), c);
}

// A rate as the labels show it: whole percent, two places wide.
QString sazba(Currency c)
{
    return QStringLiteral("%1").arg(format::formatCurrency(QStringLiteral("0"), c), 2);
}

void barvaTextu(QWidget* w, const QColor& c)
{
    if (!w) return;
    QPalette p = w->palette();
    if (p.color(QPalette::Text) == c) return;
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The place of head field `pole` among the sums, -1 when it is none of them.
int indexSouctu(const QString& pole)
{
    for (size_t i = 0; i < std::size(kSoucty); ++i)
        if (pole == QLatin1String(kSoucty[i].first)) return int(i);
    return -1;
}

} // namespace

QString TFrameUF3::penizeTextem(Currency c)
{
    const format::Settings& st = format::settings();
    if (st.decimalSeparator != desetinnaCastek_ || st.thousandSeparator != tisiceCastek_) {
        textyCastek_.clear();
        desetinnaCastek_ = st.decimalSeparator;
        tisiceCastek_ = st.thousandSeparator;
    }
    if (const auto i = textyCastek_.constFind(c.raw()); i != textyCastek_.cend()) return *i;
    if (textyCastek_.size() >= 512) textyCastek_.clear();
    return *textyCastek_.insert(c.raw(), penize(c));
}

const Currency* TFrameUF3::ukazanySoucet(const QString& pole) const
{
    const int i = ukazaneSoucty_ ? indexSouctu(pole) : -1;
    return i < 0 ? nullptr : &((*ukazaneSoucty_).*(kSoucty[size_t(i)].second));
}

QString TFrameUF3::sazbaTextem(Currency c)
{
    if (const auto i = textySazeb_.constFind(c.raw()); i != textySazeb_.cend()) return *i;
    if (textySazeb_.size() >= 64) textySazeb_.clear();
    return *textySazeb_.insert(c.raw(), sazba(c));
}

void TFrameUF3::pripravVazby()
{
    // The widgets are made with the frame: what each shows is looked up once.
    if (vazby_.size() == size_t(zobrazeni_.size())) return;
    vazby_.clear();
    moje_.clear();
    vazby_.reserve(size_t(zobrazeni_.size()));
    for (const auto& [e, pole] : std::as_const(zobrazeni_)) {
        vazby_.push_back({e, pole, indexSouctu(pole), kCisla.contains(pole), {}, znamyText(e)});
        // A refused rate keeps its text: the base frame still fills that edit.
        if (e != DBEditA16B) moje_.insert(e);
    }
}

QString TFrameUF3::textVazby(VazbaHlavy& v, unsigned verze, bool radek)
{
    // As textPole gives it; a value unchanged since it was last shown is not
    // written into text again.
    if (v.soucet >= 0 && ukazaneSoucty_) return penizeTextem((*ukazaneSoucty_).*(kSoucty[size_t(v.soucet)].second));
    if (!radek) return {};
    const int i = poleHlavy(v.hodnota, v.pole, verze);
    if (i < 0) return {};
    const MemField f = DSA1->field(i);
    const MemFieldType typ = f.type();
    if (typ == MemFieldType::Currency && !v.cislo) return f.isNull() ? QString() : penizeTextem(f.AsCurrency());
    const QString& t = textHodnoty(v.hodnota, i);
    return typ == MemFieldType::String ? t.trimmed() : t;
}

void TFrameUF3::textPole(QLineEdit* e, const QString& pole)
{
    // By the rule of the head's refresh, for an edit it may not hold.
    VazbaHlavy v{e, pole, indexSouctu(pole), kCisla.contains(pole), {}, nullptr};
    const QString t = textVazby(v, verzePoliHlavy(), DSA1 && maRadek(DSA1));
    if (e->text() != t || OdlozenoAZmeneno(*znamyText(e))) e->setText(t);
}

void TFrameUF3::ObnovAUkazHlavicku()
{
    pripravVazby();
    ObnovEditHlavickyOdlozene(moje_);
    UkazHlavicku();
    ZapomenOdlozene();
}

void TFrameUF3::UkazHlavicku()
{
    obnovaNaplanovana_ = false;
    // A rate filled by a button, or no entry any more, replaces a refused text.
    if (kurzOdmitnut_ && (vse_ || !(bF2a || bF9a) || kurzVHlave() != kurzHlavy_)) kurzOdmitnut_ = false;
    ukazaneSoucty_.reset();
    const bool radek = DSA1 && maRadek(DSA1);
    if ((bF2a || bF9a) && SouctyKZapisu && radek) ukazaneSoucty_ = SouctyKZapisu();
    pripravVazby();
    const unsigned verze = verzePoliHlavy();
    const QWidget* fokus = QApplication::focusWidget();
    for (VazbaHlavy& v : vazby_) {
        QLineEdit* e = v.edit;
        // What the user is typing stays until the edit is left (the focus
        // is known for the whole refresh: only the focused edit is asked
        // whether it is read-only).
        if (!vse_ && maFokus(e, fokus) && !e->isReadOnly()) continue;
        // A refused rate stays as typed, so the user sees what to correct.
        if (kurzOdmitnut_ && e == DBEditA16B) continue;
        const QString t = textVazby(v, verze, radek);
        ZnamyText& z = *v.znamy;
        // One the base frame left to be given its text here is set even when
        // it shows that text already, unless setting it would change nothing.
        // (What the base would have set is worked out last, and only for an
        // edit whose state setting its text could change.)
        if (textEditu(z) != t || (z.odlozeno != 0 && (maFokus(e, fokus) || !jakoPoNastaveni(e, t)) && OdlozenoAZmeneno(z))) {
            nastavTextEditu(z, t);
            // Code the change ran may have moved the focus.
            fokus = QApplication::focusWidget();
        }
    }
    for (int i = 0; i < 2; ++i) {
        QPlainTextEdit* m = i == 0 ? DBMemoA1 : DBMemoA2;
        if (!vse_ && m->hasFocus()) continue;
        if (!poleMemaZnamo_[i]) {
            poleMema_[i] = m->property("pole").toString();
            poleMemaZnamo_[i] = true;
        }
        const QString& pole = poleMema_[i];
        const QString t = DSA1 && maRadek(DSA1) && DSA1->hasField(pole) ? DSA1->FieldByName(pole).AsString() : QString();
        if (radkyMema(m->toPlainText()) != radkyMema(t)) m->setPlainText(t);
    }
    nastavPopiskySazeb(verze);
    ukazStavUhrad(verze);
    const Currency celkem =
        ukazaneSoucty_ ? ukazaneSoucty_->faktCelk : radek ? castkaNa(*DSA1, poleDispleju(verze).faktCelk) : Currency{};
    StatusPanel(4)->setText(QStringLiteral("CELKEM ") + format::formatN(celkem, 12));
    ukazBarvyDatumu(verze);
}

const TFrameUF3::PoleDispleju& TFrameUF3::poleDispleju(unsigned verze)
{
    if (poleDispleju_.verze == verze) return poleDispleju_;
    PoleDispleju p;
    p.verze = verze;
    if (DSA1) {
        const auto i = [this](const char* pole) { return DSA1->fieldIndex(QLatin1String(pole)); };
        p.dph1 = i("DPH1");
        p.dph2 = i("DPH2");
        p.dph3 = i("DPH3");
        p.kcbd3 = i("KCBD3");
        p.kcdph3 = i("KCDPH3");
        p.kcCelc = i("KCCELC");
        p.krcm = i("KRCM");
        p.kcZapl = i("KCZAPL");
        p.kurz = i("KURZ");
        p.faktCelk = i("FAKTCELK");
        p.cmZapl = i("CMZAPL");
        p.datDph = i("DATDPH");
        p.datVyst = i("DATVYST");
        p.obdobiDph = i("OBDOBIDPH");
    }
    poleDispleju_ = p;
    return poleDispleju_;
}

void TFrameUF3::UkazHlavickuVse()
{
    vse_ = true;
    UkazHlavicku();
    vse_ = false;
}

void TFrameUF3::naplanujObnovu()
{
    if (obnovaNaplanovana_) return;
    obnovaNaplanovana_ = true;
    // Many fields change at once (a recomputation, a loaded invoice): the displays follow once.
    QTimer::singleShot(0, this, [this] {
        if (obnovaNaplanovana_) UkazHlavicku();
    });
}

void TFrameUF3::NastavPopiskySazeb()
{
    nastavPopiskySazeb(verzePoliHlavy());
}

void TFrameUF3::nastavPopiskySazeb(unsigned verze)
{
    Currency dph1, dph2, dph3;
    const bool radek = DSA1 && maRadek(DSA1);
    const PoleDispleju& p = poleDispleju(verze);
    if (radek) {
        dph1 = castkaNa(*DSA1, p.dph1);
        dph2 = castkaNa(*DSA1, p.dph2);
        dph3 = castkaNa(*DSA1, p.dph3);
    }
    // The second reduced row only where the VAT date has a second reduced
    // rate of its own (from 2015 to 2023); an invoice whose band holds
    // amounts shows them whatever its date.
    const bool pasmo3 = radek && (!castkaNa(*DSA1, p.kcbd3).isZero() || !castkaNa(*DSA1, p.kcdph3).isZero());
    const bool ukazat = doklad::MaDruhouSnizenouSazbu(dph1, dph3) || pasmo3;
    // Nothing else sets the labels or shows the row: the same rates show as they are.
    if (popiskySazeb_.platne && popiskySazeb_.dph1 == dph1 && popiskySazeb_.dph2 == dph2 && popiskySazeb_.dph3 == dph3
        && popiskySazeb_.pasmo3 == ukazat)
        return;
    for (int i = 0; i < 2; ++i) {
        if (lblSazba2_[i]) lblSazba2_[i]->setText(QStringLiteral("Základní sazba ") + sazbaTextem(dph2) + QStringLiteral("%"));
        if (lblSazba1_[i]) lblSazba1_[i]->setText(QStringLiteral("Snížená sazba ") + sazbaTextem(dph1) + QStringLiteral("%"));
    }
    if (lblSazba3_) lblSazba3_->setText(QStringLiteral("2.snížená sazba ") + sazbaTextem(dph3) + QStringLiteral("%"));
    if (lblSazba3_) lblSazba3_->setVisible(ukazat);
    for (const char* pole : {"KCBD3", "KCDPH3", "KCCEL3"})
        if (QLineEdit* e = EditPole(QLatin1String(pole))) e->setVisible(ukazat);
    popiskySazeb_ = {dph1, dph2, dph3, ukazat, true};
}

void TFrameUF3::UkazStavUhrad()
{
    ukazStavUhrad(verzePoliHlavy());
}

void TFrameUF3::ukazStavUhrad(unsigned verze)
{
    if (!DSA1 || !maRadek(DSA1)) {
        edZbyvaKc_->clear();
        edZbyvaCM_->clear();
        return;
    }
    const MemTable& h = *DSA1;
    const PoleDispleju& p = poleDispleju(verze);
    const Currency kc = castkaNa(h, p.kcCelc) + castkaNa(h, p.krcm) - castkaNa(h, p.kcZapl);
    const Currency cm =
        castkaNa(h, p.kurz) != Currency::fromInt(1) ? castkaNa(h, p.faktCelk) - castkaNa(h, p.cmZapl) : Currency{};
    edZbyvaKc_->setText(QStringLiteral("%1").arg(penizeTextem(kc), 14));
    edZbyvaCM_->setText(QStringLiteral("%1").arg(penizeTextem(cm), 14));
}

void TFrameUF3::UkazBarvyDatumu()
{
    ukazBarvyDatumu(verzePoliHlavy());
}

void TFrameUF3::ukazBarvyDatumu(unsigned verze)
{
    QLineEdit* dph = EditPole(QStringLiteral("DATDPH"));
    QLineEdit* obdobi = EditPole(QStringLiteral("OBDOBIDPH"));
    bool dphCervene = CheckBoxDDPP && CheckBoxDDPP->isChecked();
    bool obdobiCervene = false;
    if (DSA1 && maRadek(DSA1)) {
        const PoleDispleju& p = poleDispleju(verze);
        const QDate duzp = datumNa(*DSA1, p.datDph);
        dphCervene = dphCervene || duzp != datumNa(*DSA1, p.datVyst);
        const int ob = p.obdobiDph >= 0 && !DSA1->field(p.obdobiDph).isNull() ? DSA1->field(p.obdobiDph).AsInteger() : 0;
        obdobiCervene = duzp.isValid() && ob != VratObdobiDPH(duzp);
    }
    barvaTextu(dph, dphCervene ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    barvaTextu(obdobi, obdobiCervene ? QColor(Qt::red) : palette().color(QPalette::WindowText));
}

void TFrameUF3::CheckBoxDDPPClick()
{
    if (CheckBoxDDPP->isChecked())
        ui::ShowMessage(QStringLiteral("\"Datum uskutečnění zdanitelného plnění\" se mění na\r\"Datum přijetí platby\" !\r"
                                       "Do datumu DPH zapište datum úhrady zálohové faktury !"));
    UkazBarvyDatumu();
}

void TFrameUF3::OdchodZHlavicky(QWidget* edit)
{
    DBEditA01Exit(edit);
}

// A date or rate the head cannot take is refused before the frame's exit
// sees it: the user is told and the edit shows the head's value again, so
// nothing downstream (rates, totals) is computed from it. A refused rate
// stays shown as typed (the head keeps its rate) and no invoice is written
// until it is corrected (NeprectenyKurz).
bool TFrameUF3::kontrolaVstupu(QLineEdit* e, const QString& pole)
{
    if (e == DBEditA16B) kurzOdmitnut_ = false;
    const QString t = e->text().trimmed();
    QString zprava;
    if (kDatumy.contains(pole)) {
        if (!t.isEmpty() && !format::strToDate(t)) zprava = QStringLiteral("Chybné datum \"") + t + QStringLiteral("\" !");
    } else if (pole == QLatin1String("KURZ") || pole == QLatin1String("KOEFKURZU")) {
        const std::optional<Currency> c = Currency::parse(t);
        if (!c || *c <= Currency{})
            zprava = (pole == QLatin1String("KURZ") ? QStringLiteral("Kurz") : QStringLiteral("Koeficient kurzu"))
                     + QStringLiteral(" musí být kladné číslo !");
    } else if (kPasma.contains(pole) && !t.isEmpty() && !Currency::parse(t)) {
        zprava = QStringLiteral("Chybná částka \"") + t + QStringLiteral("\" !");
    }
    if (zprava.isEmpty()) return true;
    if (e == DBEditA16B) {
        kurzOdmitnut_ = true;
        kurzHlavy_ = kurzVHlave();
    } else {
        textPole(e, pole);
    }
    ui::ErrorBox(zprava);
    return false;
}

QString TFrameUF3::kurzVHlave() const
{
    return DSA1 && maRadek(DSA1) && DSA1->hasField(QStringLiteral("KURZ")) ? DSA1->FieldByName(QStringLiteral("KURZ")).AsString()
                                                                            : QString();
}

QString TFrameUF3::NeprectenyKurz() const
{
    if (!DBEditA16B || !(bF2a || bF9a)) return {};
    const QString t = DBEditA16B->text().trimmed();
    // The edit being typed into is read as leaving it would read it.
    if (!kurzOdmitnut_ && !DBEditA16B->hasFocus()) return {};
    const std::optional<Currency> c = Currency::parse(t);
    if (!kurzOdmitnut_ && c && *c > Currency{}) return {};
    return QStringLiteral("Kurz \"") + t + QStringLiteral("\" není kladné číslo, faktura nebyla zapsána.\rOpravte kurz !");
}

void TFrameUF3::uctemFormyUhrady(const QVariant& predtim)
{
    if (!DSA1->hasField(QStringLiteral("KU1"))) return;
    MemField ku1 = DSA1->FieldByName(QStringLiteral("KU1"));
    const bool prochazi = DSA1->state() == MemTable::State::Browse;
    // A payment form without an account of its own leaves the head the account it shows.
    if (ku1.isNull() && predtim.isValid() && !predtim.isNull()) {
        if (prochazi) DSA1->Edit();
        ku1.setValue(predtim);
        if (prochazi) DSA1->Post();
        // The cursor may already wait in the account's edit, which a refresh leaves as it is.
        if (QLineEdit* e = EditPole(QStringLiteral("KU1"))) textPole(e, QStringLiteral("KU1"));
        return;
    }
    if (ku1.isNull() || (predtim.isValid() && !predtim.isNull() && predtim.toInt() == ku1.AsInteger())) return;
    // A form with an account of its own: the head shows that account's number.
    fv::UcetBanky u;
    try {
        u = fv::NactiUcetBanky(DataModule1->pFIBDBData, ku1.AsInteger());
    } catch (const std::exception&) {
        return;
    }
    if (prochazi) DSA1->Edit();
    for (const auto& [p, v] : {std::pair{"CISLOUCTU", u.cisloUctu}, {"SMER", u.smer}}) {
        if (!DSA1->hasField(QLatin1String(p))) continue;
        if (v.isEmpty()) DSA1->FieldByName(QLatin1String(p)).Clear();
        else DSA1->FieldByName(QLatin1String(p)).setAsString(v);
    }
    if (prochazi) DSA1->Post();
}

void TFrameUF3::ZapomenOdmitnutyKurz()
{
    kurzOdmitnut_ = false;
    kurzHlavy_.clear();
}

void TFrameUF3::DBEditA01Exit(QWidget* edit)
{
    auto* e = qobject_cast<QLineEdit*>(edit);
    const QString pole = PoleEditu(edit);
    const bool vstup = (bF2a || bF9a) && e && !e->isReadOnly() && DSA1 && DSA1->isActive() && DSA1->hasField(pole);
    const Qt::FocusReason duvod = duvodOdchodu;
    const bool nahrada = duvod == Qt::ActiveWindowFocusReason || duvod == Qt::PopupFocusReason;
    QString puvodni;
    if (vstup && !nahrada) {
        if (!kontrolaVstupu(e, pole)) {
            // The frame's exit sees the head's value, never the refused text;
            // a refused rate is shown again as typed after it.
            const QString odmitnuty = e->text();
            if (kurzOdmitnut_ && e == DBEditA16B) textPole(e, pole);
            TFrameSF0::DBEditA01Exit(edit);
            if (kurzOdmitnut_ && e == DBEditA16B) e->setText(odmitnuty);
            return;
        }
        // A shown amount the user left as it was is no change of the head
        // (a sum shown as the write will store it included).
        if (DSA1->FieldByName(pole).type() == MemFieldType::Currency) {
            const std::optional<Currency> c = Currency::parse(e->text());
            const Currency* ukazano = ukazanySoucet(pole);
            if (c && !DSA1->FieldByName(pole).isNull()
                && (*c == DSA1->FieldByName(pole).AsCurrency() || (ukazano && *c == *ukazano)))
                e->setText(DSA1->FieldByName(pole).AsString());
        }
        puvodni = value1;
    }
    const QVariant ucet = vstup && DSA1->hasField(QStringLiteral("KU1")) ? DSA1->FieldByName(QStringLiteral("KU1")).AsVariant() : QVariant();
    TFrameSF0::DBEditA01Exit(edit);
    if (!vstup || nahrada) return;
    if (pole == QLatin1String("FORMAUHR")) uctemFormyUhrady(ucet);
    try {
        if (pole == QLatin1String("DATVYST") || pole == QLatin1String("DATDPH")) sazbyPodleData();
        if (pole == QLatin1String("FAKTCELK") || pole == QLatin1String("KURZ") || pole == QLatin1String("KOEFKURZU"))
            PrepoctiKc();
        if (kPasma.contains(pole) && text(*DSA1, pole.toLatin1().constData()) != puvodni && PasmoHlavickyExit)
            PasmoHlavickyExit(pole);
    } catch (const std::exception& ex) {
        errText = QString::fromUtf8(ex.what());
        ui::ErrorBox(errText);
    }
    UkazHlavicku();
    if (PoOdchoduZHlavicky) PoOdchoduZHlavicky(pole, duvod);
    if (zapis) return;
    // A click elsewhere chose where the user goes on: the cell or field clicked keeps the focus.
    if (duvod == Qt::MouseFocusReason) return;
    // After a partner its payment form comes next, after a delivery address the shipping method.
    QLineEdit* dalsi = nullptr;
    if (eb1 == 1) dalsi = EditPole(QStringLiteral("FORMAUHR"));
    else if (eb1 == 2) dalsi = EditPole(QStringLiteral("ZPUSDOPR"));
    if (!dalsi) return;
    if (eb1 == 2) PageControlA1->setCurrentWidget(TabSheetA12);
    QMetaObject::invokeMethod(
        dalsi, [dalsi] { dalsi->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

// The rates in force on the VAT date, for the frame's terms and the head;
// a regime with rates of its own ("71", "91") keeps the head's.
void TFrameUF3::sazbyPodleData()
{
    MemTable& h = *DSA1;
    const QString vyvoz = text(h, "VYVOZ_TYP");
    const QDate duzp = datum(h, "DATDPH");
    if (vyvoz != QLatin1String("71") && vyvoz != QLatin1String("91") && duzp.isValid()) {
        const Currency zakl = Currency::fromDouble(VratSazbuDPH1(duzp));
        const Currency sniz = Currency::fromDouble(VratSazbuDPH2(duzp));
        const Currency sniz2 = Currency::fromDouble(VratSazbuDPH3(duzp));
        if (S003) {
            S003->DPH2 = float(zakl.toDouble());
            S003->DPH1 = float(sniz.toDouble());
            S003->DPH3 = float(sniz2.toDouble());
        }
        if (castka(h, "DPH2") != zakl || castka(h, "DPH1") != sniz || castka(h, "DPH3") != sniz2) {
            if (!upravuje(&h)) h.Edit();
            h.FieldByName(QStringLiteral("DPH2")).setAsCurrency(zakl);
            h.FieldByName(QStringLiteral("DPH1")).setAsCurrency(sniz);
            h.FieldByName(QStringLiteral("DPH3")).setAsCurrency(sniz2);
        }
    } else if (S003 && (vyvoz == QLatin1String("71") || vyvoz == QLatin1String("91"))) {
        // The frame's own exit set the terms from the date; the regime's rates stand.
        S003->DPH2 = float(castka(h, "DPH2").toDouble());
        S003->DPH1 = float(castka(h, "DPH1").toDouble());
        S003->DPH3 = float(castka(h, "DPH3").toDouble());
    }
    NastavPopiskySazeb();
}

// KCCELC = FAKTCELK × KURZ / KOEFKURZU to hundredths; an empty or zero rate
// or coefficient counts as 1; a result too large for an amount changes nothing.
void TFrameUF3::PrepoctiKc()
{
    MemTable& h = *DSA1;
    if (!h.hasField(QStringLiteral("KCCELC"))) return;
    // The document model's rule: rounded once to hellers.
    const std::optional<Currency> vysledek = doklad::CelkemKc(castka(h, "FAKTCELK"), castka(h, "KURZ"), castka(h, "KOEFKURZU"));
    if (!vysledek) return;
    const Currency kc = *vysledek;
    if (castka(h, "KCCELC") == kc && !h.FieldByName(QStringLiteral("KCCELC")).isNull()) return;
    if (!upravuje(&h)) h.Edit();
    h.FieldByName(QStringLiteral("KCCELC")).setAsCurrency(kc);
}

// A memo's text into the head while an invoice is entered or corrected.
void TFrameUF3::ZapisMemo(QPlainTextEdit* memo, bool upravitText)
{
    if (!memo || !(bF2a || bF9a) || !DSA1 || !maRadek(DSA1)) return;
    const QString pole = memo->property("pole").toString();
    if (!DSA1->hasField(pole)) return;
    QString t = radkyMema(memo->toPlainText());
    const MemField f = DSA1->FieldByName(pole);
    const int delka = f.type() == MemFieldType::String ? f.def().size : 0;
    if (delka > 0 && t.size() > delka) {
        t.truncate(delka);
        // A line end is not cut in half.
        if (t.endsWith(QLatin1Char('\r'))) t.chop(1);
    }
    if (upravitText && radkyMema(memo->toPlainText()) != t) {
        memo->setPlainText(t);
        ui::WarningBox((pole == QLatin1String("TEXT1") ? QStringLiteral("Horní") : QStringLiteral("Dolní"))
                       + QStringLiteral(" text může mít nejvýše ") + QString::number(delka)
                       + QStringLiteral(" znaků, delší text byl zkrácen !"));
    }
    if (f.AsString() == t) return;
    if (!upravuje(DSA1)) DSA1->Edit();
    if (t.isEmpty()) f.Clear();
    else f.setAsString(t);
}

bool TFrameUF3::eventFilter(QObject* obj, QEvent* ev)
{
    if ((obj == DBMemoA1 || obj == DBMemoA2) && ev->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(ev)->propertyName() == "pole")
        poleMemaZnamo_[obj == DBMemoA1 ? 0 : 1] = false;
    if (obj == DBMemoA1 || obj == DBMemoA2) {
        // Esc in a text does not cancel the entry; leaving the text stores it.
        if (ev->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                ZapisMemo(static_cast<QPlainTextEdit*>(obj));
        }
        return ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape;
    }
    if (obj == DBEditA16B && ev->type() == QEvent::KeyPress) {
        // The rate takes what is typed as it is typed: a letter the number
        // filter would drop stays, so "1e308" is refused whole when the edit
        // is left instead of being read as 1308.
        const QString t = static_cast<QKeyEvent*>(ev)->text();
        if (t.size() == 1 && t.at(0).isPrint()) {
            QChar c = t.at(0);
            FiltrujDesetinne(c);
            if (c.isNull()) return false;
        }
    }
    if (obj == DBEditA01C && ev->type() == QEvent::KeyPress && KlavesaDatumuVystaveni
        && KlavesaDatumuVystaveni(static_cast<QKeyEvent*>(ev)->key()))
        return true;
    return TFrameSF0::eventFilter(obj, ev);
}
