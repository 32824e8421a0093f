#include "shared/records/ts002.h"
#include "shared/context/th002.h"

TS002Rec TS002;

namespace {

// The closing lines of a receipt of a new cash desk.
QString patickaParagonu()
{
    QString t = QStringLiteral("     *** Děkujeme za váš nákup ***");
    for (int i = 0; i < 7; ++i) t += QStringLiteral("\r\n");
    return t + QStringLiteral(".\r\n");
}

QString bezCarekNaKonci(QString s)
{
    while (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s;
}

} // namespace

const std::vector<RecordField<TS002Rec>>& TS002Rec::pole()
{
    static const std::vector<RecordField<TS002Rec>> p = {
        {"HLEDEJPOLF3", &TS002Rec::HledejPolF3},
        {"VYDEJNUL", &TS002Rec::VydejNul},
        {"HESLO_PZ", &TS002Rec::Heslo_PZ},
        {"TEXTFA", &TS002Rec::TextFA},
        {"KNIHASDOK", &TS002Rec::KnihaSDok},
        {"KNIHASVYD", &TS002Rec::KnihaSVyd},
        {"KNIHADODL", &TS002Rec::KnihaDodL},
        {"KNIHAPOHL", &TS002Rec::KnihaPohl},
        {"KNIHAPOHZ", &TS002Rec::KnihaPohZ},
        {"KNIHAPROD", &TS002Rec::KnihaProd},
        {"KNIHASPOK", &TS002Rec::KnihaSPok},
        {"KNIHAUHRF", &TS002Rec::KnihaUhrF},
        {"KNIHAPOBJ", &TS002Rec::KnihaPObj},
        {"KNIHAVOBJ", &TS002Rec::KnihaVObj},
        {"KNIHACNAB", &TS002Rec::KnihaCNab},
        {"KNIHACPOP", &TS002Rec::KnihaCPop},
        {"KNIHACEND", &TS002Rec::KnihaCenD},
        {"KNIHAPOKL", &TS002Rec::KnihaPokl},
        {"KNIHAPREV", &TS002Rec::KnihaPrev},
        {"KNIHAREKL", &TS002Rec::KnihaRekl},
        {"KNIHAPRON", &TS002Rec::KnihaPron},
        {"KNIHAKOMS", &TS002Rec::KnihaKomS},
        {"KNIHAUCTO", &TS002Rec::KnihaUcto},
        {"KNIHAFVSK", &TS002Rec::KnihaFVSK},
        {"KNIHAZAKS", &TS002Rec::KnihaZakS},
        {"KNIHAPREC", &TS002Rec::KnihaPrec},
        {"KNIHAPROD2", &TS002Rec::KnihaProd2},
        {"SKLADPROD2", &TS002Rec::SkladProd2},
        {"FORUHRH", &TS002Rec::ForUhrH},
        {"FORUHRF", &TS002Rec::ForUhrF},
        {"NEUHRFA", &TS002Rec::NeuhrFa},
        {"VYBERSKLAD", &TS002Rec::VyberSklad},
        {"SEZNAMSKLADU", &TS002Rec::SeznamSkladu},
        {"SEZNAMSKLADU2", &TS002Rec::SeznamSkladu2},
        {"SEZNAMSKLADU3", &TS002Rec::SeznamSkladu3},
        {"CARKOD1", &TS002Rec::CarKod1},
        {"PORTTISKCK", &TS002Rec::PortTiskCK},
        {"CKVAHAPREF", &TS002Rec::CKVahaPref},
        {"CKVAHAPOL1", &TS002Rec::CKVahaPol1},
        {"CKVAHAPOLX", &TS002Rec::CKVahaPolX},
        {"CKVAHAMNOZ1", &TS002Rec::CKVahaMnoz1},
        {"CKVAHAMNOZX", &TS002Rec::CKVahaMnozX},
        {"PRODSKLAD", &TS002Rec::ProdSklad},
        {"PRODDP", &TS002Rec::ProdDp},
        {"PRODDPPKAR", &TS002Rec::ProdDpPKar},
        {"PRODDPDODL", &TS002Rec::ProdDpDodL},
        {"PRODDPFAKT", &TS002Rec::ProdDpFakt},
        {"PPFORUHRKA", &TS002Rec::PPForUhrKa},
        {"PPFORUHRDL", &TS002Rec::PPForUhrDL},
        {"PPFORUHRFA", &TS002Rec::PPForUhrFA},
        {"PPPLATKAR", &TS002Rec::PPPlatKar},
        {"PPKNIHAFA", &TS002Rec::PPKnihaFa},
        {"PPVYBERNUL", &TS002Rec::PPVyberNul},
        {"PPAUTO1KS", &TS002Rec::PPAuto1ks},
        {"TYPSLEVY", &TS002Rec::TypSlevy},
        {"PROCSLEVY", &TS002Rec::ProcSlevy},
        {"TYPPRODPP", &TS002Rec::TypProdPP},
        {"SEZNAMPROD", &TS002Rec::SeznamProd},
        {"PPKODCS", &TS002Rec::PPkodCS},
        {"PPBAUD", &TS002Rec::PPBaud},
        {"PPTEXT1", &TS002Rec::PPTEXT1},
        {"DISPLEJ", &TS002Rec::Displej},
        {"SUPLIK", &TS002Rec::Suplik},
        {"KODKASA", &TS002Rec::KodKasa},
        {"KODNUZKY", &TS002Rec::KodNuzky},
        {"PPDOTAZTISK", &TS002Rec::PPDotazTisk},
        {"PPZALOHADL", &TS002Rec::PPZalohaDL},
        {"PPTERMZPUS", &TS002Rec::PPTermZpus},
        {"PPTERMHOST", &TS002Rec::PPTermHost},
        {"PARAGONNAME", &TS002Rec::ParagonName},
        {"PARAGONFONT", &TS002Rec::ParagonFont},
        {"PARAGONSIZE", &TS002Rec::ParagonSize},
        {"UKAZVOCENY", &TS002Rec::UkazVOceny},
        {"KODNAZ", &TS002Rec::KodNaz},
        {"KODCEN", &TS002Rec::KodCen},
        {"POSTOVNEPOL", &TS002Rec::PostovnePol},
        {"POSTOVNEZPUS", &TS002Rec::PostovneZpus},
    };
    return p;
}

void NaplnS002(ParamRow& r)
{
    r.set("CU", TH002.LanCisloPC);
    r.set("HLEDEJPOLF3", 1);
    r.set("VYDEJNUL", QStringLiteral("N"));
    r.set("HESLO_PZ", 0);
    r.set("KNIHASDOK", 1);
    r.set("KNIHASVYD", 1);
    r.set("KNIHADODL", 1);
    r.set("KNIHAPOHL", 1);
    r.set("KNIHAPOHZ", 1);
    r.set("KNIHAPROD", 1);
    r.set("KNIHASPOK", 1);
    r.set("KNIHAUHRF", 0);
    r.set("KNIHAPOBJ", 1);
    r.set("KNIHAVOBJ", 1);
    r.set("KNIHACNAB", 1);
    r.set("KNIHACPOP", 1);
    r.set("KNIHACEND", 1);
    r.set("KNIHAPOKL", 1);
    r.set("KNIHAPREV", 1);
    r.set("KNIHAREKL", 1);
    r.set("KNIHAPRON", 1);
    r.set("KNIHAKOMS", 1);
    r.set("KNIHAUCTO", 1);
    r.set("KNIHAFVSK", 1);
    r.set("KNIHAZAKS", 1);
    r.set("KNIHAPREC", 1);
    r.set("KNIHAPROD2", 0);
    r.set("SKLADPROD2", QStringLiteral(""));
    r.set("FORUHRH", QStringLiteral("H"));
    r.set("FORUHRF", QStringLiteral("F"));
    r.set("NEUHRFA", 1);
    r.set("VYBERSKLAD", 0);
    r.set("SEZNAMSKLADU", QStringLiteral(""));
    r.set("SEZNAMSKLADU2", QStringLiteral(""));
    r.set("SEZNAMSKLADU3", QStringLiteral(""));
    r.set("CARKOD1", 0);
    r.set("PORTTISKCK", 1);
    r.set("CKVAHAPREF", QStringLiteral(""));
    r.set("CKVAHAPOL1", 0);
    r.set("CKVAHAPOLX", 0);
    r.set("CKVAHAMNOZ1", 0);
    r.set("CKVAHAMNOZX", 0);
    r.set("PRODSKLAD", 1);
    r.set("PRODDP", QStringLiteral("56"));
    r.set("PRODDPPKAR", QStringLiteral("56"));
    r.set("PRODDPDODL", QStringLiteral("52"));
    r.set("PRODDPFAKT", QStringLiteral("51"));
    r.set("PPFORUHRKA", QStringLiteral("F"));
    r.set("PPFORUHRDL", QStringLiteral("F"));
    r.set("PPFORUHRFA", QStringLiteral("F"));
    r.set("PPPLATKAR", QStringLiteral("01"));
    r.set("PPKNIHAFA", 1);
    r.set("PPVYBERNUL", QStringLiteral("N"));
    r.set("PPAUTO1KS", QStringLiteral(""));
    r.set("TYPSLEVY", QStringLiteral(""));
    r.set("PROCSLEVY", Currency::fromInt(0));
    r.set("TYPPRODPP", 1);
    r.set("SEZNAMPROD", QStringLiteral(""));
    r.set("PPKODCS", QStringLiteral(""));
    r.set("PPBAUD", 1200);
    r.set("PPTEXT1", patickaParagonu());
    r.set("DISPLEJ", 0);
    r.set("SUPLIK", 0);
    r.set("KODKASA", QStringLiteral(""));
    r.set("KODNUZKY", QStringLiteral(""));
    r.set("PPDOTAZTISK", 0);
    r.set("PPZALOHADL", 0);
    r.set("PARAGONNAME", QStringLiteral("EPSON TM-T70 Receipt"));
    r.set("PARAGONFONT", QStringLiteral("FontA24"));
    r.set("PARAGONSIZE", 9);
    r.set("UKAZVOCENY", 0);
    r.set("POSTOVNEZPUS", 0);
    r.set("UZEL", 0);
    r.set("TISKSKLDOK", 0);
    r.set("TISKPREVDL", 1);
    r.set("TISKPRODDL", 1);
    r.set("TISKPRODFA", 1);
    r.set("TISKPRODHO", 1);
    r.set("TISKPOLPAR", 1);
    r.set("ZAPCENA1", QStringLiteral("1"));
    r.set("ZAPCENA2", QStringLiteral("1"));
    r.set("ZPUSUHRF", QStringLiteral(""));
}

void NaplnTS002(const ParamRow& row, TS002Rec& r)
{
    copyRow(row, TS002Rec::pole(), r);
    r.SeznamSkladu = bezCarekNaKonci(r.SeznamSkladu);
    r.SeznamSkladu2 = RozvinSeznamSkladu(bezCarekNaKonci(r.SeznamSkladu2));
    r.SeznamSkladu3 = bezCarekNaKonci(r.SeznamSkladu3);
    r.KodZeme.clear();
}

void PrevezmiPrepisyS002(const ParamRow& s002, const TS002Rec& ts002, TS001Rec& ts001)
{
    if (ts002.SeznamSkladu2.isEmpty() && ts001.S011_Mistni == 2) ts001.S011_Mistni = 1;
    const struct { const char* sloupec; int16_t* pole; } tisky[] = {
        {"TISKSKLDOK", &ts001.TiskSklDok}, {"TISKPREVDL", &ts001.TiskPrevDL}, {"TISKPRODDL", &ts001.TiskProdDL},
        {"TISKPRODFA", &ts001.TiskProdFa}, {"TISKPRODHO", &ts001.TiskProdHo}, {"TISKPOLPAR", &ts001.TiskPolPar},
        {"TISKVYDPRO", &ts001.TiskVydPro},
    };
    for (const auto& t : tisky)
        if (s002.integer(t.sloupec) > 0) *t.pole = int16_t(s002.integer(t.sloupec));
    if (!s002.isNull("PPKODPROD")) ts001.PPKodProd = int16_t(s002.integer("PPKODPROD"));
    if (!s002.isNull("OBJPVNITRO")) ts001.ObjPVnitro = int16_t(s002.integer("OBJPVNITRO"));
    if (s002.integer("TISKPOKLUZ") > 0) ts001.TiskPoklUz = int16_t(s002.integer("TISKPOKLUZ"));
}

QString RozvinSeznamSkladu(const QString& seznam)
{
    if (!seznam.contains(QLatin1Char('-')) && !seznam.contains(QLatin1String(".."))) return seznam;
    QString s = seznam;
    s.replace(QLatin1String(".."), QLatin1String("-"));
    if (!s.endsWith(QLatin1Char(','))) s += QLatin1Char(',');
    auto cislo = [](const QString& b) {
        bool ok = false;
        int v = b.toInt(&ok);
        return ok ? v : 1;
    };
    QString buf, vysledek;
    int od = 0;
    for (QChar c : s) {
        if (c.isDigit()) {
            if (buf.size() < 9) buf += c;   // no warehouse number is that long; keeps the count finite
        } else if (c == QLatin1Char('-')) {
            od = cislo(buf);
            buf.clear();
        } else if (c == QLatin1Char(',')) {
            if (od != 0) {
                const int doC = cislo(buf);
                // A range of more warehouses than exist is a typing error; it is cut, not spun.
                for (int i = od; i <= doC && i - od < 10000; ++i) vysledek += QString::number(i) + QLatin1Char(',');
            } else {
                vysledek += buf + QLatin1Char(',');
            }
            buf.clear();
            od = 0;
        }
    }
    vysledek.chop(1);
    return vysledek;
}
