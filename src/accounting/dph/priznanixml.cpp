/*
 * Writes the VAT return record out as a tax portal document, as text attributes put one by one
 * into a Pisemnost. Both return writers take the same path: the heading record VetaD, the taxpayer
 * record VetaP, then Veta1 to Veta4 driven by tables that pair attribute names with record fields,
 * then Veta5 and Veta6; the layout from 2011 may add the reasons before the document is finished.
 * Nothing is totalled here, so the line amounts must be recalculated in the record beforehand. The
 * record itself is created by VytvorU004, whose amount fields come from PoleRadku, and the tables
 * may name only fields that exist there.
 */
#include "accounting/dph/priznanixml.h"
#include "accounting/dph/radkydph.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace dph {

namespace {

using pisemnost::Pisemnost;

// When an attribute of the return's records is written.
enum class Kdy { Vzdy, NenuloveZ, NenulovePole };

// One attribute of a table-driven record. A plain pair of names is written under Kdy::Vzdy; an
// entry with NenuloveZ must also fill podminka, because zapisVety hands it on without testing it
// for null.
struct Atribut {
    const char* nazev;
    const char* pole;     // the field of the return record
    Kdy kdy = Kdy::Vzdy;
    const char* podminka = nullptr;   // the field whose value decides (NenuloveZ)
};

// One record of the layout. The attributes go out in the order of the vector, so reordering a
// table changes the file.
struct Veta {
    const char* nazev;
    std::vector<Atribut> atributy;
    bool zavrenaRadkem = false;   // optional last attributes: closed by a separate line
};

QString t(const MemTable& u, const char* pole) { return u.FieldByName(QString::fromLatin1(pole)).AsString(); }
Currency c(const MemTable& u, const char* pole) { return u.FieldByName(QString::fromLatin1(pole)).AsCurrency(); }
bool nenulove(const MemTable& u, const char* pole)
{
    // A line never computed (null) and a line holding zero both count as zero here, unlike in
    // castka, which keeps the two apart. Negative amounts count as filled.
    const MemField f = u.FieldByName(QString::fromLatin1(pole));
    return !f.isNull() && f.AsCurrency() != Currency();
}

// An amount of the return's record as the layout takes it: in whole crowns
// (halves away from zero) where the layout takes whole crowns only, as it
// stands otherwise; empty for a line never computed.
QString castka(const MemTable& u, const char* pole, bool celeKoruny)
{
    // Read as a variant so that a line never computed can be told from a zero; the amount is
    // rounded to whole crowns only once it is known to exist.
    const QVariant v = u.FieldByName(QString::fromLatin1(pole)).AsVariant();
    if (!celeKoruny || !v.isValid() || v.isNull()) return pisemnost::Castka(v);
    return pisemnost::CastkaKc(u.FieldByName(QString::fromLatin1(pole)).AsCurrency());
}

// An amount attribute; in the layout from 2011 a line never computed is left
// out, since the portal takes no empty text for a number.
void kodCastky(Pisemnost& p, const char* nazev, const MemTable& u, const char* pole, bool dp3)
{
    // The one flag decides two things: whole crowns, and leaving out an empty amount. For the
    // older layout both are off, so the attribute is written there even when its text is empty.
    const QString h = castka(u, pole, dp3);
    if (!dp3 || !h.isEmpty()) p.kod(QString::fromLatin1(nazev), h);
}

void zapisVety(Pisemnost& p, const MemTable& u, const std::vector<Veta>& vety, bool celeKoruny)
{
    // The record is opened before any condition is tested, so it appears even if conditional
    // attributes drop out. Veta3 of the layout from 2011, with R820Z, R830Z and R840Z at zero,
    // still goes out with tri_pozb and tri_dozb.
    for (const Veta& v : vety) {
        p.veta(QString::fromLatin1(v.nazev));
        for (const Atribut& a : v.atributy) {
            // Another field may decide, which keeps a base and its tax together: dan_rpren23
            // writes R260D but is judged by R260Z. A base of 5000 with a tax of 0 writes both
            // attributes, a base of 0 writes neither.
            if (a.kdy == Kdy::NenuloveZ && !nenulove(u, a.podminka)) continue;
            // Here the attribute's own amount decides, so a zero leaves out this attribute and no
            // other.
            if (a.kdy == Kdy::NenulovePole && !nenulove(u, a.pole)) continue;
            kodCastky(p, a.nazev, u, a.pole, celeKoruny);
        }
        if (v.zavrenaRadkem) p.zavriRadkem();
        else p.zavri();
    }
}

}   // namespace

