#pragma once
// The employer's two annual income-tax statements as the tax portal takes
// them from a file: the statement of the advances (DPZVD, layout 6) and of
// the withholding tax (DPSVD, layout 2). Both are written on the one envelope
// of the portal's filings from the values the statement dialog prepared and
// the user corrected (the row of M041, its field names in any case). Amounts
// the layout leaves out when zero are left out, the totals the portal always
// reads are always written. No widgets.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace podani {

// The employer as the statements name it: the accounting parameters' tax
// office and address and the login context's tax number and town.
struct PlatceDane {
    QString kodFU, kodUzPrac;
    QString nazevPO;                    // empty for a natural person
    QString jmenoFO, prijmeniFO;
    QString ulice, cisloPopisne, cisloOrientacni;
    QString jmenoOpravnene, prijmeniOpravnene, postaveni;   // who signs for a legal person
    QString dic;                        // with its country prefix ("CZ12345678")
    QString obec, psc;
};

// The statement's values: the row of M041, looked up without regard to case.
class HodnotyVyuctovani {
public:
    explicit HodnotyVyuctovani(const QVariantMap& radek);
    QVariant operator[](const QString& pole) const { return h_.value(pole.toLower()); }
    bool nenulova(const QString& pole) const;

private:
    QVariantMap h_;
};

// The file's bytes (windows-1250, lines ended by CR LF).
QByteArray SouborDPZVD6(const HodnotyVyuctovani& v, const PlatceDane& platce);
QByteArray SouborDPSVD2(const HodnotyVyuctovani& v, const PlatceDane& platce);

// The name the save dialog proposes: "DPZVD6-2024.XML" by the year the
// statement ends in.
QString NazevSouboruVyuctovani(bool srazkova, const QDate& konec);
// The message after a file was written.
QString ZpravaZapsanehoVyuctovani(bool srazkova, const QString& cesta);

}   // namespace podani
