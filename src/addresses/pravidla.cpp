#include "addresses/pravidla.h"
#include "books/pravidlatabulek.h"

void RegistrujPravidlaAdresare()
{
    TPravidlaTabulky firmy;
    // A related condition on the firms' "NAZEVDO" (the name of a firm as other
    // tables call it) compares the firm's own name.
    firmy.sloupecSouvisejici = [](const QString& F) {
        return F.toUpper() == QLatin1String("NAZEVDO") ? QStringLiteral("Nazev") : QString();
    };
    firmy.odkazDokumentu = {QStringLiteral("H035"), QStringLiteral("Nazev"), QStringLiteral("firem"), QStringLiteral("firmy")};
    RegistrujTabulku(QStringLiteral("H031"), std::move(firmy));
}
