#include "shared/records/tu001.h"
#include "shared/context/th002.h"

TU001Rec TU001;
TU002Rec TU002;

const std::vector<RecordField<TU001Rec>>& TU001Rec::pole()
{
    static const std::vector<RecordField<TU001Rec>> p = {
        {"MES", &TU001Rec::Mes},
        {"ROK", &TU001Rec::Rok},
        {"UCTOPIS", &TU001Rec::UctOpis},
        {"UCTPRIMES", &TU001Rec::UctPriMes},
        {"KNIHAU1", &TU001Rec::KnihaU1},
        {"KNIHAU2", &TU001Rec::KnihaU2},
        {"KNIHAU3", &TU001Rec::KnihaU3},
        {"U1OBDUCT", &TU001Rec::U1ObdUct},
        {"UCTSTRED", &TU001Rec::UctStred},
        {"UCTANAL", &TU001Rec::UctAnal},
        {"UCTVYKON", &TU001Rec::UctVykon},
        {"UCTZAK", &TU001Rec::UctZak},
        {"POMUCET", &TU001Rec::PomUcet},
        {"ZPUSKR1", &TU001Rec::ZpusKR1},
        {"UCETKR1", &TU001Rec::UcetKR1},
        {"UCETKR2", &TU001Rec::UcetKR2},
        {"KURZBV", &TU001Rec::KurzBV},
        {"UCETPOPUHR", &TU001Rec::UcetPopUhr},
        {"JUROZUCTDP", &TU001Rec::JURozuctDP},
        {"JUROZUCTDPH", &TU001Rec::JURozuctDPH},
        {"JUZAOKROZ", &TU001Rec::JUZaokRoz},
        {"JUDPUHRFVU", &TU001Rec::JUDPuhrFVU},
        {"JUDPUHRFVS", &TU001Rec::JUDPuhrFVS},
        {"JUDPZBOZI", &TU001Rec::JUDPzbozi},
        {"JUDPSLUZBY", &TU001Rec::JUDPsluzby},
        {"JUOBDUCT", &TU001Rec::JUObdUct},
        {"JUPOZNUHRF", &TU001Rec::JUPoznUhrF},
        {"FPKNIHA", &TU001Rec::FPKniha},
        {"FPFUHR", &TU001Rec::FPFUhr},
        {"FPSTRED", &TU001Rec::FPStred},
        {"FPUCTPOZAP", &TU001Rec::FPUctPoZap},
        {"FPDATUCT", &TU001Rec::FPDatUct},
        {"FPOBDUCT", &TU001Rec::FPObdUct},
        {"FPUCET", &TU001Rec::FPUcet},
        {"FPUCETZAOK", &TU001Rec::FPUcetZaok},
        {"FPSTREDZAOK", &TU001Rec::FPStredZaok},
        {"FPANALZAOK", &TU001Rec::FPAnalZaok},
        {"FPVYKONZAOK", &TU001Rec::FPVykonZaok},
        {"FPZAKZAOK", &TU001Rec::FPZakZaok, Conversion::NumberText},
        {"FPUCETBD", &TU001Rec::FPUcetBD},
        {"FPUCETBD0", &TU001Rec::FPUcetBD0},
        {"FPUCETND", &TU001Rec::FPUcetND},
        {"FPZPUS321", &TU001Rec::FPZpus321},
        {"FPZPUSZAUC", &TU001Rec::FPZpusZauc},
        {"FPTEXTZAUCT", &TU001Rec::FPTextZauct},
        {"FPTISKUCDOK", &TU001Rec::FPTiskUcDok},
        {"FPTISKLIKVL", &TU001Rec::FPTiskLikvL},
        {"FPPOCDNU", &TU001Rec::FPPocDnu},
        {"FPZAPISDP", &TU001Rec::FPZapisDP},
        {"FPZAPISMNOZ", &TU001Rec::FPZapisMnoz},
        {"FPSCHVALZP", &TU001Rec::FPSchvalZp},
        {"FPSCHVALV1", &TU001Rec::FPSchvalV1},
        {"FPSCHVALV2", &TU001Rec::FPSchvalV2},
        {"FPUCETDPHR1", &TU001Rec::FPUcetDPHR1},
        {"FPUCETDPHR2", &TU001Rec::FPUcetDPHR2},
        {"FPUCETDPHR3", &TU001Rec::FPUcetDPHR3},
        {"FVKNIHA", &TU001Rec::FVKniha},
        {"FVKNIHANAJ", &TU001Rec::FVKnihaNaj},
        {"FVFUHR", &TU001Rec::FVFUhr},
        {"FVFUHRNAJ", &TU001Rec::FVFUhrNaj},
        {"FVSTRED", &TU001Rec::FVStred},
        {"FVZAK", &TU001Rec::FVZak},
        {"FVZAOKR", &TU001Rec::FVZaokr},
        {"FVZAPISCELK", &TU001Rec::FVZapisCelk},
        {"FVTEXT", &TU001Rec::FVText},
        {"FVUCTPOZAP", &TU001Rec::FVUctPoZap},
        {"FVDATUCT", &TU001Rec::FVDatUct},
        {"FVOBDUCT", &TU001Rec::FVObdUct},
        {"FVUCET", &TU001Rec::FVUcet},
        {"FVUCETZAOK", &TU001Rec::FVUcetZaok},
        {"FVSTREDZAOK", &TU001Rec::FVStredZaok},
        {"FVANALZAOK", &TU001Rec::FVAnalZaok},
        {"FVVYKONZAOK", &TU001Rec::FVVykonZaok},
        {"FVZAKZAOK", &TU001Rec::FVZakZaok, Conversion::NumberText},
        {"FVUCETBD", &TU001Rec::FVUcetBD},
        {"FVUCETBD0", &TU001Rec::FVUcetBD0},
        {"FVUCETND", &TU001Rec::FVUcetND},
        {"FVZPUS311", &TU001Rec::FVZpus311},
        {"FVZPUSZAUC", &TU001Rec::FVZpusZauc},
        {"FVTEXTZAUCT", &TU001Rec::FVTextZauct},
        {"FVTISKUCDOK", &TU001Rec::FVTiskUcDok},
        {"FVPOCDNU", &TU001Rec::FVPocDnu},
        {"FVZAPISDP", &TU001Rec::FVZapisDP},
        {"FVZAPISSLEVY", &TU001Rec::FVZapisSlevy},
        {"FVUHRADAH", &TU001Rec::FVUhradaH},
        {"FVEXPORTXML", &TU001Rec::FVExportXML},
        {"PKKNIHA", &TU001Rec::PKKniha},
        {"PKZAPISPOL", &TU001Rec::PKZapisPol},
        {"PKZAPISSTR", &TU001Rec::PKZapisStr},
        {"PKZAPISZAK", &TU001Rec::PKZapisZak},
        {"PKNULPOPIS", &TU001Rec::PKNulPopis},
        {"PKUCTPOZAP", &TU001Rec::PKUctPoZap},
        {"PKUCTPOL", &TU001Rec::PKUctPol},
        {"PKUCOBDOBI", &TU001Rec::PKUcObdobi},
        {"PKZAOKDOK", &TU001Rec::PKZaokDok},
        {"PKTISKPDPO", &TU001Rec::PKTiskPDPo},
        {"PKTISKVDPO", &TU001Rec::PKTiskVDPo},
        {"PKTISKPD", &TU001Rec::PKTiskPD},
        {"PKTISKVD", &TU001Rec::PKTiskVD},
        {"PKTISKPV1", &TU001Rec::PKTiskPV1},
        {"PKPRENUCT", &TU001Rec::PKPrenUct},
        {"PKPRENSKL", &TU001Rec::PKPrenSkl},
        {"BAMZDYKSYM", &TU001Rec::BaMzdyKSym},
        {"BAMZDYUCET", &TU001Rec::BaMzdyUcet},
        {"BAPOHPREPL", &TU001Rec::BaPohPrepl},
        {"BAPOHNEDOPL", &TU001Rec::BaPohNedopl},
        {"BAFVPARUHR", &TU001Rec::BaFVParUhr},
        {"BAFVPARDAL", &TU001Rec::BaFVParDal},
        {"BAFPTEXTUHR", &TU001Rec::BaFPTextUhr},
        {"BAFVTEXTUHR", &TU001Rec::BaFVTextUhr},
        {"BATEXTOSTATNI", &TU001Rec::BaTextOstatni},
        {"BAPREDKONTACE", &TU001Rec::BaPredkontace},
        {"BANAZEVPUCTU", &TU001Rec::BaNazevPUctu},
        {"BAZAPISUHRAD", &TU001Rec::BaZapisUhrad},
        {"PRNAZEVZN", &TU001Rec::PRNazevZn},
        {"PRCESTAZN", &TU001Rec::PRCestaZn},
        {"PRKNIHAT", &TU001Rec::PRKnihaT},
        {"PRKNIHAZ", &TU001Rec::PRKnihaZ},
        {"PRPLATTITUL", &TU001Rec::PRPlatTitul},
        {"PRZUCTPOPL", &TU001Rec::PRZuctPopl},
        {"PRUCELPLATBY", &TU001Rec::PrUcelPlatby},
        {"PRTRIDFA", &TU001Rec::PrTridFa},
        {"NULBP1", &TU001Rec::NulBP1},
        {"UCVYKUCTY", &TU001Rec::UcVykUcty},
        {"UCVYKFORMA", &TU001Rec::UcVykForma},
        {"UCVYKPREDMET", &TU001Rec::UcVykPredmet},
        {"UCVYKOSOBAU", &TU001Rec::UcVykOsobaU},
        {"UCVYKOSOBAZ", &TU001Rec::UcVykOsobaZ},
        {"UCVYKROZSAH", &TU001Rec::UcVykRozsah},
        {"UCVYKKORROZ", &TU001Rec::UcVykKorRoz},
        {"UCVYKKORVYS", &TU001Rec::UcVykKorVys},
        {"TRIDAN", &TU001Rec::TridaN},
        {"TRIDAV", &TU001Rec::TridaV},
        {"VYSLNAZEV1", &TU001Rec::VyslNazev1},
        {"VYSLNAZEV2", &TU001Rec::VyslNazev2},
        {"VYSLNAZEV3", &TU001Rec::VyslNazev3},
        {"UCETZZ", &TU001Rec::UcetZZ},
        {"UCETPR", &TU001Rec::UcetPR},
        {"UCETKR", &TU001Rec::UcetKR},
        {"UCETDAN", &TU001Rec::UcetDan},
        {"UCETHVVR", &TU001Rec::UcetHVVR},
        {"KATUCJEDNOTKY", &TU001Rec::KatUcJednotky},
        {"SAZBADP", &TU001Rec::SazbaDP},
        {"KRAJFU", &TU001Rec::KrajFU},
        {"MESTOFU", &TU001Rec::MestoFU},
        {"KODFU", &TU001Rec::KodFU},
        {"KODUZPRAC", &TU001Rec::KodUzPrac},
        {"KODZDOBD", &TU001Rec::KodZdObd},
        {"OSOBAIDENT", &TU001Rec::OsobaIdent},
        {"NAZEVPO1", &TU001Rec::NazevPO1},
        {"NAZEVPO2", &TU001Rec::NazevPO2},
        {"NAZEVPO3", &TU001Rec::NazevPO3},
        {"JMENOFO", &TU001Rec::JmenoFO},
        {"PRIJMFO", &TU001Rec::PrijmFO},
        {"TITULFO", &TU001Rec::TitulFO},
        {"ULICE", &TU001Rec::Ulice},
        {"CPOP", &TU001Rec::CPop},
        {"CORI", &TU001Rec::COri},
        {"KRAJ", &TU001Rec::Kraj},
        {"STAT", &TU001Rec::Stat},
        {"CINNOST1", &TU001Rec::Cinnost1},
        {"CINNOST2", &TU001Rec::Cinnost2},
        {"OKEC", &TU001Rec::OKEC},
        {"ZAST_TYP", &TU001Rec::Zast_Typ},
        {"ZAST_KOD", &TU001Rec::Zast_Kod},
        {"ZAST_JMENO", &TU001Rec::Zast_Jmeno},
        {"ZAST_PRIJM", &TU001Rec::Zast_Prijm},
        {"ZAST_DATNAR", &TU001Rec::Zast_DatNar, Conversion::DateText},
        {"ZAST_NAZEV", &TU001Rec::Zast_Nazev},
        {"ZAST_IC", &TU001Rec::Zast_IC},
        {"ZAST_EVCISLO", &TU001Rec::Zast_EvCislo},
        {"JMENOPO", &TU001Rec::JmenoPO},
        {"PRIJMPO", &TU001Rec::PrijmPO},
        {"POSTAVENI", &TU001Rec::Postaveni},
        {"SEST_JMENO", &TU001Rec::Sest_Jmeno},
        {"SEST_PRIJM", &TU001Rec::Sest_Prijm},
        {"SEST_TEL", &TU001Rec::Sest_Tel},
        {"DPH_KOEF", &TU001Rec::DPH_Koef},
        {"AUDPH3", &TU001Rec::AUDPH3},
        {"AUDPH2", &TU001Rec::AUDPH2},
        {"AUDPH1", &TU001Rec::AUDPH1},
        {"OZNACMISTA", &TU001Rec::OznacMista},
        {"UPOMSPLAT", &TU001Rec::UpomSplat},
        {"UPOMTEXTPRVNI", &TU001Rec::UpomTextPrvni},
        {"UPOMINKA1", &TU001Rec::Upominka1},
        {"UPOMINKA2", &TU001Rec::Upominka2},
        {"UPOMINKA3", &TU001Rec::Upominka3},
        {"UZNANIDEN", &TU001Rec::UznaniDen},
        {"UZNANITEXT1", &TU001Rec::UznaniText1},
        {"UZNANITEXT2", &TU001Rec::UznaniText2},
        {"SREZIEZPUS", &TU001Rec::SRezieZpus},
        {"SREZIEZAKR1", &TU001Rec::SRezieZakR1, Conversion::NumberText},
        {"SREZIEZAKR2", &TU001Rec::SRezieZakR2, Conversion::NumberText},
        {"SREZIEUCETRM", &TU001Rec::SRezieUcetRM},
        {"SREZIEUCETRD", &TU001Rec::SRezieUcetRD},
        {"SREZIEZAKV1", &TU001Rec::SRezieZakV1, Conversion::NumberText},
        {"SREZIEZAKV2", &TU001Rec::SRezieZakV2, Conversion::NumberText},
        {"SREZIEUCETV1", &TU001Rec::SRezieUcetV1},
        {"SREZIEUCETV2", &TU001Rec::SRezieUcetV2},
        {"MREZIEZPUS", &TU001Rec::MRezieZpus},
        {"MREZIEUCETN1", &TU001Rec::MRezieUcetN1},
        {"MREZIEUCETN2", &TU001Rec::MRezieUcetN2},
        {"MREZIEUCETRM", &TU001Rec::MRezieUcetRM},
        {"MREZIEUCETRD", &TU001Rec::MRezieUcetRD},
        {"MREZIEZAKV1", &TU001Rec::MRezieZakV1, Conversion::NumberText},
        {"MREZIEZAKV2", &TU001Rec::MRezieZakV2, Conversion::NumberText},
        {"MREZIEUCETV1", &TU001Rec::MRezieUcetV1},
        {"MREZIEUCETV2", &TU001Rec::MRezieUcetV2},
    };
    return p;
}

