// The partner of a trade document: found in the address book from what was
// typed into its name or company ID, then its terms, addresses, accounts and
// payment form taken into the head and the document context.
#include <QCoreApplication>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/zpravy.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/hlavicka_p.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"

namespace hl = obchod::hlava;

// Runs in two steps: the picker finds the firm, then its whole record is read by number and handed
// to hlavaPartnerDoklad. A cancelled pick, a row without CISLO or a firm not found ends the method
// before the head or context is filled from the firm.
void TFrameSF0::hlavaPartner(const QString& pole)
{
    MemTable& h = *DSA1;
    // The search text is built differently when the name is typed into an internal order, so the
    // field, the table and the setting must all agree.
    const bool vnitro = pole == QLatin1String("NAZEVDO") && tabA2 == QLatin1String("S042") && TS001.ObjPVnitro == 9;
    const QString hledany = obchod::HledanyTextFirmy(pole, h.FieldByName(pole).AsString(), vnitro);
    uint8_t stav = 9;
    VyberZCiselniku(h, pole, QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false, stav);
    if (stav >= 2) return;
    MemTable& vybrany = FormC01().pFIBDataSetC;
    MemTable firma(QStringLiteral("H031"));
    if (vybrany.hasField(QStringLiteral("CISLO")))
        hl::nacti(firma, obchod::ramec::Zaznam::Firma, vybrany.FieldByName(QStringLiteral("CISLO")).AsInteger());
    if (firma.IsEmpty()) return;
    hlavaPartnerDoklad(firma);
}