namespace {

// An optional number of the filing (the local office, the house number, the
// activity code): left out when the firm has none, since the portal takes an
// empty text for no number and refuses the filing.
void cisloJeLiJake(Pisemnost& p, const char* nazev, const QString& text)
{
    // The text is judged and written without its outer blanks: " 12 " goes out as "12", and a
    // field of blanks only counts as empty.
    if (!text.trimmed().isEmpty()) p.kod(QString::fromLatin1(nazev), Pisemnost::Unik(text.trimmed()));
}

}   // namespace

void ZapisVetuP(Pisemnost& p, const MemTable& u, const UdajeFirmy& f, DruhVetyP druh)
{
    // DP3 has no flag of its own: it is what remains when the three others are false. A new kind
    // added to DruhVetyP would therefore be laid out as DP3 until the conditions below are
    // extended.
    const bool dp2 = druh == DruhVetyP::DP2;
    const bool kh1 = druh == DruhVetyP::KH1;
    const bool shv = druh == DruhVetyP::SHV;
    // The current layouts take no empty text for a field left blank: such a
    // field is left out. The older return keeps its every field.
    const auto udaj = [&](const char* nazev, const QString& text) {
        // The older return gets the text exactly as the record holds it, outer blanks included;
        // the other kinds get it trimmed.
        if (dp2 || !text.trimmed().isEmpty()) p.udaj(QString::fromLatin1(nazev), dp2 ? text : text.trimmed());
    };
    p.veta(QStringLiteral("VetaP"));
    // Written without a condition, so an empty KodFU gives an empty attribute in every kind of
    // document.
    p.kod(QStringLiteral("c_ufo"), Pisemnost::Unik(t(u, "KodFU").trimmed()));
    if (!dp2) cisloJeLiJake(p, "c_pracufo", t(u, "KodUzPrac"));
    p.kod(QStringLiteral("dic"), Pisemnost::Unik(pisemnost::DicBezStatu(t(u, "DIC"))));
    // The first company name line alone decides between "P" and "F"; blanks only count as no name.
    // The names below do not depend on this choice: the company and personal fields are both
    // offered, and in the current layouts the blank ones drop out.
    p.kod(QStringLiteral("typ_ds"), t(u, "NazevPO1").trimmed().isEmpty() ? QStringLiteral("F") : QStringLiteral("P"));
    udaj("zkrobchjm", t(u, "NazevPO1"));
    // The older return writes the second name line even when empty, the summary report only when
    // filled. The remaining two kinds do not write it at all.
    if (dp2) p.udaj(QStringLiteral("dodobchjm"), t(u, "NazevPO2"));
    if (shv) udaj("dodobchjm", t(u, "NazevPO2"));
    const std::pair<const char*, const char*> osoba[] = {
        {"prijmeni", "PrijmFO"}, {"jmeno", "JmenoFO"}, {"titul", "TitulFO"}, {"naz_obce", "Misto"},
        {"ulice", "Ulice"}, {"c_pop", "CPop"}, {"c_orient", "COri"}, {"psc", "PSC"}};
    // The order of the pairs is the order in the file. The house number c_pop is taken out of the
    // common path because it has to be left out when blank in every layout, the older return
    // included, whereas udaj would write it empty there.
    for (const auto& [a, pole] : osoba) {
        if (qstrcmp(a, "c_pop") == 0) cisloJeLiJake(p, a, t(u, pole));
        else udaj(a, t(u, pole));
    }
    if (!kh1 && !shv) udaj("stat", QStringLiteral("ČESKÁ REPUBLIKA"));
    if (!shv) udaj("email", t(u, "Email"));
    if (!kh1 && !shv) udaj("c_telef", t(u, "Telefon1"));
    // The firm's data box is no field of the control statement's layout: the
    // portal knows it from the filer's registration.
    if (!f.zastTyp.trimmed().isEmpty()) {
        // The whole group hangs on zastTyp: while it is blank, no attribute of the representative
        // is written, even if the name or the code is filled in.
        p.kod(QStringLiteral("zast_typ"), Pisemnost::Unik(f.zastTyp));
        p.kod(QStringLiteral("zast_kod"), Pisemnost::Unik(f.zastKod));
        // These three are left out when empty in every layout. The three after them go through
        // udaj, so the older return writes those even when empty.
        if (!f.zastNazev.isEmpty()) p.udaj(QStringLiteral("zast_nazev"), f.zastNazev);
        if (!f.zastIC.isEmpty()) p.udaj(QStringLiteral("zast_ic"), f.zastIC);
        if (!f.zastDatNar.isEmpty()) p.udaj(QStringLiteral("zast_dat_nar"), f.zastDatNar);
        udaj("zast_prijmeni", f.zastPrijmeni);
        udaj("zast_jmeno", f.zastJmeno);
        udaj("zast_ev_cislo", f.zastEvCislo);
    }
    // From here on the values come from the return record again, not from the firm's parameters in
    // f.
    udaj("opr_jmeno", t(u, "JmenoPO"));
    udaj("opr_prijmeni", t(u, "PrijmPO"));
    udaj("opr_postaveni", t(u, "Postaveni"));
    udaj("sest_jmeno", t(u, "Sest_Jmeno"));
    udaj("sest_prijmeni", t(u, "Sest_Prijm"));
    udaj("sest_telef", t(u, "Telefon2"));
    p.zavri();
}

