// The rules of the partner, its addresses, and the head's layout by the
// movement type. The data work is the partner service's (hlavapartner.h);
// the pickers and the widgets are this window's.
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTabWidget>
#include "books/formc01.h"
#include "books/vyber.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/obsluhahlavy.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/hlavapartner.h"
#include "stock/sluzby/rezervace.h"

using namespace stock::pohyb;

namespace {

// The literals hold Czech letters as UTF-8 bytes, so they are decoded as UTF-8; a Latin-1
// conversion would turn each accented letter into two wrong characters.
QString txtP(const char* t) { return QString::fromUtf8(t); }

// The pages of PageControl1 in the order the window makes them.
enum Stranka { StrPolozky, StrNaklady, StrCeny, StrFaktura, StrPosta, StrText, StrZakaznik };

} // namespace

// The service is made on the first call and kept in partnerHlavy_, so the rules and address copies
// here work through one instance.
PartnerHlavy& TFormS21::partnerHlavy()
{
    if (!partnerHlavy_) partnerHlavy_ = std::make_shared<PartnerHlavy>(pamet, stav, dotazy);
    return *partnerHlavy_;
}

namespace forms21_partner_p {

// The terms of the firm taken for a sale: the payment form, the movement type
// the firm is allowed, the credit check, the reservations, the repricing when
// the discount terms changed and the invoice's text.
void podminkyProdeje(TFormS21& o, MemTable& h, PartnerHlavy& ph, const QString& dpPred, const QString& dealerPred,
                     const QString& formaPred)
{
    // s is a reference, so after the nested DBEditExit calls below it shows what they changed,
    // while firFUhr is a copy and keeps the payment form the firm came with.
    TS003Rec& s = o.stav.S003;
    const QString firFUhr = s.FirFUhr.str().trimmed();
    // The position of the checked button among the group's children. Zero stands both for the
    // first button and for none checked.
    const int typProdeje = [&o] {
        const auto tlacitka = o.RadioGroup2->findChildren<QRadioButton*>();
        for (int i = 0; i < tlacitka.size(); ++i)
            if (tlacitka[i]->isChecked()) return i;
        return 0;
    }();
    // The firm's payment form is not taken when DanDokl is "2", nor under pprodej with the first
    // button checked: index 0 keeps the head's form, index 1 takes the firm's.
    if (s.DanDokl.str() != QLatin1String("2") && (!o.stav.pprodej || typProdeje >= 1) && !firFUhr.isEmpty())
        ZapisHlavy(h, "FORMAUHR", firFUhr);
    if (Volby.ProdejPLN) {
        // The movement type is written first because the tests below read it back from the head. A
        // firm with type 54 therefore also gets the 54 branch in this same pass.
        if (s.FirDp.str() == QLatin1String("54")) ZapisHlavy(h, "DP", s.FirDp.str());
        if (TextHlavy(h, "DP") == QLatin1String("51") && TextHlavy(h, "FORMAUHR") == QLatin1String("H"))
            ZapisHlavy(h, "FORMAUHR", QStringLiteral("D"));
        if (TextHlavy(h, "DEALER").isEmpty()) ZapisHlavy(h, "DEALER", QStringLiteral("M"));
        // The seller written from FirKodOZ in PravidloPartner is dropped here. The clearing has to
        // come before NastavOZPodleZeme, so that it cannot wipe what that call sets for type 54.
        ZapisHlavy(h, "KODOZ", QVariant());
        if (auto* n = o.findChild<QLineEdit*>(QStringLiteral("Edit6N"))) n->clear();
        if (TextHlavy(h, "DP") == QLatin1String("54")) {
            o.NastavOZPodleZeme();
            s.TypDPH = QStringLiteral("410");
        }
        // Read after the empty DEALER has been filled: an empty one became "M" above and leaves
        // the box unticked, "V" ticks it.
        o.CheckBoxMnozSleva->setChecked(TextHlavy(h, "DEALER") == QLatin1String("V"));
    }
    const QString dpKarta = TS002.ProdDpPKar.str();
    // When ProdDpPKar equals the ordinary ProdDp, the type cannot tell the two kinds of sale apart
    // and nothing is replaced. Otherwise seller 901 and the form PPForUhrKa override what was set
    // above.
    if (!dpKarta.isEmpty() && TextHlavy(h, "DP") == dpKarta && dpKarta != TS002.ProdDp.str()) {
        ZapisHlavy(h, "KODOZ", 901);
        ZapisHlavy(h, "FORMAUHR", TS002.PPForUhrKa.str());
    }
    // The movement type the firm is allowed.
    const QString firDp = s.FirDp.str().trimmed();
    // PrevzitDp chooses the handling of a differing type: 1 tells the user and takes the firm's
    // type, 2 or more asks first, a lower value only tells. An empty FirDp raises nothing.
    if (!firDp.isEmpty() && firDp != TextHlavy(h, "DP")) {
        bool prevzit = false;
        const QString zprava = txtP("POZOR ! Firma má povolen druh pohybu ") + firDp + QStringLiteral("!");
        if (TS001.PrevzitDp < 2) {
            o.dotazy.Oznameni(zprava);
            prevzit = TS001.PrevzitDp == 1;
        } else {
            QApplication::beep();
            prevzit = o.dotazy.Otazka(zprava + txtP("\rPřevzít do dokladu ?"), false);
        }
        if (prevzit) {
            ZapisHlavy(h, "DP", firDp);
            // The firm's form is written again together with its movement type, which also covers
            // the cases where the condition at the top of this function held it back.
            if (!firFUhr.isEmpty()) ZapisHlavy(h, "FORMAUHR", firFUhr);
        }
    }
    // dpPred was read before the firm was loaded, so this catches a type written by any step so
    // far. An emptied value1 makes DBEditExit treat the field as changed. The nested exit does not
    // disturb the outer one, which worked out its own zmena before it started its rules.
    if (TextHlavy(h, "DP") != dpPred) {
        o.value1.clear();
        o.DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    }
    if (TS002.NeuhrFa > 0) {
        // The first argument of the check is 1 when the firm has no note and 0 when it has one; in
        // PLN sales a firm with the form "F" gets 0 either way.
        bool prvni = o.textPoznamky.isEmpty();
        if (Volby.ProdejPLN && firFUhr == QLatin1String("F")) prvni = false;
        int druhy = 1;
        o.KontrolaUveru(prvni ? 1 : 0, druhy);
    }
    // A new sale or an order invoicing offers the firm's open
    // reservations; the chosen ones become lines of this document.
    if (Volby.ProdejPLN && (o.stav.DruhZap == RezimZapis || o.stav.DruhZap == RezimFakturaceObjednavky))
        stock::UkazRezervaci(s, true, o.pamet.S092, o.stav.idRez, o.dotazy);
    // Compared with the state before the firm was taken: another payment form is enough by itself,
    // another Dealer counts only if the service reports discounts. With no lines on the document
    // the question is not asked, as there is nothing to reprice.
    const bool jineSlevy = TextHlavy(h, "FORMAUHR") != formaPred
                           || (s.Dealer.str() != dealerPred && ph.MaSlevy());
    if (!o.pamet.S092.IsEmpty() && jineSlevy
        && o.dotazy.Otazka(txtP("Došlo ke změně podmínek pro výpočet slev !\rBudou přepočteny prodejní ceny !"),
                         true))
        o.VypocetSouctu(1);
    if (s.DanDokl.str() == QLatin1String("0") && s.Stav.str() == QLatin1String("ZZZ"))
        o.dotazy.Oznameni(txtP("Zákazník nemá povolen odběr zboží na dodací list !"));
    if (o.stav.zapis && s.DanDokl.str() == QLatin1String("4")) o.KontrolaVydejnihoListu();
    // The payment form's rules run even when the form is the same as before, because the emptied
    // value1 counts as a change. They stand after the steps above that may still write FORMAUHR,
    // so they see its last value.
    o.value1.clear();
    o.DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    // A note that yields no invoice text leaves Memo2 as it is; one that does replaces the whole
    // memo, line by line.
    if (const auto textFaktury = TextFakturyZPoznamky(o.textPoznamky)) {
        o.Memo2->clear();
        for (const QString& r : *textFaktury) o.Memo2->appendPlainText(r);
    }
}

} // namespace forms21_partner_p

