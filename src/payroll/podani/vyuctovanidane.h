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
#include <QStringList>
#include <QVariantMap>
#include <vector>
#include "platform/currency.h"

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

// One month's sums of the wage records (M030) the statements are made of.
struct MesicDane {
    int obdobi = 0;                 // yyyymm
    Currency zalohaDan, solDan, korDP, slevaDan, bonus, vyrDan, vyrDanBo, srazDan;
    int pocetZalDan = 0;            // records with a tax base and no withholding tax
};

// The statement's values as the dialog opens with them: each month's columns,
// the overpayments' slots, the contact person split from "Pověřený pracovník"
// and the year's totals. `upozorneni` lists what the statement cannot hold as
// it stands: a fourth month with an overpayment (the layout has three slots,
// the later month takes the third) and a negative remainder December leaves.
struct VypocetVyuctovani {
    QVariantMap radek;
    QStringList upozorneni;
};
VypocetVyuctovani SpoctiVyuctovani(const std::vector<MesicDane>& mesice, bool srazkova, const QString& povereny,
                                   const QString& email, const QString& telefon);
// The year's totals and the summary of part II from the months and the two
// amounts the user enters (rows 3 and 5); run again after every correction.
void SpoctiSouhrn(QVariantMap& radek);

// The file's bytes (windows-1250, lines ended by CR LF).
QByteArray SouborDPZVD6(const HodnotyVyuctovani& v, const PlatceDane& platce);
QByteArray SouborDPSVD2(const HodnotyVyuctovani& v, const PlatceDane& platce);

// The name the save dialog proposes: "DPZVD6-2024.XML" by the year the
// statement ends in.
QString NazevSouboruVyuctovani(bool srazkova, const QDate& konec);
// The message after a file was written.
QString ZpravaZapsanehoVyuctovani(bool srazkova, const QString& cesta);

}   // namespace podani