namespace {

void zapisObdobi(Pisemnost& p, const ZdrojPisemnosti& z)
{
    // Adds attributes to a record the caller has already opened and closes nothing, so each writer
    // can append its own attributes to VetaD afterwards. The pointer to the return record must be
    // set, as it is used without a test.
    const MemTable& u = *z.u004;
    p.kod(QStringLiteral("k_uladis"), QStringLiteral("DPH"));
    // Exactly one of the two period attributes is written. The caller's mesicne chooses it, not
    // the contents of the record, so the matching field ZOmesic or ZOctvrtleti has to be filled.
    if (z.mesicne) p.kod(QStringLiteral("mesic"), Pisemnost::Unik(t(u, "ZOmesic")));
    else p.kod(QStringLiteral("ctvrt"), Pisemnost::Unik(t(u, "ZOctvrtleti")));
    p.kod(QStringLiteral("rok"), Pisemnost::Unik(t(u, "ZOrok")));
    // The activity code is taken from the firm's parameters; the OKEC field of the return record
    // is not read here.
    cisloJeLiJake(p, "c_okec", z.firma.okec);
    p.kod(QStringLiteral("trans"), QStringLiteral("A"));
    // The date comes from the caller, so the same source gives the same file on any day.
    p.kod(QStringLiteral("d_poddp"), pisemnost::Datum(z.dnes));
}

// Veta1 to Veta6 of the layout from 2011.
const std::vector<Veta>& vetyDP3()
{
    // Built once, at the first call, and shared afterwards. The output order is not the numeric
    // order of the lines: R430Z stands before R425Z in Veta2, and R360 closes Veta4. In Veta4 the
    // fields ending in D carry the deduction in full and those ending in DK the deduction that the
    // recalculation still multiplies by the coefficient R550K.
    static const std::vector<Veta> v = {
        {"Veta1",
         {{"obrat23", "R210Z"}, {"dan23", "R210D"}, {"obrat5", "R215Z"}, {"dan5", "R215D"},
          {"p_zb23", "R220Z"}, {"dan_pzb23", "R220D"}, {"p_zb5", "R225Z"}, {"dan_pzb5", "R225D"},
          {"p_sl23_e", "R230Z"}, {"dan_psl23_e", "R230D"}, {"p_sl5_e", "R235Z"}, {"dan_psl5_e", "R235D"},
          {"dov_zb23", "R240Z"}, {"dan_dzb23", "R240D"}, {"dov_zb5", "R245Z"}, {"dan_dzb5", "R245D"},
          {"p_dop_nrg", "R250Z"}, {"dan_pdop_nrg", "R250D"},
          {"rez_pren23", "R260Z", Kdy::NenuloveZ, "R260Z"}, {"dan_rpren23", "R260D", Kdy::NenuloveZ, "R260Z"},
          {"rez_pren5", "R265Z", Kdy::NenuloveZ, "R265Z"}, {"dan_rpren5", "R265D", Kdy::NenuloveZ, "R265Z"},
          {"p_sl23_z", "R270Z"}, {"dan_psl23_z", "R270D"}, {"p_sl5_z", "R275Z"}, {"dan_psl5_z", "R275D"}}},
        {"Veta2",
         {{"dod_zb", "R410Z"}, {"pln_sluzby", "R415Z"}, {"pln_vyvoz", "R430Z"}, {"dod_dop_nrg", "R425Z"},
          {"pln_zaslani", "R435Z"}, {"pln_rez_pren", "R420Z"}, {"pln_ost", "R440Z"}}},
        {"Veta3",
         {{"tri_pozb", "R810Z"}, {"tri_dozb", "R815Z"}, {"dov_osv", "R820Z", Kdy::NenulovePole},
          {"opr_verit", "R830Z", Kdy::NenulovePole}, {"opr_dluz", "R840Z", Kdy::NenulovePole}},
         true},
        {"Veta4",
         {{"pln23", "R310Z"}, {"odp_tuz23_nar", "R310D"}, {"odp_tuz23", "R310DK"},
          {"pln5", "R315Z"}, {"odp_tuz5_nar", "R315D"}, {"odp_tuz5", "R315DK"},
          {"dov_cu", "R320Z"}, {"odp_cu_nar", "R320D"}, {"odp_cu", "R320DK"},
          {"nar_zdp23", "R330Z"}, {"od_zdp23", "R330D"}, {"odkr_zdp23", "R330DK"},
          {"nar_zdp5", "R335Z"}, {"od_zdp5", "R335D"}, {"odkr_zdp5", "R335DK"},
          {"odp_rez_nar", "R370D"}, {"odp_rezim", "R370DK"}, {"odp_sum_nar", "R47D"}, {"odp_sum_kr", "R47DK"},
          {"nar_maj", "R360Z"}, {"od_maj", "R360D"}, {"odkr_maj", "R360DK"}}},
    };
    return v;
}

const std::vector<Veta>& vetyDP2()
{
    // Not a plain subset of the newer tables. R260 goes out here as zlato and without a condition,
    // R320 and R325 have separate attributes (dov_cu23 and dov_cu5), and no attribute in these
    // four records depends on a value. A change to a shared line has to be made in both tables.
    static const std::vector<Veta> v = {
        {"Veta1",
         {{"obrat23", "R210Z"}, {"dan23", "R210D"}, {"obrat5", "R215Z"}, {"dan5", "R215D"},
          {"p_zb23", "R220Z"}, {"dan_pzb23", "R220D"}, {"p_zb5", "R225Z"}, {"dan_pzb5", "R225D"},
          {"p_sl23_e", "R230Z"}, {"dan_psl23_e", "R230D"}, {"p_sl5_e", "R235Z"}, {"dan_psl5_e", "R235D"},
          {"dov_zb23", "R240Z"}, {"dan_dzb23", "R240D"}, {"dov_zb5", "R245Z"}, {"dan_dzb5", "R245D"},
          {"p_dop_nrg", "R250Z"}, {"dan_pdop_nrg", "R250D"}, {"zlato", "R260Z"}, {"dan_zlato", "R260D"},
          {"p_sl23_z", "R270Z"}, {"dan_psl23_z", "R270D"}, {"p_sl5_z", "R275Z"}, {"dan_psl5_z", "R275D"}}},
        {"Veta2",
         {{"dod_zb", "R410Z"}, {"pln_sluzby", "R415Z"}, {"pln_vyvoz", "R430Z"}, {"dod_dop_nrg", "R425Z"},
          {"pln_zaslani", "R435Z"}, {"pln_ost", "R440Z"}}},
        {"Veta3", {{"tri_pozb", "R810Z"}, {"tri_dozb", "R815Z"}}},
        {"Veta4",
         {{"pln23", "R310Z"}, {"odp_tuz23_nar", "R310D"}, {"odp_tuz23", "R310DK"},
          {"pln5", "R315Z"}, {"odp_tuz5_nar", "R315D"}, {"odp_tuz5", "R315DK"},
          {"dov_cu23", "R320Z"}, {"odp_cu23_nar", "R320D"}, {"odp_cu23", "R320DK"},
          {"dov_cu5", "R325Z"}, {"odp_cu5_nar", "R325D"}, {"odp_cu5", "R325DK"},
          {"nar_zdp23", "R330Z"}, {"od_zdp23", "R330D"}, {"odkr_zdp23", "R330DK"},
          {"nar_zdp5", "R335Z"}, {"od_zdp5", "R335D"}, {"odkr_zdp5", "R335DK"},
          {"odp_rez_nar", "R370D"}, {"odp_rezim", "R370DK"}, {"odp_sum_nar", "R47D"}, {"odp_sum_kr", "R47DK"},
          {"nar_maj", "R360Z"}, {"od_maj", "R360D"}, {"odkr_maj", "R360DK"}}},
    };
    return v;
}

// Veta5 and Veta6, the same in both layouts but for the new coefficient's decimals.
// In the layout from 2011 the amounts are whole crowns and the settlement of
// the deduction (line 61 of the older form) is no field any more.
void zapisVety56(Pisemnost& p, const MemTable& u, int desetinnaKoef, bool dp3)
{
    p.veta(QStringLiteral("Veta5"));
    kodCastky(p, "plnosv_kf", u, "R530Z", dp3);
    kodCastky(p, "pln_nkf", u, "R520Z", dp3);
    kodCastky(p, "plnosv_nkf", u, "R540Z", dp3);
    // The decimals come from the caller: none for the layout from 2011, two for the older one. The
    // coefficient R560K below takes two in both.
    p.kod(QStringLiteral("koef_p20_nov"), pisemnost::Koeficient(c(u, "R550K"), desetinnaKoef));
    kodCastky(p, "odp_uprav_kf", u, "R52D", dp3);
    // The coefficient decides for the pair: with R560K null or zero, neither it nor the amount
    // R560D is written.
    if (nenulove(u, "R560K")) {
        p.kod(QStringLiteral("koef_p20_vypor"), pisemnost::Koeficient(c(u, "R560K"), 2));
        kodCastky(p, "vypor_odp", u, "R560D", dp3);
    }
    p.zavriRadkem();
    // The two tables differ in one entry, vyrov_odp from R580D, which the layout from 2011 does
    // not have. An amount standing there is reported by RadkyMimoDP3.
    static const std::vector<Veta> veta6DP3 = {
        {"Veta6",
         {{"uprav_odp", "R570D", Kdy::NenulovePole}, {"dan_vrac", "R600D"}, {"dan_zocelk", "R63D"},
          {"odp_zocelk", "R64D"}, {"dano_da", "R65D"}, {"dano_no", "R66D"}, {"dano", "R710D"}}}};
    static const std::vector<Veta> veta6DP2 = {
        {"Veta6",
         {{"uprav_odp", "R570D", Kdy::NenulovePole}, {"vyrov_odp", "R580D", Kdy::NenulovePole},
          {"dan_vrac", "R600D"}, {"dan_zocelk", "R63D"}, {"odp_zocelk", "R64D"}, {"dano_da", "R65D"},
          {"dano_no", "R66D"}, {"dano", "R710D"}}}};
    zapisVety(p, u, dp3 ? veta6DP3 : veta6DP2, dp3);
}

// One field of the return record that is not a line amount. The length is given for the text
// fields; the other types carry 0.
struct PoleU004 {
    const char* jmeno;
    MemFieldType typ;
    int delka;
};

// The header and period fields of the return record; the line amounts follow
// from the list of lines.
const PoleU004 poleU004[] = {
    {"ObdobiDPH", MemFieldType::Integer, 0}, {"ObdobiDPH2", MemFieldType::Integer, 0},
    {"DatDPH1", MemFieldType::Date, 0}, {"DatDPH2", MemFieldType::Date, 0},
    {"R201X", MemFieldType::String, 1}, {"R101X", MemFieldType::String, 1}, {"R102X", MemFieldType::String, 1},
    {"R103X", MemFieldType::String, 1}, {"P1", MemFieldType::String, 1}, {"P2", MemFieldType::String, 1},
    {"P3", MemFieldType::String, 1}, {"A1", MemFieldType::String, 1}, {"A2", MemFieldType::String, 1},
    {"A3", MemFieldType::String, 1}, {"A4", MemFieldType::String, 1}, {"A6", MemFieldType::String, 3},
    {"KrajFU", MemFieldType::String, 30}, {"MestoFU", MemFieldType::String, 30}, {"KodFU", MemFieldType::String, 3},
    {"KodUzPrac", MemFieldType::String, 4}, {"DIC", MemFieldType::String, 15}, {"RCislo", MemFieldType::String, 10},
    {"NazevPO1", MemFieldType::String, 40}, {"NazevPO2", MemFieldType::String, 40}, {"NazevPO3", MemFieldType::String, 20},
    {"PrijmFO", MemFieldType::String, 30}, {"JmenoFO", MemFieldType::String, 15}, {"TitulFO", MemFieldType::String, 4},
    {"Misto", MemFieldType::String, 30}, {"PSC", MemFieldType::String, 5}, {"Telefon1", MemFieldType::String, 20},
    {"Ulice", MemFieldType::String, 30}, {"CP", MemFieldType::String, 10}, {"CPop", MemFieldType::String, 10},
    {"COri", MemFieldType::String, 10}, {"Telefax", MemFieldType::String, 20}, {"Email", MemFieldType::String, 40},
    {"Kraj", MemFieldType::String, 40}, {"Stat", MemFieldType::String, 30}, {"Cinnost1", MemFieldType::String, 50},
    {"Cinnost2", MemFieldType::String, 50}, {"OKEC", MemFieldType::String, 6}, {"ZOmesic", MemFieldType::String, 2},
    {"ZOctvrtleti", MemFieldType::String, 2}, {"ZOrok", MemFieldType::String, 4}, {"Obdobi1", MemFieldType::Integer, 0},
    {"Obdobi2", MemFieldType::Integer, 0}, {"DatDuvodu", MemFieldType::Date, 0}, {"Duvod", MemFieldType::Memo, 0},
    {"PrijmPO", MemFieldType::String, 30}, {"JmenoPO", MemFieldType::String, 15}, {"Postaveni", MemFieldType::String, 80},
    {"OsobaPO", MemFieldType::String, 60}, {"Datum", MemFieldType::Date, 0}, {"Sestavil", MemFieldType::String, 40},
    {"Telefon2", MemFieldType::String, 20}, {"Sest_Jmeno", MemFieldType::String, 20},
    {"Sest_Prijm", MemFieldType::String, 20}, {"Sest_Tel", MemFieldType::String, 20}, {"ZastKod", MemFieldType::String, 2},
    {"ZastTyp", MemFieldType::String, 20}, {"ZastJmeno", MemFieldType::String, 40},
    {"ZastPrijmeni", MemFieldType::String, 40}, {"ZastNazev", MemFieldType::String, 40},
    {"ZastDatNar", MemFieldType::String, 10}, {"ZastEvCislo", MemFieldType::String, 30},
    {"ZastIC", MemFieldType::String, 10}, {"Zastupce1", MemFieldType::String, 80}, {"Zastupce2", MemFieldType::String, 80},
    {"TypDPH1", MemFieldType::String, 3}, {"TypDPH2", MemFieldType::String, 3}, {"Mena", MemFieldType::String, 3},
    {"SHcelkem", MemFieldType::Currency, 0}, {"PocetPriloh", MemFieldType::Integer, 0},
    {"PocetListu", MemFieldType::Integer, 0},
};

}   // namespace

