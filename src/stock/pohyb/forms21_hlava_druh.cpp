// The rules of the head's dates and of its movement type. The data work is
// the service's (sluzbapohybu_druh.cpp); here the window opens the picker,
// chains the other fields' rules and lays the head out.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include "books/vyber.h"
#include "shared/context/th002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/sluzby/ceny.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

bool TFormS21::PravidloDP(const QString&, bool zmena)
{
    if (!zmena) return true;
    sluzba->NactiDruhPohybu();
    uint8_t stav0 = 0;
    if (!sluzba->ZnamyDruhPohybu()) {
        // An empty or unknown code: the user picks one from the list.
        VyberZCiselniku(pamet.S091, QStringLiteral("DP"), QStringLiteral("DP"), QStringLiteral("SC02"),
                        SluzbaPohybu::DotazDruhuPohybu(), true, stav0);
        if (stav0 == 2 && value1.isValid() && !value1.toString().trimmed().isEmpty())
            sluzba->VratDruhPohybu(value1.toString().trimmed());
        else
            sluzba->NactiDruhPohybu();
    }
    const QString dp = pamet.S091.FieldByName(QStringLiteral("DP")).AsString().trimmed();
    const QString seznam = TH002.SeznamDP.str().trimmed();
    if (!PovolenyDruhPohybu(seznam, dp))
        dotazy.Oznameni(QString::fromUtf8("Máte povoleny pouze vybrané druhy pohybu: ") + seznam + QStringLiteral(" !"));

    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit10N"))) n->clear();
    if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit2N"))) n->clear();

    if (stav0 <= 1 && sluzba->ZnamyDruhPohybu()) {
        bool faktura = false;
        if (stav.pprodej) {
            const auto volby = RadioGroup2->findChildren<QRadioButton*>();
            for (int i = 1; i < volby.size(); ++i) faktura = faktura || volby[i]->isChecked();
        }
        const SluzbaPohybu::ZmenaDruhu z = sluzba->PravidlaDruhuPohybu(faktura);
        if (z.odmitnuto) {
            // The written kind stays; the exit ends here, the layout untouched.
            ZobrazHlavu();
            return false;
        }
        if (auto* n = findChild<QLineEdit*>(QStringLiteral("Edit2N"))) n->setText(z.nazev);
        if (z.vymazatText) Memo2->clear();
        if (z.ukazatNeskladem) UkazPolNeskladem();
        if (z.vynulovatSlevy) VynulujSlevy();
        if (z.vymazatVazbyObj) VymazVazbyObj();
        if (z.prepocetCen) VypocetSouctu(3);
        if (z.vybratKnihu) {
            value1.clear();
            DBEditExit(QStringLiteral("KNIHAFA"), QStringLiteral("DBEdit21"));
            stav.vyberKnihyDD = false;
        }
        if (z.formaUhrady) {
            value1.clear();
            DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
        }
        // A movement type with its own VAT type (reverse charge, export and
        // the like) sells at prices without VAT.
        const QString typDphDruhu = sluzba->PoleDruhuPohybu(QStringLiteral("TYPDPH")).trimmed();
        if (!typDphDruhu.isEmpty() && typDphDruhu != QLatin1String("000")
            && stav.S003.TypDPH.str().trimmed() == typDphDruhu && stock::CenaSDPH(stav.S003.TypCeny.str()))
            PrepocetNaCenyBezDPH();
        const QString typ = stav.S003.Typ.str().trimmed();
        // The PLN sales abroad take the seller of the partner's country.
        if (Volby.ProdejPLN && typ == QLatin1String("PR") && (dp == QLatin1String("54") || dp == QLatin1String("55")))
            NastavOZPodleZeme();
        if (typ == QLatin1String("PR")) NastavTextDokladu();
        if (typ == QLatin1String("IN") && stav.zapis) NaplnInventuru();
    }
    NastavRozvrzeniHlavy();
    NastavSloupcePol();
    NastavRecPri();
    return true;
}

bool TFormS21::PravidloDatum(const QString&, bool zmena)
{
    sluzba->PravidlaDatumu(zmena);
    ZvyrazniDatum();
    return true;
}

bool TFormS21::PravidloDatSplat(const QString&, bool)
{
    ZvyrazniDatum();
    // A production date on an empty document: a production receipt takes
    // the day's production not yet received, a consumption the material of
    // the day's plan by the bills of materials.
    MemTable& r = pamet.S092;
    const bool prazdny = r.isActive() && r.RecordCount() == 0
                         && (r.state() == MemTable::State::Browse || r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty());
    if (prazdny && !pamet.S091.FieldByName(QStringLiteral("DATSPLAT")).isNull()
        && stav.S003.Typ.str().trimmed() == QLatin1String("VY"))
        NaplnMaterialVyroby();
    else if (prazdny && !pamet.S091.FieldByName(QStringLiteral("DATSPLAT")).isNull()
             && stav.S003.Typ.str().trimmed() == QLatin1String("SP"))
        NaplnMaterialKusovnik(1);
    return true;
}

bool TFormS21::PravidloDatDPH(const QString&, bool zmena)
{
    if (zmena) sluzba->PravidlaDatDPH();
    return true;
}

void TFormS21::ZvyrazniDatum()
{
    QLineEdit* e = pole.value(QStringLiteral("DATUM"));
    if (!e || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    const MemField f = pamet.S091.FieldByName(QStringLiteral("DATUM"));
    const bool jiny = stav.zapis && !f.isNull() && f.AsDate() != programtime::today();
    e->setStyleSheet(jiny ? QStringLiteral("QLineEdit { background-color: #00FF40; }") : QString());
}

