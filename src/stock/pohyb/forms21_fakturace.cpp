// The fill of the stock-movement window for the invoicing of received
// orders: the head from the first order, the movement type and the head's
// checks as after the user's entry, the open lines of the partner's chosen
// orders of one delivery place, the discount, the paid advance.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include "books/sloupce.h"
#include "books/vyber.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdi.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/fakturaceobjednavek.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/prevodkafakturace.h"
#include "stock/pohyb/zadanky.h"
#include "stock/sluzby/ceny.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

namespace forms21_fakturace_p {

QString t8(const char* t) { return QString::fromUtf8(t); }

QString txt(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

Currency kc(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

void nastav(MemTable& t, const char* pole, const QVariant& h) { t.NastavPole(QLatin1String(pole), h); }

// A new row of `t` with every non-null field of the line `r` of the same name.
void pridejKopii(MemTable& t, const MemTable& r)
{
    // The fields are matched by name through fieldIndex, so a column that `r` lacks, or holds as
    // null, keeps what Append gave it. The row is left open on purpose: the callers add their own
    // fields to it and only then close it with vloz.
    t.Append();
    for (int i = 0; i < t.fieldCount(); ++i) {
        const int j = r.fieldIndex(t.fieldDef(i).name);
        if (j >= 0 && !r.field(j).isNull()) t.field(i).setValue(r.field(j).AsVariant());
    }
}

// Closes the row opened by pridejKopii. Post can fail by returning false or by throwing; both ways
// end at the state test below, so a refused row is dropped and the table is ready for the next
// Append.
void vloz(MemTable& t)
{
    try {
        if (t.Post()) return;
    } catch (const std::exception&) {
    }
    if (t.state() != MemTable::State::Browse) t.Cancel();
}

} // namespace forms21_fakturace_p

namespace f21f = forms21_fakturace_p;

namespace forms21_fakturace_p {

// What the stages of the invoicing of received orders share: the window and
// its tables, the first order's head, the movement type, and what the lines
// leave for the ones after them and for the messages.
struct PlneniFakturace {
    // Holds references into the window and the transaction, not copies: what a stage writes
    // through h, r or s3 is at once in the window's own tables, and both `o` and `tr` must outlive
    // this object.
    PlneniFakturace(TFormS21& o, db::Transaction& tr) : o(o), tr(tr), h(o.pamet.S091), r(o.pamet.S092), s3(o.stav.S003) {}

    TFormS21& o;
    db::Transaction& tr;
    MemTable& h;
    MemTable& r;
    TS003Rec& s3;
    // The order numbers the run works with; the head, the types of a requisition and the list of
    // orders to invoice are all drawn from them.
    QList<int64_t> cisla;
    // The loaded head of the first order. It stays filled after the first stage, because the later
    // ones still read ZNAK1, ZKRATKA and ZAKAZKA from it.
    MemTable hlava{QStringLiteral("FAKHLAVA")};
    PrvniObjednavka prvni;
    // the movement type
    bool zadanka = false;
    // Can be true only together with zadanka, so a test of it alone also means a requisition.
    bool navratka = false;
    bool proZakazku = false;
    QString dp;
    // Filled only when the lines of a requisition fall under two movement types; when it is not
    // empty, radekFakturace filters the lines by type.
    QString druhyDp;
    // the lines
    VolbyFakturace volby;
    // The item number of the discount line from the settings; empty means that no line is treated
    // as a discount.
    QString sleva;
    int jineMisto = 0;
    // Set once a transport or payment line has been posted. They live here and not in
    // ObjednavkaFakturace, so that one such line is taken for the whole document however many
    // orders carry one.
    bool doprava = false, platba = false;
    // True until the first line that passes the type filter has given the head its warehouse.
    bool prvniRadek = true;
    // the lines sold at a price other than the list's, for this run only
    MemTable rozdilne{QStringLiteral("S098")};
    MemTable obj{QStringLiteral("FAKOBJ")}, radky{QStringLiteral("FAKRADKY")};
};

// The head from the first of the orders; false when there is none.
bool hlavaFakturace(PlneniFakturace& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    TS003Rec& s3 = w.s3;
    w.cisla = CislaObjednavek(o.stav.seznObj, o.stav.CisFaObj);
    NactiHlavuFakturace(tr, w.cisla, w.hlava);
    // Leaves before the head is opened for editing, so a run without any order changes nothing in
    // it.
    if (w.hlava.IsEmpty()) return false;
    // Edit is called only from Browse; a head that is already being inserted or edited keeps its
    // state and its values.
    if (h.state() == MemTable::State::Browse) h.Edit();
    w.prvni = NaplnHlavuFakturace(h, w.hlava, TH002.DatumZapis, TS001.NaplnitDodAdr,
                                  KodZeme(tr, f21f::txt(w.hlava, "ZEME")));
    // The partner's values the later stages decide by. Texts are cut to the length kept for them,
    // and a missing or non-numeric number becomes 0, since toInt gives 0 for it.
    // druhPohybuFakturace reads FirDp, so this stage has to run first.
    s3.NazevDO = w.prvni.nazevDO.left(40);
    s3.Dealer = f21f::txt(w.hlava, "DEALER").left(1);
    s3.FirSplat = f21f::txt(w.hlava, "FIRSPLAT").toInt();
    s3.FirFUhr = f21f::txt(w.hlava, "FIRFUHR").left(1);
    s3.FirDp = f21f::txt(w.hlava, "FIRDP").left(2);
    s3.FirSklad = f21f::txt(w.hlava, "KSKLAD").toInt();
    s3.JazykDok = f21f::txt(w.hlava, "JAZYKDOK").left(2);
    return true;
}

// The movement type: a requisition of a production department takes its type
// from its purpose or its lines; the lines of a second type wait for a later
// issue
void druhPohybuFakturace(PlneniFakturace& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    TS003Rec& s3 = w.s3;
    w.zadanka = TS001.ObjPVnitro == 9;
    w.navratka = w.zadanka && JeNavratka(w.prvni.zpusOdberu);
    w.proZakazku = !f21f::txt(w.hlava, "ZNAK1").isEmpty();
    // For an ordinary order this is the result; for a requisition it is replaced in the branch
    // below.
    w.dp = DpFakturace(s3.FirDp.str(), TS001.ObjPDpFakt, w.prvni.zpusOdberu);
    if (w.zadanka) {
        HlavaZadanky hz;
        hz.zkratka = f21f::txt(w.hlava, "ZKRATKA");
        hz.znak1 = f21f::txt(w.hlava, "ZNAK1");
        hz.zpusOdberu = w.prvni.zpusOdberu;
        hz.firDp = s3.FirDp.str();
        hz.zakazka = f21f::txt(w.hlava, "ZAKAZKA").toLongLong();
        // An empty list of orders means that the run is for a single order.
        hz.jednaObjednavka = o.stav.seznObj.isEmpty();
        w.dp = DpZadanky(hz);
        // An empty answer means that the head does not decide the type, so the lines are asked.
        // They can give two types: the first is used, with 60 when they give none, and the second
        // is kept in druhyDp.
        if (w.dp.isEmpty()) {
            const TypyZadanky t = TypyRadkuZadanky(tr, w.cisla, s3.FirDp.str(), w.proZakazku);
            w.dp = t.prvni.isEmpty() ? QStringLiteral("60") : t.prvni;
            w.druhyDp = t.druhy;
        }
        // This way of collection overrides both the head's and the lines' answer, so it must stay
        // after them.
        if (w.prvni.zpusOdberu == u"SK DIC") w.dp = QStringLiteral("55");
        if (!w.druhyDp.isEmpty()) {
            const QString uvod = f21f::t8("Žádanka obsahuje materiál pro výdejku i převodku !\r");
            // Only 81 as the second type can be taken first. With types 60 and 81, a yes makes the
            // head 81, and radekFakturace then leaves out the lines that come out as 60; a no
            // keeps 60 and leaves out the others.
            if (w.druhyDp == u"81") {
                if (o.dotazy.Otazka(uvod + f21f::t8("Přejete si provést nejdřív převodku (Dp 81) ?"), false)) w.dp = w.druhyDp;
            } else {
                o.dotazy.Oznameni(uvod + f21f::t8("Bude proveden výdej materiálu na výdejku,\rNásledně proveďte výdej na převodku !"));
            }
        }
    }
    f21f::nastav(h, "DP", w.dp);
    // a setting of several types lets the user confirm the first or pick another
    if (!w.zadanka && w.prvni.zpusOdberu != u"SK DIC") {
        // A partner's own type above 50 stands and no choice is offered: FirDp "61" skips the
        // list. An empty or non-numeric FirDp leaves ok false, so the list opens if the setting
        // gives one. w.dp is not read back after the choice; the later stages use it for
        // requisitions only, and those do not come here.
        bool ok = false;
        const int firma = s3.FirDp.str().trimmed().toInt(&ok);
        QVariantMap parametry;
        const QString nabidka = DotazNabidkyDp(TS001.ObjPDpFakt, parametry);
        if (!(ok && firma > 50) && !nabidka.isEmpty()) {
            uint8_t st = 9;
            VyberZCiselniku(h, QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("SC02"), nabidka, true, st, parametry);
        }
    }
}

// The head's checks by its kind, as after the user's entry.
void kontrolyHlavyFakturace(PlneniFakturace& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    TS003Rec& s3 = w.s3;
    // The exit handler is run as if the user had just left the field. value1 is emptied before
    // each such call throughout the fill; a new call should keep the pair together.
    o.value1.clear();
    o.DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    // The handler works on the same head, so its state is tested again before the next write.
    if (h.state() == MemTable::State::Browse) h.Edit();
    // Typ is read after the exit of DP, not before it, so that the branch follows the type just
    // put into the head.
    if (s3.Typ.str().trimmed() == u"SP") {
        f21f::nastav(h, "FORMAUHR", QString());
        // A consumption for the order's job is the job's.
        QString nazevZakazky;
        // Requisitions are left out here, as their job comes from SkladyProZadanku with the first
        // line. The edit is set by hand as well, and only if the window has one for this field.
        if (TS001.ObjPVnitro != 9 && NaplnHlavuSpotreby(tr, h, w.prvni.zakazka, nazevZakazky)) {
            if (QLineEdit* e = o.pole.value(QStringLiteral("ZAKAZKA"))) e->setText(QString::number(w.prvni.zakazka));
        }
    } else {
        // The form of payment is settled in rising priority: the default only fills an empty
        // field, personal collection turns D into H, and the partner's own form comes last and
        // wins. With default D and collection in person the result is H, but a partner with
        // FirFUhr "D" ends with D again.
        if (f21f::txt(h, "FORMAUHR").isEmpty()) f21f::nastav(h, "FORMAUHR", TS002.ForUhrF.str());
        if (w.prvni.zpusDopr.toUpper().startsWith(QStringLiteral("OSOBN")) && f21f::txt(h, "FORMAUHR") == u"D")
            f21f::nastav(h, "FORMAUHR", QStringLiteral("H"));
        if (!s3.FirFUhr.str().trimmed().isEmpty()) f21f::nastav(h, "FORMAUHR", s3.FirFUhr.str());
        o.value1.clear();
        o.DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
        // Runs once the form of payment is settled, and again the head may need reopening before
        // it is written.
        o.value1.clear();
        o.DBEditExit(QStringLiteral("KODOZ"));
        if (h.state() == MemTable::State::Browse) h.Edit();
        f21f::nastav(h, "KSYM", QStringLiteral("0008"));
        // A foreign currency is checked as if typed: the list's rate for it.
        const QString mena = f21f::txt(h, "MENA").toUpper();
        // An empty currency and CZK need no rate, so the exit handler is not run for them.
        if (!mena.isEmpty() && mena != u"CZK") {
            o.value1.clear();
            o.DBEditExit(QStringLiteral("MENA"), QStringLiteral("DBEdit16"));
            if (h.state() == MemTable::State::Browse) h.Edit();
        }
        // an issue list: the customer may have one already
        if (s3.DanDokl.str() == u"4") o.KontrolaVydejnihoListu();
    }
}

// One order's lines as they are taken: the goods so far (a discount line's
// base), the lines taken and the last line's id (the advance's line).
struct ObjednavkaFakturace {
    int64_t cislo = 0;
    // Grows line by line, so a discount line sees only the goods of its own order that stand
    // before it.
    Currency zbozi;
    // A negative discount line is accepted only when this is above zero, so a discount is never
    // invoiced without anything taken before it.
    int vzato = 0;
    int64_t posledniId = 0;
};

// The current line of the order's lines into the document; a line short in
// stock goes to the list of those that wait, one at a price other than the
// list's to that list.
void radekFakturace(PlneniFakturace& w, ObjednavkaFakturace& ob, MemTable& neskladem)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    MemTable& r = w.r;
    TS003Rec& s3 = w.s3;
    // Noted before any test, so the advance is tied to the last line of the order even if that
    // line itself is left out.
    ob.posledniId = f21f::txt(w.radky, "ID").toLongLong();
    // From here on the row is open: every early return below has to Cancel it, or the next line's
    // Append would meet an unfinished row.
    r.Append();
    // a requisition of two types takes the lines of the head's type only
    if (!w.druhyDp.isEmpty()
        && DpRadkuZadanky(f21f::txt(w.radky, "KATSLEV"), s3.FirDp.str(), QString(), w.proZakazku) != w.dp) {
        r.Cancel();
        return;
    }
    if (w.prvniRadek) {
        // Cleared after the type filter but before the line is accepted, so the first line of the
        // right type sets the head's warehouse even if it is then refused or waits for stock.
        w.prvniRadek = false;
        if (h.state() == MemTable::State::Browse) h.Edit();
        if (w.zadanka) {
            const SkladyZadanky sk = SkladyProZadanku(w.dp, s3.FirSklad, w.navratka, f21f::txt(w.radky, "TYP1"));
            s3.FirSklad = sk.firSklad;
            f21f::nastav(h, "SKLAD", sk.sklad);
            // Zero means that no second warehouse or job was determined, and the head's field is
            // left as it is.
            if (sk.pSkl > 0) f21f::nastav(h, "PSKL", sk.pSkl);
            if (sk.zakazka > 0) f21f::nastav(h, "ZAKAZKA", qlonglong(sk.zakazka));
        } else {
            f21f::nastav(h, "SKLAD", f21f::txt(w.radky, "SKLAD").toInt());
        }
    }
    NaplnRadekFakturace(r, w.radky, ob.cislo, f21f::txt(w.obj, "CISLOOBJ"), w.volby);
    // production issues: a return takes its material back
    if (w.zadanka && VyrobniVydejZapnut() && w.navratka && w.dp != u"81") {
        // Must come before mnoz is read below, since the tests and the discount base work with the
        // changed quantity.
        f21f::nastav(r, "MNOZ", QVariant::fromValue(MnozstviNavratky(f21f::kc(r, "MNOZ"))));
        f21f::nastav(r, "VYKON", QLatin1String(kVykonNavratky));
    }
    const QString polozka = f21f::txt(w.radky, "CISLO");
    // An item without a group counts as unknown: the user is told here, and the line is refused
    // later through `bere`.
    const bool existuje = !f21f::txt(w.radky, "SK").isEmpty();
    if (!existuje) o.dotazy.Oznameni(f21f::t8("POZOR ! Položka ") + polozka + f21f::t8(" neexistuje !"));
    const int sklad = f21f::txt(w.radky, "SKLAD").toInt();
    // The stock is that of the order line's own warehouse, not of the head's, which follows the
    // first line.
    const Currency skladem = ZustatekKarty(tr, sklad, polozka);
    Currency mnoz = f21f::kc(r, "MNOZ");
    // The test for an empty setting is needed, as otherwise a line without an item number would
    // match it and be priced as a discount.
    const bool jeSleva = !w.sleva.isEmpty() && polozka == w.sleva;
    if (jeSleva) {
        f21f::nastav(r, "MJ", f21f::t8("Kč"));
        // The price is worked out from the goods summed so far, so the discount line has to come
        // after the goods it applies to.
        f21f::nastav(r, "PCENA", QVariant::fromValue(CenaSlevy(ob.zbozi)));
    }
    bool ok = false;
    const int druh = f21f::txt(w.radky, "DRUH").toInt(&ok);
    // Kinds below 4 are goods that are checked against stock. A kind that is not a number is taken
    // as 9: "3" is goods, "4" and an empty kind are not.
    const bool zbozniRadek = (ok ? druh : 9) < 4;
    // The question stands last in the condition, so the user is asked only when part of the
    // quantity can really be delivered. With 10 wanted and 4 in stock, a yes lowers the line to 4,
    // which then passes the shortage test below; a no leaves 10, and the line goes to the waiting
    // list. With nothing in stock there is no question and the line waits.
    if (TS001.ObjPCastPokryti == 1 && !TS002.VydejNul && zbozniRadek && skladem < mnoz && skladem > Currency()
        && o.dotazy.Otazka(f21f::t8("Položka \"") + f21f::txt(r, "NAZEV") + QLatin1Char(' ') + f21f::txt(r, "POPIS")
                             + f21f::t8("\" bude vykryta pouze částečně !\rPožadováno: ") + format::currToStr(mnoz)
                             + f21f::t8("  Možno dodat: ") + format::currToStr(skladem),
                         true)) {
        mnoz = skladem;
        f21f::nastav(r, "MNOZ", QVariant::fromValue(mnoz));
    }
    const QString info = f21f::txt(w.radky, "INFO1").toUpper();
    const bool jeDoprava = info == u"DOPRAVA", jePlatba = info == u"PLATBA";
    const Currency nula;
    // Normally only a positive quantity is taken, so a line with nothing left to deliver is
    // dropped. The exceptions are a negative discount after some goods, a requisition line with no
    // ordered quantity or on a return, and a line that was ordered negative, such as -2 with -2
    // still open. A second transport or payment line and an unknown item are refused in every
    // case.
    const bool bere = (mnoz > nula || (jeSleva && mnoz < nula && ob.vzato > 0)
                       || (w.zadanka && (f21f::kc(w.radky, "MNOZOBJ").isZero() || w.navratka))
                       || (f21f::kc(w.radky, "MNOZOBJ") < nula && mnoz < nula))
                      && !(jeDoprava && w.doprava) && !(jePlatba && w.platba) && existuje;
    if (!bere) {
        r.Cancel();
        return;
    }
    // These requisition lines may go through without cover by stock.
    const bool mimoSklad = w.zadanka && (f21f::kc(w.radky, "MNOZOBJ").isZero() || w.navratka || f21f::txt(w.radky, "CISKV") == u"21");
    if (mnoz > skladem && !TS002.VydejNul && zbozniRadek && !mimoSklad) {
        // The copy has to be made before Cancel, which throws the row's values away. The order
        // number and the stock found are added so that the list can show why the line waits.
        f21f::pridejKopii(neskladem, r);
        f21f::nastav(neskladem, "EVIDCIS", qlonglong(ob.cislo));
        f21f::nastav(neskladem, "ZUSTSKUT", QVariant::fromValue(skladem));
        f21f::vloz(neskladem);
        r.Cancel();
        return;
    }
    // Summed only after the shortage test, so lines that wait do not raise the base of the
    // discount. When no base can be worked out, zero is added.
    if (zbozniRadek) ob.zbozi += doklad::ZakladRadku(mnoz, f21f::kc(r, "PCENA"), QStringLiteral("ks")).value_or(Currency());
    bool vlozen = false;
    // A line refused by Post, by false or by an exception, returns before the flags and the count
    // below, so a refused transport line does not block the next one.
    try {
        vlozen = r.Post();
    } catch (const std::exception&) {
    }
    if (!vlozen) {
        if (r.state() != MemTable::State::Browse) r.Cancel();
        return;
    }
    if (Volby.RozdilneCeny) {
        // The price is compared with the list price of the same kind, with VAT or without it, as
        // cenaSDph says. A line sold at 90 against a list price of 100 is copied with MPCENA 100;
        // an equal price is not listed. The compared price overwrites MPCENA in the copy, so the
        // list shows the one that was used.
        const Currency cenik = f21f::kc(r, w.volby.cenaSDph ? "MPCENAD" : "MPCENA");
        if (f21f::kc(r, "PCENA") != cenik) {
            f21f::pridejKopii(w.rozdilne, r);
            f21f::nastav(w.rozdilne, "EVIDCIS", qlonglong(ob.cislo));
            f21f::nastav(w.rozdilne, "MPCENA", QVariant::fromValue(cenik));
            f21f::vloz(w.rozdilne);
        }
    }
    w.doprava = w.doprava || jeDoprava;
    w.platba = w.platba || jePlatba;
    ++ob.vzato;
}

// An advance of order `cislo` paid by card or PayPal is deducted.
void zalohaObjednavky(PlneniFakturace& w, int64_t cislo, int64_t posledniId)
{
    // Works on the order that w.obj holds, so it has to be called before the next order is loaded,
    // and after the lines, which supply posledniId.
    db::Transaction& tr = w.tr;
    MemTable& h = w.h;
    MemTable& r = w.r;
    if (ZalohaKartou(f21f::txt(w.obj, "ZPUSPLATBY"), f21f::kc(w.obj, "KCZAL1"), TS001.PolZaloha1)) {
        const Currency zaloha = f21f::kc(w.obj, "KCZAL1");
        r.Append();
        f21f::nastav(r, "SKLAD", f21f::txt(h, "SKLAD").toInt());
        f21f::nastav(r, "CISLO", TS001.PolZaloha1.trimmed());
        f21f::nastav(r, "NAZEV", f21f::t8("uhrazena záloha"));
        f21f::nastav(r, "POPIS", f21f::txt(w.obj, "ZPUSPLATBY").toUpper());
        // The deduction is made by the quantity, while the prices stay positive: an advance of 500
        // gives -1 times 500, which is -500.
        f21f::nastav(r, "MNOZ", QVariant::fromValue(Currency::fromInt(-1)));
        f21f::nastav(r, "MJ", f21f::txt(h, "MENA"));
        // All the prices get the same amount, so the line gives the same sum whichever of them is
        // used; the VAT rate below is zero to match.
        for (const char* f : {"PCENA", "PCENAD", "DCENA", "MPCENA", "MPCENAD"})
            f21f::nastav(r, f, QVariant::fromValue(zaloha));
        f21f::nastav(r, "TYPD", QStringLiteral("9"));
        f21f::nastav(r, "SAZBADPH", QVariant::fromValue(Currency()));
        f21f::nastav(r, "CISLOOBJ", QString::number(cislo));
        f21f::nastav(r, "RADEKOBJ", qlonglong(posledniId));
        f21f::nastav(r, "VARSYMOBJ", f21f::txt(w.obj, "CISLOOBJ"));
        // The group and kind come from the item's record, as this line is built by hand and not
        // from an order line.
        const auto [sk, druh] = SkupinaADruhPolozky(tr, TS001.PolZaloha1.trimmed());
        f21f::nastav(r, "SK", sk);
        f21f::nastav(r, "DRUH", druh);
        if (!r.Post()) r.Cancel();
        if (h.state() == MemTable::State::Browse) h.Edit();
        // Each order with such an advance writes this field, so with several of them the number of
        // the last one remains. A number that is not purely digits gives 0.
        f21f::nastav(h, "SPECSYM", f21f::txt(w.obj, "CISLOOBJ").toLongLong());
    }
}

// The orders of one delivery place and their lines.
void radkyFakturace(PlneniFakturace& w)
{
    TFormS21& o = w.o;
    db::Transaction& tr = w.tr;
    MemTable& r = w.r;
    TS003Rec& s3 = w.s3;
    // The fill replaces the document's lines; rows entered before are not kept.
    r.EmptyTable();
    if (o.pamet.S096.isActive()) o.pamet.S096.EmptyTable();
    MemTable& neskladem = o.pamet.S099;
    if (neskladem.isActive()) neskladem.EmptyTable();
    // the lines sold at a price other than the list's, for this run only
    w.rozdilne.loadDefinition(o.pamet.S099.saveDefinition());
    // It takes its columns from S099, so pridejKopii finds the same fields for both lists.
    w.rozdilne.Open();
    NastavFormatyPoli(w.rozdilne);
    // A requisition is searched without a partner's name, other orders with the first order's
    // partner. Only the last digit of ObjPZpusFakt matters here: 21 gives true, 12 gives false.
    const QList<int64_t> objednavky =
        ObjednavkyKFakturaci(tr, w.cisla, w.zadanka ? QString() : w.prvni.nazevDO, TS001.ObjPZpusFakt % 10 == 1, TS002.VydejNul);
    // The options are read once, after the head's checks and before the first line, so that all
    // the lines are priced by the same rules and rates.
    w.volby.cenaSDph = stock::CenaSDPH(s3.TypCeny.str());
    w.volby.typDph = s3.TypDPH.str().trimmed();
    w.volby.dph1 = Currency::fromDouble(s3.DPH1);
    w.volby.dph2 = Currency::fromDouble(s3.DPH2);
    w.volby.dph3 = Currency::fromDouble(s3.DPH3);
    w.volby.ukazCenaJedn = TS001.UkazCenaJedn;
    w.volby.ukazPos = TS001.UkazPos;
    w.volby.tiskAltP00 = TS001.TiskAltP00;
    w.volby.tiskAltP12 = TS001.TiskAltP12;
    w.volby.spotreba = s3.Typ.str().trimmed() == u"SP";
    w.volby.typCeny = s3.TypCeny.str();
    w.sleva = TS001.PolSlevaCelk.trimmed();
    // The row counter starts again with the emptied table; SeradRadkyPodlePolohy may raise it at
    // the end.
    o.stav.rad2 = 0;
    for (const int64_t cislo : objednavky) {
        NactiObjednavku(tr, cislo, w.obj);
        // An order that yields no row is passed over without a message.
        if (w.obj.IsEmpty()) continue;
        // The name, street and town must all equal those of the first order. One difference leaves
        // the whole order out, and the count leads to a single message at the end of the run.
        if (f21f::txt(w.obj, "DODNAZEV1") != w.prvni.dodNazev1 || f21f::txt(w.obj, "DODULICE") != w.prvni.dodUlice
            || f21f::txt(w.obj, "DODMISTO") != w.prvni.dodMisto) {
            ++w.jineMisto;
            continue;
        }
        // A new one for each order, so the discount base, the count and the last id never carry
        // over from the order before.
        ObjednavkaFakturace ob;
        ob.cislo = cislo;
        NactiRadkyFakturace(tr, cislo, TS001.ObjPTridPol, w.radky);
        for (w.radky.First(); !w.radky.Eof(); w.radky.Next()) radekFakturace(w, ob, neskladem);
        // an advance paid by card or PayPal is deducted
        zalohaObjednavky(w, cislo, ob.posledniId);
    }
}

} // namespace forms21_fakturace_p

// Runs the stages in a fixed order, because each reads what the one before left in `w` and in the
// window's record: the head, the type, the checks, the lines. The database is only read here; the
// result lies in the window's tables in memory.
void TFormS21::NaplnObjF8()
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    if (!h.isActive() || h.IsEmpty() || !DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // Its destructor puts the grid and the flag back on every way out, including the early return
    // without an order and an exception from a stage.
    struct Obnova {
        TFormS21* o;
        ~Obnova()
        {
            o->DBGrid1->setUpdatesEnabled(true);
            o->stav.ukazNulDC = true;
        }
    } obnova{this};
    DBGrid1->setUpdatesEnabled(false);
    TS003Rec& s3 = stav.S003;
    // Cleared before the head is loaded, so that a partner's values from an earlier fill do not
    // remain when no order is found.
    s3.Dealer = QString();
    s3.FirSplat = 0;
    s3.FirFUhr = QString();
    s3.FirDp = QString();
    s3.FirSklad = 0;
    stav.ukazNulDC = false;

    f21f::PlneniFakturace w(*this, tr);
    if (!f21f::hlavaFakturace(w)) return;

    // ---- movement type, then the head's checks by its kind
    f21f::druhPohybuFakturace(w);
    f21f::kontrolyHlavyFakturace(w);

    // ---- the orders and their lines
    f21f::radkyFakturace(w);
    MemTable& neskladem = pamet.S099;
    // The head is posted only now, since the first line and each advance still write into it.
    if (h.state() != MemTable::State::Browse) h.Post();
    // Sorting needs the rows closed and comes before First, so that the window then stands on the
    // first row of the new order.
    if (TS001.ObjPTridPol == 3) SeradRadkyPodlePolohy();
    if (!r.IsEmpty()) {
        r.First();
        S092AfterPost();
        // Set from the filled head before the exit of SKLAD is run, so both start from the same
        // warehouse.
        stav.puvSklad = f21f::txt(h, "SKLAD").toInt();
        value1.clear();
        DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
    }
    // The lists and messages come after the document is complete, as these dialogs hold the method
    // until the user closes them.
    if (!neskladem.IsEmpty()) UkazSeznamPolozek(neskladem, f21f::t8("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
    if (!w.rozdilne.IsEmpty())
        UkazSeznamPolozek(w.rozdilne, f21f::t8("Seznam položek s rozdílnou prodejní cenou"), QStringLiteral("S098"));
    if (w.jineMisto > 0) dotazy.Oznameni(f21f::t8("Odběratel má další objednávky s jiným místem dodání !"));
    // the customer's unpaid invoices, as when the customer is typed
    if (TS002.NeuhrFa > 0) {
        int druhy = 1;
        KontrolaUveru(1, druhy);
    }
}

void TFormS21::UkazSeznamPolozek(MemTable& t, const QString& titulek, const QString& rozvrh)
{
    // Shows the rows for reading and printing only: the confirming button is hidden, and just the
    // page with the grid is left.
    t.First();
    TFormHD4 info(this);
    info.setObjectName(QStringLiteral("SeznamPolozek") + rozvrh);
    info.setWindowTitle(titulek);
    info.btnOK->hide();
    info.NastavPolozky(&t);
    // Follows NastavPolozky, because the model is taken from the grid at this moment.
    RozvrhniMrizku(info.DBGrid1, qobject_cast<MemTableModel*>(info.DBGrid1->model()), t, rozvrh, rozvrh, QString(), 1);
    info.TiskInit(QStringLiteral("TPROBJ31"), titulek);
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    // The table is the caller's, so the dialog is detached from it before it is destroyed.
    info.NastavPolozky(nullptr);
}

// Adds a waiting line outside the invoicing, in the same form as radekFakturace does. The table is
// opened if needed but not emptied, so rows gather over several calls.
void TFormS21::PridejNeskladem(const MemTable& radek, const Currency& skladem)
{
    MemTable& s = pamet.S099;
    if (!s.isActive()) s.Open();
    f21f::pridejKopii(s, radek);
    bool cislo = false;
    // Only a positive whole number is taken as the order: "1234" fills EVIDCIS, while "A-12" or an
    // empty text leaves it as copied.
    const qlonglong obj = f21f::txt(radek, "CISLOOBJ").toLongLong(&cislo);
    if (cislo && obj > 0) f21f::nastav(s, "EVIDCIS", obj);
    f21f::nastav(s, "ZUSTSKUT", QVariant::fromValue(skladem));
    f21f::vloz(s);
}

void TFormS21::NaplnPrevodkuFakt()
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    if (!h.isActive() || h.IsEmpty() || !DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // Lives to the end of the method and, being declared after the transaction, is destroyed
    // before it.
    PlneniRadku plneni(*this, true, false);
    if (h.state() == MemTable::State::Browse) h.Edit();
    // The type, date and warehouse are in the head before the exit of DP is run, so the handler
    // already sees the whole transfer.
    f21f::nastav(h, "DP", QStringLiteral("81"));
    f21f::nastav(h, "DATUM", programtime::today());
    f21f::nastav(h, "SKLAD", kSkladFakturace);
    f21f::nastav(h, "POZNAMKA", PoznamkaPrevodkyFakturace(stav.OprDoklad));
    value1.clear();
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    TS003Rec& s3 = stav.S003;
    // Set after the exit of DP, so that these values are the ones that hold for the lines.
    s3.FirDp = QString();
    s3.FirFUhr = QString();
    s3.FirSplat = 0;
    s3.Dealer = QStringLiteral("M");
    r.EmptyTable();
    if (pamet.S096.isActive()) pamet.S096.EmptyTable();
    MemTable radky{QStringLiteral("PREVRADKY")};
    NactiRadkyPrevodky(tr, stav.OprDoklad, radky);
    const bool cenaSDph = stock::CenaSDPH(s3.TypCeny.str());
    bool prvni = true;
    for (radky.First(); !radky.Eof(); radky.Next()) {
        r.Append();
        // Only the first line gives the head its other warehouse and the invoice number. This
        // happens while that line's row is open but before it is filled, so the check of KODOZ
        // comes before any line is priced.
        if (prvni) {
            prvni = false;
            if (h.state() == MemTable::State::Browse) h.Edit();
            f21f::nastav(h, "PSKL", f21f::txt(radky, "SKLAD").toInt());
            f21f::nastav(h, "CISLOOBJ", f21f::txt(radky, "FAKTURA"));
            value1.clear();
            DBEditExit(QStringLiteral("KODOZ"));
        }
        NaplnRadekPrevodky(r, radky, f21f::txt(h, "SKLAD").toInt(), cenaSDph);
        bool vlozen = false;
        // A line that cannot be posted is cancelled and the fill goes on with the next.
        try {
            vlozen = r.Post();
        } catch (const std::exception&) {
        }
        if (!vlozen && r.state() != MemTable::State::Browse) r.Cancel();
    }
    if (h.state() != MemTable::State::Browse) h.Post();
    if (!r.IsEmpty()) {
        r.First();
        S092AfterPost();
        value1.clear();
        DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
    }
}

void TFormS21::ZapisPolRecPri(int druh, int radek, Currency mnoz, Currency poplatek)
{
    MemTable& r = pamet.S092;
    MemTable& h = pamet.S091;
    if (!r.isActive() || !DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    // Kind 2 takes the item set in PolAutPri, any other kind the one in PolRecPri.
    const RadekPolozkyPoplatku p = NactiPolozkuPoplatku(tr, druh == 2 ? TS001.PolAutPri : TS001.PolRecPri);
    // The fee goes in front of the current row, and to the end only when the cursor is past the
    // last one, so the caller's position in the table decides its place.
    if (r.Eof()) r.Append();
    else r.Insert();
    const TS003Rec& s3 = stav.S003;
    NaplnRadekPoplatku(r, p, radek, f21f::txt(h, "SKLAD").toInt(), mnoz, poplatek, Currency::fromDouble(s3.DPH1),
                       Currency::fromDouble(s3.DPH2), Currency::fromDouble(s3.DPH3), stock::CenaSDPH(s3.TypCeny.str()));
    bool vlozen = false;
    try {
        vlozen = r.Post();
    } catch (const std::exception&) {
    }
    if (!vlozen && r.state() != MemTable::State::Browse) r.Cancel();
}

void TFormS21::SeradRadkyPodlePolohy()
{
    MemTable& r = pamet.S092;
    // Walking the table would move off a row that is still being edited, so nothing is sorted
    // until it is closed.
    if (!r.isActive() || r.state() != MemTable::State::Browse) return;
    // The rows are walked in the order of this index while RADEVCIS is rewritten. As RADEVCIS is
    // not part of the index, a posted row does not move and each is met once.
    r.setIndexFieldNames(QStringLiteral("DRUH;POLOHA;CISLO"));
    int n = 0;
    for (r.First(); !r.Eof(); r.Next()) {
        r.Edit();
        r.FieldByName(QStringLiteral("RADEVCIS")).setAsInteger(++n);
        r.Post();
    }
    // From now on the table is kept by the new numbers, so rows 1, 2, 3 stay in the order just
    // given.
    r.setIndexFieldNames(QStringLiteral("RADEVCIS"));
    // The counter is never lowered: with 15 already used and 12 rows it stays 15, with 0 it
    // becomes 12.
    stav.rad2 = std::max(stav.rad2, n);
    r.First();
}