const std::vector<RecordField<TU002Rec>>& TU002Rec::pole()
{
    static const std::vector<RecordField<TU002Rec>> p = {
        {"FPKNIHA", &TU002Rec::FPKniha},
        {"FVKNIHA", &TU002Rec::FVKniha},
        {"FVTISKFA", &TU002Rec::FVTiskFa},
        {"PKKNIHA", &TU002Rec::PKKniha},
        {"EET_REZIM", &TU002Rec::EET_Rezim},
        {"EET_ZAPISPP", &TU002Rec::EET_ZapisPP},
        {"EET_ZAPISPH", &TU002Rec::EET_ZapisPH},
        {"EET_ZAPISPK", &TU002Rec::EET_ZapisPK},
        {"EET_KONTROLA1", &TU002Rec::EET_Kontrola1},
        {"EET_KONTROLA2", &TU002Rec::EET_Kontrola2},
        {"EET_IDPROV", &TU002Rec::EET_IDprov},
        {"EET_IDPOKL", &TU002Rec::EET_IDpokl},
        {"EET_DATUMOD", &TU002Rec::EET_DatumOd},
        {"WEB_PROHLIZEC", &TU002Rec::Web_Prohlizec},
    };
    return p;
}

void NaplnU001(ParamRow& r)
{
    const int rok = firmYear(2007);
    r.set("MES", 1);
    r.set("ROK", rok);
    r.set("UCTOPIS", QStringLiteral("1"));
    r.set("UCTPRIMES", QStringLiteral("1"));
    r.set("KNIHAU1", 1);
    r.set("KNIHAU2", 1);
    r.set("KNIHAU3", 1);
    r.set("U1OBDUCT", 1);
    r.set("UCTSTRED", 1);
    r.set("UCTANAL", 1);
    r.set("UCTVYKON", 1);
    r.set("UCTZAK", 1);
    r.set("POMUCET", QStringLiteral("395000"));
    r.set("ZPUSKR1", 1);
    r.set("UCETKR1", QStringLiteral("563000"));
    r.set("UCETKR2", QStringLiteral("663000"));
    r.set("KURZBV", 1);
    r.set("UCETPOPUHR", QStringLiteral("568000"));
    r.set("JUROZUCTDP", 0);
    r.set("JUROZUCTDPH", 0);
    r.set("JUZAOKROZ", 0);
    r.set("JUDPUHRFVU", QStringLiteral("15"));
    r.set("JUDPUHRFVS", QStringLiteral("11"));
    r.set("JUDPZBOZI", QStringLiteral("11"));
    r.set("JUDPSLUZBY", QStringLiteral("15"));
    r.set("JUOBDUCT", 1);
    r.set("JUPOZNUHRF", 1);
    r.set("FPKNIHA", 1);
    r.set("FPFUHR", QStringLiteral("P"));
    r.set("FPSTRED", QStringLiteral(""));
    r.set("FPUCTPOZAP", TH002.JU ? 0 : 1);
    r.set("FPDATUCT", 2);
    r.set("FPOBDUCT", 2);
    r.set("FPUCET", QStringLiteral("321000"));
    r.set("FPUCETZAOK", QStringLiteral("548000"));
    r.set("FPSTREDZAOK", QStringLiteral(""));
    r.set("FPANALZAOK", QStringLiteral(""));
    r.set("FPVYKONZAOK", QStringLiteral(""));
    r.set("FPZAKZAOK", QStringLiteral("0"));
    r.set("FPUCETBD", QStringLiteral("131000"));
    r.set("FPUCETBD0", QStringLiteral("131000"));
    r.set("FPUCETND", QStringLiteral("314000"));
    r.set("FPZPUS321", 0);
    r.set("FPZPUSZAUC", 0);
    r.set("FPTEXTZAUCT", 1);
    r.set("FPTISKUCDOK", 1);
    r.set("FPTISKLIKVL", 0);
    r.set("FPPOCDNU", 180);
    r.set("FPZAPISDP", 1);
    r.set("FPZAPISMNOZ", 0);
    r.set("FPSCHVALZP", 0);
    r.set("FPSCHVALV1", 0);
    r.set("FPSCHVALV2", 0);
    r.set("FPUCETDPHR1", QStringLiteral("385015"));
    r.set("FPUCETDPHR2", QStringLiteral("385021"));
    r.set("FPUCETDPHR3", QStringLiteral("385010"));
    r.set("FVKNIHA", 1);
    r.set("FVKNIHANAJ", 1);
    r.set("FVFUHR", QStringLiteral("F"));
    r.set("FVFUHRNAJ", QStringLiteral("F"));
    r.set("FVSTRED", QStringLiteral(""));
    r.set("FVZAK", QStringLiteral(""));
    r.set("FVZAOKR", 0);
    r.set("FVZAPISCELK", 0);
    r.set("FVTEXT", QStringLiteral(""));
    r.set("FVUCTPOZAP", TH002.JU ? 0 : 1);
    r.set("FVDATUCT", 2);
    r.set("FVOBDUCT", 2);
    r.set("FVUCET", QStringLiteral("311000"));
    r.set("FVUCETZAOK", QStringLiteral("648000"));
    r.set("FVSTREDZAOK", QStringLiteral(""));
    r.set("FVANALZAOK", QStringLiteral(""));
    r.set("FVVYKONZAOK", QStringLiteral(""));
    r.set("FVZAKZAOK", QStringLiteral("0"));
    r.set("FVUCETBD", QStringLiteral("604000"));
    r.set("FVUCETBD0", QStringLiteral("604000"));
    r.set("FVUCETND", QStringLiteral("324000"));
    r.set("FVZPUS311", 0);
    r.set("FVZPUSZAUC", 0);
    r.set("FVTEXTZAUCT", 1);
    r.set("FVTISKUCDOK", 1);
    r.set("FVPOCDNU", 60);
    r.set("FVZAPISDP", 1);
    r.set("FVZAPISSLEVY", 0);
    r.set("FVUHRADAH", 0);
    r.set("PKKNIHA", 1);
    r.set("PKZAPISPOL", TH002.JU ? QStringLiteral("2") : QStringLiteral("0"));
    r.set("PKZAPISSTR", 1);
    r.set("PKZAPISZAK", 1);
    r.set("PKNULPOPIS", 0);
    r.set("PKUCTPOZAP", TH002.JU ? 0 : 1);
    r.set("PKUCTPOL", QStringLiteral("0"));
    r.set("PKUCOBDOBI", 1);
    r.set("PKZAOKDOK", 1);
    r.set("PKTISKPDPO", QStringLiteral("A"));
    r.set("PKTISKVDPO", QStringLiteral("A"));
    r.set("PKTISKPD", QStringLiteral("2"));
    r.set("PKTISKVD", QStringLiteral("2"));
    r.set("PKTISKPV1", QStringLiteral("A"));
    r.set("PKPRENUCT", QStringLiteral("0"));
    r.set("PKPRENSKL", QStringLiteral("0"));
    r.set("BAMZDYKSYM", QStringLiteral("0138"));
    r.set("BAMZDYUCET", QStringLiteral("331000"));
    r.set("BAPOHPREPL", Currency::fromInt(0));
    r.set("BAPOHNEDOPL", Currency::fromInt(0));
    r.set("BAFVPARUHR", 0);
    r.set("BAFVPARDAL", 0);
    r.set("BAFPTEXTUHR", 0);
    r.set("BAFVTEXTUHR", 0);
    r.set("BATEXTOSTATNI", 0);
    r.set("BAPREDKONTACE", 0);
    r.set("BANAZEVPUCTU", 0);
    r.set("BAZAPISUHRAD", 0);
    r.set("PRNAZEVZN", QStringLiteral("Znacky-"));
    r.setPath("PRCESTAZN", programFolder() + TH002.WrkDirName.trimmed() + QLatin1Char('/'));
    r.set("PRKNIHAT", 1);
    r.set("PRKNIHAZ", 1);
    r.set("PRPLATTITUL", QStringLiteral("120"));
    r.set("PRZUCTPOPL", QStringLiteral("0"));
    r.set("PRUCELPLATBY", QStringLiteral("platba faktury"));
    r.set("PRTRIDFA", 0);
    r.set("NULBP1", QStringLiteral("1"));
    r.set("UCVYKUCTY", QStringLiteral("343"));
    r.set("UCVYKFORMA", QStringLiteral(""));
    r.set("UCVYKPREDMET", QStringLiteral(""));
    r.set("UCVYKOSOBAU", QStringLiteral(""));
    r.set("UCVYKOSOBAZ", QStringLiteral(""));
    r.set("UCVYKROZSAH", QStringLiteral("A"));
    r.set("UCVYKKORROZ", TH002.TypOrg.trimmed() == QLatin1String("2") ? 105 : 129);
    r.set("UCVYKKORVYS", 6);
    r.set("TRIDAN", QStringLiteral("5"));
    r.set("TRIDAV", QStringLiteral("6"));
    r.set("VYSLNAZEV1", QStringLiteral("Provozní"));
    r.set("VYSLNAZEV2", QStringLiteral("Finanční"));
    r.set("VYSLNAZEV3", QStringLiteral("Mimořádný"));
    r.set("UCETZZ", QStringLiteral("710000"));
    r.set("UCETPR", QStringLiteral("701000"));
    r.set("UCETKR", QStringLiteral("702000"));
    r.set("UCETDAN", QStringLiteral("341000"));
    r.set("UCETHVVR", QStringLiteral("431000"));
    r.set("KATUCJEDNOTKY", QStringLiteral("M"));
    r.set("SAZBADP", Currency::fromInt(TH002.JU ? 15 : 19));
    r.set("KRAJFU", QStringLiteral(""));
    r.set("MESTOFU", QStringLiteral(""));
    r.set("KODFU", QStringLiteral(""));
    r.set("KODUZPRAC", QStringLiteral(""));
    r.set("KODZDOBD", QStringLiteral(""));
    r.set("NAZEVPO1", QStringLiteral(""));
    r.set("NAZEVPO2", QStringLiteral(""));
    r.set("NAZEVPO3", QStringLiteral(""));
    r.set("JMENOFO", QStringLiteral(""));
    r.set("PRIJMFO", QStringLiteral(""));
    r.set("TITULFO", QStringLiteral(""));
    r.set("ULICE", QStringLiteral(""));
    r.set("CPOP", QStringLiteral(""));
    r.set("CORI", QStringLiteral(""));
    r.set("KRAJ", QStringLiteral(""));
    r.set("STAT", QStringLiteral(""));
    r.set("CINNOST1", QStringLiteral(""));
    r.set("CINNOST2", QStringLiteral(""));
    r.set("OKEC", QStringLiteral(""));
    r.set("ZAST_TYP", QStringLiteral(""));
    r.set("ZAST_KOD", QStringLiteral(""));
    r.set("ZAST_JMENO", QStringLiteral(""));
    r.set("ZAST_PRIJM", QStringLiteral(""));
    r.set("ZAST_NAZEV", QStringLiteral(""));
    r.set("ZAST_IC", QStringLiteral(""));
    r.set("ZAST_EVCISLO", QStringLiteral(""));
    r.set("JMENOPO", QStringLiteral(""));
    r.set("PRIJMPO", QStringLiteral(""));
    r.set("POSTAVENI", QStringLiteral(""));
    r.set("SEST_JMENO", QStringLiteral(""));
    r.set("SEST_PRIJM", QStringLiteral(""));
    r.set("SEST_TEL", QStringLiteral(""));
    r.set("DPH_KOEF", Currency::fromInt(100));
    r.set("AUDPH3", QStringLiteral(""));
    r.set("AUDPH2", QStringLiteral("21"));
    r.set("AUDPH1", QStringLiteral("15"));
    r.set("OZNACMISTA", QStringLiteral(""));
    r.set("UPOMSPLAT", 14);
    r.set("UPOMTEXTPRVNI", QStringLiteral("První upomínka"));
    r.set("UPOMINKA1", QStringLiteral(""));
    r.set("UPOMINKA2", QStringLiteral(""));
    r.set("UPOMINKA3", QStringLiteral(""));
    r.set("UZNANIDEN", 20);
    r.set("UZNANITEXT1", QStringLiteral(""));
    r.set("UZNANITEXT2", QStringLiteral(""));
    r.set("SREZIEZPUS", 1);
    r.set("SREZIEZAKR1", QStringLiteral("901"));
    r.set("SREZIEZAKR2", QStringLiteral("909"));
    r.set("SREZIEUCETRM", QStringLiteral("599501"));
    r.set("SREZIEUCETRD", QStringLiteral("699501"));
    r.set("SREZIEZAKV1", QStringLiteral("1000"));
    r.set("SREZIEZAKV2", QStringLiteral("999999"));
    r.set("SREZIEUCETV1", QStringLiteral("601000"));
    r.set("SREZIEUCETV2", QStringLiteral("604999"));
    r.set("MREZIEZPUS", 1);
    r.set("MREZIEUCETN1", QStringLiteral("520000"));
    r.set("MREZIEUCETN2", QStringLiteral("527999"));
    r.set("MREZIEUCETRM", QStringLiteral("599521"));
    r.set("MREZIEUCETRD", QStringLiteral("699521"));
    r.set("MREZIEZAKV1", QStringLiteral("1000"));
    r.set("MREZIEZAKV2", QStringLiteral("999999"));
    r.set("MREZIEUCETV1", QStringLiteral("601000"));
    r.set("MREZIEUCETV2", QStringLiteral("604999"));
    r.set("KOMISETEXT1", QStringLiteral(""));
    r.set("KOMISETEXT2", QStringLiteral(""));
    r.set("KOMISETEXT3", QStringLiteral(""));
}

void NaplnU002(ParamRow& r)
{
    r.set("CU", TH002.LanCisloPC);
    r.set("FVTISKFA", 1);
    r.set("WEB_PROHLIZEC", 0);
}

void NaplnTU001(const ParamRow& row, TU001Rec& r)
{
    copyRow(row, TU001Rec::pole(), r);
    r.Obdobi = int32_t(r.Rok) * 100 + r.Mes;
}

void NaplnTU002(const ParamRow& row, TU002Rec& r) { copyRow(row, TU002Rec::pole(), r); }