// ============================================================================ partner

bool TFormS21::PravidloPartner(const QString&, bool zmena)
{
    // Without this, merely passing through the edit would load the firm again and overwrite the
    // due date, seller and terms the user had adjusted.
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    PartnerHlavy& ph = partnerHlavy();
    if (Volby.ProdejPLN) CheckBoxMnozSleva->setChecked(false);

    const QString text = TextHlavy(h, "NAZEVDO").toUpper();
    QString hledany = text;
    // A customer card typed on the keyboard's digit row.
    const QString karta = CisloKarty(text);
    // A card the service finds no firm for leaves hledany at the typed text, so the search goes on
    // with that.
    if (JeKartaZakaznika(karta, TS001.FirKarty)) {
        const QString nazev = ph.FirmaPodleKarty(karta, text);
        if (!nazev.isEmpty()) {
            ZapisHlavy(h, "NAZEVDO", nazev);
            // The firm of the card is searched by its name, so that it is taken without a list.
            hledany = nazev.toUpper();
        }
    }
    // Written before the list is opened, so that a partner who is not picked from it still has the
    // typed name in NAZEV1.
    ZapisHlavy(h, "NAZEV1", TextHlavy(h, "NAZEVDO"));

    const QString typ = stav.S003.Typ.str();
    const bool bezWebu = typ == QLatin1String("NA") || stav.pprodej;
    // These three must be read before PrevezmiFirmu and the writes below; podminkyProdeje compares
    // them with the new state to decide on the movement type's rules and on repricing.
    const QString dpPred = TextHlavy(h, "DP");
    const QString dealerPred = stav.S003.Dealer.str();
    const QString formaPred = TextHlavy(h, "FORMAUHR");
    stav.S003.MenaPCeny = QString();
    // Only 0 and 1 count as a row taken. Starting at 9 means that a picker which leaves the value
    // alone counts as no choice.
    uint8_t st = 9;
    VyberZCiselniku(h, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                    HledanyPartner(hledany, bezWebu), false, st);
    // Stays empty when nothing was chosen, the list has no CISLO column or the firm was not
    // loaded. The head then keeps the typed name and none of the firm's terms are applied.
    std::optional<FirmaPartnera> firma;
    if (st <= 1) {
        const MemTable& vybrany = FormC01().pFIBDataSetC;
        if (vybrany.hasField(QStringLiteral("CISLO")))
            firma = ph.NactiFirmu(int(vybrany.FieldByName(QStringLiteral("CISLO")).AsInteger()));
    }

    if (firma) {
        const FirmaPartnera& f = *firma;
        // The steps below read the terms from stav.S003 (FirSplat, FirKodOZ, FirMena) and not from
        // f, so loading and taking over the firm has to come before them.
        ph.PrevezmiFirmu(f);
        // Must be set before podminkyProdeje, which uses it for the credit check's first argument
        // and for the invoice text.
        textPoznamky = f.poznamka;
        if (TS001.TrasaProdej == 1)
            if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit14N"))) n->setText(ph.NazevTrasy(f.trasa));

        // A new document moves to the partner's warehouse.
        if (const int sklad = ph.SkladPartnera(f); sklad > 0 && stav.zapis) {
            ZapisHlavy(h, "SKLAD", sklad);
            if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit4N"))) n->setText(ph.NazevSkladu(sklad));
            // The document's first line may already be open for insertion when the partner is
            // entered; it follows the head to the new warehouse. Once the document has lines, they
            // are not touched.
            if (pamet.S092.isActive() && pamet.S092.IsEmpty() && pamet.S092.state() == MemTable::State::Insert)
                pamet.S092.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
        }

        // A correction with the movement type and partner it was written with keeps their terms.
        const bool stejnyDoklad = !stav.zapis && stav.puvDruhPoh == TextHlavy(h, "DP")
                                  && stav.puvNazevDO == TextHlavy(h, "NAZEVDO");
        // What a correction skips is the due date, the seller and the sale's terms. The currency
        // further down is applied in both cases.
        if (!stejnyDoklad) {
            TS003Rec& s = stav.S003;
            const QDate datum = h.FieldByName(QStringLiteral("DATUM")).AsDate();
            // The due date is the document's date plus the firm's days: 20 January and 14 days
            // give 3 February. Zero days or an invalid date leave DATSPLAT alone.
            if (s.FirSplat > 0 && datum.isValid()) ZapisHlavy(h, "DATSPLAT", datum.addDays(s.FirSplat));
            QLineEdit* edit10 = findChild<QLineEdit*>(QStringLiteral("DBEdit10"));
            // When an order is invoiced, a seller already in the head wins: 12 stays 12, while 0
            // becomes the firm's seller. In the other modes the firm's seller replaces it.
            // DBEdit10 must also be enabled, which povolEdityHlavy decides by the movement type.
            if (s.FirKodOZ > 0
                && (h.FieldByName(QStringLiteral("KODOZ")).AsInteger() == 0 || stav.DruhZap != RezimFakturaceObjednavky)
                && edit10 && edit10->isEnabled()) {
                ZapisHlavy(h, "KODOZ", int(s.FirKodOZ));
                const QString jmeno = ph.NazevProdejce(s.FirKodOZ);
                if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit6N"))) n->setText(jmeno);
                // DBEdit10 is bound to the seller only in a purchase; otherwise it holds the
                // payment form, and a seller's name beside it would be wrong.
                if (edit10->property("poleS091").toString() == QLatin1String("KODOZ"))
                    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit10N"))) n->setText(jmeno);
            }
            // Runs after the due date and seller are written, since the sale's terms may replace
            // the seller or clear it.
            if (typ == QLatin1String("PR")) forms21_partner_p::podminkyProdeje(*this, h, ph, dpPred, dealerPred, formaPred);
        }
        if (!stav.S003.FirMena.str().trimmed().isEmpty()) {
            ZapisHlavy(h, "MENA", stav.S003.FirMena.str().trimmed());
            // The currency's rules are run as for a change even if the firm's currency equals the
            // head's, because value1 is emptied first.
            value1.clear();
            DBEditExit(QStringLiteral("MENA"), QStringLiteral("DBEdit16"));
        }
        if (stav.pprodej && PageControl1->currentIndex() == StrZakaznik)
            if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEdit89"))) e->setFocus();
        // The partner's web-shop documents come with the web-shop link.
    }
    // A receipt looks for the supplier's invoice to import; the partner-firm
    // data files come with the partner-firm exchange.
    if (typ == QLatin1String("NA")) QCoreApplication::postEvent(this, new ZpravaOkna(ZpravaDokladDodavatele));
    // True lets DBEditExit go on to its ZobrazHlavu, which puts the written values into the edits;
    // false would end the exit before that.
    return true;
}