void VytvorU004(MemTable& u004)
{
    // Any earlier fields are dropped first, so the same table can be set up again. All fields have
    // to be added before the table is opened.
    u004.clearFields();
    for (const PoleU004& p : poleU004) u004.addField(QString::fromLatin1(p.jmeno), p.typ, p.delka);
    // The amount fields are taken from the shared list, so a line added to PoleRadku gets its
    // field here without another change.
    for (const QString& p : PoleRadku()) u004.addField(p, MemFieldType::Currency);
    u004.Open();
    u004.Append();
    // The lines are set to zero explicitly because a null means "never computed" to the writers:
    // the layout from 2011 would leave such an attribute out, while a zero is an amount.
    for (const QString& p : PoleRadku()) u004.FieldByName(p).setAsCurrency(Currency());
    u004.Post();
    // The row is stored first and then reopened, so the caller can assign fields at once without
    // calling Edit.
    u004.Edit();
}

// Takes a copy of the values held in the global records TU001 and TH002 at this moment; both must
// be loaded before the call, and later changes to them do not reach the returned structure.
UdajeFirmy NactiUdajeFirmy()
{
    // Trimming here lets ZapisVetuP test the representative's name, number and birth date with a
    // plain isEmpty: a parameter holding only blanks arrives there as empty.
    auto s = [](const auto& f) { return QString(f.str()).trimmed(); };
    UdajeFirmy f;
    f.okec = s(TU001.OKEC);
    f.zastTyp = s(TU001.Zast_Typ);
    f.zastKod = s(TU001.Zast_Kod);
    f.zastNazev = s(TU001.Zast_Nazev);
    f.zastIC = s(TU001.Zast_IC);
    f.zastDatNar = s(TU001.Zast_DatNar);
    f.zastPrijmeni = s(TU001.Zast_Prijm);
    f.zastJmeno = s(TU001.Zast_Jmeno);
    f.zastEvCislo = s(TU001.Zast_EvCislo);
    f.idds = s(TH002.IDDS);
    return f;
}