// Fills the head and the document context from the row of firma, which the caller must have
// loaded. The order matters: general firm data go in first, and later steps build on them or
// overwrite them, as the partner card does with the delivery address, e-mail and phone.
void TFrameSF0::hlavaPartnerDoklad(MemTable& firma)
{
    MemTable& h = *DSA1;
    // Without a document context the values go into this local record, which is discarded on
    // return. The rest of the method can then use s without testing for null.
    TS003Rec nic;
    TS003Rec& s = S003 ? *S003 : nic;
    const QString nazev = hl::sloupec(firma, "NAZEV");
    // Heads differ in the name of this column; one without NAZEV has the partner's name in
    // NAZEVDO.
    if (h.hasField(QStringLiteral("NAZEV"))) hl::doHlavy(h, "NAZEV", nazev);
    else hl::doHlavy(h, "NAZEVDO", nazev);
    s.NazevDO = nazev;
    s.Dealer = hl::sloupec(firma, "DEALER");
    s.FirSplat = hl::cislo(hl::sloupec(firma, "SPLATNOST"));
    s.FirFUhr = hl::sloupec(firma, "FORMAUHR");
    s.FirKodOZ = int16_t(hl::cislo(hl::sloupec(firma, "KODOZ")));
    // CisDod is the number by which hlavaDodaciAdresa and hlavaKontakt later list the partner's
    // contacts.
    s.CisDod = s.CisDod2 = hl::cislo(hl::sloupec(firma, "CISLO"));
    s.JazykDok = hl::sloupec(firma, "JAZYKDOK");
    s.TiskDodL = hl::sloupec(firma, "TISKDODL");
    s.TiskFakt = hl::sloupec(firma, "TISKFAKT");
    s.TiskObjV = hl::sloupec(firma, "TISKOBJV");
    s.Mena = hl::sloupec(firma, "MENA");
    // Trimmed, so that a code made of spaces counts as no payment form in the tests that follow.
    const QString firFUhr = QString(s.FirFUhr).trimmed();
    if (!firFUhr.isEmpty()) {
        MemTable forma(QStringLiteral("HC07"));
        if (hl::nacti(forma, obchod::ramec::Zaznam::FormaUhrady, firFUhr)) {
            hl::doHlavy(h, "NAZEVFUHR", hl::sloupec(forma, "NAZEV"));
            if (tabA2 == QLatin1String("S042")) s.FUhrSleva = forma.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
        }
    }
    // A ZKRATKA that gives a positive number is taken as the warehouse, so "12" sets SKLAD to 12.
    // Otherwise the warehouse in the head is kept.
    const int sklad = hl::cislo(hl::sloupec(firma, "ZKRATKA"));
    if (sklad > 0 && h.hasField(QStringLiteral("SKLAD"))) h.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
    // These columns have the same name in the firm record and in the head, so one name serves for
    // both sides.
    for (const char* p : {"CISLO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "KODZEME", "ICO", "DIC"})
        hl::doHlavy(h, p, hl::sloupec(firma, p));
    hl::doHlavy(h, "TEL1", hl::sloupec(firma, "TELEFON1"));
    hl::doHlavy(h, "TELEFON", hl::sloupec(firma, "TELEFON1"));
    hl::doHlavy(h, "EMAIL", hl::sloupec(firma, "ADRESAEMAIL"));
    // H024 takes the partner's SMLOUVA over whatever is there, while S042 takes it only into a
    // blank field, so an order number already typed is not lost.
    if (h.hasField(QStringLiteral("CISLOOBJ"))
        && (tabA2 == QLatin1String("H024")
            || (tabA2 == QLatin1String("S042") && h.FieldByName(QStringLiteral("CISLOOBJ")).AsString().trimmed().isEmpty())))
        hl::doHlavy(h, "CISLOOBJ", hl::sloupec(firma, "SMLOUVA"));
    if (!hl::sloupec(firma, "MENA").isEmpty()) hl::doHlavy(h, "MENA", hl::sloupec(firma, "MENA"));
    if (h.hasField(QStringLiteral("ADRNAZEV1"))) {
        // ADRNAZEV1 decides for the whole address: if filled, all six fields come from the postal
        // address, otherwise all six from the firm's own. The two are not mixed, even if single
        // postal fields are empty.
        const bool vlastni = !hl::sloupec(firma, "ADRNAZEV1").isEmpty();
        const char* cil[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        const char* zAdresy[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
        const char* zFirmy[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
        for (int i = 0; i < 6; ++i) hl::doHlavy(h, cil[i], hl::sloupec(firma, vlastni ? zAdresy[i] : zFirmy[i]));
    }
    const bool prijata = tabA2 == QLatin1String("H022"), vydana = tabA2 == QLatin1String("H024");
    if (prijata || vydana) {
        // The partner has one account for each direction, UCETDOD for received and UCETODB for
        // issued invoices. If that is not a positive number, the account from the document context
        // is used.
        const QString ucet = hl::sloupec(firma, prijata ? "UCETDOD" : "UCETODB");
        hl::doHlavy(h, "UCETUC", hl::cislo(ucet) > 0 ? ucet : QString(s.UcetDO).trimmed());
        if (prijata && hl::cislo(hl::sloupec(firma, "KSYM")) > 0) hl::doHlavy(h, "KSYM", hl::sloupec(firma, "KSYM"));
        // An issued invoice has its due date recalculated each time; a received one only while
        // bF9a is not set.
        if (vydana || !bF9a) prepocetSplatnosti(false, false);
    }
    if (h.hasField(QStringLiteral("DEALER"))) hl::doHlavy(h, "DEALER", s.Dealer);
    if (h.hasField(QStringLiteral("FORMAUHR")) && !firFUhr.isEmpty()) hl::doHlavy(h, "FORMAUHR", firFUhr);
    if (h.hasField(QStringLiteral("KODOZ"))) {
        // The code is written even when it is 0, and the name is cleared when no representative is
        // found, so the previous partner's representative does not remain.
        h.FieldByName(QStringLiteral("KODOZ")).setAsInteger(s.FirKodOZ);
        if (h.hasField(QStringLiteral("NAZEVOZ"))) {
            MemTable oz(QStringLiteral("SC08"));
            hl::nacti(oz, obchod::ramec::Zaznam::ObchodniZastupce, int(s.FirKodOZ));
            hl::doHlavy(h, "NAZEVOZ", oz.IsEmpty() ? QString() : hl::sloupec(oz, "NAZEV"));
        }
    }
    const bool objednavka = tabA2 == QLatin1String("S042");
    if (objednavka || vydana) {
        // Without the partner card (not built yet) the pick goes on quietly:
        // the user did not ask for the card.
        const std::optional<int> info = obchod::UkazInfoFirmyDokladu(s, 1);
        // 21 is the one answer that takes the delivery data from s. No card counts as 0 and falls
        // to the next branch, where an order may get its delivery address from the partner.
        if (info.value_or(0) == 21) {
            const QString dod[] = {QString(s.DodNazev1), QString(s.DodNazev2), QString(s.DodUlice),
                                   QString(s.DodMisto), QString(s.DodPSC), QString(s.DodZeme)};
            const char* cil[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
            const char* adr[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
            for (int i = 0; i < 6; ++i) {
                hl::doHlavy(h, cil[i], dod[i].trimmed());
                // An issued invoice puts the chosen address into its postal fields as well; an
                // order gets the delivery fields only.
                if (vydana) hl::doHlavy(h, adr[i], dod[i].trimmed());
            }
            // A blank e-mail or phone in s keeps what was copied from the firm above.
            if (!s.MailAdr.trimmed().isEmpty()) hl::doHlavy(h, "EMAIL", s.MailAdr.trimmed());
            if (!s.Telefon.trimmed().isEmpty()) {
                hl::doHlavy(h, "TELEFON", s.Telefon.trimmed());
                hl::doHlavy(h, "TEL1", s.Telefon.trimmed());
            }
        } else if (objednavka && TS001.ObjPMistoDod != 2) {
            const bool postovni = !hl::sloupec(firma, "ADRNAZEV1").isEmpty();
            const char* cil[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
            const char* adr[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
            // This array hides the namespace alias hl in plain use, yet hl::sloupec below still
            // works: a name before :: is looked up among namespaces and types only.
            const char* hl[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
            for (int i = 0; i < 6; ++i) {
                // Without a postal address the values come from the head, not from firma. They are
                // right only because the loop over the shared names has already filled the head; a
                // column the head lacks gives an empty text.
                const QString v = postovni ? hl::sloupec(firma, adr[i])
                                           : (h.hasField(QLatin1String(hl[i])) ? h.FieldByName(QLatin1String(hl[i])).AsString() : QString());
                hl::doHlavy(h, cil[i], v);
            }
        }
        // The payment form just written to the head is run through the picker, because its TYP is
        // read from the list row. Any result of 2 or more leaves FUhrTypC unchanged.
        if (!firFUhr.isEmpty() && h.hasField(QStringLiteral("FORMAUHR"))) {
            uint8_t stav = 9;
            VyberZCiselniku(h, QStringLiteral("FORMAUHR"), QStringLiteral("FORMAUHR"), QStringLiteral("HC07"), QString(), true, stav);
            MemTable& f = FormC01().pFIBDataSetC;
            if (stav < 2 && f.hasField(QStringLiteral("TYP"))) s.FUhrTypC = f.FieldByName(QStringLiteral("TYP")).AsString();
        }
        // Written again because s has been through the partner card since the currency was first
        // copied from the firm.
        if (!QString(s.Mena).trimmed().isEmpty()) hl::doHlavy(h, "MENA", QString(s.Mena).trimmed());
    }
    if (tabA2 == QLatin1String("S044") && HandleKnihy) {
        // The relation number is the third and fourth character of VZTAH: "AB05" gives "05", hence
        // 5. A shorter text gives no number and no message is sent.
        const int vztah = hl::cislo(hl::sloupec(firma, "VZTAH").mid(2, 2));
        // The event is delivered later by the event loop, and Qt takes ownership of it, so it must
        // be created with new and not touched after posting.
        if (vztah > 0) QCoreApplication::postEvent(HandleKnihy, new ZpravaOkna(2026, vztah, 0));
    }
    // Comes late because it may open another picker, whose row replaces the one in the shared
    // dataset of FormC01.
    if (prijata) hlavaUcetPartnera(hl::sloupec(firma, "CISLO"));
    // Marks that a partner was taken over; hlavaDodaciAdresa writes 2 here for a delivery address.
    eb1 = 1;
}

// A received invoice takes the partner's one bank account; with several the user picks one.
void TFrameSF0::hlavaUcetPartnera(const QString& cisloFirmy)
{
    MemTable& h = *DSA1;
    MemTable ucty(QStringLiteral("H032"));
    hl::nacti(ucty, obchod::ramec::Zaznam::UctyFirmy, hl::cislo(cisloFirmy));
    // Points to the record the account is read from: the loaded table for a single account, the
    // picker's row when there are several.
    MemTable* zdroj = &ucty;
    if (ucty.RecordCount() > 1) {
        uint8_t stav = 9;
        VyberZCiselniku(h, QStringLiteral("CISLOUCTU"), QStringLiteral("CISLOUCTU"), QStringLiteral("H032"),
                        obchod::ramec::DotazVyberu(obchod::ramec::Vyber::UctyFirmy),
                        true, stav, {{QStringLiteral("CISLO"), hl::cislo(cisloFirmy)}});
        // With several accounts and none chosen, the head keeps the account it had.
        if (stav >= 2) return;
        zdroj = &FormC01().pFIBDataSetC;
    }
    // A partner without accounts clears both fields, so the invoice cannot keep the account of the
    // partner chosen before.
    if (ucty.IsEmpty()) {
        if (h.hasField(QStringLiteral("CISLOUCTU"))) h.FieldByName(QStringLiteral("CISLOUCTU")).Clear();
        if (h.hasField(QStringLiteral("SMER"))) h.FieldByName(QStringLiteral("SMER")).Clear();
        return;
    }
    // As in hlavaPlatba, the IBAN stands in for a missing account number, and SMER is then left as
    // it is.
    const QString u = hl::sloupec(*zdroj, "CISLOUCTU");
    hl::doHlavy(h, "CISLOUCTU", u.isEmpty() ? hl::sloupec(*zdroj, "IBAN") : u);
    if (!u.isEmpty()) hl::doHlavy(h, "SMER", hl::sloupec(*zdroj, "SMER"));
}