// Serves three fields. The name only fills an empty NAZEVDO; the town and the postcode are picked
// from a list and complete each other.
bool TFormS21::PravidloAdresaPartnera(const QString& pole, bool zmena)
{
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    if (pole == QLatin1String("NAZEV1")) {
        // A direct write does not run PravidloPartner, so no firm is looked up and no terms
        // change.
        if (TextHlavy(h, "NAZEVDO").isEmpty()) ZapisHlavy(h, "NAZEVDO", h.FieldByName(QStringLiteral("NAZEV1")).AsString());
        return true;
    }
    const bool misto = pole == QLatin1String("MISTO");
    const QString text = TextHlavy(h, misto ? "MISTO" : "PSC");
    uint8_t st = 9;
    VyberZCiselniku(h, pole, pole, misto ? QStringLiteral("HS06N") : QStringLiteral("HS06P"), QStringLiteral("#") + text,
                    false, st);
    // No row was taken, so the other field must not be filled from whatever row the list stands
    // on.
    if (st > 1) return true;
    const MemTable& v = FormC01().pFIBDataSetC;
    // The two directions differ: a chosen town replaces the postcode even if one was there, while
    // a chosen postcode fills the town only when it is empty and so keeps a town the user typed.
    if (misto && v.hasField(QStringLiteral("PSC"))) ZapisHlavy(h, "PSC", v.FieldByName(QStringLiteral("PSC")).AsString().trimmed());
    if (!misto && v.hasField(QStringLiteral("MISTO")) && TextHlavy(h, "MISTO").isEmpty())
        ZapisHlavy(h, "MISTO", v.FieldByName(QStringLiteral("MISTO")).AsString().trimmed());
    return true;
}