pisemnost::Obalka ObalkaDP3()
{
    return {QStringLiteral("DPHDP3"), QStringLiteral("03.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()};
}

pisemnost::Obalka ObalkaDP2()
{
    return {QStringLiteral("DPHDP2"), QStringLiteral("01.01"), pisemnost::NazevSW(), pisemnost::VerzeSW()};
}

QStringList RadkyDuvodu(const QString& duvod)
{
    constexpr int delka = 72;
    QStringList r;
    QString text = duvod;
    // Both kinds of carriage return end as a line feed, so the split below needs to know one
    // separator only.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        // Runs of blanks and tabs become single blanks, which makes the blank the only character
        // to break at. A blank line becomes empty here and yields no piece.
        QString zbytek = radek.simplified();
        while (!zbytek.isEmpty()) {
            // The search for a blank starts at index 72, one past the last character that fits, so
            // words filling exactly 72 characters stay whole. With blanks at 60 and 72 the cut is
            // at 72; with blanks at 60 and 75 it is at 60.
            int i = int(std::min<qsizetype>(zbytek.size(), delka));
            if (i < zbytek.size()) {
                // broken at the last blank within the record, unless one word fills it
                const int mezera = int(zbytek.lastIndexOf(QLatin1Char(' '), i));
                // Without a blank in reach the search gives -1 and the word is cut hard at 72
                // characters. The cut is never at 0, so each round shortens the rest and the loop
                // ends.
                if (mezera > 0) i = mezera;
            }
            r << zbytek.left(i).trimmed();
            // Trimming removes the blank at the break, so the next piece starts with a word.
            zbytek = zbytek.mid(i).trimmed();
        }
    }
    return r;
}

QString FormaPriznani(const QString& p2, const QString& p3)
{
    // Only a capital "X" counts as a mark. P2 alone gives "O", P3 alone "D", both together "E";
    // with neither the return is regular, whatever the other marks of the record say.
    const bool opravne = p2 == QLatin1String("X");
    const bool dodatecne = p3 == QLatin1String("X");
    if (dodatecne) return opravne ? QStringLiteral("E") : QStringLiteral("D");
    return opravne ? QStringLiteral("O") : QStringLiteral("B");
}

QString RadkyMimoDP3(const MemTable& u004)
{
    // Any amount other than zero is reported, a negative one too. ZapisDPHDP3 does not run this
    // test itself, so it belongs before the call.
    if (nenulove(u004, "R580D"))
        return QStringLiteral("Řádek „Vypořádání odpočtu daně“ (%1) současné přiznání k DPH nemá - "
                              "částku uveďte v úpravě odpočtu daně !")
            .arg(pisemnost::CastkaKc(c(u004, "R580D")));
    return {};
}

Pisemnost ZapisDPHDP3(const ZdrojPisemnosti& z)
{
    const MemTable& u = *z.u004;
    Pisemnost p(ObalkaDP3());
    p.veta(QStringLiteral("VetaD"));
    zapisObdobi(p, z);
    // This mark decides both about the finding date here and about the reasons at the end.
    const bool dodatecne = t(u, "P3") == QLatin1String("X");
    // A supplementary return whose finding date was not entered leaves the
    // date out rather than writing an empty one, which no date form accepts;
    // the portal then asks for it.
    const QDate zjisteno = u.FieldByName(QStringLiteral("DatDuvodu")).AsDate();
    // A date left in the record of a return that is not supplementary is ignored.
    if (dodatecne && zjisteno.isValid()) p.kod(QStringLiteral("d_zjist"), pisemnost::Datum(zjisteno));
    p.kod(QStringLiteral("dapdph_forma"), FormaPriznani(t(u, "P2"), t(u, "P3")));
    const QString a6 = t(u, "A6").trimmed();
    // A blank A6 leaves the attribute out altogether, since it has no meaning as an empty code.
    if (!a6.isEmpty()) p.kod(QStringLiteral("kod_zo"), Pisemnost::Unik(a6));
    p.kod(QStringLiteral("typ_platce"), t(u, "A2") == QLatin1String("X") ? QStringLiteral("I") : QStringLiteral("P"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("DP3"));
    p.zavri();
    ZapisVetuP(p, u, z.firma, DruhVetyP::DP3);
    // The last argument selects whole crowns and the leaving out of lines never computed; it has
    // to agree with the one given to zapisVety56.
    zapisVety(p, u, vetyDP3(), true);
    zapisVety56(p, u, 0, true);
    // The reasons go in records of 72 characters each, numbered in order.
    const QStringList duvody = RadkyDuvodu(t(u, "Duvod"));
    // Reasons typed into a return that is not supplementary stay in the record and do not reach
    // the file. Each piece becomes one VetaR, numbered from 1.
    if (dodatecne) {
        for (qsizetype i = 0; i < duvody.size(); ++i) {
            p.veta(QStringLiteral("VetaR"));
            p.kod(QStringLiteral("kod_sekce"), QStringLiteral("D"));
            p.udaj(QStringLiteral("t_prilohy"), duvody.at(i));
            p.kod(QStringLiteral("poradi"), QString::number(i + 1));
            p.zavri(true);
        }
    }
    // Finishes the document, so it comes after the last record.
    p.dokonci();
    return p;
}

Pisemnost ZapisDPHDP2(const ZdrojPisemnosti& z)
{
    const MemTable& u = *z.u004;
    Pisemnost p(ObalkaDP2());
    p.veta(QStringLiteral("VetaD"));
    zapisObdobi(p, z);
    // The payer type is fixed here; the mark A2 is read only for the layout from 2011.
    p.kod(QStringLiteral("typ_platce"), QStringLiteral("P"));
    p.kod(QStringLiteral("dokument"), QStringLiteral("DP2"));
    // The older layout knows the corrective and supplementary forms too.
    p.kod(QStringLiteral("dapdph_forma"), FormaPriznani(t(u, "P2"), t(u, "P3")));
    p.zavri();
    ZapisVetuP(p, u, z.firma, DruhVetyP::DP2);
    // The older layout takes the amounts as they stand, with their decimals, and keeps the
    // attributes of lines never computed.
    zapisVety(p, u, vetyDP2(), false);
    zapisVety56(p, u, 2, false);
    p.dokonci();
    return p;
}

} // namespace dph
