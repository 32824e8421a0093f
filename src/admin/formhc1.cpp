// The shared code-list window: its list buttons and the rules of the book items.
#include "admin/formhc1.h"
#include "admin/poznamkaciselniku.h"
#include "shared/codelists/cisrady.h"
#include <iterator>

namespace {

const SeznamCiselniku kSeznamyHC1[] = {
    {"btn11", "HC05", "Měrné jednotky", "Měrné jednotky", "MJ"},
    {"btn12", "HC06", "Druhy DPH", "Druhy DPH", "TYPDPH"},
    {"btn13", "HC07", "Formy úhrad", "Formy úhrad", "FORMAUHR"},
    {"btn14", "S010", "Položky knih", "Položky knih", "CISLO"},
    {"btn14A", "HC09", "Kódy plnění §92", "Kódy plnění §92", "KOD"},
    {"btn15", "SC10", "Dopravci", "Dopravci", "CISD"},
    {"btn16", "HC11", "Trasy", "Trasy", "TRASA"},
    {"btn17", "HC12", "Způsob dopravy", "Způsob dopravy", "ZPUSDOPR"},
    {"btn18", "HC04", "Vztah, Stav, Zkratka", "Vztah, Stav, Zkratka", "KOD"},
    {"btn19", "H018", "Obrázky pro email", "Obrázky pro email", "ID"},
    {"btn20", "HC13", "Země - faktur. údaje", "Státy - fakturace", "KodZeme"},
    {"btn20a", "HC14", "Kódy vyjímek EET", "Kódy vyjímek EET", "KodEET"},
    {"btn21", "HS01", "Kódy Bank", "Kódy bank", "KOD"},
    {"btn22", "HS02", "Konstantní symboly", "Konstantní symboly", "KSYM"},
    {"btn23", "HS03", "Měny, kurzy", "Měny, kurzy", "KOD"},
    {"btn24", "HS06", "Obce, Okresy, Území", "Územní členění", "MISTO"},
    {"btn25", "HS09", "Státy - země", "Státy - země", "ZEME"},
    {"btn26", "HS11", "Finanční úřady", "Finanční úřady", "KodFU"},
    {"btn27", "HS13", "Územní pracoviště FÚ", "Územní pracoviště FÚ", "KodUzP"},
    {"btn31", "HS31", "Typy zprac. GDPR", "Typy zpracování údajů GDPR", "Por"},
    {"btn32", "HS32", "Důvod zprac. GDPR", "Důvody zpracování údajů GDPR", "Por"},
};

// The VAT types of each class; every other value is class "0".
constexpr int kZakladni[] = {210, 220, 230, 240, 250, 260, 270, 310, 311, 320, 321, 330,
                             331, 340, 341, 350, 351, 360, 361, 362, 370, 371, 390, 391};
constexpr int kPrvniSnizena[] = {215, 225, 235, 245, 265, 275, 315, 316, 325, 326, 335,
                                 336, 345, 346, 365, 366, 367, 375, 376, 395, 396};
constexpr int kDruhaSnizena[] = {218, 228, 248, 278, 318, 319, 328, 329, 348, 349, 358, 359, 378, 379, 398, 399};

template <size_t N>
bool mezi(int typ, const int (&typy)[N])
{
    for (int t : typy)
        if (t == typ) return true;
    return false;
}

} // namespace

QString TridaTypuDPH(const QString& typDph)
{
    bool ok = false;
    const int typ = typDph.trimmed().toInt(&ok);
    if (!ok) return QStringLiteral("0");
    if (mezi(typ, kZakladni)) return QStringLiteral("2");
    if (mezi(typ, kPrvniSnizena)) return QStringLiteral("1");
    if (mezi(typ, kDruhaSnizena)) return QStringLiteral("3");
    return QStringLiteral("0");
}

// Module number 1: the lists of the firm database every module reads.
TFormHC1::TFormHC1(QWidget* parent) : OknoSeznamuCiselniku(1, parent, kSeznamyHC1, std::size(kSeznamyHC1))
{
    setObjectName(QStringLiteral("FormHC1"));
    setWindowTitle(QStringLiteral("Číselníky - společné"));
    TabTextPolozky = new PoznamkaCiselniku(this, QStringLiteral("Text položky"), QStringLiteral("S010"), QStringLiteral("POZNAMKA2"));
}

void TFormHC1::NastavDetail(const QString& tab) { TabTextPolozky->NastavSeznam(tab); }

void TFormHC1::PoOtevreniSeznamu()
{
    if (Tabulka == QLatin1String("S010") && DatCis.hasField(QStringLiteral("PCENA")))
        DatCis.fieldDef(DatCis.fieldIndex(QStringLiteral("PCENA"))).displayFormat = QStringLiteral("#,##0.00");
    TabTextPolozky->Obnov();
}

bool TFormHC1::PredUlozenimRadku(MemTable& t)
{
    if (Tabulka != QLatin1String("S010")) return true;
    if (t.hasField(QStringLiteral("TYPD")) && t.hasField(QStringLiteral("TYPDPH")))
        t.FieldByName(QStringLiteral("TYPD")).setAsString(TridaTypuDPH(t.FieldByName(QStringLiteral("TYPDPH")).AsString()));
    return !t.hasField(QStringLiteral("CISLO")) || !t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed().isEmpty();
}

void TFormHC1::PredPotvrzenim(db::Transaction& tr)
{
    if (Tabulka == QLatin1String("HC12")) DoplnRadyDopravcu(tr);
}