// Each delivery field has its own branch. Besides completing the delivery address, the branches
// fill empty fields of the partner's own address, and all but ZPUSDOPR offer to copy the result to
// the postal address.
bool TFormS21::PravidloDodaciAdresa(const QString& pole, bool zmena)
{
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    uint8_t st = 9;
    if (pole == QLatin1String("DODNAZEV1")) {
        VyberZCiselniku(h, pole, QStringLiteral("NAZEV"), QStringLiteral("H031"),
                        QStringLiteral("#") + TextHlavy(h, "DODNAZEV1").toUpper(), false, st);
        if (st <= 1) {
            const MemTable& v = FormC01().pFIBDataSetC;
            std::optional<FirmaPartnera> f;
            if (v.hasField(QStringLiteral("CISLO")))
                f = partnerHlavy().NactiFirmu(int(v.FieldByName(QStringLiteral("CISLO")).AsInteger()));
            if (f) {
                // The three arrays go together by index: position 3 is the firm's town, DODMISTO
                // and MISTO. An added item needs a place in all three and a higher loop bound.
                const QString adresa[] = {f->nazev1, f->nazev2, f->ulice, f->misto, f->psc, f->zeme};
                const char* dod[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
                const char* firmy[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
                // Decided once before the loop, because its first pass writes NAZEV1. A test
                // inside would fail from the second item on and leave the partner with a name but
                // no address.
                const bool bezFirmy = TextHlavy(h, "NAZEV1").isEmpty();
                for (int i = 0; i < 6; ++i) {
                    ZapisHlavy(h, dod[i], adresa[i]);
                    if (bezFirmy) ZapisHlavy(h, firmy[i], adresa[i]);
                }
                // The delivery firm's seller replaces the head's, and the code, the S003 record
                // and the name shown are changed together. A firm with no seller (0) leaves all
                // three.
                if (f->kodOZ > 0) {
                    stav.S003.FirKodOZ = int16_t(f->kodOZ);
                    ZapisHlavy(h, "KODOZ", f->kodOZ);
                    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit6N")))
                        n->setText(partnerHlavy().NazevProdejce(f->kodOZ));
                }
                if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEdit44"))) e->setFocus();
                // The firm's contact persons may give the delivery address.
                VyberDodAdresu(f->cislo);
            }
        }
        // Asked also when no firm was picked: a typed name is enough.
        if (!TextHlavy(h, "DODNAZEV1").isEmpty()) NaplnPostAdresuDotaz();
        return true;
    }
    if (pole == QLatin1String("DODNAZEV2") || pole == QLatin1String("DODZEME")) {
        // The temporary byte array lives until the end of the whole condition, so the pointer is
        // valid during the call. Kept in a variable for later use, it would dangle.
        if (!TextHlavy(h, pole.toLatin1().constData()).isEmpty()) NaplnPostAdresuDotaz();
    } else if (pole == QLatin1String("DODULICE")) {
        if (!TextHlavy(h, "DODULICE").isEmpty()) NaplnPostAdresuDotaz();
        if (TextHlavy(h, "ULICE").isEmpty()) ZapisHlavy(h, "ULICE", TextHlavy(h, "DODULICE"));
    } else if (pole == QLatin1String("DODMISTO")) {
        VyberZCiselniku(h, pole, QStringLiteral("MISTO"), QStringLiteral("HS06N"),
                        QStringLiteral("#") + TextHlavy(h, "DODMISTO"), false, st);
        if (st <= 1 && FormC01().pFIBDataSetC.hasField(QStringLiteral("PSC"))) {
            // The chosen town's postcode replaces the delivery one, but reaches the partner's PSC
            // only when that is empty.
            ZapisHlavy(h, "DODPSC", FormC01().pFIBDataSetC.FieldByName(QStringLiteral("PSC")).AsString().trimmed());
            if (TextHlavy(h, "PSC").isEmpty()) ZapisHlavy(h, "PSC", TextHlavy(h, "DODPSC"));
        }
        if (!TextHlavy(h, "DODMISTO").isEmpty()) NaplnPostAdresuDotaz();
        // Stands outside the test of the pick, so a town typed without choosing a row also fills
        // an empty MISTO.
        if (TextHlavy(h, "MISTO").isEmpty()) ZapisHlavy(h, "MISTO", TextHlavy(h, "DODMISTO"));
    } else if (pole == QLatin1String("DODPSC")) {
        VyberZCiselniku(h, pole, QStringLiteral("PSC"), QStringLiteral("HS06P"),
                        QStringLiteral("#") + TextHlavy(h, "DODPSC"), false, st);
        if (st <= 1 && FormC01().pFIBDataSetC.hasField(QStringLiteral("MISTO"))) {
            // As with the partner's address, a postcode does not overwrite a town already entered.
            if (TextHlavy(h, "DODMISTO").isEmpty())
                ZapisHlavy(h, "DODMISTO", FormC01().pFIBDataSetC.FieldByName(QStringLiteral("MISTO")).AsString().trimmed());
            if (TextHlavy(h, "MISTO").isEmpty()) ZapisHlavy(h, "MISTO", TextHlavy(h, "DODMISTO"));
        }
        if (!TextHlavy(h, "DODPSC").isEmpty()) NaplnPostAdresuDotaz();
        if (TextHlavy(h, "PSC").isEmpty()) ZapisHlavy(h, "PSC", TextHlavy(h, "DODPSC"));
    } else if (pole == QLatin1String("ZPUSDOPR")) {
        VyberZCiselniku(h, pole, QStringLiteral("ZPUSDOPR"), QStringLiteral("HC12"), QString(), false, st);
    }
    return true;
}

// The same completion as in PravidloAdresaPartnera, for the postal fields. Here the head's names
// differ from the list's columns (ADRMISTO against MISTO), so the two are passed separately.
bool TFormS21::PravidloPostovniAdresa(const QString& pole, bool zmena)
{
    if (!zmena) return true;
    MemTable& h = pamet.S091;
    const bool misto = pole == QLatin1String("ADRMISTO");
    uint8_t st = 9;
    VyberZCiselniku(h, pole, misto ? QStringLiteral("MISTO") : QStringLiteral("PSC"),
                    misto ? QStringLiteral("HS06N") : QStringLiteral("HS06P"),
                    QStringLiteral("#") + TextHlavy(h, misto ? "ADRMISTO" : "ADRPSC"), false, st);
    if (st > 1) return true;
    const MemTable& v = FormC01().pFIBDataSetC;
    if (misto && v.hasField(QStringLiteral("PSC"))) ZapisHlavy(h, "ADRPSC", v.FieldByName(QStringLiteral("PSC")).AsString().trimmed());
    if (!misto && v.hasField(QStringLiteral("MISTO")) && TextHlavy(h, "ADRMISTO").isEmpty())
        ZapisHlavy(h, "ADRMISTO", v.FieldByName(QStringLiteral("MISTO")).AsString().trimmed());
    return true;
}

// These checks only inform: the rule returns true on a wrong number too, and the entered value
// stays in the head.
bool TFormS21::PravidloIcoDic(const QString& pole, bool zmena)
{
    if (!zmena) return true;
    const QString t = TextHlavy(pamet.S091, pole == QLatin1String("ICO") ? "ICO" : "DIC");
    if (pole == QLatin1String("ICO")) {
        if (!t.isEmpty() && !KontrolaICO(t)) dotazy.Oznameni(txtP("Chybné IČ - kontrola modulo !"));
    } else if (t.toUpper().startsWith(QLatin1String("CZ"))) {
        // The CZ test comes first and ignores case, so "cz..." is also checked as a domestic
        // number and never reaches the country or VIES branches below.
        KontrolaDIC(t);
    } else if (!t.isEmpty() && !stock::pohyb::ZnamaZemeDIC(t)) {
        // a foreign VAT ID begins with its country: one the country list lacks is no VAT ID
        dotazy.Oznameni(txtP("Kod země \"") + t.left(2).toUpper() + txtP("\" nebyl nalezen v číselníku zemí,\rzkontrolujte správnost zadaného DIČ !"));
    } else if (!t.isEmpty()) {
        // A foreign VAT ID of a known country is checked in VIES at once; a
        // check that did not get through has been said and proves nothing.
        bool odpoved = false;
        if (!KontrolaVIESHlavy(false, &odpoved) && odpoved) dotazy.Oznameni(txtP("Zadané DIČ neprošlo kontrolou VIES !"));
    }
    return true;
}

// ============================================================================ address copies

void TFormS21::NaplnPostAdresuFirmy()
{
    // The service works on the head's data, not on the edits, so the head has to be shown again
    // afterwards. The two copies below do the same.
    partnerHlavy().NaplnPostAdresuFirmy();
    ZobrazHlavu();
}

void TFormS21::NaplnPostAdresuDod()
{
    partnerHlavy().NaplnPostAdresuDod();
    ZobrazHlavu();
}

void TFormS21::NaplnAdresuZakazky(int64_t zakazka)
{
    partnerHlavy().NaplnAdresuZakazky(zakazka);
    ZobrazHlavu();
}

void TFormS21::NaplnEvidCislo()
{
    partnerHlavy().NaplnEvidCislo(evidSkladu_);
    VyskaEvidCisel();
}

// Called after changes of several delivery fields. A refusal is remembered for the document, or
// the user would be asked again at each field; a consent is not, so a later change can be copied
// as well.
void TFormS21::NaplnPostAdresuDotaz()
{
    // One document is the offered number of a new one or the number worked on.
    const QString doklad = QString::number(stav.DruhZap) + QLatin1Char('/') + QString::number(stav.cisDok1)
                           + QLatin1Char('/') + QString::number(stav.OprDoklad);
    // The slashes keep the numbers apart: 1 and 25 give "1/25/...", 12 and 5 give "12/5/...".
    // Without them both would read the same and one document's refusal would silence another's
    // question.
    if (postaOdmitnuta_ == doklad) return;
    if (dotazy.Otazka(txtP("Naplnit dodací adresu do poštovní adresy ?"), true)) NaplnPostAdresuDod();
    else postaOdmitnuta_ = doklad;
}

// ============================================================================ layout

namespace {

void nastavPopis(QWidget* okno, const char* label, const QString& text)
{
    // A name the window does not have is passed over, here and in the helpers below, so a mistyped
    // name shows up only as a layout that does not change.
    if (auto* l = okno->findChild<QLabel*>(QLatin1String(label))) l->setText(text);
}

void ukaz(QWidget* okno, const char* jmeno, bool ano)
{
    if (auto* w = okno->findChild<QWidget*>(QLatin1String(jmeno))) w->setVisible(ano);
}

// An edit of the head and its caption shown or hidden together.
void ukazEdit(QWidget* okno, const char* edit, bool ano)
{
    ukaz(okno, edit, ano);
    // Cuts the six letters of "DBEdit" and keeps the rest: "DBEdit16" gives "Label16", "DBEdit3A"
    // gives "Label3A". The edit's name must therefore begin with DBEdit.
    const QString label = QStringLiteral("Label") + QLatin1String(edit).mid(6);
    if (auto* l = okno->findChild<QLabel*>(label)) l->setVisible(ano);
}

// Disabling has an effect beyond typing: PravidloPartner takes the firm's seller only while
// DBEdit10 is enabled, and DBEditExit colours a disabled edit differently.
void povol(QWidget* okno, const char* edit, bool ano)
{
    if (auto* w = okno->findChild<QLineEdit*>(QLatin1String(edit))) w->setEnabled(ano);
}

} // namespace

namespace forms21_partner_p {

// An edit of the head bound to the field `nove`: the map of edits by field
// follows, its length is the field's, one the head lacks is read-only.
void prevazEditHlavy(TFormS21& o, QLineEdit* e, const QString& nove)
{
    if (!e) return;
    const QString stare = e->property("poleS091").toString();
    if (stare == nove) return;
    e->setProperty("poleS091", nove);
    // The old field passes to another edit still bound to it. From a sale to a purchase, DBEdit10
    // is bound to KODOZ first while the map still gives DBEdit6; when DBEdit6 then moves to
    // PUVDOKLAD, the search finds an edit such as DBEdit10 for KODOZ. Without it the field would
    // drop out of the map.
    if (o.pole.value(stare) == e) {
        o.pole.remove(stare);
        for (QLineEdit* jiny : o.findChildren<QLineEdit*>())
            if (jiny != e && jiny->property("poleS091").toString() == stare) {
                o.pole.insert(stare, jiny);
                break;
            }
    }
    // DBEdit6 has precedence: another edit bound to the same field does not displace it in the
    // map.
    if (!o.pole.contains(nove) || o.pole.value(nove)->objectName() != QLatin1String("DBEdit6")) o.pole.insert(nove, e);
    const bool ma = o.pamet.S091.hasField(nove);
    e->setReadOnly(!ma);
    const int delka = ma ? o.pamet.S091.FieldByName(nove).def().size : 0;
    // Only a text field's size is a number of characters, so other types get 32767, the usual
    // limit of QLineEdit. This also lifts the limit left by the field bound before.
    e->setMaxLength(delka > 0 && o.pamet.S091.FieldByName(nove).type() == MemFieldType::String ? delka : 32767);
}

// The edits of the head the movement type lets the user fill.
template <typename Je, typename Sc02>
void povolEdityHlavy(TFormS21& o, const VstupSloupcu& v, const Je& je, const Sc02& sc02)
{
    // Edits tied to these lists open only when the list's flag in maRadky is true; value() gives
    // false for a list with no entry there.
    const bool ma51 = v.maRadky.value(QStringLiteral("HC51")), ma52 = v.maRadky.value(QStringLiteral("HC52"));
    const bool ma53 = v.maRadky.value(QStringLiteral("HC53")), maV021 = v.maRadky.value(QStringLiteral("V021"));
    povol(&o, "DBEdit5", je({"NA", "PR"}) || sc02("NAZEVDO") == QLatin1String("1"));
    povol(&o, "DBEdit6", je({"NA", "PV", "PP"}) || sc02("KODOZ") == QLatin1String("1"));
    povol(&o, "DBEdit7", je({"IN", "NA"}));
    povol(&o, "DBEdit8", je({"NA"}) || (je({"PR"}) && o.stav.S003.DodList.str() == QLatin1String("3")));
    povol(&o, "DBEdit9", sc02("OBJEDNAVKA") == QLatin1String("1"));
    // Follows the edit's two meanings: in a purchase it is the seller and opens by the movement
    // type's KODOZ setting, elsewhere it is the payment form and opens only for a sale.
    povol(&o, "DBEdit10", je({"NA"}) ? sc02("KODOZ") == QLatin1String("1") : je({"PR"}));
    povol(&o, "DBEdit11", (sc02("STRED") == QLatin1String("1") || sc02("STRED") == QLatin1String("4")) && ma51);
    povol(&o, "DBEdit12", sc02("ANAL") == QLatin1String("1") && ma52);
    povol(&o, "DBEdit13", sc02("VYKON") == QLatin1String("1") && ma53);
    // zakDp must already belong to the current movement type; NastavRozvrzeniHlavy sets it before
    // calling here. With zakDp 0 the edit still opens for a sale if ZakProdej or TrasaProdej is 1
    // and V021 is flagged.
    povol(&o, "DBEdit14",
          o.zakDp > 0 || (je({"PR"}) && (TS001.ZakProdej == 1 || TS001.TrasaProdej == 1) && maV021));
    const bool neniPokladni = o.stav.S003.DanDokl.str() != QLatin1String("2");
    povol(&o, "DBEdit22", neniPokladni);
    povol(&o, "DBEdit42", neniPokladni);
}

} // namespace forms21_partner_p

// Lays the head out from the loaded movement type, so PravidloDP calls it after its data work.
// Visibility is set both ways, shown or hidden, so that nothing of the previous type's layout
// remains.
void TFormS21::NastavRozvrzeniHlavy()
{
    const QString typ = stav.S003.Typ.str();
    const auto sc02 = [this](const char* n) { return sluzba->PoleDruhuPohybu(QLatin1String(n)).trimmed(); };
    // Compares the type exactly; an empty one matches no list and falls to the else branches.
    const auto je = [&typ](std::initializer_list<const char*> druhy) {
        for (const char* d : druhy)
            if (typ == QLatin1String(d)) return true;
        return false;
    };
    const VstupSloupcu v = sluzba->VstupSloupcuDokladu();
    bool ok = false;
    // An empty or non-numeric setting counts as 0. It has to be read before povolEdityHlavy, which
    // uses it for DBEdit14.
    zakDp = sc02("ZAKAZKA").toInt(&ok);
    if (!ok) zakDp = 0;

    // Rebinding an edit: the field it stands for and the map of edits by field.
    const auto prevaz = [this](QLineEdit* e, const QString& nove) {
        forms21_partner_p::prevazEditHlavy(*this, e, nove);
    };

    // Found by object name, which stays the same when the edit is bound to another field; only its
    // poleS091 property changes.
    QLineEdit* edit6 = findChild<QLineEdit*>(QStringLiteral("DBEdit6"));
    QLineEdit* edit10 = findChild<QLineEdit*>(QStringLiteral("DBEdit10"));

    // The payment edit: a purchase's is the purchaser.
    if (!typ.isEmpty()) {
        // With no type known yet, DBEdit10 keeps its binding, while DBEdit6 below falls to the
        // seller.
        if (je({"NA"})) {
            nastavPopis(this, "Label10", txtP("Obch.zástupce"));
            prevaz(edit10, QStringLiteral("KODOZ"));
        } else {
            nastavPopis(this, "Label10", txtP("Forma úhrady"));
            prevaz(edit10, QStringLiteral("FORMAUHR"));
        }
    }
    // DBEdit6: the supplier's document, the target warehouse or the seller.
    if (je({"NA"})) {
        nastavPopis(this, "Label6", txtP("Doklad číslo"));
        prevaz(edit6, QStringLiteral("PUVDOKLAD"));
        if (edit6) edit6->setFixedWidth(140);
        ukaz(this, "Edit6N", false);
        ukazEdit(this, "DBEdit6A", false);
    } else if (je({"PP", "PV"})) {
        nastavPopis(this, "Label6", txtP("Cíl.sklad"));
        prevaz(edit6, QStringLiteral("PSKL"));
        if (edit6) edit6->setFixedWidth(33);
        ukaz(this, "Edit6N", true);
        ukazEdit(this, "DBEdit6A", false);
    } else {
        nastavPopis(this, "Label6", txtP("KódOZ/dealer"));
        prevaz(edit6, QStringLiteral("KODOZ"));
        if (edit6) edit6->setFixedWidth(33);
        ukaz(this, "Edit6N", true);
        ukazEdit(this, "DBEdit6A", true);
    }

    // The pages.
    const bool bezNakladu = stav.S003.TypCenyP.str() == QLatin1String("9");
    // One condition governs the invoice and postal pages and, together with the inventory type,
    // the text page: a sale outside pprodej, or a PV movement when TiskPrevDL is at least 1.
    const bool faktura = (je({"PR"}) && !stav.pprodej) || (je({"PV"}) && TS001.TiskPrevDL >= 1);
    // Hidden tabs keep their index, so the Stranka constants and the currentIndex comparisons stay
    // valid. Removing pages instead would shift the ones after them.
    PageControl1->setTabVisible(StrNaklady, je({"NA"}) && !bezNakladu);
    PageControl1->setTabVisible(StrCeny, je({"NA", "VY"}) && !bezNakladu);
    PageControl1->setTabVisible(StrFaktura, faktura);
    PageControl1->setTabVisible(StrPosta, faktura);
    PageControl1->setTabVisible(StrText, faktura || je({"IN"}));
    PageControl1->setTabVisible(StrZakaznik, stav.pprodej);

    // The transport row: a sale's all of it, a purchase's the currency.
    ukazEdit(this, "DBEdit15", je({"PR"}));
    ukazEdit(this, "DBEdit16", je({"PR", "NA"}));
    ukazEdit(this, "DBEdit17", je({"PR", "NA"}));

    // The due or production date.
    // The second date edit is a sale's due date and a production's day; its own
    // caption says which, and it shows only with its edit.
    const bool vyroba = je({"VY", "SP"});
    ukazEdit(this, "DBEdit3A", je({"PR"}) || vyroba);
    nastavPopis(this, "Label3A", vyroba ? txtP("Den výroby") : txtP("Splatnost"));
    // The production day can be reached with Tab, the due date only by clicking into it.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("DBEdit3A")))
        e->setFocusPolicy(vyroba ? Qt::StrongFocus : Qt::ClickFocus);
    if (je({"PR"})) nastavPopis(this, "Label3", txtP("Datum / splatn."));
    else if (vyroba) nastavPopis(this, "Label3", txtP("Datum / výroba"));
    else nastavPopis(this, "Label3", txtP("Datum"));
    // Here the layout also changes data: each call for a production type empties DATSPLAT, so the
    // day has to be entered afterwards. PravidloDatSplat fills the lines only once it is there.
    if (vyroba) {
        ZapisHlavy(pamet.S091, "DATSPLAT", QVariant());
        // VY takes the SklVyr warehouse and SP the SklMat one; a setting below 1 leaves the head's
        // warehouse as it is.
        const int sklad = je({"VY"}) ? TV001.SklVyr : TV001.SklMat;
        if (!stav.pprodej && sklad >= 1) {
            ZapisHlavy(pamet.S091, "SKLAD", sklad);
            // Emptied so that the nested exit runs the warehouse's rules as for a change made by
            // the user.
            value1.clear();
            DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
        }
    }

    // The usable edits.
    forms21_partner_p::povolEdityHlavy(*this, v, je, sc02);

    // Captions and buttons.
    nastavPopis(this, "Label14", je({"PR"}) && TS001.TrasaProdej == 1 ? txtP("Trasa") : txtP("Zakázka"));
    const bool mnozSleva = je({"PR", "PV"}) || (je({"SP"}) && stav.pprodej);
    CheckBoxMnozSleva->setVisible(mnozSleva);
    // Other types keep the last caption, which does not show because the button is hidden for them
    // just below.
    if (je({"NA", "VY"})) btnOdecet->setText(txtP("Přehled příjemek"));
    else if (je({"PR"})) btnOdecet->setText(txtP("Odečet plateb"));
    btnOdecet->setVisible(!stav.pprodej && je({"NA", "VY", "PR"}));
    CheckBoxJenDod->setVisible(je({"NA"}));
    // Unlike the other controls here, this button may be missing from the window, so the pointer
    // is tested first.
    if (SpeedButtonNactiFP) SpeedButtonNactiFP->setVisible(je({"NA"}));
    // The VIES check, the e-mailed invoice and the packaging balance are
    // commands of the window that come with them.

    NastavSloupcePol();
}
